/*
 * Stores user defaults in an INI file through QSettings and syncs it after every write. Before the
 * first write of the object's life, it scans the file's raw text for lines that QSettings would
 * drop, or for known keys whose values have the wrong type. When it finds any, it copies the file
 * aside under a time-stamped name. Reads go straight to QSettings and never start this check.
 */
#include "platform/SettingsUserDefaults.h"

#include "platform/Clock.h"
#include "platform/DefaultsKeys.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <QFile>

#include <array>

namespace {

enum class ValueType { Bool, Int, String };

struct KnownKey
{
    QLatin1String name;
    ValueType type;
};

constexpr KnownKey known(const DefaultsKey<bool>& key)
{
    return { QLatin1String(key.name), ValueType::Bool };
}
constexpr KnownKey known(const DefaultsKey<int>& key)
{
    return { QLatin1String(key.name), ValueType::Int };
}
constexpr KnownKey known(const DefaultsKey<QString>& key)
{
    return { QLatin1String(key.name), ValueType::String };
}

// The keys whose values are checked by type; any other key only needs a name before '='.
const std::array knownKeys = {
    known(DefaultsKeys::alreadyLaunched),
    known(DefaultsKeys::appIdentifier),
    known(DefaultsKeys::NSApplicationCrashOnExceptions),
    known(DefaultsKeys::showStatusBarItem),
    known(DefaultsKeys::startAtLogin),
    known(DefaultsKeys::secondsBeforeNotification),
    known(DefaultsKeys::preventDisplaySleep),
    known(DefaultsKeys::supressInterruptionWarning),
    known(DefaultsKeys::scriptSaveLocationAlerted),
    known(DefaultsKeys::supressScriptSaveLocation),
    known(DefaultsKeys::updateClientBetaUpdates),
    known(DefaultsKeys::updateClientTestMode),
};

// Case and surrounding spaces are ignored: " TRUE " passes as Bool, "-3" fails as Int because
// negatives are refused, and "abc" fails as Int. Strings always pass.
bool parsesAs(ValueType type, const QString& value)
{
    const QString text = value.trimmed().toLower();
    switch (type) {
    case ValueType::Bool:
        return text == QLatin1String("true") || text == QLatin1String("false") || text == QLatin1String("1")
            || text == QLatin1String("0");
    case ValueType::Int: {
        bool ok = false;
        const int number = text.toInt(&ok);
        return ok && number >= 0;
    }
    case ValueType::String:
        return true;
    }
    // Reached by none of the three types; it gives the function a return on every path.
    return false;
}

} // namespace

SettingsUserDefaults::SettingsUserDefaults(const QString& filePath)
    : m_settings(filePath, QSettings::IniFormat)
{ }

void SettingsUserDefaults::removeAll()
{
    // The check must come before clear(), since the write rewrites the file from what QSettings
    // understood.
    keepDamagedFileBeforeFirstWrite();
    m_settings.clear();
    sync();
}

QStringList SettingsUserDefaults::allKeys() const
{
    return m_settings.allKeys();
}

QVariant SettingsUserDefaults::value(const QString& key) const
{
    return m_settings.value(key);
}

void SettingsUserDefaults::setValue(const QString& key, const QVariant& value)
{
    // Same order as in removeAll: keep a damaged file aside before QSettings rewrites it.
    keepDamagedFileBeforeFirstWrite();
    m_settings.setValue(key, value);
    sync();
}

bool SettingsUserDefaults::containsKey(const QString& key) const
{
    return m_settings.contains(key);
}

QStringList SettingsUserDefaults::invalidLines(const QByteArray& content)
{
    QStringList invalid;
    // Lines before any section header belong to [General], where QSettings keeps keys without a
    // group; known keys are checked by type only in that section.
    bool inGeneral = true;
    QString line;
    for (const QByteArray& raw : content.split('\n')) {
        // A value may go on over the next line after a trailing backslash.
        line += QString::fromUtf8(raw).trimmed();
        // Example: "a=1\" followed by "2" joins into "a=12", which is checked as one line.
        if (line.endsWith(QLatin1Char('\\'))) {
            line.chop(1);
            continue;
        }
        const QString current = std::exchange(line, QString());
        // Blank lines and lines starting with ';' or '#' are never reported.
        if (current.isEmpty() || current.startsWith(QLatin1Char(';')) || current.startsWith(QLatin1Char('#')))
            continue;
        if (current.startsWith(QLatin1Char('[')) && current.endsWith(QLatin1Char(']'))) {
            // Any other section turns off the type check; its keys still need a name before '='.
            inGeneral = current.compare(QLatin1String("[General]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = current.indexOf(QLatin1Char('='));
        const QString key = current.left(equals).trimmed();
        // indexOf gives -1 when there is no '=' and 0 when the line starts with one, so "x" and
        // "=5" are reported while "x=" is not.
        bool valid = equals > 0 && !key.isEmpty();
        if (valid && inGeneral) {
            // Example: startAtLogin=yes and secondsBeforeNotification=-5 are reported;
            // startAtLogin=1 and secondsBeforeNotification=30 are not.
            for (const KnownKey& knownKey : knownKeys) {
                if (key == knownKey.name)
                    valid = parsesAs(knownKey.type, current.mid(equals + 1));
            }
        }
        if (!valid)
            invalid << current;
    }
    // A continuation still open at the end of the content never got its last line, so what was
    // gathered is reported.
    if (!line.isEmpty())
        invalid << line;
    return invalid;
}

// Writing rewrites the whole file from what QSettings understood: a line it could not read would be
// lost, so the file as the user left it is kept aside first, once a session.
void SettingsUserDefaults::keepDamagedFileBeforeFirstWrite()
{
    // exchange sets the flag and returns its old value, so only the first write reads the file,
    // even when that read finds nothing or the file cannot be opened.
    if (std::exchange(m_checkedBeforeWrite, true))
        return;
    const QString path = m_settings.fileName();
    QFile file(path);
    // A file that does not exist yet, or cannot be read, has nothing to keep aside.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList invalid = invalidLines(file.readAll());
    file.close();
    if (invalid.isEmpty())
        return;
    // The stamp is taken to the second from the platform clock, so a fake clock gives a known
    // name.
    const QString aside = path + QStringLiteral(".bad-")
        + Platform::clock().now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // A file already at that name is left as it is and taken as the copy. When copying fails, the
    // run only logs that the unreadable lines will be lost.
    if (!QFile::exists(aside) && !QFile::copy(path, aside)) {
        Log::system(
            QStringLiteral("The settings file %1 has %2 lines that cannot be read, and it cannot be copied "
                           "to %3; those lines are lost at the next write.")
                .arg(path)
                .arg(invalid.size())
                .arg(aside));
        return;
    }
    Log::system(
        QStringLiteral("The settings file %1 has %2 lines that cannot be read (the first: \"%3\"); it "
                       "was copied to %4 before it is written.")
            .arg(path)
            .arg(invalid.size())
            .arg(invalid.first(), aside));
}

void SettingsUserDefaults::sync()
{
    m_settings.sync();
    // QSettings reports AccessError when the file could not be written. The failure is only
    // logged, and callers of setValue and removeAll are not told.
    if (m_settings.status() == QSettings::AccessError)
        Log::system(QStringLiteral("Settings could not be written to %1").arg(m_settings.fileName()));
}
