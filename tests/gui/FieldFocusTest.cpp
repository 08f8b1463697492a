// The editing convention's focus handling on a small window of byte fields:
// one message per refused entry, none for switching applications, no loop
// between fields and no hang on close.

#include "WindowFixture.h"

#include "window/FieldFocus.h"
#include "rules/KeyFilters.h"
#include "rules/NumberRules.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <stdexcept>

namespace {

// Three byte fields, a plain edit and the focus sink, wired as the main
// window wires its byte edits.
class ByteFieldsWindow : public QWidget {
public:
    // The constructor's initializer list builds the sink before the FieldFocus that takes it by
    // reference. Members are created in declaration order, so sink has to stay declared above
    // focus.
    explicit ByteFieldsWindow(Messages& messages)
        : sink(new QLineEdit(this)), focus(*this, *sink, messages) {
        auto* layout = new QVBoxLayout(this);
        // Each field starts by showing its stored value. The entry handler empties the field, so
        // an entry begins from nothing. The exit handler checks the text against the stored slot
        // of that same index.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            fields[i] = new TEdit(this);
            fields[i]->setObjectName(QStringLiteral("field%1").arg(i));
            fields[i]->setText(QString::number(stored[i]));
            layout->addWidget(fields[i]);
            focus.watch(
                fields[i], [](TEdit* e) { e->clear(); }, [this, i](TEdit* e) { exit(e, i); });
            // Every key typed in a byte field goes through keyPress first, and keyPress can change
            // the key through the reference.
            fields[i]->setHandlers([this](TEdit* e, char32_t& key) { keyPress(e, key); });
        }
        plain = new QLineEdit(this);
        layout->addWidget(plain);
        // The sink sits in the layout at one pixel square. It can hold the focus without taking
        // any room.
        sink->setFixedSize(1, 1);
        layout->addWidget(sink);
    }

    // A key that wholeNumberKey classes as EndEntry, such as Return in the enter row, is zeroed
    // through the reference. The field is then checked where it stands. Only when exitInPlace
    // returns false does the focus move on to the sink.
    void keyPress(TEdit* e, char32_t& key) {
        if (wholeNumberKey(key) == KeyDecision::EndEntry) {
            key = 0;
            if (!focus.exitInPlace(e)) {
                focus.focusToSink();
            }
        }
    }
    // exitRuns counts every check of every field, which lets a test prove that a check never ran.
    // An empty field shows its stored value again. An accepted one stores the value but leaves the
    // text as typed, so "007" stores 7. Anything else is refused.
    void exit(TEdit* e, std::size_t i) {
        ++exitRuns;
        const ExitResult r = byteExit(e->text().toStdString());
        if (r.kind == ExitKind::Empty) {
            e->setText(QString::number(stored[i]));
        } else if (r.kind == ExitKind::Accepted) {
            stored[i] = r.value;
        } else {
            // refuse shows the one message the tests count and hands the focus back to e, which
            // re-enters it and empties it.
            focus.refuse(e, MessageKind::Exclamation, QStringLiteral("PX520"),
                         QString::fromStdString(r.message.text()));
        }
    }

    std::array<TEdit*, 3> fields{};
    // These starting values are what the tests expect to see restored: 15, 1 and 35.
    std::array<int, 3> stored{15, 1, 35};
    QLineEdit* plain = nullptr;
    QLineEdit* sink;
    FieldFocus focus;
    int exitRuns = 0;
};

// This is the refusal text the tests expect when the entry is 256.
const QString kRange = QStringLiteral("Please insert a number between 0 to 255");

} // namespace

class FieldFocusTest : public QObject {
    Q_OBJECT

    RecordingMessages messages;
    // The window is rebuilt by init for each test. It is held by pointer so a close test can
    // destroy it halfway through.
    std::unique_ptr<ByteFieldsWindow> window;

    TEdit* field(std::size_t i) { return window->fields[i]; }
    // The click moves the focus, which runs the entry handler. settle lets the resulting events be
    // handled before the test looks.
    void enter(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        WindowFixture::settle();
    }
    void type(QWidget* w, const QString& text) {
        QTest::keyClicks(w, text);
        WindowFixture::settle();
    }
    void key(QWidget* w, Qt::Key k) {
        QTest::keyClick(w, k);
        WindowFixture::settle();
    }

private slots:
    // The recorded messages are cleared because the recorder is a member shared across tests. The
    // wait for an active window ensures that clicks and keys really move the focus.
    void init() {
        messages.shown.clear();
        window = std::make_unique<ByteFieldsWindow>(messages);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    // Tab on the emptied field takes the Empty exit, so "15" comes back. Field 1 is then entered,
    // which empties it, and no message is shown.
    void enteringEmptiesAndLeavingEmptyShowsTheStoredValue() {
        enter(field(0));
        QCOMPARE(field(0)->text(), QString());
        key(field(0), Qt::Key_Tab);
        QCOMPARE(field(0)->text(), QStringLiteral("15"));
        QCOMPARE(QApplication::focusWidget(), field(1));
        QCOMPARE(field(1)->text(), QString());
        QVERIFY(messages.shown.empty());
    }

    void acceptedValueIsStoredAndTheNextFieldEntered() {
        enter(field(0));
        type(field(0), QStringLiteral("007"));
        key(field(0), Qt::Key_Tab);
        QCOMPARE(window->stored[0], 7);
        QCOMPARE(field(0)->text(), QStringLiteral("007"));
        QCOMPARE(QApplication::focusWidget(), field(1));
        QVERIFY(messages.shown.empty());
    }

    // Every way of leaving a field with 256 in it: exactly one message, the
    // field has the focus again, emptied as a new entry, nothing stored.
    void refusedValueGivesOneMessageAndTheFocusBack_data() {
        // Each row names one way of leaving field 1: by key, by click on a watched or unwatched
        // widget, by the sink, or by Enter in place.
        QTest::addColumn<QString>("how");
        QTest::newRow("Tab") << "tab";
        QTest::newRow("Backtab") << "backtab";
        QTest::newRow("click on the next field") << "click";
        QTest::newRow("click on a plain edit") << "plain";
        QTest::newRow("focus sink") << "sink";
        QTest::newRow("Enter") << "enter";
    }
    void refusedValueGivesOneMessageAndTheFocusBack() {
        QFETCH(QString, how);
        enter(field(1));
        type(field(1), QStringLiteral("256"));
        if (how == "tab") {
            key(field(1), Qt::Key_Tab);
        } else if (how == "backtab") {
            key(field(1), Qt::Key_Backtab);
        } else if (how == "click") {
            enter(field(2));
        } else if (how == "plain") {
            enter(window->plain);
        } else if (how == "sink") {
            // This calls the same move that keyPress makes when exitInPlace returns false.
            window->focus.focusToSink();
        } else {
            key(field(1), Qt::Key_Return);
        }
        // The check on leaving is deferred, so it has to be run before the message and the focus
        // are compared.
        WindowFixture::runDeferredWork();
        QCOMPARE(messages.texts(), QStringList{kRange});
        QCOMPARE(messages.shown.front().kind, MessageKind::Exclamation);
        QCOMPARE(QApplication::focusWidget(), field(1));
        // The refused 256 is never stored, so field 1 keeps the stored value 1.
        QCOMPARE(window->stored[1], 1);
        // Enter keeps the text (the focus never left); the others re-enter.
        QCOMPARE(field(1)->text(), how == "enter" ? QStringLiteral("256") : QString());
        // The field the user went for was never entered, so never emptied.
        QCOMPARE(field(2)->text(), QStringLiteral("35"));
        // Field 0 was neither entered nor left, so it still shows its stored value.
        QCOMPARE(field(0)->text(), QStringLiteral("15"));

        // Leaving it empty now shows the stored value, with no second message.
        if (how == "enter") {
            // The enter row still holds 256. Clearing it makes the Tab below an Empty exit rather
            // than a second refusal.
            field(1)->clear();
        }
        key(field(1), Qt::Key_Tab);
        WindowFixture::runDeferredWork();
        QCOMPARE(messages.shown.size(), std::size_t{1});
        QCOMPARE(field(1)->text(), QStringLiteral("1"));
    }

    // Two refused fields in a row do not hand the focus back and forth.
    void twoRefusedFieldsDoNotPingPong() {
        // 300 is refused when field 1 is clicked, and the focus returns to field 0. Because field
        // 0 was re-entered, 999 can be typed straight into it.
        enter(field(0));
        type(field(0), QStringLiteral("300"));
        enter(field(1));
        WindowFixture::runDeferredWork();
        QCOMPARE(messages.shown.size(), std::size_t{1});
        type(field(0), QStringLiteral("999"));
        enter(field(1));
        WindowFixture::runDeferredWork();
        QCOMPARE(messages.shown.size(), std::size_t{2});
        QCOMPARE(QApplication::focusWidget(), field(0));
        // Two runs means only field 0's two exits were checked. Field 1 was never entered and
        // left, so the focus did not bounce between the fields.
        QCOMPARE(window->exitRuns, 2);
    }

    void switchingToAnotherWindowAndBackIsNoEntryOrExit() {
        enter(field(0));
        type(field(0), QStringLiteral("256"));
        // The stealing window lives on the stack and goes away when this test returns.
        QWidget other;
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Losing and regaining activation must run no exit, so 256 stays in field 0 with no
        // message and no check.
        WindowFixture::runDeferredWork();
        QVERIFY(messages.shown.empty());
        QCOMPARE(window->exitRuns, 0);
        QCOMPARE(QApplication::focusWidget(), field(0));
        QCOMPARE(field(0)->text(), QStringLiteral("256"));
    }

    void closingWithARefusedValueNeitherHangsNorReports() {
        enter(field(0));
        type(field(0), QStringLiteral("256"));
        // Closing and then destroying the window with 256 in a field must show nothing. Any
        // deferred work is run only after the window is gone.
        window->close();
        window.reset();
        WindowFixture::runDeferredWork();
        QVERIFY(messages.shown.empty());
    }

    void closingWhileTheCheckIsPendingNeitherHangsNorReports() {
        enter(field(0));
        type(field(0), QStringLiteral("256"));
        // A raw click without settle leaves the check queued. shutDown has to come before the
        // window is destroyed, so the queued check finds nothing to report.
        QTest::mouseClick(field(1), Qt::LeftButton); // check deferred, not run yet
        window->focus.shutDown();
        window.reset();
        WindowFixture::runDeferredWork();
        QVERIFY(messages.shown.empty());
    }

    // The application object routes an exception thrown in a slot to its messages. Both clicks are
    // counted, which shows the event loop carried on. The text comes back with a full stop added,
    // as a Stop message under the application title.
    void exceptionInAHandlerIsReportedAndTheRunGoesOn() {
        auto* app = qobject_cast<TApplication*>(QApplication::instance());
        QVERIFY(app != nullptr);
        app->setMessages(&messages);
        QPushButton button(QStringLiteral("fails"));
        int clicks = 0;
        QObject::connect(&button, &QPushButton::clicked, [&clicks] {
            ++clicks;
            throw std::runtime_error("Port busy");
        });
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&button, Qt::LeftButton);
        // The recorder is detached before the comparisons, so later tests do not report into it.
        app->setMessages(nullptr);
        QCOMPARE(clicks, 2);
        QCOMPARE(messages.texts(), (QStringList{"Port busy.", "Port busy."}));
        QCOMPARE(messages.shown.front().kind, MessageKind::Stop);
        QCOMPARE(messages.shown.front().caption, Messages::applicationTitle());
    }
};

PX520_GUI_TEST_MAIN(FieldFocusTest)

#include "FieldFocusTest.moc"
