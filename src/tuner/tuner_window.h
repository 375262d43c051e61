#pragma once

#include <QPixmap>
#include <QWidget>

namespace tonvista {

class PlayerLauncher;

// The guitar tuner: a picture of a guitar neck and one button per open string, each playing
// that string's reference tone, and a Close button.
class TunerWindow : public QWidget {
    Q_OBJECT

public:
    explicit TunerWindow(PlayerLauncher &launcher);

private:
    PlayerLauncher &launcher_;
};

} // namespace tonvista
