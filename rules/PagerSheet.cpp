/*
 * Reads the bytes of a pager sheet into a PagerSheet, writes one back, and applies its rows to a
 * configuration image. parseSheet lets parseSheetText split the text, maps header words to field
 * columns after an optional label column, checks each row's cell count and label length, and then
 * takeDecimalMark settles the sheet's decimal mark and turns field cells to '.'. formatPagerSheet
 * goes the other way: it restores the sheet's mark and keeps each heading that still names its
 * column's field. applyRow hands a row's non-empty cells to enterSheetCells, which trims
 * spreadsheet zeros before enterFields. applyEachRow and checkRows apply each row to a fresh copy
 * of the base.
 */
#include "rules/PagerSheet.h"

#include "model/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// "label", "Label" or "LABEL", as field names are taken in any case.
bool isLabelColumn(std::string_view name) {
    constexpr std::string_view kLabel = "label";
    // ranges::equal also needs equal lengths, so "labels" or "label " is read as a field heading.
    // Only the name's characters are lowered, which is enough because kLabel is already lower
    // case.
    return std::ranges::equal(name, kLabel, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}


void replaceMark(std::string& cell, char from, char to) {
    // Replaces every occurrence, not just the first. The callers at 133 and 325 pass only cells
    // that isDecimal accepted, which hold a single mark.
    std::ranges::replace(cell, from, to);
}

// Spreadsheets separate cells with ';' where the locale writes decimals with
// a comma, so a ';' sheet is taken to write them so unless its numbers show
// points and no commas (a sheet of whole numbers then keeps to its locale
// once a decimal is typed). Field cells are turned to the '.' the rules take.
void takeDecimalMark(PagerSheet& sheet) {
    // A sheet split on any other separator keeps the decimalComma that came with the text's
    // dialect.
    if (sheet.dialect.separator != SheetSeparator::Semicolon) {
        return;
    }
    bool commas = false;
    bool points = false;
    for (const PagerRow& row : sheet.rows) {
        for (const std::string_view cell : row.cells) {
            commas = commas || isDecimal(cell, ',');
            points = points || isDecimal(cell, '.');
        }
    }
    // Cells "669,9" and "12" give commas, so the sheet takes decimal commas. Cells "12" and "7"
    // give neither, which also means commas. Cells "669.9" and "12" give points only, so the cells
    // are left alone. With both "1,5" and "2.5" present the comma wins: only "1,5" is turned, and
    // "2.5" already has the point the rules take.
    sheet.dialect.decimalComma = commas || !points;
    if (!sheet.dialect.decimalComma) {
        return;
    }
    for (PagerRow& row : sheet.rows) {
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            // Only cells that are decimals with a comma change, so a value such as "A,B" keeps its
            // comma. Labels sit in row.label and are never touched here.
            if (isDecimal(row.cells[c], ',')) {
                std::string cell(row.cells[c]);
                replaceMark(cell, ',', '.');
                row.cells.set(c, cell);
            }
        }
    }
}

// The label as long as the sheet's own bytes hold it: a Windows-1252 sheet
// holds each character in one.
std::size_t labelBytes(const PagerSheet& sheet, std::string_view label) {
    // The label is UTF-8 in memory, so for a Windows-1252 sheet it is measured by characterCount
    // rather than by its UTF-8 byte size.
    return sheet.dialect.encoding == SheetEncoding::Windows1252 ? characterCount(label)
                                                                : label.size();
}

PagerSheetRead refused(int row, int column, CoreMessage message) {
    // No sheet is returned when there is an error. Row and column follow SheetError's numbering.
    return {std::nullopt, SheetError{row, column, std::move(message)}};
}

// Why the sheet's text could not be split, in the words of a pager sheet.
PagerSheetRead textRefused(const SheetTextRead& read, std::size_t mostColumns) {
    // NoHeader, TooManyCells and TooManyRows get wording that speaks of pagers and fields. Utf16,
    // OpenQuote and None fall through to the message the text reader wrote itself. No cell is
    // blamed in any of these cases, so the column is always -1.
    switch (read.fault) {
    case SheetTextFault::NoHeader:
        return refused(0, -1, CoreMessage(translatable("core", "the sheet has no header line.")));
    case SheetTextFault::TooManyCells:
        if (read.row == 0) {
            return refused(
                0, -1,
                CoreMessage(translatable("core",
                                         "more than %1 columns in the header, more than there are fields."),
                            {std::to_string(mostColumns)}));
        }
        // The message is built when it is looked up, so rowName's "row %1" comes out in the
        // lookup's language. The row has no label here because it was never split into cells.
        return refused(read.row, -1,
                       CoreMessage([row = read.row, mostColumns](const TextLookup& lookup) {
                           return fillIn(lookup(translatable("core", "%1: more than %2 cells.")),
                                         {rowName(row, "", lookup), std::to_string(mostColumns)});
                       }));
    case SheetTextFault::TooManyRows:
        return refused(read.row, -1,
                       CoreMessage(translatable("core", "the sheet has more than %1 rows, more pagers "
                                                        "than a sheet takes; nothing was taken."),
                                   {std::to_string(kMostSheetRows)}));
    case SheetTextFault::Utf16:
    case SheetTextFault::OpenQuote:
    case SheetTextFault::None:
        break;
    }
    return refused(read.row, -1, read.error);
}

// How many decimals a field's entry takes; nothing for a field that takes
// no number.
std::optional<std::size_t> decimalsTaken(EntryFilter filter) {
    switch (filter) {
    case EntryFilter::WholeNumber:
        return 0;
    case EntryFilter::OneDecimal:
        return 1;
    case EntryFilter::TwoDecimals:
        return 2;
    case EntryFilter::None:
        break;
    }
    return std::nullopt;
}

// Indexed by the count decimalsTaken returns (0, 1 or 2), so each entry must stay in that order.
constexpr std::array<std::string_view, 3> kDecimalsTaken{
    translatable("core", "the field takes whole numbers only."),
    translatable("core", "the field takes at most one decimal."),
    translatable("core", "the field takes at most two decimals.")};

// A decimal cell with the zeros past the field's decimals dropped, the point
// too where none are left; nothing where other decimals are past them.
std::optional<std::string> takenDecimal(std::string cell, std::size_t decimals) {
    // The cell must hold a '.', which the caller checks with isDecimal. For "669.90" with 1
    // decimal, two digits are past the point, so one '0' is dropped to give "669.9". For "1000.00"
    // with 0 decimals, both zeros are dropped and then the bare point, giving "1000". For "669.95"
    // with 1 decimal the '5' stops the loop and the value is refused. For "1.50" with 2 decimals
    // nothing is past the field's decimals, so the zero is kept.
    const std::size_t point = cell.find('.');
    const auto past = [&] { return cell.size() - point - 1 > decimals; };
    while (past() && cell.back() == '0') {
        cell.pop_back();
    }
    if (past()) {
        return std::nullopt;
    }
    if (cell.back() == '.') {
        cell.pop_back();
    }
    return cell;
}

PagerSheetRead parseSheet(std::string_view bytes) {
    // A label and each field once is the most a header names.
    const std::size_t mostColumns = allFieldRefs().size() + 1;
    SheetTextRead read = parseSheetText(bytes, mostColumns, kMostSheetRows);
    if (!read.sheet) {
        return textRefused(read, mostColumns);
    }
    SheetText& text = *read.sheet;
    PagerSheet sheet;
    sheet.dialect = text.dialect;
    // A first heading of "Label" marks a label column, and its own spelling is kept so that it is
    // written back as read.
    sheet.hasLabel = isLabelColumn(text.header.front());
    if (sheet.hasLabel) {
        sheet.labelHeading = text.header.front();
    }
    const std::size_t first = sheet.hasLabel ? 1 : 0;
    for (std::size_t i = first; i < text.header.size(); ++i) {
        // Field columns are counted from 1 whatever the label does, so column 0 always means the
        // label in a SheetError.
        const int column = static_cast<int>(i - first) + 1;
        const auto ref = parseFieldRef(text.header[i]);
        if (!ref) {
            return refused(0, column,
                           CoreMessage(translatable("core", "'%1' is not a field name of show "
                                                            "(T1[1], Freq, BS_Period, ...)."),
                                       {shortened(text.header[i])}));
        }
        // Two headings that parse to the same FieldRef are refused, even when they are written
        // differently.
        if (std::ranges::any_of(sheet.columns,
                                [&](const FieldRef& named) { return named == *ref; })) {
            return refused(0, column,
                           CoreMessage(translatable("core", "%1 has two columns in the header."),
                                       {fieldRefName(*ref)}));
        }
        sheet.columns.push_back(*ref);
        // Moved out because the SheetText is discarded after parsing. headings stays index for
        // index with columns.
        sheet.headings.push_back(std::move(text.header[i]));
    }
    sheet.rows.reserve(text.rows.size());
    for (std::size_t r = 0; r < text.rows.size(); ++r) {
        SheetCells& cells = text.rows[r];
        const int row = static_cast<int>(r) + 1;
        // Copied before the count check so that a count error can still name the row by its label.
        std::string label = sheet.hasLabel ? std::string(cells.front()) : std::string{};
        // A row must have exactly as many cells as the header. With a 3-column header, a row 2
        // labelled "A" that has 2 cells gives "row 2 (A): 2 cells where the header has 3."; a
        // single cell takes the singular wording.
        if (cells.size() != text.header.size()) {
            const std::size_t has = cells.size();
            const std::size_t header = text.header.size();
            return refused(row, -1, CoreMessage([=](const TextLookup& lookup) {
                               return fillIn(lookup(has == 1 ? translatable("core", "%1: %2 cell where the header has %3.")
                                                             : translatable("core", "%1: %2 cells where the header has %3.")),
                                             {rowName(row, label, lookup), std::to_string(has),
                                              std::to_string(header)});
                           }));
        }
        // A label longer than kMostLabelBytes (256) is blamed on column 0, the label cell.
        if (const std::size_t size = labelBytes(sheet, label); size > kMostLabelBytes) {
            return refused(row, 0, CoreMessage([=](const TextLookup& lookup) {
                               return fillIn(lookup(translatable("core", "%1: label: %2 bytes; a label takes at most %3.")),
                                             {rowName(row, label, lookup), std::to_string(size),
                                              std::to_string(kMostLabelBytes)});
                           }));
        }
        // Drops the label cell so that cells[c] lines up with columns[c]. When there is no label
        // column, first is 0 and nothing is dropped.
        cells.eraseFront(first);
        sheet.rows.push_back({std::move(label), std::move(cells)});
    }
    // This runs only after every row is read, because the decimal mark is decided from the whole
    // sheet.
    takeDecimalMark(sheet);
    return {std::move(sheet), std::nullopt};
}

} // namespace

bool isDecimal(std::string_view cell, char mark) {
    // At most one sign is allowed, so "+-1.0" is not a decimal.
    if (cell.starts_with('-') || cell.starts_with('+')) {
        cell.remove_prefix(1);
    }
    const std::size_t at = cell.find(mark);
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::ranges::all_of(part, [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        });
    };
    // Both sides of the first mark must be non-empty runs of digits. "-0,5" passes with ','. ",5",
    // "5." and "1e5" fail. A second mark puts a non-digit on the right, so "1,234,5" fails too.
    return at != std::string_view::npos && digits(cell.substr(0, at)) &&
           digits(cell.substr(at + 1));
}

std::optional<SheetCharacter> characterOutsideEncoding(const PagerSheet& sheet) {
    // Only a sheet read as Windows-1252 can hold a character the code page lacks.
    if (sheet.dialect.encoding != SheetEncoding::Windows1252) {
        return std::nullopt;
    }
    const auto in = [](int row, int column, std::string_view text) -> std::optional<SheetCharacter> {
        if (auto character = characterWindows1252Lacks(text)) {
            return SheetCharacter{row, column, std::move(*character)};
        }
        return std::nullopt;
    };
    // The search runs in order: the label heading, the field headings, then each row's label and
    // its cells. The first hit stops every loop and is the one returned.
    auto found = sheet.hasLabel ? in(0, 0, sheet.labelHeading) : std::nullopt;
    for (std::size_t c = 0; !found && c < sheet.headings.size(); ++c) {
        found = in(0, static_cast<int>(c) + 1, sheet.headings[c]);
    }
    for (std::size_t r = 0; !found && r < sheet.rows.size(); ++r) {
        const PagerRow& row = sheet.rows[r];
        const int number = static_cast<int>(r) + 1;
        found = in(number, 0, row.label);
        for (std::size_t c = 0; !found && c < row.cells.size(); ++c) {
            found = in(number, static_cast<int>(c) + 1, row.cells[c]);
        }
    }
    return found;
}

std::string cellInDialect(std::string cell, const SheetDialect& dialect) {
    // Only decimal cells are converted, so a text with a point in it stays as it is.
    if (dialect.decimalComma && isDecimal(cell, '.')) {
        replaceMark(cell, '.', ',');
    }
    return cell;
}

std::string cellFromDialect(std::string cell, const SheetDialect& dialect) {
    // Every comma turns into a point, with no decimal check. "746,8" becomes "746.8", and a typed
    // "746.8" stays as it is.
    if (dialect.decimalComma) {
        replaceMark(cell, ',', '.');
    }
    return cell;
}

char32_t keyFromDialect(char32_t key, const SheetDialect& dialect) {
    return dialect.decimalComma && key == U',' ? U'.' : key;
}

std::string rowName(int row, std::string_view label, const TextLookup& lookup) {
    // An empty label gives just "row 3". Otherwise the label is added in parentheses, shortened.
    return fillIn(lookup(translatable("core", "row %1")), {std::to_string(row)}) +
           (label.empty() ? "" : " (" + shortened(label) + ")");
}

std::string rowTitle(int row, std::string_view label, const TextLookup& lookup) {
    return rowName(row, lineBreaksAsSlashes(label), lookup);
}

PagerSheetRead parsePagerSheet(std::string_view bytes) {
    PagerSheetRead read = parseSheet(bytes);
    // Any refusal of bytes that look like UTF-16 is replaced by the advice to save as CSV, blamed
    // on the header. A sheet that parsed is returned unchanged.
    if (read.error && looksLikeUtf16(bytes)) {
        read.error = SheetError{0, -1, CoreMessage(kUtf16Refusal)};
    }
    return read;
}

std::string formatPagerSheet(const PagerSheet& sheet) {
    SheetText text;
    text.dialect = sheet.dialect;
    if (sheet.hasLabel) {
        text.header.push_back(sheet.labelHeading);
    }
    for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
        // A heading is kept only if it still parses to its column's field. If a column's field was
        // changed, or the column has no heading, it is written by fieldRefName, so "t1[1]" over a
        // column now holding T1[2] becomes that field's own name.
        const auto own = c < sheet.headings.size() ? parseFieldRef(sheet.headings[c])
                                                   : std::optional<FieldRef>{};
        text.header.push_back(own && *own == sheet.columns[c]
                                  ? sheet.headings[c]
                                  : fieldRefName(sheet.columns[c]));
    }
    text.rows.reserve(sheet.rows.size());
    for (const PagerRow& row : sheet.rows) {
        SheetCells cells;
        if (sheet.hasLabel) {
            // The label is written as stored. Only field cells go through cellInDialect.
            cells.push_back(row.label);
        }
        for (const std::string_view cell : row.cells) {
            cells.push_back(cellInDialect(std::string(cell), sheet.dialect));
        }
        text.rows.push_back(std::move(cells));
    }
    return formatSheetText(text);
}

EntryResult enterSheetCells(ConfigImage& image, std::span<const FieldAssignment> cells,
                            ToneMode mode) {
    // Copied so that trimming does not touch the caller's cells.
    std::vector<FieldAssignment> values(cells.begin(), cells.end());
    for (FieldAssignment& value : values) {
        const auto decimals = decimalsTaken(value.ref.def->filter);
        // Fields that take no number, and cells that are not '.' decimals, such as "669,9" or
        // "abc", go to enterFields as they are.
        if (!decimals || !isDecimal(value.text, '.')) {
            continue;
        }
        auto taken = takenDecimal(value.text, *decimals);
        if (!taken) {
            // A refusal here returns before enterFields, so the image is not touched. It names the
            // field and what the field takes, such as "at most one decimal".
            return {false, value.ref, CoreMessage(kDecimalsTaken.at(*decimals))};
        }
        value.text = std::move(*taken);
    }
    return enterFields(image, values, mode);
}

std::optional<SheetError> applyRow(ConfigImage& image, const PagerSheet& sheet, std::size_t row,
                                   ToneMode mode) {
    // at() throws for a row index past the sheet's rows.
    const PagerRow& pager = sheet.rows.at(row);
    std::vector<FieldAssignment> values;
    for (std::size_t c = 0; c < sheet.columns.size() && c < pager.cells.size(); ++c) {
        // An empty cell is left out, so the base keeps its value for that field.
        if (!pager.cells[c].empty()) {
            values.push_back({sheet.columns[c], std::string(pager.cells[c])});
        }
    }
    const EntryResult result = enterSheetCells(image, values, mode);
    if (result.accepted) {
        return std::nullopt;
    }
    // Looks for the refused field among this row's cells so that the message can quote the cell.
    // If it is not found, the message has no cell and the column stays -1.
    const auto column = std::ranges::find_if(
        values, [&](const FieldAssignment& value) { return value.ref == result.refused; });
    const int number = static_cast<int>(row) + 1;
    int index = -1;
    std::optional<std::string> cell;
    if (column != values.end()) {
        // The cell is quoted as the sheet shows it, "669,9" in a decimal-comma sheet, and
        // shortened.
        cell = shortened(cellInDialect(column->text, sheet.dialect));
        const auto at = std::ranges::find(sheet.columns, result.refused);
        index = static_cast<int>(at - sheet.columns.begin()) + 1;
    }
    return SheetError{
        number, index,
        CoreMessage([number, label = pager.label, ref = result.refused, cell,
                     why = result.message](const TextLookup& lookup) {
            const std::string name = fieldRefName(ref);
            const std::string caption = fieldCaption(ref, lookup);
            const std::string field = caption.empty() ? name : caption + " (" + name + ")";
            const std::string said = escaped(why.text(lookup));
            return cell ? fillIn(lookup(translatable("core", "%1, %2 holds \"%3\": %4")),
                                 {rowName(number, label, lookup), field, *cell, said})
                        : fillIn(lookup(translatable("core", "%1, %2: %3")),
                                 {rowName(number, label, lookup), field, said});
        })};
}

std::optional<SheetError> applyEachRow(const ConfigImage& base, const PagerSheet& sheet,
                                       ToneMode mode,
                                       const std::function<void(const ConfigImage&)>& take) {
    for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
        // Each row starts from its own copy of the base, so one row's values never carry into the
        // next.
        ConfigImage image = base;
        if (auto error = applyRow(image, sheet, row, mode)) {
            // Rows before the refused one have already been passed to take. The refused row's
            // image is not passed on.
            return error;
        }
        take(image);
    }
    return std::nullopt;
}

SheetImages checkRows(const ConfigImage& base, const PagerSheet& sheet, ToneMode mode) {
    SheetImages checked;
    checked.images.reserve(sheet.rows.size());
    if (auto error = applyEachRow(base, sheet, mode, [&](const ConfigImage& image) {
            checked.images.push_back(image);
        })) {
        // A refusal discards every image collected so far.
        return {{}, std::move(error)};
    }
    return checked;
}
