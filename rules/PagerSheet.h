#pragma once

#include "model/ConfigImage.h"
#include "model/SheetText.h"
#include "model/Translatable.h"
#include "rules/FieldEntry.h"
#include "rules/FieldRegistry.h"
#include "rules/ToneRules.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A workshop job: one row per pager over one base configuration, with a
// label and the values of the fields the sheet sets (the header names them
// as set and show do: T1[1], BW, ...; an optional first column "label").
// An empty cell keeps the base's value. Cells hold the text as the field
// rules take it ('.' decimals); the dialect converts on the way in and out.

struct PagerRow {
    std::string label; // UTF-8, at most kMostLabelBytes
    SheetCells cells;  // one per column
};

struct PagerSheet {
    SheetDialect dialect;
    bool hasLabel = true;
    std::vector<FieldRef> columns;
    std::vector<PagerRow> rows;
    // The header's own words ("Label", "t1[1]"), so that it is written back
    // as read; a column without one, or whose word names another field, is
    // written by its field name.
    std::string labelHeading = "label";
    std::vector<std::string> headings;
};

// The longest label a row may carry, in the sheet's own bytes.
inline constexpr std::size_t kMostLabelBytes = 256;
// A bound on rows keeps a sheet of very short lines from asking for gigabytes.
inline constexpr std::size_t kMostSheetRows = 100'000;

// What is wrong with a sheet, where: row 0 is the header, column 0 the
// label, 1.. the field columns; -1 where no cell is to blame.
struct SheetError {
    int row = 0;
    int column = -1;
    CoreMessage message;
};

struct PagerSheetRead {
    std::optional<PagerSheet> sheet;
    std::optional<SheetError> error;
};

// The sheet's structure: dialect, header, cell counts, labels. Values are
// checked by applyRow / checkRows. A refused sheet of UTF-16 text is told to
// be saved as CSV, with a byte order mark or without.
PagerSheetRead parsePagerSheet(std::string_view bytes);

// The sheet back in the dialect it was read in (a sheet read and written
// unchanged gives the same bytes as a spreadsheet saved them).
std::string formatPagerSheet(const PagerSheet& sheet);

// Cells taken into the image by set's rules, as a spreadsheet writes
// numbers: zeros past the decimals a field takes ("669.90" or "1000.00" for a
// tone) are dropped, and a value with other decimals past them is refused
// with what the field takes.
EntryResult enterSheetCells(ConfigImage& image, std::span<const FieldAssignment> cells,
                            ToneMode mode);

// The base with row `row` (0-based) set by enterSheetCells; when a value is
// refused, the error names the row, its label, the column by caption and
// field name, what the cell holds and what the field takes, and the image
// is left as it was.
std::optional<SheetError> applyRow(ConfigImage& image, const PagerSheet& sheet, std::size_t row,
                                   ToneMode mode);

// Every row set on the base in turn: one image per row, or the first
// refusal and no images.
struct SheetImages {
    std::vector<ConfigImage> images;
    std::optional<SheetError> error;
};
SheetImages checkRows(const ConfigImage& base, const PagerSheet& sheet, ToneMode mode);

// Each row applied to the base in turn, its configuration handed to `take`;
// the first row refused ends it.
std::optional<SheetError> applyEachRow(const ConfigImage& base, const PagerSheet& sheet,
                                       ToneMode mode,
                                       const std::function<void(const ConfigImage&)>& take);

// A character a sheet read as Windows-1252 holds and the code page lacks,
// and its cell (row 0 the header, 1.. the pagers; column 0 the label, 1..
// the fields): what keeps the sheet from being saved as it was read.
struct SheetCharacter {
    int row = 0;
    int column = 0;
    std::string character;
};
std::optional<SheetCharacter> characterOutsideEncoding(const PagerSheet& sheet);

// "669.9" or "-0,5": digits, one decimal mark, digits. Only such cells change
// their mark, so a label-like value with a comma in it stays as it is.
bool isDecimal(std::string_view cell, char mark);

// A field's cell as the sheet writes it: "669,9" in a sheet of decimal
// commas.
std::string cellInDialect(std::string cell, const SheetDialect& dialect);

// A field's cell typed in the sheet's dialect as the rules take it: in a
// sheet of decimal commas a comma is the decimal sign ("746,8" is 746.8) and
// a point typed is taken as well. What a key typed into such a cell stands
// for likewise.
std::string cellFromDialect(std::string cell, const SheetDialect& dialect);
char32_t keyFromDialect(char32_t key, const SheetDialect& dialect);

// "row 3 (unit C)": how messages, log lines and findings name a row
// (1-based) with its label shortened.
std::string rowName(int row, std::string_view label, const TextLookup& lookup = asWritten);

// "row 3 (Zug Nord / Reserve)": rowName as a window shows it, the label's
// line breaks as " / " rather than escaped.
std::string rowTitle(int row, std::string_view label, const TextLookup& lookup = asWritten);
