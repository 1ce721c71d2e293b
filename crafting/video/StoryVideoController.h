#pragma once

// What a story-starter workshop's controller does for the story video player of its scene. Each
// workshop scene has one controller (part by part, or a machine); the player finds it among the
// components of its own scene.
class StoryVideoController {
public:
    // The story video shows; the player clears it when the video stops or cannot play.
    bool isVideoActive = false;

    // After the world has been loaded again: finds the world's story starter anew and lets the
    // workshop's canvases take the new main camera.
    virtual void FindStorystarter() = 0;
    // The first video has been seen to its end, so it does not play first at the next visit.
    virtual void SaveVideoStatus() = 0;
    // Opens the making page.
    virtual void StorystarterButtonPressed() = 0;
    // Closes the workshop without a new craft: the child is back in the world.
    virtual void ExitToGamePressed() = 0;

protected:
    StoryVideoController() = default;
    StoryVideoController(const StoryVideoController&) = default;
    StoryVideoController& operator=(const StoryVideoController&) = default;
    ~StoryVideoController() = default;
};
