#pragma once
// The check of the conditions in the panel "説明": a button "条件を調べる", then a list of how
// many of the 512 neighbourhoods each page in use matches, the findings, each naming its pages,
// and how many neighbourhoods no page matches. Choosing a line that names a page (a click, or
// Enter) shows that page. Once shown, the list follows every change of the conditions.

#include <QWidget>
#include <vector>

#include "model/document.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tavimo {

class ConditionCheckView final : public QWidget {
    Q_OBJECT

public:
    // Checks the conditions of document; the list shows once asked for.
    ConditionCheckView(Document &document, QWidget *parent);

    // Checks the conditions and shows the list, with the keyboard on it.
    void check();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    // Fills the list anew, when it is shown.
    void refresh();
    void showPageOf(QListWidgetItem *item);

    // A line of the list: its text, the page it names (0 for none), and whether it is a finding.
    struct Line {
        QString text;
        int page = 0;
        bool finding = false;
        friend bool operator==(const Line &, const Line &) = default;
    };

    Document &document_;
    std::vector<Line> lines_;
    QPushButton *checkButton_ = nullptr;
    QListWidget *results_ = nullptr;
};

}  // namespace tavimo
