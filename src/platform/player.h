#pragma once

#include <QString>
#include <QStringList>

namespace tonvista {

// Starts the external MIDI player; tests put a recorder in its place.
class PlayerLauncher {
public:
    virtual ~PlayerLauncher() = default;
    // Starts `program` with `arguments` in `workingDirectory` and returns at once.
    virtual void start(const QString &program, const QStringList &arguments, const QString &workingDirectory) = 0;
};

// The real launcher: a detached process, so the window never waits for a tone to end.
class ProcessLauncher : public PlayerLauncher {
public:
    void start(const QString &program, const QStringList &arguments, const QString &workingDirectory) override;
};

// The folder that holds midi/, installed or in the build tree.
QString dataDirectory();

// Plays a MIDI file given relative to the data folder with `timidity`. An empty path plays
// nothing; a file that is not there is named on standard error, with the folder looked in, and
// not handed to the player, which would fail without a word.
void playMidi(PlayerLauncher &launcher, const QString &relativePath, const QString &dataFolder = dataDirectory());

} // namespace tonvista
