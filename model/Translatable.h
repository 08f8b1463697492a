#pragma once

#include <functional>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
std::string fillIn(std::string_view pattern, std::span<const std::string_view> values);
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// A message the core composes and keeps until it is shown (a sheet's
// refusal, a record's fault): said in the language of the lookup it is given,
// English where it is given none, as the command line prints it.
class CoreMessage {
public:
    using Saying = std::function<std::string(const TextLookup&)>;

    CoreMessage() = default;
    // A whole marked text; marked texts are literals, so their views end in
    // a NUL.
    explicit CoreMessage(std::string_view marked);
    explicit CoreMessage(const char* marked) : CoreMessage(std::string_view(marked)) {}
    explicit CoreMessage(const std::string&) = delete;
    // A marked pattern filled in with values that are said as they stand:
    // numbers, cells, paths, the system's own words.
    CoreMessage(std::string_view pattern, std::vector<std::string> values);
    CoreMessage(const char* pattern, std::vector<std::string> values)
        : CoreMessage(std::string_view(pattern), std::move(values)) {}
    CoreMessage(const std::string&, std::vector<std::string>) = delete;
    // Marked texts put together, each said in the lookup's language.
    explicit CoreMessage(Saying saying);
    // Words the core does not mark, said as they stand: the system's own.
    static CoreMessage asIs(std::string text);

    std::string text(const TextLookup& lookup = asWritten) const;
    bool empty() const { return !saying_; }

    // Compared and printed in English, as the command line says it.
    friend bool operator==(const CoreMessage& a, const CoreMessage& b) {
        return a.text() == b.text();
    }
    friend bool operator==(const CoreMessage& message, std::string_view english) {
        return message.text() == english;
    }
    friend std::ostream& operator<<(std::ostream& out, const CoreMessage& message) {
        return out << message.text();
    }

private:
    Saying saying_;
};
