#pragma once

#include "model/Translatable.h"

#include "model/ConfigImage.h"
#include "rules/FieldRegistry.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

// How a switch field is written in a sheet, shown and taken.
inline constexpr std::array<std::string_view, 2> kSwitchItems{translatable("core", "on"),
                                                              translatable("core", "off")};

// The items a field is picked from in a configuration, as the window offers
// them: a pick-list's items (the reset methods the image allows, the channel
// steps of its band) or a switch's on and off; nothing for a typed field.
std::optional<std::span<const std::string_view>> fieldItems(const FieldRef& ref,
                                                            const ConfigImage& image);
