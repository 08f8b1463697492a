#pragma once

#include "rules/PrintDocument.h"
#include "window/PrintPages.h"

#include <QString>

#include <optional>

class FileDialogs;
class Messages;
class QWidget;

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
