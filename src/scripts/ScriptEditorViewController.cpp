#include "scripts/ScriptEditorViewController.h"

#include "applescript/AppleScript.h"
#include "platform/DefaultsKeys.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// A check of a few kilobytes of shell text takes milliseconds; this only stops a stuck shell.
constexpr int shellCheckTimeout = 5000;

} // namespace

ScriptEditorViewController::ScriptEditorViewController(QWidget* parent)
    : QWidget(parent)
    , m_scriptContent(new QTextEdit(this))
    , m_statusLine(new QLabel(this))
    , m_buildButton(new QPushButton(tr("Build", "Script editor"), this))
{
    // Any editor that loads sets this, whatever else reads it.
    Platform::defaults().set(DefaultsKeys::scriptSaveLocationAlerted, false);
    // Typed text stays as typed: no rich text pasted in, no substitutions (Qt's editor makes none).
    m_scriptContent->setAcceptRichText(false);
    m_scriptContent->setAutoFormatting(QTextEdit::AutoNone);
    m_scriptContent->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_scriptContent->setTabStopDistance(
        4 * m_scriptContent->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    m_statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_statusLine->setWordWrap(true);
    m_scriptContent->setAccessibleName(tr("Script", "Script editor"));
    m_statusLine->setAccessibleName(tr("Build result", "Script editor"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_statusLine, 1);
    bottom->addWidget(m_buildButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_scriptContent, 1);
    layout->addLayout(bottom);
    connect(m_buildButton, &QPushButton::clicked, this, &ScriptEditorViewController::buildRequested);
}

QString ScriptEditorViewController::text() const
{
    QString text = m_scriptContent->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

Expected<void, QString> ScriptEditorViewController::buildScript()
{
    if (!m_shell.isEmpty())
        return checkShell();
    AppleScript script(text());
    const auto compiled = script.compile();
    if (!compiled) {
        const AppleScriptSyntaxError& error = compiled.error();
        const QString text = tr("Line %1: %2", "Script editor").arg(error.line).arg(error.message);
        Log::out(QStringLiteral("Build failed: %1 (%2)").arg(text).arg(error.number));
        showStatus(text, true);
        return unexpected(text);
    }
    const bool edited = m_scriptContent->document()->isModified();
    const bool changed = script.formattedSource() != text();
    m_scriptContent->setHtml(script.richTextSource());
    m_scriptContent->document()->setModified(edited || changed);
    showStatus(tr("Build succeeded.", "Script editor"), false);
    return {};
}

Expected<void, QString> ScriptEditorViewController::checkShell()
{
    QProcess shell;
    shell.start(m_shell, { QStringLiteral("-n") });
    if (!shell.waitForStarted(shellCheckTimeout)) {
        const QString text = tr("%1 could not be started.", "Script editor").arg(m_shell);
        showStatus(text, true);
        return unexpected(text);
    }
    shell.write(text().toUtf8());
    shell.closeWriteChannel();
    if (!shell.waitForFinished(shellCheckTimeout))
        shell.kill();
    if (shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0) {
        showStatus(tr("The shell finds no syntax error.", "Script editor"), false);
        return {};
    }
    const QString text = QString::fromLocal8Bit(shell.readAllStandardError()).trimmed();
    Log::out(QStringLiteral("Build failed: %1").arg(text));
    showStatus(text, true);
    return unexpected(text);
}

void ScriptEditorViewController::viewDidAppear()
{
    if (m_appeared)
        return;
    m_appeared = true;
    const bool edited = m_scriptContent->document()->isModified();
    // An empty editor has nothing to build yet.
    if (!text().trimmed().isEmpty())
        (void)buildScript();
    m_scriptContent->document()->setModified(edited);
}

void ScriptEditorViewController::showStatus(const QString& text, bool error)
{
    m_statusLine->setText(text);
    QPalette palette = m_statusLine->palette();
    palette.setColor(
        QPalette::WindowText, error ? QColor(0xb0, 0x1a, 0x1a) : this->palette().color(QPalette::WindowText));
    m_statusLine->setPalette(palette);
}
