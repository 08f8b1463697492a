#include "dialogs/Messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

QString Messages::applicationTitle() {
    return QGuiApplication::applicationDisplayName();
}

namespace {

// The window the user works in (the fleet window, a dialog) owns the box, so
// the box raises that window and no other; the main window when none is
// active.
QWidget* ownerOf(QWidget* fallback) {
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active : fallback;
}

// A message may quote a label, a file name or a port's words: it is shown as
// it stands, never as markup that could load an image or a file.
int runBox(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    QPointer<QWidget> owner = box.parentWidget();
    const int answer = box.exec();
    // Some platforms leave the owner inactive when a modal box closes.
    if (owner != nullptr) {
        owner->activateWindow();
    }
    return answer;
}

} // namespace

void MessageBoxes::show(MessageKind kind, const QString& caption, const QString& text) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (kind) {
    case MessageKind::Stop:
        icon = QMessageBox::Critical;
        break;
    case MessageKind::Exclamation:
        icon = QMessageBox::Warning;
        break;
    case MessageKind::Information:
        icon = QMessageBox::Information;
        break;
    case MessageKind::Plain:
        break;
    }
    QMessageBox box(icon, caption, text, QMessageBox::Ok, ownerOf(parent));
    runBox(box);
}

SaveChoice MessageBoxes::askToSave(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kMessageCaption), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    ownerOf(parent));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (runBox(box)) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

bool MessageBoxes::askToSaveAs(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kMessageCaption), text,
                    QMessageBox::Cancel, ownerOf(parent));
    QPushButton* saveAs = box.addButton(QCoreApplication::translate("Messages", "Save As..."),
                                        QMessageBox::AcceptRole);
    box.setDefaultButton(saveAs);
    box.setEscapeButton(QMessageBox::Cancel);
    runBox(box);
    return box.clickedButton() == saveAs;
}

bool MessageBoxes::askYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kMessageCaption), text,
                    QMessageBox::Yes | QMessageBox::No, ownerOf(parent));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return runBox(box) == QMessageBox::Yes;
}

void Messages::showOutcome(ViewMessage kind, const QString& text) {
    switch (kind) {
    case ViewMessage::Stop:
        stop(text);
        break;
    case ViewMessage::Exclamation:
        exclamation(text);
        break;
    case ViewMessage::Information:
        information(text);
        break;
    case ViewMessage::Plain:
        plain(text);
        break;
    }
}
