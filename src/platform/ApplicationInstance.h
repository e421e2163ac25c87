#pragma once

#include <QString>

#include <functional>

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
    // False when the instance could not be reached.
    virtual bool handOver(const QString& url) = 0;

    // In the instance: what a later start asked for.
    void setRequestHandler(std::function<void(const QString& url)> handler)
    {
        m_handler = std::move(handler);
    }

protected:
    void requested(const QString& url)
    {
        if (m_handler)
            m_handler(url);
    }

private:
    std::function<void(const QString&)> m_handler;
};
