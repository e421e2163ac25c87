/*
 * openlog tags every message with "Quillet" and the pid under the user facility until the
 * destructor calls closelog; standardOutput writes one flushed UTF-8 line.
 */
#include "platform/linux/SystemLog.h"

#include <cstdio>
#include <syslog.h>

SystemLog::SystemLog()
{
    openlog("Quillet", LOG_PID, LOG_USER);
}

SystemLog::~SystemLog()
{
    closelog();
}

void SystemLog::standardOutput(const QString& message)
{
    const QByteArray line = message.toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void SystemLog::systemLog(const QString& message)
{
    // The "%s" format keeps any % in the message from being read as a directive.
    syslog(LOG_NOTICE, "%s", message.toUtf8().constData());
}
