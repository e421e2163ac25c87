#pragma once

#include <QString>

#include <functional>

// What a notification shows.
struct UserNotificationContent
{
    QString title;
    QString informativeText;
    QString actionButtonTitle; // empty: no action button
    QString subtitle = {}; // shown above the text; empty: none
    // Quillet's own warnings stay until the user answers them; a script's notification comes and
    // goes as the desktop's usual ones do.
    bool critical = true;
};

enum class NotificationActivation {
    ContentClicked,
    ActionButtonClicked,
};

// The desktop's notification center. Activations reach the one handler with the id that deliver()
// returned, so that each activation can be routed to the notification's own owner.
class NotificationCenter
{
public:
    using Id = quint32;
    using ActivationHandler = std::function<void(Id, NotificationActivation)>;

    virtual ~NotificationCenter();

    // Shows the notification now; returns an id of Quillet's own, never 0.
    virtual Id deliver(const UserNotificationContent& content) = 0;
    // Takes a delivered notification away; unknown ids are ignored.
    virtual void remove(Id id) = 0;

    void setActivationHandler(ActivationHandler handler) { m_activationHandler = std::move(handler); }

    // Whether a delivered notification has not reached the desktop yet: the program must not end
    // under it (it may say that an action was refused).
    virtual bool hasDeliveriesInFlight() const { return false; }
    // Told when the last delivery in flight has reached the desktop or given up, and when the last
    // notice of the program's own has gone.
    void setDeliveriesSettledHandler(std::function<void()> handler)
    {
        m_deliveriesSettledHandler = std::move(handler);
    }

protected:
    void activated(Id id, NotificationActivation how)
    {
        if (m_activationHandler)
            m_activationHandler(id, how);
    }

    void deliveriesSettled()
    {
        if (m_deliveriesSettledHandler)
            m_deliveriesSettledHandler();
    }

private:
    ActivationHandler m_activationHandler;
    std::function<void()> m_deliveriesSettledHandler;
};
