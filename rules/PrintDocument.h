#pragma once

#include "model/ConfigImage.h"
#include "model/FleetRecord.h"
#include "rules/TonePlan.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What is printed or exported as PDF, before any page: a title, a line
// under it, lines about the job, tables with their headings, and a closing
// line (where to sign). A cell may hold several lines; a table row is never
// split across pages.
struct PrintTable {
    std::string heading;
    // The heading row, repeated on every page the table reaches; none when
    // empty (captions and values side by side need none).
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    // Each column's share of the page's width in percent; empty: as wide as
    // the cells ask.
    std::vector<int> widths = {};
};

struct PrintDocument {
    std::string title;
    std::string subtitle;
    std::vector<PrintTable> tables;
    std::vector<std::string> notes = {};
    std::string closing = {};
    // A wide table is printed across the page.
    bool landscape = false;
};

// What a configuration's pages are titled with: the pager's label (a fleet
// row's), else the table file's name.
struct ConfigurationPrintJob {
    std::string label;
    std::string file;
    std::string printed; // "2026-12-11 15:47"
};

// One configuration as the window shows it: under a heading for each tab
// page (and the version and frequency above them), the page's values by
// caption, two captions and values to a line; the calls as the CALL tab
// lays them out. Words the tool computes at Write (tone codes, checksum)
// and bytes it does not interpret are left out.
PrintDocument configurationDocument(const ConfigImage& image, const ConfigurationPrintJob& job,
                                    const TextLookup& lookup = asWritten);

// One row of a fleet as printed: what its tone plan holds and what the
// record says of it.
struct FleetPrintRow {
    int row = 0;
    std::string label;
    PlanPager plan;
    std::optional<FleetRecordLine> record;
};

// The job a fleet's pages are filed under.
struct FleetPrintJob {
    std::string sheet;   // the sheet's file name
    std::string base;    // the base table file's name
    std::string printed; // "2026-12-11 15:47"
};

// A fleet's rows: label, calls and their tones, group calls (where a row
// has any), decoder bandwidth, and when each was written and verified;
// headed by the job (sheet, base, date printed, how many are done) and
// closed by a line to sign.
PrintDocument fleetDocument(std::string_view title, std::span<const FleetPrintRow> rows,
                            const FleetPrintJob& job = {}, const TextLookup& lookup = asWritten);
