// A fleet kept over its edits: after any change and a check of the plan, its
// findings, marks and record results are those of the same sheet opened anew.

#include "rules/Fleet.h"

#include "model/DefaultImage.h"

#include <gtest/gtest.h>

namespace {

// Opens a fleet as a freshly loaded sheet would be: rows applied on the base in the fleet's tone
// mode, then the whole plan checked. The change steps below compare each edited fleet with one
// made here.
Fleet opened(const PagerSheet& sheet, const ConfigImage& base) {
    FleetRows rows = applyRows(base, sheet, Fleet::kToneMode);
    EXPECT_FALSE(rows.error) << rows.error->message;
    Fleet fleet;
    fleet.open(sheet, base, std::move(rows.rows));
    fleet.checkPlan();
    return fleet;
}

// On a parse failure the failure is reported and an empty sheet returned, so the test still
// reaches its own checks.
PagerSheet parsed(std::string_view bytes) {
    PagerSheetRead read = parsePagerSheet(bytes);
    EXPECT_TRUE(read.sheet);
    return read.sheet ? std::move(*read.sheet) : PagerSheet{};
}

} // namespace

// Units A and B carry the same two tones and unit C another T1 with no T2, which is why row 0 is
// marked shared and row 2 is not.
TEST(Fleet, EveryChangeLeavesWhatOpeningAnewGives) {
    const PagerSheet sheet = parsed("label,T1[1],T2[1]\n"
                                    "unit A,669.9,707.3\n"
                                    "unit B,669.9,707.3\n"
                                    "unit C,1006.9,\n");
    Fleet fleet = opened(sheet, defaultImage());
    ASSERT_TRUE(fleet.mark(0).shared);
    ASSERT_FALSE(fleet.mark(2).shared);

    // Unit A is programmed as it stands; the record follows the fleet.
    ConfigImage unitA{};
    // The test requires a falsy result before unitA stands for unit A's programmed configuration.
    ASSERT_FALSE(fleet.rowConfiguration(0, unitA));
    // The record names row 1 and unit A with that configuration's digest; the later steps show the
    // Verified result appears only while unit A stands at index 0.
    FleetRecordLine done{1, "unit A", RecordResult::Verified, "", "", "", recordDigest(unitA)};
    fleet.setRecord({done});
    EXPECT_EQ(fleet.recordedResult(0), RecordResult::Verified);
    EXPECT_EQ(fleet.recordedResult(1), std::nullopt);

    // Each step edits the fleet, rechecks the plan (just the changed row when one is given) and
    // compares it with a fleet opened anew from the edited sheet and base with the same record:
    // overlaps, shared calls, every mark, every record result and every shown cell must match.
    const auto change = [&](const std::string& step, const auto& edit,
                            std::optional<int> changedRow = std::nullopt) {
        edit();
        fleet.checkPlan(changedRow);
        Fleet fresh = opened(fleet.sheet(), fleet.base());
        fresh.setRecord({done});
        EXPECT_EQ(fleet.planCheck().overlaps, fresh.planCheck().overlaps) << step;
        EXPECT_EQ(fleet.planCheck().shared, fresh.planCheck().shared) << step;
        for (int row = 0; row < static_cast<int>(fresh.rowCount()); ++row) {
            EXPECT_EQ(fleet.mark(row), fresh.mark(row)) << step << ", row " << row;
            EXPECT_EQ(fleet.recordedResult(row), fresh.recordedResult(row)) << step;
            for (int column = 0; column < static_cast<int>(fresh.columnCount()); ++column) {
                EXPECT_EQ(fleet.shownText(row, column), fresh.shownText(row, column)) << step;
            }
        }
    };
    // Unit B's T1 moved to 1513.5 no longer matches unit A, so its shared mark must clear; putting
    // 669.9 back restores it.
    change(
        "a tone changed", [&] { fleet.setCell(1, 1, "1513.5"); }, 1);
    EXPECT_EQ(fleet.mark(1).shared, false);
    change(
        "the tone put back", [&] { fleet.setCell(1, 1, "669.9"); }, 1);
    EXPECT_TRUE(fleet.mark(1).shared);
    // A copy of unit C inserted at index 0 pushes unit A to index 1, where the record no longer
    // applies.
    change("a row inserted", [&] { fleet.insertRow(0, fleet.sheet().rows[2]); });
    EXPECT_EQ(fleet.recordedResult(0), std::nullopt) << "row 1 is another pager now";
    // Taking index 0 removes that copy and returns unit A to index 0 with its Verified result.
    change("a row taken", [&] { EXPECT_EQ(fleet.takeRow(0).label, "unit C"); });
    EXPECT_EQ(fleet.recordedResult(0), RecordResult::Verified);
    // Column 0 of the fleet is the label, so the sheet's second field, T2, is fleet column 2; its
    // reference is kept to put it back.
    const FieldRef t2 = fleet.sheet().columns[1];
    change("a column taken", [&] {
        EXPECT_EQ(fleet.takeColumn(2), (std::vector<std::string>{"707.3", "707.3", ""}));
    });
    // Only unit C gets a T2 tone, leaving units A and B with empty T2 cells.
    change("a column inserted", [&] { fleet.insertColumn(2, t2, {"", "", "1513.5"}); });
    // Per the check's message, unit A ends at one-based row 2, index 1, so the record stops
    // applying there.
    change("the rows reordered", [&] { fleet.reorder({2, 0, 1}); });
    EXPECT_EQ(fleet.recordedResult(1), std::nullopt) << "unit A moved to row 2";
    // A base whose T2[1] is 669.9, built by applying a one-row sheet to the default image.
    ConfigImage base = defaultImage();
    ASSERT_FALSE(applyRow(base, parsed("label,T2[1]\nbase,669.9\n"), 0, Fleet::kToneMode));
    change("a new base", [&] { fleet.setBase(base); });
    // Index 1 is unit A, whose T2 cell is empty, so it shows the new base's value.
    EXPECT_EQ(fleet.shownText(1, 2), "669.9");
}
