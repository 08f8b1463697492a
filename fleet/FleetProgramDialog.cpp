/*
 * Drives a FleetProgramming run one pager at a time from the Program, Skip and Stop buttons. The
 * constructor loads, checks and locks the FleetRecord before moving it into the run. If any of
 * these steps fails, the reason is kept in blocked and the run is stopped before it starts.
 * program and skip act on run->current(), add a result line, and report a record that could not be
 * written. showState then rebuilds the label, the fleet progress bar and the buttons from the run,
 * busy and blocked.
 */
#include "fleet/FleetProgramDialog.h"

#include "dialogs/Messages.h"
#include "model/TextEncoding.h"
#include "rules/PagerSheet.h"
#include "ui_FleetProgramDialog.h"
#include "window/CoreTexts.h"
#include "window/QtText.h"

#include <QCoreApplication>
#include <QListWidgetItem>


namespace {

// "row 3 (unit C)", as px520-cli and the findings name a row.
QString rowText(const FleetPager& pager) {
    return qText(rowTitle(pager.row, pager.label, coreLookup));
}

// A verified pager reports its firmware. A failed one reports the run's message, plus the
// partly-written note when the write got partway.
QString resultText(const FleetPager& pager, const FleetPagerWrite& written) {
    if (written.verified()) {
        return QCoreApplication::translate("TFleetProgramDialog",
                                           "%1: written and verified, firmware %2")
            .arg(rowText(pager), qText(written.line.firmware));
    }
    QString text = QCoreApplication::translate("TFleetProgramDialog", "%1: failed: %2")
                       .arg(rowText(pager), coreText(written.line.message));
    if (written.partlyWritten()) {
        text += QStringLiteral("; ") + coreText(kPartlyWritten);
    }
    return text;
}

} // namespace

TFleetProgramDialog::TFleetProgramDialog(std::vector<FleetPager> pagers,
                                         const std::filesystem::path& record,
                                         std::optional<std::filesystem::path> base,
                                         std::string portName, Messages& messages,
                                         LinkTiming timing, QWidget* parent)
    : QDialog(parent), TransferView(messages), ui(std::make_unique<Ui::TFleetProgramDialog>()),
      messages(messages) {
    ui->setupUi(this);
    // Transfers report into lblStatus and pbTransfer as in the main window; the fleet's own
    // progress is pbFleet.
    showTransfersIn(*ui->lblStatus, *ui->pbTransfer, nullptr, StatusPadding::Trimmed);
    FleetRecord log(record);
    // The checks run in order and stop at the first failure; log.error() then says which one
    // failed.
    if (!log.load() || !log.checkWritable() || !log.lock()) {
        blocked = coreText(log.error());
    }
    // The run is built even when blocked, so showState can still read its size and counts. The
    // link is given a callback that processes pending events, so buttons and closing can be
    // handled while busy is set.
    run = std::make_unique<FleetProgramming>(
        std::move(pagers), std::move(log), std::move(base), port, *this,
        FleetLink{std::move(portName), makeVersionTag(kWindowCaption), timing,
                  [] { QCoreApplication::processEvents(); }});
    // A stopped run has no current pager, so Program and Skip are disabled and Stop reads Close.
    if (!blocked.isEmpty()) {
        run->stop();
    }
    ui->pbTransfer->hide();
    connect(ui->btnProgram, &QPushButton::clicked, this, &TFleetProgramDialog::program);
    connect(ui->btnSkip, &QPushButton::clicked, this, &TFleetProgramDialog::skip);
    connect(ui->btnStop, &QPushButton::clicked, this, &TFleetProgramDialog::stop);
    showState();
}

TFleetProgramDialog::~TFleetProgramDialog() = default;

void TFleetProgramDialog::program() {
    const auto current = run->current();
    // busy refuses a second Program or Skip that arrives through events processed during a write.
    if (busy || !current) {
        return;
    }
    busy = true;
    showState();
    // The pager is looked up before program(), so the result line names the pager that was
    // written.
    const FleetPager& pager = run->pager(*current);
    const FleetPagerWrite written = run->program();
    busy = false;
    addResult(resultText(pager, written));
    // A record that could not be written is always reported, even though the pager's own result
    // line is already in the list.
    if (!run->recordError().empty()) {
        messages.stop(
            coreText(run->recordError()) +
            QCoreApplication::translate("TFleetProgramDialog",
                                        "\nThe run stopped; the pager's result is not recorded."));
    }
    showState();
}

void TFleetProgramDialog::skip() {
    const auto current = run->current();
    if (busy || !current) {
        return;
    }
    const QString name = rowText(run->pager(*current));
    run->skip();
    addResult(QCoreApplication::translate("TFleetProgramDialog", "%1: skipped").arg(name));
    if (!run->recordError().empty()) {
        messages.stop(coreText(run->recordError()) +
                      QCoreApplication::translate("TFleetProgramDialog", "\nThe run stopped."));
    }
    showState();
}

// Stop ends the run (after the pager in progress) and shows what was done;
// once it has ended, the button closes the dialog.
void TFleetProgramDialog::stop() {
    // ended is taken before stop(). With pagers left, a click only stops the run; a click on a run
    // that has already ended closes the dialog.
    const bool ended = !run->current();
    run->stop();
    if (ended && !busy) {
        accept();
        return;
    }
    showState();
}

// Escape or the close box during a write asks the run to stop, and the dialog stays open until the
// pager in progress is done.
void TFleetProgramDialog::reject() {
    if (busy) {
        run->stop();
        showState();
        return;
    }
    QDialog::reject();
}

// The label is picked in this order: blocked record, stop pending, current pager, all done,
// stopped. For example, a run stopped with 3 of 5 done reads "Stopped with 3 of 5 pagers done."
void TFleetProgramDialog::showState() {
    const std::size_t total = run->size();
    const std::size_t done = run->doneCount();
    ui->pbFleet->setRange(0, static_cast<int>(total));
    ui->pbFleet->setValue(static_cast<int>(done));
    const auto current = run->current();
    QString seat;
    if (!blocked.isEmpty()) {
        seat = QCoreApplication::translate("TFleetProgramDialog", "The record cannot be used: %1")
                   .arg(blocked);
    } else if (busy && run->stopped()) {
        seat = QCoreApplication::translate("TFleetProgramDialog",
                                           "Stopping after the pager in progress.");
    } else if (current) {
        const FleetPager& pager = run->pager(*current);
        // %1 is the pager's sheet row number, not its place among the pagers still left.
        seat =
            (busy ? QCoreApplication::translate("TFleetProgramDialog", "Programming pager %1 of %2")
                  : QCoreApplication::translate("TFleetProgramDialog", "Seat pager %1 of %2"))
                .arg(pager.row)
                .arg(total);
        if (!pager.label.empty()) {
            // A label's line breaks become slashes and the text is escaped, so it fits on one
            // line.
            seat += QStringLiteral(" (%1)").arg(qText(escaped(lineBreaksAsSlashes(pager.label))));
        }
    } else if (done == total) {
        seat = QCoreApplication::translate("TFleetProgramDialog",
                                           "Every pager is written and verified.");
    } else {
        seat =
            QCoreApplication::translate("TFleetProgramDialog", "Stopped with %1 of %2 pagers done.")
                .arg(done)
                .arg(total);
    }
    ui->lblSeat->setText(seat);
    // Whichever button a screen reader lands on says where the run is.
    ui->btnProgram->setAccessibleDescription(seat);
    ui->btnStop->setAccessibleDescription(seat);
    const bool going = current.has_value();
    // Seat, Enter, seat, Enter: while a pager is written the focus waits on
    // the results, where Enter reaches the disabled Program and does
    // nothing, never on Stop; then it is back on Program.
    if (busy) {
        ui->lstResults->setFocus();
    }
    ui->btnProgram->setEnabled(going && !busy);
    ui->btnSkip->setEnabled(going && !busy);
    ui->btnStop->setText(going || busy
                             ? QCoreApplication::translate("TFleetProgramDialog", "&Stop")
                             : QCoreApplication::translate("TFleetProgramDialog", "&Close"));
    // Stop is disabled only while a requested stop waits for the write in progress to end.
    ui->btnStop->setEnabled(!(busy && run->stopped()));
    // With a pager waiting, Enter presses Program. Once the run has ended, Enter presses Close.
    // During a write neither button is made default.
    if (going && !busy) {
        ui->btnProgram->setDefault(true);
        ui->btnProgram->setFocus();
    } else if (!going && !busy) {
        ui->btnStop->setDefault(true);
        ui->btnStop->setFocus();
    }
}

void TFleetProgramDialog::addResult(const QString& text) {
    // The list widget owns the item through its parent argument.
    auto* item = new QListWidgetItem(text, ui->lstResults);
    ui->lstResults->scrollToItem(item);
}

void TFleetProgramDialog::showOutcome(const OperationOutcome& outcome) {
    // A verified pager gets only its result line, not the transfer box.
    if (outcome.succeeded()) {
        return;
    }
    TransferView::showOutcome(outcome);
}
