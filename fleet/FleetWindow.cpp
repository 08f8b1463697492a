/*
 * The fleet editor window. A FleetDocument owns the model and the undo stack, and the table
 * commits edits through FleetDelegate into enterCell. A findings list and a TonePlanChart show the
 * plan and select rows. Opening a sheet reads it, finds its base through the record beside it or
 * asks for one, applies the rows, opens the document and loads the record, so row heads show
 * results. Saving checks the encoding, writes the sheet and records the base. Programming needs a
 * saved fleet with no unsaved changes; it takes the main window's port and runs
 * TFleetProgramDialog modally.
 */
#include "fleet/FleetWindow.h"

#include "dialogs/Messages.h"
#include "fleet/FleetDelegate.h"
#include "fleet/FleetDocument.h"
#include "fleet/FleetFiles.h"
#include "fleet/FleetModel.h"
#include "fleet/FleetProgramDialog.h"
#include "fleet/TonePlanChart.h"
#include "model/FleetRecord.h"
#include "model/TextEncoding.h"
#include "rules/FieldDisplay.h"
#include "rules/FieldEntry.h"
#include "rules/PagerSheet.h"
#include "rules/TonePlanText.h"
#include "ui_FleetWindow.h"
#include "window/CoreTexts.h"
#include "window/DocumentPrint.h"
#include "window/FileDialogs.h"
#include "window/MenuKeys.h"
#include "window/QtText.h"
#include "window/RecentFiles.h"
#include "window/Unit1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

// Room above and below the window for a window manager's title bar.
constexpr int kTitleBarAllowance = 64;

// The fields a new fleet sets: each pager's first call.
const char* const kNewFleetColumns[] = {"T1[1]", "T2[1]"};

// The finding behind a list item: its two rows.
constexpr int kRowARole = Qt::UserRole;
// Each findings item carries its two pager rows under these roles, for selectFinding.
constexpr int kRowBRole = Qt::UserRole + 1;

// The dialog starts in the sheet's folder, with its name filled in.
FileDialogSetup sheetDialog(const QString& fileName) {
    return {QFileInfo(fileName).path(),
            QCoreApplication::translate("TFleetWindow", "Fleet sheets (*.csv)"),
            QStringLiteral("csv"), fileName};
}

FileDialogSetup tableDialog() {
    return {QString(), QCoreApplication::translate("TFleetWindow", "Table files (*.tbl)"),
            QStringLiteral("tbl"), QString()};
}

// Each caption reads "caption (name)". The chosen text is mapped back to its position in offered,
// so a cancelled dialog or an unmatched text gives nothing.
std::optional<FieldRef> askForColumn(QWidget& parent, std::span<const FieldRef> offered) {
    QStringList captions;
    for (const FieldRef& ref : offered) {
        captions << fieldCaptionText(ref) + QStringLiteral(" (") + qText(fieldRefName(ref)) +
                        QLatin1Char(')');
    }
    bool chosen = false;
    const QString caption = QInputDialog::getItem(
        &parent, QCoreApplication::translate("TFleetWindow", "Add Column"),
        QCoreApplication::translate("TFleetWindow", "&Field:"), captions, 0, false, &chosen);
    const auto at = captions.indexOf(caption);
    if (!chosen || at < 0) {
        return std::nullopt;
    }
    return offered[static_cast<std::size_t>(at)];
}

} // namespace

TFleetWindow::TFleetWindow(TForm1& main, Messages& messageSink, FileDialogs& dialogs,
                           QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TFleetWindow>()), mainWindow(main),
      messages(messageSink), fileDialogs(dialogs), chooseColumn(askForColumn) {
    ui->setupUi(this);
    fleet = new FleetDocument(this);
    ui->tblFleet->setModel(&fleet->model());
    // Edits go through enterCell, so each one becomes a document step the document may refuse.
    ui->tblFleet->setItemDelegate(new FleetDelegate(
        fleet->model(), messages,
        [this](const QModelIndex& cell, const std::string& text) { enterCell(cell, text); },
        ui->tblFleet));
    QHeaderView& head = *ui->tblFleet->horizontalHeader();
    head.setSectionsClickable(true);
    head.setSortIndicatorShown(true);
    // No column shows a sort arrow at first; a click on a head sets one and sorts through sortBy.
    head.setSortIndicator(-1, Qt::AscendingOrder);
    connect(&head, &QHeaderView::sortIndicatorChanged, this, &TFleetWindow::sortBy);
    // The plan drawn beside its list; a tone chosen there chooses its row.
    chart = new TonePlanChart(ui->splPlan);
    chart->setObjectName(QStringLiteral("chtPlan"));
    ui->splPlan->addWidget(chart);
    ui->splPlan->setStretchFactor(0, 1);
    ui->splPlan->setStretchFactor(1, 1);
    connect(chart, &TonePlanChart::rowChosen, this, &TFleetWindow::selectRow);
    ui->splFleet->setStretchFactor(0, 3);
    ui->splFleet->setStretchFactor(1, 1);
    setTabOrder(ui->btnChangeBase, ui->tblFleet);
    setTabOrder(ui->tblFleet, ui->lstFindings);
    setTabOrder(ui->lstFindings, chart);

    wireMenus();
    buildEditMenu();
    returnKeysAfterMenus(*this);
    connect(fleet, &FleetDocument::changedStateChanged, this, &TFleetWindow::showTitle);
    // After an undo or redo step, the cell it touched becomes current and is scrolled into view.
    connect(fleet, &FleetDocument::stepApplied, this, [this](int row, int column) {
        const QModelIndex cell = fleet->model().index(row, column);
        ui->tblFleet->setCurrentIndex(cell);
        ui->tblFleet->scrollTo(cell);
    });
    connect(fleet, &FleetDocument::filesChanged, this, [this] {
        showTitle();
        showBase();
    });
    connect(&fleet->model(), &FleetModel::planChanged, this, &TFleetWindow::showPlan);
    // Each column as wide as its head and the first rows' values.
    connect(&fleet->model(), &FleetModel::modelReset, ui->tblFleet,
            &QTableView::resizeColumnsToContents);
    // Only the new column is sized; the rest keep their widths.
    connect(&fleet->model(), &FleetModel::columnsInserted, this,
            [this](const QModelIndex&, int first) { ui->tblFleet->resizeColumnToContents(first); });
    connect(ui->lstFindings, &QListWidget::currentRowChanged, this, &TFleetWindow::selectFinding);
    connect(ui->tblFleet->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Comparing first keeps the table and the chart from echoing each other's
                // selection back and forth.
                if (current.isValid() && chart->selectedRow() != current.row()) {
                    chart->selectRow(current.row());
                }
            });
    connect(ui->lstFindings, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* item) { selectFinding(ui->lstFindings->row(item)); });
    showTitle();
    showBase();
    showPlan();

    const QRect area = main.screen()->availableGeometry();
    // The window is shrunk to the screen's free area, less room for a title bar, then centred on
    // that area.
    resize(size().boundedTo(QSize(area.width(), area.height() - kTitleBarAllowance)));
    move(area.center() - rect().center());

    // The main window's fleet menu can outlive this window; the guard makes those entries do
    // nothing once it is gone.
    QPointer<TFleetWindow> self(this);
    main.addFleetMenu({[self] {
                           if (self) {
                               self->newFleet();
                           }
                       },
                       [self] {
                           if (self) {
                               self->openFleet();
                           }
                       },
                       [self](const QString& path) {
                           if (self) {
                               self->openFleetFile(path);
                           }
                       }});
}

TFleetWindow::~TFleetWindow() = default;

void TFleetWindow::wireMenus() {
    connect(ui->actNewFleet, &QAction::triggered, this, &TFleetWindow::newFleet);
    connect(ui->actOpenFleet, &QAction::triggered, this, &TFleetWindow::openFleet);
    connect(ui->actSave, &QAction::triggered, this, &TFleetWindow::save);
    connect(ui->actSaveAs, &QAction::triggered, this, &TFleetWindow::saveAs);
    connect(ui->actClose, &QAction::triggered, this, &TFleetWindow::close);
    connect(ui->actPrint, &QAction::triggered, this,
            [this] { printDocument(printedFleet(), this); });
    connect(ui->actExportPdf, &QAction::triggered, this, [this] {
        const QString& file = fleet->sheetFile();
        exportDocumentPdf(printedFleet(), fileDialogs, messages, QFileInfo(file).path(), file,
                          *this);
    });
    connect(ui->actAddRow, &QAction::triggered, this, [this] { addRow(false); });
    connect(ui->actDuplicateRow, &QAction::triggered, this, [this] { addRow(true); });
    connect(ui->actDeleteRow, &QAction::triggered, this, &TFleetWindow::deleteRow);
    connect(ui->actAddColumn, &QAction::triggered, this, &TFleetWindow::addColumn);
    connect(ui->actRemoveColumn, &QAction::triggered, this, &TFleetWindow::removeColumn);
    connect(ui->actBaseValue, &QAction::triggered, this, &TFleetWindow::useBaseValue);
    connect(ui->btnChangeBase, &QPushButton::clicked, this, &TFleetWindow::changeBase);
    connect(ui->actOpenRow, &QAction::triggered, this, &TFleetWindow::openRowInMainWindow);
    connect(ui->actTakeRow, &QAction::triggered, this, &TFleetWindow::takeRowFromMainWindow);
    connect(ui->actTakeBase, &QAction::triggered, this, &TFleetWindow::takeBaseFromMainWindow);
    connect(ui->actProgramFleet, &QAction::triggered, this, &TFleetWindow::programFleet);
    connect(ui->actNotDoneOnly, &QAction::toggled, this, &TFleetWindow::showAllRowsNotDone);
    const FleetModel* model = &fleet->model();
    // A change in row heads (record results or marks) re-applies Not Done Only to just those rows.
    // Structural changes re-apply it to every row.
    connect(model, &FleetModel::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int last) {
                if (orientation == Qt::Vertical) {
                    showRowsNotDone(first, last);
                }
            });
    connect(model, &FleetModel::modelReset, this, &TFleetWindow::showAllRowsNotDone);
    connect(model, &FleetModel::layoutChanged, this, &TFleetWindow::showAllRowsNotDone);
    connect(model, &FleetModel::rowsInserted, this, &TFleetWindow::showAllRowsNotDone);
    connect(model, &FleetModel::rowsRemoved, this, &TFleetWindow::showAllRowsNotDone);
}

void TFleetWindow::loadRecord() {
    std::vector<FleetRecordLine> lines;
    // An untitled fleet, or a record that will not load, gives no lines, which clears every row's
    // result.
    if (const QString& file = fleet->sheetFile(); !file.isEmpty()) {
        FleetRecord record(recordPathFor(file.toStdString()));
        if (record.load()) {
            lines = record.lines();
        }
    }
    fleet->model().setRecord(lines);
}

void TFleetWindow::showRowsNotDone(int first, int last) {
    const bool notDoneOnly = ui->actNotDoneOnly->isChecked();
    // The loop also stops at rowCount, so a reported range is never taken past the last row. With
    // the filter on, rows recorded as verified are hidden.
    for (int row = first; row <= last && row < fleet->model().rowCount(); ++row) {
        ui->tblFleet->setRowHidden(row, notDoneOnly && fleet->model().rowDone(row));
    }
}

void TFleetWindow::showAllRowsNotDone() {
    showRowsNotDone(0, fleet->model().rowCount() - 1);
}

void TFleetWindow::buildEditMenu() {
    // Undo and Redo go before the menu's existing first action, with a separator after them. Redo
    // answers to both Ctrl+Shift+Z and Ctrl+Y.
    QAction* first = ui->mnuEdit->actions().constFirst();
    QAction* undo = fleet->undoStack().createUndoAction(
        ui->mnuEdit, QCoreApplication::translate("TFleetWindow", "&Undo"));
    undo->setObjectName(QStringLiteral("actUndo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = fleet->undoStack().createRedoAction(
        ui->mnuEdit, QCoreApplication::translate("TFleetWindow", "&Redo"));
    redo->setObjectName(QStringLiteral("actRedo"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    ui->mnuEdit->insertActions(first, {undo, redo});
    ui->mnuEdit->insertSeparator(first);
}

// "PX520 Fleet - job.csv*": the star while the fleet has unsaved changes.
void TFleetWindow::showTitle() {
    const QString& file = fleet->sheetFile();
    const QString name = file.isEmpty() ? QCoreApplication::translate("TFleetWindow", "Untitled")
                                        : QFileInfo(file).fileName();
    setWindowTitle(QCoreApplication::translate("TFleetWindow", "PX520 Fleet - ") + name +
                   (fleet->isChanged() ? QStringLiteral("*") : QString()));
}

void TFleetWindow::showBase() {
    const QString& base = fleet->baseFile();
    ui->lblBase->setText(QCoreApplication::translate("TFleetWindow", "Base: ") +
                         (base.isEmpty() ? QCoreApplication::translate("TFleetWindow", "(none)")
                                         : QFileInfo(base).fileName()));
    ui->lblBase->setToolTip(plainToolTip(base));
    // Change Base is enabled only once a base file is named.
    ui->btnChangeBase->setEnabled(!base.isEmpty());
}

void TFleetWindow::showPlan() {
    const FleetModel& model = fleet->model();
    // The list is rebuilt from scratch. lines keeps the findings' order, so the chart's texts line
    // up with the list items.
    ui->lstFindings->clear();
    std::vector<std::string> lines;
    for (const PlanFinding& finding : model.planCheck().findings) {
        lines.push_back(model.findingText(finding));
        auto* item = new QListWidgetItem(qText(lines.back()), ui->lstFindings);
        item->setData(kRowARole, static_cast<int>(finding.pagerA));
        item->setData(kRowBRole, static_cast<int>(finding.pagerB));
        if (finding.kind == FindingKind::Overlap) {
            item->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
        }
    }
    QStringList summary;
    for (const std::string& line : model.planSummary()) {
        summary << qText(line);
    }
    ui->lblPlanSummary->setText(summary.join(QLatin1Char('\n')));
    chart->setPlan([&model](std::size_t row) { return model.pagerName(row); }, model.rowPlans(),
                   model.planCheck(), lines);
}

void TFleetWindow::selectFinding(int item) {
    const QListWidgetItem* chosen = ui->lstFindings->item(item);
    if (chosen == nullptr) {
        return;
    }
    const int a = chosen->data(kRowARole).toInt();
    const int b = chosen->data(kRowBRole).toInt();
    const FleetModel& model = fleet->model();
    QItemSelection rows;
    // Both rows of the finding are selected in full, and the view scrolls to the first.
    for (const int row : {a, b}) {
        rows.select(model.index(row, 0), model.index(row, model.columnCount() - 1));
    }
    ui->tblFleet->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    ui->tblFleet->scrollTo(model.index(a, 0));
}

// Returns whether the caller may go on. Choosing Save returns save()'s result, so a failed or
// cancelled save keeps the changes and stops the caller.
bool TFleetWindow::maySetChangesAside() {
    if (!fleet->isChanged()) {
        return true;
    }
    const QString& file = fleet->sheetFile();
    const QString question =
        file.isEmpty()
            ? QCoreApplication::translate("TFleetWindow",
                                          "The fleet has changes that are not saved.\nSave them?")
            : QCoreApplication::translate(
                  "TFleetWindow", "The fleet has changes that are not saved.\nSave them to %1?")
                  .arg(QFileInfo(file).fileName());
    switch (messages.askToSave(question)) {
    case SaveChoice::Save:
        return save();
    case SaveChoice::Discard:
        fleet->discardChanges();
        return true;
    case SaveChoice::Cancel:
        return false;
    }
    return false;
}

void TFleetWindow::newFleet() {
    if (!maySetChangesAside()) {
        return;
    }
    // The base is chosen first; cancelling it leaves the current fleet open.
    const auto base = chooseBase();
    if (!base) {
        return;
    }
    PagerSheet sheet;
    for (const char* name : kNewFleetColumns) {
        // Each name in kNewFleetColumns must parse as a field reference.
        sheet.columns.push_back(*parseFieldRef(name));
    }
    // One empty row: all its cells show the base's values.
    sheet.rows.emplace_back().cells.resize(sheet.columns.size());
    FleetRows rows = applyRows(base->first, sheet, Fleet::kToneMode);
    // The empty sheet path makes loadRecord find no record, and Save asks for a name.
    fleet->open(std::move(sheet), base->first, std::move(rows), QString(), base->second);
    loadRecord();
    show();
    raise();
    activateWindow();
}

void TFleetWindow::openFleet() {
    if (!maySetChangesAside()) {
        return;
    }
    if (const auto chosen = fileDialogs.openFileName(sheetDialog(fleet->sheetFile()))) {
        openFleetFile(*chosen);
    }
}

bool TFleetWindow::openFleetFile(const QString& path) {
    // Asked again because the recent-files menu reaches this directly. After openFleet, changes
    // are already saved or discarded, so this returns at once.
    if (!maySetChangesAside()) {
        return false;
    }
    SheetFileRead read = readSheetFile(path);
    if (!read.sheet) {
        messages.exclamation(read.error);
        return false;
    }
    // A base named by the record is loaded directly. If it fails, a new one is chosen and written
    // to the record. If the record names none, the choice is left to be recorded at the next save.
    QString basePath = recordedBase(path);
    std::optional<ConfigImage> base;
    if (!basePath.isEmpty()) {
        QString error;
        base = loadBaseTable(basePath, error);
        if (!base) {
            // The record names a base that moved or went: another is chosen
            // and named in the record from now on.
            messages.exclamation(
                QCoreApplication::translate("TFleetWindow",
                                            "The record of %1 names the base table file %2, "
                                            "which cannot be used: %3\nChoose the table file "
                                            "its rows start from.")
                    .arg(QFileInfo(path).fileName(), basePath, error));
            if (auto chosen = chooseBase()) {
                base = chosen->first;
                basePath = chosen->second;
                if (const QString recordError = recordBase(path, basePath);
                    !recordError.isEmpty()) {
                    messages.exclamation(recordError);
                }
            }
        }
    } else {
        messages.information(
            QCoreApplication::translate("TFleetWindow",
                                        "%1 names no base table file yet: choose the table "
                                        "file its rows start from.")
                .arg(QFileInfo(path).fileName()));
        if (auto chosen = chooseBase()) {
            base = chosen->first;
            basePath = chosen->second;
        }
    }
    // Any cancelled or failed choice opens nothing and leaves the current fleet as it was.
    if (!base) {
        return false;
    }
    FleetRows rows = applyRows(*base, *read.sheet, Fleet::kToneMode);
    // A single row the base refuses refuses the whole sheet.
    if (rows.error) {
        messages.exclamation(QFileInfo(path).fileName() + QStringLiteral(": ") +
                             coreText(rows.error->message));
        return false;
    }
    fleet->open(std::move(*read.sheet), *base, std::move(rows), path, basePath);
    loadRecord();
    RecentFiles::add(path, RecentFiles::Kind::Fleet);
    show();
    raise();
    activateWindow();
    return true;
}

bool TFleetWindow::save() {
    if (fleet->sheetFile().isEmpty()) {
        return saveAs();
    }
    return saveTo(fleet->sheetFile());
}

bool TFleetWindow::saveAs() {
    const auto chosen = fileDialogs.saveFileName(sheetDialog(fleet->sheetFile()));
    return chosen && saveTo(*chosen);
}

bool TFleetWindow::encodingAgreed(const QString& path) {
    const auto lacked = characterOutsideEncoding(fleet->model().sheet());
    if (!lacked) {
        return true;
    }
    FleetModel& model = fleet->model();
    const QString column =
        model.headerData(lacked->column, Qt::Horizontal, Qt::DisplayRole).toString();
    // Row 0 is the header line, so sheet row n is model row n-1.
    const QString cell = lacked->row == 0
                             ? QCoreApplication::translate("TFleetWindow", "the header")
                             : qText(rowTitle(lacked->row, model.cellText(lacked->row - 1, 0), coreLookup)) +
                                   QStringLiteral(", ") + column;
    if (messages.askYesNo(
            QCoreApplication::translate(
                "TFleetWindow", "%1 is saved in Windows-1252, which has no character \"%2\" (%3).\n"
                                "Save it in UTF-8 instead? A spreadsheet must then open it as "
                                "UTF-8.\nNo keeps Windows-1252: change the cell, then save.")
                .arg(QFileInfo(path).fileName(), qText(escaped(lacked->character)), cell))) {
        // Yes switches this and every later save to UTF-8 with a BOM.
        model.setEncoding(SheetEncoding::Utf8WithBom);
        return true;
    }
    // No moves the cursor to the offending cell; a header character has no cell to go to.
    if (lacked->row > 0) {
        ui->tblFleet->setCurrentIndex(model.index(lacked->row - 1, lacked->column));
    }
    return false;
}

bool TFleetWindow::saveTo(const QString& path) {
    if (!encodingAgreed(path)) {
        return false;
    }
    const SheetSave saved = saveSheetFile(path, fleet->model().sheet());
    if (saved.readOnly) {
        // A read-only file offers Save As, and the result of that save is what this returns.
        return messages.askToSaveAs(
                   QFileInfo(path).fileName() +
                   QCoreApplication::translate("TFleetWindow",
                                               " is read-only.\nSave the fleet under another "
                                               "name?")) &&
               saveAs();
    }
    if (!saved.error.isEmpty()) {
        messages.exclamation(saved.error);
        return false;
    }
    // Steps after a successful write: mark the fleet saved, list it in recents, name the base in
    // the record beside the new path, and reload that record. A Save As may point to a different
    // record.
    fleet->markSaved(path);
    RecentFiles::add(path, RecentFiles::Kind::Fleet);
    if (const QString recordError = recordBase(path, fleet->baseFile()); !recordError.isEmpty()) {
        messages.exclamation(recordError);
    }
    loadRecord();
    return true;
}

std::optional<ConfigImage> TFleetWindow::loadBase(const QString& path) {
    QString error;
    auto base = loadBaseTable(path, error);
    if (!base) {
        messages.exclamation(error);
    }
    return base;
}

std::optional<std::pair<ConfigImage, QString>> TFleetWindow::chooseBase() {
    const auto chosen = fileDialogs.openFileName(tableDialog());
    if (!chosen) {
        return std::nullopt;
    }
    const auto base = loadBase(*chosen);
    if (!base) {
        return std::nullopt;
    }
    // The absolute path keeps the record's base line valid whatever the working folder.
    return std::pair(*base, QFileInfo(*chosen).absoluteFilePath());
}

void TFleetWindow::changeBase() {
    if (const auto base = chooseBase()) {
        if (const auto refused = fleet->changeBase(base->first, base->second)) {
            messages.exclamation(coreText(*refused));
        }
    }
}

void TFleetWindow::enterCell(const QModelIndex& cell, const std::string& text) {
    if (const auto refused = fleet->enterCell(cell.row(), cell.column(), text)) {
        showRefusal(*refused);
    }
}

// A message box opened while the editor closes would take the focus from a
// view in the middle of its work: it waits for the view to be done.
void TFleetWindow::showRefusal(const CoreMessage& message) {
    // The text is built now; the box waits for the next turn of the event loop.
    QTimer::singleShot(0, this, [this, text = coreText(message)] { messages.exclamation(text); });
}

int TFleetWindow::currentRow() const {
    return ui->tblFleet->currentIndex().row();
}

void TFleetWindow::selectRow(int row) {
    // The current column is kept; with no current cell, column 0 is used.
    const QModelIndex cell =
        fleet->model().index(row, std::max(0, ui->tblFleet->currentIndex().column()));
    ui->tblFleet->setCurrentIndex(cell);
    ui->tblFleet->scrollTo(cell);
}

void TFleetWindow::addRow(bool duplicate) {
    const int row = currentRow();
    if (duplicate && row < 0) {
        return;
    }
    // With no current row, the new row is appended. Otherwise it goes just after the current one,
    // so current row 2 puts the new row at 3. Duplicating copies the current row's label and
    // cells.
    const int at = row < 0 ? fleet->model().rowCount() : row + 1;
    fleet->addRow(at, duplicate ? fleet->model().sheet().rows[static_cast<std::size_t>(row)]
                                : PagerRow{});
    selectRow(at);
}

void TFleetWindow::deleteRow() {
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    fleet->deleteRow(row);
    if (fleet->model().rowCount() > 0) {
        // The same index stays selected, or the new last row when the deleted row was last.
        selectRow(std::min(row, fleet->model().rowCount() - 1));
    }
}

void TFleetWindow::addColumn() {
    const FleetModel& model = fleet->model();
    std::vector<FieldRef> offered;
    // Fields are offered that have a caption, are not yet a column, and take their own base value
    // back in tone mode. Fields the sheet could not set are left out.
    for (const FieldRef& ref : allFieldRefs()) {
        if (fieldCaption(ref).empty() || model.columnOf(ref) >= 0) {
            continue;
        }
        // The fields set takes: the base's own value is taken back.
        ConfigImage image = model.base();
        const FieldAssignment same{ref, fieldCellText(image, ref)};
        if (enterFields(image, std::span(&same, 1), Fleet::kToneMode).accepted) {
            offered.push_back(ref);
        }
    }
    if (const auto ref = chooseColumn(*this, offered)) {
        fleet->addColumn(*ref);
        // The new column goes last, so the view scrolls to it.
        ui->tblFleet->scrollTo(model.index(std::max(0, currentRow()), model.columnCount() - 1));
    }
}

void TFleetWindow::removeColumn() {
    const int column = ui->tblFleet->currentIndex().column();
    // fieldOf gives nothing for the label column or no current cell, so neither can be removed.
    if (fleet->model().fieldOf(column)) {
        fleet->removeColumn(column);
    }
}

void TFleetWindow::useBaseValue() {
    const QModelIndex cell = ui->tblFleet->currentIndex();
    if (cell.isValid() && cell.column() > 0) {
        // An empty cell means the row takes the base's value.
        enterCell(cell, std::string());
    }
}

void TFleetWindow::sortBy(int column, Qt::SortOrder order) {
    if (column >= 0 && column < fleet->model().columnCount()) {
        fleet->sort(column, order);
    }
}

bool TFleetWindow::mainWindowFree() {
    if (mainWindow.boardCommandRunning()) {
        messages.exclamation(QCoreApplication::translate(
            "TFleetWindow",
            "The main window is busy with the pager: try again when its command has ended."));
        return false;
    }
    return true;
}

void TFleetWindow::openRowInMainWindow() {
    const int row = currentRow();
    if (row < 0 || !mainWindowFree()) {
        return;
    }
    // The image starts zeroed and is filled with the base plus the row's values. The row's label
    // goes with it as the name.
    ConfigImage image{};
    fleet->model().rowConfiguration(row, image);
    const QString what = QCoreApplication::translate("TFleetWindow", "Open Row %1").arg(row + 1);
    if (mainWindow.takeConfiguration(image, what, qText(fleet->model().cellText(row, 0)))) {
        mainWindow.show();
        mainWindow.raise();
        mainWindow.activateWindow();
    }
}

void TFleetWindow::takeRowFromMainWindow() {
    // The main window must be free, and its entry must end, before its configuration is read.
    if (!mainWindowFree() || !mainWindow.endEntry()) {
        return;
    }
    if (const auto refused = fleet->addRowOf(mainWindow.configImage())) {
        messages.exclamation(coreText(*refused));
        return;
    }
    selectRow(fleet->model().rowCount() - 1);
}

void TFleetWindow::takeBaseFromMainWindow() {
    if (!mainWindowFree() || !mainWindow.endEntry()) {
        return;
    }
    // The base must be a file on disk, because the record names bases by path.
    const QString file = mainWindow.tableFileHoldingImage();
    if (file.isEmpty()) {
        messages.exclamation(QCoreApplication::translate(
            "TFleetWindow",
            "The main window's configuration is not saved as it is: save it to a table file "
            "first, then take it as the base."));
        return;
    }
    if (const auto base = loadBase(file)) {
        if (const auto refused = fleet->changeBase(*base, QFileInfo(file).absoluteFilePath())) {
            messages.exclamation(coreText(*refused));
        }
    }
}

// The record beside the sheet counts the sheet's rows as saved: a changed or
// unsaved fleet is saved first.
void TFleetWindow::programFleet() {
    if (!mainWindowFree()) {
        return;
    }
    if (fleet->isChanged() || fleet->sheetFile().isEmpty()) {
        messages.exclamation(QCoreApplication::translate(
            "TFleetWindow",
            "Save the fleet first: its record beside the sheet follows the saved rows."));
        return;
    }
    const FleetModel& model = fleet->model();
    // checkRows gives one image per row, or the first row's error.
    const SheetImages images = checkRows(model.base(), model.sheet(), Fleet::kToneMode);
    if (images.error) {
        messages.exclamation(coreText(images.error->message));
        return;
    }
    // As px520-cli writes an overlapping sheet only with --allow-overlap.
    const TonePlanCheck& plan = model.planCheck();
    // Only a plan with overlaps asks; the last summary line states them.
    if (plan.overlaps > 0 &&
        !messages.askYesNo(qText(planSummaryLines(plan, images.images.size(), coreLookup).back()) +
                           QCoreApplication::translate(
                               "TFleetWindow",
                               "\nSome pagers would alert on another pager's call. Program the "
                               "fleet all the same?"))) {
        return;
    }
    std::vector<FleetPager> pagers;
    for (std::size_t row = 0; row < images.images.size(); ++row) {
        // Pagers are numbered from 1, matching the row heads and the record.
        pagers.push_back(
            {static_cast<int>(row) + 1, model.sheet().rows[row].label, images.images[row]});
    }
    const std::string port = mainWindow.handOverPort();
    // An empty name means no port is chosen in the main window.
    if (port.empty()) {
        messages.exclamation(QCoreApplication::translate(
            "TFleetWindow", "Choose the programmer board's port in the main window first."));
        return;
    }
    TFleetProgramDialog dialog(std::move(pagers), recordPathFor(fleet->sheetFile().toStdString()),
                               fleet->baseFile().toStdString(), port, messages,
                               mainWindow.linkTiming(), this);
    // The dialog is modal. Reloading the record afterwards shows the new results in the row heads.
    dialog.exec();
    loadRecord();
}

PrintDocument TFleetWindow::printedFleet() const {
    const FleetModel& model = fleet->model();
    const QString& file = fleet->sheetFile();
    std::optional<FleetRecord> record;
    // A record is read only for a saved sheet, and is dropped if it will not load.
    if (!file.isEmpty()) {
        record.emplace(recordPathFor(file.toStdString()));
        if (!record->load()) {
            record.reset();
        }
    }
    std::vector<FleetPrintRow> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        FleetPrintRow printed{row + 1, model.cellText(row, 0),
                              model.rowPlans()[static_cast<std::size_t>(row)], std::nullopt};
        if (record) {
            ConfigImage image{};
            model.rowConfiguration(row, image);
            // A row's result is the last record line matching its number, label and configuration
            // digest, so a row changed since programming prints no result.
            if (const FleetRecordLine* line =
                    record->last(printed.row, printed.label, recordDigest(image))) {
                printed.record = *line;
            }
        }
        rows.push_back(std::move(printed));
    }
    const QString title = file.isEmpty()
                              ? QCoreApplication::translate("TFleetWindow", "Untitled fleet")
                              : QFileInfo(file).fileName();
    // The job names the sheet file and the base file, empty when there is none, and when it was
    // printed.
    const FleetPrintJob job{
        file.isEmpty() ? std::string() : QFileInfo(file).fileName().toStdString(),
        fleet->baseFile().isEmpty() ? std::string()
                                    : QFileInfo(fleet->baseFile()).fileName().toStdString(),
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString()};
    return fleetDocument(title.toStdString(), rows, job, coreLookup);
}

void TFleetWindow::closeEvent(QCloseEvent* event) {
    if (!maySetChangesAside()) {
        // A cancelled save question keeps the window open.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
