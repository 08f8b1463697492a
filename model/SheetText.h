#pragma once

#include "model/SheetCells.h"
#include "model/Translatable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A sheet as spreadsheets save "CSV": RFC 4180 quoting (cells in double
// quotes may hold separators, doubled quotes and line breaks), an optional
// UTF-8 byte order mark, ',' or ';' or tab between cells (found from the
// header line, or from the data lines where the header is one cell), UTF-8
// or else Windows-1252. The dialect it was read in is kept so that it is
// written back the same way.

enum class SheetSeparator { Comma, Semicolon, Tab };
enum class SheetEncoding { Utf8, Utf8WithBom, Windows1252 };
// Excel quotes a cell only where it must; LibreOffice can quote every text
// cell and leave numbers bare.
enum class SheetQuoting { WhereNeeded, TextCells };

struct SheetDialect {
    SheetSeparator separator = SheetSeparator::Comma;
    SheetEncoding encoding = SheetEncoding::Utf8;
    bool crlf = false;         // line ends "\r\n" rather than "\n"
    bool decimalComma = false; // numbers written "669,9" (';' sheets only)
    bool finalLineEnd = true;  // the last line ends with a line end
    SheetQuoting quoting = SheetQuoting::WhereNeeded;
    bool operator==(const SheetDialect&) const = default;
};

// The header and the data lines, every cell in UTF-8 as it stands; blank
// lines are dropped. lineOfRow[i] is the text line data row i starts on.
struct SheetText {
    SheetDialect dialect;
    std::vector<std::string> header;
    std::vector<SheetCells> rows;
    std::vector<int> lineOfRow;
};

enum class SheetTextFault {
    None,
    NoHeader,     // nothing but blank lines
    Utf16,        // UTF-16 text, as Excel's "Unicode Text" saves a sheet
    OpenQuote,    // a quoted cell runs to the end of the text
    TooManyCells, // a line of more than mostColumns cells
    TooManyRows,  // more than mostRows data rows
};

struct SheetTextRead {
    std::optional<SheetText> sheet;
    CoreMessage error; // when no sheet: what is wrong and on which line
    SheetTextFault fault = SheetTextFault::None;
    int row = 0; // where: 0 the header, 1.. the data rows
};

// Splits a sheet's bytes into cells, and finds the dialect: the separator,
// the encoding, the line ends, and whether text cells are quoted. A line of
// more than mostColumns cells, or more than mostRows data rows, is refused
// early, so that a hostile sheet costs no more than a large one.
SheetTextRead parseSheetText(std::string_view bytes, std::size_t mostColumns, std::size_t mostRows);

// One line of cells from text[at] in the sheets' quoting, and where the next
// line starts; nothing when the text ends before the line does, as a file
// being appended to may when it is read.
struct SheetLine {
    SheetCells cells;
    std::size_t next = 0;
};
std::optional<SheetLine> readSheetLine(std::string_view text, std::size_t at, char separator);

// What a sheet of UTF-16 text is told, with or without a byte order mark.
inline constexpr const char* kUtf16Refusal =
    translatable("core", "UTF-16 text (Excel's \"Unicode Text\"): save the sheet as CSV.");

// Whether bytes that were refused as a sheet are UTF-16 without a byte order
// mark: a zero byte in every other place of the first line. Only a refused
// sheet is asked, so that no sheet that reads is turned away by a guess.
bool looksLikeUtf16(std::string_view bytes);

// The sheet's bytes in its dialect, which read back as the same cells in
// the same dialect: quotes where a cell needs them (a separator, a quote or
// a line break in it, or a lone empty cell that would read as a blank line),
// and on every text cell where the dialect quotes text cells. A header cell
// holding another separator is quoted where the separator would not be found
// again otherwise, and the first cell where the bytes would start like a
// byte order mark. A Windows-1252 sheet whose cells now hold a character
// that code page lacks, or whose bytes would read as UTF-8, is written as
// UTF-8 with a byte order mark, which spreadsheets read as UTF-8: nothing
// typed is lost.
std::string formatSheetText(const SheetText& sheet);

// Appends one cell as formatSheetText writes it: in double quotes, its
// quotes doubled, when it holds the separator, a quote or a line break, or
// when it is blank and alone on its line.
void appendSheetCell(std::string& out, std::string_view cell, char separator,
                     bool alone = false);
