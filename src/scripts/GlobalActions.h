#pragma once

class QUrl;

// The actions that menus and buttons of several windows share.
namespace GlobalActions {

// Shows the scripts folder in the file manager, making it first; an alert says when it cannot be made.
void openScriptFolder();
// Quillet has no website: its example scripts are a folder that comes with it.
void openExampleScripts();
// The user guide that comes with Quillet.
QUrl guideUrl();
void openGuide();
// Version, licence and the Qt it runs on.
void showAbout();

} // namespace GlobalActions
