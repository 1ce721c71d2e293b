#pragma once
#include "crafting/tools/ToolManager.h"

// The controllers of the six tool workshops; each fixes its kind when it is made.
class PlantManager : public ToolManager {
public:
    PlantManager() : ToolManager(WorldManager::ToolName::Plant) {}
};

class WeeManager : public ToolManager {
public:
    WeeManager() : ToolManager(WorldManager::ToolName::Wee) {}
};

class FoodManager : public ToolManager {
public:
    FoodManager() : ToolManager(WorldManager::ToolName::Food) {}
};

class LampManager : public ToolManager {
public:
    LampManager() : ToolManager(WorldManager::ToolName::Lamp) {}
};

class BowlManager : public ToolManager {
public:
    BowlManager() : ToolManager(WorldManager::ToolName::Bowl) {}
};

class InstrumentManager : public ToolManager {
public:
    InstrumentManager() : ToolManager(WorldManager::ToolName::Instrument) {}
};
