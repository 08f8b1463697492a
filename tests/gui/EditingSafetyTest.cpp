// Editing that loses nothing unasked: the changed marker, the question before
// changes are closed or replaced, undo and redo of stored changes, editing
// commands in fields, recent files and dropped files, on the real window.

#include "SettingsDriver.h"
#include "WrittenPager.h"
#include "../support/FileSizeLimit.h"

#include "model/ByteMap.h"
#include "model/DefaultImage.h"
#include "model/TableFile.h"
#include "model/TableSave.h"
#include "model/VersionTag.h"
#include "sim/BoardEmulator.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// The title with no changed marker. The tests compare the window title with this text and with
// this text plus '*'.
const QString kCaption = QStringLiteral("PX520 V3.8.2");

// The raw image bytes, for comparing with a file that Save wrote.
QByteArray bytesOf(const ConfigImage& image) {
    return {reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size())};
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives empty bytes, which differ from any image.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A table file holding the window's default image with one battery save.
QString tableWith(const QDir& folder, const QString& name, std::uint8_t batterySave) {
    ConfigImage image = defaultImage();
    // The tag made from the window caption goes into the image before the battery save is set.
    storeVersionTag(image, makeVersionTag(kWindowCaption));
    image[field::BS_Period] = batterySave;
    const QString path = folder.filePath(name);
    if (saveTableFile(path.toStdString(), image) != 0) {
        // qFatal ends the run, since every later step of the calling test needs this file.
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

void openWithCtrlO(WindowFixture& f, const QString& path) {
    // The path is queued before the key, so the file dialog that Ctrl+O may open takes it as its
    // answer.
    f.dialogs.answers = {path};
    QTest::keyClick(&f.window(), Qt::Key_O, Qt::ControlModifier);
    f.settle();
}

void undo(WindowFixture& f) {
    // Actions are found by object name. settle lets the window finish updating before the caller
    // compares bytes or fields.
    f.find<QAction>("Undo1")->trigger();
    f.settle();
}

void redo(WindowFixture& f) {
    f.find<QAction>("Redo1")->trigger();
    f.settle();
}

} // namespace

class EditingSafetyTest : public QObject {
    Q_OBJECT

private slots:
    // The title marks changes and nothing else; typing the old value back
    // is no change.
    void titleMarksChangesByTheBytes() {
        WindowFixture f;
        TForm1& w = f.window();
        QCOMPARE(w.windowTitle(), kCaption);
        // The field starts at 15, so 20 is a change and typing 15 back restores the stored bytes.
        f.typeAndTab(f.edit("edtBS_Period"), QStringLiteral("20"));
        QCOMPARE(w.windowTitle(), kCaption + QLatin1Char('*'));
        f.typeAndTab(f.edit("edtBS_Period"), QStringLiteral("15"));
        QCOMPARE(w.windowTitle(), kCaption);
        // Neither entry raised a message.
        QVERIFY(f.messages.shown.empty());
    }

    void statusPanelSaysWhereSaveWritesAndWhereTheImageCameFrom() {
        WindowFixture f;
        auto* panel = f.find<QLabel>("StatusPanel3");
        // A fresh window saves to default.tbl.
        QCOMPARE(panel->toolTip(), QStringLiteral("Save: default.tbl"));
        openWithCtrlO(f, tableWith(f.workFolder(), QStringLiteral("b.tbl"), 20));
        // Opening another file names it beside the Save target without moving the target, and the
        // title stays unmarked.
        QCOMPARE(panel->toolTip(), QStringLiteral("Save: default.tbl \u00B7 opened b.tbl"));
        QCOMPARE(f.window().windowTitle(), kCaption);
        // A file of the same name elsewhere is not the one Save writes.
        QTemporaryDir elsewhere;
        // Only the name matches the Save target; it is shown as the opened file, not as the file
        // Save writes.
        openWithCtrlO(f, tableWith(QDir(elsewhere.path()), QStringLiteral("default.tbl"), 21));
        QCOMPARE(panel->toolTip(), QStringLiteral("Save: default.tbl \u00B7 opened default.tbl"));
    }

    // Closing with a change asks once, naming the file Save would write.
    void closingAChangedImageAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        // Each row queues one answer: Cancel keeps the window and writes nothing, Discard closes
        // without a file, and Save closes after writing.
        QTest::newRow("cancel") << static_cast<int>(SaveChoice::Cancel) << false << false;
        QTest::newRow("discard") << static_cast<int>(SaveChoice::Discard) << true << false;
        QTest::newRow("save") << static_cast<int>(SaveChoice::Save) << true << true;
    }
    void closingAChangedImageAsks() {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        WindowFixture f;
        f.typeAndTab(f.edit("edtBS_Period"), QStringLiteral("20"));
        // The question must leave the image as it was, whatever the answer.
        const ConfigImage edited = f.image();
        f.messages.saveAnswers = {static_cast<SaveChoice>(answer)};
        // Ctrl+E is the key that closes the window here.
        f.key(&f.window(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(f.messages.questions.size(), 1);
        QVERIFY(f.messages.questions.front().contains(QStringLiteral("default.tbl")));
        QCOMPARE(f.window().isVisible(), !closed);
        QVERIFY(f.image() == edited);
        // The work folder holds no default.tbl until a Save writes one, so the file's existence
        // tells whether Save ran.
        const QString table = f.workFolder().filePath(QStringLiteral("default.tbl"));
        QCOMPARE(QFile::exists(table), saved);
        if (saved) {
            // The saved file holds exactly the image bytes.
            QCOMPARE(fileBytes(table), bytesOf(edited));
        }
    }

    void unchangedImageClosesWithoutAQuestion() {
        WindowFixture f;
        // 15 is the value the field already holds, so nothing changes and closing asks nothing.
        f.typeAndTab(f.edit("edtBS_Period"), QStringLiteral("15"));
        f.window().close();
        QVERIFY(!f.window().isVisible());
        QVERIFY(f.messages.questions.isEmpty());
    }

    // Open after a change asks first; Cancel keeps the image and asks for
    // no file.
    void openAfterAChangeAsks() {
        WindowFixture f;
        const QString other = tableWith(f.workFolder(), QStringLiteral("b.tbl"), 30);
        f.typeAndTab(f.edit("edtBS_Period"), QStringLiteral("20"));
        const ConfigImage edited = f.image();
        // With no answer queued, the question ends the Open before the file dialog is shown, and
        // the image stays as edited.
        openWithCtrlO(f, other);
        QCOMPARE(f.messages.questions.size(), 1);
        QVERIFY(f.dialogs.asked.empty());
        QVERIFY(f.image() == edited);

        f.messages.saveAnswers = {SaveChoice::Discard};
        openWithCtrlO(f, other);
        // After Discard the Open goes through and loads the file's battery save of 30.
        QCOMPARE(f.image()[field::BS_Period], 30);
        QCOMPARE(f.window().windowTitle(), kCaption);
    }

    // A failed Save answers Cancel: the window stays with its changes.
    void saveThatFailsCancels() {
        WindowFixture f;
        f.typeAndTab(f.edit("edtBS_Period"), QStringLiteral("20"));
        // The Save As path points into a folder that does not exist, so that Save As fails.
        f.dialogs.answers = {f.workFolder().filePath(QStringLiteral("no/such/folder/x.tbl"))};
        f.find<QAction>("SaveAs1")->trigger();
        f.settle();
        // The Save As error is cleared, so only the messages that closing causes are counted.
        f.messages.shown.clear();
        f.messages.saveAnswers = {SaveChoice::Save};
        f.window().close();
        QCOMPARE(f.messages.texts(), QStringList{"Save Error!"});
        QVERIFY(f.window().isVisible());
    }

    // Save writes beside and renames: when the disk fills (a file size limit
    // here, which binds root too) the old file stays whole.
    void saveThatCannotFinishLeavesTheOldFileWhole() {
        WindowFixture f;
        const QString table = tableWith(f.workFolder(), QStringLiteral("default.tbl"), 33);
        const QByteArray before = fileBytes(table);
        f.typeAndTab(f.edit("edtBS_Period"), QStringLiteral("20"));
        {
            // The limit lasts only for this block, so settle and the checks afterwards run without
            // it.
            const FileSizeLimit full(100);
            QTest::keyClick(&f.window(), Qt::Key_S, Qt::ControlModifier);
        }
        f.settle();
        QCOMPARE(f.messages.texts(), QStringList{"Save Error!"});
        // The file on disk keeps its old bytes, and the title stays marked because the change was
        // not saved.
        QCOMPARE(fileBytes(table), before);
        QCOMPARE(f.window().windowTitle(), kCaption + QLatin1Char('*'));
    }

    // Each stored change is one step: an entry, a pick, a switch and an Open;
    // undo restores the bytes before it, redo those after.
    void undoAndRedoEveryStoredChange() {
        WindowFixture f;
        // states[0] is the image before any change; each stored step pushes the bytes after it.
        std::vector<ConfigImage> states{f.image()};
        f.typeAndTab(f.edit("edtBS_Period"), QStringLiteral("20"));
        states.push_back(f.image());
        // The item text has two spaces, exactly as the pick-list shows it.
        pick(f, f.find<QComboBox>("cboReminder"), QStringLiteral("60  Second"));
        states.push_back(f.image());
        click(f, f.find<QCheckBox>("chkDuty2"));
        states.push_back(f.image());
        // This first Open only asks and, with no answer queued, opens nothing, so no state is
        // pushed. The second Open, answered with Discard, loads b.tbl.
        openWithCtrlO(f, tableWith(f.workFolder(), QStringLiteral("b.tbl"), 40));
        f.messages.saveAnswers = {SaveChoice::Discard};
        openWithCtrlO(f, tableWith(f.workFolder(), QStringLiteral("b.tbl"), 40));
        states.push_back(f.image());
        QCOMPARE(f.image()[field::BS_Period], 40);

        // Steps back from the last state to the first and checks the bytes after each undo.
        for (std::size_t i = states.size() - 1; i > 0; --i) {
            undo(f);
            QVERIFY2(f.image() == states[i - 1], qPrintable(QString::number(i)));
        }
        // The fields follow the restored bytes: the period reads 15 again, and with call 2 off its
        // tone field is disabled.
        QCOMPARE(f.edit("edtBS_Period")->text(), QStringLiteral("15"));
        QVERIFY(!f.find<QCheckBox>("chkDuty2")->isChecked());
        QVERIFY(!f.edit("edtT12")->isEnabled());
        for (std::size_t i = 1; i < states.size(); ++i) {
            redo(f);
            QVERIFY2(f.image() == states[i], qPrintable(QString::number(i)));
        }
        QCOMPARE(f.edit("edtBS_Period")->text(), QStringLiteral("40"));
        // Redo returns to the bytes that the Open loaded, so the title is unmarked again.
        QCOMPARE(f.window().windowTitle(), kCaption);
    }

    // A refused entry stores nothing and leaves no step.
    void refusedEntryLeavesNoStep() {
        WindowFixture f;
        // 300 does not fit the byte, so the entry is refused.
        f.typeAndTab(f.edit("edtBS_Period"), QStringLiteral("300"));
        QCOMPARE(f.messages.texts(), QStringList{"Please insert a number between 0 to 255"});
        QVERIFY(!f.find<QAction>("Undo1")->isEnabled());
    }

    // While the text is typed Ctrl+Z undoes the typing; once the entry has
    // ended it undoes the stored change.
    void ctrlZUndoesTypingFirstThenTheStoredChange() {
        WindowFixture f;
        TEdit* period = f.edit("edtBS_Period");
        f.typeAndTab(period, QStringLiteral("20"));
        TEdit* duty = f.edit("edtBS_Duty");
        // Tab moved the focus on to the duty field.
        QCOMPARE(f.focused(), static_cast<QWidget*>(duty));
        f.type(duty, QStringLiteral("7"));
        // The first Ctrl+Z only removes the typed 7; the stored 20 stays.
        f.key(duty, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(duty->text(), QString());
        QCOMPARE(f.image()[field::BS_Period], 20);
        // The second Ctrl+Z undoes the stored change, and the period field shows 15 again.
        f.key(duty, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.image()[field::BS_Period], 15);
        QCOMPARE(period->text(), QStringLiteral("15"));
        f.key(duty, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.image()[field::BS_Period], 20);
        QVERIFY(f.messages.shown.empty());
    }

    // Select all, copy and paste are editing commands, not typed keys; a
    // pasted text is judged when the entry ends.
    void editingCommandsWorkInFields() {
        WindowFixture f;
        TEdit* period = f.edit("edtBS_Period");
        f.enter(period);
        f.type(period, QStringLiteral("25"));
        // Select all and copy act on the typed text before the entry has ended.
        f.key(period, Qt::Key_A, Qt::ControlModifier);
        f.key(period, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("25"));
        // Tab ends the entry, so 25 is stored in the battery save.
        f.key(period, Qt::Key_Tab);
        TEdit* delay = f.edit("edtRFDelay");
        f.enter(delay);
        f.key(delay, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(delay->text(), QStringLiteral("25"));
        f.key(delay, Qt::Key_Tab);
        // The pasted text is stored only once Tab ends the entry.
        QCOMPARE(f.image()[field::RFDelay], 25);
        QVERIFY(f.messages.shown.empty());

        // A pasted text that is not a number is refused when the entry ends, and the earlier value
        // of 25 stays.
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        f.enter(delay);
        f.key(delay, Qt::Key_V, Qt::ControlModifier);
        f.key(delay, Qt::Key_Tab);
        QCOMPARE(f.messages.texts(), QStringList{"'abc' is not a valid integer value."});
        QCOMPARE(f.image()[field::RFDelay], 25);
    }

    // A Read replaces the image: after a change it asks first; undo brings
    // the image before the Read back, without talking to the pager.
    void readAsksAndIsOneStep() {
        const ConfigImage memory =
            writtenPager([](ConfigImage& pager) { pager[field::BS_Period] = 77; });
        BoardEmulator board;
        board.setFirmware(1, 86);
        board.setMemory(memory);
        board.start();
        // The fixture is given the emulated board's port, with a label to show for it.
        WindowFixture f({}, {{board.slavePath(), "emulated board"}});
        f.typeAndTab(f.edit("edtBS_Period"), QStringLiteral("20"));
        const ConfigImage edited = f.image();

        // F3 reads from the pager. After a change it asks first, and with no answer queued it
        // reads nothing and shows no message.
        f.key(&f.window(), Qt::Key_F3);
        QCOMPARE(f.messages.questions.size(), 1);
        QVERIFY(f.messages.shown.empty());
        QVERIFY(f.image() == edited);

        f.messages.saveAnswers = {SaveChoice::Discard};
        f.key(&f.window(), Qt::Key_F3);
        QCOMPARE(f.messages.texts(), QStringList{"Read Success !"});
        QCOMPARE(f.image()[field::BS_Period], 77);
        QCOMPARE(f.window().windowTitle(), kCaption);
        QVERIFY(f.find<QLabel>("StatusPanel3")->toolTip().endsWith("read from the pager"));

        // The board is stopped before undo, so undo can only restore stored bytes and cannot reach
        // the pager.
        board.stop();
        undo(f);
        QVERIFY(f.image() == edited);
        // The edited image differs from what was read, so the title is marked again.
        QCOMPARE(f.window().windowTitle(), kCaption + QLatin1Char('*'));
        redo(f);
        QCOMPARE(f.image()[field::BS_Period], 77);
    }

    void droppedTableFileOpens() {
        WindowFixture f;
        const QString path = tableWith(f.workFolder(), QStringLiteral("dropped.tbl"), 55);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = f.window().rect().center();
        // A drag of a .tbl file is accepted on entering the window.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.window(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.window(), &drop);
        f.settle();
        QCOMPARE(f.image()[field::BS_Period], 55);
        QCOMPARE(f.edit("edtBS_Period")->text(), QStringLiteral("55"));

        QMimeData other;
        other.setUrls({QUrl::fromLocalFile(f.workFolder().filePath("notes.txt"))});
        // A file that is not a table is refused as soon as the drag enters.
        QDragEnterEvent refused(at, Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.window(), &refused);
        QVERIFY(!refused.isAccepted());
    }

    // Files opened or saved are offered again after a restart, newest first;
    // a file that is gone is not.
    void recentFilesSurviveARestart() {
        // The folder outlives both fixtures, so its files still exist after the restart.
        const QTemporaryDir kept;
        const QString first = tableWith(QDir(kept.path()), QStringLiteral("first.tbl"), 21);
        const QString second = tableWith(QDir(kept.path()), QStringLiteral("second.tbl"), 22);
        const QString gone = tableWith(QDir(kept.path()), QStringLiteral("gone.tbl"), 23);
        {
            WindowFixture f;
            // The last file opened, second, must be listed first.
            for (const QString& path : {gone, first, second}) {
                openWithCtrlO(f, path);
            }
        }
        QFile::remove(gone);
        WindowFixture f;
        auto* recent = f.find<QMenu>("OpenRecent1");
        // The list is filled when the menu is about to show, so the signal is sent before its
        // items are read.
        emit recent->aboutToShow();
        const auto items = recent->actions();
        QCOMPARE(items.size(), 2);
        // Items show full paths.
        QCOMPARE(items[0]->text(), second);
        QCOMPARE(items[1]->text(), first);
        // The second item is first.tbl, whose battery save is 21.
        items[1]->trigger();
        f.settle();
        QCOMPARE(f.image()[field::BS_Period], 21);
    }

    // The Edit menu follows File, with the keys desktop programs use.
    void editMenuFollowsFile() {
        WindowFixture f;
        const auto menus = f.window().menuBar()->actions();
        QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("FileF1"));
        QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("Edit1"));
        QCOMPARE(menus[1]->text(), QStringLiteral("&Edit"));
        QCOMPARE(f.find<QAction>("Undo1")->shortcut(), QKeySequence(QKeySequence::Undo));
        // Redo answers both Ctrl+Shift+Z and Ctrl+Y, in that order.
        QCOMPARE(f.find<QAction>("Redo1")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                      QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    }
};

PX520_GUI_TEST_MAIN(EditingSafetyTest)

#include "EditingSafetyTest.moc"
