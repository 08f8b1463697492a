/*
 * Steps through a fleet's pagers one at a time, writing each with the shared port and link
 * settings and logging every outcome in a fleet record. A pager counts as done when the record
 * holds a matching row, label and image digest. The constructor computes those digests once and
 * starts at the first pager not yet done. A failed record write stops the run, after which there
 * is no current pager.
 */
#include "link/FleetProgramming.h"

#include "link/Operations.h"

#include <utility>

FleetProgramming::FleetProgramming(std::vector<FleetPager> pagers, FleetRecord record,
                                   std::optional<std::filesystem::path> base, TCommPort& port,
                                   OperationView& view, FleetLink link)
    : pagers_(std::move(pagers)), record_(std::move(record)), base_(std::move(base)), port_(port),
      view_(view), link_(std::move(link)) {
    for (const FleetPager& pager : pagers_) {
        digests_.push_back(recordDigest(pager.image));
    }
    for (std::size_t i = 0; i < pagers_.size(); ++i) {
        if (!done(i)) {
            current_ = i;
            break;
        }
    }
}

bool FleetProgramming::done(std::size_t index) const {
    return record_.done(pagers_[index].row, pagers_[index].label, digests_[index]);
}

std::size_t FleetProgramming::doneCount() const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < pagers_.size(); ++i) {
        count += done(i) ? 1 : 0;
    }
    return count;
}

std::optional<std::size_t> FleetProgramming::current() const {
    return stopped_ ? std::nullopt : current_;
}

// Needs a current pager; the cursor advances only when the write verified, so a failed pager stays
// current for retry.
FleetPagerWrite FleetProgramming::program() {
    const std::size_t index = *current();
    const FleetPager& pager = pagers_.at(index);
    ConfigImage image = pager.image;
    PagerOperations operations(port_, view_, image, link_.tag, link_.timing, link_.wait);
    operations.holdPort(true);
    FleetPagerWrite written =
        writeFleetPager(operations, link_.portName, pager.row, pager.label, digests_[index]);
    record(written.line);
    if (written.verified()) {
        moveOn();
    }
    return written;
}

void FleetProgramming::skip() {
    const std::size_t index = *current();
    const FleetPager& pager = pagers_.at(index);
    FleetRecordLine line;
    line.row = pager.row;
    line.label = pager.label;
    line.digest = digests_[index];
    line.result = RecordResult::Skipped;
    line.time = recordTime();
    record(line);
    moveOn();
}

void FleetProgramming::record(const FleetRecordLine& line) {
    // The base is appended only before the record's first line, and only when a base path was
    // given.
    const bool written =
        (!record_.empty() || !base_ || record_.appendBase(*base_)) && record_.append(line);
    if (!written) {
        recordError_ = record_.error();
        stopped_ = true;
    }
}

void FleetProgramming::moveOn() {
    const std::size_t from = *current_;
    // Searches forward with wraparound, ending at the starting pager: with four pagers and from =
    // 2 it checks 3, 0, 1, then 2.
    for (std::size_t step = 1; step <= pagers_.size(); ++step) {
        const std::size_t next = (from + step) % pagers_.size();
        if (!done(next)) {
            current_ = next;
            return;
        }
    }
    current_.reset();
}
