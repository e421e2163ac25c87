#pragma once

#include "platform/Expected.h"
#include "platform/SavePanel.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class ScriptEditorWindowController;

// A script document with its editor window. The document owns what it holds; the editor shows its
// text and hands the user's changes back. Untitled until its first save; never autosaved.
class Document : public QObject
{
    Q_OBJECT

public:
    Document();
    ~Document() override;

    // Made from the storyboard with the document.
    ScriptEditorWindowController* windowController() const { return m_windowController.get(); }

    const std::optional<QString>& filePath() const { return m_filePath; }
    void setFilePath(const QString& path);
    QString displayName() const;
    // An empty name gives the document its default name back.
    void setDisplayName(const QString& name);
    void setDefaultDisplayName(const QString& name);

    // The quillet: link the document was opened from; empty for the others.
    const QString& link() const { return m_link; }
    void setLink(const QString& link) { m_link = link; }

    // The file as it was when the document last read or wrote it; a later difference is another
    // program's change, which a save would overwrite.
    void rememberFileOnDisk();
    bool fileChangedOnDisk() const;

    bool isDocumentEdited() const { return m_edited; }
    void setDocumentEdited(bool edited);
    // Whether Save has anything to write to the document's file: an edit, or a text that differs
    // from the file's (a build on the first show reformats without counting as an edit).
    virtual bool hasChangesToSave() const { return m_edited; }
    // The document's file now holds what the document holds.
    virtual void documentSaved() { setDocumentEdited(false); }

    // The text that the editor shows.
    virtual QString text() const = 0;
    // Whether the user may change that text.
    virtual bool isEditable() const = 0;
    // The user changed the text in the editor (its line ends are "\n").
    virtual void takeEditedText(const QString& text);

    // A line the editor shows above the text: why it cannot be edited, or why it is empty.
    const QString& notice() const { return m_notice; }
    void setNotice(const QString& notice);

    virtual bool readFromFile(const QString& path) = 0;
    // The error's text on failure.
    virtual Expected<void, QString> writeToFile(const QString& path) const = 0;

    // The scripts folder (made when it is missing), the display name, and the types the document can
    // be saved as: a workflow only as a workflow, text as any kind of text script. The first type is
    // the one the document has, or the one its language suggests.
    SavePanelSetup prepareSavePanel() const;

Q_SIGNALS:
    void displayNameChanged();
    // The whole text was replaced (read, built, filled in from a link): the editor shows it anew.
    void textReplaced();
    void noticeChanged();
    void editedChanged(bool edited);

private:
    std::unique_ptr<ScriptEditorWindowController> m_windowController;
    std::optional<QString> m_filePath;
    std::optional<std::pair<QDateTime, qint64>> m_fileOnDisk;
    QString m_displayName;
    QString m_defaultDisplayName;
    QString m_link;
    QString m_notice;
    bool m_edited = false;
};
