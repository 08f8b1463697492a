// A line's cells kept end to end in one buffer behave as a list of strings
// under every change the fleet makes to a row.

#include "model/SheetCells.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Applies random changes to SheetCells and to a plain vector side by side and compares them after
// every step; the fixed seed 520 makes any failure repeatable from the step number.
TEST(SheetCells, ChangesAgreeWithAListOfStrings) {
    std::mt19937 random(520);
    // Includes empty, non-ASCII and long cells, so cells of differing byte lengths shift within
    // the buffer.
    const std::vector<std::string> texts{"", "x", "669.9", "Löschzug Süd", std::string(40, 'q')};
    const auto anyText = [&] { return texts[random() % texts.size()]; };
    SheetCells cells;
    std::vector<std::string> model;
    for (int step = 0; step < 4000; ++step) {
        // While the list is empty only push_back runs, because every other change needs an
        // existing index.
        const std::size_t at = model.empty() ? 0 : random() % model.size();
        switch (model.empty() ? 0 : random() % 6) {
        case 0: {
            const std::string text = anyText();
            cells.push_back(text);
            model.push_back(text);
            break;
        }
        case 1: {
            const std::string text = anyText();
            cells.set(at, text);
            model[at] = text;
            break;
        }
        case 2: {
            const std::string text = anyText();
            cells.insert(at, text);
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), text);
            break;
        }
        case 3:
            cells.erase(at);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        // eraseFront(at) drops the first at cells; at 0 drops none.
        case 4:
            cells.eraseFront(at);
            model.erase(model.begin(), model.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        default: {
            // A count of 0 to 7 both truncates the row and grows it with empty cells.
            const std::size_t count = random() % 8;
            cells.resize(count);
            model.resize(count);
            break;
        }
        }
        ASSERT_EQ(cells.strings(), model) << "step " << step;
    }
}

// Passes set and insert a cell of the same row: {"abc","de"} becomes {"abc","abc"} and then three
// "abc".
TEST(SheetCells, ACellSetFromItsOwnRowIsCopiedFirst) {
    SheetCells cells{"abc", "de"};
    cells.set(1, cells[0]);
    cells.insert(0, cells[1]);
    EXPECT_EQ(cells.strings(), (std::vector<std::string>{"abc", "abc", "abc"}));
    // at() past the last cell throws std::out_of_range.
    EXPECT_THROW(static_cast<void>(cells.at(3)), std::out_of_range);
}

} // namespace
