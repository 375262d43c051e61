/*
 * Finds the folder holding the program's midi/ data and hands MIDI files from it to a launcher,
 * which starts timidity there. playMidi checks the path, the data folder and the file before
 * anything starts, so only a file that exists reaches the launcher.
 */
#include "player.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

namespace tonvista {

void ProcessLauncher::start(const QString &program, const QStringList &arguments, const QString &workingDirectory)
{
    // A failed launch is only reported on standard error; the caller learns nothing of it.
    if (!QProcess::startDetached(program, arguments, workingDirectory)) {
        std::fprintf(stderr, "tonvista: could not start %s; is it installed?\n", qPrintable(program));
    }
}

QString dataDirectory(const QString &programFolder)
{
    // Qt gives an empty folder when it cannot tell where the program lies, and QDir takes an empty
    // or relative path from the working directory, whose midi/ is none of ours.
    if (programFolder.isEmpty() || QDir::isRelativePath(programFolder))
        return {};
    const QDir appDir(programFolder);
    // The installed location is tried before the program's own folder; the first that holds midi
    // wins, and if neither does, the program folder is returned anyway.
    for (const QString &candidate : {appDir.filePath(QStringLiteral(TONVISTA_DATA_FROM_BIN)), appDir.path()}) {
        if (QDir(candidate).exists(QStringLiteral("midi")))
            return QDir::cleanPath(candidate);
    }
    return appDir.path();
}

QString dataDirectory()
{
    return dataDirectory(QCoreApplication::applicationDirPath());
}

void playMidi(PlayerLauncher &launcher, const QString &relativePath, const QString &dataFolder)
{
    if (relativePath.isEmpty())
        return;
    if (dataFolder.isEmpty()) {
        std::fprintf(stderr,
                     "tonvista: cannot play %s: the program's own folder, where its midi/ folder is looked for, "
                     "could not be found\n",
                     qPrintable(relativePath));
        return;
    }
    if (!QFileInfo(QDir(dataFolder), relativePath).isFile()) {
        std::fprintf(stderr, "tonvista: cannot play %s: there is no such file in %s\n", qPrintable(relativePath),
                     qPrintable(QDir::toNativeSeparators(dataFolder)));
        return;
    }
    // The path stays relative because the working directory is the data folder.
    launcher.start(QStringLiteral("timidity"), {relativePath}, dataFolder);
}

} // namespace tonvista
