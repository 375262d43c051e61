#pragma once
// A player launcher that records what would run instead of starting it, for GUI tests.

#include "player.h"

#include <QList>

namespace tonvista::testing {

class RecordingLauncher : public PlayerLauncher {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingDirectory;
    };

    void start(const QString &program, const QStringList &arguments, const QString &workingDirectory) override
    {
        starts.append({program, arguments, workingDirectory});
    }

    QList<Start> starts;
};

} // namespace tonvista::testing
