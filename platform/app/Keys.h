#pragma once

namespace engine {

// Keys the game reads. The back key is the device's back button (Escape in the window).
class Keys {
public:
    enum class Key { Back };

    // A driver reports a press; it reads as down during the next frame, for every reader, until
    // one reader takes it.
    void Press(Key key);
    bool GetKeyDown(Key key) const;
    // The taking read: true for the first reader that asks during the press's frame, false for
    // every later one. A reader takes the press only when it acts on it, so one press does one
    // thing whichever reader runs first.
    bool TakeKeyDown(Key key);
    void BeginFrame();

private:
    bool backPending_ = false;
    bool backDown_ = false;
    bool backTaken_ = false;
};

inline void Keys::Press(Key key) {
    if (key == Key::Back) backPending_ = true;
}
inline bool Keys::GetKeyDown(Key key) const { return key == Key::Back && backDown_ && !backTaken_; }
inline bool Keys::TakeKeyDown(Key key) {
    if (!GetKeyDown(key)) return false;
    backTaken_ = true;
    return true;
}
inline void Keys::BeginFrame() {
    backDown_ = backPending_;
    backTaken_ = false;
    backPending_ = false;
}

}  // namespace engine
