/*
 * Writes a watched program as colon-separated text and parses it back.
 */
#include "persistence/WatchedProgram.h"

#include <QStringList>

QString WatchedProgram::recordText() const
{
    // The two-argument arg fills %3 with bootId and %4 with name: pid 42, start 900, boot b and
    // name vi give "42:900:b:vi".
    return QStringLiteral("%1:%2:%3:%4").arg(identity.pid).arg(identity.startTime).arg(identity.bootId, name);
}

std::optional<WatchedProgram> WatchedProgram::fromRecordText(const QString& text)
{
    // The name comes last: it may hold colons itself.
    const QStringList fields = text.split(QLatin1Char(':'));
    if (fields.size() < 4)
        return std::nullopt;
    bool pidOk = false;
    bool startOk = false;
    WatchedProgram program;
    program.identity.pid = fields[0].toLongLong(&pidOk);
    program.identity.startTime = fields[1].toULongLong(&startOk);
    program.identity.bootId = fields[2];
    // Every part after the third is joined back, so a name "a:b" survives the split.
    program.name = fields.mid(3).join(QLatin1Char(':'));
    // Both numbers must parse and the pid must be positive; the boot id is taken as it is.
    if (!pidOk || !startOk || program.identity.pid <= 0)
        return std::nullopt;
    return program;
}
