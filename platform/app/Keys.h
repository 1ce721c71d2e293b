#pragma once

namespace engine {

// Keys the game reads. The back key is the device's back button (Escape in the window).
class Keys {
public:
    enum class Key { Back };

    // A driver reports a press; it reads as down during the next frame, for every reader.
    void Press(Key key);
    bool GetKeyDown(Key key) const;
    void BeginFrame();

private:
    bool backPending_ = false;
    bool backDown_ = false;
};

inline void Keys::Press(Key key) {
    if (key == Key::Back) backPending_ = true;
}
inline bool Keys::GetKeyDown(Key key) const { return key == Key::Back && backDown_; }
inline void Keys::BeginFrame() {
    backDown_ = backPending_;
    backPending_ = false;
}

}  // namespace engine
