/*
 * Checks how typed text becomes the byte or word stored for numeric fields and how stored values
 * are shown again. Each exit returns an ExitResult that is empty for empty text, accepted with the
 * stored value and an optional rewritten text, or refused with a kind and a message; results are
 * compared whole. Byte and word exits take whole numbers, the voltage and half-second exits turn
 * decimals into one byte, and the remaining tests pin the rounding helper, the display formats and
 * independence from the C locale.
 */
#include "rules/NumberRules.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <string>

namespace {

// Leaving shown empty means the exit gives no rewritten text; voltage and half-second cases pass
// the rewritten text they expect.
ExitResult accepted(std::uint16_t value, std::optional<std::string> shown = std::nullopt) {
    return ExitResult::accepted(value, std::move(shown));
}

// Compared by its English text.
ExitResult refusal(ExitKind kind, std::string_view message) {
    return ExitResult::refused(kind, CoreMessage::asIs(std::string(message)));
}

// One typed text and the whole ExitResult it must give; {} is the empty result expected for empty
// text.
struct WholeCase {
    const char* text;
    ExitResult expected;
};

// Leading zeros, a plus sign and surrounding spaces are accepted; anything outside 0..255, whether
// negative or word-sized, is refused as out of range with the byte message.
TEST(ByteExit, RangeEmptyAndTypedText) {
    const std::array cases{
        WholeCase{"", {}},
        WholeCase{"0", accepted(0)},
        WholeCase{"255", accepted(255)},
        WholeCase{"007", accepted(7)}, // stored as 7, the field keeps "007"
        WholeCase{"+5", accepted(5)},
        WholeCase{" 12 ", accepted(12)},
        WholeCase{"256", refusal(ExitKind::OutOfRange, kByteRangeMessage)},
        WholeCase{"-1", refusal(ExitKind::OutOfRange, kByteRangeMessage)},
        WholeCase{"65535", refusal(ExitKind::OutOfRange, kByteRangeMessage)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(byteExit(c.text), c.expected) << '"' << c.text << '"';
    }
}

// The word range is 0..65535; "00065535" shows leading zeros do not count against it, and
// 2147483647, though it fits an int, is still out of this range.
TEST(WordExit, RangeAndLimits) {
    const std::array cases{
        WholeCase{"", {}},
        WholeCase{"0", accepted(0)},
        WholeCase{"256", accepted(256)},
        WholeCase{"65535", accepted(65535)},
        WholeCase{"00065535", accepted(65535)},
        WholeCase{"65536", refusal(ExitKind::OutOfRange, kWordRangeMessage)},
        WholeCase{"-65535", refusal(ExitKind::OutOfRange, kWordRangeMessage)},
        WholeCase{"2147483647", refusal(ExitKind::OutOfRange, kWordRangeMessage)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wordExit(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Every text here is refused as not a number by both exits, with one message quoting the text:
// besides letters, decimals, hex and bare signs this takes in values beyond an int such as
// 2147483648, which are therefore never reported as out of range.
TEST(WholeNumberExits, TextThatIsNotANumberIsReportedWithItsText) {
    for (const char* text : {"abc", "12a", "1.5", "0x10", "$10", " ", "+", "-", "+-5", "2147483648",
                             "99999999999999999999", "1 2"}) {
        const auto expected = refusal(ExitKind::NotANumber,
                                      std::string("'") + text + "' is not a valid integer value.");
        EXPECT_EQ(byteExit(text), expected) << '"' << text << '"';
        EXPECT_EQ(wordExit(text), expected) << '"' << text << '"';
    }
}

// The full int range parses and leading whitespace such as a tab is skipped; -2147483647 - 1 is
// written so because 2147483648 alone does not fit an int.
TEST(ParseWholeNumber, IntLimits) {
    EXPECT_EQ(parseWholeNumber("2147483647"), 2147483647);
    EXPECT_EQ(parseWholeNumber("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(parseWholeNumber("\t1590000"), 1590000);
    EXPECT_EQ(parseWholeNumber("2147483648"), std::nullopt);
    EXPECT_EQ(parseWholeNumber(""), std::nullopt);
}

// stored is the byte voltageExit must give, shown the text it rewrites the entry to, and refreshed
// what formatVolts gives back from that byte.
struct VoltageCase {
    const char* text;
    std::uint8_t stored;
    const char* shown;
    const char* refreshed;
};

// Entries are rewritten to two decimals (".5" to "0.50", "1" to "1.00") before the byte is taken,
// and the byte does not always show back the same: 0.50 is stored as 43, which formatVolts shows
// as 0.51, and 0.01 is stored as 0, shown as 0.00.
TEST(VoltageExit, StoredByteAndTexts) {
    const std::array cases{
        VoltageCase{"0.00", 0, "0.00", "0.00"},
        VoltageCase{"0.01", 0, "0.01", "0.00"},
        VoltageCase{"0.10", 9, "0.10", "0.11"},
        VoltageCase{"0.27", 23, "0.27", "0.27"},
        VoltageCase{"0.33", 28, "0.33", "0.33"},
        VoltageCase{"0.50", 43, "0.50", "0.51"},
        VoltageCase{"0.71", 60, "0.71", "0.71"},
        VoltageCase{"0.80", 68, "0.80", "0.80"},
        VoltageCase{"1", 85, "1.00", "1.00"},
        VoltageCase{"0.96", 81, "0.96", "0.95"},
        VoltageCase{".5", 43, "0.50", "0.51"},
        VoltageCase{"-0", 0, "0.00", "0.00"},
        // The byte follows the rewritten text: 0.504 is stored as 0.50 would be.
        VoltageCase{"0.504", 43, "0.50", "0.51"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(voltageExit(c.text), accepted(c.stored, c.shown)) << c.text;
        EXPECT_EQ(formatVolts(c.stored), c.refreshed) << c.text;
    }
}

// Entries above the range or below zero are refused with the voltage range message, while a
// decimal comma, words, infinities, NaN, an overflowing exponent and a lone point are refused as
// not numbers, quoting the text.
TEST(VoltageExit, RefusalsAndEmpty) {
    EXPECT_EQ(voltageExit(""), ExitResult{});
    for (const char* text : {"1.5", "1.01", "-0.01", "255"}) {
        EXPECT_EQ(voltageExit(text), refusal(ExitKind::OutOfRange, kVoltageRangeMessage)) << text;
    }
    for (const char* text : {"0,5", "abc", "inf", "nan", "1e999", "."}) {
        EXPECT_EQ(voltageExit(text),
                  refusal(ExitKind::NotANumber,
                          std::string("'") + text + "' is not a valid floating point value."))
            << text;
    }
}

// The comments beside each case give the value's 15-significant-digit text, which decides the
// rounding: a float stored just below 28.05 rounds down to 28.0, one just above 22.95 rounds up to
// 23.0.
TEST(RoundToDecimals, FifteenDigitTextDecidesTheRounding) {
    struct Case {
        double x;
        int decimals;
        double expected;
    };
    const std::array cases{
        Case{85.0, 1, 85.0},                      // no point, two characters
        Case{42.5, 1, 43.0},                      // one decimal: x + 0.5
        Case{8.5, 1, 9.0},                        // one decimal: x + 0.5
        Case{9.0, 1, 9.5},                        // a single character: x + 0.5
        Case{static_cast<float>(28.05), 1, 28.0}, // text 28.0499992370605
        Case{static_cast<float>(22.95), 1, 23.0}, // text 22.9500007629395
        Case{static_cast<float>(60.35), 1, 60.3}, // text 60.3499984741211
        Case{1.234, 2, 1.23},
        Case{1.2, 2, 1.7}, // one decimal: x + 0.5
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(roundToDecimals(c.x, c.decimals), c.expected) << c.x;
    }
}

// lower is the field's lowest accepted value; the test loop also picks the expected range message
// from it.
struct HalfSecondCase {
    const char* text;
    double lower;
    ExitResult expected;
};

// The two range messages are passed in by the caller, one for each lower bound tested.
constexpr std::string_view kFromOne = "Please insert a number between 1 to 127.5";
constexpr std::string_view kFromZero = "Please insert a number between 0 to 127.5";

// The stored byte counts half seconds, so 2.5 is 5 and the top, 127.5, is 255; whole entries and
// "5." are rewritten with one decimal. Off-step values such as 2.3 are refused as not on a half
// step, a lower bound of 1 refuses 0.5 and 0, and a lower bound of -1 still refuses -0.5.
TEST(HalfSecondExit, StepsLimitsAndTexts) {
    const std::array cases{
        HalfSecondCase{"", 1, {}},
        HalfSecondCase{"2.5", 1, accepted(5, "2.5")},
        HalfSecondCase{"3", 1, accepted(6, "3.0")},
        HalfSecondCase{"5.", 1, accepted(10, "5.0")},
        HalfSecondCase{"1", 1, accepted(2, "1.0")},
        HalfSecondCase{"127.5", 1, accepted(255, "127.5")},
        HalfSecondCase{"2.3", 1, refusal(ExitKind::NotOnHalfStep, kHalfStepMessage)},
        HalfSecondCase{"0.5", 1, refusal(ExitKind::OutOfRange, kFromOne)},
        HalfSecondCase{"0", 1, refusal(ExitKind::OutOfRange, kFromOne)},
        HalfSecondCase{"128", 1, refusal(ExitKind::OutOfRange, kFromOne)},
        HalfSecondCase{"127.6", 1, refusal(ExitKind::OutOfRange, kFromOne)},
        HalfSecondCase{"0", 0, accepted(0, "0.0")},
        HalfSecondCase{"0.5", 0, accepted(1, "0.5")},
        HalfSecondCase{"-0.5", 0, refusal(ExitKind::OutOfRange, kFromZero)},
        HalfSecondCase{"-0.5", -1, refusal(ExitKind::OutOfRange, kFromZero)},
        HalfSecondCase{"x", 0,
                       refusal(ExitKind::NotANumber, "'x' is not a valid floating point value.")},
    };
    for (const auto& c : cases) {
        // Bounds of 1 and above take the from-one message and any lower bound the from-zero one,
        // so the -1 case expects kFromZero.
        const auto message = c.lower >= 1 ? kFromOne : kFromZero;
        EXPECT_EQ(halfSecondExit(c.text, c.lower, message), c.expected) << c.text;
    }
}

// A two-decimal field can hold values that come to a half step at one decimal.
TEST(HalfSecondExit, TwoDecimalTextsStoreTheStepTheyAreShownAs) {
    // Each entry is first taken to one decimal: 2.45, 2.49 and 2.55 become 2.5 and are stored as
    // 5, and 127.46 becomes 127.5, stored as 255, while 2.44 becomes 2.4, off the half step.
    const std::array cases{
        HalfSecondCase{"2.50", 1, accepted(5, "2.5")},
        HalfSecondCase{"2.45", 1, accepted(5, "2.5")},
        HalfSecondCase{"2.49", 1, accepted(5, "2.5")},
        HalfSecondCase{"2.55", 1, accepted(5, "2.5")},
        HalfSecondCase{"127.46", 1, accepted(255, "127.5")},
        HalfSecondCase{"3.00", 1, accepted(6, "3.0")},
        HalfSecondCase{"2.44", 1, refusal(ExitKind::NotOnHalfStep, kHalfStepMessage)},
        HalfSecondCase{"2.56", 1, refusal(ExitKind::NotOnHalfStep, kHalfStepMessage)},
        HalfSecondCase{"2.96", 1, refusal(ExitKind::NotOnHalfStep, kHalfStepMessage)},
        HalfSecondCase{"2.25", 1, refusal(ExitKind::NotOnHalfStep, kHalfStepMessage)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(halfSecondExit(c.text, c.lower, kFromOne), c.expected) << c.text;
    }
}

// formatWholeNumber takes signed values wider than a byte, as 1590000 and -1 show;
// formatHalfSeconds halves the byte to one decimal, and formatVolts shows 255 as 3.00.
TEST(DisplayFormats, StoredBytesAsShown) {
    EXPECT_EQ(formatWholeNumber(7), "7");
    EXPECT_EQ(formatWholeNumber(1590000), "1590000");
    EXPECT_EQ(formatWholeNumber(-1), "-1");
    EXPECT_EQ(formatHalfSeconds(0), "0.0");
    EXPECT_EQ(formatHalfSeconds(5), "2.5");
    EXPECT_EQ(formatHalfSeconds(60), "30.0");
    EXPECT_EQ(formatHalfSeconds(255), "127.5");
    EXPECT_EQ(formatVolts(0), "0.00");
    EXPECT_EQ(formatVolts(82), "0.96");
    EXPECT_EQ(formatVolts(255), "3.00");
}

// The toolkit may switch the C locale to one with a decimal comma.
TEST(DecimalPoint, IgnoresTheCLocale) {
    // The current locale name is copied because the string setlocale returns may be overwritten by
    // the next call.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    bool switched = false;
    // Several spellings are tried since installed locale names differ between systems; the first
    // one setlocale accepts is kept.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            switched = true;
            break;
        }
    }
    // A failed setlocale leaves the locale as it was, so skipping here needs no restore.
    if (!switched) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    const auto result = voltageExit("0.50");
    const auto shown = formatHalfSeconds(5);
    const auto parsed = parseDecimalNumber("2.5");
    // The locale is restored once the three values are taken and before any check, so later tests
    // run in the original locale.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(result, accepted(43, "0.50"));
    EXPECT_EQ(shown, "2.5");
    EXPECT_EQ(parsed, 2.5);
}

} // namespace
