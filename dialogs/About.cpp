/*
 * Builds the About dialog from its designer form and fills its version line from the build's
 * version and release-date strings. It turns the web and mail labels into clickable links that
 * open through the desktop's default handlers, and OK accepts the dialog.
 */
#include "dialogs/About.h"

#include "dialogs/LinkLabel.h"
#include "model/Version.h"
#include "ui_About.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include <string_view>

namespace {

QString latin1(std::string_view text) {
    // Passes the view's length explicitly, so the text need not end in a null character.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TAboutBox>()) {
    ui->setupUi(this);
    ui->Version->setText(QCoreApplication::translate("TAboutBox", "Version %1 (%2)")
                             .arg(latin1(kVersion), latin1(kReleaseDate)));
    // LinkLabel::attach makes the plain label emit clicked, which opens its own text as a link.
    connect(LinkLabel::attach(*ui->lblUrl), &LinkLabel::clicked, this, &TAboutBox::lblUrlClick);
    connect(LinkLabel::attach(*ui->lblEmail), &LinkLabel::clicked, this, &TAboutBox::lblEmailClick);
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::~TAboutBox() = default;

// The desktop reports no failure worth telling the user here.
void TAboutBox::lblUrlClick() {
    QDesktopServices::openUrl(QUrl(ui->lblUrl->text()));
}

void TAboutBox::lblEmailClick() {
    // The label shows a bare address, and the mailto: prefix makes the desktop open a mail client
    // rather than a browser.
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + ui->lblEmail->text()));
}
