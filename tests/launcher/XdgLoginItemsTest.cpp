/*
 * Tests XdgLoginItems, which switches the launcher's login item on by writing an autostart
 * .desktop entry under the config home and off by deleting it. The checks cover the entry's path
 * and Exec line, the quoting of awkward paths, errors that name the entry, and finding the bundled
 * launcher beside the running test program.
 */
#include "platform/linux/XdgLoginItems.h"

#include "TestPlatform.h"
#include "platform/XdgDirectories.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// The identifier that names the entry file.
const QString launcherId = QStringLiteral("com.Vendane.QuilletLauncher");

// Gives an empty string when the file cannot be opened, so the contains checks below fail rather
// than crash.
QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(XdgLoginItemsTest, TheAutostartEntryIsWrittenWithTheLaunchersPathAndRemoved)
{
    const QString entry = XdgDirectories::configHome() + QStringLiteral("/autostart/") + launcherId
        + QStringLiteral(".desktop");
    EXPECT_EQ(XdgLoginItems::entryPath(launcherId), entry);
    // Removed first so an entry left behind by an earlier run cannot pass the checks.
    QFile::remove(entry);
    XdgLoginItems items(QStringLiteral("/opt/Quillet.app/Contents/Library/LoginItems/QuilletLauncher.app/"
                                       "Contents/MacOS/QuilletLauncher"));

    ASSERT_TRUE(items.setEnabled(launcherId, true));
    // The entry is read as INI, where the group "Desktop Entry" and the key "Type" join into one
    // settings key.
    QSettings desktop(entry, QSettings::IniFormat);
    EXPECT_EQ(desktop.value(QStringLiteral("Desktop Entry/Type")).toString(), QStringLiteral("Application"));
    // Exec is checked as raw text, because the quoting is what is under test.
    EXPECT_TRUE(readAll(entry).contains(QStringLiteral(
        "\nExec=\"/opt/Quillet.app/Contents/Library/LoginItems/QuilletLauncher.app/Contents/MacOS/"
        "QuilletLauncher\"\n")));
    // Enabling twice rewrites the same file, so the autostart folder still holds a single entry.
    ASSERT_TRUE(items.setEnabled(launcherId, true)); // again: one entry, the same
    EXPECT_EQ(QDir(QFileInfo(entry).absolutePath()).entryList(QDir::Files).size(), 1);

    ASSERT_TRUE(items.setEnabled(launcherId, false));
    EXPECT_FALSE(QFile::exists(entry));
    // Disabling an entry that is already gone still succeeds.
    EXPECT_TRUE(items.setEnabled(launcherId, false));
}

TEST(XdgLoginItemsTest, ExecQuotesAPathWithSpacesAndSpecialCharacters)
{
    XdgLoginItems items(QStringLiteral("/home/ann/My $Apps/Quillet.app/QuilletLauncher"));
    ASSERT_TRUE(items.setEnabled(launcherId, true));
    // Inside the double quotes the space stays as is, while "$" gets a backslash that appears
    // doubled in the file.
    EXPECT_TRUE(
        readAll(XdgLoginItems::entryPath(launcherId))
            .contains(QStringLiteral("\nExec=\"/home/ann/My \\\\$Apps/Quillet.app/QuilletLauncher\"\n")));
    ASSERT_TRUE(items.setEnabled(launcherId, false));
}

// The reason goes on screen under the box: it names the entry. A folder where the entry should be stands
// in for every failure (it holds also for root).
TEST(XdgLoginItemsTest, AnEntryThatCannotBeWrittenOrRemovedSaysWhy)
{
    TestPlatform platform; // the log
    XdgLoginItems items(QStringLiteral("/opt/QuilletLauncher"));
    for (const bool enabled : { true, false }) {
        const QString entry = XdgLoginItems::entryPath(launcherId);
        // A folder with a child inside sits at the entry's path, so the entry can be neither
        // written over nor removed as a file.
        ASSERT_TRUE(QDir().mkpath(entry + QStringLiteral("/inside")));
        const auto switched = items.setEnabled(launcherId, enabled);
        ASSERT_FALSE(switched) << enabled;
        // The error's description must contain the entry's path.
        EXPECT_TRUE(switched.error().localizedDescription().contains(entry))
            << switched.error().localizedDescription().toStdString();
        // Cleaned up so the next pass starts from the same state.
        ASSERT_TRUE(QDir(entry).removeRecursively());
    }
}

TEST(XdgLoginItemsTest, TheLauncherIsFoundInsideTheBundleOfTheRunningProgram)
{
    EXPECT_TRUE(XdgLoginItems::bundledLauncherExecutable().endsWith(
        QStringLiteral("/Library/LoginItems/QuilletLauncher.app/Contents/MacOS/QuilletLauncher")));
    // The path is normalised, so no "/../" step is left in it.
    EXPECT_FALSE(XdgLoginItems::bundledLauncherExecutable().contains(QStringLiteral("/../")));
}

} // namespace
