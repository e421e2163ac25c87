/*
 * One editor window per document: a QMainWindow held by a unique_ptr, with the view controller as
 * its central widget and the Script and Language menus wired to this controller. The script kind
 * comes from the document's class, the chosen language and the file's name. updateKind passes it
 * to the view and the menus whenever the document is read or renamed or the language changes.
 * Running a text script writes it into a fresh temporary folder, kept in m_runs until the runner
 * reports its end; a workflow runs from its own file. Closing the window asks the
 * DocumentController unless closeWindow has set m_closing first.
 */
#include "scripts/ScriptEditorWindowController.h"

#include "applescript/AppleScript.h"
#include "platform/ActionKinds.h"
#include "platform/Alerts.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/ScriptTasks.h"
#include "scripts/AppleScriptDocument.h"
#include "scripts/Document.h"
#include "scripts/DocumentController.h"
#include "scripts/ScriptEditorViewController.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

QPoint nextCascadePoint()
{
    // The counter is shared by every editor and wraps after ten steps: windows open at (80,60),
    // (104,84) and so on up to (296,276), then start again at (80,60).
    static int step = 0;
    const QPoint point(80 + 24 * (step % 10), 60 + 24 * (step % 10));
    ++step;
    return point;
}

QString powerCommandName(PowerAction action)
{
    return ActionKinds::of(action).consequence.translated();
}

} // namespace

// Asks its document before it closes.
class ScriptEditorWindowController::Window : public QMainWindow
{
public:
    explicit Window(ScriptEditorWindowController& controller)
        : m_controller(controller)
    { }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        DocumentController* documents = DocumentController::shared();
        Document* document = m_controller.document();
        // A close already allowed, or a window without a document controller or document, just
        // closes.
        if (m_closing || !documents || !document) {
            event->accept();
            return;
        }
        // Otherwise the close is refused here and the document controller decides; the window
        // closes only once m_closing is set, as closeWindow does.
        event->ignore();
        documents->closeDocument(document);
    }

public:
    bool m_closing = false;

private:
    ScriptEditorWindowController& m_controller;
};

ScriptEditorWindowController::ScriptEditorWindowController()
    : m_window(std::make_unique<Window>(*this))
    , m_viewController(new ScriptEditorViewController)
{
    m_window->setCentralWidget(m_viewController);
    m_window->resize(560, 420);
    // The Build button and the Build menu item take the same path.
    connect(m_viewController, &ScriptEditorViewController::buildRequested, this, [this] { buildButton(); });

    QMenu* script = m_window->menuBar()->addMenu(tr("&Script", "Script editor menu"));
    // Adds a Script menu entry with its shortcut and slot, and returns the action so that Build
    // and Run can be kept.
    auto command = [this, script](const QString& title, QKeySequence shortcut, auto slot) {
        QAction* item = script->addAction(title);
        item->setShortcut(shortcut);
        connect(item, &QAction::triggered, this, slot);
        return item;
    };
    command(tr("Save", "Script editor menu"), QKeySequence::Save, [this] {
        // Save and Save As do nothing while no document is set.
        if (DocumentController* documents = DocumentController::shared(); documents && m_document)
            documents->saveDocument(m_document);
    });
    command(tr("Save As…", "Script editor menu"), QKeySequence::SaveAs, [this] {
        if (DocumentController* documents = DocumentController::shared(); documents && m_document)
            documents->saveDocumentAs(m_document);
    });
    script->addSeparator();
    m_buildItem = command(
        tr("Build", "Script editor menu"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] { buildButton(); });
    m_runItem = command(
        tr("Run", "Script editor menu"), QKeySequence(Qt::CTRL | Qt::Key_R), [this] { runScript(); });
    script->addSeparator();
    // Close goes through closeEvent, so the document controller is asked first.
    command(tr("Close", "Script editor menu"), QKeySequence::Close, [this] { m_window->close(); });
    command(tr("Quit Quillet", "Script editor menu"), QKeySequence::Quit, [] {
        if (DocumentController* documents = DocumentController::shared())
            documents->requestQuit();
    });

    m_languageMenu = m_window->menuBar()->addMenu(tr("&Language", "Script editor menu"));
    auto* languages = new QActionGroup(m_languageMenu);
    // The group makes the three entries exclusive; AppleScript starts checked to match the
    // starting value of m_language.
    for (const QString& title :
        { QStringLiteral("AppleScript"), QStringLiteral("JavaScript"), QStringLiteral("Bash") }) {
        QAction* item = m_languageMenu->addAction(title);
        item->setCheckable(true);
        item->setChecked(title == QLatin1String("AppleScript"));
        languages->addAction(item);
        // The title is captured by value, and languageSelect maps it back to a language.
        connect(item, &QAction::triggered, this, [this, title] { languageSelect(title); });
    }
}

// The runs' folders go with the editor: a script that still runs has read its file by now, or holds
// it open.
ScriptEditorWindowController::~ScriptEditorWindowController() = default;

void ScriptEditorWindowController::setDocument(Document* document)
{
    m_document = document;
    m_viewController->setDocument(document);
    connect(document, &Document::displayNameChanged, this, [this] {
        updateTitle();
        documentFileChanged();
    });
    // The window's "[*]" title marker follows the document's edited state.
    connect(document, &Document::editedChanged, m_window.get(), &QWidget::setWindowModified);
    // A workflow is known once it has been read.
    connect(document, &Document::textReplaced, this, &ScriptEditorWindowController::updateKind);
    updateTitle();
}

void ScriptEditorWindowController::languageSelect(const QString& title)
{
    if (title == QLatin1String("Bash"))
        m_language = ScriptLanguage::Bash;
    else if (title == QLatin1String("JavaScript"))
        m_language = ScriptLanguage::JavaScript;
    else
        m_language = ScriptLanguage::AppleScript;
    // The check marks are set from m_language rather than from the title, so an unknown title
    // checks AppleScript.
    const QString checked = m_language == ScriptLanguage::Bash ? QStringLiteral("Bash")
        : m_language == ScriptLanguage::JavaScript             ? QStringLiteral("JavaScript")
                                                               : QStringLiteral("AppleScript");
    for (QAction* item : m_languageMenu->actions())
        item->setChecked(item->text() == checked);
    updateKind();
}

std::optional<ScriptKind> ScriptEditorWindowController::kind() const
{
    // Any document that is not an AppleScriptDocument is a workflow, whatever language is chosen.
    if (m_document && !qobject_cast<const AppleScriptDocument*>(m_document))
        return ScriptKind::Workflow;
    switch (m_language) {
    case ScriptLanguage::AppleScript:
        return ScriptKind::AppleScript;
    case ScriptLanguage::Bash:
        // Bash with a file whose name makes it a Shell script gives Shell; a document with no file
        // stays Bash.
        if (m_document && m_document->filePath()
            && ScriptKinds::ofName(*m_document->filePath()) == ScriptKind::Shell)
            return ScriptKind::Shell;
        return ScriptKind::Bash;
    case ScriptLanguage::JavaScript:
        break;
    }
    // JavaScript breaks out of the switch and gets no kind.
    return std::nullopt;
}

void ScriptEditorWindowController::showWindow()
{
    // Only the first show places the window; later shows leave it where the user moved it.
    if (!m_placed) {
        m_window->move(nextCascadePoint());
        m_placed = true;
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    // viewDidAppear builds only the first time, so bringing an open window forward again does not
    // rebuild.
    m_viewController->viewDidAppear();
}

void ScriptEditorWindowController::closeWindow()
{
    // Set first, so closeEvent lets the window close without asking the document controller again.
    static_cast<Window*>(m_window.get())->m_closing = true;
    m_window->close();
}

void ScriptEditorWindowController::buildButton()
{
    m_viewController->buildScript();
}

void ScriptEditorWindowController::runScript()
{
    if (!m_document)
        return;
    const std::optional<ScriptKind> kind = this->kind();
    if (!kind) {
        m_viewController->showStatus(
            tr("Quillet builds and runs AppleScript and shell scripts only.", "Script editor"), true);
        return;
    }
    if (*kind == ScriptKind::Workflow) {
        // A workflow with no file has nothing to run; nothing happens and no status is shown.
        if (!m_document->filePath())
            return;
        const auto started = Platform::scriptTasks().execute(*m_document->filePath());
        m_viewController->showStatus(
            started ? tr("The script is running.", "Script editor") : started.error().localizedDescription(),
            !started);
        return;
    }
    const auto* textDocument = qobject_cast<const AppleScriptDocument*>(m_document);
    if (!textDocument)
        return;
    if (*kind == ScriptKind::AppleScript) {
        AppleScript script(textDocument->text());
        // A script that does not compile is not run; the build shows the compile error instead.
        if (!script.compile()) {
            m_viewController->buildScript();
            return;
        }
        // Only the first power command asks; Run goes on, and any other answer, Cancel or closing
        // the alert, stops the run.
        for (const AppleScriptCommand& command : script.commands()) {
            if (command.kind != AppleScriptCommand::Kind::Power)
                continue;
            AlertContent content;
            content.messageText = tr("This script will %1. Run it now?", "Alert - Window")
                                      .arg(powerCommandName(command.powerAction));
            content.buttons = { tr("Run", "Alert - Button"), tr("Cancel", "Alert - Button") };
            if (Platform::alerts().make(content)->runModal().returnCode != AlertResponse::firstButtonReturn)
                return;
            break;
        }
    }
    // Each run gets its own folder under the system temp path with a unique suffix; the folder is
    // deleted along with its QTemporaryDir.
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quillet-run-XXXXXX"));
    // The document's name loses its extension and takes the kind's; a name such as ".bashrc" has
    // an empty base, so "Script" is used.
    const QString name = QFileInfo(m_document->displayName()).completeBaseName();
    const QString path = folder->filePath((name.isEmpty() ? QStringLiteral("Script") : name)
        + QLatin1Char('.') + ScriptKinds::extension(*kind));
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and renames it on commit, so the runner never sees a
    // half-written script.
    if (!folder->isValid() || !file.open(QIODevice::WriteOnly) || file.write(textDocument->bytes()) < 0
        || !file.commit()) {
        m_viewController->showStatus(
            tr("The script could not be written to a temporary file to run it.", "Script editor"), true);
        return;
    }
    // Runs are numbered so that each end removes only its own folder; when a start fails, its
    // folder is removed at once.
    const int run = ++m_lastRun;
    m_runs.emplace(run, std::move(folder));
    // The callback holds a QPointer, so an end that comes after the editor has gone does nothing;
    // the folders go with the controller.
    const auto started = Platform::scriptTasks().execute(path, [self = QPointer(this), run] {
        if (self)
            self->runEnded(run);
    });
    if (!started)
        m_runs.erase(run);
    m_viewController->showStatus(
        started ? tr("The script is running.", "Script editor") : started.error().localizedDescription(),
        !started);
}

void ScriptEditorWindowController::runEnded(int run)
{
    // Erasing the entry deletes the QTemporaryDir, and with it the folder and the script file.
    m_runs.erase(run);
}

void ScriptEditorWindowController::updateTitle()
{
    // "[*]" marks where Qt shows the modified marker.
    if (m_document)
        m_window->setWindowTitle(m_document->displayName() + QStringLiteral("[*]"));
}

void ScriptEditorWindowController::documentFileChanged()
{
    // A file's kind says what its text is.
    const std::optional<ScriptKind> file
        = m_document && m_document->filePath() ? ScriptKinds::ofName(*m_document->filePath()) : std::nullopt;
    // The file's kind picks the language when a file is opened or saved; any other name, such as a
    // workflow bundle's, keeps the language and only refreshes the kind.
    if (file == ScriptKind::AppleScript)
        languageSelect(QStringLiteral("AppleScript"));
    else if (file == ScriptKind::Bash || file == ScriptKind::Shell)
        languageSelect(QStringLiteral("Bash"));
    else
        updateKind();
}

void ScriptEditorWindowController::updateKind()
{
    const std::optional<ScriptKind> kind = this->kind();
    m_viewController->setKind(kind);
    // A workflow disables Build and the language menu; Run stays enabled.
    const bool workflow = kind == ScriptKind::Workflow;
    m_buildItem->setEnabled(!workflow);
    m_languageMenu->setEnabled(!workflow);
}
