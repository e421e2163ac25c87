#pragma once

#include "platform/Expected.h"

#include <QString>

#include <functional>
#include <optional>

// What the desktop gave a start so that a window it brings forward may take the focus: the startup
// notification id (X11) and the activation token (Wayland). Either may be empty.
struct DesktopActivation
{
    QString startupId;
    QString activationToken;

    bool isEmpty() const { return startupId.isEmpty() && activationToken.isEmpty(); }
    bool operator==(const DesktopActivation&) const = default;
};

// One Quillet per user: the first start owns the instance; a later start hands its request over to
// it and ends.
class ApplicationInstance
{
public:
    enum class Claim {
        Primary, // this process is the instance
        Secondary, // another process is; hand over and end
        Alone, // no session bus: nothing to share, this process runs alone
    };

    virtual ~ApplicationInstance();

    virtual Claim claim() = 0;
    // From a secondary start: an empty URL asks the instance to reopen, any other is a URL to open.
    // The error is the instance's refusal in words, or empty when the instance could not be reached. The
    // instance brings its windows forward with this start's activation.
    virtual Expected<void, QString> handOver(const QString& url, const DesktopActivation& activation) = 0;

    // In the instance: what a later start asked for. The handler gives its refusal in words, or nothing
    // when it did what was asked.
    using RequestHandler = std::function<std::optional<QString>(const QString& url)>;
    void setRequestHandler(RequestHandler handler) { m_handler = std::move(handler); }

protected:
    std::optional<QString> requested(const QString& url) { return m_handler ? m_handler(url) : std::nullopt; }

private:
    RequestHandler m_handler;
};
