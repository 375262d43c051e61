// Starting the player: what runs for a path, nothing for an empty one, and the real launcher.
#include "recording_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // Pending output is flushed first so it does not land in the file. dup keeps a descriptor to
    // the real standard error and freopen points the stream at the file. Afterwards dup2 puts the
    // saved descriptor back on STDERR_FILENO before it is closed, and the file is read before the
    // folder is removed on return.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    // The failure text has no newline, so the callers' check for exactly one line rejects it.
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
    void missingFileIsSaidNotPlayed_data();
    void missingFileIsSaidNotPlayed();
    void dataFolderFollowsTheProgram_data();
    void dataFolderFollowsTheProgram();
    void unknownDataFolderPlaysNothing();
    void launcherStartsInTheWorkingDirectory();
    void missingPlayerSaysSoOnce();
};

void TestPlayer::playsThePathInTheDataFolder()
{
    RecordingLauncher launcher;
    // Each call starts the player again. The recording launcher keeps every start, so two calls
    // give two equal entries: the program, the relative path as sole argument, and the data folder
    // as working directory.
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
    // An empty path must leave the launcher with no start at all.
    playMidi(launcher, QString());
    QVERIFY(launcher.starts.isEmpty());
}

void TestPlayer::missingFileIsSaidNotPlayed_data()
{
    QTest::addColumn<QString>("present"); // what the data folder holds, relative to it
    QTest::newRow("no midi folder") << QString();
    QTest::newRow("folder without the file") << QStringLiteral("midi/major/ionian-c.mid");
    // The trailing slash asks for a folder in place of the file, so a name that exists but is not
    // a file must count as missing too.
    QTest::newRow("a folder of the file's name") << QStringLiteral("midi/major/ionian-d.mid/");
}

void TestPlayer::missingFileIsSaidNotPlayed()
{
    QFETCH(QString, present);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    if (present.endsWith('/')) {
        QVERIFY(QDir(data.path()).mkpath(present));
    } else if (!present.isEmpty()) {
        // The parent folders are made first; opening for writing then creates an empty file.
        QVERIFY(QDir(data.path()).mkpath(QFileInfo(present).path()));
        QFile file(data.filePath(present));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    RecordingLauncher launcher;
    // The third argument names the data folder directly, so this case does not depend on where the
    // test program lives.
    const QByteArray said = standardErrorOf([&] {
        playMidi(launcher, QStringLiteral("midi/major/ionian-d.mid"), data.path());
    });
    QVERIFY(launcher.starts.isEmpty());
    // Exactly one line must be written, and it must name both the missing path and the folder it
    // was looked for in.
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.contains("midi/major/ionian-d.mid"), said.constData());
    QVERIFY2(said.contains(data.path().toLocal8Bit()), said.constData());

    // Once the file is there it plays, from that folder.
    QDir(data.path()).rmpath(QStringLiteral("midi/major/ionian-d.mid"));
    QVERIFY(QDir(data.path()).mkpath(QStringLiteral("midi/major")));
    QFile file(data.filePath(QStringLiteral("midi/major/ionian-d.mid")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    playMidi(launcher, QStringLiteral("midi/major/ionian-d.mid"), data.path());
    // One start is recorded: the failed attempt above added none.
    QCOMPARE(launcher.starts.size(), 1);
    QCOMPARE(launcher.starts[0].workingDirectory, data.path());
}

void TestPlayer::dataFolderFollowsTheProgram_data()
{
    QTest::addColumn<QString>("program"); // the program's folder, under a scratch folder
    QTest::addColumn<QString>("midi");    // where a midi/ folder exists, under the same scratch folder
    QTest::addColumn<QString>("data");    // the data folder found, or "unknown"
    // For an absolute program folder, the data folder is share/tonvista beside it when that holds
    // midi/; otherwise it is the program folder itself, with or without its own midi/. A relative
    // or empty program folder gives an empty answer, even though the working directory holds a
    // midi/. For example, /usr/bin with usr/share/tonvista/midi present gives /usr/share/tonvista.
    QTest::newRow("not found") << "" << "midi" << "unknown";
    QTest::newRow("relative") << "bin" << "bin/midi" << "unknown";
    QTest::newRow("build tree") << "/build/bin" << "build/bin/midi" << "/build/bin";
    QTest::newRow("installed") << "/usr/bin" << "usr/share/tonvista/midi" << "/usr/share/tonvista";
    QTest::newRow("installed, a midi/ beside it too")
        << "/usr/bin" << "usr/share/tonvista/midi usr/bin/midi" << "/usr/share/tonvista";
    QTest::newRow("no midi/ anywhere") << "/usr/bin" << "" << "/usr/bin";
}

void TestPlayer::dataFolderFollowsTheProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, midi);
    QFETCH(QString, data);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The midi column lists folders separated by spaces, each made under the scratch folder.
    // usr/bin is made in every row so the installed layout always has its program folder.
    for (const QString &folder : midi.split(' ', Qt::SkipEmptyParts))
        QVERIFY(QDir(root.path()).mkpath(folder));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/bin")));
    // The working directory holds a midi/ folder that must never be taken for the program's.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.path()));
    // Absolute program folders are moved under the scratch folder. Relative and empty ones are
    // passed as they are, while the scratch folder is the working directory.
    const QString found = dataDirectory(program.startsWith('/') ? root.path() + program : program);
    // The working directory is restored before the comparison, because a failing QCOMPARE returns
    // from the test and would leave it changed for the tests after.
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(found, data == "unknown" ? QString() : root.path() + data);
}

void TestPlayer::unknownDataFolderPlaysNothing()
{
    // Even where the working directory holds the very file, nothing of it is played.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("midi/major")));
    QFile file(folder.filePath(QStringLiteral("midi/major/ionian-d.mid")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    RecordingLauncher launcher;
    const QByteArray said = standardErrorOf(
        [&] { playMidi(launcher, QStringLiteral("midi/major/ionian-d.mid"), dataDirectory(QString())); });
    QVERIFY(QDir::setCurrent(before));
    QVERIFY(launcher.starts.isEmpty());
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.contains("midi/major/ionian-d.mid"), said.constData());
    // The single line names the file and speaks of the midi/ folder, since there is no folder path
    // to name.
    QVERIFY2(said.contains("midi/ folder"), said.constData());
}

void TestPlayer::launcherStartsInTheWorkingDirectory()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ProcessLauncher launcher;
    // The real launcher runs a shell that writes its working directory into a file. That file can
    // only appear in the temporary folder if the folder was applied as the working directory.
    launcher.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("pwd > here.txt")}, folder.path());
    QFile here(folder.filePath(QStringLiteral("here.txt")));
    // The process runs on its own, so the check is retried until the file exists and holds output.
    QTRY_VERIFY(here.exists() && here.size() > 0);
    QVERIFY(here.open(QIODevice::ReadOnly));
    // QDir objects compare canonical paths when both folders exist, so a temporary path reached
    // through a symbolic link still matches.
    QCOMPARE(QDir(QString::fromLocal8Bit(here.readAll().trimmed())), QDir(folder.path()));
}

void TestPlayer::missingPlayerSaysSoOnce()
{
    ProcessLauncher launcher;
    const QByteArray said = standardErrorOf([&] {
        // Standard error is captured only while start runs. The missing program must therefore be
        // reported before start returns, and only once.
        launcher.start(QStringLiteral("tonvista-no-such-player"), {QStringLiteral("midi/x.mid")}, QDir::tempPath());
    });
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.contains("tonvista-no-such-player"), said.constData());
}

QTEST_GUILESS_MAIN(TestPlayer)
#include "test_player.moc"
