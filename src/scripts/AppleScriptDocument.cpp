#include "scripts/AppleScriptDocument.h"

#include "scripts/ScriptEditorViewController.h"
#include "scripts/ScriptEditorWindowController.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextEdit>

bool AppleScriptDocument::isDocumentEdited() const
{
    return windowController()->viewController()->scriptContent()->document()->isModified();
}

void AppleScriptDocument::setDocumentEdited(bool edited)
{
    windowController()->viewController()->scriptContent()->document()->setModified(edited);
}

bool AppleScriptDocument::readFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(file.readAll());
    if (decoder.hasError())
        text.clear();
    QTextEdit* content = windowController()->viewController()->scriptContent();
    content->setPlainText(text);
    content->document()->setModified(false);
    return true;
}

Expected<void, QString> AppleScriptDocument::writeToFile(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return unexpected(file.errorString());
    file.write(windowController()->viewController()->text().toUtf8());
    if (!file.commit())
        return unexpected(file.errorString());
    return {};
}
