#include "player.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

namespace tonvista {

void ProcessLauncher::start(const QString &program, const QStringList &arguments, const QString &workingDirectory)
{
    if (!QProcess::startDetached(program, arguments, workingDirectory)) {
        std::fprintf(stderr, "tonvista: could not start %s; is it installed?\n", qPrintable(program));
    }
}

QString dataDirectory()
{
    const QDir appDir(QCoreApplication::applicationDirPath());
    // Installed: <prefix>/bin/tonvista with <prefix>/share/tonvista/midi; built: midi/ beside the program.
    for (const QString &candidate : {appDir.filePath(QStringLiteral(TONVISTA_DATA_FROM_BIN)), appDir.path()}) {
        if (QDir(candidate).exists(QStringLiteral("midi")))
            return QDir::cleanPath(candidate);
    }
    return appDir.path();
}

void playMidi(PlayerLauncher &launcher, const QString &relativePath, const QString &dataFolder)
{
    if (relativePath.isEmpty())
        return;
    if (!QFileInfo(QDir(dataFolder), relativePath).isFile()) {
        std::fprintf(stderr, "tonvista: cannot play %s: there is no such file in %s\n", qPrintable(relativePath),
                     qPrintable(QDir::toNativeSeparators(dataFolder)));
        return;
    }
    launcher.start(QStringLiteral("timidity"), {relativePath}, dataFolder);
}

} // namespace tonvista
