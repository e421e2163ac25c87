#include "FakeServices.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The real Quillet under a German locale, on a bus of the test's own with a fake notification server:
// its notice before a shutdown must come in German, action name and "+10 min" button alike.
TEST(GermanQuillet, NoticeOfATimerSpeaksGerman)
{
    FakeServices bus({ QStringLiteral("--notifications") });
    ASSERT_TRUE(bus.ready());
    QTemporaryDir home;
    {
        QSettings settings(
            home.filePath(QStringLiteral("XDG_CONFIG_HOME/Vendane/Quillet.conf")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("alreadyLaunched"), true);
        settings.setValue(
            QStringLiteral("secondsBeforeNotification"), 3); // the notice comes 2 s after the start
    }

    auto environment = bus.quilletEnvironment(home.path());
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));

    // The command line starts Quillet in the background and a timer in it, that is due soon.
    QProcess command;
    command.setProcessEnvironment(environment);
    command.setProcessChannelMode(QProcess::MergedChannels);
    command.start(QStringLiteral(QUILLET_BINARY),
        { QStringLiteral("shutdown"), QStringLiteral("in"), QStringLiteral("5") });
    ASSERT_TRUE(command.waitForFinished(30000));
    ASSERT_EQ(command.exitCode(), 0) << command.readAll().constData();

    ASSERT_TRUE(bus.waitForCalls(QStringLiteral("Notify")));
    const std::string notice = describe(bus.calls(QStringLiteral("Notify"))).front();
    EXPECT_NE(notice.find("Herunterfahren"), std::string::npos) << notice;
    EXPECT_NE(notice.find("+10 Min."), std::string::npos) << notice;

    QProcess stop;
    stop.setProcessEnvironment(environment);
    stop.start(QStringLiteral(QUILLET_BINARY), { QStringLiteral("stop"), QStringLiteral("all") });
    EXPECT_TRUE(stop.waitForFinished(30000));
}

} // namespace
