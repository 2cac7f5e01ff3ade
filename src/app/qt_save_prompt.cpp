#include "app/qt_save_prompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tavimo {

SaveAnswer QtSavePrompt::askToSave(const QString &projectName) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tavimo editer"),
                    tr("「%1」への変更を保存しますか？").arg(projectName), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("savePrompt"));
    QPushButton *save = box.addButton(tr("保存"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(tr("保存しない"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(tr("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

}  // namespace tavimo
