#include "explain/page_overview.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/controls.h"
#include "explain/page_order.h"
#include "trial/explanation_text.h"

namespace tavimo {

namespace {

constexpr int kTileColumns = 3;
constexpr int kPatternLamp = 12;  // a lamp of a tile's pattern, in pixels

}  // namespace

PageOverview::PageOverview(Document &document, const CellPictures &pictures, QWidget *parent)
    : QWidget(parent), document_(document), pictures_(pictures) {
    setObjectName(QStringLiteral("pageOverview"));
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("pageOverviewHeading"));
    heading_->setWordWrap(true);
    heading_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    heading_->setFocusPolicy(Qt::StrongFocus);
    tiles_ = new QGridLayout;
    tiles_->setSpacing(4);

    earlier_ = new QPushButton(this);
    earlier_->setObjectName(QStringLiteral("movePageEarlier"));
    connect(earlier_, &QPushButton::clicked, this, [this] { moveShownPage(-1); });
    later_ = new QPushButton(this);
    later_->setObjectName(QStringLiteral("movePageLater"));
    connect(later_, &QPushButton::clicked, this, [this] { moveShownPage(+1); });
    remove_ = new QPushButton(this);
    remove_->setObjectName(QStringLiteral("removePage"));
    connect(remove_, &QPushButton::clicked, this, &PageOverview::removeShownPage);

    auto *commands = new QHBoxLayout;
    commands->addWidget(earlier_);
    commands->addWidget(later_);
    commands->addWidget(remove_);
    commands->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading_);
    layout->addLayout(tiles_);
    layout->addLayout(commands);
    layout->addStretch(1);

    connect(&document_, &Document::pagesChanged, this, &PageOverview::showPages);
    connect(&document_, &Document::modeChanged, this, &PageOverview::showPages);
    retranslate();
}

void PageOverview::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void PageOverview::retranslate() {
    heading_->setText(
        tr("ページの一覧：ページ 1 から順に働き、同じマスに合うと後のページが勝ちます"));
    earlier_->setText(tr("前へ"));
    earlier_->setToolTip(tr("表示中のページを一つ前に移します（先に働きます）"));
    later_->setText(tr("後ろへ"));
    later_->setToolTip(tr("表示中のページを一つ後ろに移します（後に働き、勝ちやすくなります）"));
    remove_->setText(tr("削除"));
    remove_->setToolTip(tr("表示中のページを削除します。後のページが一つずつ前に詰まります"));
    showPages();
}

void PageOverview::showPages() {
    const Project &project = document_.project();
    const int count = pagesInUse(project);
    while (static_cast<int>(tileButtons_.size()) > count) {
        delete tileButtons_.back();
        tileButtons_.pop_back();
    }
    while (static_cast<int>(tileButtons_.size()) < count) {
        const int page = static_cast<int>(tileButtons_.size()) + 1;
        auto *tile = new QToolButton(this);
        tile->setObjectName(memberName("pageTile", page));
        tile->setCheckable(true);
        tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tile->setIconSize(QSize(kPatternSide * kPatternLamp, kPatternSide * kPatternLamp));
        tile->setFocusPolicy(Qt::StrongFocus);
        connect(tile, &QToolButton::clicked, this, [this, page] {
            document_.showPage(page);
            showTile(page);  // stays marked only while it is the page shown
        });
        tiles_->addWidget(tile, (page - 1) / kTileColumns, (page - 1) % kTileColumns);
        tileButtons_.push_back(tile);
    }
    for (int page = 1; page <= count; ++page)
        showTile(page);

    const bool normal = project.mode == Mode::Normal;
    setEnabled(normal);
    const int shown = document_.session().pageShown;
    earlier_->setEnabled(canMovePage(project, shown, -1));
    later_->setEnabled(canMovePage(project, shown, +1));
    remove_->setEnabled(canRemovePage(project, shown));
}

void PageOverview::showTile(int page) {
    QToolButton *tile = tileButtons_[static_cast<std::size_t>(page - 1)];
    const Action action = document_.project().conditions.actions[page];
    const QString caption = tr("ページ %1 %2").arg(page).arg(actionText(action));
    tile->setText(QStringLiteral("%1\n%2").arg(page).arg(actionText(action)));
    tile->setAccessibleName(caption);
    tile->setToolTip(
        tr("%1\nクリックでこのページを表示します（同じマスに合うと後のページが勝ちます）")
            .arg(caption));
    tile->setIcon(patternIcon(page));
    tile->setChecked(page == document_.session().pageShown);
    tile->setEnabled(page <= kEditorPages);
}

QIcon PageOverview::patternIcon(int page) const {
    const Pattern &pattern = document_.project().conditions.patterns[page];
    QPixmap pixmap(kPatternSide * kPatternLamp, kPatternSide * kPatternLamp);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (int k = 0; k < kPatternCells; ++k) {
        const QRect place((k % kPatternSide) * kPatternLamp, (k / kPatternSide) * kPatternLamp,
                          kPatternLamp, kPatternLamp);
        pictures_.icon(CellPictures::forPattern(pattern.at(k))).paint(&painter, place);
    }
    return QIcon(pixmap);
}

void PageOverview::moveShownPage(int by) {
    const int page = document_.session().pageShown;
    document_.edit(by < 0 ? tr("ページを前へ") : tr("ページを後ろへ"),
                   [page, by](EditableState &state) { movePage(state, page, by); });
}

void PageOverview::removeShownPage() {
    const int page = document_.session().pageShown;
    document_.edit(tr("ページの削除"), [page](EditableState &state) { removePage(state, page); });
}

}  // namespace tavimo
