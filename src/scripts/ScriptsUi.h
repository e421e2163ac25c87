#pragma once

#include <QString>

class Storyboard;

namespace ScriptsUi {

// Registers the script editor under "scriptCreationWindowController" and the script manager's
// popover under "scriptManagerPopOver".
void registerControllers(Storyboard& storyboard);

// A quillet: URL opens a new untitled script, filled in from the URL when it holds a script, and
// otherwise empty with a notice that says why. A link without a name gives the default name. The
// same link while its window is open shows that window again. Nothing is saved or run until the
// user says so.
void openScriptFromUrl(const QString& url);

} // namespace ScriptsUi
