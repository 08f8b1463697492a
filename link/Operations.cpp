/*
 * Drives Read, Write and Verify through run: start probes the board and reopens the port, a
 * transfer member moves the blocks, and finish resets the bar, closes the port unless it is held
 * and sets the status. step_ follows the transfer so that fail can name where it stopped, and
 * progress_ mirrors the bar so each block adds to the last position shown. A port error inside a
 * transfer becomes PortFailed and ends normally. Any other exception, such as one thrown by the
 * wait hook, ends the operation as Abandoned and is rethrown after finish.
 */
#include "link/Operations.h"

#include "link/LineSettings.h"
#include "link/OperationMessages.h"
#include "model/ByteMap.h"
#include "model/WritePreparation.h"

namespace {

constexpr int kImageEnd = static_cast<int>(kImageSize);
// Reads and verifies take 128 bytes per exchange, within kMaxReadCount; stores take 8, within
// kMaxStoreCount.
constexpr std::size_t kReadBlock = 128;
constexpr std::size_t kStoreBlock = 8;
// The pause after each store runs through waitMs, so the wait hook can give a write up there.
constexpr int kStorePauseMs = 10;

} // namespace

PagerOperations::PagerOperations(TCommPort& port, OperationView& view, ConfigImage& image,
                                 VersionTag tag, LinkTiming timing, LinkWait wait)
    : port_(port), view_(view), image_(image), tag_(tag), protocol_(port, view, timing, wait),
      search_(view, timing, wait) {}

void PagerOperations::reopen(const std::string& portName) {
    port_.reopen(kBaud, portName, kFrameMode8N1);
    // The purge right after opening drops bytes left in the driver's queues, so the next reply
    // starts clean.
    port_.purgeQueues();
}

// The window closes the port and opens it again for each step; a held port
// stays open and only has its queues purged, unless its line has gone.
void PagerOperations::openFresh(const std::string& portName) {
    // A held port is reused only while it is open, under the same name and with its line still
    // present; otherwise it is closed and opened again.
    if (holdPort_ && port_.isOpen() && port_.portName() == portName && !port_.lineGone()) {
        port_.purgeQueues();
        return;
    }
    port_.closeDevice();
    reopen(portName);
}

// After a failure the port only has to end up closed; should even that fail,
// the next open reports it.
void PagerOperations::closeQuietly() {
    try {
        port_.closeDevice();
    } catch (const ECommError&) {
        return;
    }
}

void PagerOperations::showProgress(int position) {
    progress_ = position;
    view_.setProgressPosition(position);
}

void PagerOperations::fail(OperationOutcome& outcome, OperationResult result) const {
    outcome.result = result;
    // failedStep takes step_, so a failure in the store loop is StoreBlocks, which
    // FleetPagerWrite::partlyWritten checks.
    outcome.failedStep = step_;
}

OperationOutcome PagerOperations::testBoard(const std::string& portName) {
    OperationOutcome outcome{OperationKind::BoardTest};
    step_ = OperationStep::BoardTest;
    view_.setProgressRange(0, 0);
    showProgress(0);
    try {
        openFresh(portName);
    } catch (const ECommError& error) {
        // An open failure ends the test as OpenFailed, with the port error kept for the message.
        closeQuietly();
        fail(outcome, OperationResult::OpenFailed);
        outcome.error = error;
        return outcome;
    }
    try {
        if (protocol_.probeBoard()) {
            return outcome;
        }
        // The port stays open; the caller closes it.
    } catch (const ECommError& error) {
        // A port error while probing closes the port; the error stays on the BoardSilent outcome
        // for the message.
        closeQuietly();
        outcome.error = error;
    }
    fail(outcome, OperationResult::BoardSilent);
    return outcome;
}

OperationOutcome PagerOperations::findBoard(std::span<const std::string> portNames) {
    OperationOutcome outcome{OperationKind::Search};
    view_.setProgressRange(0, 0);
    showProgress(0);
    // Any port left open is closed first; the search leaves only the answering port open.
    closeQuietly();
    const BoardSearchResult found = search_.run(port_, portNames);
    // A refused permission is kept even when a board answered, and it is the only error a failed
    // search carries.
    outcome.error = found.refused;
    if (found.portIndex) {
        outcome.portIndex = found.portIndex;
        return outcome;
    }
    // A search that found nothing fails at BoardTest, so failedStep names the probe.
    step_ = OperationStep::BoardTest;
    fail(outcome, OperationResult::BoardSilent);
    return outcome;
}

std::optional<BoardVersion> PagerOperations::boardVersion(const std::string& portName) {
    view_.setProgressRange(0, 0);
    showProgress(0);
    try {
        openFresh(portName);
        // On success the port stays open for the caller; any port error closes it and gives no
        // version.
        return protocol_.queryBoardVersion();
    } catch (const ECommError&) {
        closeQuietly();
        return std::nullopt;
    }
}

OperationOutcome PagerOperations::readPager(const std::string& portName) {
    return run(OperationKind::Read, portName, &PagerOperations::readTransfer);
}

OperationOutcome PagerOperations::writePager(const std::string& portName) {
    return run(OperationKind::Write, portName, &PagerOperations::writeTransfer);
}

OperationOutcome PagerOperations::verifyPager(const std::string& portName) {
    return run(OperationKind::Verify, portName, &PagerOperations::verifyTransfer);
}

OperationOutcome PagerOperations::run(OperationKind kind, const std::string& portName,
                                      Transfer transfer) {
    OperationOutcome outcome{kind};
    try {
        // start reports and ends a failed test or reopen itself, so its outcome is returned as is.
        if (!start(outcome, portName)) {
            return outcome;
        }
        view_.transferStarted();
        try {
            (this->*transfer)(outcome);
        } catch (const ECommError& error) {
            // The transfer's own failures return through fail; only a port exception lands here,
            // tagged with the step it was in.
            fail(outcome, OperationResult::PortFailed);
            outcome.error = error;
        }
    } catch (...) {
        // A wait gave the operation up: it ends as any other, then the
        // caller learns why.
        fail(outcome, OperationResult::Abandoned);
        // This path skips showOutcome, so the view learns of the abandonment only through
        // operationEnded.
        finish(outcome);
        throw;
    }
    view_.showOutcome(outcome);
    finish(outcome);
    return outcome;
}

bool PagerOperations::start(OperationOutcome& outcome, const std::string& portName) {
    view_.setStatusText(StatusPanel::Status, kTesting);
    if (outcome.operation == OperationKind::Write) {
        view_.setStatusText(StatusPanel::FileName, "");
    }
    view_.operationStarted();
    // testBoard leaves the port it probed open; the reopen below then closes and opens it again
    // unless it is held.
    const OperationOutcome test = testBoard(portName);
    if (!test.succeeded()) {
        if (!holdPort_) {
            closeQuietly();
        }
        // Without permission the board was never asked: say what stops it.
        const bool refused = test.error && isPermissionFailure(*test.error);
        // An open refused for permission stays OpenFailed; every other failed test, other open
        // errors included, is reported as BoardSilent at step BoardTest.
        fail(outcome, refused ? OperationResult::OpenFailed : OperationResult::BoardSilent);
        outcome.error = test.error;
        view_.showOutcome(outcome);
        // This path ends the operation here without finish, so operationEnded follows the Ready
        // status directly.
        view_.setStatusText(StatusPanel::Status, kReady);
        view_.operationEnded(outcome);
        return false;
    }
    try {
        openFresh(portName);
    } catch (const ECommError& error) {
        // The reopen gets its own step, so the outcome tells it apart from the board test.
        step_ = OperationStep::Reopen;
        fail(outcome, OperationResult::OpenFailed);
        outcome.error = error;
        view_.showOutcome(outcome);
        closeQuietly();
        view_.operationEnded(outcome);
        return false;
    }
    return true;
}

void PagerOperations::finish(OperationOutcome& outcome) {
    showProgress(0);
    try {
        if (!holdPort_) {
            port_.closeDevice();
        }
    } catch (const ECommError& error) {
        // A close failure is shown as an outcome of its own at step Close, even after an earlier
        // failure.
        OperationOutcome closing = outcome;
        step_ = OperationStep::Close;
        fail(closing, OperationResult::PortFailed);
        closing.error = error;
        view_.showOutcome(closing);
        // An earlier failure stays the one the operation ends with.
        if (outcome.succeeded()) {
            outcome = closing;
        }
    }
    view_.setStatusText(StatusPanel::Status,
                        outcome.operation == OperationKind::Write ? kReadyAfterWrite : kReady);
    view_.operationEnded(outcome);
}

void PagerOperations::readTransfer(OperationOutcome& outcome) {
    view_.setStatusText(StatusPanel::Status, kReading);
    view_.setProgressRange(0, kImageEnd);

    step_ = OperationStep::VersionQuery;
    // The name is cleared first, so a model name from an earlier query does not carry into this
    // outcome.
    protocol_.clearModelName();
    outcome.firmware = protocol_.queryFirmwareVersion(image_);
    step_ = OperationStep::ModelQuery;
    const ModelQuery model = protocol_.queryModel();
    if (model == ModelQuery::OtherModel) {
        outcome.modelName = protocol_.modelName();
        fail(outcome, OperationResult::OtherModel);
        return;
    }
    // Firmware before 1.83 with no tag kept no checksum.
    const bool testChecksum =
        outcome.firmware.value_or(FirmwareVersion{}).hundredths() >= kFirmwareChecksumAndTag ||
        model == ModelQuery::Px520;

    step_ = OperationStep::ReadBlocks;
    // Blocks go into a local buffer, so the working image changes only after every block is read
    // and the checksum holds.
    ConfigImage buffer{};
    port_.purgeQueues();
    std::size_t done = 0;
    for (int address = 0; address < kImageEnd; address += static_cast<int>(kReadBlock)) {
        if (!protocol_.readBlock(buffer, address, kReadBlock)) {
            fail(outcome, OperationResult::ReadError);
            return;
        }
        done += kReadBlock;
        // progress_ gains the bytes read so far, not one block: 128, then 384, then 768, so the
        // position can pass the range's end.
        showProgress(progress_ + static_cast<int>(done));
    }
    // testChecksum is off only when the firmware is below kFirmwareChecksumAndTag (a firmware that
    // did not answer counts as FirmwareVersion{}) and the tag is not this model's.
    step_ = OperationStep::ChecksumTest;
    if (testChecksum && imageChecksum(buffer) != storedChecksum(buffer)) {
        fail(outcome, OperationResult::ChecksumError);
        return;
    }
    image_ = buffer;
}

void PagerOperations::writeTransfer(OperationOutcome& outcome) {
    view_.setProgressRange(0, kImageEnd);
    view_.setStatusText(StatusPanel::Status, kWriting);

    step_ = OperationStep::VersionQuery;
    outcome.firmware = protocol_.queryFirmwareVersion(image_);
    protocol_.clearModelName();
    // Bit 7 of bytes 104/106 and the Reminder rule depend on the version: a
    // pager whose version could not be read is not written.
    if (!outcome.firmware) {
        fail(outcome, OperationResult::WriteError);
        return;
    }
    // The Reminder rule is checked before any store is sent.
    if (outcome.firmware->hundredths() < kFirmwareChecksumAndTag && image_[field::Reminder] == 0) {
        fail(outcome, OperationResult::ReminderRule);
        return;
    }
    step_ = OperationStep::ModelQuery;
    protocol_.queryModel();
    // The image is changed in place for this firmware and tag, so after the write it holds what
    // was stored.
    prepareImageForWrite(image_, *outcome.firmware, tag_);

    step_ = OperationStep::StoreBlocks;
    port_.purgeQueues();
    for (int address = 0; address < kImageEnd; address += static_cast<int>(kStoreBlock)) {
        // A failed store leaves failedStep at StoreBlocks: part of the new configuration may
        // already be in the pager.
        if (!protocol_.writeBlock(image_, address, kStoreBlock)) {
            fail(outcome, OperationResult::WriteError);
            return;
        }
        // Each store adds 8 to the bar: 8, 16, 24 and so on.
        showProgress(progress_ + static_cast<int>(kStoreBlock));
        protocol_.waitMs(kStorePauseMs);
    }
    showProgress(0);
    view_.setStatusText(StatusPanel::Status, kVerifying);
    verifyBlocks(outcome, false);
}

void PagerOperations::verifyTransfer(OperationOutcome& outcome) {
    view_.setStatusText(StatusPanel::Status, kVerifying);
    view_.setProgressRange(0, kImageEnd);
    step_ = OperationStep::VerifyBlocks;
    // The queues are purged here as before the store loop, so no stale bytes meet the first verify
    // reply.
    port_.purgeQueues();
    verifyBlocks(outcome, true);
}

// Compares the pager with the image in two blocks; Verify advances the bar by
// the bytes compared so far, Write's verify phase by each block.
void PagerOperations::verifyBlocks(OperationOutcome& outcome, bool advanceBySoFar) {
    // Set here as well, since Write reaches this straight from its store loop.
    step_ = OperationStep::VerifyBlocks;
    std::size_t done = 0;
    for (int address = 0; address < kImageEnd; address += static_cast<int>(kReadBlock)) {
        // When the pager answers with other bytes, the protocol puts them into outcome.mismatch; a
        // failed exchange leaves it empty.
        if (!protocol_.verifyBlock(image_, address, kReadBlock, &outcome.mismatch)) {
            fail(outcome, OperationResult::VerifyError);
            return;
        }
        done += kReadBlock;
        // With advanceBySoFar the position runs 128, 384, 768; without it, 128, 256, 384.
        const std::size_t step = advanceBySoFar ? done : kReadBlock;
        showProgress(progress_ + static_cast<int>(step));
    }
}
