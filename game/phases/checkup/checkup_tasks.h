#pragma once

// Bookkeeping on the game-wide check-up variables that the zoom views do before handing
// back: the rebuilt check-up starts with an empty bar and recounts every ready token.
namespace game {

// Stethoscope, gel and heart monitor: a counted task becomes done-and-ready again, a task
// not counted becomes not done; either way its token is ready.
void rearmCountedTasks();

// The back key out of either zoom view: every task counted before is re-armed as counted, the
// rest are left uncounted, so the rebuilt bar shows what it showed before the zoom and the
// zoom's own task is not counted.
void rearmEveryCountedTask();

}  // namespace game
