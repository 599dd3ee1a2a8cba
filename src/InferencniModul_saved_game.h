#ifndef INFERENCNIMODUL_SAVED_GAME_H
#define INFERENCNIMODUL_SAVED_GAME_H

// Public face of the inference module, for the window's saved games and the
// tests (InferencniModul.h does not include it): a game kept in the sections
// of the .sdk form
// (InferencniModul_sdk_file.h), the givens in [Puzzle], the givens and the
// player's digits in [State] and the notes in [PencilMarks]. A game needs
// no window, so this is tested on its own.

#include "InferencniModul_game.h"
#include "InferencniModul_sdk_file.h"

namespace InferencniModul {

// The game as an .sdk puzzle with all three sections; the notes of a field
// with a digit are not kept.
SdkPuzzle saved_game(const Game &game);
// A puzzle of the .sdk form that keeps a game: it has a state or notes.
bool is_saved_game(const SdkPuzzle &puzzle);
// The player's digits and notes of saved in the game, as it had them, with
// no move to take back. Expects saved's puzzle to be the game's givens.
void restore_game(Game &game, const SdkPuzzle &saved);

} // namespace InferencniModul

#endif // INFERENCNIMODUL_SAVED_GAME_H
