#pragma once
#include "crafting/tools/ToolManager.h"

// A controller that fixes its kind when it is made.
template <WorldManager::ToolName Kind>
class KindToolManager : public ToolManager {
public:
    KindToolManager() : ToolManager(Kind) {}
};

// The controllers of the six tool workshops.
class PlantManager : public KindToolManager<WorldManager::ToolName::Plant> {};
class WeeManager : public KindToolManager<WorldManager::ToolName::Wee> {};
class FoodManager : public KindToolManager<WorldManager::ToolName::Food> {};
class LampManager : public KindToolManager<WorldManager::ToolName::Lamp> {};
class BowlManager : public KindToolManager<WorldManager::ToolName::Bowl> {};
class InstrumentManager : public KindToolManager<WorldManager::ToolName::Instrument> {};
