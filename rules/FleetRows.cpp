/*
 * Turns a sheet's rows into what a fleet keeps of each and judges a typed cell or a new row
 * together with the rest of its row. applyRows gives each row its own copy of the base and keeps
 * that row's plan and digest; a large sheet is split into contiguous slices, and each slice writes
 * only its own rows and its own refusal slot. enterFleetCell and fleetRowOf both collect the row's
 * field values and pass them through enterFields on a copy of the base, so a refusal can come from
 * any field of the row.
 */
#include "rules/FleetRows.h"

#include "model/FleetRecord.h"
#include "rules/FieldDisplay.h"
#include "rules/FieldEntry.h"

#include <algorithm>
#include <thread>

namespace {

// Fewer rows than this a thread are not worth the thread.
constexpr std::size_t kRowsASlice = 4096;

// "Battery Save: ...": a refusal by a field other than the one typed into.
CoreMessage refusedBy(const FieldRef& ref, CoreMessage message) {
    // The ref and message are captured by value so the text can be rendered later with whatever
    // lookup is passed; a field with no caption is named by its ref name.
    return CoreMessage([ref, message = std::move(message)](const TextLookup& lookup) {
        const std::string caption = fieldCaption(ref, lookup);
        return fillIn(lookup(translatable("core", "%1: %2")),
                      {caption.empty() ? fieldRefName(ref) : caption, message.text(lookup)});
    });
}

} // namespace

RowFacts rowFacts(const ConfigImage& configuration) {
    return {planPager(configuration), recordDigest(configuration)};
}

FleetRows applyRows(const ConfigImage& base, const PagerSheet& sheet, ToneMode mode) {
    // Rows are independent of each other, so a large sheet is applied in a
    // few slices at once; the first row refused is the lowest one refused.
    const std::size_t count = sheet.rows.size();
    // One slice for every 4096 rows, at least one, and at most the reported thread count (taken as
    // 1 when that is 0): 10000 rows on 8 threads give 2 slices, and fewer than 8192 rows run on
    // the calling thread alone.
    const std::size_t slices = std::clamp<std::size_t>(
        count / kRowsASlice, 1, std::max(1U, std::thread::hardware_concurrency()));
    std::vector<RowFacts> facts(count);
    std::vector<std::optional<SheetError>> refused(slices);
    const auto applySlice = [&](std::size_t slice) {
        // With 10000 rows and 2 slices, slice 0 covers rows 0 to 4999 and slice 1 covers rows 5000
        // to 9999, with no gap and no overlap; a slice stops at its first refused row.
        for (std::size_t row = count * slice / slices; row < count * (slice + 1) / slices; ++row) {
            // A fresh copy for each row, so no row sees another row's values.
            ConfigImage image = base;
            if (auto error = applyRow(image, sheet, row, mode)) {
                refused[slice] = std::move(error);
                return;
            }
            facts[row] = rowFacts(image);
        }
    };
    {
        // The jthreads join when this block ends, so every slice has finished before refused is
        // read; slice 0 runs on the calling thread.
        std::vector<std::jthread> workers;
        for (std::size_t slice = 1; slice < slices; ++slice) {
            workers.emplace_back(applySlice, slice);
        }
        applySlice(0);
    }
    // Slices are scanned in row order and each holds only its own first refusal, so the first one
    // found is the lowest refused row; the facts are then dropped.
    for (auto& error : refused) {
        if (error) {
            return {{}, std::move(error)};
        }
    }
    return {std::move(facts), std::nullopt};
}

CellEntry enterFleetCell(const ConfigImage& base, const PagerSheet& sheet, std::size_t row,
                         std::size_t column, const std::string& text, ToneMode mode) {
    // A label is judged by its byte length only, not against the base.
    if (column == 0) {
        if (text.size() > kMostLabelBytes) {
            return {std::nullopt,
                    CoreMessage(translatable("core", "A label takes at most %1 bytes; this one has %2."),
                                {std::to_string(kMostLabelBytes), std::to_string(text.size())})};
        }
        return {text, {}};
    }
    const FieldRef& ref = sheet.columns.at(column - 1);
    const PagerRow& cells = sheet.rows.at(row);
    std::vector<FieldAssignment> values;
    // The typed text takes the place of its own column's cell; empty cells are left out so that
    // the base's value stands for them.
    for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
        const std::string_view cell = c + 1 == column ? std::string_view(text) : cells.cells[c];
        if (!cell.empty()) {
            values.push_back({sheet.columns[c], std::string(cell)});
        }
    }
    ConfigImage image = base;
    const EntryResult entry = enterFields(image, values, mode);
    if (!entry.accepted) {
        // A refusal from the typed field keeps its own message; one from another field of the row
        // gets that field's name in front.
        const bool here = entry.refused == ref;
        return {std::nullopt, here ? entry.message : refusedBy(entry.refused, entry.message)};
    }
    // Accepted text is stored as the field shows it from the applied image, and an emptied cell
    // stays empty.
    return {text.empty() ? std::string() : fieldCellText(image, ref), {}};
}

RowEntry fleetRowOf(const ConfigImage& base, const PagerSheet& sheet,
                    const ConfigImage& configuration, ToneMode mode) {
    PagerRow row;
    std::vector<FieldAssignment> values;
    // Every column gets the configuration's text, and the same texts are then entered over the
    // base, so the new row is refused when that entry is refused.
    for (const FieldRef& ref : sheet.columns) {
        row.cells.push_back(fieldCellText(configuration, ref));
        values.push_back({ref, std::string(row.cells.back())});
    }
    ConfigImage image = base;
    if (const EntryResult entry = enterFields(image, values, mode); !entry.accepted) {
        return {std::nullopt, refusedBy(entry.refused, entry.message)};
    }
    return {std::move(row), {}};
}
