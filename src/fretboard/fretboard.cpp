/*
 * Finds where a pitch class lies on a six-string, thirteen-fret board and draws the two dot
 * pictures that paintMarker stamps there.
 */
#include "fretboard.h"

#include <QPainter>

namespace tonvista::fretboard {

std::vector<Position> positionsOf(int pitch)
{
    std::vector<Position> positions;
    for (int string = 0; string < kStrings; ++string) {
        for (int fret = 0; fret < kFrets; ++fret) {
            // Fret 0 and fret 12 give the same pitch class, so a string's open pitch is found
            // twice; E on the high E string, for example, is found at frets 0 and 12.
            if (transpose(kOpenPitch[string], fret) == pitch)
                positions.push_back({string, fret});
        }
    }
    return positions;
}

QRect dotBox(Position position)
{
    return {kFretX[position.fret], kStringY[position.string], kDotSize, kDotSize};
}

namespace {

QImage drawDot(QRgb colour)
{
    QImage dot(kDotSize, kDotSize, QImage::Format_ARGB32_Premultiplied);
    // The transparent fill leaves the box's corners clear outside the ellipse.
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(colour));
    painter.drawEllipse(QRect(0, 0, kDotSize, kDotSize));
    painter.end();
    return dot;
}

} // namespace

const QImage &dotPicture(bool root)
{
    // Plain images, not pixmaps: they may outlive the application object.
    static const QImage scaleNote = drawDot(kScaleNoteColour);
    static const QImage rootNote = drawDot(kRootColour);
    return root ? rootNote : scaleNote;
}

} // namespace tonvista::fretboard
