#include "tuner_window.h"

#include "backdrop_canvas.h"
#include "player.h"
#include "resource_picture.h"
#include "single_window.h"

#include <QPushButton>

namespace tonvista {

namespace {

constexpr QSize kWindowSize(400, 400);
constexpr QSize kMinimumSize(64, 64);
constexpr QSize kMaximumSize(32000, 32000);
constexpr QRect kCanvasGeometry(20, 40, 133, 292);
constexpr QRect kCloseGeometry(160, 352, 80, 28);

// The string buttons from the low E string to the high E string: caption, place, tone played.
struct StringButton {
    const char *caption;
    QRect geometry;
    const char *midiPath;
};
constexpr StringButton kStringButtons[] = {
    {"E", {235, 40, 80, 27}, "midi/tuner/e.mid"},  {"A", {235, 90, 80, 28}, "midi/tuner/a.mid"},
    {"D", {235, 140, 80, 28}, "midi/tuner/d.mid"}, {"G", {235, 190, 80, 28}, "midi/tuner/g.mid"},
    {"B", {235, 240, 80, 28}, "midi/tuner/b.mid"}, {"e", {235, 290, 80, 28}, "midi/tuner/ehigh.mid"},
};

} // namespace

TunerWindow::TunerWindow(PlayerLauncher &launcher) : launcher_(launcher)
{
    setWindowFlags(kWindowWithoutMaximize);
    installWindowAccessibility();
    setWindowTitle(QStringLiteral("Guitar Tuner"));
    resize(kWindowSize);
    setMinimumSize(kMinimumSize);
    setMaximumSize(kMaximumSize);

    // Controls stand at fixed places, so resizing the window moves none of them.
    auto *canvas = new BackdropCanvas(this);
    canvas->setObjectName(QStringLiteral("Canvas1"));
    canvas->setGeometry(kCanvasGeometry);
    canvas->setBackdrop(guitarneck());

    int number = 1;
    for (const StringButton &string : kStringButtons) {
        auto *button = new QPushButton(QString::fromLatin1(string.caption), this);
        button->setObjectName(QStringLiteral("PushButton%1").arg(number++));
        button->setGeometry(string.geometry);
        const QString path = QString::fromLatin1(string.midiPath);
        connect(button, &QPushButton::clicked, this, [this, path] { playMidi(launcher_, path); });
    }
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("PushButton%1").arg(number));
    close->setGeometry(kCloseGeometry);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace tonvista
