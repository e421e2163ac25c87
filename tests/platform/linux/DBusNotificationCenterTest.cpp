/*
 * Exercises DBusNotificationCenter against a fake notification server on a private bus, and
 * against a bus with no server or a server without actions. Delivering sends Notify with key/label
 * action pairs and returns the center's own id. ActionInvoked and NotificationClosed from the
 * server are mapped back through the server ids the center received, and foreign ids are ignored.
 * A remove closes the server's notification, even one whose Notify answer is still on its way.
 * Where no server shows actions, the center puts up its own NoticeWindow instead. start() must run
 * before a test touches fake or center, since both begin empty.
 */
#include "platform/linux/DBusNotificationCenter.h"

#include "FakeServices.h"
#include "TestPlatform.h"
#include "platform/linux/NoticeWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Activation = std::pair<NotificationCenter::Id, NotificationActivation>;

// The notice windows on screen now; a closed one is hidden at once and deleted later.
QList<NoticeWindow*> shownNotices()
{
    QList<NoticeWindow*> notices;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A closed notice stays a top-level widget until it is deleted, so the visibility test is
        // what keeps it out of the list.
        if (auto* notice = qobject_cast<NoticeWindow*>(window); notice && notice->isVisible())
            notices << notice;
    }
    return notices;
}

const UserNotificationContent warning { QStringLiteral("Quillet"),
    QStringLiteral("Action Shutdown will run soon!"), QStringLiteral("+10 min") };

// A notification center on the fake's bus that keeps every activation.
class DBusNotificationCenterTest : public testing::Test
{
protected:
    // The fake is created and ready before the center is built on its connection; the handler
    // keeps every activation in arrival order.
    void start(const QStringList& flags)
    {
        fake.emplace(flags);
        ASSERT_TRUE(fake->ready());
        center.emplace(fake->connection());
        center->setActivationHandler([this](auto id, auto how) { activations.emplace_back(id, how); });
    }

    bool waitForActivations(size_t count)
    {
        // Gives up after ten seconds; using >= lets tests then check the exact list with
        // ElementsAre.
        return QTest::qWaitFor([&] { return activations.size() >= count; }, 10000);
    }

    TestPlatform platform;
    std::optional<FakeServices> fake;
    // Declared after fake, so the center is destroyed first and never outlives the bus connection
    // it holds.
    std::optional<DBusNotificationCenter> center;
    std::vector<Activation> activations;
};

TEST_F(DBusNotificationCenterTest, NotifiesWithTheActionsAndACriticalByteUrgency)
{
    start({ QStringLiteral("--notifications") });

    const auto id = center->deliver(warning);
    center->deliver({ QStringLiteral("Quillet"), QStringLiteral("No button"), {} });

    // This is the center's own id; the server's ids begin at FakeServices::firstNotificationId and
    // are kept apart.
    EXPECT_NE(id, 0u);
    ASSERT_TRUE(fake->waitForCalls(QStringLiteral("Notify"), 2));
    // The actions pair "default"/"Open" with "postpone"/the button title, and the urgency hint
    // goes as a byte of 2; a notification without a button sends only the default pair.
    EXPECT_THAT(describe(fake->calls(QStringLiteral("Notify"))),
        ElementsAre("/org/freedesktop/Notifications org.freedesktop.Notifications.Notify(s Quillet, u 0, "
                    "s com.vendane.quillet, s Quillet, s Action Shutdown will run soon!, "
                    "as [default, Open, postpone, +10 min], "
                    "a{sv} {desktop-entry: s com.vendane.quillet, urgency: y 2}, i 0)",
            "/org/freedesktop/Notifications org.freedesktop.Notifications.Notify(s Quillet, u 0, "
            "s com.vendane.quillet, s Quillet, s No button, as [default, Open], "
            "a{sv} {desktop-entry: s com.vendane.quillet, urgency: y 2}, i 0)"));
    // A server that shows actions is present, so no fallback window appears.
    EXPECT_THAT(shownNotices(), IsEmpty());
}

TEST_F(DBusNotificationCenterTest, RemoveClosesTheServersNotification)
{
    start({ QStringLiteral("--notifications") });
    center->deliver(warning);
    const auto second = center->deliver(warning);
    ASSERT_TRUE(fake->waitForCalls(QStringLiteral("Notify"), 2));

    // Removing the same id twice and an id never handed out (4711) still give exactly one
    // CloseNotification, for the second delivery's server id, firstNotificationId + 1.
    center->remove(second);
    center->remove(second);
    center->remove(4711);

    ASSERT_TRUE(fake->waitForCalls(QStringLiteral("CloseNotification")));
    EXPECT_THAT(describe(fake->calls(QStringLiteral("CloseNotification"))),
        ElementsAre("/org/freedesktop/Notifications org.freedesktop.Notifications.CloseNotification(u "
            + std::to_string(FakeServices::firstNotificationId + 1) + ")"));
}

// ActionInvoked goes to every program on the bus; only the ids that the server gave us count, and
// they reach the handler as our own ids.
TEST_F(DBusNotificationCenterTest, RoutesOnlyTheActivationsOfItsOwnNotifications)
{
    start({ QStringLiteral("--notifications") });
    // The fake hands out server ids in order, so the only delivery here gets this one.
    const quint32 serverId = FakeServices::firstNotificationId;
    const auto id = center->deliver(warning);
    // The Notify answer must have arrived, or the center could not yet map the server id the
    // signals carry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !center->hasDeliveriesInFlight(); }, 10000));

    fake->emitActionInvoked(serverId + 7, QStringLiteral("postpone")); // another program's
    // "postpone" becomes ActionButtonClicked and "default" ContentClicked, both under the center's
    // id.
    fake->emitActionInvoked(serverId, QStringLiteral("postpone"));
    fake->emitActionInvoked(serverId, QStringLiteral("default"));

    ASSERT_TRUE(waitForActivations(2));
    EXPECT_THAT(activations,
        ElementsAre(Activation { id, NotificationActivation::ActionButtonClicked },
            Activation { id, NotificationActivation::ContentClicked }));
}

TEST_F(DBusNotificationCenterTest, ForgetsANotificationThatTheServerClosed)
{
    start({ QStringLiteral("--notifications") });
    const quint32 serverId = FakeServices::firstNotificationId;
    center->deliver(warning);
    const auto later = center->deliver(warning);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !center->hasDeliveriesInFlight(); }, 10000));

    // Once this notification is closed, the center forgets its server id, so the postpone for
    // serverId that follows is dropped and only serverId + 1 reaches the handler as later.
    fake->emitNotificationClosed(serverId, 2);
    fake->emitActionInvoked(serverId, QStringLiteral("postpone"));
    fake->emitActionInvoked(serverId + 1, QStringLiteral("postpone"));

    ASSERT_TRUE(waitForActivations(1));
    EXPECT_THAT(activations, ElementsAre(Activation { later, NotificationActivation::ActionButtonClicked }));
}

// The server answers only after the remove: the notification it then shows is closed at once.
TEST_F(DBusNotificationCenterTest, ARemoveBeforeTheServersAnswerClosesTheNotificationItBrings)
{
    start({ QStringLiteral("--notifications") });
    center->deliver(warning);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !center->hasDeliveriesInFlight(); }, 10000));
    // Only the first Notify is already answered; the next one's reply stays held.
    fake->holdReplies(true);

    int settled = 0;
    center->setDeliveriesSettledHandler([&] { ++settled; });

    const auto id = center->deliver(warning);
    ASSERT_TRUE(fake->waitForCalls(QStringLiteral("Notify"), 2));
    // The center has no server id for this notification yet, so nothing can be closed until the
    // answer comes.
    center->remove(id);
    // Still on its way: the program must not end under it.
    EXPECT_TRUE(center->hasDeliveriesInFlight());
    fake->holdReplies(false);
    // Exactly one reply was held: the second Notify's.
    EXPECT_EQ(fake->releaseHeld(), 1);

    // When the held answer arrives, the center closes the server id it brings and counts as
    // settled exactly once.
    ASSERT_TRUE(fake->waitForCalls(QStringLiteral("CloseNotification")));
    EXPECT_FALSE(center->hasDeliveriesInFlight());
    EXPECT_EQ(settled, 1);
    EXPECT_THAT(describe(fake->calls(QStringLiteral("CloseNotification"))),
        ElementsAre("/org/freedesktop/Notifications org.freedesktop.Notifications.CloseNotification(u "
            + std::to_string(FakeServices::firstNotificationId + 1) + ")"));
    // The server's capabilities were asked once for the session.
    EXPECT_EQ(fake->calls(QStringLiteral("GetCapabilities")).size(), 1u);
    EXPECT_THAT(shownNotices(), IsEmpty());
}

// Before the server has told whether it shows actions, a notification waits; removed meanwhile, it
// is never shown.
TEST_F(DBusNotificationCenterTest, ARemoveBeforeTheCapabilitiesAreKnownShowsNothing)
{
    // Both server kinds are tried; fake and center are rebuilt each round, with replies held
    // before the center exists so the capabilities answer is still pending at delivery.
    for (const char* flag : { "--notifications", "--notifications-without-actions" }) {
        SCOPED_TRACE(flag);
        fake.emplace(QStringList { QString::fromLatin1(flag) });
        ASSERT_TRUE(fake->ready());
        fake->holdReplies(true);
        center.emplace(fake->connection());
        const auto id = center->deliver(warning);
        // An id is handed out even before it is known how the notification will be shown.
        EXPECT_NE(id, 0u);
        center->remove(id);
        fake->holdReplies(false);
        fake->releaseHeld();
        // A second delivery shows that the path still works after the removed one was dropped.
        center->deliver({ QStringLiteral("Quillet"), QStringLiteral("Later"), {} });

        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !shownNotices().isEmpty() || !fake->calls(QStringLiteral("Notify")).empty(); },
            10000));
        const auto notify = fake->calls(QStringLiteral("Notify"));
        const auto notices = shownNotices();
        // Exactly one of Notify or a notice appears, and it is "Later", never the removed warning.
        EXPECT_EQ(notify.size() + size_t(notices.size()), 1u);
        for (const RecordedCall& call : notify)
            EXPECT_THAT(call.arguments, testing::Contains(QStringLiteral("s Later")));
        for (NoticeWindow* notice : notices)
            EXPECT_EQ(notice->findChild<QLabel*>(QStringLiteral("informativeText"))->text(),
                QStringLiteral("Later"));
        // The center is reset before the fake so it goes away while the bus still exists.
        center.reset();
        fake.reset();
    }
}

class NoticeFallback : public DBusNotificationCenterTest, public testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        const QString flag = QString::fromLatin1(GetParam());
        // An empty flag starts the fake with no services at all.
        start(flag.isEmpty() ? QStringList {} : QStringList { flag });
    }

    // The one notice on screen, once the bus has told that no server shows actions.
    NoticeWindow* onlyNotice()
    {
        // Null when nothing shows within ten seconds or more than one notice is visible.
        if (!QTest::qWaitFor([] { return !shownNotices().isEmpty(); }, 10000))
            return nullptr;
        const auto windows = shownNotices();
        return windows.size() == 1 ? windows.constFirst() : nullptr;
    }
};

TEST_P(NoticeFallback, ShowsItsOwnNoticeWithTheTextAndButton)
{
    center->deliver(warning);

    NoticeWindow* notice = onlyNotice();
    ASSERT_NE(notice, nullptr);
    // In both cases no Notify reaches the bus.
    EXPECT_THAT(describe(fake->calls(QStringLiteral("Notify"))), IsEmpty());
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->findChild<QLabel*>(QStringLiteral("title"))->text(), warning.title);
    EXPECT_EQ(notice->findChild<QLabel*>(QStringLiteral("informativeText"))->text(), warning.informativeText);
    EXPECT_EQ(
        notice->findChild<QPushButton*>(QStringLiteral("actionButton"))->text(), warning.actionButtonTitle);
    // The notice lies within the available screen area, in the upper right quarter: its left edge
    // right of the centre, its top above it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = notice->frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y();
    EXPECT_GT(frame.left(), screen.center().x());
    EXPECT_LT(frame.top(), screen.center().y());
}

TEST_P(NoticeFallback, ClicksOnTheNoticeActivateItAndCloseIt)
{
    const auto button = center->deliver(warning);
    // The action button reports ActionButtonClicked and hides the notice at once, as the next line
    // checks without waiting.
    QTest::mouseClick(onlyNotice()->findChild<QPushButton*>(QStringLiteral("actionButton")), Qt::LeftButton);
    EXPECT_THAT(shownNotices(), IsEmpty());

    const auto text = center->deliver(warning);
    // Clicking the text reports ContentClicked; onlyNotice needs exactly one visible notice, so
    // the previous one must be hidden by now.
    QTest::mouseClick(onlyNotice()->findChild<QLabel*>(QStringLiteral("informativeText")), Qt::LeftButton);

    center->deliver(warning);
    // The close button hides the notice without any activation, so the list stays at two.
    QTest::mouseClick(onlyNotice()->findChild<QPushButton*>(QStringLiteral("closeButton")), Qt::LeftButton);

    EXPECT_THAT(activations,
        ElementsAre(Activation { button, NotificationActivation::ActionButtonClicked },
            Activation { text, NotificationActivation::ContentClicked }));
    EXPECT_THAT(shownNotices(), IsEmpty());
}

// The program, which stays while a notice is shown, hears when the last one has gone.
TEST_P(NoticeFallback, RemoveClosesTheNotice)
{
    const auto id = center->deliver(warning);
    // QPointer turns null if the closed notice has already been deleted.
    QPointer<NoticeWindow> notice = onlyNotice();
    ASSERT_TRUE(notice);
    int settled = 0;
    center->setDeliveriesSettledHandler([&] { ++settled; });

    // The remove takes effect at once: no wait comes before the checks, and the settled handler
    // runs once because this was the last notice shown.
    center->remove(id);

    EXPECT_THAT(shownNotices(), IsEmpty());
    EXPECT_TRUE(!notice || !notice->isVisible());
    EXPECT_EQ(settled, 1);
}

// The empty parameter names the case with no server on the bus.
INSTANTIATE_TEST_SUITE_P(Desktops, NoticeFallback, testing::Values("", "--notifications-without-actions"),
    [](const auto& info) { return std::string(*info.param ? "ServerWithoutActions" : "NoServer"); });

} // namespace
