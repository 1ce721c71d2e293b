/*
 * Tells keys of its own kind when they come over it or leave, and opens and closes that kind's
 * workshop. A key's drop calls OpenTool, which keeps a reference to the key. CloseTool uses that
 * reference to send the key home, then clears it.
 */
#include "objects/keys/Keyhole.h"

#include "objects/keys/Key.h"
#include "platform/physics/Collider2D.h"
#include "core/world/WorldManagerNames.h"

namespace {
constexpr const char* kKeyTag = "Key";
constexpr const char* kWorkshopSuffix = "Tool";
}  // namespace

engine::FieldList<Keyhole> Keyhole::Fields() {
    return engine::FieldList<Keyhole>().Add("toolName", &Keyhole::toolName);
}

std::string Keyhole::WorkshopSceneName() const { return std::string(engine::EnumName(toolName)) + kWorkshopSuffix; }

bool Keyhole::OpenTool(Key& toolKey) {
    // The key is stored only after the workshop accepts, so a refused drop leaves currentKey_
    // unchanged and the false result makes the key go home by itself.
    if (!workshop.Open(WorkshopSceneName())) return false;
    currentKey_ = &toolKey;
    return true;
}

void Keyhole::CloseTool() {
    if (!workshop.Close()) return;
    if (Key* key = currentKey_.Get()) key->ReturnToStartPosition(true);
    currentKey_ = nullptr;
}

Key* Keyhole::KeyOfMyKind(const engine::Collider2D& other) const {
    if (other.object().tag() != kKeyTag) return nullptr;
    Key* key = other.GetComponentInParent<Key>();
    return key && key->tool() == toolName ? key : nullptr;
}

void Keyhole::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Key* key = KeyOfMyKind(other)) key->HoverOverKeyHole(true, this);
}

void Keyhole::OnTriggerExit2D(engine::Collider2D& other) {
    if (Key* key = KeyOfMyKind(other)) key->HoverOverKeyHole(false, nullptr);
}
