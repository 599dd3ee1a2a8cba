#ifndef INFERENCNIMODUL_HISTORY_H
#define INFERENCNIMODUL_HISTORY_H

// Public face of the inference module (InferencniModul.h includes it): the
// undo history of the board's whole-board changes, every load, paste,
// generated puzzle, move through a collection and RESET that replaces what
// the cells show. It needs no window, so it is tested on its own.
//
// Digits typed into single cells are no steps of their own (each cell keeps
// its own undo of them). They are kept with the steps instead: the board as
// it stands when the next whole-board change comes, or when the user goes
// back or forward, is what going forward or back again brings back, so no
// typed digit is lost by going back and forth.

#include "BazeDat.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

namespace InferencniModul {

// Where a board came from when it is one puzzle of a collection: the
// collection, numbered by whoever opens collections, and the puzzle's index
// in it.
struct CollectionPlace
{
    std::uint64_t collection = 0;
    std::size_t index = 0;

    bool operator==(const CollectionPlace &other) const
    {
        return collection == other.collection && index == other.index;
    }
};

class BoardHistory
{
public:
    // The boards kept at most; the oldest go first.
    static constexpr std::size_t capacity = 1000;

    // A board of the history, and its place in a collection if it is one of
    // its puzzles.
    struct Entry
    {
        BazeDat::Board board{};
        std::optional<CollectionPlace> place;
    };

    // The cells showed `before` and now show `after`, which is the puzzle at
    // place when it has one. Steps undone earlier can no longer be redone,
    // as in any editor. A change that changes nothing is no step; it only
    // gives the board its new place. `before` keeps the place of the board
    // it was recorded as only while nothing was typed over it.
    void record(const BazeDat::Board &before, const BazeDat::Board &after,
                std::optional<CollectionPlace> place = std::nullopt);

    // The board to show in place of `shown`, which the cells show now and
    // which redo (or undo) then brings back; nothing when there is no board
    // to go to that differs from it, and then nothing changes.
    std::optional<Entry> undo(const BazeDat::Board &shown);
    std::optional<Entry> redo(const BazeDat::Board &shown);

    bool can_undo() const { return current > 0; }
    bool can_redo() const { return current + 1 < boards.size(); }
    // The board the cells showed when it was last recorded or gone to;
    // nothing before the first step.
    const Entry *current_entry() const { return boards.empty() ? nullptr : &boards[current]; }

private:
    // The shown board kept at the current place, its place kept only while
    // it is still the board recorded there.
    void keep_shown(const BazeDat::Board &shown);

    std::deque<Entry> boards;
    // The place in boards of the board the cells show (or showed, before
    // the user typed into them).
    std::size_t current = 0;
};

} // namespace InferencniModul

#endif // INFERENCNIMODUL_HISTORY_H
