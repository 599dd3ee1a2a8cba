#ifndef BAZEZNALOSTI_SEARCH_STATE_H
#define BAZEZNALOSTI_SEARCH_STATE_H

// Private to the knowledge base (tests included): the colouring search's own
// view of the board, which the search, the guard and the questions about a
// puzzle share. The operations the search runs at every step are defined
// here, inline; the rest is in BazeZnalosti_search_state.cpp.

#include "BazeZnalosti.h"
#include "BazeZnalosti_private.h"

#include <array>
#include <cstdint>
#include <vector>

namespace BazeZnalosti {

// A state the search cannot reach while the completion test answers
// exactly. Debug and sanitizer builds stop there, so that a wrong answer
// fails a test instead of quietly turning into a search that may take hours;
// a release build carries on with the plain search, which stays correct.
void impossible_state(const char *what);

// The search keeps, per digit, the set of empty fields whose list holds it,
// and the lengths of all lists as four bit-sliced sets, so that selection and
// the dead-end test are a few whole-set operations. possible_colors, the
// per-field view of the same lists, is written out from them whenever the
// search ends or reports to the observer.
struct Sudoku::SearchState
{
    // An 81-bit set of fields, word 0 for fields 0-63, word 1 for the rest.
    // Kept in one 16-byte vector and always read and written whole, so that
    // the processor never has to join two narrow stores into a wide load.
    using FieldWords = std::uint64_t __attribute__((vector_size(16)));
    struct FieldBits
    {
        FieldWords words = {0, 0};

        FieldBits operator&(FieldBits o) const { return {words & o.words}; }
        FieldBits operator|(FieldBits o) const { return {words | o.words}; }
        FieldBits operator^(FieldBits o) const { return {words ^ o.words}; }
        FieldBits without(FieldBits o) const { return {words & ~o.words}; }
        bool any() const { return (words[0] | words[1]) != 0; }
        int lowest() const { return words[0] ? __builtin_ctzll(words[0]) : 64 + __builtin_ctzll(words[1]); }
        static FieldBits of(int field)
        {
            FieldBits bits;
            bits.words[field >> 6] = std::uint64_t{1} << (field & 63);
            return bits;
        }
    };
    static_assert(BazeDat::NUMBER_OF_TILES <= 128, "a field set is two 64-bit words");

    // What each assignment of this search took from its neighbours, so that
    // undoing it gives back exactly that. Entry k belongs to the record at
    // stack index first_logged + k.
    struct UndoEntry
    {
        int field = -1;
        FieldBits taken;
        CandidateList list;
    };

    static const std::array<FieldBits, BazeDat::NUMBER_OF_TILES> single_field;

    std::array<FieldBits, BazeDat::NUMBER_OF_TILES> neighbour_bits{};
    std::array<std::uint8_t, BazeDat::NUMBER_OF_TILES> values{};
    // fields_with_color[d - 1]: the empty fields whose list holds d.
    std::array<FieldBits, BazeDat::NUMBER_OF_COLORS> fields_with_color{};
    FieldBits empty_fields{};
    // length_bits[k]: the empty fields whose list length has bit k set, so
    // that the lengths of all lists change by whole-set operations.
    std::array<FieldBits, 4> length_bits{};
    static_assert(BazeDat::NUMBER_OF_COLORS < 16, "a list length fits four bits");

    std::array<UndoEntry, BazeDat::NUMBER_OF_TILES> undo_log{};
    std::size_t first_logged = 0;

    // Deepest stack depth known to extend to known_solution, or -1.
    int known_good_depth = -1;
    BazeDat::Board known_solution{};
    // Asked when the exact search gives up; encodes the rules on its first
    // question and keeps them, and what it learns, for the solver's life.
    SatCompletionTest sat;
    // What the questions about a puzzle ask whether they may go on.
    KeepGoing keep_asking;
    // Figures of the last search, and of the last question about a puzzle.
    SearchStatistics statistics;
    QuestionFigures question_figures;

    explicit SearchState(const Graph &graph);

    CandidateList live_list(int field) const
    {
        const int word = field >> 6;
        const int shift = field & 63;
        std::uint32_t mask = 0;
        for (std::size_t color = 0; color < fields_with_color.size(); ++color)
            mask |= static_cast<std::uint32_t>((fields_with_color[color].words[word] >> shift) & 1U) << color;
        return CandidateList::fromMask(static_cast<std::uint16_t>(mask));
    }

    // Every field of fields loses one candidate: a bit-parallel decrement.
    void shorten_lists(FieldBits fields)
    {
        FieldBits borrow = fields;
        for (FieldBits &bits : length_bits) {
            const FieldBits old = bits;
            bits = old ^ borrow;
            borrow = borrow.without(old);
        }
    }

    void lengthen_lists(FieldBits fields)
    {
        FieldBits carry = fields;
        for (FieldBits &bits : length_bits) {
            const FieldBits old = bits;
            bits = old ^ carry;
            carry = carry & old;
        }
    }

    void set_length(int field, int length)
    {
        const FieldBits bit = single_field[static_cast<std::size_t>(field)];
        for (std::size_t k = 0; k < length_bits.size(); ++k)
            length_bits[k] = (length >> k) & 1 ? length_bits[k] | bit : length_bits[k].without(bit);
    }

    void add_colors(int field, CandidateList list)
    {
        for (std::uint16_t colors = list.mask(); colors != 0; colors &= colors - 1) {
            const auto color = static_cast<std::size_t>(__builtin_ctz(colors));
            fields_with_color[color] = fields_with_color[color] | single_field[static_cast<std::size_t>(field)];
        }
    }

    void remove_colors(int field, std::uint16_t colors)
    {
        for (std::uint16_t rest = colors; rest != 0; rest &= rest - 1) {
            const auto color = static_cast<std::size_t>(__builtin_ctz(rest));
            fields_with_color[color] = fields_with_color[color].without(single_field[static_cast<std::size_t>(field)]);
        }
    }

    bool no_empty_field_without_candidates() const
    {
        const FieldBits with_candidates = length_bits[0] | length_bits[1] | length_bits[2] | length_bits[3];
        return !empty_fields.without(with_candidates).any();
    }

    // The empty field with the shortest non-empty list, lowest index first;
    // -1 when no field has candidates.
    int select_field() const
    {
        const auto &[ones, twos, fours, eights] = length_bits;
        const FieldBits longer = twos | fours | eights;
        const FieldBits single = ones.without(longer);
        if (single.any())
            return single.lowest();
        const FieldBits any_length = ones | longer;
        for (int length = 2; length <= BazeDat::NUMBER_OF_COLORS; ++length) {
            FieldBits match = any_length;
            match = (length & 1) ? match & ones : match.without(ones);
            match = (length & 2) ? match & twos : match.without(twos);
            match = (length & 4) ? match & fours : match.without(fours);
            match = (length & 8) ? match & eights : match.without(eights);
            if (match.any())
                return match.lowest();
        }
        return -1;
    }

    // Rebuilds everything but the undo log from the nodes' digits.
    void reload(const Sudoku &sudoku);

    // Writes the lists out per field, as Sudoku::possible_colors holds them.
    void publish(std::vector<CandidateList> &lists) const;

    // The board as it stood when the stack held only its first depth records.
    BazeDat::Board board_at_depth(const Stack &records, std::size_t depth) const;
};

// The two steps of backtracking, shared by the plain search and the guard;
// inline, since the plain search takes them millions of times a second.
inline std::pair<Step, CandidateList> Sudoku::undo_newest_record()
{
    const Step step = stack.back();
    stack.pop_back();
    ++state->statistics.records_undone;
    const bool restored = reverse_possible_colors(step.field);
    --number_of_filled_fields;
    notify();
    // Back in the state of its assignment, the field has its record's list.
    return {step, restored ? step.possible_colors : state->live_list(step.field)};
}

inline void Sudoku::assign_replacement(int field, int value, CandidateList list)
{
    add_value_to_node(field, value, list);
    ++number_of_filled_fields;
    update_possible_colors(field);
    notify();
}

} // namespace BazeZnalosti

#endif // BAZEZNALOSTI_SEARCH_STATE_H
