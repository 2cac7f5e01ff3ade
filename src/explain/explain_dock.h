#pragma once
// The panel "説明", docked beside the designed area (or floating), in three tabs: the
// explanation of one lamp ("マス"), the check of the conditions ("条件を調べる") and all pages
// at a glance with their order ("ページ").

#include <QDockWidget>

#include "controls/cell_pictures.h"
#include "explain/cell_chooser.h"
#include "model/document.h"
#include "trial/last_step.h"

class QTabWidget;

namespace tavimo {

class ConditionCheckView;

class ExplainDock final : public QDockWidget {
    Q_OBJECT

public:
    // The panel's three tabs on document, lastStep and the lamp chooser chose.
    ExplainDock(Document &document, const LastStep &lastStep, CellChooser &chooser,
                const CellPictures &pictures, QWidget *parent);

    // Shows the panel with the check of the conditions, the keyboard on its list.
    void checkConditions();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QTabWidget *tabs_ = nullptr;
    ConditionCheckView *check_ = nullptr;
};

}  // namespace tavimo
