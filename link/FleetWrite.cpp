/*
 * Turns one pager's write into its record line. writeFleetPager runs the Pager menu's Write
 * through the given operations and stamps the outcome with recordTime(). fleetRecordLine builds
 * the line from the row, label, digest and outcome.
 */
#include "link/FleetWrite.h"

#include "link/OperationMessages.h"

FleetPagerWrite writeFleetPager(PagerOperations& operations, const std::string& port, int row,
                                std::string_view label, std::string_view digest) {
    FleetPagerWrite written;
    written.outcome = operations.writePager(port);
    written.line = fleetRecordLine(row, label, digest, written.outcome, recordTime());
    return written;
}

FleetRecordLine fleetRecordLine(int row, std::string_view label, std::string_view digest,
                                const OperationOutcome& outcome, std::string time) {
    FleetRecordLine line;
    line.row = row;
    line.label = std::string(label);
    line.digest = std::string(digest);
    line.time = std::move(time);
    // The firmware is kept on failed lines too, whenever the pager answered the version query.
    if (outcome.firmware) {
        line.firmware = outcome.firmware->text();
    }
    if (outcome.succeeded()) {
        line.result = RecordResult::Verified;
        return line;
    }
    line.result = RecordResult::Failed;
    if (const auto message = outcomeMessage(outcome)) {
        // The record keeps the outcome's first line, in English.
        const std::string text = message->text.text();
        // Without a newline, find gives npos and the whole text stays. Trailing spaces then go, so
        // "The Board is not responding ! \n..." is kept as "The Board is not responding !". An
        // Abandoned outcome has no message, so the line's message stays empty.
        std::string first = text.substr(0, text.find('\n'));
        first.erase(first.find_last_not_of(' ') + 1);
        line.message = std::move(first);
    }
    return line;
}
