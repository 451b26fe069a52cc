#pragma once
// The end of the program, once the main frame and the game view inside it are gone.
#include "core/ports/ports.h"

namespace karvelon {

struct GameState;

inline constexpr int ExitSoundId = 2317;  // "Thank you for playing", WAVE resource of type 2000

// In this order: closes the database file, frees the game list (each game with its analysis
// table), then plays the exit sound to its end without letting any message through. The game
// view must already be destroyed (it empties the record lists); lists left over are freed too.
// A missing sound resource or device only means silence.
void ShutDownProgram(GameState& state, const Ports& ports);

}  // namespace karvelon
