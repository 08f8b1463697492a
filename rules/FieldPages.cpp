#include "rules/FieldPages.h"

#include "model/Translatable.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 3> kTop{"Version", "Freq", "CSpace"};

constexpr std::array<std::string_view, 6> kCallColumns{"Duty",     "T1",        "T2",
                                                       "Priority", "AlertType", "AlertTime"};
constexpr std::array<std::string_view, 6> kGroupCallColumns{
    "GDuty", "T3", "", "GPriority", "GAlertType", "GAlertTime"};

// The Setting tab's group boxes top to bottom, each left to right; Push To
// Listen is its pick-list, which holds the switch as well.
constexpr std::array<std::string_view, 17> kSetting{
    "SYSPow",       "SYSVib",   "SYSPowSave",  "SYSFIX",
    "VolumeLevel",  "ResetCon", "Delay",       "Reminder",
    "SYSPrivacy",   "PTL",      "AutoMonitor", "SYSAudio",
    "AudioLock",    "SYSSV",    "RecordMax",   "FullTimeAutoMonitor",
    "DelayFullTime"};

// The Config tab: its left column, then the synthesizer words and the right
// column.
constexpr std::array<std::string_view, 14> kConfig{
    "BS_Period", "BS_Duty", "Tone1Len", "Tone2Len",   "RSSI",       "RSSI2",      "SSI",
    "PLLR",      "PLLN",    "RFDelay",  "Tone1Limit", "Tone2Limit", "NoiseLimit", "DecorderReset"};

constexpr std::array<std::string_view, 4> kAdvance{"BandWidth", "GapMax", "Squelch", "Tone3Len"};

const std::array kPages{
    FieldPage{.title = translatable("core", "Version and Frequency"), .fields = kTop},
    FieldPage{.title = translatable("core", "CALL"),
              .callColumns = kCallColumns, .groupCallColumns = kGroupCallColumns},
    FieldPage{.title = translatable("core", "Setting"), .fields = kSetting},
    FieldPage{.title = translatable("core", "Config"), .fields = kConfig},
    FieldPage{.title = translatable("core", "Advance Setting"), .fields = kAdvance},
};

} // namespace

std::span<const FieldPage> fieldPages() {
    return kPages;
}
