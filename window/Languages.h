#pragma once

#include <QString>

#include <span>

// A language the window speaks: its code and its name in itself.
struct WindowLanguage {
    const char* code;
    const char* name;
};

// English first (the texts as written), then the translations.
std::span<const WindowLanguage> windowLanguages();
bool isWindowLanguage(const QString& code);

// The language the window speaks: `asked` (px520 --lang) when given, else
// the one chosen in the Language menu, else the first of the user's
// languages the window speaks, else English.
QString chosenLanguage(const QString& asked = {});
// The Language menu's choice, for the next start.
void rememberLanguage(const QString& code);

// The language installLanguage installed last; English before any.
QString runningLanguage();

// Installs the translations of `code` into the application in place of
// those installed before: ours, carried in the program, and Qt's own
// (qtbase_XX.qm from translations/ beside the program, else from Qt's
// translations folder) for its dialogs and buttons.
// English installs none. Whether ours were found.
bool installLanguage(const QString& code);
