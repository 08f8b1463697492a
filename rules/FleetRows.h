#pragma once

#include "model/ConfigImage.h"
#include "rules/PagerSheet.h"
#include "rules/TonePlan.h"
#include "rules/ToneRules.h"

#include <optional>
#include <string>
#include <vector>

// What a fleet keeps of a row once the row is applied to the base: the calls
// its tone plan checks and the digest its record lines are compared by.
struct RowFacts {
    PlanPager plan;
    std::string digest;
};
RowFacts rowFacts(const ConfigImage& configuration);

// Every row of a sheet applied to the base once, in order, and what the
// fleet keeps of each; the first row refused instead, when one is.
struct FleetRows {
    std::vector<RowFacts> rows;
    std::optional<SheetError> error;
};
FleetRows applyRows(const ConfigImage& base, const PagerSheet& sheet, ToneMode mode);

// A cell typed into a fleet's row (column 0 the label, 1.. the fields),
// judged with the rest of the row over the base: the text the cell then
// holds (a value as its field shows it, a tone snapped, nothing for an
// emptied cell), or why it is refused, naming the other cell of the row
// that refuses it where that is one.
struct CellEntry {
    std::optional<std::string> stored;
    CoreMessage refusal;
};
CellEntry enterFleetCell(const ConfigImage& base, const PagerSheet& sheet, std::size_t row,
                         std::size_t column, const std::string& text, ToneMode mode);

// A configuration as a new row of the sheet's columns, each cell as its
// field shows the value, judged over the base; or why it is refused.
struct RowEntry {
    std::optional<PagerRow> row;
    CoreMessage refusal;
};
RowEntry fleetRowOf(const ConfigImage& base, const PagerSheet& sheet,
                    const ConfigImage& configuration, ToneMode mode);
