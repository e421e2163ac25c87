/*
 * Checks the Updates preferences pane against a TestPlatform: the version label, the beta-updates
 * box kept in the defaults, and how both boxes and the package-manager note depend on whether the
 * installed services carry an update client. Each test builds its own TestPlatform. The tests that
 * need a client copy platform.services(), put a PresentUpdateClient in updateClient and install
 * the copy with ScopedPlatform before making the pane. Every pane is checked only after
 * viewWillAppear.
 */
#include "TestPlatform.h"
#include "platform/DefaultsKeys.h"
#include "preferences/PreferencesUpdateViewController.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A client that is there, for the desktops that have one.
class PresentUpdateClient final : public UpdateClient
{
public:
    void sendUsageReport(QObject*) override { }
    void setUpProblemReporter(bool) override { }
    void setAutomaticUpdateChecks(bool) override { }
    bool automaticallyDownloadsUpdates() const override { return downloads; }
    void setAutomaticallyDownloadsUpdates(bool enabled) override { downloads = enabled; }
    void showFeedbackDialog(int) override { }
    // Returning true is what makes the pane treat the client as present: with it installed, both
    // boxes are enabled and the package-manager note is hidden.
    bool isAvailable() const override { return true; }

    // Starts true, so a fresh pane shows the automatic box checked.
    // setAutomaticallyDownloadsUpdates overwrites it, which is how the last test sees a click
    // reach the client.
    bool downloads = true;
};

// QAbstractButton::click toggles the box and emits the same signals a user click does, so the
// pane's handlers run.
void click(QCheckBox* box)
{
    box->click();
}

TEST(UpdatesPaneTest, ShowsTheVersionOrUnknown)
{
    TestPlatform platform;
    // There are three cases. A real version is shown as given. A missing value and an empty
    // QString both show Unknown, so the pane treats an empty version like an absent one.
    for (const auto& [version, shown] :
        { std::pair<std::optional<QString>, QString> { QStringLiteral("1.4.2"), QStringLiteral("1.4.2") },
            { std::nullopt, QStringLiteral("Unknown") }, { QString(), QStringLiteral("Unknown") } }) {
        PreferencesUpdateViewController pane(version);
        pane.viewWillAppear();
        EXPECT_EQ(pane.version()->text(), shown);
    }
}

TEST(UpdatesPaneTest, BetaBoxIsStoredAndReadBackAndAResetClearsIt)
{
    TestPlatform platform;
    PlatformServices services = platform.services();
    // The client goes into a copy of the services, and ScopedPlatform installs that copy for this
    // scope. The pane is built afterwards, so it sees the client.
    services.updateClient = std::make_shared<PresentUpdateClient>();
    ScopedPlatform installed(services);
    PreferencesUpdateViewController pane(QStringLiteral("1.0"));
    pane.viewWillAppear();
    EXPECT_FALSE(pane.checkBetaUpdates()->isChecked());
    click(pane.checkBetaUpdates());
    // The click is written straight to the defaults under updateClientBetaUpdates, with no
    // separate save step.
    EXPECT_TRUE(platform.defaults->get(DefaultsKeys::updateClientBetaUpdates));

    // A second pane built afterwards must read the stored value back and start checked.
    PreferencesUpdateViewController again(QStringLiteral("1.0"));
    again.viewWillAppear();
    EXPECT_TRUE(again.checkBetaUpdates()->isChecked());
    // After removeAll, calling viewWillAppear again unchecks the box, so the pane rereads the
    // defaults each time it appears, not only when it is built.
    platform.defaults->removeAll();
    again.viewWillAppear();
    EXPECT_FALSE(again.checkBetaUpdates()->isChecked());
}

TEST(UpdatesPaneTest, WithoutAnUpdateClientBothBoxesAreDisabledAndThePaneNamesThePackageManager)
{
    // No client is installed here, and the test expects the pane to treat the update client as
    // absent.
    TestPlatform platform;
    PreferencesUpdateViewController pane(QStringLiteral("1.0"));
    pane.viewWillAppear();
    EXPECT_FALSE(pane.updateAutomatically()->isChecked());
    EXPECT_FALSE(pane.updateAutomatically()->isEnabled());
    EXPECT_FALSE(pane.checkBetaUpdates()->isEnabled());
    EXPECT_FALSE(pane.packageManagerNote()->isHidden());
    pane.handleUpdateAutomatically(); // nothing to reach, nothing fails
}

TEST(UpdatesPaneTest, AnUpdateClientShowsAndTakesItsAutomaticDownloadSetting)
{
    TestPlatform platform;
    auto client = std::make_shared<PresentUpdateClient>();
    PlatformServices services = platform.services();
    services.updateClient = client;
    ScopedPlatform installed(services);

    PreferencesUpdateViewController pane(QStringLiteral("1.0"));
    pane.viewWillAppear();
    EXPECT_TRUE(pane.updateAutomatically()->isEnabled());
    EXPECT_TRUE(pane.checkBetaUpdates()->isEnabled());
    EXPECT_TRUE(pane.updateAutomatically()->isChecked());
    EXPECT_TRUE(pane.packageManagerNote()->isHidden());
    click(pane.updateAutomatically());
    // The click turns the checked box off, and the pane passes false on to
    // setAutomaticallyDownloadsUpdates.
    EXPECT_FALSE(client->downloads);
}

} // namespace
