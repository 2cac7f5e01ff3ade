#include "link/port_labels.h"

#include <QStringList>

namespace tavimo {

QString portMenuText(const ComPort &port) {
    const QString number = QStringLiteral("COM%1    ").arg(port.number);
    if (port.path.isEmpty())
        return number + QStringLiteral("（なし）");
    if (port.system.description.isEmpty())
        return number + port.path;
    return number + port.path + QStringLiteral(" · ") + port.system.description;
}

QString portToolTip(const ComPort &port) {
    if (port.path.isEmpty())
        return QStringLiteral("COM%1: 対応するシリアルポートがありません").arg(port.number);
    QStringList lines;
    QString first = QStringLiteral("COM%1: %2").arg(port.number).arg(port.path);
    if (!port.variable.isEmpty())
        first += QStringLiteral("（%1 による指定）").arg(port.variable);
    lines << first;
    const struct {
        const char *label;
        const QString &value;
    } fields[] = {
        {"製造元", port.system.manufacturer},
        {"説明", port.system.description},
        {"VID:PID", port.system.vendorProduct},
        {"シリアル番号", port.system.serialNumber},
    };
    for (const auto &field : fields)
        if (!field.value.isEmpty())
            lines << QString::fromUtf8(field.label) + QStringLiteral(": ") + field.value;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tavimo
