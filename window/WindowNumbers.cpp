#include "window/WindowNumbers.h"

#include "rules/PagerSheet.h"
#include "window/Languages.h"
#include "window/QtText.h"

#include <QLocale>

namespace {

// The window's numbers in the terms of a sheet's: only the decimal sign.
SheetDialect windowDialect() {
    SheetDialect dialect;
    dialect.decimalComma = QLocale(runningLanguage()).decimalPoint() == QLatin1String(",");
    return dialect;
}

} // namespace

QString shownNumber(std::string_view text) {
    return qText(cellInDialect(std::string(text), windowDialect()));
}

std::string typedNumber(const QLineEdit& edit) {
    return cellFromDialect(textOf(edit), windowDialect());
}

char32_t typedKey(char32_t key) {
    return keyFromDialect(key, windowDialect());
}
