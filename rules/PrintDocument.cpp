/*
 * Builds printable documents. configurationDocument makes one table per field page of an image: a
 * two-column values table, or a calls table for pages with call columns. fleetDocument makes a
 * single landscape table with one line per sheet row, showing its calls, group calls, bandwidth
 * and write record. It then adds notes for the sheet, base, print time and verified count, and a
 * signature line. All wording goes through lookup, so the document is translated when it is built.
 */
#include "rules/PrintDocument.h"

#include "rules/FieldDisplay.h"
#include "rules/FieldPages.h"
#include "rules/ToneRules.h"

#include <algorithm>

namespace {

std::string lines(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        // A newline goes between parts but not after the last one.
        text += text.empty() ? "" : "\n";
        text += part;
    }
    return text;
}

std::string callText(const PlanCall& call, const TextLookup& lookup) {
    // A group call shows only tone1. Any other call shows both tones.
    if (call.kind == CallKind::Group) {
        return fillIn(lookup(translatable("core", "Group CALL #%1: %2 Hz")),
                      {std::to_string(call.call), formatTone(call.tone1)});
    }
    return fillIn(lookup(translatable("core", "CALL #%1: %2 Hz, %3 Hz")),
                  {std::to_string(call.call), formatTone(call.tone1), formatTone(call.tone2)});
}

std::string percentText(int tenths) {
    // The bandwidth is given in tenths, so 125 prints "12.5 %".
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " %";
}

// "2026-12-11 09:25 (firmware 1.86)" for a verified row; the attempt's
// result otherwise.
std::string recordText(const std::optional<FleetRecordLine>& line, const TextLookup& lookup) {
    if (!line) {
        // A row with no record line has not been attempted.
        return lookup(translatable("core", "not written"));
    }
    // "2026-12-11T09:25:47+01:00" to the minute; a time in another shape as
    // it stands.
    const std::string& time = line->time;
    // The first ten characters, a space, and the five characters after the 'T' (hours and
    // minutes). Any time shorter than 16 characters or without 'T' at index 10 is printed whole.
    const std::string when =
        time.size() >= 16 && time[10] == 'T' ? time.substr(0, 10) + " " + time.substr(11, 5) : time;
    switch (line->result) {
    case RecordResult::Verified:
        // A verified record without a firmware version shows only the time.
        return line->firmware.empty()
                   ? when
                   : fillIn(lookup(translatable("core", "%1 (firmware %2)")), {when, line->firmware});
    case RecordResult::Failed:
        // The record keeps the outcome in English; it is said here as the
        // window says it.
        return fillIn(lookup(translatable("core", "failed %1: %2")),
                      {when, lookup(line->message.c_str())});
    case RecordResult::Skipped:
        return fillIn(lookup(translatable("core", "skipped %1")), {when});
    case RecordResult::Base:
        // A Base line prints as an empty cell.
        break;
    }
    return {};
}

constexpr const char* kConfigurationTitle = translatable("core", "PX520 configuration");

// What the window shows: the control's text (a pick-list's item in the
// lookup's language), the unit beside it.
std::string shown(const ConfigImage& image, const FieldRef& ref, const TextLookup& lookup) {
    const std::string cell = fieldCellText(image, ref);
    // Only pick-list fields translate their cell text. A plain value is shown as it stands, with
    // its translated unit after a space.
    const std::string text = ref.def->items.empty() ? cell : lookup(cell.c_str());
    return ref.def->unit.empty() ? text : text + " " + lookup(ref.def->unit.data());
}

// Captions and values two to a line, the first half of the page down the
// left, the rest down the right, as a page's columns read.
PrintTable valuesTable(const ConfigImage& image, const FieldPage& page, const TextLookup& lookup) {
    PrintTable table{lookup(page.title.data()), {}, {}, {30, 20, 30, 20}};
    const std::size_t count = page.fields.size();
    // The left half is rounded up. With 7 fields, left is 4, and rows pair fields 0–4, 1–5, 2–6
    // and 3 with nothing.
    const std::size_t left = (count + 1) / 2;
    for (std::size_t i = 0; i < left; ++i) {
        std::vector<std::string> cells;
        for (const std::size_t at : {i, i + left}) {
            if (at < count) {
                const FieldRef ref = fieldRef(page.fields[at]);
                cells.insert(cells.end(), {fieldCaption(ref, lookup), shown(image, ref, lookup)});
            }
        }
        // Pads a short last row to the four columns.
        cells.resize(4);
        table.rows.push_back(std::move(cells));
    }
    return table;
}

// A line for each call and group call, a column for each of its values.
PrintTable callsTable(const ConfigImage& image, const FieldPage& page, const TextLookup& lookup) {
    // The first column, with an empty heading, holds each line's call caption. The headings come
    // only from callColumns, so group-call lines sit under the same headings.
    PrintTable table{lookup(page.title.data()), {""}, {}, {16, 8, 15, 15, 14, 17, 15}};
    for (const std::string_view name : page.callColumns) {
        table.columns.push_back(lookup(findField(name)->caption.data()));
    }
    for (const auto columns : {page.callColumns, page.groupCallColumns}) {
        // The number of lines for each list is taken from its first field's calls count.
        const int calls = findField(columns.front())->calls;
        for (int call = 1; call <= calls; ++call) {
            std::vector<std::string> cells{callRowCaption(fieldRef(columns.front(), call), lookup)};
            for (const std::string_view name : columns) {
                // An empty name in a column list prints a blank cell, so group-call values line up
                // with the call columns.
                cells.push_back(name.empty() ? std::string()
                                             : shown(image, fieldRef(name, call), lookup));
            }
            table.rows.push_back(std::move(cells));
        }
    }
    return table;
}

} // namespace

PrintDocument configurationDocument(const ConfigImage& image, const ConfigurationPrintJob& job,
                                    const TextLookup& lookup) {
    const std::string kind = lookup(kConfigurationTitle);
    // The title is the job's label, then its file, then the translated document kind.
    const std::string title = !job.label.empty()  ? job.label
                              : !job.file.empty() ? job.file
                                                  : kind;
    PrintDocument document{title, kind, {}};
    if (!job.printed.empty()) {
        document.notes.push_back(fillIn(lookup(translatable("core", "Printed: %1")), {job.printed}));
    }
    for (const FieldPage& page : fieldPages()) {
        // A page with call columns prints as a calls table. Any other page prints as a values
        // table.
        document.tables.push_back(page.callColumns.empty() ? valuesTable(image, page, lookup)
                                                           : callsTable(image, page, lookup));
    }
    return document;
}

PrintDocument fleetDocument(std::string_view title, std::span<const FleetPrintRow> rows,
                            const FleetPrintJob& job, const TextLookup& lookup) {
    const auto pagers = [&lookup](std::size_t count) {
        return fillIn(lookup(count == 1 ? translatable("core", "%1 pager")
                                        : translatable("core", "%1 pagers")),
                      {std::to_string(count)});
    };
    PrintDocument document{std::string(title),
                           fillIn(lookup(translatable("core", "PX520 fleet: %1")),
                                  {pagers(rows.size())}),
                           {}};
    const bool anyGroups = std::ranges::any_of(rows, [](const FleetPrintRow& row) {
        return std::ranges::any_of(
            row.plan.calls, [](const PlanCall& call) { return call.kind == CallKind::Group; });
    });
    document.landscape = true;
    PrintTable table{"",
                     {lookup(translatable("core", "Row")), lookup(translatable("core", "Label")),
                      lookup(translatable("core", "Calls"))},
                     {},
                     {5, 25, 30}};
    if (anyGroups) {
        table.columns.push_back(lookup(translatable("core", "Group calls")));
        // Both layouts add up to 100: 5+25+30+10+30 without group calls, and 5+20+26+17+10+22 with
        // them.
        table.widths = {5, 20, 26, 17};
    }
    table.columns.insert(table.columns.end(), {lookup(translatable("core", "Bandwidth")),
                                               lookup(translatable("core", "Written and verified"))});
    table.widths.insert(table.widths.end(), {10, anyGroups ? 22 : 30});
    std::size_t done = 0;
    for (const FleetPrintRow& row : rows) {
        std::vector<std::string> calls;
        std::vector<std::string> groups;
        for (const PlanCall& call : row.plan.calls) {
            (call.kind == CallKind::Group ? groups : calls).push_back(callText(call, lookup));
        }
        std::vector<std::string> cells{std::to_string(row.row), row.label, lines(calls)};
        if (anyGroups) {
            cells.push_back(lines(groups));
        }
        cells.insert(cells.end(),
                     {percentText(row.plan.bandwidth), recordText(row.record, lookup)});
        table.rows.push_back(std::move(cells));
        // Only verified records count as done. Failed, skipped and unwritten rows count as not
        // yet.
        done += row.record && row.record->result == RecordResult::Verified ? 1 : 0;
    }
    document.tables.push_back(std::move(table));
    if (!job.sheet.empty()) {
        document.notes.push_back(fillIn(lookup(translatable("core", "Sheet: %1")), {job.sheet}));
    }
    if (!job.base.empty()) {
        document.notes.push_back(fillIn(lookup(translatable("core", "Base: %1")), {job.base}));
    }
    if (!job.printed.empty()) {
        document.notes.push_back(fillIn(lookup(translatable("core", "Printed: %1")), {job.printed}));
    }
    // With 10 rows and 7 verified: "Written and verified: 7 pagers of 10; not yet: 3 pagers".
    document.notes.push_back(
        fillIn(lookup(translatable("core", "Written and verified: %1 of %2; not yet: %3")),
               {pagers(done), std::to_string(rows.size()), pagers(rows.size() - done)}));
    document.closing = lookup(translatable("core", "Programmed by: ____________________    Date: "
                                                   "____________    Signature: ____________________"));
    return document;
}
