#pragma once
#include <array>
#include <string_view>

#include "platform/core/EnumNames.h"
#include "platform/scene/Component.h"

namespace engine {

// A body for the colliders on its object and below it. There is no dynamics solver: nothing in
// the game moves by simulation, so a body never moves on its own and its kind only says how the
// game means it (trigger contacts reach every kind alike, static colliders without a body too).
class Rigidbody2D : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };

    BodyType bodyType = BodyType::Dynamic;
    // Kept for the scenes: contacts of a kinematic body with kinematic and static ones are always
    // reported here.
    bool useFullKinematicContacts = false;

    bool isKinematic() const { return bodyType == BodyType::Kinematic; }

protected:
    // Colliders on one body never touch each other; these tell the colliders below their body changed.
    void OnEnable() override;
    void OnDisable() override;

private:
    void TellColliders();
};

template <>
struct EnumTraits<Rigidbody2D::BodyType> {
    static constexpr std::array<std::string_view, 3> names{"Dynamic", "Kinematic", "Static"};
};

}  // namespace engine
