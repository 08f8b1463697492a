/*
 * Keeps the frequency field, its band list, multiplier label, step list and the PLLR and PLLN
 * labels in step with the working image. Each band remembers the last frequency text shown for it,
 * so picking a band puts that band's text back in the field. Picking a band or a step stores the
 * step in the image, then checks the frequency text through checkFrequency. The outcome of that
 * check decides whether stored values are shown, a message is given, or the focus goes back to the
 * field through FieldFocus.
 */
#include "window/FrequencyStrip.h"

#include "dialogs/Messages.h"
#include "model/ByteMap.h"
#include "rules/ChannelStep.h"
#include "rules/FieldDisplay.h"
#include "rules/FieldEntry.h"
#include "window/BoundControls.h"
#include "window/FieldFocus.h"
#include "window/PickLists.h"
#include "window/CoreTexts.h"
#include "window/QtText.h"
#include "window/TEdit.h"

#include <QComboBox>
#include <QLabel>

FrequencyStrip::FrequencyStrip(BoundControls& boundControls, ConfigImage& workingImage,
                               FieldFocus& fieldFocus, Messages& messageSink)
    : controls(boundControls), image(workingImage), focus(fieldFocus), messages(messageSink) {}

Band FrequencyStrip::selectedBand() const {
    return bandOfItem(controls.control<QComboBox>("Freq", 0, ControlRole::BandList)->currentIndex());
}

std::optional<int> FrequencyStrip::selectedStep() const {
    const int index = controls.control<QComboBox>("CSpace")->currentIndex();
    // No selected step (index -1) becomes nullopt, which checkFrequency receives as no step
    // chosen.
    return index < 0 ? std::nullopt : std::optional<int>(index);
}

QString& FrequencyStrip::bandFrequencyText(Band band) {
    // at() throws std::out_of_range when itemOfBand gives an index outside the array.
    return frequencyTextOfBand.at(static_cast<std::size_t>(itemOfBand(band)));
}

void FrequencyStrip::showFrequency() {
    const QString text = qText(fieldEditText(image, fieldRef("Freq")));
    // The shown text is remembered under the image's band, for pickBand to restore later.
    bandFrequencyText(bandOfImage(image)) = text;
    controls.control<TEdit>("Freq")->setText(text);
}

void FrequencyStrip::showWords() {
    for (const char* word : {"PLLR", "PLLN"}) {
        controls.control<QLabel>(word)->setText(qText(fieldEditText(image, fieldRef(word))));
    }
}

void FrequencyStrip::showBand(Band band) {
    controls.control<QLabel>("Freq", 0, ControlRole::Multiplier)
        ->setText(QString::number(bandMultiplier(band)));
    auto* steps = controls.control<QComboBox>("CSpace");
    fillItems(*steps, stepItems(band));
    // When no step item matches the stored CSpace, -1 leaves the step list with no selection.
    steps->setCurrentIndex(stepItemForCSpace(band, image[field::CSpace]).value_or(-1));
}

void FrequencyStrip::show() {
    showFrequency();
    const Band band = bandOfImage(image);
    controls.control<QComboBox>("Freq", 0, ControlRole::BandList)->setCurrentIndex(itemOfBand(band));
    showBand(band);
    // A stored frequency its step refuses is reported once, as leaving the
    // field with it would.
    checkEntry();
}

void FrequencyStrip::checkEntry() {
    TEdit* freq = controls.control<TEdit>("Freq");
    const FrequencyCheck check =
        checkFrequency(textOf(*freq), selectedBand(), selectedStep(), image[field::CSpace]);
    storeFrequencyCheck(image, check);
    switch (check.exit.kind) {
    case FreqExitKind::ShowStored:
        showFrequency();
        // The stored frequency again, with the stored step: its words, or
        // the field back while the step does not fit it.
        if (const FrequencyCheck stored = checkStoredFrequency(image);
            stored.exit.kind == FreqExitKind::Accepted) {
            storeFrequencyCheck(image, stored);
            showWords();
        } else if (stored.exit.kind == FreqExitKind::SpacingError) {
            focus.giveFocusBack(freq);
        }
        return;
    case FreqExitKind::NotANumber:
        messages.error(coreText(check.exit.message));
        return;
    case FreqExitKind::OutOfBand:
        focus.refusePlain(freq, check.exit.message);
        return;
    case FreqExitKind::NoStepChosen:
        // No message is given: without a step there is nothing to check the frequency against yet.
        return;
    case FreqExitKind::SpacingError:
        focus.refuse(freq, check.exit.message);
        return;
    case FreqExitKind::Accepted:
        showFrequency();
        showWords();
        return;
    }
}

void FrequencyStrip::pickBand() {
    const Band band = selectedBand();
    // The remembered text is put in the field before the check, so the check is made against that
    // band's last frequency.
    controls.control<TEdit>("Freq")->setText(bandFrequencyText(band));
    showBand(band);
    // This checks the band's frequency once; a second check of the same text
    // could only repeat its message.
    pickStep();
}

void FrequencyStrip::pickStep() {
    // The step is stored first, so checkEntry reads the new CSpace from the image.
    applyStepItem(image, selectedBand(), selectedStep());
    checkEntry();
}
