#include "rules/FleetRows.h"

#include "model/FleetRecord.h"

RowFacts rowFacts(const ConfigImage& configuration) {
    return {planPager(configuration), recordDigest(configuration)};
}

FleetRows applyRows(const ConfigImage& base, const PagerSheet& sheet, ToneMode mode) {
    FleetRows applied;
    applied.rows.reserve(sheet.rows.size());
    for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
        ConfigImage image = base;
        if (auto error = applyRow(image, sheet, row, mode)) {
            return {{}, std::move(error)};
        }
        applied.rows.push_back(rowFacts(image));
    }
    return applied;
}
