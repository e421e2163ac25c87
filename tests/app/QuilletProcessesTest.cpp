#include "FakeServices.h"
#include "TestPlatform.h"
#include "persistence/RecordStore.h"
#include "platform/ObjectStore.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Real Quillet processes, offscreen and in dry run, with folders of their own, on a bus of the test's
// own (so that tests side by side never meet each other's Quillet).
class QuilletProcesses : public testing::Test
{
protected:
    QuilletProcesses()
        : bus({ QStringLiteral("--notifications") })
    {
        QSettings settings(path("XDG_CONFIG_HOME/Vendane/Quillet.conf"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("alreadyLaunched"), true); // a timer window, not the introduction
    }

    ~QuilletProcesses() override
    {
        for (const auto& process : processes) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    QString path(const char* relative) const { return home.filePath(QString::fromLatin1(relative)); }

    QProcess& start()
    {
        const QProcessEnvironment environment = bus.quilletEnvironment(home.path());
        auto& process = *processes.emplace_back(std::make_unique<QProcess>());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(QUILLET_BINARY), {});
        EXPECT_TRUE(process.waitForStarted(10000));
        return process;
    }

    // Reads the process's output until it holds `text` or the process ends.
    static bool waitFor(QProcess& process, QByteArray& output, const char* text)
    {
        (void)QTest::qWaitFor(
            [&] {
                output += process.readAll();
                return output.contains(text) || process.state() != QProcess::Running;
            },
            20000);
        output += process.readAll();
        return output.contains(text);
    }

    FakeServices bus;
    QTemporaryDir home;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(QuilletProcesses, SecondStartHandsOverToTheFirstAndEnds)
{
    ASSERT_TRUE(bus.ready());
    QProcess& first = start();
    QByteArray firstOutput;
    ASSERT_TRUE(waitFor(first, firstOutput, "Quillet 0.1.0: settings")) << firstOutput.constData();

    QProcess& second = start();
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().constData();
    EXPECT_TRUE(waitFor(first, firstOutput, "Reopened by a later start")) << firstOutput.constData();
    EXPECT_EQ(first.state(), QProcess::Running);
}

// Killed while a timer ran, Quillet leaves that timer's record; the next start offers it.
TEST_F(QuilletProcesses, RecordOfAKilledRunIsOfferedByTheNext)
{
    ASSERT_TRUE(bus.ready());
    QProcess& first = start();
    QByteArray output;
    ASSERT_TRUE(waitFor(first, output, "Quillet 0.1.0: settings")) << output.constData();
    {
        TestPlatform platform; // record defaults read the clock
        ObjectStore::setDefaultConfiguration({ path("XDG_DATA_HOME/Quillet/default.sqlite"), {}, false });
        SchedulerCache record;
        record.mode = 1;
        record.action = 2;
        record.executeAt = QDateTime::currentDateTime().addSecs(3600);
        auto store = RecordStore::open();
        ASSERT_TRUE(store.hasValue()) << qPrintable(store.error().message);
        ASSERT_TRUE(store->write([&](RecordWrite& write) { write.add(record); }));
        ObjectStore::closeAll();
    }
    first.kill();
    ASSERT_TRUE(first.waitForFinished(10000));

    QProcess& second = start();
    QByteArray secondOutput;
    EXPECT_TRUE(waitFor(second, secondOutput, "Offering 1 unfinished timers for restoring"))
        << secondOutput.constData();
}

} // namespace
