#pragma once

#include "platform/Storyboard.h"

#include <QObject>

#include <memory>

class Document;
class QAction;
class QMainWindow;
class QMenu;
class ScriptEditorViewController;

enum class ScriptLanguage { AppleScript = 0, JavaScript = 1, Bash = 2 };

// The editor window of one document: its menus (Save, Save As, Build, Run, Close, and the language),
// the text, and the question about unsaved changes when it closes.
class ScriptEditorWindowController : public QObject, public StoryboardController
{
    Q_OBJECT

public:
    static constexpr const char* storyboardIdentifier = "scriptCreationWindowController";

    ScriptEditorWindowController();
    ~ScriptEditorWindowController() override;

    QMainWindow* window() const { return m_window.get(); }
    ScriptEditorViewController* viewController() const { return m_viewController; }
    QMenu* languageMenu() const { return m_languageMenu; }
    QAction* buildItem() const { return m_buildItem; }
    QAction* runItem() const { return m_runItem; }

    void setDocument(Document* document);
    Document* document() const { return m_document; }

    // The new documents' type: Bash offers .bash first in the save panel.
    ScriptLanguage language() const { return m_language; }
    // "Bash" and "JavaScript" by their titles; any other title is AppleScript.
    void languageSelect(const QString& title);

    void showWindow();
    void closeWindow();
    void buildButton();
    // Runs the text as its kind of script, through the script runner, as a file of its own. A power
    // command to System Events asks first.
    void runScript();

private:
    class Window;

    void updateTitle();
    void updateKind();

    std::unique_ptr<QMainWindow> m_window;
    ScriptEditorViewController* m_viewController;
    QMenu* m_languageMenu = nullptr;
    QAction* m_buildItem = nullptr;
    QAction* m_runItem = nullptr;
    Document* m_document = nullptr;
    ScriptLanguage m_language = ScriptLanguage::AppleScript;
    bool m_placed = false;
};
