// The window in each language it speaks: menus whose mnemonics stay apart,
// messages said whole, and a Language menu whose choice is kept for the
// next start.

#include "FleetFixture.h"
#include "SettingsDriver.h"
#include "WindowFixture.h"

#include "model/ByteMap.h"
#include "window/Languages.h"

#include <QMenu>
#include <QMenuBar>

#include <map>

namespace {

// Items of one menu (or menu bar) that share a mnemonic, as "menu: A in X, Y".
QStringList mnemonicClashes(QWidget& window) {
    QStringList clashes;
    QList<QWidget*> menus;
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        menus << bar;
    }
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        menus << menu;
    }
    for (QWidget* menu : menus) {
        std::map<QKeySequence, QStringList> byKey;
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator() && item->isVisible()) {
                if (const QKeySequence key = QKeySequence::mnemonic(item->text()); !key.isEmpty()) {
                    byKey[key] << item->text();
                }
            }
        }
        for (const auto& [key, items] : byKey) {
            if (items.size() > 1) {
                clashes << QStringLiteral("%1: %2 in %3")
                               .arg(menu->objectName(), key.toString(), items.join(", "));
            }
        }
    }
    return clashes;
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { installLanguage(QStringLiteral("en")); }

    // Alt and a letter reach one item in every menu, in every language; the
    // menus are the translated ones.
    void everyLanguageKeepsItsMnemonicsApart() {
        for (const WindowLanguage& language : windowLanguages()) {
            const QString code = QLatin1String(language.code);
            QVERIFY(installLanguage(code));
            FleetFixture f;
            QStringList clashes = mnemonicClashes(f.main.window());
            clashes << mnemonicClashes(f.fleet);
            QVERIFY2(clashes.isEmpty(), qPrintable(code + ": " + clashes.join("; ")));
            QStringList titles;
            for (const char* menu : {"FileF1", "Pager1", "Advance1", "About1"}) {
                titles << f.main.find<QMenu>(menu)->title();
            }
            const QStringList english{"&File", "&Pager", "A&dvance", "A&bout"};
            QCOMPARE(titles == english, code == QLatin1String("en"));
        }
    }

    // A pick-list shows its items in the window's language and a pick
    // stores what the English item stores.
    void aTranslatedPickStoresWhatTheEnglishOneDoes() {
        QVERIFY(installLanguage(QStringLiteral("de")));
        WindowFixture f;
        auto* reminder = f.find<QComboBox>("cboReminder");
        QCOMPARE(reminder->itemText(1), QStringLiteral("30  Sekunden"));
        pick(f, reminder, 1);
        QCOMPARE(f.image()[field::Reminder], 60);
        QCOMPARE(reminder->currentText(), QStringLiteral("30  Sekunden"));
        QVERIFY(f.messages.shown.empty());
    }

    // In German the window writes tones with a decimal comma and takes either
    // sign typed; the image holds the same tone either way.
    void numbersTakeTheLanguagesDecimalSign() {
        QVERIFY(installLanguage(QStringLiteral("de")));
        WindowFixture f;
        auto* tone = f.edit("edtT11");
        QCOMPARE(tone->text(), QStringLiteral("669,9"));
        QCOMPARE(f.find<QComboBox>("cboBandWidth")->currentText(), QStringLiteral("1,5"));
        const ConfigImage before = f.image();
        f.typeAndTab(tone, QStringLiteral("746,8"));
        QCOMPARE(tone->text(), QStringLiteral("746,8"));
        const ConfigImage withComma = f.image();
        QVERIFY(withComma != before);
        f.typeAndTab(tone, QStringLiteral("669.9"));
        f.typeAndTab(tone, QStringLiteral("746.8"));
        QCOMPARE(tone->text(), QStringLiteral("746,8"));
        QCOMPARE(f.image(), withComma);
        QCOMPARE(f.messages.shown.size(), std::size_t{0});
    }

    // What the core puts together is shown whole in the window's language: a
    // refused frequency with its band's limits, and a sheet's refusal with
    // the row, the field and the reason inside it.
    void composedMessagesAreShownInTheWindowsLanguage() {
        QVERIFY(installLanguage(QStringLiteral("de")));
        FleetFixture f;
        f.main.typeAndTab(f.main.edit("edtFreq"), QStringLiteral("999"));
        QCOMPARE(f.main.messages.texts(),
                 QStringList{"Fehler bei der Frequenzeinstellung(1350000 < = Frequenz < =1740000 )"});
        f.main.messages.shown.clear();
        QVERIFY(!f.open("label,T1[1]\nWache 5,2500\n"));
        QCOMPARE(f.main.messages.texts().value(1),
                 QStringLiteral("job.csv: Zeile 1 (Wache 5), RUF #1 TON1 (T1[1]) enthält „2500“: "
                                "Bitte geben Sie eine Zahl zwischen 288.5 und 2468.2 ein"));
    }

    // A choice in the Language menu is kept and said to take effect at the
    // next start; px520 --lang still wins for its run.
    void languageMenuKeepsTheChoiceForTheNextStart() {
        WindowFixture f;
        auto* german = f.find<QAction>("Language_de");
        QVERIFY(!german->isChecked());
        QVERIFY(f.find<QAction>("Language_en")->isChecked());
        german->trigger();
        QCOMPARE(f.messages.shown.size(), std::size_t{1});
        QVERIFY(f.messages.shown.back().text.contains(QStringLiteral("Deutsch")));
        QCOMPARE(chosenLanguage(), QStringLiteral("de"));
        QCOMPARE(chosenLanguage(QStringLiteral("fr")), QStringLiteral("fr"));
        QCOMPARE(chosenLanguage(QStringLiteral("xx")), QStringLiteral("de"));
        QCOMPARE(runningLanguage(), QStringLiteral("en"));
    }
};

PX520_GUI_TEST_MAIN(LanguagesTest)
#include "LanguagesTest.moc"
