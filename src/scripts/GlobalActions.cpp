/*
 * Menu actions that several windows share: opening the scripts folder, the bundled examples and
 * the guide through the desktop, and showing the About alert. Each opening goes through openOrSay,
 * which falls back to a modal alert with the file's name and path when the desktop opens nothing.
 * Opening the scripts folder first finds or creates it; on failure it logs the reason and tells
 * the user where to make the folder by hand.
 */
#include "scripts/GlobalActions.h"

#include "platform/Alerts.h"
#include "platform/Bundle.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Workspace.h"
#include "scripts/ScriptsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// A desktop without a file manager or browser takes nothing; the path lets the user go there.
void openOrSay(const QUrl& url)
{
    if (Platform::workspace().openUrl(url))
        return;
    AlertContent content;
    content.messageText
        = QCoreApplication::translate("GlobalActions", "No program could open %1", "Alert - Window")
              .arg(QFileInfo(url.toLocalFile()).fileName());
    content.informativeText = QCoreApplication::translate("GlobalActions",
        "Quillet found no program on this desktop to show it. You can open it yourself: %1", "Alert - Window")
                                  .arg(url.isLocalFile() ? url.toLocalFile() : url.toDisplayString());
    Platform::alerts().make(content)->runModal();
}

} // namespace

void GlobalActions::openScriptFolder()
{
    const auto folder = ScriptsFolder::findOrCreate();
    if (folder) {
        openOrSay(QUrl::fromLocalFile(*folder));
        return;
    }
    // The log gets the reason in full; the alert gives the user only the folder's path.
    Log::system(
        QStringLiteral("Script Folder creation failed, reason: ") + folder.error().localizedDescription());
    AlertContent content;
    content.messageText = QCoreApplication::translate(
        "GlobalActions", "The scripts folder cannot be created", "Alert - Window");
    // The path comes from lookUp, because the failed result carries only the error.
    content.informativeText = QCoreApplication::translate("GlobalActions",
        "Please create the folder %1 yourself. It lies in a hidden folder: show hidden files in the file "
        "manager to reach it.",
        "Alert - Window")
                                  .arg(ScriptsFolder::lookUp());
    Platform::alerts().make(content)->runModal();
}

void GlobalActions::openExampleScripts()
{
    openOrSay(QUrl::fromLocalFile(ScriptsFolder::examplesDirectory()));
}

QUrl GlobalActions::guideUrl()
{
    // The guide lies in a Resources folder beside the executable's folder; cleanPath folds the
    // "..", so "/A/MacOS" plus "/../Resources/guide.html" becomes "/A/Resources/guide.html".
    return QUrl::fromLocalFile(
        QDir::cleanPath(Bundle::executableDirectory() + QStringLiteral("/../Resources/guide.html")));
}

void GlobalActions::openGuide()
{
    openOrSay(guideUrl());
}

void GlobalActions::showAbout()
{
    AlertContent content;
    content.style = AlertContent::Style::Informational;
    content.messageText
        = QCoreApplication::translate("GlobalActions", "Quillet %1", "About box - name and version")
              .arg(Bundle::version());
    // qVersion gives the Qt the program runs with, not the one it was built against.
    content.informativeText = QCoreApplication::translate("GlobalActions",
        "Timers that shut the computer down, restart it, put it to sleep, log you out or run your "
        "scripts.\n\n"
        "Copyright 2026 Vendane. All rights reserved. Redistribution of this package is allowed "
        "unchanged; no other rights are granted.\n\nRuns on Qt %1.",
        "About box")
                                  .arg(QString::fromLatin1(qVersion()));
    Platform::alerts().make(content)->runModal();
}
