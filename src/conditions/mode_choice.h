#pragma once
// The two mode options above the frames, "通常モード" (Option1(0)) and "ライフゲームモード"
// (Option1(1)). Choosing one is an edit of the document; the options show the document's mode.

#include <QObject>

#include "model/document.h"

class QButtonGroup;
class QWidget;

namespace tavimo {

class ModeChoice final : public QObject {
    Q_OBJECT

public:
    // Places the two options on parent, the window's client area.
    ModeChoice(Document &document, QWidget *parent);

    // Words the options anew, in the application's language.
    void retranslate();

private:
    void showMode(Mode mode);
    void chooseMode(Mode mode);

    Document &document_;
    QButtonGroup *options_ = nullptr;
};

}  // namespace tavimo
