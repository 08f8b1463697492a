// Print and Export PDF: the pages are checked through the text pdftotext
// takes out of the file written.

#include "FleetFixture.h"
#include "ModalDriver.h"
#include "WindowFixture.h"

#include "rules/PrintDocument.h"
#include "window/DocumentPrint.h"

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The PDF's text (of one page when page > 0). Raw: in the order it was
// drawn, one space between words, so that a cell wrapped on the page still
// reads as one. Laid out: lines as they stand on the page.
enum class PdfText { Raw, Layout };

QString pdfText(const QString& path, int page = 0, PdfText kind = PdfText::Raw) {
    QStringList arguments{kind == PdfText::Raw ? QStringLiteral("-raw")
                                               : QStringLiteral("-layout")};
    if (page > 0) {
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    }
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        qWarning("pdftotext failed: %s", pdftotext.readAllStandardError().constData());
        return {};
    }
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    return kind == PdfText::Raw ? text.simplified() : text;
}

int pdfPages(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0) {
        return 0;
    }
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                   QRegularExpression::MultilineOption);
    return pages.match(QString::fromUtf8(pdfinfo.readAllStandardOutput())).captured(1).toInt();
}

// A fleet whose rows a page cannot split evenly: labels of one line, of
// two lines and of a word longer than most columns, three calls each.
std::vector<FleetPrintRow> workshopRows(int count) {
    std::vector<FleetPrintRow> rows;
    for (int k = 1; k <= count; ++k) {
        PlanPager plan{15, {}};
        for (int call = 1; call <= 3; ++call) {
            plan.calls.push_back(
                {CallKind::Individual, call, static_cast<ToneTenths>(10000 + 10 * k + call), 7073});
        }
        const std::string number = std::to_string(k);
        const std::string label =
            k % 3 == 0   ? "Kreisbrandmeister\nStellvertretender Zugführer Wache " + number
            : k % 3 == 1 ? "Kreisbrandmeister Wache " + number
                         : "Feuerwehrgerätehausverwaltungsstellenleiterin " + number;
        rows.push_back({k, label, plan, {}});
    }
    return rows;
}

// How a row reads in the raw text: its cells in order, a label's lines and
// its calls one after another.
QString rowText(const FleetPrintRow& row) {
    QString label = QString::fromStdString(row.label);
    QString text = QString::number(row.row) + QLatin1Char(' ') +
                   label.replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const PlanCall& call : row.plan.calls) {
        text += QStringLiteral(" CALL #%1: %2 Hz, 707.3 Hz")
                    .arg(call.call)
                    .arg(QString::number(call.tone1 / 10.0, 'f', 1));
    }
    return text + QStringLiteral(" 1.5 % not written");
}

} // namespace

class PrintTest : public QObject {
    Q_OBJECT

private slots:
    // Export PDF... of the window: every field by caption and value, the
    // value being typed included, the heading row on every page.
    void theWindowExportsItsConfigurationAsPdf() {
        WindowFixture f;
        f.typeAndTab(f.edit("edtBS_Period"), QStringLiteral("42"));
        const QString path = f.workFolder().filePath(QStringLiteral("shop.pdf"));
        f.dialogs.answers.push_back(path);
        f.find<QAction>("ExportPdf1")->trigger();
        QCOMPARE(f.dialogs.asked.back().defaultSuffix, QStringLiteral("pdf"));
        QCOMPARE(f.dialogs.asked.back().fileName, QStringLiteral("default.pdf"));
        QVERIFY(f.messages.shown.empty());
        const QString text = pdfText(path);
        QVERIFY(text.contains(QStringLiteral("default.tbl")));
        QVERIFY(text.contains(QStringLiteral("Battery Save 42 x 10 ms")));
        QVERIFY(text.contains(QStringLiteral("Decoder Bandwidth 1.5 %")));
        QVERIFY(text.contains(QStringLiteral("Frequency 1590000 x 100 Hz")));
    }

    // A configuration's record reads as the window: one page, titled, the
    // tab pages as headings in the window's order, the calls as the CALL
    // tab lays them out, and no word of a checksum or of raw bytes.
    void aConfigurationFitsOnePageUnderItsTabPages() {
        WindowFixture f;
        const QString path = f.workFolder().filePath(QStringLiteral("shop.pdf"));
        f.dialogs.answers.push_back(path);
        f.find<QAction>("ExportPdf1")->trigger();
        QVERIFY(f.messages.shown.empty());
        QCOMPARE(pdfPages(path), 1);
        const QString page = pdfText(path, 1, PdfText::Layout);
        QStringList lines = page.split(QLatin1Char('\n'));
        for (QString& line : lines) {
            line = line.simplified();
        }
        QCOMPARE(lines.front(), QStringLiteral("default.tbl"));
        const QStringList headings{QStringLiteral("Version and Frequency"), QStringLiteral("CALL"),
                                   QStringLiteral("Setting"), QStringLiteral("Config"),
                                   QStringLiteral("Advance Setting")};
        qsizetype after = 0;
        for (const QString& heading : headings) {
            const qsizetype at = lines.indexOf(heading, after);
            QVERIFY2(at > after, qPrintable(heading + QStringLiteral("\n") + page));
            after = at;
        }
        QVERIFY2(
            lines.contains(QStringLiteral("ON TONE1 TONE2 Priority Alert Alert Type Alert Time")),
            qPrintable(page));
        QVERIFY(lines.contains(QStringLiteral("CALL #1 on 669.9 Hz 707.3 Hz off 0 0.0 Second")));
        for (const QString& absent : {QStringLiteral("Checksum"), QStringLiteral("stored"),
                                      QStringLiteral("computed"), QStringLiteral("bytes")}) {
            QVERIFY2(!page.contains(absent, Qt::CaseInsensitive), qPrintable(absent));
        }
        QVERIFY(page.contains(QStringLiteral("Page 1 of 1")));
    }

    // After Open Row in Main Window the pages carry the pager's label, as
    // plain text; a table file opened afterwards names them again.
    void aFleetRowsConfigurationIsTitledByItsLabel() {
        FleetFixture f;
        QVERIFY(f.open("label,T1[1]\n\"<b>Zug 3</b>\nReserve\",1006.9\n"));
        f.table()->setCurrentIndex(f.model().index(0, 1));
        f.main.messages.saveAnswers = {SaveChoice::Discard};
        f.main.messages.shown.clear();
        f.find<QAction>("actOpenRow")->trigger();
        const QString path = f.main.workFolder().filePath(QStringLiteral("row.pdf"));
        f.main.dialogs.answers.push_back(path);
        f.main.find<QAction>("ExportPdf1")->trigger();
        QVERIFY(f.main.messages.shown.empty());
        const QString text = pdfText(path);
        QVERIFY2(text.startsWith(QStringLiteral("<b>Zug 3</b> Reserve PX520 configuration")),
                 qPrintable(text.left(200)));
        QVERIFY(text.contains(QStringLiteral("CALL #1 on 1006.9 Hz")));

        const QString table = f.main.workFolder().filePath(QStringLiteral("base.tbl"));
        f.main.dialogs.answers = {table, path};
        f.main.messages.saveAnswers = {SaveChoice::Discard};
        f.main.find<QAction>("OpenO1")->trigger();
        f.main.find<QAction>("ExportPdf1")->trigger();
        QVERIFY(pdfText(path).startsWith(QStringLiteral("base.tbl PX520 configuration")));
    }

    // Print... (Ctrl+P) shows the pages in the print preview, named after the
    // file.
    void printShowsThePreview() {
        WindowFixture f;
        QString title;
        ModalWatcher watcher([&title](QDialog& dialog) {
            title = dialog.windowTitle();
            dialog.reject();
        });
        f.enter(f.edit("edtFreq"));
        f.key(f.edit("edtFreq"), Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE(watcher.seen, QStringList{QStringLiteral("QPrintPreviewDialog")});
        QCOMPARE(title, QStringLiteral("Print default.tbl"));
        QVERIFY(f.messages.shown.empty());
    }

    // A file that cannot be written is said, and nothing is left behind.
    void aPdfThatCannotBeWrittenIsSaid() {
        WindowFixture f;
        const QString path = f.workFolder().filePath(QStringLiteral("no-folder/shop.pdf"));
        f.dialogs.answers.push_back(path);
        f.find<QAction>("ExportPdf1")->trigger();
        QCOMPARE(f.messages.shown.size(), std::size_t{1});
        QCOMPARE(f.messages.shown[0].kind, MessageKind::Stop);
        QVERIFY(f.messages.shown[0].text.startsWith(QStringLiteral("Cannot write ") + path));
        QVERIFY(!QFile::exists(path));
    }

    // The fleet's document: each row's calls, group calls, bandwidth and
    // when it was verified.
    void aFleetPrintsItsRows() {
        QTemporaryDir folder;
        const FleetPrintRow rows[] = {
            {1,
             "unit A",
             {15, {{CallKind::Individual, 1, 10069, 7073}, {CallKind::Group, 1, 12000, 0}}},
             FleetRecordLine{1, "unit A", RecordResult::Verified, "2026-12-11T09:25:47+01:00",
                             "1.86", "", ""}},
            {2, "unit B, spare", {31, {{CallKind::Individual, 1, 15135, 7073}}}, std::nullopt},
        };
        const QString path = folder.filePath(QStringLiteral("fleet.pdf"));
        QCOMPARE(writePdf(fleetDocument("fleet.csv", rows), path), std::nullopt);
        const QString text = pdfText(path);
        QVERIFY2(text.contains(QStringLiteral("PX520 fleet: 2 pagers")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(
                     "1 unit A CALL #1: 1006.9 Hz, 707.3 Hz Group CALL #1: 1200.0 Hz "
                     "1.5 % 2026-12-11 09:25 (firmware 1.86)")),
                 qPrintable(text));
        QVERIFY(text.contains(
            QStringLiteral("2 unit B, spare CALL #1: 1513.5 Hz, 707.3 Hz 3.1 % not written")));
    }

    // A fleet's pages as a workshop files them: the job on top, the column
    // heads on every page, a long label wrapped between its words, no
    // column that no row fills, and a line to sign at the end.
    void aFleetsPagesCarryTheJobAndALineToSign() {
        QTemporaryDir folder;
        std::vector<FleetPrintRow> rows;
        constexpr int kRows = 60;
        for (int k = 1; k <= kRows; ++k) {
            PlanPager plan{15, {}};
            for (int call = 1; call <= 3; ++call) {
                plan.calls.push_back({CallKind::Individual, call,
                                      static_cast<ToneTenths>(10000 + 10 * k + call), 7073});
            }
            rows.push_back({k, "Kreisbrandmeister Wache " + std::to_string(k), plan, {}});
        }
        const QString path = folder.filePath(QStringLiteral("fleet.pdf"));
        QCOMPARE(
            writePdf(fleetDocument("fleet.csv", rows, {"fleet.csv", "base.tbl", "today"}), path),
            std::nullopt);
        const QString whole = pdfText(path);
        QVERIFY2(whole.startsWith(QStringLiteral(
                     "fleet.csv PX520 fleet: 60 pagers Sheet: fleet.csv Base: base.tbl Printed: "
                     "today Written and verified: 0 pagers of 60; not yet: 60 pagers")),
                 qPrintable(whole.left(300)));
        QVERIFY(whole.contains(QStringLiteral("Programmed by: ____________________ Date: "
                                              "____________ Signature: ____________________")));
        QVERIFY(!whole.contains(QStringLiteral("Group calls")));
        QCOMPARE(whole.count(QStringLiteral("Kreisbrandmeister Wache")), kRows);
        int pages = 0;
        for (; !pdfText(path, pages + 1).isEmpty(); ++pages) {
            QVERIFY(pdfText(path, pages + 1).contains(QStringLiteral("Written and verified")));
        }
        QVERIFY(pages > 1);
    }

    // A row moves whole to the next page: each row's text, its label's
    // lines and all its calls, stands on one page only, its words whole.
    void aFleetsRowIsNeverSplitAcrossPages() {
        QTemporaryDir folder;
        const std::vector<FleetPrintRow> rows = workshopRows(60);
        const QString path = folder.filePath(QStringLiteral("fleet.pdf"));
        QCOMPARE(writePdf(fleetDocument("fleet.csv", rows), path), std::nullopt);
        const int pages = pdfPages(path);
        QVERIFY(pages > 2);
        QStringList pageTexts;
        for (int page = 1; page <= pages; ++page) {
            pageTexts << pdfText(path, page);
            QVERIFY(pageTexts.back().contains(QStringLiteral("Row Label Calls Bandwidth")));
            QVERIFY(
                pageTexts.back().endsWith(QStringLiteral("Page %1 of %2").arg(page).arg(pages)));
        }
        for (const FleetPrintRow& row : rows) {
            const QString whole = rowText(row);
            const auto holding = std::ranges::count_if(
                pageTexts, [&whole](const QString& page) { return page.contains(whole); });
            QVERIFY2(holding == 1, qPrintable(whole));
        }
        const QString laidOut = pdfText(path, 0, PdfText::Layout);
        QCOMPARE(laidOut.count(QStringLiteral("Feuerwehrgerätehausverwaltungsstellenleiterin ")),
                 20);
        QCOMPARE(laidOut.count(QStringLiteral("Kreisbrandmeister")), 40);
        QCOMPARE(laidOut.count(QStringLiteral("Stellvertretender Zugführer")), 20);
    }

    // A long export shows its progress over the window it was asked from;
    // cancelled, it leaves the file it would have replaced as it was.
    void aLongExportCanBeCancelled() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("fleet.pdf"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("%PDF-1.4 an older export");
        }
        QMainWindow owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        ScriptedFileDialogs dialogs;
        dialogs.answers.push_back(path);
        RecordingMessages messages;
        const std::vector<FleetPrintRow> rows = workshopRows(10'000);
        QWidget* shownOver = nullptr;
        ModalWatcher watcher([&shownOver](QDialog& dialog) {
            shownOver = dialog.parentWidget();
            dialog.findChild<QPushButton*>()->click();
        });
        exportDocumentPdf(fleetDocument("fleet.csv", rows), dialogs, messages, folder.path(),
                          QStringLiteral("fleet.csv"), owner);
        QCOMPARE(watcher.seen, QStringList{QStringLiteral("QProgressDialog")});
        QCOMPARE(shownOver, &owner);
        QVERIFY(messages.shown.empty());
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("%PDF-1.4 an older export"));
    }
};

PX520_GUI_TEST_MAIN(PrintTest)

#include "PrintTest.moc"
