/*
 * Keeps a row's cells as one string of their text end to end, plus a vector of where each cell
 * ends, so cell i runs from the previous end (or 0) to ends_[i]. Each edit changes text_ first and
 * then moves the later ends by the change in size through shiftEnds. Ends are 32-bit, and offset()
 * throws rather than let a position wrap.
 */
#include "model/SheetCells.h"

#include <limits>
#include <stdexcept>

namespace {

// A position past the 32-bit range throws length_error here instead of being truncated into ends_.
std::uint32_t offset(std::size_t at) {
    if (at > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("a sheet line of more than 4 GiB");
    }
    return static_cast<std::uint32_t>(at);
}

} // namespace

SheetCells::SheetCells(std::initializer_list<std::string_view> cells) {
    for (const std::string_view cell : cells) {
        push_back(cell);
    }
}

SheetCells::SheetCells(std::span<const std::string> cells) {
    for (const std::string& cell : cells) {
        push_back(cell);
    }
}

const std::string_view SheetCells::operator[](std::size_t i) const {
    const std::size_t start = startOf(i);
    // Example: text "abcde" with ends {3, 5} gives cell 1 as substr(3, 2), which is "de".
    return std::string_view(text_).substr(start, ends_[i] - start);
}

const std::string_view SheetCells::at(std::size_t i) const {
    if (i >= size()) {
        throw std::out_of_range("no such cell");
    }
    return (*this)[i];
}

void SheetCells::reserve(std::size_t cells, std::size_t bytes) {
    ends_.reserve(cells);
    text_.reserve(bytes);
}

void SheetCells::push_back(std::string_view cell) {
    // The end is computed before the text is appended, so an oversized cell throws with both
    // members unchanged.
    ends_.push_back(offset(text_.size() + cell.size()));
    text_ += cell;
}

void SheetCells::appendToBack(std::string_view text) {
    // Needs at least one cell, and only the last end moves.
    ends_.back() = offset(text_.size() + text.size());
    text_ += text;
}

void SheetCells::set(std::size_t i, std::string_view cell) {
    const std::size_t start = startOf(i);
    const std::size_t length = ends_[i] - start;
    const std::string kept(cell); // the cell may be a view of this row's own text
    text_.replace(start, length, kept);
    // The shift starts at i itself. For example, replacing "de" with "xyz" in ends {3, 5} gives
    // {3, 6}.
    shiftEnds(i, static_cast<std::ptrdiff_t>(kept.size()) - static_cast<std::ptrdiff_t>(length));
}

void SheetCells::insert(std::size_t i, std::string_view cell) {
    const std::size_t start = startOf(i);
    const std::string kept(cell);
    text_.insert(start, kept);
    // The new end starts at start, and the shift then adds the new length to it and to each later
    // end. Inserting "xy" at 1 turns {3, 5} into {3, 3, 5} and then {3, 5, 7}.
    ends_.insert(ends_.begin() + static_cast<std::ptrdiff_t>(i), offset(start));
    shiftEnds(i, static_cast<std::ptrdiff_t>(kept.size()));
}

void SheetCells::erase(std::size_t i) {
    const std::size_t start = startOf(i);
    const std::size_t length = ends_[i] - start;
    text_.erase(start, length);
    ends_.erase(ends_.begin() + static_cast<std::ptrdiff_t>(i));
    shiftEnds(i, -static_cast<std::ptrdiff_t>(length));
}

void SheetCells::eraseFront(std::size_t count) {
    if (count == 0) {
        return;
    }
    // The first count cells fill text_[0, ends_[count-1]), so count must not exceed size().
    const std::size_t length = ends_[count - 1];
    text_.erase(0, length);
    ends_.erase(ends_.begin(), ends_.begin() + static_cast<std::ptrdiff_t>(count));
    shiftEnds(0, -static_cast<std::ptrdiff_t>(length));
}

void SheetCells::resize(std::size_t count) {
    // Added cells end at the current text size and so are empty. When shrinking, the text is cut
    // at the new last end.
    ends_.resize(count, offset(text_.size()));
    text_.resize(count == 0 ? 0 : ends_.back());
}

void SheetCells::release() {
    // Assigning new objects gives up the capacity that clear() would keep.
    text_ = std::string();
    ends_ = std::vector<std::uint32_t>();
}

void SheetCells::shrink_to_fit() {
    // Copied only where a quarter or more of the room is spare.
    if (text_.capacity() - text_.size() > text_.size() / 4) {
        text_.shrink_to_fit();
    }
    if (ends_.capacity() - ends_.size() > ends_.size() / 4) {
        ends_.shrink_to_fit();
    }
}

std::vector<std::string> SheetCells::strings() const {
    return {begin(), end()};
}

void SheetCells::shiftEnds(std::size_t from, std::ptrdiff_t by) {
    for (std::size_t i = from; i < ends_.size(); ++i) {
        // The sum is taken signed so that a negative shift works, and offset() checks the result
        // again.
        ends_[i] = offset(static_cast<std::size_t>(static_cast<std::ptrdiff_t>(ends_[i]) + by));
    }
}
