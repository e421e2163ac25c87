#pragma once

// The actions that menus and buttons of several windows share.
namespace GlobalActions {

// Shows the scripts folder in the file manager, making it first; an alert says when it cannot be made.
void openScriptFolder();
// Quillet has no website: its example scripts are a folder that comes with it.
void openExampleScripts();

} // namespace GlobalActions
