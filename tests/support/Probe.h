#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace test {

// Writes every lifecycle call, as "label.Call", into one journal shared by all probes.
class Probe : public engine::Component {
public:
    std::string label = "probe";
    // When set, the probe deactivates its own object in its creation call.
    bool deactivateInAwake = false;

    static std::vector<std::string>& Journal();
    static void Register(engine::ComponentRegistry& registry);

    void Awake() override;
    void OnEnable() override { Write("OnEnable"); }
    void OnDisable() override { Write("OnDisable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus" : "Blur"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const std::string& call) { Journal().push_back(label + "." + call); }
};

// The journal entries that end with `suffix`, in order.
std::vector<std::string> JournalWith(const std::string& suffix);

}  // namespace test
