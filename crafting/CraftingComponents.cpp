/*
 * Registers the crafting components with the engine's registry, each under a text name and, where
 * it has settings, with a list of its fields. RegisterCraftingComponents is the entry point: it
 * registers the craft store, tools and storystarters itself and passes the registry on to helpers
 * for tool parts, decorations, workshops and machines. Classes sharing a base reuse that base's
 * field list through Extending, so a field added to the base list reaches them without a change
 * here.
 */
#include "crafting/CraftingComponents.h"

#include "crafting/store/CraftsManager.h"
#include "crafting/storystarters/BalloonStart.h"
#include "crafting/storystarters/BathStarter.h"
#include "crafting/storystarters/BirdhouseManager.h"
#include "crafting/storystarters/BirdhouseStart.h"
#include "crafting/storystarters/DecorationComponents.h"
#include "crafting/storystarters/FreePlacementManagers.h"
#include "crafting/storystarters/JumpPillowStart.h"
#include "crafting/storystarters/MaskStart.h"
#include "crafting/storystarters/MicrophoneStart.h"
#include "crafting/storystarters/SandSculptureStarter.h"
#include "crafting/storystarters/SeedMachineStarter.h"
#include "crafting/storystarters/SeedMachineWorld.h"
#include "crafting/storystarters/StorystarterPartSnapArea.h"
#include "crafting/storystarters/StorystarterParts.h"
#include "crafting/storystarters/machines/MachineComponents.h"
#include "crafting/tools/AnimateScrollContent.h"
#include "crafting/tools/BowlManager.h"
#include "crafting/tools/ComplexTile.h"
#include "crafting/tools/FoodManager.h"
#include "crafting/tools/InstrumentManager.h"
#include "crafting/tools/InstrumentTile.h"
#include "crafting/tools/LampManager.h"
#include "crafting/tools/MoveSpriteUpDown.h"
#include "crafting/tools/PlantManager.h"
#include "crafting/tools/PulsingUIImage.h"
#include "crafting/tools/ResizeImage.h"
#include "crafting/tools/WeeManager.h"
#include "crafting/tools/parts/ToolPartComponents.h"
#include "crafting/video/VideoStoryPlayer.h"
#include "platform/scene/ComponentRegistry.h"

namespace {
// Covers the managers and parts used inside the storystarter workshops; the starters themselves
// are registered in RegisterCraftingComponents.
void RegisterStorystarterWorkshops(engine::ComponentRegistry& registry) {
    const auto manager = StorystarterManager::Fields();
    // Has no list of its own and takes the StorystarterManager fields as they are. The other three
    // managers supply their own lists, so a new field of theirs belongs in their Fields method.
    registry.Register<BirdhouseManager>("BirdhouseManager", engine::FieldList<BirdhouseManager>::Extending(manager));
    registry.Register<BalloonManager>("BalloonManager", BalloonManager::Fields());
    registry.Register<SandSculptureManager>("SandSculptureManager", SandSculptureManager::Fields());
    registry.Register<MicrophoneManager>("MicrophoneManager", MicrophoneManager::Fields());
    // Shared by the microphone, balloon and sand parts, which add nothing to it here.
    // BirdhousePart supplies its own list instead.
    const auto part = StorystarterPart::Fields();
    registry.Register<BirdhousePart>("BirdhousePart", BirdhousePart::Fields());
    registry.Register<MicrophonePart>("MicrophonePart", engine::FieldList<MicrophonePart>::Extending(part));
    registry.Register<BalloonPart>("BalloonPart", engine::FieldList<BalloonPart>::Extending(part));
    registry.Register<SandPart>("SandPart", engine::FieldList<SandPart>::Extending(part));
    // Registered without a field list, so no settings are declared for it here.
    registry.Register<StorystarterPartSnapArea>("StorystarterPartSnapArea");
}
}  // namespace

// A new crafting component needs a line here or in one of the helpers called below. The text name
// is a separate string that the compiler does not check against the class, so renaming a class
// leaves its registered name unchanged.
void RegisterCraftingComponents(engine::ComponentRegistry& registry) {
    registry.Register<CraftsManager>("CraftsManager", CraftsManager::Fields());
    registry.Register<PlantManager>("PlantManager", PlantManager::Fields());
    registry.Register<WeeManager>("WeeManager", WeeManager::Fields());
    registry.Register<FoodManager>("FoodManager", FoodManager::Fields());
    registry.Register<LampManager>("LampManager", LampManager::Fields());
    registry.Register<BowlManager>("BowlManager", BowlManager::Fields());
    registry.Register<InstrumentManager>("InstrumentManager", InstrumentManager::Fields());
    registry.Register<ToolTile>("ToolTile", ToolTile::Fields());
    registry.Register<ComplexTile>("ComplexTile", ComplexTile::Fields());
    // Carries exactly the ToolTile fields under its own type; a field that only InstrumentTile has
    // would have to be added to this list.
    registry.Register<InstrumentTile>("InstrumentTile", engine::FieldList<InstrumentTile>::Extending(ToolTile::Fields()));
    registry.Register<PulsingUIImage>("PulsingUIImage", PulsingUIImage::Fields());
    registry.Register<MoveSpriteUpDown>("MoveSpriteUpDown", MoveSpriteUpDown::Fields());
    registry.Register<ResizeImage>("ResizeImage", ResizeImage::Fields());
    registry.Register<AnimateScrollContent>("AnimateScrollContent");
    RegisterToolPartComponents(registry);
    // Two base lists are built once and reused below: the plain one for BirdhouseStart and
    // MaskStart, the decorated one for BalloonStart and SandSculptureStarter. Choosing the wrong
    // base for a new starter would leave out the fields that only the other list declares.
    const auto storystarter = Storystarter::Fields();
    const auto decorated = DecoratedStorystarter::Fields();
    registry.Register<BirdhouseStart>("BirdhouseStart", engine::FieldList<BirdhouseStart>::Extending(storystarter));
    // MicrophoneStart, JumpPillowStart, SeedMachineStarter and BathStarter bring their own lists,
    // so neither base list is passed for them here.
    registry.Register<MicrophoneStart>("MicrophoneStart", MicrophoneStart::Fields());
    registry.Register<BalloonStart>("BalloonStart", engine::FieldList<BalloonStart>::Extending(decorated));
    registry.Register<SandSculptureStarter>("SandSculptureStarter",
                                            engine::FieldList<SandSculptureStarter>::Extending(decorated));
    registry.Register<JumpPillowStart>("JumpPillowStart", JumpPillowStart::Fields());
    registry.Register<SeedMachineStarter>("SeedMachineStarter", SeedMachineStarter::Fields());
    registry.Register<MaskStart>("MaskStart", engine::FieldList<MaskStart>::Extending(storystarter));
    registry.Register<BathStarter>("BathStarter", BathStarter::Fields());
    registry.Register<SeedMachineWorld>("SeedMachineWorld", SeedMachineWorld::Fields());
    registry.Register<VideoStoryPlayer>("VideoStoryPlayer", VideoStoryPlayer::Fields());
    RegisterDecorationComponents(registry);
    // The workshop helper is private to this source, so this call is the only way its managers and
    // parts get registered.
    RegisterStorystarterWorkshops(registry);
    RegisterMachineComponents(registry);
}
