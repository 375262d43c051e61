#include "tuner_window.h"

#include "backdrop_canvas.h"
#include "player.h"
#include "resource_picture.h"
#include "single_window.h"
#include "tuner_tones.h"

#include <QPushButton>

#include <iterator>

namespace tonvista {

namespace {

constexpr QSize kWindowSize(400, 400);
constexpr QRect kCanvasGeometry(20, 40, 133, 292);
constexpr QRect kCloseGeometry(160, 352, 80, 28);

// The string buttons from the low E string to the high E string, in the order of the tones the
// build writes: caption and place.
struct StringButton {
    const char *caption;
    QRect geometry;
};
constexpr StringButton kStringButtons[] = {
    {"E", {235, 40, 80, 27}},  {"A", {235, 90, 80, 28}},  {"D", {235, 140, 80, 28}},
    {"G", {235, 190, 80, 28}}, {"B", {235, 240, 80, 28}}, {"e", {235, 290, 80, 28}},
};
static_assert(std::size(kStringButtons) == std::size(kTunerTones));

} // namespace

TunerWindow::TunerWindow(PlayerLauncher &launcher) : launcher_(launcher)
{
    setUpWindow(this, QStringLiteral("Guitar Tuner"), kWindowSize);

    // Controls stand at fixed places, so resizing the window moves none of them.
    auto *canvas = new BackdropCanvas(this);
    canvas->setObjectName(QStringLiteral("Canvas1"));
    canvas->setGeometry(kCanvasGeometry);
    canvas->setBackdrop(guitarneck());

    int number = 1;
    for (const StringButton &string : kStringButtons) {
        const QString path = QString::fromLatin1(kTunerTones[number - 1].path);
        auto *button = new QPushButton(QString::fromLatin1(string.caption), this);
        button->setObjectName(QStringLiteral("PushButton%1").arg(number++));
        button->setGeometry(string.geometry);
        connect(button, &QPushButton::clicked, this, [this, path] { playMidi(launcher_, path); });
    }
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("PushButton%1").arg(number));
    close->setGeometry(kCloseGeometry);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace tonvista
