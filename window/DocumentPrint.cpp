/*
 * Gives a PrintDocument three ways out. writePdf paints it into memory with an A4 PDF writer and
 * hands the bytes to saveFile only when painting finished. printDocument opens a preview that
 * repaints on request. exportDocumentPdf asks for a path, runs writePdf under a window-modal
 * progress dialog and reports any failure through Messages.
 */
#include "window/DocumentPrint.h"

#include "dialogs/Messages.h"
#include "model/FileSave.h"
#include "window/CoreTexts.h"
#include "window/FileDialogs.h"
#include "window/QtText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>

#include <cstdint>
#include <filesystem>
#include <span>

namespace {

constexpr double kMarginMillimetres = 15;
// Export PDF shows its progress only for work that takes longer.
constexpr int kProgressDelayMs = 500;

} // namespace

std::optional<QString> writePdf(const PrintDocument& document, const QString& path,
                                const PrintProgress& progress) {
    // Laid out in memory first: the file is then saved whole, every write
    // checked, or left as it was.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    // Stays false when painting stops early, for example through a cancelled progress; then
    // nothing is saved and no error is returned.
    bool whole = false;
    {
        // The writer and its painting end within this block, before the buffer's bytes are read
        // below.
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(document.landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                                        kMarginMillimetres),
                              QPageLayout::Millimeter);
        writer.setTitle(qText(document.title));
        writer.setCreator(QStringLiteral("PX520"));
        whole = paintDocument(document, writer, progress);
    }
    if (!whole) {
        return std::nullopt;
    }
    const QByteArray& bytes = pdf.data();
    // A result of 0 means saved; any other value is turned into a text by saveFailureText in the
    // window's language.
    const int result = saveFile(std::filesystem::path(path.toStdString()),
                                std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())));
    if (result != 0) {
        return qText(saveFailureText(result, coreLookup));
    }
    return std::nullopt;
}

void printDocument(const PrintDocument& document, QWidget* parent) {
    QPrinter printer;
    printer.setPageOrientation(document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(
        QCoreApplication::translate("DocumentPrint", "Print %1").arg(qText(document.title)));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&document](QPrinter* printer) { paintDocument(document, *printer); });
    preview.exec();
}

void exportDocumentPdf(const PrintDocument& document, FileDialogs& fileDialogs, Messages& messages,
                       const QString& directory, const QString& proposedName, QWidget& owner) {
    // completeBaseName keeps everything before the last dot: "a.b.dat" proposes "a.b.pdf". An
    // empty name proposes none.
    const QString name = proposedName.isEmpty()
                             ? QString()
                             : QFileInfo(proposedName).completeBaseName() + QStringLiteral(".pdf");
    const auto chosen = fileDialogs.saveFileName(
        {directory, QCoreApplication::translate("DocumentPrint", "PDF files (*.pdf)"),
         QStringLiteral("pdf"), name});
    if (!chosen) {
        return;
    }
    std::optional<QString> error;
    {
        // The 0 to 1 range holds only until the first callback sets the real total. The dialog
        // lives in this block, so it is closed before any error message appears.
        QProgressDialog progress(
            QCoreApplication::translate("DocumentPrint", "Writing the PDF file..."),
            QCoreApplication::translate("DocumentPrint", "Cancel"), 0, 1, &owner);
        progress.setWindowTitle(QCoreApplication::translate("DocumentPrint", "Export PDF"));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(kProgressDelayMs);
        // The callback returns false once Cancel is pressed, which stops painting; writePdf then
        // returns no error, so a cancel shows no message.
        error = writePdf(document, *chosen, [&progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            return !progress.wasCanceled();
        });
    }
    if (error) {
        messages.stop(QCoreApplication::translate("DocumentPrint", "Cannot write %1: %2")
                          .arg(*chosen, *error));
    }
}
