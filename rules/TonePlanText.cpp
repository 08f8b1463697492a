/*
 * Turns a finished tone-plan check into lines of text. findingText names both pagers' calls with
 * their tones, and for an overlap says which pager answers whose call and at what bandwidth.
 * planSummaryLines follows a listing with counts of the pairs that were counted but not listed,
 * then a single total line. Every pattern goes through lookup before fillIn puts the counts and
 * names in its %1, %2 and %3, so the window's language supplies the words.
 */
#include "rules/TonePlanText.h"

#include "rules/ToneRules.h"

namespace {

// A group call shows its one tone; an individual call shows TONE 1 and then TONE 2.
std::string tonesText(const PlanCall& call) {
    std::string text = formatTone(call.tone1) + " Hz";
    if (call.kind == CallKind::Individual) {
        text += ", " + formatTone(call.tone2) + " Hz";
    }
    return text;
}

// Splits tenths into whole and tenth digits: 15 gives "1" + "." + "5" + " %", which is "1.5 %".
std::string percent(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " %";
}

// The count in the pattern of one or of many: "%1 overlap", "%1 overlaps".
std::string counted(std::uint64_t count, const char* one, const char* many,
                    const TextLookup& lookup) {
    // Only a count of exactly one takes the singular pattern, so zero reads "0 overlaps".
    return fillIn(lookup(count == 1 ? one : many), {std::to_string(count)});
}

} // namespace

std::string planCallName(const PlanCall& call, const TextLookup& lookup) {
    return lookup(call.kind == CallKind::Group ? translatable("core", "Group CALL #")
                                               : translatable("core", "CALL #")) +
           std::to_string(call.call);
}

std::string findingText(const PlanFinding& f, const PlanPagerName& nameOf,
                        std::span<const PlanPager> pagers, const TextLookup& lookup) {
    const std::string a = nameOf(f.pagerA);
    const std::string b = nameOf(f.pagerB);
    const std::string callA =
        a + " " + planCallName(f.callA, lookup) + " (" + tonesText(f.callA) + ")";
    const std::string callB =
        b + " " + planCallName(f.callB, lookup) + " (" + tonesText(f.callB) + ")";
    std::string text =
        fillIn(lookup(f.kind == FindingKind::Shared ? translatable("core", "shared:  %1 and %2")
                                                    : translatable("core", "overlap: %1 and %2")),
               {callA, callB});
    if (f.kind == FindingKind::Overlap) {
        // The percent is the answering pager's own bandwidth, read from pagers by its index, so
        // pagers must hold every pager a finding names.
        const auto hears = [&](std::size_t who, const std::string& whoName,
                               const std::string& whoseName) {
            return fillIn(lookup(translatable("core", "; %1 answers %2's call at its %3")),
                          {whoName, whoseName, percent(pagers[who].bandwidth)});
        };
        // When both pagers answer each other, both clauses are added, A's first.
        if (f.aAnswersB) {
            text += hears(f.pagerA, a, b);
        }
        if (f.bAnswersA) {
            text += hears(f.pagerB, b, a);
        }
    }
    return text;
}

std::vector<std::string> planSummaryLines(const TonePlanCheck& check, std::size_t pagers,
                                          const TextLookup& lookup) {
    // Findings mixes both kinds, so each kind's listed count is tallied here; shared is whatever
    // is left.
    std::uint64_t listedOverlaps = 0;
    for (const PlanFinding& f : check.findings) {
        listedOverlaps += f.kind == FindingKind::Overlap ? 1 : 0;
    }
    const std::uint64_t listedShared = check.findings.size() - listedOverlaps;
    std::vector<std::string> lines;
    // For example, 130 overlaps counted with 100 listed adds "... and 30 more overlaps".
    if (check.overlaps > listedOverlaps) {
        lines.push_back(counted(check.overlaps - listedOverlaps,
                                translatable("core", "... and %1 more overlap"),
                                translatable("core", "... and %1 more overlaps"), lookup));
    }
    if (check.shared > listedShared) {
        lines.push_back(counted(check.shared - listedShared,
                                translatable("core", "... and %1 more shared call"),
                                translatable("core", "... and %1 more shared calls"), lookup));
    }
    const std::string overlaps = counted(check.overlaps, translatable("core", "%1 overlap"),
                                         translatable("core", "%1 overlaps"), lookup);
    const std::string shared = counted(check.shared, translatable("core", "%1 shared call"),
                                       translatable("core", "%1 shared calls"), lookup);
    const std::string among = counted(pagers, translatable("core", "%1 pager"),
                                      translatable("core", "%1 pagers"), lookup);
    // Counts that stopped are lower bounds.
    std::string summary =
        check.complete
            ? fillIn(lookup(translatable("core", "%1, %2 among %3")), {overlaps, shared, among})
            : fillIn(lookup(translatable("core", "%1 or more, %2 or more among %3")),
                     {overlaps, shared, among});
    // The note names kMostOverlapsCounted whatever bound the check was run with.
    if (!check.complete) {
        summary += fillIn(lookup(translatable("core", ": counting stopped at %1 overlaps")),
                          {std::to_string(kMostOverlapsCounted)});
    }
    lines.push_back(summary + ".");
    return lines;
}
