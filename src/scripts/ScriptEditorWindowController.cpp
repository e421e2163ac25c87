#include "scripts/ScriptEditorWindowController.h"

#include "applescript/AppleScript.h"
#include "platform/ActionKinds.h"
#include "platform/Alerts.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/ScriptTasks.h"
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
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

QPoint nextCascadePoint()
{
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
        if (m_closing || !documents || !document) {
            event->accept();
            return;
        }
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
    connect(m_viewController, &ScriptEditorViewController::buildRequested, this, [this] { buildButton(); });
    connect(m_viewController->scriptContent()->document(), &QTextDocument::modificationChanged,
        m_window.get(), &QWidget::setWindowModified);

    QMenu* script = m_window->menuBar()->addMenu(tr("&Script", "Script editor menu"));
    auto command = [this, script](const QString& title, QKeySequence shortcut, auto slot) {
        QAction* item = script->addAction(title);
        item->setShortcut(shortcut);
        connect(item, &QAction::triggered, this, slot);
        return item;
    };
    command(tr("Save", "Script editor menu"), QKeySequence::Save, [this] {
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
    command(tr("Close", "Script editor menu"), QKeySequence::Close, [this] { m_window->close(); });

    m_languageMenu = m_window->menuBar()->addMenu(tr("&Language", "Script editor menu"));
    auto* languages = new QActionGroup(m_languageMenu);
    for (const QString& title :
        { QStringLiteral("AppleScript"), QStringLiteral("JavaScript"), QStringLiteral("Bash") }) {
        QAction* item = m_languageMenu->addAction(title);
        item->setCheckable(true);
        item->setChecked(title == QLatin1String("AppleScript"));
        languages->addAction(item);
        connect(item, &QAction::triggered, this, [this, title] { languageSelect(title); });
    }
}

ScriptEditorWindowController::~ScriptEditorWindowController() = default;

void ScriptEditorWindowController::setDocument(Document* document)
{
    m_document = document;
    connect(document, &Document::displayNameChanged, this, [this] {
        updateTitle();
        updateKind();
    });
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
}

void ScriptEditorWindowController::showWindow()
{
    if (!m_placed) {
        m_window->move(nextCascadePoint());
        m_placed = true;
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_viewController->viewDidAppear();
}

void ScriptEditorWindowController::closeWindow()
{
    static_cast<Window*>(m_window.get())->m_closing = true;
    m_window->close();
}

void ScriptEditorWindowController::buildButton()
{
    (void)m_viewController->buildScript();
}

void ScriptEditorWindowController::runScript()
{
    const QString text = m_viewController->text();
    QString suffix = QStringLiteral("scpt");
    if (m_viewController->shell().endsWith(QLatin1String("/sh")))
        suffix = QStringLiteral("sh");
    else if (!m_viewController->shell().isEmpty())
        suffix = QStringLiteral("bash");
    if (suffix == QLatin1String("scpt")) {
        AppleScript script(text);
        if (!script.compile()) {
            (void)m_viewController->buildScript();
            return;
        }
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
    // The script runs as a process of its own that outlives the editor: its file stays behind in the
    // temporary folder.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quillet-run-XXXXXX"));
    folder.setAutoRemove(false);
    const QString name = m_document ? QFileInfo(m_document->displayName()).completeBaseName() : QString();
    const QString path
        = folder.filePath((name.isEmpty() ? QStringLiteral("Script") : name) + QLatin1Char('.') + suffix);
    QSaveFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0
        || !file.commit()) {
        m_viewController->statusLine()->setText(
            tr("The script could not be written to run.", "Script editor"));
        return;
    }
    const auto started = Platform::scriptTasks().execute(path);
    m_viewController->statusLine()->setText(
        started ? tr("The script runs.", "Script editor") : started.error().localizedDescription());
}

void ScriptEditorWindowController::updateTitle()
{
    if (m_document)
        m_window->setWindowTitle(m_document->displayName() + QStringLiteral("[*]"));
}

void ScriptEditorWindowController::updateKind()
{
    const QString suffix
        = m_document && m_document->filePath() ? QFileInfo(*m_document->filePath()).suffix() : QString();
    if (suffix == QLatin1String("bash"))
        m_viewController->setShell(QStringLiteral("/bin/bash"));
    else if (suffix == QLatin1String("sh"))
        m_viewController->setShell(QStringLiteral("/bin/sh"));
    else
        m_viewController->setShell(QString());
}
