/*
 * Tests the settings-file user defaults. Absent typed keys read their fallback values, and setters
 * reach the file before returning. A file holding lines that cannot be read is copied aside under
 * a timestamped name before the first write replaces it, with a system log line naming the copy.
 * invalidLines is checked directly on sample contents, and a parameterised suite checks how stored
 * text converts to bool and int through MemoryUserDefaults. Each fixture gets a fresh temporary
 * directory and uses the test platform's clock, which sets the copies' names.
 */
#include "Fakes.h"
#include "TestPlatform.h"
#include "platform/DefaultsKeys.h"
#include "platform/SettingsUserDefaults.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingsFileTest : public testing::Test
{
protected:
    // The file sits in a subfolder that writeFile creates, because the temporary directory starts
    // empty.
    QString path() const { return m_directory.filePath(QStringLiteral("Vendane/Quillet.conf")); }

    void writeFile(const QByteArray& content)
    {
        QDir().mkpath(m_directory.filePath(QStringLiteral("Vendane")));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray fileContent() const
    {
        QFile file(path());
        // A missing file reads as an empty byte array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Lists only the copies with the .bad- suffix that precedes the timestamp.
    QStringList keptAside() const
    {
        return QDir(m_directory.filePath(QStringLiteral("Vendane")))
            .entryList({ QStringLiteral("Quillet.conf.bad-*") }, QDir::Files);
    }

    TestPlatform platform;
    QTemporaryDir m_directory;
};

TEST_F(SettingsFileTest, AbsentKeysReadFalseTheFallbackAndEmpty)
{
    SettingsUserDefaults defaults(path());
    EXPECT_FALSE(defaults.get(DefaultsKeys::alreadyLaunched));
    // Absent keys give their own fallback: false, 30 and an empty string. contains stays false
    // afterwards, so reading does not store the fallback.
    EXPECT_EQ(defaults.get(DefaultsKeys::secondsBeforeNotification), 30);
    EXPECT_EQ(defaults.get(DefaultsKeys::appIdentifier), QString());
    EXPECT_FALSE(defaults.contains(DefaultsKeys::alreadyLaunched));
}

// A crash right after a setter returns must not lose the value: another reader sees it on disk.
TEST_F(SettingsFileTest, ValueIsOnDiskWhenTheSetterReturns)
{
    SettingsUserDefaults defaults(path());
    defaults.set(DefaultsKeys::secondsBeforeNotification, 45);
    defaults.set(DefaultsKeys::preventDisplaySleep, true);
    defaults.set(DefaultsKeys::appIdentifier, QStringLiteral("ABC"));

    const QByteArray content = fileContent();
    // The check looks at the file's raw text, not at what a QSettings cache would return.
    EXPECT_TRUE(content.contains("secondsBeforeNotification=45")) << content.constData();
    EXPECT_TRUE(content.contains("preventDisplaySleep=true")) << content.constData();

    // A second instance on the same path reads what the first one wrote.
    SettingsUserDefaults other(path());
    EXPECT_EQ(other.get(DefaultsKeys::secondsBeforeNotification), 45);
    EXPECT_TRUE(other.get(DefaultsKeys::preventDisplaySleep));
    EXPECT_EQ(other.get(DefaultsKeys::appIdentifier), QStringLiteral("ABC"));
}

// The write that drops the lines QSettings could not read is preceded by a copy of the file as it was.
TEST_F(SettingsFileTest, AFileWithUnreadableLinesIsKeptAsideBeforeTheFirstWriteAndValidKeysSurvive)
{
    // Only the values 60 and showStatusBarItem=true are readable. preventDisplaySleep=banana is no
    // bool, so it reads as false.
    const QByteArray damaged = "[General]\n"
                               "secondsBeforeNotification=60\n"
                               "this line is garbage\n"
                               "\x01\x02\xff\xfe\n"
                               "showStatusBarItem=true\n"
                               "preventDisplaySleep=banana\n"
                               "=no key\n";
    writeFile(damaged);
    SettingsUserDefaults defaults(path());
    EXPECT_EQ(defaults.get(DefaultsKeys::secondsBeforeNotification), 60);
    EXPECT_TRUE(defaults.get(DefaultsKeys::showStatusBarItem));
    EXPECT_FALSE(defaults.get(DefaultsKeys::preventDisplaySleep));
    EXPECT_TRUE(keptAside().isEmpty()) << "reading alone changes nothing";

    // Advancing the clock makes the expected copy name come from platform.now(), formatted as
    // yyyyMMdd-HHmmss.
    platform.advance(5.0);
    defaults.set(DefaultsKeys::alreadyLaunched, true);
    // Two setters but one copy and one log line: only the first write copies the file aside.
    defaults.set(DefaultsKeys::startAtLogin, true);
    const QString asideName
        = QStringLiteral("Quillet.conf.bad-") + platform.now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    EXPECT_EQ(keptAside(), QStringList { asideName });
    QFile aside(m_directory.filePath(QStringLiteral("Vendane/") + asideName));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), damaged);
    ASSERT_EQ(platform.log->system.size(), 1);
    EXPECT_TRUE(platform.log->system.first().contains(asideName))
        << platform.log->system.first().toStdString();

    // After the rewrite the valid keys are still in the file, next to the newly set one.
    SettingsUserDefaults reread(path());
    EXPECT_EQ(reread.get(DefaultsKeys::secondsBeforeNotification), 60);
    EXPECT_TRUE(reread.get(DefaultsKeys::showStatusBarItem));
    EXPECT_TRUE(reread.get(DefaultsKeys::alreadyLaunched));
}

// A negative or broken lead time would drop the warning before a shutdown: it reads as the default 30,
// and the file is kept as the user left it before Quillet writes over it.
TEST_F(SettingsFileTest, ALeadTimeThatIsNoCountReadsAsTheDefaultAndTheFileIsKeptAside)
{
    // None of these values is a non-negative whole number, so each reads as 30.
    for (const char* stored : { "-30", "30.5", "1,000", "" }) {
        SCOPED_TRACE(stored);
        writeFile(QByteArray("[General]\nsecondsBeforeNotification=") + stored + "\n");
        SettingsUserDefaults defaults(path());
        EXPECT_EQ(defaults.get(DefaultsKeys::secondsBeforeNotification), 30);
        // Each round gets its own time, and its copy is removed at the end, so the count of one
        // belongs to that round alone.
        platform.advance(1.0);
        defaults.set(DefaultsKeys::alreadyLaunched, true);
        EXPECT_EQ(keptAside().size(), 1);
        for (const QString& aside : keptAside())
            QFile::remove(m_directory.filePath(QStringLiteral("Vendane/") + aside));
    }
}

TEST_F(SettingsFileTest, AReadableFileIsNotKeptAside)
{
    // A comment line, a space after '=', a quoted value holding '=', an unknown key, a blank line,
    // and a bad bool under another group are all accepted. removeAll therefore writes without
    // copying the file or logging.
    writeFile("; written by hand\n[General]\nalreadyLaunched=true\nsecondsBeforeNotification= 45\n"
              "appIdentifier=\"a b=c\"\nsomeoneElsesKey=maybe\n\n[Other]\nalreadyLaunched=maybe\n");
    SettingsUserDefaults defaults(path());
    defaults.removeAll();
    EXPECT_TRUE(keptAside().isEmpty());
    EXPECT_TRUE(platform.log->system.isEmpty());
}

// One bad line is enough: a mistyped value of a known key would otherwise reset what it guards.
TEST_F(SettingsFileTest, InvalidLinesAreThoseQuilletCannotRead)
{
    // Each case lists the offending lines as they were written. A header missing its bracket is
    // reported itself, and a line with no key counts.
    const struct
    {
        const char* content;
        QStringList invalid;
    } cases[] = {
        { "[General]\nalreadyLaunched=maybe\n", { QStringLiteral("alreadyLaunched=maybe") } },
        { "secondsBeforeNotification=thirty\nstartAtLogin=0\n",
            { QStringLiteral("secondsBeforeNotification=thirty") } },
        { "secondsBeforeNotification=-30\nsecondsBeforeNotification=30.5\nsecondsBeforeNotification=1,000\n",
            { QStringLiteral("secondsBeforeNotification=-30"),
                QStringLiteral("secondsBeforeNotification=30.5"),
                QStringLiteral("secondsBeforeNotification=1,000") } },
        { "[General\nappIdentifier=x\n", { QStringLiteral("[General") } },
        { "just words\n=1\n", { QStringLiteral("just words"), QStringLiteral("=1") } },
        { "appIdentifier=a\\\n  b\nshowStatusBarItem=TRUE\n", {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        // invalidLines is static and takes raw content, so no file is involved.
        EXPECT_EQ(SettingsUserDefaults::invalidLines(c.content), c.invalid);
    }
}

// someoneElsesKey is not one of DefaultsKeys. It is still removed, and a fresh instance on the
// same path sees no keys, so the removal reached the file.
TEST_F(SettingsFileTest, RemoveAllRemovesUnknownKeysToo)
{
    writeFile("[General]\nsomeoneElsesKey=1\n");
    SettingsUserDefaults defaults(path());
    defaults.set(DefaultsKeys::showStatusBarItem, true);
    defaults.removeAll();
    EXPECT_TRUE(defaults.allKeys().isEmpty());
    EXPECT_TRUE(SettingsUserDefaults(path()).allKeys().isEmpty());
}

// Holds one stored text and the values it must read as, first as a bool and then as an int.
struct TypedReadCase
{
    const char* stored;
    bool asBool;
    int asInt;
};

// Lets gtest print the stored text when a case fails, instead of the struct's raw bytes.
void PrintTo(const TypedReadCase& c, std::ostream* os)
{
    *os << '"' << c.stored << '"';
}

class TypedReadTest : public testing::TestWithParam<TypedReadCase>
{ };

// A hand-edited value of the wrong type reads as if absent, so a typo cannot switch a setting on.
TEST_P(TypedReadTest, StoredTextReadsAsTypedValue)
{
    MemoryUserDefaults defaults;
    // The value is stored as a string, as it would come from a hand-edited file.
    defaults.setValue(QStringLiteral("k"), QString::fromLatin1(GetParam().stored));
    EXPECT_EQ(defaults.get(DefaultsKey<bool> { "k" }), GetParam().asBool);
    EXPECT_EQ(defaults.get(DefaultsKey<int> { "k" }), GetParam().asInt);
}

// Only "true" and "1" read as true. "30" and " 45 " read as ints after trimming, while "-3",
// "2.5", "1,000" and the empty string read as absent, giving 0.
INSTANTIATE_TEST_SUITE_P(Values, TypedReadTest,
    testing::Values(TypedReadCase { "true", true, 0 }, TypedReadCase { "false", false, 0 },
        TypedReadCase { "1", true, 1 }, TypedReadCase { "30", false, 30 }, TypedReadCase { "abc", false, 0 },
        TypedReadCase { "", false, 0 }, TypedReadCase { " 45 ", false, 45 }, TypedReadCase { "-3", false, 0 },
        TypedReadCase { "2.5", false, 0 }, TypedReadCase { "1,000", false, 0 }));

} // namespace
