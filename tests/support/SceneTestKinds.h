#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"

namespace test {

enum class Weather { Sunny, Rainy, Windy };

struct Parcel {
    std::string label;
    int count = 0;
};

// A component that only carries a label, so lookups can tell which one they found.
class Marker : public engine::Component {
public:
    std::string label;
};

// One field of every type a scene file can set, each with a default the tests never use as a value.
class EveryField : public engine::Component {
public:
    float speed = 0;
    int count = 0;
    bool flag = false;
    std::string title;
    engine::Vector3 offset{};
    engine::Color tint{};
    Weather weather = Weather::Sunny;
    std::vector<int> numbers;
    Parcel parcel;
    engine::Ref<engine::Object> objectRef;
    engine::Ref<engine::Transform> transformRef;
    engine::Ref<Marker> markerRef;
    engine::Template templateField;
};

// Registers "Marker" and "EveryField".
void RegisterSceneTestKinds(engine::ComponentRegistry& registry);

// Marker labels, for comparing lookup results in one line.
std::vector<std::string> Labels(const std::vector<Marker*>& markers);

}  // namespace test

template <>
struct engine::EnumTraits<test::Weather> {
    static constexpr std::array<std::string_view, 3> names{"Sunny", "Rainy", "Windy"};
};

template <>
struct engine::StructFields<test::Parcel> {
    static const engine::FieldList<test::Parcel>& Get();
};
