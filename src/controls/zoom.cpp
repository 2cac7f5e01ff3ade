/*
 * Scales a designed area of widgets by one zoom percent. placeDesigned and setDesignedIconSize
 * store each control's 100 % rectangle and picture size as dynamic properties. zoomDesignedArea
 * later reads them back and multiplies them through the rounding zoomed helpers. It also scales
 * the area's font and gives the area's radio buttons a proxy style whose indicator measures grow
 * by the same percent. kZoomPercents bounds the steps that zoomAlong and largestZoomWithin choose
 * from.
 */
#include "controls/zoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QRadioButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <iterator>

#include "controls/cell_button.h"
#include "controls/controls.h"

namespace tavimo {

namespace {

// Where a control keeps its designed rectangle, and a cell its picture size, at 100 %.
constexpr char kDesignedRect[] = "tavimoDesignedRect";
constexpr char kDesignedIconSize[] = "tavimoDesignedIconSize";

// The window's style with the marks of option buttons zoomed; every other measure is the style's.
class ZoomedStyle final : public QProxyStyle {
public:
    // zoomOptionMarks finds an existing style by this object name among the area's direct
    // children, so each area makes one style and reuses it.
    static constexpr char kName[] = "tavimoZoomedStyle";

    explicit ZoomedStyle(QObject *owner) {
        setParent(owner);
        setObjectName(QLatin1String(kName));
    }

    void setPercent(int percent) { percent_ = percent; }

    // Only the radio indicator's width and height and its label spacing are scaled, each from the
    // measure the proxied style gives.
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override {
        const int measure = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_RadioButtonLabelSpacing:
                return zoomed(measure, percent_);
            default:
                return measure;
        }
    }

private:
    int percent_ = 100;
};

// The option buttons under area take the zoomed style; at 100 % the style of the application,
// as they always have.
void zoomOptionMarks(QWidget *area, const QList<QWidget *> &controls, int percent) {
    // The search covers direct children only, and no style is created while at 100 %, so an area
    // that was never zoomed has none.
    auto *style = static_cast<ZoomedStyle *>(area->findChild<QProxyStyle *>(
        QLatin1String(ZoomedStyle::kName), Qt::FindDirectChildrenOnly));
    if (percent != 100 && style == nullptr)
        style = new ZoomedStyle(area);
    if (style != nullptr)
        style->setPercent(percent);
    for (QWidget *control : controls)
        if (qobject_cast<QRadioButton *>(control) != nullptr)
            control->setStyle(percent == 100 ? nullptr : style);
}

QFont zoomedFont(QFont font, int percent) {
    // A font sized in points scales by a fractional factor; a pixel-sized font, whose pointSizeF
    // is -1, goes through the rounded integer zoom instead.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    else
        font.setPixelSize(zoomed(font.pixelSize(), percent));
    return font;
}

}  // namespace

bool isZoom(int percent) {
    return std::find(kZoomPercents.begin(), kZoomPercents.end(), percent) != kZoomPercents.end();
}

int zoomAlong(int percent, int by) {
    const auto found = std::find(kZoomPercents.begin(), kZoomPercents.end(), percent);
    // A percent that is not in the list counts as place 0 (100 %), so zoomAlong(110, 1) gives 125.
    const int place = found == kZoomPercents.end()
                          ? 0
                          : static_cast<int>(std::distance(kZoomPercents.begin(), found));
    const int last = static_cast<int>(kZoomPercents.size()) - 1;
    // The result is clamped at both ends: zoomAlong(400, 1) stays 400, and zoomAlong(100, -2)
    // stays 100.
    return kZoomPercents[static_cast<std::size_t>(std::clamp(place + by, 0, last))];
}

int largestZoomWithin(const QSize &designed, const QSize &room) {
    int largest = kZoomPercents.front();
    // Every percent is tried, smallest first, and the last one that fits is kept; for a designed
    // 400x300 in a room of 900x700, 200 % gives 800x600 and fits, while 250 % gives 1000x750 and
    // does not, so the result is 200.
    for (const int percent : kZoomPercents)
        if (zoomed(designed, percent).width() <= room.width() &&
            zoomed(designed, percent).height() <= room.height())
            largest = percent;
    return largest;
}

int zoomed(int designed, int percent) {
    // Adding 50 before the integer division rounds halves up: 13 at 150 % gives 1950 + 50 = 2000,
    // and 2000 / 100 = 20.
    return (designed * percent + 50) / 100;
}

QSize zoomed(const QSize &designed, int percent) {
    return {zoomed(designed.width(), percent), zoomed(designed.height(), percent)};
}

QRect zoomed(const QRect &designed, int percent) {
    // Position and size are rounded separately, so a zoomed right edge may land a pixel away from
    // the rounded product of the designed edge.
    return {zoomed(designed.x(), percent), zoomed(designed.y(), percent),
            zoomed(designed.width(), percent), zoomed(designed.height(), percent)};
}

void placeDesigned(QWidget *widget, const QRect &designed) {
    // The 100 % rectangle is stored before the control is placed, so each later zoom scales from
    // the design and zooms never compound.
    widget->setProperty(kDesignedRect, designed);
    widget->setGeometry(designed);
}

void zoomDesignedArea(QWidget *area, int percent) {
    // At 100 % the area takes the font of the window, as it always has.
    if (percent == 100)
        area->setFont(QFont());
    else
        area->setFont(zoomedFont(
            area->parentWidget() != nullptr ? area->parentWidget()->font() : QApplication::font(),
            percent));
    const QList<QWidget *> controls = area->findChildren<QWidget *>();
    zoomOptionMarks(area, controls, percent);
    for (QWidget *control : controls)
        if (const QVariant designed = control->property(kDesignedRect); designed.isValid())
            control->setGeometry(zoomed(designed.toRect(), percent));
    for (QWidget *control : controls) {
        // A cell button gets its picture scaled from the stored 100 % size and receives the zoom
        // itself; other buttons only have their captions fitted again to the font set above.
        if (auto *cell = dynamic_cast<CellButton *>(control)) {
            const QSize designed = cell->property(kDesignedIconSize).toSize();
            if (designed.isValid())
                cell->setIconSize(zoomed(designed, percent));
            // setZoom is called even when no designed picture size was stored.
            cell->setZoom(percent);
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            fitCaption(button, percent);
        }
    }
}

void setDesignedIconSize(QAbstractButton *cell, const QSize &size) {
    cell->setProperty(kDesignedIconSize, size);
    cell->setIconSize(size);
}

}  // namespace tavimo
