#pragma once
#include "core/world/SceneArea.h"

// A house of the world; an object below one is inside.
class House : public SceneArea {};
