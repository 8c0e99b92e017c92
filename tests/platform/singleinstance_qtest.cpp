// One running copy at a time, and what may stand at the lock's place: only a lock that names a
// running copy keeps a start out; anything else is cleared or, if it cannot be, the game runs
// without a lock and says why.
#include "platform/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace lexora;
using Outcome = SingleInstance::Outcome;

Q_DECLARE_METATYPE(lexora::SingleInstance::Outcome)

class SingleInstanceTest : public QObject {
    Q_OBJECT
  private slots:
    void whatStandsAtTheLocksPlace_data();
    void whatStandsAtTheLocksPlace();
    void aRunningCopyKeepsTheNextOut();
};

void SingleInstanceTest::whatStandsAtTheLocksPlace_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<Outcome>("expected");

    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QTest::newRow("nothing") << "none" << QByteArray() << Outcome::Held;
    QTest::newRow("an empty file") << "file" << QByteArray() << Outcome::Held;
    QTest::newRow("garbage") << "file" << QByteArray("\x01\xff garbage\nmore\n") << Outcome::Held;
    QTest::newRow("a number only") << "file" << QByteArray("12") << Outcome::Held;
    // 99999999 is above the kernel's largest process id: that copy cannot be running.
    QTest::newRow("the lock of a copy that is gone")
        << "file" << QByteArray("99999999\nsingleinstance_qtest\n" + host + "\n") << Outcome::Held;
    // Its machine cannot be asked whether that copy runs (nor can the lock have been left by a
    // copy on this one, unless the machine's name changed): it never blocks a start.
    QTest::newRow("the lock of a copy on another machine")
        << "file" << QByteArray("99999\nlexora\notherhost\n") << Outcome::Held;
    QTest::newRow("an empty directory") << "dir" << QByteArray() << Outcome::Held;
    QTest::newRow("a directory with a file in it")
        << "full dir" << QByteArray() << Outcome::Unavailable;
}

void SingleInstanceTest::whatStandsAtTheLocksPlace() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, contents);
    QFETCH(Outcome, expected);

    QTemporaryDir runtime; // mode 700, as a runtime directory must be
    QVERIFY(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    const QString path = QDir(runtime.path()).filePath(QStringLiteral("lexora.lock"));
    if (kind == "file") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        QVERIFY(file.flush());
        // Not moments old: not a lock another copy is still writing.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
    } else if (kind != "none") {
        QVERIFY(QDir().mkdir(path));
        if (kind == "full dir") {
            QFile inside(QDir(path).filePath(QStringLiteral("keep")));
            QVERIFY(inside.open(QIODevice::WriteOnly));
        }
    }

    SingleInstance instance;
    QCOMPARE(instance.lockPath(), path);
    QCOMPARE(instance.outcome(), expected);
    if (expected == Outcome::Held) {
        QVERIFY(instance.acquired());
        QVERIFY(instance.problem().isEmpty());
        // Taking over a lock that named a copy is said, in one line, with the reason.
        if (contents.contains("otherhost")) {
            QVERIFY(instance.notice().contains(path));
            QVERIFY(instance.notice().contains(QStringLiteral("otherhost")));
            QVERIFY(!instance.notice().contains(QLatin1Char('\n')));
        }
        // The lock now names this process: a second copy stays out.
        SingleInstance second;
        QCOMPARE(second.outcome(), Outcome::OtherCopy);
    } else {
        QVERIFY(!instance.acquired());
        QVERIFY(!instance.anotherCopyRunning());
        QVERIFY(instance.problem().contains(path));
        QVERIFY(!instance.problem().contains(QLatin1Char('\n')));
        QVERIFY(QFileInfo::exists(QDir(path).filePath(QStringLiteral("keep")))); // untouched
    }
}

void SingleInstanceTest::aRunningCopyKeepsTheNextOut() {
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    {
        SingleInstance first;
        QVERIFY(first.acquired());
        SingleInstance second;
        QCOMPARE(second.outcome(), Outcome::OtherCopy);
        QVERIFY(second.problem().isEmpty());
    }
    // Released at the end of the first copy: the next start takes it.
    SingleInstance later;
    QVERIFY(later.acquired());
}

QTEST_MAIN(SingleInstanceTest)
#include "singleinstance_qtest.moc"
