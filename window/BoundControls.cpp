/*
 * Builds once, at construction, a table of every window control the declaration table lists, each
 * tied to a field and call and carrying its caption and unit labels, then fills the pick-lists
 * with their items. Lookups by field, call and role, or by widget, search that table in order.
 * show copies the stored image's value into one control by its widget type, and showField and
 * showAll repeat it over many controls. setEnabled and setVisible switch a value's controls
 * together with their labels. printUnits walks the declaration table on its own, so it needs no
 * BoundControls.
 */
#include "window/BoundControls.h"

#include "rules/FieldDisplay.h"
#include "rules/FrequencyDigits.h"
#include "window/CoreTexts.h"
#include "window/PickLists.h"
#include "window/QtText.h"
#include "window/WindowNumbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <stdexcept>
#include <string>

BoundControls::BoundControls(QWidget& mainWindow, const ConfigImage& workingImage)
    : window(mainWindow), image(workingImage) {
    const QList<QLabel*> allLabels = window.findChildren<QLabel*>();
    for (const FieldControl& entry : fieldControls()) {
        const FieldDef* def = findField(entry.field);
        if (def == nullptr) {
            throw std::logic_error("no field " + std::string(entry.field));
        }
        // Only a Value control of a per-call field is numbered. A field with calls == 3 binds
        // name1, name2 and name3 as calls 1 to 3. Any other control, including the band list or
        // multiplier of such a field, binds once under its bare name as call 0.
        const bool perCall = def->calls != 0 && entry.role == ControlRole::Value;
        for (int call = perCall ? 1 : 0; call <= (perCall ? def->calls : 0); ++call) {
            // Per-call controls and their unit labels are numbered by call.
            const QString number = call != 0 ? QString::number(call) : QString();
            const QString name = qText(entry.name) + number;
            auto* widget = window.findChild<QWidget*>(name);
            if (widget == nullptr) {
                throw std::logic_error("no control " + name.toStdString());
            }
            BoundControl control{widget, FieldRef{def, call}, &entry, {}};
            // Captions are found by scanning every label for one whose buddy is this widget, so a
            // control may gather more than one.
            for (QLabel* label : allLabels) {
                if (label->buddy() == widget) {
                    control.labels.push_back(label);
                }
            }
            // The unit label takes the same call suffix as its control, so enabling or showing
            // call 2 reaches that call's own unit.
            if (!entry.unitLabel.empty()) {
                control.labels.push_back(
                    window.findChild<QLabel*>(qText(entry.unitLabel) + number));
            }
            bound.push_back(std::move(control));
        }
    }
    // The pick-lists whose items the core names; the channel step follows the
    // band and is filled with it.
    for (const BoundControl& control : bound) {
        // Only combo boxes get items. The band list takes the band items whatever its field lists,
        // and other boxes take their field's items when it has any; otherwise they keep what the
        // window built.
        auto* box = qobject_cast<QComboBox*>(control.widget);
        if (box == nullptr) {
            continue;
        }
        if (control.role() == ControlRole::BandList) {
            fillItems(*box, kBandItems);
        } else if (!control.ref.def->items.empty()) {
            fillItems(*box, control.ref.def->items);
        }
    }
}

// Repeats the constructor's per-call numbering so it finds the same unit labels, but reads the
// declaration table directly, so it can run before the bound table exists.
void printUnits(QWidget& window) {
    for (const FieldControl& entry : fieldControls()) {
        if (entry.unitLabel.empty()) {
            continue;
        }
        const FieldDef& def = *findField(entry.field);
        const bool perCall = def.calls != 0 && entry.role == ControlRole::Value;
        for (int call = perCall ? 1 : 0; call <= (perCall ? def.calls : 0); ++call) {
            const QString number = call != 0 ? QString::number(call) : QString();
            auto* unit = window.findChild<QLabel*>(qText(entry.unitLabel) + number);
            if (unit == nullptr) {
                throw std::logic_error("no unit label " + std::string(entry.unitLabel));
            }
            unit->setText(unitBesideText(def));
        }
    }
}

// Returns the first match in table order. A per-call field asked for call 0 with the Value role
// finds nothing, because its value controls are numbered from 1.
QWidget* BoundControls::control(std::string_view field, int call, ControlRole role) const {
    const auto found = std::ranges::find_if(bound, [&](const BoundControl& c) {
        return c.ref.def->name == field && c.ref.call == call && c.role() == role;
    });
    return found != bound.end() ? found->widget : nullptr;
}

// The pointer is into the bound table, which nothing changes after the constructor.
const BoundControl* BoundControls::binding(const QWidget* widget) const {
    const auto found =
        std::ranges::find_if(bound, [widget](const BoundControl& c) { return c.widget == widget; });
    return found != bound.end() ? &*found : nullptr;
}

// One entry per name, in the given order; a name with no label in the window gives a nullptr
// entry.
std::vector<QWidget*> BoundControls::labels(std::span<const std::string_view> names) const {
    std::vector<QWidget*> found;
    for (std::string_view name : names) {
        found.push_back(window.findChild<QLabel*>(qText(name)));
    }
    return found;
}

// Applies the QWidget setter through a member pointer to each Value control of the value and to
// each of its labels; band-list and multiplier controls of the same field are left as they are.
void BoundControls::forEach(const FieldRef& ref, bool value, void (QWidget::*set)(bool)) {
    for (const BoundControl& control : bound) {
        if (control.ref == ref && control.role() == ControlRole::Value) {
            (control.widget->*set)(value);
            for (QLabel* label : control.labels) {
                (label->*set)(value);
            }
        }
    }
}

void BoundControls::setEnabled(const FieldRef& ref, bool enabled) {
    forEach(ref, enabled, &QWidget::setEnabled);
}

void BoundControls::setVisible(const FieldRef& ref, bool visible) {
    forEach(ref, visible, &QWidget::setVisible);
}

void BoundControls::show(const BoundControl& control) const {
    if (control.role() != ControlRole::Value) {
        return;
    }
    // These kinds return before any widget is touched.
    switch (control.ref.def->kind) {
    case FieldKind::Frequency:
    case FieldKind::ChannelSpace:
    case FieldKind::PllWord:
        return; // the receive channel shows these as its check decides
    default:
        break;
    }
    // Line edits and labels show the same edit text of the stored value, passed through
    // shownNumber.
    if (auto* edit = qobject_cast<QLineEdit*>(control.widget)) {
        edit->setText(shownNumber(fieldEditText(image, control.ref)));
    } else if (auto* label = qobject_cast<QLabel*>(control.widget)) {
        label->setText(shownNumber(fieldEditText(image, control.ref)));
    } else if (auto* box = qobject_cast<QComboBox*>(control.widget)) {
        const auto item = fieldItem(image, control.ref);
        // With KeepsSelection, a code that maps to no item keeps the previous index. Otherwise the
        // list is cleared: item 5 on a box of 4 entries sets index -1.
        if (!item && control.option() == ControlOption::KeepsSelection) {
            return;
        }
        // An item outside the list leaves the list without a selection.
        const int index = item.value_or(-1);
        box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
    } else if (auto* check = qobject_cast<QCheckBox*>(control.widget)) {
        // The box's signals are blocked, so showing the stored value reaches no connected slot as
        // though the user had clicked.
        const QSignalBlocker quiet(check);
        check->setChecked(fieldOn(image, control.ref));
    }
}

// Matches by definition pointer, so every call and every role of the field is shown, and show
// skips the roles it does not handle.
void BoundControls::showField(const FieldDef& def) const {
    for (const BoundControl& control : bound) {
        if (control.ref.def == &def) {
            show(control);
        }
    }
}

void BoundControls::showAll() const {
    for (const BoundControl& control : bound) {
        show(control);
    }
}
