#pragma once

#include "engine/layer.h"

namespace game {

// The chosen mother in the delivery bed: body-part sprites added straight to the scene layer at
// design scale. She only blinks slowly; she neither breathes, pulls faces nor follows the finger.
// Disables touches on the layer first: they come back at the birth. `mother` outside 1..4 adds
// nothing.
void addDeliveryMom(engine::Layer& layer, int mother);

}  // namespace game
