#ifndef INFERENCNIMODUL_HISTORY_H
#define INFERENCNIMODUL_HISTORY_H

// The undo history of the board's whole-board changes: every load, paste,
// generated puzzle, move through a collection and RESET that replaces what
// the cells show. It needs no window, so it is tested on its own;
// InferencniModul.h, the module's public face, includes this header.
//
// Digits typed into single cells are no steps of their own (each cell keeps
// its own undo of them). They are kept with the steps instead: the board as
// it stands when the next whole-board change comes, or when the user goes
// back or forward, is what going forward or back again brings back, so no
// typed digit is lost by going back and forth.

#include "BazeDat.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace InferencniModul {

class BoardHistory
{
public:
    // The boards kept at most; the oldest go first.
    static constexpr std::size_t capacity = 1000;

    // The cells showed `before` and now show `after`. Steps undone earlier
    // can no longer be redone, as in any editor. A change that changes
    // nothing is no step.
    void record(const BazeDat::Board &before, const BazeDat::Board &after);

    // The board to show in place of `shown`, which the cells show now and
    // which redo (or undo) then brings back; nothing when there is no board
    // to go to that differs from it, and then nothing changes.
    std::optional<BazeDat::Board> undo(const BazeDat::Board &shown);
    std::optional<BazeDat::Board> redo(const BazeDat::Board &shown);

    bool can_undo() const { return current > 0; }
    bool can_redo() const { return current + 1 < boards.size(); }

private:
    std::deque<BazeDat::Board> boards;
    // The place in boards of the board the cells show (or showed, before
    // the user typed into them).
    std::size_t current = 0;
};

} // namespace InferencniModul

#endif // INFERENCNIMODUL_HISTORY_H
