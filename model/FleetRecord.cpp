/*
 * Reads and writes the CSV record that logs one line per programming attempt beside a fleet sheet.
 * parseFleetRecord checks the header, keeps the whole lines that parse as record lines, and notes
 * where the last whole line ends. FleetRecord::readFile feeds it the file's bytes and sets
 * knownSize_ and hasDigests_ from the result. Before each write, append compares the file's size
 * with knownSize_; on a mismatch, a new file or a record without digests it rereads the file,
 * trims a cut-off tail and rewrites old-header records before adding the line. Every method that
 * returns false leaves its message in error_.
 */
#include "model/FleetRecord.h"

#include "model/FileSave.h"
#include "model/SheetText.h"
#include "model/TableFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace {

constexpr std::string_view kCannotRead = translatable("core", "cannot read the record %1");
constexpr std::string_view kCannotReadBecause =
    translatable("core", "cannot read the record %1: %2");
constexpr std::string_view kCannotWrite = translatable("core", "cannot write the record %1");
constexpr std::string_view kCannotWriteBecause =
    translatable("core", "cannot write the record %1: %2");

// resultName and resultNamed translate both ways through this table. A result missing here would
// be written as an empty cell and never read back.
constexpr std::array<std::pair<RecordResult, std::string_view>, 4> kResultNames{{
    {RecordResult::Base, "base"},
    {RecordResult::Verified, "verified"},
    {RecordResult::Failed, "failed"},
    {RecordResult::Skipped, "skipped"},
}};

std::string_view resultName(RecordResult result) {
    for (const auto& [value, name] : kResultNames) {
        if (value == result) {
            return name;
        }
    }
    return {};
}

std::optional<RecordResult> resultNamed(std::string_view name) {
    for (const auto& [value, text] : kResultNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

// A line of a record from before the digest has one cell less.
constexpr std::size_t kColumns = 7;

// The whole cell must be a decimal number of at least 1. "12" gives 12, while "12a", "0", "-3", ""
// or a value beyond int give nullopt.
std::optional<int> rowNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1) {
        return std::nullopt;
    }
    return value;
}

std::optional<FleetRecordLine> recordLine(const SheetCells& cells) {
    // Seven cells is today's line and six an old one without a digest; any other count drops the
    // line.
    if (cells.size() != kColumns && cells.size() != kColumns - 1) {
        return std::nullopt;
    }
    const auto result = resultNamed(cells[2]);
    if (!result) {
        return std::nullopt;
    }
    FleetRecordLine line;
    line.result = *result;
    // Base lines carry no row number, so their first cell is not checked and row stays 0.
    if (*result != RecordResult::Base) {
        const auto row = rowNumber(cells[0]);
        if (!row) {
            return std::nullopt;
        }
        line.row = *row;
    }
    line.label = cells[1];
    line.time = cells[3];
    line.firmware = cells[4];
    line.message = cells[5];
    if (cells.size() == kColumns) {
        line.digest = cells[6];
    }
    return line;
}

bool within(const std::filesystem::path& relative) {
    // A relative path whose first element is ".." lies outside the folder. lexically_relative
    // gives an empty path when none exists, for example across different root names.
    return !relative.empty() && *relative.begin() != "..";
}

std::string errorText(int systemError) {
    return std::error_code(systemError, std::generic_category()).message();
}

} // namespace

std::string recordDigest(std::span<const std::uint8_t> configuration) {
    // This is 64-bit FNV-1a with its standard offset basis and prime. An empty configuration
    // digests to the basis itself, "cbf29ce484222325".
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::uint8_t byte : configuration) {
        hash = (hash ^ byte) * 1099511628211ULL;
    }
    std::array<char, 17> text{};
    // %016llx pads to exactly 16 lowercase hex digits, and the 17th byte holds the terminator.
    std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(hash));
    return text.data();
}

std::filesystem::path recordPathFor(const std::filesystem::path& sheet) {
    std::filesystem::path record = sheet;
    // Only the last extension is swapped: "fleet.csv" becomes "fleet.record.csv".
    record.replace_extension(".record.csv");
    return record;
}

// The offset from the fields of local and universal time, so that it needs
// no platform's time-zone calls and no "%z", which some C libraries print as
// a zone name.
std::string recordTime(std::time_t time) {
    std::tm local{};
    std::tm utc{};
    // localtime and gmtime may share one static buffer, so each result is copied before the next
    // call.
    if (const std::tm* l = std::localtime(&time)) {
        local = *l;
    }
    if (const std::tm* u = std::gmtime(&time)) {
        utc = *u;
    }
    // Across a year's end tm_yday jumps, so only the direction of the year change counts. For
    // example, local 1 Jan 00:30 against UTC 31 Dec 23:30 gives 1440 - 23*60 + 0 = 60 minutes,
    // "+01:00".
    int days = local.tm_yday - utc.tm_yday;
    if (local.tm_year != utc.tm_year) {
        days = local.tm_year > utc.tm_year ? 1 : -1;
    }
    const int minutes =
        days * 24 * 60 + (local.tm_hour - utc.tm_hour) * 60 + (local.tm_min - utc.tm_min);
    // The sign is printed on its own, so hours and minutes come from the absolute value: -330
    // minutes prints "-05:30".
    const int shown = minutes < 0 ? -minutes : minutes;
    // Room for any int the fields could hold, so nothing is ever cut.
    std::array<char, 128> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, minutes < 0 ? '-' : '+', shown / 60, shown % 60);
    return text.data();
}

std::string recordTime() {
    return recordTime(std::time(nullptr));
}

FleetRecordText parseFleetRecord(std::string_view bytes) {
    FleetRecordText text;
    if (bytes.empty()) {
        return text;
    }
    // No header line means the bytes hold no line end. Such a file counts as a record only if its
    // bytes begin one of the two headers, and completeBytes stays 0.
    auto header = readSheetLine(bytes, 0, ',');
    if (!header) {
        // A header a crash cut short is a new record's first write.
        text.isRecord = std::string_view(kRecordHeader).starts_with(bytes) ||
                        std::string_view(kRecordHeaderWithoutDigest).starts_with(bytes);
        return text;
    }
    // The header's cells, joined by commas, must equal one of the two headers exactly; anything
    // else is not a record.
    std::string joined;
    for (const std::string_view cell : header->cells) {
        joined += joined.empty() ? "" : ",";
        joined += cell;
    }
    text.hasDigests = joined == kRecordHeader;
    if (!text.hasDigests && joined != kRecordHeaderWithoutDigest) {
        text.isRecord = false;
        return text;
    }
    std::size_t at = header->next;
    text.completeBytes = at;
    // completeBytes moves past every whole line, even one that recordLine rejects. So only a tail
    // without a line end lies beyond it, and that tail is what append trims.
    while (auto line = readSheetLine(bytes, at, ',')) {
        at = line->next;
        text.completeBytes = at;
        if (auto parsed = recordLine(line->cells)) {
            text.lines.push_back(std::move(*parsed));
        }
    }
    return text;
}

std::string formatRecordLine(const FleetRecordLine& line) {
    // Base lines leave the row cell empty, matching recordLine, which reads no row for them.
    std::string out = line.result == RecordResult::Base ? "" : std::to_string(line.row);
    for (const std::string_view cell :
         {std::string_view(line.label), resultName(line.result), std::string_view(line.time),
          std::string_view(line.firmware), std::string_view(line.message),
          std::string_view(line.digest)}) {
        out += ',';
        appendSheetCell(out, cell, ',');
    }
    out += '\n';
    return out;
}

std::string basePathText(const std::filesystem::path& record, const std::filesystem::path& base) {
    // Both paths are made absolute and normal. With the record at /data/fleet.record.csv, a base
    // at /data/tables/base.bin is stored as "tables/base.bin". A base at /other/base.bin gives
    // "../other/base.bin", which within rejects, so the absolute path is stored.
    const std::filesystem::path absoluteBase = std::filesystem::absolute(base).lexically_normal();
    const std::filesystem::path folder =
        std::filesystem::absolute(record).lexically_normal().parent_path();
    const std::filesystem::path relative = absoluteBase.lexically_relative(folder);
    // generic_string writes '/' separators, so a relative path reads the same on every system.
    return within(relative) ? relative.generic_string() : absoluteBase.string();
}

std::filesystem::path basePathOf(const std::filesystem::path& record, std::string_view text) {
    const std::filesystem::path stored{std::string(text)};
    if (stored.is_absolute()) {
        return stored;
    }
    // A relative text is joined to the record's current folder, so a record moved together with
    // its base still finds it.
    return (std::filesystem::absolute(record).parent_path() / stored).lexically_normal();
}

FleetRecord::FleetRecord(std::filesystem::path path) : path_(std::move(path)) {}

bool FleetRecord::fail(std::string_view pattern, std::string_view withSystemText,
                       int systemError) {
    // A nonzero error adds the system's words. Zero, as when a stream failed without setting
    // errno, gives the shorter text.
    error_ = systemError != 0
                 ? CoreMessage(withSystemText, {path_.string(), errorText(systemError)})
                 : CoreMessage(pattern, {path_.string()});
    return false;
}

bool FleetRecord::readFile(FleetRecordText& text) {
    // The node kind is checked before anything is opened, so a FIFO or device is reported and
    // never opened.
    if (const std::string_view node = nonFileNode(path_); !node.empty()) {
        error_ = CoreMessage([path = path_.string(), node](const TextLookup& lookup) {
            return fillIn(lookup(translatable("core", "%1 is %2, not a record")),
                          {path, lookup(node.data())});
        });
        return false;
    }
    std::error_code missing;
    // A missing file, or one whose existence cannot be checked, is an empty new record that will
    // be written with digests.
    if (!std::filesystem::exists(path_, missing)) {
        text = {};
        knownSize_ = 0;
        hasDigests_ = true;
        return true;
    }
    // errno is cleared so that a stream failure which sets nothing reports 0, and fail then uses
    // the text without system words.
    errno = 0;
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        return fail(kCannotRead, kCannotReadBecause, errno);
    }
    std::string bytes;
    std::array<char, 1 << 16> buffer{};
    // Reading stops once the string holds more than kMostRecordBytes, so an oversize file costs at
    // most one buffer beyond the limit.
    while (in && bytes.size() <= kMostRecordBytes) {
        in.read(buffer.data(), buffer.size());
        bytes.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        return fail(kCannotRead, kCannotReadBecause, errno);
    }
    if (bytes.size() > kMostRecordBytes) {
        error_ = CoreMessage(translatable("core", "%1 is larger than %2 MB, more than a record takes"),
                             {path_.string(), std::to_string(kMostRecordBytes >> 20)});
        return false;
    }
    text = parseFleetRecord(bytes);
    if (!text.isRecord) {
        error_ = CoreMessage(translatable("core", "%1 is not a record: its first line is not \"%2\""),
                             {path_.string(), std::string(kRecordHeader)});
        return false;
    }
    knownSize_ = text.completeBytes;
    // An empty file counts as having digests, since append writes today's header into it.
    hasDigests_ = text.hasDigests || text.completeBytes == 0;
    return true;
}

bool FleetRecord::load() {
    FleetRecordText text;
    if (!readFile(text)) {
        return false;
    }
    lines_ = std::move(text.lines);
    return true;
}

bool FleetRecord::lock() {
    CoreMessage why;
    if (!lock_.take(path_, why)) {
        error_ = CoreMessage([path = path_.string(), why](const TextLookup& lookup) {
            return fillIn(lookup(translatable("core", "the record %1 is %2")),
                          {path, why.text(lookup)});
        });
        return false;
    }
    return true;
}

bool FleetRecord::checkWritable() {
    std::error_code missing;
    // A missing file needs no check, because append creates it.
    if (!std::filesystem::exists(path_, missing)) {
        return true;
    }
    errno = 0;
    // The file exists, so opening it for append creates nothing and writes no bytes; the open
    // fails where the file cannot be written.
    const std::ofstream out(path_, std::ios::binary | std::ios::app);
    return out ? true : fail(kCannotWrite, kCannotWriteBecause, errno);
}

std::optional<std::filesystem::path> FleetRecord::base() const {
    // Searched from the end, so the most recent base line decides.
    const auto line = std::ranges::find(lines_.rbegin(), lines_.rend(), RecordResult::Base,
                                        &FleetRecordLine::result);
    if (line == lines_.rend()) {
        return std::nullopt;
    }
    return basePathOf(path_, line->message);
}

const FleetRecordLine* FleetRecord::last(int row, std::string_view label,
                                         std::string_view digest) const {
    // Searched backwards, so the newest matching line decides. Base lines are excluded explicitly.
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
        if (line->result != RecordResult::Base && line->row == row && line->label == label &&
            line->digest == digest) {
            return &*line;
        }
    }
    return nullptr;
}

bool FleetRecord::done(int row, std::string_view label, std::string_view digest) const {
    const FleetRecordLine* line = last(row, label, digest);
    // A row whose last matching line is Failed or Skipped is not done, even if an earlier line
    // verified it.
    return line != nullptr && line->result == RecordResult::Verified;
}

bool FleetRecord::append(const FleetRecordLine& line) {
    std::error_code sizeError;
    // file_size fails for a missing file; that, and any other error, counts as the file not
    // existing.
    const std::uintmax_t size = std::filesystem::file_size(path_, sizeError);
    const bool exists = !sizeError;
    // An empty knownSize_, as left after a failed write, never equals size, so the file is read
    // again.
    if (!exists || size != knownSize_ || !hasDigests_) {
        // Written by another program meanwhile, or new: where its whole lines end.
        FleetRecordText text;
        if (!readFile(text)) {
            return false;
        }
        // The file is trimmed only when whole lines remain. With completeBytes 0 the tail is a cut
        // header, which the truncating open below replaces.
        if (exists && text.completeBytes < size && text.completeBytes > 0) {
            std::error_code cut;
            std::filesystem::resize_file(path_, text.completeBytes, cut);
            if (cut) {
                return fail(kCannotWrite, kCannotWriteBecause, cut.value());
            }
        }
        knownSize_ = text.completeBytes;
        // An old six-column record is rewritten whole under the digest header before the new line
        // goes after it.
        if (!hasDigests_ && !rewrite(text.lines)) {
            return false;
        }
    }
    // A known size of 0 means the file holds no whole header yet, so the header goes first.
    std::string bytes = *knownSize_ == 0 ? std::string(kRecordHeader) + "\n" : std::string{};
    bytes += formatRecordLine(line);
    errno = 0;
    // A header cut short is written anew.
    std::ofstream out(path_, *knownSize_ == 0 ? std::ios::binary | std::ios::trunc
                                              : std::ios::binary | std::ios::app);
    if (!out) {
        return fail(kCannotWrite, kCannotWriteBecause, errno);
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
        // After a failed write the size on disk is unknown, so the next append rereads the file.
        knownSize_.reset();
        return fail(kCannotWrite, kCannotWriteBecause, errno);
    }
    *knownSize_ += bytes.size();
    // lines_ stays in step with the file, so done and last see the new line at once.
    lines_.push_back(line);
    return true;
}

bool FleetRecord::appendBase(const std::filesystem::path& baseTable) {
    FleetRecordLine line;
    line.result = RecordResult::Base;
    line.time = recordTime();
    // The base's path is stored relative to the record's folder where it lies within it.
    line.message = basePathText(path_, baseTable);
    return append(line);
}

// The new text goes into a file beside it, which then takes its name: the
// record is whole at every moment.
bool FleetRecord::rewrite(const std::vector<FleetRecordLine>& lines) {
    // Every line, old or new, is written under today's header, so a record that had no digests
    // gains the column with empty cells.
    std::string bytes = std::string(kRecordHeader) + "\n";
    for (const FleetRecordLine& line : lines) {
        bytes += formatRecordLine(line);
    }
    const int result = saveFile(
        path_, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (result != 0) {
        knownSize_.reset();
        error_ = CoreMessage([path = path_.string(), result](const TextLookup& lookup) {
            return fillIn(lookup(kCannotWriteBecause.data()), {path, saveFailureText(result, lookup)});
        });
        return false;
    }
    // The size is taken from the bytes written, since the new file holds exactly them.
    knownSize_ = bytes.size();
    hasDigests_ = true;
    // The file replaced is a new one: the lock moves to it.
    return !lock_.held() || lock();
}
