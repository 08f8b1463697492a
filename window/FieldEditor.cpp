/*
 * Connects the window's bound controls to the working image. Each typed field, pick-list and
 * switch makes its change inside document.editField, so one user action becomes one undo step
 * named after the field's caption. FieldFocus decides when a typed field's entry starts and ends.
 * Its exit is then handled by field kind: tones go to tones, the frequency goes to channel, and
 * the rest go through typedFieldExit. Pick-lists and switches store their text through enterFields
 * and tell links only when it is accepted. displayImage redraws every control from the image.
 */
#include "window/FieldEditor.h"

#include "window/CoreTexts.h"
#include "rules/DisplayPass.h"
#include "rules/FieldDisplay.h"
#include "rules/FieldEntry.h"
#include "window/FieldFocus.h"
#include "window/ImageDocument.h"
#include "window/PickLists.h"
#include "dialogs/Messages.h"
#include "window/QtText.h"
#include "window/TEdit.h"
#include "window/WindowNumbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// The unit the window prints beside the control, as a screen reader should
// say it too; tones carry none on screen.
QString spokenName(const FieldRef& ref) {
    QString name = qText(fieldCaption(ref, coreLookup));
    const FieldDef& def = *ref.def;
    if (!def.unit.empty() && def.kind != FieldKind::Tone) {
        name += QStringLiteral(" (%1)").arg(fieldUnitText(def));
    }
    return name;
}

} // namespace

// Every bound control is bound, but only Value controls get an accessible name and hint. tones
// gets a lambda rather than a mode, so it reads isStandardMode at each use.
FieldEditor::FieldEditor(QWidget& mainWindow, ImageDocument& imageDocument,
                         FieldFocus& fieldFocus, Messages& messageSink,
                         std::function<bool()> standard, std::function<void()> openToneTable)
    : window(mainWindow), document(imageDocument), image(imageDocument.image()),
      focus(fieldFocus), messages(messageSink), isStandardMode(std::move(standard)),
      bound(mainWindow, image), channel(bound, image, fieldFocus, messageSink),
      tones(bound, imageDocument, fieldFocus, messageSink, [this] { return currentToneMode(); },
            std::move(openToneTable)),
      links(bound, image) {
    for (const BoundControl& control : bound.all()) {
        bind(control);
        if (control.role() == ControlRole::Value) {
            describe(control);
        }
    }
}

void FieldEditor::bind(const BoundControl& control) {
    if (control.role() == ControlRole::BandList) {
        connect(static_cast<QComboBox*>(control.widget), &QComboBox::activated, this, [this] {
            // pickBand runs inside an edit on the Freq field, so a band change and the step and
            // frequency it stores undo as one step.
            document.editField(fieldRef("Freq"), [this] { channel.pickBand(); });
        });
        return;
    }
    if (control.role() != ControlRole::Value) {
        return;
    }
    if (auto* edit = qobject_cast<TEdit*>(control.widget)) {
        const bool tone = control.ref.def->kind == FieldKind::Tone;
        focus.watch(
            edit,
            [this, control, tone](TEdit* e) {
                if (tone) {
                    tones.enterTone(e, control.ref);
                } else {
                    // Emptied without an undo step: Ctrl+Z undoes what is typed, no more.
                    e->setText(QString());
                }
            },
            [this, control](TEdit* e) {
                // edit runs the action before it returns, so the lambda can capture e and control
                // by reference.
                document.editField(control.ref, [&] { exitField(e, control); });
            });
        // Left empty for fields other than tones, so those fields get no double-click action.
        TEdit::Handler doubleClick;
        if (tone) {
            doubleClick = [this, control](TEdit*) { tones.doubleClick(control.ref); };
        }
        edit->setHandlers([this, control](TEdit* e, char32_t& key) { filterFieldKey(e, control, key); },
                          std::move(doubleClick));
        // A file dropped on a field opens as it does anywhere on the window.
        edit->setAcceptDrops(false);
    } else if (auto* box = qobject_cast<QComboBox*>(control.widget)) {
        // A pick-list's rule answers the user's pick only, not the display.
        connect(box, &QComboBox::activated, this, [this, box, control] {
            document.editField(control.ref, [&] { picked(box, control); });
        });
    } else if (auto* check = qobject_cast<QCheckBox*>(control.widget)) {
        // A switch's rule runs whenever its state changes, except in the display pass.
        connect(check, &QCheckBox::toggled, this, [this, check, control] {
            document.editField(control.ref, [&] { switched(check, control); });
        });
    }
}

// The hints of controls that have none of their own come from their labels
// (see AccessibleControls); a tone column's hint sits on its head.
void FieldEditor::describe(const BoundControl& control) const {
    QWidget& widget = *control.widget;
    widget.setAccessibleName(spokenName(control.ref));
    // A description is set only when the declared hint label names a QLabel child of the window;
    // otherwise any earlier description stays.
    if (!control.declared->hintLabel.empty()) {
        if (const auto* head = window.findChild<QLabel*>(qText(control.declared->hintLabel))) {
            widget.setAccessibleDescription(head->toolTip());
        }
    }
}

void FieldEditor::displayImage() {
    applyDisplayPass(image);
    channel.show();
    const auto* standby = bound.control<QCheckBox>("FullTimeAutoMonitor");
    // The standby switch is read before and after showAll, so links.show learns whether redrawing
    // the image flipped it.
    const bool standbyWas = standby->isChecked();
    bound.showAll();
    links.show(standby->isChecked() != standbyWas);
}

void FieldEditor::enableForModifyMode() {
    for (const BoundControl& control : bound.all()) {
        // Labels keep their enabled state. links.showModifyMode runs after the loop, so nothing it
        // sets is overwritten by the blanket enable.
        if (qobject_cast<QLabel*>(control.widget) == nullptr) {
            control.widget->setEnabled(true);
        }
    }
    links.showModifyMode();
}

ToneMode FieldEditor::currentToneMode() const {
    return isStandardMode() ? ToneMode::Standard : ToneMode::User;
}

void FieldEditor::filterFieldKey(TEdit* edit, const BoundControl& control, char32_t& key) {
    switch (filterKey(control.ref.def->filter, typedNumber(*edit), typedKey(key))) {
    case KeyDecision::Pass:
        return;
    case KeyDecision::Swallow:
        // key is passed by reference; setting it to 0 is how the edit is told to drop the
        // keystroke.
        key = 0;
        return;
    case KeyDecision::SwallowWithMessage:
        key = 0;
        messages.exclamation(coreText(kNotNumericMessage));
        focus.giveFocusBack(edit);
        return;
    case KeyDecision::EndEntry:
        key = 0;
        focus.focusToSink();
        return;
    case KeyDecision::ExitThenEndEntry:
        key = 0;
        // A refused value keeps the field and its text: ending the entry
        // too would check the same text again and report it twice.
        if (!focus.exitInPlace(edit)) {
            focus.focusToSink();
        }
        return;
    case KeyDecision::ExitKeepFocus:
        key = 0;
        // Unlike ExitThenEndEntry, the focus stays on the field whether or not the value was
        // refused.
        focus.exitInPlace(edit);
        return;
    }
}

void FieldEditor::exitField(TEdit* edit, const BoundControl& control) {
    switch (control.ref.def->kind) {
    case FieldKind::Tone:
        tones.exitTone(edit, control.ref);
        return;
    case FieldKind::Frequency:
        channel.checkEntry();
        return;
    default:
        exitTyped(edit, control);
        return;
    }
}

void FieldEditor::exitTyped(TEdit* edit, const BoundControl& control) {
    const ExitResult result = typedFieldExit(*control.ref.def, typedNumber(*edit));
    switch (result.kind) {
    // Empty stores nothing: the field shows its stored value again. Only controls declared with
    // EmptyEndsEntry also end the entry.
    case ExitKind::Empty:
        bound.showField(*control.ref.def);
        if (control.option() == ControlOption::EmptyEndsEntry) {
            focus.focusToSink();
        }
        return;
    case ExitKind::Accepted:
        // When the rule returns a display form of the accepted number, the field's text is
        // replaced with it.
        storeTypedField(image, control.ref, result.value);
        if (result.shownText) {
            edit->setText(shownNumber(*result.shownText));
        }
        return;
    case ExitKind::OutOfRange:
        // refuse marks the running exit as refused, so a Tab that triggered it leaves the focus on
        // the field.
        focus.refuse(edit, result.message);
        return;
    case ExitKind::NotOnHalfStep:
        // The value is dropped and the stored one shown, but unlike OutOfRange the focus is not
        // handed back.
        messages.exclamation(coreText(result.message));
        bound.showField(*control.ref.def);
        return;
    case ExitKind::NotANumber:
        // The text stays for the user to correct; the focus goes where it went.
        messages.error(coreText(result.message));
        return;
    }
}

void FieldEditor::picked(QComboBox* box, const BoundControl& control) {
    // The channel spacing list is handled by channel, which stores the step and checks the
    // frequency against it.
    if (control.ref.def->kind == FieldKind::ChannelSpace) {
        channel.pickStep();
        return;
    }
    // An index of -1 means no item is selected. In that case, or when the value is refused, the
    // control is redrawn from the image so it never shows a pick that was not stored.
    if (box->currentIndex() < 0 || !storeText(control.ref, pickedItem(*box).toStdString())) {
        bound.show(control);
        return;
    }
    // links are told only after the image has accepted the new value.
    links.changed(control.ref);
}

void FieldEditor::switched(QCheckBox* box, const BoundControl& control) {
    if (!storeText(control.ref, box->isChecked() ? "on" : "off")) {
        bound.show(control);
        return;
    }
    links.changed(control.ref);
}

bool FieldEditor::storeText(const FieldRef& ref, const std::string& text) {
    const FieldAssignment assignment{ref, text};
    // A one-element span passes the single assignment to enterFields, with the tone mode read at
    // this moment.
    const EntryResult result = enterFields(image, std::span(&assignment, 1), currentToneMode());
    if (!result.accepted) {
        messages.exclamation(coreText(result.message));
    }
    return result.accepted;
}
