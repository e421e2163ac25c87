/*
 * Builds the Updates pane: a selectable version label, two check boxes, and a note that is shown
 * only when no update client is available. viewWillAppear reloads every control from the stored
 * defaults and the platform's update client. The click handlers write a box's new state back:
 * automatic downloads go to the client, and beta versions go to the defaults.
 */
#include "preferences/PreferencesUpdateViewController.h"

#include "platform/DefaultsKeys.h"
#include "platform/Platform.h"
#include "platform/UpdateClient.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

PreferencesUpdateViewController::PreferencesUpdateViewController(
    std::optional<QString> version, QWidget* parent)
    : QWidget(parent)
    , m_bundleVersion(std::move(version))
    , m_version(new QLabel(this))
    , m_updateAutomatically(new QCheckBox(tr("Download updates automatically", "Preferences"), this))
    , m_checkBetaUpdates(new QCheckBox(tr("Include beta versions", "Preferences"), this))
    , m_packageManagerNote(
          new QLabel(tr("Updates come with the system's package manager.", "Preferences"), this))
{
    m_version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_packageManagerNote->setWordWrap(true);
    m_packageManagerNote->setEnabled(false);
    auto* form = new QFormLayout;
    form->addRow(tr("Version:", "Preferences"), m_version);
    form->addRow(QString(), m_updateAutomatically);
    form->addRow(QString(), m_packageManagerNote);
    form->addRow(QString(), m_checkBetaUpdates);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();

    // The connection uses clicked, not toggled, so it fires only on user clicks; setChecked in
    // viewWillAppear therefore writes nothing back.
    connect(m_updateAutomatically, &QCheckBox::clicked, this, [this] { handleUpdateAutomatically(); });
    connect(m_checkBetaUpdates, &QCheckBox::clicked, this, [this] { handleCheckBetaUpdates(); });
}

void PreferencesUpdateViewController::viewWillAppear()
{
    // An optional holding an empty string is treated like no version, and both show "Unknown".
    const bool hasVersion = m_bundleVersion && !m_bundleVersion->isEmpty();
    m_version->setText(hasVersion ? *m_bundleVersion : tr("Unknown", "Preferences"));
    // The beta box is reloaded from the defaults, the same key that handleCheckBetaUpdates writes.
    m_checkBetaUpdates->setChecked(Platform::defaults().get(DefaultsKeys::updateClientBetaUpdates));
    const UpdateClient& client = Platform::updateClient();
    // Both boxes are the update client's: without one they can change nothing.
    m_updateAutomatically->setEnabled(client.isAvailable());
    m_checkBetaUpdates->setEnabled(client.isAvailable());
    m_packageManagerNote->setVisible(!client.isAvailable());
    // Without a client the box shows unchecked, whatever the client would report.
    m_updateAutomatically->setChecked(client.isAvailable() && client.automaticallyDownloadsUpdates());
}

void PreferencesUpdateViewController::handleUpdateAutomatically()
{
    UpdateClient& client = Platform::updateClient();
    // The box is disabled without a client, but the check still guards calls made directly, for
    // example through click().
    if (client.isAvailable())
        client.setAutomaticallyDownloadsUpdates(m_updateAutomatically->checkState() == Qt::Checked);
}

void PreferencesUpdateViewController::handleCheckBetaUpdates()
{
    Platform::defaults().set(
        DefaultsKeys::updateClientBetaUpdates, m_checkBetaUpdates->checkState() == Qt::Checked);
}
