// quillet-startup-probe N: launches Quillet as its main() does, opens N timer windows in all, reports
// the resident memory once they are drawn, and ends. bench/startup.sh times it.
#include "app/Program.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/linux/LinuxPlatform.h"

#include <QApplication>
#include <QFile>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int windows = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 1;
    Program::describeApplication();
    ScopedPlatform platform(LinuxPlatform::services());
    Program program;
    for (int i = 1; i < windows; ++i)
        program.registry().newTimer();
    QApplication::processEvents();
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                Log::out(QStringLiteral("probe: %1 windows, %2")
                             .arg(windows)
                             .arg(QString::fromLatin1(line.simplified())));
        }
    }
    return 0;
}
