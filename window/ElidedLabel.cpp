#include "window/ElidedLabel.h"

#include "window/QtText.h"

// Shows its full text cut at the right with an ellipsis to the current width, recomputed on every
// resize. The tooltip and accessible name keep the whole text. The ignored horizontal size policy
// lets layouts shrink it below the text's width.
ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setFullText(const QString& text) {
    whole = text;
    setToolTip(plainToolTip(text));
    setAccessibleName(text);
    elide();
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide() {
    const int room = contentsRect().width();
    setText(fontMetrics().elidedText(whole, Qt::ElideRight, room));
}
