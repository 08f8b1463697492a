/*
 * Translates between pick-list items and the stored bytes of the reset method, reminder, Push To
 * Listen and low-battery settings, and writes picks into the ConfigImage. The apply functions
 * build on the lookups. Switching Push To Listen writes SYSPTL and then passes the stored reset
 * code through applyResetItem, so a revert code becomes Auto Reset when the list shrinks to four.
 */
#include "rules/BehaviourRules.h"

#include "model/ByteMap.h"

namespace behaviour {

namespace {

// Item index -> ResetCon code.
constexpr std::array<std::uint8_t, kResetMethodNames.size()> kResetCodes{0, 1, 3, 4, 2, 5};

// ResetCon codes of items 4 and 5 in kResetCodes, the two revert methods.
constexpr std::uint8_t kRevertSquelch = 2;
constexpr std::uint8_t kDelayAutoWithRevert = 5;

constexpr std::array<std::uint8_t, 4> kReminderBytes{0, 60, 120, 240};

constexpr std::uint8_t kBatteryLowFirst = 94;
constexpr std::uint8_t kBatteryLowLast = 102;

} // namespace

std::optional<std::uint8_t> resetCodeOfItem(int item) {
    if (item < 0 || item >= static_cast<int>(kResetCodes.size())) {
        return std::nullopt;
    }
    return kResetCodes[static_cast<std::size_t>(item)];
}

// Linear search; each code 0..5 occurs once in kResetCodes, so the match is unique.
std::optional<int> resetItemOfCode(std::uint8_t code) {
    for (std::size_t item = 0; item < kResetCodes.size(); ++item) {
        if (kResetCodes[item] == code) {
            return static_cast<int>(item);
        }
    }
    return std::nullopt;
}

std::optional<int> resetItemWithPushToListen(std::uint8_t code) {
    if (code == kRevertSquelch || code == kDelayAutoWithRevert) {
        return 0;
    }
    return resetItemOfCode(code);
}

// Codes 1, 4 and 5 are the items Delay N sec, Time-Out and Delay AUTO with Revert.
bool resetCodeUsesDelay(std::uint8_t code) {
    return code == 1 || code == 4 || code == 5;
}

// Thresholds 90 and 180: byte 30 gives item 1, 100 gives item 2 and 200 gives item 3. Bytes other
// than 0, 60, 120 and 240 therefore do not survive a round trip.
int reminderItemOfByte(std::uint8_t byte) {
    if (byte == 0) {
        return 0;
    }
    if (byte < 90) {
        return 1;
    }
    return byte < 180 ? 2 : 3;
}

std::uint8_t reminderByteOfItem(int item) {
    if (item < 0 || item >= static_cast<int>(kReminderBytes.size())) {
        return 0;
    }
    return kReminderBytes[static_cast<std::size_t>(item)];
}

int pushToListenItem(bool sysPtl, bool ptl) {
    if (!sysPtl) {
        return 0;
    }
    return ptl ? 2 : 1;
}

std::optional<std::uint8_t> ptlBitOfItem(int item) {
    switch (item) {
    case 1:
        return 0;
    case 2:
        return 1;
    default:
        return std::nullopt;
    }
}

// Example: code 98 gives (98 - 94) / 2 = 2; odd codes such as 95 give nothing.
std::optional<int> batteryLowItem(std::uint8_t code) {
    if (code < kBatteryLowFirst || code > kBatteryLowLast || code % 2 != 0) {
        return std::nullopt;
    }
    return (code - kBatteryLowFirst) / 2;
}

void applyResetItem(ConfigImage& image, std::optional<int> item) {
    if (const auto code = item ? resetCodeOfItem(*item) : std::nullopt) {
        image[field::ResetCon] = *code;
    }
}

int resetItemsOffered(const ConfigImage& image) {
    return readBits(image, field::SystemFlag(field::SYSPTL)) != 0
               ? kResetMethodsWithPushToListen
               : static_cast<int>(kResetMethodNames.size());
}

std::span<const std::string_view> resetItems(const ConfigImage& image) {
    return std::span(kResetMethodNames).first(static_cast<std::size_t>(resetItemsOffered(image)));
}

// With item 0 the code is mapped to its item and back, which writes it unchanged, and PTL keeps
// its bit.
void applyPushToListenItem(ConfigImage& image, int item) {
    const std::uint8_t code = image[field::ResetCon];
    if (item == 0) {
        writeBits(image, field::SystemFlag(field::SYSPTL), 0);
        applyResetItem(image, resetItemOfCode(code));
        return;
    }
    writeBits(image, field::SystemFlag(field::SYSPTL), 1);
    applyResetItem(image, resetItemWithPushToListen(code));
    if (const auto ptl = ptlBitOfItem(item)) {
        writeBits(image, field::PTL, *ptl);
    }
}

// PTL is read first so that turning privacy off restores the last mode: bit 1 gives item 2.
void applyPrivacy(ConfigImage& image, bool on) {
    const bool ptl = readBits(image, field::PTL) != 0;
    applyPushToListenItem(image, on ? 0 : pushToListenItem(true, ptl));
    writeBits(image, field::SystemFlag(field::SYSPrivacy), on ? 1 : 0);
}

void applyReminderItem(ConfigImage& image, int item) {
    image[field::Reminder] = reminderByteOfItem(item);
}

} // namespace behaviour
