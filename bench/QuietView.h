/*
 * A view of an operation whose status, progress, firmware and outcome calls all do nothing, so an
 * operation can run unwatched.
 */
#pragma once

#include "link/OperationView.h"

// The view of a terminal nobody watches.
class QuietView : public OperationView {
public:
    void setStatusText(StatusPanel, std::string_view) override {}
    void setProgressRange(int, int) override {}
    void setProgressPosition(int) override {}
    void repaintProgress() override {}
    void showFirmwareVersion(const FirmwareVersion&) override {}
    void showOutcome(const OperationOutcome&) override {}
};
