#pragma once

#include "platform/UserDefaults.h"

#include <QSettings>

// The user-defaults store as an INI file that a person can read (QSettings). Every write is
// synced to disk before the setter returns.
class SettingsUserDefaults final : public UserDefaults
{
public:
    explicit SettingsUserDefaults(const QString& filePath);

    void removeAll() override;
    QStringList allKeys() const override;
    QVariant value(const QString& key) const override;
    void setValue(const QString& key, const QVariant& value) override;
    bool containsKey(const QString& key) const override;

    QString fileName() const { return m_settings.fileName(); }

    // The lines of an INI text that Quillet cannot read: not a section, comment or key=value, or a value
    // of a known key that is not of the key's type.
    static QStringList invalidLines(const QByteArray& content);

private:
    void keepDamagedFileBeforeFirstWrite();
    void sync();

    mutable QSettings m_settings;
    bool m_checkedBeforeWrite = false;
};
