#pragma once

#include "platform/Expected.h"
#include "platform/SavePanel.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class ScriptEditorWindowController;

// A script document with its editor window. Untitled until its first save; never autosaved.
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

    virtual bool isDocumentEdited() const = 0;
    virtual void setDocumentEdited(bool edited) = 0;
    virtual bool readFromFile(const QString& path) = 0;
    // The error's text on failure.
    virtual Expected<void, QString> writeToFile(const QString& path) const = 0;

    // The scripts folder, the display name, and the types the document can be saved as; the first
    // type is the one the document has, or the one its language suggests.
    SavePanelSetup prepareSavePanel() const;

Q_SIGNALS:
    void displayNameChanged();

private:
    std::unique_ptr<ScriptEditorWindowController> m_windowController;
    std::optional<QString> m_filePath;
    QString m_displayName;
    QString m_defaultDisplayName;
};
