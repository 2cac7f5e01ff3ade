#include "cli/port_choice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace tavimo::cli {

namespace {

struct PortChoiceTexts {
    Q_DECLARE_TR_FUNCTIONS(PortChoiceTexts)
};

const QString kAll = QStringLiteral("all");

// The same device, however it was named: the path it leads to.
QString deviceKey(const QString &path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// The COM number whose device is path; 0 when none is.
int comNumberOfPath(const QString &path, const ComPorts &com) {
    const QString key = deviceKey(path);
    for (const ComPort &port : com)
        if (!port.path.isEmpty() && deviceKey(port.path) == key)
            return port.number;
    return 0;
}

ChosenPort byPath(const QString &path, const ComPorts &com) {
    const int number = comNumberOfPath(path, com);
    return {number > 0 ? QStringLiteral("COM%1").arg(number) : path, LinkTarget{number, path}};
}

// What a value that is neither COMn nor "all" names: a path, or a name among the stable ones.
QString pathOf(const QString &value, const QString &stableFolder) {
    if (value.startsWith(QLatin1Char('/')) || value.startsWith(QLatin1Char('.')))
        return value;
    const QString stable = stableFolder + QLatin1Char('/') + value;
    if (!value.contains(QLatin1Char('/')) && QFileInfo::exists(stable))
        return stable;
    return value;
}

}  // namespace

PortChoice choosePorts(const QStringList &values, const QString &match,
                       const PortResolver &resolver, const QString &stableFolder) {
    static const QRegularExpression comPattern(QStringLiteral("^COM(\\d+)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    PortChoice choice;
    if (values.isEmpty()) {
        choice.error = PortChoiceTexts::tr("--port でポートを指定してください");
        choice.usageError = true;
        return choice;
    }
    if (!match.isEmpty() && !values.contains(kAll, Qt::CaseInsensitive)) {
        choice.error = PortChoiceTexts::tr("--match は --port all と一緒に使います");
        choice.usageError = true;
        return choice;
    }
    const QList<SystemPort> present = resolver.presentPorts();
    const ComPorts com = resolver.resolveAll(present);
    QStringList seen;
    const auto take = [&](const ChosenPort &port) {
        const QString key = deviceKey(port.target.path);
        if (!port.target.path.isEmpty() && seen.contains(key))
            return;
        seen << key;
        choice.ports << port;
    };
    for (const QString &value : values) {
        if (const QRegularExpressionMatch number = comPattern.match(value); number.hasMatch()) {
            const int n = number.captured(1).toInt();
            if (n < 1 || n > kPortCount) {
                choice.error = PortChoiceTexts::tr("COM番号は COM1〜COM%1 です: %2")
                                   .arg(kPortCount)
                                   .arg(value);
                choice.usageError = true;
                return choice;
            }
            const QString path = com[static_cast<std::size_t>(n - 1)].path;
            take({QStringLiteral("COM%1").arg(n), LinkTarget{n, path}});
        } else if (value.compare(kAll, Qt::CaseInsensitive) == 0) {
            if (match.isEmpty()) {
                choice.error = PortChoiceTexts::tr(
                    "--port all には、対象のポートの説明を --match TEXT で指定してください");
                choice.usageError = true;
                return choice;
            }
            const qsizetype before = choice.ports.size();
            for (const SystemPort &port : present)
                if (port.description.contains(match, Qt::CaseInsensitive))
                    take(byPath(port.path, com));
            if (choice.ports.size() == before && present.isEmpty()) {
                choice.error = PortChoiceTexts::tr("シリアルポートが見つかりません");
                return choice;
            }
            if (choice.ports.size() == before) {
                choice.error =
                    PortChoiceTexts::tr("説明に「%1」を含むシリアルポートがありません").arg(match);
                return choice;
            }
        } else {
            take(byPath(pathOf(value, stableFolder), com));
        }
    }
    return choice;
}

}  // namespace tavimo::cli
