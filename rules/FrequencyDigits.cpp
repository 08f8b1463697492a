/*
 * Moves the receive frequency between a number and the seven digit bytes at Freq, and takes each
 * band's limits and range message from its item text.
 */
#include "rules/FrequencyDigits.h"

#include "model/ByteMap.h"

#include <charconv>

namespace {

constexpr std::int32_t kLimitScale = 10000;

// The three-digit band edges of an item text such as "135-174 MHz".
std::string_view loText(Band band) {
    // For "135-174 MHz", characters 0 to 2 give "135" and characters 4 to 6 give "174".
    return bandItemText(band).substr(0, 3);
}
std::string_view hiText(Band band) {
    return bandItemText(band).substr(4, 3);
}

std::int32_t edgeValue(std::string_view text) {
    std::int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // "135" becomes 1350000 units of 100 Hz; text that does not parse leaves 0.
    return value * kLimitScale;
}

} // namespace

Band bandOfImage(const ConfigImage& image) {
    // The byte at Freq is the most significant digit.
    return image[field::Freq] == 1 ? Band::Low : Band::High;
}

BandLimits bandLimits(Band band) {
    return {edgeValue(loText(band)), edgeValue(hiText(band))};
}

CoreMessage frequencyRangeMessage(Band band) {
    return CoreMessage(translatable("core", "Frequency setting error(%1 < = Frequency < =%2 )"),
                       {std::string(loText(band)) + "0000", std::string(hiText(band)) + "0000"});
}

std::int32_t frequencyFromImage(const ConfigImage& image) {
    std::int32_t n = 0;
    for (int i = 0; i < field::FreqDigits; ++i) {
        // Digits 1,5,9,0,0,0,0 build 1590000.
        n = n * 10 + image[field::Freq + i];
    }
    return n;
}

std::string frequencyText(std::int32_t frequency) {
    return std::to_string(frequency);
}

FreqDigits frequencyDigits(std::int32_t frequency) {
    FreqDigits digits{};
    // Filled from the last digit back, so 4620000 gives 4,6,2,0,0,0,0 and any digits above the
    // seventh are dropped.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        *it = static_cast<std::uint8_t>(frequency % 10);
        frequency /= 10;
    }
    return digits;
}

void storeFrequency(ConfigImage& image, const FreqDigits& digits) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        image[field::Freq + i] = digits[i];
    }
}
