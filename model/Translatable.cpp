#include "model/Translatable.h"

#include <vector>

std::string asWritten(const char* text) {
    return text;
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> at(values);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < at.size()) {
            text += at[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
