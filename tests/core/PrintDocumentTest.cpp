/*
 * Checks that configurationDocument and fleetDocument turn a pager's image, or a fleet's rows,
 * into a PrintDocument made of a title, subtitle, notes, tables and closing text. The
 * configuration tests fill the default image through enterFields and then read the printed tables
 * back by caption. They compare those values against showField and fieldEditText, so that the
 * print matches what the controls show. The fleet tests build PlanPager rows, each with an
 * optional record line, and check the summary note, the columns and every cell. A TextLookup
 * passed last wraps each word the tool writes, which shows which strings are looked up and which
 * pass through unchanged.
 */
#include "rules/PrintDocument.h"

#include "model/DefaultImage.h"
#include "rules/FieldDisplay.h"
#include "rules/FieldEntry.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Cells = std::vector<std::string>;

// The pager's label names the pages, else the table file, else the pager.
TEST(PrintDocument, AConfigurationIsTitledByLabelThenFile) {
    // Each case pairs a print job with its expected title and notes; the job's third field becomes
    // the "Printed:" note, and leaving it empty leaves no note at all.
    struct Case {
        ConfigurationPrintJob job;
        std::string title;
        Cells notes;
    };
    // When label and file are both empty, the title falls back to the same text as the subtitle.
    const Case cases[] = {
        {{"Wache 3\nReserve", "shop.tbl", "today"}, "Wache 3\nReserve", {"Printed: today"}},
        {{"", "shop.tbl", "today"}, "shop.tbl", {"Printed: today"}},
        {{"", "", ""}, "PX520 configuration", {}},
    };
    for (const Case& c : cases) {
        const PrintDocument document = configurationDocument(defaultImage(), c.job);
        EXPECT_EQ(document.title, c.title);
        EXPECT_EQ(document.subtitle, "PX520 configuration");
        EXPECT_EQ(document.notes, c.notes);
    }
}

// Each value the window shows is printed once, by its caption, under the
// heading of its tab page; the words computed at Write and the bytes the
// tool does not interpret are not.
TEST(PrintDocument, AConfigurationShowsEachShownValueOnceUnderItsPage) {
    ConfigImage image = defaultImage();
    // A second argument to fieldRef picks the call number, so T1 of call 2 and T3 of group call 1
    // are set here.
    const std::vector<FieldAssignment> values{
        {fieldRef("BS_Period"), "42"}, {fieldRef("T1", 2), "1200"}, {fieldRef("T3", 1), "2000"}};
    // The assignments must be accepted, or the checks below would only see default values.
    ASSERT_TRUE(enterFields(image, values, ToneMode::User).accepted);
    const PrintDocument document = configurationDocument(image, {});
    Cells headings;
    std::map<std::string, std::string> shown;
    // Tables with columns are grids such as the CALL tab; only column-less tables are
    // caption/value lists, and only those are collected here.
    for (const PrintTable& table : document.tables) {
        headings.push_back(table.heading);
        if (!table.columns.empty()) {
            continue;
        }
        for (const Cells& row : table.rows) {
            // Each list row holds two caption/value pairs side by side: captions at cells 0 and 2,
            // values at 1 and 3. An empty caption marks an unused half, and a false emplace means
            // the caption was printed twice.
            ASSERT_EQ(row.size(), 4u);
            for (std::size_t c = 0; c < row.size(); c += 2) {
                if (!row[c].empty()) {
                    EXPECT_TRUE(shown.emplace(row[c], row[c + 1]).second) << row[c];
                }
            }
        }
    }
    // The CALL grid still adds its heading, as the second entry, even though its rows were skipped
    // above.
    EXPECT_EQ(headings,
              (Cells{"Version and Frequency", "CALL", "Setting", "Config", "Advance Setting"}));
    // Every field that is not per call, has a caption and is not one of the two hidden names must
    // be printed. Each match is erased, so whatever is left in shown was printed without such a
    // field.
    for (const FieldRef& ref : allFieldRefs()) {
        const bool hidden = ref.def->name == "BatteryLow" || ref.def->name == "SYSPTL";
        if (ref.def->calls != 0 || fieldCaption(ref).empty() || hidden) {
            continue;
        }
        const auto at = shown.find(fieldCaption(ref));
        ASSERT_NE(at, shown.end()) << fieldCaption(ref);
        shown.erase(at);
    }
    EXPECT_TRUE(shown.empty()) << shown.begin()->first;
    // Returns the value beside the first matching caption in a list table, or "missing", so an
    // absent caption fails the comparison instead of reading past the row.
    const auto valueOf = [&document](std::string_view caption) {
        for (const PrintTable& table : document.tables) {
            for (const Cells& row : table.rows) {
                for (std::size_t c = 0; c + 1 < row.size(); c += 2) {
                    if (row[c] == caption && table.columns.empty()) {
                        return row[c + 1];
                    }
                }
            }
        }
        return std::string("missing");
    };
    // As the controls show them: no band, code or computed word beside.
    EXPECT_EQ(valueOf("Battery Save"), "42 x 10 ms");
    // Frequency is not entered above, so this is the default image's value.
    EXPECT_EQ(valueOf("Frequency"), "1590000 x 100 Hz");
    EXPECT_EQ(valueOf("Decoder Bandwidth"), "1.5 %");
    // These two follow whatever fieldEditText and showField produce, not a fixed text.
    EXPECT_EQ(valueOf("PLLR"), fieldEditText(image, fieldRef("PLLR")));
    EXPECT_EQ(valueOf("Reset control"),
              std::get<std::string>(showField(image, fieldRef("ResetCon")).value));
    EXPECT_EQ(valueOf("Save voice"), "on");
    // No cell in any table may carry a stored word or a code annotation.
    for (const PrintTable& table : document.tables) {
        for (const Cells& row : table.rows) {
            for (const std::string& cell : row) {
                EXPECT_EQ(cell.find("stored"), std::string::npos) << cell;
                EXPECT_EQ(cell.find("(code"), std::string::npos) << cell;
            }
        }
    }
}

// The CALL tab's grid: a line per call, then per group call, whose tone
// stands under TONE1.
TEST(PrintDocument, AConfigurationsCallsAreLaidOutAsTheCallTab) {
    ConfigImage image = defaultImage();
    const std::vector<FieldAssignment> values{{fieldRef("T1", 2), "1200"},
                                              {fieldRef("T2", 2), "802.5"},
                                              {fieldRef("T3", 1), "2000"},
                                              {fieldRef("Duty", 4), "off"},
                                              {fieldRef("GAlertTime", 2), "3.5"}};
    ASSERT_TRUE(enterFields(image, values, ToneMode::User).accepted);
    const PrintDocument document = configurationDocument(image, {});
    // The CALL grid is the second table, after "Version and Frequency".
    const PrintTable& calls = document.tables.at(1);
    EXPECT_EQ(calls.columns,
              (Cells{"", "ON", "TONE1", "TONE2", "Priority Alert", "Alert Type", "Alert Time"}));
    // Rows 0 to 3 are calls 1 to 4 and rows 4 and 5 are group calls 1 and 2; for example, call 4's
    // Duty "off" lands in rows[3].
    ASSERT_EQ(calls.rows.size(), 6u);
    // Yields the field's caption when showField gives a string and its shown text otherwise, which
    // is what the grid prints for fields left at their defaults.
    const auto value = [&](std::string_view name, int call) {
        const ShownValue shown = showField(image, fieldRef(name, call));
        const auto* caption = std::get_if<std::string>(&shown.value);
        return caption != nullptr ? *caption : shown.text;
    };
    // Tones print with one decimal and "Hz": 1200 becomes "1200.0 Hz" and 802.5 becomes "802.5
    // Hz".
    EXPECT_EQ(calls.rows[1],
              (Cells{"CALL #2", value("Duty", 2), "1200.0 Hz", "802.5 Hz", value("Priority", 2),
                     value("AlertType", 2), value("AlertTime", 2)}));
    EXPECT_EQ(calls.rows[3].at(1), "off");
    // A group call has a single tone, so its TONE2 cell is empty.
    EXPECT_EQ(calls.rows[4],
              (Cells{"Group CALL #1", value("GDuty", 1), "2000.0 Hz", "", value("GPriority", 1),
                     value("GAlertType", 1), value("GAlertTime", 1)}));
    EXPECT_EQ(calls.rows[5].at(6), "3.5 Second");
    EXPECT_EQ(calls.widths.size(), calls.columns.size());
}

TEST(PrintDocument, AFleetRowShowsItsCallsBandwidthAndRecord) {
    // Bandwidth and tones are in tenths: 15 prints "1.5 %", 10069 prints "1006.9 Hz", and a group
    // call's second tone of 0 is not printed.
    const PlanPager plan{15,
                         {{CallKind::Individual, 1, 10069, 7073},
                          {CallKind::Individual, 3, 15135, 7073},
                          {CallKind::Group, 2, 12000, 0}}};
    // Builds a record for row 1 with firmware "1.86"; only the result, time and message vary
    // between cases.
    const auto line = [](RecordResult result, std::string time, std::string message) {
        return FleetRecordLine{1, "A", result, std::move(time), "1.86", std::move(message), ""};
    };
    struct Case {
        std::optional<FleetRecordLine> record;
        std::string shown;
    };
    // A missing record reads "not written". A verified record shows the time cut to date, hour and
    // minute, followed by the firmware. A failed one is prefixed "failed" and ends with its
    // message, and a skipped one is prefixed "skipped".
    const Case cases[] = {
        {std::nullopt, "not written"},
        {line(RecordResult::Verified, "2026-12-11T09:25:47+01:00", ""),
         "2026-12-11 09:25 (firmware 1.86)"},
        {line(RecordResult::Failed, "2026-12-11T09:25:47+01:00", "Write Error !"),
         "failed 2026-12-11 09:25: Write Error !"},
        {line(RecordResult::Skipped, "2026-12-11T09:25:47+01:00", ""), "skipped 2026-12-11 09:25"},
        // A time edited by hand is shown as it stands.
        {line(RecordResult::Verified, "yesterday", ""), "yesterday (firmware 1.86)"},
    };
    for (const Case& c : cases) {
        const FleetPrintRow row{4, "unit D", plan, c.record};
        const PrintDocument document = fleetDocument("fleet.csv", std::span(&row, 1),
                                                     {"fleet.csv", "base.tbl", "2026-12-11 15:47"});
        EXPECT_EQ(document.subtitle, "PX520 fleet: 1 pager");
        // Only a Verified record counts as written; failed, skipped and missing rows all count
        // under "not yet", and the count switches between "pager" and "pagers".
        const bool done = c.record && c.record->result == RecordResult::Verified;
        EXPECT_EQ(document.notes,
                  (Cells{"Sheet: fleet.csv", "Base: base.tbl", "Printed: 2026-12-11 15:47",
                         done ? "Written and verified: 1 pager of 1; not yet: 0 pagers"
                              : "Written and verified: 0 pagers of 1; not yet: 1 pager"}));
        EXPECT_TRUE(document.closing.starts_with("Programmed by: "));
        ASSERT_EQ(document.tables.size(), 1u);
        EXPECT_EQ(document.tables[0].columns, (Cells{"Row", "Label", "Calls", "Group calls",
                                                     "Bandwidth", "Written and verified"}));
        // Individual calls are joined by a line break in the Calls cell, while group calls go in a
        // column of their own.
        EXPECT_EQ(
            document.tables[0].rows.at(0),
            (Cells{"4", "unit D", "CALL #1: 1006.9 Hz, 707.3 Hz\nCALL #3: 1513.5 Hz, 707.3 Hz",
                   "Group CALL #2: 1200.0 Hz", "1.5 %", c.shown}));
    }
}

// Printed from a window in another language, every word the tool writes
// comes from that language's patterns ([...] here); labels, file names,
// dates and numbers stay as they are.
TEST(PrintDocument, PagesAreWrittenInTheCallersLanguage) {
    // Wrapping each looked-up text in brackets shows the nesting: counted phrases such as "1
    // pager" are looked up on their own and then put into an outer pattern.
    const TextLookup bracketed = [](const char* text) { return "[" + std::string(text) + "]"; };
    FleetRecordLine failed;
    failed.result = RecordResult::Failed;
    failed.time = "2026-12-11T09:25:47+01:00";
    failed.message = "Write Error !";
    // The plan holds only a group call, so the Calls cell is empty and unbracketed, while the
    // Group calls column stays.
    PlanPager plan;
    plan.bandwidth = 15;
    plan.calls.push_back({CallKind::Group, 2, 12000, 0});
    const FleetPrintRow row{4, "unit D", plan, failed};
    const PrintDocument fleet = fleetDocument("fleet.csv", std::span(&row, 1),
                                              {"fleet.csv", "base.tbl", "today"}, bracketed);
    EXPECT_EQ(fleet.subtitle, "[PX520 fleet: [1 pager]]");
    EXPECT_EQ(fleet.notes.back(), "[Written and verified: [0 pagers] of 1; not yet: [1 pager]]");
    EXPECT_EQ(fleet.tables.at(0).columns,
              (Cells{"[Row]", "[Label]", "[Calls]", "[Group calls]", "[Bandwidth]",
                     "[Written and verified]"}));
    // The record's message is itself looked up, but the row number, label and bandwidth are
    // printed as they are.
    EXPECT_EQ(fleet.tables.at(0).rows.at(0),
              (Cells{"4", "unit D", "", "[Group CALL #2: 1200.0 Hz]", "1.5 %",
                     "[failed 2026-12-11 09:25: [Write Error !]]"}));

    // In the configuration, every heading and the first cell of every row, whether a caption or a
    // call label, goes through the lookup.
    const PrintDocument configuration = configurationDocument(defaultImage(), {}, bracketed);
    EXPECT_EQ(configuration.title, "[PX520 configuration]");
    for (const PrintTable& table : configuration.tables) {
        EXPECT_TRUE(table.heading.starts_with('[')) << table.heading;
        for (const auto& cells : table.rows) {
            EXPECT_TRUE(cells.front().starts_with('[')) << cells.front();
        }
    }
}

// A column no row fills is left out; the widths follow the columns.
TEST(PrintDocument, AFleetWithoutGroupCallsHasNoSuchColumn) {
    // One individual call, no group call and no record.
    const FleetPrintRow row{1, "unit A", {15, {{CallKind::Individual, 1, 10069, 7073}}}, {}};
    const PrintDocument document = fleetDocument("fleet.csv", std::span(&row, 1));
    const PrintTable& table = document.tables.at(0);
    // The unfilled Group calls column is dropped, and each row's cells shrink to match it.
    EXPECT_EQ(table.columns, (Cells{"Row", "Label", "Calls", "Bandwidth", "Written and verified"}));
    EXPECT_EQ(table.widths.size(), table.columns.size());
    EXPECT_EQ(table.rows.at(0).size(), table.columns.size());
}

} // namespace
