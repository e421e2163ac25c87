#include "app/Program.h"
#include "platform/Platform.h"
#include "platform/linux/LinuxPlatform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Program::describeApplication();
    ScopedPlatform platform(LinuxPlatform::services());
    if (const std::optional<int> status = Program::handOverToRunningInstance(QApplication::arguments()))
        return *status;
    Program program;
    return application.exec();
}
