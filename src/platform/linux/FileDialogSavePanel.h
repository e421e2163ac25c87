#pragma once

#include "platform/SavePanel.h"

// The save panel as Qt's own file dialog, which can be kept from making folders.
class FileDialogSavePanel final : public SavePanel
{
public:
    std::optional<QString> runModal(const SavePanelSetup& setup) override;
};
