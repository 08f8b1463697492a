#include "window/FileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace {

// Owned by the window the user works in, so the dialog raises that one.
std::optional<QString> runDialog(QWidget* parent, const FileDialogSetup& setup,
                                 QFileDialog::AcceptMode mode) {
    QWidget* active = QApplication::activeWindow();
    QWidget* owner = active != nullptr ? active : parent;
    QFileDialog dialog(owner, QString(), setup.directory, setup.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(setup.defaultSuffix);
    if (!setup.fileName.isEmpty()) {
        dialog.selectFile(setup.fileName);
    }
    const int answer = dialog.exec();
    // Some platforms leave the owner inactive when a modal dialog closes.
    if (owner != nullptr) {
        owner->activateWindow();
    }
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

std::optional<QString> QtFileDialogs::openFileName(const FileDialogSetup& setup) {
    return runDialog(parent, setup, QFileDialog::AcceptOpen);
}

std::optional<QString> QtFileDialogs::saveFileName(const FileDialogSetup& setup) {
    // The save dialog asks before replacing an existing file.
    return runDialog(parent, setup, QFileDialog::AcceptSave);
}
