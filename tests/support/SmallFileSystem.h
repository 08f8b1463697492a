#pragma once

// A file system that really fills up, for a test run as root (as CI runs):
// a tmpfs of a few KiB mounted on a folder of the test's own while this
// lives. Where mounting is not allowed (not root, or not Linux), mounted()
// is false and the test skips with skipReason().

#if defined(__linux__)
#include <sys/mount.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

class SmallFileSystem {
public:
    SmallFileSystem(std::filesystem::path folder, std::size_t bytes) : at(std::move(folder)) {
        std::filesystem::create_directories(at);
#if defined(__linux__)
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        done = ::geteuid() == 0 && ::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) == 0;
#else
        static_cast<void>(bytes);
#endif
    }
    ~SmallFileSystem() {
#if defined(__linux__)
        if (done) {
            ::umount2(at.c_str(), MNT_DETACH);
        }
#endif
        std::error_code ignored;
        std::filesystem::remove(at, ignored);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return done; }
    const std::filesystem::path& folder() const { return at; }
    static const char* skipReason() {
        return "a full file system needs root on Linux to mount a small tmpfs";
    }
    // Fills what is left with one file, so the next write finds no room.
    void fill() const {
        const std::filesystem::path filler = at / "filler";
        std::FILE* out = std::fopen(filler.string().c_str(), "wb");
        if (out == nullptr) {
            return;
        }
        static const char block[512] = {};
        while (std::fwrite(block, 1, sizeof block, out) == sizeof block && std::fflush(out) == 0) {
        }
        std::fclose(out);
    }

private:
    std::filesystem::path at;
    bool done = false;
};
