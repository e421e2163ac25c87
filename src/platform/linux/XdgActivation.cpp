#include "platform/linux/XdgActivation.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

const char startupIdVariable[] = "DESKTOP_STARTUP_ID";
const char activationTokenVariable[] = "XDG_ACTIVATION_TOKEN";

bool isShownWindow(const QWindow* window)
{
    const Qt::WindowType type = window->type();
    return window->isVisible() && (type == Qt::Window || type == Qt::Dialog);
}

// The window the request brought forward: one it showed, else the one with the focus, else the newest.
QWindow* broughtForward(const QList<QWindow*>& shownBefore)
{
    QWindow* newest = nullptr;
    QWindow* shown = nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!isShownWindow(window))
            continue;
        newest = window;
        if (!shownBefore.contains(window))
            shown = window;
    }
    if (shown)
        return shown;
    if (QWindow* focus = QGuiApplication::focusWindow(); focus && isShownWindow(focus))
        return focus;
    return newest;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The launcher writes the time of the user's click into the id; the window manager lets a window take
// the focus from whatever the user touched before that.
xcb_timestamp_t launchTime(const QByteArray& startupId)
{
    const qsizetype at = startupId.lastIndexOf("_TIME");
    bool ok = false;
    const uint time = at < 0 ? 0 : startupId.mid(at + 5).toUInt(&ok);
    return ok ? time : xcb_timestamp_t(XCB_CURRENT_TIME);
}

// Startup notification messages go to the root window in pieces of 20 bytes, ended by a nul.
void sendStartupMessage(
    xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, QByteArray message)
{
    message.append('\0');
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    for (qsizetype offset = 0; offset < message.size(); offset += 20) {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = window;
        event.type = offset == 0 ? begin : more;
        std::memcpy(
            event.data.data8, message.constData() + offset, std::min<qsizetype>(20, message.size() - offset));
        xcb_send_event(
            connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
    }
}

QByteArray quoted(QByteArray value)
{
    value.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + value + '"';
}

// Qt activates with the time of the last event it saw, which a window manager that prevents focus
// stealing refuses once the user touched another window since; the id carries the time of the click
// that asked for this start.
void activateOnX11(const QByteArray& startupId, QWindow* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window)
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(connection, id);
    if (root == XCB_WINDOW_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_STARTUP_ID"),
        atom(connection, "UTF8_STRING"), 8, uint32_t(startupId.size()), startupId.constData());

    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = atom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1; // from an application
    event.data.data32[1] = launchTime(startupId);
    if (QWindow* focus = QGuiApplication::focusWindow())
        event.data.data32[2] = uint32_t(focus->winId());
    xcb_send_event(connection, 0, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&event));

    // The launch is done: the busy pointer of the start that handed over stops.
    sendStartupMessage(connection, root, id, "remove: ID=" + quoted(startupId));
    xcb_flush(connection);
}

} // namespace

namespace XdgActivation {

DesktopActivation fromEnvironment()
{
    return { qEnvironmentVariable(startupIdVariable), qEnvironmentVariable(activationTokenVariable) };
}

void clearEnvironment()
{
    qunsetenv(startupIdVariable);
    qunsetenv(activationTokenVariable);
}

void apply(const DesktopActivation& activation, const std::function<void()>& bringForward)
{
    QList<QWindow*> shownBefore;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (isShownWindow(window))
            shownBefore << window;
    }
    // Qt on Wayland spends the token at the first window it activates.
    if (!activation.activationToken.isEmpty())
        qputenv(activationTokenVariable, activation.activationToken.toUtf8());
    bringForward();
    qunsetenv(activationTokenVariable);
    if (!activation.startupId.isEmpty() && QGuiApplication::platformName() == QLatin1String("xcb"))
        activateOnX11(activation.startupId.toUtf8(), broughtForward(shownBefore));
}

} // namespace XdgActivation
