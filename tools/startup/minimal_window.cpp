// tavimo-minimal-window: the measure that the editor's start-up is compared with. A plain Qt
// window with the same look and the same Japanese captions as the editor, and nothing else.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "controls/look.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    tavimo::applyLook();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("無題 - Tavimo editer"));
    for (const char *menu : {"ファイル", "編集", "実行", "ポート番号", "ヘルプ"})
        window.menuBar()->addMenu(QString::fromUtf8(menu));
    auto *captions = new QLabel(QStringLiteral(
        "通常モード ライフゲームモード 本体 条件 ためしに動かす 元にもどす データ転送 "
        "データ読み込み ランダム すべてOFF(0) すべてON(1) 反転 すべて0FF(0) すべて任意(*) "
        "ON(1) OFF(0) 何もしない 0 手目"));
    captions->setWordWrap(true);
    window.setCentralWidget(captions);
    window.resize(542, 520);
    window.show();
    return QApplication::exec();
}
