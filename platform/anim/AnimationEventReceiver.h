#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Mixed into a component that answers named animation events of its object's animator:
//   class SoilTop : public Component, public AnimationEventReceiver {
//       SoilTop() { OnAnimationEvent("stopSoil", [this] { StopSoil(); }); }
//   };
// The animator calls the handler of that name on every component of its object that has one.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    void OnAnimationEvent(std::string eventName, std::function<void()> handler) {
        handlers_.emplace_back(std::move(eventName), std::move(handler));
    }
    // True when this receiver has a handler of that name (it has then been called).
    bool ReceiveAnimationEvent(const std::string& eventName) const {
        bool handled = false;
        for (const auto& [name, handler] : handlers_)
            if (name == eventName) {
                handler();
                handled = true;
            }
        return handled;
    }

private:
    std::vector<std::pair<std::string, std::function<void()>>> handlers_;
};

}  // namespace engine
