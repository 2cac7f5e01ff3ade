#pragma once
// All pages in use at a glance, in the panel "説明": each as a small 3 x 3 pattern with its
// number and action, in the order the step applies them, the page shown marked (checked); a
// click on one shows it. Below them, the page shown can move one place earlier or later, which
// changes which page wins where two match, or be removed, the later pages moving up; each is
// one undo step. The overview rests in life mode, as the condition frame does.

#include <QWidget>
#include <vector>

#include "controls/cell_pictures.h"
#include "model/document.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace tavimo {

class PageOverview final : public QWidget {
    Q_OBJECT

public:
    // Shows the pages of document, their patterns drawn with pictures.
    PageOverview(Document &document, const CellPictures &pictures, QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    // Shows the pages in use, the page shown and what can be done to it.
    void showPages();
    void showTile(int page);
    QIcon patternIcon(int page) const;

    void moveShownPage(int by);
    void removeShownPage();

    Document &document_;
    const CellPictures &pictures_;
    QLabel *heading_ = nullptr;
    QGridLayout *tiles_ = nullptr;
    std::vector<QToolButton *> tileButtons_;  // page p at index p - 1
    QPushButton *earlier_ = nullptr;
    QPushButton *later_ = nullptr;
    QPushButton *remove_ = nullptr;
};

}  // namespace tavimo
