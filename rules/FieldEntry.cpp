/*
 * Takes texts typed for fields, such as a sheet's cells or command-line values, into a config
 * image through the same key filters, exit rules and side rules the window applies. enterFields
 * works on a copy of the image. It passes each assignment through enterOne, holds Freq and CSpace
 * back, checks them together at the end through enterFrequency, and copies the result back only
 * when nothing was refused. A refusal travels as an Outcome holding a CoreMessage, and an empty
 * Outcome means the value was stored. Pick-list texts are matched by normalized caption or by a
 * unique caption prefix.
 */
#include "model/Translatable.h"
#include "rules/FieldEntry.h"

#include "model/ByteMap.h"
#include "rules/BehaviourRules.h"
#include "rules/ChannelStep.h"
#include "rules/FrequencyDigits.h"
#include "rules/KeyFilters.h"
#include "rules/NumberRules.h"
#include "rules/Synthesizer.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <initializer_list>
#include <vector>

namespace {

// Used by enterPushToListen, which refuses any nonzero Push To Listen item while the privacy flag
// reads set.
constexpr std::string_view kPrivacyLocksPushToListen = translatable("core", "Push To Listen cannot be switched on while Privacy Enable is on.");

// Wrapping the message lets Outcome use nullopt for acceptance while every refusal carries text,
// so callers can write `if (auto refused = ...)` and return it unchanged.
struct Refusal {
    CoreMessage message;
};

using Outcome = std::optional<Refusal>;

Outcome refuse(CoreMessage message) {
    return Refusal{std::move(message)};
}

// Builds the comma-separated list shown in messages: {"Off", "On"} gives "Off, On". The separator
// is chosen by whether text is still empty, so an empty first item gets no comma after it.
std::string joined(std::span<const std::string_view> items) {
    std::string text;
    for (const auto item : items) {
        text += (text.empty() ? "" : ", ") + std::string(item);
    }
    return text;
}

// Lower case, blanks trimmed and runs of blanks taken as one, so that
// "30 second" finds "30  Second".
std::string normalized(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A blank is appended only after a non-blank, so leading blanks vanish and any run of
            // blanks becomes one.
            if (!out.empty() && out.back() != ' ') {
                out += ' ';
            }
        } else {
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    // At most one trailing blank can remain, and dropping it completes the trim: "  30  Second "
    // becomes "30 second".
    if (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

// How a caption, normalized as it is read, compares with a wanted text
// already normalized: the same, starting with it, or neither. Nothing is
// allocated: a sheet of 100,000 rows asks this millions of times.
enum class CaptionMatch { None, Prefix, Whole };

// Walks the caption, lowering each character and skipping blanks. A run of blanks after the first
// character must meet exactly one space in wanted. For caption "30  Second" and wanted "30 s", the
// digits match, the blanks meet wanted's space, 's' matches, and at 'e' wanted is used up, giving
// Prefix. Trailing blanks of the caption never count, so "On " against "on" is Whole. A leading or
// doubled blank in wanted can never be met, which is why wanted must already be normalized.
CaptionMatch matchCaption(std::string_view caption, std::string_view wanted) {
    std::size_t at = 0;
    bool blank = false; // blanks read since the last character, after the first
    for (const char c : caption) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            blank = at != 0;
            continue;
        }
        // The caption still has characters after wanted is used up, so wanted is only its start.
        if (at == wanted.size()) {
            return CaptionMatch::Prefix;
        }
        if (blank) {
            if (wanted[at] != ' ') {
                return CaptionMatch::None;
            }
            blank = false;
            // Wanted ending on that blank is still a prefix, since the caption goes on after it.
            if (++at == wanted.size()) {
                return CaptionMatch::Prefix;
            }
        }
        if (wanted[at] != static_cast<char>(std::tolower(static_cast<unsigned char>(c)))) {
            return CaptionMatch::None;
        }
        ++at;
    }
    return at == wanted.size() ? CaptionMatch::Whole : CaptionMatch::None;
}

// An item by its caption, or by the start of exactly one caption; the unit
// shown beside the list may follow ("1.5 %").
std::optional<int> findItem(std::span<const std::string_view> items, std::string_view text,
                            std::string_view unit) {
    // The unit is cut off only when something comes before it. With unit "%", "1.5 %" is read as
    // "1.5", but "%" alone is looked up as it stands. The second normalize drops the blank left in
    // front of the unit.
    std::string wanted = normalized(text);
    const std::string suffix = normalized(unit);
    if (!suffix.empty() && wanted.size() > suffix.size() && wanted.ends_with(suffix)) {
        wanted = normalized(wanted.substr(0, wanted.size() - suffix.size()));
    }
    std::optional<int> prefixMatch;
    int prefixMatches = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CaptionMatch match = matchCaption(items[i], wanted);
        // A whole match returns at once, even when earlier captions only started with the text.
        if (match == CaptionMatch::Whole) {
            return static_cast<int>(i);
        }
        // An empty text would be a prefix of every caption, so it never counts as one. Two or more
        // prefix hits are ambiguous and give nothing.
        if (!wanted.empty() && match == CaptionMatch::Prefix) {
            prefixMatch = static_cast<int>(i);
            ++prefixMatches;
        }
    }
    return prefixMatches == 1 ? prefixMatch : std::nullopt;
}

// The items are named as a sheet or the command line gives them.
CoreMessage notAnItem(std::string_view text, std::string name,
                      std::span<const std::string_view> items) {
    return CoreMessage(translatable("core", "'%1' is not an item of %2: %3."),
                       {std::string(text), std::move(name), joined(items)});
}

// The typed text is passed as the caption, so its case and blanks are normalized as it is read
// against the already lower-case words. Only whole matches count: "  YES " gives true, but "of"
// gives nothing.
std::optional<bool> parseOnOff(std::string_view text) {
    const auto any = [text](std::initializer_list<std::string_view> words) {
        return std::ranges::any_of(words, [text](std::string_view word) {
            return matchCaption(text, word) == CaptionMatch::Whole;
        });
    };
    if (any({"on", "1", "true", "yes"})) {
        return true;
    }
    if (any({"off", "0", "false", "no"})) {
        return false;
    }
    return std::nullopt;
}

// The window's key filters decide what can be typed at all; a text they
// would not let through is refused here as the window's parser would.
Outcome filterText(EntryFilter filter, std::string_view text) {
    // Offers the text byte by byte to the field's key filter, together with what was typed before
    // it, as if keyed in. Bytes are widened without decoding, so a non-ASCII character reaches the
    // filter one byte at a time. SwallowWithMessage gives the not-numeric message, and any other
    // refusal names the whole text.
    std::string typed;
    for (const char c : text) {
        const auto key = static_cast<char32_t>(static_cast<unsigned char>(c));
        const KeyDecision decision = filterKey(filter, typed, key);
        if (decision == KeyDecision::SwallowWithMessage) {
            return refuse(CoreMessage(kNotNumericMessage));
        }
        if (decision != KeyDecision::Pass) {
            return refuse(notADecimalNumberMessage(text));
        }
        typed += c;
    }
    return std::nullopt;
}

// Turns the mask into the index of its lowest set bit and the count of its set bits: mask 0x30
// gives 4 and 2. This reading fits a mask whose bits are contiguous.
BitField bitField(const FieldBits& bits) {
    return {bits.pos, std::countr_zero(bits.mask), std::popcount(bits.mask)};
}

bool privacyOn(const ConfigImage& image) {
    return readBits(image, field::SystemFlag(field::SYSPrivacy)) != 0;
}

Outcome enterPushToListen(ConfigImage& image, int item) {
    // Item 0 is always allowed. Any other item is refused while privacy is on, before anything is
    // written.
    if (item != 0 && privacyOn(image)) {
        return refuse(CoreMessage(kPrivacyLocksPushToListen));
    }
    behaviour::applyPushToListenItem(image, item);
    return std::nullopt;
}

Outcome enterTone(ConfigImage& image, const FieldRef& ref, std::string_view text, ToneMode mode) {
    // A text the filter refuses never reaches enterToneField, so nothing is written. A refused
    // entry carries its own message.
    if (auto refused = filterText(ref.def->filter, text)) {
        return refused;
    }
    const ToneEntry entry = enterToneField(image, ref, text, mode);
    if (entry.kind != ToneEntryKind::Accepted) {
        return refuse(entry.message);
    }
    return std::nullopt;
}

Outcome enterItem(ConfigImage& image, const FieldDef& def, int call, std::string_view text) {
    const auto item = findItem(def.items, text, def.unit);
    if (!item) {
        return refuse(notAnItem(text, std::string(def.name), def.items));
    }
    // The item's index is the value stored, so a list's order is its code order.
    const auto value = static_cast<std::uint8_t>(*item);
    if (def.kind == FieldKind::Reminder) {
        behaviour::applyReminderItem(image, *item);
    } else if (def.kind == FieldKind::PtlMode) {
        // Push To Listen items go through the privacy check instead of being written here.
        return enterPushToListen(image, *item);
    } else if (def.calls != 0) {
        // Alert types keep bit 6 and the priority bit of their record byte.
        writeBits(image, {def.bits(call).pos, 0, 6}, value);
    } else {
        // A plain item field overwrites its whole byte at the field's position.
        image[static_cast<std::size_t>(def.bits(call).pos)] = value;
    }
    return std::nullopt;
}

Outcome enterResetMethod(ConfigImage& image, std::string_view text) {
    // The reset list depends on the image, so both the lookup and the refusal's list of items use
    // the list the current image gives.
    const std::span<const std::string_view> items = behaviour::resetItems(image);
    const auto item = findItem(items, text, {});
    if (!item) {
        return refuse(notAnItem(text, "ResetCon", items));
    }
    behaviour::applyResetItem(image, item);
    return std::nullopt;
}

Outcome notSettable(const FieldDef& def) {
    // Each refusal tells where the value comes from instead. Any kind not named here gets the
    // "stored by Write" message.
    switch (def.kind) {
    case FieldKind::Version:
        return refuse(CoreMessage(
            translatable("core", "Version is filled from the pager by Read and Write.")));
    case FieldKind::ToneCode:
        return refuse(CoreMessage(translatable("core", "%1 is stored with its tone."),
                                  {std::string(def.name)}));
    case FieldKind::PllWord:
        return refuse(CoreMessage(translatable("core", "%1 is computed from Freq and CSpace."),
                                  {std::string(def.name)}));
    case FieldKind::Uninterpreted:
        return refuse(CoreMessage(
            translatable("core", "Bytes the tool does not interpret are never changed by it.")));
    default:
        return refuse(
            CoreMessage(translatable("core", "%1 is stored by Write."), {std::string(def.name)}));
    }
}

Outcome enterOne(ConfigImage& image, const FieldRef& ref, std::string_view text, ToneMode mode) {
    const FieldDef& def = *ref.def;
    // A field marked not settable is refused before its kind is looked at.
    if (!def.settable) {
        return notSettable(def);
    }
    switch (def.kind) {
    case FieldKind::Number:
    case FieldKind::HalfSeconds:
    case FieldKind::Volts: {
        if (auto refused = filterText(def.filter, text)) {
            return refused;
        }
        // The filter has already passed the text, so the exit rule only has to judge the range and
        // step the field's definition gives.
        const ExitResult exit = typedFieldExit(def, text);
        if (exit.kind != ExitKind::Accepted) {
            return refuse(exit.message);
        }
        storeTypedField(image, ref, exit.value);
        return std::nullopt;
    }
    case FieldKind::Flag:
    case FieldKind::Privacy:
    case FieldKind::PushToListen: {
        const auto on = parseOnOff(text);
        if (!on) {
            return refuse(CoreMessage(translatable("core", "'%1' is neither on nor off."),
                                      {std::string(text)}));
        }
        if (def.kind == FieldKind::Privacy) {
            // The box's rule runs only when its state changes.
            if (*on != privacyOn(image)) {
                behaviour::applyPrivacy(image, *on);
            }
            return std::nullopt;
        }
        if (def.kind == FieldKind::PushToListen) {
            // The current PTL bits and the requested state together pick the item, which is then
            // checked against privacy.
            const bool ptl = readBits(image, field::PTL) != 0;
            return enterPushToListen(image, behaviour::pushToListenItem(*on, ptl));
        }
        // A plain flag writes 1 or 0 into the bits of this call's field.
        writeBits(image, bitField(def.bits(ref.call)), *on ? 1 : 0);
        return std::nullopt;
    }
    case FieldKind::Item:
    case FieldKind::Reminder:
    case FieldKind::PtlMode:
        return enterItem(image, def, ref.call, text);
    case FieldKind::ResetMethod:
        return enterResetMethod(image, text);
    case FieldKind::Tone:
        return enterTone(image, ref, text, mode);
    // enterFields holds Frequency and ChannelSpace back, so they never reach here from it. Any
    // other kind is refused through notSettable.
    default:
        return notSettable(def);
    }
}

Band bandOfEntry(const ConfigImage& image, std::optional<std::string_view> text) {
    if (text) {
        // A non-negative whole number picks the band by the first of its frequency digits: 1 means
        // Low, and any other digit means High. No text, or text that does not parse, keeps the
        // image's band.
        if (const auto f = parseWholeNumber(*text); f && *f >= 0) {
            return frequencyDigits(*f).front() == 1 ? Band::Low : Band::High;
        }
    }
    return bandOfImage(image);
}

// The band follows a typed frequency, as if its band had been picked first;
// the step item is the one named, or the one the stored code selects.
Outcome enterFrequency(ConfigImage& image, std::optional<std::string_view> freqText,
                       std::optional<std::string_view> spaceText) {
    const std::uint8_t stored = image[field::CSpace];
    const Band band = bandOfEntry(image, freqText);
    // Starts from the item the stored code selects in that band, which may be none.
    std::optional<int> item = stepItemForCSpace(band, stored);
    if (spaceText) {
        // A named step replaces it. Captions come from the band chosen above, so a low-band
        // frequency has its step looked up among the low-band items.
        item = findItem(stepItems(band), *spaceText, {});
        if (!item) {
            return refuse(notAnItem(*spaceText, "CSpace in band " + std::string(bandItemText(band)),
                                    stepItems(band)));
        }
    }
    // With only CSpace given, the stored frequency is checked again as text against the new step.
    const std::string text =
        freqText ? std::string(*freqText) : frequencyText(frequencyFromImage(image));
    const FrequencyCheck check = checkFrequency(text, band, item, stored);
    switch (check.exit.kind) {
    case FreqExitKind::Accepted:
        storeFrequencyCheck(image, check);
        return std::nullopt;
    // Reached when no step was named and the stored code selects none in the band.
    case FreqExitKind::NoStepChosen:
        return refuse(CoreMessage(
            translatable("core", "CSpace code %1 names no channel step of band %2: set CSpace too."),
            {std::to_string(stored), std::string(bandItemText(band))}));
    default:
        return refuse(check.exit.message);
    }
}

} // namespace

// None breaks out of the switch, so it and any value outside the enum reach frequencyKey.
KeyDecision filterKey(EntryFilter filter, std::string_view text, char32_t key) {
    switch (filter) {
    case EntryFilter::WholeNumber:
        return wholeNumberKey(key);
    case EntryFilter::OneDecimal:
        return oneDecimalKey(text, key);
    case EntryFilter::TwoDecimals:
        return twoDecimalKey(text, key);
    case EntryFilter::None:
        break;
    }
    return frequencyKey(key);
}

ExitResult typedFieldExit(const FieldDef& def, std::string_view text) {
    switch (def.kind) {
    case FieldKind::HalfSeconds:
        return halfSecondExit(text, def.lowerLimit, def.rangeMessage);
    case FieldKind::Volts:
        return voltageExit(text);
    default:
        // Number falls here: a word field gets the 16-bit rule, any other the byte rule.
        return def.word ? wordExit(text) : byteExit(text);
    }
}

void storeTypedField(ConfigImage& image, const FieldRef& ref, std::uint16_t value) {
    const int pos = ref.def->bits(ref.call).pos;
    if (ref.def->word) {
        writeWord(image, pos, value);
    } else {
        // A byte field keeps only the low eight bits of value.
        image[static_cast<std::size_t>(pos)] = static_cast<std::uint8_t>(value);
    }
}

ToneEntry enterToneField(ConfigImage& image, const FieldRef& ref, std::string_view text,
                         ToneMode mode) {
    // shownText is the parser's text on refusal and the formatted snapped tone on acceptance.
    const ParsedTone parsed = parseToneText(text);
    if (!parsed.tenths) {
        return {ToneEntryKind::NotANumber, parsed.shownText, parsed.error};
    }
    if (!toneInRange(mode, *parsed.tenths)) {
        return {ToneEntryKind::OutOfRange, parsed.shownText, CoreMessage(toneRangeMessage(mode))};
    }
    const ToneTenths tone = snapToStandardTone(mode, static_cast<ToneTenths>(*parsed.tenths));
    // The tone and its decoder code are always written as a pair. The code goes to the partner
    // position, encoded with the field's marker, so the two stay consistent.
    writeWord(image, ref.def->bits(ref.call).pos, tone);
    writeWord(image, ref.def->partner(ref.call), encodeToneCode(tone, ref.def->marker));
    return {ToneEntryKind::Accepted, formatTone(tone), {}};
}

FrequencyCheck checkFrequency(std::string_view text, Band band, std::optional<int> item,
                              std::uint8_t storedCSpace) {
    FrequencyCheck check{exitFrequency(text, band, item, storedCSpace), storedCSpace};
    // cspace keeps the stored code unless the rule reported a step and an item was given. Then in
    // the low band the Auto item takes the found step's code, and any other item its own index.
    if (check.exit.step && item) {
        const bool autoStep = band == Band::Low && *item == kAutoItem;
        check.cspace = autoStep ? check.exit.step->cspace : static_cast<std::uint8_t>(*item);
    }
    return check;
}

FrequencyCheck checkStoredFrequency(const ConfigImage& image) {
    const Band band = bandOfImage(image);
    const std::uint8_t cspace = image[field::CSpace];
    // Checks the stored frequency against the item the stored code selects, as the display pass
    // does.
    return checkFrequency(frequencyText(frequencyFromImage(image)), band,
                          stepItemForCSpace(band, cspace), cspace);
}

void storeFrequencyCheck(ConfigImage& image, const FrequencyCheck& check) {
    if (check.exit.step) {
        // The step code is written whenever a step was found, even if the frequency then failed.
        // Digits and synthesizer words are written only on acceptance.
        image[field::CSpace] = check.cspace;
    }
    if (check.exit.kind == FreqExitKind::Accepted) {
        storeFrequency(image, check.exit.digits);
        storePll(image, check.exit.pll);
    }
}

void applyStepItem(ConfigImage& image, Band band, std::optional<int> item) {
    // The old code is read first because the new one is derived from its step.
    const std::uint8_t code = image[field::CSpace];
    image[field::CSpace] = cspaceForItem(band, item, codeStep(code), code);
}

EntryResult enterFields(ConfigImage& image, std::span<const FieldAssignment> assignments,
                        ToneMode toneMode) {
    // Entries change the copy one after another, so later ones see earlier ones. Push To Listen
    // listed after Privacy is checked against the new privacy state.
    ConfigImage work = image;
    std::optional<FieldAssignment> freq;
    std::optional<FieldAssignment> space;
    for (const FieldAssignment& a : assignments) {
        // Empty and overlong texts are refused before any parsing, naming the assignment that held
        // them.
        if (a.text.empty()) {
            return {false, a.ref, CoreMessage(translatable("core", "No value given."))};
        }
        if (a.text.size() > kMostValueLength) {
            return {false, a.ref,
                    CoreMessage(translatable("core",
                                             "a value of %1 characters; no field takes more than %2."),
                                {std::to_string(a.text.size()), std::to_string(kMostValueLength)})};
        }
        // A later Freq or CSpace assignment replaces an earlier one, so only the last of each is
        // used.
        if (a.ref.def->kind == FieldKind::Frequency) {
            freq = a;
            continue;
        }
        if (a.ref.def->kind == FieldKind::ChannelSpace) {
            space = a;
            continue;
        }
        if (auto refused = enterOne(work, a.ref, a.text, toneMode)) {
            return {false, a.ref, std::move(refused->message)};
        }
    }
    if (freq || space) {
        const auto freqText = freq ? std::optional<std::string_view>(freq->text) : std::nullopt;
        const auto spaceText = space ? std::optional<std::string_view>(space->text) : std::nullopt;
        if (auto refused = enterFrequency(work, freqText, spaceText)) {
            // A frequency refusal is charged to Freq when it was given, otherwise to CSpace.
            return {false, freq ? freq->ref : space->ref, std::move(refused->message)};
        }
    }
    image = work;
    return {};
}

ToneColumnBehaviour toneColumnBehaviour(const FieldDef& tone) {
    const bool group = isGroupCallField(tone);
    // Both flags are simply whether the tone field belongs to the group call.
    return {group, group};
}
