#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <functional>

#include "app/designed_area.h"
#include "app/explain_controls.h"
#include "app/language_menu.h"
#include "app/link_controls.h"
#include "app/menu_bar_escape.h"
#include "app/pattern_controls.h"
#include "app/print_controls.h"
#include "app/qt_sheet_dialogs.h"
#include "app/recent_files_menu.h"
#include "app/run_controls.h"
#include "app/view_controls.h"
#include "board/board_panel.h"
#include "conditions/condition_panel.h"
#include "conditions/mode_choice.h"
#include "controls/controls.h"
#include "controls/zoom.h"
#include "project/file_commands.h"
#include "trial/last_step.h"
#include "trial/trial_step.h"

namespace tavimo {

namespace {

// The window's icon, drawn for each size the desktop may show it at.
QIcon iconAtEverySize() {
    QIcon icon;
    for (const int side : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/%1x%1.png").arg(side), QSize(side, side));
    return icon;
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
    applyRememberedLanguage(*services_.preferences);
    setWindowIcon(iconAtEverySize());
    connect(&document_, &Document::fileNameChanged, this, &MainWindow::showTitle);
    connect(&document_, &Document::modifiedChanged, this, &MainWindow::setWindowModified);

    buildControls();
    buildFileMenu();
    buildEditMenu();
    boardMenu_ = addMenuPlace("boardMenu", QT_TR_NOOP("盤面(&B)"));
    conditionsMenu_ = addMenuPlace("conditionsMenu", QT_TR_NOOP("条件(&C)"));
    runControls_ =
        new RunControls(document_, *services_.random, *this, *stepButton_, *restoreButton_);
    connect(this, &MainWindow::languageChanged, runControls_, &RunControls::retranslate);
    lastStep_ = new LastStep(document_, runControls_->continuousRun(), this);
    patterns_ = new PatternControls(
        document_, pictures_, *services_.random, *services_.patternDialogs, *this,
        [this] { return runControls_->speed(); },
        [this](const QString &text) { showMessage(text); });
    connect(this, &MainWindow::languageChanged, patterns_, &PatternControls::retranslate);
    viewMenu_ = addMenuPlace("view", QT_TR_NOOP("表示(&V)"));
    view_ = new ViewControls(*this, *stage_, *viewMenu_, *services_.preferences);
    connect(this, &MainWindow::languageChanged, view_, &ViewControls::retranslate);
    auto *language = new LanguageMenu(*viewMenu_, *services_.preferences);
    connect(this, &MainWindow::languageChanged, language, &LanguageMenu::retranslate);
    buildPortMenu();
    buildHelpMenu();
    explain_ = new ExplainControls({*this, document_, *lastStep_, *runControls_, *services_.link,
                                    *services_.preferences, pictures_, *viewMenu_,
                                    [this] { runTrialStep(); }});
    connect(this, &MainWindow::languageChanged, explain_, &ExplainControls::retranslate);
    new MenuBarEscape(*this);
    retranslate();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Preferences &preferences = *services_.preferences;
    services_.fileDialog->startIn(preferences.lastFolder());
    services_.patternDialogs->startIn(preferences.lastFolder());
    connect(&document_, &Document::fileNameChanged, this, &MainWindow::rememberFile);
    if (const std::optional<QPoint> place = preferences.windowPosition();
        place && QGuiApplication::screenAt(*place) != nullptr)
        move(*place);
}

void MainWindow::openAtStart(const QString &fileName) {
    files_->openFileNamed(fileName);
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent *event) {
    runControls_->stopAll();
    if (!link_->mayClose()) {
        event->ignore();
        return;
    }
    // Stopped before the save question, so that nothing the device sends while it is shown
    // changes the project that is saved or given up.
    link_->stopForClosing();
    if (!files_->mayDiscardChanges()) {
        event->ignore();
        return;
    }
    services_.preferences->setWindowPosition(view_->windowPosition());
    event->accept();
}

void MainWindow::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        emit languageChanged();
    }
}

// The window's own texts; the parts that word things themselves hear languageChanged.
void MainWindow::retranslate() {
    for (const auto &[item, caption] : captions_)
        item->setText(tr(caption));
    for (const auto &[button, caption] : buttonCaptions_)
        button->setText(tr(caption));
    messageLine_->setAccessibleName(tr("メッセージ"));
    showHistory();
    showTitle();
}

QAction *MainWindow::captioned(QAction *item, const char *caption) {
    item->setText(tr(caption));
    captions_.emplace_back(item, caption);
    return item;
}

QPushButton *MainWindow::captioned(QPushButton *button, const char *caption) {
    button->setText(tr(caption));
    fitCaption(button);
    buttonCaptions_.emplace_back(button, caption);
    return button;
}

QMenu *MainWindow::addMenuPlace(const char *objectName, const char *caption) {
    QMenu *menu = menuBar()->addMenu(QString());
    menu->setObjectName(QLatin1String(objectName));
    captioned(menu->menuAction(), caption);
    return menu;
}

void MainWindow::buildControls() {
    stage_ = new Stage(this);
    setCentralWidget(stage_);
    DesignedArea *client = &stage_->area();

    auto *modeChoice = new ModeChoice(document_, client);
    connect(this, &MainWindow::languageChanged, modeChoice, &ModeChoice::retranslate);
    new BoardPanel(document_, pictures_, *services_.random, client);
    new ConditionPanel(document_, pictures_, *services_.random, client);

    stepButton_ = captioned(makeButton(client, QStringLiteral("Command13"), QString(),
                                       fromTwips(4680, 5280, 1455, 615)),
                            QT_TR_NOOP("ためしに動かす"));
    connect(stepButton_, &QPushButton::clicked, this, &MainWindow::runTrialStep);
    restoreButton_ = captioned(makeButton(client, QStringLiteral("Command14"), QString(),
                                          fromTwips(6240, 5280, 1575, 615)),
                               QT_TR_NOOP("元にもどす"));
    connect(restoreButton_, &QPushButton::clicked, this, &MainWindow::restoreBoard);
    transferButton_ = captioned(makeButton(client, QStringLiteral("Command15"), QString(),
                                           fromTwips(4680, 6120, 1455, 615)),
                                QT_TR_NOOP("データ転送"));
    readInButton_ = captioned(makeButton(client, QStringLiteral("Command16"), QString(),
                                         fromTwips(6240, 6120, 1575, 615)),
                              QT_TR_NOOP("データ読み込み"));

    messageLine_ = new QPlainTextEdit(client);
    messageLine_->setObjectName(QStringLiteral("Text1"));
    placeDesigned(messageLine_, fromTwips(120, 6120, 4335, 855));
    messageLine_->setReadOnly(true);
    setFace(messageLine_, kTextFace);
}

void MainWindow::buildFileMenu() {
    QMenu *file = addMenuPlace("file", QT_TR_NOOP("ファイル(&F)"));
    const struct {
        const char *name;
        const char *caption;
        QKeySequence::StandardKey shortcut;
        std::function<void()> command;
    } items[] = {
        {"newfile", QT_TR_NOOP("新規作成(&N)"), QKeySequence::New, [this] { files_->newFile(); }},
        {"openfile", QT_TR_NOOP("開く(&O)..."), QKeySequence::Open, [this] { files_->openFile(); }},
        {"savefile", QT_TR_NOOP("上書き保存(&S)"), QKeySequence::Save,
         [this] { files_->saveFile(); }},
        {"savenewfile", QT_TR_NOOP("名前をつけて保存(&A)"), QKeySequence::SaveAs,
         [this] { files_->saveFileAs(); }},
    };
    for (const auto &item : items) {
        QAction *action = captioned(file->addAction(QString()), item.caption);
        action->setObjectName(QLatin1String(item.name));
        action->setShortcuts(item.shortcut);
        // Some desktops bind no key to Save As; the editor still offers one.
        if (action->shortcuts().isEmpty() && item.shortcut == QKeySequence::SaveAs)
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        connect(action, &QAction::triggered, this, [this, command = item.command] {
            runControls_->stopAll();
            command();
        });
    }
    file->addSeparator();
    if (!services_.sheetDialogs)
        services_.sheetDialogs = std::make_unique<QtSheetDialogs>();
    print_ = new PrintControls(
        document_, pictures_, *services_.random, *services_.sheetDialogs, *file, *this,
        [this] { runControls_->stopAll(); }, [this](const QString &text) { showMessage(text); });
    file->addSeparator();
    connect(this, &MainWindow::languageChanged, print_, &PrintControls::retranslate);
    recentFiles_ = new RecentFilesMenu(
        *file, *services_.preferences,
        [this](const QString &fileName) {
            runControls_->stopAll();
            files_->openFileNamed(fileName);
        },
        [this](const QString &text) { showMessage(text); });
    connect(this, &MainWindow::languageChanged, recentFiles_, &RecentFilesMenu::retranslate);
    file->addSeparator();
    // Closing the window, with the question about unsaved changes that closing always asks.
    QAction *quit = captioned(file->addAction(QString()), QT_TR_NOOP("終了(&X)"));
    quit->setObjectName(QStringLiteral("quit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::buildEditMenu() {
    QMenu *edit = addMenuPlace("edit", QT_TR_NOOP("編集(&E)"));
    undoAction_ = edit->addAction(QString());
    undoAction_->setObjectName(QStringLiteral("undo"));
    undoAction_->setShortcuts(QKeySequence::Undo);
    connect(undoAction_, &QAction::triggered, &document_, &Document::undo);
    redoAction_ = edit->addAction(QString());
    redoAction_->setObjectName(QStringLiteral("redo"));
    redoAction_->setShortcuts(redoKeys());
    connect(redoAction_, &QAction::triggered, &document_, &Document::redo);
    connect(&document_, &Document::historyChanged, this, &MainWindow::showHistory);
}

// The undo and redo items: usable when there is a step to take, and named after it.
void MainWindow::showHistory() {
    undoAction_->setEnabled(document_.canUndo());
    const QString undoName = document_.undoName();
    undoAction_->setText(undoName.isEmpty() ? tr("取り消し(&U)")
                                            : tr("取り消し(&U)：%1").arg(undoName));
    redoAction_->setEnabled(document_.canRedo());
    const QString redoName = document_.redoName();
    redoAction_->setText(redoName.isEmpty() ? tr("やり直し(&R)")
                                            : tr("やり直し(&R)：%1").arg(redoName));
}

void MainWindow::buildPortMenu() {
    link_ = new LinkControls(document_, *services_.link, transferButton_, readInButton_, *this,
                             *services_.preferences,
                             [this](const QString &text) { showMessage(text); });
    connect(this, &MainWindow::languageChanged, link_, &LinkControls::retranslate);
    // A link operation stops a run or a search first, and has Escape to itself while it works.
    connect(services_.link.get(), &DeviceLink::busyChanged, this, [this](bool busy) {
        if (busy)
            runControls_->stopAll();
        runControls_->leaveEscapeToLink(busy);
    });
}

void MainWindow::buildHelpMenu() {
    QMenu *help = addMenuPlace("help", QT_TR_NOOP("ヘルプ(&H)"));
    QAction *about = captioned(help->addAction(QString()), QT_TR_NOOP("バージョン情報(&A)"));
    about->setObjectName(QStringLiteral("about"));
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::showAbout() {
    QMessageBox::about(
        this, tr("バージョン情報"),
        tr("<p><b>Tavimo editer</b> %1</p>"
           "<p>8×8 のランプボードの模様と条件を作り、シリアルポートで送るエディター</p>"
           "<p>Qt %2 を使っています。</p>"
           "<p>MIT ライセンスで配布されています。</p>")
            .arg(QStringLiteral(TAVIMO_VERSION), QString::fromLatin1(qVersion())));
}

// A file opened or saved goes first among the recent files, and the file dialogs start in its
// folder, in this run and the next.
void MainWindow::rememberFile(const QString &fileName) {
    if (fileName.isEmpty())
        return;
    recentFiles_->add(fileName);
    const QString folder = QFileInfo(fileName).absolutePath();
    services_.preferences->setLastFolder(folder);
    services_.fileDialog->startIn(folder);
}

void MainWindow::runTrialStep() {
    lastStep_->makeStep(tr("ためしに動かす"), *services_.random);
}

void MainWindow::restoreBoard() {
    document_.edit(tr("元にもどす"), [](EditableState &state) {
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
