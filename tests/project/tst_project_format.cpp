// The project file: the bytes written, the layouts read, and the files refused.

#include <QByteArray>
#include <QByteArrayList>
#include <QTest>
#include <string>

#include "project/project_format.h"
#include "project/read_error_text.h"
#include "project_fixtures.h"

using namespace tavimo;
using namespace tavimo::test;

Q_DECLARE_METATYPE(tavimo::Project)
Q_DECLARE_METATYPE(tavimo::ProjectProblem)

namespace {

QByteArray bytesOf(const std::string &text) {
    return QByteArray::fromStdString(text);
}

ProjectReadResult read(const QByteArray &text) {
    return readProject(std::string_view(text.constData(), std::size_t(text.size())));
}

// text with the field at line and position (both from 1) replaced by field.
QByteArray withField(const QByteArray &text, int line, int position, const QByteArray &field) {
    QByteArrayList lines = text.split('\n');
    QByteArray &target = lines[line - 1];
    const bool cr = target.endsWith('\r');
    if (cr)
        target.chop(1);
    QByteArrayList fields = target.split(',');
    fields[position - 1] = field;
    target = fields.join(',') + (cr ? "\r" : "");
    return lines.join('\n');
}

}  // namespace

class TestProjectFormat : public QObject {
    Q_OBJECT

private slots:
    void writesTheExactBytes_data();
    void writesTheExactBytes();
    void readsTheFieldsWhateverTheLayout_data();
    void readsTheFieldsWhateverTheLayout();
    void roundTripKeepsTheProject_data();
    void roundTripKeepsTheProject();
    void lifeHeader();
    void refusesBadFiles_data();
    void outOfLimitsNamesTheFieldAndItsLimits_data();
    void outOfLimitsNamesTheFieldAndItsLimits();
    void refusesBadFiles();
};

void TestProjectFormat::writesTheExactBytes_data() {
    QTest::addColumn<Project>("project");
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("new project") << Project{} << kNewProjectFile;

    Project example = exampleProject();
    setPage(example, 0, patternOf({1, 1, 1, 1, 1, 1, 1, 1, 1}), Action::Random);
    setPage(example, 3, patternOf({0, 0, 0, 0, 0, 0, 0, 0, 0}), Action::On);
    QTest::newRow("example, slot 0 and slot 3 in use") << example << kExampleFile;

    Project noPages;
    noPages.pageCount = 0;
    QByteArray noPagesFile = kNewProjectFile;
    noPagesFile.chop(QByteArray("2,2,2,2,2,2,2,2,2\r\n4\r\n").size());
    noPagesFile[4] = '0';
    QTest::newRow("no pages") << noPages << noPagesFile;
}

void TestProjectFormat::writesTheExactBytes() {
    QFETCH(Project, project);
    QFETCH(QByteArray, file);
    QCOMPARE(bytesOf(writeProject(project)), file);
}

void TestProjectFormat::readsTheFieldsWhateverTheLayout_data() {
    QTest::addColumn<QByteArray>("file");
    const QByteArray &f = kExampleFile;

    QTest::newRow("as written") << f;
    QTest::newRow("LF line ends") << QByteArray(f).replace("\r\n", "\n");
    QTest::newRow("CR line ends") << QByteArray(f).replace("\r\n", "\r");
    QTest::newRow("one field a line") << QByteArray(f).replace(",", "\r\n");
    QTest::newRow("all on one line") << QByteArray(f).replace("\r\n", ",").chopped(1);
    QTest::newRow("blanks and tabs around fields")
        << QByteArray(f).replace(",", " ,\t").replace("\r\n", "  \r\n\t");
    QTest::newRow("blank lines between") << QByteArray(f).replace("\r\n", "\r\n\r\n \t\n");
    QTest::newRow("no line end after the last field") << f.chopped(2);
    // The bytes after the NUL are meant to reach the reader, hence the explicit size.
    QTest::newRow("content after the last field, a NUL among it")
        << f + QByteArray("9,x,\r\n\0junk\xff", 12);
    QTest::newRow("leading zeros and minus zero")
        << withField(withField(f, 1, 1, "-0"), 1, 3, "0002");
}

void TestProjectFormat::readsTheFieldsWhateverTheLayout() {
    QFETCH(QByteArray, file);
    const ProjectReadResult result = read(file);
    QVERIFY2(result.ok(), qPrintable(readErrorText(result.error)));
    QCOMPARE(describe(*result.project), describe(asRead(exampleProject())));
}

void TestProjectFormat::roundTripKeepsTheProject_data() {
    QTest::addColumn<Project>("saved");

    QTest::newRow("nine mixed pages, life mode") << richProject();

    Project noPages = richProject();
    noPages.pageCount = 0;
    QTest::newRow("no pages, the slots in use not written") << noPages;

    Project allSlots = richProject();
    allSlots.pageCount = kLastPage;
    for (int slot = 10; slot <= kLastPage; ++slot)
        setPage(allSlots, slot, patternOf({0, 1, 0, 1, 2, 1, 0, 1, 0}),
                static_cast<Action>(slot % 5));
    QTest::newRow("all sixteen slots") << allSlots;
}

void TestProjectFormat::roundTripKeepsTheProject() {
    QFETCH(Project, saved);
    const QByteArray file = bytesOf(writeProject(saved));
    const ProjectReadResult result = read(file);
    QVERIFY2(result.ok(), qPrintable(readErrorText(result.error)));
    QCOMPARE(describe(*result.project), describe(asRead(saved)));
    QCOMPARE(bytesOf(writeProject(*result.project)), file);
}

// The page field of the header names the page shown when saved; it has no effect.
void TestProjectFormat::lifeHeader() {
    const ProjectReadResult result = read(withField(withField(kExampleFile, 1, 1, "1"), 1, 2, "5"));
    QVERIFY2(result.ok(), qPrintable(readErrorText(result.error)));
    Project expected = asRead(exampleProject());
    expected.mode = Mode::Life;
    QCOMPARE(describe(*result.project), describe(expected));
}

void TestProjectFormat::refusesBadFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ProjectProblem>("problem");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("position");
    const QByteArray &n = kNewProjectFile;
    using P = ProjectProblem;

    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte += char(b);

    QTest::newRow("empty file") << QByteArray() << P::EndedEarly << 1 << 1;
    QTest::newRow("only blank lines") << QByteArray("\r\n  \r\n\t\n") << P::EndedEarly << 4 << 1;
    QTest::newRow("ends inside the header") << QByteArray("0,1") << P::EndedEarly << 1 << 3;
    QTest::newRow("ends after the header") << QByteArray("0,1,1\r\n") << P::EndedEarly << 2 << 1;
    QTest::newRow("ends inside the board")
        << n.left(n.indexOf("\r\n", 7) + 2) + "0,0,0," << P::EndedEarly << 3 << 4;
    QTest::newRow("ends before the last field") << n.chopped(3) << P::EndedEarly << 9 << 1;
    QTest::newRow("fewer pages than the count")
        << withField(n, 1, 3, "2") << P::EndedEarly << 10 << 1;
    QTest::newRow("empty field") << withField(n, 2, 3, "") << P::EmptyField << 2 << 3;
    QTest::newRow("comma before a line end") << withField(n, 1, 3, "1,") << P::EmptyField << 1 << 4;
    QTest::newRow("letter") << withField(n, 2, 5, "a") << P::NotANumber << 2 << 5;
    QTest::newRow("digit and letter") << withField(n, 4, 16, "1x") << P::NotANumber << 4 << 16;
    QTest::newRow("blank inside a number") << withField(n, 8, 2, "2 2") << P::NotANumber << 8 << 2;
    QTest::newRow("plus sign") << withField(n, 3, 1, "+1") << P::NotANumber << 3 << 1;
    QTest::newRow("decimal point") << withField(n, 9, 1, "4.0") << P::NotANumber << 9 << 1;
    QTest::newRow("NUL byte") << withField(n, 2, 1, QByteArray("\0", 1)) << P::NotANumber << 2 << 1;
    QTest::newRow("NUL byte after a digit")
        << withField(n, 2, 1, QByteArray("1") + '\0' + '1') << P::NotANumber << 2 << 1;
    QTest::newRow("bytes that are not text")
        << withField(n, 1, 1, "\xff\xfe") << P::NotANumber << 1 << 1;
    QTest::newRow("every byte value") << everyByte << P::NotANumber << 1 << 1;
    QTest::newRow("seventeen digits")
        << withField(n, 2, 2, "12345678901234567") << P::TooLarge << 2 << 2;
    QTest::newRow("board cell 32768") << withField(n, 5, 16, "32768") << P::TooLarge << 5 << 16;
    QTest::newRow("board cell -32769") << withField(n, 3, 7, "-32769") << P::TooLarge << 3 << 7;
    QTest::newRow("mode 2") << withField(n, 1, 1, "2") << P::OutOfLimits << 1 << 1;
    QTest::newRow("mode -1") << withField(n, 1, 1, "-1") << P::OutOfLimits << 1 << 1;
    QTest::newRow("page count 17") << withField(n, 1, 3, "17") << P::OutOfLimits << 1 << 3;
    QTest::newRow("page count -1") << withField(n, 1, 3, "-1") << P::OutOfLimits << 1 << 3;
    QTest::newRow("slot 0 pattern cell 3") << withField(n, 6, 9, "3") << P::OutOfLimits << 6 << 9;
    QTest::newRow("slot 0 action 5") << withField(n, 7, 1, "5") << P::OutOfLimits << 7 << 1;
    QTest::newRow("pattern cell 3") << withField(n, 8, 5, "3") << P::OutOfLimits << 8 << 5;
    QTest::newRow("pattern cell -1") << withField(n, 8, 1, "-1") << P::OutOfLimits << 8 << 1;
    QTest::newRow("action 5") << withField(n, 9, 1, "5") << P::OutOfLimits << 9 << 1;
    QTest::newRow("action -1") << withField(n, 9, 1, "-1") << P::OutOfLimits << 9 << 1;
}

// A value out of limits is named with what it was read as and the values that may stand there.
void TestProjectFormat::outOfLimitsNamesTheFieldAndItsLimits_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    const QByteArray &n = kNewProjectFile;
    QTest::newRow("mode") << withField(n, 1, 1, "2")
                          << "1行目の1番目の値 2 はモードとして使えません（0〜1）";
    QTest::newRow("page count") << withField(n, 1, 3, "17")
                                << "1行目の3番目の値 17 はページ数として使えません（0〜16）";
    QTest::newRow("pattern cell") << withField(n, 8, 5, "-1")
                                  << "8行目の5番目の値 -1 はパターンのマスとして使えません（0〜2）";
    QTest::newRow("slot 0 action")
        << withField(n, 7, 1, "5") << "7行目の1番目の値 5 は動作として使えません（0〜4）";
}

void TestProjectFormat::outOfLimitsNamesTheFieldAndItsLimits() {
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    const ProjectReadResult result = read(file);
    QVERIFY(!result.ok());
    QCOMPARE(readErrorText(result.error), text);
}

void TestProjectFormat::refusesBadFiles() {
    QFETCH(QByteArray, file);
    QFETCH(ProjectProblem, problem);
    QFETCH(int, line);
    QFETCH(int, position);

    const ProjectReadResult result = read(file);
    QVERIFY(!result.ok());
    QCOMPARE(result.error.problem, problem);
    QCOMPARE(result.error.line, line);
    QCOMPARE(result.error.position, position);
    const QString text = readErrorText(result.error);
    QVERIFY2(text.contains(QStringLiteral("%1行目の%2番目").arg(line).arg(position)),
             qPrintable(text));
}

QTEST_APPLESS_MAIN(TestProjectFormat)
#include "tst_project_format.moc"
