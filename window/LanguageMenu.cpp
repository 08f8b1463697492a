/*
 * Builds a Language submenu with one checkable item per entry of windowLanguages, checking the
 * code runningLanguage reports. Choosing an item only stores its code for the next start and tells
 * the user so; the running translators stay as they are.
 */
#include "window/LanguageMenu.h"

#include "dialogs/Messages.h"
#include "window/Languages.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

void addLanguageMenu(QMenu& into, Messages& messages) {
    QMenu* menu = into.addMenu(QCoreApplication::translate("TForm1", "&Language"));
    menu->setObjectName(QStringLiteral("Language1"));
    // A QActionGroup is exclusive by default, so checking one item unchecks the others; as the
    // menu's child it is deleted with the menu.
    auto* group = new QActionGroup(menu);
    const QString speaking = runningLanguage();
    for (const WindowLanguage& language : windowLanguages()) {
        const QString code = QLatin1String(language.code);
        const QString name = QString::fromUtf8(language.name);
        QAction* item = menu->addAction(name);
        item->setObjectName(QStringLiteral("Language_") + code);
        item->setCheckable(true);
        item->setChecked(code == speaking);
        group->addAction(item);
        // code and name are copied into the handler, but messages is captured by reference, so it
        // must outlive the menu.
        QObject::connect(item, &QAction::triggered, menu, [code, name, &messages] {
            rememberLanguage(code);
            messages.information(
                QCoreApplication::translate("TForm1", "The window speaks %1 from its next start.")
                    .arg(name));
        });
    }
}
