#pragma once
// How big the window shows the designed area: the items at the top of the menu "表示".
//
//   zoom          拡大 (Ctrl++, also Ctrl+= where + needs Shift), 縮小 (Ctrl+-), 100 % (Ctrl+0)
//                 and 倍率 (each zoom of kZoomPercents); the window's size follows, and the zoom
//                 is remembered between runs
//   full screen   全画面表示 (F11): the designed area in the middle of the screen at the largest
//                 zoom that fits below the menus, on a plain colour; F11 or Escape leaves it.
//                 Escape stops a run, a search or the link first (their items hold the key while
//                 they work), and leaves only the menu bar while that holds the keyboard. The
//                 zoom items rest at full screen, and the window's zoom comes back after it.

#include <QObject>
#include <QPoint>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;

namespace tavimo {

class Preferences;
class Stage;

class ViewControls final : public QObject {
    Q_OBJECT

public:
    // Puts the items at the top of menu and shows stage at the zoom that preferences remember.
    ViewControls(QMainWindow &window, Stage &stage, QMenu &menu, Preferences &preferences);

    // The zoom the designed area is shown at now.
    int zoom() const;
    // Shows the window at zoom percent (one of kZoomPercents) and remembers it; rests at full
    // screen.
    void setZoom(int percent);
    // Enters or leaves full screen.
    void setFullScreen(bool on);
    bool isFullScreen() const { return fullScreen_; }
    // Where the window stands, or stood before full screen.
    QPoint windowPosition() const;

    // Words every item anew, in the application's language.
    void retranslate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildItems(QMenu &menu);
    void fitRoom(QSize room);
    void showZoom();
    void keepOnScreen();

    QMainWindow &window_;
    Stage &stage_;
    Preferences &preferences_;
    int windowZoom_ = 100;  // the zoom of the window when not at full screen
    QPoint windowPlace_;    // where the window stood before full screen
    bool fullScreen_ = false;
    QAction *zoomIn_ = nullptr;
    QAction *zoomOut_ = nullptr;
    QAction *zoomReset_ = nullptr;
    QMenu *zoomMenu_ = nullptr;
    std::vector<QAction *> zoomItems_;  // in the order of kZoomPercents
    QAction *fullScreenItem_ = nullptr;
};

}  // namespace tavimo
