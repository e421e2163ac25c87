#pragma once

#include <QString>

#include <functional>

// The built-in action kinds; ActionKinds holds what the program knows of each.
enum class PowerAction {
    ShutDown,
    Restart,
    Sleep,
    LogOut,
    Hibernate,
    HybridSleep,
    LockScreen,
};

// What the computer says of an action it may not be able to do.
enum class PowerActionAvailability {
    Available,
    // Offered: the system asks for authorisation when it runs.
    NeedsAuthorisation,
    NotAllowed,
    NotSupported,
};

// "shut down", "restart", "sleep", "log out": the words of the dry-run line and of the commands.
QString powerActionName(PowerAction action);
// The same words in the user's language, for the texts that name the action ("Quillet could not …").
QString powerActionWords(PowerAction action);

// Shuts down, restarts, suspends, hibernates, logs out or locks the screen. Calls return at once; a
// failure is the backend's to tell the user, never reported to the caller.
class PowerActions
{
public:
    virtual ~PowerActions();
    virtual void perform(PowerAction action) = 0;
    // Whether the computer can do it at all; what cannot be done is not offered.
    virtual PowerActionAvailability availability(PowerAction) const
    {
        return PowerActionAvailability::Available;
    }
    bool isAvailable(PowerAction action) const
    {
        const PowerActionAvailability answer = availability(action);
        return answer == PowerActionAvailability::Available
            || answer == PowerActionAvailability::NeedsAuthorisation;
    }
    // Runs `then` once the backend knows what it can do: at once, unless the system has not answered
    // yet.
    virtual void whenAvailabilityKnown(std::function<void()> then) { then(); }

    // Told when the computer has woken from a suspend or hibernation, where the backend can tell.
    void setDidWakeHandler(std::function<void()> handler) { m_didWakeHandler = std::move(handler); }

    // Whether an action was asked for and its answer has not come yet (an authorisation prompt may
    // be open): the program must not end under it.
    virtual bool hasCallsInFlight() const { return false; }
    // Told when the last call in flight has answered or given up.
    void setCallsSettledHandler(std::function<void()> handler) { m_callsSettledHandler = std::move(handler); }

protected:
    void didWake()
    {
        if (m_didWakeHandler)
            m_didWakeHandler();
    }

    void callsSettled()
    {
        if (m_callsSettledHandler)
            m_callsSettledHandler();
    }

private:
    std::function<void()> m_didWakeHandler;
    std::function<void()> m_callsSettledHandler;
};
