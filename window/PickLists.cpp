#include "window/PickLists.h"

#include "window/CoreTexts.h"
#include "window/QtText.h"
#include "window/WindowNumbers.h"

#include <QComboBox>

void fillItems(QComboBox& box, std::span<const std::string_view> items) {
    box.clear();
    for (std::string_view item : items) {
        // A word in the window's language; a number with its decimal sign.
        const QString word = coreText(item);
        box.addItem(word == qText(item) ? shownNumber(item) : word, qText(item));
    }
}

QString pickedItem(const QComboBox& box) {
    return box.currentData().toString();
}
