/*
 * Builds the test platform. Each service is a fresh fake held by a shared pointer, and the run
 * loop keeps a reference to the shared clock. The constructor points the default object store at a
 * file in a temporary folder of its own. It then installs services() through the held
 * ScopedPlatform. The destructor closes the stores and uninstalls that ScopedPlatform.
 */
#include "TestPlatform.h"

#include "platform/ObjectStore.h"

QDateTime TestPlatform::defaultStart()
{
    return QDateTime(QDate(2026, 12, 7), QTime(12, 0, 0));
}

TestPlatform::TestPlatform(const QDateTime& start)
    : clock(std::make_shared<VirtualClock>(start))
    , runLoop(std::make_shared<ManualRunLoop>(*clock))
    , log(std::make_shared<CapturingLog>())
    , defaults(std::make_shared<MemoryUserDefaults>())
    , crashReporter(std::make_shared<RecordingCrashReporter>())
    , updateClient(std::make_shared<AbsentUpdateClient>())
    , notifications(std::make_shared<FakeNotificationCenter>())
    , powerActions(std::make_shared<RecordingPowerActions>())
    , powerAssertions(std::make_shared<FakePowerAssertions>())
    , scriptTasks(std::make_shared<FakeScriptTasks>())
    , alerts(std::make_shared<ScriptedAlerts>())
    , storyboard(std::make_shared<Storyboard>())
    , workspace(std::make_shared<FakeWorkspace>())
    , applicationInstance(std::make_shared<FakeApplicationInstance>())
    , timerAutomation(std::make_shared<RecordingTimerAutomation>())
    , loginItems(std::make_shared<RecordingLoginItems>())
    , savePanel(std::make_shared<ScriptedSavePanel>())
    , processes(std::make_shared<FakeProcessWatcher>())
{
    // Stores left open by an earlier platform are closed, so the next open uses this platform's
    // path.
    ObjectStore::closeAll();
    ObjectStore::setDefaultConfiguration({ storePath(), {}, false });
    m_installed.emplace(services());
}

TestPlatform::~TestPlatform()
{
    // Stores close while the temporary folder still exists; m_storeDirectory is destroyed only
    // after this body and after m_installed.
    ObjectStore::closeAll();
    m_installed.reset();
}

PlatformServices TestPlatform::services() const
{
    // Each call copies the shared pointers, so whoever receives the services shares these same
    // fakes with the test.
    return { clock, runLoop, log, defaults, crashReporter, updateClient, notifications, powerActions,
        powerAssertions, scriptTasks, alerts, storyboard, workspace, applicationInstance, timerAutomation,
        loginItems, savePanel, processes };
}

QString TestPlatform::storePath() const
{
    // The name is the same on every platform; each platform's own temporary folder keeps the files
    // apart.
    return m_storeDirectory.filePath(QStringLiteral("default.sqlite"));
}
