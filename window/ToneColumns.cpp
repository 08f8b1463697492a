/*
 * Handles the tone fields laid out in columns. Entering one clears its text, points the tone
 * table's target at its call and, in standard mode, shows the prompt. Leaving one stores the typed
 * number through the core's entry rule and shows or refuses the result. toneTableTarget holds one
 * call per column, 0 meaning none, and is read by the tone table dialog. Commits from that table
 * run the same exit rule inside the document's editField.
 */
#include "window/ToneColumns.h"

#include "dialogs/Messages.h"
#include "rules/FieldEntry.h"
#include "window/BoundControls.h"
#include "window/CoreTexts.h"
#include "window/FieldFocus.h"
#include "window/ImageDocument.h"
#include "window/QtText.h"
#include "window/TEdit.h"
#include "window/WindowNumbers.h"

#include <algorithm>

ToneColumns::ToneColumns(BoundControls& boundControls, ImageDocument& imageDocument,
                         FieldFocus& fieldFocus, Messages& messageSink,
                         std::function<ToneMode()> mode, std::function<void()> openToneTable)
    : controls(boundControls), document(imageDocument), focus(fieldFocus), messages(messageSink),
      modeOfTones(std::move(mode)), openTable(std::move(openToneTable)) {}

// The first bound control of the same field that declares a tone column gives the column; -1 when
// none does.
int ToneColumns::columnOf(const FieldRef& ref) const {
    const auto found = std::ranges::find_if(controls.all(), [&](const BoundControl& c) {
        return c.ref.def == ref.def && c.declared->toneColumn >= 0;
    });
    return found != controls.all().end() ? found->declared->toneColumn : -1;
}

void ToneColumns::pointTargetAt(const FieldRef& ref) {
    // Only one column points at a call at a time: every target is reset to 0 first.
    toneTableTarget = {0, 0, 0};
    if (const int column = columnOf(ref); column >= 0) {
        toneTableTarget.at(static_cast<std::size_t>(column)) = ref.call;
    }
}

void ToneColumns::showPrompt(bool shown) {
    for (QWidget* label : controls.labels(toneTablePrompt())) {
        label->setVisible(shown);
    }
}

void ToneColumns::enterTone(TEdit* edit, const FieldRef& ref) {
    if (modeOfTones() == ToneMode::Standard) {
        showPrompt(true);
    }
    edit->setText(QString());
    pointTargetAt(ref);
}

void ToneColumns::exitTone(TEdit* edit, const FieldRef& ref) {
    // An empty edit stores nothing and shows the stored value again.
    if (edit->text().isEmpty()) {
        controls.showField(*ref.def);
        return;
    }
    const ToneColumnBehaviour column = toneColumnBehaviour(*ref.def);
    if (!column.keepsTableTarget) {
        // A column that does not keep its target stops pointing the tone table at this call once a
        // number is typed.
        toneTableTarget.at(static_cast<std::size_t>(columnOf(ref))) = 0;
    }
    const ToneMode mode = modeOfTones();
    const ToneEntry entry = enterToneField(document.image(), ref, typedNumber(*edit), mode);
    // The text the rule returns is put back in every case, before the outcome is handled.
    edit->setText(shownNumber(entry.shownText));
    switch (entry.kind) {
    case ToneEntryKind::NotANumber:
        // Nothing stored; the text stays for the user to correct.
        messages.error(coreText(entry.message));
        return;
    case ToneEntryKind::OutOfRange:
        // Outside standard mode a refused number stays in the edit as typed.
        if (mode == ToneMode::Standard) {
            if (column.refusedShowsStored) {
                controls.showField(*ref.def);
            } else {
                edit->clear();
            }
        }
        focus.refuse(edit, entry.message);
        return;
    case ToneEntryKind::Accepted:
        return;
    }
}

void ToneColumns::doubleClick(const FieldRef& ref) {
    if (modeOfTones() == ToneMode::Standard) {
        pointTargetAt(ref);
        openTable();
    }
}

void ToneColumns::clearTargets() {
    toneTableTarget = {0, 0, 0};
    showPrompt(false);
}

bool ToneColumns::targetSet() const {
    return std::ranges::any_of(toneTableTarget, [](int target) { return target != 0; });
}

QLineEdit* ToneColumns::toneEdit(int column, int call) {
    const auto found = std::ranges::find_if(controls.all(), [&](const BoundControl& c) {
        // call >= 1 keeps call 0, the value of a cleared target, from matching any control.
        return c.declared->toneColumn == column && c.ref.call == call && call >= 1;
    });
    return found != controls.all().end() ? qobject_cast<QLineEdit*>(found->widget) : nullptr;
}

void ToneColumns::commitToneEdit(QLineEdit* edit, int /*column*/) {
    if (const BoundControl* control = controls.binding(edit)) {
        const FieldRef ref = control->ref;
        document.editField(ref, [&] { exitTone(static_cast<TEdit*>(edit), ref); });
    }
}
