// The story video over the real "World": the frame in which the world unloads and the next, which
// shows the first picture; a second of a story clip decoded into its texture; and the way back from
// the clip's end until the reloaded world has every craft again, frame by frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "bench/FrontEndBoot.h"
#include "crafting/storystarters/Storystarter.h"
#include "crafting/video/VideoStoryPlayer.h"
#include "platform/video/VideoDecoder.h"

namespace {

using State = VideoStoryPlayer::State;
using Clock = std::chrono::steady_clock;

// The birdhouse's workshop reduced to its story video overlay.
constexpr const char* kWorkshop = R"({"objects": [
  {"name": "VideoEvents", "active": false, "components": [{"type": "EventSystem"}]},
  {"name": "HelpingCamera", "active": false, "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5.4}]},
  {"name": "VideoCanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 50}],
   "children": [
    {"name": "Background", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                          {"type": "Image", "color": [0, 0, 0, 0]}]},
    {"name": "Screen", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [1920, 1080]},
                                      {"type": "Image", "color": [1, 1, 1, 0], "preserveAspect": true, "raycastTarget": false}]},
    {"name": "Curtain", "active": false, "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                                        {"type": "Image", "color": [0.1, 0.15, 0.3, 1]}]}]},
  {"name": "StoryPlayer", "components": [
    {"type": "AudioSource", "outputAudioMixerGroup": "Tools"},
    {"type": "VideoPlayer", "clip": "Birdhouse", "audioSource": "StoryPlayer"},
    {"type": "VideoStoryPlayer", "videoScreens": ["VideoCanvas/Screen", "VideoCanvas/Screen", "VideoCanvas/Screen"],
     "background": "VideoCanvas/Background", "helpingCamera": "HelpingCamera", "loadingCurtain": "VideoCanvas/Curtain",
     "videoEventSystem": "VideoEvents"}]}
]})";

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// Drives the story video through whole rounds: OpenWorkshop, play, stop, wait for Idle,
// CloseWorkshop. Objects are looked up again on each call instead of being kept, because the world
// is unloaded while the video plays and a stored pointer would not outlive it.
class StoryVideoOverTheWorld {
public:
    StoryVideoOverTheWorld() : game_("World") { game_.engine().scenes().RegisterSceneText("Birdhouse", kWorkshop); }

    bench::FrontEnd& game() { return game_; }
    // Works only while the workshop is open; with no player in the scenes it throws, which ends
    // the run instead of timing nothing.
    VideoStoryPlayer& player() {
        auto* found = game_.engine().FindObjectOfType<VideoStoryPlayer>();
        if (!found) throw std::runtime_error("the workshop has no story video player");
        return *found;
    }
    Storystarter& birdhouse() {
        // Needs the world to be loaded. CloseWorkshop comes through here too, so a round must have
        // brought the world back before it closes the workshop.
        for (Storystarter* starter : game_.engine().FindObjectsOfType<Storystarter>())
            if (starter->type() == WorldManager::StorystarterName::Birdhouse) return *starter;
        throw std::runtime_error("the world has no birdhouse");
    }
    void OpenWorkshop() {
        birdhouse().LoadScene(nullptr);
        game_.Settle();
    }
    void CloseWorkshop() {
        birdhouse().UnloadScene(false);
        game_.Settle();
    }
    // Frames until the player is in that state; the longest frame's milliseconds.
    double FramesUntil(State state) {
        double longest = 0;
        // The state is checked before each frame, so a player already there gives 0 with no frame
        // run. The limit of 600 frames keeps a stuck video from hanging the benchmark. The lookup
        // of the player falls outside TimedFrame and does not count towards the longest frame.
        for (int i = 0; i < 600 && player().state() != state; ++i) longest = std::max(longest, TimedFrame());
        if (player().state() != state) throw std::runtime_error("the story video never got there");
        return longest;
    }
    double TimedFrame() {
        const auto start = Clock::now();
        game_.Frame();
        return Milliseconds(Clock::now() - start);
    }
    bool isWorldLoaded() { return game_.engine().scenes().GetSceneByName("World") != nullptr; }

private:
    bench::FrontEnd game_;
};

void BM_FrameUnloadingTheWorldAndTheFirstPicture(benchmark::State& state) {
    StoryVideoOverTheWorld video;
    double unloading = 0, firstPicture = 0;
    for (auto _ : state) {
        video.OpenWorkshop();
        video.player().PlayVideo(true);
        // Each pass overwrites the time, so what remains is the frame after which the world was
        // gone; the waiting frames before it are dropped.
        double frame = 0;
        while (video.isWorldLoaded()) frame = video.TimedFrame();
        // Manual time is given in seconds: a frame of 25 ms is reported as 0.025.
        state.SetIterationTime(frame / 1000);
        unloading = std::max(unloading, frame);
        // Must directly follow the loop above, as the very next frame is the one measured.
        firstPicture = std::max(firstPicture, video.TimedFrame());
        video.player().StopVideo(false);
        // Idle has to be reached before closing, since CloseWorkshop looks for the birdhouse in
        // the reloaded world.
        video.FramesUntil(State::Idle);
        video.CloseWorkshop();
    }
    state.counters["unloading_frame_max_ms"] = unloading;
    state.counters["first_picture_frame_max_ms"] = firstPicture;
}
// With manual time, opening, rewinding and closing the workshop stay out of the result.
BENCHMARK(BM_FrameUnloadingTheWorldAndTheFirstPicture)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

// A second of a story clip: every picture decoded and turned into the texture the screen shows.
void BM_DecodeAndShowOneSecondOfAStoryClip(benchmark::State& state) {
    const auto file = std::filesystem::path(TUFTKINS_ASSET_DIR) / "videos" / "Birdhouse.mp4";
    // Shared by all iterations, while the decoder is made anew in each, so opening the file is
    // part of the measured time and decoding starts from the first picture.
    engine::Texture texture;
    for (auto _ : state) {
        engine::VideoDecoder decoder(file);
        // The count is tested first, so no 31st picture is decoded; a shorter clip ends the loop
        // early.
        for (int picture = 0; picture < 30 && decoder.DecodeNext(); ++picture) decoder.ConvertInto(texture);
    }
    state.counters["width"] = texture.width;
}
BENCHMARK(BM_DecodeAndShowOneSecondOfAStoryClip)->Unit(benchmark::kMillisecond);

void BM_ClipEndToEveryCraftBack(benchmark::State& state) {
    StoryVideoOverTheWorld video;
    double longestFrame = 0;
    for (auto _ : state) {
        video.OpenWorkshop();
        video.player().PlayVideo(false);
        // Getting to Playing is not timed. The clip is then stopped at once, not played to its
        // end.
        video.FramesUntil(State::Playing);
        const auto start = Clock::now();
        video.player().StopVideo(false);
        longestFrame = std::max(longestFrame, video.FramesUntil(State::Idle));
        // Covers the StopVideo call, every frame up to Idle and the player lookups between them,
        // so it is slightly more than the sum of the frames.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        video.CloseWorkshop();
    }
    state.counters["longest_frame_ms"] = longestFrame;
}
BENCHMARK(BM_ClipEndToEveryCraftBack)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

}  // namespace
