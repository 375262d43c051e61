#pragma once

#include "pitch.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

#include <array>
#include <vector>

namespace tonvista::fretboard {

inline constexpr int kStrings = 6;
inline constexpr int kFrets = 13; // fret 0 is the open string
inline constexpr int kDotSize = 20;

// Left edge of a dot's box at each fret, on the fretboard canvas; fixed, not a fret-spacing formula.
inline constexpr std::array<int, kFrets> kFretX = {0, 52, 157, 255, 349, 442, 527, 608, 687, 760, 832, 902, 970};
// Top edge of a dot's box on each string, high E first, and each string's open pitch class.
inline constexpr std::array<int, kStrings> kStringY = {0, 26, 51, 76, 100, 127};
inline constexpr std::array<int, kStrings> kOpenPitch = {E, B, G, D, A, E};

inline constexpr QRgb kScaleNoteColour = 0x009900;
inline constexpr QRgb kRootColour = 0xFF0000;

struct Position {
    int string; // 0 is the high E string
    int fret;
};

// Every (string, fret) of a pitch class, high E string first and fret 0 before fret 12.
std::vector<Position> positionsOf(int pitch);

QRect dotBox(Position position);

// A dot as the fretboard shows it: the role's colour inside the dot box's ellipse, transparent
// around it; drawn once, then stamped wherever a marker puts it.
const QImage &dotPicture(bool root);

// Paints one marker operation (`drawcis`, `drawcisroot`, ...): hands the dot of its role and the
// top-left corners of every position of its pitch class to `stamp(picture, places)`.
template <typename Stamp> void paintMarker(Marker marker, Stamp &&stamp)
{
    QList<QPoint> places;
    for (const Position &position : positionsOf(marker.pitch))
        places.append(dotBox(position).topLeft());
    stamp(dotPicture(marker.root), places);
}

} // namespace tonvista::fretboard
