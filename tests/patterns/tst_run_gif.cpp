// The animated GIF of a run, decoded again with giflib: the frames a viewer shows, their times,
// and how little each frame after the first carries.

#include <QCoreApplication>
#include <QTest>

#include "gif_frames.h"
#include "pattern_fixtures.h"
#include "patterns/run_gif.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// Lamps of a few colours: the palette holds them exactly.
LampPictures flatLamps() {
    LampPictures lamps;
    lamps.off = QImage(29, 29, QImage::Format_RGB32);
    lamps.off.fill(QColor(60, 10, 10));
    lamps.on = QImage(29, 29, QImage::Format_RGB32);
    lamps.on.fill(QColor(250, 140, 20));
    lamps.on.setPixel(14, 14, qRgb(255, 255, 200));  // a highlight
    return lamps;
}

std::vector<Board> gliderSteps() {
    return {boardFrom(gliderRows()),
            boardFrom({"........", "#.#.....", ".##.....", ".#......", "........", "........",
                       "........", "........"}),
            boardFrom({"........", "..#.....", "#.#.....", ".##.....", "........", "........",
                       "........", "........"})};
}

}  // namespace

class TestRunGif : public QObject {
    Q_OBJECT

private slots:
    void framesShowTheBoards_data();
    void framesShowTheBoards();
    void sameBoardLengthensTheFrameBefore();
    void windowLampsAreReducedToThePalette();
    void frameDelayForSpeed_data();
    void frameDelayForSpeed();
};

void TestRunGif::framesShowTheBoards_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
    QTest::newRow("4x") << 4;
}

void TestRunGif::framesShowTheBoards() {
    QFETCH(int, scale);
    const LampPictures lamps = flatLamps();
    const std::vector<Board> boards = gliderSteps();
    const DecodedGif gif = decodeGif(writeRunGif(boards, lamps, scale, 20));
    QVERIFY(gif.ok);
    QVERIFY(gif.loopsForEver);
    QCOMPARE(gif.canvas, QSize(264 * scale, 264 * scale));
    // Face, three edge greys, two lamps and a highlight, and transparency: 3-bit codes.
    QCOMPARE(gif.paletteSize, 8);
    QCOMPARE(int(gif.frames.size()), 3);
    for (std::size_t i = 0; i < boards.size(); ++i) {
        QCOMPARE(gif.frames[i].picture, boardPicture(boards[i], lamps, scale));
        QCOMPARE(gif.frames[i].delay, 20);
    }
    QCOMPARE(gif.frames[0].drawn, QRect(0, 0, 264 * scale, 264 * scale));
    // Step 1 changes cells in columns 0..2 of rows 0..3 only: the frame covers just their lamps.
    const QRect changed = gif.frames[1].drawn;
    QVERIFY(QRect(0, 0, 3 * 33 * scale, 4 * 33 * scale).contains(changed));
    QCOMPARE(changed.left(), 2 * scale);  // where the lamp starts within its cell
}

void TestRunGif::sameBoardLengthensTheFrameBefore() {
    const Board glider = boardFrom(gliderRows());
    const Board empty;
    const DecodedGif gif =
        decodeGif(writeRunGif({glider, glider, glider, empty, empty}, flatLamps(), 1, 10));
    QVERIFY(gif.ok);
    QCOMPARE(int(gif.frames.size()), 2);
    QCOMPARE(gif.frames[0].delay, 30);
    QCOMPARE(gif.frames[1].delay, 20);
    QCOMPARE(gif.frames[1].picture, boardPicture(empty, flatLamps(), 1));
}

// The window's lamps have more colours than a GIF holds: giflib's quantizer brings them to 255,
// and every pixel stays close to the picture's.
void TestRunGif::windowLampsAreReducedToThePalette() {
    const QString folder = QCoreApplication::applicationDirPath();
    LampPictures lamps;
    lamps.off = QImage(folder + "/0.bmp");
    lamps.on = QImage(folder + "/1.bmp");
    QVERIFY(!lamps.off.isNull() && !lamps.on.isNull());
    const std::vector<Board> boards = gliderSteps();
    const DecodedGif gif = decodeGif(writeRunGif(boards, lamps, 2, 5));
    QVERIFY(gif.ok);
    QCOMPARE(gif.paletteSize, 256);
    QCOMPARE(int(gif.frames.size()), 3);
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const QImage expected = boardPicture(boards[i], lamps, 2);
        int worst = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb a = expected.pixel(x, y);
                const QRgb b = gif.frames[i].picture.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(worst <= 24, qPrintable(QString::number(worst)));
    }
}

void TestRunGif::frameDelayForSpeed_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("delay");
    for (const auto &[speed, delay] :
         {std::pair{1, 100}, {2, 50}, {5, 20}, {10, 10}, {20, 5}, {50, 2}, {1000, 2}, {0, 100}})
        QTest::addRow("%d steps a second", speed) << speed << delay;
}

void TestRunGif::frameDelayForSpeed() {
    QFETCH(int, speed);
    QFETCH(int, delay);
    QCOMPARE(tavimo::frameDelayForSpeed(speed), delay);
}

QTEST_GUILESS_MAIN(TestRunGif)
#include "tst_run_gif.moc"
