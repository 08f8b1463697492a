/*
 * Reads and writes the fleet's sheet files, loads base configuration tables, and keeps the record
 * of which base a sheet was last saved with. Sheet paths that name a FIFO, a device or any other
 * non-file node are refused before any open. Reads are capped in size, and parse errors are
 * prefixed with the file's name. A base table must fill a whole configuration image and is passed
 * through the display pass before use. The record stores absolute base paths and appends a path
 * only when it differs from the last one recorded.
 */
#include "fleet/FleetFiles.h"

#include "model/FileSave.h"
#include "model/FleetRecord.h"
#include "model/TableFile.h"
#include "rules/DisplayPass.h"
#include "window/CoreTexts.h"
#include "window/QtText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstring>
#include <filesystem>

namespace {

// A sheet of the most rows a sheet takes, each a few hundred bytes.
constexpr qint64 kMostSheetBytes = qint64{32} << 20;
std::filesystem::path pathOf(const QString& name) {
    return std::filesystem::path(name.toStdString());
}

QString nameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

// "NAME is a FIFO, not a sheet."; empty for a regular file or nothing.
QString notASheet(const QString& path) {
    // The node is checked before opening, because opening a FIFO for reading can block until a
    // writer appears.
    const std::string_view node = nonFileNode(pathOf(path));
    return node.empty() ? QString()
                        : QCoreApplication::translate("FleetFiles", "%1 is %2, not a sheet.")
                              .arg(nameOf(path), coreText(node));
}

// The bytes of a sheet file of at most `most` bytes; an error otherwise.
std::optional<QByteArray> readSheetBytes(const QString& path, qint64 most, QString& error) {
    error = notASheet(path);
    if (!error.isEmpty()) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("FleetFiles", "Cannot open %1: %2")
                    .arg(nameOf(path), file.errorString());
        return std::nullopt;
    }
    // Reading one byte past the limit tells a file of exactly `most` bytes, which is accepted,
    // from a larger one without reading the rest. For example, a 33 MB file yields most+1 bytes
    // and is refused.
    QByteArray bytes = file.read(most + 1);
    if (bytes.size() > most) {
        error = QCoreApplication::translate("FleetFiles",
                                            "%1 is larger than %2 MB, more than a sheet takes.")
                    .arg(nameOf(path))
                    .arg(most >> 20);
        return std::nullopt;
    }
    return bytes;
}

} // namespace

SheetFileRead readSheetFile(const QString& path) {
    SheetFileRead read;
    const auto bytes = readSheetBytes(path, kMostSheetBytes, read.error);
    if (!bytes) {
        return read;
    }
    PagerSheetRead parsed = parsePagerSheet(
        std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    if (!parsed.sheet) {
        // The sheet's messages name the row and the column.
        read.error = nameOf(path) + QStringLiteral(": ") +
                     coreText(parsed.error.value_or(SheetError{}).message);
        return read;
    }
    read.sheet = std::move(parsed.sheet);
    return read;
}

SheetSave saveSheetFile(const QString& path, const PagerSheet& sheet) {
    if (const QString error = notASheet(path); !error.isEmpty()) {
        return {false, error};
    }
    const std::string bytes = formatPagerSheet(sheet);
    const int result = saveFile(
        pathOf(path), std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    // A read-only target gets its own result, distinct both from success, which is a default
    // SheetSave, and from failures, which carry false and a message.
    if (result == kFileReadOnly) {
        return {true, {}};
    }
    if (result != 0) {
        return {false, QCoreApplication::translate("FleetFiles", "Cannot save %1: %2")
                           .arg(nameOf(path), qText(saveFailureText(result, coreLookup)))};
    }
    return {};
}

std::optional<ConfigImage> loadBaseTable(const QString& path, QString& error) {
    ConfigImage image{};
    // With TableSource::RegularFile, a non-file node comes back as NotAFile and not as a system
    // error.
    const TableLoad load = loadTable(pathOf(path), image, TableSource::RegularFile);
    switch (load.status) {
    case TableStatus::Loaded:
        break;
    case TableStatus::NotAFile:
        error = qText(notATableFileText(nameOf(path).toStdString(), load.node, coreLookup));
        return std::nullopt;
    default:
        error = QCoreApplication::translate("FleetFiles", "Cannot open %1: %2")
                    .arg(nameOf(path), qText(std::strerror(load.systemError)));
        return std::nullopt;
    }
    // Written into a pager, a short file's zeros would take its tones and
    // synthesizer words.
    if (load.bytesRead < image.size()) {
        error = QCoreApplication::translate(
                    "FleetFiles", "%1 holds only %2 bytes, not a whole configuration of %3.")
                    .arg(nameOf(path))
                    .arg(load.bytesRead)
                    .arg(image.size());
        return std::nullopt;
    }
    // Every base returned has been through the display pass, and a failed or short load returns
    // before it.
    applyDisplayPass(image);
    return image;
}

QString recordedBase(const QString& sheetPath) {
    FleetRecord record(recordPathFor(pathOf(sheetPath)));
    if (!record.load()) {
        return {};
    }
    const auto base = record.base();
    // absoluteFilePath resolves a relative recorded path against the current directory, not the
    // sheet's folder.
    return base ? QFileInfo(QString::fromStdString(base->string())).absoluteFilePath() : QString();
}

QString recordBase(const QString& sheetPath, const QString& basePath) {
    // A fleet with no base file records nothing and reports no error.
    if (basePath.isEmpty()) {
        return {};
    }
    const QString absolute = QFileInfo(basePath).absoluteFilePath();
    FleetRecord record(recordPathFor(pathOf(sheetPath)));
    if (!record.load()) {
        return coreText(record.error());
    }
    const auto base = record.base();
    // When the last recorded base is already this file, nothing is appended.
    if (base && QFileInfo(QString::fromStdString(base->string())) == QFileInfo(absolute)) {
        return {};
    }
    // Otherwise the new base is appended, and an empty return means success while any text is the
    // record's error.
    if (!record.appendBase(pathOf(absolute))) {
        return coreText(record.error());
    }
    return {};
}
