#include "scripts/ScriptUrl.h"

#include "ScriptsFixture.h"
#include "scripts/Document.h"
#include "scripts/ScriptEditorViewController.h"
#include "scripts/ScriptEditorWindowController.h"

#include <QMainWindow>
#include <QTextEdit>

#include <gmock/gmock.h>

struct UrlCase
{
    const char* name;
    QString url;
    std::optional<std::pair<QString, QString>> decoded; // name, text
};

class ScriptUrlDecoding : public testing::TestWithParam<UrlCase>
{ };

TEST_P(ScriptUrlDecoding, GivesTheSecondItemAsNameAndTheThirdAsTextOrNothing)
{
    const std::optional<ScriptUrl> decoded = ScriptUrl::decode(GetParam().url);
    ASSERT_EQ(decoded.has_value(), GetParam().decoded.has_value());
    if (decoded) {
        EXPECT_EQ(decoded->name, GetParam().decoded->first);
        EXPECT_EQ(decoded->text, GetParam().decoded->second);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptUrlDecoding,
    testing::Values(UrlCase { "well_formed",
                        QStringLiteral("quillet://new?v=1&name=Backup&script=log%20%22hi%22%0Adelay%201"),
                        std::pair { QStringLiteral("Backup"), QStringLiteral("log \"hi\"\ndelay 1") } },
        UrlCase { "utf8_and_more_items",
            QStringLiteral("quillet:x?a=1&name=Gr%C3%BC%C3%9Fe&script=%E2%80%94&extra=1"),
            std::pair { QStringLiteral("Grüße"), QStringLiteral("—") } },
        UrlCase { "no_query", QStringLiteral("quillet://new"), std::nullopt },
        UrlCase { "two_items", QStringLiteral("quillet:?a=1&name=B"), std::nullopt },
        UrlCase { "item_without_value", QStringLiteral("quillet:?a=1&name&script=x"), std::nullopt },
        UrlCase { "empty_value", QStringLiteral("quillet:?a=1&name=B&script="), std::nullopt },
        UrlCase { "broken_percent", QStringLiteral("quillet:?a=1&name=B&script=%4"), std::nullopt },
        UrlCase { "percent_not_hex", QStringLiteral("quillet:?a=1&name=B&script=%zz"), std::nullopt },
        UrlCase { "truncated_utf8", QStringLiteral("quillet:?a=1&name=B&script=%C3"), std::nullopt },
        UrlCase { "not_utf8", QStringLiteral("quillet:?a=1&name=B&script=%FF%FE"), std::nullopt },
        UrlCase { "slash_in_name", QStringLiteral("quillet:?a=1&name=..%2Fx&script=y"), std::nullopt },
        UrlCase { "dots_in_name", QStringLiteral("quillet:?a=1&name=..&script=y"), std::nullopt },
        UrlCase { "control_in_name", QStringLiteral("quillet:?a=1&name=a%0Ab&script=y"), std::nullopt },
        UrlCase { "several_megabytes",
            QStringLiteral("quillet:?a=1&name=B&script=") + QString(3 * 1024 * 1024, QLatin1Char('x')),
            std::nullopt }),
    [](const testing::TestParamInfo<UrlCase>& info) { return std::string(info.param.name); });

class ScriptUrlTest : public ScriptsTest
{ };

TEST_F(ScriptUrlTest, AUrlOpensAFilledInEditorAndABadOneAnEmptyOneAndNothingIsSaved)
{
    ScriptsUi::openScriptFromUrl(QStringLiteral("quillet://new?v=1&name=Backup&script=log%20%22hi%22"));
    ASSERT_EQ(documents.documents().size(), 1u);
    Document* filled = documents.documents().front().get();
    EXPECT_EQ(filled->displayName(), QStringLiteral("Backup"));
    EXPECT_EQ(filled->windowController()->viewController()->scriptContent()->toPlainText(),
        QStringLiteral("log \"hi\""));
    EXPECT_TRUE(filled->windowController()->window()->isVisible());
    EXPECT_EQ(filled->prepareSavePanel().nameFieldStringValue, QStringLiteral("Backup"));
    EXPECT_FALSE(filled->filePath());

    ScriptsUi::openScriptFromUrl(QStringLiteral("quillet://new?v=1&name=..%2F..%2Fetc%2Fpasswd&script=x"));
    ASSERT_EQ(documents.documents().size(), 2u);
    Document* empty = documents.documents().back().get();
    EXPECT_EQ(empty->windowController()->viewController()->scriptContent()->toPlainText(), QString());
    EXPECT_EQ(empty->displayName(), QStringLiteral("Untitled 2"));

    EXPECT_THAT(platform.savePanel->shown, testing::IsEmpty());
    EXPECT_THAT(QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), testing::IsEmpty());
    EXPECT_THAT(platform.scriptTasks->executed, testing::IsEmpty());
}
