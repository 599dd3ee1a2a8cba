#ifndef BAZEZNALOSTI_TECHNIQUES_H
#define BAZEZNALOSTI_TECHNIQUES_H

// Public face of the knowledge base's second solver, beside the search: one
// that reasons on the candidates of the empty fields as a person does, with
// named techniques, each step a record a learner can check on the board.
//
// A step is found on a candidate grid: the board's digits and, for every
// empty field, the digits it may still take. Every technique is a deduction
// that only takes candidates away (a placement leaves a field one candidate
// and takes that digit from its peers), so that whatever it concludes holds
// for every solution of the board.
//
// Two orders meet here. The path shows one step at a time, always the
// easiest: the lowest tier that finds anything, within it the first
// technique in the order of Technique, within that the instance whose
// pattern starts at the lowest field. The rating must not depend on which
// field is lowest or what the digits are called, so it goes by rounds on
// one candidate grid: each round takes the first technique in that order
// that finds anything and applies every instance of it at once. Both climb
// past a technique only where none before it finds anything, so the path
// needs exactly the techniques the rounds need.

#include "BazeDat.h"
#include "BazeZnalosti.h"

#include <optional>
#include <string_view>
#include <vector>

namespace BazeZnalosti {

// 1 to 4; the person's level of a puzzle is the highest tier its path needs.
int tier_of(Technique technique);
// The stable English id the command line and its JSON use ("naked_pair");
// technique_from_id reads it back, nothing for an unknown id.
std::string_view technique_id(Technique technique);
std::optional<Technique> technique_from_id(std::string_view id);

// One step of a person's path. The knowledge base knows no texts; the
// explanation module makes the sentence from these fields.
//
// - units: where the pattern lives, in the order the sentence names them
//   (a hidden single's unit; a pointing box, then its line; a fish's base
//   lines, then its cover lines; the units of a chain's strong links).
// - pattern: the fields of the pattern, in the order the sentence names
//   them (a chain's fields from one end to the other; a wing's pivot
//   first).
// - digits: the pattern's digits, ascending; for a wing x, y and z as its
//   finder names them (BazeZnalosti_technique_wings.cpp); for an XY-chain
//   the digit each field takes along the chain, the last one the digit
//   either end holds.
// - placements, eliminations: what the step does; eliminations by digit,
//   then by field.
// - contradiction: for the contradiction technique, the forced fields from
//   the digit tried (eliminations.front()) to the dead end.
struct HumanStep
{
    Technique technique = Technique::naked_single;
    std::vector<Unit> units;
    std::vector<int> pattern;
    std::vector<int> digits;
    std::vector<Placement> placements;
    std::vector<Placement> eliminations;
    ForcedContradiction contradiction;
};

// A puzzle's whole path, one step after another from its givens.
struct HumanPath
{
    enum class End : std::uint8_t {
        // The techniques alone filled every field.
        solved,
        // They stopped where nothing applied; the last step is the search,
        // which filled the rest. With several solutions it fills one of them.
        searched,
        // The puzzle has no solution: the path stops where the techniques
        // stop or where their steps leave a field or a unit without a place,
        // and it teaches no contradiction.
        no_solution,
        // Its givens break the rules: no step at all.
        rules_broken,
    };
    End end = End::solved;
    // 0, 1, or 2 for two or more.
    int solutions = 0;
    std::vector<HumanStep> steps;
    // For a puzzle with at least one solution.
    std::optional<HumanRating> rating;
};

// The path and the rating of a puzzle (digits 0-9, 0 empty). Every step is
// true of the puzzle: a placement is the digit each of its solutions has
// there, an elimination takes away no solution's digit.
HumanPath human_path(const BazeDat::Board &puzzle);

// The rating alone; nothing for a puzzle without a solution or with givens
// that break the rules.
std::optional<HumanRating> rate_like_a_person(const BazeDat::Board &puzzle);

// The easiest step on a candidate grid: the board's digits and, for each
// empty field, the digits a person keeps for it (a player's notes where a
// field has any, else candidates_of(board)). Digits the board's own rules
// rule out are dropped first. Expects a board whose givens break no rule
// and that has a solution. Nothing when the board is full or breaks a rule,
// when it has no solution, and when the candidates lack a digit of its
// solution (see fields_without_solution_digit): a step found from them
// could be false. Where no technique applies, the search step that fills
// the rest.
std::optional<HumanStep> next_human_step(const BazeDat::Board &board, const CandidateBoard &candidates);

// The empty fields whose candidates lack the digit the board's one solution
// has there; none when the board has no solution or several.
FieldSet fields_without_solution_digit(const BazeDat::Board &board, const CandidateBoard &candidates);

// A puzzle of the person's level, as generate_puzzle makes one, whose path
// needs technique; nothing when keep_going stops it first, or when the
// technique's tier is above the level.
std::optional<BazeDat::Board> generate_puzzle_with(Level level, Technique technique, std::uint64_t number,
                                                   const KeepGoing &keep_going = {});

} // namespace BazeZnalosti

#endif // BAZEZNALOSTI_TECHNIQUES_H
