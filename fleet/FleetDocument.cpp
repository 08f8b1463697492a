/*
 * Keeps a fleet table together with its undo history, so that every edit becomes one QUndoCommand
 * pushed onto the stack. QUndoStack::push runs the command's redo at once, so each public edit
 * first checks its input with the rules, returns the rule's message on refusal, and only otherwise
 * builds a step that applies itself. Each step holds what it needs to reverse itself. Cell and
 * base steps go back through the document, so the view hears stepApplied and filesChanged. The
 * stack's clean state, set on open and save, is reported as the changed flag.
 */
#include "fleet/FleetDocument.h"

#include "rules/FleetRows.h"
#include "window/CoreTexts.h"
#include "window/QtText.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include <numeric>

// One cell's text before and after.
class FleetDocument::CellStep : public QUndoCommand {
public:
    // The before text is read at construction, so the step must be built before the cell changes,
    // and push then writes after. Column 0 is named Label in the undo text, and any other column
    // takes its field's caption, so fieldOf must give a field for it.
    CellStep(FleetDocument& document, int row, int column, std::string after)
        : QUndoCommand(column == 0 ? QCoreApplication::translate("FleetDocument", "Label")
                                   : fieldCaptionText(*document.model().fieldOf(column))),
          document(document), row(row), column(column),
          before(document.model().cellText(row, column)), after(std::move(after)) {}

    void redo() override { set(after); }
    void undo() override { set(before); }

private:
    void set(const std::string& text) {
        document.model().setCell(row, column, text);
        emit document.stepApplied(row, column);
    }

    FleetDocument& document;
    int row;
    int column;
    std::string before;
    std::string after;
};

// A row added (kept while it is in the fleet) or deleted (kept while it is
// out of it).
class FleetDocument::RowStep : public QUndoCommand {
public:
    // With no row given the step deletes: kept starts as an empty row, take() fills it on redo,
    // and undo puts it back at the same index.
    RowStep(FleetModel& model, int at, std::optional<PagerRow> added, const QString& what)
        : QUndoCommand(what), model(model), at(at), adds(added.has_value()),
          kept(added.value_or(PagerRow{})) {}

    void redo() override { adds ? insert() : take(); }
    void undo() override { adds ? take() : insert(); }

private:
    void insert() { model.insertPagerRow(at, kept); }
    void take() { kept = model.takePagerRow(at); }

    FleetModel& model;
    int at;
    bool adds;
    PagerRow kept;
};

// A field column added (empty) or removed (its cells kept).
class FleetDocument::ColumnStep : public QUndoCommand {
public:
    ColumnStep(FleetModel& model, int at, const FieldRef& ref, bool adds)
        : QUndoCommand((adds ? QCoreApplication::translate("FleetDocument", "Add Column %1")
                             : QCoreApplication::translate("FleetDocument", "Remove Column %1"))
                           .arg(fieldCaptionText(ref))),
          model(model), at(at), ref(ref), adds(adds),
          cells(static_cast<std::size_t>(model.rowCount())) {}

    void redo() override { adds ? insert() : take(); }
    void undo() override { adds ? take() : insert(); }

private:
    void insert() { model.insertFieldColumn(at, ref, cells); }
    void take() { cells = model.takeFieldColumn(at); }

    FleetModel& model;
    int at;
    FieldRef ref;
    bool adds;
    std::vector<std::string> cells;
};

class FleetDocument::SortStep : public QUndoCommand {
public:
    SortStep(FleetModel& model, std::vector<int> order, const QString& what)
        : QUndoCommand(what), model(model), order(std::move(order)), inverse(this->order.size()) {
        for (std::size_t i = 0; i < this->order.size(); ++i) {
            inverse[static_cast<std::size_t>(this->order[i])] = static_cast<int>(i);
        }
    }

    void redo() override { model.reorder(order); }
    void undo() override { model.reorder(inverse); }

private:
    FleetModel& model;
    std::vector<int> order;
    std::vector<int> inverse;
};

class FleetDocument::BaseStep : public QUndoCommand {
public:
    // Keeps the current base and its path as before, so undo restores both through setBase.
    BaseStep(FleetDocument& document, const ConfigImage& after, const QString& afterPath)
        : QUndoCommand(QCoreApplication::translate("FleetDocument", "Change Base")),
          document(document), before(document.model().base()), beforePath(document.baseFile()),
          after(after), afterPath(afterPath) {}

    void redo() override { document.setBase(after, afterPath); }
    void undo() override { document.setBase(before, beforePath); }

private:
    FleetDocument& document;
    ConfigImage before;
    QString beforePath;
    ConfigImage after;
    QString afterPath;
};

FleetDocument::FleetDocument(QObject* parent) : QObject(parent) {
    // The stack reports cleanness, while the document reports changes, so the flag is inverted.
    connect(&steps, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit changedStateChanged(!clean); });
}

// The steps cleared as the document goes tell nobody.
FleetDocument::~FleetDocument() {
    steps.blockSignals(true);
    blockSignals(true);
}

void FleetDocument::open(PagerSheet sheet, const ConfigImage& base, FleetRows rows,
                         const QString& sheetFileName, const QString& baseFileName) {
    table.setFleet(std::move(sheet), base, std::move(rows.rows));
    sheetPath = sheetFileName;
    basePath = baseFileName;
    // Clearing the history makes it clean, which is told.
    steps.clear();
    emit filesChanged();
}

void FleetDocument::markSaved(const QString& path) {
    sheetPath = path;
    steps.setClean();
    emit filesChanged();
}

void FleetDocument::discardChanges() {
    // cleanIndex is -1 when the saved or opened state is no longer in the history. In that case
    // only an empty fleet over the current base can be returned to.
    if (steps.cleanIndex() >= 0) {
        // setIndex undoes or redoes back to the clean state, and clear then drops the steps that
        // would redo the discarded changes.
        steps.setIndex(steps.cleanIndex());
        steps.clear();
        return;
    }
    open(PagerSheet{}, table.base(), FleetRows{}, QString(), QString());
}

std::optional<CoreMessage> FleetDocument::enterCell(int row, int column, const std::string& text) {
    CellEntry entry = enterFleetCell(table.base(), table.sheet(), static_cast<std::size_t>(row),
                                     static_cast<std::size_t>(column), text, Fleet::kToneMode);
    // A refused entry returns the rule's message and pushes no step.
    if (!entry.stored) {
        return std::move(entry.refusal);
    }
    // A value that stores the same text the cell already has pushes no step, so it neither marks
    // the fleet changed nor fills the history.
    if (*entry.stored != table.cellText(row, column)) {
        steps.push(new CellStep(*this, row, column, std::move(*entry.stored)));
    }
    return std::nullopt;
}

void FleetDocument::addRow(int at, PagerRow row) {
    // The row's cells are padded or trimmed to the sheet's column count, so they line up with the
    // columns.
    row.cells.resize(table.sheet().columns.size());
    steps.push(new RowStep(table, at, std::move(row),
                           QCoreApplication::translate("FleetDocument", "Add Row")));
}

std::optional<CoreMessage> FleetDocument::addRowOf(const ConfigImage& configuration) {
    RowEntry entry = fleetRowOf(table.base(), table.sheet(), configuration, Fleet::kToneMode);
    if (!entry.row) {
        return std::move(entry.refusal);
    }
    steps.push(
        new RowStep(table, table.rowCount(), std::move(*entry.row),
                    QCoreApplication::translate("FleetDocument", "Take Configuration as New Row")));
    return std::nullopt;
}

void FleetDocument::deleteRow(int row) {
    steps.push(new RowStep(table, row, std::nullopt,
                           QCoreApplication::translate("FleetDocument", "Delete Row")));
}

void FleetDocument::addColumn(const FieldRef& ref) {
    steps.push(new ColumnStep(table, table.columnCount(), ref, true));
}

void FleetDocument::removeColumn(int column) {
    // fieldOf is dereferenced unchecked, so the column must be a field column.
    steps.push(new ColumnStep(table, column, *table.fieldOf(column), false));
}

void FleetDocument::sort(int column, Qt::SortOrder order) {
    std::vector<int> sorted = table.sortedOrder(column, order);
    // An order already ascending, such as {0,1,2}, means the rows are already in place, so no step
    // is pushed and the fleet stays unchanged.
    if (std::ranges::is_sorted(sorted)) {
        return;
    }
    const QString by = column == 0 ? QCoreApplication::translate("FleetDocument", "Label")
                                   : fieldCaptionText(*table.fieldOf(column));
    steps.push(new SortStep(table, std::move(sorted),
                            QCoreApplication::translate("FleetDocument", "Sort by %1").arg(by)));
}

std::optional<CoreMessage> FleetDocument::changeBase(const ConfigImage& base, const QString& path) {
    // Every row is tried against the new base first, and the first error's message is returned
    // with nothing changed. Only the check's error is used here.
    if (auto error = applyRows(base, table.sheet(), Fleet::kToneMode).error) {
        return error->message;
    }
    steps.push(new BaseStep(*this, base, path));
    return std::nullopt;
}

// Reached from BaseStep's redo and undo, so each base change is an undo step and also announces
// the new file.
void FleetDocument::setBase(const ConfigImage& base, const QString& path) {
    basePath = path;
    table.setBase(base);
    emit filesChanged();
}
