#include "ScriptsFixture.h"
#include "applescript/AppleScript.h"
#include "scripts/Document.h"
#include "scripts/ScriptEditorViewController.h"
#include "scripts/ScriptEditorWindowController.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

class ScriptEditorTest : public ScriptsTest
{
protected:
    static QTextEdit* text(Document* document)
    {
        return document->windowController()->viewController()->scriptContent();
    }
    static ScriptEditorViewController* editor(Document* document)
    {
        return document->windowController()->viewController();
    }
    // As typed on the keyboard, one key event a character, curly quotes included.
    static void type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }
    static AlertResponse button(int index) { return { AlertResponse::firstButtonReturn + index, false }; }
};

TEST_F(ScriptEditorTest, BuildReformatsAScriptThatCompilesAndLeavesABrokenOneAsTyped)
{
    Document* document = documents.newDocument();
    EXPECT_EQ(document->displayName(), QStringLiteral("Untitled"));
    type(text(document), QStringLiteral("log    \"it's -- “done”\""));
    EXPECT_EQ(text(document)->toPlainText(), QStringLiteral("log    \"it's -- “done”\""));
    QTest::mouseClick(editor(document)->buildButton(), Qt::LeftButton);
    AppleScript expected(QStringLiteral("log    \"it's -- “done”\""));
    ASSERT_TRUE(expected.compile());
    EXPECT_EQ(text(document)->toPlainText(), expected.formattedSource());
    EXPECT_NE(text(document)->toPlainText(), QStringLiteral("log    \"it's -- “done”\""));

    text(document)->setPlainText(QStringLiteral("log \"ok\"\ntell application"));
    QTest::mouseClick(editor(document)->buildButton(), Qt::LeftButton);
    EXPECT_EQ(text(document)->toPlainText(), QStringLiteral("log \"ok\"\ntell application"));
    EXPECT_TRUE(editor(document)->statusLine()->text().startsWith(QStringLiteral("Line 2: ")));
    EXPECT_TRUE(platform.log->out.last().startsWith(QStringLiteral("Build failed")));
}

TEST_F(ScriptEditorTest, ShellScriptsAreCheckedByTheirShellAndNeverReformatted)
{
    write(path("sync.bash"), "if true; then\n  echo   hi\n");
    write(path("ok.sh"), "echo   hi\n");
    Document* broken = documents.openDocument(path("sync.bash"), true);
    ASSERT_TRUE(broken);
    EXPECT_EQ(text(broken)->toPlainText(), QStringLiteral("if true; then\n  echo   hi\n"));
    EXPECT_THAT(editor(broken)->statusLine()->text().toStdString(), testing::HasSubstr("syntax error"));

    Document* fine = documents.openDocument(path("ok.sh"), true);
    ASSERT_TRUE(editor(fine)->buildScript());
    EXPECT_EQ(text(fine)->toPlainText(), QStringLiteral("echo   hi\n"));
    EXPECT_FALSE(fine->isDocumentEdited());
}

TEST_F(ScriptEditorTest, TheFirstSaveAsksWhereInTheScriptsFolderAndWritesTheExactBytes)
{
    Document* document = documents.newDocument();
    // With a non-breaking space, as typed with AltGr on some keyboards: written as it is.
    const QString script
        = QStringLiteral("display notification \"Grüße —\u00a0bis gleich\" with title \"Backup\"");
    text(document)->setPlainText(script);
    platform.savePanel->answers.push_back(path("Greeting.scpt"));
    ASSERT_TRUE(documents.saveDocument(document));

    ASSERT_EQ(platform.savePanel->shown.size(), 1u);
    const SavePanelSetup& panel = platform.savePanel->shown[0];
    EXPECT_EQ(panel.title, QStringLiteral("Save Script"));
    EXPECT_EQ(panel.directory, folder());
    EXPECT_EQ(panel.nameFieldStringValue, QStringLiteral("Untitled"));
    EXPECT_FALSE(panel.canCreateDirectories);
    EXPECT_THAT(panel.allowedFileTypes, ElementsAre("scpt", "workflow", "bash", "sh"));
    EXPECT_EQ(read(path("Greeting.scpt")), script.toUtf8());
    EXPECT_EQ(document->displayName(), QStringLiteral("Greeting.scpt"));
    EXPECT_FALSE(document->isDocumentEdited());

    ASSERT_TRUE(documents.closeDocument(document));
    Document* reopened = documents.openDocument(path("Greeting.scpt"), true);
    EXPECT_EQ(editor(reopened)->text(), script);
    // A later save goes to the same file without asking.
    text(reopened)->setPlainText(script + QStringLiteral("\nlog \"again\""));
    ASSERT_TRUE(documents.saveDocument(reopened));
    EXPECT_EQ(platform.savePanel->shown.size(), 1u);
    EXPECT_EQ(read(path("Greeting.scpt")), (script + QStringLiteral("\nlog \"again\"")).toUtf8());
}

TEST_F(ScriptEditorTest, TheLanguageMenuDecidesTheTypeANewScriptIsFirstOfferedAs)
{
    Document* first = documents.newDocument();
    Document* second = documents.newDocument();
    EXPECT_EQ(second->displayName(), QStringLiteral("Untitled 2"));
    for (QAction* item : second->windowController()->languageMenu()->actions()) {
        if (item->text() == QLatin1String("Bash"))
            item->trigger();
    }
    EXPECT_EQ(second->windowController()->language(), ScriptLanguage::Bash);
    EXPECT_EQ(first->prepareSavePanel().allowedFileTypes.first(), QStringLiteral("scpt"));
    EXPECT_EQ(second->prepareSavePanel().allowedFileTypes.first(), QStringLiteral("bash"));
    // Still built as the command language.
    text(second)->setPlainText(QStringLiteral("log   \"x\""));
    ASSERT_TRUE(editor(second)->buildScript());
    EXPECT_EQ(text(second)->toPlainText(), QStringLiteral("log \"x\""));
}

TEST_F(ScriptEditorTest, ClosingAnEditedScriptAsksToSaveDiscardOrCancel)
{
    Document* document = documents.newDocument();
    QTest::keyClicks(text(document), QStringLiteral("log \"x\""));
    platform.alerts->respond(button(2));
    document->windowController()->window()->close();
    EXPECT_EQ(documents.documents().size(), 1u);
    EXPECT_TRUE(document->windowController()->window()->isVisible());

    platform.alerts->respond(button(1));
    document->windowController()->window()->close();
    EXPECT_THAT(documents.documents(), IsEmpty());
    EXPECT_THAT(platform.savePanel->shown, IsEmpty());
    EXPECT_EQ(platform.alerts->shown.size(), 2u);
    EXPECT_TRUE(platform.alerts->shown[0].messageText.contains(QStringLiteral("Untitled")));
}

TEST_F(ScriptEditorTest, ATextThatIsNotUtf8OpensEmptyAndABundleIsCopiedWhole)
{
    write(path("Compiled.scpt"), QByteArray("FasdUAS\xff\xfe", 9));
    Document* compiled = documents.openDocument(path("Compiled.scpt"), true);
    ASSERT_TRUE(compiled);
    EXPECT_EQ(text(compiled)->toPlainText(), QString());

    QTemporaryDir elsewhere;
    write(elsewhere.filePath(QStringLiteral("Deploy.workflow/run")), "#!/bin/sh\necho deploy\n");
    write(elsewhere.filePath(QStringLiteral("Deploy.workflow/Contents/info.bin")),
        QByteArray("\x00\x01\x02", 3));
    QFile(elsewhere.filePath(QStringLiteral("Deploy.workflow/run")))
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Document* bundle = documents.openDocument(elsewhere.filePath(QStringLiteral("Deploy.workflow")), false);
    ASSERT_TRUE(bundle);
    platform.savePanel->answers.push_back(path("Deploy.workflow"));
    ASSERT_TRUE(documents.saveDocumentTo(bundle));
    EXPECT_EQ(read(path("Deploy.workflow/run")), QByteArray("#!/bin/sh\necho deploy\n"));
    EXPECT_EQ(read(path("Deploy.workflow/Contents/info.bin")), QByteArray("\x00\x01\x02", 3));
    EXPECT_TRUE(QFileInfo(path("Deploy.workflow/run")).isExecutable());
    EXPECT_EQ(bundle->filePath(), elsewhere.filePath(QStringLiteral("Deploy.workflow")));

    write(elsewhere.filePath(QStringLiteral("notes.txt")), "x");
    EXPECT_EQ(documents.openDocument(elsewhere.filePath(QStringLiteral("notes.txt")), true), nullptr);
}

TEST_F(ScriptEditorTest, RunAsksBeforeAPowerCommandAndRunsTheTextAsAFile)
{
    Document* document = documents.newDocument();
    const QString script = QStringLiteral("tell application \"System Events\" to shut down");
    text(document)->setPlainText(script);
    platform.alerts->respond(button(1));
    document->windowController()->runItem()->trigger();
    EXPECT_THAT(platform.scriptTasks->executed, IsEmpty());
    ASSERT_EQ(platform.alerts->shown.size(), 1u);
    EXPECT_TRUE(platform.alerts->shown[0].messageText.contains(QStringLiteral("shut down")));

    platform.alerts->respond(button(0));
    document->windowController()->runItem()->trigger();
    ASSERT_EQ(platform.scriptTasks->executed.size(), 1u);
    EXPECT_TRUE(platform.scriptTasks->executed[0].endsWith(QStringLiteral("/Untitled.scpt")));
    EXPECT_EQ(read(platform.scriptTasks->executed[0]), script.toUtf8());
    QDir(QFileInfo(platform.scriptTasks->executed[0]).absolutePath()).removeRecursively();
    // Nothing ran for real: the fake has it, and the power actions were not touched.
    EXPECT_THAT(platform.powerActions->performed, IsEmpty());
}

TEST_F(ScriptEditorTest, TheExampleScriptsBuild)
{
    QDir examples(QStringLiteral(QUILLET_EXAMPLES));
    const QStringList names = examples.entryList({ QStringLiteral("*.scpt"), QStringLiteral("*.bash"),
        QStringLiteral("*.sh"), QStringLiteral("*.workflow") });
    EXPECT_GE(names.size(), 4);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString file = name.endsWith(QLatin1String(".workflow"))
            ? examples.filePath(name + QStringLiteral("/run"))
            : examples.filePath(name);
        EXPECT_TRUE(name.endsWith(QLatin1String(".scpt")) || QFileInfo(file).isExecutable());
        if (name.endsWith(QLatin1String(".workflow"))) {
            EXPECT_EQ(QProcess::execute(QStringLiteral("/bin/sh"), { QStringLiteral("-n"), file }), 0);
            continue;
        }
        Document* document = documents.openDocument(file, true);
        ASSERT_TRUE(document);
        EXPECT_TRUE(editor(document)->buildScript()) << editor(document)->statusLine()->text().toStdString();
    }
}
