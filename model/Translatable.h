#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text of the core that the window shows in the user's language:
// the core keeps and gives the English text, and the window looks it up
// where it shows it. The context is always "core", the one the window looks
// in; scripts/update-translations finds the marks by this name. The command
// line prints the text as it is.
constexpr const char* translatable(const char* /*context*/, const char* text) {
    return text;
}

// Gives a marked text in the language the caller shows; the core's own
// texts, and the command line's, are English.
using TextLookup = std::function<std::string(const char*)>;
std::string asWritten(const char* text);

// pattern with %1 ... %9 replaced by the values in order, as a translated
// pattern may place them in another order.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);
