#pragma once

// Bookkeeping on the game-wide check-up variables that the zoom views do before handing
// back: the rebuilt check-up starts with an empty bar and recounts every ready token.
namespace game {

// Stethoscope, gel and heart monitor: a counted task becomes done-and-ready again, a task
// not counted becomes not done; either way its token is ready.
void rearmCountedTasks();

} // namespace game
