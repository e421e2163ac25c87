/*
 * Drives the script editor through its widgets as a user would, then checks the resulting text,
 * file bytes and status line. ScriptEditorTest adds helpers on top of the ScriptsTest fixture:
 * reaching a document's text view, editor and status line, typing key by key, picking a language
 * menu item, choosing Save by its shortcut, and building alert answers. Documents come from the
 * fixture's documents, and the fixture's platform records save panels, alerts, script tasks and
 * power actions. Tests therefore queue panel or alert answers before the action that asks for
 * them, then read back what was shown or executed.
 */
#include "ScriptsFixture.h"
#include "applescript/AppleScript.h"
#include "scripts/AppleScriptDocument.h"
#include "scripts/Document.h"
#include "scripts/ScriptEditorViewController.h"
#include "scripts/ScriptEditorWindowController.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ScriptEditorTest : public ScriptsTest
{
protected:
    // Follows document, then window controller, then view controller, so it relies on the document
    // already having a window controller, as newDocument and openDocument give here.
    static QPlainTextEdit* text(Document* document)
    {
        return document->windowController()->viewController()->scriptContent();
    }
    static ScriptEditorViewController* editor(Document* document)
    {
        return document->windowController()->viewController();
    }
    // Reads the label where Build, checks and Run report their outcome.
    static QString status(Document* document) { return editor(document)->statusLine()->text(); }
    // As typed on the keyboard, one key event a character, curly quotes included; "\n" is Return.
    static void type(QWidget* widget, const QString& text)
    {
        // Each character is sent as its own press and release, with key code 0 and the character
        // as the event text. Curly quotes and other non-ASCII characters therefore arrive as typed
        // text without needing a key code. Only Return is sent as a real key.
        for (const QChar c : text) {
            if (c == u'\n') {
                // The continue keeps a newline from also being sent as a text event.
                QTest::keyClick(widget, Qt::Key_Return);
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }
    static void choose(Document* document, const char* language)
    {
        // Triggers every action whose text equals the name. If none matches, nothing happens and
        // the document keeps its old language.
        for (QAction* item : document->windowController()->languageMenu()->actions()) {
            if (item->text() == QLatin1String(language))
                item->trigger();
        }
    }
    // The editor's Save item, as the user chooses it.
    static void save(Document* document)
    {
        // Looks through every action under the window for the platform's standard Save shortcut,
        // triggers the first match and returns.
        for (QAction* item : document->windowController()->window()->findChildren<QAction*>()) {
            if (item->shortcut() == QKeySequence(QKeySequence::Save))
                return item->trigger();
        }
        // FAIL() returns only from this helper, so the calling test goes on after recording the
        // failure.
        FAIL() << "no Save item";
    }
    // Builds an alert answer by counting from firstButtonReturn. In the tests below, 0 goes ahead
    // (Save Anyway, Run), 1 declines or discards, and 2 cancels a close.
    static AlertResponse button(int index) { return { AlertResponse::firstButtonReturn + index, false }; }
};

TEST_F(ScriptEditorTest, BuildReformatsAScriptThatCompilesAndLeavesABrokenOneAsTyped)
{
    Document* document = documents.newDocument();
    EXPECT_EQ(document->displayName(), QStringLiteral("Untitled"));
    // The text is typed with runs of spaces between tokens and with curly quotes and a -- inside
    // the string. Build collapses the spaces to one but leaves the string's contents exactly as
    // typed.
    type(text(document), QStringLiteral("log    \"it's -- “done”\""));
    EXPECT_EQ(document->text(), QStringLiteral("log    \"it's -- “done”\""));
    QTest::mouseClick(editor(document)->buildButton(), Qt::LeftButton);
    EXPECT_EQ(document->text(), QStringLiteral("log \"it's -- “done”\""));
    // After the reformat, the text view and the document's text stay equal.
    EXPECT_EQ(text(document)->toPlainText(), document->text());
    EXPECT_EQ(status(document), QStringLiteral("Build succeeded."));

    text(document)->setPlainText(QStringLiteral("log \"ok\"\ntell application"));
    QTest::mouseClick(editor(document)->buildButton(), Qt::LeftButton);
    // A failed build leaves the text as written. It puts the error, prefixed with its line number,
    // in the status line and logs a line starting with Build failed.
    EXPECT_EQ(document->text(), QStringLiteral("log \"ok\"\ntell application"));
    EXPECT_TRUE(status(document).startsWith(QStringLiteral("Line 2: ")));
    EXPECT_TRUE(platform.log->out.last().startsWith(QStringLiteral("Build failed")));
}

// What the user wrote comes back from Build and Save with its line ends, and still compiles to the
// same commands: typed in the editor, or read from a file.
struct RoundTripCase
{
    const char* name;
    QByteArray written; // typed when `typed`, else the file's bytes
    // When true, written is typed key by key into a new document. When false, it is written to
    // Case.scpt and opened.
    bool typed;
    // The exact bytes expected on disk after one Build and one Save.
    QByteArray saved;
};

// Gives gtest the case name to print for the parameter instead of dumping the struct's bytes.
void PrintTo(const RoundTripCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScriptRoundTrip : public ScriptEditorTest, public testing::WithParamInterface<RoundTripCase>
{ };

TEST_P(ScriptRoundTrip, BuildAndSaveKeepTheLinesAndTheScriptStillCompiles)
{
    const RoundTripCase& c = GetParam();
    Document* document = nullptr;
    // Typed cases go through the keyboard path; file cases test how line ends read from disk are
    // kept.
    if (c.typed) {
        document = documents.newDocument();
        type(text(document), QString::fromUtf8(c.written));
    } else {
        write(path("Case.scpt"), c.written);
        document = documents.openDocument(path("Case.scpt"), true);
        ASSERT_TRUE(document);
    }
    QTest::mouseClick(editor(document)->buildButton(), Qt::LeftButton);
    ASSERT_EQ(status(document), QStringLiteral("Build succeeded."));
    // A typed document has no file yet, so Save asks the panel and takes this queued answer. An
    // opened document already has this path.
    platform.savePanel->answers.push_back(path("Case.scpt"));
    save(document);

    const QByteArray saved = read(path("Case.scpt"));
    EXPECT_EQ(saved, c.saved);
    EXPECT_FALSE(saved.contains("\xe2\x80\xa8")) << "no LINE SEPARATOR";
    // The original and the saved text are both parsed and their command lists compared, so Build
    // may change spacing and spelling but not what runs.
    AppleScript before(QString::fromUtf8(c.written));
    AppleScript after(QString::fromUtf8(saved));
    ASSERT_TRUE(before.compile());
    ASSERT_TRUE(after.compile());
    EXPECT_EQ(after.commands(), before.commands());

    // A second Build changes nothing, and Run runs those same bytes.
    QTest::mouseClick(editor(document)->buildButton(), Qt::LeftButton);
    // Run writes the current text to a file and hands it to the recorded script tasks, which keep
    // the executed path.
    document->windowController()->runItem()->trigger();
    ASSERT_EQ(platform.scriptTasks->executed.size(), 1u);
    // Equal to the saved bytes, so the second Build left the text unchanged.
    EXPECT_EQ(read(platform.scriptTasks->executed[0]), c.saved);
}

// In crlf, the \r\n line ends are kept while Build spells out application, indents the line inside
// tell with a tab and completes end as end tell. In tabs, tabs between tokens are dropped but the
// tab inside the string stays. trailing_newline and empty_line_typed show that a final newline and
// an empty line survive. The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptRoundTrip,
    testing::Values(RoundTripCase { "three_typed_lines", "log   \"one\"\nlog \"two\"\ndelay   1", true,
                        "log \"one\"\nlog \"two\"\ndelay 1" },
        RoundTripCase { "crlf", "log \"a\"\r\ntell app \"Finder\"\r\nlog  \"b\"\r\nend\r\n", false,
            "log \"a\"\r\ntell application \"Finder\"\r\n\tlog \"b\"\r\nend tell\r\n" },
        RoundTripCase { "trailing_newline", "log \"a\"\ndelay 2\n", false, "log \"a\"\ndelay 2\n" },
        RoundTripCase { "tabs", "\tlog\t\"a\tb\"\n\t\tdelay\t1\n", false, "log \"a\tb\"\ndelay 1\n" },
        RoundTripCase { "empty_line_typed", "log \"a\"\n\nlog \"b\"", true, "log \"a\"\n\nlog \"b\"" },
        RoundTripCase { "non_ascii", "display notification \"Grüße — 🎉\" with title \"Zürich\"\n", false,
            "display notification \"Grüße — 🎉\" with title \"Zürich\"\n" }),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

TEST_F(ScriptEditorTest, TheShippedNotifyScriptKeepsItsLinesThroughBuildAndSave)
{
    // QUILLET_EXAMPLES is a string-literal macro joined at compile time with the file name.
    QFile example(QStringLiteral(QUILLET_EXAMPLES "/Notify.scpt"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QByteArray bytes = example.readAll();
    write(path("Notify.scpt"), bytes);
    Document* document = documents.openDocument(path("Notify.scpt"), true);
    QTest::mouseClick(editor(document)->buildButton(), Qt::LeftButton);
    // appendPlainText adds a new block, so the saved file gets exactly one more newline than the
    // example, which the last check counts.
    text(document)->appendPlainText(QStringLiteral("log \"and once more\""));
    save(document);

    AppleScript saved(QString::fromUtf8(read(path("Notify.scpt"))));
    ASSERT_TRUE(saved.compile());
    // The appended log is one command, so five means the example's own four all survived Build.
    ASSERT_EQ(saved.commands().size(), 5u);
    EXPECT_EQ(saved.commands().front().kind, AppleScriptCommand::Kind::DisplayNotification);
    EXPECT_EQ(read(path("Notify.scpt")).count('\n'), bytes.count('\n') + 1);
}

TEST_F(ScriptEditorTest, ShiftReturnStartsANewLineToo)
{
    Document* document = documents.newDocument();
    type(text(document), QStringLiteral("log \"a\""));
    // By default Qt's text edits insert a line separator rather than a paragraph break for
    // Shift+Return. This test expects a plain \n in the document text.
    QTest::keyClick(text(document), Qt::Key_Return, Qt::ShiftModifier);
    type(text(document), QStringLiteral("log \"b\""));
    EXPECT_EQ(document->text(), QStringLiteral("log \"a\"\nlog \"b\""));
}

TEST_F(ScriptEditorTest, TheCommandLanguageIsColouredAndAStringOpenedAboveColoursTheLinesBelow)
{
    Document* document = documents.newDocument();
    type(text(document), QStringLiteral("tell app \"Finder\"\nlog out -- bye\nend"));
    // Scans the block layout's format ranges for the one covering the column. A column outside
    // every range gets a default QTextCharFormat, which has no properties set.
    const auto formatAt = [&](int line, int column) {
        const QTextBlock block = text(document)->document()->findBlockByNumber(line);
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (column >= range.start && column < range.start + range.length)
                return range.format;
        }
        return QTextCharFormat();
    };
    EXPECT_EQ(formatAt(0, 0).fontWeight(), QFont::Bold);
    const QColor application = formatAt(0, 10).foreground().color();
    EXPECT_NE(formatAt(0, 10).fontWeight(), QFont::Bold);
    const QColor comment = formatAt(1, 10).foreground().color();
    EXPECT_EQ(comment.red(), comment.green());
    EXPECT_EQ(formatAt(2, 0).fontWeight(), QFont::Bold);

    // An open quote at the end of the first line makes the next lines a string.
    QTextCursor cursor(text(document)->document()->findBlockByNumber(0));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral(" \""));
    EXPECT_NE(formatAt(2, 0).fontWeight(), QFont::Bold);
    EXPECT_NE(formatAt(2, 0).foreground().color(), application);
    EXPECT_TRUE(formatAt(2, 0).hasProperty(QTextFormat::ForegroundBrush));

    // A shell script is not coloured as the command language.
    choose(document, "Bash");
    EXPECT_FALSE(formatAt(1, 0).hasProperty(QTextFormat::FontWeight));
}

TEST_F(ScriptEditorTest, AShellScriptIsCheckedInTheBackgroundAndNeverReformatted)
{
    // The file lacks a closing fi, and the test supplies the shell's error itself through
    // answerCheck.
    write(path("sync.bash"), "if true; then\n  echo   hi\n");
    Document* broken = documents.openDocument(path("sync.bash"), true);
    ASSERT_TRUE(broken);
    // The first show asks for the check and goes on at once.
    ASSERT_EQ(platform.scriptTasks->checks.size(), 1u);
    EXPECT_EQ(platform.scriptTasks->checks[0].kind, ScriptKind::Bash);
    EXPECT_EQ(platform.scriptTasks->checks[0].text, QByteArray("if true; then\n  echo   hi\n"));
    EXPECT_TRUE(editor(broken)->isChecking());
    EXPECT_EQ(status(broken), QStringLiteral("Checking…"));

    // The spy is made before the answer so it catches buildFinished, which is emitted while the
    // answer is handled. Its first argument is the success flag.
    QSignalSpy finished(editor(broken), &ScriptEditorViewController::buildFinished);
    // unexpected builds the error side of the result. The pending check gets this message, as if
    // from the shell.
    ASSERT_TRUE(platform.scriptTasks->answerCheck(
        unexpected(QStringLiteral("line 3: syntax error: unexpected end of file"))));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_EQ(status(broken), QStringLiteral("line 3: syntax error: unexpected end of file"));
    EXPECT_EQ(broken->text(), QStringLiteral("if true; then\n  echo   hi\n"));
    // A failed check leaves the text untouched and the document unedited, since a shell script is
    // never rewritten.
    EXPECT_FALSE(broken->isDocumentEdited());

    // Only the last build's answer counts.
    write(path("ok.sh"), "echo   hi\n");
    Document* fine = documents.openDocument(path("ok.sh"), true);
    // Opening asked for one check and buildScript asks for a second. Broken's answered check is
    // gone, so both remaining ones belong to fine, and index 0 is a Shell check from the .sh
    // extension.
    editor(fine)->buildScript();
    ASSERT_EQ(platform.scriptTasks->checks.size(), 2u);
    EXPECT_EQ(platform.scriptTasks->checks[0].kind, ScriptKind::Shell);
    // Answers go out in the order the checks were asked. The first answer belongs to the older
    // check, so it is dropped and the status stays Checking….
    ASSERT_TRUE(platform.scriptTasks->answerCheck(unexpected(QStringLiteral("stale"))));
    EXPECT_EQ(status(fine), QStringLiteral("Checking…"));
    // An empty result is a success, which gives the no-syntax-errors status. The text still keeps
    // its three spaces.
    ASSERT_TRUE(platform.scriptTasks->answerCheck({}));
    EXPECT_EQ(status(fine), QStringLiteral("The shell found no syntax errors."));
    EXPECT_EQ(fine->text(), QStringLiteral("echo   hi\n"));

    // An answer for an editor that has closed goes nowhere.
    editor(fine)->buildScript();
    ASSERT_TRUE(documents.closeDocument(fine));
    // The editor is destroyed through posted deferred deletes. Flushing them here makes sure it is
    // gone before the answer arrives.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(platform.scriptTasks->answerCheck({}));
}

TEST_F(ScriptEditorTest, TheFirstSaveAsksWhereInTheScriptsFolderAndWritesTheExactBytes)
{
    Document* document = documents.newDocument();
    // With a non-breaking space, as typed with AltGr on some keyboards: written as it is.
    const QString script
        = QStringLiteral("display notification \"Grüße —\u00a0bis gleich\" with title \"Backup\"");
    text(document)->setPlainText(script);
    platform.savePanel->answers.push_back(path("Greeting.scpt"));
    // The untitled document has no path, so saveDocument shows the panel once and writes to the
    // queued answer.
    ASSERT_TRUE(documents.saveDocument(document));

    ASSERT_EQ(platform.savePanel->shown.size(), 1u);
    const SavePanelSetup& panel = platform.savePanel->shown[0];
    EXPECT_EQ(panel.title, QStringLiteral("Save Script"));
    // The panel opens in the scripts folder, offers Untitled as the name, may not create folders,
    // and lists scpt first because the document is in the default language.
    EXPECT_EQ(panel.directory, folder());
    EXPECT_EQ(panel.nameFieldStringValue, QStringLiteral("Untitled"));
    EXPECT_FALSE(panel.canCreateDirectories);
    EXPECT_THAT(panel.allowedFileTypes, ElementsAre("scpt", "bash", "sh"));
    // The bytes on disk are the UTF-8 of the editor text, including the non-breaking space.
    EXPECT_EQ(read(path("Greeting.scpt")), script.toUtf8());
    EXPECT_EQ(document->displayName(), QStringLiteral("Greeting.scpt"));
    EXPECT_FALSE(document->isDocumentEdited());

    ASSERT_TRUE(documents.closeDocument(document));
    // After the reopen, the document has a path, so the second save writes there directly and
    // shown stays at one panel.
    Document* reopened = documents.openDocument(path("Greeting.scpt"), true);
    EXPECT_EQ(editor(reopened)->text(), script);
    // A later save goes to the same file without asking.
    text(reopened)->setPlainText(script + QStringLiteral("\nlog \"again\""));
    ASSERT_TRUE(documents.saveDocument(reopened));
    EXPECT_EQ(platform.savePanel->shown.size(), 1u);
    EXPECT_EQ(read(path("Greeting.scpt")), (script + QStringLiteral("\nlog \"again\"")).toUtf8());
}

TEST_F(ScriptEditorTest, TheFirstSaveMakesTheScriptsFolderWhenItIsMissing)
{
    // The folder is removed first. The panel still opens on its path, and the save creates it.
    QDir(folder()).removeRecursively();
    Document* document = documents.newDocument();
    text(document)->setPlainText(QStringLiteral("log \"x\""));
    platform.savePanel->answers.push_back(path("First.scpt"));
    ASSERT_TRUE(documents.saveDocument(document));
    ASSERT_EQ(platform.savePanel->shown.size(), 1u);
    EXPECT_EQ(platform.savePanel->shown[0].directory, folder());
    EXPECT_TRUE(QFileInfo(folder()).isDir());
    EXPECT_EQ(read(path("First.scpt")), QByteArray("log \"x\""));
}

TEST_F(ScriptEditorTest, TheLanguageDecidesBuildRunAndTheTypeOfferedFirstFromTheStart)
{
    Document* first = documents.newDocument();
    Document* second = documents.newDocument();
    // Untitled names count up, so the second new document is Untitled 2.
    EXPECT_EQ(second->displayName(), QStringLiteral("Untitled 2"));
    choose(second, "Bash");
    EXPECT_EQ(second->windowController()->language(), ScriptLanguage::Bash);
    // prepareSavePanel lists the current language's extension first: scpt for the default
    // language, and bash once Bash is chosen.
    EXPECT_EQ(first->prepareSavePanel().allowedFileTypes.first(), QStringLiteral("scpt"));
    EXPECT_EQ(second->prepareSavePanel().allowedFileTypes.first(), QStringLiteral("bash"));

    // Built as a shell script, not as the command language ("Unknown token").
    type(text(second), QStringLiteral("for f in *; do echo \"$f\"; done"));
    QTest::mouseClick(editor(second)->buildButton(), Qt::LeftButton);
    // Build on a Bash document sends a background check of kind Bash with the exact typed bytes,
    // instead of parsing it as the command language.
    ASSERT_EQ(platform.scriptTasks->checks.size(), 1u);
    EXPECT_EQ(platform.scriptTasks->checks[0].kind, ScriptKind::Bash);
    EXPECT_EQ(platform.scriptTasks->checks[0].text, QByteArray("for f in *; do echo \"$f\"; done"));
    second->windowController()->runItem()->trigger();
    ASSERT_EQ(platform.scriptTasks->executed.size(), 1u);
    // Run on an unsaved Bash document executes a file named after the document, with the .bash
    // extension.
    EXPECT_TRUE(platform.scriptTasks->executed[0].endsWith(QStringLiteral("/Untitled 2.bash")));

    // Quillet has no JavaScript: Build and Run say so and do nothing.
    choose(first, "JavaScript");
    // With the JavaScript item chosen, Build only writes a status naming the supported kinds. Run
    // starts nothing, as the unchanged executed and checks counts show.
    type(text(first), QStringLiteral("console.log(1)"));
    QTest::mouseClick(editor(first)->buildButton(), Qt::LeftButton);
    EXPECT_THAT(status(first).toStdString(), HasSubstr("AppleScript and shell scripts only"));
    first->windowController()->runItem()->trigger();
    EXPECT_EQ(platform.scriptTasks->executed.size(), 1u);
    EXPECT_EQ(platform.scriptTasks->checks.size(), 1u);

    // A saved file's kind sets the language.
    platform.savePanel->answers.push_back(path("Tidy.sh"));
    // Saving under Tidy.sh sets the kind to Shell from the extension, though the menu had said
    // Bash.
    ASSERT_TRUE(documents.saveDocument(second));
    EXPECT_EQ(second->windowController()->kind(), ScriptKind::Shell);
    write(path("Clean.scpt"), "log \"c\"");
    // Opening a .scpt file sets the command language from the extension.
    Document* opened = documents.openDocument(path("Clean.scpt"), true);
    EXPECT_EQ(opened->windowController()->language(), ScriptLanguage::AppleScript);
}

TEST_F(ScriptEditorTest, ClosingAnEditedScriptAsksToSaveDiscardOrCancel)
{
    Document* document = documents.newDocument();
    // keyClicks edits the text, which marks the window modified, so each close below goes through
    // the unsaved-changes alert.
    QTest::keyClicks(text(document), QStringLiteral("log \"x\""));
    EXPECT_TRUE(document->windowController()->window()->isWindowModified());
    // Answered with button(2): the close is refused, the document stays listed and the window
    // stays visible.
    platform.alerts->respond(button(2));
    document->windowController()->window()->close();
    EXPECT_EQ(documents.documents().size(), 1u);
    EXPECT_TRUE(document->windowController()->window()->isVisible());

    // Answered with button(1): the document closes without any save panel. Both closes showed an
    // alert naming Untitled.
    platform.alerts->respond(button(1));
    document->windowController()->window()->close();
    EXPECT_THAT(documents.documents(), IsEmpty());
    EXPECT_THAT(platform.savePanel->shown, IsEmpty());
    EXPECT_EQ(platform.alerts->shown.size(), 2u);
    EXPECT_TRUE(platform.alerts->shown[0].messageText.contains(QStringLiteral("Untitled")));
}

// A file that another program changed since Quillet opened it is not overwritten in silence: Save asks,
// Cancel keeps the other program's text, Save Anyway writes the editor's; after that, saves ask nothing.
TEST_F(ScriptEditorTest, SavingOverAFileAnotherProgramChangedAsksFirst)
{
    // The file is rewritten after opening, and its modification time is moved 5 seconds ahead so
    // it is sure to differ from the time seen when the file was opened.
    const QString file = path("Shared.sh");
    write(file, "echo one\n");
    Document* document = documents.openDocument(file, true);
    ASSERT_TRUE(document);
    write(file, "echo theirs, longer\n");
    QFile changed(file);
    ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
    changed.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    changed.close();
    // The cursor moves to the end first, so the editor text becomes the opened line followed by
    // echo two.
    text(document)->moveCursor(QTextCursor::End);
    type(text(document), QStringLiteral("echo two\n"));

    platform.alerts->respond(button(1)); // Cancel
    // Cancel makes saveDocument return false. The other program's bytes stay on disk, and the
    // document is still edited.
    EXPECT_FALSE(documents.saveDocument(document));
    ASSERT_EQ(platform.alerts->shown.size(), 1u);
    EXPECT_TRUE(platform.alerts->shown[0].messageText.contains(QStringLiteral("“Shared.sh”")));
    EXPECT_EQ(read(file), QByteArray("echo theirs, longer\n"));
    EXPECT_TRUE(document->isDocumentEdited());

    platform.alerts->respond(button(0)); // Save Anyway
    // Save Anyway writes the editor text over the file.
    EXPECT_TRUE(documents.saveDocument(document));
    EXPECT_EQ(read(file), QByteArray("echo one\necho two\n"));

    type(text(document), QStringLiteral("echo three\n"));
    // The alert count stays at two, so the save after the overwrite asks nothing.
    EXPECT_TRUE(documents.saveDocument(document));
    EXPECT_EQ(platform.alerts->shown.size(), 2u);
}

TEST_F(ScriptEditorTest, AFileThatIsNotUtf8OpensReadOnlyWithANoticeAndIsNeverEmptied)
{
    // The literal is split after the escapes so the e is not read as another hex digit. The size
    // 13 is the byte count without the terminating zero.
    const QByteArray latin1("echo 'Gr\xfc\xdf"
                            "e'\n",
        13);
    write(path("Greet.sh"), latin1);
    Document* document = documents.openDocument(path("Greet.sh"), true);
    ASSERT_TRUE(document);
    // The text is shown decoded, but the view is read-only and shows a notice.
    EXPECT_EQ(text(document)->toPlainText(), QStringLiteral("echo 'Grüße'\n"));
    EXPECT_TRUE(text(document)->isReadOnly());
    EXPECT_FALSE(editor(document)->noticeLine()->isHidden());
    EXPECT_THAT(editor(document)->noticeLine()->text().toStdString(), HasSubstr("not UTF-8"));

    // Typing into the read-only view changes nothing. Save then writes the original bytes back
    // unchanged and clears the edited flag.
    type(text(document), QStringLiteral("x"));
    save(document);
    EXPECT_EQ(read(path("Greet.sh")), latin1);
    EXPECT_FALSE(document->isDocumentEdited());

    // A copy made from it has its bytes too.
    platform.savePanel->answers.push_back(path("Copy.sh"));
    // saveDocumentTo copies the document to the queued path, byte for byte.
    ASSERT_TRUE(documents.saveDocumentTo(document));
    EXPECT_EQ(read(path("Copy.sh")), latin1);
}

TEST_F(ScriptEditorTest, AWorkflowShowsItsRunFileReadOnlyRunsAsItsBundleAndIsSavedOnlyAsAWorkflow)
{
    // A workflow is a folder holding a run file. Opening the folder shows the run file's text.
    write(path("Deploy.workflow/run"), "#!/bin/sh\necho deploy\n");
    Document* workflow = documents.openDocument(path("Deploy.workflow"), true);
    ASSERT_TRUE(workflow);
    EXPECT_EQ(text(workflow)->toPlainText(), QStringLiteral("#!/bin/sh\necho deploy\n"));
    EXPECT_TRUE(text(workflow)->isReadOnly());
    EXPECT_FALSE(editor(workflow)->noticeLine()->isHidden());
    // Build is disabled in both the button and the menu, and the save panel offers only workflow.
    EXPECT_FALSE(editor(workflow)->buildButton()->isEnabled());
    EXPECT_FALSE(workflow->windowController()->buildItem()->isEnabled());
    EXPECT_THAT(workflow->prepareSavePanel().allowedFileTypes, ElementsAre("workflow"));

    type(text(workflow), QStringLiteral("lost?"));
    // The view is read-only, so typing does not mark the document edited.
    EXPECT_FALSE(workflow->isDocumentEdited());
    workflow->windowController()->runItem()->trigger();
    ASSERT_EQ(platform.scriptTasks->executed.size(), 1u);
    // Run executes the bundle's folder path, not the run file inside it.
    EXPECT_EQ(platform.scriptTasks->executed[0], path("Deploy.workflow"));
    EXPECT_EQ(status(workflow), QStringLiteral("The script is running."));

    Document* untitled = documents.newDocument();
    // A new untitled document's save panel never offers workflow.
    EXPECT_THAT(untitled->prepareSavePanel().allowedFileTypes, testing::Not(testing::Contains("workflow")));
}

TEST_F(ScriptEditorTest, ABundleSavedOverAnotherReplacesItWhole)
{
    // The source bundle lies outside the scripts folder and holds an executable run file and a
    // binary file. A bundle with the same name already in the scripts folder has a different run
    // file and an extra stale file.
    QTemporaryDir elsewhere;
    write(elsewhere.filePath(QStringLiteral("Deploy.workflow/run")), "#!/bin/sh\necho deploy\n");
    // The explicit size 3 keeps the leading zero byte, which would otherwise end the literal.
    write(elsewhere.filePath(QStringLiteral("Deploy.workflow/Contents/info.bin")),
        QByteArray("\x00\x01\x02", 3));
    QFile(elsewhere.filePath(QStringLiteral("Deploy.workflow/run")))
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    write(path("Deploy.workflow/run"), "#!/bin/sh\necho old\n");
    write(path("Deploy.workflow/Contents/stale.txt"), "from the old bundle");

    Document* bundle = documents.openDocument(elsewhere.filePath(QStringLiteral("Deploy.workflow")), false);
    ASSERT_TRUE(bundle);
    platform.savePanel->answers.push_back(path("Deploy.workflow"));
    // saveDocumentTo onto the existing bundle replaces it whole: both files are copied and run
    // keeps its execute bit.
    ASSERT_TRUE(documents.saveDocumentTo(bundle));
    EXPECT_EQ(read(path("Deploy.workflow/run")), QByteArray("#!/bin/sh\necho deploy\n"));
    EXPECT_EQ(read(path("Deploy.workflow/Contents/info.bin")), QByteArray("\x00\x01\x02", 3));
    EXPECT_TRUE(QFileInfo(path("Deploy.workflow/run")).isExecutable());
    // stale.txt must be gone. The listing below counts hidden entries too, so any temporary copy
    // left beside the bundle would fail it.
    EXPECT_FALSE(QFileInfo::exists(path("Deploy.workflow/Contents/stale.txt")));
    // Nothing is left beside it.
    EXPECT_THAT(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        ElementsAre("Deploy.workflow"));
    // Save To writes a copy, so the document's own path stays the source bundle.
    EXPECT_EQ(bundle->filePath(), elsewhere.filePath(QStringLiteral("Deploy.workflow")));

    write(elsewhere.filePath(QStringLiteral("notes.txt")), "x");
    // A .txt file is no script kind, so openDocument returns null.
    EXPECT_EQ(documents.openDocument(elsewhere.filePath(QStringLiteral("notes.txt")), true), nullptr);
}

TEST_F(ScriptEditorTest, RunAsksBeforeAPowerCommandAndItsFileGoesWhenTheRunEnds)
{
    Document* document = documents.newDocument();
    // The text contains a shut down command, so Run first shows an alert that names it.
    const QString script = QStringLiteral("tell application \"System Events\" to shut down");
    text(document)->setPlainText(script);
    // button(1) declines, so nothing is executed.
    platform.alerts->respond(button(1));
    document->windowController()->runItem()->trigger();
    EXPECT_THAT(platform.scriptTasks->executed, IsEmpty());
    ASSERT_EQ(platform.alerts->shown.size(), 1u);
    EXPECT_TRUE(platform.alerts->shown[0].messageText.contains(QStringLiteral("shut down")));

    // button(0) goes ahead. The text is written to a file named Untitled.scpt in its own folder,
    // and that file is executed.
    platform.alerts->respond(button(0));
    document->windowController()->runItem()->trigger();
    ASSERT_EQ(platform.scriptTasks->executed.size(), 1u);
    const QString first = platform.scriptTasks->executed[0];
    EXPECT_TRUE(first.endsWith(QStringLiteral("/Untitled.scpt")));
    EXPECT_EQ(read(first), script.toUtf8());
    // Nothing ran for real: the fake has it, and the power actions were not touched.
    EXPECT_THAT(platform.powerActions->performed, IsEmpty());

    // end(0) finishes the first recorded run, and the whole folder holding its file is removed,
    // not only the file.
    platform.scriptTasks->end(0);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(first).absolutePath()));

    // A run that outlasts its editor loses its file when the editor goes.
    platform.alerts->respond(button(0));
    document->windowController()->runItem()->trigger();
    ASSERT_EQ(platform.scriptTasks->executed.size(), 2u);
    const QString second = platform.scriptTasks->executed[1];
    EXPECT_TRUE(QFileInfo::exists(second));
    // Clearing the edited flag lets the close go through without an alert. Once the deferred
    // deletes run, the second run's folder is gone even though that run has not ended.
    document->setDocumentEdited(false);
    ASSERT_TRUE(documents.closeDocument(document));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(second).absolutePath()));
    // The run is ended only after its folder is already gone.
    platform.scriptTasks->end(1);
}

TEST_F(ScriptEditorTest, TheExampleScriptsBuild)
{
    QDir examples(QStringLiteral(QUILLET_EXAMPLES));
    // The patterns cover every script kind the editor handles, including workflow folders.
    const QStringList names = examples.entryList({ QStringLiteral("*.scpt"), QStringLiteral("*.bash"),
        QStringLiteral("*.sh"), QStringLiteral("*.workflow") });
    // At least four examples must be found, so an empty or misnamed folder fails instead of
    // passing with no cases.
    EXPECT_GE(names.size(), 4);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // ofName gives an empty optional for an unknown extension, which fails that example.
        const auto kind = ScriptKinds::ofName(name);
        ASSERT_TRUE(kind);
        // A workflow is checked through its run file.
        const QString file = *kind == ScriptKind::Workflow ? examples.filePath(name + QStringLiteral("/run"))
                                                           : examples.filePath(name);
        // Shell kinds must be executable and are parsed with -n, which reads the script without
        // running it. Only command-language examples go through the editor's Build.
        if (*kind != ScriptKind::AppleScript) {
            EXPECT_TRUE(QFileInfo(file).isExecutable());
            const QString shell
                = *kind == ScriptKind::Bash ? QStringLiteral("/bin/bash") : QStringLiteral("/bin/sh");
            EXPECT_EQ(QProcess::execute(shell, { QStringLiteral("-n"), file }), 0);
            continue;
        }
        Document* document = documents.openDocument(file, true);
        ASSERT_TRUE(document);
        editor(document)->buildScript();
        EXPECT_EQ(status(document), QStringLiteral("Build succeeded."));
    }
}
