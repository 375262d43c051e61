#pragma once

#include <QWidget>

namespace tonvista {

// A fixed text about the program, read-only, with a Close button under it.
class InfoWindow : public QWidget {
    Q_OBJECT

public:
    InfoWindow();
};

} // namespace tonvista
