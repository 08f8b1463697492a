#pragma once

#include "rules/FieldRegistry.h"

#include <QString>

#include <string>
#include <string_view>

// The texts the core marks translatable, in the language the window speaks.
QString coreText(std::string_view text);
QString coreText(const CoreMessage& message);
// coreText as the core's rules take a lookup.
std::string coreLookup(const char* text);

// What the window calls a field, "CALL #2 TONE1", in the window's language;
// the field's name ("T1[2]") where it has no caption.
QString fieldCaptionText(const FieldRef& ref);
// The unit beside a field's value ("x 100 ms"); empty where it has none.
QString fieldUnitText(const FieldDef& def);
// The unit as the window prints it beside the field's control.
QString unitBesideText(const FieldDef& def);
