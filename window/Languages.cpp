/*
 * Holds the fixed list of languages, picks one from a given code, the stored setting or the
 * system's UI languages, and installs its translators. installLanguage records the code in a
 * property of the application object, which runningLanguage reads back. It also tags every
 * translator it creates with one object name, so that the next call can find, remove and delete
 * them before it installs new ones.
 */
#include "window/Languages.h"

#include "window/UserSettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <array>

namespace {

// English comes first; its texts are the source strings, so installLanguage installs no translator
// for it.
constexpr std::array kLanguages{
    WindowLanguage{"en", "English"},       WindowLanguage{"de", "Deutsch"},
    WindowLanguage{"fr", "Fran\u00E7ais"}, WindowLanguage{"it", "Italiano"},
    WindowLanguage{"nl", "Nederlands"},
};

// The settings key that both chosenLanguage and rememberLanguage use.
const QString kLanguageKey = QStringLiteral("language");
// The application's property that names the language it speaks.
const char* const kRunningProperty = "px520Language";
// The object name set on both translators that installLanguage creates, which is how a later call
// finds them among the application's direct children.
const QString kTranslatorName = QStringLiteral("px520Translator");

} // namespace

std::span<const WindowLanguage> windowLanguages() {
    return kLanguages;
}

bool isWindowLanguage(const QString& code) {
    return std::ranges::any_of(
        kLanguages, [&code](const WindowLanguage& l) { return code == QLatin1String(l.code); });
}

// Each source is tested with isWindowLanguage, so an unknown code that was asked for or stored
// falls through to the next source.
QString chosenLanguage(const QString& asked) {
    if (isWindowLanguage(asked)) {
        return asked;
    }
    if (const QString chosen = userSettings().value(kLanguageKey).toString();
        isWindowLanguage(chosen)) {
        return chosen;
    }
    // "de-CH" and "de" both speak German.
    for (const QString& language : QLocale::system().uiLanguages()) {
        // Keeps the part before the first hyphen, lowercased: "pt-BR" gives "pt", which is not in
        // the list, so the next UI language is tried.
        const QString code = language.section(QLatin1Char('-'), 0, 0).toLower();
        if (isWindowLanguage(code)) {
            return code;
        }
    }
    return QStringLiteral("en");
}

void rememberLanguage(const QString& code) {
    userSettings().setValue(kLanguageKey, code);
}

QString runningLanguage() {
    // The property is empty until installLanguage has run once, hence English.
    const QString running = QCoreApplication::instance()->property(kRunningProperty).toString();
    return running.isEmpty() ? QStringLiteral("en") : running;
}

bool installLanguage(const QString& code) {
    // An unknown code leaves the installed translators and the property as they were.
    if (!isWindowLanguage(code)) {
        return false;
    }
    auto* app = QCoreApplication::instance();
    // The language installed before goes: windows built from now on speak
    // this one alone.
    for (QTranslator* earlier :
         app->findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    // Set before any file is loaded, so runningLanguage reports this code even when no translation
    // file is found.
    app->setProperty(kRunningProperty, code);
    if (code == QLatin1String("en")) {
        return true;
    }
    auto* own = new QTranslator(app);
    own->setObjectName(kTranslatorName);
    // Only this result is returned; whether Qt's own file was found is not reported.
    const bool found = own->load(QStringLiteral(":/i18n/px520_") + code);
    if (found) {
        QCoreApplication::installTranslator(own);
    }
    // It is created and tagged even when neither load succeeds, so the next installLanguage call
    // still removes it.
    auto* qt = new QTranslator(app);
    qt->setObjectName(kTranslatorName);
    // Beside the program where a Windows copy carries them, else where the
    // system's Qt keeps them.
    const QString qtFile = QStringLiteral("qtbase_") + code;
    if (qt->load(qtFile,
                 QCoreApplication::applicationDirPath() + QStringLiteral("/translations")) ||
        qt->load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    }
    return found;
}
