#pragma once
#include "platform/scene/Component.h"

// A basket of the world, found by its object's name.
class Basket : public engine::Component {};
