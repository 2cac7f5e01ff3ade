#pragma once
// The window's client area as designed, and the stage it stands on.
//
//   DesignedArea  542 x 477 pixels at 100 %: the background picture under the designed
//                 controls, all of it shown at one zoom, the captions fitted in every language
//   Stage         the window's central widget: in a window exactly the area; at full screen it
//                 fills the room below the menus in a plain colour, with the area in its middle

#include <QPixmap>
#include <QSize>
#include <QWidget>

namespace tavimo {

// The size of the client area at 100 %.
inline constexpr QSize kDesignedClientSize{542, 477};

class DesignedArea final : public QWidget {
public:
    explicit DesignedArea(QWidget *parent);

    // Shows the area and every designed control in it at zoom percent (one of kZoomPercents).
    void setZoom(int percent);
    int zoom() const { return zoom_; }

protected:
    // After a change of language has reached every control, fits their new captions.
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap background_;
    int zoom_ = 100;
};

class Stage final : public QWidget {
    Q_OBJECT

public:
    explicit Stage(QWidget *parent);

    DesignedArea &area() const { return *area_; }
    // Shows the area at zoom percent; a stage that does not fill its room takes the area's size.
    void setZoom(int percent);
    // Whether the stage fills the room it is given (at full screen), or is just the area.
    void setFilling(bool filling);
    bool isFilling() const { return filling_; }

signals:
    // The room of a filling stage changed: its new size.
    void roomChanged(QSize room);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeArea();

    DesignedArea *area_ = nullptr;
    bool filling_ = false;
};

}  // namespace tavimo
