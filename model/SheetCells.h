#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One line's cells, their text kept end to end in one buffer. A sheet of
// 100,000 rows of 66 short cells costs a few times its bytes this way, where
// a string per cell would cost 32 bytes a cell before any text.
class SheetCells {
public:
    class const_iterator {
    public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        const_iterator() = default;
        const_iterator(const SheetCells* cells, std::size_t at) : cells_(cells), at_(at) {}
        std::string_view operator*() const { return (*cells_)[at_]; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++at_;
            return was;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        const SheetCells* cells_ = nullptr;
        std::size_t at_ = 0;
    };

    SheetCells() = default;
    SheetCells(std::initializer_list<std::string_view> cells);
    explicit SheetCells(std::span<const std::string> cells);

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::size_t textSize() const { return text_.size(); } // the cells' bytes together
    // Const, so that assigning to a cell does not compile: set() changes one.
    const std::string_view operator[](std::size_t i) const;
    const std::string_view at(std::size_t i) const; // std::out_of_range past the end
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void reserve(std::size_t cells, std::size_t bytes);
    void push_back(std::string_view cell);
    // Adds text to the last cell, as a reader finds it piece by piece.
    void appendToBack(std::string_view text);
    void set(std::size_t i, std::string_view cell);
    void insert(std::size_t i, std::string_view cell);
    void erase(std::size_t i);
    void eraseFront(std::size_t count);
    // Cells past the present ones are empty.
    void resize(std::size_t count);
    // Gives back the memory of cells no longer needed.
    void release();
    void shrink_to_fit();
    std::vector<std::string> strings() const;

    bool operator==(const SheetCells&) const = default;

private:
    std::size_t startOf(std::size_t i) const { return i == 0 ? 0 : ends_[i - 1]; }
    void shiftEnds(std::size_t from, std::ptrdiff_t by);

    std::string text_;
    std::vector<std::uint32_t> ends_; // where each cell's text ends in text_
};
