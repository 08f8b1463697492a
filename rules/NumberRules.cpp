/*
 * Parses and checks typed number text for byte, word, half-second and voltage fields, and formats
 * stored bytes as text. Parsing trims blanks and one leading plus, and needs the whole text to be
 * read. Each exit turns empty text into the default result, then refuses a non-number or an
 * out-of-range value, and otherwise gives the byte to store and, for the decimal fields, the text
 * to show.
 */
#include "rules/NumberRules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

// to_chars and from_chars never consult the locale, so "." stays the point
// even after the toolkit has set a regional one.

std::string_view trimBlanks(std::string_view text) {
    // Only spaces and tabs are trimmed; all-blank text becomes empty, which then fails to parse.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// from_chars takes a leading "-" but not a "+".
std::string_view dropPlusSign(std::string_view text) {
    // "+5" becomes "5"; "+-5", "++5" and a lone "+" are kept as they are, so they fail to parse.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        return text.substr(1);
    }
    return text;
}

std::string formatFixed(double value, int decimals) {
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, decimals);
    return {buffer.data(), end};
}

double roundOneDecimal(double x) {
    // Rounds to the nearest tenth under the current rounding mode.
    return std::nearbyint(x / 0.1) * 0.1;
}

ExitResult wholeNumberExit(std::string_view text, int maximum, std::string_view rangeMessage) {
    if (text.empty()) {
        return {};
    }
    const auto v = parseWholeNumber(text);
    if (!v) {
        return ExitResult::refused(ExitKind::NotANumber, notAWholeNumberMessage(text));
    }
    // Inclusive range: a parsed "-1" is refused here, as is 256 for a byte.
    if (*v < 0 || *v > maximum) {
        return ExitResult::refused(ExitKind::OutOfRange, CoreMessage(rangeMessage));
    }
    return ExitResult::accepted(static_cast<std::uint16_t>(*v));
}

} // namespace

std::optional<int> parseWholeNumber(std::string_view text) {
    const auto digits = dropPlusSign(trimBlanks(text));
    int value = 0;
    const auto* const end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    // A trailing character, as in "12a", or a value too large for int gives nothing.
    if (ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> parseDecimalNumber(std::string_view text) {
    const auto number = dropPlusSign(trimBlanks(text));
    double value = 0;
    const auto* const end = number.data() + number.size();
    const auto [ptr, ec] = std::from_chars(number.data(), end, value, std::chars_format::general);
    // Rejects "inf" and "nan", which from_chars accepts.
    if (ec != std::errc{} || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

CoreMessage notAWholeNumberMessage(std::string_view text) {
    return CoreMessage(translatable("core", "'%1' is not a valid integer value."),
                       {std::string(text)});
}

CoreMessage notADecimalNumberMessage(std::string_view text) {
    return CoreMessage(translatable("core", "'%1' is not a valid floating point value."),
                       {std::string(text)});
}

ExitResult byteExit(std::string_view text) {
    return wholeNumberExit(text, 255, kByteRangeMessage);
}

ExitResult wordExit(std::string_view text) {
    return wholeNumberExit(text, 65535, kWordRangeMessage);
}

ExitResult halfSecondExit(std::string_view text, double lowerLimit, std::string_view rangeMessage) {
    if (text.empty()) {
        return {};
    }
    const auto v = parseDecimalNumber(text);
    if (!v) {
        return ExitResult::refused(ExitKind::NotANumber, notADecimalNumberMessage(text));
    }
    // A time is never negative, whatever limit the field asks for.
    if (*v < std::max(lowerLimit, 0.0) || *v > kHalfSecondMaximum) {
        return ExitResult::refused(ExitKind::OutOfRange, CoreMessage(rangeMessage));
    }
    // The value is narrowed to float first; whole is its truncated part, and isWhole holds when no
    // fraction remains.
    const auto held = static_cast<float>(*v);
    const auto whole = static_cast<int>(held);
    const bool isWhole = whole >= held;
    // A fraction is accepted when it rounds to the half at one decimal: 2.45 rounds to 2.5 and
    // passes, while 2.3 stays 2.3 and is refused.
    if (!isWhole && roundOneDecimal(held) != roundOneDecimal(whole + 0.5)) {
        return ExitResult::refused(ExitKind::NotOnHalfStep, CoreMessage(kHalfStepMessage));
    }
    // Store the step the value was taken as, so that 2.45 (shown as 2.5)
    // does not store 2.0.
    const auto byte = static_cast<std::uint8_t>(2 * whole + (isWhole ? 0 : 1));
    return ExitResult::accepted(byte, formatHalfSeconds(byte));
}

ExitResult voltageExit(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const auto v = parseDecimalNumber(text);
    if (!v) {
        return ExitResult::refused(ExitKind::NotANumber, notADecimalNumberMessage(text));
    }
    // Inclusive: both 0 and 1 are accepted.
    if (*v < 0 || *v > 1) {
        return ExitResult::refused(ExitKind::OutOfRange, CoreMessage(kVoltageRangeMessage));
    }
    // Adding 0.0 turns -0 into 0, which then shows as 0.00.
    auto shown = formatFixed(*v + 0.0, 2);
    // The byte comes from the text as shown, not from what was typed.
    const double w = parseDecimalNumber(shown).value_or(0.0);
    // "0.5" is shown as "0.50" and gives 0.5*255/3 = 42.5, which roundToDecimals turns into 43;
    // "1" gives 85.
    const auto x = static_cast<float>(w * 255 * (1.0 / 3.0));
    // The cast truncates the rounded value to the byte.
    const auto byte = static_cast<std::uint8_t>(roundToDecimals(x, 1));
    return ExitResult::accepted(byte, std::move(shown));
}

double roundToDecimals(double x, int decimals) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                         std::chars_format::general, 15);
    const std::string_view s(buffer.data(), end);
    const auto point = s.find('.');
    const std::size_t p = point == std::string_view::npos ? 0 : point + 1;
    const double f = std::pow(10.0, decimals);
    // The formula depends on how many characters follow the point, or on the whole text when there
    // is no point: 42.5 has one, so floor((42.5+0.5)*10)/10 = 43; 85 has two, so floor(850+0.5)/10
    // = 85.
    const double y = s.size() - p <= 1 ? std::floor((x + 0.5) * f) : std::floor(x * f + 0.5);
    return y / f;
}

std::string formatWholeNumber(long value) {
    std::array<char, 24> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), end};
}

std::string formatHalfSeconds(std::uint8_t byte) {
    // Byte 5 shows as "2.5".
    return formatFixed(byte * 0.5, 1);
}

std::string formatVolts(std::uint8_t byte) {
    // Byte 85 shows as "1.00".
    return formatFixed(byte * 3.0 / 255.0, 2);
}
