#pragma once
#include "platform/scene/Component.h"

// A character of the world, found by its object's name.
class Tuftkin : public engine::Component {};
