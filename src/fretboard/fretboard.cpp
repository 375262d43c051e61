#include "fretboard.h"

#include <QPainter>

namespace tonvista::fretboard {

std::vector<Position> positionsOf(int pitch)
{
    std::vector<Position> positions;
    for (int string = 0; string < kStrings; ++string) {
        for (int fret = 0; fret < kFrets; ++fret) {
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

void paintMarker(QPainter &painter, Marker marker)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(marker.root ? kRootColour : kScaleNoteColour));
    for (const Position &position : positionsOf(marker.pitch))
        painter.drawEllipse(dotBox(position));
    painter.restore();
}

} // namespace tonvista::fretboard
