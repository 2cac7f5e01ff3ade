// tavimo: the device, the project files and the trial run from the command line, with no
// window and no display. See tavimo --help and tavimo(1).

#include <QCoreApplication>
#include <cstdio>

#include "cli/commands.h"
#include "language/translation.h"

namespace {

// Qt's own warnings are for developers; a user sees one clear line per error, from tavimo
// itself. TAVIMO_DEBUG=1 shows them.
void quietQt(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtFatalMsg || type == QtCriticalMsg || qEnvironmentVariableIsSet("TAVIMO_DEBUG"))
        std::fprintf(stderr, "tavimo: %s\n", qUtf8Printable(message));
}

}  // namespace

int main(int argc, char *argv[]) {
    qInstallMessageHandler(quietQt);
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tavimo"));
    QCoreApplication::setApplicationName(QStringLiteral("tavimo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVIMO_VERSION));
    tavimo::installTranslation(app);
    tavimo::cli::Services services = tavimo::cli::systemServices();
    return tavimo::cli::runCommandLine(QCoreApplication::arguments(), services);
}
