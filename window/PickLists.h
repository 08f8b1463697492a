#pragma once

#include <span>
#include <string_view>

class QComboBox;
class QString;

// The items of a pick-list, in the core's order, replacing any it had: each
// shown in the window's language and holding the core's text as its data.
void fillItems(QComboBox& box, std::span<const std::string_view> items);
// The core's text of the item picked; empty when none is.
QString pickedItem(const QComboBox& box);
