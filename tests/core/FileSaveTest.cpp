#include "model/FileSave.h"

#include "../support/FileSizeLimit.h"
#include "../support/OrdinaryUser.h"
#include "../support/SmallFileSystem.h"
#include "TableFileFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

// A whole file saved (a sheet, a PDF): the old file stays whole whatever
// fails, its owner and mode stay, and nothing that is no file is written.

namespace fs = std::filesystem;

namespace {

using FileSaveTest = TableFileTest;

const std::vector<std::uint8_t> kOld(3000, 'o');
const std::vector<std::uint8_t> kNew(5000, 'n');

struct stat statOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st;
}

std::size_t entries(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST_F(FileSaveTest, NewBytesReplaceTheOldOnesWhole) {
    writeFile(dir / "a.csv", kOld);
    ASSERT_EQ(saveFile(dir / "a.csv", kNew), 0);
    EXPECT_EQ(readFile(dir / "a.csv"), kNew);
    ASSERT_EQ(saveFile(dir / "a.csv", std::vector<std::uint8_t>(10, 's')), 0);
    EXPECT_EQ(readFile(dir / "a.csv"), std::vector<std::uint8_t>(10, 's'));
    EXPECT_EQ(entries(dir), 1U);
}

// A write that fails part way (the disk full) leaves the old file as it was
// and no temporary file beside it.
TEST_F(FileSaveTest, AFileSizeLimitLeavesTheOldFileWhole) {
    writeFile(dir / "a.csv", kOld);
    int error = 0;
    {
        const FileSizeLimit full(4096);
        error = saveFile(dir / "a.csv", kNew);
    }
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(readFile(dir / "a.csv"), kOld);
    EXPECT_EQ(entries(dir), 1U);
}

TEST_F(FileSaveTest, AFullFileSystemLeavesTheOldFileWhole) {
    const SmallFileSystem disk(dir / "disk", 64 * 1024);
    if (!disk.mounted()) {
        GTEST_SKIP() << SmallFileSystem::skipReason();
    }
    const fs::path file = disk.folder() / "a.csv";
    writeFile(file, kOld);
    disk.fill();
    EXPECT_EQ(saveFile(file, kNew), ENOSPC);
    EXPECT_EQ(readFile(file), kOld);
    EXPECT_EQ(entries(disk.folder()), 2U); // the sheet and the filler
}

// As cp keeps them: root's save leaves another user's file theirs, and a
// read-only mode read-only.
TEST_F(FileSaveTest, OwnerAndModeStay) {
    writeFile(dir / "a.csv", kOld);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown((dir / "a.csv").c_str(), 65534, 65534), 0);
    }
    ::chmod((dir / "a.csv").c_str(), root ? 06444 : 0640);
    ASSERT_EQ(saveFile(dir / "a.csv", kNew), 0);
    EXPECT_EQ(readFile(dir / "a.csv"), kNew);
    const struct stat after = statOf(dir / "a.csv");
    EXPECT_EQ(after.st_mode & 07777, root ? 0444U : 0640U);
    if (root) {
        EXPECT_EQ(after.st_uid, 65534U);
        EXPECT_EQ(after.st_gid, 65534U);
    }
}

TEST_F(FileSaveTest, AFileItsOwnerMadeReadOnlyIsRefused) {
    writeFile(dir / "a.csv", kOld);
    ::chmod((dir / "a.csv").c_str(), 0444);
    OrdinaryUser::give(dir);
    OrdinaryUser::give(dir / "a.csv");
    int error = 0;
    {
        const OrdinaryUser owner;
        error = saveFile(dir / "a.csv", kNew);
    }
    EXPECT_EQ(error, kFileReadOnly);
    EXPECT_EQ(readFile(dir / "a.csv"), kOld);
}

// Through a link the file it names is written and the link stays; a chain
// of links to nothing yet creates the file at its end.
TEST_F(FileSaveTest, ALinkIsFollowed) {
    writeFile(dir / "a.csv", kOld);
    fs::create_symlink("a.csv", dir / "link.csv");
    fs::create_symlink("b.csv", dir / "new.csv");
    ASSERT_EQ(saveFile(dir / "link.csv", kNew), 0);
    ASSERT_EQ(saveFile(dir / "new.csv", kNew), 0);
    EXPECT_TRUE(fs::is_symlink(dir / "link.csv"));
    EXPECT_EQ(readFile(dir / "a.csv"), kNew);
    EXPECT_EQ(readFile(dir / "b.csv"), kNew);
}

// A FIFO or a folder is never written, and the save never waits on one.
TEST_F(FileSaveTest, NoFileIsLeftAlone) {
    ASSERT_EQ(::mkfifo((dir / "pipe.csv").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.csv");
    EXPECT_EQ(saveFile(dir / "pipe.csv", kNew), EINVAL);
    EXPECT_EQ(saveFile(dir / "folder.csv", kNew), EISDIR);
    EXPECT_EQ(saveFailureText(ENOSPC), "No space left on device");
    EXPECT_EQ(saveFailureText(kFileReadOnly), "read-only");
}

} // namespace
