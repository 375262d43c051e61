// Starting the player: what runs for a path, nothing for an empty one, and the real launcher.
#include "recording_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

using namespace tonvista;
using namespace tonvista::testing;

namespace {

// Runs `run` with standard error going to a file and returns what was written there.
template <typename Run>
QByteArray standardErrorOf(Run run)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stderr.txt"));
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    if (!std::freopen(qPrintable(path), "w", stderr))
        return "cannot redirect standard error";
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

} // namespace

class TestPlayer : public QObject {
    Q_OBJECT

private slots:
    void playsThePathInTheDataFolder();
    void emptyPathStartsNothing();
    void launcherStartsInTheWorkingDirectory();
    void missingPlayerSaysSoOnce();
};

void TestPlayer::playsThePathInTheDataFolder()
{
    RecordingLauncher launcher;
    playMidi(launcher, QStringLiteral("midi/major/ionian-d.mid"));
    playMidi(launcher, QStringLiteral("midi/major/ionian-d.mid"));
    QCOMPARE(launcher.starts.size(), 2);
    for (const auto &start : launcher.starts) {
        QCOMPARE(start.program, QStringLiteral("timidity"));
        QCOMPARE(start.arguments, QStringList{"midi/major/ionian-d.mid"});
        QCOMPARE(start.workingDirectory, dataDirectory());
    }
    // In the build tree the data folder is the programs' own, where the build wrote midi/.
    QCOMPARE(QDir(dataDirectory()), QDir(QCoreApplication::applicationDirPath()));
    QVERIFY(QDir(dataDirectory()).exists(QStringLiteral("midi/major/ionian-d.mid")));
}

void TestPlayer::emptyPathStartsNothing()
{
    RecordingLauncher launcher;
    playMidi(launcher, QString());
    QVERIFY(launcher.starts.isEmpty());
}

void TestPlayer::launcherStartsInTheWorkingDirectory()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ProcessLauncher launcher;
    launcher.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("pwd > here.txt")}, folder.path());
    QFile here(folder.filePath(QStringLiteral("here.txt")));
    QTRY_VERIFY(here.exists() && here.size() > 0);
    QVERIFY(here.open(QIODevice::ReadOnly));
    QCOMPARE(QDir(QString::fromLocal8Bit(here.readAll().trimmed())), QDir(folder.path()));
}

void TestPlayer::missingPlayerSaysSoOnce()
{
    ProcessLauncher launcher;
    const QByteArray said = standardErrorOf([&] {
        launcher.start(QStringLiteral("tonvista-no-such-player"), {QStringLiteral("midi/x.mid")}, QDir::tempPath());
    });
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.contains("tonvista-no-such-player"), said.constData());
}

QTEST_GUILESS_MAIN(TestPlayer)
#include "test_player.moc"
