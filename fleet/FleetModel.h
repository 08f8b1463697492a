#pragma once

#include "rules/Fleet.h"
#include "window/CoreTexts.h"

#include <QAbstractTableModel>

#include <optional>
#include <string>
#include <vector>

// A fleet as a table: column 0 the label, then one column per field the
// sheet sets, headed by the field's caption. An empty cell shows the base's
// value, greyed. Every change re-checks the tone plan, re-planning an edited
// row only; the rows and cells of the findings listed are marked with an icon
// and words. Each row's head says what the record beside the sheet says of
// it, in words. What the fleet holds and decides is the core's Fleet; this
// is how a table shows it.
class FleetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit FleetModel(QObject* parent = nullptr);

    // A fleet whose every row applies to the base.
    // facts: what applyRows gave for the sheet over the base.
    void setFleet(PagerSheet sheet, const ConfigImage& base, std::vector<RowFacts> facts);
    const Fleet& fleet() const { return table; }
    const PagerSheet& sheet() const { return table.sheet(); }
    const ConfigImage& base() const { return table.base(); }

    std::optional<FieldRef> fieldOf(int column) const { return table.fieldOf(column); }
    int columnOf(const FieldRef& ref) const { return table.columnOf(ref); }
    std::optional<SheetError> rowConfiguration(int row, ConfigImage& image) const {
        return table.rowConfiguration(row, image);
    }
    std::string cellText(int row, int column) const {
        return std::string(table.cellText(row, column));
    }
    std::string shownText(int row, int column) const { return table.shownText(row, column); }
    std::string displayText(int row, int column) const { return table.displayText(row, column); }

    // The changes the undo steps make; each re-checks the tone plan.
    void setCell(int row, int column, const std::string& text);
    void insertPagerRow(int at, PagerRow row);
    PagerRow takePagerRow(int at);
    // A field column at view column at (1 or more) with a cell per row.
    void insertFieldColumn(int at, const FieldRef& ref, std::vector<std::string> cells);
    std::vector<std::string> takeFieldColumn(int at);
    // Row i becomes the row that stood at order[i].
    void reorder(const std::vector<int>& order);
    void setBase(const ConfigImage& base);
    // The encoding the sheet is saved in from now on.
    void setEncoding(SheetEncoding encoding) { table.setEncoding(encoding); }

    // The order of the rows sorted by what a column shows, numbers by value;
    // rows that show the same keep their order.
    std::vector<int> sortedOrder(int column, Qt::SortOrder order) const;

    void setRecord(const std::vector<FleetRecordLine>& lines);
    std::optional<RecordResult> recordedResult(int row) const { return table.recordedResult(row); }
    bool rowDone(int row) const { return recordedResult(row) == RecordResult::Verified; }

    const TonePlanCheck& planCheck() const { return table.planCheck(); }
    const std::vector<PlanPager>& rowPlans() const { return table.rowPlans(); }
    // The plan's words in the window's language.
    std::string pagerName(std::size_t row) const { return table.pagerName(row, coreLookup); }
    std::string findingText(const PlanFinding& finding) const {
        return table.findingText(finding, coreLookup);
    }
    std::vector<std::string> planSummary() const { return table.planSummary(coreLookup); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The tone plan was checked again.
    void planChanged();

private:
    // Checks the plan and marks the rows whose findings changed.
    void checkPlan(std::optional<int> changedRow = std::nullopt);
    QString markText(int row) const;

    Fleet table;
};
