// SPDX-License-Identifier: MIT
// The single-instance lock, alone and with the built program run as a second
// copy while the lock is held.
#include "vexa36demo/instance_lock.h"

#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "test_registry.h"

using vexa36demo::InstanceLock;

// Checks that a lock name has one holder at a time, first with lock objects inside this process
// and then against the built program run as a child. initTestCase has to run first, because it
// points XDG_RUNTIME_DIR at the temporary folder where the tests expect the lock files. The tests
// share that folder, so each takes lock names of its own.
class InstanceLockTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder;

 private slots:
  void initTestCase() {
    QVERIFY(folder.isValid());
    qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
  }

  void secondHolderIsRefusedUntilTheFirstEnds() {
    auto first = std::make_unique<InstanceLock>();
    QCOMPARE(first->acquire("lock_a"), InstanceLock::Result::kAcquired);
    InstanceLock second;
    QCOMPARE(second.acquire("lock_a"), InstanceLock::Result::kHeldElsewhere);
    InstanceLock otherName;
    QCOMPARE(otherName.acquire("lock_b"), InstanceLock::Result::kAcquired);
    // Destroying the holder frees the name, and the object that was refused before can then
    // acquire it.
    first.reset();
    QCOMPARE(second.acquire("lock_a"), InstanceLock::Result::kAcquired);
  }

  void fileIsPrivateAndInTheRuntimeFolder() {
    InstanceLock lock;
    QCOMPARE(lock.acquire("lock_c"), InstanceLock::Result::kAcquired);
    const QString path = folder.filePath(QStringLiteral("lock_c"));
    QCOMPARE(QString::fromStdString(InstanceLock::pathFor("lock_c")), path);
    // Clearing the read and write bits of owner and user must leave nothing, so a group, other or
    // execute permission fails the test.
    QCOMPARE(QFile::permissions(path) &
                 ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
             QFileDevice::Permissions{});
  }

  void plantedSymlinkIsNotFollowed() {
    const QString target = folder.filePath(QStringLiteral("victim"));
    // The link dangles: an open that followed it and created the file would leave one at the
    // target, which the last check looks for.
    QVERIFY(QFile::link(target, folder.filePath(QStringLiteral("lock_d"))));
    InstanceLock lock;
    QCOMPARE(lock.acquire("lock_d"), InstanceLock::Result::kUnavailable);
    QVERIFY(!QFile::exists(target));
  }

  void runningProgramRefusesASecondCopy() {
    InstanceLock held;
    // The name has to be the one the program itself locks, or the child would start normally.
    QCOMPARE(held.acquire("Vexa52_Orvane"), InstanceLock::Result::kAcquired);
    const QString trace = folder.filePath(QStringLiteral("second.trace"));
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    env.insert(QStringLiteral("VEXA36_DEVICE"), QStringLiteral("sim:cards=2"));
    env.insert(QStringLiteral("VEXA36_TRACE"), trace);
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(VEXA36_DEMO_PROGRAM), {});
    QVERIFY(second.waitForStarted());
    // The message box closes itself after two seconds and the program ends.
    QVERIFY(second.waitForFinished(15000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 1);
    QFile log(trace);
    // A trace file that was never written counts as empty and passes, as the child may end before
    // it calls the library.
    const QByteArray calls = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    QVERIFY2(!calls.contains("auto_set"), calls.constData());
  }
};

DEMO_TEST(InstanceLockTest);
#include "instance_lock_test.moc"
