#include "explain/usage_help.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "model/board.h"
#include "model/conditions.h"

namespace tavimo {

namespace {

constexpr int kLamp = 29;       // a lamp of the pattern, as on the condition frame
constexpr int kBoardLamp = 14;  // a lamp of the small board
constexpr int kSpace = 24;      // between the pattern and the board

// The pattern of the picture: on above, off below, "*" elsewhere, the centre on.
constexpr Value kExample[kPatternCells] = {kPatternAny, kPatternOn,  kPatternAny,
                                           kPatternAny, kPatternOn,  kPatternAny,
                                           kPatternAny, kPatternOff, kPatternAny};

// Whether board cell (x, y) lies in the neighbourhood of cell (0, 0) on the ring-closed board.
bool nearTopLeft(int x, int y) {
    return (x <= 1 || x == kBoardSide - 1) && (y <= 1 || y == kBoardSide - 1);
}

}  // namespace

QPixmap usagePicture(const CellPictures &pictures) {
    const int patternSide = kPatternSide * kLamp;
    const int boardSide = kBoardSide * kBoardLamp;
    QPixmap pixmap(patternSide + kSpace + boardSide + 2, std::max(patternSide, boardSide) + 2);
    pixmap.fill(QColor(192, 192, 192));
    QPainter painter(&pixmap);
    for (int k = 0; k < kPatternCells; ++k)
        pictures.icon(CellPictures::forPattern(kExample[k]))
            .paint(&painter, (k % kPatternSide) * kLamp + 1, (k / kPatternSide) * kLamp + 1, kLamp,
                   kLamp);

    const int left = patternSide + kSpace + 1;
    for (int y = 0; y < kBoardSide; ++y)
        for (int x = 0; x < kBoardSide; ++x) {
            const QRect place(left + x * kBoardLamp, 1 + y * kBoardLamp, kBoardLamp, kBoardLamp);
            const bool centre = x == 0 && y == 0;
            pictures.icon(centre ? CellPicture::On : CellPicture::Off).paint(&painter, place);
            if (nearTopLeft(x, y) && !centre) {
                painter.setPen(QPen(QColor(255, 214, 0), 2));
                painter.drawRect(place.adjusted(1, 1, -2, -2));
            }
        }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(left - 1, 0, boardSide + 1, boardSide + 1);
    return pixmap;
}

UsageHelp::UsageHelp(const CellPictures &pictures, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("usageHelp"));
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("usagePicture"));
    picture_->setPixmap(usagePicture(pictures));
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("usageText"));
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setMinimumWidth(420);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(picture_, 0, Qt::AlignHCenter);
    layout->addWidget(text_);
    layout->addWidget(buttons_);
    retranslate();
}

void UsageHelp::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void UsageHelp::retranslate() {
    setWindowTitle(tr("使い方"));
    picture_->setAccessibleName(tr("条件の例と、左上のマスの近所"));
    text_->setText(
        tr("・条件のページは 3×3 のマスの並びです。点いたマスは ON、消えたマスは OFF、"
           "* は「どちらでもよい」マスです。\n"
           "・ためしに動かすと、盤面のマスごとに、そのマスを真ん中にした 3×3 の近所を"
           "ページの並びと比べます。合えば、そのページの動作（ON、OFF、反転、ランダム）が"
           "真ん中のマスに働きます。\n"
           "・盤面は端でつながっています。左端のマスのとなりは右端のマス、"
           "上の端のとなりは下の端です（右の図：左上のマスの近所）。\n"
           "・ページ 1 から順に働くので、同じマスに合うページがいくつかあると、"
           "後のページが勝ちます。\n"
           "・表示 › 説明 (Ctrl+E) で、マスごとに理由を見られます。"));
}

}  // namespace tavimo
