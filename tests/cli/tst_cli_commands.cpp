// tavimo's commands that need no device, end to end: help and version, mistakes on the
// command line (exit status 2, one line, nothing from Qt), files that cannot be read (1), the
// boards of a run and the cycle finder's answer.

#include "cli_rig.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// The board of the glider moved by (dx, dy) on the torus, as run writes it.
QString movedGlider(int dx, int dy) {
    QStringList rows(8, QString(8, '.'));
    const QStringList start = glider();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (start[y][x] == '#')
                rows[(y + dy) % 8][(x + dx) % 8] = 'O';
    return rows.join('\n') + '\n';
}

}  // namespace

class TestCliCommands : public QObject {
    Q_OBJECT

private slots:
    void helpAndVersion() {
        CliRig rig;
        const CliResult help = rig.run({"--help"});
        QCOMPARE(help.exitCode, 0);
        for (const char *command : {"ports", "send", "read", "run", "cycle"})
            QVERIFY2(help.out.contains(QStringLiteral("  %1 ").arg(command)), qPrintable(help.out));
        const CliResult send = rig.run({"send", "--help"});
        QCOMPARE(send.exitCode, 0);
        QVERIFY(send.out.startsWith(
            "使い方: tavimo send FILE --port P [--port P]... [--verify] [--match TEXT]\n"));
        QVERIFY(send.out.contains("--verify"));
        const CliResult version = rig.run({"--version"});
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out, QStringLiteral("tavimo %1\n").arg(TAVIMO_VERSION));
        QCOMPARE(version.err, QString());
    }

    void mistakes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        QTest::newRow("nothing") << QStringList() << 2
                                 << "tavimo: コマンドを指定してください（tavimo --help で一覧）";
        QTest::newRow("unknown command")
            << QStringList{"frobnicate"} << 2
            << "tavimo: 「frobnicate」というコマンドはありません（tavimo --help で一覧）";
        QTest::newRow("unknown option")
            << QStringList{"run", "--bogus"} << 2 << "tavimo run: Unknown option 'bogus'.";
        QTest::newRow("send without a file")
            << QStringList{"send", "--port", "COM1"} << 2
            << "tavimo send: 転送するプロジェクトファイルを1つ指定してください";
        QTest::newRow("send without a port") << QStringList{"send", "a.tvm"} << 2
                                             << "tavimo send: --port でポートを指定してください";
        QTest::newRow("all without --match")
            << QStringList{"send", "a.tvm", "--port", "all"} << 2
            << "tavimo send: --port all には、対象のポートの説明を --match TEXT で指定してください";
        QTest::newRow("read from two ports")
            << QStringList{"read", "--port", "COM1", "--port", "COM2"} << 2
            << "tavimo read: 読み込むポートは1つだけ指定してください";
        QTest::newRow("run with a bad count")
            << QStringList{"run", "a.tvm", "-n", "many"} << 2
            << "tavimo run: -n には 0 以上の整数を指定してください: many";
        QTest::newRow("missing file")
            << QStringList{"run", "none.tvm"} << 1
            << "tavimo run: 「none.tvm」を開けませんでした：ファイルが見つかりません";
        QTest::newRow("a folder for a file")
            << QStringList{"cycle", "."} << 1
            << "tavimo cycle: 「.」を開けませんでした：ファイルではなくフォルダーです";
        QTest::newRow("nothing to send") << QStringList{"send", "empty.tvm", "--port", "COM1"} << 1
                                         << "tavimo send: 条件を１つ以上設定してください。";
    }

    void mistakes() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        CliRig rig;
        Project empty;
        empty.conditions.actions[1] = Action::Nothing;
        rig.writeFile("empty.tvm", empty);
        const CliResult result = rig.run(arguments);
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.err, error + '\n');  // one line, and nothing else
        QCOMPARE(result.out, QString());
    }

    // Under an English locale, the same line in English.
    void englishByLocale() {
        CliRig rig;
        const CliResult result = rig.run({"run", "none.tvm"}, "en_US.UTF-8");
        QCOMPARE(
            result.err,
            QStringLiteral("tavimo run: Could not open \"none.tvm\": the file does not exist\n"));
    }

    void runWritesTheBoards() {
        CliRig rig;
        const QString file = rig.writeFile("glider.tvm", projectFrom(glider(), 1, QString()));
        const CliResult result = rig.run({"run", file, "-n", "8"});
        QCOMPARE(result.exitCode, 0);
        const QStringList boards = result.out.split(QStringLiteral("\n\n"));
        QCOMPARE(boards.size(), 8);
        QCOMPARE(boards[3] + '\n', movedGlider(1, 1));
        QCOMPARE(boards[7], movedGlider(2, 2));
        QCOMPARE(rig.run({"run", file}).out, rig.run({"run", file, "-n", "1"}).out);
        QCOMPARE(rig.run({"run", file, "-n", "0"}).out, QString());
    }

    // With a seed, random actions draw the same again; another seed draws otherwise.
    void seedRepeatsRandomActions() {
        CliRig rig;
        const QString file = rig.writeFile("random.tvm", projectFrom(glider(), 0, "1:222222222:3"));
        const QString first = rig.run({"run", file, "-n", "20", "--seed", "7"}).out;
        QCOMPARE(first.count('\n'), 20 * 9 - 1);
        QCOMPARE(rig.run({"run", file, "-n", "20", "--seed", "7"}).out, first);
        QVERIFY(rig.run({"run", file, "-n", "20", "--seed", "8"}).out != first);
    }

    void cycle_data() {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("json");
        QTest::newRow("glider") << glider() << 1 << QString()
                                << "0 手目から 32 手ごとにくり返します"
                                << R"({"start": 0, "period": 32})";
        QTest::newRow("settles") << glider() << 0 << "1:222222222:1"  // every lamp goes off
                                 << "1 手目から変わりません"
                                 << R"({"start": 1, "period": 1})";
        QTest::newRow("random") << glider() << 0 << "1:222222222:3"
                                << "ランダムの動作があるので周期は決まりません"
                                << R"({"random": true})";
    }

    void cycle() {
        QFETCH(QStringList, board);
        QFETCH(int, mode);
        QFETCH(QString, pages);
        QFETCH(QString, text);
        QFETCH(QString, json);
        CliRig rig;
        const QString file = rig.writeFile("p.tvm", projectFrom(board, mode, pages));
        const CliResult words = rig.run({"cycle", file});
        QCOMPARE(words.exitCode, 0);
        QCOMPARE(words.out, text + '\n');
        QCOMPARE(rig.run({"cycle", file, "--json"}).out, json + '\n');
    }
};

QTEST_MAIN(TestCliCommands)
#include "tst_cli_commands.moc"
