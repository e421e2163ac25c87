/*
 * Keeps the open script documents and the shared-instance pointer. newDocument and openDocument
 * add documents to m_documents, which owns them, and closeDocument removes one and deletes it
 * later. saveDocument turns to saveDocumentAs when the document is untitled, and both go through
 * write, which reports failure in an alert and emits documentSaved on success. After a write to
 * the document's own file, the disk stamp is refreshed and the document is marked saved.
 * closeEditedDocuments puts the close question to each edited document in turn.
 */
#include "scripts/DocumentController.h"

#include "platform/Alerts.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/SavePanel.h"
#include "platform/ScriptKind.h"
#include "scripts/AppleScriptDocument.h"
#include "scripts/FileDocument.h"
#include "scripts/ScriptEditorWindowController.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

DocumentController* sharedInstance = nullptr;

} // namespace

DocumentController::DocumentController()
{
    // The most recently constructed controller is the shared one; the destructor clears the
    // pointer only while it still points here.
    sharedInstance = this;
}

DocumentController::~DocumentController()
{
    if (sharedInstance == this)
        sharedInstance = nullptr;
}

DocumentController* DocumentController::shared()
{
    return sharedInstance;
}

Document* DocumentController::newDocument()
{
    auto document = std::make_unique<AppleScriptDocument>();
    // The counter never goes down, so closing "Untitled 2" does not free the number: the third new
    // document is "Untitled 3".
    ++m_untitledCount;
    document->setDefaultDisplayName(m_untitledCount == 1
            ? tr("Untitled", "Document")
            : tr("Untitled %1", "Document").arg(m_untitledCount));
    Document* made = document.get();
    m_documents.push_back(std::move(document));
    made->windowController()->showWindow();
    return made;
}

Document* DocumentController::openDocument(const QString& path, bool display)
{
    const QFileInfo info(path);
    for (const auto& open : m_documents) {
        // A file that is already open is matched through QFileInfo equality, and that document is
        // returned instead of a second copy.
        if (open->filePath() && QFileInfo(*open->filePath()) == info) {
            if (display)
                open->windowController()->showWindow();
            return open.get();
        }
    }
    std::unique_ptr<Document> document;
    // An unrecognised kind leaves document null.
    if (const std::optional<ScriptKind> kind = ScriptKinds::ofFile(info)) {
        if (ScriptKinds::isBundle(*kind))
            document = std::make_unique<FileDocument>();
        else
            document = std::make_unique<AppleScriptDocument>();
    }
    if (!document) {
        Log::out(QStringLiteral("No script document reads %1").arg(path));
        return nullptr;
    }
    // The file's kind first, so that its text is shown as that kind from the start.
    document->setFilePath(info.absoluteFilePath());
    // On a failed read the unique_ptr frees the document, and it never enters the list.
    if (!document->readFromFile(path)) {
        Log::out(QStringLiteral("The script %1 could not be read").arg(path));
        return nullptr;
    }
    // The stamp is taken right after reading, so a later save can tell whether another program
    // changed the file.
    document->rememberFileOnDisk();
    Document* opened = document.get();
    m_documents.push_back(std::move(document));
    if (display)
        opened->windowController()->showWindow();
    return opened;
}

std::optional<QString> DocumentController::askForPath(Document* document)
{
    return Platform::savePanel().runModal(document->prepareSavePanel());
}

bool DocumentController::write(Document* document, const QString& path)
{
    const auto written = document->writeToFile(path);
    if (!written) {
        AlertContent content;
        content.style = AlertContent::Style::Critical;
        content.messageText
            = tr("The document “%1” could not be saved.", "Alert - Window").arg(document->displayName());
        content.informativeText = written.error();
        Platform::alerts().make(content)->runModal();
        return false;
    }
    Q_EMIT documentSaved(path);
    return true;
}

bool DocumentController::saveDocument(Document* document)
{
    if (!document->filePath())
        return saveDocumentAs(document);
    // Nothing to save: the file is left as it is.
    if (!document->hasChangesToSave())
        return true;
    if (document->fileChangedOnDisk()) {
        AlertContent content;
        content.style = AlertContent::Style::Warning;
        content.messageText
            = tr("The file “%1” was changed by another program since Quillet opened it.", "Alert - Window")
                  .arg(document->displayName());
        content.informativeText
            = tr("Saving replaces those changes with the text shown here.", "Alert - Window");
        content.buttons = { tr("Save Anyway", "Alert - Button"), tr("Cancel", "Alert - Button") };
        // Any answer other than the first button cancels the save.
        if (Platform::alerts().make(content)->runModal().returnCode != AlertResponse::firstButtonReturn)
            return false;
    }
    if (!write(document, *document->filePath()))
        return false;
    // The stamp is refreshed after the write, so this save is not later taken for someone else's
    // change.
    document->rememberFileOnDisk();
    document->documentSaved();
    return true;
}

bool DocumentController::saveDocumentAs(Document* document)
{
    const std::optional<QString> path = askForPath(document);
    if (!path || !write(document, *path))
        return false;
    // setFilePath clears the old stamp, and rememberFileOnDisk then records the new file's.
    document->setFilePath(*path);
    document->rememberFileOnDisk();
    document->documentSaved();
    return true;
}

bool DocumentController::saveDocumentTo(Document* document)
{
    const std::optional<QString> path = askForPath(document);
    // A copy leaves the document's path, stamp and edited state alone.
    return path && write(document, *path);
}

bool DocumentController::closeEditedDocuments()
{
    // The edited documents are collected first, because closeDocument erases from m_documents
    // while this loop would still be walking it.
    std::vector<Document*> edited;
    for (const std::unique_ptr<Document>& document : m_documents) {
        if (document->isDocumentEdited())
            edited.push_back(document.get());
    }
    for (Document* document : edited) {
        if (document->windowController())
            document->windowController()->showWindow();
        // The loop stops at the first cancel, and documents closed before it stay closed.
        if (!closeDocument(document))
            return false;
    }
    return true;
}

bool DocumentController::closeDocument(Document* document)
{
    if (document->isDocumentEdited()) {
        AlertContent content;
        content.messageText
            = tr("Do you want to save the changes made to the document “%1”?", "Alert - Window")
                  .arg(document->displayName());
        content.informativeText = tr("Your changes will be lost if you don’t save them.", "Alert - Window");
        content.buttons = { tr("Save", "Alert - Button"), tr("Don’t Save", "Alert - Button"),
            tr("Cancel", "Alert - Button") };
        // Relative to firstButtonReturn: 0 is Save, 1 is Don't Save and 2 is Cancel. A failed save
        // also keeps the document open.
        const int answer
            = Platform::alerts().make(content)->runModal().returnCode - AlertResponse::firstButtonReturn;
        if (answer == 2 || (answer == 0 && !saveDocument(document)))
            return false;
    }
    const auto it = std::find_if(m_documents.begin(), m_documents.end(),
        [document](const std::unique_ptr<Document>& open) { return open.get() == document; });
    // A document not in the list has nothing to remove and counts as closed.
    if (it == m_documents.end())
        return true;
    std::unique_ptr<Document> closing = std::move(*it);
    m_documents.erase(it);
    closing->windowController()->closeWindow();
    // Later: the close may come from inside the window's own event.
    closing.release()->deleteLater();
    return true;
}
