/*
 * Tests the fleet record, a CSV file with one line per row outcome and the header row, label,
 * result, time, firmware, message, digest. FleetRecord loads the file, appends to it, finds the
 * last line that counts for a row, and locks it for one run. A fixture gives each test its own
 * temporary folder, and the helper line fixes time, firmware and digest so only row, label, result
 * and message vary. The tests cover matching, quoting, cut last lines, concurrent appends, files
 * that are no record, the base line, older records without digests, file kinds, write checks,
 * locking, and the digest, time and path helpers.
 */
#include "model/FleetRecord.h"

#include "model/ConfigImage.h"

#include <gtest/gtest.h>

#include <unistd.h>
#ifndef _WIN32
#include "../support/OrdinaryUser.h"

#include <sys/stat.h>
#endif

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// The first line a record must have. A file starting with another line is refused, though the
// older header without the digest column is still read.
const std::string kHeader = "row,label,result,time,firmware,message,digest\n";
const std::string kDigest = "00112233aabbccdd";

class FleetRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name carries the process id and the test's name, so separate test processes
        // and tests never share a folder; TearDown removes it with its contents.
        dir = fs::temp_directory_path() /
              ("px520-record-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Binary mode writes the bytes exactly, with no newline translation on platforms that have
    // one.
    void write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir;
};

// Every line from this helper carries kDigest, so a query by row, label and kDigest finds it.
FleetRecordLine line(int row, std::string label, RecordResult result, std::string message = {}) {
    return {row,    std::move(label),   result, "2026-12-11T09:25:47+01:00",
            "1.86", std::move(message), kDigest};
}

// Which line counts for sheet row 2 labelled "unit B" whose configuration
// has the digest "d".
TEST_F(FleetRecordTest, ARowTakesItsLastLineOfTheSameNumberLabelAndDigest) {
    // Each case writes the header plus the text and asks for row 2, label "unit B", digest "d". A
    // line counts only when all three match, the last such whole line wins, and a cut, misshapen
    // or unknown-result line is passed over.
    struct Case {
        const char* what;
        std::string text;
        std::optional<std::string> result; // of the line that counts, none when none does
    };
    const Case cases[] = {
        {"a matching line", "2,unit B,verified,T,1.86,,d\n", "verified"},
        {"another label, as after a reorder", "2,unit C,verified,T,1.86,,d\n", std::nullopt},
        {"another row", "3,unit B,verified,T,1.86,,d\n", std::nullopt},
        {"another configuration: the row edited since, or the base changed",
         "2,unit B,verified,T,1.86,,e\n", std::nullopt},
        {"a line of a record from before digests", "2,unit B,verified,T,1.86,\n", std::nullopt},
        {"the last line wins",
         "2,unit B,verified,T,1.86,,d\n2,unit B,failed,T,1.86,Write Error !,d\n", "failed"},
        {"a later line of another label does not hide it",
         "2,unit B,skipped,T,,,d\n2,unit X,verified,T,1.86,,d\n", "skipped"},
        {"a last line a crash cut short", "2,unit B,failed,T,1.86,x,d\n2,unit B,verif", "failed"},
        {"a cut line inside a quoted message",
         "2,unit B,skipped,T,,,d\n2,unit B,failed,T,1.86,\"Write", "skipped"},
        {"a line of another shape", "2,unit B,verified,T\n", std::nullopt},
        {"an unknown result", "2,unit B,written,T,1.86,,d\n", std::nullopt},
        {"a quoted label", "2,\"unit B\",verified,T,,,d\n", "verified"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(dir / "r.csv", kHeader + c.text);
        FleetRecord record(dir / "r.csv");
        ASSERT_TRUE(record.load()) << record.error();
        // last yields the matching line or nullptr when none counts.
        const FleetRecordLine* found = record.last(2, "unit B", "d");
        ASSERT_EQ(found != nullptr, c.result.has_value());
        if (found != nullptr) {
            const auto text = formatRecordLine(*found);
            // The result is checked in the formatted line, where it stands between commas.
            EXPECT_NE(text.find("," + *c.result + ","), std::string::npos) << text;
        }
    }
}

TEST_F(FleetRecordTest, LinesRoundTripWithQuotedCells) {
    const fs::path path = dir / "fleet.record.csv";
    FleetRecord record(path);
    ASSERT_TRUE(record.load());
    // A record file that does not exist yet loads as an empty record rather than failing.
    EXPECT_TRUE(record.empty());
    // A label with quotes, a comma and a newline, and a message with a comma, must be written
    // quoted with inner quotes doubled and read back equal.
    const FleetRecordLine odd = line(7, "unit \"G\", spare\nshelf 2", RecordResult::Failed,
                                     "This model is not PX520. This model is X,Y");
    ASSERT_TRUE(record.append(line(1, "unit A", RecordResult::Verified)));
    ASSERT_TRUE(record.append(odd));
    // The first append to a new file writes the header before the line.
    EXPECT_EQ(read(path), kHeader + "1,unit A,verified,2026-12-11T09:25:47+01:00,1.86,," + kDigest +
                              "\n7,\"unit \"\"G\"\", spare\nshelf 2\",failed,"
                              "2026-12-11T09:25:47+01:00,1.86,"
                              "\"This model is not PX520. This model is X,Y\"," +
                              kDigest + "\n");
    FleetRecord again(path);
    ASSERT_TRUE(again.load());
    ASSERT_NE(again.last(7, odd.label, kDigest), nullptr);
    EXPECT_EQ(*again.last(7, odd.label, kDigest), odd);
    // done holds for a verified line but not for a failed one of the same row, label and digest.
    EXPECT_TRUE(again.done(1, "unit A", kDigest));
    EXPECT_FALSE(again.done(7, odd.label, kDigest));
}

// A crash in the middle of a line leaves a fragment: the next append drops
// it and every whole line before it stays.
TEST_F(FleetRecordTest, AnAppendAfterACrashDropsTheCutLineOnly) {
    const fs::path path = dir / "r.csv";
    const std::string whole = kHeader + "1,unit A,verified,T,1.86,,d\n";
    // The fragments are cut inside a quoted label, inside a result, and inside the header itself.
    for (const std::string& fragment :
         {std::string("2,\"unit"), std::string("2,unit B,verif"), std::string("row,lab")}) {
        SCOPED_TRACE(fragment);
        const bool headerCut = fragment.starts_with("row");
        write(path, headerCut ? fragment : whole + fragment);
        FleetRecord record(path);
        ASSERT_TRUE(record.load()) << record.error();
        ASSERT_TRUE(record.append(line(2, "unit B", RecordResult::Skipped)));
        const std::string added = formatRecordLine(line(2, "unit B", RecordResult::Skipped));
        // The fragment is gone and the new line follows the last whole line; a cut header is
        // replaced by a whole one.
        EXPECT_EQ(read(path), (headerCut ? kHeader : whole) + added);
    }
}

// Another program (px520-cli) appended meanwhile: its lines stay.
TEST_F(FleetRecordTest, AnAppendKeepsLinesAnotherProgramAdded) {
    // Two records on one path, each loaded once: the window's second append must keep the line the
    // other added after the window loaded, leaving three lines.
    const fs::path path = dir / "r.csv";
    FleetRecord window(path);
    ASSERT_TRUE(window.load());
    ASSERT_TRUE(window.append(line(1, "a", RecordResult::Verified)));
    FleetRecord cli(path);
    ASSERT_TRUE(cli.load());
    ASSERT_TRUE(cli.append(line(2, "b", RecordResult::Verified)));
    ASSERT_TRUE(window.append(line(3, "c", RecordResult::Failed, "Write Error !")));
    FleetRecord after(path);
    ASSERT_TRUE(after.load());
    EXPECT_EQ(after.lines().size(), 3u);
}

TEST_F(FleetRecordTest, AFileThatIsNoRecordIsLeftAlone) {
    const fs::path path = dir / "fleet.csv";
    const std::string sheet = "label,T1[1]\nunit A,1000\n";
    write(path, sheet);
    FleetRecord record(path);
    // A file whose first line is not the header fails to load with a message naming the path.
    // Append then refuses, and the file's bytes stay as they were.
    EXPECT_FALSE(record.load());
    EXPECT_EQ(record.error(), path.string() + " is not a record: its first line is not "
                                              "\"row,label,result,time,firmware,message,digest\"");
    EXPECT_FALSE(record.append(line(1, "unit A", RecordResult::Verified)));
    EXPECT_EQ(read(path), sheet);

    // A path in a folder that does not exist loads as an empty record; the failure shows only at
    // append.
    FleetRecord unwritable(dir / "no-folder" / "r.csv");
    ASSERT_TRUE(unwritable.load());
    EXPECT_FALSE(unwritable.append(line(1, "unit A", RecordResult::Verified)));
    EXPECT_NE(unwritable.error().text().find("cannot write the record"), std::string::npos);
}

// basePathText stores a base inside the record's folder relative to it, with forward slashes, and
// any other base as its full path. basePathOf turns either form back into the full path.
TEST_F(FleetRecordTest, TheBasePathIsRelativeWhenItLiesInTheRecordsFolder) {
    const fs::path record = dir / "job" / "fleet.record.csv";
    fs::create_directories(dir / "job" / "tables");
    struct Case {
        fs::path base;
        std::string stored;
    };
    const Case cases[] = {
        {dir / "job" / "base.tbl", "base.tbl"},
        {dir / "job" / "tables" / "base.tbl", "tables/base.tbl"},
        {dir / "other" / "base.tbl", (dir / "other" / "base.tbl").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(basePathText(record, c.base), c.stored);
        EXPECT_EQ(basePathOf(record, c.stored), c.base);
    }
    FleetRecord written(record);
    ASSERT_TRUE(written.load());
    // The base is kept as a line of its own with row 0; it is read back as a full path and counts
    // for no row, not even a query for row 0 with an empty label and digest.
    ASSERT_TRUE(written.appendBase(dir / "job" / "tables" / "base.tbl"));
    FleetRecord read(record);
    ASSERT_TRUE(read.load());
    EXPECT_EQ(read.base(), dir / "job" / "tables" / "base.tbl");
    EXPECT_EQ(read.lines().front().row, 0);
    EXPECT_EQ(read.last(0, "", ""), nullptr);
}

// A record written before lines had digests is read (its lines count for no
// row) and takes the digest column at its next append, its lines kept.
TEST_F(FleetRecordTest, AnOlderRecordGetsTheDigestColumnAtItsNextAppend) {
    const fs::path path = dir / "r.csv";
    // A six-column record: a base line whose message holds the base path, and one result line with
    // no digest.
    const std::string older = "row,label,result,time,firmware,message\n"
                              ",,base,T,,base.tbl\n1,A,verified,T,1.86,\n";
    write(path, older);
    FleetRecord record(path);
    ASSERT_TRUE(record.load()) << record.error();
    // A relative base is resolved against the record's folder.
    EXPECT_EQ(record.base(), dir / "base.tbl");
    EXPECT_FALSE(record.done(1, "A", kDigest));
    // The append rewrites the earlier lines with an empty digest cell added to each, then adds the
    // new line with its digest.
    ASSERT_TRUE(record.append(line(2, "B", RecordResult::Verified))) << record.error();
    EXPECT_EQ(read(path), kHeader + ",,base,T,,base.tbl,\n1,A,verified,T,1.86,,\n" +
                              formatRecordLine(line(2, "B", RecordResult::Verified)));
    EXPECT_TRUE(record.done(2, "B", kDigest));
}

#ifndef _WIN32
// Only a regular file of bounded size is read as a record: a folder, a FIFO
// or a device is named and never waited on, and a huge file is refused
// before it fills the memory.
TEST_F(FleetRecordTest, OnlyARegularFileOfBoundedSizeIsRead) {
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // A link to /dev/zero, which a read would never finish, so it must be refused by its kind.
    fs::create_symlink("/dev/zero", dir / "zero");
    write(dir / "huge", kHeader);
    // One byte over the limit; the size alone must cause the refusal.
    fs::resize_file(dir / "huge", kMostRecordBytes + 1);
    const std::pair<const char*, std::string> cases[] = {
        {"folder", " is a directory, not a record"},
        {"pipe", " is a FIFO, not a record"},
        {"zero", " is a character device, not a record"},
        {"huge", " is larger than 64 MB, more than a record takes"},
    };
    for (const auto& [name, said] : cases) {
        SCOPED_TRACE(name);
        FleetRecord record(dir / name);
        EXPECT_FALSE(record.load());
        EXPECT_EQ(record.error(), (dir / name).string() + said);
        // After a failed load, append refuses as well.
        EXPECT_FALSE(record.append(line(1, "A", RecordResult::Verified)));
    }
}

// A record that cannot be appended to is found before any pager is written.
TEST_F(FleetRecordTest, AReadOnlyRecordIsFoundBeforeAnyAppend) {
    const fs::path path = dir / "r.csv";
    write(path, kHeader + "1,A,verified,T,1.86,,d\n");
    ::chmod(path.c_str(), 0444);
    // The folder and file go to an ordinary user and the check runs as that user, since root could
    // write a 0444 file anyway.
    OrdinaryUser::give(dir);
    OrdinaryUser::give(path);
    const OrdinaryUser owner;
    FleetRecord record(path);
    ASSERT_TRUE(record.load());
    // checkWritable reports the system's reason before any append. A record that does not exist
    // yet counts as writable.
    EXPECT_FALSE(record.checkWritable());
    EXPECT_EQ(record.error(), "cannot write the record " + path.string() + ": Permission denied");
    FleetRecord missing(dir / "new.csv");
    EXPECT_TRUE(missing.checkWritable());
}

#endif

// One run at a time: a second holder of the record is refused and told who
// holds it, until the first lets go.
TEST_F(FleetRecordTest, ARunHoldsItsRecord) {
    const fs::path path = dir / "r.csv";
    // Held in an optional so reset can destroy it partway through the test, letting go of its
    // lock.
    std::optional<FleetRecord> first(std::in_place, path);
    ASSERT_TRUE(first->load());
    ASSERT_TRUE(first->lock()) << first->error();
    FleetRecord second(path);
    ASSERT_TRUE(second.load());
    EXPECT_FALSE(second.lock());
    EXPECT_TRUE(second.error().text().starts_with("the record " + path.string() + " is in use by "))
        << second.error();
#ifndef _WIN32
    // Both holders live in this process, so the process named as holder is this one.
    EXPECT_TRUE(second.error().text().ends_with("(process " + std::to_string(::getpid()) + ")"))
        << second.error();
#endif
    // Still the lines are appended as before.
    EXPECT_TRUE(first->append(line(1, "A", RecordResult::Verified)));
    // Destroying the first record frees the lock, and the second then takes it.
    first.reset();
    EXPECT_TRUE(second.lock()) << second.error();
}

TEST(FleetRecordDigest, SaysWhatARowWouldWrite) {
    ConfigImage a{};
    ConfigImage b{};
    b[200] = 1;
    // The digest depends on the bytes alone: two zeroed images agree, one changed byte differs,
    // and the text is 16 hex digits.
    EXPECT_EQ(recordDigest(a), recordDigest(ConfigImage{}));
    EXPECT_NE(recordDigest(a), recordDigest(b));
    EXPECT_EQ(recordDigest(a).size(), 16U);
    // FNV-1a of no bytes is its offset basis.
    EXPECT_EQ(recordDigest({}), "cbf29ce484222325");
}

// Sets the process's time zone, or clears it for nullptr; Windows' C library
// names the calls differently.
void setZone(const char* zone) {
#ifdef _WIN32
    // On Windows an empty TZ is set where POSIX unsets the variable.
    _putenv_s("TZ", zone != nullptr ? zone : "");
    _tzset();
#else
    if (zone != nullptr) {
        ::setenv("TZ", zone, 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
#endif
}

TEST(FleetRecordTime, LocalTimeWithItsOffset) {
    // A later setenv may overwrite the string getenv returned, so its value is copied into
    // previous first; saved still tells an unset TZ from an empty one.
    const char* saved = std::getenv("TZ");
    const std::string previous = saved != nullptr ? saved : "";
    struct Case {
        const char* zone;
        std::time_t time;
        const char* text;
    };
    // POSIX zones count west of Greenwich as positive.
    const Case cases[] = {
        {"UTC0", 86400, "1970-01-02T00:00:00+00:00"},
        {"XST-5:30", 86400, "1970-01-02T05:30:00+05:30"},
        {"YST+3", 86400, "1970-01-01T21:00:00-03:00"},
        {"YST+3", 0, "1969-12-31T21:00:00-03:00"},
        {"ZST-14", 86400 * 364 + 43200, "1971-01-01T02:00:00+14:00"},
    };
    // XST-5:30 lies 5.5 hours east, so 86400 reads as 05:30 of the next day. YST+3 lies 3 hours
    // west and takes the epoch back into the day before. ZST-14 adds 14 hours to 364.5 days and
    // crosses into the next year.
    for (const Case& c : cases) {
        setZone(c.zone);
        EXPECT_EQ(recordTime(c.time), c.text) << c.zone;
    }
    setZone(saved != nullptr ? previous.c_str() : nullptr);
    // The current time is checked only for its shape: date, T, time and a signed hh:mm offset.
    EXPECT_TRUE(std::regex_match(recordTime(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)")));
}

TEST(FleetRecordPath, BesideTheSheet) {
    // The record sits beside the sheet: the sheet's extension is replaced by .record.csv, or that
    // suffix is added when there is none.
    EXPECT_EQ(recordPathFor("jobs/fleet.csv"), std::filesystem::path("jobs/fleet.record.csv"));
    EXPECT_EQ(recordPathFor("fleet"), std::filesystem::path("fleet.record.csv"));
}

} // namespace
