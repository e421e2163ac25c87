/*
 * Checks that the JSON-lines crash reporter appends each recorded error to its file as one JSON
 * object per line and also writes it to the system log. Each record carries the domain, code, user
 * info, description, the identifier set on the reporter, and a timestamp taken from the test
 * platform's clock. The test reads the file back, splits it on newlines and parses each line on
 * its own.
 */
#include "platform/CrashReporter.h"

#include "TestPlatform.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(JsonLinesCrashReporter, AppendsOneJsonLinePerErrorAndLogsIt)
{
    TestPlatform platform;
    QTemporaryDir directory;
    // The path lies two folders below a directory that starts empty, so the reporter has to create
    // those folders before the file can be opened for reading below.
    const QString path = directory.filePath(QStringLiteral("state/Quillet/errors.jsonl"));
    JsonLinesCrashReporter reporter(path);
    reporter.setUserIdentifier(QStringLiteral("INSTALLATION"));

    reporter.recordError({ QStringLiteral("TimerExecutionErrorDomain"), 0,
        { { QStringLiteral("name"), QStringLiteral("Sleep") },
            { QStringLiteral("length"), QStringLiteral("600") } },
        {} });
    reporter.recordError({ QStringLiteral("ObjectStoreErrorDomain"), 3, {}, QStringLiteral("disk full") });

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Two records, each ending in a newline, split into three parts with an empty last one; a
    // missing final newline would give two.
    ASSERT_EQ(lines.size(), 3); // two lines and the final newline
    const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
    EXPECT_EQ(first.value(QStringLiteral("domain")).toString(), QStringLiteral("TimerExecutionErrorDomain"));
    EXPECT_EQ(first.value(QStringLiteral("code")).toInt(), 0);
    EXPECT_EQ(first.value(QStringLiteral("userInfo")).toObject().value(QStringLiteral("name")).toString(),
        QStringLiteral("Sleep"));
    EXPECT_EQ(first.value(QStringLiteral("user")).toString(), QStringLiteral("INSTALLATION"));
    // The stamp is parsed with milliseconds and compared to platform.now(), so it must come from
    // the platform's clock and not the system time.
    EXPECT_EQ(QDateTime::fromString(first.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs),
        platform.now());
    EXPECT_EQ(QJsonDocument::fromJson(lines[1]).object().value(QStringLiteral("description")).toString(),
        QStringLiteral("disk full"));
    // There is one system log entry per recorded error, in order, and the second one carries the
    // second error's description.
    ASSERT_EQ(platform.log->system.size(), 2);
    EXPECT_TRUE(platform.log->system[1].contains(QStringLiteral("disk full")));
}

} // namespace
