#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "app/link_controls.h"
#include "board/board_panel.h"
#include "conditions/condition_panel.h"
#include "conditions/mode_choice.h"
#include "controls/controls.h"
#include "project/file_commands.h"
#include "trial/trial_step.h"

namespace tavimo {

namespace {

// The client area: a fixed surface that shows the background picture.
class ClientArea final : public QWidget {
public:
    explicit ClientArea(QWidget *parent)
        : QWidget(parent), background_(QStringLiteral(":/background.png")) {
        setFixedSize(542, 477);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        if (background_.isNull())
            painter.fillRect(rect(), QColor(24, 48, 128));
        else
            painter.drawPixmap(0, 0, background_);
    }

private:
    QPixmap background_;
};

// An undo or redo item's text: the command, and the edit it would take back or do again.
QString withEditName(const QString &command, const QString &edit) {
    return edit.isEmpty() ? command : command + QStringLiteral("：") + edit;
}

// The keys of redo: Ctrl+Y and Ctrl+Shift+Z, and whatever else the platform binds to it.
QList<QKeySequence> redoKeys() {
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_Y),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Redo))
        if (!keys.contains(key))
            keys << key;
    return keys;
}

}  // namespace

MainWindow::MainWindow(const CellPictures &pictures, WindowServices services, QWidget *parent)
    : QMainWindow(parent), pictures_(pictures), services_(std::move(services)) {
    files_ = std::make_unique<FileCommands>(document_, *services_.fileDialog, *services_.savePrompt,
                                            [this](const QString &text) { showMessage(text); });
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    connect(&document_, &Document::fileNameChanged, this, &MainWindow::showTitle);
    connect(&document_, &Document::modifiedChanged, this, &MainWindow::setWindowModified);
    showTitle();

    buildControls();
    buildFileMenu();
    buildEditMenu();
    buildPortMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent *event) {
    if (files_->mayDiscardChanges())
        event->accept();
    else
        event->ignore();
}

void MainWindow::buildControls() {
    auto *client = new ClientArea(this);
    setCentralWidget(client);

    new ModeChoice(document_, client);
    new BoardPanel(document_, pictures_, *services_.random, client);
    new ConditionPanel(document_, pictures_, *services_.random, client);

    QPushButton *step =
        makeButton(client, QStringLiteral("Command13"), QStringLiteral("ためしに動かす"),
                   fromTwips(4680, 5280, 1455, 615));
    connect(step, &QPushButton::clicked, this, &MainWindow::runTrialStep);
    QPushButton *back = makeButton(client, QStringLiteral("Command14"),
                                   QStringLiteral("元にもどす"), fromTwips(6240, 5280, 1575, 615));
    connect(back, &QPushButton::clicked, this, &MainWindow::restoreBoard);
    transferButton_ = makeButton(client, QStringLiteral("Command15"), QStringLiteral("データ転送"),
                                 fromTwips(4680, 6120, 1455, 615));
    readInButton_ = makeButton(client, QStringLiteral("Command16"),
                               QStringLiteral("データ読み込み"), fromTwips(6240, 6120, 1575, 615));

    messageLine_ = new QPlainTextEdit(client);
    messageLine_->setObjectName(QStringLiteral("Text1"));
    messageLine_->setGeometry(fromTwips(120, 6120, 4335, 855));
    messageLine_->setReadOnly(true);
    messageLine_->setAccessibleName(QStringLiteral("メッセージ"));
    setFace(messageLine_, kTextFace);
}

void MainWindow::buildFileMenu() {
    QMenu *file = menuBar()->addMenu(QStringLiteral("ファイル"));
    file->setObjectName(QStringLiteral("file"));
    const struct {
        const char *name;
        const char *caption;
        QKeySequence::StandardKey shortcut;
        std::function<void()> command;
    } items[] = {
        {"newfile", "新規作成", QKeySequence::New, [this] { files_->newFile(); }},
        {"openfile", "開く...", QKeySequence::Open, [this] { files_->openFile(); }},
        {"savefile", "上書き保存", QKeySequence::Save, [this] { files_->saveFile(); }},
        {"savenewfile", "名前をつけて保存", QKeySequence::SaveAs, [this] { files_->saveFileAs(); }},
    };
    for (const auto &item : items) {
        QAction *action = file->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QLatin1String(item.name));
        action->setShortcuts(item.shortcut);
        // Some desktops bind no key to Save As; the editor still offers one.
        if (action->shortcuts().isEmpty() && item.shortcut == QKeySequence::SaveAs)
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        connect(action, &QAction::triggered, this, item.command);
    }
}

void MainWindow::buildEditMenu() {
    QMenu *edit = menuBar()->addMenu(QStringLiteral("編集"));
    edit->setObjectName(QStringLiteral("edit"));
    QUndoStack &history = document_.history();

    QAction *undo = edit->addAction(QStringLiteral("取り消し"));
    undo->setObjectName(QStringLiteral("undo"));
    undo->setShortcuts(QKeySequence::Undo);
    undo->setEnabled(history.canUndo());
    connect(undo, &QAction::triggered, &history, &QUndoStack::undo);
    connect(&history, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&history, &QUndoStack::undoTextChanged, undo, [undo](const QString &text) {
        undo->setText(withEditName(QStringLiteral("取り消し"), text));
    });

    QAction *redo = edit->addAction(QStringLiteral("やり直し"));
    redo->setObjectName(QStringLiteral("redo"));
    redo->setShortcuts(redoKeys());
    redo->setEnabled(history.canRedo());
    connect(redo, &QAction::triggered, &history, &QUndoStack::redo);
    connect(&history, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(&history, &QUndoStack::redoTextChanged, redo, [redo](const QString &text) {
        redo->setText(withEditName(QStringLiteral("やり直し"), text));
    });
}

void MainWindow::buildPortMenu() {
    link_ = new LinkControls(
        document_, *services_.link, transferButton_, readInButton_, menuBar(),
        [this](const QString &text) { showMessage(text); }, this);
}

void MainWindow::runTrialStep() {
    document_.edit(QStringLiteral("ためしに動かす"), [this](EditableState &state) {
        tavimo::runTrialStep(state.project, state.trialRun, *services_.random);
    });
}

void MainWindow::restoreBoard() {
    document_.edit(QStringLiteral("元にもどす"), [](EditableState &state) {
        tavimo::restoreBoard(state.project.board, state.trialRun);
    });
}

void MainWindow::showMessage(const QString &text) {
    messageLine_->setPlainText(text);
}

void MainWindow::showTitle() {
    // A "[*]" in the file's name is written twice, so that Qt shows it as it is.
    QString name = projectDisplayName(document_.session().fileName);
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(name + QStringLiteral("[*] - Tavimo editer"));
}

}  // namespace tavimo
