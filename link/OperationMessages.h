#pragma once

#include "link/ECommError.h"
#include "link/OperationOutcome.h"
#include "model/Translatable.h"

#include <optional>
#include <string>
#include <string_view>

// The kinds of message: boxes with a stop, exclamation or information icon,
// and the plain message window.
enum class ViewMessage { Stop, Exclamation, Information, Plain };

struct OutcomeMessage {
    ViewMessage kind;
    CoreMessage text;
};

// The texts Read, Write and Verify show, in one place so the window and the
// command line say exactly what the operations say.

inline constexpr std::string_view kTesting = translatable("core", "  Target board testing ......");
inline constexpr std::string_view kReading = translatable("core", "  Reading Now ......");
inline constexpr std::string_view kWriting = translatable("core", "  Write Now ......");
inline constexpr std::string_view kVerifying = translatable("core", "  Verify Now ......");
inline constexpr std::string_view kReady = translatable("core", " Ready");
inline constexpr std::string_view kReadyAfterWrite = translatable("core", "  Ready .....");

// Read's variant breaks its lines differently from the others'.
inline constexpr std::string_view kNotRespondingRead = translatable(
    "core",
    "The Board is not responding ! \nPlease check your programer ready\n and COM port connect "
    "properly !");
inline constexpr std::string_view kNotResponding = translatable(
    "core",
    "The Board is not responding ! \nPlease check your programer ready \nand COM port connect "
    "properly !");
inline constexpr std::string_view kPortInUse =
    translatable("core", "Error opening comm port. Port already in use?");
inline constexpr std::string_view kOpenError = translatable("core", "Error opening comm port.");
inline constexpr std::string_view kOtherModel =
    translatable("core", "This model is not PX520. This model is ");
inline constexpr std::string_view kReadError = translatable("core", "Read Error !");
inline constexpr std::string_view kChecksumError = translatable("core", "CheckSum error !");
inline constexpr std::string_view kReadSuccess = translatable("core", "Read Success !");
inline constexpr std::string_view kReminderRule = translatable(
    "core",
    "The version before 1.83, Reminder function cannot be disabled. \nPlease select 'Reminder' "
    "option again !");
inline constexpr std::string_view kWriteError = translatable("core", "Write Error !");
inline constexpr std::string_view kVerifyError = translatable("core", "Verify Error !");
inline constexpr std::string_view kWriteSuccess = translatable("core", "Write Sucess !");
inline constexpr std::string_view kVerifySuccess = translatable("core", "Verify Sucess !");

bool isPermissionFailure(const ECommError& error);

// The message the window shows for an outcome; none for a board test or a
// search that found the board.
std::optional<OutcomeMessage> outcomeMessage(const OperationOutcome& outcome);
