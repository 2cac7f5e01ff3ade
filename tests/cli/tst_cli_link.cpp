// tavimo's commands that talk to devices, end to end against stand-in devices on
// pseudo-terminals: several ports at once (one failing among them), the checked transfer, the
// read-in written as Save writes it, the port list, a port in use, a port that is not there,
// and the progress lines on a terminal.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QRegularExpression>

#include "cli_rig.h"
#include "link/qt_serial_port.h"
#include "pseudo_terminal.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

const QString kThreePages = QStringLiteral("1:012012012:0 2:111111111:1 3:222000111:2");

Project threePages() {
    return projectFrom(glider(), 0, kThreePages);
}

// The project a read-in of the project's transfer gives in a new project.
QString fileAfterReadIn(const Project &sent) {
    Project read = sent;
    for (int page = 4; page <= kLastPage; ++page)
        read.conditions.clearSlot(page);
    read.pageCount = 3;
    return QString::fromStdString(writeProject(read));
}

}  // namespace

class TestCliLink : public QObject {
    Q_OBJECT

private slots:
    // Three devices at once, the third silent: the others get the project, the exit status
    // says failure, and the third's line says why.
    void sendToSeveralOneFailing() {
        CliRig rig;
        const QString a = rig.startDevice();
        const QString b = rig.startDevice({"--paced"});
        const QString silent = rig.startDevice({"--silent"});
        QVERIFY(!a.isEmpty() && !b.isEmpty() && !silent.isEmpty());
        const QString file = rig.writeFile("three.tvm", threePages());
        const CliResult sent =
            rig.run({"send", file, "--port", "COM1", "--port", b, "--port", silent}, "C.UTF-8",
                    {"TAVIMO_COM1=" + a});
        QCOMPARE(sent.exitCode, 1);
        QCOMPARE(sent.err, QString());
        QStringList expected{
            "COM1 転送しました", b + " 転送しました",
            silent + " 転送を中止しました：" + silent + "の機器から応答がありません。"};
        QStringList lines = sent.outLines();
        lines.sort();
        expected.sort();
        QCOMPARE(lines, expected);
        for (const QString &device : {a, b}) {
            const CliResult read = rig.run({"read", "--port", device});
            QCOMPARE(read.exitCode, 0);
            QCOMPARE(read.out, fileAfterReadIn(threePages()));
        }
    }

    void checkedTransfer_data() {
        QTest::addColumn<QStringList>("device");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("holds what was sent") << QStringList() << 0 << "転送して確かめました";
        QTest::newRow("misremembers") << QStringList{"--differ", "board,record:1"} << 1
                                      << "転送しましたが、読み出した内容が違います（盤面、条件 3）";
    }

    void checkedTransfer() {
        QFETCH(QStringList, device);
        QFETCH(int, exitCode);
        QFETCH(QString, outcome);
        CliRig rig;
        const QString line = rig.startDevice(device);
        const QString file = rig.writeFile("three.tvm", threePages());
        const CliResult sent = rig.run({"send", file, "--verify", "--port", line});
        QCOMPARE(sent.exitCode, exitCode);
        QCOMPARE(sent.out, line + ' ' + outcome + '\n');
        const CliResult again = rig.run({"send", file, "--verify", "--port", line});
        QCOMPARE(again.exitCode, exitCode);
    }

    // To standard output, or to a file as Save writes it, with the outcome on standard error.
    void readWritesAProjectFile() {
        CliRig rig;
        const QString line = rig.startDevice();
        const QString file = rig.writeFile("three.tvm", threePages());
        QCOMPARE(rig.run({"send", file, "--port", line}).exitCode, 0);
        const CliResult toFile = rig.run({"read", "--port", line, "-o", "back.tvm"});
        QCOMPARE(toFile.exitCode, 0);
        QCOMPARE(toFile.out, QString());
        QCOMPARE(toFile.err, line + " 読み込みました\n");
        QFile back(rig.path("back.tvm"));
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(back.readAll()), fileAfterReadIn(threePages()));
    }

    void failingPorts_data() {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("line");
        QTest::newRow("no such device") << "/dev/tavimo-no-such-port"
                                        << "/dev/tavimo-no-such-port /dev/tavimo-no-such-port"
                                           "を開けません：デバイスが見つかりません。";
        QTest::newRow("a COM number with no device")
            << "COM9"
            << "COM9 COM9に対応するシリアルポートがありません。";
    }

    void failingPorts() {
        QFETCH(QString, port);
        QFETCH(QString, line);
        CliRig rig;
        const CliResult read =
            rig.run({"read", "--port", port}, "C.UTF-8", {"TAVIMO_COM9=", "TAVIMO_COM1=/dev/null"});
        QCOMPARE(read.exitCode, 1);
        QCOMPARE(read.err, line + '\n');
    }

    // A port that another program holds: one clear line, and the others still served.
    void portInUse() {
        CliRig rig;
        const QString held = rig.startDevice();
        const QString free = rig.startDevice();
        QtSerialPort holder;
        QCOMPARE(holder.open(held), QString());
        const QString file = rig.writeFile("three.tvm", threePages());
        const CliResult sent = rig.run({"send", file, "--port", held, "--port", free});
        QCOMPARE(sent.exitCode, 1);
        QStringList expected{held + ' ' + held + "を開けません：ほかのプログラムが使用中です。",
                             free + " 転送しました"};
        QStringList lines = sent.outLines();
        lines.sort();
        expected.sort();
        QCOMPARE(lines, expected);
    }

    // Ctrl+C: every port stops at once and says so; tavimo ends once the lines have been quiet
    // long enough for the devices to drop what they half received.
    void interruptStopsEveryPort() {
        CliRig rig;
        const QString slow = rig.startDevice({"--delay", "100"});
        const QString silent = rig.startDevice({"--silent"});
        const QString file = rig.writeFile("three.tvm", threePages());
        const auto tavimo = rig.start({"send", file, "--port", slow, "--port", silent});
        QVERIFY(tavimo->waitForStarted());
        QTest::qWait(500);
        QElapsedTimer quiet;
        quiet.start();
        ::kill(static_cast<pid_t>(tavimo->processId()), SIGINT);
        const CliResult result = CliRig::resultOf(*tavimo);
        QVERIFY(quiet.elapsed() >= 1000);
        QCOMPARE(result.exitCode, 1);
        QStringList lines = result.outLines();
        lines.sort();
        QStringList expected{slow + " 通信を中止しました", silent + " 通信を中止しました"};
        expected.sort();
        QCOMPARE(lines, expected);
        QCOMPARE(result.err, QString());
    }

    void portList() {
        CliRig rig;
        const QString line = rig.startDevice();
        const CliResult json = rig.run({"ports", "--json"}, "C.UTF-8", {"TAVIMO_COM1=" + line});
        QCOMPARE(json.exitCode, 0);
        const QString device = QStringLiteral("tavimo-device (%1)").arg(rig.devicePid(0));
        QVERIFY2(json.out.contains(QRegularExpression(
                     "\"com\": 1,\\s+\"description\": null,\\s+\"heldBy\": \\[\\s+\"" +
                     QRegularExpression::escape(device) + "\"\\s+\\],\\s+\"inUse\": true,")),
                 qPrintable(json.out));
        const CliResult text = rig.run({"ports"}, "C.UTF-8", {"TAVIMO_COM1=" + line});
        QVERIFY2(
            text.out.startsWith("COM1  " + line +
                                "  （TAVIMO_COM1 による指定）\n      使用中: " + device + '\n'),
            qPrintable(text.out));
    }

    // On a terminal each port's progress shows and is redrawn in place; the outcome stays.
    void progressOnATerminal() {
        CliRig rig;
        const QString line = rig.startDevice({"--paced"});
        device::PseudoTerminal terminal;
        QCOMPARE(terminal.open(), std::string());
        const QString file = rig.writeFile("three.tvm", threePages());
        const CliResult sent =
            rig.run({"send", file, "--port", "COM1"}, "C.UTF-8", {"TAVIMO_COM1=" + line},
                    QString::fromStdString(terminal.path()));
        QCOMPARE(sent.exitCode, 0);
        QByteArray screen;
        ::fcntl(terminal.fd(), F_SETFL, O_NONBLOCK);  // everything is there: tavimo has ended
        char buffer[4096];
        for (ssize_t count; (count = ::read(terminal.fd(), buffer, sizeof buffer)) > 0;)
            screen.append(buffer, count);
        const QString shown = QString::fromUtf8(screen);
        QVERIFY2(shown.contains("COM1 転送中… "), qPrintable(shown));
        QVERIFY2(shown.contains("\x1b[1A\r\x1b[J"), qPrintable(shown));
        QVERIFY2(shown.endsWith("\x1b[1A\r\x1b[JCOM1 転送しました\n"), qPrintable(shown));
    }
};

QTEST_MAIN(TestCliLink)
#include "tst_cli_link.moc"
