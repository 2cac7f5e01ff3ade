#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/controls.h"
#include "board/board_panel.h"
#include "conditions/condition_edit.h"
#include "conditions/condition_panel.h"
#include "project/file_commands.h"
#include "project/qt_file_dialog.h"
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

}  // namespace

MainWindow::MainWindow(const CellPictures &pictures, QWidget *parent)
    : MainWindow(pictures, WindowServices{}, parent) {}

MainWindow::MainWindow(const CellPictures &pictures, WindowServices services, QWidget *parent)
    : QMainWindow(parent), pictures_(pictures), services_(std::move(services)) {
    if (!services_.random)
        services_.random = std::make_unique<ClockRandomSource>();
    if (!services_.fileDialog)
        services_.fileDialog = std::make_unique<QtFileDialog>(this);
    files_ = std::make_unique<FileCommands>(state_, *services_.fileDialog, *this);
    if (!services_.link)
        services_.link = std::make_unique<DeviceLink>();
    DeviceLink *link = services_.link.get();
    connect(link, &DeviceLink::busyChanged, this, &MainWindow::linkBusy);
    connect(link, &DeviceLink::messageChanged, this, &MainWindow::showMessage);
    connect(link, &DeviceLink::contentRead, this, &MainWindow::linkContentRead);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tavimo editer"));
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    buildControls();
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
    auto *client = new ClientArea(this);
    setCentralWidget(client);

    option1_ = new QButtonGroup(this);
    option1_->addButton(makeOption(client, memberName("Option1", 0), QStringLiteral("通常モード"),
                                   fromTwips(360, 120, 1215, 375)),
                        kModeNormal);
    option1_->addButton(
        makeOption(client, memberName("Option1", 1), QStringLiteral("ライフゲームモード"),
                   fromTwips(1800, 120, 1815, 375)),
        kModeLife);
    connect(option1_, &QButtonGroup::idToggled, this, [this](int i, bool checked) {
        if (checked)
            option1Click(i);
    });

    frame1_ = new BoardPanel(state_, pictures_, *services_.random, client);
    frame2_ = new ConditionPanel(state_, pictures_, *services_.random, client);

    QPushButton *step =
        makeButton(client, QStringLiteral("Command13"), QStringLiteral("ためしに動かす"),
                   fromTwips(4680, 5280, 1455, 615));
    connect(step, &QPushButton::clicked, this, &MainWindow::command13Click);
    QPushButton *back = makeButton(client, QStringLiteral("Command14"),
                                   QStringLiteral("元にもどす"), fromTwips(6240, 5280, 1575, 615));
    connect(back, &QPushButton::clicked, this, &MainWindow::command14Click);
    command15_ = makeButton(client, QStringLiteral("Command15"), QStringLiteral("データ転送"),
                            fromTwips(4680, 6120, 1455, 615));
    connect(command15_, &QPushButton::clicked, this, &MainWindow::command15Click);
    command16_ = makeButton(client, QStringLiteral("Command16"), QStringLiteral("データ読み込み"),
                            fromTwips(6240, 6120, 1575, 615));
    connect(command16_, &QPushButton::clicked, this, &MainWindow::command16Click);

    text1_ = new QPlainTextEdit(client);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(fromTwips(120, 6120, 4335, 855));
    text1_->setReadOnly(true);
    text1_->setAccessibleName(QStringLiteral("メッセージ"));
    setFace(text1_, kTextFace);

    chooseMode(kModeNormal);
}

void MainWindow::buildMenus() {
    QMenu *file = menuBar()->addMenu(QStringLiteral("ファイル"));
    file->setObjectName(QStringLiteral("file"));
    const struct {
        const char *name;
        const char *caption;
        QKeySequence::StandardKey shortcut;
        void (FileCommands::*command)();
    } fileItems[] = {
        {"newfile", "新規作成", QKeySequence::New, &FileCommands::newFile},
        {"openfile", "開く...", QKeySequence::Open, &FileCommands::openFile},
        {"savefile", "上書き保存", QKeySequence::Save, &FileCommands::saveFile},
        {"savenewfile", "名前をつけて保存", QKeySequence::SaveAs, &FileCommands::saveFileAs},
    };
    for (const auto &item : fileItems) {
        QAction *action = file->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QLatin1String(item.name));
        action->setShortcuts(item.shortcut);
        // Some desktops bind no key to Save As; the editor still offers one.
        if (action->shortcuts().isEmpty() && item.shortcut == QKeySequence::SaveAs)
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        const auto command = item.command;
        connect(action, &QAction::triggered, this, [this, command] { (files_.get()->*command)(); });
    }

    QMenu *portnum = menuBar()->addMenu(QStringLiteral("ポート番号"));
    portnum->setObjectName(QStringLiteral("portnum"));
    portnum->setToolTipsVisible(true);
    portnum_ = portnum;
    auto *ports = new QActionGroup(this);
    ports->setExclusive(true);
    for (int i = 1; i <= kPortCount; ++i) {
        QAction *com = portnum->addAction(QStringLiteral("COM%1").arg(i));
        com->setObjectName(memberName("com", i));
        com->setCheckable(true);
        com->setChecked(i == state_.portNumber);
        ports->addAction(com);
        connect(com, &QAction::triggered, this, [this, i] { comClick(i); });
        com_[i] = com;
    }
    // Ports come and go (a USB adapter is plugged in): describe them as the menu opens.
    connect(portnum, &QMenu::aboutToShow, this, &MainWindow::describePorts);
    describePorts();
}

void MainWindow::showProject() {
    frame1_->ledAll();
    chooseMode(state_.mode);
    frame2_->showPage();
}

void MainWindow::showMessage(const QString &text) {
    text1_->setPlainText(text);
}

void MainWindow::chooseMode(int i) {
    checkQuietly(option1_, i);
    option1Click(i);
}

void MainWindow::option1Click(int i) {
    setMode(state_, i);
    frame2_->setEnabled(conditionsEditable(state_));
}

void MainWindow::command13Click() {
    trialStep(state_, *services_.random);
    frame1_->ledAll();
}

void MainWindow::command14Click() {
    restore(state_);
    frame1_->ledAll();
}

void MainWindow::comClick(int i) {
    state_.portNumber = static_cast<Value>(i);
    for (int n = 1; n <= kPortCount; ++n)
        com_[n]->setChecked(n == i);
}

void MainWindow::command15Click() {
    services_.link->startTransfer(state_);
}

void MainWindow::command16Click() {
    services_.link->startReadIn(state_.portNumber);
}

// While the device is being talked to, no second operation and no port change can start.
void MainWindow::linkBusy(bool busy) {
    command15_->setEnabled(!busy);
    command16_->setEnabled(!busy);
    portnum_->setEnabled(!busy);
}

void MainWindow::linkContentRead(const DeviceContent &content) {
    applyDeviceContent(state_, content);
    showProject();
}

void MainWindow::describePorts() {
    for (int i = 1; i <= kPortCount; ++i)
        com_[i]->setToolTip(services_.link->resolver().describe(i));
}

}  // namespace tavimo
