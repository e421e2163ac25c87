#pragma once

#include <QString>

#include <functional>

enum class PowerAction {
    ShutDown,
    Restart,
    Sleep,
    LogOut,
};

// "shut down", "restart", "sleep", "log out": the words of the dry-run line and of the commands.
QString powerActionName(PowerAction action);

// Shuts down, restarts, suspends or logs out. Calls return at once; a failure is logged, never
// reported to the caller.
class PowerActions
{
public:
    virtual ~PowerActions();
    virtual void perform(PowerAction action) = 0;

    // Told when the computer has woken from a suspend or hibernation, where the backend can tell.
    void setDidWakeHandler(std::function<void()> handler) { m_didWakeHandler = std::move(handler); }

protected:
    void didWake()
    {
        if (m_didWakeHandler)
            m_didWakeHandler();
    }

private:
    std::function<void()> m_didWakeHandler;
};
