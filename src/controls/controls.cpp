#include "controls/controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "controls/cell_button.h"
#include "controls/zoom.h"

namespace tavimo {

namespace {

// Moves focus within a grid of buttons on the arrow keys.
class GridNavigation final : public QObject {
public:
    GridNavigation(std::vector<QAbstractButton *> cells, int columns, QObject *parent)
        : QObject(parent), cells_(std::move(cells)), columns_(columns) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int index = indexOf(watched);
        if (index < 0)
            return false;
        const int rows = static_cast<int>(cells_.size()) / columns_;
        int row = index / columns_;
        int column = index % columns_;
        switch (static_cast<QKeyEvent *>(event)->key()) {
            case Qt::Key_Left:
                column = std::max(column - 1, 0);
                break;
            case Qt::Key_Right:
                column = std::min(column + 1, columns_ - 1);
                break;
            case Qt::Key_Up:
                row = std::max(row - 1, 0);
                break;
            case Qt::Key_Down:
                row = std::min(row + 1, rows - 1);
                break;
            default:
                return false;
        }
        cells_[row * columns_ + column]->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    int indexOf(QObject *object) const {
        for (std::size_t i = 0; i < cells_.size(); ++i)
            if (cells_[i] == object)
                return static_cast<int>(i);
        return -1;
    }

    std::vector<QAbstractButton *> cells_;
    int columns_ = 1;
};

// An option button that answers a click anywhere in its rectangle, as designed, not only on its
// mark and caption.
class OptionButton final : public QRadioButton {
public:
    OptionButton(const QString &caption, QWidget *parent) : QRadioButton(caption, parent) {}

protected:
    bool hitButton(const QPoint &position) const override { return rect().contains(position); }
};

// Where makeButton and makeOption mark the buttons whose captions they fit, and where a caption
// drawn smaller at 100 % keeps its size (pixels).
constexpr char kFitsCaption[] = "tavimoFitsCaption";
constexpr char kFittedPixels[] = "tavimoFittedPixels";

// Shrinks the caption's font to the largest pixel size that lets the caption fit the room
// (pixels) that the control leaves it, 9 pixels at the least. A caption that fits keeps the
// font as it is. The width of a caption follows its size closely, so the search starts where
// that proportion puts it and steps a pixel at a time from there: each size tried loads a font
// of its own, which is what the window's start waits for.
void shrinkToFit(QAbstractButton *button, int room) {
    const QString caption = button->text();
    const int width = QFontMetrics(button->font()).horizontalAdvance(caption);
    if (caption.isEmpty() || width <= room)
        return;
    constexpr int kSmallestPixelSize = 9;
    QFont font = button->font();
    const int largest = QFontInfo(font).pixelSize() - 1;
    if (largest <= kSmallestPixelSize) {
        font.setPixelSize(kSmallestPixelSize);
        button->setFont(font);
        return;
    }
    const auto fits = [&font, &caption, room](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetrics(font).horizontalAdvance(caption) <= room;
    };
    int pixels = std::clamp((largest + 1) * room / width, kSmallestPixelSize, largest);
    if (fits(pixels)) {
        while (pixels < largest && fits(pixels + 1))
            ++pixels;
    } else {
        while (pixels > kSmallestPixelSize && !fits(pixels - 1))
            --pixels;
        if (pixels > kSmallestPixelSize)
            --pixels;
    }
    font.setPixelSize(pixels);
    button->setFont(font);
}

// The room a caption has: beside the mark of an option, where the style draws it (the focus
// frame around it is cut to the rectangle, and so needs no room of its own); between the
// style's margins to the bevel on either side of a push button.
int captionRoom(QAbstractButton *button) {
    if (qobject_cast<QRadioButton *>(button) != nullptr) {
        QStyleOptionButton look;
        look.initFrom(button);
        look.text = button->text();
        return button->style()
            ->subElementRect(QStyle::SE_RadioButtonContents, &look, button)
            .width();
    }
    return button->width() -
           2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
}

}  // namespace

void fitCaption(QAbstractButton *button, int percent) {
    if (!button->property(kFitsCaption).toBool())
        return;
    button->setFont(QFont());
    if (percent == 100) {
        shrinkToFit(button, captionRoom(button));
        button->setProperty(kFittedPixels, button->font().resolveMask() != 0
                                               ? QVariant(button->font().pixelSize())
                                               : QVariant());
        return;
    }
    if (const int fitted = button->property(kFittedPixels).toInt(); fitted > 0) {
        QFont font = button->font();
        font.setPixelSize(zoomed(fitted, percent));
        button->setFont(font);
    }
    shrinkToFit(button, captionRoom(button));
}

QRect fromTwips(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
            height / kTwipsPerPixel};
}

void setFace(QWidget *widget, const QColor &face) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        palette.setColor(role, face);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Active, role, kCaptionText);
        palette.setColor(QPalette::Inactive, role, kCaptionText);
        palette.setColor(QPalette::Disabled, role, kRestingText);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Names a push button, puts it at rect (pixels) and gives it the designed face.
static void placeButton(QPushButton *button, const QString &objectName, const QRect &rect) {
    button->setObjectName(objectName);
    placeDesigned(button, rect);
    button->setAutoDefault(false);
    setFace(button, kControlFace);
}

QPushButton *makeButton(QWidget *parent, const QString &objectName, const QString &caption,
                        const QRect &rect) {
    auto *button = new QPushButton(caption, parent);
    placeButton(button, objectName, rect);
    button->setProperty(kFitsCaption, true);
    fitCaption(button);
    return button;
}

// A cell button without caption that shows a picture of iconSize.
static QPushButton *makeCellButton(QWidget *parent, const QString &objectName, const QRect &rect,
                                   const QSize &iconSize) {
    auto *button = new CellButton(parent);
    placeButton(button, objectName, rect);
    setDesignedIconSize(button, iconSize);
    return button;
}

std::vector<QPushButton *> makeCellGrid(QWidget *parent, const char *array, int count, int columns,
                                        int left, int top, const QSize &iconSize) {
    constexpr int kPitch = 480;
    constexpr int kSide = 495;
    std::vector<QPushButton *> cells;
    std::vector<QAbstractButton *> grid;
    for (int i = 0; i < count; ++i) {
        const QRect place =
            fromTwips(left + kPitch * (i % columns), top + kPitch * (i / columns), kSide, kSide);
        QPushButton *cell = makeCellButton(parent, memberName(array, i), place, iconSize);
        cells.push_back(cell);
        grid.push_back(cell);
    }
    addGridNavigation(grid, columns);
    return cells;
}

QRadioButton *makeOption(QWidget *parent, const QString &objectName, const QString &caption,
                         const QRect &rect) {
    auto *option = new OptionButton(caption, parent);
    option->setObjectName(objectName);
    placeDesigned(option, rect);
    setFace(option, kControlFace);
    option->setProperty(kFitsCaption, true);
    fitCaption(option);
    return option;
}

void checkQuietly(QButtonGroup *group, int id) {
    if (QAbstractButton *option = group->button(id)) {
        const QSignalBlocker quiet(group);
        option->setChecked(true);
    }
}

void addGridNavigation(const std::vector<QAbstractButton *> &cells, int columns) {
    if (cells.empty())
        return;
    auto *navigation = new GridNavigation(cells, columns, cells.front()->parent());
    for (QAbstractButton *cell : cells) {
        cell->installEventFilter(navigation);
        // The grid is one stop of the Tab key, entered at its first cell.
        if (cell != cells.front())
            cell->setFocusPolicy(Qt::ClickFocus);
    }
}

QString memberName(const char *array, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

}  // namespace tavimo
