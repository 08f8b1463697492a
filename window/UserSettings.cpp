/*
 * Returns a user-scope settings store: the default format on a Windows kernel, an ini file on any
 * other.
 */
#include "window/UserSettings.h"

#include <QSysInfo>

QSettings userSettings() {
    // Qt reports "winnt" as the kernel type on Windows.
    const QSettings::Format format = QSysInfo::kernelType() == QLatin1String("winnt")
                                         ? QSettings::defaultFormat()
                                         : QSettings::IniFormat;
    return QSettings(format, QSettings::UserScope, QStringLiteral("px520"),
                     QStringLiteral("px520"));
}
