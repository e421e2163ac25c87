/*
 * Shows a Document's text in a plain-text editor, sends each user edit back through
 * takeEditedText, and builds the text according to its ScriptKind. Document signals drive the
 * display: textReplaced reloads the editor, with m_showing set so the reload is not taken for an
 * edit, and noticeChanged updates the notice line. AppleScript compiles in place and the formatted
 * source replaces the document's text. Shell text goes to the script tasks for a background syntax
 * check, whose answer counts only if it matches m_checkGeneration. Every outcome ends in
 * finishBuild, which sets the status line and emits buildFinished.
 */
#include "scripts/ScriptEditorViewController.h"

#include "applescript/AppleScript.h"
#include "platform/DefaultsKeys.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/ScriptTasks.h"
#include "platform/UserDefaults.h"
#include "scripts/AppleScriptDocument.h"
#include "scripts/ScriptHighlighter.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

ScriptEditorViewController::ScriptEditorViewController(QWidget* parent)
    : QWidget(parent)
    , m_noticeLine(new QLabel(this))
    , m_scriptContent(new QPlainTextEdit(this))
    , m_statusLine(new QLabel(this))
    , m_buildButton(new QPushButton(tr("Build", "Script editor"), this))
    , m_highlighter(new ScriptHighlighter(m_scriptContent->document()))
{
    // Any editor that loads sets this, whatever else reads it.
    Platform::defaults().set(DefaultsKeys::scriptSaveLocationAlerted, false);
    m_scriptContent->setAccessibleName(tr("Script", "Script editor"));
    m_scriptContent->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A tab is four spaces wide in the fixed-width font.
    m_scriptContent->setTabStopDistance(
        4 * m_scriptContent->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    // Code is not wrapped; wrapping a long line without spaces would also take time that grows with
    // the square of its length.
    m_scriptContent->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The filter sees Shift+Return before the editor does; see eventFilter.
    m_scriptContent->installEventFilter(this);
    m_noticeLine->setAccessibleName(tr("Notice", "Script editor"));
    m_noticeLine->setWordWrap(true);
    m_noticeLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Stays hidden until the document gives a notice that is not empty.
    m_noticeLine->hide();
    m_statusLine->setAccessibleName(tr("Build result", "Script editor"));
    m_statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_statusLine->setWordWrap(true);
    m_buildButton->setAccessibleName(tr("Build", "Script editor"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_statusLine, 1);
    bottom->addWidget(m_buildButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_noticeLine);
    layout->addWidget(m_scriptContent, 1);
    layout->addLayout(bottom);
    connect(m_buildButton, &QPushButton::clicked, this, &ScriptEditorViewController::buildRequested);
    // Each change sends the whole text to the document; while showDocumentText loads the
    // document's own text, m_showing keeps that load from going back as an edit.
    connect(m_scriptContent, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing && m_document)
            m_document->takeEditedText(text());
    });
}

void ScriptEditorViewController::setDocument(Document* document)
{
    m_document = document;
    // Not now: the document is still being made.
    connect(document, &Document::textReplaced, this, &ScriptEditorViewController::showDocumentText);
    connect(document, &Document::noticeChanged, this, &ScriptEditorViewController::showNotice);
}

void ScriptEditorViewController::setKind(std::optional<ScriptKind> kind)
{
    m_kind = kind;
    // Only AppleScript is coloured; an empty kind compares unequal and gets no colouring.
    m_highlighter->setColoring(kind == ScriptKind::AppleScript);
    // An empty kind keeps the button enabled, so a click reaches buildScript, which says the
    // language cannot be built.
    m_buildButton->setEnabled(kind != ScriptKind::Workflow);
}

QString ScriptEditorViewController::text() const
{
    // toRawText keeps non-breaking spaces that toPlainText would turn into plain spaces, but it
    // separates blocks with U+2029, which is turned back into "\n" here.
    QString text = m_scriptContent->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void ScriptEditorViewController::showDocumentText()
{
    m_showing = true;
    // Read-only is set from the document before its text goes in, so a document that cannot be
    // edited is shown but cannot be typed into.
    m_scriptContent->setReadOnly(!m_document->isEditable());
    m_scriptContent->setPlainText(m_document->text());
    m_showing = false;
}

void ScriptEditorViewController::showNotice()
{
    m_noticeLine->setText(m_document->notice());
    // Its name says what it is; a screen reader reads what it says from the description.
    m_noticeLine->setAccessibleDescription(m_document->notice());
    // An empty notice hides the line, leaving no blank space above the text.
    m_noticeLine->setVisible(!m_document->notice().isEmpty());
}

void ScriptEditorViewController::buildScript()
{
    // With no document nothing happens, and buildFinished is not emitted.
    if (!m_document)
        return;
    if (!m_kind) {
        finishBuild(
            false, tr("Quillet builds and runs AppleScript and shell scripts only.", "Script editor"));
        return;
    }
    switch (*m_kind) {
    case ScriptKind::Workflow:
        finishBuild(false, tr("A workflow runs as it is: there is nothing to build.", "Script editor"));
        return;
    case ScriptKind::Bash:
    case ScriptKind::Shell: {
        // A text document is checked by its own bytes, as it would be saved; any other document by
        // its shown text in UTF-8.
        const auto* textDocument = qobject_cast<const AppleScriptDocument*>(m_document);
        const QByteArray bytes = textDocument ? textDocument->bytes() : m_document->text().toUtf8();
        // Each check takes a new generation; with builds 3 and 4 both pending, the answer for 3 no
        // longer matches and is dropped.
        const int generation = ++m_checkGeneration;
        m_checking = true;
        showStatus(tr("Checking…", "Script editor"), false);
        Platform::scriptTasks().checkSyntax(
            *m_kind, bytes, [self = QPointer(this), generation](const ScriptTasks::CheckResult& checked) {
                // A later build, or a closed editor, makes this answer worthless.
                if (!self || generation != self->m_checkGeneration)
                    return;
                self->m_checking = false;
                if (checked) {
                    self->finishBuild(true, tr("The shell found no syntax errors.", "Script editor"));
                    return;
                }
                Log::out(QStringLiteral("Build failed: %1").arg(checked.error()));
                self->finishBuild(false, checked.error());
            });
        // Returns before the answer comes; buildFinished comes later from the callback, or never
        // if the editor has gone.
        return;
    }
    case ScriptKind::AppleScript:
        break;
    }
    // Bumping the generation here drops any shell check still pending from before a language
    // change, and m_checking is cleared with it.
    ++m_checkGeneration;
    m_checking = false;
    const QString source = m_document->text();
    AppleScript script(source);
    const auto compiled = script.compile();
    if (!compiled) {
        const AppleScriptSyntaxError& error = compiled.error();
        const QString text = tr("Line %1: %2", "Script editor").arg(error.line).arg(error.message);
        Log::out(QStringLiteral("Build failed: %1 (%2)").arg(text).arg(error.number));
        finishBuild(false, text);
        return;
    }
    if (auto* textDocument = qobject_cast<AppleScriptDocument*>(m_document))
        textDocument->setText(script.formattedSource());
    finishBuild(true, tr("Build succeeded.", "Script editor"));
}

void ScriptEditorViewController::finishBuild(bool succeeded, const QString& status)
{
    showStatus(status, !succeeded);
    Q_EMIT buildFinished(succeeded);
}

void ScriptEditorViewController::viewDidAppear()
{
    // Runs once per editor and only after a document is set, so later shows build nothing.
    if (m_appeared || !m_document)
        return;
    m_appeared = true;
    // An empty editor has nothing to build yet, and a workflow nothing at all.
    if (m_document->text().trimmed().isEmpty() || m_kind == ScriptKind::Workflow || !m_kind)
        return;
    // The build may replace the text with its formatted source and mark the document edited; the
    // earlier state is put back so that opening a file does not mark it changed.
    const bool edited = m_document->isDocumentEdited();
    buildScript();
    m_document->setDocumentEdited(edited);
}

void ScriptEditorViewController::showStatus(const QString& text, bool error)
{
    m_statusLine->setText(text);
    m_statusLine->setAccessibleDescription(text);
    QPalette palette = m_statusLine->palette();
    palette.setColor(
        QPalette::WindowText, error ? QColor(0xb0, 0x1a, 0x1a) : this->palette().color(QPalette::WindowText));
    m_statusLine->setPalette(palette);
}

bool ScriptEditorViewController::eventFilter(QObject* watched, QEvent* event)
{
    // Shift+Return would put a LINE SEPARATOR into the text, which no script reads as a line end.
    if (watched == m_scriptContent && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keypad Enter counts as Return; in read-only text the key goes on to the editor
        // unchanged.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & Qt::ShiftModifier) && !m_scriptContent->isReadOnly()) {
            // insertBlock makes the same paragraph break as a plain Return, which text() turns
            // into "\n".
            m_scriptContent->textCursor().insertBlock();
            m_scriptContent->ensureCursorVisible();
            // Returning true keeps the key from the editor.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
