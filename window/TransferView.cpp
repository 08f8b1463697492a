/*
 * Shows a board operation's status text, progress and outcome in the widgets that showTransfersIn
 * hands over; status and bar start null, so showTransfersIn must run before any event arrives.
 */
#include "window/TransferView.h"

#include "dialogs/Messages.h"
#include "link/OperationMessages.h"
#include "window/CoreTexts.h"
#include "window/QtText.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

void TransferView::showTransfersIn(QLabel& statusLine, QProgressBar& progressBar,
                                   QLabel* fileNamePanel, StatusPadding statusPadding) {
    status = &statusLine;
    bar = &progressBar;
    fileName = fileNamePanel;
    padding = statusPadding;
}

void TransferView::setStatusText(StatusPanel panel, std::string_view text) {
    switch (panel) {
    case StatusPanel::Status: {
        const QString said = coreText(text);
        status->setText(padding == StatusPadding::Trimmed ? said.trimmed() : said);
        break;
    }
    case StatusPanel::FileName:
        if (fileName != nullptr) {
            fileName->setText(qText(text));
        }
        break;
    }
}

// Qt shows an empty range as a busy bar; the board tests set one, so the bar
// is hidden until a transfer gives it a range.
void TransferView::setProgressRange(int minimum, int maximum) {
    bar->setRange(minimum, maximum);
    bar->setVisible(maximum > minimum);
    // Setting the last position again clamps it into the new range, so a position set before the
    // range is shown once the range arrives.
    setProgressPosition(position);
}

void TransferView::setProgressPosition(int shown) {
    position = shown;
    // The upper bound is never below the minimum, which keeps clamp's bounds in order on an empty
    // range: with range 0..0 and position 40 the bar shows 0, while position stays 40.
    bar->setValue(std::clamp(shown, bar->minimum(), std::max(bar->minimum(), bar->maximum())));
}

void TransferView::repaintProgress() {
    bar->repaint();
}

void TransferView::showOutcome(const OperationOutcome& outcome) {
    if (const auto message = outcomeMessage(outcome)) {
        boxes.showOutcome(message->kind, coreText(message->text));
    }
}
