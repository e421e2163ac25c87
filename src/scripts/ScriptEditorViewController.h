#pragma once

#include "platform/ScriptKind.h"

#include <QWidget>

#include <optional>

class Document;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class ScriptHighlighter;

// The editor's content: a notice about the document, the script's text, a status line with the last
// build's outcome, and the Build button. The text is the document's: shown as plain text, coloured
// for the command language, and every change the user makes goes back into the document.
class ScriptEditorViewController : public QWidget
{
    Q_OBJECT

public:
    explicit ScriptEditorViewController(QWidget* parent = nullptr);

    QPlainTextEdit* scriptContent() const { return m_scriptContent; }
    QLabel* noticeLine() const { return m_noticeLine; }
    QLabel* statusLine() const { return m_statusLine; }
    QPushButton* buildButton() const { return m_buildButton; }
    ScriptHighlighter* highlighter() const { return m_highlighter; }

    void setDocument(Document* document);
    // How the text is built: compiled and reformatted (AppleScript) or checked by its shell (Bash,
    // Shell); a workflow has nothing to build, and nothing (a language Quillet lacks) cannot be built.
    void setKind(std::optional<ScriptKind> kind);
    std::optional<ScriptKind> kind() const { return m_kind; }

    // The editor's text, line ends as "\n", non-breaking spaces as typed.
    QString text() const;

    // The command language builds at once: a text that compiles is replaced by its formatted source
    // (the document is edited when that changed anything), one that does not stays as typed and the
    // error shows. A shell script is checked in the background. buildFinished tells the outcome.
    void buildScript();
    bool isChecking() const { return m_checking; }
    // The first show builds once; the document's edited state stays as it was.
    void viewDidAppear();

    void showStatus(const QString& text, bool error);

Q_SIGNALS:
    void buildRequested();
    void buildFinished(bool succeeded);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDocumentText();
    void showNotice();
    void finishBuild(bool succeeded, const QString& status);

    QLabel* m_noticeLine;
    QPlainTextEdit* m_scriptContent;
    QLabel* m_statusLine;
    QPushButton* m_buildButton;
    ScriptHighlighter* m_highlighter;
    Document* m_document = nullptr;
    std::optional<ScriptKind> m_kind = ScriptKind::AppleScript;
    bool m_showing = false; // the document's own text is going in: no edit of the user's
    bool m_checking = false;
    int m_checkGeneration = 0;
    bool m_appeared = false;
};
