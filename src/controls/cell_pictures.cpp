/*
 * Loads the three cell pictures, 0.bmp, 1.bmp and ack.bmp, from the first picture folder where all
 * three can be read. Each picture is wrapped in an icon drawn by a CellIconEngine. load tries the
 * folders from pictureFolders in order, and loadFrom gives up on a folder at its first unreadable
 * file. Board and pattern values are then mapped to the Off, On or Any picture.
 */
#include "controls/cell_pictures.h"

#include <QDir>
#include <QImageReader>
#include <QStringList>

#include "controls/cell_icon_engine.h"
#include "controls/program_path.h"

namespace tavimo {

namespace {

// Decodes one picture; on failure fills *error and returns an empty image.
QImage loadPicture(const QString &programDir, const char *fileName, QString *error) {
    const QString path =
        QString::fromStdString(programFilePath(programDir.toStdString(), fileName));
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (error != nullptr)
            *error = CellPictures::tr("画像ファイル %1 を読み込めません: %2")
                         .arg(path, reader.errorString());
        return {};
    }
    return image;
}

}  // namespace

std::optional<CellPictures> CellPictures::load(const QString &programDir, QString *error) {
    QString firstProblem;
    QStringList searched;
    for (const std::string &place : pictureFolders(programDir.toStdString())) {
        const QString folder = QDir::cleanPath(QString::fromStdString(place));
        QString problem;
        // The first folder that yields all three pictures wins; later folders are not tried.
        if (auto pictures = loadFrom(folder, &problem))
            return pictures;
        // The message keeps the first folder's problem. Folders after it are only listed as also
        // searched.
        if (firstProblem.isEmpty())
            firstProblem = problem;
        else
            searched << folder;
    }
    if (error != nullptr)
        *error = CellPictures::tr("%1（%2 も探しました）").arg(firstProblem, searched.join("、"));
    return std::nullopt;
}

std::optional<CellPictures> CellPictures::loadFrom(const QString &folder, QString *error) {
    CellPictures pictures;
    const char *names[] = {"0.bmp", "1.bmp", "ack.bmp"};
    const CellPicture kinds[] = {CellPicture::Off, CellPicture::On, CellPicture::Any};
    QImage images[3];
    for (int i = 0; i < 3; ++i) {
        images[i] = loadPicture(folder, names[i], error);
        if (images[i].isNull())
            return std::nullopt;
        // size_ ends as ack.bmp's size. All three icons take that size as their designed size.
        pictures.size_ = images[i].size();
    }
    QIcon *icons[] = {&pictures.off_, &pictures.on_, &pictures.any_};
    for (int i = 0; i < 3; ++i)
        *icons[i] = QIcon(new CellIconEngine(kinds[i], images[i], pictures.size_));
    return pictures;
}

const QIcon &CellPictures::icon(CellPicture picture) const {
    switch (picture) {
        case CellPicture::Off:
            return off_;
        case CellPicture::On:
            return on_;
        case CellPicture::Any:
            break;
    }
    // Any, and any value outside the listed cases, gives the any picture.
    return any_;
}

CellPicture CellPictures::forBoard(Value value) {
    // Every non-zero board value shows the on picture.
    return value == 0 ? CellPicture::Off : CellPicture::On;
}

CellPicture CellPictures::forPattern(Value value) {
    if (value == kPatternOff)
        return CellPicture::Off;
    // Any value other than the two pattern constants shows the any picture.
    return value == kPatternOn ? CellPicture::On : CellPicture::Any;
}

}  // namespace tavimo
