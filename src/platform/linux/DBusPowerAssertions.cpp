/*
 * Tracks each assertion id with the inhibitors it holds. create() records the assertion and defers
 * start() until both buses have reported their service owners. start() tries the desktop
 * inhibitors one at a time until one answers and, for idle system sleep, also asks logind for an
 * "idle" block lock. Every outstanding call raises the assertion's pending count and answered()
 * lowers it. release() gives back cookies and closes the lock at once; anything arriving later for
 * a released assertion is given back on arrival, and the entry is erased when pending reaches
 * zero.
 */
#include "platform/linux/DBusPowerAssertions.h"

#include "platform/Bundle.h"
#include "platform/Log.h"

#include <QDBusUnixFileDescriptor>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Nobody waits for these; a desktop that has not answered by then is taken as refusing.
constexpr int callTimeout = 25000;

const QString powerManagementService = QStringLiteral("org.freedesktop.PowerManagement");
const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString gnomeService = QStringLiteral("org.gnome.SessionManager");
const QString logindService = QStringLiteral("org.freedesktop.login1");

// GNOME session manager inhibit flags.
constexpr quint32 gnomeInhibitIdle = 4;
constexpr quint32 gnomeInhibitDisplayIdle = 8;

// A reply counts only if it is a method return with at least one argument, since the cookie or
// descriptor is read from the first one; an error or an empty return both fail.
bool succeeded(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

} // namespace

DBusPowerAssertions::DBusPowerAssertions(const QDBusConnection& sessionBus, const QDBusConnection& systemBus)
    : m_sessionBus(sessionBus)
    , m_systemBus(systemBus)
    , m_sessionOwners(sessionBus, { powerManagementService, screenSaverService, gnomeService })
    , m_systemOwners(systemBus, { logindService })
{ }

DBusPowerAssertions::~DBusPowerAssertions()
{
    // Quitting: let go of everything without waiting for answers or logging. What is still on its
    // way goes with our connection.
    for (auto& [id, assertion] : m_assertions) {
        // A released assertion already has no cookies and a closed lock, so only live ones send
        // anything here.
        if (assertion.logindLock >= 0)
            ::close(assertion.logindLock);
        for (const Cookie& cookie : assertion.cookies) {
            m_sessionBus.send(DBusServices::methodCall(cookie.inhibitor.service, cookie.inhibitor.path,
                cookie.inhibitor.interface, cookie.inhibitor.releaseMethod, { cookie.value }));
        }
    }
}

std::optional<PowerAssertions::Id> DBusPowerAssertions::create(PowerAssertionType type, const QString& name)
{
    // Refuses only when both buses have answered and neither offers a service for this type; while
    // either is unknown the id is handed out anyway, and start() may end up inhibiting nothing.
    if (m_sessionOwners.isKnown() && m_systemOwners.isKnown() && !anyServiceFor(type))
        return std::nullopt;
    // Skips 0 and every id still in the map, including released ones that are still waiting for
    // answers.
    const Id id = DBusServices::nextUnusedId(m_lastId, [this](Id id) { return m_assertions.contains(id); });
    // No cookies, no lock (-1), nothing pending, not released.
    m_assertions.emplace(id, Assertion { type, name, {}, -1, 0, false });
    // Both buses known first, and then in the order of the creates: the display's inhibitor is
    // asked for before the system's when the engine creates them in that order.
    m_sessionOwners.whenKnown([this, id] { m_systemOwners.whenKnown([this, id] { start(id); }); });
    return id;
}

bool DBusPowerAssertions::release(Id id)
{
    const auto it = m_assertions.find(id);
    // An unknown id and a second release of the same id both return false.
    if (it == m_assertions.end() || it->second.released)
        return false;
    Assertion& assertion = it->second;
    assertion.released = true;
    if (assertion.logindLock >= 0)
        ::close(std::exchange(assertion.logindLock, -1));
    for (const Cookie& cookie : std::exchange(assertion.cookies, {}))
        giveBack(cookie);
    // With calls still out, the entry stays so that answered() can give back what they bring and
    // then erase it.
    if (assertion.pending == 0)
        m_assertions.erase(it);
    return true;
}

void DBusPowerAssertions::declareUserActivity(const QString&)
{
    // Skipped only when the owners are known and the screen saver has none; while still unknown
    // the call is sent, and it never starts the service.
    if (m_sessionOwners.isKnown() && !m_sessionOwners.hasOwner(screenSaverService))
        return;
    // Best effort, and nobody waits for it.
    m_sessionBus.send(
        DBusServices::methodCall(screenSaverService, QStringLiteral("/org/freedesktop/ScreenSaver"),
            screenSaverService, QStringLiteral("SimulateUserActivity")));
}

bool DBusPowerAssertions::hasCallsInFlight() const
{
    return std::any_of(
        m_assertions.begin(), m_assertions.end(), [](const auto& entry) { return entry.second.pending > 0; });
}

bool DBusPowerAssertions::anyServiceFor(PowerAssertionType type) const
{
    // Mirrors start(): logind counts only for system sleep, and the empty name is harmless because
    // only whether the list is empty matters here.
    if (type == PowerAssertionType::PreventUserIdleSystemSleep && m_systemOwners.hasOwner(logindService))
        return true;
    return !desktopInhibitors(type, {}).empty();
}

void DBusPowerAssertions::start(Id id)
{
    const auto it = m_assertions.find(id);
    // An id released before the buses were known was already erased by release(), so nothing is
    // started for it.
    if (it == m_assertions.end())
        return;
    if (it->second.released) {
        m_assertions.erase(it);
        return;
    }
    const PowerAssertionType type = it->second.type;
    const QString name = it->second.name;
    // The desktop inhibitor and the logind lock are asked for at the same time, each call counted
    // in pending.
    inhibit(id, desktopInhibitors(type, name));
    if (type == PowerAssertionType::PreventUserIdleSystemSleep)
        takeLogindIdleLock(id, name);
}

std::vector<DBusPowerAssertions::Inhibitor> DBusPowerAssertions::desktopInhibitors(
    PowerAssertionType type, const QString& name) const
{
    // In the order they are tried; the first that answers is the one held.
    std::vector<Inhibitor> inhibitors;
    // System sleep tries PowerManagement, then GNOME with the idle flag; the display tries the
    // screen saver at two paths, then GNOME with the display-idle flag.
    const bool system = type == PowerAssertionType::PreventUserIdleSystemSleep;
    if (system && m_sessionOwners.hasOwner(powerManagementService)) {
        inhibitors.push_back(
            { powerManagementService, QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"),
                QStringLiteral("org.freedesktop.PowerManagement.Inhibit"), QStringLiteral("UnInhibit"),
                { Bundle::name(), name } });
    }
    if (!system && m_sessionOwners.hasOwner(screenSaverService)) {
        // With both the screen saver and GNOME owned, the display gets three candidates: the first
        // path, the second path, then GNOME; a later one is called only when the one before it
        // fails.
        for (const QString& path :
            { QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver") }) {
            inhibitors.push_back({ screenSaverService, path, screenSaverService, QStringLiteral("UnInhibit"),
                { Bundle::name(), name } });
        }
    }
    if (m_sessionOwners.hasOwner(gnomeService)) {
        // No window is named, so 0 goes as the toplevel id.
        const quint32 toplevelXid = 0;
        inhibitors.push_back({ gnomeService, QStringLiteral("/org/gnome/SessionManager"), gnomeService,
            QStringLiteral("Uninhibit"),
            { Bundle::applicationId(), toplevelXid, name,
                system ? gnomeInhibitIdle : gnomeInhibitDisplayIdle } });
    }
    return inhibitors;
}

void DBusPowerAssertions::inhibit(Id id, std::vector<Inhibitor> candidates)
{
    // No candidates: nothing is counted as pending and nothing is logged.
    if (candidates.empty())
        return;
    ++m_assertions.at(id).pending;
    const Inhibitor inhibitor = candidates.front();
    // The remaining candidates travel in the callback so that a failure can move on to the next.
    candidates.erase(candidates.begin());
    DBusServices::call(m_sessionBus,
        DBusServices::methodCall(inhibitor.service, inhibitor.path, inhibitor.interface,
            QStringLiteral("Inhibit"), inhibitor.arguments),
        callTimeout, this, [this, id, inhibitor, candidates](const QDBusMessage& reply) {
            // The entry is still there: this call holds a pending count that only answered() below
            // can release.
            Assertion& assertion = m_assertions.at(id);
            if (succeeded(reply)) {
                const Cookie cookie { inhibitor, reply.arguments().constFirst().toUInt() };
                // If the assertion was released while the call was out, the cookie is handed
                // straight back instead of kept.
                if (assertion.released)
                    giveBack(cookie);
                else
                    assertion.cookies.push_back(cookie);
            } else {
                Log::system(QStringLiteral("%1.Inhibit at %2 failed: %3")
                                .arg(inhibitor.interface, inhibitor.path, reply.errorMessage()));
                // The next call raises pending before answered() lowers it for this one; for
                // example 1 becomes 2, then 1, so the entry is never erased in between.
                if (!assertion.released)
                    inhibit(id, candidates);
            }
            answered(id);
        });
}

void DBusPowerAssertions::takeLogindIdleLock(Id id, const QString& name)
{
    // Only when logind has an owner on the system bus.
    if (!m_systemOwners.hasOwner(logindService))
        return;
    ++m_assertions.at(id).pending;
    // Never "sleep" or "shutdown": those would also hold off a lid-close suspend and our own actions.
    DBusServices::call(m_systemBus,
        DBusServices::methodCall(logindService, QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"),
            { QStringLiteral("idle"), Bundle::name(), name, QStringLiteral("block") }),
        callTimeout, this, [this, id](const QDBusMessage& reply) {
            Assertion& assertion = m_assertions.at(id);
            if (!succeeded(reply)) {
                Log::system(QStringLiteral("logind Inhibit failed: %1").arg(reply.errorMessage()));
            } else {
                // The descriptor is shared by every copy of the reply; taking it leaves none behind
                // to keep the lock.
                auto descriptor = reply.arguments().constFirst().value<QDBusUnixFileDescriptor>();
                // An invalid descriptor gives -1, and then nothing is kept, as with a failure but
                // without a log.
                const int fd = descriptor.takeFileDescriptor();
                // The assertion was released while waiting, so the lock is dropped at once.
                if (fd >= 0 && assertion.released) {
                    ::close(fd);
                } else if (fd >= 0) {
                    // A script we start must not inherit the lock and keep it after we let go.
                    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
                    // Held until release() or the destructor closes it.
                    assertion.logindLock = fd;
                }
            }
            answered(id);
        });
}

void DBusPowerAssertions::answered(Id id)
{
    // A released assertion stays known until its last answer, so that the answer can be given back.
    const auto it = m_assertions.find(id);
    if (--it->second.pending == 0 && it->second.released)
        m_assertions.erase(it);
}

void DBusPowerAssertions::giveBack(const Cookie& cookie)
{
    const Inhibitor& inhibitor = cookie.inhibitor;
    // Not counted in pending: the answer only matters for the log, and the callback keeps its own
    // copy of the inhibitor.
    DBusServices::call(m_sessionBus,
        DBusServices::methodCall(inhibitor.service, inhibitor.path, inhibitor.interface,
            inhibitor.releaseMethod, { cookie.value }),
        callTimeout, this, [inhibitor](const QDBusMessage& reply) {
            // Unlike succeeded(), an empty return counts as success here, since a release needs to
            // return no value.
            if (reply.type() != QDBusMessage::ReplyMessage)
                Log::system(QStringLiteral("%1.%2 failed: %3")
                                .arg(inhibitor.interface, inhibitor.releaseMethod, reply.errorMessage()));
        });
}
