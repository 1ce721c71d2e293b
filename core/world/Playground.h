#pragma once
#include "core/world/SceneArea.h"

// The open ground of a scene part, and for now the area of a house too.
class Playground : public SceneArea {};
