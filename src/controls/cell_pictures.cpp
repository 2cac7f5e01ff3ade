#include "controls/cell_pictures.h"

#include <QImageReader>
#include <QPixmap>

#include "controls/program_path.h"

namespace tavimo {

namespace {

// Decodes one picture; on failure fills *error and returns an empty icon.
QIcon loadPicture(const QString &programDir, const char *fileName, QSize *size, QString *error) {
    const QString path =
        QString::fromStdString(programFilePath(programDir.toStdString(), fileName));
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (error != nullptr)
            *error = QStringLiteral("画像ファイル %1 を読み込めません: %2")
                         .arg(path, reader.errorString());
        return {};
    }
    *size = image.size();
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace

std::optional<CellPictures> CellPictures::load(const QString &programDir, QString *error) {
    CellPictures pictures;
    const char *names[] = {"0.bmp", "1.bmp", "ack.bmp"};
    QIcon *icons[] = {&pictures.off_, &pictures.on_, &pictures.any_};
    for (int i = 0; i < 3; ++i) {
        *icons[i] = loadPicture(programDir, names[i], &pictures.size_, error);
        if (icons[i]->isNull())
            return std::nullopt;
    }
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
    return any_;
}

CellPicture CellPictures::forBoard(Value value) {
    return value == 0 ? CellPicture::Off : CellPicture::On;
}

CellPicture CellPictures::forPattern(Value value) {
    if (value == kPatternOff)
        return CellPicture::Off;
    return value == kPatternOn ? CellPicture::On : CellPicture::Any;
}

}  // namespace tavimo
