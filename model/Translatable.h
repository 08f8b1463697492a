#pragma once

// Marks a text of the core that the window shows in the user's language:
// the core keeps and gives the English text, and the window looks it up
// where it shows it. The context is always "core", the one the window looks
// in; scripts/update-translations finds the marks by this name. The command
// line prints the text as it is.
constexpr const char* translatable(const char* /*context*/, const char* text) {
    return text;
}
