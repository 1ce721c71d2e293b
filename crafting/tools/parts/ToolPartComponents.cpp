/*
 * Registers the slot and free-placement components by name, some with a field list and some
 * without. Each string equals its class name but is written by hand, so renaming a class does not
 * change it.
 */
#include "crafting/tools/parts/ToolPartComponents.h"

#include "crafting/tools/parts/BaseSnapArea.h"
#include "crafting/tools/parts/BowlBasketSnapArea.h"
#include "crafting/tools/parts/BowlMiddleSnapArea.h"
#include "crafting/tools/parts/BowlPart.h"
#include "crafting/tools/parts/InstrumentPart.h"
#include "crafting/tools/parts/InstrumentSnapArea.h"
#include "crafting/tools/parts/SoundPart.h"
#include "crafting/tools/parts/SoundSnapArea.h"
#include "crafting/tools/parts/ToolBasicPart.h"
#include "crafting/tools/parts/ToolPartPointer.h"
#include "crafting/tools/parts/ToolPartSnapArea.h"
#include "crafting/tools/parts/ToolSnapPart.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterToolPartComponents(engine::ComponentRegistry& registry) {
    registry.Register<ToolBasicPart>("ToolBasicPart", ToolBasicPart::Fields());
    registry.Register<BowlPart>("BowlPart", BowlPart::Fields());
    // This list and SoundPart's extend ToolBasicPart's, so both also carry imageColliderRadius.
    registry.Register<InstrumentPart>("InstrumentPart", InstrumentPart::Fields());
    registry.Register<SoundPart>("SoundPart", SoundPart::Fields());
    registry.Register<ToolPartSnapArea>("ToolPartSnapArea");
    registry.Register<BowlBasketSnapArea>("BowlBasketSnapArea", BowlBasketSnapArea::Fields());
    registry.Register<BowlMiddleSnapArea>("BowlMiddleSnapArea", BowlMiddleSnapArea::Fields());
    // The list holds hornBehindImage but not instrumentType, which therefore starts as horns until
    // a part sets it.
    registry.Register<InstrumentSnapArea>("InstrumentSnapArea", InstrumentSnapArea::Fields());
    // No list is passed, so instrumentSoundIndex starts at first and changes through
    // SetIntrumentSound.
    registry.Register<SoundSnapArea>("SoundSnapArea");
    registry.Register<BaseSnapArea>("BaseSnapArea", BaseSnapArea::Fields());
    registry.Register<ToolSnapPart>("ToolSnapPart");
    registry.Register<ToolPartPointer>("ToolPartPointer", ToolPartPointer::Fields());
}
