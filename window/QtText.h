#pragma once

#include <QLineEdit>
#include <QString>
#include <QTextDocument>

#include <string>
#include <string_view>

// The core's rules take and give UTF-8 text; the window's controls hold QString.

inline QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A tool tip that shows its text as it stands: Qt takes a tip that looks like
// markup as rich text, and a label, file or port name from outside must never
// load an image or a file.
inline QString plainToolTip(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

inline std::string textOf(const QLineEdit& edit) {
    return edit.text().toStdString();
}
