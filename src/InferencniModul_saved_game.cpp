#include "InferencniModul_saved_game.h"

namespace InferencniModul {

using BazeZnalosti::CandidateList;

SdkPuzzle saved_game(const Game &game)
{
    SdkPuzzle saved;
    saved.puzzle = game.givens();
    saved.state = game.board();
    PencilMarks marks{};
    for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field)
        marks[static_cast<std::size_t>(field)] = game.notes(field).mask();
    saved.pencil_marks = marks;
    return saved;
}

bool is_saved_game(const SdkPuzzle &puzzle) { return puzzle.state || puzzle.pencil_marks; }

void restore_game(Game &game, const SdkPuzzle &saved)
{
    Game::Fields fields{};
    for (std::size_t field = 0; field < fields.size(); ++field) {
        if (saved.state)
            fields[field].entry = (*saved.state)[field];
        if (saved.pencil_marks)
            fields[field].notes =
                CandidateList::fromMask(static_cast<std::uint16_t>((*saved.pencil_marks)[field] & 0x1ff));
    }
    game.restore(fields);
}

} // namespace InferencniModul
