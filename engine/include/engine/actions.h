#pragma once

// Every timed action a node can run: factories returning owned, not yet started actions.
#include "engine/actions_animation.h"
#include "engine/actions_color.h"
#include "engine/actions_composite.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
