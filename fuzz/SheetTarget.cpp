// Arbitrary bytes as a sheet: refused with a reason, or read into rows that
// are written back in the sheet's dialect and read again to the same bytes,
// and every row checked on the base before a pager would be touched. The
// same bytes also make a sheet to write (a dialect, cells, a pager sheet's
// columns), whose bytes must read back as the same cells in that dialect.

#include "model/DefaultImage.h"
#include "model/TextEncoding.h"
#include "rules/PagerSheet.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The fuzz input as choices and texts: texts end at a 0x1F byte, and any
// that is not UTF-8 is taken as Windows-1252, as cells are held in UTF-8.
class Choices {
public:
    explicit Choices(std::string_view bytes) : bytes_(bytes) {}

    bool done() const { return bytes_.empty(); }

    std::uint8_t byte() {
        if (bytes_.empty()) {
            return 0;
        }
        const auto byte = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return byte;
    }

    // At most 64 bytes, so that a label stays within kMostLabelBytes in
    // UTF-8 too, as the fleet window keeps a typed one.
    std::string text() {
        const std::size_t end = std::min(bytes_.find('\x1F'), bytes_.size());
        const std::string_view text = bytes_.substr(0, std::min<std::size_t>(end, 64));
        bytes_.remove_prefix(std::min(end + 1, bytes_.size()));
        return isUtf8(text) ? std::string(text) : windows1252ToUtf8(text);
    }

private:
    std::string_view bytes_;
};

SheetDialect dialectOf(std::uint8_t choice) {
    constexpr SheetSeparator kSeparators[]{SheetSeparator::Comma, SheetSeparator::Semicolon,
                                           SheetSeparator::Tab};
    constexpr SheetEncoding kEncodings[]{SheetEncoding::Utf8, SheetEncoding::Utf8WithBom,
                                         SheetEncoding::Windows1252};
    SheetDialect dialect;
    dialect.separator = kSeparators[choice % 3];
    dialect.encoding = kEncodings[choice / 3 % 3];
    dialect.crlf = (choice & 0x10) != 0;
    dialect.finalLineEnd = (choice & 0x20) != 0;
    dialect.quoting = (choice & 0x40) != 0 ? SheetQuoting::TextCells : SheetQuoting::WhereNeeded;
    // Spreadsheets write decimal commas only where ';' separates cells.
    dialect.decimalComma = dialect.separator == SheetSeparator::Semicolon && (choice & 0x80) != 0;
    return dialect;
}

// The dialect read back from bytes written in another is the same, but
// where the bytes cannot show it: the separator of a one-column sheet, the
// line end of a sheet of no line end, a Windows-1252 sheet all ASCII or
// written as UTF-8 with a byte order mark (it lacks a character, or its
// bytes would read as UTF-8), the decimal mark of a sheet of no decimals.
// The quoting style may differ only where it makes no difference: the sheet
// written in the dialect read gives the same bytes (but for a one-column
// sheet read with another separator, which other cells need quoted).
bool dialectKept(const SheetDialect& written, const SheetDialect& read, std::string_view bytes,
                 bool oneColumn, bool decimals, bool lineEnds) {
    const bool ascii = std::ranges::all_of(bytes, [](char c) { return (c & 0x80) == 0; });
    const bool encodingKept =
        read.encoding == written.encoding || (written.encoding == SheetEncoding::Windows1252 &&
                                              (read.encoding == SheetEncoding::Utf8WithBom ||
                                               (read.encoding == SheetEncoding::Utf8 && ascii)));
    const bool separatorKept = read.separator == written.separator || oneColumn;
    return encodingKept && separatorKept && read.finalLineEnd == written.finalLineEnd &&
           (read.crlf == written.crlf || !lineEnds) &&
           (read.decimalComma == written.decimalComma || !decimals ||
            read.separator != written.separator);
}

void checkReadWriteRead(std::string_view bytes) {
    const PagerSheetRead read = parsePagerSheet(bytes);
    if (!read.sheet) {
        if (!read.error || read.error->message.empty()) {
            std::abort(); // refused without a reason
        }
        return;
    }
    const std::string written = formatPagerSheet(*read.sheet);
    const PagerSheetRead again = parsePagerSheet(written);
    if (!again.sheet || formatPagerSheet(*again.sheet) != written ||
        again.sheet->rows.size() != read.sheet->rows.size()) {
        std::abort(); // what was written does not read back as the same sheet
    }
    const SheetImages checked = checkRows(defaultImage(), *read.sheet, ToneMode::Standard);
    if (checked.error ? !checked.images.empty()
                      : checked.images.size() != read.sheet->rows.size()) {
        std::abort(); // rows handed on although one was refused, or rows lost
    }
}

// Cells of one to four columns, as many rows as the texts fill.
void checkWrittenText(Choices choices) {
    SheetText sheet;
    sheet.dialect = dialectOf(choices.byte());
    sheet.dialect.decimalComma = false;
    const std::size_t width = choices.byte() % 4 + 1;
    for (std::size_t i = 0; i < width; ++i) {
        sheet.header.push_back(choices.text());
    }
    while (!choices.done()) {
        auto& row = sheet.rows.emplace_back();
        for (std::size_t i = 0; i < width; ++i) {
            row.push_back(choices.text());
        }
    }
    const std::string written = formatSheetText(sheet);
    const SheetTextRead read = parseSheetText(written, width, sheet.rows.size());
    if (!read.sheet || read.sheet->header != sheet.header || read.sheet->rows != sheet.rows) {
        std::abort(); // the cells written are not the cells read
    }
    SheetText restyled = sheet;
    restyled.dialect = read.sheet->dialect;
    const bool lineEnds = !sheet.rows.empty() || sheet.dialect.finalLineEnd;
    if (!dialectKept(sheet.dialect, read.sheet->dialect, written, width == 1, false, lineEnds) ||
        (restyled.dialect.separator == sheet.dialect.separator &&
         formatSheetText(restyled) != written)) {
        std::abort(); // the dialect read is not the one written
    }
}

// A pager sheet as the fleet window may hold one: a label column or not, up
// to six distinct fields, headings in the sheet's own case or none, and
// cells holding values as the rules take them ('.' decimals).
void checkWrittenSheet(Choices choices) {
    PagerSheet sheet;
    sheet.dialect = dialectOf(choices.byte());
    const std::uint8_t shape = choices.byte();
    sheet.hasLabel = (shape & 0x80) != 0;
    sheet.labelHeading = (shape & 0x40) != 0 ? "Label" : "label";
    const auto refs = allFieldRefs();
    for (int i = shape % 7; i > 0; --i) {
        const std::size_t high = choices.byte();
        const FieldRef ref = refs[(high << 8 | choices.byte()) % refs.size()];
        if (std::ranges::none_of(sheet.columns,
                                 [&](const FieldRef& c) { return c == ref; })) {
            sheet.columns.push_back(ref);
            std::string heading = fieldRefName(ref);
            if ((shape & 0x20) != 0) {
                std::ranges::transform(heading, heading.begin(), [](unsigned char c) {
                    return static_cast<char>(std::tolower(c));
                });
            }
            sheet.headings.push_back(heading);
        }
    }
    if (!sheet.hasLabel && sheet.columns.empty()) {
        return; // a sheet of no columns has no header to write
    }
    bool decimals = false;
    while (!choices.done()) {
        PagerRow& row = sheet.rows.emplace_back();
        if (sheet.hasLabel) {
            row.label = choices.text();
        }
        for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
            std::string cell = choices.text();
            // A value the rules take has '.' decimals; only a comma sheet
            // reads a cell of decimal comma as it stands.
            if (sheet.dialect.separator != SheetSeparator::Comma && isDecimal(cell, ',')) {
                std::ranges::replace(cell, ',', '.');
            }
            decimals = decimals || isDecimal(cell, '.');
            row.cells.push_back(std::move(cell));
        }
    }
    const std::string written = formatPagerSheet(sheet);
    const PagerSheetRead read = parsePagerSheet(written);
    if (!read.sheet) {
        std::abort(); // a sheet written is refused
    }
    const PagerSheet& again = *read.sheet;
    const auto sameRow = [](const PagerRow& a, const PagerRow& b) {
        return a.label == b.label && a.cells == b.cells;
    };
    if (again.hasLabel != sheet.hasLabel || again.headings != sheet.headings ||
        (sheet.hasLabel && again.labelHeading != sheet.labelHeading) ||
        again.columns != sheet.columns ||
        !std::ranges::equal(again.rows, sheet.rows, sameRow)) {
        std::abort(); // the sheet written is not the sheet read
    }
    PagerSheet restyled = sheet;
    restyled.dialect = again.dialect;
    const bool oneColumn = sheet.columns.size() + (sheet.hasLabel ? 1 : 0) == 1;
    const bool lineEnds = !sheet.rows.empty() || sheet.dialect.finalLineEnd;
    if (!dialectKept(sheet.dialect, again.dialect, written, oneColumn, decimals, lineEnds) ||
        (restyled.dialect.separator == sheet.dialect.separator &&
         formatPagerSheet(restyled) != written)) {
        std::abort(); // the dialect read is not the one written
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkReadWriteRead(bytes);
    checkWrittenText(Choices(bytes));
    checkWrittenSheet(Choices(bytes));
    return 0;
}
