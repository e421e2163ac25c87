/*
 * Tests the introduction window, built through the storyboard as the app builds it, over the
 * timer-window fixture's fake platform, registry and windows. The fade-in is checked against
 * virtual time, and Begin, Return, the close button, the guide button and dragging are each
 * checked for what they leave in the registry, the defaults, the new-timer commands and the
 * workspace.
 */
#include "../timerui/TimerWindowFixture.h"
#include "app/AppUi.h"
#include "app/IntroViewController.h"
#include "app/IntroWindowController.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>

namespace {

class IntroWindowTest : public TimerWindowTest
{
protected:
    IntroWindowTest()
    {
        AppUi::registerControllers(*platform.storyboard, windows);
        // The cast gives null if the storyboard returns some other controller; the first test
        // asserts against that.
        controller.reset(dynamic_cast<IntroWindowController*>(
            platform.storyboard->instantiateController(QStringLiteral("introWindowController")).release()));
    }

    IntroViewController* view() const { return controller->viewController(); }
    // The order here (picture, heading, guide button, Begin) is the column order of every expected
    // vector below.
    std::vector<double> opacities() const
    {
        return { view()->opacity(view()->imageView()), view()->opacity(view()->titleLabel()),
            view()->opacity(view()->documentationButton()), view()->opacity(view()->beginButton()) };
    }

    std::unique_ptr<IntroWindowController> controller;
};

TEST_F(IntroWindowTest, PictureHeadingGuideAndBeginFadeInOneAfterAnother)
{
    ASSERT_NE(controller, nullptr);
    controller->showWindow();
    EXPECT_TRUE(controller->window()->isVisible());
    EXPECT_TRUE(controller->window()->windowTitle().isEmpty());
    EXPECT_FALSE(windows.newTimerCommandsEnabled());

    // Each part fades from 0 to 1 over one second, one after another: the picture over 0 to 1 s,
    // the heading 1 to 2 s, the guide 2 to 3 s, Begin 3 to 4 s, so at 2.5 s the guide is halfway
    // at 0.5.
    const std::pair<double, std::vector<double>> steps[] = {
        { 0.0, { 0, 0, 0, 0 } },
        { 0.5, { 0.5, 0, 0, 0 } },
        { 1.5, { 1, 0.5, 0, 0 } },
        { 2.5, { 1, 1, 0.5, 0 } },
        { 3.5, { 1, 1, 1, 0.5 } },
        { 4.0, { 1, 1, 1, 1 } },
    };
    double at = 0;
    for (const auto& [moment, expected] : steps) {
        // The moments are absolute, so the clock moves only by the gap since the previous step.
        platform.advance(moment - at);
        at = moment;
        const std::vector<double> faded = opacities();
        for (size_t part = 0; part < expected.size(); ++part)
            EXPECT_NEAR(faded[part], expected[part], 0.05) << "part " << part << " after " << moment << " s";
    }
    EXPECT_FALSE(windows.newTimerCommandsEnabled());
}

TEST_F(IntroWindowTest, BeginDuringTheFadeInOpensTheFirstTimerWindow)
{
    controller->showWindow();
    // At 1.5 s Begin is still fully transparent, yet the click must work.
    platform.advance(1.5);
    click(view()->beginButton());

    EXPECT_FALSE(controller->window()->isVisible());
    ASSERT_EQ(registry.schedulers().size(), 1u);
    const auto& timer = registry.schedulers().begin()->second;
    EXPECT_FALSE(timer->isRunning());
    EXPECT_TRUE(windowShown(timer));
    EXPECT_TRUE(platform.defaults->get(DefaultsKeys::alreadyLaunched));
    EXPECT_TRUE(windows.newTimerCommandsEnabled());
}

// Return presses Begin, drawn as the default button, or the button the user moved the focus to.
TEST_F(IntroWindowTest, ReturnPressesBeginOrTheButtonWithTheFocus)
{
    controller->showWindow();
    platform.advance(4.0);
    // Once the fade is over, the focus starts on Begin.
    EXPECT_EQ(controller->window()->focusWidget(), view()->beginButton());
    view()->documentationButton()->setFocus();
    // Return goes to the focused guide button, so the guide opens and the introduction stays up.
    QTest::keyClick(view()->documentationButton(), Qt::Key_Return);
    EXPECT_EQ(platform.workspace->opened, QList<QUrl> { IntroViewController::guideUrl() });
    EXPECT_TRUE(controller->window()->isVisible());

    view()->beginButton()->setFocus();
    QTest::keyClick(view()->beginButton(), Qt::Key_Enter);
    EXPECT_FALSE(controller->window()->isVisible());
    EXPECT_EQ(registry.schedulers().size(), 1u);
}

// Closed by its window's button, the introduction gives the new-timer commands back: they are the only
// way left to a timer window.
TEST_F(IntroWindowTest, ClosingWithoutBeginLeavesTheFirstLaunchUnfinished)
{
    controller->showWindow();
    platform.advance(4);
    controller->window()->close();

    EXPECT_TRUE(registry.schedulers().empty());
    // Closing writes nothing, so the next launch shows the introduction again.
    EXPECT_FALSE(platform.defaults->contains(DefaultsKeys::alreadyLaunched));
    EXPECT_TRUE(windows.newTimerCommandsEnabled());
}

// When no program of the desktop takes the guide, an alert says so and names the file, as the Help menu.
TEST_F(IntroWindowTest, TheGuideButtonOpensTheGuideInstalledInTheBundleOrSaysWhyNot)
{
    controller->showWindow();
    click(view()->documentationButton());
    ASSERT_EQ(platform.workspace->opened.size(), 1);
    const QUrl guide = platform.workspace->opened.front();
    EXPECT_TRUE(guide.isLocalFile());
    EXPECT_TRUE(guide.toLocalFile().endsWith(QStringLiteral("/Resources/guide.html")));
    EXPECT_TRUE(platform.alerts->shown.empty());

    // The program that this build made has the page next to it.
    const QDir bundle = QFileInfo(QStringLiteral(QUILLET_BINARY)).dir();
    // The path is taken from the built binary's folder, so this checks the build's layout, not the
    // fake workspace.
    EXPECT_TRUE(QFileInfo::exists(bundle.filePath(QStringLiteral("../Resources/guide.html"))));

    // With opens off, the fake workspace reports that no program took the file.
    platform.workspace->opens = false;
    click(view()->documentationButton());
    ASSERT_EQ(platform.alerts->shown.size(), 1u);
    EXPECT_TRUE(platform.alerts->shown[0].messageText.startsWith(QStringLiteral("No program could open")));
    EXPECT_TRUE(platform.alerts->shown[0].informativeText.contains(guide.toLocalFile()));
}

TEST_F(IntroWindowTest, DraggingTheBackgroundMovesTheWindow)
{
    controller->showWindow();
    QWidget* window = controller->window();
    const QPoint start = window->pos();
    const QPoint grab(4, 4); // in the margin, on no control
    QWidget* background = window->childAt(grab);
    ASSERT_NE(background, nullptr);
    ASSERT_EQ(qobject_cast<QAbstractButton*>(background), nullptr);

    // As the system delivers them: to the widget under the pointer, which passes them up.
    auto send = [window, background](QEvent::Type type, const QPoint& point, Qt::MouseButtons buttons) {
        QMouseEvent event(type, background->mapFrom(window, point), window->mapToGlobal(point),
            Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(background, &event);
    };
    send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    send(QEvent::MouseMove, grab + QPoint(50, 30), Qt::LeftButton);
    // On release no button is held any more, so the buttons state is NoButton.
    send(QEvent::MouseButtonRelease, grab + QPoint(50, 30), Qt::NoButton);
    // The window moves by exactly the pointer's offset, 50 by 30.
    EXPECT_EQ(window->pos(), start + QPoint(50, 30));
}

} // namespace
