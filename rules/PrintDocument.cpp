#include "rules/PrintDocument.h"

#include "rules/FieldDisplay.h"
#include "rules/FieldPages.h"
#include "rules/ToneRules.h"

#include <algorithm>

namespace {

std::string lines(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += text.empty() ? "" : "\n";
        text += part;
    }
    return text;
}

std::string callText(const PlanCall& call) {
    if (call.kind == CallKind::Group) {
        return "Group CALL #" + std::to_string(call.call) + ": " + formatTone(call.tone1) + " Hz";
    }
    return "CALL #" + std::to_string(call.call) + ": " + formatTone(call.tone1) + " Hz, " +
           formatTone(call.tone2) + " Hz";
}

std::string percentText(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " %";
}

// "2026-12-11 09:25 (firmware 1.86)" for a verified row; the attempt's
// result otherwise.
std::string recordText(const std::optional<FleetRecordLine>& line) {
    if (!line) {
        return "not written";
    }
    // "2026-12-11T09:25:47+01:00" to the minute; a time in another shape as
    // it stands.
    const std::string& time = line->time;
    const std::string when =
        time.size() >= 16 && time[10] == 'T' ? time.substr(0, 10) + " " + time.substr(11, 5) : time;
    switch (line->result) {
    case RecordResult::Verified:
        return when + (line->firmware.empty() ? "" : " (firmware " + line->firmware + ")");
    case RecordResult::Failed:
        return "failed " + when + ": " + line->message;
    case RecordResult::Skipped:
        return "skipped " + when;
    case RecordResult::Base:
        break;
    }
    return {};
}

constexpr std::string_view kConfigurationTitle = "PX520 configuration";

// What the window shows: the control's text, the unit beside it.
std::string shown(const ConfigImage& image, const FieldRef& ref) {
    const std::string text = fieldCellText(image, ref);
    return ref.def->unit.empty() ? text : text + " " + std::string(ref.def->unit);
}

// Captions and values two to a line, the first half of the page down the
// left, the rest down the right, as a page's columns read.
PrintTable valuesTable(const ConfigImage& image, const FieldPage& page) {
    PrintTable table{std::string(page.title), {}, {}, {30, 20, 30, 20}};
    const std::size_t count = page.fields.size();
    const std::size_t left = (count + 1) / 2;
    for (std::size_t i = 0; i < left; ++i) {
        std::vector<std::string> cells;
        for (const std::size_t at : {i, i + left}) {
            if (at < count) {
                const FieldRef ref = fieldRef(page.fields[at]);
                cells.insert(cells.end(), {fieldCaption(ref), shown(image, ref)});
            }
        }
        cells.resize(4);
        table.rows.push_back(std::move(cells));
    }
    return table;
}

// A line for each call and group call, a column for each of its values.
PrintTable callsTable(const ConfigImage& image, const FieldPage& page) {
    PrintTable table{std::string(page.title), {""}, {}, {16, 8, 15, 15, 14, 17, 15}};
    for (const std::string_view name : page.callColumns) {
        table.columns.emplace_back(findField(name)->caption);
    }
    for (const auto columns : {page.callColumns, page.groupCallColumns}) {
        const int calls = findField(columns.front())->calls;
        for (int call = 1; call <= calls; ++call) {
            std::vector<std::string> cells{callRowCaption(fieldRef(columns.front(), call))};
            for (const std::string_view name : columns) {
                cells.push_back(name.empty() ? std::string() : shown(image, fieldRef(name, call)));
            }
            table.rows.push_back(std::move(cells));
        }
    }
    return table;
}

} // namespace

PrintDocument configurationDocument(const ConfigImage& image, const ConfigurationPrintJob& job) {
    const std::string title = !job.label.empty()  ? job.label
                              : !job.file.empty() ? job.file
                                                  : std::string(kConfigurationTitle);
    PrintDocument document{title, std::string(kConfigurationTitle), {}};
    if (!job.printed.empty()) {
        document.notes.push_back("Printed: " + job.printed);
    }
    for (const FieldPage& page : fieldPages()) {
        document.tables.push_back(page.callColumns.empty() ? valuesTable(image, page)
                                                           : callsTable(image, page));
    }
    return document;
}

PrintDocument fleetDocument(std::string_view title, std::span<const FleetPrintRow> rows,
                            const FleetPrintJob& job) {
    const auto pagers = [](std::size_t count) {
        return std::to_string(count) + (count == 1 ? " pager" : " pagers");
    };
    PrintDocument document{std::string(title), "PX520 fleet: " + pagers(rows.size()), {}};
    const bool anyGroups = std::ranges::any_of(rows, [](const FleetPrintRow& row) {
        return std::ranges::any_of(
            row.plan.calls, [](const PlanCall& call) { return call.kind == CallKind::Group; });
    });
    document.landscape = true;
    PrintTable table{"", {"Row", "Label", "Calls"}, {}, {5, 25, 30}};
    if (anyGroups) {
        table.columns.push_back("Group calls");
        table.widths = {5, 20, 26, 17};
    }
    table.columns.insert(table.columns.end(), {"Bandwidth", "Written and verified"});
    table.widths.insert(table.widths.end(), {10, anyGroups ? 22 : 30});
    std::size_t done = 0;
    for (const FleetPrintRow& row : rows) {
        std::vector<std::string> calls;
        std::vector<std::string> groups;
        for (const PlanCall& call : row.plan.calls) {
            (call.kind == CallKind::Group ? groups : calls).push_back(callText(call));
        }
        std::vector<std::string> cells{std::to_string(row.row), row.label, lines(calls)};
        if (anyGroups) {
            cells.push_back(lines(groups));
        }
        cells.insert(cells.end(), {percentText(row.plan.bandwidth), recordText(row.record)});
        table.rows.push_back(std::move(cells));
        done += row.record && row.record->result == RecordResult::Verified ? 1 : 0;
    }
    document.tables.push_back(std::move(table));
    if (!job.sheet.empty()) {
        document.notes.push_back("Sheet: " + job.sheet);
    }
    if (!job.base.empty()) {
        document.notes.push_back("Base: " + job.base);
    }
    if (!job.printed.empty()) {
        document.notes.push_back("Printed: " + job.printed);
    }
    document.notes.push_back("Written and verified: " + pagers(done) + " of " +
                             std::to_string(rows.size()) +
                             "; not yet: " + pagers(rows.size() - done));
    document.closing = "Programmed by: ____________________    Date: ____________    "
                       "Signature: ____________________";
    return document;
}
