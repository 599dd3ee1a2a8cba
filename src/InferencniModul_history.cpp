#include "InferencniModul_history.h"

namespace InferencniModul {

void BoardHistory::keep_shown(const BazeDat::Board &shown)
{
    Entry &entry = boards[current];
    if (entry.board != shown)
        entry = {shown, std::nullopt};
}

void BoardHistory::record(const BazeDat::Board &before, const BazeDat::Board &after,
                          std::optional<CollectionPlace> place)
{
    if (boards.empty()) {
        boards.push_back({before, std::nullopt});
        current = 0;
    } else {
        boards.resize(current + 1);
        keep_shown(before);
    }
    if (before == after) {
        boards[current].place = place;
        return;
    }
    boards.push_back({after, place});
    while (boards.size() > capacity)
        boards.pop_front();
    current = boards.size() - 1;
}

std::optional<BoardHistory::Entry> BoardHistory::undo(const BazeDat::Board &shown)
{
    // Boards equal to the shown one are passed over: going to them would
    // look like nothing happened.
    std::size_t target = current;
    while (target > 0 && boards[target - 1].board == shown)
        --target;
    if (target == 0)
        return std::nullopt;
    keep_shown(shown);
    current = target - 1;
    return boards[current];
}

std::optional<BoardHistory::Entry> BoardHistory::redo(const BazeDat::Board &shown)
{
    std::size_t target = current;
    while (target + 1 < boards.size() && boards[target + 1].board == shown)
        ++target;
    if (target + 1 >= boards.size())
        return std::nullopt;
    keep_shown(shown);
    current = target + 1;
    return boards[current];
}

} // namespace InferencniModul
