#include "arguments/argument_scan.h"

namespace tavimo {

namespace {

const KnownOption *knownByName(const std::vector<KnownOption> &known, const QString &name) {
    for (const KnownOption &option : known) {
        if (option.names.contains(name))
            return &option;
    }
    return nullptr;
}

}  // namespace

QString UsageMistake::text() const {
    switch (kind) {
        case Kind::UnknownOption:
            return tr("不明なオプションです: %1（--help で使い方を表示します）").arg(argument);
        case Kind::MissingValue:
            return tr("オプション %1 の値がありません（--help で使い方を表示します）")
                .arg(argument);
    }
    return argument;
}

ScannedLine scanArguments(const QStringList &arguments, const std::vector<KnownOption> &known) {
    ScannedLine line;
    for (qsizetype position = 1; position < arguments.size(); ++position) {
        const QString &argument = arguments[position];
        if (argument == QLatin1String("--")) {
            line.operands += arguments.mid(position + 1);
            break;
        }
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            line.operands += argument;
            continue;
        }
        if (const KnownOption *option = knownByName(known, argument)) {
            GivenOption given{option->key, argument, QString(), position, 1};
            if (option->takesValue) {
                if (position + 1 >= arguments.size()) {
                    line.mistake = UsageMistake{UsageMistake::Kind::MissingValue, argument};
                    break;
                }
                given.value = arguments[++position];
                given.count = 2;
            }
            line.options.push_back(given);
            continue;
        }
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const KnownOption *joined =
            equals > 0 ? knownByName(known, argument.left(equals)) : nullptr;
        if (!joined || !joined->joinedValue) {
            line.mistake = UsageMistake{UsageMistake::Kind::UnknownOption, argument};
            break;
        }
        line.options.push_back(
            GivenOption{joined->key, argument.left(equals), argument.mid(equals + 1), position, 1});
    }
    return line;
}

}  // namespace tavimo
