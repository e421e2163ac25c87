#include "app/Program.h"
#include "platform/linux/LinuxPlatform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Program::describeApplication();
    Program program(LinuxPlatform::services());
    return application.exec();
}
