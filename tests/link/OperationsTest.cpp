/*
 * Runs PagerOperations against a BoardEmulator served on a pseudo-terminal and checks each
 * operation end to end. It looks at the outcome returned, the messages, status texts, progress
 * positions and menu states a RecordingView collected, the window image left behind, and the exact
 * requests the emulator received. The fixture starts the emulator holding a firmware 1.90 pager
 * while the window holds a different working image, so a test can tell whether an operation took,
 * prepared or kept the image. Faults are injected through BoardFaults before a call. Some tests
 * drop file-access capabilities so that opening a locked file fails with EACCES even under root.
 */
#include "link/Operations.h"
#include "link/OperationMessages.h"
#include "model/ByteMap.h"
#include "model/DefaultImage.h"
#include "model/WritePreparation.h"
#include "sim/BoardEmulator.h"
#include "tests/link/PseudoTerminal.h"
#include "tests/link/RecordingView.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <grp.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Messages = std::vector<RecordingView::Message>;
using Texts = std::vector<std::string>;

// The timing handed to every PagerOperations built here, including the one that is given up inside
// a wait.
constexpr LinkTiming kFast{101, 2ms};

// Status texts are compared as exact strings, so the leading spaces and runs of dots matter.
constexpr const char* kTesting = "  Target board testing ......";
constexpr const char* kReading = "  Reading Now ......";
constexpr const char* kWriting = "  Write Now ......";
constexpr const char* kVerifying = "  Verify Now ......";
constexpr const char* kReady = " Ready";
constexpr const char* kReadyAfterWrite = "  Ready .....";
// The two not-responding texts differ only around the first line break: Read's has "ready\n and",
// while Write and Verify have "ready \nand".
constexpr const char* kNotRespondingRead = "The Board is not responding ! \nPlease check your "
                                           "programer ready\n and COM port connect properly !";
constexpr const char* kNotResponding = "The Board is not responding ! \nPlease check your "
                                       "programer ready \nand COM port connect properly !";

// The requests the board test, the firmware query and the model query send, in the form
// board.requests() records them. The probe asks for no bytes, the version query for 2 at address
// 1, and the model query for 14 at address 240.
const BoardRequest kProbe{kTargetPager, kOperationRead, 0, 0};
const BoardRequest kVersion{kTargetPager, kOperationRead, 1, 2};
const BoardRequest kModel{kTargetPager, kOperationRead, 240, 14};
// Two 128-byte reads at 0 and 128 cover the 256 bytes that Read and Verify move.
BoardRequest block(int address) {
    return {kTargetPager, kOperationRead, address, 128};
}
// Each store carries 8 bytes, so 32 stores cover the same 256 bytes.
BoardRequest store(int address) {
    return {kTargetPager, kOperationStore, address, 8};
}

void storeTag(ConfigImage& image, std::string_view tag) {
    // The whole tag field is zeroed before the copy, so a shorter tag leaves nothing of the
    // default one behind.
    std::fill_n(image.begin() + field::VersionTag, field::VersionTagSize, 0);
    std::copy(tag.begin(), tag.end(), image.begin() + field::VersionTag);
}

// A pager as a Write of the board tool leaves it.
ConfigImage pagerMemory(std::uint8_t minor, std::string_view tag = "PX520 V3.8.2") {
    ConfigImage memory = defaultImage();
    memory[field::VersionMajor] = 1;
    memory[field::VersionMinor] = minor;
    memory[field::T1(1)] = 0x1A;
    storeTag(memory, tag);
    // The checksum is written last so that it covers the version bytes and tag set above; the
    // pager then passes the checksum test unless a test corrupts it.
    writeWord(memory, field::Checksum, imageChecksum(memory));
    return memory;
}

// What the window holds before the operation: distinct from the pager, and
// with every byte that Write prepares still unprepared.
ConfigImage workingImage() {
    ConfigImage image = defaultImage();
    // 0x2B differs from the pager's 0x1A at the same field, so a read that took the pager shows
    // there.
    image[field::T1(1)] = 0x2B;
    // WriteMark, BatteryLow and Duty are set away from what Write leaves (1, 103 and 0x05 in the
    // Write test), so preparing visibly changes them.
    image[field::WriteMark] = 0;
    image[field::BatteryLow] = 0;
    image[field::Duty] = 0xF5;
    return image;
}

// The first `count` stores in order, at 0, 8, 16 and so on; stores(5) ends with the store at
// address 32.
std::vector<BoardRequest> stores(int count) {
    std::vector<BoardRequest> requests;
    for (int i = 0; i < count; ++i) {
        requests.push_back(store(8 * i));
    }
    return requests;
}

std::vector<BoardRequest> concat(std::initializer_list<std::vector<BoardRequest>> parts) {
    std::vector<BoardRequest> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

class PagerOperationsTest : public ::testing::Test {
protected:
    // Each test starts with the emulator holding a firmware 1.90 pager and running, and with
    // portName set to its terminal; tests that need another port overwrite portName.
    PagerOperationsTest() {
        board.setMemory(pagerMemory(90));
        board.start();
        portName = board.slavePath();
    }

    void setFaults(const std::function<void(BoardFaults&)>& change) {
        // Starting from a default BoardFaults means each call replaces every fault set before
        // instead of adding to it.
        BoardFaults faults;
        change(faults);
        board.setFaults(faults);
    }

    // Every path past the board test ends the same way.
    void expectEndState(const char* status, std::vector<bool> menu) const {
        EXPECT_TRUE(view.windowIsEnabled());
        EXPECT_EQ(view.progressPosition(), 0);
        EXPECT_FALSE(port.isOpen());
        // Only the last status text is checked here; the tests check the whole sequence themselves
        // where it matters.
        EXPECT_EQ(view.statusPanel1().back(), status);
        EXPECT_EQ(view.menu(), menu);
    }

    // The outcome returned is the last one shown, and says what happened
    // and where.
    void expectOutcome(const OperationOutcome& outcome, OperationResult result,
                       std::optional<OperationStep> failedStep) const {
        EXPECT_EQ(outcome.result, result);
        EXPECT_EQ(outcome.failedStep, failedStep);
        ASSERT_FALSE(view.outcomes.empty());
        EXPECT_EQ(view.outcomes.back().result, outcome.result);
        EXPECT_EQ(view.outcomes.back().failedStep, outcome.failedStep);
    }

    // The image a Write prepares for firmware 1.minor from `image`.
    static ConfigImage prepared(ConfigImage image, std::uint8_t minor) {
        image[field::VersionMajor] = 1;
        image[field::VersionMinor] = minor;
        // The version bytes are set before preparing, as the Write test expects the image to carry
        // the firmware the board reported.
        prepareImageForWrite(image, FirmwareVersion{1, minor}, makeVersionTag(kWindowCaption));
        return image;
    }

    BoardEmulator board;
    std::string portName;
    TCommPort port;
    RecordingView view;
    ConfigImage image = workingImage();
    // Declared after `image`, so `image` exists when the operations are built; tests that assign
    // `image` before a call change what that call reads, writes or compares.
    PagerOperations operations{port, view, image, makeVersionTag(kWindowCaption), kFast};
};

TEST_F(PagerOperationsTest, ReadTakesThePagerAndShowsIt) {
    view.modifyMode = true;
    const OperationOutcome outcome = operations.readPager(portName);

    expectOutcome(outcome, OperationResult::Success, std::nullopt);
    EXPECT_EQ(outcome.firmware, (FirmwareVersion{1, 90}));
    EXPECT_EQ(view.messages, (Messages{{ViewMessage::Information, "Read Success !"}}));
    EXPECT_EQ(image, pagerMemory(90));
    EXPECT_EQ(view.imageShown, 1);
    EXPECT_EQ(view.versionText, "1.90");
    EXPECT_TRUE(view.versionVisible);
    EXPECT_EQ(view.statusPanel1(), (Texts{kTesting, kReading, kReady}));
    EXPECT_EQ(view.windowEnabled, (std::vector<bool>{false, true}));
    EXPECT_EQ(view.progressMaximum, 256);
    // Progress starts at 0, is reported after each block and is reset to 0 when the operation
    // ends.
    EXPECT_EQ(view.positions, (std::vector<int>{0, 128, 384, 0}));
    EXPECT_EQ(board.requests(), (std::vector{kProbe, kVersion, kModel, block(0), block(128)}));
    expectEndState(kReady, {true, false, true});
}

TEST_F(PagerOperationsTest, WriteStoresThePreparedImageAndVerifiesIt) {
    view.modifyMode = true;
    const ConfigImage expected = prepared(image, 90);
    const OperationOutcome outcome = operations.writePager(portName);

    expectOutcome(outcome, OperationResult::Success, std::nullopt);
    EXPECT_EQ(outcome.firmware, (FirmwareVersion{1, 90}));
    EXPECT_EQ(view.messages, (Messages{{ViewMessage::Information, "Write Sucess !"}}));
    EXPECT_EQ(image, expected);
    EXPECT_EQ(board.memory(), expected);
    EXPECT_EQ(image[field::WriteMark], 1);
    EXPECT_EQ(image[field::BatteryLow], 103);
    EXPECT_EQ(image[field::Duty], 0x05);
    EXPECT_EQ(storedChecksum(image), imageChecksum(image));
    // Only the second status text recorded is pinned: panel 2 with an empty text.
    EXPECT_EQ(view.statusTexts.at(1), (std::pair<int, std::string>{2, ""}));
    EXPECT_EQ(view.statusPanel1(), (Texts{kTesting, kWriting, kVerifying, kReadyAfterWrite}));
    EXPECT_EQ(view.imageShown, 0);
    EXPECT_EQ(board.requests(),
              concat({{kProbe, kVersion, kModel}, stores(32), {block(0), block(128)}}));

    // Worked positions for a Write: 0, then 8 up to 256 after each of the 32 stores, then 0, 128
    // and 256 for the two verify reads, then the final reset to 0.
    std::vector<int> positions{0};
    for (int p = 8; p <= 256; p += 8) {
        positions.push_back(p);
    }
    positions.insert(positions.end(), {0, 128, 256, 0});
    EXPECT_EQ(view.positions, positions);
    expectEndState(kReadyAfterWrite, {true, true, true});
}

TEST_F(PagerOperationsTest, VerifyComparesThePagerWithTheImage) {
    image = pagerMemory(90);
    expectOutcome(operations.verifyPager(portName), OperationResult::Success, std::nullopt);
    EXPECT_EQ(view.messages, (Messages{{ViewMessage::Information, "Verify Sucess !"}}));
    EXPECT_EQ(view.statusPanel1(), (Texts{kTesting, kVerifying, kReady}));
    EXPECT_EQ(view.positions, (std::vector<int>{0, 128, 384, 0}));
    EXPECT_EQ(board.requests(), (std::vector{kProbe, block(0), block(128)}));
    expectEndState(kReady, {true, true, true});

    // An edit not yet written.
    view.messages.clear();
    // One flipped bit is enough for the block comparison to fail; a Verify never overwrites the
    // window image, so the edit survives.
    image[field::RSSI] ^= 0x01;
    const ConfigImage edited = image;
    expectOutcome(operations.verifyPager(portName), OperationResult::VerifyError,
                  OperationStep::VerifyBlocks);
    EXPECT_EQ(view.messages, (Messages{{ViewMessage::Stop, "Verify Error !"}}));
    EXPECT_EQ(image, edited);
}

TEST_F(PagerOperationsTest, SilentBoardEndsBeforeAnyTransfer) {
    // A silent board answers no probe, so each operation sends only the probe and ends. The result
    // is BoardSilent with no comm error, the menu and image stay untouched, and the emulator sees
    // three probes in all.
    setFaults([](BoardFaults& f) { f.silent = true; });
    struct Case {
        // A pointer to member lets one loop run Read, Write and Verify against the same fixture.
        OperationOutcome (PagerOperations::*operation)(const std::string&);
        const char* text;
    };
    for (const auto& c : {Case{&PagerOperations::readPager, kNotRespondingRead},
                          Case{&PagerOperations::writePager, kNotResponding},
                          Case{&PagerOperations::verifyPager, kNotResponding}}) {
        SCOPED_TRACE(c.text);
        view.messages.clear();
        view.statusTexts.clear();
        const OperationOutcome outcome = (operations.*c.operation)(portName);
        expectOutcome(outcome, OperationResult::BoardSilent, OperationStep::BoardTest);
        EXPECT_FALSE(outcome.error);
        EXPECT_EQ(view.messages, (Messages{{ViewMessage::Exclamation, c.text}}));
        EXPECT_EQ(view.statusPanel1(), (Texts{kTesting, kReady}));
        EXPECT_TRUE(view.windowIsEnabled());
        EXPECT_FALSE(port.isOpen());
    }
    EXPECT_EQ(view.menuChanges, 0);
    EXPECT_EQ(image, workingImage());
    EXPECT_EQ(board.requests(), (std::vector{kProbe, kProbe, kProbe}));
}

TEST_F(PagerOperationsTest, ReopenFailureEndsWithThePortMessage) {
    struct Case {
        const char* port;
        const char* text;
        CommFail code;
    };
    // The port is a link to the board while the board test probes it; when
    // it is opened again the link points elsewhere.
    const auto link =
        std::filesystem::temp_directory_path() / ("px520-port-" + std::to_string(::getpid()));
    portName = link.string();
    for (const auto& c : {Case{"/nonexistent/ttyPX",
                               "Error opening comm port. Port already in use?", CommFail::Open},
                          Case{"/dev/null", "Error opening comm port.", CommFail::GetSettings}}) {
        SCOPED_TRACE(c.port);
        view.messages.clear();
        view.statusTexts.clear();
        // create_symlink fails when the link already exists, so each case removes it first.
        std::filesystem::remove(link);
        std::filesystem::create_symlink(board.slavePath(), link);
        // The repaint between the board test and the reopen is the point where the link is
        // retargeted; the status then stops at the testing text, with no Ready.
        view.atRepaint = [&] {
            std::filesystem::remove(link);
            std::filesystem::create_symlink(c.port, link);
        };
        const OperationOutcome outcome = operations.readPager(portName);
        // Cleared so that repaints after this case do not move the link again.
        view.atRepaint = nullptr;
        expectOutcome(outcome, OperationResult::OpenFailed, OperationStep::Reopen);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->FailCode, c.code);
        EXPECT_EQ(view.messages, (Messages{{ViewMessage::Plain, c.text}}));
        EXPECT_EQ(view.statusPanel1(), (Texts{kTesting}));
        EXPECT_TRUE(view.windowIsEnabled());
        EXPECT_FALSE(port.isOpen());
    }
    std::filesystem::remove(link);
    // One probe per case reached the emulator, through the link before it moved.
    EXPECT_EQ(board.requests(), (std::vector{kProbe, kProbe}));
    EXPECT_EQ(view.menuChanges, 0);
    EXPECT_EQ(image, workingImage());
}

// Root opens any file; without these two capabilities it is refused like a
// user outside the device's group.
class WithoutFileOverride {
public:
    // Reads the current capabilities and clears CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH from the
    // effective set. Both are below 32, so only the first of the two 32-bit words that version 3
    // uses is changed. The destructor puts the saved sets back, and copying is deleted so they are
    // restored once.
    WithoutFileOverride() {
        ::syscall(SYS_capget, &header_, saved_.data());
        auto reduced = saved_;
        reduced[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
        ::syscall(SYS_capset, &header_, reduced.data());
    }
    ~WithoutFileOverride() { ::syscall(SYS_capset, &header_, saved_.data()); }
    WithoutFileOverride(const WithoutFileOverride&) = delete;
    WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> saved_{};
};

// Whether a group is named depends on the device's group and mode (see the
// reason's own tests); the message always says that permission was refused.
TEST_F(PagerOperationsTest, RefusedPermissionIsExplained) {
    const auto device =
        std::filesystem::temp_directory_path() / ("px520-locked-" + std::to_string(::getpid()));
    // A one-byte file with no permission bits stands in as a device that opens with EACCES once
    // the capabilities are dropped.
    std::ofstream(device).put('\0');
    std::filesystem::permissions(device, std::filesystem::perms::none);
    portName = device.string();
    OperationOutcome outcome;
    {
        const WithoutFileOverride restricted;
        // The open happens inside the scope, so the capabilities are back before the file is
        // removed.
        outcome = operations.readPager(portName);
    }
    std::filesystem::remove(device);

    expectOutcome(outcome, OperationResult::OpenFailed, OperationStep::BoardTest);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->SystemError, static_cast<std::uint32_t>(EACCES));

    ASSERT_EQ(view.messages.size(), 1U);
    EXPECT_EQ(view.messages[0].kind, ViewMessage::Plain);
    // The generic open text comes first and the permission reason follows on its own line.
    EXPECT_TRUE(
        view.messages[0].text.starts_with("Error opening comm port. Port already in use?\n"))
        << view.messages[0].text;
    EXPECT_NE(view.messages[0].text.find("You have no permission to use " + device.string()),
              std::string::npos)
        << view.messages[0].text;
    EXPECT_EQ(view.statusPanel1(), (Texts{kTesting, kReady}));
    EXPECT_TRUE(view.windowIsEnabled());
    // Refused at the open, the board test never reaches the emulator.
    EXPECT_EQ(board.exchanges(), 0U);
}

TEST_F(PagerOperationsTest, SearchRemembersAPortRefusedForPermission) {
    const auto device =
        std::filesystem::temp_directory_path() / ("px520-locked-" + std::to_string(::getpid()));
    std::ofstream(device).put('\0');
    std::filesystem::permissions(device, std::filesystem::perms::none);
    const std::vector<std::string> ports{device.string(), "/dev/px520-no-such-port"};
    OperationOutcome found;
    {
        const WithoutFileOverride restricted;
        // Neither port answers: the locked file is refused and the other path does not exist.
        found = operations.findBoard(ports);
    }
    std::filesystem::remove(device);

    EXPECT_EQ(found.result, OperationResult::BoardSilent);
    // With no board found the result is BoardSilent, with no port index, yet the refused device is
    // kept as the error.
    EXPECT_EQ(found.portIndex, std::nullopt);
    ASSERT_TRUE(found.error);
    EXPECT_EQ(found.error->Device, device.string());
    // The not-responding message names the refusal on a line of its own.
    const auto message = outcomeMessage(found);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->kind, ViewMessage::Exclamation);
    const std::string text = message->text.text();
    EXPECT_TRUE(text.starts_with(std::string(kNotResponding) + "\n")) << text;
    EXPECT_NE(text.find(device.string()), std::string::npos) << text;

    // A search over a port that merely does not exist keeps no error, and the message is exactly
    // the plain not-responding text; the refusal from the earlier search is not carried over.
    const std::vector<std::string> missing{"/dev/px520-no-such-port"};
    found = operations.findBoard(missing);
    EXPECT_EQ(found.portIndex, std::nullopt);
    EXPECT_FALSE(found.error);
    EXPECT_EQ(outcomeMessage(found)->text, kNotResponding);
}

// A refused port before the board is passed over and remembered, as a search
// port by port remembers it; one after the board would never have been tried.
TEST_F(PagerOperationsTest, SearchPassesOverARefusedPortToTheBoard) {
    const auto device =
        std::filesystem::temp_directory_path() / ("px520-locked-" + std::to_string(::getpid()));
    std::ofstream(device).put('\0');
    std::filesystem::permissions(device, std::filesystem::perms::none);
    // A terminal with nothing behind it, so its probe goes unanswered and the search moves on.
    const PseudoTerminal nobody;
    const std::vector<std::string> before{device.string(), nobody.slavePath(), portName};
    const std::vector<std::string> after{portName, device.string()};
    OperationOutcome behind;
    OperationOutcome ahead;
    {
        const WithoutFileOverride restricted;
        behind = operations.findBoard(before);
        ahead = operations.findBoard(after);
    }
    std::filesystem::remove(device);

    // Searching `before` tries the locked file, then the silent terminal, then finds the board at
    // index 2 while still reporting the refusal; a search that found the board shows no message.
    EXPECT_EQ(behind.portIndex, 2U);
    ASSERT_TRUE(behind.error);
    EXPECT_EQ(behind.error->Device, device.string());
    EXPECT_FALSE(outcomeMessage(behind));
    // Searching `after` finds the board first, so the locked file is never tried and no error is
    // kept.
    EXPECT_EQ(ahead.portIndex, 0U);
    EXPECT_FALSE(ahead.error);
    EXPECT_TRUE(port.isOpen());
    // Only the two probes sent to the emulator's own port are recorded there; the probe to the
    // silent terminal went elsewhere.
    EXPECT_EQ(board.requests(), (std::vector{kProbe, kProbe}));
}

TEST_F(PagerOperationsTest, AnotherModelIsNotReadButIsWritten) {
    // A pager carrying another model's tag: the model query reports that tag as the model name.
    board.setMemory(pagerMemory(90, "KX300 V1.0"));
    const OperationOutcome outcome = operations.readPager(portName);
    expectOutcome(outcome, OperationResult::OtherModel, OperationStep::ModelQuery);
    EXPECT_EQ(outcome.modelName, "KX300 V1.0");
    EXPECT_EQ(outcome.firmware, (FirmwareVersion{1, 90}));
    EXPECT_EQ(view.messages, (Messages{{ViewMessage::Plain,
                                        "This model is not PX520. This model is KX300 V1.0."}}));
    EXPECT_EQ(board.requests(), (std::vector{kProbe, kVersion, kModel}));
    // Read stops at the model query but has already copied the firmware version into the image;
    // every other byte stays as the window had it.
    ConfigImage expected = workingImage();
    expected[field::VersionMajor] = 1;
    expected[field::VersionMinor] = 90;
    EXPECT_EQ(image, expected);
    EXPECT_EQ(view.versionText, "1.90");
    expectEndState(kReady, {true, true, true});

    view.messages.clear();
    // The model check belongs to Read only, so a Write to the same pager succeeds.
    expectOutcome(operations.writePager(portName), OperationResult::Success, std::nullopt);
    EXPECT_EQ(view.messages, (Messages{{ViewMessage::Information, "Write Sucess !"}}));
}

TEST_F(PagerOperationsTest, ChecksumTestFollowsFirmwareAndTag) {
    struct Case {
        std::uint8_t minor;
        const char* tag;
        bool taken;
    };
    // In these cases a bad sum is let through only for firmware 1.80 and 1.82 with no tag; at
    // 1.83, or with a tag at 1.80 or 1.90, the checksum test runs and the read is refused.
    for (const auto& c : {Case{80, "", true}, Case{82, "", true}, Case{83, "", false},
                          Case{80, "PX520 V3.8.2", false}, Case{90, "PX520 V3.8.2", false}}) {
        SCOPED_TRACE(std::to_string(c.minor) + " '" + c.tag + "'");
        ConfigImage memory = pagerMemory(c.minor, c.tag);
        // The checksum is a word; bumping its second byte leaves the rest of the pager unchanged
        // while making the stored sum wrong.
        ++memory[field::Checksum + 1];
        board.setMemory(memory);
        image = workingImage();
        view.messages.clear();
        view.imageShown = 0;
        const OperationOutcome outcome = operations.readPager(portName);

        if (c.taken) {
            expectOutcome(outcome, OperationResult::Success, std::nullopt);
        } else {
            expectOutcome(outcome, OperationResult::ChecksumError, OperationStep::ChecksumTest);
        }
        EXPECT_EQ(outcome.tookImage(), c.taken);
        ConfigImage unchanged = workingImage();
        unchanged[field::VersionMajor] = 1;
        unchanged[field::VersionMinor] = c.minor;
        // A refused read keeps the working image apart from the version bytes taken from the
        // version query.
        EXPECT_EQ(image, c.taken ? memory : unchanged);
        EXPECT_EQ(view.imageShown, c.taken ? 1 : 0);
        EXPECT_EQ(
            view.messages,
            (Messages{c.taken ? RecordingView::Message{ViewMessage::Information, "Read Success !"}
                              : RecordingView::Message{ViewMessage::Stop, "CheckSum error !"}}));
        expectEndState(kReady, {true, true, true});
    }
}

TEST_F(PagerOperationsTest, FailedReadBlockEndsTheRead) {
    // Exchanges of a Read: probe 1, version 2, model 3, blocks 4 and 5.
    struct Case {
        const char* name;
        std::function<void(BoardFaults&, unsigned)> fault;
        unsigned requests;
    };
    const std::vector<Case> cases{
        {"first block sum", [](BoardFaults& f, unsigned n) { f.badChecksumExchange = n + 4; }, 4},
        {"second block cut",
         [](BoardFaults& f, unsigned n) {
             // The second block's answer is cut off after 100 bytes, so the read fails one
             // exchange later than the other two cases.
             f.cutExchange = n + 5;
             f.cutAfter = 100;
         },
         5},
        {"garbage before the first block",
         [](BoardFaults& f, unsigned n) {
             f.garbageExchange = n + 4;
             f.garbageBytes = 2;
         },
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned before = board.exchanges();
        setFaults([&](BoardFaults& f) { c.fault(f, before); });
        image = workingImage();
        view.messages.clear();
        view.imageShown = 0;
        expectOutcome(operations.readPager(portName), OperationResult::ReadError,
                      OperationStep::ReadBlocks);
        EXPECT_EQ(view.messages, (Messages{{ViewMessage::Stop, "Read Error !"}}));
        EXPECT_EQ(board.exchanges() - before, c.requests);
        EXPECT_EQ(view.imageShown, 0);
        // A failed block read leaves the image data as it was; only whole reads are taken.
        EXPECT_EQ(image[field::T1(1)], workingImage()[field::T1(1)]);
        expectEndState(kReady, {true, true, true});
    }
}

TEST_F(PagerOperationsTest, RefusedStoreOnBlockFiveEndsTheWriteAlone) {
    // The fifth store is refused: the board sees the three queries and five stores, no verify
    // follows, and the status goes from Write straight to Ready. The image keeps the prepared
    // bytes.
    setFaults([](BoardFaults& f) { f.badAckStore = 5; });
    const ConfigImage expected = prepared(image, 90);
    expectOutcome(operations.writePager(portName), OperationResult::WriteError,
                  OperationStep::StoreBlocks);
    EXPECT_EQ(view.messages, (Messages{{ViewMessage::Stop, "Write Error !"}}));
    EXPECT_EQ(board.requests(), concat({{kProbe, kVersion, kModel}, stores(5)}));
    EXPECT_EQ(image, expected);
    EXPECT_EQ(view.statusPanel1(), (Texts{kTesting, kWriting, kReadyAfterWrite}));
    expectEndState(kReadyAfterWrite, {true, true, true});
}

TEST_F(PagerOperationsTest, DifferenceAfterStoringIsAVerifyError) {
    // The emulator holds a different byte at address 130. That lies in the block read at 128, at
    // offset 2, so the mismatch reports address 128 with 128 pager bytes, of which only index 2
    // differs from the image.
    setFaults([](BoardFaults& f) { f.differingAddress = 130; });
    const OperationOutcome outcome = operations.writePager(portName);
    expectOutcome(outcome, OperationResult::VerifyError, OperationStep::VerifyBlocks);
    // The block as the pager holds it, for a report of where it differs.
    ASSERT_TRUE(outcome.mismatch);
    EXPECT_EQ(outcome.mismatch->address, 128u);
    ASSERT_EQ(outcome.mismatch->pagerBytes.size(), 128u);
    for (std::size_t i = 0; i < 128; ++i) {
        EXPECT_EQ(outcome.mismatch->pagerBytes[i] != image[128 + i], i == 2) << i;
    }
    EXPECT_EQ(view.messages, (Messages{{ViewMessage::Stop, "Verify Error !"}}));
    EXPECT_EQ(board.requests().back(), block(128));
    expectEndState(kReadyAfterWrite, {true, true, true});
}

TEST_F(PagerOperationsTest, BadSumOnTheSecondVerifyBlockIsAVerifyErrorAlone) {
    image = pagerMemory(90);
    // A Verify's exchanges are the probe, then block 0, then block 128, so exchange 3 is the
    // second block.
    setFaults([](BoardFaults& f) { f.badChecksumExchange = 3; });
    const OperationOutcome outcome = operations.verifyPager(portName);
    expectOutcome(outcome, OperationResult::VerifyError, OperationStep::VerifyBlocks);
    EXPECT_FALSE(outcome.mismatch) << "a failed exchange shows no pager bytes";
    EXPECT_EQ(view.messages, (Messages{{ViewMessage::Stop, "Verify Error !"}}));
    EXPECT_EQ(board.requests(), (std::vector{kProbe, block(0), block(128)}));
    EXPECT_EQ(image, pagerMemory(90));
    expectEndState(kReady, {true, true, true});
}

TEST_F(PagerOperationsTest, ReminderMustStayOnBefore183) {
    // Firmware 1.80 with Reminder off is refused right after the version query, before the model
    // query or any store. The image keeps the edit and gains the board's version bytes.
    board.setMemory(pagerMemory(80));
    image[field::Reminder] = 0;
    const OperationOutcome outcome = operations.writePager(portName);
    expectOutcome(outcome, OperationResult::ReminderRule, OperationStep::VersionQuery);
    EXPECT_EQ(outcome.firmware, (FirmwareVersion{1, 80}));
    EXPECT_EQ(view.messages,
              (Messages{{ViewMessage::Exclamation,
                         "The version before 1.83, Reminder function cannot be disabled. \nPlease "
                         "select 'Reminder' option again !"}}));
    EXPECT_EQ(board.requests(), (std::vector{kProbe, kVersion}));
    ConfigImage expected = workingImage();
    expected[field::Reminder] = 0;
    expected[field::VersionMajor] = 1;
    expected[field::VersionMinor] = 80;
    EXPECT_EQ(image, expected);
    expectEndState(kReadyAfterWrite, {true, true, true});

    view.messages.clear();
    // With Reminder back on, the same pager takes the write and ends holding the image exactly.
    image[field::Reminder] = 1;
    operations.writePager(portName);
    EXPECT_EQ(view.messages, (Messages{{ViewMessage::Information, "Write Sucess !"}}));
    EXPECT_EQ(board.memory(), image);
}

TEST_F(PagerOperationsTest, GroupPrioritiesGoToBit7OnlyFor186) {
    // Group 1 priority set and group 2 cleared, with bit 7 of WriteBit7A clear and of WriteBit7B
    // set in the window. After writing, bit 7 of WriteBit7A is set only for 1.86, and bit 7 of
    // WriteBit7B is clear for every firmware tried.
    for (const std::uint8_t minor : {86, 85, 90}) {
        SCOPED_TRACE(minor);
        board.setMemory(pagerMemory(minor));
        image = workingImage();
        writeBits(image, field::GPriority(1), 1);
        writeBits(image, field::GPriority(2), 0);
        writeBits(image, field::WriteBit7A, 7, 1, 0);
        writeBits(image, field::WriteBit7B, 7, 1, 1);
        view.messages.clear();
        operations.writePager(portName);
        ASSERT_EQ(view.messages, (Messages{{ViewMessage::Information, "Write Sucess !"}}));
        const ConfigImage memory = board.memory();
        EXPECT_EQ(readBits(memory, field::WriteBit7A, 7, 1), minor == 86 ? 1 : 0);
        EXPECT_EQ(readBits(memory, field::WriteBit7B, 7, 1), 0);
    }
}

TEST_F(PagerOperationsTest, UnknownFirmwareIsNotWritten) {
    // Exchange 2 is the version query; with its answer rejected the firmware stays unknown,
    // nothing is prepared or stored, and the board keeps its 1.90 pager.
    setFaults([](BoardFaults& f) { f.badChecksumExchange = 2; });
    const OperationOutcome outcome = operations.writePager(portName);
    expectOutcome(outcome, OperationResult::WriteError, OperationStep::VersionQuery);
    EXPECT_FALSE(outcome.firmware);
    EXPECT_EQ(view.messages, (Messages{{ViewMessage::Stop, "Write Error !"}}));
    EXPECT_EQ(board.requests(), (std::vector{kProbe, kVersion}));
    EXPECT_EQ(image, workingImage());
    EXPECT_EQ(board.memory(), pagerMemory(90));
    expectEndState(kReadyAfterWrite, {true, true, true});
}

TEST_F(PagerOperationsTest, LineDeadMidTransferIsReportedAndEndsCleanly) {
    // The operation's own line comes first, then the device name with the system's text for EIO.
    const std::string reason = "Receiving from the programmer board failed.\n" + board.slavePath() +
                               ": Input/output error.";
    // The line drops after four exchanges, in the middle of the first block read.
    setFaults([](BoardFaults& f) { f.hangUpAfter = 4; });
    const OperationOutcome outcome = operations.readPager(portName);
    expectOutcome(outcome, OperationResult::PortFailed, OperationStep::ReadBlocks);
    ASSERT_TRUE(outcome.error);
    // Either the check for waiting bytes or the read itself can be the first call to meet the dead
    // line, so both codes are accepted.
    EXPECT_TRUE(outcome.error->FailCode == CommFail::BytesWaiting ||
                outcome.error->FailCode == CommFail::Read);
    EXPECT_EQ(outcome.error->SystemError, static_cast<std::uint32_t>(EIO));
    EXPECT_EQ(view.messages, (Messages{{ViewMessage::Stop, reason}}));
    ConfigImage expected = workingImage();
    expected[field::VersionMajor] = 1;
    expected[field::VersionMinor] = 90;
    // As with any failed read, only the version bytes reached the image.
    EXPECT_EQ(image, expected);
    EXPECT_EQ(view.imageShown, 0);
    expectEndState(kReady, {true, true, true});
}

TEST_F(PagerOperationsTest, LineDeadWhileStoringKeepsThePreparedImage) {
    // The line dies partway through the stores. The board records eleven requests, the three
    // queries and eight stores, and the image keeps what Write prepared.
    setFaults([](BoardFaults& f) { f.hangUpAfter = 10; });
    const ConfigImage expected = prepared(image, 90);
    const OperationOutcome outcome = operations.writePager(portName);
    expectOutcome(outcome, OperationResult::PortFailed, OperationStep::StoreBlocks);
    EXPECT_TRUE(outcome.error);
    ASSERT_EQ(view.messages.size(), 1U);
    EXPECT_EQ(view.messages[0].kind, ViewMessage::Stop);
    EXPECT_TRUE(view.messages[0].text.ends_with(": Input/output error.")) << view.messages[0].text;
    EXPECT_EQ(image, expected);
    EXPECT_EQ(board.requests().size(), 11U);
    expectEndState(kReadyAfterWrite, {true, true, true});
}

// A wait that throws gives the operation up wherever it is: the exception
// reaches the caller, and the operation has ended its view as any other
// ending does (port closed, progress reset, Ready, window enabled again),
// with no message of its own.
TEST_F(PagerOperationsTest, AnOperationGivenUpInAWaitStillEndsItsView) {
    struct Interrupted {};
    for (const int giveUpAt : {1, 5}) {
        int waits = 0;
        RecordingView interrupted;
        PagerOperations given{port, interrupted, image, makeVersionTag(kWindowCaption), kFast,
                              [&waits, giveUpAt] {
                                  if (++waits == giveUpAt) {
                                      throw Interrupted{};
                                  }
                              }};
        EXPECT_THROW(given.writePager(portName), Interrupted);
        EXPECT_EQ(waits, giveUpAt);
        EXPECT_TRUE(interrupted.windowIsEnabled());
        EXPECT_EQ(interrupted.progressPosition(), 0);
        EXPECT_FALSE(port.isOpen());
        EXPECT_EQ(interrupted.statusPanel1().back(), kReadyAfterWrite);
        EXPECT_TRUE(interrupted.messages.empty());
        // If no ending was recorded, a default outcome is compared instead, so the check still
        // runs.
        const OperationOutcome ended = interrupted.ended.value_or(OperationOutcome{});
        EXPECT_EQ(ended.result, OperationResult::Abandoned);
    }
}

TEST_F(PagerOperationsTest, FindBoardSelectsTheThirdListedPort) {
    const PseudoTerminal nobody;
    // The missing path, the silent terminal and then the board, so the board is found at index 2.
    // The port is left open on it, and the search sets no progress maximum.
    const std::vector<std::string> ports{"/nonexistent/ttyPX", nobody.slavePath(),
                                         board.slavePath()};
    const OperationOutcome found = operations.findBoard(ports);
    EXPECT_TRUE(found.succeeded());
    EXPECT_EQ(found.portIndex, 2U);
    EXPECT_FALSE(outcomeMessage(found));
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(port.portName(), board.slavePath());
    EXPECT_EQ(view.progressMaximum, 0);

    // With the board left out of the list, the search reports BoardSilent and leaves the port
    // closed.
    const std::vector<std::string> without(ports.begin(), ports.begin() + 2);
    const OperationOutcome none = operations.findBoard(without);
    EXPECT_EQ(none.result, OperationResult::BoardSilent);
    EXPECT_EQ(none.portIndex, std::nullopt);
    EXPECT_FALSE(port.isOpen());
}

TEST_F(PagerOperationsTest, BoardVersionIsTheBoardsOwn) {
    // The board's version is set apart from the pager's firmware, and the query returns the
    // board's. The port stays open afterwards.
    board.setBoardVersion(3, 2);
    const auto version = operations.boardVersion(portName);
    EXPECT_EQ(version, (BoardVersion{3, 2}));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->text(), "3.2");
    EXPECT_TRUE(port.isOpen());

    setFaults([](BoardFaults& f) { f.silent = true; });
    // A silent board yields no version, and nothing is shown or recorded as an outcome.
    EXPECT_EQ(operations.boardVersion(portName), std::nullopt);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_TRUE(view.outcomes.empty());
}

} // namespace
