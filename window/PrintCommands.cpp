#include "window/Unit1.h"

#include "window/CoreTexts.h"
#include "window/DocumentPrint.h"
#include "window/ImageDocument.h"
#include "window/QtText.h"

#include <QDateTime>
#include <QFileInfo>

// The pages are titled with the pager's label when the configuration came
// from a fleet's row, else with the table file it came from, else with the
// file Save writes. The value being typed is stored first, so the pages
// show what the fields show.
PrintDocument TForm1::printedConfiguration() const {
    const QString& file =
        document->originFile().isEmpty() ? document->saveFileName() : document->originFile();
    return configurationDocument(
        document->image(),
        {document->originLabel().toStdString(), QFileInfo(file).fileName().toStdString(),
         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString()},
        coreLookup);
}

void TForm1::Print1Click() {
    if (endEntryForTransfer()) {
        printDocument(printedConfiguration(), this);
    }
}

void TForm1::ExportPdf1Click() {
    if (endEntryForTransfer()) {
        exportDocumentPdf(printedConfiguration(), fileDialogs, messages, startDirectory,
                          document->saveFileName(), *this);
    }
}
