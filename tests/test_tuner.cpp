// The guitar tuner window: what each button plays, its layout, and that it exists once at most.
#include "message_filter.h"
#include "recording_launcher.h"
#include "single_window.h"
#include "tuner_window.h"

#include "backdrop_canvas.h"

#include <QAccessible>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace tonvista;
using namespace tonvista::testing;

namespace {

// Looks a button up by its object name, "PushButton" followed by the number. In these tests 1 to 6
// are the strings from low E to high e and 7 is Close. Returns nullptr when no such child exists,
// so a test that clicks it checks it first or relies on an earlier check.
QPushButton *button(QWidget &window, int number)
{
    return window.findChild<QPushButton *>(QStringLiteral("PushButton%1").arg(number));
}

// Counts every top-level widget that is a TunerWindow, hidden or shown. qobject_cast gives nullptr
// for any other widget, so each one adds 0 or 1 through the bool. A window that has been closed
// but not yet deleted still counts, which is why closing goes through closeAndWait.
int openTunerWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<TunerWindow *>(widget) != nullptr;
    return count;
}

// Closes the window through `close` and lets Qt delete it.
void closeAndWait(QPointer<TunerWindow> window, const std::function<void()> &close)
{
    close();
    // QTRY_VERIFY keeps running the event loop until the pointer goes null, so a pending deferred
    // delete gets to run. It fails after its timeout if the window is never destroyed.
    QTRY_VERIFY(window.isNull());
}

} // namespace

class TestTuner : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installOffscreenMessageFilter(); }
    void stringButtons_data();
    void stringButtons();
    void pressingTwicePlaysTwice();
    void windowLayout();
    void controlsStayPutWhenResized();
    void closeButtonCloses();
    void oneWindowAtMost();
};

void TestTuner::stringButtons_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("file");

    // Each row gives a button's number, its caption, its exact geometry in the window and the tone
    // file it must play, relative to the data folder.
    QTest::newRow("low E") << 1 << "E" << QRect(235, 40, 80, 27) << "midi/tuner/e.mid";
    QTest::newRow("A") << 2 << "A" << QRect(235, 90, 80, 28) << "midi/tuner/a.mid";
    QTest::newRow("D") << 3 << "D" << QRect(235, 140, 80, 28) << "midi/tuner/d.mid";
    QTest::newRow("G") << 4 << "G" << QRect(235, 190, 80, 28) << "midi/tuner/g.mid";
    QTest::newRow("B") << 5 << "B" << QRect(235, 240, 80, 28) << "midi/tuner/b.mid";
    QTest::newRow("high e") << 6 << "e" << QRect(235, 290, 80, 28) << "midi/tuner/ehigh.mid";
}

void TestTuner::stringButtons()
{
    QFETCH(int, number);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(QString, file);

    RecordingLauncher launcher;
    TunerWindow window(launcher);
    window.show();
    QPushButton *string = button(window, number);
    QVERIFY(string);
    QCOMPARE(string->text(), caption);
    QCOMPARE(string->geometry(), geometry);

    QTest::mouseClick(string, Qt::LeftButton);
    // A single click starts exactly one player process; a second start here would mean the click
    // was handled twice.
    QCOMPARE(launcher.starts.size(), 1);
    QCOMPARE(launcher.starts[0].program, QStringLiteral("timidity"));
    QCOMPARE(launcher.starts[0].arguments, QStringList{file});
    // The file path is relative, so the player finds it only when started in the data folder.
    QCOMPARE(launcher.starts[0].workingDirectory, dataDirectory());
    // The build puts the tone where the player, started in the data folder, looks for it.
    QVERIFY2(QDir(dataDirectory()).exists(file), qPrintable(file));
    // Playing a tone leaves the tuner open.
    QVERIFY(window.isVisible());
}

void TestTuner::pressingTwicePlaysTwice()
{
    RecordingLauncher launcher;
    TunerWindow window(launcher);
    window.show();
    // The same button pressed twice starts two players, and starts are recorded in click order;
    // nothing is merged or skipped.
    QTest::mouseClick(button(window, 2), Qt::LeftButton);
    QTest::mouseClick(button(window, 2), Qt::LeftButton);
    QTest::mouseClick(button(window, 6), Qt::LeftButton);
    QCOMPARE(launcher.starts.size(), 3);
    QCOMPARE(launcher.starts[0].arguments, QStringList{"midi/tuner/a.mid"});
    QCOMPARE(launcher.starts[1].arguments, QStringList{"midi/tuner/a.mid"});
    QCOMPARE(launcher.starts[2].arguments, QStringList{"midi/tuner/ehigh.mid"});
}

void TestTuner::windowLayout()
{
    RecordingLauncher launcher;
    TunerWindow window(launcher);
    QVERIFY(!window.isVisible()); // made hidden; showing it is the caller's step
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Guitar Tuner"));
    QCOMPARE(window.size(), QSize(400, 400));
    QCOMPARE(window.minimumSize(), QSize(64, 64));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);

    auto *canvas = window.findChild<BackdropCanvas *>(QStringLiteral("Canvas1"));
    QVERIFY(canvas);
    // The canvas has exactly the size of its picture, so the picture is drawn unscaled.
    QCOMPARE(canvas->geometry(), QRect(20, 40, 133, 292));
    QCOMPARE(canvas->backdrop().size(), QSize(133, 292));
    QCOMPARE(canvas->focusPolicy(), Qt::NoFocus);
    // The picture shows: its middle, where the strings run down the neck, is not the window's colour.
    const QImage shown = canvas->grab().toImage();
    QCOMPARE(shown.pixelColor(66, 200), canvas->backdrop().toImage().pixelColor(66, 200));
    QVERIFY(shown.pixelColor(66, 200) != window.palette().color(QPalette::Window));

    QPushButton *close = button(window, 7);
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QCOMPARE(close->geometry(), QRect(160, 352, 80, 28));

    // Tab goes E, A, D, G, B, e, Close; Return, Enter and Escape press no button. Shortcuts act
    // only in the active window.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget *focus = button(window, 1);
    // From each button the focus chain is walked past widgets that take no Tab focus, such as the
    // NoFocus canvas. The next one that does take it must be the next button number.
    for (int number = 2; number <= 7; ++number) {
        do {
            focus = focus->nextInFocusChain();
        } while (!(focus->focusPolicy() & Qt::TabFocus));
        QCOMPARE(focus, button(window, number));
    }
    for (int number = 1; number <= 7; ++number) {
        QPushButton *focused = button(window, number);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Return);
        QTest::keyClick(focused, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(focused, Qt::Key_Escape);
        // A button pressed by its shortcut clicks only when its pressed look has been seen.
        QTest::qWait(250);
        const QString keysOn = QStringLiteral("keys pressed on %1").arg(focused->text());
        // None of the three keys on any button may start a tone or close the window.
        QVERIFY2(launcher.starts.isEmpty(), qPrintable(keysOn));
        QVERIFY2(window.isVisible(), qPrintable(keysOn));
    }

    // Reported to screen readers as a window, like the main window.
    QCOMPARE(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);
}

void TestTuner::controlsStayPutWhenResized()
{
    RecordingLauncher launcher;
    TunerWindow window(launcher);
    window.show();
    QList<QRect> before;
    const auto controls = window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // The count of eight direct children pins the set compared after resizing. The list is taken
    // once, so index i names the same control before and after.
    QCOMPARE(controls.size(), 8);
    for (QWidget *control : controls)
        before << control->geometry();
    window.resize(700, 560);
    QTRY_COMPARE(window.size(), QSize(700, 560));
    window.resize(10, 10);
    // A request for 10 by 10 is held at the 64 by 64 minimum size.
    QTRY_COMPARE(window.size(), QSize(64, 64));
    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(controls[i]->geometry(), before[i]);
}

void TestTuner::closeButtonCloses()
{
    RecordingLauncher launcher;
    QPointer<TunerWindow> window = openWindow<TunerWindow>(launcher);
    window->show();
    closeAndWait(window, [&] { QTest::mouseClick(button(*window, 7), Qt::LeftButton); });
    // After Close no TunerWindow remains at all, not even a hidden one.
    QCOMPARE(openTunerWindows(), 0);
    QVERIFY(launcher.starts.isEmpty());
}

void TestTuner::oneWindowAtMost()
{
    RecordingLauncher launcher;
    QCOMPARE(openTunerWindows(), 0);
    QPointer<TunerWindow> first = openWindow<TunerWindow>(launcher);
    first->show();
    // A second openWindow while the first exists returns that same window instead of making
    // another.
    QCOMPARE(openWindow<TunerWindow>(launcher), first.data());
    first->show();
    QCOMPARE(openTunerWindows(), 1);

    // Closed by its title bar's close box, it is gone; the next one is new and works as before.
    closeAndWait(first, [&] { first->close(); });
    QPointer<TunerWindow> second = openWindow<TunerWindow>(launcher);
    second->show();
    QCOMPARE(openTunerWindows(), 1);
    // The new window again shows its picture at full size.
    QCOMPARE(second->findChild<BackdropCanvas *>(QStringLiteral("Canvas1"))->backdrop().size(), QSize(133, 292));
    QTest::mouseClick(button(*second, 1), Qt::LeftButton);
    QCOMPARE(launcher.starts.size(), 1);
    QCOMPARE(launcher.starts[0].arguments, QStringList{"midi/tuner/e.mid"});
    closeAndWait(second, [&] { second->close(); });
}

QTEST_MAIN(TestTuner)
#include "test_tuner.moc"
