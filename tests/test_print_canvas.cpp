// The print canvas and the print window on their own: the grid, the print marks, the layout.
#include "canvas_demo.h"
#include "dark_palette.h"
#include "print_window.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

using namespace tonvista;

namespace {

// kBlack and kWhite are 24-bit values with no alpha byte, so they are only ever compared against
// colour(), which strips alpha.
constexpr QRgb kBlack = 0x000000, kWhite = 0xFFFFFF;

// Masks off the alpha byte so a pixel read from an opaque image compares equal to kBlack or kWhite
// whatever its alpha.
QRgb colour(const QImage &image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// Every mark box on paper: left 50 at fret 0, else 25 + 50f; top 50 + 30s, high E first.
QRect box(int string, int fret) { return {fret == 0 ? 50 : 25 + 50 * fret, 50 + 30 * string, 20, 20}; }

// A disc passes only if the 13×13 block around the centre is solid black and two corners, one
// pixel in, are white. For box(0, 0) = {50, 50, 20, 20} the centre is (59, 59), so x and y run
// 53..65 and the corners sampled are (51, 51) and (68, 68). A filled square fails the corner test,
// and an empty outline fails the centre test.
bool isDisc(const QImage &image, const QRect &b)
{
    const QPoint c = b.center();
    for (int dy = -6; dy <= 6; ++dy) {
        for (int dx = -6; dx <= 6; ++dx) {
            if (colour(image, c.x() + dx, c.y() + dy) != kBlack)
                return false;
        }
    }
    // A disc leaves the box's corners to the paper.
    return colour(image, b.left() + 1, b.top() + 1) == kWhite && colour(image, b.right() - 1, b.bottom() - 1) == kWhite;
}

// For a 20-wide QRect, right() and bottom() are left + 19 and top + 19, so the 20 steps cover each
// full side. A box of another size would only be checked along its first 20 pixels.
bool hasBlackOutline(const QImage &image, const QRect &b)
{
    for (int i = 0; i < 20; ++i) {
        if (colour(image, b.left() + i, b.top()) != kBlack || colour(image, b.left() + i, b.bottom()) != kBlack ||
            colour(image, b.left(), b.top() + i) != kBlack || colour(image, b.right(), b.top() + i) != kBlack)
            return false;
    }
    return true;
}

// An empty square: a black outline around nothing but paper.
bool isEmptySquare(const QImage &image, const QRect &b)
{
    // Checks the outline first, then the 18×18 interior.
    if (!hasBlackOutline(image, b))
        return false;
    // Rows top + 1 to bottom − 1, so string lines or the nut crossing the box must have been
    // erased to pass.
    for (int y = b.top() + 1; y < b.bottom(); ++y) {
        for (int x = b.left() + 1; x < b.right(); ++x) {
            if (colour(image, x, y) != kWhite)
                return false;
        }
    }
    return true;
}

// No mark: above the string line the box is paper.
bool isUnmarked(const QImage &image, const QRect &b)
{
    // Both samples sit 3 px below the box top. The string line runs at top + 10 and, at fret 0,
    // the nut at x 60 (the centre x is 59), so bare grid reads as unmarked. Only a mark reaching
    // that high fails.
    return colour(image, b.center().x(), b.top() + 3) == kWhite && colour(image, b.left() + 3, b.top() + 3) == kWhite;
}

// Reference picture of a fresh canvas with only the grid. The test slot of the same name calls it
// as ::gridAlone.
QImage gridAlone()
{
    CanvasDemo canvas;
    canvas.printdiagram();
    return canvas.picture();
}

} // namespace

// QTest runs each private slot in turn. A slot ending in _data supplies the rows for the slot of
// the same name.
class TestPrintCanvas : public QObject {
    Q_OBJECT

private slots:
    void gridAlone();
    void marksAtTheirPositions_data();
    void marksAtTheirPositions();
    void marksOverEachOther_data();
    void marksOverEachOther();
    void clearBlanksThePicture();
    void canvasShowsThePicture();
    void printWindowLayout();
    void paperShowsTheWholeNotesLabel();
    void printWindowTextStaysBlackUnderADarkPalette();
};

void TestPrintCanvas::gridAlone()
{
    CanvasDemo canvas;
    // A fresh canvas must already hold an image, all grey-valued and white in the middle.
    QVERIFY(QImage(canvas.picture()).allGray()); // blank and white before anything is drawn
    QCOMPARE(colour(canvas.picture(), 400, 200), kWhite);
    canvas.printdiagram();
    const QImage picture = canvas.picture();
    // The picture is a fixed 800×400 whatever the widget size.
    QCOMPARE(picture.size(), QSize(800, 400));

    // Rows and columns collect only full grid lines, found by counting black pixels.
    QList<int> rows, columns;
    for (int y = 0; y < picture.height(); ++y) {
        int black = 0;
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = colour(picture, x, y);
            // Only pure black or white is allowed, so any antialiased grey edge fails here.
            QVERIFY2(c == kBlack || c == kWhite, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            if (c == kBlack) {
                // All ink must lie inside the grid's bounding box, 60..660 by 60..210.
                QVERIFY2(x >= 60 && x <= 660 && y >= 60 && y <= 210,
                         qPrintable(QStringLiteral("ink outside the grid at %1,%2").arg(x).arg(y)));
                ++black;
            }
        }
        // 601 = 660 − 60 + 1, a full horizontal line. A row between lines holds only the 13 fret
        // crossings, so it never reaches this count.
        if (black == 601)
            rows << y;
    }
    for (int x = 0; x < picture.width(); ++x) {
        int black = 0;
        for (int y = 0; y < picture.height(); ++y)
            black += colour(picture, x, y) == kBlack;
        // 151 = 210 − 60 + 1, a full vertical line.
        if (black == 151)
            columns << x;
    }
    QCOMPARE(rows, (QList<int>{60, 90, 120, 150, 180, 210}));
    QCOMPARE(columns, (QList<int>{60, 110, 160, 210, 260, 310, 360, 410, 460, 510, 560, 610, 660}));
    // Nothing but those lines: between them the grid is paper.
    for (int y = 61; y < 210; ++y) {
        for (int x = 61; x < 660; ++x) {
            if (!rows.contains(y) && !columns.contains(x))
                QCOMPARE(colour(picture, x, y), kWhite);
        }
    }

    // Drawing the grid again must change nothing.
    canvas.printdiagram();
    QCOMPARE(canvas.picture(), picture);
}

void TestPrintCanvas::marksAtTheirPositions_data()
{
    QTest::addColumn<QString>("marker");
    // Top-left corners of the boxes the marker fills, in any order.
    QTest::addColumn<QList<QPoint>>("boxes");
    // Each point is a box's top-left. For example, {525, 200} is string 5 (50 + 30·5) at fret 10
    // (25 + 50·10), and {50, 140} is string 3 at fret 0.
    QTest::newRow("printd") << "printd"
                            << QList<QPoint>{{525, 200}, {275, 170}, {625, 140}, {50, 140}, {375, 110}, {175, 80}, {525, 50}};
    // A root variant covers the same boxes as its plain marker; only the mark's shape differs.
    QTest::newRow("printdroot") << "printdroot"
                                << QList<QPoint>{{525, 200}, {275, 170}, {625, 140}, {50, 140}, {375, 110}, {175, 80}, {525, 50}};
    QTest::newRow("printe") << "printe"
                            << QList<QPoint>{{50, 50}, {625, 50}, {275, 80}, {475, 110}, {125, 140}, {375, 170}, {50, 200}, {625, 200}};
    QTest::newRow("printeroot") << "printeroot"
                                << QList<QPoint>{{50, 50}, {625, 50}, {275, 80}, {475, 110}, {125, 140}, {375, 170}, {50, 200}, {625, 200}};
    QTest::newRow("printc") << "printc"
                            << QList<QPoint>{{425, 50}, {75, 80}, {275, 110}, {525, 140}, {175, 170}, {425, 200}};
    QTest::newRow("printgisroot") << "printgisroot"
                                  << QList<QPoint>{{225, 50}, {475, 80}, {75, 110}, {325, 140}, {575, 170}, {225, 200}};
    QTest::newRow("printb") << "printb"
                            << QList<QPoint>{{375, 50}, {50, 80}, {625, 80}, {225, 110}, {475, 140}, {125, 170}, {375, 200}};
}

void TestPrintCanvas::marksAtTheirPositions()
{
    QFETCH(QString, marker);
    QFETCH(QList<QPoint>, boxes);
    // parseMarker must accept every name in the data, including the "root" suffix.
    const auto parsed = parseMarker(marker.toStdString());
    QVERIFY(parsed);

    CanvasDemo canvas;
    canvas.printdiagram();
    canvas.print(*parsed);
    const QImage picture = canvas.picture();
    int marked = 0;
    // All 6 × 13 boxes are checked, so a stray mark anywhere fails as well as a missing one.
    for (int string = 0; string < 6; ++string) {
        for (int fret = 0; fret <= 12; ++fret) {
            const QRect b = box(string, fret);
            const QString where = QStringLiteral("string %1 fret %2").arg(string).arg(fret);
            if (boxes.contains(b.topLeft())) {
                // A root square erases the grid inside it: the string line and, at fret 0, the nut.
                QVERIFY2(parsed->root ? isEmptySquare(picture, b) : isDisc(picture, b), qPrintable(where));
                ++marked;
            } else {
                QVERIFY2(isUnmarked(picture, b), qPrintable(where));
            }
        }
    }
    // marked counts matched grid boxes. A listed point that is no box, or one listed twice, makes
    // this differ from boxes.size().
    QCOMPARE(marked, boxes.size());

    // Printing the same marker twice leaves the picture unchanged.
    canvas.print(*parsed);
    QCOMPARE(canvas.picture(), picture);
}

void TestPrintCanvas::marksOverEachOther_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("discInside"); // else an empty square
    // The second marker drawn decides what remains. A root square drawn last wipes the disc under
    // it back to an empty square.
    QTest::newRow("root over note") << "printa" << "printaroot" << false;
    // A note drawn last puts its disc inside the root's outline without erasing it.
    QTest::newRow("note over root") << "printaroot" << "printa" << true;
}

void TestPrintCanvas::marksOverEachOther()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, discInside);
    CanvasDemo canvas;
    canvas.printdiagram();
    canvas.print(*parseMarker(first.toStdString()));
    canvas.print(*parseMarker(second.toStdString()));
    const QImage picture = canvas.picture();
    // A: high E 5, B 10, G 2, D 7, A 0 and 12, low E 5.
    for (const QRect &b : {box(0, 5), box(1, 10), box(2, 2), box(3, 7), box(4, 0), box(4, 12), box(5, 5)}) {
        if (discInside) {
            QVERIFY(hasBlackOutline(picture, b));
            QCOMPARE(colour(picture, b.center().x(), b.center().y()), kBlack);
            // Two pixels in from the corner lies inside the outline but outside the disc. That
            // tells a disc in a square from a filled square.
            QCOMPARE(colour(picture, b.left() + 2, b.top() + 2), kWhite);
        } else {
            QVERIFY(isEmptySquare(picture, b));
        }
    }
}

void TestPrintCanvas::clearBlanksThePicture()
{
    CanvasDemo canvas;
    canvas.printdiagram();
    // {C, true} is a root mark and {G, false} a plain one, the bool matching the root flag parsed
    // from marker names.
    canvas.print({C, true});
    canvas.print({G, false});
    canvas.clear();
    // The expected blank is an 800×400 RGB32 image filled white.
    QImage blank(800, 400, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QCOMPARE(canvas.picture(), blank);
    canvas.printdiagram();
    // After clear the grid draws exactly as on a fresh canvas, so no earlier marks carry over.
    QCOMPARE(canvas.picture(), ::gridAlone());
}

void TestPrintCanvas::canvasShowsThePicture()
{
    CanvasDemo canvas;
    // The widget is sized to the picture, so the grab lines up pixel for pixel.
    canvas.resize(800, 400);
    canvas.printdiagram();
    canvas.print({Fis, true});
    canvas.print({B, false});
    // The grab is converted to RGB32 to be compared with picture().
    QCOMPARE(canvas.grab().toImage().convertToFormat(QImage::Format_RGB32), canvas.picture());
}

void TestPrintCanvas::printWindowLayout()
{
    PrintWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Untitled"));
    // The window starts at 800×400 with a minimise button and no maximise button.
    QCOMPARE(window.size(), QSize(800, 400));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The canvas fills the window from its origin.
    QCOMPARE(window.CanvasDemo1()->geometry(), QRect(0, 0, 800, 400));

    struct Expected {
        const char *name, *text;
        QRect geometry;
    };
    // String names high E at the top, fret numerals left to right under the grid.
    const Expected fixed[] = {
        {"Label6", "E", {35, 50, 20, 20}},    {"Label5", "B", {35, 80, 20, 20}},
        {"Label4", "G", {35, 116, 20, 20}},   {"Label3", "D", {35, 146, 20, 20}},
        {"Label2", "A", {35, 176, 20, 20}},   {"Label1", "E", {35, 206, 20, 20}},
        {"Label7", "III", {178, 230, 20, 20}}, {"Label8", "V", {280, 230, 20, 20}},
        {"Label9", "VII", {378, 230, 20, 20}}, {"Label10", "IX", {480, 230, 20, 20}},
        {"Label11", "XII", {629, 230, 20, 20}},
    };
    // Each label is looked up by object name among the canvas's children. Its text, geometry and
    // bold font are all fixed.
    for (const Expected &e : fixed) {
        auto *label = window.CanvasDemo1()->findChild<QLabel *>(QLatin1String(e.name));
        QVERIFY2(label, e.name);
        QCOMPARE(label->text(), QLatin1String(e.text));
        QCOMPARE(label->geometry(), e.geometry);
        QVERIFY(label->font().bold());
    }
    // The scale field is a child of the canvas, so its geometry is in canvas coordinates.
    QCOMPARE(window.scalefield()->parentWidget(), window.CanvasDemo1());
    QCOMPARE(window.scalefield()->geometry(), QRect(59, 268, 318, 40));
    QVERIFY(window.scalefield()->text().isEmpty());
    QVERIFY(window.scalefield()->font().bold());
    QCOMPARE(window.notesfield()->geometry(), QRect(59, 320, 197, 20));
    QVERIFY(window.notesfield()->text().isEmpty());
    QVERIFY(!window.notesfield()->font().bold());

    // Resizing moves and stretches nothing.
    window.resize(1000, 600);
    // After resizing to 1000×600 the canvas and notes field keep their geometry.
    QCOMPARE(window.CanvasDemo1()->geometry(), QRect(0, 0, 800, 400));
    QCOMPARE(window.notesfield()->geometry(), QRect(59, 320, 197, 20));
}

void TestPrintCanvas::paperShowsTheWholeNotesLabel()
{
    PrintWindow window;
    window.CanvasDemo1()->printdiagram();
    const QString notes = QStringLiteral("F#-G#-A#-B-C-C#-D#-E-F-F#-G#-A#-B-C-C#-D#-E-F-F#");
    window.notesfield()->setText(notes);
    window.scalefield()->setText(QStringLiteral("F# Taishikicho"));

    QImage page(800, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The painter is scoped so it ends before the page is read.
        QPainter painter(&page);
        window.paintContent(painter);
    }
    // The grid as on screen, right of the string names and above the fret numerals.
    const QRect grid(58, 0, 742, 228);
    // Everything between the string names and the fret numerals must match the canvas picture
    // exactly.
    QCOMPARE(page.copy(grid), window.CanvasDemo1()->picture().copy(grid));

    QFont font = window.notesfield()->font();
    // The font size is set in pixels from what the notes field actually resolved to, so the
    // measured advance matches the painted text.
    font.setPixelSize(QFontInfo(window.notesfield()->font()).pixelSize());
    const int advance = QFontMetrics(font).horizontalAdvance(notes);
    // The text must overrun the 197-px label by more than 40 px. Otherwise a page clipped at the
    // label's edge could still pass the check below.
    QVERIFY(advance > 197 + 40);
    int rightmostInk = -1;
    // Scans the label's 20 rows from its left edge to the page's right edge; any pixel darker than
    // grey 128 counts as ink.
    for (int y = 320; y < 340; ++y) {
        for (int x = 59; x < 800; ++x) {
            if (qGray(page.pixel(x, y)) < 128)
                rightmostInk = std::max(rightmostInk, x);
        }
    }
    // The last ink must come within 10 px of where the full text ends, well past the label's own
    // right edge at 256.
    QVERIFY2(rightmostInk >= 59 + advance - 10, qPrintable(QString::number(rightmostInk)));
    // The scale label stands in its own box, bold and large.
    int scaleInk = 0;
    // The area is the scale field's box, 59..376 by 268..307. More than 100 dark pixels means its
    // text was painted.
    for (int y = 268; y < 308; ++y) {
        for (int x = 59; x < 377; ++x)
            scaleInk += qGray(page.pixel(x, y)) < 128;
    }
    QVERIFY(scaleInk > 100);
}

void TestPrintCanvas::printWindowTextStaysBlackUnderADarkPalette()
{
    // dark stays in scope for the whole test, so the window is built, shown and grabbed while it
    // exists.
    testing::DarkPalette dark;
    PrintWindow window;
    window.scalefield()->setText(QStringLiteral("G Phrygian"));
    window.notesfield()->setText(QStringLiteral("G-G#-A#-C-D-D#-F-G"));
    window.show();
    // Waits until the window is exposed, so the grab shows painted content.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The canvas sits at the window origin, so the labels' canvas-relative geometries index this
    // grab directly.
    const QImage shown = window.grab().toImage();
    // Black ink on white paper in every label, not the desktop's light text.
    for (const QLabel *label : window.CanvasDemo1()->findChildren<QLabel *>())
        QVERIFY2(testing::darkestGrey(shown, label->geometry()) < 40, qPrintable(label->objectName()));
    // Reported to screen readers as a window, like the main window.
    QCOMPARE(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);
}

// QTEST_MAIN creates a QApplication, which the widgets here need.
QTEST_MAIN(TestPrintCanvas)
#include "test_print_canvas.moc"
