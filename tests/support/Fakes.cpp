/*
 * Holds the bodies of several test fakes. The power-assertion and notification fakes hand out
 * rising ids from 1 and track what is live in a map. The script-task fake queues end handlers and
 * syntax checks until the test triggers them. The scripted alerts answer each runModal from a FIFO
 * of responders. Each fake records calls and answers from test-set state.
 */
#include "Fakes.h"

std::optional<PowerAssertions::Id> FakePowerAssertions::create(PowerAssertionType type, const QString& name)
{
    // A refused create uses up no id, so the next accepted one still gets the next number.
    if (refuseCreate)
        return std::nullopt;
    const Id id = m_next++;
    held.emplace(id, type);
    names << name;
    return id;
}

bool FakePowerAssertions::release(Id id)
{
    // An id that is not held, or was already released, returns false and is not added to
    // `released`, since erase returns 0 for it.
    if (refuseRelease || held.erase(id) == 0)
        return false;
    released.push_back(id);
    return true;
}

int FakePowerAssertions::heldCount(PowerAssertionType type) const
{
    int count = 0;
    // Each comparison adds 1 when it matches and 0 otherwise.
    for (const auto& [id, heldType] : held)
        count += heldType == type;
    return count;
}

NotificationCenter::Id FakeNotificationCenter::deliver(const UserNotificationContent& content)
{
    const Id id = m_next++;
    shown.emplace(id, content);
    // `delivered` keeps the delivery even after remove takes it out of `shown`.
    delivered.emplace_back(id, content);
    return id;
}

void FakeNotificationCenter::remove(Id id)
{
    // Only a notification still shown is recorded as removed, so removing the same id twice
    // records it once.
    if (shown.erase(id))
        removed.push_back(id);
}

Expected<void, PlatformError> FakeScriptTasks::execute(const QString& filePath, std::function<void()> ended)
{
    // On failure nothing is recorded, which keeps `executed` and `endHandlers` the same length and
    // index for index.
    if (failWith)
        return unexpected(*failWith);
    executed << filePath;
    endHandlers.push_back(std::move(ended));
    return {};
}

void FakeScriptTasks::checkSyntax(
    ScriptKind kind, const QByteArray& text, std::function<void(const CheckResult&)> done)
{
    checks.push_back({ kind, text, std::move(done) });
}

void FakeScriptTasks::end(int index)
{
    // exchange empties the slot before the call, so ending the same index twice runs its handler
    // once; at() throws for an index out of range.
    if (auto ended = std::exchange(endHandlers.at(size_t(index)), {}))
        ended();
}

bool FakeScriptTasks::answerCheck(const CheckResult& result)
{
    if (checks.empty())
        return false;
    // The check leaves the queue before its callback runs, so a callback that queues a new check
    // does not disturb this one.
    Check check = std::move(checks.front());
    checks.pop_front();
    check.done(result);
    return true;
}

namespace {

class ScriptedAlert final : public Alert
{
public:
    ScriptedAlert(ScriptedAlerts& owner, AlertContent content)
        : m_owner(owner)
        , m_content(std::move(content))
    { }

    AlertResponse runModal() override
    {
        m_owner.shown.push_back(m_content);
        if (m_owner.responders.empty())
            return {};
        // Each responder answers one alert only; with none queued the default-constructed response
        // is returned.
        auto responder = std::move(m_owner.responders.front());
        m_owner.responders.pop_front();
        AlertResponse response = responder(m_content, *this);
        // A click made by the responder overrides the code it returned, e.g. clickButton(1) gives
        // firstButtonReturn + 1.
        if (m_clicked)
            response.returnCode = *m_clicked;
        return response;
    }

    void clickButton(int index) override { m_clicked = AlertResponse::firstButtonReturn + index; }

private:
    ScriptedAlerts& m_owner;
    AlertContent m_content;
    std::optional<int> m_clicked;
};

} // namespace

std::unique_ptr<Alert> ScriptedAlerts::make(const AlertContent& content)
{
    return std::make_unique<ScriptedAlert>(*this, content);
}

void ScriptedAlerts::respond(AlertResponse response)
{
    responders.push_back([response](const AlertContent&, Alert&) { return response; });
}
