/*
 * Finds the scene's workshop controller by its interface, so areas needn't know the concrete
 * manager.
 */
#include "crafting/storystarters/FreeStepController.h"

#include "crafting/tools/parts/InSameScene.h"

FreeStepController* FreeStepController::OfScene(const engine::Object& inScene) {
    return InSameScene<FreeStepController>(inScene);
}
