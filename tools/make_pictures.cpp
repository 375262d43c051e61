// Draws the program's pictures: the fretboard behind the note dots and the tuner's guitar neck.
// Run by the `pictures` target; its output is committed under resources/.
#include "fretboard.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace tonvista::fretboard;

namespace {

constexpr QSize kFretboardSize(1031, 169);
constexpr QColor kWood(214, 170, 96);
constexpr QColor kWoodGrain(196, 150, 78);
constexpr QColor kNut(246, 240, 222);
constexpr QColor kFretWire(170, 170, 178);
constexpr QColor kInlay(250, 246, 232);
constexpr QColor kString(92, 92, 100);

int dotCentreY(int string)
{
    return kStringY[string] + kDotSize / 2;
}

// The wire that closes fret `fret`, halfway between its dots and the next fret's.
int wireX(int fret)
{
    if (fret + 1 < kFrets)
        return (kFretX[fret] + kDotSize + kFretX[fret + 1]) / 2;
    return kFretX[fret] + kDotSize + 14;
}

QImage fretboard()
{
    QImage image(kFretboardSize, QImage::Format_RGB32);
    image.fill(kWood);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Grain along the neck, below the strings and clear of the numerals' strip at the bottom.
    p.setPen(QPen(kWoodGrain, 1));
    for (int y = 4; y < 150; y += 7)
        p.drawLine(0, y + (y % 3), kFretboardSize.width(), y);

    const int top = dotCentreY(0) - 8;
    const int bottom = dotCentreY(kStrings - 1) + 8;

    // Inlays in the middle of frets 3, 5, 7 and 9, a pair at 12.
    p.setPen(Qt::NoPen);
    p.setBrush(kInlay);
    const int middle = (dotCentreY(2) + dotCentreY(3)) / 2;
    for (int fret : {3, 5, 7, 9})
        p.drawEllipse(QPoint((wireX(fret - 1) + wireX(fret)) / 2, middle), 5, 5);
    const int twelve = (wireX(11) + wireX(12)) / 2;
    p.drawEllipse(QPoint(twelve, (dotCentreY(1) + dotCentreY(2)) / 2), 5, 5);
    p.drawEllipse(QPoint(twelve, (dotCentreY(3) + dotCentreY(4)) / 2), 5, 5);

    // The nut between the open strings and fret 1, then the twelve fret wires.
    p.setBrush(kNut);
    p.drawRect(QRect(wireX(0) - 4, top, 8, bottom - top));
    p.setPen(QPen(kFretWire, 3));
    for (int fret = 1; fret < kFrets; ++fret)
        p.drawLine(wireX(fret), top, wireX(fret), bottom);

    // Strings, the high E thinnest; the open strings run on left of the nut.
    for (int string = 0; string < kStrings; ++string) {
        p.setPen(QPen(kString, 1.0 + string * 0.45));
        p.drawLine(QPointF(0, dotCentreY(string)), QPointF(kFretboardSize.width(), dotCentreY(string)));
    }
    return image;
}

constexpr QSize kGuitarNeckSize(133, 292);
constexpr QColor kHeadWood(92, 52, 28);
constexpr QColor kHeadEdge(58, 32, 16);
constexpr QColor kRosewood(70, 40, 26);
constexpr QColor kMetal(206, 206, 212);
constexpr QColor kMetalEdge(120, 120, 128);
constexpr QColor kBrightString(224, 224, 230);
constexpr int kNutY = 100;
constexpr int kNeckLeft = 41;
constexpr int kNeckRight = 92;
constexpr int kHeadLeft = 22;
constexpr int kHeadRight = 111;
// Where each string crosses the nut, low E first, and the tuning post it is wound on:
// three posts a side, the outer strings on the posts nearest the nut.
constexpr int kStringAtNut[6] = {46, 54, 62, 71, 79, 87};
constexpr QPoint kPost[6] = {{36, 75}, {36, 50}, {36, 25}, {97, 25}, {97, 50}, {97, 75}};

// A guitar's head and the first frets of its neck, seen from the front, head up; the
// background stays transparent so the window's colour shows around it.
QImage guitarNeck()
{
    QImage image(kGuitarNeckSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int bottom = kGuitarNeckSize.height();

    // Tuning keys stick out of the head's sides, one for each post.
    for (const QPoint &post : kPost) {
        const bool left = post.x() < kGuitarNeckSize.width() / 2;
        const int edge = left ? kHeadLeft : kHeadRight;
        const int outer = left ? 3 : kGuitarNeckSize.width() - 4;
        p.setPen(QPen(kMetalEdge, 1));
        p.setBrush(kMetal);
        p.drawRect(QRectF(std::min(edge, outer + (left ? 8 : -8)), post.y() - 2, std::abs(edge - outer) - 8, 4));
        p.drawEllipse(QRectF(left ? outer : outer - 10, post.y() - 8, 10, 16));
    }

    // The head, wider than the neck and rounded at the top.
    QPainterPath head;
    head.moveTo(kNeckLeft, kNutY);
    head.lineTo(kHeadLeft, kNutY - 18);
    head.lineTo(kHeadLeft, 14);
    head.quadTo(kGuitarNeckSize.width() / 2.0, -6, kHeadRight, 14);
    head.lineTo(kHeadRight, kNutY - 18);
    head.lineTo(kNeckRight, kNutY);
    head.closeSubpath();
    p.setPen(QPen(kHeadEdge, 2));
    p.setBrush(kHeadWood);
    p.drawPath(head);

    // The fingerboard below the nut, its frets closer together further up the neck.
    p.setPen(Qt::NoPen);
    p.setBrush(kRosewood);
    p.drawRect(QRect(kNeckLeft, kNutY, kNeckRight - kNeckLeft, bottom - kNutY));
    constexpr double kScaleLength = 600.0;
    auto fretY = [&](int fret) { return kNutY + kScaleLength * (1.0 - std::pow(2.0, -fret / 12.0)); };
    p.setBrush(kInlay);
    for (int fret : {3, 5})
        p.drawEllipse(QPointF((kNeckLeft + kNeckRight) / 2.0, (fretY(fret - 1) + fretY(fret)) / 2), 4, 4);
    p.setPen(QPen(kFretWire, 2));
    for (int fret = 1; fretY(fret) < bottom; ++fret)
        p.drawLine(QPointF(kNeckLeft, fretY(fret)), QPointF(kNeckRight, fretY(fret)));
    p.setPen(Qt::NoPen);
    p.setBrush(kNut);
    p.drawRect(QRect(kNeckLeft - 1, kNutY - 3, kNeckRight - kNeckLeft + 2, 5));

    // Six strings from their posts over the nut down the neck, the low E thickest.
    for (int string = 0; string < 6; ++string) {
        const double width = 2.4 - string * 0.3;
        p.setPen(QPen(kBrightString, width));
        p.drawLine(QPointF(kPost[string]), QPointF(kStringAtNut[string], kNutY));
        p.drawLine(QPointF(kStringAtNut[string], kNutY), QPointF(kStringAtNut[string], bottom));
    }
    p.setPen(QPen(kMetalEdge, 1));
    p.setBrush(kMetal);
    for (const QPoint &post : kPost)
        p.drawEllipse(QPointF(post), 4.5, 4.5);
    return image;
}

// Writes rows of 8-bit RGB or RGBA pixels as a PNG without row filters: the program decodes its
// pictures at every start, and unfiltered rows decode several times faster than the filters
// libpng picks by default (Qt's writer cannot be told otherwise). Only plain locals live here,
// since a libpng error returns through longjmp.
bool writeUnfiltered(std::FILE *file, png_bytep *rows, int width, int height, int colourType, int dotsPerMeterX,
                     int dotsPerMeterY)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, width, height, 8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_set_pHYs(png, info, dotsPerMeterX, dotsPerMeterY, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool save(const QImage &image, const QString &path)
{
    // Byte-ordered formats, so the rows are what the file holds on any machine.
    const bool alpha = image.hasAlphaChannel();
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    std::vector<png_bytep> rows(pixels.height());
    for (int y = 0; y < pixels.height(); ++y)
        rows[y] = const_cast<png_bytep>(pixels.constScanLine(y));
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    const bool written = writeUnfiltered(file, rows.data(), pixels.width(), pixels.height(),
                                         alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, image.dotsPerMeterX(),
                                         image.dotsPerMeterY());
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <resources folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!save(fretboard(), folder + "/yellowfretboard.png") || !save(guitarNeck(), folder + "/guitarneck.png")) {
        std::fprintf(stderr, "make_pictures: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
