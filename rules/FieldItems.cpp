/*
 * Gives the captions a field's value is picked from in the current image, or nothing for fields
 * whose value is typed as text.
 */
#include "rules/FieldItems.h"

#include "rules/BehaviourRules.h"
#include "rules/ChannelStep.h"

std::optional<std::span<const std::string_view>> fieldItems(const FieldRef& ref,
                                                            const ConfigImage& image) {
    // Switch kinds share kSwitchItems, and item kinds use their definition's list. The reset items
    // and the channel steps of the image's band depend on the image.
    switch (ref.def->kind) {
    case FieldKind::Flag:
    case FieldKind::Privacy:
    case FieldKind::PushToListen:
        return kSwitchItems;
    case FieldKind::Item:
    case FieldKind::Reminder:
    case FieldKind::PtlMode:
        return ref.def->items;
    case FieldKind::ResetMethod:
        return behaviour::resetItems(image);
    case FieldKind::ChannelSpace:
        return stepItems(bandOfImage(image));
    default:
        return std::nullopt;
    }
}
