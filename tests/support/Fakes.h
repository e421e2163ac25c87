#pragma once

#include "platform/Alerts.h"
#include "platform/ApplicationInstance.h"
#include "platform/CrashReporter.h"
#include "platform/Log.h"
#include "platform/LoginItems.h"
#include "platform/NotificationCenter.h"
#include "platform/PowerActions.h"
#include "platform/PowerAssertions.h"
#include "platform/SavePanel.h"
#include "platform/ScriptTasks.h"
#include "platform/TimerAutomationService.h"
#include "platform/UserDefaults.h"
#include "platform/Workspace.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// Keeps every line of both outputs.
class CapturingLog final : public LogSink
{
public:
    void standardOutput(const QString& message) override { out << message; }
    void systemLog(const QString& message) override { system << message; }

    QStringList out;
    QStringList system;
};

class MemoryUserDefaults final : public UserDefaults
{
public:
    void removeAll() override { m_values.clear(); }
    QStringList allKeys() const override { return m_values.keys(); }
    QVariant value(const QString& key) const override { return m_values.value(key); }
    void setValue(const QString& key, const QVariant& value) override { m_values.insert(key, value); }
    bool containsKey(const QString& key) const override { return m_values.contains(key); }

private:
    QMap<QString, QVariant> m_values;
};

class RecordingCrashReporter final : public CrashReporter
{
public:
    void start() override { started = true; }
    void setDelegate(QObject*) override { }
    void setUserIdentifier(const QString& identifier) override { userIdentifier = identifier; }
    void recordError(const PlatformError& error) override { errors.push_back(error); }

    bool started = false;
    QString userIdentifier;
    std::vector<PlatformError> errors;
};

// Records the power actions; never performs one.
// Every action available unless `answers` says otherwise. While `asking`, the answers are not known:
// what waits for them runs at answer().
class RecordingPowerActions final : public PowerActions
{
public:
    void perform(PowerAction action) override { performed.push_back(action); }
    PowerActionAvailability availability(PowerAction action) const override
    {
        const auto answer = answers.find(action);
        return answer == answers.end() ? PowerActionAvailability::Available : answer->second;
    }
    void whenAvailabilityKnown(std::function<void()> then) override
    {
        if (asking)
            waiting.push_back(std::move(then));
        else
            then();
    }
    // As the backend does when the computer wakes up.
    void wake() { didWake(); }
    void answer()
    {
        asking = false;
        for (const auto& then : std::exchange(waiting, {}))
            then();
    }

    std::vector<PowerAction> performed;
    std::map<PowerAction, PowerActionAvailability> answers;
    bool asking = false;
    std::vector<std::function<void()>> waiting;
};

// Hands out ids and remembers which assertions are held. `refuseCreate`/`refuseRelease` make the
// service refuse.
class FakePowerAssertions final : public PowerAssertions
{
public:
    std::optional<Id> create(PowerAssertionType type, const QString& name) override;
    bool release(Id id) override;
    void declareUserActivity(const QString& name) override { userActivity << name; }

    int heldCount(PowerAssertionType type) const;
    int heldCount() const { return int(held.size()); }

    std::map<Id, PowerAssertionType> held;
    std::vector<Id> released;
    QStringList names;
    QStringList userActivity;
    bool refuseCreate = false;
    bool refuseRelease = false;

private:
    Id m_next = 1;
};

// Shows notifications in a list; tests activate them by id.
class FakeNotificationCenter final : public NotificationCenter
{
public:
    Id deliver(const UserNotificationContent& content) override;
    void remove(Id id) override;

    // Activates a notification as the desktop would, also one that is not shown any more.
    void activate(Id id, NotificationActivation how = NotificationActivation::ActionButtonClicked)
    {
        activated(id, how);
    }

    // The notifications on screen now, in delivery order.
    std::map<Id, UserNotificationContent> shown;
    std::vector<std::pair<Id, UserNotificationContent>> delivered; // every delivery
    std::vector<Id> removed;

private:
    Id m_next = 1;
};

// Records the script files that would run; `failWith` makes the next ones fail. A run goes on until
// the test ends it; a syntax check waits for the test's answer.
class FakeScriptTasks final : public ScriptTasks
{
public:
    using ScriptTasks::execute;
    Expected<void, PlatformError> execute(const QString& filePath, std::function<void()> ended) override;
    void checkSyntax(
        ScriptKind kind, const QByteArray& text, std::function<void(const CheckResult&)> done) override;

    // Ends the run of executed[index], as when its process ends.
    void end(int index);
    // Answers the oldest check still waiting; false when none waits.
    bool answerCheck(const CheckResult& result);

    struct Check
    {
        ScriptKind kind;
        QByteArray text;
        std::function<void(const CheckResult&)> done;
    };

    QStringList executed;
    std::vector<std::function<void()>> endHandlers; // beside `executed`
    std::optional<PlatformError> failWith;
    std::deque<Check> checks; // waiting for an answer
};

// Answers modal alerts from a queue of scripted responses, and remembers what was shown. With no
// response queued an alert is answered with its first button.
class ScriptedAlerts final : public Alerts
{
public:
    std::unique_ptr<Alert> make(const AlertContent& content) override;

    // Runs while the alert is "shown"; may click a button or return a response.
    using Responder = std::function<AlertResponse(const AlertContent&, Alert&)>;

    void respond(AlertResponse response);
    void respond(Responder responder) { responders.push_back(std::move(responder)); }

    std::vector<AlertContent> shown;
    std::deque<Responder> responders;
};

// Runs the programs named in `running`, and keeps every distributed notification posted.
class FakeWorkspace final : public Workspace
{
public:
    bool isRunning(const QString& bundleIdentifier) const override
    {
        return running.contains(bundleIdentifier);
    }
    void postDistributedNotification(const QString& name, const QString& object) override
    {
        posted.emplace_back(name, object);
    }
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        return opens;
    }

    QStringList running;
    bool opens = true; // false: no program of the desktop takes a URL
    std::vector<std::pair<QString, QString>> posted;
    QList<QUrl> opened;
};

// Answers save panels from a queue of paths (an empty one cancels; none queued cancels too), and
// remembers every panel's set-up.
class ScriptedSavePanel final : public SavePanel
{
public:
    std::optional<QString> runModal(const SavePanelSetup& setup) override
    {
        shown.push_back(setup);
        if (answers.empty())
            return std::nullopt;
        QString answer = answers.front();
        answers.pop_front();
        if (answer.isEmpty())
            return std::nullopt;
        return answer;
    }

    std::vector<SavePanelSetup> shown;
    std::deque<QString> answers;
};

// Claims as it is told; `request` plays a later start asking this instance.
class FakeApplicationInstance final : public ApplicationInstance
{
public:
    Claim claim() override { return claimed; }
    Expected<void, QString> handOver(const QString& url, const DesktopActivation& activation) override
    {
        handedOver << url;
        activations << activation;
        return {};
    }
    std::optional<QString> request(const QString& url) { return requested(url); }

    Claim claimed = Claim::Primary;
    QStringList handedOver;
    QList<DesktopActivation> activations;
};

// Keeps what the timers did, as "started <id>", "executed <id> <action>", "stopped <id> by user" or
// "stopped <id>".
class RecordingTimerAutomation final : public TimerAutomationService
{
public:
    void timerStarted(const QString& id) override { events << QStringLiteral("started ") + id; }
    void timerStopped(const QString& id, bool byUser) override
    {
        events << QStringLiteral("stopped ") + id + (byUser ? QStringLiteral(" by user") : QString());
    }
    void timerExecuted(const QString& id, const QString& action) override
    {
        events << QStringLiteral("executed ") + id + QLatin1Char(' ') + action;
    }

    QStringList events;
};

// Keeps the login items switched on, and every switch in order; `failWith` makes the next switches fail
// and change nothing.
class RecordingLoginItems final : public LoginItems
{
public:
    Expected<void, PlatformError> setEnabled(const QString& bundleIdentifier, bool enabled) override
    {
        calls.emplace_back(bundleIdentifier, enabled);
        if (failWith)
            return unexpected(*failWith);
        if (enabled)
            this->enabled.insert(bundleIdentifier);
        else
            this->enabled.remove(bundleIdentifier);
        return {};
    }

    QSet<QString> enabled;
    std::vector<std::pair<QString, bool>> calls;
    std::optional<PlatformError> failWith;
};
