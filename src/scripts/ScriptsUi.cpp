/*
 * Registers the script UI's controllers with the storyboard and opens scripts that arrive as
 * links. A link opens a new document that remembers the link. A link that decodes fills in the
 * document's name and text; a bad one shows the reason as the document's notice. A link that is
 * already open only brings its window forward.
 */
#include "scripts/ScriptsUi.h"

#include "platform/Log.h"
#include "platform/Storyboard.h"
#include "scripts/AppleScriptDocument.h"
#include "scripts/Document.h"
#include "scripts/DocumentController.h"
#include "scripts/ScriptEditorViewController.h"
#include "scripts/ScriptEditorWindowController.h"
#include "scripts/ScriptPopover.h"
#include "scripts/ScriptUrl.h"

#include <QCoreApplication>

void ScriptsUi::registerControllers(Storyboard& storyboard)
{
    // Each identifier maps to a factory, so every request makes a new controller.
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
    // The same link again (a caller that gave up waiting and asked once more) shows the window it
    // opened, and no second one.
    for (const auto& open : documents->documents()) {
        // Matched on the exact link text, skipping documents without a link. A link that failed to
        // decode matches too, since its document also keeps the link.
        if (!open->link().isEmpty() && open->link() == url) {
            open->windowController()->showWindow();
            return;
        }
    }
    const auto decoded = ScriptUrl::decode(url);
    // A document is made even when decoding failed, so the user sees the reason in a window.
    Document* document = documents->newDocument();
    document->setLink(url);
    if (!decoded) {
        Log::out(QStringLiteral("A link without a usable script: %1").arg(decoded.error()));
        document->setNotice(
            QCoreApplication::translate("ScriptsUi", "This link holds no script: %1", "Script link")
                .arg(decoded.error()));
        return;
    }
    document->setDisplayName(decoded->name);
    // Only an AppleScriptDocument receives the text; any other kind of new document is left as
    // made.
    if (auto* text = qobject_cast<AppleScriptDocument*>(document))
        text->setText(decoded->text);
    // The user decides whether this is kept: closing asks first.
    document->setDocumentEdited(true);
    document->windowController()->buildButton();
}
