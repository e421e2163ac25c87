#pragma once

#include "platform/SavePanel.h"

// The save panel as Qt's own file dialog, which can be kept from making folders. A name typed without
// one of the allowed extensions gets the chosen type's; the question before replacing a file is asked
// for that final name, and answering no leaves the panel open.
class FileDialogSavePanel final : public SavePanel
{
public:
    std::optional<QString> runModal(const SavePanelSetup& setup) override;
};
