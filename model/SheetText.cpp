#include "model/SheetText.h"

#include "model/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// Every separator a sheet is read with, in the order taken on a tie.
constexpr std::array kSeparators{SheetSeparator::Comma, SheetSeparator::Semicolon,
                                 SheetSeparator::Tab};
constexpr std::string_view kSeparatorChars = ",;\t";

char separatorChar(SheetSeparator separator) {
    switch (separator) {
    case SheetSeparator::Semicolon:
        return ';';
    case SheetSeparator::Tab:
        return '\t';
    case SheetSeparator::Comma:
        break;
    }
    return ',';
}

enum class LineEnd { None, Lf, CrLf };

// One line of cells, which quoted line breaks may spread over several text
// lines.
struct Record {
    SheetCells cells{""};
    std::vector<bool> quoted{false}; // per cell: read from double quotes
    LineEnd end = LineEnd::None;
    int strayQuotes = 0; // quotes inside unquoted cells
    bool tooMany = false;
    bool openQuote = false;
    int quoteLine = 0; // the text line an unclosed quote opened on

    // A line of nothing but spaces (and tabs where they do not separate).
    bool blank() const {
        return cells.size() == 1 && !quoted.front() &&
               cells.front().find_first_not_of(" \t") == std::string_view::npos;
    }
};

// Reads cells from text[at] to the end of the line outside quotes. A quote
// opens a quoted cell only at the cell's start; elsewhere it is a character.
// A line of more than `most` cells stops at the cell beyond.
class RecordReader {
public:
    RecordReader(std::string_view text, char separator, std::size_t at = 0)
        : text_(text), separator_(separator), at_(at) {}

    bool done() const { return at_ >= text_.size(); }
    std::size_t position() const { return at_; }
    int line() const { return line_; }

    // `expected`: the cells and bytes a line is likely to hold, room made
    // for at once.
    Record next(std::size_t most, std::size_t expected = 1, std::size_t expectedBytes = 0) {
        Record record;
        record.cells.reserve(std::min(expected, most), expectedBytes);
        record.quoted.reserve(std::min(expected, most));
        bool quoted = false;
        bool fresh = true; // nothing read into the current cell yet
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            SheetCells& cells = record.cells;
            if (quoted) {
                if (c == '"' && at_ < text_.size() && text_[at_] == '"') {
                    cells.appendToBack("\"");
                    ++at_;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    // Up to the next quote at once.
                    const std::size_t end = std::min(text_.find('"', at_), text_.size());
                    const std::string_view run = text_.substr(at_ - 1, end - at_ + 1);
                    line_ += static_cast<int>(std::ranges::count(run, '\n'));
                    cells.appendToBack(run);
                    at_ = end;
                }
            } else if (c == '"' && fresh) {
                quoted = true;
                fresh = false;
                record.quoted.back() = true;
                record.quoteLine = line_;
            } else if (c == separator_) {
                if (record.cells.size() == most) {
                    record.tooMany = true;
                    return record;
                }
                record.cells.push_back({});
                record.quoted.push_back(false);
                fresh = true;
            } else if (c == '\n' || c == '\r') {
                // "\r\n" or "\n" ends a line; so does an old Macintosh "\r",
                // which is written back as "\r\n".
                at_ += c == '\r' && at_ < text_.size() && text_[at_] == '\n' ? 1 : 0;
                record.end = c == '\r' ? LineEnd::CrLf : LineEnd::Lf;
                ++line_;
                return record;
            } else {
                record.strayQuotes += c == '"' ? 1 : 0;
                // Up to the next character that means something, at once.
                const std::size_t start = at_ - 1;
                while (at_ < text_.size() && !ends(text_[at_])) {
                    ++at_;
                }
                cells.appendToBack(text_.substr(start, at_ - start));
                fresh = false;
            }
        }
        record.openQuote = quoted;
        return record;
    }

private:
    // Where a run of ordinary characters in an unquoted cell ends.
    bool ends(char c) const { return c == separator_ || c == '"' || c == '\n' || c == '\r'; }

    std::string_view text_;
    char separator_;
    std::size_t at_;
    int line_ = 1;
};

// A cell written as it stands reads back the same.
bool needsQuotes(std::string_view cell, char separator, bool alone) {
    if (alone && cell.find_first_not_of(" \t") == std::string_view::npos) {
        return true;
    }
    return cell.find_first_of(std::string{separator, '"', '\n', '\r'}) != std::string_view::npos;
}

// "669.9", "-12" or "669,9": a number, which a spreadsheet that quotes its
// text cells leaves bare.
bool looksNumeric(std::string_view cell) {
    if (cell.starts_with('-')) {
        cell.remove_prefix(1);
    }
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::ranges::all_of(part, [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        });
    };
    const std::size_t mark = cell.find_first_of(".,");
    return mark == std::string_view::npos
               ? digits(cell)
               : digits(cell.substr(0, mark)) && digits(cell.substr(mark + 1));
}

Record nextFilled(RecordReader& reader, std::size_t most) {
    Record record = reader.next(most);
    while (record.blank() && !reader.done()) {
        record = reader.next(most);
    }
    return record;
}

// What a line's quotes tell of a separator it is read with: a number is
// quoted only where it holds the separator, and a writer quotes text where
// it needs quotes with that separator, or all of it.
// Bare numbers of decimal comma tell ';', as spreadsheets write decimal
// commas only where ';' separates cells.
struct QuoteEvidence {
    std::size_t numbers = 0;  // quoted numbers holding the separator
    std::size_t commas = 0;   // bare numbers of decimal comma, with ';'
    std::size_t needless = 0; // quoted cells that need no quotes with it
};

void addQuoteEvidence(QuoteEvidence& evidence, const Record& record, char separator) {
    for (std::size_t i = 0; i < record.cells.size(); ++i) {
        const std::string_view cell = record.cells[i];
        if (!record.quoted[i]) {
            const bool decimalComma =
                separator == ';' && cell.find(',') != std::string::npos && looksNumeric(cell);
            evidence.commas += decimalComma ? 1 : 0;
            continue;
        }
        if (!needsQuotes(cell, separator, record.cells.size() == 1)) {
            ++evidence.needless;
        } else if (looksNumeric(cell)) {
            ++evidence.numbers;
        }
    }
}

// The separator that reads the header line with no quote inside an unquoted
// cell (a sign of quoting the separator does not fit), then into the most
// cells. Where that ties (a header of one cell), the data lines decide: the
// most lines as wide as the header, then what their quotes tell; then the
// comma. No more lines are read than a sheet may have.
SheetSeparator findSeparator(std::string_view text, std::size_t mostColumns, std::size_t mostRows) {
    struct Reading {
        SheetSeparator separator;
        RecordReader reader;
        Record header;
        std::pair<int, std::size_t> fit;
    };
    std::vector<Reading> readings;
    for (const SheetSeparator candidate : kSeparators) {
        RecordReader reader(text, separatorChar(candidate));
        Record header = nextFilled(reader, mostColumns + 1);
        const std::pair fit{-header.strayQuotes, header.cells.size()};
        readings.push_back({candidate, reader, std::move(header), fit});
    }
    const auto widest = std::ranges::max_element(readings, {}, &Reading::fit)->fit;
    std::erase_if(readings, [&](const Reading& reading) { return reading.fit != widest; });
    if (readings.size() == 1) {
        return readings.front().separator;
    }
    // Ranked by lines as wide as the header, then what the data lines' cells
    // tell, then the header's quotes: a header cell may be quoted to keep a
    // separator in it from being taken.
    using Rank = std::tuple<std::size_t, std::size_t, std::size_t, std::ptrdiff_t, std::ptrdiff_t>;
    std::optional<Rank> best;
    SheetSeparator found = readings.front().separator;
    for (Reading& reading : readings) {
        const char separator = separatorChar(reading.separator);
        const std::size_t width = reading.header.cells.size();
        QuoteEvidence header;
        addQuoteEvidence(header, reading.header, separator);
        QuoteEvidence lines;
        std::size_t fitting = 0;
        for (std::size_t scanned = 0; scanned <= mostRows && !reading.reader.done();) {
            const Record line = reading.reader.next(width + 1);
            if (line.openQuote || line.tooMany) {
                break;
            }
            if (!line.blank()) {
                ++scanned;
                fitting += line.cells.size() == width ? 1 : 0;
                addQuoteEvidence(lines, line, separator);
            }
        }
        const Rank rank{fitting, lines.numbers, lines.commas,
                        -static_cast<std::ptrdiff_t>(lines.needless),
                        -static_cast<std::ptrdiff_t>(header.needless)};
        if (!best || rank > *best) {
            best = rank;
            found = reading.separator;
        }
    }
    return found;
}

// How many lines with cells the text holds, as the reader takes them
// (quoted line breaks inside a line, blank lines not counted), counting
// stopped past `most`: a sheet of too many rows is refused before its cells
// take memory.
std::size_t filledLines(std::string_view text, char separator, std::size_t most) {
    std::size_t count = 0;
    bool quoted = false;
    bool fresh = true;   // at a cell's start
    bool filled = false; // the line so far is more than spaces
    for (std::size_t at = 0; at < text.size() && count <= most; ++at) {
        const char c = text[at];
        if (quoted) {
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                ++at;
            } else if (c == '"') {
                quoted = false;
            }
        } else if (c == '"' && fresh) {
            quoted = true;
            fresh = false;
            filled = true;
        } else if (c == separator) {
            fresh = true;
            filled = true;
        } else if (c == '\n' || c == '\r') {
            at += c == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 1 : 0;
            count += filled ? 1 : 0;
            fresh = true;
            filled = false;
        } else {
            fresh = false;
            filled = filled || (c != ' ' && c != '\t');
        }
    }
    return count + (filled ? 1 : 0);
}

SheetTextRead refusal(SheetTextFault fault, int row, CoreMessage error) {
    SheetTextRead read;
    read.fault = fault;
    read.row = row;
    read.error = std::move(error);
    return read;
}

CoreMessage tooManyRows(std::size_t most) {
    return CoreMessage(translatable("core", "more than %1 rows."), {std::to_string(most)});
}

// A cell whose quotes tell the quoting style: text that needs none.
bool tellsQuoting(std::string_view cell, char separator, bool alone) {
    return !cell.empty() && !looksNumeric(cell) && !needsQuotes(cell, separator, alone);
}

void appendQuoted(std::string& out, std::string_view cell) {
    out += '"';
    for (const char c : cell) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

// Which cells of a line are quoted beyond those that need it.
struct LineQuoting {
    char separator;
    SheetQuoting style;
    bool separators = false; // every cell holding a separator of any dialect
    bool first = false;      // the first cell
};

template <typename Cells>
void appendLine(std::string& out, const Cells& cells, const LineQuoting& quoting) {
    const bool alone = cells.size() == 1;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i != 0) {
            out += quoting.separator;
        }
        const std::string_view cell = cells[i];
        const bool quoted =
            needsQuotes(cell, quoting.separator, alone) || (i == 0 && quoting.first) ||
            (quoting.separators && cell.find_first_of(kSeparatorChars) != std::string_view::npos) ||
            (quoting.style == SheetQuoting::TextCells && !cell.empty() && !looksNumeric(cell));
        if (quoted) {
            appendQuoted(out, cell);
        } else {
            out += cell;
        }
    }
}

// The sheet's text in UTF-8; the header quoted as asked.
std::string sheetLines(const SheetText& sheet, bool quoteSeparators, bool quoteFirst) {
    const SheetDialect& dialect = sheet.dialect;
    const char separator = separatorChar(dialect.separator);
    const std::string_view lineEnd = dialect.crlf ? "\r\n" : "\n";
    std::string text;
    appendLine(text, sheet.header, {separator, dialect.quoting, quoteSeparators, quoteFirst});
    for (const auto& row : sheet.rows) {
        text += lineEnd;
        appendLine(text, row, {separator, dialect.quoting});
    }
    if (dialect.finalLineEnd) {
        text += lineEnd;
    }
    return text;
}

// The text's bytes in an encoding without a byte order mark; nothing where
// they must be UTF-8 with one: the code page lacks a character, or its bytes
// would read as UTF-8 and so as other characters.
std::optional<std::string> bareBytes(const std::string& text, SheetEncoding encoding) {
    switch (encoding) {
    case SheetEncoding::Utf8:
        return text;
    case SheetEncoding::Windows1252:
        if (auto bytes = utf8ToWindows1252(text); bytes && (*bytes == text || !isUtf8(*bytes))) {
            return bytes;
        }
        break;
    case SheetEncoding::Utf8WithBom:
        break;
    }
    return std::nullopt;
}

bool startsWithByteOrderMark(std::string_view bytes) {
    return bytes.starts_with(kUtf8Bom) || bytes.starts_with("\xFF\xFE") ||
           bytes.starts_with("\xFE\xFF");
}

// Text cells that need no quotes, as read: bare or in quotes, and of these
// the quoted ones on data lines (a header cell may be quoted for another
// separator in it, whatever the style).
struct TextCellCount {
    std::size_t bare = 0;
    std::size_t quoted = 0;
    std::size_t quotedInRows = 0;
};

// The quoting style of a sheet read: the one that writes its bytes back as
// read, that of most text cells tried first (a number may be quoted for a
// comma); where neither does (blank lines, a cell quoted by hand), that of
// most text cells. A text cell read bare rules out quoting every text cell,
// and one quoted on a data line rules out quoting only where needed: where
// that leaves one style, the sheet need not be written to tell.
SheetQuoting quotingOf(SheetText& sheet, std::string_view bytes, const TextCellCount& textCells) {
    const bool mostQuoted = textCells.quoted > textCells.bare;
    if (textCells.quoted == 0) {
        return SheetQuoting::WhereNeeded;
    }
    if (textCells.bare == 0 && textCells.quotedInRows > 0) {
        return SheetQuoting::TextCells;
    }
    const std::array styles{mostQuoted ? SheetQuoting::TextCells : SheetQuoting::WhereNeeded,
                            mostQuoted ? SheetQuoting::WhereNeeded : SheetQuoting::TextCells};
    for (const SheetQuoting style : styles) {
        sheet.dialect.quoting = style;
        if (formatSheetText(sheet) == bytes) {
            return style;
        }
    }
    return styles.front();
}

} // namespace

void appendSheetCell(std::string& out, std::string_view cell, char separator, bool alone) {
    if (needsQuotes(cell, separator, alone)) {
        appendQuoted(out, cell);
    } else {
        out += cell;
    }
}

std::optional<SheetLine> readSheetLine(std::string_view text, std::size_t at, char separator) {
    RecordReader reader(text, separator, at);
    Record record = reader.next(std::numeric_limits<std::size_t>::max());
    if (record.end == LineEnd::None) {
        return std::nullopt;
    }
    return SheetLine{std::move(record.cells), reader.position()};
}

bool looksLikeUtf16(std::string_view bytes) {
    const std::string_view line = bytes.substr(0, std::min(bytes.find('\n'), bytes.size()));
    if (line.size() < 4) {
        return false;
    }
    std::array<std::size_t, 2> zeros{};
    for (std::size_t at = 0; at < line.size(); ++at) {
        zeros[at % 2] += line[at] == '\0' ? 1 : 0;
    }
    // ASCII in UTF-16 has a zero high byte in each code unit, on one side only.
    const std::size_t units = line.size() / 2;
    return (zeros[0] == 0 && zeros[1] * 2 >= units) || (zeros[1] == 0 && zeros[0] * 2 >= units);
}

SheetTextRead parseSheetText(std::string_view bytes, std::size_t mostColumns,
                             std::size_t mostRows) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        return refusal(SheetTextFault::Utf16, 0, CoreMessage(kUtf16Refusal));
    }
    const std::string_view whole = bytes;
    SheetText sheet;
    const bool bom = bytes.starts_with(kUtf8Bom);
    if (bom) {
        bytes.remove_prefix(kUtf8Bom.size());
    }
    const bool utf8 = isUtf8(bytes);
    sheet.dialect.encoding = !utf8 ? SheetEncoding::Windows1252
                             : bom ? SheetEncoding::Utf8WithBom
                                   : SheetEncoding::Utf8;
    sheet.dialect.separator = findSeparator(bytes, mostColumns, mostRows);
    const auto decoded = [utf8](SheetCells& cells) {
        if (!utf8) {
            SheetCells text;
            for (const std::string_view cell : cells) {
                text.push_back(windows1252ToUtf8(cell));
            }
            cells = std::move(text);
        }
    };
    // Text cells read bare and from quotes: the quoting style.
    TextCellCount textCells;
    const char separator = separatorChar(sheet.dialect.separator);
    const std::size_t lines = filledLines(bytes, separator, mostRows + 1);
    if (lines > mostRows + 1) {
        return refusal(SheetTextFault::TooManyRows, static_cast<int>(mostRows) + 1,
                       tooManyRows(mostRows));
    }
    sheet.rows.reserve(lines == 0 ? 0 : lines - 1);
    sheet.lineOfRow.reserve(lines == 0 ? 0 : lines - 1);
    RecordReader reader(bytes, separator);
    bool header = true;
    while (!reader.done()) {
        const int line = reader.line();
        // Data lines hold as many cells as the header: a sheet of many rows
        // takes no more memory than they need.
        const std::size_t lastBytes = sheet.rows.empty() ? 0 : sheet.rows.back().textSize();
        Record record = reader.next(mostColumns, sheet.header.size(), lastBytes + lastBytes / 8);
        const int row = header ? 0 : static_cast<int>(sheet.rows.size()) + 1;
        if (record.openQuote) {
            return refusal(SheetTextFault::OpenQuote, row,
                           CoreMessage(translatable("core", "line %1: a quoted cell opened there is never closed."),
                                       {std::to_string(record.quoteLine)}));
        }
        if (record.tooMany) {
            return refusal(SheetTextFault::TooManyCells, row,
                           CoreMessage(translatable("core", "line %1: more than %2 cells."),
                                       {std::to_string(line), std::to_string(mostColumns)}));
        }
        if (record.blank()) {
            continue;
        }
        sheet.dialect.finalLineEnd = record.end != LineEnd::None;
        for (std::size_t i = 0; i < record.cells.size(); ++i) {
            if (tellsQuoting(record.cells[i], separator, record.cells.size() == 1)) {
                ++(record.quoted[i] ? textCells.quoted : textCells.bare);
                textCells.quotedInRows += record.quoted[i] && !header ? 1 : 0;
            }
        }
        decoded(record.cells);
        if (header) {
            sheet.dialect.crlf = record.end == LineEnd::CrLf;
            sheet.header = record.cells.strings();
            header = false;
            continue;
        }
        if (sheet.rows.size() == mostRows) {
            return refusal(SheetTextFault::TooManyRows, row, tooManyRows(mostRows));
        }
        record.cells.shrink_to_fit();
        sheet.rows.push_back(std::move(record.cells));
        sheet.lineOfRow.push_back(line);
    }
    if (header) {
        return refusal(SheetTextFault::NoHeader, 0,
                       CoreMessage(translatable("core", "no header line.")));
    }
    sheet.dialect.quoting = quotingOf(sheet, whole, textCells);
    SheetTextRead read;
    read.sheet = std::move(sheet);
    return read;
}

std::string formatSheetText(const SheetText& sheet) {
    const SheetDialect& dialect = sheet.dialect;
    // A header cell that holds another separator can make a reader take that
    // one, and a tab-separated header of blank cells reads as a blank line
    // with any other. Quoted, such cells cannot where the header has more
    // than one cell; of one, the data lines tell.
    bool quoteSeparators = false;
    bool quoteFirst = false;
    std::string text = sheetLines(sheet, quoteSeparators, quoteFirst);
    const auto found = [&] {
        return findSeparator(text, sheet.header.size(), sheet.rows.size()) == dialect.separator;
    };
    if (!found()) {
        quoteSeparators = true;
        text = sheetLines(sheet, quoteSeparators, quoteFirst);
    }
    if (sheet.header.size() > 1 && !found()) {
        quoteFirst = true;
        text = sheetLines(sheet, quoteSeparators, quoteFirst);
    }
    std::optional<std::string> bytes = bareBytes(text, dialect.encoding);
    if (bytes && !quoteFirst && startsWithByteOrderMark(*bytes)) {
        // Quoted, the first cell can no longer be taken for one.
        text = sheetLines(sheet, quoteSeparators, true);
        bytes = bareBytes(text, dialect.encoding);
    }
    return bytes ? std::move(*bytes) : std::string(kUtf8Bom) + text;
}
