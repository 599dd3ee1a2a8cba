#include "InferencniModul_history.h"

namespace InferencniModul {

void BoardHistory::record(const BazeDat::Board &before, const BazeDat::Board &after)
{
    if (before == after)
        return;
    if (boards.empty())
        boards.push_back(before);
    else {
        boards.resize(current + 1);
        boards[current] = before;
    }
    boards.push_back(after);
    while (boards.size() > capacity)
        boards.pop_front();
    current = boards.size() - 1;
}

std::optional<BazeDat::Board> BoardHistory::undo(const BazeDat::Board &shown)
{
    // Boards equal to the shown one are passed over: going to them would
    // look like nothing happened.
    std::size_t target = current;
    while (target > 0 && boards[target - 1] == shown)
        --target;
    if (target == 0)
        return std::nullopt;
    boards[current] = shown;
    current = target - 1;
    return boards[current];
}

std::optional<BazeDat::Board> BoardHistory::redo(const BazeDat::Board &shown)
{
    std::size_t target = current;
    while (target + 1 < boards.size() && boards[target + 1] == shown)
        ++target;
    if (target + 1 >= boards.size())
        return std::nullopt;
    boards[current] = shown;
    current = target + 1;
    return boards[current];
}

} // namespace InferencniModul
