// Programming a fleet in turn through its dialog, against the emulated board:
// each pager seated is a fresh memory in the board.

#include "WindowFixture.h"

#include "fleet/FleetProgramDialog.h"
#include "model/ByteMap.h"
#include "model/DefaultImage.h"
#include "model/WritePreparation.h"
#include "sim/BoardEmulator.h"
#include "../support/FleetPagers.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

// An unreadable or missing file gives an empty string, so a record that was never written compares
// as empty.
QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The dialog's controls as the user sees them.
struct DialogDriver {
    // The driver holds a reference and shows the dialog. The dialog must outlive the driver.
    explicit DialogDriver(TFleetProgramDialog& dialog) : dialog(dialog) {
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }
    QString seat() const { return dialog.findChild<QLabel*>("lblSeat")->text(); }
    QPushButton* button(const char* name) const { return dialog.findChild<QPushButton*>(name); }
    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    QProgressBar* fleet() const { return dialog.findChild<QProgressBar*>("pbFleet"); }
    // This returns the last line of the results list, or an empty string before any pager has been
    // tried.
    QString lastResult() const {
        auto* list = dialog.findChild<QListWidget*>("lstResults");
        return list->count() == 0 ? QString() : list->item(list->count() - 1)->text();
    }
    TFleetProgramDialog& dialog;
};

} // namespace

class FleetProgramDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a started emulator holding a fresh pager, and a new temporary folder. The
    // record path names a file that does not exist yet, so a run starts at row 1.
    void init() {
        board = std::make_unique<BoardEmulator>();
        board->setMemory(freshPager());
        board->start();
        folder = std::make_unique<QTemporaryDir>();
        record = folder->filePath(QStringLiteral("fleet.record.csv"));
    }
    void cleanup() { board.reset(); }

    // Three pagers, the second refusing a store: it is told, stays to be
    // seated again, is skipped; a second run resumes at it. The board holds
    // each row's configuration and the record every attempt.
    void programsEachPagerInTurnAndResumes() {
        RecordingMessages messages;
        {
            // The first dialog lives in an inner scope and is destroyed before the record is read.
            // The dialog for the second run is then built on the same record.
            TFleetProgramDialog dialog(pagers, record.toStdString(), base(), board->slavePath(),
                                       messages, kTestLinkTiming);
            DialogDriver d(dialog);
            QCOMPARE(d.seat(), QStringLiteral("Seat pager 1 of 3 (unit A)"));
            QCOMPARE(d.fleet()->text(), QStringLiteral("0 of 3 done"));
            d.click("btnProgram");
            QCOMPARE(board->memory(), asWritten(pagers[0].image));
            QCOMPARE(d.lastResult(),
                     QStringLiteral("row 1 (unit A): written and verified, firmware 1.86"));
            QCOMPARE(d.fleet()->text(), QStringLiteral("1 of 3 done"));

            // Setting a fresh memory stands for seating the next pager.
            board->setMemory(freshPager());
            BoardFaults refusal;
            // The store count runs across the emulator's life. The first pager used stores 1 to
            // 32, so 37 refuses the fifth store of the second pager.
            refusal.badAckStore = 32 + 5; // the first pager took 32 stores
            board->setFaults(refusal);
            QCOMPARE(d.seat(), QStringLiteral("Seat pager 2 of 3 (unit B, spare)"));
            d.click("btnProgram");
            QCOMPARE(messages.shown.size(), std::size_t{1});
            QCOMPARE(messages.shown[0].kind, MessageKind::Stop);
            QCOMPARE(messages.shown[0].text, QStringLiteral("Write Error !"));
            QCOMPARE(d.lastResult(),
                     QStringLiteral("row 2 (unit B, spare): failed: Write Error !; the pager may "
                                    "hold part of the new configuration; write it again."));
            // After a failure the seat line stays on the same pager until Skip is pressed.
            QCOMPARE(d.seat(), QStringLiteral("Seat pager 2 of 3 (unit B, spare)"));
            d.click("btnSkip");

            board->setFaults({});
            board->setMemory(freshPager());
            QCOMPARE(d.seat(), QStringLiteral("Seat pager 3 of 3 (unit C)"));
            d.click("btnProgram");
            QCOMPARE(board->memory(), asWritten(pagers[2].image));
            // Round to the one passed over.
            QCOMPARE(d.seat(), QStringLiteral("Seat pager 2 of 3 (unit B, spare)"));
            // Stop first ends the run and turns itself into Close, with Program disabled. The
            // second click closes the dialog.
            d.click("btnStop");
            QCOMPARE(d.seat(), QStringLiteral("Stopped with 2 of 3 pagers done."));
            QVERIFY(!d.button("btnProgram")->isEnabled());
            QCOMPARE(d.button("btnStop")->text(), QStringLiteral("&Close"));
            d.click("btnStop");
            QVERIFY(!dialog.isVisible());
        }
        // The expected record has a header and a base line naming base.tbl. It then has one line
        // per attempt, including the failure and the skip, and quotes the label that contains a
        // comma.
        const QString firstRun =
            QStringLiteral("row,label,result,time,firmware,message,digest\n"
                           ",,base,T,,base.tbl,\n"
                           "1,unit A,verified,T,1.86,,D\n"
                           "2,\"unit B, spare\",failed,T,1.86,Write Error !,D\n"
                           "2,\"unit B, spare\",skipped,T,,,D\n"
                           "3,unit C,verified,T,1.86,,D\n");
        // The resumed run appends one line after the first run's lines.
        const QString secondRun = QStringLiteral("2,\"unit B, spare\",verified,T,1.86,,D\n");
        QCOMPARE(recordWithoutTimes(), firstRun);

        board->setMemory(freshPager());
        // This dialog reads the record, counts rows 1 and 3 as done and starts at row 2.
        TFleetProgramDialog resumed(pagers, record.toStdString(), base(), board->slavePath(),
                                    messages, kTestLinkTiming);
        DialogDriver d(resumed);
        QCOMPARE(d.seat(), QStringLiteral("Seat pager 2 of 3 (unit B, spare)"));
        QCOMPARE(d.fleet()->text(), QStringLiteral("2 of 3 done"));
        d.click("btnProgram");
        QCOMPARE(board->memory(), asWritten(pagers[1].image));
        QCOMPARE(d.seat(), QStringLiteral("Every pager is written and verified."));
        QCOMPARE(d.fleet()->text(), QStringLiteral("3 of 3 done"));
        QVERIFY(!d.button("btnProgram")->isEnabled());
        QVERIFY(!d.button("btnSkip")->isEnabled());
        // Still one message: the second run added none to the shared recorder.
        QCOMPARE(messages.shown.size(), std::size_t{1});
        QCOMPARE(recordWithoutTimes(), firstRun + secondRun);
    }

    // A technician seats a pager and presses Enter, again and again: Enter
    // programs the next pager, after a Skip too, and an Enter pressed while
    // a pager is written neither stops the run nor programs twice.
    void enterProgramsTheNextPager() {
        RecordingMessages messages;
        TFleetProgramDialog dialog(pagers, record.toStdString(), base(), board->slavePath(),
                                   messages, kTestLinkTiming);
        DialogDriver d(dialog);
        const auto enter = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
        // Pacing slows the board so programming outlasts the timer's 150 ms. The second Enter then
        // lands while the first pager is being written.
        board->setPaced(true);
        bool pressedWhileBusy = false;
        // enter() returns only after that write ends. The test checks that the timer fired while
        // the seat line still read Programming.
        QTimer::singleShot(150, &dialog, [&] {
            pressedWhileBusy = d.seat().startsWith(QStringLiteral("Programming"));
            enter();
        });
        enter();
        QVERIFY(pressedWhileBusy);
        board->setPaced(false);
        // One result line and the move to pager 2 show that the busy Enter neither stopped the run
        // nor programmed row 1 twice.
        QCOMPARE(d.lastResult(),
                 QStringLiteral("row 1 (unit A): written and verified, firmware 1.86"));
        QCOMPARE(d.seat(), QStringLiteral("Seat pager 2 of 3 (unit B, spare)"));
        d.click("btnSkip");
        board->setMemory(freshPager());
        // After Skip, Enter programs pager 3. The run then comes round to the skipped pager 2.
        enter();
        QCOMPARE(board->memory(), asWritten(pagers[2].image));
        QCOMPARE(d.seat(), QStringLiteral("Seat pager 2 of 3 (unit B, spare)"));
        board->setMemory(freshPager());
        enter();
        QCOMPARE(board->memory(), asWritten(pagers[1].image));
        QCOMPARE(d.seat(), QStringLiteral("Every pager is written and verified."));
        QVERIFY(messages.shown.empty());
    }

    // A label that reads like markup is shown as it stands, in the seat line
    // as a screen reader says it; one of several lines is shown on one line,
    // in the seat line and in the result.
    void aLabelIsShownAsItStands() {
        struct Case {
            std::string label;
            QString shown;
        };
        // The first label must appear as literal text, not rendered. The second is UTF-8 with a CR
        // LF break, and is expected joined by " / " on one line.
        const Case cases[] = {
            {"<b>unit</b> <img src=\"canary.png\">",
             QStringLiteral("<b>unit</b> <img src=\"canary.png\">")},
            {"L\xC3\xB6schzug S\xC3\xBC" "d\r\nWache 2", QStringLiteral(u"L\u00f6schzug S\u00fcd / Wache 2")},
        };
        for (const Case& c : cases) {
            RecordingMessages messages;
            // Each case removes the record, so its single row is not already counted as done.
            QFile::remove(record);
            TFleetProgramDialog dialog({row(1, c.label)}, record.toStdString(), base(),
                                       board->slavePath(), messages, kTestLinkTiming);
            DialogDriver d(dialog);
            auto* seat = dialog.findChild<QLabel*>("lblSeat");
            // The accessible name is checked, since that is what a screen reader says for the seat
            // line.
            QCOMPARE(QAccessible::queryAccessibleInterface(seat)->text(QAccessible::Name),
                     QStringLiteral("Seat pager 1 of 1 (%1)").arg(c.shown));
            d.click("btnProgram");
            QCOMPARE(d.lastResult(),
                     QStringLiteral("row 1 (%1): written and verified, firmware 1.86").arg(c.shown));
        }
    }

    // A record that is some other file (the sheet itself) is neither read nor
    // written: the dialog says so and programs nothing.
    void aFileThatIsNoRecordStopsTheRunBeforeItStarts() {
        RecordingMessages messages;
        const QString sheet = folder->filePath(QStringLiteral("fleet.csv"));
        {
            QFile file(sheet);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The sheet's content is compared again afterwards to prove the dialog never wrote to
            // it.
            file.write("label,T1[1]\nunit A,1000\n");
        }
        // The sheet's path is passed where the record belongs.
        TFleetProgramDialog dialog(pagers, sheet.toStdString(), base(), board->slavePath(),
                                   messages, kTestLinkTiming);
        DialogDriver d(dialog);
        QVERIFY(d.seat().startsWith(QStringLiteral("The record cannot be used: ") + sheet +
                                    QStringLiteral(" is not a record")));
        QVERIFY(!d.button("btnProgram")->isEnabled());
        QVERIFY(!d.button("btnSkip")->isEnabled());
        QCOMPARE(fileText(sheet), QStringLiteral("label,T1[1]\nunit A,1000\n"));
        // No request reached the board, so the run stopped before any pager was touched.
        QVERIFY(board->requests().empty());
    }

private:
    // The record with each time, local with its offset, as T and each
    // configuration's digest as D.
    QString recordWithoutTimes() const {
        // Every time field of the form yyyy-MM-ddThh:mm:ss with a ±hh:mm offset becomes T. Every
        // sixteen-hex-digit digest at a line's end becomes D. This leaves the record comparable
        // from run to run.
        static const QRegularExpression time(
            QStringLiteral(R"(,\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d,)"));
        static const QRegularExpression digest(QStringLiteral(R"(,[0-9a-f]{16}\n)"));
        return fileText(record)
            .replace(time, QStringLiteral(",T,"))
            .replace(digest, QStringLiteral(",D\n"));
    }
    std::filesystem::path base() const {
        return folder->filePath(QStringLiteral("base.tbl")).toStdString();
    }

    std::unique_ptr<BoardEmulator> board;
    std::unique_ptr<QTemporaryDir> folder;
    QString record;
    // The second label carries a comma, which makes the record quote it.
    std::vector<FleetPager> pagers{row(1, "unit A"), row(2, "unit B, spare"), row(3, "unit C")};
};

PX520_GUI_TEST_MAIN(FleetProgramDialogTest)

#include "FleetProgramDialogTest.moc"
