#include "setup/run_program.h"

#include <QProcess>

#include "support/limits.h"

namespace setup {

Outcome RunProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                   const std::filesystem::path& workingFolder) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(QString::fromStdString(workingFolder.string()));
    process.start(program, arguments);
    if (!process.waitForFinished(static_cast<int>(fixtures::kChildProcess.count()))) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAll().toStdString()};
}

}  // namespace setup
