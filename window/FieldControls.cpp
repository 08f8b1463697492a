/*
 * Holds the fixed table binding each main-window control, by object name, to a registry field with
 * its option, hint label, unit label, tone column and role, in window order. fieldControls and
 * toneTablePrompt expose constant arrays as spans. BoundControls looks up every entry in the
 * window and throws when one is missing, so renaming a control in the window means renaming it
 * here.
 */
#include "window/FieldControls.h"

#include <array>

namespace {

using O = ControlOption;
using R = ControlRole;

// Entries are filled by position (name, field, option, hintLabel, unitLabel, toneColumn, role), so
// an entry that sets a later member must fill the earlier ones, as the {} placeholders do. "Freq"
// has three controls told apart only by role: the band list, the edit as Value, and the multiplier
// label.
const std::array kControls{
    FieldControl{"edtVersion", "Version"},
    FieldControl{"cboRangeFreq", "Freq", O::None, {}, {}, -1, R::BandList},
    FieldControl{"edtFreq", "Freq", O::None, {}, "Label67"},
    FieldControl{"cboCSpace", "CSpace"},
    FieldControl{"lblMUTL", "Freq", O::None, {}, {}, -1, R::Multiplier},
    // CALL tab.
    FieldControl{"chkDuty", "Duty"},
    FieldControl{"edtT1", "T1", O::None, "Label4", {}, 0},
    FieldControl{"edtT2", "T2", O::None, "Label11", {}, 1},
    FieldControl{"chkPriority", "Priority"},
    FieldControl{"cboAlertType", "AlertType"},
    FieldControl{"edtAlertTime", "AlertTime", O::None, {}, "lblSecond"},
    FieldControl{"chkGDuty", "GDuty"},
    FieldControl{"edtT3", "T3", O::None, {}, {}, 2},
    FieldControl{"chkGPriority", "GPriority"},
    FieldControl{"cboGAlertType", "GAlertType"},
    FieldControl{"edtGAlertTime", "GAlertTime", O::None, {}, "lblGSecond"},
    // Setting tab.
    FieldControl{"chkSYSPow", "SYSPow"},
    FieldControl{"chkSYSVib", "SYSVib"},
    FieldControl{"chkSYSPowSave", "SYSPowSave"},
    FieldControl{"chkSYSFIX", "SYSFIX"},
    FieldControl{"chkVolumeLevel", "VolumeLevel"},
    FieldControl{"cboResetCon", "ResetCon"},
    FieldControl{"edtDelay", "Delay", O::None, {}, "Label32"},
    FieldControl{"cboReminder", "Reminder"},
    FieldControl{"cboBatteryLow", "BatteryLow", O::KeepsSelection},
    FieldControl{"chkSYSPrivacy", "SYSPrivacy"},
    FieldControl{"cboPTL", "PTL"},
    FieldControl{"chkSYSPTL", "SYSPTL"},
    FieldControl{"edtAutoMonitor", "AutoMonitor", O::None, {}, "Label30"},
    FieldControl{"chkSYSAudio", "SYSAudio"},
    FieldControl{"edtAudioLock", "AudioLock", O::None, {}, "Label31"},
    FieldControl{"chkSYSSV", "SYSSV"},
    FieldControl{"cboRecordMax", "RecordMax"},
    FieldControl{"chkFullTimeAutoMonitor", "FullTimeAutoMonitor"},
    FieldControl{"edtDelayFullTime", "DelayFullTime", O::None, {}, "lblStandbySec"},
    // Config tab.
    FieldControl{"edtBS_Period", "BS_Period", O::None, {}, "lblBS_PeriodUnit"},
    FieldControl{"edtBS_Duty", "BS_Duty", O::None, {}, "lblBS_DutyUnit"},
    FieldControl{"edtTone1Len", "Tone1Len", O::None, {}, "lblTone1LenUnit"},
    FieldControl{"edtTone2Len", "Tone2Len", O::None, {}, "lblTone2LenUnit"},
    FieldControl{"edtRSSI", "RSSI", O::None, {}, "lblRSSIUnit"},
    FieldControl{"edtRSSI2", "RSSI2", O::None, {}, "lblRSSI2Unit"},
    FieldControl{"edtSSI", "SSI", O::None, {}, "lblSSIUnit"},
    FieldControl{"lblPLLR", "PLLR"},
    FieldControl{"lblPLLN", "PLLN"},
    FieldControl{"edtRFDelay", "RFDelay", O::None, {}, "lblRFDelayUnit"},
    FieldControl{"edtTone1Limit", "Tone1Limit", O::None, {}, "lblTone1LimitUnit"},
    FieldControl{"edtTone2Limit", "Tone2Limit", O::None, {}, "lblTone2LimitUnit"},
    FieldControl{"edtNoiseLimit", "NoiseLimit", O::None, {}, "lblNoiseLimitUnit"},
    FieldControl{"edtDecorderReset", "DecorderReset", O::None, {}, "lblDecorderResetUnit"},
    // Advance Setting tab.
    FieldControl{"cboBandWidth", "BandWidth", O::None, {}, "lblPercent"},
    FieldControl{"edtGapMax", "GapMax", O::None, {}, "lblGapMaxUnit"},
    FieldControl{"edtSquelch", "Squelch", O::EmptyEndsEntry, {}, "lblSquelchUnit"},
    FieldControl{"edtTone3Len", "Tone3Len", O::None, {}, "lblTone3LenUnit"},
};

// labels() returns these in this order, with nullptr for any the window lacks.
constexpr std::array<std::string_view, 3> kToneTablePrompt{"Label9", "Label1", "Label2"};

} // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const FieldControl> fieldControls() {
    return kControls;
}

std::span<const std::string_view> toneTablePrompt() {
    return kToneTablePrompt;
}
