/*
 * Turns a failed serial-port operation into a message for the user on POSIX systems.
 * commErrorReason first asks openFailureAdvice, which gives advice only for a failed open of a
 * named device, mapping the errno to a message. Permission errors go through permissionReason,
 * which stats the device and either names the group to join or tells the user to ask the
 * administrator. When no advice applies, a nonzero system error is shown as strerror's text after
 * the device name, and zero gives an empty message.
 */
#include "link/CommErrorText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Groups that grant far more than a serial port; a user is never told to join them.
constexpr std::array<std::string_view, 7> kPrivilegedGroups{"root", "wheel", "sudo",  "admin",
                                                            "adm",  "disk",  "shadow"};

std::string groupName(gid_t gid) {
    // sysconf returns -1 where the system sets no limit, so 4096 bytes are used then. getgrgid_r
    // answers ERANGE while the buffer is too small, and the loop doubles it until the entry fits.
    long size = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 4096);
    group entry{};
    group* found = nullptr;
    while (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    // A gid with no group entry, or a lookup that failed some other way, is shown as its number:
    // gid 20 becomes "20".
    return found != nullptr ? std::string(found->gr_name) : std::to_string(gid);
}

std::string userName(uid_t uid) {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 4096);
    passwd entry{};
    passwd* found = nullptr;
    // The same doubling as in groupName, here for the password database.
    while (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    return found != nullptr ? std::string(found->pw_name) : std::to_string(uid);
}

// "rw-rw----" of the permission bits.
std::string modeText(mode_t mode) {
    std::string text = "rwxrwxrwx";
    // Bit i of the nine is 0400 shifted right by i. i=0 tests owner read (0400), i=4 tests group
    // write (0020) and i=8 tests other execute (0001), so mode 0660 gives "rw-rw----".
    for (int i = 0; i < 9; ++i) {
        if ((mode & (0400U >> i)) == 0) {
            text[static_cast<std::size_t>(i)] = '-';
        }
    }
    return text;
}

// Joining the device's group helps only when that group may read and write
// it, and a privileged group is never the answer.
CoreMessage permissionReason(const std::string& device) {
    struct stat info {};
    // When stat fails, neither owner nor mode can be named, so only the bare permission message is
    // given.
    if (::stat(device.c_str(), &info) != 0) {
        return CoreMessage(translatable("core", "You have no permission to use %1."), {device});
    }
    const std::string group = groupName(info.st_gid);
    // Both bits must be set. A mode such as 0640 fails this test, and the administrator message is
    // given instead.
    const bool groupReadsAndWrites = (info.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    const bool privileged =
        info.st_gid == 0 || std::ranges::find(kPrivilegedGroups, group) != kPrivilegedGroups.end();
    if (groupReadsAndWrites && !privileged) {
        return CoreMessage(translatable("core", "You have no permission to use %1: your user must "
                                                "be a member of the group \"%2\" (sudo usermod "
                                                "-aG %2 $USER, then log in again)."),
                           {device, group});
    }
    return CoreMessage(translatable("core", "You have no permission to use %1: it belongs to user "
                                            "%2 and group %3 with mode %4; ask the administrator "
                                            "for access."),
                       {device, userName(info.st_uid), group, modeText(info.st_mode)});
}

CoreMessage openReason(const std::string& device, int systemError) {
    switch (systemError) {
    case EACCES:
    case EPERM:
        return permissionReason(device);
    case EBUSY:
    case EWOULDBLOCK:
        return CoreMessage(translatable("core", "%1 is in use by another program."), {device});
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return CoreMessage(translatable("core", "%1 does not exist or its adapter is unplugged."),
                           {device});
    default:
        // Any other errno gives an empty message, which makes commErrorReason fall back to the
        // system's own text.
        return {};
    }
}

} // namespace

bool isPermissionError(std::uint32_t systemError) {
    // These are the only two errno values that openReason sends to permissionReason.
    return systemError == EACCES || systemError == EPERM;
}

CoreMessage openFailureAdvice(const ECommError& error) {
    // Any other kind of failure, or an open failure without a device name, gets no advice.
    if (error.FailCode != CommFail::Open || error.Device.empty()) {
        return {};
    }
    return openReason(error.Device, static_cast<int>(error.SystemError));
}

CoreMessage commErrorReason(const ECommError& error) {
    const int systemError = static_cast<int>(error.SystemError);
    // Advice comes first. An empty advice, which is also the answer for an errno openReason does
    // not list, lets the generic text follow.
    if (CoreMessage advice = openFailureAdvice(error); !advice.empty()) {
        return advice;
    }
    // Zero means no system error was recorded, so there is nothing to add.
    if (systemError == 0) {
        return {};
    }
    const std::string prefix = error.Device.empty() ? std::string{} : error.Device + ": ";
    // With a device this is "/dev/ttyUSB0: " plus strerror's words and a full stop; without one,
    // only the words and the stop.
    return CoreMessage::asIs(prefix + std::strerror(systemError) + ".");
}
