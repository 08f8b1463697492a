#pragma once

#include "model/Translatable.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

// saveFile's and saveTableFile's answer for a file its owner made read-only:
// nothing was written, as an editor or cp would not write it either. Root
// writes such a file on POSIX systems, as cp does.
inline constexpr int kFileReadOnly = -1;

// Saves a whole file (a sheet, a PDF) so that nothing is lost: every write
// and the flush to the disk are checked, and the new bytes go into a file
// beside it that takes its name only when it is whole, so a full disk leaves
// the old file as it was. Where a link points, the file it names is written;
// the file keeps its mode (without set-user-ID and set-group-ID) and, where
// the process may, its owner and group. A file with other names (hard
// links) is replaced under this name only: written in place, a failure would
// leave it cut short. A node that is no regular file is left alone: EISDIR
// for a folder, EINVAL for a FIFO, device or socket. Returns 0,
// kFileReadOnly, or the errno of the step that failed.
int saveFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Why a save failed, in the system's words ("No space left on device").
inline std::string saveFailureText(int result, const TextLookup& lookup = asWritten) {
    return result == kFileReadOnly ? lookup(translatable("core", "read-only"))
                                   : std::error_code(result, std::generic_category()).message();
}
