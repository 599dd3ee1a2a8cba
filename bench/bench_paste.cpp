// A paste into the board, from the key press to what the window shows, as
// the window's handler runs it: the clipboard read, the text judged, then
// the board filled or the reason in the status bar. A frame is 16 ms; a
// paste of any clipboard stays far within one. Run headless on the
// offscreen platform:
//   build/bench/bench_window --benchmark_filter=paste

#include "BazeDat.h"
#include "InferencniModul.h"
#include "boards.h"

#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

using InferencniModul::MainWindow;
using InferencniModul::PastedText;

namespace {

void paste(benchmark::State &state, const QString &text, const QString &expected_note)
{
    MainWindow window;
    QGuiApplication::clipboard()->setText(text);
    for (auto _ : state)
        window.paste_action(40);
    if (window.status_message->text() != expected_note)
        state.SkipWithError("the paste said something else than expected");
    state.counters["characters"] = double(text.size());
    QGuiApplication::clipboard()->clear();
}

// The longest text that is read at all, in its slowest form to refuse: a
// puzzle file's text of nine-piece lines with a piece that is no number at
// its very end, so that every form reads the whole text.
QString longest_refused_text()
{
    QString text;
    const QString row = QStringLiteral("5 3 0 0 7 0 0 0 0\n");
    while (text.size() + row.size() < PastedText::maximum_length)
        text += row;
    text.chop(2);
    text += QLatin1Char('x');
    return text.left(int(PastedText::maximum_length));
}

void BM_paste_100_MB_refused(benchmark::State &state)
{
    paste(state, QString(100 * 1000 * 1000, QLatin1Char('7')),
          QStringLiteral("Sudoku nebylo vloženo: text je na zadání sudoku příliš dlouhý (100000000 znaků)."));
}
BENCHMARK(BM_paste_100_MB_refused)->Unit(benchmark::kMicrosecond);

void BM_paste_longest_text_read(benchmark::State &state)
{
    const QString text = longest_refused_text();
    paste(state, text,
          QStringLiteral("Sudoku nebylo vloženo: na %1. řádku textu je „x“, a to není číslo od 0 do 9.")
              .arg(text.count(QLatin1Char('\n')) + 1));
}
BENCHMARK(BM_paste_longest_text_read)->Unit(benchmark::kMicrosecond);

// A whole puzzle: the 81 cells filled, the clashes looked for, a step of the
// undo history. Pasted over itself after the first time, which fills the
// cells all the same.
void BM_paste_a_puzzle(benchmark::State &state) { paste(state, Boards::format(Boards::sample()), QString()); }
BENCHMARK(BM_paste_a_puzzle)->Unit(benchmark::kMicrosecond);

} // namespace
