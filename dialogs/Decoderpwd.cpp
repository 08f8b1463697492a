/*
 * Asks for the password that unlocks advanced settings and reports the result to the host. Each
 * show that the program requests starts the lock afresh and empties the entry. OK or Return
 * upper-cases the text and tries it. Unlocked sets the host unlocked and accepts. Any other answer
 * shows an error, empties the entry and refocuses it, and Locked also sets the host locked and
 * rejects. An event filter empties the entry whenever the user moves focus into it.
 */
#include "dialogs/Decoderpwd.h"

#include "dialogs/Messages.h"
#include "ui_Decoderpwd.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QShowEvent>

TForm4::TForm4(AdvanceLockHost& host, Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TForm4>()), host(host), messages(messages) {
    ui->setupUi(this);
    ui->edtPwd->installEventFilter(this);
    connect(ui->edtPwd, &QLineEdit::returnPressed, this, &TForm4::btnOKClick);
    connect(ui->btnOK, &QPushButton::clicked, this, &TForm4::btnOKClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TForm4::btnCancelClick);
}

TForm4::~TForm4() = default;

void TForm4::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only shows the program asks for restart the lock: a window the system shows again, such as
    // one restored from minimized, keeps its state.
    if (!event->spontaneous()) {
        FormShow();
    }
}

// Showing the lock empties the entry even though the focus arrives with the
// window's activation, which is no entry of the user's.
void TForm4::FormShow() {
    lock.start();
    ui->edtPwd->setFocus();
    edtPwdEnter();
}

void TForm4::edtPwdEnter() {
    ui->edtPwd->clear();
}

void TForm4::btnOKClick() {
    // The text is upper-cased before the try, so lower-case typing is accepted, and the field
    // shows the upper-cased text.
    ui->edtPwd->setText(ui->edtPwd->text().toUpper());
    const AdvanceLock::Answer answer = lock.tryPassword(ui->edtPwd->text().toStdString());
    if (answer == AdvanceLock::Answer::Unlocked) {
        host.setAdvanceUnlocked(true);
        accept();
        return;
    }

    messages.exclamation(QCoreApplication::translate("TForm4", "Password is Error !"));
    activateWindow();
    edtPwdEnter();
    ui->edtPwd->setFocus();
    // Any answer other than Unlocked or Locked leaves the dialog open for another try.
    if (answer == AdvanceLock::Answer::Locked) {
        host.setAdvanceUnlocked(false);
        reject();
    }
}

void TForm4::btnCancelClick() {
    reject();
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->edtPwd && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus the user moves here (tab, click, shortcut) empties the entry, while focus returned
        // by a closing popup or window activation keeps the text.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            edtPwdEnter();
        }
    }
    return QDialog::eventFilter(watched, event);
}
