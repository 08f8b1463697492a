/*
 * Reads a table file's leading bytes into a configuration image, and names what stands at a path
 * when it is no regular file. loadTable and loadDefaultTable both go through readLeading, which
 * reads into a local buffer, so the caller's image changes only after a successful read;
 * loadDefaultTable also needs tagNamesModel to accept the buffer. For TableSource::RegularFile the
 * path is checked by status before opening and the descriptor by fstat after it, and the open does
 * not block, so a window never waits on a FIFO or device.
 */
#include "model/TableFile.h"

#include "model/VersionTag.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
// Binary, or the C runtime would turn every byte 0x0A into 0x0D 0x0A.
int openFile(const fs::path& path, int flags) {
    return ::_wopen(path.c_str(), flags | O_BINARY);
}
constexpr int kNeverWait = 0;
#else
int openFile(const fs::path& path, int flags) {
    return ::open(path.c_str(), flags | O_CLOEXEC);
}
// A FIFO that became one after it was looked at opens at once, and a device
// does not wait for its line.
constexpr int kNeverWait = O_NONBLOCK | O_NOCTTY;
#endif

// Each name is a marked literal, so its view ends in a NUL, which notATableFileText relies on when
// it hands node.data() to the lookup; any other type, unknown included, reads "a special file".
std::string_view nodeName(fs::file_type type) {
    switch (type) {
    case fs::file_type::fifo:
        return translatable("core", "a FIFO");
    case fs::file_type::directory:
        return translatable("core", "a directory");
    case fs::file_type::character:
        return translatable("core", "a character device");
    case fs::file_type::block:
        return translatable("core", "a block device");
    case fs::file_type::socket:
        return translatable("core", "a socket");
    default:
        return translatable("core", "a special file");
    }
}

// What the open descriptor is when it is no regular file; empty for one.
std::string_view nonFileNodeOf(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISREG(st.st_mode)) {
        return {};
    }
    if (S_ISDIR(st.st_mode)) {
        return nodeName(fs::file_type::directory);
    }
    if (S_ISCHR(st.st_mode)) {
        return nodeName(fs::file_type::character);
    }
#ifndef _WIN32
    if (S_ISFIFO(st.st_mode)) {
        return nodeName(fs::file_type::fifo);
    }
    if (S_ISBLK(st.st_mode)) {
        return nodeName(fs::file_type::block);
    }
    if (S_ISSOCK(st.st_mode)) {
        return nodeName(fs::file_type::socket);
    }
#endif
    return nodeName(fs::file_type::unknown);
}

// Reads up to 256 bytes into a zero-filled buffer; CannotOpen with the
// system's error when the file cannot be opened or read.
TableLoad readLeading(const fs::path& path, ConfigImage& buffer, TableSource source) {
    const bool regularOnly = source == TableSource::RegularFile;
    // Checked by status, without opening, so a FIFO is named before any open could wait on it.
    if (const std::string_view node = regularOnly ? nonFileNode(path) : std::string_view{};
        !node.empty()) {
        return {TableStatus::NotAFile, 0, 0, node};
    }
    const int fd = openFile(path, O_RDONLY | (regularOnly ? kNeverWait : 0));
    if (fd < 0) {
        return {TableStatus::CannotOpen, 0, errno};
    }
    // Checked again on the open descriptor, as the path may have changed between the status check
    // and the open.
    if (const std::string_view node = regularOnly ? nonFileNodeOf(fd) : std::string_view{};
        !node.empty()) {
        ::close(fd);
        return {TableStatus::NotAFile, 0, 0, node};
    }
    buffer.fill(0);
    std::size_t done = 0;
    int error = 0;
    // Short reads go on until the buffer is full or read returns 0, and EINTR restarts the same
    // read. A 100-byte file ends with done at 100 and the rest of the buffer zero.
    while (done < buffer.size()) {
        const auto n = ::read(fd, buffer.data() + done, buffer.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = errno; // EISDIR for a folder
            break;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (error != 0) {
        return {TableStatus::CannotOpen, 0, error};
    }
    return {TableStatus::Loaded, done};
}

} // namespace

TableLoad loadTable(const fs::path& path, ConfigImage& image, TableSource source) {
    ConfigImage buffer{};
    const TableLoad read = readLeading(path, buffer, source);
    if (read.status == TableStatus::Loaded) {
        // Only bytesRead bytes are copied, so a 100-byte file replaces image bytes 0-99 and leaves
        // the rest of the caller's image as it was.
        std::copy_n(buffer.begin(), read.bytesRead, image.begin());
    }
    return read;
}

TableLoad loadDefaultTable(const fs::path& path, ConfigImage& image) {
    std::error_code ec;
    // An error inside exists also returns false, so it too is reported as Missing.
    if (!fs::exists(path, ec)) {
        return {TableStatus::Missing};
    }
    ConfigImage buffer{};
    const TableLoad read = readLeading(path, buffer, TableSource::RegularFile);
    if (read.status != TableStatus::Loaded) {
        return read;
    }
    if (!tagNamesModel(buffer)) {
        return {TableStatus::WrongModel, read.bytesRead};
    }
    // The whole image is replaced, so the bytes past a short file become zero rather than keep
    // their old values.
    image = buffer;
    return read;
}

std::string_view nonFileNode(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A failed status and a missing path both give empty, which leaves the open to report the
    // error.
    if (ec || status.type() == fs::file_type::regular ||
        status.type() == fs::file_type::not_found) {
        return {};
    }
    return nodeName(status.type());
}

std::string notATableFileText(std::string_view name, std::string_view node,
                              const TextLookup& lookup) {
    return fillIn(lookup(translatable("core", "%1 is %2, not a table file.")),
                  {name, lookup(node.data())});
}
