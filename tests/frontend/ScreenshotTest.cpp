// Pictures of a frame: the renderer's drawing read back from the PNG it writes, so the
// checks are on what a player would see: faces in their colours with rounded corners,
// switched-off buttons in their disabled colour, the two marks in green and red, and
// a turned half drawn the other way up, the mark of the settings switch in effect and
// the keyboard's focus ring; and a picture that cannot be written says why and leaves
// nothing half-written.

#include "frontend/sdl/Screenshot.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "scenes/SceneList.h"

namespace mathquiz::frontend {
namespace {

using platform::Color;
using platform::Engine;
using platform::Rect;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<png_byte> rgba;

    Color At(int x, int y) const {
        const png_byte* p = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
        return {p[0], p[1], p[2], p[3]};
    }
    // How many pixels of the area are close to the colour.
    int Count(Rect area, Color c) const {
        int n = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x) {
                const Color p = At(x, y);
                n +=
                    std::abs(p.r - c.r) < 24 && std::abs(p.g - c.g) < 24 && std::abs(p.b - c.b) < 24
                        ? 1
                        : 0;
            }
        }
        return n;
    }
};

Picture ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return picture;
    }
    image.format = PNG_FORMAT_RGBA;
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr);
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    return picture;
}

bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
}

constexpr Color kBackground{240, 244, 250, 255};
constexpr Color kFace{70, 130, 220, 255};
constexpr Color kGreen{30, 150, 70, 255};
constexpr Color kRed{210, 40, 50, 255};

void Screen(Engine& e) {
    auto& back = e.CreateObject("Background");
    back.rect = {0, 0, 1080, 1920};
    back.AddComponent<platform::Image>().color = kBackground;

    auto& on = back.CreateChild("On");
    on.rect = {100, 100, 400, 200};
    auto& face = on.AddComponent<platform::Image>();
    face.color = kFace;
    face.cornerRadius = 60;
    on.AddComponent<platform::Button>();

    auto& off = back.CreateChild("Off");
    off.rect = {580, 100, 400, 200};
    off.AddComponent<platform::Image>().color = kFace;
    auto& button = off.AddComponent<platform::Button>();
    button.colors.disabledColor = {128, 128, 128, 255};
    button.SetInteractable(false);

    auto& right = back.CreateChild("Right");
    right.rect = {100, 400, 880, 200};
    right.AddComponent<platform::Label>().SetText("7 =  7      <sprite=1>");
    auto& wrong = back.CreateChild("Wrong");
    wrong.rect = {100, 700, 880, 200};
    wrong.AddComponent<platform::Label>().SetText("7 =  ?      <sprite=0>");

    // The other player's half: a left-aligned text, turned, reads from the right.
    auto& turned = back.CreateChild("Turned");
    turned.rect = {100, 1000, 880, 200};
    turned.turned = true;
    auto& label = turned.AddComponent<platform::Label>();
    label.SetText("88");
    label.align = platform::TextAlign::Left;
}

class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto found = FindGameFonts();
        ASSERT_TRUE(found) << kMissingFontMessage;
        fonts = *found;
        engine.LoadSceneNow(0);
    }
    std::string PathOf(const char* name) const {
        return (std::filesystem::temp_directory_path() /
                (std::string("mathquiz-") + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + name))
            .string();
    }

    Engine engine{{{"Screen", Screen}}};
    FontFiles fonts;
};

TEST_F(ScreenshotTest, DrawsFacesLabelsAndMarksAsSeen) {
    const std::string path = PathOf(".png");
    std::string error;
    ASSERT_TRUE(SaveScreenshot(engine, fonts, path, error)) << error;
    const Picture picture = ReadPng(path);
    std::filesystem::remove(path);
    ASSERT_EQ(picture.width, 1080);
    ASSERT_EQ(picture.height, 1920);

    // A face in its colour, with its corners rounded off to the background.
    EXPECT_TRUE(Near(picture.At(300, 200), kFace));
    EXPECT_TRUE(Near(picture.At(102, 102), kBackground));
    EXPECT_TRUE(Near(picture.At(130, 200), kFace));
    // A switched-off button shows its disabled colour over its face.
    EXPECT_TRUE(Near(picture.At(780, 200), Color{35, 65, 110, 255}));

    // The right mark is green and the wrong mark red, each only where it belongs.
    const Rect rightRow{100, 400, 880, 200};
    const Rect wrongRow{100, 700, 880, 200};
    EXPECT_GT(picture.Count(rightRow, kGreen), 300);
    EXPECT_EQ(picture.Count(rightRow, kRed), 0);
    EXPECT_GT(picture.Count(wrongRow, kRed), 300);
    EXPECT_EQ(picture.Count(wrongRow, kGreen), 0);

    // Turned, a left-aligned text stands at the right end of its rectangle.
    const Rect turned{100, 1000, 880, 200};
    const Color ink{33, 37, 41, 255};
    EXPECT_EQ(picture.Count({turned.x, turned.y, 400, turned.h}, ink), 0);
    EXPECT_GT(picture.Count({turned.x + 680, turned.y, 200, turned.h}, ink), 100);
}

// The settings switch in effect carries a check and a ring, in both languages and
// whichever way the switches stand; the other switch carries neither.
TEST_F(ScreenshotTest, TheSwitchInEffectIsMarkedWithACheckAndARing) {
    const Color ink{22, 36, 61, 255};
    struct Look {
        const char* language;
        int music;
        int sound;
        std::array<const char*, 3> marked;
        std::array<const char*, 3> unmarked;
    };
    const Look looks[] = {
        {"English",
         1,
         0,
         {"Music On Button", "Sound Off Button", "English Button"},
         {"Music Off Button", "Sound On Button", "Turkish Button"}},
        {"Turkish",
         0,
         1,
         {"Music Off Button", "Sound On Button", "Turkish Button"},
         {"Music On Button", "Sound Off Button", "English Button"}},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.language);
        Engine game(scenes::BuildList());
        game.Settings().SetInt("isMusicOn", look.music);
        game.Settings().SetInt("isSoundOn", look.sound);
        game.Settings().SetString("language", look.language);
        ASSERT_TRUE(game.LoadSceneNow(game.IndexOfScene("Settings")));
        for (int frame = 0; frame < 60; ++frame) {
            game.Frame(1.0f / 60.0f);
        }
        const std::string path = PathOf(look.language);
        std::string error;
        ASSERT_TRUE(SaveScreenshot(game, fonts, path, error)) << error;
        const Picture picture = ReadPng(path);
        std::filesystem::remove(path);
        ASSERT_EQ(picture.width, 1080);
        const auto ring = [&](const char* name) {
            const Rect r = game.Find(name)->rect;
            // The bands just above and below the face.
            return picture.Count({r.x + 40, r.y - 10, r.w - 80, 8}, ink) +
                   picture.Count({r.x + 40, r.y + r.h + 2, r.w - 80, 8}, ink);
        };
        const auto checks = [&](const char* name) {
            const Rect r = game.Find(name)->rect;
            return picture.Count({r.x, r.y, 120, r.h}, kGreen);
        };
        for (const char* name : look.marked) {
            EXPECT_GT(ring(name), 1000) << name << " has no ring";
            EXPECT_GT(checks(name), 200) << name << " has no check";
        }
        for (const char* name : look.unmarked) {
            EXPECT_EQ(ring(name), 0) << name;
            EXPECT_EQ(checks(name), 0) << name;
        }
    }
}

// The keyboard's focus ring is drawn round the focused button and nowhere else.
TEST_F(ScreenshotTest, TheFocusRingStandsRoundTheFocusedButton) {
    const Color ringBlue{0, 84, 196, 255};
    Engine game(scenes::BuildList());
    game.Settings().SetString("language", "English");
    ASSERT_TRUE(game.LoadSceneNow(0));
    for (int frame = 0; frame < 90; ++frame) {
        game.Frame(1.0f / 60.0f);
    }
    const auto around = [&](const Picture& picture, const char* name) {
        // The bands beside the face, left and right, which no other button's ring reaches.
        const Rect r = game.Find(name)->rect;
        return picture.Count({r.x - 21, r.y + 40, 8, r.h - 80}, ringBlue) +
               picture.Count({r.x + r.w + 13, r.y + 40, 8, r.h - 80}, ringBlue);
    };
    for (const bool ringed : {true, false}) {
        SCOPED_TRACE(ringed ? "focused" : "no focus");
        PointerLook look;
        look.focused = ringed ? game.Find("Mixed Button") : nullptr;
        const std::string path = PathOf(ringed ? "ring" : "none");
        std::string error;
        ASSERT_TRUE(SaveScreenshot(game, fonts, path, error, look)) << error;
        const Picture picture = ReadPng(path);
        std::filesystem::remove(path);
        ASSERT_EQ(picture.width, 1080);
        if (ringed) {
            EXPECT_GT(around(picture, "Mixed Button"), 600);
        } else {
            EXPECT_EQ(around(picture, "Mixed Button"), 0);
        }
        EXPECT_EQ(around(picture, "Ten Seconds Button"), 0);
        EXPECT_EQ(around(picture, "Four Operations Button"), 0);
    }
}

TEST_F(ScreenshotTest, AnUnwritablePathIsReportedWithItsReason) {
    const std::string folder = PathOf("-folder");
    std::filesystem::create_directory(folder);
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent-folder/shot.png", "No such file or directory"},
        {folder, "Is a directory"},
        {folder + "/", "Is a directory"},
    };
    for (const auto& [path, reason] : cases) {
        std::string error;
        EXPECT_FALSE(SaveScreenshot(engine, fonts, path, error));
        EXPECT_EQ(error, "cannot write " + path + ": " + reason);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::filesystem::remove(folder);
}

// A disk that fills up while the picture is written: the answer gives the reason,
// libpng says nothing of its own, and the older picture at the path stays whole. The
// disk is made full by a limit on the size of the files the process writes.
TEST_F(ScreenshotTest, AFullDiskLeavesTheOlderPictureAndNoPartOfTheNewOne) {
    const std::string folder = PathOf("-full");
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/shot.png";
    std::FILE* old = std::fopen(path.c_str(), "wb");
    ASSERT_NE(old, nullptr);
    std::fputs("the older picture", old);
    std::fclose(old);

    int answer[2];
    ASSERT_EQ(::pipe(answer), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(answer[1], STDERR_FILENO);  // what libpng might print, for the parent to see
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::string error;
        const bool saved = SaveScreenshot(engine, fonts, path, error);
        const std::string report = (saved ? "saved" : error) + "\n";
        ::write(answer[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(answer[1]);
    std::string report;
    char chunk[256];
    for (ssize_t n; (n = ::read(answer[0], chunk, sizeof chunk)) > 0;) {
        report.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(answer[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(report, "cannot write " + path + ": File too large\n");
    std::FILE* kept = std::fopen(path.c_str(), "rb");
    ASSERT_NE(kept, nullptr);
    char text[64] = {};
    std::fread(text, 1, sizeof text - 1, kept);
    std::fclose(kept);
    EXPECT_STREQ(text, "the older picture");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace mathquiz::frontend
