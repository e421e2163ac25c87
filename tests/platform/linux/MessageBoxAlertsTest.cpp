/*
 * Shows MessageBoxAlerts turning an AlertContent into a QMessageBox that runs modally. Because
 * runModal blocks, each test schedules a QtRunLoop callback with no delay. That callback runs
 * inside the box's modal loop, records what the box shows and clicks a button. The response's
 * return code is 1000 plus the clicked button's index, and a click made before runModal answers
 * the run as soon as it starts.
 */
#include "platform/linux/MessageBoxAlerts.h"

#include "platform/QtRunLoop.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::UnorderedElementsAre;

namespace {

// A copy of what the box showed, taken while it is open, since the box is gone once runModal
// returns.
struct ShownBox
{
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QString checkBox;
};

ShownBox inspect(QMessageBox& box)
{
    // The default button and the check box may be absent, so they stay empty unless the box has
    // them.
    ShownBox shown { box.text(), box.informativeText(), box.icon(), {}, {}, {} };
    for (QAbstractButton* button : box.buttons())
        shown.buttons << button->text();
    if (box.defaultButton())
        shown.defaultButton = box.defaultButton()->text();
    if (box.checkBox())
        shown.checkBox = box.checkBox()->text();
    return shown;
}

// Answers the alert from a timer that fires while the box runs its modal loop.
TEST(MessageBoxAlerts, ShowsTheAlertAndReportsTheClickedButtonAndTheSuppressionBox)
{
    MessageBoxAlerts alerts;
    const AlertContent content { QStringLiteral("Quit all applications"),
        QStringLiteral("Save your documents."), AlertContent::Style::Critical,
        { QStringLiteral("Continue"), QStringLiteral("Cancel"), QStringLiteral("Later") }, true };
    auto alert = alerts.make(content);
    std::optional<ShownBox> shown;
    QtRunLoop runLoop;
    // Runs inside the modal loop, where the box is the active modal widget.
    auto answer = runLoop.once(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        shown = inspect(*box);
        // Ticking the suppression box here is what makes suppressionChecked true in the response.
        box->checkBox()->setChecked(true);
        alert->clickButton(2);
    });

    const AlertResponse response = alert->runModal();
    // Clicking index 2, "Later", gives 1000 + 2.
    EXPECT_EQ(response.returnCode, 1002);
    EXPECT_TRUE(response.suppressionChecked);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, content.messageText);
    EXPECT_EQ(shown->informativeText, content.informativeText);
    EXPECT_EQ(shown->icon, QMessageBox::Critical);
    EXPECT_THAT(shown->buttons,
        UnorderedElementsAre(QStringLiteral("Continue"), QStringLiteral("Cancel"), QStringLiteral("Later")));
    // The first button given becomes the default one.
    EXPECT_EQ(shown->defaultButton, QStringLiteral("Continue"));
    EXPECT_EQ(shown->checkBox, QStringLiteral("Do not show this message again"));
}

TEST(MessageBoxAlerts, WithoutButtonsOffersOk)
{
    MessageBoxAlerts alerts;
    // Alerts without buttons get a single OK, which is index 0, so the code is 1000.
    auto alert = alerts.make({ QStringLiteral("Done"), {}, AlertContent::Style::Informational, {}, false });
    std::optional<ShownBox> shown;
    QtRunLoop runLoop;
    auto answer = runLoop.once(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            shown = inspect(*box);
        alert->clickButton(0);
    });

    const AlertResponse response = alert->runModal();
    EXPECT_EQ(response.returnCode, 1000);
    EXPECT_FALSE(response.suppressionChecked);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->icon, QMessageBox::Information);
    EXPECT_EQ(shown->buttons, QStringList { QStringLiteral("OK") });
    EXPECT_TRUE(shown->checkBox.isEmpty());
}

TEST(MessageBoxAlerts, AClickBeforeTheRunAnswersItAsSoonAsItRuns)
{
    MessageBoxAlerts alerts;
    auto alert = alerts.make({ QStringLiteral("Restore?"), {}, AlertContent::Style::Warning,
        { QStringLiteral("Yes"), QStringLiteral("No") }, false });
    // Clicking index 1 before the run gives 1001 as soon as runModal starts.
    alert->clickButton(1);
    EXPECT_EQ(alert->runModal().returnCode, 1001);
}

} // namespace
