#pragma once

#include <QSettings>

// The user's settings: the registry on Windows (HKCU\Software\px520\px520),
// elsewhere the ini file under $XDG_CONFIG_HOME the tool has always kept.
QSettings userSettings();
