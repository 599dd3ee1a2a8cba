#ifndef INFERENCNIMODUL_GAME_H
#define INFERENCNIMODUL_GAME_H

// Public face of the inference module (InferencniModul.h includes it): a
// puzzle played on the board. The givens stay as the puzzle has them; the
// player's own digits (entries) and pencil marks (notes) are kept apart from
// them, each field holding either an entry or notes, and are checked against
// the puzzle's one solution. Every move (an entry, a note, the notes filled
// in) is one step of the game's own undo history, together with the notes it
// took away elsewhere. It needs no window, so it is tested on its own.

#include "BazeDat.h"
#include "BazeZnalosti.h"

#include <array>
#include <cstddef>
#include <deque>
#include <vector>

namespace InferencniModul {

class Game
{
public:
    // The moves kept at most for undo; the oldest go first.
    static constexpr std::size_t capacity = 10000;

    // Expects givens without a clash whose one solution is solution.
    Game(const BazeDat::Board &givens, const BazeDat::Board &solution);

    const BazeDat::Board &givens() const { return puzzle; }
    const BazeDat::Board &solution() const { return solved; }
    bool is_given(int field) const;
    // The player's digit in the field, 0 for none (and for a given).
    int entry(int field) const;
    BazeZnalosti::CandidateList notes(int field) const;
    // The givens and the entries, 0 where neither is.
    BazeDat::Board board() const;

    // A digit typed into the field, 0 to erase: a field with an entry loses
    // it, an empty one its notes. An entry takes the place of the field's
    // notes, and while remove_notes_automatically holds it takes its digit
    // out of the notes of its row, column and box. Toggling a note works in
    // a field without an entry; fill_notes gives every such field its
    // candidates on the board of givens and entries.
    // Each returns the fields it changed, and records them as one move;
    // nothing when it changes nothing (on a given, out of range, the same
    // digit again), and then no move is recorded.
    std::vector<int> enter(int field, int digit);
    std::vector<int> toggle_note(int field, int digit);
    std::vector<int> fill_notes();
    bool remove_notes_automatically = true;

    // Each field's digit and notes.
    struct Field
    {
        int entry = 0;
        BazeZnalosti::CandidateList notes;

        bool operator==(const Field &other) const { return entry == other.entry && notes == other.notes; }
        bool operator!=(const Field &other) const { return !(*this == other); }
    };
    using Fields = std::array<Field, BazeDat::NUMBER_OF_TILES>;
    // The fields as a game kept them: the digits and notes of the fields
    // that are no givens, a field's notes only where it has no digit, and
    // nothing to take back or do again.
    void restore(const Fields &kept);

    // The last move taken back or done again; the fields it changes, nothing
    // when there is no move to take back or do again. A new move forgets the
    // moves taken back.
    std::vector<int> undo();
    std::vector<int> redo();
    bool can_undo() const { return done > 0; }
    bool can_redo() const { return done < moves.size(); }

    // The fields with an entry, those whose entry is not the solution's
    // digit, and the fields without an entry whose notes (there are some)
    // lack the solution's digit.
    BazeZnalosti::FieldSet entries() const;
    BazeZnalosti::FieldSet wrong_entries() const;
    BazeZnalosti::FieldSet notes_without_solution() const;
    // Every field holds the solution's digit.
    bool is_solved() const;

private:
    struct Change
    {
        int field = 0;
        Field before;
        Field after;
    };
    using Move = std::vector<Change>;

    bool is_open(int field) const;
    // Sets the fields of the move, records it and returns its fields.
    std::vector<int> play(Move move);
    void set(int field, const Field &state) { fields[static_cast<std::size_t>(field)] = state; }
    const Field &at(int field) const { return fields[static_cast<std::size_t>(field)]; }

    BazeDat::Board puzzle;
    BazeDat::Board solved;
    Fields fields{};
    std::deque<Move> moves;
    // How many of moves are done; the rest were taken back.
    std::size_t done = 0;
};

} // namespace InferencniModul

#endif // INFERENCNIMODUL_GAME_H
