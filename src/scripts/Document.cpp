/*
 * Base of the script documents. It owns the editor window controller and tracks the file path, the
 * display names, the edited flag and a notice line. It also records a modification-time-and-size
 * stamp of the file to spot changes made elsewhere. Subclasses supply the text, reading and
 * writing. DocumentController calls rememberFileOnDisk after each read or write, and
 * fileChangedOnDisk before a save. prepareSavePanel builds the save panel's setup from the scripts
 * folder and the script kinds.
 */
#include "scripts/Document.h"

#include "platform/Platform.h"
#include "platform/ScriptKind.h"
#include "platform/Storyboard.h"
#include "scripts/ScriptEditorWindowController.h"
#include "scripts/ScriptsFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

Document::Document()
{
    // The storyboard's controller is kept only when it is a ScriptEditorWindowController. release
    // hands it to m_windowController; otherwise made frees it at scope end and a plain controller
    // is built.
    std::unique_ptr<StoryboardController> made = Platform::storyboard().instantiateController(
        QLatin1String(ScriptEditorWindowController::storyboardIdentifier));
    auto* controller = dynamic_cast<ScriptEditorWindowController*>(made.get());
    if (controller)
        made.release();
    else
        controller = new ScriptEditorWindowController;
    m_windowController.reset(controller);
    m_windowController->setDocument(this);
}

Document::~Document() = default;

namespace {

// The stamp is the modification time plus the size; there is none when there is no path or no
// file.
std::optional<std::pair<QDateTime, qint64>> stampOf(const std::optional<QString>& path)
{
    if (!path)
        return std::nullopt;
    const QFileInfo info(*path);
    if (!info.exists())
        return std::nullopt;
    return std::pair { info.lastModified(), info.size() };
}

} // namespace

void Document::rememberFileOnDisk()
{
    m_fileOnDisk = stampOf(m_filePath);
}

bool Document::fileChangedOnDisk() const
{
    // A file gone since is not overwritten by a save: it is made again.
    const auto now = stampOf(m_filePath);
    // The result is also false when nothing was remembered, as right after setFilePath.
    return m_fileOnDisk && now && *now != *m_fileOnDisk;
}

void Document::setFilePath(const QString& path)
{
    // The old stamp described the previous file, so it stays empty until rememberFileOnDisk runs.
    m_fileOnDisk.reset();
    m_filePath = path;
    // A new path drops any explicit name, so the file's name shows.
    m_displayName.clear();
    Q_EMIT displayNameChanged();
}

QString Document::displayName() const
{
    // Precedence: an explicit name first, then the file's name, then the default name.
    if (!m_displayName.isEmpty())
        return m_displayName;
    if (m_filePath)
        return QFileInfo(*m_filePath).fileName();
    return m_defaultDisplayName;
}

void Document::setDisplayName(const QString& name)
{
    m_displayName = name;
    Q_EMIT displayNameChanged();
}

void Document::setDefaultDisplayName(const QString& name)
{
    m_defaultDisplayName = name;
    Q_EMIT displayNameChanged();
}

void Document::setDocumentEdited(bool edited)
{
    // The signal fires only on a real change.
    if (m_edited == edited)
        return;
    m_edited = edited;
    Q_EMIT editedChanged(edited);
}

void Document::takeEditedText(const QString&) { }

void Document::setNotice(const QString& notice)
{
    m_notice = notice;
    Q_EMIT noticeChanged();
}

SavePanelSetup Document::prepareSavePanel() const
{
    SavePanelSetup setup;
    setup.title = QCoreApplication::translate("Document", "Save Script", "SavePanel - Button");
    // The panel must not fall back to another folder for want of this one.
    const auto folder = ScriptsFolder::findOrCreate();
    setup.directory = folder ? *folder : ScriptsFolder::lookUp();
    setup.canCreateDirectories = false;
    const std::optional<ScriptKind> kind = m_windowController->kind();
    const bool bundle = kind && ScriptKinds::isBundle(*kind);
    for (const ScriptKind each : ScriptKinds::all()) {
        // Bundle kinds and text kinds never mix, so a workflow offers only bundle extensions.
        if (ScriptKinds::isBundle(each) == bundle)
            setup.allowedFileTypes << ScriptKinds::extension(each);
    }
    QString first = m_filePath ? QFileInfo(*m_filePath).suffix() : QString();
    // The file's own suffix leads when it is allowed; otherwise the kind's extension leads, or the
    // AppleScript one when the kind is unknown. A text document at "x.sh" puts "sh" first.
    if (!setup.allowedFileTypes.contains(first))
        first = ScriptKinds::extension(kind.value_or(ScriptKind::AppleScript));
    setup.allowedFileTypes.move(setup.allowedFileTypes.indexOf(first), 0);
    // The name without its extension: the panel adds the chosen type's.
    setup.nameFieldStringValue = m_filePath ? QFileInfo(*m_filePath).completeBaseName() : displayName();
    return setup;
}
