#include "app/pattern_controls.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include "conditions/condition_edit.h"
#include "controls/controls.h"
#include "patterns/pattern_texts.h"

namespace tavimo {

namespace {

// A move as its menu items show it: the caption with its letter, the object names of its items
// in 盤面 and 条件, and the key of the board's item.
struct MoveItem {
    const char *caption;
    const char *boardName;
    const char *patternName;
    QKeySequence key;
};

MoveItem moveItem(Transform transform) {
    const QKeySequence none;
    switch (transform) {
        case Transform::ShiftUp:
            return {QT_TRANSLATE_NOOP("tavimo::PatternControls", "上へずらす(&U)"), "shiftUp",
                    "patternShiftUp", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up)};
        case Transform::ShiftDown:
            return {QT_TRANSLATE_NOOP("tavimo::PatternControls", "下へずらす(&D)"), "shiftDown",
                    "patternShiftDown", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down)};
        case Transform::ShiftLeft:
            return {QT_TRANSLATE_NOOP("tavimo::PatternControls", "左へずらす(&L)"), "shiftLeft",
                    "patternShiftLeft", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left)};
        case Transform::ShiftRight:
            return {QT_TRANSLATE_NOOP("tavimo::PatternControls", "右へずらす(&R)"), "shiftRight",
                    "patternShiftRight", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right)};
        case Transform::TurnRight:
            return {QT_TRANSLATE_NOOP("tavimo::PatternControls", "右へ回す(&C)"), "turnRight",
                    "patternTurnRight", none};
        case Transform::TurnLeft:
            return {QT_TRANSLATE_NOOP("tavimo::PatternControls", "左へ回す(&A)"), "turnLeft",
                    "patternTurnLeft", none};
        case Transform::MirrorLeftRight:
            return {QT_TRANSLATE_NOOP("tavimo::PatternControls", "左右反転(&H)"), "mirrorLeftRight",
                    "patternMirrorLeftRight", none};
        case Transform::MirrorTopBottom:
            break;
    }
    return {QT_TRANSLATE_NOOP("tavimo::PatternControls", "上下反転(&V)"), "mirrorTopBottom",
            "patternMirrorTopBottom", none};
}

// A separator goes after the shifts and after the turns.
bool endsGroup(Transform transform) {
    return transform == Transform::ShiftRight || transform == Transform::TurnLeft;
}

QAction *addItem(QMenu &menu, const char *objectName) {
    QAction *item = menu.addAction(QString());
    item->setObjectName(QLatin1String(objectName));
    return item;
}

}  // namespace

LampPictures lampPicturesOf(const CellPictures &pictures) {
    // At the pictures' own size and a pixel ratio of 1: the pictures as their files hold them.
    const auto image = [&pictures](CellPicture which) {
        return pictures.icon(which).pixmap(pictures.size(), 1.0).toImage();
    };
    return {image(CellPicture::Off), image(CellPicture::On), kControlFace};
}

PatternControls::PatternControls(Document &document, const CellPictures &pictures,
                                 RandomSource &random, PatternDialogs &dialogs, QMainWindow &window,
                                 PatternFileCommands::RunSpeed speed, MessageLine showMessage)
    : QObject(&window), document_(document), lamps_(lampPicturesOf(pictures)) {
    files_ = new PatternFileCommands(document, dialogs, lamps_, random, std::move(speed),
                                     showMessage, showingError_, this);
    auto *board = window.findChild<QWidget *>(QStringLiteral("Frame1"));
    clipboard_ =
        new PatternClipboard(document, lamps_, *board, std::move(showMessage), showingError_, this);
    buildFileItems(*window.findChild<QMenu *>(QStringLiteral("file")));
    buildEditItems(*window.findChild<QMenu *>(QStringLiteral("edit")));
    buildMoves(*window.findChild<QMenu *>(QStringLiteral("boardMenu")),
               *window.findChild<QMenu *>(QStringLiteral("conditionsMenu")));
    retranslate();
}

// After the project commands, before the recent files.
void PatternControls::buildFileItems(QMenu &file) {
    const QList<QAction *> items = file.actions();
    QAction *before = nullptr;
    for (qsizetype i = 0; i + 1 < items.size(); ++i)
        if (items[i]->objectName() == QLatin1String("savenewfile"))
            before = items[i + 1];
    importItem_ = new QAction(&file);
    importItem_->setObjectName(QStringLiteral("importPattern"));
    exportItem_ = new QAction(&file);
    exportItem_->setObjectName(QStringLiteral("exportBoard"));
    file.insertSeparator(before);
    file.insertAction(before, importItem_);
    file.insertAction(before, exportItem_);
    connect(importItem_, &QAction::triggered, files_, &PatternFileCommands::importPattern);
    connect(exportItem_, &QAction::triggered, files_, &PatternFileCommands::exportBoard);
    connect(files_, &PatternFileCommands::exportingChanged, exportItem_,
            [this](bool exporting) { exportItem_->setEnabled(!exporting); });
}

void PatternControls::buildEditItems(QMenu &edit) {
    edit.addSeparator();
    copyItem_ = addItem(edit, "copyBoard");
    copyItem_->setShortcuts(QKeySequence::Copy);
    connect(copyItem_, &QAction::triggered, clipboard_, &PatternClipboard::copy);
    pasteItem_ = addItem(edit, "pasteBoard");
    pasteItem_->setShortcuts(QKeySequence::Paste);
    connect(pasteItem_, &QAction::triggered, clipboard_, &PatternClipboard::paste);
}

void PatternControls::buildMoves(QMenu &board, QMenu &conditions) {
    for (std::size_t i = 0; i < kTransforms.size(); ++i) {
        const Transform transform = kTransforms[i];
        const MoveItem item = moveItem(transform);
        boardItems_[i] = addItem(board, item.boardName);
        boardItems_[i]->setShortcut(item.key);
        connect(boardItems_[i], &QAction::triggered, this,
                [this, transform] { moveBoard(transform); });
        patternItems_[i] = addItem(conditions, item.patternName);
        connect(patternItems_[i], &QAction::triggered, this,
                [this, transform] { movePattern(transform); });
        if (endsGroup(transform)) {
            board.addSeparator();
            conditions.addSeparator();
        }
    }
    connect(&document_, &Document::modeChanged, this, &PatternControls::showMode);
    showMode(document_.project().mode);
}

void PatternControls::retranslate() {
    importItem_->setText(tr("読み込む(&I)..."));
    exportItem_->setText(tr("書き出す(&E)..."));
    copyItem_->setText(tr("コピー(&C)"));
    pasteItem_->setText(tr("貼り付け(&P)"));
    for (std::size_t i = 0; i < kTransforms.size(); ++i) {
        const QString caption = tr(moveItem(kTransforms[i]).caption);
        boardItems_[i]->setText(caption);
        patternItems_[i]->setText(caption);
    }
}

void PatternControls::moveBoard(Transform transform) {
    document_.editBoard(transformName(transform),
                        [transform](Board &board) { board = transformed(board, transform); });
}

void PatternControls::movePattern(Transform transform) {
    if (!conditionsEditable(document_.project().mode))
        return;
    document_.editShownPage(
        patternTransformName(transform),
        [transform](Pattern &pattern, Action &) { pattern = transformed(pattern, transform); });
}

// The pattern's moves rest in life mode, as the frame of the conditions does.
void PatternControls::showMode(Mode mode) {
    for (QAction *item : patternItems_)
        item->setEnabled(conditionsEditable(mode));
}

}  // namespace tavimo
