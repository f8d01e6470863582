#include "setup/run_program.h"

#include <QProcess>

namespace setup {

Outcome RunProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                   const std::filesystem::path& workingFolder) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(QString::fromStdString(workingFolder.string()));
    process.start(program, arguments);
    if (!process.waitForFinished(240000)) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAll().toStdString()};
}

}  // namespace setup
