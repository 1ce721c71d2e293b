/*
 * Starts the real game binary through the shell with the display variables removed, then judges it
 * by its exit code, its error output and the screenshot it leaves. SetUp makes a temporary folder
 * for the save data, the error output and the picture, and TearDown deletes it. Run must come
 * before any look at err, which it replaces on each call.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using ::testing::HasSubstr;

namespace {

// Runs the game binary with no display at all, as on a build machine.
class DisplayBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("tuftkins-display-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    int Run(const std::string& args) {
        // env -u drops both variables for the child alone, so the test process keeps its own
        // display settings.
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(TUFTKINS_BINARY) + "' --save-dir '" +
                                    (folder / "data").string() + "' " + args + " 2>'" + (folder / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        std::ifstream in(folder / "err.txt");
        err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // std::system returns a wait status, not an exit code; -1 stands for a shell that did not
        // exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path folder;
    std::string err;
};

TEST_F(DisplayBinaryTest, WithoutADisplayTheGameSaysSoAndWritesTheScreenshotHeadless) {
    const auto shot = folder / "shot.png";
    ASSERT_EQ(Run("--scene Showcase --frames 2 --size 320x180 --screenshot '" + shot.string() + "'"), 0) << err;
    EXPECT_THAT(err, HasSubstr("no display found; running headless"));
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, 320);
    EXPECT_EQ(picture->h, 180);
    SDL_FreeSurface(picture);
}

TEST_F(DisplayBinaryTest, ScreenshotThatCannotBeWrittenFailsTheRun) {
    // SetUp creates only the folder itself, so the parent folders of this picture do not exist.
    EXPECT_NE(Run("--headless --frames 1 --screenshot '" + (folder / "no" / "such" / "dir.png").string() + "'"), 0);
    EXPECT_THAT(err, HasSubstr("Screenshot could not be written"));
}

}  // namespace
