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
