// A craft record's look on its object: which picture shows which of the record's sprite names,
// which names become pooled parts, and the kind's own set-up.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "characters/WeeTuftkin.h"
#include "core/objects/MovableObject.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/store/CraftsManager.h"
#include "objects/crafts/Bowl.h"
#include "objects/crafts/CraftSpawnPoint.h"
#include "objects/crafts/Instrument.h"
#include "objects/crafts/Mask.h"
#include "objects/crafts/Plant.h"
#include "objects/crafts/ToolCraftSpawner.h"
#include "objects/food/Food.h"
#include "objects/lamps/Lamp.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"

namespace {

using ToolName = WorldManager::ToolName;
// The largest std::size_t, so it never equals a real index. Both tables below use it as their
// "none", so test for it before using a result as an index.
constexpr std::size_t kNoParts = static_cast<std::size_t>(-1);

// The pictures a look is given: the sprite renderers shown now, on the object and below it,
// depth first. Pooled parts are added after and are not among them.
std::vector<engine::SpriteRenderer*> ShownRenderers(const MovableObject& craft) {
    // The order of this list is the index NameOfRenderer works on. Hiding, showing or moving a
    // picture in a template shifts the names of those after it.
    std::vector<engine::SpriteRenderer*> shown;
    for (engine::SpriteRenderer* renderer : craft.object().GetComponentsInChildren<engine::SpriteRenderer>(false))
        if (renderer->isActiveAndEnabled()) shown.push_back(renderer);
    return shown;
}

// The record's name each picture shows; kNoParts for a picture the record leaves alone.
std::size_t NameOfRenderer(ToolName kind, std::size_t renderer) {
    // For a Wee, pictures 0, 1, 2 and 3 take names 0, 0, 1 and 2. The table must agree with
    // FirstPartName, or a name would go to both a picture and a pooled part, or to neither.
    switch (kind) {
        // A small character's body shows in its first two pictures.
        case ToolName::Wee: return renderer < 2 ? 0 : renderer - 1;
        // A mask's names from 1 on are its leaves, so its later pictures must not take them.
        case ToolName::Mask: return renderer == 0 ? 0 : kNoParts;
        default: return renderer;
    }
}

// The first of the record's names that becomes a pooled part.
std::size_t FirstPartName(ToolName kind) {
    switch (kind) {
        // Names 0 and 1 are left for the plant's own pictures, and the flowers start at name 2.
        case ToolName::Plant: return 2;
        case ToolName::Food:
        case ToolName::Mask: return 1;
        default: return kNoParts;
    }
}

// The result refers into the record, so it may be used only while the record lives.
const std::vector<std::string>& Names(const CraftInfo& record) {
    // Static, because the function returns a reference: a record without sprites gives this shared
    // empty list, which outlives the call.
    static const std::vector<std::string> none;
    return record.partsSprites ? *record.partsSprites : none;
}

// Null when there is no store. The callers pass the result on without testing it.
engine::SpritePtr SpriteNamed(ToolName kind, const std::string& name) {
    const CraftsManager* store = CraftsManager::Instance();
    return store ? store->GetCraftSpriteByName(kind, name) : nullptr;
}

// Two lists read side by side: sprites[i] belongs at positions[i]. PartsOf pushes to both in the
// same step, which keeps them equally long.
struct Parts {
    std::vector<engine::SpritePtr> sprites;
    std::vector<engine::Vector2> positions;
};

// The pooled parts the record asks for; a part without a game position is not made.
Parts PartsOf(ToolName kind, const CraftInfo& record, bool& isShort) {
    Parts parts;
    const std::size_t first = FirstPartName(kind);
    const std::vector<std::string>& names = Names(record);
    // Besides ending early, this test keeps the unsigned subtraction below from wrapping round. A
    // record with exactly as many names as the pictures use has no parts and does not count as
    // short.
    if (first == kNoParts || names.size() <= first) return parts;
    // A record without positions gives an empty list here, so its parts are all left out and it
    // counts as short.
    const std::vector<engine::Vector2> positions = record.partsGamePositions.value_or(std::vector<engine::Vector2>{});
    // A plant with 5 names and 2 positions wants 5 - 2 = 3 flowers but gets min(3, 2) = 2, from
    // names 2 and 3. Name 4 is dropped and the record is reported as short.
    const std::size_t count = std::min(names.size() - first, positions.size());
    // The flag is raised here and never lowered, since the pictures may already have set it.
    if (count < names.size() - first) isShort = true;
    // Positions count from the first part, not from the first name: a plant's name 2 stands at
    // position 0.
    for (std::size_t part = 0; part < count; ++part) {
        parts.sprites.push_back(SpriteNamed(kind, names[first + part]));
        parts.positions.push_back(positions[part]);
    }
    return parts;
}

template <class Kind>
Kind* AsKind(MovableObject& craft, ToolName kind) {
    // The spawner's kind is set in the scene and the object's class comes with its copy, so the
    // two can disagree. The error is then logged, and the null makes SetUpKind skip the kind's
    // step.
    auto* typed = dynamic_cast<Kind*>(&craft);
    if (!typed) engine::Log::Error("The " + engine::EnumString(kind) + " spawner cannot dress " + craft.name());
    return typed;
}

// Only plants, foods and masks receive pooled parts; the other kinds take just the record and the
// point. The point is null for a craft dressed at world load.
void SetUpKind(ToolName kind, MovableObject& craft, Parts parts, const CraftInfoPtr& record, CraftSpawnPoint* point) {
    switch (kind) {
        case ToolName::Plant:
            if (auto* plant = AsKind<Plant>(craft, kind)) plant->AddFlowers(parts.sprites, parts.positions, record, point);
            return;
        case ToolName::Food:
            if (auto* food = AsKind<Food>(craft, kind)) food->SetCraft(parts.sprites, parts.positions, record, point);
            return;
        case ToolName::Mask:
            if (auto* mask = AsKind<Mask>(craft, kind)) mask->AddLeaves(parts.sprites, parts.positions, record, point);
            return;
        case ToolName::Wee:
            if (auto* wee = AsKind<WeeTuftkin>(craft, kind)) wee->SetCraft(record, point);
            return;
        case ToolName::Lamp:
            if (auto* lamp = AsKind<Lamp>(craft, kind)) lamp->SetCraft(record, point);
            return;
        case ToolName::Bowl:
            if (auto* bowl = AsKind<Bowl>(craft, kind)) bowl->SetCraft(record, point);
            return;
        case ToolName::Instrument:
            if (auto* instrument = AsKind<Instrument>(craft, kind)) instrument->SetCraft(record, point);
            return;
    }
}

}  // namespace

bool ToolCraftSpawner::RecordFitsKind(const MovableObject& spawnedObject, const CraftInfo& record) const {
    // The other kinds accept a count that differs: DressCraft dresses what it can and warns.
    if (toolName != ToolName::Lamp && toolName != ToolName::Bowl) return true;
    const std::size_t renderers = ShownRenderers(spawnedObject).size();
    const std::size_t names = Names(record).size();
    // The match must be exact in both directions, so a lamp with 3 shown pictures is refused with
    // 2 names and with 4.
    if (renderers == names) return true;
    engine::Log::Error("Error when fetching toolcraft sprites, allitems lenght : " + std::to_string(renderers) + " tool " +
                       engine::EnumString(toolName));
    engine::Log::Error("tool craft items lenght : " + std::to_string(names));
    return false;
}

void ToolCraftSpawner::DressCraft(MovableObject& spawnedObject, const CraftInfoPtr& record, CraftSpawnPoint* spawnPoint) {
    // Gathers shortages from the pictures and from the parts, so that one warning covers both.
    bool isShort = false;
    const std::vector<engine::SpriteRenderer*> renderers = ShownRenderers(spawnedObject);
    const std::vector<std::string>& names = Names(*record);
    for (std::size_t index = 0; index < renderers.size(); ++index) {
        const std::size_t name = NameOfRenderer(toolName, index);
        // A picture that the table leaves alone is not a shortage.
        if (name == kNoParts) continue;
        // A picture the record names nothing for keeps the template's.
        if (name >= names.size()) {
            isShort = true;
            continue;
        }
        renderers[index]->sprite = SpriteNamed(toolName, names[name]);
    }
    const auto* instrument = dynamic_cast<const InstrumentInfo*>(record.get());
    // Horns show their first two names crossed: after the loop has put names 0 and 1 on pictures 0
    // and 1, the swap leaves name 1 on picture 0. It must follow the loop, which would otherwise
    // overwrite it.
    if (toolName == ToolName::Instrument && instrument && instrument->type == WorldManager::InstrumentType::horns &&
        renderers.size() >= 2)
        std::swap(renderers[0]->sprite, renderers[1]->sprite);
    // Worked out before the warning is decided, because missing positions also raise isShort.
    Parts parts = PartsOf(toolName, *record, isShort);
    if (isShort)
        engine::Log::Warning("The " + engine::EnumString(toolName) + " record of " + spawnedObject.name() +
                             " is short: pictures it names nothing for keep the template's, parts without a place are"
                             " left out");
    // Comes last, since it can add pooled parts below the object, and those must not be dressed as
    // pictures.
    SetUpKind(toolName, spawnedObject, std::move(parts), record, spawnPoint);
}
