/*
 * Gives the Windows user messages for a failed serial-port operation. commErrorReason prefers
 * specific advice for a failed open of a named device, and otherwise shows the system's text for a
 * nonzero Win32 error code, prefixed with the device.
 */
#include "link/CommErrorText.h"

#include "link/SystemErrorText.h"

#include <windows.h>

namespace {

// Windows refuses a port another program holds with "access denied".
CoreMessage openReason(const std::string& device, DWORD systemError) {
    switch (systemError) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return CoreMessage(translatable("core", "%1 is in use by another program."), {device});
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return CoreMessage(translatable("core", "%1 does not exist or its adapter is unplugged."),
                           {device});
    default:
        return {};
    }
}

} // namespace

bool isPermissionError(std::uint32_t) {
    // No Windows code counts as a permission error, because openReason reports access denied on a
    // port as the port being busy.
    return false;
}

CoreMessage openFailureAdvice(const ECommError& error) {
    if (error.FailCode != CommFail::Open || error.Device.empty()) {
        return {};
    }
    return openReason(error.Device, error.SystemError);
}

CoreMessage commErrorReason(const ECommError& error) {
    if (CoreMessage advice = openFailureAdvice(error); !advice.empty()) {
        return advice;
    }
    // Zero means no system error was recorded, so the message stays empty.
    if (error.SystemError == 0) {
        return {};
    }
    const std::string prefix = error.Device.empty() ? std::string{} : error.Device + ": ";
    return CoreMessage::asIs(prefix + systemErrorText(error.SystemError) + ".");
}
