#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;

// The Updates pane: the version, beta versions and automatic downloads. Without an update client, as
// on Linux, the automatic-download box is off and disabled and a line names the package manager.
class PreferencesUpdateViewController : public QWidget
{
    Q_OBJECT

public:
    // `version` nothing: the bundle names none.
    explicit PreferencesUpdateViewController(std::optional<QString> version, QWidget* parent = nullptr);

    void viewWillAppear();
    void handleUpdateAutomatically();
    void handleCheckBetaUpdates();

    QLabel* version() const { return m_version; }
    QCheckBox* updateAutomatically() const { return m_updateAutomatically; }
    QCheckBox* checkBetaUpdates() const { return m_checkBetaUpdates; }
    QLabel* packageManagerNote() const { return m_packageManagerNote; }

private:
    std::optional<QString> m_bundleVersion;
    QLabel* m_version;
    QCheckBox* m_updateAutomatically;
    QCheckBox* m_checkBetaUpdates;
    QLabel* m_packageManagerNote;
};
