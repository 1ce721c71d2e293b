#pragma once
#include "platform/scene/Component.h"

// An object the child can carry around; crafted bowls are handed to the world as these.
class MovableObject : public engine::Component {};
