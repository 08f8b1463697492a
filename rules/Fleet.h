#pragma once

#include "model/ConfigImage.h"
#include "model/FleetRecord.h"
#include "rules/FleetRows.h"
#include "rules/PagerSheet.h"
#include "rules/TonePlan.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A fleet over its base: the sheet's rows, what each row's configuration
// gives the tone plan and the record, and the plan's findings by row. Cells
// are addressed as a fleet's table shows them: column 0 the label, then one
// column per field the sheet sets. A change keeps what it changes only; the
// caller then checks the plan, which re-plans an edited row alone.
class Fleet {
public:
    // What the findings listed say of a row.
    struct RowMark {
        bool overlap = false;
        bool shared = false;
        std::vector<PlanCall> calls;
        bool operator==(const RowMark&) const = default;
    };

    // Tones are taken as the main window takes them in Standard Mode.
    static constexpr ToneMode kToneMode = ToneMode::Standard;

    // A fleet whose every row applies to the base.
    // facts: what applyRows gave for the sheet over the base.
    void open(PagerSheet sheet, const ConfigImage& base, std::vector<RowFacts> facts);
    const PagerSheet& sheet() const { return fleet; }
    const ConfigImage& base() const { return baseImage; }
    std::size_t rowCount() const { return fleet.rows.size(); }
    std::size_t columnCount() const { return fleet.columns.size() + 1; }
    void setEncoding(SheetEncoding encoding) { fleet.dialect.encoding = encoding; }

    // The field of a column; nothing for the label's.
    std::optional<FieldRef> fieldOf(int column) const;
    // The column of a field; -1 when the sheet does not set it.
    int columnOf(const FieldRef& ref) const;
    // The base with the row's values set by set's rules.
    std::optional<SheetError> rowConfiguration(int row, ConfigImage& image) const;
    // The text of a cell as the sheet holds it (empty: the base's value).
    std::string_view cellText(int row, int column) const;
    // What a cell shows: its text, or the base's value.
    std::string shownText(int row, int column) const;
    // shownText in the sheet's own decimal sign.
    std::string displayText(int row, int column) const;

    // The changes an edit makes. Each keeps the rows' facts right; the
    // plan's findings are those of the last checkPlan.
    void setCell(int row, int column, const std::string& text);
    void insertRow(int at, PagerRow row);
    PagerRow takeRow(int at);
    // A field column at column at (1 or more) with a cell per row.
    void insertColumn(int at, const FieldRef& ref, const std::vector<std::string>& cells);
    std::vector<std::string> takeColumn(int at);
    // Row i becomes the row that stood at order[i].
    void reorder(const std::vector<int>& order);
    void setBase(const ConfigImage& base);

    // Checks the plan again and gives the rows whose marks changed.
    // changedRow: the one row whose plan changed since the last check, when
    // only one did; the index is built anew otherwise.
    std::vector<int> checkPlan(std::optional<int> changedRow = std::nullopt);
    const TonePlanCheck& planCheck() const { return check; }
    // What the plan took of each row, in row order.
    const std::vector<PlanPager>& rowPlans() const { return plans; }
    const RowMark& mark(int row) const { return marks[static_cast<std::size_t>(row)]; }
    // Whether a cell holds a value a listed finding is about.
    bool cellInFinding(int row, int column) const;
    // "row 3 (unit C)": each row as findings name it.
    std::string pagerName(std::size_t row, const TextLookup& lookup = asWritten) const;
    // A finding in the words px520-cli check prints it.
    std::string findingText(const PlanFinding& finding, const TextLookup& lookup = asWritten) const;
    std::vector<std::string> planSummary(const TextLookup& lookup = asWritten) const;

    // The record's lines: a row is what the last line of its number, label
    // and configuration says.
    void setRecord(const std::vector<FleetRecordLine>& lines);
    bool hasRecord() const { return !recorded.empty(); }
    // What the record says of the row as it stands; nothing when no line is
    // about it.
    std::optional<RecordResult> recordedResult(int row) const;

private:
    RowFacts factsOf(int row) const;
    void setFacts(int row, RowFacts facts);
    void replanAll();

    PagerSheet fleet;
    ConfigImage baseImage{};
    // The base's value of each field column, as a cell would hold it.
    std::vector<std::string> baseTexts;
    std::vector<PlanPager> plans;
    std::vector<std::string> digests;
    TonePlanIndex planIndex;
    TonePlanCheck check;
    std::vector<RowMark> marks;
    // The result of the last record line of each row number, label and
    // digest.
    std::unordered_map<std::string, RecordResult> recorded;
};
