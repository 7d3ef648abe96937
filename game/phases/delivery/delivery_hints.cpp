#include "engine/director.h"
#include "game/phases/delivery/delivery.h"
#include "game/phases/delivery/delivery_sounds.h"

namespace game {

using namespace delivery;

// Every call points the hand anew: the overlapping moves make it shuttle between A and B.
void level_3::hint_sch1() { schedule<&level_3::hint_sch>(kSlowHintEvery); }
void level_3::hint_sch() { hand(Hand::FirstClip).point(); }

void level_3::plu_hint_sch() { schedule<&level_3::plu_hint>(kQuickHintEvery); }
void level_3::plu_hint() { hand(Hand::Clip1Target).point(); }

void level_3::hint2_sch1() { schedule<&level_3::hint2_sch>(kQuickHintEvery); }
void level_3::hint2_sch() { hand(Hand::SecondClip).point(); }

void level_3::plu1_hint_sch() { schedule<&level_3::plu1_hint>(kQuickHintEvery); }
void level_3::plu1_hint() { hand(Hand::Clip2Target).point(); }

void level_3::cut1_hint_sch() { schedule<&level_3::cut1_hint>(kQuickHintEvery); }
void level_3::cut1_hint() { hand(Hand::CutterTarget).point(); }

void level_3::hint4_sch1() { schedule<&level_3::hint4_sch>(kSlowHintEvery); }
void level_3::hint4_sch() { hand(Hand::Bandage).point(); }

void level_3::band1_hint_sch() { schedule<&level_3::band1_hint>(kSlowHintEvery); }
void level_3::band1_hint() { hand(Hand::BandageTarget).point(); }

// One stroke's worth of pointing when the blanket is picked up.
void level_3::bend1() { hand(Hand::Blanket1).point(); }

void level_3::cut_sound() { playEffect(kCutPrompt); }
void level_3::band_sound() { playEffect(kBandagePrompt); }
void level_3::towel_sound() { playEffect(kTowelPrompt); }

}  // namespace game
