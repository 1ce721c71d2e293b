#pragma once
#include "platform/scene/Component.h"

// A place a character can go to; the world finds the closest one by its position.
class TuftkinHotSpot : public engine::Component {};
