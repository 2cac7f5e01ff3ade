#include "link/port_labels.h"

#include <QCoreApplication>
#include <QStringList>

namespace tavimo {

namespace {

struct PortLabels {
    Q_DECLARE_TR_FUNCTIONS(PortLabels)
};

}  // namespace

QString portMenuText(const ComPort &port) {
    const QString number = QStringLiteral("COM%1    ").arg(port.number);
    if (port.path.isEmpty())
        return number + PortLabels::tr("（なし）");
    if (port.system.description.isEmpty())
        return number + port.path;
    return number + port.path + QStringLiteral(" · ") + port.system.description;
}

QString portToolTip(const ComPort &port) {
    if (port.path.isEmpty())
        return PortLabels::tr("COM%1: 対応するシリアルポートがありません").arg(port.number);
    QStringList lines;
    QString first = QStringLiteral("COM%1: %2").arg(port.number).arg(port.path);
    if (!port.variable.isEmpty())
        first += PortLabels::tr("（%1 による指定）").arg(port.variable);
    lines << first;
    const struct {
        const char *label;
        const QString &value;
    } fields[] = {
        {QT_TRANSLATE_NOOP("PortLabels", "製造元"), port.system.manufacturer},
        {QT_TRANSLATE_NOOP("PortLabels", "説明"), port.system.description},
        {"VID:PID", port.system.vendorProduct},
        {QT_TRANSLATE_NOOP("PortLabels", "シリアル番号"), port.system.serialNumber},
        {QT_TRANSLATE_NOOP("PortLabels", "固定名"), port.system.stableName},
    };
    for (const auto &field : fields)
        if (!field.value.isEmpty())
            lines << PortLabels::tr(field.label) + QStringLiteral(": ") + field.value;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tavimo
