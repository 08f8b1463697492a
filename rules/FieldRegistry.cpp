/*
 * Holds the one table of field definitions in byte-map order and answers lookups over it: by name
 * ignoring case, by "name[call]" text, and by the caption the window gives a value. Each FieldDef
 * reports its bits through a capture-free function of the call number, so single fields ignore the
 * call and per-call fields compute their byte position from it. allFieldRefs expands the table
 * once into every value, call by call, and fieldDiffers compares two images through those bits.
 * Every FieldRef points into the static table, so two refs are equal exactly when they hold the
 * same entry's address and the same call.
 */
#include "rules/FieldRegistry.h"

#include "model/ByteMap.h"
#include "model/Translatable.h"
#include "rules/BehaviourRules.h"
#include "rules/CallRules.h"
#include "rules/ComboItems.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using K = FieldKind;

// Per-call fields with exactly this many calls are the group calls' fields (T3Code, GDuty,
// GPriority, GAlertType, GAlertTime, T3); the individual calls' fields have four.
constexpr int kGroupCalls = 2;

// Refreshed in this order when SYSPrivacy changes, PTL before ResetCon; PTL in turn names ResetCon
// as its own follower.
constexpr std::array<std::string_view, 2> kPrivacyFollowers{"PTL", "ResetCon"};
constexpr std::array<std::string_view, 1> kPushToListenFollowers{"ResetCon"};

// Used only by DecorderReset, whose lower limit is written as 0 here, while the other HalfSeconds
// fields take their limits and messages from the shared rules.
constexpr std::string_view kDecoderResetRangeMessage = translatable("core", "Please insert a number between 0 to 127.5");

// Bits fixed at compile time. Each instantiation is a separate plain function that ignores the
// call, so it fits FieldDef::bits as a function pointer: at<12, 4> gives bytes 12-15 whole, and
// at<field::Duty, 1, 0xF0> gives only the high nibble of one byte.
template <int Pos, int Size = 1, std::uint8_t Mask = 0xFF> FieldBits at(int /*call*/) {
    return {Pos, Size, Mask};
}

// One byte at f.pos, masked to f.width bits starting at bit f.shift: width 2 and shift 4 give ((1
// << 2) - 1) << 4 = 0x30, and width 1 and shift 0 give 0x01.
FieldBits flagBits(BitField f) {
    return {f.pos, 1, static_cast<std::uint8_t>(((1U << f.width) - 1) << f.shift)};
}

// A template so that each system flag gets its own capture-free function to store in
// FieldDef::bits, which cannot hold a capturing lambda.
template <int t> FieldBits systemFlag(int /*call*/) {
    return flagBits(field::SystemFlag(t));
}

// The table itself, in byte-map order. Uninterpreted entries are named by the bytes or bits they
// cover. The lambdas below capture nothing, which lets them convert to FieldDef's bits function
// pointer.
const std::array kFields{
    FieldDef{.name = "0", .kind = K::Uninterpreted, .bits = at<0>},
    FieldDef{.name = "Version",
             .caption = translatable("core", "Version"),
             .kind = K::Version,
             .bits = at<field::VersionMajor, 2>},
    FieldDef{.name = "Freq",
             .caption = translatable("core", "Frequency"),
             .kind = K::Frequency,
             .bits = at<field::Freq, field::FreqDigits>,
             .unit = translatable("core", "x 100 Hz"),
             .unitBeside = translatable("core", "00Hz")},
    FieldDef{.name = "CSpace",
             .caption = translatable("core", "Channel Space"),
             .kind = K::ChannelSpace,
             .bits = at<field::CSpace>},
    FieldDef{
        .name = "WriteMark", .kind = K::Number, .bits = at<field::WriteMark>, .settable = false},
    FieldDef{.name = "12-15", .kind = K::Uninterpreted, .bits = at<12, 4>},
    FieldDef{.name = "T1Code",
             .kind = K::ToneCode,
             .calls = 4,
             .bits =
                 [](int n) {
                     // Two bytes per call, at a position computed from the call number; partner
                     // gives the position of the T1 tone of the same call.
                     return FieldBits{field::T1Code(n), 2};
                 },
             .partner = field::T1,
             .marker = ToneMarker::Tone1OrGroup},
    FieldDef{.name = "T2Code",
             .kind = K::ToneCode,
             .calls = 4,
             .bits =
                 [](int n) {
                     // Same layout as T1Code, paired with T2 and marked as the second tone.
                     return FieldBits{field::T2Code(n), 2};
                 },
             .partner = field::T2,
             .marker = ToneMarker::Tone2},
    FieldDef{.name = "32-47", .kind = K::Uninterpreted, .bits = at<32, 16>},
    FieldDef{.name = "Duty",
             .caption = translatable("core", "ON"),
             .kind = K::Flag,
             .calls = 4,
             .bits = [](int n) { return flagBits(field::DutyBit(n)); }},
    FieldDef{.name = "48 bits 4-7", .kind = K::Uninterpreted, .bits = at<field::Duty, 1, 0xF0>},
    FieldDef{.name = "BandWidth",
             .caption = translatable("core", "Decoder Bandwidth"),
             .kind = K::Item,
             .bits = at<field::BandWidth>,
             .unit = translatable("core", "%"),
             .items = kBandWidthItems},
    FieldDef{.name = "Tone1Limit",
             .caption = translatable("core", "Tone1 limit"),
             .kind = K::Number,
             .bits = at<field::Tone1Limit, 2>,
             .unit = translatable("core", "x 100 ms"),
             .word = true,
             .filter = EntryFilter::WholeNumber},
    FieldDef{.name = "Tone1Len",
             .caption = translatable("core", "Tone1 duration"),
             .kind = K::Number,
             .bits = at<field::Tone1Len, 2>,
             .unit = translatable("core", "x 100 ms"),
             .word = true,
             .filter = EntryFilter::WholeNumber},
    FieldDef{.name = "Tone2Limit",
             .caption = translatable("core", "Tone2 limit"),
             .kind = K::Number,
             .bits = at<field::Tone2Limit, 2>,
             .unit = translatable("core", "x 100 ms"),
             .word = true,
             .filter = EntryFilter::WholeNumber},
    FieldDef{.name = "Tone2Len",
             .caption = translatable("core", "Tone2 duration"),
             .kind = K::Number,
             .bits = at<field::Tone2Len, 2>,
             .unit = translatable("core", "x 100 ms"),
             .word = true,
             .filter = EntryFilter::WholeNumber},
    FieldDef{.name = "BS_Period",
             .caption = translatable("core", "Battery Save"),
             .kind = K::Number,
             .bits = at<field::BS_Period>,
             .unit = translatable("core", "x 10 ms"),
             .filter = EntryFilter::WholeNumber},
    FieldDef{.name = "BS_Duty",
             .caption = translatable("core", "AD Delay"),
             .kind = K::Number,
             .bits = at<field::BS_Duty>,
             .unit = translatable("core", "ms"),
             .filter = EntryFilter::WholeNumber},
    FieldDef{.name = "60-61", .kind = K::Uninterpreted, .bits = at<60, 2>},
    FieldDef{.name = "RecordMax",
             .caption = translatable("core", "Record Section"),
             .kind = K::Item,
             .bits = at<field::RecordMax>,
             .items = kRecordMaxItems},
    FieldDef{.name = "BatteryLow",
             .caption = translatable("core", "Low Battery"),
             .kind = K::BatteryLow,
             .bits = at<field::BatteryLow>,
             .items = kBatteryLowItems,
             .settable = false},
    FieldDef{.name = "RSSI",
             .caption = translatable("core", "NRSSI"),
             .kind = K::Volts,
             .bits = at<field::RSSI>,
             .unit = translatable("core", "V"),
             .filter = EntryFilter::TwoDecimals},
    FieldDef{.name = "AutoMonitor",
             .caption = translatable("core", "Auto Monitor key time"),
             .kind = K::HalfSeconds,
             .bits = at<field::AutoMonitor>,
             .unit = translatable("core", "Second"),
             .lowerLimit = behaviour::kKeyTimeLowerLimit,
             .rangeMessage = behaviour::kKeyTimeRangeMessage,
             .filter = EntryFilter::OneDecimal},
    FieldDef{.name = "AudioLock",
             .caption = translatable("core", "Audio lock on key time"),
             .kind = K::HalfSeconds,
             .bits = at<field::AudioLock>,
             .unit = translatable("core", "Second"),
             .lowerLimit = behaviour::kKeyTimeLowerLimit,
             .rangeMessage = behaviour::kKeyTimeRangeMessage,
             .filter = EntryFilter::OneDecimal},
    FieldDef{.name = "ResetCon",
             .caption = translatable("core", "Reset control"),
             .kind = K::ResetMethod,
             .bits = at<field::ResetCon>,
             .items = behaviour::kResetMethodNames},
    FieldDef{.name = "Delay",
             .caption = translatable("core", "Delay Time"),
             .kind = K::HalfSeconds,
             .bits = at<field::Delay>,
             .unit = translatable("core", "Second"),
             .lowerLimit = behaviour::kDelayLowerLimit,
             .rangeMessage = behaviour::kKeyTimeRangeMessage,
             .filter = EntryFilter::OneDecimal},
    FieldDef{.name = "SYSSV",
             .caption = translatable("core", "Save voice"),
             .kind = K::Flag,
             .bits = systemFlag<field::SYSSV>},
    FieldDef{.name = "SYSPTL",
             .caption = translatable("core", "Push To Listen"),
             .kind = K::PushToListen,
             .bits = systemFlag<field::SYSPTL>},
    FieldDef{.name = "SYSAudio",
             .caption = translatable("core", "Audio lock on"),
             .kind = K::Flag,
             .bits = systemFlag<field::SYSAudio>},
    FieldDef{.name = "SYSFIX",
             .caption = translatable("core", "FIX Alert"),
             .kind = K::Flag,
             .bits = systemFlag<field::SYSFIX>},
    FieldDef{.name = "SYSPow",
             .caption = translatable("core", "Disable Power OFF"),
             .kind = K::Flag,
             .bits = systemFlag<field::SYSPow>},
    FieldDef{.name = "SYSVib",
             .caption = translatable("core", "Disable vibration mode"),
             .kind = K::Flag,
             .bits = systemFlag<field::SYSVib>},
    FieldDef{.name = "SYSPowSave",
             .caption = translatable("core", "Power Save Disable"),
             .kind = K::Flag,
             .bits = systemFlag<field::SYSPowSave>},
    FieldDef{.name = "SYSPrivacy",
             .caption = translatable("core", "Privacy Enable"),
             .kind = K::Privacy,
             .bits = systemFlag<field::SYSPrivacy>,
             .followers = kPrivacyFollowers},
    FieldDef{.name = "Reminder",
             .caption = translatable("core", "Reminder"),
             .kind = K::Reminder,
             .bits = at<field::Reminder>,
             .items = kReminderItems},
    FieldDef{.name = "71-72", .kind = K::Uninterpreted, .bits = at<71, 2>},
    FieldDef{.name = "Tone3Len",
             .caption = translatable("core", "Group call duration"),
             .kind = K::Number,
             .bits = at<field::Tone3Len, 2>,
             .unit = translatable("core", "x 100 ms"),
             .word = true,
             .filter = EntryFilter::WholeNumber},
    FieldDef{.name = "RFDelay",
             .caption = translatable("core", "RF delay time"),
             .kind = K::Number,
             .bits = at<field::RFDelay>,
             .unit = translatable("core", "ms"),
             .filter = EntryFilter::WholeNumber},
    FieldDef{.name = "RSSI2",
             .caption = translatable("core", "Speaker OFF"),
             .kind = K::Volts,
             .bits = at<field::RSSI2>,
             .unit = translatable("core", "V"),
             .filter = EntryFilter::TwoDecimals},
    FieldDef{.name = "NoiseLimit",
             .caption = translatable("core", "Noise limit"),
             .kind = K::Number,
             .bits = at<field::NoiseLimit>,
             .unit = translatable("core", "x 100 ms"),
             .filter = EntryFilter::WholeNumber},
    FieldDef{.name = "GapMax",
             .caption = translatable("core", "Gap MAX."),
             .kind = K::Number,
             .bits = at<field::GapMax>,
             .unit = translatable("core", "x 100 ms"),
             .filter = EntryFilter::WholeNumber},
    FieldDef{.name = "SSI",
             .caption = translatable("core", "Speaker ON (NRSSI)"),
             .kind = K::Volts,
             .bits = at<field::SSI>,
             .unit = translatable("core", "V"),
             .filter = EntryFilter::TwoDecimals},
    FieldDef{.name = "DecorderReset",
             .caption = translatable("core", "Decorder Reset"),
             .kind = K::HalfSeconds,
             .bits = at<field::DecorderReset>,
             .unit = translatable("core", "Second"),
             .lowerLimit = 0,
             .rangeMessage = kDecoderResetRangeMessage,
             .filter = EntryFilter::OneDecimal},
    FieldDef{.name = "FullTimeAutoMonitor",
             .caption = translatable("core", "Full Time Auto Monitor"),
             .kind = K::Flag,
             .bits = [](int) { return flagBits(field::FullTimeAutoMonitor); }},
    FieldDef{.name = "VolumeLevel",
             .caption = translatable("core", "Priority Max. Volume Level"),
             .kind = K::Flag,
             .bits = [](int) { return flagBits(field::VolumeLevel); }},
    FieldDef{.name = "PTL",
             .caption = translatable("core", "Push To Listen"),
             .kind = K::PtlMode,
             .bits = [](int) { return flagBits(field::PTL); },
             .items = kPushToListenItems,
             .followers = kPushToListenFollowers},
    FieldDef{
        .name = "81 bits 0-1,5-7", .kind = K::Uninterpreted, .bits = at<field::Flags, 1, 0xE3>},
    FieldDef{.name = "DelayFullTime",
             .caption = translatable("core", "Standby To Monitor Delay Time"),
             .kind = K::HalfSeconds,
             .bits = at<field::DelayFullTime>,
             .unit = translatable("core", "Second"),
             .unitBeside = translatable("core", "seconds"),
             .lowerLimit = behaviour::kDelayLowerLimit,
             .rangeMessage = behaviour::kKeyTimeRangeMessage,
             .filter = EntryFilter::TwoDecimals},
    FieldDef{.name = "Squelch",
             .caption = translatable("core", "Carrier OFF delay"),
             .kind = K::Number,
             .bits = at<field::Squelch>,
             .unit = translatable("core", "x 150 ms"),
             .filter = EntryFilter::WholeNumber},
    FieldDef{.name = "84-86", .kind = K::Uninterpreted, .bits = at<84, 3>},
    FieldDef{.name = "T3Code",
             .kind = K::ToneCode,
             .calls = 2,
             .bits =
                 [](int n) {
                     // calls is 2, so isGroupCallField holds for T3Code; as a ToneCode with no
                     // caption, fieldCaption returns an empty name for it.
                     return FieldBits{field::T3Code(n), 2};
                 },
             .partner = field::T3,
             .marker = ToneMarker::Tone1OrGroup},
    FieldDef{.name = "91-94", .kind = K::Uninterpreted, .bits = at<91, 4>},
    FieldDef{.name = "GDuty",
             .caption = translatable("core", "ON"),
             .kind = K::Flag,
             .calls = 2,
             .bits = [](int n) { return flagBits(field::GDutyBit(n)); }},
    FieldDef{.name = "95 bits 2-7", .kind = K::Uninterpreted, .bits = at<field::GDuty, 1, 0xFC>},
    FieldDef{.name = "Priority",
             .caption = translatable("core", "Priority Alert"),
             .kind = K::Flag,
             .calls = 4,
             .bits = [](int n) { return flagBits(field::Priority(n)); }},
    // Shown as the record byte without its priority bit, as the window does.
    FieldDef{.name = "AlertType",
             .caption = translatable("core", "Alert Type"),
             .kind = K::Item,
             .calls = 4,
             .bits =
                 [](int n) {
                     // The mask leaves out bit 7, so fieldDiffers and the shown item look only at
                     // the low seven bits of each call's record byte.
                     return FieldBits{field::CallRecord(n), 1, 0x7F};
                 },
             .items = kAlertTypeItems},
    FieldDef{.name = "AlertTime",
             .caption = translatable("core", "Alert Time"),
             .kind = K::HalfSeconds,
             .calls = 4,
             .bits = [](int n) { return FieldBits{field::AlertTime(n)}; },
             .unit = translatable("core", "Second"),
             .lowerLimit = kAlertTimeLowerLimit,
             .rangeMessage = kAlertTimeRangeMessage,
             .filter = EntryFilter::OneDecimal},
    FieldDef{.name = "104-111", .kind = K::Uninterpreted, .bits = at<104, 8>},
    FieldDef{.name = "GPriority",
             .caption = translatable("core", "Priority Alert"),
             .kind = K::Flag,
             .calls = 2,
             .bits = [](int n) { return flagBits(field::GPriority(n)); }},
    FieldDef{.name = "GAlertType",
             .caption = translatable("core", "Alert Type"),
             .kind = K::Item,
             .calls = 2,
             .bits =
                 [](int n) {
                     return FieldBits{field::GroupRecord(n), 1, 0x7F};
                 },
             .items = kAlertTypeItems},
    FieldDef{.name = "GAlertTime",
             .caption = translatable("core", "Alert Time"),
             .kind = K::HalfSeconds,
             .calls = 2,
             .bits = [](int n) { return FieldBits{field::GAlertTime(n)}; },
             .unit = translatable("core", "Second"),
             .lowerLimit = kAlertTimeLowerLimit,
             .rangeMessage = kAlertTimeRangeMessage,
             .filter = EntryFilter::OneDecimal},
    FieldDef{.name = "116-119", .kind = K::Uninterpreted, .bits = at<116, 4>},
    FieldDef{.name = "PLLR",
             .caption = translatable("core", "PLLR"),
             .kind = K::PllWord,
             .bits = at<field::PLLR, 4>},
    FieldDef{.name = "PLLN",
             .caption = translatable("core", "PLLN"),
             .kind = K::PllWord,
             .bits = at<field::PLLN, 4>},
    FieldDef{.name = "128-191", .kind = K::Uninterpreted, .bits = at<128, 64>},
    FieldDef{.name = "T1",
             .caption = translatable("core", "TONE1"),
             .kind = K::Tone,
             .calls = 4,
             .bits =
                 [](int n) {
                     // partner is field::T1Code, the reverse of T1Code's partner, so each tone and
                     // its code can find each other for the same call.
                     return FieldBits{field::T1(n), 2};
                 },
             .unit = translatable("core", "Hz"),
             .filter = EntryFilter::OneDecimal,
             .partner = field::T1Code,
             .marker = ToneMarker::Tone1OrGroup},
    FieldDef{.name = "T2",
             .caption = translatable("core", "TONE2"),
             .kind = K::Tone,
             .calls = 4,
             .bits =
                 [](int n) {
                     return FieldBits{field::T2(n), 2};
                 },
             .unit = translatable("core", "Hz"),
             .filter = EntryFilter::OneDecimal,
             .partner = field::T2Code,
             .marker = ToneMarker::Tone2},
    FieldDef{.name = "208-223", .kind = K::Uninterpreted, .bits = at<208, 16>},
    FieldDef{.name = "T3",
             .kind = K::Tone,
             .calls = 2,
             .bits =
                 [](int n) {
                     return FieldBits{field::T3(n), 2};
                 },
             .unit = translatable("core", "Hz"),
             .filter = EntryFilter::OneDecimal,
             .partner = field::T3Code,
             .marker = ToneMarker::Tone1OrGroup},
    FieldDef{.name = "228-231", .kind = K::Uninterpreted, .bits = at<228, 4>},
    FieldDef{.name = "232-239", .kind = K::Uninterpreted, .bits = at<232, 8>},
    FieldDef{.name = "VersionTag",
             .kind = K::VersionTag,
             .bits = at<field::VersionTag, field::VersionTagSize>},
    FieldDef{.name = "Checksum", .kind = K::Checksum, .bits = at<field::Checksum, 2>},
};

// Byte-wise comparison that ignores case for findField; std::ranges::equal also fails on differing
// lengths, so "Freq" never matches "Frequency". The cast to unsigned char keeps std::tolower
// defined for bytes above 127.
bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// One ref with call 0 for each single-valued field, and calls 1..calls for each per-call field:
// T1, with calls 4, gives T1[1] to T1[4]. The refs hold the addresses of the static table's
// entries, so they stay valid for the program's run.
std::vector<FieldRef> expandRefs() {
    std::vector<FieldRef> refs;
    for (const FieldDef& def : kFields) {
        if (def.calls == 0) {
            refs.push_back({&def, 0});
        }
        for (int call = 1; call <= def.calls; ++call) {
            refs.push_back({&def, call});
        }
    }
    return refs;
}

} // namespace

// A view of the static table; it stays valid for the whole run.
std::span<const FieldDef> fieldRegistry() {
    return kFields;
}

// Linear search that returns the first entry whose name matches, ignoring case, or nullptr when
// none does; the result points into the static table, so FieldRefs built from it compare equal
// whenever they name the same field and call.
const FieldDef* findField(std::string_view name) {
    const auto it = std::ranges::find_if(
        kFields, [&](const FieldDef& def) { return sameName(def.name, name); });
    return it == kFields.end() ? nullptr : &*it;
}

// Call 0 is accepted only for single-valued fields, and 1..calls only for per-call ones:
// fieldRef("T1", 0) and fieldRef("Freq", 1) both throw, as does any unknown name.
FieldRef fieldRef(std::string_view name, int call) {
    const FieldDef* def = findField(name);
    if (def == nullptr || call < 0 || call > def->calls || (def->calls != 0 && call == 0)) {
        throw std::logic_error("no field " + std::string(name) + "[" + std::to_string(call) + "]");
    }
    return {def, call};
}

// Splits at the first '['. Without one, substr(0, npos) takes the whole text as the name, which
// must then be single-valued, so a bare "T1" is rejected.
std::optional<FieldRef> parseFieldRef(std::string_view text) {
    const auto open = text.find('[');
    const FieldDef* def = findField(text.substr(0, open));
    if (def == nullptr) {
        return std::nullopt;
    }
    if (open == std::string_view::npos) {
        if (def->calls != 0) {
            return std::nullopt;
        }
        return FieldRef{def, 0};
    }
    // Everything after '[' to the end of the text, closing bracket included.
    const std::string_view index = text.substr(open + 1);
    int call = 0;
    const auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), call);
    // The number must run right up to a single final ']': "T1[2]" passes, while "T1[2]x", "T1[
    // 2]", "T1[]" and "T1[2" fail. *end is read only after parsing has succeeded and end sits on
    // the last character, so the read stays inside the text.
    const bool closed = ec == std::errc{} && end + 1 == index.data() + index.size() && *end == ']';
    // Since calls is 0 for single-valued fields, "Freq[1]" fails here too, and the lower bound
    // rejects "T1[-1]", which from_chars parses as a number.
    if (!closed || call < 1 || call > def->calls) {
        return std::nullopt;
    }
    return FieldRef{def, call};
}

// Produces the form parseFieldRef accepts, spelled as in the table whatever case the ref was
// parsed from.
std::string fieldRefName(const FieldRef& ref) {
    std::string name(ref.def->name);
    if (ref.def->calls != 0) {
        name += "[" + std::to_string(ref.call) + "]";
    }
    return name;
}

bool isGroupCallField(const FieldDef& def) {
    return def.calls == kGroupCalls;
}

// Per-call values get their row before the column's caption, so T1[2] gives "CALL #2" + " " +
// "TONE1". Single values and tone codes get only the caption, which is empty when the table has
// none, and so stay nameless.
std::string fieldCaption(const FieldRef& ref, const TextLookup& lookup) {
    const FieldDef& def = *ref.def;
    // Captions are NUL-terminated literals of the table.
    const std::string caption = def.caption.empty() ? std::string() : lookup(def.caption.data());
    if (def.calls == 0 || def.kind == FieldKind::ToneCode) {
        return caption;
    }
    const std::string row = callRowCaption(ref, lookup);
    // With no caption, as for T3, the row alone names the value: "Group CALL #1".
    return caption.empty() ? row : row + " " + caption;
}

// The rows of the CALL tab: four individual calls, then two group calls.
std::string callRowCaption(const FieldRef& ref, const TextLookup& lookup) {
    // The looked-up prefix comes first and the call number follows: GAlertTime[1] gives "Group
    // CALL #1", AlertTime[3] gives "CALL #3".
    return lookup(isGroupCallField(*ref.def) ? translatable("core", "Group CALL #")
                                             : translatable("core", "CALL #")) +
           std::to_string(ref.call);
}

// Built on the first call and kept; a function-local static is initialized only once, even with
// concurrent callers, and the span over it stays valid for the run.
std::span<const FieldRef> allFieldRefs() {
    static const std::vector<FieldRef> refs = expandRefs();
    return refs;
}

// Compares each byte of the value's range after masking, and returns true at the first masked
// difference. With mask 0x7F, the bytes 0x85 and 0x05 give (0x85 ^ 0x05) & 0x7F = 0, so they count
// as equal.
bool fieldDiffers(const FieldRef& ref, const ConfigImage& a, const ConfigImage& b) {
    const FieldBits bits = ref.def->bits(ref.call);
    for (int i = 0; i < bits.size; ++i) {
        const auto pos = static_cast<std::size_t>(bits.pos + i);
        if (((a[pos] ^ b[pos]) & bits.mask) != 0) {
            return true;
        }
    }
    return false;
}
