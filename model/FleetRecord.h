#pragma once

#include "model/FileLock.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The record of a fleet's programming: a log beside the sheet, one line
// appended and flushed per attempt, so a crash loses nothing and the sheet
// itself stays as the spreadsheet saved it. CSV, comma, UTF-8, "\n" line
// ends. Each line says what it was about: the digest of the row's
// configuration. A line counts only for the sheet row with its number, its
// label and that digest, and the last such line wins: a reordered sheet, a
// row edited after it was written or a new base shows rows as not done
// rather than wrongly done.

enum class RecordResult {
    Base,     // the base table file the record was started for
    Verified, // written and verified
    Failed,   // not written or not verified
    Skipped,  // passed over by the user
};

struct FleetRecordLine {
    int row = 0; // the 1-based sheet row; 0 on a base line
    std::string label;
    RecordResult result = RecordResult::Verified;
    std::string time;     // ISO 8601, local time with its offset
    std::string firmware; // "1.86"; empty where the pager did not say
    // A base line: the base table's path, relative to the record's folder
    // when it lies there; a failed one: the failure's first line.
    std::string message;
    // recordDigest of the row's configuration; empty on a base line and on
    // the lines of records written before lines had it.
    std::string digest;
    bool operator==(const FleetRecordLine&) const = default;
};

inline constexpr std::string_view kRecordHeader = "row,label,result,time,firmware,message,digest";
// The header of records written before lines said what was written; such a
// record is read, and rewritten with the digest column at its next append.
inline constexpr std::string_view kRecordHeaderWithoutDigest =
    "row,label,result,time,firmware,message";

// What a row would write, as its record lines name it: 16 hex digits of a
// 64-bit FNV-1a hash of its configuration (the base with the row's values,
// before it is prepared for a pager's firmware).
std::string recordDigest(std::span<const std::uint8_t> configuration);

// A record is read whole: it may hold this many bytes (a line of about 100
// bytes an attempt).
inline constexpr std::size_t kMostRecordBytes = std::size_t{64} << 20;

// "fleet.record.csv" beside the sheet "fleet.csv".
std::filesystem::path recordPathFor(const std::filesystem::path& sheet);

// A time as the record writes it: "2026-12-11T09:25:47+01:00".
std::string recordTime(std::time_t time);
std::string recordTime();

// The record's text taken apart. A line that is not a record line is
// skipped; a last line without its line end is one a crash cut short and
// does not count.
struct FleetRecordText {
    bool isRecord = true;   // empty, or the header comes first
    bool hasDigests = true; // the header names the digest column
    std::vector<FleetRecordLine> lines;
    std::size_t completeBytes = 0; // up to the end of the last whole line
};

FleetRecordText parseFleetRecord(std::string_view bytes);
// One line with its "\n"; cells quoted where they need it.
std::string formatRecordLine(const FleetRecordLine& line);

// A base line's message: the base's path relative to the record's folder
// when it lies within it, else absolute; and back.
std::string basePathText(const std::filesystem::path& record, const std::filesystem::path& base);
std::filesystem::path basePathOf(const std::filesystem::path& record, std::string_view text);

// One record file: read once, then appended to.
class FleetRecord {
public:
    explicit FleetRecord(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    // Reads the file; a missing one is an empty record. False, with error()
    // saying why, when it cannot be read, holds something else, is no
    // regular file (a folder, a FIFO, a device: never waited on) or is
    // larger than kMostRecordBytes.
    bool load();
    // False, with error(), when an existing record cannot be appended to (a
    // read-only file): found before any pager is written.
    bool checkWritable();
    // Keeps other programs' runs, and other records of this file, from
    // programming the fleet's pagers while this one does (released when it
    // goes). False, with error() naming who holds it, when another does.
    bool lock();

    // No line yet: a base line goes first.
    bool empty() const { return lines_.empty(); }
    const std::vector<FleetRecordLine>& lines() const { return lines_; }
    // The base table of the last base line, resolved against the record's
    // folder.
    std::optional<std::filesystem::path> base() const;
    // The last line of the sheet row with this number, label and digest.
    const FleetRecordLine* last(int row, std::string_view label, std::string_view digest) const;
    // Its last line says it was written and verified.
    bool done(int row, std::string_view label, std::string_view digest) const;

    // Appends one line and flushes it to the system; the header first into a
    // new file. A line a crash cut short is dropped first: it never counted.
    // False, with error(), when the file cannot be written.
    bool append(const FleetRecordLine& line);
    bool appendBase(const std::filesystem::path& baseTable);

    const CoreMessage& error() const { return error_; }

private:
    bool readFile(FleetRecordText& text);
    // The file replaced whole by these lines under today's header.
    bool rewrite(const std::vector<FleetRecordLine>& lines);
    // "cannot write the record PATH: the system's words"
    bool fail(std::string_view pattern, std::string_view withSystemText, int systemError);

    std::filesystem::path path_;
    std::vector<FleetRecordLine> lines_;
    // The file's size as last seen whole: anything else is read again
    // before an append.
    std::optional<std::uintmax_t> knownSize_;
    bool hasDigests_ = true;
    FileLock lock_;
    CoreMessage error_;
};
