#pragma once

#include "platform/Expected.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;

// The editor's content: the script's text, a status line with the last build's error, and the Build
// button. Text scripts build as Quillet's command language; shell scripts are only checked.
class ScriptEditorViewController : public QWidget
{
    Q_OBJECT

public:
    explicit ScriptEditorViewController(QWidget* parent = nullptr);

    QTextEdit* scriptContent() const { return m_scriptContent; }
    // The text as typed: unlike QTextEdit's plain text, with its non-breaking spaces.
    QString text() const;
    QLabel* statusLine() const { return m_statusLine; }
    QPushButton* buildButton() const { return m_buildButton; }

    // A shell (/bin/bash or /bin/sh) checks the text instead of the command language, which never
    // reformats it.
    void setShell(const QString& shell) { m_shell = shell; }
    const QString& shell() const { return m_shell; }

    // Replaces the text by its formatted source when it compiles; otherwise leaves it as typed and shows
    // the error, which is also returned.
    Expected<void, QString> buildScript();
    // The text's edited state stays as it was: a build alone is no change to save.
    void viewDidAppear();

Q_SIGNALS:
    void buildRequested();

private:
    Expected<void, QString> checkShell();
    void showStatus(const QString& text, bool error);

    QTextEdit* m_scriptContent;
    QLabel* m_statusLine;
    QPushButton* m_buildButton;
    QString m_shell;
    bool m_appeared = false;
};
