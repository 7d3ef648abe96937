#include "game/phases/examination/examination.h"
#include "game/phases/examination/examination_sounds.h"
#include "game/phases/frame/phase_entry.h"

namespace game {

using namespace examination;

void New_Phase2::title_s() { playEffect(kOpeningPrompt); }

// Every frame while the finger stays on the bulb, until the release cancels it.
void New_Phase2::bood_sound() { playEffect(kPumpSound); }

void New_Phase2::temp_s1() { playEffect(kThermometerSound); }

}  // namespace game
