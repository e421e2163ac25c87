#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class Document;

// The open script documents: new untitled ones, opened files, saving through the save panel, and the
// save-or-discard question when an edited one closes. One lives at a time; it is the shared one.
class DocumentController : public QObject
{
    Q_OBJECT

public:
    DocumentController();
    ~DocumentController() override;

    static DocumentController* shared();

    const std::vector<std::unique_ptr<Document>>& documents() const { return m_documents; }

    // "Untitled", "Untitled 2", … as text; shown.
    Document* newDocument();
    // A text script (scpt, bash, sh) or a workflow bundle; nothing for another kind or an unreadable
    // file. An open document of the file is brought forward instead.
    Document* openDocument(const QString& path, bool display);

    // The first save of an untitled document asks where, through the save panel; a document with a
    // file that nobody edited is not written again.
    bool saveDocument(Document* document);
    bool saveDocumentAs(Document* document);
    // Writes a copy where the user says; the document stays with its own file.
    bool saveDocumentTo(Document* document);
    // An edited document asks first: Save, Don't Save or Cancel. False when cancelled.
    bool closeDocument(Document* document);
    // Before Quillet ends: each edited document, brought forward, asks as its closing would. False
    // when the user cancelled one; those asked before it are closed by then.
    bool closeEditedDocuments();
    // Quit from an editor's menu: the application decides, as for Quit anywhere else.
    void requestQuit() { Q_EMIT quitRequested(); }

Q_SIGNALS:
    void quitRequested();
    // A script was written somewhere; the script lists reload.
    void documentSaved(const QString& path);

private:
    bool write(Document* document, const QString& path);
    std::optional<QString> askForPath(Document* document);

    std::vector<std::unique_ptr<Document>> m_documents;
    int m_untitledCount = 0;
};
