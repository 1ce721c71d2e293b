#pragma once

namespace engine {

// Where the mixed sound goes: the sound device, or a buffer that tests read.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // The game clock moved on by `seconds`; an offline output renders that much sound now.
    virtual void Advance(double /*seconds*/) {}
    // While the application is paused the device stays quiet.
    virtual void SetPaused(bool /*paused*/) {}
};

}  // namespace engine
