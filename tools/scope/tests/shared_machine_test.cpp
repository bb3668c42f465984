// SPDX-License-Identifier: MIT
// The scope on its own beside another program on the shared simulated
// machine (vexa36-simd): a move that the command-line tool starts runs to its
// target while the scope samples four axes every millisecond, and the scope
// shows the speed that the axis runs at.
#ifdef VEXA36_SIMD_PROGRAM
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>

#include "scope_fixture.h"
#include "scope_window.h"
#include "vexa36.h"

using vexa36scope::Sample;
using vexa36scope::ScopeWindow;

Q_DECLARE_METATYPE(ScopeWindow::Library)

class SharedMachineTest : public scope_testing::ScopeTest {
  Q_OBJECT

  // Starts the daemon on a socket in `folder`; false when it never serves.
  bool startDaemon(QProcess& daemon, const QString& socket) {
    daemon.setProcessChannelMode(QProcess::SeparateChannels);
    daemon.start(QStringLiteral(VEXA36_SIMD_PROGRAM),
                 {QStringLiteral("--socket"), socket, QStringLiteral("--options"),
                  QStringLiteral("cards=1")});
    QByteArray said;
    QDeadlineTimer patience(5000);
    while (!said.contains("serving") && !patience.hasExpired() &&
           daemon.state() != QProcess::NotRunning) {
      daemon.waitForReadyRead(100);
      said += daemon.readAllStandardError();
    }
    return said.contains("serving");
  }

 private slots:
  void anotherProgramsMoveRunsOnAndShowsItsSpeed_data() {
    QTest::addColumn<ScopeWindow::Library>("library");
    QTest::newRow("on its own, watching") << ScopeWindow::Library::kWatch;
    // As inside the demo: this process has started the cards before the
    // other program moves, and its own speed unit is not the mover's.
    QTest::newRow("inside an application") << ScopeWindow::Library::kStartedByOwner;
  }

  void anotherProgramsMoveRunsOnAndShowsItsSpeed() {
    QFETCH(ScopeWindow::Library, library);
    // Under the build folder, as every test's socket.
    QTemporaryDir folder(QStringLiteral(VEXA36_SCOPE_TEST_FOLDER "/simd-XXXXXX"));
    QVERIFY(folder.isValid());
    const QString socket = folder.filePath(QStringLiteral("socket"));
    QProcess daemon;
    QVERIFY(startDaemon(daemon, socket));
    const QString device = QStringLiteral("simd:") + socket;
    qputenv("VEXA36_DEVICE", device.toLocal8Bit());
    if (library == ScopeWindow::Library::kStartedByOwner) {
      loadLibraryFromEnvironment();
      QCOMPARE(auto_set(), 4);
      QCOMPARE(init_board(), 1);
    }

    // The move first, as a user opens the scope to look at a running machine.
    constexpr int kDistance = 3000;
    constexpr double kSpeed = 1500;
    QProcess mover;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VEXA36_DEVICE"), device);
    mover.setProcessEnvironment(environment);
    mover.start(QStringLiteral(VEXA36_CLI_PROGRAM),
                {QStringLiteral("move"), QStringLiteral("1"), QString::number(kDistance),
                 QStringLiteral("--speed"), QString::number(kSpeed), QStringLiteral("--wait")});
    QVERIFY(mover.waitForStarted(5000));
    QTest::qWait(300);

    // On its own, the device opens at the library's first call, the
    // window's auto_set.
    if (library == ScopeWindow::Library::kWatch) loadLibraryFromEnvironment();
    ScopeWindow window(library);
    qunsetenv("VEXA36_DEVICE");
    QVERIFY2(window.problem().isEmpty(), qPrintable(window.problem()));
    window.setAxes({1, 2, 3, 4});
    window.setPeriodMs(1);
    QVERIFY2(window.startSampling(), qPrintable(window.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(mover.state() == QProcess::NotRunning, 15000);
    QVERIFY2(mover.exitStatus() == QProcess::NormalExit && mover.exitCode() == 0,
             mover.readAllStandardError().constData());
    // The axis at rest in the scope's samples too.
    QTest::qWait(200);
    window.stopSampling();
    QVERIFY2(window.problem().isEmpty(), qPrintable(window.problem()));

    QList<double> speeds;
    int reached = 0;
    for (const Sample& sample : window.recording().samples()) {
      if (sample.axis != 1) continue;
      reached = sample.position;
      if ((sample.status & 0x80) != 0) speeds << sample.speed;
    }
    QCOMPARE(reached, kDistance);
    // The middle half of the move: the speed it runs at, not its start or end.
    QVERIFY2(speeds.size() >= 100, qPrintable(QString::number(speeds.size())));
    QList<double> middle = speeds.mid(speeds.size() / 4, speeds.size() / 2);
    const auto outside = std::count_if(middle.begin(), middle.end(), [&](double speed) {
      return std::abs(speed - kSpeed) > 0.1 * kSpeed;
    });
    std::sort(middle.begin(), middle.end());
    QVERIFY2(outside <= middle.size() / 20,
             qPrintable(QStringLiteral("%1 of %2 speeds more than 10 % off %3, median %4")
                            .arg(outside)
                            .arg(middle.size())
                            .arg(kSpeed)
                            .arg(middle[middle.size() / 2])));
    unloadLibrary();
    daemon.terminate();
    QVERIFY(daemon.waitForFinished(5000));
  }
};

SCOPE_TEST(SharedMachineTest);
#include "shared_machine_test.moc"
#endif
