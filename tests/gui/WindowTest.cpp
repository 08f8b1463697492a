// The main window's shell: controls and their tables, the edit modes, the
// pointer rule and the table files of the File menu.

#include "ModalDriver.h"
#include "WindowFixture.h"

#include "model/ByteMap.h"
#include "model/VersionTag.h"
#include "rules/BehaviourRules.h"
#include "rules/CallRules.h"
#include "rules/ChannelStep.h"
#include "rules/ComboItems.h"
#include "rules/FieldRegistry.h"
#include "rules/FrequencyDigits.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>
#include <map>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Copies the image's bytes into a QByteArray of exactly image.size() bytes, so an image can be
// written to a file or compared with what a file holds.
QByteArray bytesOf(const ConfigImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.data()),
                      static_cast<qsizetype>(image.size()));
}

// Creates or truncates the file and writes the bytes. If the open fails, QVERIFY records the
// failure and returns from this helper only, not from the test that called it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as an empty array, so a missing file simply compares unequal
// to any image.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// A configuration as the window shows it, with a few plain bytes changed, so
// that showing it again changes nothing.
ConfigImage shownTable() {
    // A throwaway window is built only to take its image as it stands after start-up. The three
    // fields then get values that later tests read back as edit texts (99 in edtBS_Period, 44 in
    // edtRFDelay), which shows that a table file was actually taken in. The fixture is destroyed
    // on return, restoring the working folder.
    WindowFixture plain;
    ConfigImage table = plain.image();
    table[field::BS_Period] = 99;
    table[field::RFDelay] = 44;
    table[field::Squelch] = 9;
    return table;
}

// Counts the pointer moves the application hands out, also those that no
// widget tracks.
class MoveCounter : public QObject {
public:
    // Filtering on the application object sees every event delivered to any object, so a move is
    // counted even when it goes to a widget that does not track the mouse.
    MoveCounter() { QApplication::instance()->installEventFilter(this); }
    int moves = 0;

protected:
    // Only counts events: the base class's answer is returned, so every move is still delivered as
    // usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            ++moves;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Object-name prefixes of the controls that edit the configuration: edits, pick-lists, check boxes
// and buttons.
const char* const kEditingPrefixes[] = {"edt", "cbo", "chk", "btn"};

// Matching is by name prefix alone, so any widget whose name begins with one of these prefixes
// counts, including buttons such as "btnOK".
bool isEditingControl(const QWidget* w) {
    return std::any_of(std::begin(kEditingPrefixes), std::end(kEditingPrefixes),
                       [w](const char* p) { return w->objectName().startsWith(QLatin1String(p)); });
}

} // namespace

// Every slot builds its own WindowFixture, so each test gets a fresh window, a fresh working
// folder and empty message and dialog queues.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // The tab order differs from the page names: the second tab is TabSheet3 and the third
    // TabSheet2.
    void windowHasItsCaptionSizeTabsAndStatusBar() {
        WindowFixture f;
        TForm1& w = f.window();
        QCOMPARE(w.windowTitle(), QStringLiteral("PX520 V3.8.2"));
        QCOMPARE(w.size(), QSize(833, 700));
        // The application's icon, from the program's own resources.
        QCOMPARE(w.windowIcon().pixmap(QSize(48, 48)).size(), QSize(48, 48));
        auto* pages = f.find<QTabWidget>("PageControl1");
        QCOMPARE(pages->count(), 4);
        const QStringList titles{"CALL", "Setting", "Config", "Advance Setting"};
        const QStringList names{"TabSheet1", "TabSheet3", "TabSheet2", "TabSheet4"};
        // Only the fourth tab, Advance Setting, is hidden at start; the first three are visible.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(pages->tabText(i), titles[i]);
            QCOMPARE(pages->widget(i)->objectName(), names[i]);
            QCOMPARE(pages->isTabVisible(i), i != 3);
        }
        QCOMPARE(pages->currentIndex(), 0);
        // Unlocking the advanced settings is what makes the fourth tab visible.
        w.setAdvanceUnlocked(true);
        QVERIFY(pages->isTabVisible(3));

        QCOMPARE(f.find<QLabel>("StatusPanel1")->text(), QStringLiteral("  Ready ......"));
        QCOMPARE(f.find<QWidget>("StatusPanel0")->width(), 320);
        QCOMPARE(f.find<QWidget>("StatusPanel1")->width(), 330);
        QVERIFY(f.find<QWidget>("StatusPanel2")->width() >= 50);
        auto* progress = f.find<QProgressBar>("PB1");
        QCOMPARE(progress->parentWidget()->objectName(), QStringLiteral("StatusPanel0"));
        // The progress bar lives inside the first status panel, stays hidden while idle, and
        // starts with a maximum of 0.
        QVERIFY(!progress->isVisible());
        QCOMPARE(progress->maximum(), 0);
        QVERIFY(!f.find<QStatusBar>("StatusBar1")->isSizeGripEnabled());

        // The version tag of the caption is in the image from the start.
        const auto tag = makeVersionTag("PX520 V3.8.2");
        // The tag bytes that makeVersionTag builds from the caption must appear in the image
        // starting at offset field::VersionTag.
        QVERIFY(std::equal(tag.begin(), tag.end(), f.image().begin() + field::VersionTag));
        // The fixture has already moved the start-up messages aside, so an empty list here means
        // the checks above showed nothing.
        QVERIFY(f.messages.shown.empty());
    }

    void menuItemsHaveCaptionsAndShortcuts() {
        WindowFixture f;
        struct Item {
            const char* name;
            const char* caption;
            const char* shortcut;
            bool enabled;
        };
        // Write waits for Write Mode.
        const Item items[] = {
            {"OpenO1", "Open", "Ctrl+O", true},      {"SaveS1", "Save", "Ctrl+S", true},
            {"SaveAs1", "Save As ...", "", true},    {"ExitE1", "Exit", "Ctrl+E", true},
            {"Print1", "Print ...", "Ctrl+P", true}, {"ExportPdf1", "Export PDF ...", "", true},
            {"Write1", "Write", "F4", false},        {"Read1", "Read", "F3", true},
            {"Verify1", "Verify", "F2", true},       {"Advance2", "Advance", "", true},
            {"About2", "About", "", true},
        };
        // find aborts the whole run with qFatal when a name is missing, so a renamed action cannot
        // slip past this loop.
        for (const Item& item : items) {
            auto* action = f.find<QAction>(item.name);
            // The caption shown, without its mnemonic's mark.
            QCOMPARE(action->text().remove(QLatin1Char('&')), QString::fromLatin1(item.caption));
            // An empty expected shortcut string means the action has no key sequence at all.
            QCOMPARE(action->shortcut().toString(), QString::fromLatin1(item.shortcut));
            QCOMPARE(action->isEnabled(), item.enabled);
        }
        const QStringList menus{"FileF1", "Pager1", "Advance1", "About1"};
        const QStringList menuTitles{"File", "Pager", "Advance", "About"};
        for (int i = 0; i < menus.size(); ++i) {
            // Menu titles are compared with their mnemonic mark removed as well.
            QCOMPARE(f.find<QMenu>(menus[i].toLatin1().constData())->title().remove(QLatin1Char('&')),
                     menuTitles[i]);
        }
        // Open Recent follows Open.
        const auto fileItems = f.find<QMenu>("FileF1")->actions();
        // The File menu holds exactly 8 entries. Entry 1 is the action that carries the Open
        // Recent submenu, entries 4 and 5 are Print and Export PDF, and entry 6 is the separator
        // named N1.
        QCOMPARE(fileItems.size(), 8);
        QCOMPARE(fileItems[1]->menu()->objectName(), QStringLiteral("OpenRecent1"));
        QCOMPARE(fileItems[4]->objectName(), QStringLiteral("Print1"));
        QCOMPARE(fileItems[5]->objectName(), QStringLiteral("ExportPdf1"));
        QVERIFY(fileItems[6]->isSeparator());
        QCOMPARE(fileItems[6]->objectName(), QStringLiteral("N1"));
    }

    // A sample of every kind of control: name, caption, hint, Tag,
    // visibility and enabling at start, with the default image shown (edit
    // texts are the display pass's business).
    void controlsHaveTheirCaptionsHintsAndTags_data() {
        // Each row gives the expected caption, tool-tip, Tag property, visibility and enabling of
        // one control in the window as it starts.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        // These two hints are shared by several rows, so the same wording is checked on more than
        // one control.
        const QString prio = "When it is selected, vibrate alerts are replaces by tone alerts.";
        const QString fix = "If it is selected, the tone alert is at maximum volume regardless of "
                            "the position of the control.";
        // The caption is compared as raw text, where "&&" is Qt's escape for a single shown
        // ampersand.
        QTest::newRow("GroupBox2") << "GroupBox2"
                                   << "TONE 1 && TONE 2 "
                                   << "" << 0 << true << true;
        QTest::newRow("radUser") << "radUser"
                                 << " User Mode"
                                 << "If User Mode is selected, then any address tone frequency "
                                    "can be entered as"
                                 << 0 << true << true;
        QTest::newRow("RBtModify") << "RBtModify"
                                   << "Modify Mode"
                                   << "" << 0 << true << true;
        QTest::newRow("chkDuty3") << "chkDuty3"
                                  << "ON"
                                  << "Enable or disable CALL #3." << 3 << true << true;
        QTest::newRow("chkGDuty2") << "chkGDuty2"
                                   << "ON"
                                   << "Enable or disable CALL #2." << 2 << true << true;
        // The priority check boxes start out disabled, even though their calls' ON boxes are
        // enabled.
        QTest::newRow("chkPriority4") << "chkPriority4"
                                      << "Priority Alert" << prio << 4 << true << false;
        QTest::newRow("chkGPriority1") << "chkGPriority1"
                                       << "Priority Alert" << prio << 1 << true << false;
        // Per-call edits carry their call number in Tag: here 4 and 2. They are visible but
        // disabled at start.
        QTest::newRow("edtT24") << "edtT24"
                                << ""
                                << "" << 4 << true << false;
        QTest::newRow("edtT32") << "edtT32"
                                << ""
                                << "" << 2 << true << false;
        // Alert-time edits are hidden at start, and they are disabled as well.
        QTest::newRow("edtAlertTime2") << "edtAlertTime2"
                                       << ""
                                       << "" << 2 << false << false;
        QTest::newRow("edtGAlertTime1") << "edtGAlertTime1"
                                        << ""
                                        << "" << 1 << false << false;
        // Label1 starts hidden; the pointer test shows it and then expects it hidden again.
        QTest::newRow("Label1") << "Label1"
                                << "F9"
                                << "" << 0 << false << true;
        QTest::newRow("Label2") << "Label2"
                                << "Open tone table )"
                                << "" << 0 << false << true;
        QTest::newRow("Label4") << "Label4"
                                << "TONE1"
                                << "Make tone field entries.Entries into the tone fields are "
                                   "subject to previous."
                                << 0 << true << true;
        QTest::newRow("Label34") << "Label34"
                                 << "Alert Type"
                                 << "" << 0 << false << true;
        QTest::newRow("chkSYSSV") << "chkSYSSV"
                                  << "Save voice"
                                  << "Enable or disable stored voice on models with this option."
                                  << 1 << true << true;
        // Push To Listen starts hidden, and its Tag is 2.
        QTest::newRow("chkSYSPTL") << "chkSYSPTL"
                                   << "Push To Listen"
                                   << "With this option the pager will be quite until the alert "
                                      "tones are sent, then the pager will alert but there will be "
                                      "no audio message after the alert."
                                   << 2 << false << true;
        QTest::newRow("chkSYSFIX") << "chkSYSFIX"
                                   << "FIX Alert" << fix << 4 << true << true;
        QTest::newRow("chkVolumeLevel") << "chkVolumeLevel"
                                        << "Priority Max. Volume Level" << fix << 0 << true << true;
        QTest::newRow("chkSYSPrivacy") << "chkSYSPrivacy"
                                       << "Privacy Enable"
                                       << "When it is selected, prevents the reset button from "
                                          "being used to monitor the channel."
                                       << 8 << true << true;
        QTest::newRow("lblHelp") << "lblHelp"
                                 << "Help"
                                 << "To displays \"RESET FUNCTION HELP\"." << 0 << true << true;
        QTest::newRow("Label27") << "Label27"
                                 << "Reminder"
                                 << QString::fromUtf8(
                                        "When \u201cSave voice\u201d is present, this "
                                        "option establishes the time witch the "
                                        "pager")
                                 << 0 << true << true;
        QTest::newRow("Label26") << "Label26"
                                 << "Delay Time"
                                 << "" << 0 << false << true;
        QTest::newRow("edtDelay") << "edtDelay"
                                  << ""
                                  << "" << 0 << false << true;
        QTest::newRow("Label22") << "Label22"
                                 << "Low Battery"
                                 << "" << 0 << false << true;
        // This edit and its unit label are shown but disabled at start.
        QTest::newRow("edtDelayFullTime") << "edtDelayFullTime"
                                          << ""
                                          << "" << 0 << true << false;
        QTest::newRow("lblStandbySec") << "lblStandbySec"
                                       << "seconds"
                                       << "" << 0 << true << false;
        QTest::newRow("TBXLabel1") << "TBXLabel1"
                                   << "Notice : Only usable when Priority Alert is enable."
                                   << "" << 0 << true << true;
        QTest::newRow("Label65") << "Label65"
                                 << "Gap MAX."
                                 << "Gap MAX. default value : 5 x 100 ms" << 0 << true << true;
        QTest::newRow("edtGapMax") << "edtGapMax"
                                   << ""
                                   << "Gap MAX. default value : 5 x 100 ms" << 0 << true << true;
        QTest::newRow("edtSquelch") << "edtSquelch"
                                    << ""
                                    << "" << 0 << true << true;
        QTest::newRow("Button1") << "Button1"
                                 << "KB270"
                                 << "" << 0 << false << true;
        QTest::newRow("lblVersion") << "lblVersion"
                                    << "Version"
                                    << "" << 0 << false << true;
        QTest::newRow("edtVersion") << "edtVersion"
                                    << ""
                                    << "" << 0 << false << true;
        QTest::newRow("Label52") << "Label52"
                                 << "Range Of Frequency"
                                 << "Choose your desired frequency range." << 0 << true << true;
        QTest::newRow("GroupBox8") << "GroupBox8"
                                   << "System"
                                   << "Select the type of system that the address tones will be "
                                      "selected for."
                                   << 0 << true << true;
    }
    // Runs once per data row, each time in a fresh window.
    void controlsHaveTheirCaptionsHintsAndTags() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(int, tag);
        QFETCH(bool, shown);
        QFETCH(bool, enabled);
        WindowFixture f;
        auto* w = f.find<QWidget>(name.toLatin1().constData());
        // isVisible is false for a widget on a tab that is not current, so the widget's page is
        // brought forward first.
        f.showPageOf(w);
        QString text;
        // The caption comes from a label's text, a button's text (check boxes and radio buttons
        // included) or a group box's title. Any other widget leaves it empty, which is what the
        // rows for edits expect.
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            text = group->title();
        }
        QCOMPARE(text, caption);
        QCOMPARE(w->toolTip(), hint);
        // The display duration is checked only where a hint exists. It is given in milliseconds,
        // so 7000 means seven seconds.
        if (!hint.isEmpty()) {
            QCOMPARE(w->toolTipDuration(), 7000);
        }
        // A control without a Tag property reads as 0, so rows with tag 0 also pass for controls
        // that never set one.
        QCOMPARE(w->property("Tag").toInt(), tag);
        // isVisible needs the widget and all its ancestors to be shown, not only the widget
        // itself.
        QCOMPARE(w->isVisible(), shown);
        QCOMPARE(w->isEnabled(), enabled);
    }

    // The captions the command line prints beside each field are the
    // window's: a check box's own text, or for an edit or a list the label
    // on its row to its left; per-call fields name their column or box in
    // the call's group box.
    void fieldCaptionsAreTheWindowsOwn() {
        WindowFixture f;
        TForm1& w = f.window();
        // Maps a registry field name to its control's base name. For a per-call field the call
        // number is appended, so field T1 of call 2 becomes "edtT12".
        const std::map<std::string_view, const char*> controls{
            {"Version", "edtVersion"},
            {"Freq", "edtFreq"},
            {"CSpace", "cboCSpace"},
            {"BandWidth", "cboBandWidth"},
            {"Tone1Limit", "edtTone1Limit"},
            {"Tone1Len", "edtTone1Len"},
            {"Tone2Limit", "edtTone2Limit"},
            {"Tone2Len", "edtTone2Len"},
            {"BS_Period", "edtBS_Period"},
            {"BS_Duty", "edtBS_Duty"},
            {"RecordMax", "cboRecordMax"},
            {"BatteryLow", "cboBatteryLow"},
            {"RSSI", "edtRSSI"},
            {"AutoMonitor", "edtAutoMonitor"},
            {"AudioLock", "edtAudioLock"},
            {"ResetCon", "cboResetCon"},
            {"Delay", "edtDelay"},
            {"SYSSV", "chkSYSSV"},
            {"SYSPTL", "chkSYSPTL"},
            {"SYSAudio", "chkSYSAudio"},
            {"SYSFIX", "chkSYSFIX"},
            {"SYSPow", "chkSYSPow"},
            {"SYSVib", "chkSYSVib"},
            {"SYSPowSave", "chkSYSPowSave"},
            {"SYSPrivacy", "chkSYSPrivacy"},
            {"Reminder", "cboReminder"},
            {"Tone3Len", "edtTone3Len"},
            {"RFDelay", "edtRFDelay"},
            {"RSSI2", "edtRSSI2"},
            {"NoiseLimit", "edtNoiseLimit"},
            {"GapMax", "edtGapMax"},
            {"SSI", "edtSSI"},
            {"DecorderReset", "edtDecorderReset"},
            {"FullTimeAutoMonitor", "chkFullTimeAutoMonitor"},
            {"VolumeLevel", "chkVolumeLevel"},
            {"PTL", "cboPTL"},
            {"DelayFullTime", "edtDelayFullTime"},
            {"Squelch", "edtSquelch"},
            {"PLLR", "lblPLLR"},
            {"PLLN", "lblPLLN"},
            {"Duty", "chkDuty"},
            {"Priority", "chkPriority"},
            {"AlertType", "cboAlertType"},
            {"AlertTime", "edtAlertTime"},
            {"T1", "edtT1"},
            {"T2", "edtT2"},
            {"GDuty", "chkGDuty"},
            {"GPriority", "chkGPriority"},
            {"GAlertType", "cboGAlertType"},
            {"GAlertTime", "edtGAlertTime"},
            {"T3", "edtT3"},
        };
        // Rectangles are taken in window coordinates, so a label and a control sitting in
        // different group boxes can still be compared by position.
        const auto rectOf = [&w](const QWidget* widget) {
            return QRect(widget->mapTo(&w, QPoint(0, 0)), widget->size());
        };
        const auto labels = w.findChildren<QLabel*>();
        int checked = 0;
        // Fields for which fieldCaption gives nothing have no caption on the command line, and are
        // skipped.
        for (const FieldRef& ref : allFieldRefs()) {
            if (fieldCaption(ref).empty()) {
                continue;
            }
            const auto found = controls.find(ref.def->name);
            // Every captioned field must have an entry in the map above; on failure the field's
            // name is reported.
            QVERIFY2(found != controls.end(), ref.def->name.data());
            const QString name = QString::fromLatin1(found->second) +
                                 (ref.call != 0 ? QString::number(ref.call) : QString());
            auto* control = f.find<QWidget>(name.toLatin1().constData());
            const QString caption = QString::fromUtf8(ref.def->caption.data(),
                                                      static_cast<qsizetype>(ref.def->caption.size()));
            // A field whose definition has an empty caption is a group call's tone. Its
            // command-line caption must then be the group call row's name, for example "Group CALL
            // #2".
            if (caption.isEmpty()) {
                // A group call's tone: its row alone names it.
                QCOMPARE(QString::fromStdString(fieldCaption(ref)),
                         QStringLiteral("Group CALL #%1").arg(ref.call));
                continue;
            }
            ++checked;
            // Check boxes and radio buttons carry their caption themselves, so no label is looked
            // for.
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                QCOMPARE(button->text(), caption);
                continue;
            }
            const QRect at = rectOf(control);
            const bool labelled = std::ranges::any_of(labels, [&](const QLabel* label) {
                if (label->text() != caption) {
                    return false;
                }
                // A per-call field counts as labelled by a column head that is a child of the
                // group box holding the control's parent.
                if (ref.call != 0) {
                    // A column head in the same group box.
                    return label->parentWidget() == control->parentWidget()->parentWidget();
                }
                // Otherwise the label must end no more than 2 px right of the control's left edge.
                // Its vertical centre must also fall within 4 px of the control's top and bottom.
                // For a control spanning y 100 to 120, a label centred at 97 passes and one
                // centred at 95 fails.
                const QRect r = rectOf(label);
                return r.right() <= at.left() + 2 && r.center().y() >= at.top() - 4 &&
                       r.center().y() <= at.bottom() + 4;
            });
            QVERIFY2(labelled, qPrintable(name + " has no label " + caption));
        }
        // Guards against the loop passing vacuously: more than 50 fields must have been matched
        // against a caption.
        QVERIFY(checked > 50);
    }

    // Every pick-list shows its list from the core, in order; the captions
    // themselves are checked with the lists.
    void comboBoxesArePickListsWithTheirItems() {
        // No combo box in the window may accept free text.
        WindowFixture f;
        for (QComboBox* box : f.window().findChildren<QComboBox*>()) {
            QVERIFY2(!box->isEditable(), qPrintable(box->objectName()));
        }
        // Pairs each pick-list with its expected items. The channel-step list depends on the band
        // held in the current image, so it is computed from that image.
        const std::pair<const char*, std::span<const std::string_view>> lists[] = {
            {"cboRangeFreq", kBandItems},
            {"cboCSpace", stepItems(bandOfImage(f.image()))},
            {"cboAlertType1", kAlertTypeItems},
            {"cboAlertType2", kAlertTypeItems},
            {"cboAlertType3", kAlertTypeItems},
            {"cboAlertType4", kAlertTypeItems},
            {"cboGAlertType1", kAlertTypeItems},
            {"cboGAlertType2", kAlertTypeItems},
            {"cboResetCon", behaviour::kResetMethodNames},
            {"cboReminder", kReminderItems},
            {"cboBatteryLow", kBatteryLowItems},
            {"cboPTL", kPushToListenItems},
            {"cboRecordMax", kRecordMaxItems},
            {"cboBandWidth", kBandWidthItems},
        };
        for (const auto& [name, list] : lists) {
            QStringList shown;
            auto* box = f.find<QComboBox>(name);
            for (int i = 0; i < box->count(); ++i) {
                shown << box->itemText(i);
            }
            QStringList expected;
            for (std::string_view item : list) {
                expected << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
            }
            // On a mismatch, the failure message lists the items the box actually shows.
            QVERIFY2(shown == expected,
                     qPrintable(QStringLiteral("%1 shows %2").arg(name, shown.join(", "))));
        }
        // The frequency edit accepts at most 7 characters.
        QCOMPARE(f.find<QLineEdit>("edtFreq")->maxLength(), 7);
    }

    void portBoxListsTheHandedInPortsWithTheirDescriptions() {
        // The ports handed to the fixture stand for the machine's list. A port's description
        // becomes the tool-tip data of its item, and the first port is selected.
        WindowFixture f({}, {{"ttyNONE7", ""}, {"ttyNONE8", "CP2102 USB to UART (ttyNONE8)"}});
        auto* ports = f.find<QComboBox>("cboPort");
        QCOMPARE(ports->count(), 2);
        QCOMPARE(ports->itemText(0), QStringLiteral("ttyNONE7"));
        QCOMPARE(ports->itemText(1), QStringLiteral("ttyNONE8"));
        QCOMPARE(ports->itemData(1, Qt::ToolTipRole).toString(),
                 QStringLiteral("CP2102 USB to UART (ttyNONE8)"));
        QCOMPARE(ports->currentIndex(), 0);
    }

    void portBoxShowsAWholeDevicePathInItsListAndHint() {
        const QString longPath =
            QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
        WindowFixture f({}, {{"ttyNONE7", ""}, {longPath.toStdString(), ""}});
        auto* ports = f.find<QComboBox>("cboPort");
        // The popup list is made wider than the long path's text, so the full path can be read
        // when the list opens.
        QVERIFY(ports->view()->minimumWidth() >
                ports->view()->fontMetrics().horizontalAdvance(longPath));
        // The box keeps its place in the strip however long the path.
        QVERIFY(ports->width() < ports->view()->minimumWidth());
        // The box's tool-tip follows the current item and shows that port's name: the short name
        // first, then the whole path once item 1 is selected.
        QCOMPARE(ports->toolTip(), QStringLiteral("ttyNONE7"));
        ports->setCurrentIndex(1);
        QCOMPARE(ports->toolTip(), longPath);
    }

    void perCallControlsCarryTheirCallAsTag() {
        WindowFixture f;
        // The controls of one per-call field, by call number; slot 0 stays empty.
        auto table = [&f](const char* prefix, std::size_t size) {
            // Looks up prefix plus n for n from 1 to size - 1; ("edtT1", 5) finds edtT11 to
            // edtT14. findChild gives nullptr for a missing name, unlike the fixture's find, which
            // aborts, so check can report which prefix failed.
            std::vector<QWidget*> byCall(size, nullptr);
            for (std::size_t n = 1; n < size; ++n) {
                byCall[n] = f.window().findChild<QWidget*>(QStringLiteral("%1%2").arg(prefix).arg(n));
            }
            return byCall;
        };
        auto check = [&table](const char* prefix, std::size_t size) {
            const std::vector<QWidget*> t = table(prefix, size);
            // Slot 0 is never looked up, so it must still hold nullptr.
            QVERIFY(t[0] == nullptr);
            for (std::size_t n = 1; n < t.size(); ++n) {
                QVERIFY2(t[n] != nullptr, prefix);
                QCOMPARE(t[n]->property("Tag").toInt(), static_cast<int>(n));
                QVERIFY(t[n]->objectName().startsWith(QLatin1String(prefix)));
            }
        };
        // A size of 5 covers calls 1 to 4, and a size of 3 covers group calls 1 and 2.
        check("edtT1", 5);
        check("edtT2", 5);
        check("edtT3", 3);
        check("chkDuty", 5);
        check("chkPriority", 5);
        check("chkGDuty", 3);
        check("chkGPriority", 3);
        check("edtAlertTime", 5);
        check("edtGAlertTime", 3);
        check("cboAlertType", 5);
        check("cboGAlertType", 3);
        // The system switches by their Tag, which is their bit number plus one.
        const QStringList flags{
            "",          "chkSYSSV",  "chkSYSPTL",     "chkSYSAudio",  "chkSYSFIX",
            "chkSYSPow", "chkSYSVib", "chkSYSPowSave", "chkSYSPrivacy"};
        // Indexed by Tag. Check boxes whose Tag is 0 or at least 9 are left out, so slot 0 must
        // stay empty.
        std::array<QCheckBox*, 9> chkSYS{};
        for (QCheckBox* box : f.window().findChildren<QCheckBox*>()) {
            const int tag = box->property("Tag").toInt();
            if (box->objectName().startsWith(QLatin1String("chkSYS")) && tag > 0 &&
                static_cast<std::size_t>(tag) < chkSYS.size()) {
                chkSYS[static_cast<std::size_t>(tag)] = box;
            }
        }
        QVERIFY(chkSYS[0] == nullptr);
        for (std::size_t tag = 1; tag <= 8; ++tag) {
            QVERIFY(chkSYS[tag] != nullptr);
            QCOMPARE(chkSYS[tag]->property("Tag").toInt(), static_cast<int>(tag));
            // Each Tag from 1 to 8 must belong to exactly the switch listed at that position in
            // flags.
            QCOMPARE(chkSYS[tag]->objectName(), flags[static_cast<int>(tag)]);
            // The registry stores the switch at that bit.
            const FieldDef* def = findField(flags[static_cast<int>(tag)].mid(3).toStdString());
            QVERIFY(def != nullptr);
            // Tag n means bit n - 1 of the field's first byte: Tag 4 (chkSYSFIX) must have mask
            // 0x08.
            QCOMPARE(def->bits(0).mask, static_cast<std::uint8_t>(1U << (tag - 1)));
        }
    }

    void writeModeDisablesEditingAndModifyModeRestoresItsRules() {
        WindowFixture f;
        TForm1& w = f.window();
        // Call 2 and group call 1 off, privacy on, audio lock off, save voice off.
        const QStringList on{"chkDuty1", "chkDuty3", "chkDuty4", "chkGDuty2", "chkSYSPrivacy"};
        const QStringList off{"chkDuty2", "chkGDuty1", "chkSYSAudio", "chkSYSSV"};
        // The switches are set directly, without clicks, so that leaving Write Mode later has a
        // known state to rebuild its rules from.
        for (const QString& name : on) {
            f.find<QCheckBox>(name.toLatin1().constData())->setChecked(true);
        }
        for (const QString& name : off) {
            f.find<QCheckBox>(name.toLatin1().constData())->setChecked(false);
        }

        // A real click, so that the radio button's handlers run as they would for a user.
        QTest::mouseClick(f.find<QRadioButton>("RBtWrite"), Qt::LeftButton);
        f.settle();
        // Only controls that live in the main window itself are checked. Controls whose top-level
        // window is another one, such as a dialog's, keep their own state.
        for (QWidget* control : w.findChildren<QWidget*>()) {
            // The window's own controls; the dialogs keep theirs.
            if (!isEditingControl(control) || control->window() != &w) {
                continue;
            }
            // In Write Mode only edtVersion and edtNull stay enabled among the editing controls.
            const bool expected =
                control->objectName() == "edtVersion" || control->objectName() == "edtNull";
            QVERIFY2(control->isEnabled() == expected, qPrintable(control->objectName()));
        }
        // The Advance menu stays usable, and so does the lock it opens.
        QVERIFY(f.find<QLineEdit>("edtPwd")->isEnabled());
        QVERIFY(f.find<QPushButton>("btnOK")->isEnabled());
        // The port box is locked in Write Mode, while the radio button that leaves it stays
        // usable.
        QVERIFY(!f.find<QComboBox>("cboPort")->isEnabled());
        QVERIFY(f.find<QRadioButton>("RBtModify")->isEnabled());

        QTest::mouseClick(f.find<QRadioButton>("RBtModify"), Qt::LeftButton);
        f.settle();
        // After Modify Mode, exactly these controls must be disabled and every other editing
        // control must be enabled again. These are the consequences of the switches set above.
        const QStringList disabled{
            "edtT12",       "edtT22",         "edtAlertTime2",  "cboAlertType2", "chkPriority2",
            "edtT31",       "edtGAlertTime1", "cboGAlertType1", "chkGPriority1", "chkSYSAudio",
            "edtAudioLock", "edtAutoMonitor", "cboPTL",         "cboRecordMax"};
        for (QWidget* control : w.findChildren<QWidget*>()) {
            if (isEditingControl(control)) {
                QVERIFY2(control->isEnabled() != disabled.contains(control->objectName()),
                         qPrintable(control->objectName()));
            }
        }
        // The labels beside the disabled fields are greyed out along with them.
        for (const char* label :
             {"Label24", "Label31", "Label23", "Label30", "Label75", "Label21"}) {
            QVERIFY2(!f.find<QLabel>(label)->isEnabled(), label);
        }
        // Back in Modify Mode the Write item is off again.
        QVERIFY(!f.find<QAction>("Write1")->isEnabled());
    }

    void writeItemFollowsTheMode() {
        WindowFixture f;
        auto* write = f.find<QAction>("Write1");
        int writes = 0;
        // Counts how often the Write action really fires.
        QObject::connect(write, &QAction::triggered, [&writes] { ++writes; });
        // F4 before Write Mode reaches a disabled action, so nothing fires and no message appears.
        QTest::keyClick(&f.window(), Qt::Key_F4);
        f.settle();
        QVERIFY(!write->isEnabled());
        QCOMPARE(writes, 0);
        QVERIFY(f.messages.shown.empty());

        // Enabling follows the radio click at once, without waiting for the event loop to settle.
        QTest::mouseClick(f.find<QRadioButton>("RBtWrite"), Qt::LeftButton);
        QVERIFY(write->isEnabled());
        QTest::keyClick(&f.window(), Qt::Key_F4);
        f.settle();
        QCOMPARE(writes, 1);
        // No board behind the fixture's ports.
        QCOMPARE(f.messages.texts(), QStringList{kBoardNotResponding});
        QVERIFY(write->isEnabled());

        QTest::mouseClick(f.find<QRadioButton>("RBtModify"), Qt::LeftButton);
        QVERIFY(!write->isEnabled());
    }

    void pointerOverTheBareWindowEndsTheEntry() {
        WindowFixture f;
        auto* freq = f.edit("edtFreq");
        // Entering the frequency edit is what gives it the focus that the pointer should later
        // end.
        f.enter(freq);
        QCOMPARE(f.focused(), freq);
        // Label1 is shown by hand, so that its hiding can be seen afterwards.
        f.find<QLabel>("Label1")->show();
        auto* central = f.find<QWidget>("centralWidget");
        // Over a control nothing happens, once the move has been handed out...
        const MoveCounter seen;
        // The move goes over the centre of GroupBox1. QTRY waits until at least one move has been
        // delivered, so the unchanged focus afterwards is not read too early.
        QTest::mouseMove(central, f.find<QWidget>("GroupBox1")->geometry().center());
        QTRY_VERIFY(seen.moves > 0);
        f.settle();
        QCOMPARE(f.focused(), freq);
        // ...over the bare background the entry ends.
        QTest::mouseMove(central, QPoint(central->width() - 3, 30));
        // Ending the entry hands the focus to edtNull, hides the three hint labels and clears all
        // tone targets.
        QTRY_COMPARE(f.focused(), f.find<QWidget>("edtNull"));
        QVERIFY(f.find<QLabel>("Label1")->isHidden());
        QVERIFY(f.find<QLabel>("Label9")->isHidden());
        QVERIFY(f.find<QLabel>("Label2")->isHidden());
        QCOMPARE(f.window().toneTargets(), (std::array<int, 3>{0, 0, 0}));

        // A point just inside a group box's corner also counts as bare and ends the entry.
        f.enter(f.edit("edtBS_Period"));
        QTest::mouseMove(f.find<QWidget>("GroupBox3"), QPoint(3, 3));
        QTRY_COMPARE(f.focused(), f.find<QWidget>("edtNull"));
    }

    // Only the bare window and its group boxes count, not a drag across a
    // field's own text.
    void draggingAcrossAFieldKeepsItsEntry() {
        WindowFixture f;
        auto* freq = f.edit("edtFreq");
        f.enter(freq);
        // A synthetic move with the left button held is sent straight to the edit, without moving
        // the real cursor, and the entry must survive it.
        QMouseEvent drag(QEvent::MouseMove, QPointF(2, 2), freq->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(freq, &drag);
        f.settle();
        QCOMPARE(f.focused(), freq);
    }

    void f9OpensTheToneTableOnlyInStandardModeWithATarget() {
        WindowFixture f;
        ModalCloser opened;
        // F9 with no tone field entered opens nothing.
        f.key(&f.window(), Qt::Key_F9);
        QVERIFY(opened.seen.isEmpty()); // no target yet
        auto* tone = f.edit("edtT11");
        f.enter(tone);
        // Entering a first tone field of call 1 sets the first tone target to 1.
        QCOMPARE(f.window().toneTargets(), (std::array<int, 3>{1, 0, 0}));
        f.key(tone, Qt::Key_F9);
        // With a target and Standard Mode, F9 opens TForm2.
        QCOMPARE(opened.seen, QStringList{"TForm2"});
        // In User Mode F9 opens nothing, even though the target is still set.
        f.find<QRadioButton>("radUser")->setChecked(true);
        f.key(tone, Qt::Key_F9);
        QCOMPARE(opened.seen.size(), 1);
        f.find<QRadioButton>("radStandard")->setChecked(true);
        auto* central = f.find<QWidget>("centralWidget");
        // Leaving over the bare window clears the targets, so F9 opens nothing again, even back in
        // Standard Mode.
        QTest::mouseMove(central, QPoint(central->width() - 3, 30));
        QTRY_COMPARE(f.window().toneTargets(), (std::array<int, 3>{0, 0, 0}));
        f.key(&f.window(), Qt::Key_F9);
        QCOMPARE(opened.seen.size(), 1);
    }

    void openReadsUpTo256BytesAndAsksWithTheTableFilter() {
        const ConfigImage table = shownTable();
        WindowFixture f;
        // Marks a byte beyond the file's 100 bytes: if it keeps 0x77, Open left the rest of the
        // image alone.
        const int beyondTheFile = 230; // no field lives there
        f.image()[beyondTheFile] = 0x77;
        const QString shortFile = f.workFolder().filePath("short.tbl");
        writeFile(shortFile, bytesOf(table).left(100));
        // The scripted dialog answers the next file dialog with this path.
        f.dialogs.answers = {shortFile};
        QTest::keyClick(&f.window(), Qt::Key_O, Qt::ControlModifier);
        f.settle();
        QCOMPARE(bytesOf(f.image()).left(100), bytesOf(table).left(100));
        QCOMPARE(f.image()[beyondTheFile], 0x77);
        // The display is refreshed from the opened bytes, not only the image.
        QCOMPARE(f.edit("edtBS_Period")->text(), QStringLiteral("99"));
        QCOMPARE(f.dialogs.asked.size(), std::size_t{1});
        const FileDialogSetup& setup = f.dialogs.asked.front();
        QCOMPARE(setup.filter, QStringLiteral("Table files (*.tbl)"));
        QCOMPARE(setup.defaultSuffix, QStringLiteral("tbl"));
        // The dialog starts in the working folder and suggests no file name.
        QCOMPARE(QDir(setup.directory), f.workFolder());
        QCOMPARE(setup.fileName, QString());
        QVERIFY(f.messages.shown.empty());
        // Open does not change where Save writes.
        QCOMPARE(f.window().currentSaveFileName(), QStringLiteral("default.tbl"));

        // Cancel changes nothing; a file that cannot be read says so.
        const ConfigImage opened = f.image();
        // With no scripted answer left, the dialog counts as cancelled and nothing changes.
        f.find<QAction>("OpenO1")->trigger();
        // A path that does not exist makes the open fail.
        f.dialogs.answers = {f.workFolder().filePath("gone.tbl")};
        f.find<QAction>("OpenO1")->trigger();
        QCOMPARE(f.messages.texts(), QStringList{"Open Error!"});
        QCOMPARE(f.messages.shown.front().kind, MessageKind::Exclamation);
        QCOMPARE(f.messages.shown.front().caption, QStringLiteral("PX520"));
        // A failed open leaves the image exactly as it was.
        QVERIFY(f.image() == opened);
    }

    void saveWritesTheImageAndKeepsTheTailOfALongerFile() {
        WindowFixture f;
        f.image()[0] = 0xA5;
        const QString target = f.workFolder().filePath("default.tbl");
        // A 300-byte file of 0x11 bytes stands at the save name before saving.
        writeFile(target, QByteArray(300, '\x11'));
        QTest::keyClick(&f.window(), Qt::Key_S, Qt::ControlModifier);
        f.settle();
        // Save writes the 256 image bytes over the start without truncating: 300 - 256 = 44 bytes
        // of 0x11 remain at the end.
        const QByteArray written = readFile(target);
        QCOMPARE(written.size(), 300);
        QCOMPARE(written.left(256), bytesOf(f.image()));
        QCOMPARE(written.mid(256), QByteArray(44, '\x11'));
        // Saving to the current name asks no file dialog.
        QVERIFY(f.dialogs.asked.empty());
        QVERIFY(f.messages.shown.empty());
        // The status panel shows no file name while the default name is in use.
        QCOMPARE(f.find<QLabel>("StatusPanel2")->text(), QString());
    }

    void saveAsNamesTheFileInTheStatusBarAndBecomesTheSaveName() {
        WindowFixture f;
        f.dialogs.answers = {f.workFolder().filePath("shop.tbl")};
        f.find<QAction>("SaveAs1")->trigger();
        QCOMPARE(readFile(f.workFolder().filePath("shop.tbl")), bytesOf(f.image()));
        QCOMPARE(f.find<QLabel>("StatusPanel2")->text(), QStringLiteral("File Name:shop.tbl"));
        // Save As suggests the current save name and the table suffix.
        QCOMPARE(f.dialogs.asked.front().fileName, QStringLiteral("default.tbl"));
        QCOMPARE(f.dialogs.asked.front().defaultSuffix, QStringLiteral("tbl"));

        // Save now goes to the new name.
        f.image()[5] = 7;
        f.find<QAction>("SaveS1")->trigger();
        QCOMPARE(readFile(f.workFolder().filePath("shop.tbl")).at(5), '\x07');
        // Because the name changed before any Save, default.tbl is never created.
        QVERIFY(!QFile::exists(f.workFolder().filePath("default.tbl")));

        // A file outside the start folder is named in full.
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath("other.tbl");
        f.dialogs.answers = {outside};
        f.find<QAction>("SaveAs1")->trigger();
        // A file inside the working folder is shown by its relative name, and one outside it by
        // its full path.
        QCOMPARE(f.find<QLabel>("StatusPanel2")->text(), "File Name:" + outside);
        QVERIFY(f.messages.shown.empty());
    }

    void saveAsToAnUnwritablePlaceReportsAndStillTakesTheName() {
        WindowFixture f;
        // A folder sits at the chosen path, so opening it for writing fails.
        const QString folderAsFile = f.workFolder().filePath("sub");
        QVERIFY(f.workFolder().mkdir("sub"));
        f.dialogs.answers = {folderAsFile};
        f.find<QAction>("SaveAs1")->trigger();
        QCOMPARE(f.messages.texts(), QStringList{"Save Error!"});
        // The name is taken even though writing failed, so the following Save fails in the same
        // way.
        QCOMPARE(f.window().currentSaveFileName(), folderAsFile);
        f.find<QAction>("SaveS1")->trigger();
        QCOMPARE(f.messages.texts(), (QStringList{"Save Error!", "Save Error!"}));
    }

    void defaultTableIsLoadedAtStartWhenItNamesThisModel() {
        ConfigImage table = shownTable();
        // Only the model part of the tag counts.
        std::copy_n("PX520 V9.9", 10, table.begin() + field::VersionTag);
        WindowFixture f(
            [&table](const QDir& dir) { writeFile(dir.filePath("default.tbl"), bytesOf(table)); });
        // Loading the default table adds no message to the failed board search.
        QCOMPARE(f.startUpTexts(), QStringList{kBoardNotResponding});
        QVERIFY(f.image() == table);
        QCOMPARE(f.edit("edtRFDelay")->text(), QStringLiteral("44"));
    }

    void defaultTableOfAnotherModelOrUnreadableIsRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::newRow("other model")
            << "other"
            << "This default table is not PX520." << static_cast<int>(MessageKind::Plain);
        // A file cut to 100 bytes gets the same refusal as a table of another model.
        QTest::newRow("short, zero tag")
            << "short"
            << "This default table is not PX520." << static_cast<int>(MessageKind::Plain);
        // A folder named default.tbl cannot be read, and this is reported with an exclamation
        // icon.
        QTest::newRow("unreadable")
            << "folder"
            << "Open default.tbl error!" << static_cast<int>(MessageKind::Exclamation);
    }
    void defaultTableOfAnotherModelOrUnreadableIsRefused() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QByteArray table = bytesOf(shownTable());
        // Five bytes of the tag are replaced with another model's name.
        table.replace(field::VersionTag, 5, "PX521");
        WindowFixture f([&kind, &table](const QDir& dir) {
            if (kind == "other") {
                writeFile(dir.filePath("default.tbl"), table);
            } else if (kind == "short") {
                writeFile(dir.filePath("default.tbl"), table.left(100));
            } else {
                // Creates a directory under the table's name, so that the read fails.
                dir.mkdir("default.tbl");
            }
        });
        // After the board search.
        QCOMPARE(f.startUpTexts(), (QStringList{kBoardNotResponding, message}));
        QCOMPARE(static_cast<int>(f.startUpMessages.back().kind), icon);
        // The built-in defaults stay.
        const ConfigImage shown = f.image();
        // A second, plain fixture supplies the built-in defaults for comparison.
        WindowFixture plain;
        QVERIFY(shown == plain.image());
    }

    void exitClosesTheWindow() {
        WindowFixture f;
        // Ctrl+E runs Exit, which hides the window.
        QTest::keyClick(&f.window(), Qt::Key_E, Qt::ControlModifier);
        f.settle();
        QVERIFY(!f.window().isVisible());
    }

    // px520 FILE.tbl: the file is opened as Open opens it, after the board
    // search and in place of default.tbl, and Save writes to it.
    void tableFileNamedAtStartReplacesTheDefaultTable() {
        ConfigImage table = shownTable();
        ConfigImage other = table;
        // The two files differ only in RFDelay, so the edit's text shows which one was loaded: 44
        // from shop.tbl, 55 from default.tbl.
        other[field::RFDelay] = 55;
        WindowFixture f(
            [&](const QDir& dir) {
                writeFile(dir.filePath("default.tbl"), bytesOf(other));
                writeFile(dir.filePath("shop.tbl"), bytesOf(table));
            },
            {{"ttyNONE0", ""}}, QStringLiteral("shop.tbl"));
        QCOMPARE(f.startUpTexts(), QStringList{kBoardNotResponding});
        QVERIFY(f.image() == table);
        QCOMPARE(f.edit("edtRFDelay")->text(), QStringLiteral("44"));
        // The file named at start becomes the name that Save writes to.
        QCOMPARE(f.window().currentSaveFileName(), QStringLiteral("shop.tbl"));

        f.image()[field::Squelch] = 3;
        f.find<QAction>("SaveS1")->trigger();
        QCOMPARE(readFile(f.workFolder().filePath("shop.tbl")), bytesOf(f.image()));
        // Saving leaves default.tbl untouched.
        QCOMPARE(readFile(f.workFolder().filePath("default.tbl")), bytesOf(other));
    }

    void unreadableTableFileNamedAtStartLeavesTheDefaultImage() {
        WindowFixture f(
            [](const QDir& dir) { writeFile(dir.filePath("default.tbl"), bytesOf(shownTable())); },
            {{"ttyNONE0", ""}}, QStringLiteral("missing.tbl"));
        // A start file that cannot be opened reports "Open Error!" after the board message.
        QCOMPARE(f.startUpTexts(), (QStringList{kBoardNotResponding, "Open Error!"}));
        QCOMPARE(static_cast<int>(f.startUpMessages.back().kind),
                 static_cast<int>(MessageKind::Exclamation));
        QCOMPARE(f.window().currentSaveFileName(), QStringLiteral("default.tbl"));
        // The image equals a plain window's defaults, not default.tbl's contents: even though
        // default.tbl exists, it is not loaded in place of the failed start file.
        const ConfigImage shown = f.image();
        WindowFixture plain;
        QVERIFY(shown == plain.image());
    }
};

// Expands to main(): the tool's application object, settings kept in a temporary folder, an
// optional language from PX520_TEST_LANGUAGE, and then QTest runs this class.
PX520_GUI_TEST_MAIN(WindowTest)

#include "WindowTest.moc"
