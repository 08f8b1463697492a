#pragma once

#include "rules/PrintDocument.h"

#include <QString>

#include <functional>
#include <optional>

class FileDialogs;
class Messages;
class QPagedPaintDevice;
class QWidget;

// How far the pages are (done of total steps); false stops them.
using PrintProgress = std::function<bool(int done, int total)>;

// Paints the document's pages on a printer or a PDF writer: the title, the
// line under it and the notes on the first page, each table's heading row
// on every page it reaches, rows kept whole (a row that does not fit on a
// page starts the next), columns wide enough for their longest word, and
// the title and "Page 2 of 5" at the foot of each page. False when progress
// stopped it.
bool paintDocument(const PrintDocument& document, QPagedPaintDevice& device,
                   const PrintProgress& progress = {});

// Writes the document as a PDF file, whole or not at all (an existing file
// keeps its bytes when the write fails or progress stops it). The error
// text when it failed.
std::optional<QString> writePdf(const PrintDocument& document, const QString& path,
                                const PrintProgress& progress = {});

// Print...: the preview of the pages, from which they are printed.
void printDocument(const PrintDocument& document, QWidget* parent);

// Export PDF...: asks where, proposing `proposedName` (its suffix made
// ".pdf") in `directory`, writes the file and says when it could not. Long
// work shows its progress over `owner`, from where it can be cancelled.
void exportDocumentPdf(const PrintDocument& document, FileDialogs& fileDialogs, Messages& messages,
                       const QString& directory, const QString& proposedName, QWidget& owner);
