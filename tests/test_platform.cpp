// The layer over Qt: pictures read once, one window per class, a canvas whose marks stay.
#include "backdrop_canvas.h"
#include "resource_picture.h"
#include "screen_image.h"
#include "single_window.h"

#include <QPainter>
#include <QResource>
#include <QTest>

using namespace tonvista;

namespace {

// A widget class that nothing else in the program opens, so findWindow starts with none of it and
// each step below sees only the windows it made itself.
class SomeWindow : public QWidget {
    Q_OBJECT
};

// A backdrop whose every pixel differs from its neighbours, so a part copied from the wrong place shows.
QPixmap patternedBackdrop(QSize size)
{
    // RGB32 has no alpha, so every pixel is opaque. For the 48 by 36 backdrop used below, no
    // channel reaches 256 (at most 47*5 = 235, 35*7 = 245, 82*3 = 246), and neighbours differ:
    // (0,0) is (0,0,0), (1,0) is (5,0,3) and (0,1) is (0,7,3).
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 5, y * 7, (x + y) * 3));
    }
    return QPixmap::fromImage(image);
}

} // namespace

// QTest runs each private slot as a test function in the order declared. A slot ending in _data
// fills the rows for the slot of the same name, which then runs once per row.
class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void picturesAreReadOnceAndShared();
    void aMissingPictureIsNullAndLookedForAgain();
    void oneWindowPerClassAndANewOneAfterClosing();
    void windowsAreCentredButStayOnScreen_data();
    void windowsAreCentredButStayOnScreen();
    void marksStayUntilErased();
    void canvasShowsTheMarksStampedSinceTheLastErase_data();
    void canvasShowsTheMarksStampedSinceTheLastErase();
};

void TestPlatform::picturesAreReadOnceAndShared()
{
    // The two calls must return pixmaps with one cacheKey, meaning the same shared pixel data
    // rather than a second read. 1031 by 169 is the size the picture must have.
    const QPixmap first = yellowfretboard1();
    QVERIFY(!first.isNull());
    QCOMPARE(first.size(), QSize(1031, 169));
    QCOMPARE(yellowfretboard1().cacheKey(), first.cacheKey());
}

void TestPlatform::aMissingPictureIsNullAndLookedForAgain()
{
    // A missing picture is no answer to keep: once it is there, the next call finds it.
    const QString later = QStringLiteral("laterpicture.png");
    QVERIFY(resourcePicture(later).isNull());
    QVERIFY(resourcePicture(later).isNull());
    // The bundle is looked for beside the test program. Registering it makes laterpicture.png
    // readable as a resource from here on, and the two null answers above must not have been kept.
    const QString bundle = QCoreApplication::applicationDirPath() + QStringLiteral("/later_picture.rcc");
    QVERIFY(QResource::registerResource(bundle));
    const QPixmap found = resourcePicture(later);
    QVERIFY(!found.isNull());
    QCOMPARE(found.size(), QSize(133, 292));
    // Kept from then on, even after the file has gone again.
    QVERIFY(QResource::unregisterResource(bundle));
    // The cacheKey must equal that of the pixmap found above: the kept pixmap is returned without
    // a new read, and a new read would now fail.
    QCOMPARE(resourcePicture(later).cacheKey(), found.cacheKey());
}

void TestPlatform::oneWindowPerClassAndANewOneAfterClosing()
{
    // openWindow makes the window on first use and returns that same one while it exists. Hiding
    // does not end it; only closing does.
    QCOMPARE(findWindow<SomeWindow>(), nullptr);
    SomeWindow *first = openWindow<SomeWindow>();
    first->show();
    QCOMPARE(openWindow<SomeWindow>(), first);
    first->hide();
    QCOMPARE(findWindow<SomeWindow>(), first); // hidden is still open
    QPointer<SomeWindow> closed = first;
    first->close();
    // The test expects closing to destroy the window. QTRY_VERIFY keeps processing events until
    // the guarded pointer turns null, which also covers a deletion queued for the event loop.
    QTRY_VERIFY(closed.isNull());
    SomeWindow *second = openWindow<SomeWindow>();
    QVERIFY(second);
    QCOMPARE(findWindow<SomeWindow>(), second);
    // Deleted by hand so that no SomeWindow outlives this test.
    delete second;
}

// Every row follows one rule: centre in the available rectangle with halves rounded down, and on
// an axis where the window is larger than the area, pin it to the area's left or top edge. Fits:
// (1920-1087)/2 = 416.5 gives 416, and (1080-470)/2 = 305. Panel: 64+(1856-1087)/2 gives 448, and
// 32+(1048-470)/2 = 321. Too wide: x is pinned to 0 and y is (768-470)/2 = 149; on the second
// screen x is pinned to 1920.
void TestPlatform::windowsAreCentredButStayOnScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("fits") << QRect(0, 0, 1920, 1080) << QSize(1087, 470) << QPoint(416, 305);
    QTest::newRow("fits exactly") << QRect(0, 0, 1087, 470) << QSize(1087, 470) << QPoint(0, 0);
    QTest::newRow("panel on the left and top") << QRect(64, 32, 1856, 1048) << QSize(1087, 470) << QPoint(448, 321);
    QTest::newRow("too wide") << QRect(0, 0, 1024, 768) << QSize(1087, 470) << QPoint(0, 149);
    QTest::newRow("too tall") << QRect(0, 0, 1280, 400) << QSize(1087, 470) << QPoint(96, 0);
    QTest::newRow("too big, doubled scale") << QRect(0, 0, 800, 500) << QSize(2174, 940) << QPoint(0, 0);
    QTest::newRow("second screen, too wide") << QRect(1920, 0, 1024, 768) << QSize(1087, 470) << QPoint(1920, 149);
}

void TestPlatform::windowsAreCentredButStayOnScreen()
{
    QFETCH(QRect, available);
    QFETCH(QSize, size);
    QFETCH(QPoint, topLeft);
    QCOMPARE(centredTopLeft(available, size), topLeft);
}

// A plain yellow 40 by 20 backdrop with the widget at the same size, so every pixel outside the 10
// by 10 red mark must read yellow.
void TestPlatform::marksStayUntilErased()
{
    BackdropCanvas canvas;
    QPixmap backdrop(40, 20);
    backdrop.fill(Qt::yellow);
    canvas.setBackdrop(backdrop);
    canvas.resize(40, 20);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    QImage mark(10, 10, QImage::Format_ARGB32_Premultiplied);
    mark.fill(Qt::red);
    canvas.stamp(mark, {{0, 0}});
    // repaint paints at once instead of waiting for the event loop, so the grab below sees the
    // stamped mark.
    canvas.repaint();
    QCOMPARE(canvas.grab().toImage().pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(canvas.grab().toImage().pixelColor(30, 15), QColor(Qt::yellow));
    // No repaint follows the erase. grab renders the widget afresh, so the mark must be gone from
    // what the canvas paints, not only from the screen.
    canvas.erase();
    QCOMPARE(canvas.grab().toImage().pixelColor(5, 5), QColor(Qt::yellow));
}

void TestPlatform::canvasShowsTheMarksStampedSinceTheLastErase_data()
{
    QTest::addColumn<bool>("erased");
    QTest::addColumn<QRect>("repainted"); // after Qt has painted what stamping and erasing asked for
    // The part rectangle, x 5 to 34 and y 4 to 12, cuts through the square at (2,2) and the disc
    // at (12,6) but misses both marks at (30,20). A partial repaint must therefore draw cut marks
    // exactly as a whole repaint would.
    QTest::newRow("marks") << false << QRect();
    QTest::newRow("marks, part repainted") << false << QRect(5, 4, 30, 9);
    QTest::newRow("erased") << true << QRect();
    QTest::newRow("erased, part repainted") << true << QRect(5, 4, 30, 9);
}

void TestPlatform::canvasShowsTheMarksStampedSinceTheLastErase()
{
    QFETCH(bool, erased);
    QFETCH(QRect, repainted);
    BackdropCanvas canvas;
    const QPixmap backdrop = patternedBackdrop({48, 36});
    canvas.setBackdrop(backdrop);
    canvas.resize(backdrop.size());
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    testing::screenImage(&canvas);

    // A red square, then a green disc on one of its places: the disc covers the square where it
    // is opaque, the square shows around it.
    QImage square(10, 10, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::red);
    QImage disc(10, 10, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    {
        QPainter painter(&disc);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::green);
        painter.drawEllipse(disc.rect());
    }
    // (30,20) gets a square and then a disc, so the stamp order decides what shows there: green
    // over red inside the disc, red at the square's corners.
    const QList<QPoint> squares = {{2, 2}, {30, 20}};
    const QList<QPoint> discs = {{30, 20}, {12, 6}};
    canvas.stamp(square, squares);
    canvas.stamp(disc, discs);
    // The expectation starts from an opaque copy of the backdrop and paints the marks in the same
    // order with QPainter's default blending. The disc's transparent corners therefore leave what
    // was beneath them.
    QImage expected = backdrop.toImage().convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        for (QPoint place : squares)
            painter.drawImage(place, square);
        for (QPoint place : discs)
            painter.drawImage(place, disc);
    }
    QCOMPARE(testing::screenImage(&canvas), expected);

    if (erased) {
        canvas.erase();
        // After an erase nothing stamped before it may come back, so the expectation falls back to
        // the bare backdrop.
        expected = backdrop.toImage().convertToFormat(QImage::Format_RGB32);
    }
    testing::screenImage(&canvas);
    // An invalid rectangle means no extra repaint. Otherwise that part is painted at once, and the
    // whole screen must still match, with the marks shown or gone as the erase decided.
    if (repainted.isValid())
        canvas.repaint(repainted);
    QCOMPARE(testing::screenImage(&canvas), expected);
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
