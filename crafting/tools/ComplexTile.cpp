/*
 * Shows a stored craft on a tile whose free parts vary in number. Initialize() must run first: it
 * fills the pool of images that SetupCraftImage() then reuses for each record, after the base
 * class has set up the fixed parts.
 */
#include "crafting/tools/ComplexTile.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

engine::FieldList<ComplexTile> ComplexTile::Fields() {
    return engine::FieldList<ComplexTile>::Extending(ToolTile::Fields()).Add("partTemplate", &ComplexTile::partTemplate);
}

void ComplexTile::Initialize() {
    for (int number = 1; number <= maxNumberOfParts; ++number) {
        engine::Image* part = partTemplate.MakeCopy();
        if (!part) break;
        part->object().SetName("Part_" + std::to_string(number));
        parts_.emplace_back(part);
    }
    partTemplate.Hide();
}

void ComplexTile::SetupCraftImage(const CraftInfoPtr& record) {
    ToolTile::SetupCraftImage(record);
    const std::size_t fixed = FixedPartCount();
    const std::size_t names = record && record->partsSprites ? record->partsSprites->size() : 0;
    const std::size_t positions = record && record->partsUIPositions ? record->partsUIPositions->size() : 0;
    // With 2 fixed parts, 6 names and 3 positions this gives min(4, 3, 10) = 3. The sizes are
    // unsigned, so the check before the subtraction keeps 1 name minus 2 from wrapping to a huge
    // count.
    const std::size_t placed = std::min({names > fixed ? names - fixed : 0, positions, parts_.size()});
    // Runs over the whole pool, so parts left from a longer record are switched off.
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        engine::Image* part = parts_[i].Get();
        if (!part) continue;
        part->object().SetActive(i < placed);
        if (i >= placed) continue;
        ShowPart(*part, (*record->partsSprites)[fixed + i]);
        if (auto* rect = part->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = (*record->partsUIPositions)[i] * kPositionScale;
    }
}
