// A sheet's text: cells split as RFC 4180 quotes them, in any dialect, and
// written back in it.

#include "model/SheetText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

SheetText parsed(std::string_view bytes) {
    SheetTextRead read = parseSheetText(bytes, 8, 100);
    EXPECT_TRUE(read.sheet) << read.error.text();
    return read.sheet ? std::move(*read.sheet) : SheetText{};
}

TEST(SheetText, QuotedCellsHoldSeparatorsQuotesAndLineBreaks) {
    const SheetText sheet = parsed("a;b\n\"x;\"\"y\"\"\r\nz\";\"\"\n\n  \nq\"r;s\n");
    EXPECT_EQ(sheet.dialect.separator, SheetSeparator::Semicolon);
    ASSERT_EQ(sheet.rows.size(), 2U);
    EXPECT_EQ(sheet.rows[0].strings(), (std::vector<std::string>{"x;\"y\"\r\nz", ""}));
    // A quote inside an unquoted cell is a character; blank lines are dropped.
    EXPECT_EQ(sheet.rows[1].strings(), (std::vector<std::string>{"q\"r", "s"}));
    EXPECT_EQ(sheet.lineOfRow, (std::vector<int>{2, 6}));
}

TEST(SheetText, DialectIsFoundAndKept) {
    struct Case {
        std::string bytes;
        SheetDialect dialect;
    };
    const Case cases[] = {
        {"a,b\n1,2\n", {}},
        {"a;b\r\n1;2\r\n", {SheetSeparator::Semicolon, SheetEncoding::Utf8, true}},
        {"\xEF\xBB\xBF"
         "a\tb\n1\t2",
         {SheetSeparator::Tab, SheetEncoding::Utf8WithBom, false, false, false}},
        {"a,\"b,c;d\"\nM\xFCller,2\n", {SheetSeparator::Comma, SheetEncoding::Windows1252}},
        {"a\n\"\"\n", {}}, // one column: a lone empty cell stays quoted
        // A header of one cell: the data lines tell the separator, by their
        // cells or by what their quotes hold.
        {"a\n669,9\n\"x;y\"\n", {SheetSeparator::Semicolon}},
        {"a\n\"x\ty\"\nz\n", {SheetSeparator::Tab}},
        // A comma in a header cell that reads right needs no quotes.
        {"a;b;c;d,e\n", {SheetSeparator::Semicolon}},
        // Every text cell quoted, numbers bare, as LibreOffice can write.
        {"\"a\",\"b\"\n\"x y\",-1.5\n,2\n",
         {SheetSeparator::Comma, SheetEncoding::Utf8, false, false, true, SheetQuoting::TextCells}},
    };
    for (const Case& c : cases) {
        const SheetText sheet = parsed(c.bytes);
        EXPECT_EQ(sheet.dialect, c.dialect) << c.bytes;
        EXPECT_EQ(formatSheetText(sheet), c.bytes);
    }
}

TEST(SheetText, Windows1252IsReadAndWrittenBackOrElseUtf8WithBom) {
    SheetText sheet = parsed("label\nL\xF6schzug S\xFC"
                             "d \x80\n");
    EXPECT_EQ(sheet.rows[0][0], "L\xC3\xB6schzug S\xC3\xBC"
                                "d \xE2\x82\xAC");
    // An arrow the code page lacks.
    sheet.rows[0].set(0, std::string(sheet.rows[0][0]) + " \xE2\x86\x92");
    EXPECT_EQ(formatSheetText(sheet), "\xEF\xBB\xBFlabel\nL\xC3\xB6schzug S\xC3\xBC"
                                      "d \xE2\x82\xAC \xE2\x86\x92\n");
}

// Cells that would read back otherwise are written so that they do not: the
// bytes a sheet's cells are written in, and the dialect they are read in.
TEST(SheetText, WhatIsWrittenReadsBackTheSame) {
    struct Case {
        SheetDialect dialect;
        std::vector<std::string> header;
        std::vector<std::vector<std::string>> rows;
        std::string bytes;
        SheetDialect read;
    };
    const SheetDialect semicolon{SheetSeparator::Semicolon};
    const SheetDialect ansi{SheetSeparator::Comma, SheetEncoding::Windows1252};
    const SheetDialect bom{SheetSeparator::Comma, SheetEncoding::Utf8WithBom};
    const Case cases[] = {
        // A comma in a header cell would make the header read as two
        // comma-separated cells; data lines that tell the separator do.
        {semicolon, {"label", "81 bits 0-1,5-7"}, {}, "label;\"81 bits 0-1,5-7\"\n", semicolon},
        {semicolon, {"81 bits 0-1,5-7"}, {{"x,y"}}, "\"81 bits 0-1,5-7\"\nx,y\n", semicolon},
        {semicolon,
         {"label", "81 bits 0-1,5-7"},
         {{"A", ""}},
         "label;81 bits 0-1,5-7\nA;\n",
         semicolon},
        // Bytes that start like a byte order mark.
        {{}, {"\xEF\xBB\xBFlabel"}, {{"unit A"}}, "\"\xEF\xBB\xBFlabel\"\nunit A\n", {}},
        {ansi, {"\xC3\xBF\xC3\xBElabel"}, {{"unit A"}}, "\"\xFF\xFElabel\"\nunit A\n", ansi},
        {ansi,
         {"\xC3\xAF\xC2\xBB\xC2\xBFlabel"},
         {{"\xC3\xBC"}},
         "\"\xEF\xBB\xBFlabel\"\n\xFC\n",
         ansi},
        // Windows-1252 bytes that are UTF-8 ("\xC3\xBC" would read as one
        // character) are written as UTF-8 with a byte order mark.
        {ansi, {"label"}, {{"\xC3\x83\xC2\xBC"}}, "\xEF\xBB\xBFlabel\n\xC3\x83\xC2\xBC\n", bom},
    };
    for (const Case& c : cases) {
        SheetText sheet;
        sheet.dialect = c.dialect;
        sheet.header = c.header;
        for (const auto& row : c.rows) {
            sheet.rows.emplace_back(row);
        }
        const std::string written = formatSheetText(sheet);
        EXPECT_EQ(written, c.bytes);
        const SheetText read = parsed(written);
        EXPECT_EQ(read.header, c.header) << c.bytes;
        std::vector<std::vector<std::string>> rows;
        for (const SheetCells& row : read.rows) {
            rows.push_back(row.strings());
        }
        EXPECT_EQ(rows, c.rows) << c.bytes;
        EXPECT_EQ(read.dialect, c.read) << c.bytes;
    }
}

// Rows are counted as the reader takes them: a quoted line break stays in
// its row, blank lines are no rows, a line of separators is one.
TEST(SheetText, TheMostRowsAreCountedAsRead) {
    const auto sheetOf = [](int rows) {
        std::string text = "a,b\n";
        for (int row = 1; row <= rows; ++row) {
            text += row % 3 == 0 ? "\"x\ny\r\nz\",1\n\n  \n" : row % 3 == 1 ? ",\r\n" : "\"\"\"q\"\"\",2\r";
        }
        text += "\"last\nline\",3";
        return text;
    };
    const SheetTextRead most = parseSheetText(sheetOf(99), 8, 100);
    ASSERT_TRUE(most.sheet) << most.error.text();
    EXPECT_EQ(most.sheet->rows.size(), 100U);
    const SheetTextRead over = parseSheetText(sheetOf(100), 8, 100);
    EXPECT_FALSE(over.sheet);
    EXPECT_EQ(over.fault, SheetTextFault::TooManyRows);
    EXPECT_EQ(over.row, 101);
}

TEST(SheetText, RefusalsSayWhere) {
    struct Case {
        std::string bytes;
        SheetTextFault fault;
        int row;
        std::string error;
    };
    std::string manyRows = "a";
    for (int row = 1; row <= 101; ++row) {
        manyRows += "\n1";
    }
    const Case cases[] = {
        {"", SheetTextFault::NoHeader, 0, "no header line."},
        {"\n \r\n", SheetTextFault::NoHeader, 0, "no header line."},
        {"a,b\n1,2\n\n\"3,\n4\n", SheetTextFault::OpenQuote, 2,
         "line 4: a quoted cell opened there is never closed."},
        {"a,b,c,d,e,f,g,h,i\n", SheetTextFault::TooManyCells, 0, "line 1: more than 8 cells."},
        {"a,b\n1,2\n1,2,3,4,5,6,7,8,9\n", SheetTextFault::TooManyCells, 2,
         "line 3: more than 8 cells."},
        {manyRows, SheetTextFault::TooManyRows, 101, "more than 100 rows."},
        {"\xFF\xFEl\0a\0", SheetTextFault::Utf16, 0,
         "UTF-16 text (Excel's \"Unicode Text\"): save the sheet as CSV."},
    };
    for (const Case& c : cases) {
        const SheetTextRead read = parseSheetText(c.bytes, 8, 100);
        EXPECT_FALSE(read.sheet) << c.error;
        EXPECT_EQ(read.fault, c.fault) << c.error;
        EXPECT_EQ(read.row, c.row) << c.error;
        EXPECT_EQ(read.error.text(), c.error);
    }
}

} // namespace
