#pragma once

#include "model/Translatable.h"

#include <filesystem>
#include <string>

// An advisory lock on a file, held while this lives and dropped with its
// process, so a program that crashed leaves nothing locked. Two holders
// conflict whether they are two programs or two objects of one.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock on path, made as an empty file when there is none; a
    // lock held before is let go. False with why: "in use by px520-cli
    // (process 4242)" where the system names the holder, "in use by another
    // program" where it does not, or the system's error.
    bool take(const std::filesystem::path& path, CoreMessage& why);
    void release();
    bool held() const;

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};
