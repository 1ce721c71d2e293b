#pragma once
#include "crafting/storystarters/machines/MachinePart.h"
#include "crafting/storystarters/machines/StorystarterMachineManager.h"

// The jump pillow: seven patchwork tiles; once all are sewn on, Finish shows at once.
class JumpPillowManager : public StorystarterMachineManager {
public:
    void ClearSpecificMachine() override {}
    void MachineCrafted() override;
    void FinishMachineButtonPressed() override;
};

// A patchwork tile of the jump pillow; each sounds its own clip as it is sewn on.
class JumpPillowPart : public MachinePart {
public:
    enum class Name { Tile1 = 0, Tile2, Tile3, Tile4, Tile5, Tile6, Tile7 };

    Name partName = Name::Tile1;

    static engine::FieldList<JumpPillowPart> Fields();

protected:
    void AddingSpecificPart() override;
};

template <>
struct engine::EnumTraits<JumpPillowPart::Name> {
    static constexpr std::array<std::string_view, 7> names{"Tile1", "Tile2", "Tile3", "Tile4", "Tile5", "Tile6", "Tile7"};
};
