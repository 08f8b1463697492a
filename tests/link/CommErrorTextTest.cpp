/*
 * Checks how commErrorReason turns an ECommError into a readable reason. The first test gives a
 * scratch file a group and mode, asks for the reason an open refused with EACCES, and checks
 * whether the text suggests joining the group or instead names the group and mode. The second test
 * pins the exact reason for several failure codes and errno values on one device name.
 */
#include "link/CommErrorText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The group is named only when joining it gives access, and never when it
// is a privileged one; otherwise the owner and mode are.
TEST(CommErrorText, RefusedAccessNamesAGroupOnlyWhenJoiningItHelps) {
    // Without a dialout group there is no non-privileged group to hand the file to, so the test is
    // skipped.
    const group* dialout = ::getgrnam("dialout");
    if (dialout == nullptr) {
        GTEST_SKIP() << "no dialout group here";
    }
    struct Case {
        gid_t gid;
        mode_t mode;
        bool hint;
    };
    const auto device = std::filesystem::temp_directory_path() / "px520-no-access";
    // Worked cases: dialout with 0660 gives the group rw-, so joining helps and the hint is
    // expected; 0640 gives the group only r--, so it is not; group 0 with 0660 is the root group,
    // which is never suggested.
    for (const auto& [gid, mode, hint] : {Case{dialout->gr_gid, 0660, true},
                                          Case{dialout->gr_gid, 0640, false},
                                          Case{0, 0660, false}}) {
        SCOPED_TRACE(testing::Message() << gid << " " << std::oct << mode);
        // The temporary stream creates or truncates the file with one byte and closes it at the
        // end of the statement, before chown and chmod run.
        std::ofstream(device).put('x');
        // Passing -1 as the owner leaves it unchanged. Without privilege only a group the process
        // belongs to can be set, so a refusal means the environment cannot run these cases; the
        // file is removed before skipping.
        if (::chown(device.c_str(), static_cast<uid_t>(-1), gid) != 0) {
            std::filesystem::remove(device);
            GTEST_SKIP() << "cannot give a file to another group without privilege";
        }
        ASSERT_EQ(::chmod(device.c_str(), mode), 0);
        const std::string reason =
            commErrorReason(ECommError(CommFail::Open, EACCES, device)).text();
        std::filesystem::remove(device);
        EXPECT_NE(reason.find(device.string()), std::string::npos) << reason;
        const std::string name = gid == 0 ? "root" : "dialout";
        EXPECT_EQ(reason.find("member of the group \"" + name + "\"") != std::string::npos, hint)
            << reason;
        if (!hint) {
            // For 0660 and 0640 the owner's bits render as rw-, so both no-hint cases share this
            // prefix.
            EXPECT_NE(reason.find("group " + name + " with mode rw-"), std::string::npos)
                << reason;
        }
    }
}

TEST(CommErrorText, EachFailureGetsItsReason) {
    struct Case {
        CommFail code;
        int systemError;
        const char* reason;
    };
    for (const auto& [code, systemError, reason] : {
             // EWOULDBLOCK and EBUSY both read as in use, and ENOENT as missing or unplugged. Any
             // other errno falls back to the device, the system's text for the error and a full
             // stop; a NotOpen with no error gives an empty reason.
             Case{CommFail::Open, EWOULDBLOCK, "/dev/ttyUSB0 is in use by another program."},
             Case{CommFail::Open, EBUSY, "/dev/ttyUSB0 is in use by another program."},
             Case{CommFail::Open, ENOENT,
                  "/dev/ttyUSB0 does not exist or its adapter is unplugged."},
             Case{CommFail::Read, EIO, "/dev/ttyUSB0: Input/output error."},
             Case{CommFail::NotOpen, 0, ""},
         }) {
        SCOPED_TRACE(systemError);
        EXPECT_EQ(commErrorReason(ECommError(code, systemError, "/dev/ttyUSB0")), reason);
    }
}

} // namespace
