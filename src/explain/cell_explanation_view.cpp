/*
 * Builds the lamp explanation widget: a title with a button that frees the fixed cell, a hint, the
 * neighbourhood drawing with its legend, and the lines for the next and the last step. refresh is
 * the single path that fills it. It runs on document, page, last-step and chooser changes and
 * after each retranslation. It does nothing while the view is hidden, so showEvent refreshes to
 * catch up. The next step is computed anew from the board, mode and conditions each time, while
 * the last step comes from LastStep.
 */
#include "explain/cell_explanation_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "explain/neighbourhood_view.h"
#include "trial/explanation_text.h"

namespace tavimo {

namespace {

// A label whose text the keyboard can reach (Tab) and select, named objectName.
QLabel *makeText(QWidget *parent, const char *objectName) {
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    // Text is plain and selectable by mouse and keyboard; StrongFocus lets Tab reach the label,
    // which a QLabel does not take by default.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

QLabel *makeHeading(QWidget *parent, const char *objectName) {
    QLabel *label = makeText(parent, objectName);
    label->setWordWrap(false);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

void setTextOf(QLabel *label, const QString &text) {
    // setText is skipped when the text is unchanged, because refresh runs on many signals that
    // often leave the text the same.
    if (label->text() != text)
        label->setText(text);
}

}  // namespace

CellExplanationView::CellExplanationView(Document &document, const LastStep &lastStep,
                                         CellChooser &chooser, const CellPictures &pictures,
                                         QWidget *parent)
    : QWidget(parent), document_(document), lastStep_(lastStep), chooser_(chooser) {
    setObjectName(QStringLiteral("cellExplanation"));
    cellTitle_ = makeHeading(this, "explainedCell");
    letGo_ = new QPushButton(this);
    letGo_->setObjectName(QStringLiteral("letCellGo"));
    // The button calls letGo directly; the chooser then emits chosen, which refreshes this view.
    connect(letGo_, &QPushButton::clicked, &chooser_, &CellChooser::letGo);
    hint_ = makeText(this, "explainHint");
    neighbourhood_ = new NeighbourhoodView(pictures, this);
    legend_ = makeText(this, "neighbourhoodLegend");
    nextHeading_ = makeHeading(this, "nextStepHeading");
    nextLines_ = makeText(this, "nextStep");
    lastHeading_ = makeHeading(this, "lastStepHeading");
    lastLines_ = makeText(this, "lastStep");

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(cellTitle_, 1);
    titleRow->addWidget(letGo_);
    auto *neighbourhoodRow = new QHBoxLayout;
    neighbourhoodRow->addWidget(neighbourhood_, 0, Qt::AlignTop);
    neighbourhoodRow->addWidget(legend_, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(titleRow);
    layout->addWidget(hint_);
    layout->addLayout(neighbourhoodRow);
    layout->addWidget(nextHeading_);
    layout->addWidget(nextLines_);
    layout->addWidget(lastHeading_);
    layout->addWidget(lastLines_);
    layout->addStretch(1);

    // Each of these four sources can change what is shown, so each one re-runs refresh.
    connect(&document_, &Document::changed, this, &CellExplanationView::refresh);
    connect(&document_, &Document::pagesChanged, this, &CellExplanationView::refresh);
    connect(&lastStep_, &LastStep::changed, this, &CellExplanationView::refresh);
    connect(&chooser_, &CellChooser::chosen, this, &CellExplanationView::refresh);
    // retranslate ends with a refresh, which returns at once until the view is shown.
    retranslate();
}

void CellExplanationView::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void CellExplanationView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Refreshing on show catches up with every change that was ignored while the view was hidden.
    refresh();
}

void CellExplanationView::retranslate() {
    letGo_->setText(tr("固定を外す"));
    letGo_->setToolTip(tr("マウスを重ねたマスの説明にもどります"));
    hint_->setText(
        tr("盤面のマスにマウスを重ねると、そのマスを説明します。"
           "Alt キーを押しながらクリックするか、キーボードでマスを選ぶと固定します。"));
    legend_->setText(
        tr("太い枠がこのマス、点線の枠は盤面の反対側の端から来るマスです"
           "（盤面は端でつながっています）。"));
    nextHeading_->setText(tr("次の一手"));
    lastHeading_->setText(tr("前の一手"));
    refresh();
}

void CellExplanationView::refresh() {
    // A hidden view skips all the work, including explaining the step for the whole board.
    if (!isVisible())
        return;
    const int n = chooser_.cell();
    letGo_->setEnabled(chooser_.isFixed());
    const bool chosen = n >= 0;
    for (QWidget *part : {static_cast<QWidget *>(neighbourhood_), static_cast<QWidget *>(legend_),
                          static_cast<QWidget *>(nextHeading_), static_cast<QWidget *>(nextLines_)})
        part->setVisible(chosen);
    // With no cell chosen (-1), only the title, the button and the hint stay, and the last-step
    // section is hidden as well.
    if (!chosen) {
        setTextOf(cellTitle_, tr("マスを選んでください"));
        lastHeading_->hide();
        lastLines_->hide();
        return;
    }
    // Cells are numbered row by row from the top-left: x is the column within a row of kBoardSide
    // cells, and y is the row.
    const int x = n % kBoardSide;
    const int y = n / kBoardSide;
    const Project &project = document_.project();
    setTextOf(cellTitle_, tr("(%1, %2)").arg(x).arg(y));
    neighbourhood_->showAround(project.board, x, y);
    // The next step is explained for the whole board on every refresh, and only the lines for (x,
    // y) are kept.
    const StepExplanation next = explainStep(project.board, project.mode, project.conditions);
    setTextOf(nextLines_, cellExplanationLines(next, x, y).join(QLatin1Char('\n')));
    const std::optional<StepExplanation> last = lastStep_.explanation();
    lastHeading_->setVisible(last.has_value());
    lastLines_->setVisible(last.has_value());
    // When there is no last-step explanation, its section is hidden and the last text it showed is
    // left in place.
    if (last)
        setTextOf(lastLines_, cellExplanationLines(*last, x, y).join(QLatin1Char('\n')));
}

}  // namespace tavimo
