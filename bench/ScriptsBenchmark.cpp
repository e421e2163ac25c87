#include "BenchPlatform.h"
#include "applescript/AppleScript.h"
#include "applescript/AppleScriptColoring.h"
#include "scripts/AppleScriptDocument.h"
#include "scripts/DocumentController.h"
#include "scripts/ScriptEditorViewController.h"
#include "scripts/ScriptEditorWindowController.h"
#include "scripts/ScriptUrl.h"
#include "scripts/ScriptsUi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStringTokenizer>
#include <QUrl>

#include <benchmark/benchmark.h>

namespace {

constexpr int mebibyte = 1024 * 1024;

// A script of about `bytes` bytes that Build reformats: one statement in one line, or `lines`
// statements with a tell block around every tenth, all with spacing that Build takes out.
QString unformattedScript(int bytes, int lines)
{
    if (lines == 1)
        return QStringLiteral("log   \"") + QString(bytes - 9, QLatin1Char('x')) + QStringLiteral("\"");
    QString text;
    text.reserve(bytes);
    const int padding = bytes / lines - 16;
    for (int line = 0; line < lines; ++line) {
        if (line % 10 == 0)
            text += QStringLiteral("tell  app \"F\"\n");
        else if (line % 10 == 9)
            text += QStringLiteral("end\n");
        else
            text += QStringLiteral("log   \"") + QString(padding, QLatin1Char('y')) + QStringLiteral("\"\n");
    }
    return text;
}

// What Build itself does with the text: compile it, format it, and colour every line of the result
// (the ranges that the editor's highlighter sets).
void FormatAndColour(benchmark::State& state)
{
    const QString script = unformattedScript(mebibyte, int(state.range(0)));
    for (auto _ : state) {
        AppleScript compiled(script);
        if (!compiled.compile())
            state.SkipWithError("the script did not compile");
        const QString formatted = compiled.formattedSource();
        AppleScriptColoring::State coloring = 0;
        size_t ranges = 0;
        for (const QStringView line : QStringTokenizer(formatted, u'\n'))
            ranges += AppleScriptColoring::line(line.toString(), &coloring).size();
        benchmark::DoNotOptimize(ranges);
    }
    state.SetBytesProcessed(state.iterations() * script.size());
}
BENCHMARK(FormatAndColour)->ArgName("lines")->Arg(1)->Arg(20000)->Unit(benchmark::kMillisecond);

// The Build button in a shown editor: the above, and the editor taking in the new text, the
// highlighter setting its formats and Qt laying out the line the cursor is on; then the first paint.
void EditorBuild(benchmark::State& state)
{
    BenchPlatform platform;
    AppleScriptDocument document;
    document.windowController()->showWindow();
    // Mapped, so that it paints.
    QApplication::processEvents();
    ScriptEditorViewController* editor = document.windowController()->viewController();
    const QString script = unformattedScript(int(state.range(0)), int(state.range(1)));
    double painting = 0;
    for (auto _ : state) {
        state.PauseTiming();
        document.setText(script);
        editor->scriptContent()->viewport()->repaint();
        state.ResumeTiming();
        editor->buildScript();
        state.PauseTiming();
        QElapsedTimer paint;
        paint.start();
        editor->scriptContent()->viewport()->repaint();
        painting += double(paint.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    if (editor->statusLine()->text() != QLatin1String("Build succeeded."))
        state.SkipWithError("the script did not build");
    state.counters["first_paint_ms"] = painting / double(state.iterations());
}
BENCHMARK(EditorBuild)
    ->ArgNames({ "bytes", "lines" })
    ->Args({ mebibyte, 1 })
    ->Args({ mebibyte, 20000 })
    ->Args({ int(ScriptUrl::maximumTextBytes), 1 })
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// A quillet: link of one line of the given size: decoded, a new editor window, built, coloured and
// painted. The largest size that stays within a fifth of a second is the links' limit.
void OpenLink(benchmark::State& state)
{
    BenchPlatform platform;
    DocumentController documents;
    const QString url = QStringLiteral("quillet:?a=1&name=Big&script=")
        + QString::fromLatin1(QUrl::toPercentEncoding(unformattedScript(int(state.range(0)), 1)));
    for (auto _ : state) {
        ScriptsUi::openScriptFromUrl(url);
        // Until it has been painted.
        QApplication::processEvents();
        state.PauseTiming();
        documents.documents().back()->setDocumentEdited(false);
        documents.closeDocument(documents.documents().back().get());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (!documents.documents().empty())
        state.SkipWithError("a window stayed open");
}
BENCHMARK(OpenLink)
    ->ArgName("bytes")
    ->Arg(64 * 1024)
    ->Arg(128 * 1024)
    ->Arg(256 * 1024)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
