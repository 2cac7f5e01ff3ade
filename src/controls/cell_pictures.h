#pragma once
// The three cell pictures ("0.bmp" off, "1.bmp" on, "ack.bmp" any), decoded once at start-up
// from the program's folder, or from where an installation puts them. Redraws take them from
// memory, so a picture that goes missing while the editor runs cannot end it. At every other
// size than their own (a zoom, a screen scale) the editor's own pictures are drawn anew for that
// size and pictures that replace them are scaled without smoothing (see CellIconEngine).

#include <QCoreApplication>
#include <QIcon>
#include <QString>
#include <optional>

#include "model/conditions.h"

namespace tavimo {

enum class CellPicture { Off, On, Any };

class CellPictures {
    Q_DECLARE_TR_FUNCTIONS(CellPictures)

public:
    // Loads the three pictures from the program's folder programDir or, when they are not
    // all there, from share/tavimo-editor beside its bin folder. On failure returns nothing
    // and sets *error to a message naming the file that could not be read and where else the
    // pictures were looked for.
    static std::optional<CellPictures> load(const QString &programDir, QString *error);

    // The icon of a picture, ready to put on a button, sharp at any size.
    const QIcon &icon(CellPicture picture) const;
    // Size of the pictures at 100 %, in pixels.
    QSize size() const { return size_; }

    // Picture of a board cell: off for 0, on for every other value.
    static CellPicture forBoard(Value value);
    // Picture of a pattern cell: off for 0, on for 1, any for every other value.
    static CellPicture forPattern(Value value);

private:
    CellPictures() = default;
    static std::optional<CellPictures> loadFrom(const QString &folder, QString *error);
    QIcon off_;
    QIcon on_;
    QIcon any_;
    QSize size_;
};

}  // namespace tavimo
