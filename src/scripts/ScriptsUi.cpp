#include "scripts/ScriptsUi.h"

#include "platform/Log.h"
#include "platform/Storyboard.h"
#include "scripts/Document.h"
#include "scripts/DocumentController.h"
#include "scripts/ScriptEditorViewController.h"
#include "scripts/ScriptEditorWindowController.h"
#include "scripts/ScriptPopover.h"
#include "scripts/ScriptUrl.h"

#include <QTextEdit>

void ScriptsUi::registerControllers(Storyboard& storyboard)
{
    storyboard.registerController(QLatin1String(ScriptEditorWindowController::storyboardIdentifier),
        [] { return std::make_unique<ScriptEditorWindowController>(); });
    storyboard.registerController(QLatin1String(ScriptManagerPopover::storyboardIdentifier),
        [] { return std::make_unique<ScriptPopover>(); });
}

void ScriptsUi::openScriptFromUrl(const QString& url)
{
    DocumentController* documents = DocumentController::shared();
    if (!documents)
        return;
    const std::optional<ScriptUrl> decoded = ScriptUrl::decode(url);
    if (!decoded)
        Log::out(QStringLiteral("A URL without a usable script: an empty editor opens"));
    Document* document = documents->newDocument();
    if (!decoded)
        return;
    QTextEdit* content = document->windowController()->viewController()->scriptContent();
    content->setPlainText(decoded->text);
    // The user decides whether this is kept: closing asks first.
    content->document()->setModified(true);
    document->setDisplayName(decoded->name);
    (void)document->windowController()->viewController()->buildScript();
}
