// Sheets of pagers as spreadsheets export them: read in every dialect,
// written back byte for byte, each row set on a base, and refusals that say
// where and why.

#include "rules/PagerSheet.h"
#include "rules/FleetRows.h"

#include "model/ByteMap.h"
#include "model/DefaultImage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Reads a fixture as raw bytes, in binary mode so line ends and byte order marks reach the parser
// unchanged, from the directory the build passes as PX520_SHEET_FIXTURES.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(PX520_SHEET_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), {}};
}

// On failure the parse error is printed and an empty sheet returned, so the caller's own checks
// still run.
PagerSheet parsed(std::string_view bytes) {
    PagerSheetRead read = parsePagerSheet(bytes);
    EXPECT_TRUE(read.sheet) << (read.error ? read.error->message.text() : "");
    return read.sheet ? std::move(*read.sheet) : PagerSheet{};
}

// The third label of most fixtures: quotes and a line break inside one cell.
const std::string kMultiLine = "Zug \"Nord\"\nReserve";

// file is the fixture, dialect what the parser must detect, and lastLabel the third row's label,
// which some fixtures extend.
struct Exported {
    const char* file;
    SheetDialect dialect;
    std::string lastLabel;
};

class ExportedSheet : public testing::TestWithParam<Exported> {};

// Every fixture holds the same three pagers: decimals, an empty cell, a
// label with a comma and umlauts, one with quotes and a line break.
TEST_P(ExportedSheet, IsReadWrittenBackAndApplied) {
    // Each fixture must be detected as its dialect, give the same labels and cells, write back to
    // exactly its own bytes, and apply on the default image.
    const Exported& c = GetParam();
    const std::string bytes = fixture(c.file);
    const PagerSheet sheet = parsed(bytes);
    EXPECT_EQ(sheet.dialect, c.dialect);
    ASSERT_EQ(sheet.rows.size(), 3U);
    EXPECT_EQ(sheet.rows[0].label, "unit A");
    EXPECT_EQ(sheet.rows[1].label, "L\xC3\xB6schzug S\xC3\xBC"
                                   "d, Wache 2");
    EXPECT_EQ(sheet.rows[2].label, c.lastLabel);
    // Cells come back with a point as the decimal separator even from the semicolon fixtures
    // written with commas, and an empty cell stays an empty string.
    EXPECT_EQ(sheet.rows[0].cells.strings(), (std::vector<std::string>{"669.9", "707.3", "1.5"}));
    EXPECT_EQ(sheet.rows[1].cells.strings(), (std::vector<std::string>{"1006.9", "", "0.3"}));
    // Writing back reproduces the file byte for byte, so separator, quoting, encoding and line
    // ends are all kept on the sheet.
    EXPECT_EQ(formatPagerSheet(sheet), bytes);

    const SheetImages checked = checkRows(defaultImage(), sheet, ToneMode::Standard);
    ASSERT_FALSE(checked.error) << checked.error->message;
    ASSERT_EQ(checked.images.size(), 3U);
    // T1 is stored as a word in tenths: 669.9 becomes 6699.
    EXPECT_EQ(readWord(checked.images[0], field::T1(1)), 6699);
    EXPECT_EQ(checked.images[0][field::BandWidth], 7);
    // Row 1's empty T2 cell leaves the base's T2 in place.
    EXPECT_EQ(readWord(checked.images[1], field::T2(1)), readWord(defaultImage(), field::T2(1)));
}

// The empty dialect {} is the default that calc-comma.csv must match; the others name their
// separator, encoding and flags, or a quoting of text cells.
INSTANTIATE_TEST_SUITE_P(
    Dialects, ExportedSheet,
    testing::Values(
        Exported{"calc-comma.csv", {}, kMultiLine},
        Exported{"calc-semicolon.csv",
                 {SheetSeparator::Semicolon, SheetEncoding::Utf8, false, true},
                 kMultiLine + "; 2"},
        Exported{"excel-utf8-semicolon.csv",
                 {SheetSeparator::Semicolon, SheetEncoding::Utf8WithBom, true, true},
                 kMultiLine},
        Exported{"excel-ansi-comma.csv",
                 {SheetSeparator::Comma, SheetEncoding::Windows1252, true},
                 kMultiLine + " \xE2\x82\xAC"},
        Exported{
            "excel-tab.txt", {SheetSeparator::Tab, SheetEncoding::Windows1252, true}, kMultiLine},
        Exported{"calc-quoted-comma.csv", {.quoting = SheetQuoting::TextCells}, kMultiLine},
        Exported{"calc-quoted-semicolon.csv",
                 {.separator = SheetSeparator::Semicolon, .quoting = SheetQuoting::TextCells},
                 kMultiLine}),
    [](const testing::TestParamInfo<Exported>& info) {
        // Parameter names may hold only letters, digits and underscores, so the file name is cut
        // to its letters and digits: "calc-comma.csv" becomes "calccommacsv".
        std::string name = info.param.file;
        std::erase_if(name,
                      [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; });
        return name;
    });

// An edited cell, a new column and new cells in the semicolon fixture are all written with its
// comma decimals: the typed 707.3 appears as 707,3.
TEST(PagerSheet, EditsAreWrittenInTheSheetsOwnWords) {
    PagerSheet sheet = parsed(fixture("calc-semicolon.csv"));
    sheet.rows[1].cells.set(1, "707.3");
    sheet.columns.push_back(fieldRef("BS_Period"));
    for (PagerRow& row : sheet.rows) {
        row.cells.push_back("10");
    }
    const std::string written = formatPagerSheet(sheet);
    EXPECT_TRUE(written.starts_with("label;T1[1];T2[1];BandWidth;BS_Period\n"));
    EXPECT_NE(written.find("Wache 2;1006,9;707,3;0,3;10\n"), std::string::npos);

    // A ';' sheet of whole numbers writes a typed decimal as its locale does;
    // one whose numbers show points keeps to points. Headings keep their case.
    struct Case {
        std::string bytes;
        std::string written;
    };
    // CRLF line ends are kept as read, and a sheet with one column and no decimal commas keeps to
    // points.
    const Case cases[] = {
        {"LABEL;t1[1]\r\nA;670\r\n", "LABEL;t1[1]\r\nA;669,9\r\n"},
        {"Label;T1[1]\nA;669.5\n", "Label;T1[1]\nA;669.9\n"},
        {"t1[1]\n670\n", "t1[1]\n669.9\n"},
        // One column: its decimal commas tell a ';' sheet.
        {"T1[1]\n669,5\n670\n", "T1[1]\n669,9\n670\n"},
    };
    for (const Case& c : cases) {
        PagerSheet edited = parsed(c.bytes);
        // Unedited, each sheet writes back unchanged.
        EXPECT_EQ(formatPagerSheet(edited), c.bytes);
        edited.rows[0].cells.set(0, "669.9");
        EXPECT_EQ(formatPagerSheet(edited), c.written);
    }
}

// LibreOffice can quote every text cell and leave numbers bare: new and
// edited cells are written so too.
TEST(PagerSheet, QuotedTextCellsStayQuotedWhenEdited) {
    // Text cells, including the changed label and the new row's label, are quoted; number cells
    // and empty ones stay bare, and quotes inside a label are doubled.
    PagerSheet sheet = parsed(fixture("calc-quoted-comma.csv"));
    sheet.rows[0].label = "unit A2";
    sheet.rows[1].cells.set(1, "707.3");
    sheet.columns.push_back(fieldRef("BS_Period"));
    for (PagerRow& row : sheet.rows) {
        row.cells.push_back("10");
    }
    // A row with only one filled field: its empty cells are written as nothing between separators.
    sheet.rows.push_back({"spare", {"669.9", "", "", ""}});
    EXPECT_EQ(formatPagerSheet(sheet), "\"label\",\"T1[1]\",\"T2[1]\",\"BandWidth\",\"BS_Period\"\n"
                                       "\"unit A2\",669.9,707.3,1.5,10\n"
                                       "\"L\xC3\xB6schzug S\xC3\xBC"
                                       "d, Wache 2\",1006.9,707.3,0.3,10\n"
                                       "\"Zug \"\"Nord\"\"\nReserve\",1513.5,707.3,,10\n"
                                       "\"spare\",669.9,,,\n");
}

// Builds UTF-16 without a byte order mark by pairing each ASCII byte with a zero byte, the zero
// first for big-endian.
std::string utf16(std::string_view text, bool bigEndian) {
    std::string wide;
    for (const char c : text) {
        wide += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return wide;
}

// Row 0 stands for the header and -1 for a refusal not tied to one row or column; field columns
// count from 1 whether or not a label column is present, so the duplicate t1[1], third in its
// header, is column 3.
TEST(PagerSheet, StructureRefusalsNameRowAndColumn) {
    struct Case {
        std::string bytes;
        int row;
        int column;
        std::string message;
    };
    // 257 bytes, one over the label limit; the message shows only the first 40 followed by "...".
    const std::string ls(257, 'L');
    const Case cases[] = {
        {"label,T9[1]\n", 0, 1,
         "'T9[1]' is not a field name of show (T1[1], Freq, BS_Period, ...)."},
        {"T1[1],BS_Period,t1[1]\n", 0, 3, "T1[1] has two columns in the header."},
        {"label,T1[1]\nunit A\n", 1, -1, "row 1 (unit A): 1 cell where the header has 2."},
        {"label,T1[1]\n" + ls + ",669.9\n", 2 - 1, 0,
         "row 1 (" + ls.substr(0, 40) + "...): label: 257 bytes; a label takes at most 256."},
        {"label,T1[1]\n\"a\nb,1\n", 1, -1, "line 2: a quoted cell opened there is never closed."},
        // A second byte order mark, shown.
        {"\xEF\xBB\xBF\xEF\xBB\xBFlabel,T1[1]\n", 0, 1,
         "'<U+FEFF>label' is not a field name of show (T1[1], Freq, BS_Period, ...)."},
        {utf16("label\tT1[1]\r\nA\t669.9\r\n", false), 0, -1, std::string(kUtf16Refusal)},
        {utf16("label,T1[1]\nA,669.9\n", true), 0, -1, std::string(kUtf16Refusal)},
    };
    // Each refusal comes with no sheet and names the row, the column and the full message.
    for (const Case& c : cases) {
        const PagerSheetRead read = parsePagerSheet(c.bytes);
        ASSERT_TRUE(read.error) << c.message;
        EXPECT_FALSE(read.sheet);
        EXPECT_EQ(read.error->row, c.row) << c.message;
        EXPECT_EQ(read.error->column, c.column) << c.message;
        EXPECT_EQ(read.error->message, c.message);
    }
    // A Windows-1252 label is as long as its own bytes, not its UTF-8.
    const PagerSheetRead umlauts = parsePagerSheet("label\n" + std::string(256, '\xFC') + "\n");
    ASSERT_TRUE(umlauts.sheet);
    EXPECT_EQ(umlauts.sheet->rows[0].label.size(), 512U);
}

// A refused value names the one-based row with its label, the field's caption and name, the cell
// text and the field's reason; checkRows and applyRows must agree and keep nothing, and applyRow
// on that row must refuse without touching the image.
TEST(PagerSheet, ValueRefusalsSayWhatTheCellHoldsAndTheFieldTakes) {
    struct Case {
        std::string bytes;
        int row;
        int column;
        std::string message;
    };
    // Control bytes in a label are shown escaped, and a ';' sheet's decimal comma is read as a
    // point, so "4,5" is judged as 4.5; "669,950" and "20.50" fail for digits past what their
    // fields take.
    const Case cases[] = {
        {"label,T1[1],T2[1]\nunit A,669.9,707.3\nunit C,2000,2500\n", 2, 2,
         "row 2 (unit C), CALL #1 TONE2 (T2[1]) holds \"2500\": Please insert a number between "
         "288.5 to 2468.2"},
        {"label;T1[1]\n\"x\x01y\n\";66,x\n", 1, 1,
         "row 1 (x\\x01y\\x0A), CALL #1 TONE1 (T1[1]) holds \"66,x\": '66,x' is not a valid "
         "floating point value."},
        {"Label;BandWidth\nA;4,5\n", 1, 1,
         "row 1 (A), Decoder Bandwidth (BandWidth) holds \"4,5\": '4.5' is not an item of "
         "BandWidth: 0.1, 0.3,"},
        {"label;T1[1]\nA;669,950\n", 1, 1,
         "row 1 (A), CALL #1 TONE1 (T1[1]) holds \"669,950\": the field takes at most one "
         "decimal."},
        {"label,BS_Period\nA,20.50\n", 1, 1,
         "row 1 (A), Battery Save (BS_Period) holds \"20.50\": the field takes whole numbers "
         "only."},
    };
    for (const Case& c : cases) {
        const PagerSheet sheet = parsed(c.bytes);
        const SheetImages checked = checkRows(defaultImage(), sheet, ToneMode::Standard);
        ASSERT_TRUE(checked.error) << c.bytes;
        EXPECT_TRUE(checked.images.empty());
        EXPECT_EQ(checked.error->row, c.row) << c.bytes;
        EXPECT_EQ(checked.error->column, c.column) << c.bytes;
        // Only the start of the message is compared, since the BandWidth reason goes on to list
        // further items.
        EXPECT_EQ(checked.error->message.text().substr(0, c.message.size()), c.message);
        const FleetRows applied = applyRows(defaultImage(), sheet, ToneMode::Standard);
        ASSERT_TRUE(applied.error) << c.bytes;
        EXPECT_EQ(applied.error->message, checked.error->message);
        EXPECT_TRUE(applied.rows.empty());
        ConfigImage image = defaultImage();
        EXPECT_TRUE(
            applyRow(image, sheet, static_cast<std::size_t>(c.row) - 1, ToneMode::Standard));
        EXPECT_EQ(image, defaultImage()) << "a refused row changed the image";
    }
}

// A fleet keeps of each row what its configuration gives: the plan's calls
// and the digest, rows that differ told apart.
TEST(PagerSheet, EachRowIsAppliedOnceForWhatTheFleetKeeps) {
    // Units A and C carry the same cells and unit B differs.
    const PagerSheet sheet =
        parsed("label,T1[1],BandWidth\nunit A,669.9,1.5\nunit B,1006.9,\nunit C,669.9,1.5\n");
    const FleetRows applied = applyRows(defaultImage(), sheet, ToneMode::Standard);
    ASSERT_FALSE(applied.error);
    ASSERT_EQ(applied.rows.size(), 3U);
    for (std::size_t row = 0; row < 3; ++row) {
        ConfigImage image = defaultImage();
        ASSERT_FALSE(applyRow(image, sheet, row, ToneMode::Standard));
        const RowFacts expected = rowFacts(image);
        // applyRows must keep, for each row, exactly what applying that row alone and taking
        // rowFacts gives.
        EXPECT_EQ(applied.rows[row].plan.calls, expected.plan.calls);
        EXPECT_EQ(applied.rows[row].plan.bandwidth, expected.plan.bandwidth);
        EXPECT_EQ(applied.rows[row].digest, expected.digest);
    }
    // The plan keeps BandWidth 1.5 as 15.
    EXPECT_EQ(applied.rows[0].plan.bandwidth, 15);
    // Equal configurations give equal digests, so A and C match while B does not.
    EXPECT_EQ(applied.rows[0].digest, applied.rows[2].digest);
    EXPECT_NE(applied.rows[0].digest, applied.rows[1].digest);
}

// A sheet large enough to be applied in slices gives the same facts as one
// row after another, and names the lowest refused row whichever slice holds it.
TEST(PagerSheet, ALargeSheetIsAppliedAsRowByRow) {
    constexpr std::size_t kRows = 20000;
    std::string text = "label,T1[1],BS_Period\n";
    for (std::size_t row = 0; row < kRows; ++row) {
        text += "unit " + std::to_string(row) + (row % 2 == 0 ? ",669.9,20\n" : ",1006.9,\n");
    }
    const PagerSheet sheet = parsed(text);
    const SheetImages checked = checkRows(defaultImage(), sheet, ToneMode::Standard);
    const FleetRows applied = applyRows(defaultImage(), sheet, ToneMode::Standard);
    ASSERT_FALSE(applied.error);
    ASSERT_EQ(applied.rows.size(), kRows);
    // 997 is odd, so the sampled rows alternate between the two configurations.
    for (std::size_t row = 0; row < kRows; row += 997) {
        EXPECT_EQ(applied.rows[row].digest, rowFacts(checked.images[row]).digest) << row;
    }

    // Two refused rows in different parts of the sheet, the later one set first; the error must
    // name index 7000 as one-based row 7001, and no rows are kept.
    PagerSheet refused = sheet;
    refused.rows[16000].cells.set(1, "9999");
    refused.rows[7000].cells.set(1, "9999");
    const FleetRows failed = applyRows(defaultImage(), refused, ToneMode::Standard);
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->row, 7001);
    EXPECT_TRUE(failed.rows.empty());
}

// A cell typed into a row is judged with the row over the base and kept as
// its field shows it; a configuration becomes a row as its fields show it.
TEST(PagerSheet, ATypedCellIsJudgedWithItsRow) {
    // Column 0 of a typed cell is the label and field columns follow from 1.
    const PagerSheet sheet = parsed("label,T1[1],BS_Period\nunit A,669.9,20\n");
    struct Case {
        std::size_t column;
        std::string typed;
        std::optional<std::string> stored;
        std::string refusal;
    };
    const Case cases[] = {
        {0, "Zug <Nord>", "Zug <Nord>", ""},
        {0, std::string(257, 'x'), std::nullopt,
         "A label takes at most 256 bytes; this one has 257."},
        {1, "1000", "1006.9", ""},
        {1, "", "", ""},
        {1, "2500", std::nullopt, "Please insert a number between 288.5 to 2468.2"},
        {2, "007", "7", ""},
    };
    for (const Case& c : cases) {
        const CellEntry entry =
            enterFleetCell(defaultImage(), sheet, 0, c.column, c.typed, ToneMode::Standard);
        // stored is the text the cell keeps, the field's own shown value: 1000 typed into T1 keeps
        // 1006.9, 007 in BS_Period keeps 7, and an empty entry stays empty; refusals leave stored
        // empty.
        EXPECT_EQ(entry.stored, c.stored) << c.typed;
        EXPECT_EQ(entry.refusal.text().substr(0, c.refusal.size()), c.refusal) << c.typed;
    }

    ConfigImage configuration = defaultImage();
    ASSERT_FALSE(applyRow(configuration, sheet, 0, ToneMode::Standard));
    // Turning a configuration back into a row gives an empty label and each field's shown text for
    // the sheet's columns.
    const RowEntry row = fleetRowOf(defaultImage(), sheet, configuration, ToneMode::Standard);
    ASSERT_TRUE(row.row) << row.refusal;
    EXPECT_EQ(row.row->label, "");
    EXPECT_EQ(row.row->cells.strings(), (std::vector<std::string>{"669.9", "20"}));
}

// A refusal is kept until it is shown and then said whole in the window's
// language: each piece, the row's name, the field's caption and the reason
// inside it, comes from a pattern looked up ([...] here).
TEST(PagerSheet, RefusalsAreSaidInTheCallersLanguage) {
    // Every looked-up text is wrapped in brackets, so the nesting shows which pieces are looked
    // up: the outer pattern, "row 1", "CALL #", "TONE1" and the reason, but not the label, the
    // call number or the field name.
    const TextLookup bracketed = [](const char* text) { return "[" + std::string(text) + "]"; };
    const SheetImages value =
        checkRows(defaultImage(), parsed("label;T1[1]\nA;66,x\n"), ToneMode::Standard);
    ASSERT_TRUE(value.error);
    EXPECT_EQ(value.error->message.text(bracketed),
              "[[row 1] (A), [CALL #]1 [TONE1] (T1[1]) holds \"66,x\": ['66,x' is not a valid "
              "floating point value.]]");

    const PagerSheetRead cells = parsePagerSheet("label,T1[1]\nA,669.9,1\n");
    ASSERT_TRUE(cells.error);
    EXPECT_EQ(cells.error->message.text(bracketed), "[[row 1] (A): 3 cells where the header has 2.]");

    // Typing "on" into SYSPrivacy while the row already has SYSPTL on is refused, the reason given
    // under Push To Listen's caption.
    const PagerSheet sheet = parsed("label,SYSPrivacy,SYSPTL\nA,off,on\n");
    const CellEntry other = enterFleetCell(defaultImage(), sheet, 0, 1, "on", ToneMode::Standard);
    ASSERT_FALSE(other.stored);
    EXPECT_EQ(other.refusal.text(bracketed),
              "[[Push To Listen]: [Push To Listen cannot be switched on while Privacy Enable is on.]]");
    // Without a lookup the same refusal reads in plain English.
    EXPECT_EQ(other.refusal.text(),
              "Push To Listen: Push To Listen cannot be switched on while Privacy Enable is on.");
}

// Spreadsheets write a number to the decimals its cell's format shows; the
// zeros past those a field takes say nothing.
TEST(PagerSheet, NumbersAreTakenToTheDecimalsOfTheirField) {
    // Trailing zeros past a field's decimals are accepted: 669,90, 1000,00 and 20,0 give the same
    // image as entering 669.9, 1000 and 20 directly, and the sheet still writes back its own
    // texts.
    const std::string bytes = "label;T1[1];T2[1];BS_Period\nA;669,90;1000,00;20,0\n";
    const PagerSheet sheet = parsed(bytes);
    const SheetImages checked = checkRows(defaultImage(), sheet, ToneMode::Standard);
    ASSERT_FALSE(checked.error) << checked.error->message;
    ConfigImage typed = defaultImage();
    const FieldAssignment values[] = {
        {fieldRef("T1", 1), "669.9"}, {fieldRef("T2", 1), "1000"}, {fieldRef("BS_Period"), "20"}};
    ASSERT_TRUE(enterFields(typed, values, ToneMode::Standard).accepted);
    EXPECT_EQ(checked.images.at(0), typed);
    EXPECT_EQ(formatPagerSheet(sheet), bytes);
}

} // namespace
