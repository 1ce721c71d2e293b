#include "crafting/storystarters/StorystarterWorkshop.h"

#include "core/audio/AudioManager.h"
#include "core/save/SessionManager.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/storystarters/Storystarter.h"
#include "crafting/tools/parts/InSameScene.h"
#include "crafting/video/VideoStoryPlayer.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/NamedActions.h"

namespace {
constexpr const char* kCloseSound = "buttonCloseTool";
constexpr const char* kReplaySound = "newPlantButton";
constexpr const char* kFirstVideoKey = "isShowingVideoFirstTime";

void SetWorkshopFlag(bool isOpen) {
    if (SessionManager* session = SessionManager::Instance()) session->ToggleToolOrStorystarterOpened(isOpen);
}

std::string FirstVideoKey(WorldManager::StorystarterName storystarter) {
    return kFirstVideoKey + std::string(engine::EnumString(storystarter));
}

void ExitToGameAction(StorystarterWorkshop& workshop) { workshop.ExitToGamePressed(false); }
}  // namespace

engine::FieldList<StorystarterWorkshop> StorystarterWorkshop::Fields() {
    engine::NamedActions::Register<StorystarterWorkshop>(
        "ExitToGamePressed", std::function<void(StorystarterWorkshop&, const engine::ActionArgument&)>(
                                 [](StorystarterWorkshop& workshop, const engine::ActionArgument&) { ExitToGameAction(workshop); }));
    engine::NamedActions::Register<StorystarterWorkshop>("StartVideoStory", &StorystarterWorkshop::StartVideoStory);
    engine::NamedActions::Register<StorystarterWorkshop>("PauseVideoStory", &StorystarterWorkshop::PauseVideoStory);
    engine::NamedActions::Register<StorystarterWorkshop>("ExitVideoStory", &StorystarterWorkshop::ExitVideoStory);
    engine::NamedActions::Register<StorystarterWorkshop>("FinishedVideoPlaying",
                                                         &StorystarterWorkshop::FinishedVideoPlaying);
    return engine::FieldList<StorystarterWorkshop>()
        .Add("startPageCanvas", &StorystarterWorkshop::startPageCanvas)
        .Add("partMakingCanvas", &StorystarterWorkshop::partMakingCanvas);
}

void StorystarterWorkshop::Awake() {
    scriptVideoStoryPlayer = InSameScene<VideoStoryPlayer>(object());
    FindWorldStorystarter();
    TakeMainCamera(true);
}

void StorystarterWorkshop::Start() {
    isShowingFirstTime = object().engine().saves().Read(FirstVideoKey(GetStorystarterTool()), true, engine::SaveSettings::Device());
    VideoStoryPlayer* player = scriptVideoStoryPlayer.Get();
    if (isShowingFirstTime && player) {
        isVideoActive = true;
        player->PlayVideo(true);
    } else if (isShowingFirstTime) {
        engine::Log::Warning("The workshop on " + object().Path() + " has no story video player; it opens at its start page");
    }
    SetWorkshopFlag(true);
}

void StorystarterWorkshop::FindWorldStorystarter() {
    storystarterObject = nullptr;
    for (Storystarter* found : object().engine().FindObjectsOfType<Storystarter>(true))
        if (found->type() == GetStorystarterTool()) {
            storystarterObject = found;
            return;
        }
    engine::Log::Warning("Storystarter object not found, ok if scene is started directly from editor");
}

void StorystarterWorkshop::TakeMainCamera(bool isPlacingCanvases) {
    engine::Camera* worldCamera = engine::Camera::main();
    if (!worldCamera) return;
    const float cameraX = worldCamera->transform().position().x;
    for (const engine::Ref<engine::Canvas>& canvas : {startPageCanvas, partMakingCanvas}) {
        if (!canvas) continue;
        canvas->worldCamera = worldCamera;
        if (!isPlacingCanvases) continue;
        // Root world canvases: their objects' places are their positions.
        const engine::Vector3 at = canvas->transform().position();
        canvas->transform().SetPosition({cameraX, 0, at.z});
    }
}

void StorystarterWorkshop::FindStorystarter() {
    FindWorldStorystarter();
    TakeMainCamera(false);
}

void StorystarterWorkshop::SaveVideoStatus() {
    isShowingFirstTime = false;
    if (WorldManager* world = WorldManager::Instance())
        object().engine().saves().Write(FirstVideoKey(GetStorystarterTool()), false, world->SetNewStateCached());
}

bool StorystarterWorkshop::IsIgnoringInput() const {
    if (hasLeft_) return true;
    const VideoStoryPlayer* player = scriptVideoStoryPlayer.Get();
    if (!player) return false;
    const VideoStoryPlayer::State state = player->state();
    return state == VideoStoryPlayer::State::UnloadingWorld || state == VideoStoryPlayer::State::ReloadingWorld;
}

bool StorystarterWorkshop::IsPlayerPlaying() const {
    const VideoStoryPlayer* player = scriptVideoStoryPlayer.Get();
    return player && player->state() != VideoStoryPlayer::State::Idle;
}

void StorystarterWorkshop::MarkFinished() {
    if (hasLeft_) return;
    hasLeft_ = true;
    WhenFinished();
}

void StorystarterWorkshop::Update() {
    if (IsIgnoringInput()) return;
    engine::Keys& keys = object().engine().keys();
    if (!keys.GetKeyDown(engine::Keys::Key::Back)) return;
    if (isVideoActive) {
        keys.TakeKeyDown(engine::Keys::Key::Back);
        ExitVideoStory();
        return;
    }
    if (IsPartBeingDragged()) return;
    keys.TakeKeyDown(engine::Keys::Key::Back);
    BackKeyPressed();
}

void StorystarterWorkshop::ExitVideoStory() {
    if (IsIgnoringInput()) return;
    AudioManager::PlaySound(kCloseSound, nullptr);
    isVideoActive = false;
    if (VideoStoryPlayer* player = scriptVideoStoryPlayer.Get()) player->StopVideo(isShowingFirstTime);
}

void StorystarterWorkshop::StartVideoStory() {
    if (IsIgnoringInput() || IsPlayerPlaying()) return;
    AudioManager::PlaySound(kReplaySound, nullptr);
    isVideoActive = true;
    if (VideoStoryPlayer* player = scriptVideoStoryPlayer.Get()) player->PlayVideo(false);
}

void StorystarterWorkshop::PauseVideoStory() {
    if (IsIgnoringInput()) return;
    if (VideoStoryPlayer* player = scriptVideoStoryPlayer.Get()) player->PauseVideo();
}

void StorystarterWorkshop::FinishedVideoPlaying() { isVideoActive = false; }

void StorystarterWorkshop::ExitToGamePressed(bool isNewCraft) {
    // A finished craft leaves whatever the video player does; a button press waits for it.
    if (hasLeft_ || IsPartBeingDragged() || (!isNewCraft && IsIgnoringInput())) return;
    if (Storystarter* storystarter = storystarterObject.Get()) {
        // With no object: the unload would cut a sound attached to this scene.
        AudioManager::PlaySound(kCloseSound, nullptr);
        MarkFinished();
        storystarter->UnloadScene(isNewCraft);
    } else {
        engine::Log::Warning("Scene was loaded directly for testing, cant exit to game");
    }
    SetWorkshopFlag(false);
}
