/*
 * Keeps the recently used table and fleet files in the user settings, newest first, each kind
 * under its own key; listing skips any path that is no longer a regular file.
 */
#include "window/RecentFiles.h"

#include "window/UserSettings.h"

#include <QFileInfo>

namespace {

QString keyOf(RecentFiles::Kind kind) {
    return kind == RecentFiles::Kind::Table ? QStringLiteral("recentFiles")
                                            : QStringLiteral("recentFleets");
}

} // namespace

QStringList RecentFiles::list(Kind kind) {
    QStringList files;
    for (const QString& path : userSettings().value(keyOf(kind)).toStringList()) {
        if (QFileInfo(path).isFile()) {
            files << path;
        }
    }
    return files;
}

void RecentFiles::add(const QString& path, Kind kind) {
    QStringList files = list(kind);
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing the path before putting it at the front keeps each path once, so reopening an older
    // file moves it to the top.
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kMostFiles) {
        files.removeLast();
    }
    userSettings().setValue(keyOf(kind), files);
}
