// The play screens' layouts. A single player's screen is two bands of its first picture:
// the counts and the question above, the answers and the pass below; in portrait the
// upper band keeps to the top edge and the lower to the bottom, in a wide view the
// question stands beside its answers. Each band is drawn at one share of its first size,
// and what would then be too small to press or to read grows about its own middle.
// A duel splits the view across its long side, face to face: each half is laid out for
// its own shape (the answers under the question in a tall half, beside it in a wide one)
// and the far half is the near one turned half a turn about the view's centre.

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Controls.h"
#include "platform/Layout.h"
#include "quiz/SceneGroups.h"
#include "scenes/LayoutFrames.h"
#include "scenes/ScreenLayouts.h"

namespace mathquiz::scenes {
namespace {

using platform::Flow;
using platform::GameObject;
using platform::Placed;
using platform::Placer;
using platform::Rect;
using platform::Span;

// Three marks in a row (the lives or the passes left), each disc and its centre.
void PlaceMarks(Placer& place, const std::string& name, const Frame& f, Rect design) {
    const Rect row = f.Map(design);
    place.Place(name, row);
    const float size = 44.0f * f.s;
    const float gap = 20.0f * f.s;
    const float ring = 8.0f * f.s;
    for (int i = 0; i < 3; ++i) {
        const std::string mark = name + " " + std::to_string(i + 1);
        const Rect disc{row.x + static_cast<float>(i) * (size + gap), row.y, size, size};
        place.Place(mark, disc);
        place.Place(mark + " Centre",
                    {disc.x + ring, disc.y + ring, size - 2 * ring, size - 2 * ring});
        if (GameObject* object = place.Object(mark)) {
            if (auto* image = object->GetComponent<platform::Image>()) {
                image->cornerRadius = size / 2.0f;
            }
        }
        if (GameObject* object = place.Object(mark + " Centre")) {
            if (auto* image = object->GetComponent<platform::Image>()) {
                image->cornerRadius = (size - 2 * ring) / 2.0f;
            }
        }
    }
}

// --- single player --------------------------------------------------------------------

constexpr Rect kUpperBand{0, 0, 1080, 800};     // the counts, the question, its answer
constexpr Rect kLowerBand{0, 800, 1080, 1120};  // the answers, the pass and its message
constexpr float kCaptionSize = 52.0f;
constexpr float kButtonTextSize = 72.0f;
constexpr float kTitleSize = 96.0f;

void SinglePlayerArea(Placer& place, const Shape& s) {
    Frame upper;
    Frame lower;
    if (s.wide) {
        const float m = 20.0f * s.k;
        upper = FitIn({m, m, s.w / 2.0f - 2 * m, s.h - 2 * m}, kUpperBand);
        lower = FitIn({s.w / 2.0f + m, m, s.w / 2.0f - 2 * m, s.h - 2 * m}, kLowerBand);
    } else {
        const float share = std::min({1.0f, s.w / 1080.0f, s.h / 1920.0f});
        upper = FitIn({0, 0, s.w, kUpperBand.h * share}, kUpperBand, 0.5f, 0.0f);
        lower = FitIn({0, s.h - kLowerBand.h * share, s.w, kLowerBand.h * share}, kLowerBand, 0.5f,
                      1.0f);
    }
    PlaceBuiltButton(place, "Pause Button", upper);
    for (const char* text : {"Right Caption", "Right Count", "Wrong Caption", "Wrong Count",
                             "Clock Caption", "Clock", "Question", "Correct Answer"}) {
        PlaceBuiltText(place, text, upper);
    }
    PlaceBuilt(place, "Clock Warning", upper);
    PlaceBuilt(place, "Question Card", upper);
    PlaceMarks(place, "Lives", upper, place.Built("Lives"));
    for (const char* button : {"Guess 1", "Guess 2", "Guess 3", "Guess 4", "Pass Button"}) {
        PlaceBuiltButton(place, button, lower);
    }
    PlaceMarks(place, "Passes", lower, place.Built("Passes"));
    PlaceBuiltText(place, "Pass Message", lower);
}

void PausePanel(Placer& place, const Shape& s) {
    place.Fill("Pause Panel");
    const Frame f = PanelFrame(s, place.Built("Pause Card"));
    PlaceBuilt(place, "Pause Card", f);
    PlaceBuiltText(place, "Pause Title", f);
    for (const char* button : {"Resume Button", "Restart Button", "Pause Menu Button"}) {
        PlaceBuiltButton(place, button, f);
    }
}

void GameOverPanel(Placer& place, const Shape& s) {
    place.Fill("Game Over Panel");
    if (s.wide) {
        // The counts and the buttons on the left half of the card, the review on the right.
        const float m = 40.0f * s.k;
        const Rect shown{m, m, s.w - 2 * m, s.h - 2 * m};
        place.Place("Game Over Card", shown);
        const Rect leftPane{shown.x, shown.y, shown.w / 2.0f, shown.h};
        const Rect rightPane{shown.x + shown.w / 2.0f, shown.y, shown.w / 2.0f, shown.h};
        // The left: the title, the counts, the best and its ribbon, then the two buttons.
        // The left holds the card's upper part, from its title to its ribbon, and the two
        // buttons below it.
        const Rect over = place.Built("Game Over Card");
        const Rect again = place.Built("Play Again Button");
        const Rect menu = place.Built("Game Over Menu Button");
        const float ribbonEnd = place.Built("New Best").y + place.Built("New Best").h;
        const float lift = again.y - ribbonEnd - 44.0f;  // the buttons close under the ribbon
        const Rect upperPart{over.x, over.y + 20.0f, over.w,
                             menu.y + menu.h - lift - over.y - 10.0f};
        const Frame f = FitIn(leftPane, upperPart);
        for (const char* text :
             {"Game Over Title", "Final Right Caption", "Final Wrong Caption", "Final Right Count",
              "Final Wrong Count", "Best Score", "New Best Text"}) {
            PlaceBuiltText(place, text, f);
        }
        PlaceBuilt(place, "New Best", f);
        PlaceBuilt(place, "New Best Confetti", f);
        for (const char* button : {"Play Again Button", "Game Over Menu Button"}) {
            Rect r = place.Built(button);
            r.y -= lift;
            PlaceButton(place, button, f, r, place.BuiltFontSize(std::string(button) + " Text"));
        }
        // The right: the review, its lines with room to wrap once.
        const float k = std::max(s.k, 0.8f);
        const float size = std::max(40.0f * k, kLeastText);
        const float headingH = std::max(64.0f * k, kLeastText + 12.0f);
        const Rect inner = platform::Inset(rightPane, 40.0f * s.k, 60.0f * s.k);
        place.Place("Review Heading", {inner.x, inner.y, inner.w, headingH},
                    std::max(kCaptionSize * k, kLeastText));
        const float lineH = std::max(88.0f * k, 2.3f * size);
        for (int i = 0; i < 3; ++i) {
            place.Place(
                "Review " + std::to_string(i + 1),
                {inner.x, inner.y + headingH + 10.0f + static_cast<float>(i) * (lineH + 4.0f),
                 inner.w, lineH},
                size);
        }
        return;
    }
    // Portrait: a column on the card, from the title to the two buttons; the review's
    // lines keep room to wrap once at the least text size.
    const float share = std::min(1.0f, s.w / 1080.0f);
    const float size = std::max(40.0f * share, kLeastText);
    const float lineLeast = 2.2f * size;
    const std::vector<Span> pieces = {
        {170, 24, true},  {30, 12, true},
        {120, 80, false}, {10, 4, true},
        {64, 40, false},  {140, 70, false},
        {10, 4, true},    {70, 40, false},
        {6, 4, true},     {96, 60, false},
        {14, 8, true},    {64, 40, false},
        {6, 4, true},     {88, lineLeast, false},
        {4, 4, true},     {88, lineLeast, false},
        {4, 4, true},     {88, lineLeast, false},
        {38, 12, true},   {170, kLeastTarget, false},
        {50, 16, true},   {170, kLeastTarget, false},
        {40, 16, true},   {380, 24, true},
    };
    std::vector<Span> scaled = pieces;
    for (Span& piece : scaled) {
        piece.wanted *= std::min(1.0f, s.h / 1920.0f);
    }
    const std::vector<Placed> at = Flow(0, s.h, scaled);
    const float cardX = 60.0f * share;
    const Rect cardRect{cardX, at[1].start, s.w - 2 * cardX,
                        at[22].start + at[22].length - at[1].start};
    place.Place("Game Over Card", cardRect);
    const auto across = [&](float designX, float designW, const Placed& down) {
        return Rect{designX * share, down.start, designW * share, down.length};
    };
    const auto text = [&](const std::string& name, Rect r, float design) {
        place.Place(name, r, std::min(std::max(design * share, kLeastText), r.h));
    };
    text("Game Over Title", across(60, 960, at[2]), kTitleSize);
    text("Final Right Caption", across(120, 400, at[4]), kCaptionSize);
    text("Final Wrong Caption", across(560, 400, at[4]), kCaptionSize);
    text("Final Right Count", across(120, 400, at[5]), 120);
    text("Final Wrong Count", across(560, 400, at[5]), 120);
    text("Best Score", across(120, 840, at[7]), kCaptionSize);
    place.Place("New Best", across(200, 680, at[9]));
    place.Place("New Best Confetti", across(200, 680, at[9]));
    text("New Best Text", across(200, 680, at[9]), 72);
    text("Review Heading", across(120, 840, at[11]), kCaptionSize);
    for (int i = 0; i < 3; ++i) {
        const Rect line = across(120, 840, at[static_cast<std::size_t>(13 + 2 * i)]);
        place.Place("Review " + std::to_string(i + 1), line, size);
    }
    place.PlaceButton("Play Again Button", across(190, 700, at[19]),
                      std::min(std::max(kButtonTextSize * share, kLeastText), at[19].length));
    place.PlaceButton("Game Over Menu Button", across(190, 700, at[21]),
                      std::min(std::max(kButtonTextSize * share, kLeastText), at[21].length));
}

// --- duel -------------------------------------------------------------------------------

// The near player's half: the lower one. Its objects are laid out in it and turned for
// the far player.
struct Half {
    Rect rect;  // the near half, in the view
    bool wide;
};

Half NearHalf(const Shape& s) {
    return {{0, s.h / 2.0f, s.w, s.h / 2.0f}, s.w / (s.h / 2.0f) > 1.6f};
}

// The tall half's first picture: 1080 x 960 below the middle line; the wide half's:
// 1920 x 600, with the scores beside the question and the answers beside it.
constexpr Rect kTallHalf{0, 960, 1080, 960};
constexpr Rect kWideHalf{0, 0, 1920, 600};

struct DuelPlaces {
    Rect scoreCaption, score, clockCaption, clock, name, card, question;
    std::array<Rect, 4> answers;
    Rect ready, count, winnerText, winnerName, glow;
    std::array<Rect, 6> particles;
    Rect halfCard, halfTitle;
    std::array<Rect, 3> pauseButtons;
    std::array<Rect, 2> resultScores, resultOwners, resultButtons;
};

// The tall half's places: the near player's, where the setup built them.
DuelPlaces TallPlaces(const Placer& place) {
    const auto at = [&place](const std::string& name) { return place.Built(name); };
    DuelPlaces p{
        .scoreCaption = at("Score Caption 1"),
        .score = at("Score 1"),
        .clockCaption = at("Clock Caption 1"),
        .clock = at("Clock 1"),
        .name = at("Player Name 1"),
        .card = at("Question Card 1"),
        .question = at("Question 1"),
        .answers = {},
        .ready = at("Ready Text 1"),
        .count = at("Count 1"),
        .winnerText = at("Winner Text 1"),
        .winnerName = at("Winner Name 1"),
        .glow = at("Glow 1"),
        .particles = {},
        .halfCard = at("Pause Card"),
        .halfTitle = at("Pause Title"),
        .pauseButtons = {at("Resume Button"), at("Restart Button"), at("Pause Menu Button")},
        .resultScores = {at("Duel Result Score 1"), at("Duel Result Score 2")},
        .resultOwners = {at("Duel Result Owner 1"), at("Duel Result Owner 2")},
        .resultButtons = {at("Duel Play Again Button"), at("Duel Menu Button")}};
    for (std::size_t i = 0; i < p.answers.size(); ++i) {
        p.answers[i] = at("Guess 1-" + std::to_string(i + 1));
    }
    for (std::size_t i = 0; i < p.particles.size(); ++i) {
        p.particles[i] = at("Particles 1-" + std::to_string(i + 1));
    }
    return p;
}

DuelPlaces WidePlaces() {
    // Kept clear of the middle line by 90, where the pause button sits.
    return {.scoreCaption = {40, 90, 300, 56},
            .score = {40, 146, 300, 110},
            .clockCaption = {40, 290, 300, 56},
            .clock = {40, 346, 300, 110},
            .name = {40, 480, 300, 80},
            .card = {380, 90, 600, 470},
            .question = {400, 100, 560, 450},
            .answers = {{{1020, 90, 430, 220},
                         {1470, 90, 430, 220},
                         {1020, 340, 430, 220},
                         {1470, 340, 430, 220}}},
            .ready = {100, 120, 1000, 160},
            .count = {1200, 100, 460, 460},
            .winnerText = {100, 140, 1720, 200},
            .winnerName = {100, 360, 1720, 90},
            .glow = {60, 110, 1800, 370},
            .particles = {{{200, 110, 220, 220},
                           {850, 110, 220, 220},
                           {1500, 110, 220, 220},
                           {200, 360, 220, 220},
                           {850, 360, 220, 220},
                           {1500, 360, 220, 220}}},
            .halfCard = {60, 90, 1800, 480},
            .halfTitle = {90, 110, 600, 120},
            .pauseButtons = {{{760, 120, 500, 190}, {1300, 120, 500, 190}, {760, 350, 500, 190}}},
            .resultScores = {{{90, 250, 290, 120}, {400, 250, 290, 120}}},
            .resultOwners = {{{90, 380, 290, 70}, {400, 380, 290, 70}}},
            .resultButtons = {{{760, 150, 1040, 180}, {760, 360, 1040, 180}}}};
}

void DuelLayout(Placer& place, const Shape& s) {
    const Half near = NearHalf(s);
    const DuelPlaces p = near.wide ? WidePlaces() : TallPlaces(place);
    const Frame f = near.wide ? FitIn(near.rect, kWideHalf) : FitIn(near.rect, kTallHalf);
    const platform::View view{s.w, s.h, 0.5f};
    // Each thing of the near half, and its turned copy for the far player.
    const auto both = [&](const std::string& name1, const std::string& name2, auto&& placeOne) {
        placeOne(name1);
        GameObject* one = place.Object(name1);
        GameObject* two = place.Object(name2);
        if (one != nullptr && two != nullptr) {
            const Rect turned = platform::TurnedIn(view, one->rect);
            if (const auto* label = one->GetComponent<platform::Label>()) {
                place.Place(name2, turned, label->fontSize);
            } else {
                place.Place(name2, turned);
            }
        }
    };
    // Each text at the size the setup gave it, at the frame's share.
    const auto text = [&](const std::string& base, const std::string& far, Rect r) {
        const float size = place.BuiltFontSize(base);
        both(base, far, [&](const std::string& n) { PlaceText(place, n, f, r, size); });
    };
    const auto box = [&](const std::string& base, const std::string& far, Rect r) {
        both(base, far, [&](const std::string& n) { place.Place(n, f.Map(r)); });
    };
    const auto button = [&](const std::string& base, const std::string& far, Rect r) {
        const float size = place.BuiltFontSize(base + " Text");
        both(base, far, [&](const std::string& n) { PlaceButton(place, n, f, r, size); });
        both(base + " Text", far + " Text", [](const std::string&) {});
    };

    for (const char* half : {"Player 1 Half", "Ready 1", "Result 1", "Duel Result 1", "Paused 1"}) {
        std::string far = half;
        far.back() = '2';
        place.Place(half, near.rect);
        place.Place(far, platform::TurnedIn(view, near.rect));
    }
    text("Score Caption 1", "Score Caption 2", p.scoreCaption);
    text("Score 1", "Score 2", p.score);
    text("Clock Caption 1", "Clock Caption 2", p.clockCaption);
    box("Clock 1 Warning", "Clock 2 Warning", p.clock);
    text("Clock 1", "Clock 2", p.clock);
    box("Question Card 1", "Question Card 2", p.card);
    text("Question 1", "Question 2", p.question);
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        button("Guess 1-" + n, "Guess 2-" + n, p.answers[static_cast<std::size_t>(i)]);
    }
    // The pause button on the middle line, clear of both halves' names.
    const float pause = std::max(place.Built("Pause Button").w * f.s, kLeastTarget);
    const Rect pauseRect{(s.w - pause) / 2.0f, (s.h - pause) / 2.0f, pause, pause};
    place.PlaceButton("Pause Button", pauseRect,
                      std::min(f.Text(place.BuiltFontSize("Pause Button Text")), pause));
    const float nameSize = f.Text(place.BuiltFontSize("Player Name 1"));
    both("Player Name 1", "Player Name 2", [&](const std::string& n) {
        Rect r = f.Grown(p.name, 0.0f, nameSize);
        if (!near.wide) {
            // Below the pause button, which stands on the middle line.
            r.y = std::max(r.y, pauseRect.y + pauseRect.h + 4.0f);
        }
        place.Place(n, r, nameSize);
    });

    text("Ready Text 1", "Ready Text 2", p.ready);
    text("Count 1", "Count 2", p.count);
    box("Glow 1", "Glow 2", p.glow);
    text("Winner Text 1", "Winner Text 2", p.winnerText);
    text("Winner Name 1", "Winner Name 2", p.winnerName);
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        box("Particles 1-" + n, "Particles 2-" + n, p.particles[static_cast<std::size_t>(i)]);
    }

    for (const auto& [card, title, far] :
         {std::tuple{"Duel Result Card", "Duel Result Title", " 2"},
          std::tuple{"Pause Card", "Pause Title", " 2"}}) {
        box(card, std::string(card) + far, p.halfCard);
        text(title, std::string(title) + far, p.halfTitle);
    }
    const std::array<const char*, 3> pauseButtons{"Resume Button", "Restart Button",
                                                  "Pause Menu Button"};
    for (std::size_t i = 0; i < pauseButtons.size(); ++i) {
        button(pauseButtons[i], std::string(pauseButtons[i]) + " 2", p.pauseButtons[i]);
    }
    for (int owner : {1, 2}) {
        const std::string n = std::to_string(owner);
        const auto slot = static_cast<std::size_t>(owner - 1);
        text("Duel Result Score " + n, "Duel Result Score " + n + " 2", p.resultScores[slot]);
        text("Duel Result Owner " + n, "Duel Result Owner " + n + " 2", p.resultOwners[slot]);
    }
    button("Duel Play Again Button", "Duel Play Again Button 2", p.resultButtons[0]);
    button("Duel Menu Button", "Duel Menu Button 2", p.resultButtons[1]);
}

}  // namespace

namespace {

void LayOutPlaySceneIn(platform::Engine& engine, Placer& place, const Shape& s) {
    for (const char* name : {"Background", "Original Canvas", "Animation Canvas", "Pause Panel",
                             "Duel Result Animation", "Duel Result Panel"}) {
        place.Fill(name);
    }
    if (IsDuelScene(engine.ActiveSceneName())) {
        DuelLayout(place, s);
        return;
    }
    SinglePlayerArea(place, s);
    const Frame whole = FitIn({0, 0, s.w, s.h}, {0, 0, 1080, 1920});
    PlaceBuiltText(place, "Ready Text", whole);
    PausePanel(place, s);
    GameOverPanel(place, s);
}

}  // namespace

void LayOutPlayScene(platform::Engine& engine, const platform::View& view) {
    Placer place(engine);
    LayOutPlaySceneIn(engine, place, ShapeOf(view));
    place.PlaceTheRest(kLeastText);
}

}  // namespace mathquiz::scenes
