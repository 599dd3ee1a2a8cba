#include "InferencniModul_game.h"

namespace InferencniModul {

using BazeDat::Board;
using BazeDat::NUMBER_OF_TILES;
using BazeZnalosti::CandidateList;
using BazeZnalosti::FieldSet;

namespace {

CandidateList without(CandidateList list, int digit)
{
    return CandidateList::fromMask(static_cast<std::uint16_t>(list.mask() & ~(1U << (digit - 1))));
}

CandidateList toggled(CandidateList list, int digit)
{
    return CandidateList::fromMask(static_cast<std::uint16_t>(list.mask() ^ (1U << (digit - 1))));
}

} // namespace

Game::Game(const Board &givens, const Board &solution) : puzzle(givens), solved(solution) {}

bool Game::is_given(int field) const
{
    return field >= 0 && field < NUMBER_OF_TILES && puzzle[static_cast<std::size_t>(field)] != 0;
}

bool Game::is_open(int field) const { return field >= 0 && field < NUMBER_OF_TILES && !is_given(field); }

int Game::entry(int field) const { return is_open(field) ? at(field).entry : 0; }

CandidateList Game::notes(int field) const { return is_open(field) ? at(field).notes : CandidateList(); }

Board Game::board() const
{
    Board shown = puzzle;
    for (int field = 0; field < NUMBER_OF_TILES; ++field)
        if (!is_given(field))
            shown[static_cast<std::size_t>(field)] = at(field).entry;
    return shown;
}

std::vector<int> Game::enter(int field, int digit)
{
    if (!is_open(field) || (digit != 0 && !BazeDat::is_digit(digit)))
        return {};
    const Field before = at(field);
    // An entry takes the field's notes away; erasing empties the field.
    const Field after{digit, CandidateList()};
    if (after == before)
        return {};
    Move move{{field, before, after}};
    if (digit != 0 && remove_notes_automatically)
        for (int peer : BazeZnalosti::peers_of(field)) {
            const Field &other = at(peer);
            if (!is_given(peer) && other.notes.contains(digit))
                move.push_back({peer, other, {other.entry, without(other.notes, digit)}});
        }
    return play(std::move(move));
}

std::vector<int> Game::toggle_note(int field, int digit)
{
    if (!is_open(field) || !BazeDat::is_digit(digit) || at(field).entry != 0)
        return {};
    const Field before = at(field);
    return play({{field, before, {0, toggled(before.notes, digit)}}});
}

std::vector<int> Game::fill_notes()
{
    const BazeZnalosti::CandidateBoard candidates = BazeZnalosti::candidates_of(board());
    Move move;
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        const Field &before = at(field);
        if (is_given(field) || before.entry != 0)
            continue;
        const CandidateList filled = candidates[static_cast<std::size_t>(field)];
        if (filled != before.notes)
            move.push_back({field, before, {0, filled}});
    }
    return play(std::move(move));
}

void Game::restore(const Fields &kept)
{
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        const Field &state = kept[static_cast<std::size_t>(field)];
        if (is_given(field))
            set(field, Field());
        else if (BazeDat::is_digit(state.entry))
            set(field, {state.entry, CandidateList()});
        else
            set(field, {0, state.notes});
    }
    moves.clear();
    done = 0;
}

std::vector<int> Game::play(Move move)
{
    if (move.empty())
        return {};
    std::vector<int> changed;
    for (const Change &change : move) {
        set(change.field, change.after);
        changed.push_back(change.field);
    }
    moves.resize(done);
    moves.push_back(std::move(move));
    while (moves.size() > capacity)
        moves.pop_front();
    done = moves.size();
    return changed;
}

std::vector<int> Game::undo()
{
    if (!can_undo())
        return {};
    const Move &move = moves[--done];
    std::vector<int> changed;
    for (auto change = move.rbegin(); change != move.rend(); ++change) {
        set(change->field, change->before);
        changed.push_back(change->field);
    }
    return changed;
}

std::vector<int> Game::redo()
{
    if (!can_redo())
        return {};
    const Move &move = moves[done++];
    std::vector<int> changed;
    for (const Change &change : move) {
        set(change.field, change.after);
        changed.push_back(change.field);
    }
    return changed;
}

FieldSet Game::entries() const
{
    FieldSet set;
    for (int field = 0; field < NUMBER_OF_TILES; ++field)
        set[static_cast<std::size_t>(field)] = entry(field) != 0;
    return set;
}

FieldSet Game::wrong_entries() const
{
    FieldSet set;
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        const int digit = entry(field);
        set[static_cast<std::size_t>(field)] = digit != 0 && digit != solved[static_cast<std::size_t>(field)];
    }
    return set;
}

FieldSet Game::notes_without_solution() const
{
    FieldSet set;
    for (int field = 0; field < NUMBER_OF_TILES; ++field) {
        const CandidateList list = notes(field);
        set[static_cast<std::size_t>(field)] = entry(field) == 0 && !list.empty()
            && !list.contains(solved[static_cast<std::size_t>(field)]);
    }
    return set;
}

bool Game::is_solved() const { return board() == solved; }

} // namespace InferencniModul
