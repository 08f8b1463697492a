/*
 * Maps an operation's outcome to the kind of message and the text the window or terminal shows.
 * Read, Write and Verify get success texts, transfer errors get fixed stop texts, and port errors
 * are worded by their fail code with the system's reason appended. Texts stay as CoreMessage, so
 * each is looked up in the reader's language when shown.
 */
#include "link/OperationMessages.h"

#include "link/CommErrorText.h"

namespace {

constexpr std::string_view kPortFailed = translatable("core", "The serial port failed.");

// Any fail code not named here, Open included, falls back to the generic port failure text.
std::string_view failureWords(const ECommError& error) {
    switch (error.FailCode) {
    case CommFail::Send:
        return translatable("core", "Sending to the programmer board failed.");
    case CommFail::Read:
    case CommFail::BytesWaiting:
        return translatable("core", "Receiving from the programmer board failed.");
    case CommFail::Purge:
        return translatable("core", "Clearing the serial port's queues failed.");
    case CommFail::NotOpen:
        return translatable("core", "The serial port was closed during the transfer.");
    case CommFail::Close:
        return translatable("core", "Closing the serial port failed.");
    default:
        return kPortFailed;
    }
}

// A board test or a search gets no message on success.
std::optional<OutcomeMessage> successMessage(OperationKind operation) {
    switch (operation) {
    case OperationKind::Read:
        return OutcomeMessage{ViewMessage::Information, CoreMessage(kReadSuccess)};
    case OperationKind::Write:
        return OutcomeMessage{ViewMessage::Information, CoreMessage(kWriteSuccess)};
    case OperationKind::Verify:
        return OutcomeMessage{ViewMessage::Information, CoreMessage(kVerifySuccess)};
    case OperationKind::BoardTest:
    case OperationKind::Search:
        break;
    }
    return std::nullopt;
}

OutcomeMessage stop(std::string_view text) {
    return {ViewMessage::Stop, CoreMessage(text)};
}

// The text plus the user-facing reason of the error on a line of its own.
CoreMessage withReason(std::string_view text, const ECommError& error) {
    CoreMessage reason = commErrorReason(error);
    if (reason.empty()) {
        return CoreMessage(text);
    }
    // The lookup is deferred into the message, so both parts are looked up when shown: for
    // example, "Sending to the programmer board failed." followed by the reason on the next line.
    return CoreMessage([text = text.data(), reason = std::move(reason)](const TextLookup& lookup) {
        return lookup(text) + "\n" + reason.text(lookup);
    });
}

// "Error opening comm port. Port already in use?" when the device could not
// be opened, "Error opening comm port." for any other failure while opening.
std::string_view openErrorHeadline(const ECommError& error) {
    return error.FailCode == CommFail::Open ? kPortInUse : kOpenError;
}

// The message for a failed open: the board tool's texts, with a line on the
// missing group membership when permission was refused.
CoreMessage openErrorText(const ECommError& error) {
    // Only a refused permission earns the reason line; every other open failure shows the headline
    // alone.
    return isPermissionFailure(error) ? withReason(openErrorHeadline(error), error)
                                      : CoreMessage(openErrorHeadline(error));
}

} // namespace

bool isPermissionFailure(const ECommError& error) {
    // Only a failure to open counts, and only when its system error is a permission error.
    return error.FailCode == CommFail::Open && isPermissionError(error.SystemError);
}

std::optional<OutcomeMessage> outcomeMessage(const OperationOutcome& outcome) {
    const auto& error = outcome.error;
    switch (outcome.result) {
    case OperationResult::Success:
        return successMessage(outcome.operation);
    case OperationResult::OpenFailed:
        // An open failure that carries no port error falls back to the plain open error text.
        return OutcomeMessage{ViewMessage::Plain,
                              error ? openErrorText(*error) : CoreMessage(kOpenError)};
    case OperationResult::BoardSilent: {
        const std::string_view text =
            outcome.operation == OperationKind::Read ? kNotRespondingRead : kNotResponding;
        // A port refused for want of permission is why no board answered.
        return OutcomeMessage{ViewMessage::Exclamation, error && isPermissionFailure(*error)
                                                            ? withReason(text, *error)
                                                            : CoreMessage(text)};
    }
    case OperationResult::OtherModel:
        // Builds, for a tag reading X9, "This model is not PX520. This model is X9."; only the
        // fixed part is translated.
        return OutcomeMessage{ViewMessage::Plain,
                              CoreMessage([model = outcome.modelName](const TextLookup& lookup) {
                                  return lookup(kOtherModel.data()) + model + ".";
                              })};
    case OperationResult::ReadError:
        return stop(kReadError);
    case OperationResult::ChecksumError:
        return stop(kChecksumError);
    case OperationResult::ReminderRule:
        return OutcomeMessage{ViewMessage::Exclamation, CoreMessage(kReminderRule)};
    case OperationResult::WriteError:
        return stop(kWriteError);
    case OperationResult::VerifyError:
        return stop(kVerifyError);
    case OperationResult::Abandoned:
        // The one who gave it up says why.
        return std::nullopt;
    case OperationResult::PortFailed:
        // With a port error, the text names what failed (send, receive, purge, close) and adds the
        // reason; without one, the generic port failure text is used.
        return error ? OutcomeMessage{ViewMessage::Stop, withReason(failureWords(*error), *error)}
                     : stop(kPortFailed);
    }
    // Reached only for a result value outside the enumerators.
    return std::nullopt;
}
