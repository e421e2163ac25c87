#include "scripts/GlobalActions.h"

#include "platform/Alerts.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Workspace.h"
#include "scripts/ScriptsFolder.h"

#include <QCoreApplication>
#include <QUrl>

void GlobalActions::openScriptFolder()
{
    const auto folder = ScriptsFolder::findOrCreate();
    if (folder) {
        Platform::workspace().openUrl(QUrl::fromLocalFile(*folder));
        return;
    }
    Log::system(
        QStringLiteral("Script Folder creation failed, reason: ") + folder.error().localizedDescription());
    AlertContent content;
    content.messageText
        = QCoreApplication::translate("GlobalActions", "Unable to create Scripts folder", "Alert - Window");
    content.informativeText = QCoreApplication::translate("GlobalActions",
        "Please create the folder %1 yourself. It lies in a hidden folder: show hidden files in the file "
        "manager to reach it.",
        "Alert - Window")
                                  .arg(ScriptsFolder::lookUp());
    Platform::alerts().make(content)->runModal();
}

void GlobalActions::openExampleScripts()
{
    Platform::workspace().openUrl(QUrl::fromLocalFile(ScriptsFolder::examplesDirectory()));
}
