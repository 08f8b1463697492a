#pragma once

#include "link/OperationView.h"

class Messages;
class QLabel;
class QProgressBar;

// A board operation as a window shows it: the status line, the progress bar
// (hidden until a transfer gives it a range), the table file's panel that a
// Write empties, and the box the outcome asks for. The main window and the
// fleet's programming dialog show their transfers through it and add what
// is their own by overriding its events.
class TransferView : public OperationView {
public:
    // How the status line takes the operations' texts: as they stand in the
    // main window's status bar, without their padding on a dialog's label.
    enum class StatusPadding { Kept, Trimmed };

    void setStatusText(StatusPanel panel, std::string_view text) override;
    void setProgressRange(int minimum, int maximum) override;
    void setProgressPosition(int position) override;
    void repaintProgress() override;
    void showFirmwareVersion(const FirmwareVersion& /*version*/) override {}
    // The outcome's box, in the window's language; none for a success that
    // asks for none.
    void showOutcome(const OperationOutcome& outcome) override;

protected:
    explicit TransferView(Messages& messages) : boxes(messages) {}
    // The widgets the transfers show in, once the window has built them;
    // fileName may be absent.
    void showTransfersIn(QLabel& status, QProgressBar& bar, QLabel* fileName,
                         StatusPadding padding);

private:
    Messages& boxes;
    QLabel* status = nullptr;
    QProgressBar* bar = nullptr;
    QLabel* fileName = nullptr;
    StatusPadding padding = StatusPadding::Kept;
    // The position as the operation set it, even past the bar's maximum.
    int position = 0;
};
