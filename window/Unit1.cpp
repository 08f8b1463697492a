/*
 * Builds the main window: the generated form, the image document, the field editor, the status bar
 * panels the transfers show in, the menus and the other dialogs, then the pager operations over
 * the document's image. It passes menu keys on past focused controls, clears the tone targets when
 * the pointer moves over bare background, switches between modify and write modes, and shows which
 * file Save writes and where the image came from. FormShow runs once, after the window is first on
 * screen.
 */
#include "window/Unit1.h"

#include "dialogs/About.h"
#include "dialogs/Decoderpwd.h"
#include "dialogs/Fmboardtest.h"
#include "dialogs/Fmfreq.h"
#include "dialogs/Fmhelp.h"
#include "dialogs/LinkLabel.h"
#include "dialogs/Messages.h"
#include "link/Operations.h"
#include "model/DefaultImage.h"
#include "model/TableFile.h"
#include "ui_Unit1.h"
#include "window/AccessibleControls.h"
#include "window/ElidedLabel.h"
#include "window/LanguageMenu.h"
#include "window/BoundControls.h"
#include "window/FieldEditor.h"
#include "window/FieldFocus.h"
#include "window/FileDialogs.h"
#include "window/ImageDocument.h"
#include "window/MenuKeys.h"
#include "window/QtText.h"
#include "window/RecentFiles.h"
#include "window/TEdit.h"
#include "window/WindowLayout.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

// Seven seconds, given to every control that has a tool tip.
inline constexpr int kHintShowMs = 7000;

// The column heads and the group calls' boxes line up with the fields of
// the call rows, whose widths follow the font. A row's spacing does not
// follow a spacer.
void alignCallColumns(Ui::TForm1& ui) {
    // The indent is where the first field of a call row starts: the row panel's frame, the
    // layout's left margin, the call label's width and one spacing.
    const QLayout& row = *ui.panCall1->layout();
    const int spacing = row.spacing();
    const int indent = ui.panCall1->frameWidth() + row.contentsMargins().left() +
                       ui.lblCall1->sizeHint().width() + spacing;
    ui.headIndent->changeSize(indent, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // Each head is at least as wide as the field under it, taken from that edit's size hint.
    ui.Label4->setMinimumWidth(ui.edtT11->sizeHint().width());
    ui.Label11->setMinimumWidth(ui.edtT21->sizeHint().width());
    // Each gap stands for one second-tone field plus the spacing after it, so the group calls'
    // boxes fall under the same columns.
    for (QSpacerItem* gap : {ui.tone2Gap1, ui.tone2Gap2}) {
        gap->changeSize(ui.edtT21->sizeHint().width() + spacing, 0, QSizePolicy::Fixed,
                        QSizePolicy::Minimum);
    }
    // Changing a spacer's size does not lay anything out again by itself; the three layouts are
    // invalidated to take the new sizes.
    ui.layToneHeads->invalidate();
    ui.panGCall1->layout()->invalidate();
    ui.panGCall2->layout()->invalidate();
}

} // namespace

TForm1::TForm1(Messages& messageSink, FileDialogs& dialogs, PortLister ports, LinkTiming timing,
               QWidget* parent)
    : QMainWindow(parent), TransferView(messageSink), ui(std::make_unique<Ui::TForm1>()),
      messages(messageSink),
      fileDialogs(dialogs), listPorts(std::move(ports)), boardTiming(timing) {
    accessibleControls::install();
    ui->setupUi(this);
    printUnits(*this);
    setWindowTitle(qText(kWindowCaption));
    scrollControls(*this);
    fieldFocus = new FieldFocus(*this, *ui->edtNull, messages);
    // The document starts from defaultImage() under kDefaultTableName; its callback redraws the
    // whole image through showImage.
    document = new ImageDocument(
        defaultImage(), QString::fromLatin1(kDefaultTableName), [this] { showImage(); }, this);
    // The editor gets the mode and the opening of the tone table as callbacks, so it asks the
    // radio button at each use rather than holding a copy.
    editor = std::make_unique<FieldEditor>(
        *this, *document, *fieldFocus, messages, [this] { return standardMode(); },
        [this] { openToneTable(); });

    returnKeysAfterMenus(*this);

    // The separator of the File menu carries its name too.
    for (QAction* action : ui->FileF1->actions()) {
        if (action->isSeparator()) {
            action->setObjectName(QStringLiteral("N1"));
        }
    }
    const QStyle* look = style();
    ui->OpenO1->setIcon(look->standardIcon(QStyle::SP_DialogOpenButton));
    ui->SaveS1->setIcon(look->standardIcon(QStyle::SP_DialogSaveButton));
    ui->SaveAs1->setIcon(look->standardIcon(QStyle::SP_DriveFDIcon));
    ui->ExitE1->setIcon(look->standardIcon(QStyle::SP_DialogCloseButton));
    ui->Write1->setIcon(look->standardIcon(QStyle::SP_ArrowUp));
    ui->Read1->setIcon(look->standardIcon(QStyle::SP_ArrowDown));

    // Tone fields get the system's fixed-pitch font before alignCallColumns, whose widths read the
    // edits' size hints and so depend on the font.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (const BoundControl& control : editor->boundControls().all()) {
        if (control.ref.def->kind == FieldKind::Tone) {
            control.widget->setFont(fixed);
        }
    }
    alignCallColumns(*ui);
    layOutPages(*ui->PageControl1);

    const StatusPanels panels = buildStatusBar(*ui->StatusBar1);
    // The window keeps the progress bar and the file name panel for itself too; the transfers get
    // them with the status bar's padding kept.
    PB1 = panels.progress;
    statusFileName = panels.fileName;
    showTransfersIn(*panels.status, *PB1, statusFileName, StatusPadding::Kept);
    statusOrigin = panels.origin;

    ui->Read1->setEnabled(true);
    ui->Verify1->setEnabled(true);
    ui->Advance2->setEnabled(true);
    ui->About2->setEnabled(true);

    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
    // The fourth tab stays hidden until setAdvanceUnlocked shows it.
    ui->PageControl1->setTabVisible(ui->PageControl1->indexOf(ui->TabSheet4), false);

    // Mouse tracking makes move events arrive with no button held; eventFilter turns them into
    // FormMouseMove.
    for (QWidget* area : pointerAreas()) {
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
    // F9 goes through FormShortCut, which acts on it only in standard mode and only when a tone
    // target is set.
    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    connect(f9, &QShortcut::activated, this, [this] { FormShortCut(Qt::Key_F9); });

    // Its width stays the strip's however long the paths it lists.
    ui->cboPort->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    wireMenus();
    buildEditMenu();
    buildRecentMenu();
    addLanguageMenu(*ui->Advance1, messages);

    // A line edit takes Ctrl+E as "end of line"; the menu's keys stay the
    // window's whichever control has the focus (the sink takes it from code).
    for (QWidget* control : ui->centralWidget->findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus || control == ui->edtNull) {
            control->installEventFilter(this);
        }
    }

    placeOnScreen(*this);

    // FormCreate writes the version tag into the image and redraws it, so the document is marked
    // unchanged after it; the operations are built afterwards, with the tag in place.
    FormCreate();
    document->markUnchanged();
    showFileOrigin();
    // The operations get a callback that runs Qt's pending events.
    operations = std::make_unique<PagerOperations>(commPort, *this, document->image(),
                                                   document->versionTag(), timing,
                                                   [] { QCoreApplication::processEvents(); });

    // The other windows of the run, in their fixed order.
    aboutBox = new TAboutBox(this);
    toneTable = new TForm2(editor->toneColumns(), this);
    resetHelp = new TfrmHelp(this);
    splash = new TForm3(this);
    advanceLock = new TForm4(*this, messages, this);
    for (QWidget* window : std::initializer_list<QWidget*>{this, aboutBox, toneTable, resetHelp,
                                                           splash, advanceLock}) {
        accessibleControls::describe(*window);
    }
}

TForm1::~TForm1() {
    // Runs while the widgets it works with still exist: ui and the child widgets are destroyed
    // only after this body.
    fieldFocus->shutDown();
}

void TForm1::FormCreate() {
    PB1->setMaximum(0);
    PB1->setValue(0);
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (!widget->toolTip().isEmpty()) {
            widget->setToolTipDuration(kHintShowMs);
        }
    }
    portNames.clear();
    // The folder the program started in is where the file dialogs open and what Save As shortens
    // shown names against.
    startDirectory = QDir::currentPath();
    // The tag is made from the window caption and written into the image before the first display.
    document->versionTag() = makeVersionTag(kWindowCaption);
    storeVersionTag(document->image(), document->versionTag());
    showImage();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // shownOnce keeps FormShow from running again when the window is hidden and shown.
    if (!shownOnce) {
        shownOnce = true;
        // After the window is on screen, so that its messages have a parent to sit on.
        QTimer::singleShot(0, this, &TForm1::FormShow);
    }
}

void TForm1::wireMenus() {
    // The tip shows the whole chosen port name as plain text, since the box keeps its width.
    connect(ui->cboPort, &QComboBox::currentIndexChanged, this,
            [this] { ui->cboPort->setToolTip(plainToolTip(ui->cboPort->currentText())); });
    connect(ui->RBtModify, &QRadioButton::clicked, this, &TForm1::RBtModifyClick);
    connect(ui->RBtWrite, &QRadioButton::clicked, this, &TForm1::RBtWriteClick);
    connect(ui->OpenO1, &QAction::triggered, this, &TForm1::OpenO1Click);
    connect(ui->SaveS1, &QAction::triggered, this, &TForm1::SaveS1Click);
    connect(ui->SaveAs1, &QAction::triggered, this, &TForm1::SaveAs1Click);
    connect(ui->Print1, &QAction::triggered, this, &TForm1::Print1Click);
    connect(ui->ExportPdf1, &QAction::triggered, this, &TForm1::ExportPdf1Click);
    connect(ui->ExitE1, &QAction::triggered, this, &TForm1::ExitE1Click);
    connect(ui->Read1, &QAction::triggered, this, &TForm1::Read1Click);
    connect(ui->Write1, &QAction::triggered, this, &TForm1::Write1Click);
    connect(ui->Verify1, &QAction::triggered, this, &TForm1::Verify1Click);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->cboPort, &TComboBox::dropDown, this, &TForm1::cboPortDropDown);
    connect(ui->Advance2, &QAction::triggered, this, &TForm1::Advance2Click);
    connect(ui->About2, &QAction::triggered, this, &TForm1::About2Click);
    connect(LinkLabel::attach(*ui->lblHelp), &LinkLabel::clicked, this, &TForm1::lblHelpClick);
}

bool TForm1::standardMode() const {
    return ui->radStandard->isChecked();
}

ConfigImage& TForm1::configImage() {
    return document->image();
}

const QString& TForm1::currentSaveFileName() const {
    return document->saveFileName();
}

const std::array<int, 3>& TForm1::toneTargets() const {
    return editor->toneColumns().targets();
}

void TForm1::showImage() {
    editor->displayImage();
}

void TForm1::focusToNull() {
    fieldFocus->focusToSink();
}

void TForm1::setAdvanceUnlocked(bool unlocked) {
    // Unlocking shows the fourth tab and disables the item that asks for the unlock; locking does
    // the reverse.
    ui->PageControl1->setTabVisible(ui->PageControl1->indexOf(ui->TabSheet4), unlocked);
    ui->Advance2->setEnabled(!unlocked);
}

void TForm1::runModal(QDialog& dialog) {
    dialog.exec();
    // Some platforms leave the main window inactive when a modal window closes.
    activateWindow();
}

void TForm1::openToneTable() {
    runModal(*toneTable);
}

void TForm1::Advance2Click() {
    runModal(*advanceLock);
}

void TForm1::About2Click() {
    runModal(*aboutBox);
}

void TForm1::lblHelpClick() {
    runModal(*resetHelp);
}

void TForm1::FormShortCut(int key) {
    // F2 to F4 belong to the menu; only F9 is acted on here.
    if (key != Qt::Key_F9 || !standardMode()) {
        return;
    }
    // The table opens only while a tone field has pointed a column at its call.
    if (editor->toneColumns().targetSet()) {
        openToneTable();
    }
}

// Undo and redo are left out: while a field's text is typed they are the field's.
bool TForm1::isMenuKey(const QKeyEvent& key) const {
    const QKeySequence pressed(key.keyCombination());
    const auto items = findChildren<QAction*>();
    return std::any_of(items.begin(), items.end(), [&pressed](const QAction* item) {
        const bool editing = item->objectName() == QLatin1String("Undo1") ||
                             item->objectName() == QLatin1String("Redo1");
        return !editing && !item->shortcut().isEmpty() && item->shortcut() == pressed;
    });
}

std::array<QWidget*, 5> TForm1::pointerAreas() const {
    return {ui->centralWidget, ui->GroupBox2, ui->GroupBox7, ui->GroupBox5, ui->GroupBox3};
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && isMenuKey(*static_cast<QKeyEvent*>(event))) {
        // Not accepted: the key goes to the menu, not to the control.
        event->ignore();
        // Returning true keeps the control from handling the override and accepting the key
        // itself.
        return true;
    }
    const auto areas = pointerAreas();
    // Move events count only from the five pointer areas; the other filtered controls fall
    // through.
    if (event->type() == QEvent::MouseMove &&
        std::find(areas.begin(), areas.end(), watched) != areas.end()) {
        auto* area = static_cast<QWidget*>(watched);
        const auto* move = static_cast<QMouseEvent*>(event);
        // Only the bare background counts, not the controls on it.
        if (area->childAt(move->position().toPoint()) == nullptr) {
            FormMouseMove();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormMouseMove() {
    // Moving off the fields forgets the tone targets, hides the prompt and parks the focus on the
    // sink.
    editor->toneColumns().clearTargets();
    focusToNull();
}

std::vector<QWidget*> TForm1::editingControls() const {
    // The three fixed controls come first, then every bound control that is not a label.
    std::vector<QWidget*> controls{ui->cboPort, ui->edtNull, ui->edtKB270Ver};
    for (const BoundControl& control : editor->boundControls().all()) {
        if (qobject_cast<QLabel*>(control.widget) == nullptr) {
            controls.push_back(control.widget);
        }
    }
    return controls;
}

void TForm1::RBtModifyClick() {
    // Modify mode enables the three fixed controls again; the editor decides which bound controls
    // follow, and Write stays off.
    for (QWidget* control :
         std::initializer_list<QWidget*>{ui->cboPort, ui->edtNull, ui->edtKB270Ver}) {
        control->setEnabled(true);
    }
    editor->enableForModifyMode();
    ui->Write1->setEnabled(false);
}

void TForm1::RBtWriteClick() {
    for (QWidget* control : editingControls()) {
        control->setEnabled(false);
    }
    // After the editing controls are disabled, only the version field and the sink stay usable,
    // and Write is enabled.
    ui->edtVersion->setEnabled(true);
    ui->edtNull->setEnabled(true);
    ui->Write1->setEnabled(true);
}

void TForm1::buildEditMenu() {
    auto* edit = new QMenu(QCoreApplication::translate("TForm1", "&Edit"), ui->MainMenu1);
    edit->setObjectName(QStringLiteral("Edit1"));
    ui->MainMenu1->insertMenu(ui->Pager1->menuAction(), edit);
    // The undo stack's own actions follow its state, enabling themselves and naming the step they
    // would take.
    QAction* undo = document->undoStack().createUndoAction(
        edit, QCoreApplication::translate("TForm1", "&Undo"));
    // These object names are how isMenuKey leaves the two keys to a field being typed in.
    undo->setObjectName(QStringLiteral("Undo1"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = document->undoStack().createRedoAction(
        edit, QCoreApplication::translate("TForm1", "&Redo"));
    redo->setObjectName(QStringLiteral("Redo1"));
    // Redo takes both Ctrl+Shift+Z and Ctrl+Y.
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(undo);
    edit->addAction(redo);

    connect(document, &ImageDocument::changedStateChanged, this, &TForm1::showChangedState);
    connect(document, &ImageDocument::fileOriginChanged, this, &TForm1::showFileOrigin);
}

void TForm1::buildRecentMenu() {
    recentMenu = new QMenu(QCoreApplication::translate("TForm1", "Open &Recent"), ui->FileF1);
    recentMenu->setObjectName(QStringLiteral("OpenRecent1"));
    // Open Recent sits just above Save; its items are built anew each time it is about to show, so
    // files removed since are left out.
    ui->FileF1->insertMenu(ui->SaveS1, recentMenu);
    connect(recentMenu, &QMenu::aboutToShow, this, &TForm1::fillRecentFiles);
    enableRecentMenu();
    setAcceptDrops(true);
}

// "Save: default.tbl · opened b.tbl"; the file the image came from is named
// only where it is not the one Save writes.
void TForm1::showFileOrigin() {
    const QString& saveFileName = document->saveFileName();
    const QString& imageFile = document->originFile();
    QString text =
        QCoreApplication::translate("TForm1", "Save: ") + QFileInfo(saveFileName).fileName();
    // Comparing QFileInfo objects matches one file named by different paths: save a.tbl with
    // origin a.tbl gives "Save: a.tbl (opened)", origin b.tbl gives "Save: a.tbl · opened b.tbl",
    // and no origin after a read names the pager.
    if (!imageFile.isEmpty() && QFileInfo(imageFile) == QFileInfo(saveFileName)) {
        text += QCoreApplication::translate("TForm1", " (opened)");
    } else if (!imageFile.isEmpty()) {
        text += QCoreApplication::translate("TForm1", " \u00B7 opened ") +
                QFileInfo(imageFile).fileName();
    } else if (document->cameFromPager()) {
        text += QCoreApplication::translate("TForm1", " \u00B7 read from the pager");
    }
    statusOrigin->setFullText(text);
}

bool TForm1::endEntryForTransfer() {
    QWidget* focus = QApplication::focusWidget();
    // No focus, the sink already, or a widget outside this window: there is no entry to end, so
    // the transfer may go on.
    if (focus == nullptr || focus == ui->edtNull || !isAncestorOf(focus)) {
        return true;
    }
    fieldFocus->focusToSink();
    // The field's exit rule runs just after the focus has moved.
    QApplication::processEvents();
    // False when the focus ended elsewhere, as when a field's exit rule holds it; the caller then
    // does not go on.
    return QApplication::focusWidget() == ui->edtNull;
}
