/*
 * Keeps an open pager sheet together with per-row state. That state is the base image every row is
 * applied on, the base's text for each column, and for each row its tone plan, configuration
 * digest and finding marks, all kept index-aligned through insertions, removals and reordering.
 * Editing a cell, a column or the base reapplies the affected rows and stores their plans and
 * digests. checkPlan then checks all plans and reports the rows whose marks changed.
 */
#include "rules/Fleet.h"

#include "rules/FieldDisplay.h"
#include "rules/TonePlanText.h"

#include <algorithm>
#include <iterator>

namespace {

// The unit separator keeps the parts from running together: row 1 labelled "2a" and row 12
// labelled "a" give different keys.
std::string recordKey(int row, std::string_view label, std::string_view digest) {
    std::string key = std::to_string(row);
    key += '\x1f';
    key += label;
    key += '\x1f';
    key += digest;
    return key;
}

} // namespace

// facts supplies each row's plan and digest in row order, since later methods index plans, digests
// and marks by row; marks start empty, one per row.
void Fleet::open(PagerSheet sheet, const ConfigImage& base, std::vector<RowFacts> facts) {
    fleet = std::move(sheet);
    baseImage = base;
    baseTexts.clear();
    for (const FieldRef& ref : fleet.columns) {
        baseTexts.push_back(fieldCellText(baseImage, ref));
    }
    marks.assign(fleet.rows.size(), {});
    // The rows were applied once already to be judged; that is kept.
    plans.clear();
    digests.clear();
    plans.reserve(facts.size());
    digests.reserve(facts.size());
    for (RowFacts& row : facts) {
        plans.push_back(std::move(row.plan));
        digests.push_back(std::move(row.digest));
    }
}

// Column 0 is the label column and past the last column there is none, so both give no field;
// field columns count from 1.
std::optional<FieldRef> Fleet::fieldOf(int column) const {
    if (column < 1 || column > static_cast<int>(fleet.columns.size())) {
        return std::nullopt;
    }
    return fleet.columns[static_cast<std::size_t>(column - 1)];
}

// Gives -1 when no column holds ref, otherwise its 1-based column, the reverse of fieldOf.
int Fleet::columnOf(const FieldRef& ref) const {
    const auto found = std::ranges::find(fleet.columns, ref);
    return found == fleet.columns.end()
               ? -1
               : static_cast<int>(std::distance(fleet.columns.begin(), found)) + 1;
}

std::optional<SheetError> Fleet::rowConfiguration(int row, ConfigImage& image) const {
    // Reset to the base first, so nothing the caller's image held before carries into the row.
    image = baseImage;
    return applyRow(image, fleet, static_cast<std::size_t>(row), kToneMode);
}

std::string_view Fleet::cellText(int row, int column) const {
    const PagerRow& cells = fleet.rows[static_cast<std::size_t>(row)];
    return column == 0 ? std::string_view(cells.label)
                       : cells.cells[static_cast<std::size_t>(column - 1)];
}

std::string Fleet::shownText(int row, int column) const {
    const std::string_view text = cellText(row, column);
    // An empty field cell stands for the base value and shows the base's text for that column; the
    // label column shows as written.
    return std::string(text.empty() && column > 0 ? baseTexts[static_cast<std::size_t>(column - 1)]
                                                  : text);
}

std::string Fleet::displayText(int row, int column) const {
    return cellInDialect(shownText(row, column), fleet.dialect);
}

void Fleet::setCell(int row, int column, const std::string& text) {
    PagerRow& cells = fleet.rows[static_cast<std::size_t>(row)];
    if (column == 0) {
        // A label is no part of the configuration: the facts stand.
        cells.label = text;
        return;
    }
    cells.cells.set(static_cast<std::size_t>(column - 1), text);
    // Only this row's configuration changed, so only its plan and digest are recomputed; its marks
    // wait for checkPlan.
    setFacts(row, factsOf(row));
}

void Fleet::insertRow(int at, PagerRow row) {
    fleet.rows.insert(fleet.rows.begin() + at, std::move(row));
    // Placeholders at the same index keep every per-row vector aligned with the rows until the
    // real facts are set.
    plans.insert(plans.begin() + at, PlanPager{});
    digests.insert(digests.begin() + at, std::string());
    marks.insert(marks.begin() + at, RowMark{});
    setFacts(at, factsOf(at));
}

// Removes the row from all four per-row vectors together and returns it, in the form insertRow
// takes to put it back.
PagerRow Fleet::takeRow(int at) {
    PagerRow row = std::move(fleet.rows[static_cast<std::size_t>(at)]);
    fleet.rows.erase(fleet.rows.begin() + at);
    plans.erase(plans.begin() + at);
    digests.erase(digests.begin() + at);
    marks.erase(marks.begin() + at);
    return row;
}

// at is a 1-based column, and cells holds the new column's text for each row by row index; every
// row's configuration may change, so all rows are reapplied.
void Fleet::insertColumn(int at, const FieldRef& ref, const std::vector<std::string>& cells) {
    const auto field = static_cast<std::size_t>(at - 1);
    fleet.columns.insert(fleet.columns.begin() + static_cast<std::ptrdiff_t>(field), ref);
    baseTexts.insert(baseTexts.begin() + static_cast<std::ptrdiff_t>(field),
                     fieldCellText(baseImage, ref));
    for (std::size_t r = 0; r < fleet.rows.size(); ++r) {
        fleet.rows[r].cells.insert(field, cells[r]);
    }
    replanAll();
}

// Returns the removed texts in row order, the shape insertColumn takes to restore them.
std::vector<std::string> Fleet::takeColumn(int at) {
    const auto field = static_cast<std::size_t>(at - 1);
    std::vector<std::string> cells;
    cells.reserve(fleet.rows.size());
    for (PagerRow& row : fleet.rows) {
        cells.emplace_back(row.cells[field]);
        row.cells.erase(field);
    }
    fleet.columns.erase(fleet.columns.begin() + static_cast<std::ptrdiff_t>(field));
    baseTexts.erase(baseTexts.begin() + static_cast<std::ptrdiff_t>(field));
    replanAll();
    return cells;
}

// order[i] is the current index of the row that becomes row i, so each current row must appear
// once. Plans, digests and marks move with their rows, and nothing is reapplied because no
// configuration changes.
void Fleet::reorder(const std::vector<int>& order) {
    std::vector<PagerRow> rows;
    std::vector<PlanPager> rowPlans;
    std::vector<std::string> rowDigests;
    std::vector<RowMark> rowMarks;
    rows.reserve(order.size());
    rowPlans.reserve(order.size());
    rowDigests.reserve(order.size());
    rowMarks.reserve(order.size());
    for (const int from : order) {
        const auto r = static_cast<std::size_t>(from);
        rows.push_back(std::move(fleet.rows[r]));
        rowPlans.push_back(std::move(plans[r]));
        rowDigests.push_back(std::move(digests[r]));
        rowMarks.push_back(std::move(marks[r]));
    }
    fleet.rows = std::move(rows);
    plans = std::move(rowPlans);
    digests = std::move(rowDigests);
    marks = std::move(rowMarks);
}

void Fleet::setBase(const ConfigImage& base) {
    baseImage = base;
    for (std::size_t c = 0; c < fleet.columns.size(); ++c) {
        baseTexts[c] = fieldCellText(baseImage, fleet.columns[c]);
    }
    replanAll();
}

// A row that fails to apply gets empty facts, and its empty digest makes recordedResult find
// nothing for it.
RowFacts Fleet::factsOf(int row) const {
    ConfigImage image{};
    // Every row applies: opening, editing and a new base keep it so.
    if (rowConfiguration(row, image)) {
        return {};
    }
    return rowFacts(image);
}

void Fleet::setFacts(int row, RowFacts facts) {
    plans[static_cast<std::size_t>(row)] = std::move(facts.plan);
    digests[static_cast<std::size_t>(row)] = std::move(facts.digest);
}

void Fleet::replanAll() {
    for (int row = 0; row < static_cast<int>(rowCount()); ++row) {
        setFacts(row, factsOf(row));
    }
}

// With a row, only that row's plan is replaced in the index; without one, the index is rebuilt
// from every plan. The check always covers all plans.
std::vector<int> Fleet::checkPlan(std::optional<int> changedRow) {
    if (changedRow) {
        planIndex.replace(static_cast<std::size_t>(*changedRow),
                          plans[static_cast<std::size_t>(*changedRow)]);
    } else {
        planIndex = TonePlanIndex(plans);
    }
    check = planIndex.check(plans);
    std::vector<RowMark> now(fleet.rows.size());
    // Each finding marks both pagers it names, setting overlap or shared by the finding's kind and
    // adding each call only once.
    const auto markCall = [&now](std::size_t pager, FindingKind kind, const PlanCall& call) {
        RowMark& row = now[pager];
        (kind == FindingKind::Overlap ? row.overlap : row.shared) = true;
        if (std::ranges::find(row.calls, call) == row.calls.end()) {
            row.calls.push_back(call);
        }
    };
    for (const PlanFinding& f : check.findings) {
        markCall(f.pagerA, f.kind, f.callA);
        markCall(f.pagerB, f.kind, f.callB);
    }
    // Only rows whose marks differ from the stored ones are updated and returned, so the caller
    // can redraw just those.
    std::vector<int> changed;
    for (std::size_t row = 0; row < now.size(); ++row) {
        if (marks[row] != now[row]) {
            marks[row] = std::move(now[row]);
            changed.push_back(static_cast<int>(row));
        }
    }
    return changed;
}

bool Fleet::cellInFinding(int row, int column) const {
    const RowMark& rowMark = mark(row);
    const auto ref = fieldOf(column);
    // Column 0 has no field, so a label cell is never in a finding.
    return ref && fieldInFinding(*ref, rowMark.calls, rowMark.overlap);
}

std::string Fleet::pagerName(std::size_t row, const TextLookup& lookup) const {
    // The row is counted from 0 here but titled from 1; at throws std::out_of_range for a row past
    // the end.
    return rowTitle(static_cast<int>(row) + 1, fleet.rows.at(row).label, lookup);
}

std::string Fleet::findingText(const PlanFinding& finding, const TextLookup& lookup) const {
    return ::findingText(
        finding, [&](std::size_t pager) { return pagerName(pager, lookup); }, plans, lookup);
}

std::vector<std::string> Fleet::planSummary(const TextLookup& lookup) const {
    return planSummaryLines(check, fleet.rows.size(), lookup);
}

void Fleet::setRecord(const std::vector<FleetRecordLine>& lines) {
    recorded.clear();
    for (const FleetRecordLine& line : lines) {
        // Base lines are not kept, and when a key repeats, the later line's result wins.
        if (line.result != RecordResult::Base) {
            recorded[recordKey(line.row, line.label, line.digest)] = line.result;
        }
    }
}

std::optional<RecordResult> Fleet::recordedResult(int row) const {
    const auto r = static_cast<std::size_t>(row);
    // Rows match by 1-based number, label and current digest, so a row that has been moved,
    // relabelled or edited since the record finds nothing.
    if (recorded.empty() || digests[r].empty()) {
        return std::nullopt;
    }
    const auto found = recorded.find(recordKey(row + 1, fleet.rows[r].label, digests[r]));
    return found == recorded.end() ? std::nullopt : std::optional(found->second);
}
