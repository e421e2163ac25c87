#pragma once

#include "platform/ScriptKind.h"
#include "platform/Storyboard.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>

class Document;
class QAction;
class QMainWindow;
class QMenu;
class QTemporaryDir;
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

    // The language decides how the text is built and run, and which type the save panel offers
    // first. Opening or saving a file sets it from the file's kind.
    ScriptLanguage language() const { return m_language; }
    // "Bash" and "JavaScript" by their titles; any other title is AppleScript.
    void languageSelect(const QString& title);
    // What the document is built and run as: a workflow document is a workflow; for text the language
    // decides (Bash as .sh when the file is one); nothing for JavaScript, which Quillet cannot run.
    std::optional<ScriptKind> kind() const;

    void showWindow();
    void closeWindow();
    void buildButton();
    // Runs the document as its kind of script, through the script runner: a workflow as its bundle,
    // text as a file of its own that goes again when the run ends. A power command to System Events
    // asks first.
    void runScript();

private:
    class Window;

    void updateTitle();
    void documentFileChanged();
    void updateKind();
    void runEnded(int run);

    std::unique_ptr<QMainWindow> m_window;
    ScriptEditorViewController* m_viewController;
    QMenu* m_languageMenu = nullptr;
    QAction* m_buildItem = nullptr;
    QAction* m_runItem = nullptr;
    Document* m_document = nullptr;
    ScriptLanguage m_language = ScriptLanguage::AppleScript;
    bool m_placed = false;
    // The folders of the runs that have not ended, each holding the file that runs.
    std::map<int, std::unique_ptr<QTemporaryDir>> m_runs;
    int m_lastRun = 0;
};
