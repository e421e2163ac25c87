/*
 * Checks how a script link is turned into a name and a script text, and what opening one does. The
 * parameterised suite passes each UrlCase to ScriptUrl::decode and compares either the decoded
 * name and text or the refusal sentence. The fixture tests pass links to
 * ScriptsUi::openScriptFromUrl and then inspect the controller's documents, their editor widgets
 * and the fake platform. A refused link still opens an empty document whose notice line gives the
 * reason, and no link shows a save panel, writes a file or runs a script.
 */
#include "scripts/ScriptUrl.h"

#include "ScriptsFixture.h"
#include "scripts/Document.h"
#include "scripts/ScriptEditorViewController.h"
#include "scripts/ScriptEditorWindowController.h"

#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>

#include <gmock/gmock.h>

// One decoding case: a test name, the link, and either the expected name and text or, when decoded
// is empty, the refusal sentence.
struct UrlCase
{
    const char* name;
    QString url;
    std::optional<std::pair<QString, QString>> decoded; // name, text
    // Checked only when decoded is empty; the app shows it after "This link holds no script: ", as
    // the fixture tests below expect.
    const char* refusal = ""; // what the refusal says, when there is one
};

// Makes gtest identify a case by its name instead of its contents, which for the size cases are
// very long links.
void PrintTo(const UrlCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScriptUrlDecoding : public testing::TestWithParam<UrlCase>
{ };

// Items are taken by position: the second query item gives the name and the third gives the
// script, and any later items, as in utf8_and_more_items, are ignored.
TEST_P(ScriptUrlDecoding, GivesTheSecondItemAsNameAndTheThirdAsTextOrNothing)
{
    const auto decoded = ScriptUrl::decode(GetParam().url);
    // ASSERT leaves the test on a mismatch, so the dereferences below run only when both sides
    // agree.
    ASSERT_EQ(bool(decoded), GetParam().decoded.has_value());
    if (decoded) {
        EXPECT_EQ(decoded->name, GetParam().decoded->first);
        EXPECT_EQ(decoded->text, GetParam().decoded->second);
    } else {
        // fromUtf8 is needed because some refusals hold curly quotes outside ASCII.
        EXPECT_EQ(decoded.error(), QString::fromUtf8(GetParam().refusal));
    }
}

// A name with no value or an empty value is accepted as an empty name, but the same for the script
// is refused. Size is judged on decoded bytes: at_the_limit decodes to exactly maximumTextBytes
// bytes and passes, while a_byte_over_the_limit's leading %20 adds one more byte and is refused.
// Each case's name becomes the test's name, so the names must be distinct.
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptUrlDecoding,
    testing::Values(UrlCase { "well_formed",
                        QStringLiteral("quillet://new?v=1&name=Backup&script=log%20%22hi%22%0Adelay%201"),
                        std::pair { QStringLiteral("Backup"), QStringLiteral("log \"hi\"\ndelay 1") } },
        UrlCase { "utf8_and_more_items",
            QStringLiteral("quillet:x?a=1&name=Gr%C3%BC%C3%9Fe&script=%E2%80%94&extra=1"),
            std::pair { QStringLiteral("Grüße"), QStringLiteral("—") } },
        UrlCase { "name_without_value", QStringLiteral("quillet:?a=1&name&script=x"),
            std::pair { QString(), QStringLiteral("x") } },
        UrlCase { "empty_name_and_first_item", QStringLiteral("quillet:?&name=&script=x"),
            std::pair { QString(), QStringLiteral("x") } },
        UrlCase { "no_query", QStringLiteral("quillet://new"), std::nullopt,
            "it has no script item (the third item of its query)." },
        UrlCase { "two_items", QStringLiteral("quillet:?a=1&name=B"), std::nullopt,
            "it has no script item (the third item of its query)." },
        UrlCase { "text_without_value", QStringLiteral("quillet:?a=1&name=B&script"), std::nullopt,
            "its script item has no text." },
        UrlCase { "empty_text", QStringLiteral("quillet:?a=1&name=B&script="), std::nullopt,
            "its script item has no text." },
        UrlCase { "broken_percent", QStringLiteral("quillet:?a=1&name=B&script=%4"), std::nullopt,
            "its script has a “%” that is not followed by two hexadecimal digits." },
        UrlCase { "percent_not_hex", QStringLiteral("quillet:?a=1&name=B&script=%zz"), std::nullopt,
            "its script has a “%” that is not followed by two hexadecimal digits." },
        UrlCase { "truncated_utf8", QStringLiteral("quillet:?a=1&name=B&script=%C3"), std::nullopt,
            "its script is not UTF-8 text." },
        UrlCase { "not_utf8", QStringLiteral("quillet:?a=1&name=B&script=%FF%FE"), std::nullopt,
            "its script is not UTF-8 text." },
        UrlCase { "slash_in_name", QStringLiteral("quillet:?a=1&name=..%2Fx&script=y"), std::nullopt,
            "its name cannot be the name of a file." },
        UrlCase { "dots_in_name", QStringLiteral("quillet:?a=1&name=..&script=y"), std::nullopt,
            "its name cannot be the name of a file." },
        UrlCase { "control_in_name", QStringLiteral("quillet:?a=1&name=a%0Ab&script=y"), std::nullopt,
            "its name cannot be the name of a file." },
        UrlCase { "at_the_limit",
            QStringLiteral("quillet:?a=1&name=B&script=")
                + QString(ScriptUrl::maximumTextBytes, QLatin1Char('x')),
            std::pair { QStringLiteral("B"), QString(ScriptUrl::maximumTextBytes, QLatin1Char('x')) } },
        UrlCase { "a_byte_over_the_limit",
            QStringLiteral("quillet:?a=1&name=B&script=%20")
                + QString(ScriptUrl::maximumTextBytes, QLatin1Char('x')),
            std::nullopt, "its script is larger than 64 KiB." },
        UrlCase { "several_megabytes",
            QStringLiteral("quillet:?a=1&name=B&script=") + QString(3 * 1024 * 1024, QLatin1Char('x')),
            std::nullopt, "its script is larger than 64 KiB." }),
    [](const testing::TestParamInfo<UrlCase>& info) { return std::string(info.param.name); });

class ScriptUrlTest : public ScriptsTest
{ };

TEST_F(ScriptUrlTest, ALinkOpensAFilledInEditorAndARefusedOneSaysWhyAndNothingIsSaved)
{
    ScriptsUi::openScriptFromUrl(QStringLiteral("quillet://new?v=1&name=Backup&script=log%20%22hi%22"));
    ASSERT_EQ(documents.documents().size(), 1u);
    Document* filled = documents.documents().front().get();
    EXPECT_EQ(filled->displayName(), QStringLiteral("Backup"));
    EXPECT_EQ(filled->windowController()->viewController()->scriptContent()->toPlainText(),
        QStringLiteral("log \"hi\""));
    EXPECT_TRUE(filled->windowController()->window()->isVisible());
    // The link's name fills the save panel's name field, but no file path is set and the document
    // counts as edited, so it exists only in memory.
    EXPECT_EQ(filled->prepareSavePanel().nameFieldStringValue, QStringLiteral("Backup"));
    EXPECT_FALSE(filled->filePath());
    EXPECT_TRUE(filled->isDocumentEdited());

    // Once decoded, this name contains slashes and is refused, yet a document window still opens
    // to say why.
    ScriptsUi::openScriptFromUrl(QStringLiteral("quillet://new?v=1&name=..%2F..%2Fetc%2Fpasswd&script=x"));
    ASSERT_EQ(documents.documents().size(), 2u);
    Document* refused = documents.documents().back().get();
    EXPECT_EQ(refused->windowController()->viewController()->scriptContent()->toPlainText(), QString());
    EXPECT_EQ(refused->displayName(), QStringLiteral("Untitled 2"));
    EXPECT_EQ(refused->windowController()->viewController()->noticeLine()->text(),
        QStringLiteral("This link holds no script: its name cannot be the name of a file."));
    EXPECT_FALSE(refused->windowController()->viewController()->noticeLine()->isHidden());

    // Neither link led to a save panel, a file in the scripts folder or a script run.
    EXPECT_THAT(platform.savePanel->shown, testing::IsEmpty());
    EXPECT_THAT(QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), testing::IsEmpty());
    EXPECT_THAT(platform.scriptTasks->executed, testing::IsEmpty());
}

TEST_F(ScriptUrlTest, TheSameLinkAgainShowsItsWindowAndNoSecondOne)
{
    const QString big
        = QStringLiteral("quillet:?a=1&name=Big&script=") + QString(300 * 1024, QLatin1Char('x'));
    const QString fine = QStringLiteral("quillet:?a=1&name=Fine&script=log%20%22a%22");
    // Each repeat of a link must bring back the document it already opened, so five openings leave
    // two documents.
    for (const QString& url : { big, fine, big, fine, fine })
        ScriptsUi::openScriptFromUrl(url);
    ASSERT_EQ(documents.documents().size(), 2u);
    EXPECT_EQ(documents.documents()[0]->windowController()->viewController()->noticeLine()->text(),
        QStringLiteral("This link holds no script: its script is larger than 64 KiB."));
    EXPECT_EQ(documents.documents()[1]->displayName(), QStringLiteral("Fine"));

    // Once its window has closed, the link opens a new one.
    Document* first = documents.documents()[1].get();
    // The link's document starts out edited; it is marked unedited before closing, and the close
    // must succeed.
    first->setDocumentEdited(false);
    ASSERT_TRUE(documents.closeDocument(first));
    ScriptsUi::openScriptFromUrl(fine);
    // Still two: the refused document and a new Fine one, because the closed window no longer
    // belongs to the link.
    EXPECT_EQ(documents.documents().size(), 2u);
    EXPECT_EQ(documents.documents()[1]->displayName(), QStringLiteral("Fine"));
}

TEST_F(ScriptUrlTest, ALinkWithoutANameGetsTheDefaultName)
{
    // The valueless name item decodes to an empty name, which the document replaces with the
    // default.
    ScriptsUi::openScriptFromUrl(QStringLiteral("quillet:?a=1&name&script=log%20%22x%22"));
    ASSERT_EQ(documents.documents().size(), 1u);
    Document* document = documents.documents().front().get();
    EXPECT_EQ(document->displayName(), QStringLiteral("Untitled"));
    EXPECT_EQ(document->text(), QStringLiteral("log \"x\""));
    EXPECT_TRUE(document->windowController()->viewController()->noticeLine()->isHidden());
}

TEST_F(ScriptUrlTest, ALinksScriptIsSavedWithItsOwnLineEnds)
{
    ScriptsUi::openScriptFromUrl(
        QStringLiteral("quillet:?a=1&name=Two&script=log%20%20%22a%22%0D%0Alog%20%22b%22%0D%0A"));
    Document* document = documents.documents().front().get();
    // Queues the path the fake save panel answers with.
    platform.savePanel->answers.push_back(path("Two.scpt"));
    ASSERT_TRUE(documents.saveDocument(document));
    // The %0D%0A pairs reach the file as \r\n unchanged.
    EXPECT_EQ(read(path("Two.scpt")), QByteArray("log \"a\"\r\nlog \"b\"\r\n"));
}
