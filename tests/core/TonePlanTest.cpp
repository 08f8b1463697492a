/*
 * Tests the tone-plan check, which finds pairs of pagers whose enabled calls meet, either with the
 * same tones (shared) or because one pager's decoder bandwidth takes in the other's tones
 * (overlap). Config images are built with small helpers and turned into PlanPager values by
 * planPager, in order, so a finding's pager numbers are positions in the list. The results of
 * checkTonePlan and of TonePlanIndex are compared with plain loops over every pair of pagers and
 * calls. Those loops check the counts, which findings are listed, in what order, and when counting
 * stops at its bound. The last tests cover the finding and summary text, built from patterns that
 * a lookup may translate and that fillIn fills by number.
 */
#include "rules/TonePlan.h"
#include "rules/TonePlanText.h"

#include "model/ByteMap.h"
#include "model/DefaultImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <tuple>

namespace {

// k is the decoder bandwidth's item: (0.1 + 0.2 k) per cent.
constexpr int k1_5 = 7;
// 0.1 + 0.2 × 1 gives 0.3 %, as 0.1 + 0.2 × 7 gives the 1.5 % of k1_5.
constexpr int k0_3 = 1;

// A pager with only individual call 1 on, its two tones and bandwidth.
ConfigImage pager(ToneTenths tone1, ToneTenths tone2, int bandwidthItem) {
    ConfigImage image = defaultImage();
    // Duty 0x01 leaves only individual call 1 on, and GDuty 0 leaves every group call off, so
    // exactly one call of this pager takes part.
    image[field::Duty] = 0x01;
    image[field::GDuty] = 0x00;
    writeWord(image, field::T1(1), tone1);
    writeWord(image, field::T2(1), tone2);
    // The byte is stored as given; the bandwidth test shows that an item above 15, such as 200,
    // reads as the widest bandwidth.
    image[field::BandWidth] = static_cast<std::uint8_t>(bandwidthItem);
    return image;
}

ConfigImage groupPager(ToneTenths tone, int bandwidthItem) {
    // Call 1's tones stay 0, but Duty is cleared next, so only group call 1 with its T3 tone takes
    // part.
    ConfigImage image = pager(0, 0, bandwidthItem);
    image[field::Duty] = 0x00;
    image[field::GDuty] = 0x01;
    writeWord(image, field::T3(1), tone);
    return image;
}

// Keeps the order of the images, so a finding's pagerA and pagerB are indexes into the images
// passed in.
std::vector<PlanPager> planOf(std::span<const ConfigImage> images) {
    std::vector<PlanPager> plan;
    for (const ConfigImage& image : images) {
        plan.push_back(planPager(image));
    }
    return plan;
}

struct PlanCase {
    const char* name;
    ConfigImage a;
    ConfigImage b;
    // Each answer flag says whether that pager's decoder, at its own bandwidth, takes in the other
    // pager's call.
    std::optional<FindingKind> kind; // nothing: the calls do not meet
    bool aAnswersB;
    bool bAnswersA;
};

class TonePlanRule : public testing::TestWithParam<PlanCase> {};

TEST_P(TonePlanRule, FindsWhoAnswersWhom) {
    const PlanCase& c = GetParam();
    // a sits at index 0 and b at index 1, so every expected finding names pagerA 0 and pagerB 1.
    const std::vector<ConfigImage> plan{c.a, c.b};
    const auto findings = checkTonePlan(planOf(plan)).findings;
    if (!c.kind) {
        EXPECT_TRUE(findings.empty());
        return;
    }
    // ASSERT rather than EXPECT, because the lines after it read findings[0].
    ASSERT_EQ(findings.size(), 1U);
    EXPECT_EQ(findings[0].kind, *c.kind);
    EXPECT_EQ(findings[0].pagerA, 0U);
    EXPECT_EQ(findings[0].pagerB, 1U);
    EXPECT_EQ(findings[0].aAnswersB, c.aAnswersB);
    EXPECT_EQ(findings[0].bAnswersA, c.bAnswersA);
}

// Only the enabled flag changes and the tones stay, so this pager differs from its partner by
// nothing but the switched-off call.
ConfigImage withCallOff(ConfigImage image) {
    image[field::Duty] = 0x00;
    return image;
}

// Worked numbers: 669.9 Hz at 1.5 % takes in 659.85 to 679.95 Hz, which holds 667.5; at 0.3 % it
// takes in only 667.89 to 671.91. 667.5 at 0.3 % reaches up to 669.5 and misses 669.9, so only the
// wider pager answers. 800.0 Hz lies far from 707.3, so one tone apart is no overlap. Equal tones
// are shared whatever the bandwidths.
INSTANTIATE_TEST_SUITE_P(
    Cases, TonePlanRule,
    testing::Values(PlanCase{"EqualTonesShared", pager(6699, 7073, k1_5), pager(6699, 7073, k0_3),
                             FindingKind::Shared, true, true},
                    PlanCase{"NeighboursAt1_5Overlap", pager(6699, 7073, k1_5),
                             pager(6675, 7125, k1_5), FindingKind::Overlap, true, true},
                    PlanCase{"NeighboursAt0_3Apart", pager(6699, 7073, k0_3),
                             pager(6675, 7125, k0_3), std::nullopt, false, false},
                    PlanCase{"OnlyTheWiderPagerAnswers", pager(6699, 7073, k1_5),
                             pager(6675, 7125, k0_3), FindingKind::Overlap, true, false},
                    PlanCase{"OneToneApartIsNoOverlap", pager(6699, 7073, k1_5),
                             pager(6675, 8000, k1_5), std::nullopt, false, false},
                    PlanCase{"DisabledCallIgnored", pager(6699, 7073, k1_5),
                             withCallOff(pager(6699, 7073, k1_5)), std::nullopt, false, false},
                    PlanCase{"GroupTonesOverlap", groupPager(6699, k1_5), groupPager(6675, k0_3),
                             FindingKind::Overlap, true, false},
                    PlanCase{"GroupAndIndividualNeverMeet", groupPager(6699, k1_5),
                             pager(6699, 7073, k1_5), std::nullopt, false, false}),
    [](const testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

// Item n gives 1 + 2n tenths of a per cent: item 0 gives 1 (0.1 %), item 15 gives 31 (3.1 %), and
// 200 is held at 31.
TEST(TonePlan, BandwidthEndsAndACodeWithoutItemIsTheWidest) {
    EXPECT_EQ(bandwidthTenthsOfPercent(pager(0, 0, 0)), 1);
    EXPECT_EQ(bandwidthTenthsOfPercent(pager(0, 0, 15)), 31);
    EXPECT_EQ(bandwidthTenthsOfPercent(pager(0, 0, 200)), 31);
}

// The edge itself counts: 1000 Hz at 1.5 % answers 985.0 and 1015.0 Hz, not 984.9.
TEST(TonePlan, BandwidthEdgeIsInside) {
    // Tones are in tenths of a hertz, and the bandwidth argument is in tenths of a per cent. 10000
    // at 15 gives a window of ±150 tenths, from 9850 to 10150, so 9849 lies one tenth outside.
    const PlanCall own{CallKind::Group, 1, 10000, 0};
    EXPECT_TRUE(answers(own, 15, {CallKind::Group, 1, 9850, 0}));
    EXPECT_TRUE(answers(own, 15, {CallKind::Group, 1, 10150, 0}));
    EXPECT_FALSE(answers(own, 15, {CallKind::Group, 1, 9849, 0}));
}

// A finding marks the fields of its calls, and the bandwidth where it is an
// overlap.
TEST(TonePlan, AFindingMarksItsCallsFieldsAndTheBandwidthOfAnOverlap) {
    // An individual call 2 and a group call 1. Only call 2's T1, T2 and Duty and group call 1's T3
    // belong to them. BandWidth counts only for an overlap, and BS_Period never counts.
    const std::vector<PlanCall> calls{{CallKind::Individual, 2, 10000, 10100},
                                      {CallKind::Group, 1, 10000, 0}};
    struct Case {
        FieldRef ref;
        bool overlap;
        bool marked;
    };
    const Case cases[] = {
        {fieldRef("T1", 2), false, true},     {fieldRef("T2", 2), false, true},
        {fieldRef("Duty", 2), false, true},   {fieldRef("T1", 1), false, false},
        {fieldRef("T3", 1), false, true},     {fieldRef("T3", 2), false, false},
        {fieldRef("BandWidth"), true, true},  {fieldRef("BandWidth"), false, false},
        {fieldRef("BS_Period"), true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fieldInFinding(c.ref, calls, c.overlap), c.marked)
            << fieldRefName(c.ref) << (c.overlap ? " in an overlap" : "");
    }
}

// The window the chart draws holds exactly the tones the decoder answers.
TEST(TonePlan, DecoderWindowHoldsWhatIsAnswered) {
    for (const ToneTenths programmed : {2885, 6699, 10000, 24682, 35000}) {
        // Narrowest, default and widest bandwidth, in tenths of a per cent.
        for (const int bandwidth : {1, 15, 31}) {
            const DecoderWindow window = decoderWindow(programmed, bandwidth);
            const PlanCall own{CallKind::Group, 1, programmed, 0};
            // Every tenth from 95 % to 105 % of the tone, which covers the widest window of ±3.1 %
            // with room on both sides.
            for (ToneTenths heard = programmed * 95 / 100; heard <= programmed * 105 / 100;
                 ++heard) {
                const double hz = heard / 10.0;
                // The tolerance absorbs rounding in the window's edges, which are doubles in
                // hertz, when they are compared with exact tenth steps such as 985.0.
                const bool inside = hz >= window.lowHz - 1e-9 && hz <= window.highHz + 1e-9;
                // ASSERT stops at the first mismatch, so one wrong edge does not report thousands
                // of tones.
                ASSERT_EQ(answers(own, bandwidth, {CallKind::Group, 1, heard, 0}), inside)
                    << programmed << " at " << bandwidth << " hearing " << heard;
            }
        }
    }
}

TEST(TonePlan, EveryPairOfPagersAndCallsInOrder) {
    ConfigImage three = pager(6699, 7073, k1_5);
    // Duty 0x03 turns on calls 1 and 2 of this pager. Call 1 keeps the first pager's tones, and
    // call 2 gets neighbouring tones that overlap at 1.5 %.
    three[field::Duty] = 0x03;
    writeWord(three, field::T1(2), 6675);
    writeWord(three, field::T2(2), 7125);
    // The middle pager, at 900.0 and 950.0 Hz, meets nobody. Both findings therefore pair pager 0
    // with pager 2, shared for call 1 first and then overlap for call 2.
    const std::vector<ConfigImage> plan{pager(6699, 7073, k1_5), pager(9000, 9500, k1_5), three};
    const auto findings = checkTonePlan(planOf(plan)).findings;
    ASSERT_EQ(findings.size(), 2U);
    EXPECT_EQ(findings[0].pagerB, 2U);
    EXPECT_EQ(findings[0].callB.call, 1);
    EXPECT_EQ(findings[0].kind, FindingKind::Shared);
    EXPECT_EQ(findings[1].callB.call, 2);
    EXPECT_EQ(findings[1].kind, FindingKind::Overlap);
}

// Every pair, visited one by one: what the grouped count must equal.
struct PairCount {
    std::uint64_t shared = 0;
    std::uint64_t overlaps = 0;
};

// Works from the images through enabledCalls and bandwidthTenthsOfPercent, apart from planPager,
// and visits each pair a < b once.
PairCount countEveryPair(const std::vector<ConfigImage>& plan) {
    PairCount count;
    for (std::size_t a = 0; a < plan.size(); ++a) {
        for (std::size_t b = a + 1; b < plan.size(); ++b) {
            for (const PlanCall& x : enabledCalls(plan[a])) {
                for (const PlanCall& y : enabledCalls(plan[b])) {
                    // A pair counts when either side answers the other, not only when both do.
                    if (!answers(x, bandwidthTenthsOfPercent(plan[a]), y) &&
                        !answers(y, bandwidthTenthsOfPercent(plan[b]), x)) {
                        continue;
                    }
                    // Shared needs the same kind and both tones equal; any other pair that meets
                    // is an overlap.
                    const bool same = x.kind == y.kind && x.tone1 == y.tone1 && x.tone2 == y.tone2;
                    ++(same ? count.shared : count.overlaps);
                }
            }
        }
    }
    return count;
}

// A fleet drawn from a few close tones, bandwidths, and pagers with two or
// three calls of equal or near tones: the counts are exact, and what is
// listed is bounded, in order and true.
TEST(TonePlan, CountsEveryPairAndListsABoundedNumber) {
    // A fixed seed keeps the fleet, and so the expected counts, the same on every run.
    std::mt19937 random(520);
    // Five tones within about 7 % of one another, so many pairs meet at the wider bandwidths.
    const std::array<ToneTenths, 5> tones{6699, 6675, 6720, 7073, 7125};
    const auto pick = [&](auto& from) { return from[random() % from.size()]; };
    std::vector<ConfigImage> plan;
    for (int n = 0; n < 150; ++n) {
        ConfigImage image = pager(pick(tones), pick(tones), static_cast<int>(random() % 16));
        // Duty runs from 1 to 15 and is never 0.
        image[field::Duty] = static_cast<std::uint8_t>(1 + random() % 15);
        for (int call = 2; call <= 4; ++call) {
            writeWord(image, field::T1(call), pick(tones));
            writeWord(image, field::T2(call), pick(tones));
        }
        image[field::GDuty] = static_cast<std::uint8_t>(random() % 4);
        writeWord(image, field::T3(1), pick(tones));
        writeWord(image, field::T3(2), pick(tones));
        plan.push_back(image);
    }
    const PairCount expected = countEveryPair(plan);
    // A listing bound of 40 for each kind of finding.
    const TonePlanCheck check = checkTonePlan(planOf(plan), 40);
    EXPECT_EQ(check.shared, expected.shared);
    EXPECT_EQ(check.overlaps, expected.overlaps);
    // Both true counts must exceed the bound, or the check of exactly 80 listed findings would
    // prove nothing.
    ASSERT_GT(expected.overlaps, 40U);
    ASSERT_GT(expected.shared, 40U);

    // 40 shared plus 40 overlaps.
    EXPECT_EQ(check.findings.size(), 80U);
    for (std::size_t i = 0; i < check.findings.size(); ++i) {
        const PlanFinding& f = check.findings[i];
        EXPECT_LT(f.pagerA, f.pagerB);
        if (i > 0) {
            // Findings come in order of their first pager.
            EXPECT_LE(check.findings[i - 1].pagerA, f.pagerA);
        }
        EXPECT_EQ(f.aAnswersB, answers(f.callA, bandwidthTenthsOfPercent(plan[f.pagerA]), f.callB));
        EXPECT_EQ(f.bAnswersA, answers(f.callB, bandwidthTenthsOfPercent(plan[f.pagerB]), f.callA));
        EXPECT_TRUE(f.aAnswersB || f.bAnswersA);
        const bool same = f.callA.tone1 == f.callB.tone1 && f.callA.tone2 == f.callB.tone2;
        EXPECT_EQ(f.kind == FindingKind::Shared, same);
    }
}

// A hostile plan of close, all different calls stops counting at a bound
// rather than spending minutes, and says so.
TEST(TonePlan, CountingStopsAtItsBound) {
    // 0.1 + 0.2 × 15 gives 3.1 %.
    constexpr int k3_1 = 15;
    std::vector<ConfigImage> plan;
    for (int n = 0; n < 1500; ++n) {
        // tone1 runs from 10000 to 10149 and tone2 from 15000 to 15009. The pair of tones is
        // unique for each n, and at ±3.1 % every pager takes in every other, so all 1500 × 1499 /
        // 2 = 1,124,250 pairs are overlaps and none is shared.
        plan.push_back(pager(static_cast<ToneTenths>(10000 + n / 10),
                             static_cast<ToneTenths>(15000 + n % 10), k3_1));
    }
    const TonePlanCheck check = checkTonePlan(planOf(plan));
    EXPECT_FALSE(check.complete);
    EXPECT_GE(check.overlaps, kMostOverlapsCounted);
    // Stopping shows in a count below the full number of pairs.
    EXPECT_LT(check.overlaps, 1500U * 1499U / 2U);
    EXPECT_EQ(check.findings.size(), kListedFindings);
    // 100 pagers give 100 × 99 / 2 = 4950 overlapping pairs, which the default bound lets the
    // check finish.
    EXPECT_TRUE(checkTonePlan(planOf(std::span(plan).first(100))).complete);
}

// The plain check: every pair of calls of two pagers visited, all findings
// kept in order of pagers and calls.
struct EveryPair {
    std::vector<PlanFinding> shared;
    std::vector<PlanFinding> overlaps;
};

// A total order on findings, so sorting gives one sequence that can be compared entry by entry
// with what the check lists.
auto findingKey(const PlanFinding& f) {
    return std::tuple(f.pagerA, f.pagerB, f.callA.kind, f.callA.call, f.callB.kind, f.callB.call,
                      f.kind, f.callA.tone1, f.callA.tone2, f.callB.tone1, f.callB.tone2,
                      f.aAnswersB, f.bAnswersA);
}

// Works from PlanPager values, as the check does, and records every finding with both answer flags
// before sorting each kind by findingKey.
EveryPair checkEveryPair(std::span<const PlanPager> pagers) {
    EveryPair all;
    for (std::size_t a = 0; a < pagers.size(); ++a) {
        for (std::size_t b = a + 1; b < pagers.size(); ++b) {
            for (const PlanCall& x : pagers[a].calls) {
                for (const PlanCall& y : pagers[b].calls) {
                    const bool aHears = answers(x, pagers[a].bandwidth, y);
                    const bool bHears = answers(y, pagers[b].bandwidth, x);
                    if (!aHears && !bHears) {
                        continue;
                    }
                    const bool same = x.kind == y.kind && x.tone1 == y.tone1 && x.tone2 == y.tone2;
                    (same ? all.shared : all.overlaps)
                        .push_back({same ? FindingKind::Shared : FindingKind::Overlap, a, x, b, y,
                                    aHears, bHears});
                }
            }
        }
    }
    const auto byKey = [](const PlanFinding& f, const PlanFinding& g) {
        return findingKey(f) < findingKey(g);
    };
    // Sorting puts each kind in the order the check lists it, so its first entries are the ones
    // the check must list.
    std::ranges::sort(all.shared, byKey);
    std::ranges::sort(all.overlaps, byKey);
    return all;
}

// The check against every pair visited: counts, the first `listed` findings
// of each kind, and whether it stopped; findings of a check that stopped are
// true ones.
// check: what a check of the plan gave; by default checkTonePlan's.
void expectAgreement(std::span<const PlanPager> plan, std::size_t listed, std::uint64_t most,
                     std::optional<TonePlanCheck> given = std::nullopt) {
    // A given check, such as an index's, is judged by the same rules as a fresh checkTonePlan with
    // these bounds.
    const TonePlanCheck check = given ? std::move(*given) : checkTonePlan(plan, listed, most);
    const EveryPair all = checkEveryPair(plan);
    EXPECT_EQ(check.shared, all.shared.size());
    // The check stops exactly when the true number of overlaps reaches most.
    EXPECT_EQ(check.complete, all.overlaps.size() < most);
    std::vector<PlanFinding> first;
    // The expected listing takes the first `listed` of each kind and merges them by key. For
    // example, with listed 1, shared {s1, s2} and overlaps {o1}, it expects s1 and o1 in key
    // order.
    for (const auto* kind : {&all.shared, &all.overlaps}) {
        first.insert(first.end(), kind->begin(),
                     kind->begin() + static_cast<std::ptrdiff_t>(std::min(listed, kind->size())));
    }
    std::ranges::sort(first, {}, findingKey);
    if (check.complete) {
        EXPECT_EQ(check.overlaps, all.overlaps.size());
        ASSERT_EQ(check.findings.size(), first.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(findingKey(check.findings[i]), findingKey(first[i])) << i;
        }
        return;
    }
    // Once stopped, the count lies between the bound and the true total, and each listed finding
    // must be a real one of its kind.
    EXPECT_GE(check.overlaps, most);
    EXPECT_LE(check.overlaps, all.overlaps.size());
    for (const PlanFinding& f : check.findings) {
        const auto& kind = f.kind == FindingKind::Shared ? all.shared : all.overlaps;
        EXPECT_TRUE(std::ranges::any_of(
            kind, [&](const PlanFinding& g) { return findingKey(f) == findingKey(g); }));
    }
}

// A pager with calls on both sides of an overlap, the first pager of each:
// its pair with the other pager is still listed.
TEST(TonePlan, ListsThePairsOfAPagerOnBothSides) {
    // Pager 0's call 1 overlaps pager 1's call at 1.5 % (985 to 1015 Hz holds 1010). Its call 2 is
    // shared with pager 1, so with one listed of each kind both pairs of the same two pagers must
    // appear.
    const std::vector<PlanPager> plan{
        {15, {{CallKind::Individual, 1, 10000, 10000}, {CallKind::Individual, 2, 10100, 10100}}},
        {15, {{CallKind::Individual, 1, 10100, 10100}}}};
    expectAgreement(plan, 1, kMostOverlapsCounted);
}

// Small fleets of a few close tones, bandwidths and calls, listed and
// counted up to small bounds: the check finds what visiting every pair finds,
// lists the first of each kind, and stops only where it must; so does the
// index kept through random edits of its pagers.
TEST(TonePlan, AgreesWithEveryPairVisited) {
    std::mt19937 random(2008);
    // 1000.0, 1001.0, 1010.0 and 1040.0 Hz. 1001.0 falls on the 0.1 % edge of 1000.0, 1010.0 lies
    // within 1.5 %, and 1040.0 lies within 3.1 % of 1010.0 but not of 1000.0.
    const std::array<ToneTenths, 4> tones{10000, 10010, 10100, 10400};
    const std::array<int, 3> bandwidths{1, 15, 31};
    const auto pick = [&](const auto& from) { return from[random() % from.size()]; };
    const auto randomPager = [&] {
        PlanPager pager;
        pager.bandwidth = pick(bandwidths);
        // Each individual call 1 to 4 is present with a chance of one half, and each group call
        // with a chance of one third.
        for (int call = 1; call <= 4; ++call) {
            if (random() % 2 == 0) {
                pager.calls.push_back({CallKind::Individual, call, pick(tones), pick(tones)});
            }
        }
        for (int call = 1; call <= 2; ++call) {
            if (random() % 3 == 0) {
                pager.calls.push_back({CallKind::Group, call, pick(tones), 0});
            }
        }
        return pager;
    };
    for (int fleet = 0; fleet < 300; ++fleet) {
        // Two to six pagers on even fleets, two to twelve on odd ones.
        std::vector<PlanPager> plan(2 + random() % (fleet % 2 == 0 ? 5 : 11));
        std::ranges::generate(plan, randomPager);
        const std::size_t listed = random() % 4;
        // Half the fleets use the default bound; the rest use a bound of 1 to 30 so that stopping
        // is reached often.
        const std::uint64_t most = random() % 2 == 0 ? kMostOverlapsCounted : 1 + random() % 30;
        SCOPED_TRACE("fleet " + std::to_string(fleet));
        expectAgreement(plan, listed, most);
        // The index is built once and then kept in step by replace after each edit. Its check must
        // match a full visit of the edited plan.
        TonePlanIndex index(plan);
        for (int edit = 0; edit < 4; ++edit) {
            const std::size_t pager = random() % plan.size();
            plan[pager] = randomPager();
            index.replace(pager, plan[pager]);
            SCOPED_TRACE("edit " + std::to_string(edit) + " of pager " + std::to_string(pager));
            expectAgreement(plan, listed, most, index.check(plan, listed, most));
        }
    }
}

} // namespace

TEST(TonePlanText, TheSummaryCountsInWords) {
    // An empty plan gives zero counts. The number of pagers is passed apart, and 1 takes the
    // singular.
    const TonePlanCheck none = checkTonePlan({});
    EXPECT_EQ(planSummaryLines(none, 1).back(), "0 overlaps, 0 shared calls among 1 pager.");
    EXPECT_EQ(planSummaryLines(none, 2).back(), "0 overlaps, 0 shared calls among 2 pagers.");
}

// The words a window shows come from its language's patterns, which may
// place the values in another order; the command line's stay English.
TEST(TonePlanText, TheWordsComeFromTheCallersLanguage) {
    // Keys are the English patterns. The summary pattern puts %3 first, to show that values follow
    // their numbers and not their places.
    const std::map<std::string, std::string> german{
        {"%1 overlap", "%1 Überschneidung"},
        {"%1 shared calls", "%1 gemeinsame Rufe"},
        {"%1 pagers", "%1 Melder"},
        {"%1, %2 among %3", "%3: %1, %2"},
        {"row %1", "Zeile %1"},
        {"CALL #", "RUF #"},
        {"overlap: %1 and %2", "Überschneidung: %1 und %2"},
        {"; %1 answers %2's call at its %3", "; %1 hört bei %3 den Ruf von %2"}};
    const TextLookup lookup = [&german](const char* text) {
        const auto found = german.find(text);
        // A text with no entry comes back in English.
        return found == german.end() ? std::string(text) : found->second;
    };
    // Pager 0, at 1.5 %, takes in 1001.0 Hz, and pager 1, at 0.1 % (±1.001 Hz), takes in 1000.0
    // Hz. Their second tones are equal, so they form a single overlap that each pager answers.
    const std::vector<PlanPager> plan{{15, {{CallKind::Individual, 1, 10000, 10100}}},
                                      {1, {{CallKind::Individual, 1, 10010, 10100}}}};
    const TonePlanCheck check = checkTonePlan(plan);
    ASSERT_EQ(check.overlaps, 1U);
    // Rows are numbered from 1, so pager 0 is row 1.
    const auto name = [&lookup](std::size_t pager) {
        return fillIn(lookup("row %1"), {std::to_string(pager + 1)});
    };
    EXPECT_EQ(findingText(check.findings.front(), name, plan, lookup),
              "Überschneidung: Zeile 1 RUF #1 (1000.0 Hz, 1010.0 Hz) und Zeile 2 RUF #1 "
              "(1001.0 Hz, 1010.0 Hz); Zeile 1 hört bei 1.5 % den Ruf von Zeile 2; Zeile 2 hört bei "
              "0.1 % den Ruf von Zeile 1");
    EXPECT_EQ(planSummaryLines(check, 2, lookup).back(),
              "2 Melder: 1 Überschneidung, 0 gemeinsame Rufe.");
    // Without a lookup the same check reads in English.
    EXPECT_EQ(planSummaryLines(check, 2).back(), "1 overlap, 0 shared calls among 2 pagers.");
}

TEST(TonePlanText, PatternsTakeTheirValuesByNumber) {
    // A number with no value, as with %3, and a % not followed by a digit are left as written; a
    // value may be used more than once.
    EXPECT_EQ(fillIn("%2 before %1", {"a", "b"}), "b before a");
    EXPECT_EQ(fillIn("100 % of %1, %3 stays", {"x"}), "100 % of x, %3 stays");
    EXPECT_EQ(fillIn("%1%1%", {"ab"}), "abab%");
}
