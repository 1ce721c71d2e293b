#include "crafting/tools/parts/ToolSnapPart.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "crafting/tools/ToolManager.h"
#include "crafting/tools/parts/BaseSnapArea.h"
#include "crafting/tools/parts/DragGhost.h"
#include "crafting/tools/parts/FindInParents.h"
#include "crafting/tools/parts/InSameScene.h"
#include "crafting/tools/parts/ToolPartPointer.h"
#include "platform/app/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr const char* kFailSound = "partPlaced_fail";
constexpr const char* kBaseName = "Base";
}  // namespace

void ToolSnapPart::Awake() {
    scriptToolManager = ToolManager::OfScene(object());
    scriptBaseSnapArea = InSameScene<BaseSnapArea>(object());
    toolPartImage = GetComponent<engine::Image>();
    canvas = FindInParents<engine::Canvas>(&object());
    m_DraggingPlane = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
}

bool ToolSnapPart::IsDraggedBy(engine::FingerId finger) const { return m_DraggingIcon && draggingFinger_ == finger; }

void ToolSnapPart::OnBeginDrag(engine::PointerEventData& eventData) {
    ToolManager* manager = scriptToolManager.Get();
    if (!canvas || !m_DraggingPlane || !manager || !toolPartImage || m_DraggingIcon || manager->numberOfPartsDragged() > 0)
        return;
    if (isPlaced) RemovePart();
    if (ToolPartPointer* twin = scriptToolPartPointer.Get()) {
        twin->ToggleColliderActive(false);
        scriptToolPartPointer = nullptr;
    }
    const engine::RectTransform* pictureRect = toolPartImage->GetComponent<engine::RectTransform>();
    m_DraggingIcon = DragGhost::Make(*canvas, {toolPartImage->sprite, std::nullopt,
                                               pictureRect ? std::optional(pictureRect->pivot) : std::nullopt});
    draggingFinger_ = eventData.fingerId;
    OnDrag(eventData);
    manager->TogglePartDragging(true);
}

void ToolSnapPart::OnDrag(engine::PointerEventData& eventData) {
    if (IsDraggedBy(eventData.fingerId)) DragGhost::FollowFinger(*m_DraggingIcon, *m_DraggingPlane, eventData);
}

void ToolSnapPart::OnEndDrag(engine::PointerEventData& eventData) {
    if (!IsDraggedBy(eventData.fingerId)) return;
    if (BaseSnapArea* base = scriptBaseSnapArea.Get()) base->PlaceToolPartOnBase(eventData, *toolPartImage, *this);
    object().engine().Destroy(m_DraggingIcon.Get());
    m_DraggingIcon = nullptr;
    if (ToolManager* manager = scriptToolManager.Get()) manager->TogglePartDragging(false);
}

void ToolSnapPart::PlacePart(const engine::PointerEventData& releasedFinger) {
    if (!m_DraggingPlane) return;
    const std::optional<engine::Vector3> at = DragGhost::FingerOnPlane(*m_DraggingPlane, releasedFinger);
    if (!at) return;
    isConnectedToBase = false;
    Unlink();
    transform().SetPosition(*at);
    if (ToolPartPointer* twin = scriptToolPartPointer.Get()) {
        engine::Transform& twinPlace = twin->transform();
        twinPlace.SetPosition({at->x, at->y, twinPlace.position().z});
        localPositionToObject = twinPlace.localPosition().XY();
    }
    transform().SetRotation(m_DraggingPlane->transform().rotation());
    transform().SetAsLastSibling();
}

bool ToolSnapPart::IsPartPlaced(const engine::Image& sourceImage, bool draggedPartIsOnStage) {
    partIsOnStage = draggedPartIsOnStage;
    // Only what the twin touches now counts, also where the release point could not be placed.
    isConnectedToBase = false;
    Unlink();
    const std::vector<engine::Collider2D*> touching =
        scriptToolPartPointer ? scriptToolPartPointer->GetTouchingColliders() : std::vector<engine::Collider2D*>{};
    const bool touchesEdge = std::any_of(touching.begin(), touching.end(), [](const engine::Collider2D* c) {
        return c->object().GetComponent<engine::EdgeCollider2D>() != nullptr;
    });
    if (!touching.empty() && !touchesEdge) {
        for (engine::Collider2D* collider : touching) {
            if (collider->object().name() == kBaseName) isConnectedToBase = true;
            const ToolPartPointer* otherTwin = collider->object().GetComponent<ToolPartPointer>();
            ToolSnapPart* other = otherTwin ? otherTwin->toolPartPointer.Get() : nullptr;
            if (other && other != this && other->isPlaced) Link(*other);
        }
    }
    if (isConnectedToBase || !connectedParts.empty()) {
        isPlaced = true;
        if (toolPartImage) {
            toolPartImage->sprite = sourceImage.sprite;
            toolPartImage->SetEnabled(true);
            toolPartImage->SetNativeSize();
            const auto* sourceRect = sourceImage.GetComponent<engine::RectTransform>();
            if (auto* ownRect = GetComponent<engine::RectTransform>(); ownRect && sourceRect) ownRect->pivot = sourceRect->pivot;
        }
        partIsOnStage = true;
        return true;
    }
    // A part moved on the stage to where it cannot stay is simply gone.
    if (!partIsOnStage) AudioManager::PlaySound(kFailSound, &transform());
    partIsOnStage = false;
    return false;
}

void ToolSnapPart::RemovePart() {
    isPlaced = false;
    if (toolPartImage) toolPartImage->SetEnabled(false);
    if (BaseSnapArea* base = scriptBaseSnapArea.Get()) base->RemoveToolPartFromBase();
    isConnectedToBase = false;
    Unlink();
}

void ToolSnapPart::ResetPart() {
    isPlaced = false;
    isConnectedToBase = false;
    if (BaseSnapArea* base = scriptBaseSnapArea.Get()) base->RemoveToolPartFromBase();
    if (toolPartImage) toolPartImage->SetEnabled(false);
}

void ToolSnapPart::Link(ToolSnapPart& other) {
    auto has = [](const std::vector<engine::Ref<ToolSnapPart>>& list, const ToolSnapPart* part) {
        return std::any_of(list.begin(), list.end(), [part](const auto& linked) { return linked.Get() == part; });
    };
    if (!has(connectedParts, &other)) connectedParts.emplace_back(&other);
    if (!has(other.connectedParts, this)) other.connectedParts.emplace_back(this);
}

void ToolSnapPart::Unlink() {
    for (const engine::Ref<ToolSnapPart>& linked : connectedParts) {
        if (!linked) continue;
        auto& theirs = linked->connectedParts;
        theirs.erase(std::remove_if(theirs.begin(), theirs.end(), [this](const auto& part) { return part.Get() == this; }),
                     theirs.end());
    }
    connectedParts.clear();
}
