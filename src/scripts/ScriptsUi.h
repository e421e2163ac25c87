#pragma once

#include <QString>

class Storyboard;

namespace ScriptsUi {

// Registers the script editor under "scriptCreationWindowController" and the script manager's
// popover under "scriptManagerPopOver".
void registerControllers(Storyboard& storyboard);

// A quillet: URL opens a new untitled script, filled in from the URL when it is well formed and empty
// otherwise. Nothing is saved or run until the user says so.
void openScriptFromUrl(const QString& url);

} // namespace ScriptsUi
