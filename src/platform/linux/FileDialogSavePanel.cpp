/*
 * Runs a modal save dialog built on Qt's non-native file dialog, with one name filter per allowed
 * type. The default suffix follows the chosen filter. SaveDialog overrides accept so that the
 * extension is added before the replace question. runModal returns that same extended path, so the
 * name confirmed is the name saved to. Cancelling, or selecting nothing, gives no path.
 */
#include "platform/linux/FileDialogSavePanel.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

class SaveDialog final : public QFileDialog
{
public:
    explicit SaveDialog(const SavePanelSetup& setup)
        : m_setup(setup)
    { }

    // A name typed with another extension ("Weekly.Backup") still gets one of the allowed types.
    QString finalPath(QString path) const
    {
        // Example with allowed types ["js"]: "Weekly.Backup" has the suffix "Backup", which is not
        // allowed, so it becomes "Weekly.Backup.js". "Weekly.js" is kept as it is. The check is
        // case-sensitive, so "Weekly.JS" also gets ".js". With no allowed types, every name is
        // kept.
        if (!m_setup.allowedFileTypes.isEmpty()
            && !m_setup.allowedFileTypes.contains(QFileInfo(path).suffix()))
            path += QLatin1Char('.') + defaultSuffix();
        return path;
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        // With nothing selected there is no name to check, and the base class handles the click as
        // usual.
        if (files.isEmpty()) {
            QFileDialog::accept();
            return;
        }
        const QFileInfo typed(files.first());
        const QFileInfo target(finalPath(files.first()));
        // A folder of another name is entered, as the dialog does.
        if (typed.isDir() && typed.absoluteFilePath() != target.absoluteFilePath()) {
            QFileDialog::accept();
            return;
        }
        // isSymLink also catches a link whose target is missing, for which exists() is false.
        if (target.exists() || target.isSymLink()) {
            // Answering no returns without accepting, so the dialog stays open for another name.
            if (!replaces(target))
                return;
            // A bundle, which the dialog would enter as a folder.
            if (target.isDir()) {
                // QDialog::accept skips QFileDialog's own handling, which would open the directory
                // instead of closing.
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    bool replaces(const QFileInfo& target)
    {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
            QCoreApplication::translate(
                "SavePanel", "“%1” already exists. Do you want to replace it?", "Alert - Window")
                .arg(target.fileName()),
            QMessageBox::NoButton, this);
        box.setInformativeText(QCoreApplication::translate("SavePanel",
            "A file or folder with the same name already exists in “%1”. Replacing it will overwrite its "
            "current contents.",
            "Alert - Window")
                                   .arg(target.dir().dirName()));
        QPushButton* replace
            = box.addButton(QCoreApplication::translate("SavePanel", "Replace", "Alert - Button"),
                QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(
            QCoreApplication::translate("SavePanel", "Cancel", "Alert - Button"), QMessageBox::RejectRole);
        // Cancel is both the default and the Escape button, so neither Return nor Escape replaces
        // anything.
        box.setDefaultButton(cancel);
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == replace;
    }

    const SavePanelSetup& m_setup;
};

} // namespace

std::optional<QString> FileDialogSavePanel::runModal(const SavePanelSetup& setup)
{
    SaveDialog dialog(setup);
    dialog.setWindowTitle(setup.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The desktop's own dialogs cannot be kept from making folders.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A read-only dialog gives no way to make a new folder.
    dialog.setOption(QFileDialog::ReadOnly, !setup.canCreateDirectories);
    // The dialog would ask about the name as typed, before the extension is added: it is asked here.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDirectory(setup.directory);
    QStringList filters;
    for (const QString& type : setup.allowedFileTypes)
        filters << QCoreApplication::translate("SavePanel", "%1 script (*.%2)", "SavePanel - Button")
                       .arg(type.toUpper(), type);
    dialog.setNameFilters(filters);
    if (!setup.allowedFileTypes.isEmpty())
        dialog.setDefaultSuffix(setup.allowedFileTypes.first());
    // The filter list and allowedFileTypes share indices, so the chosen filter's index picks its
    // suffix. A filter not in the list leaves the suffix unchanged. The filter list is captured by
    // copy.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &setup, filters](const QString& filter) {
            const qsizetype index = filters.indexOf(filter);
            if (index >= 0)
                dialog.setDefaultSuffix(setup.allowedFileTypes.at(index));
        });
    dialog.selectFile(setup.nameFieldStringValue);
    // Rejecting, or accepting with no selection, returns no path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The same extension rule as in accept, so the path returned is the one whose replacement was
    // confirmed.
    return dialog.finalPath(dialog.selectedFiles().first());
}
