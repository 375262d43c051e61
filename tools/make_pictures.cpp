// Draws the program's pictures: the fretboard behind the note dots. Run by the `pictures`
// target; its output is committed under resources/.
#include "fretboard.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace tonvista::fretboard;

namespace {

constexpr QSize kFretboardSize(1031, 169);
constexpr QColor kWood(214, 170, 96);
constexpr QColor kWoodGrain(196, 150, 78);
constexpr QColor kNut(246, 240, 222);
constexpr QColor kFretWire(170, 170, 178);
constexpr QColor kInlay(250, 246, 232);
constexpr QColor kString(92, 92, 100);

int dotCentreY(int string) { return kStringY[string] + kDotSize / 2; }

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

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <resources folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!fretboard().save(folder + "/yellowfretboard.png")) {
        std::fprintf(stderr, "make_pictures: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
