#include "app/view_controls.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <algorithm>

#include "app/designed_area.h"
#include "app/preferences.h"
#include "controls/controls.h"
#include "controls/zoom.h"

namespace tavimo {

ViewControls::ViewControls(QMainWindow &window, Stage &stage, QMenu &menu, Preferences &preferences)
    : QObject(&window), window_(window), stage_(stage), preferences_(preferences) {
    buildItems(menu);
    retranslate();
    window_.installEventFilter(this);
    connect(&stage_, &Stage::roomChanged, this, &ViewControls::fitRoom);
    windowZoom_ = preferences_.zoomPercent();
    if (windowZoom_ != 100)
        stage_.setZoom(windowZoom_);
    showZoom();
}

// The items go before whatever the menu holds already, as one group.
void ViewControls::buildItems(QMenu &menu) {
    QAction *before = menu.actions().value(0);
    const auto add = [&menu, before](QAction *item) { menu.insertAction(before, item); };

    zoomIn_ = new QAction(&menu);
    zoomIn_->setObjectName(QStringLiteral("zoomIn"));
    zoomIn_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn_, &QAction::triggered, this, [this] { setZoom(zoomAlong(zoom(), +1)); });
    add(zoomIn_);
    zoomOut_ = new QAction(&menu);
    zoomOut_->setObjectName(QStringLiteral("zoomOut"));
    zoomOut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(zoomOut_, &QAction::triggered, this, [this] { setZoom(zoomAlong(zoom(), -1)); });
    add(zoomOut_);
    zoomReset_ = new QAction(&menu);
    zoomReset_->setObjectName(QStringLiteral("zoomReset"));
    zoomReset_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(zoomReset_, &QAction::triggered, this, [this] { setZoom(100); });
    add(zoomReset_);

    zoomMenu_ = new QMenu(&menu);
    zoomMenu_->setObjectName(QStringLiteral("zoom"));
    auto *group = new QActionGroup(zoomMenu_);
    for (const int percent : kZoomPercents) {
        QAction *item = zoomMenu_->addAction(QString());
        item->setObjectName(memberName("zoom", percent));
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, percent] { setZoom(percent); });
        zoomItems_.push_back(item);
    }
    menu.insertMenu(before, zoomMenu_);

    fullScreenItem_ = new QAction(&menu);
    fullScreenItem_->setObjectName(QStringLiteral("fullScreen"));
    fullScreenItem_->setCheckable(true);
    fullScreenItem_->setShortcut(QKeySequence(Qt::Key_F11));
    connect(fullScreenItem_, &QAction::triggered, this, &ViewControls::setFullScreen);
    menu.insertSeparator(before);
    add(fullScreenItem_);
    if (before != nullptr)
        menu.insertSeparator(before);
}

void ViewControls::retranslate() {
    zoomIn_->setText(tr("拡大(&I)"));
    zoomOut_->setText(tr("縮小(&O)"));
    zoomReset_->setText(tr("100 %(&0)"));
    zoomMenu_->setTitle(tr("倍率(&Z)"));
    for (std::size_t i = 0; i < zoomItems_.size(); ++i)
        zoomItems_[i]->setText(tr("%1 %").arg(kZoomPercents[i]));
    fullScreenItem_->setText(tr("全画面表示(&F)"));
}

int ViewControls::zoom() const {
    return stage_.area().zoom();
}

void ViewControls::setZoom(int percent) {
    if (fullScreen_ || !isZoom(percent))
        return;
    windowZoom_ = percent;
    preferences_.setZoomPercent(percent);
    stage_.setZoom(percent);
    window_.layout()->activate();
    keepOnScreen();
    showZoom();
}

void ViewControls::setFullScreen(bool on) {
    if (on == fullScreen_) {
        fullScreenItem_->setChecked(on);
        return;
    }
    fullScreen_ = on;
    if (on) {
        windowPlace_ = window_.pos();
        // The window may grow to the screen; the stage takes the room and the zoom that fits.
        window_.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        window_.setMinimumSize(0, 0);
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        stage_.setFilling(true);
        window_.showFullScreen();
    } else {
        window_.showNormal();
        stage_.setFilling(false);
        stage_.setZoom(windowZoom_);
        window_.layout()->setSizeConstraint(QLayout::SetFixedSize);
        window_.layout()->activate();
    }
    showZoom();
}

QPoint ViewControls::windowPosition() const {
    return fullScreen_ ? windowPlace_ : window_.pos();
}

void ViewControls::fitRoom(QSize room) {
    if (fullScreen_)
        stage_.setZoom(largestZoomWithin(kDesignedClientSize, room));
    showZoom();
}

void ViewControls::showZoom() {
    const int now = zoom();
    zoomIn_->setEnabled(!fullScreen_ && now < kZoomPercents.back());
    zoomOut_->setEnabled(!fullScreen_ && now > kZoomPercents.front());
    zoomReset_->setEnabled(!fullScreen_ && now != 100);
    zoomMenu_->setEnabled(!fullScreen_);
    for (std::size_t i = 0; i < zoomItems_.size(); ++i)
        zoomItems_[i]->setChecked(kZoomPercents[i] == now);
    fullScreenItem_->setChecked(fullScreen_);
}

// A window grown past the screen's edge moves back as far as its top left corner allows.
void ViewControls::keepOnScreen() {
    const QScreen *screen = window_.screen();
    if (screen == nullptr || !window_.isVisible())
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = window_.frameGeometry();
    const int left =
        std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
    const int top = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top())
        window_.move(window_.pos() + QPoint(left - frame.left(), top - frame.top()));
}

// Escape reaches the window when nothing on the way took it: no run, search or link holds it,
// no menu is open and the menu bar does not hold the keyboard. The desktop may also end full
// screen by itself.
bool ViewControls::eventFilter(QObject *watched, QEvent *event) {
    if (watched != &window_)
        return false;
    if (event->type() == QEvent::KeyPress && fullScreen_) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            setFullScreen(false);
            return true;
        }
    } else if (event->type() == QEvent::WindowStateChange && fullScreen_ &&
               !window_.isFullScreen()) {
        setFullScreen(false);
    }
    return false;
}

}  // namespace tavimo
