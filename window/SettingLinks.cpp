/*
 * Applies the core's enabling rules to the bound controls and keeps the reset method list and its
 * delay field in step with the stored image. A change runs the switch rules for its field, shows
 * each of its followers again, and a reset method change shows or hides the delay; show() runs the
 * whole display pass.
 */
#include "window/SettingLinks.h"

#include "rules/BehaviourRules.h"
#include "window/BoundControls.h"
#include "window/PickLists.h"

#include <QComboBox>

#include <span>

SettingLinks::SettingLinks(BoundControls& boundControls, const ConfigImage& workingImage)
    : controls(boundControls), image(workingImage) {}

void SettingLinks::apply(const std::vector<FieldEnabling>& states) {
    for (const FieldEnabling& state : states) {
        controls.setEnabled(state.ref, state.enabled);
    }
}

void SettingLinks::showResetMethods() {
    // The items are refilled from the image before showField, so the stored method can be selected
    // among the items now offered.
    const FieldDef& reset = *findField("ResetCon");
    fillItems(*controls.control<QComboBox>(reset.name), behaviour::resetItems(image));
    controls.showField(reset);
    showResetDelay();
}

void SettingLinks::showResetDelay() {
    const auto code =
        behaviour::resetCodeOfItem(controls.control<QComboBox>("ResetCon")->currentIndex());
    // An index with no reset code hides the delay, as does a method whose code does not use one.
    controls.setVisible(fieldRef("Delay"), code && behaviour::resetCodeUsesDelay(*code));
}

void SettingLinks::changed(const FieldRef& ref) {
    apply(switchEnabling(image, ref));
    for (const std::string_view follower : ref.def->followers) {
        showFollower(*findField(follower));
    }
    // The method picked shows or hides its delay.
    if (ref.def->kind == FieldKind::ResetMethod) {
        showResetDelay();
    }
}

// The reset methods are offered anew with the delay their pick asks for;
// any other field shows its value again.
void SettingLinks::showFollower(const FieldDef& def) {
    if (def.kind == FieldKind::ResetMethod) {
        showResetMethods();
    } else {
        controls.showField(def);
    }
}

void SettingLinks::show(bool standbyChanged) {
    apply(displayEnabling(image));
    showResetMethods();
    if (standbyChanged) {
        apply(switchEnabling(image, fieldRef("FullTimeAutoMonitor")));
    }
}

void SettingLinks::showModifyMode() {
    apply(modifyModeEnabling(image));
}
