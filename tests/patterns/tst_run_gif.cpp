// The animated GIF of a run, decoded again with giflib: the frames a viewer shows, their times,
// and how little each frame after the first carries.

#include <QCoreApplication>
#include <QTest>

#include "gif_frames.h"
#include "pattern_fixtures.h"
#include "patterns/pattern_texts.h"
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

// The window's lamps, which the build puts beside the test.
LampPictures windowLamps() {
    const QString folder = QCoreApplication::applicationDirPath();
    return {QImage(folder + "/0.bmp"), QImage(folder + "/1.bmp"), QColor(192, 192, 192)};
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
    void aSwitchedLampCoversOnlyWhereItsPicturesDiffer();
    void changesMadeAgainShowExactly();
    void progressCanStopTheWriting();
    void aGifPastItsLimitIsRefused();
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

// A board that lights the same lamps (a project file may bring values other than 1) looks the
// same, so it too only lengthens the frame before.
void TestRunGif::sameBoardLengthensTheFrameBefore() {
    const Board glider = boardFrom(gliderRows());
    Board alsoGlider = glider;
    alsoGlider(1, 0) = 5;
    const Board empty;
    const DecodedGif gif =
        decodeGif(writeRunGif({glider, alsoGlider, glider, empty, empty}, flatLamps(), 1, 10));
    QVERIFY(gif.ok);
    QCOMPARE(int(gif.frames.size()), 2);
    QCOMPARE(gif.frames[0].delay, 30);
    QCOMPARE(gif.frames[1].delay, 20);
    QCOMPARE(gif.frames[1].picture, boardPicture(empty, flatLamps(), 1));
}

// The window's lamps have more colours than a GIF holds: they are brought to 255, every pixel
// close to the picture's (within 9 in each channel, 3.5 on average: closer than giflib's own
// mapping comes, which keeps five bits a channel). Mapped to their neighbours' colours, the
// pixels use fewer than 128 of them, and the palette keeps only those (7-bit codes).
void TestRunGif::windowLampsAreReducedToThePalette() {
    const LampPictures lamps = windowLamps();
    const std::vector<Board> boards = gliderSteps();
    const DecodedGif gif = decodeGif(writeRunGif(boards, lamps, 2, 5));
    QVERIFY(gif.ok);
    QCOMPARE(gif.paletteSize, 128);
    QCOMPARE(int(gif.frames.size()), 3);
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const QImage expected = boardPicture(boards[i], lamps, 2);
        int worst = 0;
        double sum = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb a = expected.pixel(x, y);
                const QRgb b = gif.frames[i].picture.pixel(x, y);
                const int error =
                    std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
                worst = std::max(worst, error);
                sum += error;
            }
        const double mean = sum / (expected.width() * expected.height());
        QVERIFY2(worst <= 9 && mean <= 3.5,
                 qPrintable(QStringLiteral("%1 %2").arg(worst).arg(mean)));
    }
}

// One lamp switched: the frame covers only the pixels where the two pictures differ, even
// though the pixels around them were mapped to colours of their neighbours.
void TestRunGif::aSwitchedLampCoversOnlyWhereItsPicturesDiffer() {
    const LampPictures lamps = windowLamps();
    const int scale = 2;
    const QImage off = cellPicture(lamps, false, scale);
    const QImage on = cellPicture(lamps, true, scale);
    QRect differing;
    for (int y = 0; y < off.height(); ++y)
        for (int x = 0; x < off.width(); ++x)
            if (off.pixel(x, y) != on.pixel(x, y))
                differing |= QRect(x, y, 1, 1);
    Board lit;
    lit(3, 4) = 1;
    const DecodedGif gif = decodeGif(writeRunGif({Board{}, lit, Board{}}, lamps, scale, 5));
    QCOMPARE(int(gif.frames.size()), 3);
    const QPoint cell(3 * off.width(), 4 * off.height());
    QCOMPARE(gif.frames[1].drawn, differing.translated(cell));
    QCOMPARE(gif.frames[2].drawn, differing.translated(cell));
    QCOMPARE(gif.frames[2].picture, gif.frames[0].picture);
}

// A looping run makes the same changes again and again; each frame still shows its board
// exactly, as a GIF of that board alone shows it.
void TestRunGif::changesMadeAgainShowExactly() {
    const LampPictures lamps = windowLamps();
    const Board across = boardFrom({"........", "........", "........", ".###....", "........",
                                    "........", "........", "........"});
    const Board down = boardFrom({"........", "........", "..#.....", "..#.....", "..#.....",
                                  "........", "........", "........"});
    const std::vector<Board> boards{across, down, across, down, across, down, Board{}, across};
    const DecodedGif gif = decodeGif(writeRunGif(boards, lamps, 2, 5));
    QCOMPARE(gif.frames.size(), boards.size());
    for (std::size_t i = 0; i < boards.size(); ++i)
        QCOMPARE(gif.frames[i].picture,
                 decodeGif(writeRunGif({boards[i]}, lamps, 2, 5)).frames.at(0).picture);
}

void TestRunGif::progressCanStopTheWriting() {
    const std::vector<Board> boards = gliderSteps();
    QList<int> told;
    std::string error = "unchanged";
    const QByteArray gif =
        writeRunGif(boards, flatLamps(), 1, 5, &error, [&told](int done, int all) {
            told << done;
            return all == 3 && done < 2;
        });
    QVERIFY(gif.isEmpty());
    QCOMPARE(error, std::string());
    QCOMPARE(told, QList<int>({0, 1, 2}));
}

// A run whose GIF grows past the limit stops there, with the reason, instead of holding ever
// more in memory; the same run under the limit is written.
void TestRunGif::aGifPastItsLimitIsRefused() {
    Board dark;
    Board lit;
    for (int n = 0; n < kBoardCells; ++n)
        lit.at(n) = 1;
    std::vector<Board> boards;
    for (int i = 0; i < 200; ++i)
        boards.push_back(i % 2 == 0 ? dark : lit);
    std::string error;
    const QByteArray whole = writeRunGif(boards, windowLamps(), 1, 5, &error);
    QVERIFY(!whole.isEmpty());
    const qsizetype limit = whole.size() / 2;
    const QByteArray cut = writeRunGif(boards, windowLamps(), 1, 5, &error, {}, limit);
    QVERIFY(cut.isEmpty());
    QCOMPARE(QString::fromStdString(error), gifTooLargeText(limit));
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
