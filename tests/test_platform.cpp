// The layer over Qt: pictures read once, one window per class, a canvas whose marks stay.
#include "backdrop_canvas.h"
#include "resource_picture.h"
#include "single_window.h"

#include <QTest>

using namespace tonvista;

namespace {

class SomeWindow : public QWidget {
    Q_OBJECT
};

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void picturesAreReadOnceAndShared();
    void aMissingPictureIsNullAndLookedForAgain();
    void oneWindowPerClassAndANewOneAfterClosing();
    void marksStayUntilErased();
};

void TestPlatform::picturesAreReadOnceAndShared()
{
    const QPixmap first = yellowfretboard1();
    QVERIFY(!first.isNull());
    QCOMPARE(first.size(), QSize(1031, 169));
    QCOMPARE(yellowfretboard1().cacheKey(), first.cacheKey());
}

void TestPlatform::aMissingPictureIsNullAndLookedForAgain()
{
    QVERIFY(resourcePicture(QStringLiteral("nosuchpicture.png")).isNull());
    QVERIFY(resourcePicture(QStringLiteral("nosuchpicture.png")).isNull());
}

void TestPlatform::oneWindowPerClassAndANewOneAfterClosing()
{
    QCOMPARE(findWindow<SomeWindow>(), nullptr);
    SomeWindow *first = openWindow<SomeWindow>();
    first->show();
    QCOMPARE(openWindow<SomeWindow>(), first);
    first->hide();
    QCOMPARE(findWindow<SomeWindow>(), first); // hidden is still open
    QPointer<SomeWindow> closed = first;
    first->close();
    QTRY_VERIFY(closed.isNull());
    SomeWindow *second = openWindow<SomeWindow>();
    QVERIFY(second);
    QCOMPARE(findWindow<SomeWindow>(), second);
    delete second;
}

void TestPlatform::marksStayUntilErased()
{
    BackdropCanvas canvas;
    QPixmap backdrop(40, 20);
    backdrop.fill(Qt::yellow);
    canvas.setBackdrop(backdrop);
    canvas.resize(40, 20);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    canvas.drawMarks([](QPainter &p) { p.fillRect(0, 0, 10, 10, Qt::red); });
    canvas.repaint();
    QCOMPARE(canvas.grab().toImage().pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(canvas.grab().toImage().pixelColor(30, 15), QColor(Qt::yellow));
    canvas.erase();
    QCOMPARE(canvas.grab().toImage().pixelColor(5, 5), QColor(Qt::yellow));
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
