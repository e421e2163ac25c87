/*
 * Keeps recovery reports in a static list until a listener is set, then replays them in order and
 * passes each later report straight to the listener.
 */
#include "platform/Recoveries.h"

#include <QStringList>

namespace {

struct State
{
    QStringList kept;
    std::function<void(const QString&)> listener;
};

State& state()
{
    static State instance;
    return instance;
}

} // namespace

void Recoveries::report(const QString& text)
{
    if (state().listener)
        state().listener(text);
    else
        state().kept << text;
}

void Recoveries::setListener(std::function<void(const QString&)> listener)
{
    state().listener = std::move(listener);
    // An empty listener leaves the kept reports in place for the next real one.
    if (!state().listener)
        return;
    // Emptying the list before the replay means a later listener does not get these reports a
    // second time.
    const QStringList kept = std::exchange(state().kept, {});
    for (const QString& text : kept)
        state().listener(text);
}

void Recoveries::reset()
{
    state() = {};
}
