// The information window: its text, that the text cannot be edited, its layout, one window at most.
#include "info_window.h"
#include "message_filter.h"
#include "single_window.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace tonvista;
using namespace tonvista::testing;

namespace {

// Finds the text area by object name; returns null if the window has none.
QPlainTextEdit *textArea(QWidget &window)
{
    return window.findChild<QPlainTextEdit *>(QStringLiteral("TextArea1"));
}

QPushButton *closeButton(QWidget &window)
{
    return window.findChild<QPushButton *>(QStringLiteral("PushButton1"));
}

// Counts the top-level widgets that are info windows, each match adding one.
int openInfoWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<InfoWindow *>(widget) != nullptr;
    return count;
}

} // namespace

class TestInfo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installOffscreenMessageFilter(); }
    void showsTheTenLines();
    void textIsReadOnly();
    void windowLayout();
    void oneWindowAtMost();
};

// Compares the text line by line with the ten expected lines.
void TestInfo::showsTheTenLines()
{
    InfoWindow window;
    const QStringList expected = {
        "Tonvista 0.7",
        "==============",
        "",
        "Tonvista shows you the most used guitar scales. The red dot is the root of the scale and the rest of "
        "the notes a green.",
        "You can also play and print a scale.",
        "",
        "",
        "Requirements:",
        "Qt 6",
        "Timidity++ (for playing scales)",
    };
    QVERIFY(textArea(window));
    const QString text = textArea(window)->toPlainText();
    QCOMPARE(text.split('\n'), expected);
    // A trailing newline would add an eleventh, empty line to the split and an eleventh block.
    QVERIFY(!text.endsWith('\n'));
    QCOMPARE(textArea(window)->document()->blockCount(), 10);
}

// Types, deletes and presses Return in the focused text area, then expects the text unchanged.
void TestInfo::textIsReadOnly()
{
    InfoWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPlainTextEdit *text = textArea(window);
    const QString before = text->toPlainText();
    QVERIFY(text->isReadOnly());
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("typed"));
    QTest::keyClick(text, Qt::Key_Backspace);
    QTest::keyClick(text, Qt::Key_Delete);
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(text->toPlainText(), before);
    // Long lines wrap: the text scrolls only vertically.
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Hidden with a maximum of 0, the horizontal bar shows that long lines wrap.
    QVERIFY(!text->horizontalScrollBar()->isVisible());
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
}

void TestInfo::windowLayout()
{
    InfoWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Info"));
    // The window opens at 600 by 400, may shrink no smaller than 64 by 64, and has no maximise
    // button.
    QCOMPARE(window.size(), QSize(600, 400));
    QCOMPARE(window.minimumSize(), QSize(64, 64));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(textArea(window)->geometry(), QRect(20, 22, 560, 305));
    QVERIFY(closeButton(window));
    QCOMPARE(closeButton(window)->text(), QStringLiteral("Close"));
    QCOMPARE(closeButton(window)->geometry(), QRect(260, 352, 80, 28));
    // Reported to screen readers as a window, like the main window.
    QCOMPARE(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);

    // Resizing moves and stretches neither control.
    window.resize(900, 700);
    QTRY_COMPARE(window.size(), QSize(900, 700));
    // A resize to 10 by 10 is held at the 64 by 64 minimum. QTRY waits because the window system
    // may apply the resize later.
    window.resize(10, 10);
    QTRY_COMPARE(window.size(), QSize(64, 64));
    QCOMPARE(textArea(window)->geometry(), QRect(20, 22, 560, 305));
    QCOMPARE(closeButton(window)->geometry(), QRect(260, 352, 80, 28));
}

// openWindow returns the open info window when there is one, so a second call gives the same
// window and the count stays at 1.
void TestInfo::oneWindowAtMost()
{
    QCOMPARE(openInfoWindows(), 0);
    QPointer<InfoWindow> first = openWindow<InfoWindow>();
    first->show();
    QCOMPARE(openWindow<InfoWindow>(), first.data());
    first->show();
    QCOMPARE(openInfoWindows(), 1);

    QTest::mouseClick(closeButton(*first), Qt::LeftButton);
    // Clicking Close must destroy the window. QPointer turns null only then, and QTRY waits in
    // case the deletion is deferred.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(openInfoWindows(), 0);

    QPointer<InfoWindow> second = openWindow<InfoWindow>();
    second->show();
    QCOMPARE(openInfoWindows(), 1);
    // A window opened after the first one closed shows the full ten lines again.
    QCOMPARE(textArea(*second)->toPlainText().split('\n').size(), 10);
    second->close();
    QTRY_VERIFY(second.isNull());
}

QTEST_MAIN(TestInfo)
#include "test_info.moc"
