// Every screen, with each of its panels, in both languages, laid out at the sizes the game
// is played at (phones upright and sideways, a tablet, a large screen, desktop windows):
// every target at least 48 CSS px on its short side, every text at least 16 CSS px and
// inside its box (measured in the game's font), nothing pressable over anything else
// pressable in the same layer, everything inside the view, and each text standing out
// from what is drawn behind it. At the portrait view of 1080 x 1920 units each layout
// gives the screens' first pictures: the places the screens are built with.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frontend/common/TextLayout.h"
#include "frontend/sdl/Fonts.h"
#include "menus/Languages.h"
#include "platform/ColorContrast.h"
#include "platform/Controls.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/View.h"
#include "progress/Profiles.h"
#include "scenes/SceneList.h"
#include "support/Frames.h"
#include "support/ViewSizes.h"

namespace mathquiz::frontend {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Rect;

// The panels that lie over a screen, each shown in its turn over what lies beneath.
const char* const kPanels[] = {
    "Game Over Panel",     "Pause Panel",   "Duel Result Panel", "Duel Result Animation",
    "Clear Confirm Panel", "Grown-up Gate", "Name Panel",        "Remove Confirm Panel"};

// The game's font, measured as the renderer measures it: a font asked for by the height
// of its line.
class FontMeasure {
  public:
    explicit FontMeasure(const FontFiles& files) : files_(files) {}
    ~FontMeasure() {
        for (auto& [key, font] : fonts_) {
            TTF_CloseFont(font);
        }
    }
    TTF_Font* Font(int pixelHeight, bool bold) {
        const auto key = std::pair{pixelHeight, bold};
        if (auto it = fonts_.find(key); it != fonts_.end()) {
            return it->second;
        }
        const std::string& file = bold ? files_.bold : files_.regular;
        TTF_Font* probe = TTF_OpenFont(file.c_str(), 100);
        const float perPixel = 100.0f / static_cast<float>(std::max(1, TTF_FontHeight(probe)));
        TTF_CloseFont(probe);
        TTF_Font* font = TTF_OpenFont(file.c_str(),
                                      std::max(1, static_cast<int>(pixelHeight * perPixel + 0.5f)));
        if (font != nullptr && bold && files_.bold == files_.regular) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
        return fonts_[key] = font;
    }
    float Width(std::string_view text, int pixelHeight, bool bold) {
        int w = 0;
        int h = 0;
        if (!text.empty()) {
            TTF_SizeUTF8(Font(pixelHeight, bold), std::string(text).c_str(), &w, &h);
        }
        return static_cast<float>(w);
    }
    float LineHeight(int pixelHeight, bool bold) {
        return static_cast<float>(TTF_FontHeight(Font(pixelHeight, bold)));
    }

  private:
    FontFiles files_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Color Over(Color top, Color below) {
    const double a = top.a / 255.0;
    const auto mix = [a](std::uint8_t t, std::uint8_t b) {
        return static_cast<std::uint8_t>(t * a + b * (1.0 - a) + 0.5);
    };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
}

void Walk(GameObject& object, std::vector<GameObject*>& out) {
    if (!object.activeSelf()) {
        return;
    }
    out.push_back(&object);
    for (const auto& child : object.children()) {
        Walk(*child, out);
    }
}

class LayoutRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (TTF_WasInit() == 0) {
            ASSERT_EQ(TTF_Init(), 0);
        }
        const auto fonts = FindGameFonts();
        if (!fonts) {
            GTEST_SKIP() << "no game font installed";
        }
        measure = std::make_unique<FontMeasure>(*fonts);
    }

    // The rules on what is shown of one layer (a root object and what it holds).
    void CheckLayer(const platform::Engine& engine, GameObject& root, Color base) {
        const platform::View& view = engine.view();
        const float leastTarget = test::LeastTarget(view);
        const float leastText = test::LeastText(view);
        std::vector<GameObject*> drawn;
        Walk(root, drawn);
        std::vector<GameObject*> buttons;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            GameObject& object = *drawn[i];
            const Rect r = object.rect;
            const bool seen = object.GetComponent<platform::Image>() != nullptr ||
                              object.GetComponent<platform::Label>() != nullptr;
            if (seen) {
                EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= view.width + 0.5f &&
                            r.y + r.h <= view.height + 0.5f)
                    << object.name << " at " << r.x << ", " << r.y << ", " << r.w << " x " << r.h;
            }
            if (object.GetComponent<platform::Button>() != nullptr) {
                buttons.push_back(&object);
                EXPECT_GE(std::min(r.w, r.h), leastTarget - 0.01f) << object.name;
            }
            const auto* label = object.GetComponent<platform::Label>();
            if (label == nullptr || label->text().empty()) {
                continue;
            }
            EXPECT_GE(label->fontSize, leastText - 0.01f) << object.name;
            CheckFits(object, *label);
            Color behind = base;
            for (std::size_t j = 0; j <= i; ++j) {
                const auto* face = drawn[j]->GetComponent<platform::Image>();
                if (face != nullptr && drawn[j]->rect.Contains(r.Centre())) {
                    Color shown = face->color;
                    if (const auto* button = drawn[j]->GetComponent<platform::Button>()) {
                        const Color tint = button->colors.normalColor;
                        shown = {static_cast<std::uint8_t>(shown.r * tint.r / 255),
                                 static_cast<std::uint8_t>(shown.g * tint.g / 255),
                                 static_cast<std::uint8_t>(shown.b * tint.b / 255),
                                 static_cast<std::uint8_t>(shown.a * tint.a / 255)};
                    }
                    behind = Over(shown, behind);
                }
            }
            EXPECT_GE(platform::ContrastRatio(label->color, behind), 4.5) << object.name;
        }
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                EXPECT_FALSE(Overlap(buttons[i]->rect, buttons[j]->rect))
                    << buttons[i]->name << " and " << buttons[j]->name;
            }
        }
    }

    // The text, laid out as the walk lays it out, stands inside its box. The answer
    // marks and the question's text, whose shrinking to fit is the question's own, are
    // measured as well.
    void CheckFits(const GameObject& object, const platform::Label& label) {
        const int pixels = static_cast<int>(label.fontSize + 0.5f);
        const float line = measure->LineHeight(pixels, label.bold);
        const MeasureText width = [&](std::string_view piece) {
            return measure->Width(piece, pixels, label.bold);
        };
        // A picture is drawn four fifths of a line high and wide.
        const TextLayout layout =
            LayOutText(label.text(), width, line * 0.8f, label.wrap ? object.rect.w : 0.0f);
        const float tolerance = 2.0f;
        EXPECT_LE(layout.width, object.rect.w + tolerance)
            << object.name << " \"" << label.text() << "\" at " << label.fontSize;
        EXPECT_LE(line * static_cast<float>(layout.lines.size()), object.rect.h + line * 0.25f)
            << object.name << " \"" << label.text() << "\" in " << layout.lines.size()
            << " lines at " << label.fontSize << " in " << object.rect.h;
    }

    void CheckScreen(platform::Engine& engine) {
        Color base{233, 242, 250, 255};
        std::vector<GameObject*> panels;
        for (const auto& root : engine.sceneRoots()) {
            if (root->name == "Background") {
                base = root->GetComponent<platform::Image>()->color;
            }
        }
        for (const auto& root : engine.sceneRoots()) {
            const bool panel =
                std::find_if(std::begin(kPanels), std::end(kPanels),
                             [&](const char* n) { return root->name == n; }) != std::end(kPanels);
            if (panel) {
                panels.push_back(root.get());
                continue;
            }
            if (root->activeSelf()) {
                SCOPED_TRACE(root->name);
                CheckLayer(engine, *root, base);
            }
        }
        for (GameObject* panel : panels) {
            SCOPED_TRACE(panel->name);
            const bool was = panel->activeSelf();
            panel->SetActive(true);
            CheckLayer(engine, *panel, base);
            panel->SetActive(was);
        }
    }

    std::unique_ptr<FontMeasure> measure;
};

TEST_F(LayoutRulesTest, EveryScreenKeepsTheRulesAtEverySize) {
    for (const char* language : {mathquiz::kEnglish, mathquiz::kTurkish}) {
        platform::Engine engine(scenes::BuildList());
        platform::SetLanguage(engine.Settings(), language);
        // A full device: eight children, some with long names.
        for (const char* name :
             {"Gülşen Çağla Özdemir", "Ali", "Şule", "Mehmet Ömer", "İpek", "Zeynep Nur", "Can"}) {
            ASSERT_EQ(ProfilesOf(engine).Add(name, 1), "") << name;
        }
        for (const test::WindowSize& size : test::kWindowSizes) {
            engine.SetView(test::ViewOf(size));
            for (int index = 0; index < engine.SceneCount(); ++index) {
                SCOPED_TRACE(testing::Message() << engine.SceneName(index) << " at " << size.width
                                                << " x " << size.height << " in " << language);
                engine.LoadSceneNow(index);
                test::RunFor(engine, 1.5f);
                CheckScreen(engine);
                if (HasFailure()) {
                    return;  // one screen's faults at a time
                }
            }
        }
    }
}

// Laid out at 1080 x 1920 units, every object of every screen stands where the screen is
// built, at the size it is built with: the first pictures do not change.
TEST(FirstPicturesTest, ThePortraitViewKeepsEveryPlaceAndSize) {
    std::vector<platform::SceneDefinition> bare = scenes::BuildList();
    for (platform::SceneDefinition& scene : bare) {
        scene.layout = {};
    }
    platform::Engine built(std::move(bare));
    platform::Engine laid(scenes::BuildList());
    ASSERT_EQ(laid.view(), platform::ViewOfWindow(540, 960));
    for (int index = 0; index < laid.SceneCount(); ++index) {
        SCOPED_TRACE(laid.SceneName(index));
        built.LoadSceneNow(index);
        laid.LoadSceneNow(index);
        std::vector<GameObject*> a;
        std::vector<GameObject*> b;
        built.ForEachObject([&a](GameObject& o) { a.push_back(&o); });
        laid.ForEachObject([&b](GameObject& o) { b.push_back(&o); });
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i]->name, b[i]->name);
            const Rect r = a[i]->rect;
            const Rect q = b[i]->rect;
            EXPECT_TRUE(std::abs(r.x - q.x) < 0.01f && std::abs(r.y - q.y) < 0.01f &&
                        std::abs(r.w - q.w) < 0.01f && std::abs(r.h - q.h) < 0.01f)
                << a[i]->name << ": built " << r.x << ", " << r.y << ", " << r.w << " x " << r.h
                << ", laid out " << q.x << ", " << q.y << ", " << q.w << " x " << q.h;
            const auto* la = a[i]->GetComponent<platform::Label>();
            const auto* lb = b[i]->GetComponent<platform::Label>();
            if (la != nullptr && lb != nullptr) {
                EXPECT_FLOAT_EQ(la->fontSize, lb->fontSize) << a[i]->name;
            }
            EXPECT_EQ(a[i]->activeSelf(), b[i]->activeSelf()) << a[i]->name;
        }
    }
}

// A new size lays the screen out again at once, and the first size's places come back.
TEST_F(LayoutRulesTest, ChangingTheViewLaysTheScreenOutAgain) {
    platform::Engine engine(scenes::BuildList());
    engine.LoadSceneNow(engine.IndexOfScene("EasyAddition"));
    GameObject* guess = nullptr;
    engine.ForEachObject([&](GameObject& object) {
        if (object.name == "Guess 1") {
            guess = &object;
        }
    });
    ASSERT_NE(guess, nullptr);
    const Rect first = guess->rect;
    engine.SetView(platform::ViewOfWindow(844, 390));
    EXPECT_GT(guess->rect.x, engine.view().width / 2.0f);  // beside the question
    engine.SetView(platform::ViewOfWindow(540, 960));
    EXPECT_EQ(guess->rect.x, first.x);
    EXPECT_EQ(guess->rect.y, first.y);
    EXPECT_EQ(guess->rect.w, first.w);
}

}  // namespace
}  // namespace mathquiz::frontend
