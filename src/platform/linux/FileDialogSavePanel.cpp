#include "platform/linux/FileDialogSavePanel.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

std::optional<QString> FileDialogSavePanel::runModal(const SavePanelSetup& setup)
{
    QFileDialog dialog;
    dialog.setWindowTitle(setup.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The desktop's own dialogs cannot be kept from making folders.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly, !setup.canCreateDirectories);
    dialog.setDirectory(setup.directory);
    QStringList filters;
    for (const QString& type : setup.allowedFileTypes)
        filters << QCoreApplication::translate("SavePanel", "%1 script (*.%2)", "SavePanel - Button")
                       .arg(type.toUpper(), type);
    dialog.setNameFilters(filters);
    if (!setup.allowedFileTypes.isEmpty())
        dialog.setDefaultSuffix(setup.allowedFileTypes.first());
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &setup, filters](const QString& filter) {
            const qsizetype index = filters.indexOf(filter);
            if (index >= 0)
                dialog.setDefaultSuffix(setup.allowedFileTypes.at(index));
        });
    dialog.selectFile(setup.nameFieldStringValue);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    QString path = dialog.selectedFiles().first();
    // A name typed with another extension still gets one of the allowed types.
    if (!setup.allowedFileTypes.isEmpty() && !setup.allowedFileTypes.contains(QFileInfo(path).suffix()))
        path += QLatin1Char('.') + dialog.defaultSuffix();
    return path;
}
