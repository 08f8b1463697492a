/*
 * Returns marked texts as written, fills in %1-%9 placeholders, and builds CoreMessage, which
 * keeps a function that composes its text only when a lookup is given.
 */
#include "model/Translatable.h"

#include <vector>

std::string asWritten(const char* text) {
    return text;
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    return fillIn(pattern, std::span(values.begin(), values.size()));
}

std::string fillIn(std::string_view pattern, std::span<const std::string_view> at) {
    std::string text;
    text.reserve(pattern.size());
    // Only one digit is read after %, so "%10" gives the first value followed by 0; %0, a number
    // past the count of values, or a trailing % is copied as written.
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

CoreMessage::CoreMessage(std::string_view marked)
    : saying_([marked = marked.data()](const TextLookup& lookup) { return lookup(marked); }) {}

// The pattern is kept as a pointer and handed to the lookup as a NUL-ended text; the lambda owns
// the values and turns them into views only when the text is asked for.
CoreMessage::CoreMessage(std::string_view pattern, std::vector<std::string> values)
    : saying_([pattern = pattern.data(), values = std::move(values)](const TextLookup& lookup) {
          const std::vector<std::string_view> views(values.begin(), values.end());
          return fillIn(lookup(pattern), views);
      }) {}

CoreMessage::CoreMessage(Saying saying) : saying_(std::move(saying)) {}

CoreMessage CoreMessage::asIs(std::string text) {
    return CoreMessage([text = std::move(text)](const TextLookup&) { return text; });
}

std::string CoreMessage::text(const TextLookup& lookup) const {
    // A default-made message holds no function and says an empty string.
    return saying_ ? saying_(lookup) : std::string();
}
