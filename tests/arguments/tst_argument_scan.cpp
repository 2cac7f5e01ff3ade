// A command line read against the options a program knows: options anywhere among the
// operands, values after the name or joined by '=' where allowed, "--" ending the options,
// no bundles of letters, and reading stopped at the first mistake.

#include <QtTest>

#include "arguments/argument_scan.h"

using namespace tavimo;

namespace {

const std::vector<KnownOption> kKnown{
    {"help", {"-h", "--help"}},
    {"reverse", {"-reverse", "--reverse"}},
    {"style", {"-style", "--style"}, true, true},
    {"platform", {"-platform", "--platform"}, true, false},
};

// The options found, as "key=value" (or "key" for one without a value).
QStringList optionsOf(const ScannedLine &line) {
    QStringList options;
    for (const GivenOption &option : line.options)
        options += option.value.isEmpty() ? option.key : option.key + '=' + option.value;
    return options;
}

}  // namespace

class TestArgumentScan : public QObject {
    Q_OBJECT

private slots:
    void readsTheLine_data();
    void readsTheLine();
    void optionsKeepTheirPlace();
};

void TestArgumentScan::readsTheLine_data() {
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("operands");
    QTest::addColumn<QString>("mistake");  // "unknown ARG" or "missing ARG", or empty

    QTest::newRow("nothing") << QStringList{} << QStringList{} << QStringList{} << "";
    QTest::newRow("options among operands")
        << QStringList{"a", "-reverse", "b", "--help"} << QStringList{"reverse", "help"}
        << QStringList{"a", "b"} << "";
    QTest::newRow("a value is the next argument, whatever it looks like")
        << QStringList{"-style", "-h", "--platform", "--"} << QStringList{"style=-h", "platform=--"}
        << QStringList{} << "";
    QTest::newRow("a value joined by '='")
        << QStringList{"-style=fusion", "--style=a=b"} << QStringList{"style=fusion", "style=a=b"}
        << QStringList{} << "";
    QTest::newRow("'=' only where the option allows it")
        << QStringList{"-platform=xcb"} << QStringList{} << QStringList{}
        << "unknown -platform=xcb";
    QTest::newRow("'=' after an option without a value")
        << QStringList{"--help=all"} << QStringList{} << QStringList{} << "unknown --help=all";
    QTest::newRow("\"--\" ends the options")
        << QStringList{"-reverse", "--", "-h", "--help", "--", "-"} << QStringList{"reverse"}
        << QStringList{"-h", "--help", "--", "-"} << "";
    QTest::newRow("a lone dash and an empty argument are operands")
        << QStringList{"-", ""} << QStringList{} << QStringList{"-", ""} << "";
    QTest::newRow("letters are no bundle of short options")
        << QStringList{"-hr"} << QStringList{} << QStringList{} << "unknown -hr";
    QTest::newRow("a name is matched whole, not by its start")
        << QStringList{"-styles", "x"} << QStringList{} << QStringList{} << "unknown -styles";
    QTest::newRow("a value missing at the end")
        << QStringList{"a", "-style"} << QStringList{} << QStringList{"a"} << "missing -style";
    QTest::newRow("reading stops at the first mistake")
        << QStringList{"a", "-reverse", "-x", "--help", "b", "-y"} << QStringList{"reverse"}
        << QStringList{"a"} << "unknown -x";
}

void TestArgumentScan::readsTheLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, options);
    QFETCH(QStringList, operands);
    QFETCH(QString, mistake);
    const ScannedLine line = scanArguments(QStringList{"program"} + arguments, kKnown);
    QCOMPARE(optionsOf(line), options);
    QCOMPARE(line.operands, operands);
    QString found;
    if (line.mistake) {
        found =
            (line.mistake->kind == UsageMistake::Kind::UnknownOption ? "unknown " : "missing ") +
            line.mistake->argument;
    }
    QCOMPARE(found, mistake);
}

// Where each option stood and how many arguments it took, so that a program can hand exactly
// those arguments on.
void TestArgumentScan::optionsKeepTheirPlace() {
    const ScannedLine line = scanArguments(
        {"program", "a", "-style", "fusion", "--reverse", "-style=x", "--", "-h"}, kKnown);
    QCOMPARE(line.options.size(), std::size_t{3});
    QCOMPARE(line.options[0].name, QString("-style"));
    QCOMPARE(line.options[0].position, qsizetype{2});
    QCOMPARE(line.options[0].count, qsizetype{2});
    QCOMPARE(line.options[1].name, QString("--reverse"));
    QCOMPARE(line.options[1].position, qsizetype{4});
    QCOMPARE(line.options[1].count, qsizetype{1});
    QCOMPARE(line.options[2].name, QString("-style"));
    QCOMPARE(line.options[2].position, qsizetype{5});
    QCOMPARE(line.options[2].count, qsizetype{1});
}

QTEST_APPLESS_MAIN(TestArgumentScan)
#include "tst_argument_scan.moc"
