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

// The folder that holds midi/ for a program in `programFolder`: <prefix>/share/tonvista when
// installed in <prefix>/bin, else the program's own folder, as in the build tree. Empty when the
// program's folder is unknown (empty or relative): the working directory is no stand-in for it.
QString dataDirectory(const QString &programFolder);
// The data folder of this program.
QString dataDirectory();

// Plays a MIDI file given relative to the data folder with `timidity`. An empty path plays
// nothing. A file that is not there, or a data folder that is unknown, is said in one line on
// standard error and nothing is handed to the player, which would fail without a word.
void playMidi(PlayerLauncher &launcher, const QString &relativePath, const QString &dataFolder = dataDirectory());

} // namespace tonvista
