/*
 * Keeps an exclusive lock on one byte of a file for as long as the object lives, through the
 * Windows handle it owns. take opens the file, creating it if absent, and locks without waiting.
 * release closes the handle, which ends the lock. Moves hand the handle over and leave the source
 * holding none.
 */
#include "model/FileLock.h"

#include <string>
#include <system_error>
#include <utility>

#include <windows.h>

namespace {

// One byte far past any record's end: locking it keeps other holders out
// without keeping anyone from reading or appending to the file.
constexpr DWORD kLockedOffsetHigh = 0x7FFFFFFF;

CoreMessage systemText(DWORD error) {
    return CoreMessage::asIs(std::system_category().message(static_cast<int>(error)));
}

} // namespace

FileLock::~FileLock() {
    release();
}

// The source is left null, so its destructor closes nothing.
FileLock::FileLock(FileLock&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

bool FileLock::take(const std::filesystem::path& path, CoreMessage& why) {
    // Any lock already held is dropped first, so a failed take leaves nothing held.
    release();
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        why = systemText(::GetLastError());
        return false;
    }
    OVERLAPPED at{};
    at.OffsetHigh = kLockedOffsetHigh;
    // Fails at once instead of waiting; ERROR_LOCK_VIOLATION means another handle holds the byte.
    if (!::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        const DWORD error = ::GetLastError();
        why = error == ERROR_LOCK_VIOLATION
                  ? CoreMessage(translatable("core", "in use by another program"))
                  : systemText(error);
        ::CloseHandle(file);
        return false;
    }
    handle_ = file;
    return true;
}

void FileLock::release() {
    if (handle_ != nullptr) {
        ::CloseHandle(std::exchange(handle_, nullptr));
    }
}

bool FileLock::held() const {
    return handle_ != nullptr;
}
