/*
 * Takes an exclusive, non-blocking flock on a file it opens or creates, keeps the lock while the
 * descriptor stays open, and on failure says why. When another process holds the lock, its ID is
 * found in /proc/locks by the file's device and inode, and its name in /proc/PID/comm. A move
 * hands the descriptor over and leaves the source at -1, so only one object closes it.
 */
#include "model/FileLock.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The process holding a whole-file lock on the file, from the kernel's list
// of locks ("1: FLOCK ADVISORY WRITE 4242 fe:00:1234 0 EOF"); 0 when it
// does not say.
long lockHolder(const struct stat& file) {
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, device;
        long pid = 0;
        // Lines that do not give these six fields in order are skipped.
        if (!(fields >> number >> kind >> mode >> access >> pid >> device)) {
            continue;
        }
        unsigned major = 0;
        unsigned minor = 0;
        unsigned long long inode = 0;
        // The device field is a hexadecimal major and minor and a decimal inode: fe:00:1234 gives
        // major 0xFE, minor 0 and inode 1234, which are compared with the file's own.
        if (std::sscanf(device.c_str(), "%x:%x:%llu", &major, &minor, &inode) == 3 &&
            major == ::major(file.st_dev) && minor == ::minor(file.st_dev) &&
            inode == static_cast<unsigned long long>(file.st_ino)) {
            return pid;
        }
    }
    return 0;
}

CoreMessage holderText(int fd) {
    struct stat file {};
    const long pid = ::fstat(fd, &file) == 0 ? lockHolder(file) : 0;
    // A failed fstat, no matching line or an unreadable /proc gives 0, and then the message names
    // no process.
    if (pid <= 0) {
        return CoreMessage(translatable("core", "in use by another program"));
    }
    std::string name;
    // getline drops the newline that ends comm; an unreadable file leaves name empty, and the word
    // "process" is used instead.
    std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/comm"), name);
    return CoreMessage(translatable("core", "in use by %1 (process %2)"),
                       {name.empty() ? std::string("process") : name, std::to_string(pid)});
}

CoreMessage systemText(int error) {
    return CoreMessage::asIs(std::error_code(error, std::generic_category()).message());
}

} // namespace

FileLock::~FileLock() {
    release();
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        // A move onto itself is skipped, or release would close the descriptor before it was taken
        // over.
        release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

bool FileLock::take(const std::filesystem::path& path, CoreMessage& why) {
    // Any lock already held is dropped first, so a failed take leaves nothing held.
    release();
    // Non-blocking: a FIFO put in the file's place is never waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = systemText(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK means another process holds the lock; any other error is given in the
        // system's words. The descriptor is closed in both cases.
        why = errno == EWOULDBLOCK ? holderText(fd) : systemText(errno);
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void FileLock::release() {
    if (fd_ >= 0) {
        ::close(std::exchange(fd_, -1));
    }
}

bool FileLock::held() const {
    return fd_ >= 0;
}
