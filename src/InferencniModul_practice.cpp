// Practice: a new puzzle whose person's path needs the technique chosen,
// played up to the step before the first that needs it, so that the hint's
// next step is that technique's. Every step played for the player is a move
// of the game, and Ctrl+Z takes them back to the puzzle's start.

#include "InferencniModul.h"
#include "InferencniModul_long_task.h"

#include <QAction>
#include <QInputDialog>
#include <QRandomGenerator>

#include <algorithm>

namespace InferencniModul {

using BazeZnalosti::Technique;

namespace {

// Every technique a puzzle's path can need, in their order; the search is
// no technique to practise.
std::vector<Technique> techniques_to_practise()
{
    std::vector<Technique> techniques;
    for (int technique = 0; technique < static_cast<int>(Technique::search); ++technique)
        techniques.push_back(static_cast<Technique>(technique));
    return techniques;
}

} // namespace

void MainWindow::practice_asked_action()
{
    if (!is_editing())
        return;
    QStringList names;
    for (const Technique technique : techniques_to_practise())
        names << KomunikacniModul::technique_name(static_cast<int>(technique));
    bool chosen = false;
    const QString name = QInputDialog::getItem(this, KomunikacniModul::practice_dialog_title,
                                               KomunikacniModul::practice_dialog_label, names, 0, false, &chosen);
    const auto place = names.indexOf(name);
    if (!chosen || place < 0)
        return;
    // A number people can read out and type, drawn anew each time.
    practice_technique(techniques_to_practise()[static_cast<std::size_t>(place)],
                       1 + QRandomGenerator::global()->bounded(quint32(999999)));
}

void MainWindow::practice_technique(Technique technique, quint64 number)
{
    if (!is_editing())
        return;
    const QString name = KomunikacniModul::technique_name(static_cast<int>(technique));
    const auto level = static_cast<BazeZnalosti::Level>(BazeZnalosti::tier_of(technique));
    bool cancelled = false;
    std::optional<BazeDat::Board> puzzle;
    {
        LongTask task(this, KomunikacniModul::practice_progress(name), progress_shown_after_ms);
        puzzle = BazeZnalosti::generate_puzzle_with(level, technique, number, [&task, &cancelled] {
            cancelled = !task.keep_going();
            return !cancelled;
        });
    }
    if (!puzzle) {
        if (!cancelled)
            set_status(KomunikacniModul::technique_not_found(name, static_cast<int>(level)));
        return;
    }
    // As a loaded file: the board it replaces can be brought back.
    BazeDat::sudoku = *puzzle;
    replace_board(*puzzle);
    std::optional<Game> game = game_of(*puzzle);
    if (!game)
        return;

    // The notes filled in, then one move per step of the path before the
    // technique's: its digit written, the notes as the path leaves them.
    const BazeZnalosti::HumanPath path = BazeZnalosti::human_path(*puzzle);
    const auto first =
        std::find_if(path.steps.begin(), path.steps.end(),
                     [technique](const BazeZnalosti::HumanStep &step) { return step.technique == technique; });
    const int before = static_cast<int>(first - path.steps.begin());
    for (int step = 1; step <= before + 1; ++step) {
        const BazeZnalosti::CandidateGrid grid = BazeZnalosti::grid_before_step(*puzzle, path, step);
        std::vector<std::pair<int, Game::Field>> fields;
        for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field) {
            const auto at = static_cast<std::size_t>(field);
            fields.push_back(
                {field, {grid.board[at], grid.board[at] != 0 ? BazeZnalosti::CandidateList() : grid.candidates[at]}});
        }
        game->set_fields(fields);
    }
    play_clock.reset();
    ended_game.reset();
    enter_game(std::move(*game));
    set_status(KomunikacniModul::practice_status(name));
    set_note(KomunikacniModul::generated_puzzle_status(number, static_cast<int>(level)));
}

} // namespace InferencniModul
