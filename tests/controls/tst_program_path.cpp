// Paths of the files beside the program: exactly one separator between folder and name.

#include <QtTest>

#include "controls/program_path.h"

class TestProgramPath : public QObject {
    Q_OBJECT

private slots:
    void joinsWithOneSeparator_data();
    void joinsWithOneSeparator();
};

void TestProgramPath::joinsWithOneSeparator_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder") << "/opt/tavimo" << '/' << "/opt/tavimo/0.bmp";
    QTest::newRow("folder ending in separator") << "/opt/tavimo/" << '/' << "/opt/tavimo/0.bmp";
    QTest::newRow("root") << "/" << '/' << "/0.bmp";
    QTest::newRow("drive folder") << "C:\\tools" << '\\' << "C:\\tools\\0.bmp";
    QTest::newRow("drive root") << "C:\\" << '\\' << "C:\\0.bmp";
    QTest::newRow("empty") << "" << '/' << "/0.bmp";
}

void TestProgramPath::joinsWithOneSeparator() {
    QFETCH(QString, folder);
    QFETCH(char, separator);
    QFETCH(QString, expected);
    const std::string path = tavimo::programFilePath(folder.toStdString(), "0.bmp", separator);
    QCOMPARE(QString::fromStdString(path), expected);
}

QTEST_APPLESS_MAIN(TestProgramPath)
#include "tst_program_path.moc"
