#pragma once
// A dark desktop theme for the length of a test: light text on a dark window background.

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <algorithm>

namespace tonvista::testing {

inline const QColor kDarkThemeText(240, 240, 240);

class DarkPalette {
public:
    DarkPalette() : light_(QApplication::palette())
    {
        QPalette dark = light_;
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, kDarkThemeText);
        QApplication::setPalette(dark);
    }
    // Also after a failed check, so later tests see the usual colours.
    ~DarkPalette() { QApplication::setPalette(light_); }

private:
    QPalette light_;
};

// The darkest grey level (0 black to 255 white) within `area` of `image`.
inline int darkestGrey(const QImage &image, const QRect &area)
{
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

} // namespace tonvista::testing
