// The practice screens' layouts. The round is laid out as a single player's play screen:
// two bands of its first picture, the counts and the question above, the choices or the
// keypad and the pass below, each at one share of its first size, side by side in a wide
// view. The setup is its first picture at one share of its size, its options grown to be
// pressed; its panels fit the view.

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Layout.h"
#include "practice/PracticeSetup.h"
#include "scenes/LayoutFrames.h"
#include "scenes/PracticeScenes.h"
#include "scenes/ScreenLayouts.h"

namespace mathquiz::scenes {
namespace {

// Lays out the practice round and the practice setup for whatever view they are given. Each entry
// point makes a Placer for the engine, takes the view's shape and sets objects by name, either
// through a frame that maps their built rectangles or at rectangles worked out here. In the setup,
// PlaceOptions serves both as ruler and as placer: it first measures the rows, the result decides
// between one page and two, and a later call places them. Both entry points end each path with
// PlaceTheRest, after the named objects.
constexpr Rect kWhole{0, 0, 1080, 1920};
constexpr Rect kUpperBand{0, 0, 1080, 800};     // the counts, the question, its answer
constexpr Rect kLowerBand{0, 800, 1080, 1120};  // the choices or the keypad, the pass

// Places a group and its three marks in one frame, so they keep their built positions relative to
// each other. For "Lives" the names are "Lives", then "Lives 1" and "Lives 1 Centre", up to 3.
void Marks(Placer& place, const std::string& name, const Frame& f) {
    PlaceBuilt(place, name, f);
    for (int i = 1; i <= 3; ++i) {
        const std::string mark = name + " " + std::to_string(i);
        PlaceBuilt(place, mark, f);
        PlaceBuilt(place, mark + " Centre", f);
    }
}

// A panel over the whole view and its card with what is on it, as large as fits.
void PanelOf(Placer& place, const Shape& s, const std::string& panel, const std::string& card,
             std::initializer_list<const char*> texts, std::initializer_list<const char*> buttons) {
    place.Fill(panel);
    // The frame comes from the card's own built rectangle, and the texts and buttons reuse it, so
    // they move and scale together with the card.
    const Frame f = PanelFrame(s, place.Built(card));
    PlaceBuilt(place, card, f);
    for (const char* text : texts) {
        PlaceBuiltText(place, text, f);
    }
    for (const char* button : buttons) {
        PlaceBuiltButton(place, button, f);
    }
}

}  // namespace

// Splits the view into two frames and hands each object to the frame of the band it was built in.
// An object given to the wrong frame would be mapped from a band it does not lie in.
void LayOutPracticeRound(platform::Engine& engine, const platform::View& view) {
    Placer place(engine);
    const Shape s = ShapeOf(view);
    for (const char* name : {"Background", "Practice Area", "Choices", "Keypad", "Clock Area"}) {
        place.Fill(name);
    }
    Frame upper;
    Frame lower;
    if (s.wide) {
        // Each half keeps a margin of m on every side. With s.w 2000 and m 20, the upper band gets
        // x 20 to 980 and the lower one 1020 to 1980, both with the full height less the margins.
        const float m = 20.0f * s.k;
        upper = FitIn({m, m, s.w / 2.0f - 2 * m, s.h - 2 * m}, kUpperBand);
        lower = FitIn({s.w / 2.0f + m, m, s.w / 2.0f - 2 * m, s.h - 2 * m}, kLowerBand);
    } else {
        // One share for both bands keeps their scale equal and never enlarges them. The band
        // heights add up to 1920, so at this share they cannot overlap: a 1080 by 2400 view gives
        // share 1, the upper band 0 to 800 and the lower one 1280 to 2400, with the spare 480
        // between them.
        const float share = std::min({1.0f, s.w / 1080.0f, s.h / 1920.0f});
        upper = FitIn({0, 0, s.w, kUpperBand.h * share}, kUpperBand, 0.5f, 0.0f);
        lower = FitIn({0, s.h - kLowerBand.h * share, s.w, kLowerBand.h * share}, kLowerBand, 0.5f,
                      1.0f);
    }
    PlaceBuiltButton(place, "Pause Button", upper);
    for (const char* text : {"Right Caption", "Right Count", "Wrong Caption", "Wrong Count",
                             "Clock Caption", "Clock", "Progress", "Question", "Correct Answer"}) {
        PlaceBuiltText(place, text, upper);
    }
    PlaceBuilt(place, "Question Card", upper);
    Marks(place, "Lives", upper);
    for (const char* button :
         {"Guess 1", "Guess 2", "Guess 3", "Guess 4", "Pass Button", "Erase Key", "OK Key"}) {
        PlaceBuiltButton(place, button, lower);
    }
    for (int digit = 0; digit <= 9; ++digit) {
        PlaceBuiltButton(place, "Key " + std::to_string(digit), lower);
    }
    PlaceBuilt(place, "Entry Card", lower);
    PlaceBuiltText(place, "Entry", lower);
    Marks(place, "Passes", lower);

    place.Fill("Ready Panel");
    PlaceBuiltText(place, "Ready Text", FitIn({0, 0, s.w, s.h}, kWhole));
    PanelOf(place, s, "Pause Panel", "Pause Card", {"Pause Title"},
            {"Resume Button", "Pause Menu Button"});
    PanelOf(place, s, "Practice Over Panel", "Practice Over Card",
            {"Practice Over Title", "Final Right Caption", "Final Wrong Caption",
             "Final Right Count", "Final Wrong Count", "Best Score", "New Best Text",
             "Review Heading", "Review 1", "Review 2", "Review 3"},
            {"Play Again Button", "Practise These Button", "Practice Menu Button"});
    place.PlaceTheRest(kLeastText);
}

namespace {

constexpr float kOptionGap = 10.0f;

// The options of the setup in an area: each row its heading (beside the options where
// the area is wide enough, else above them) and its options, as many on a line as fit
// at their least width; every line at least a target tall. The height they take.
// The rows of each page where the choices stand on two: the operations, the tables and
// the largest number, then the shapes, the answers, the time and the length.
constexpr std::size_t kFirstPageRows = 3;

// A negative page takes every row. Page 0 takes rows 0 to 2, and any other page the rows from 3
// on: row 3 on page 0 compares false with true and is left out.
bool OnPage(std::size_t row, int page) {
    return page < 0 || (row < kFirstPageRows) == (page == 0);
}

// page -1: every row; else only that page's rows, the others out of sight.
float PlaceOptions(Placer& place, Rect area, float lineH, bool place_, int page = -1) {
    const bool beside = area.w >= 800.0f;
    const float headingW = beside ? 260.0f : area.w;
    const float headingH = kLeastText + 4.0f;
    // An area 1000 wide puts the options 270 to the right of its edge and leaves them 730; below
    // 800 they get the full width under their heading.
    const float optionsX = beside ? area.x + headingW + 10.0f : area.x;
    const float optionsW = beside ? area.w - headingW - 10.0f : area.w;
    float y = area.y;
    const std::vector<PracticeOptionRow> rows = PracticeOptionRows();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const PracticeOptionRow& row = rows[index];
        const bool shown = OnPage(index, page);
        if (place_) {
            for (const std::string& name : row.options) {
                if (platform::GameObject* option = place.Object(name)) {
                    option->SetActive(shown);
                }
                // Rings are only switched off here. A row that comes back into view keeps its
                // rings as they are, since being shown does not mean that an option is ringed.
                if (!shown) {
                    if (platform::GameObject* ring = place.Object(name + " Ring")) {
                        ring->SetActive(false);
                    }
                }
            }
            if (platform::GameObject* heading = place.Object(row.heading)) {
                heading->SetActive(shown);
            }
        }
        // Hidden rows are skipped only after their objects were switched off, and they add nothing
        // to the height.
        if (!shown) {
            continue;
        }
        // n options need n widths and n - 1 gaps, so one gap is added to the room before dividing.
        // With 730 of room and a least width of 175, 740 / 185 gives 4.
        const int fit = static_cast<int>((optionsW + kOptionGap) / (row.leastWidth + kOptionGap));
        // At least one per line, even where the area is narrower than an option or has no width;
        // the divisions below rely on it.
        const int perLine = std::max(1, std::min(row.perLine, fit));
        const int count = static_cast<int>(row.options.size());
        // Rounds up, so a part-filled line counts: 12 options at 5 per line take 3 lines.
        const int lines = (count + perLine - 1) / perLine;
        const float rowH = static_cast<float>(lines) * (lineH + kOptionGap) - kOptionGap;
        if (place_) {
            const Rect heading =
                beside ? Rect{area.x, y, headingW, rowH} : Rect{area.x, y, area.w, headingH};
            place.Place(row.heading, heading, kLeastText + 2.0f);
        }
        const float top = beside ? y : y + headingH + 2.0f;
        // Options are widened to fill the line exactly: 4 in 730 get (730 - 30) / 4 = 175. A short
        // last line keeps this width, so its options stay in column with those above.
        const float w =
            (optionsW - static_cast<float>(perLine - 1) * kOptionGap) / static_cast<float>(perLine);
        for (int i = 0; place_ && i < count; ++i) {
            const Rect r{optionsX + static_cast<float>(i % perLine) * (w + kOptionGap),
                         top + static_cast<float>(i / perLine) * (lineH + kOptionGap), w, lineH};
            const std::string& name = row.options[static_cast<std::size_t>(i)];
            // The text follows the line height, 40 at 130, but not below kLeastText. The button's
            // height is applied last and wins over that minimum.
            place.PlaceButton(name, r, std::min(std::max(40.0f * lineH / 130.0f, kLeastText), r.h));
            place.Place(name + " Ring", {r.x - 8.0f, r.y - 8.0f, r.w + 16.0f, r.h + 16.0f});
        }
        // The 6 after each shown row is also added after the last one, so the returned height
        // includes it.
        y = top + rowH + 6.0f;
    }
    return y - area.y;
}

}  // namespace

// Takes one of three paths: the built picture at exactly 1080 by 1920, two columns in a wide view,
// or one column otherwise. The page held by PracticeSetup counts only where the rows do not fit
// together.
void LayOutPracticeSetup(platform::Engine& engine, const platform::View& view) {
    Placer place(engine);
    const Shape s = ShapeOf(view);
    // Page 0 stands if the controls or their PracticeSetup are not found.
    int page = 0;
    if (platform::GameObject* controls = place.Object("Practice Controls")) {
        if (const auto* setup = controls->GetComponent<PracticeSetup>()) {
            page = setup->page;
        }
    }
    const auto showPageButton = [&place](bool shown) {
        if (platform::GameObject* button = place.Object("Page Button")) {
            button->SetActive(shown);
        }
    };
    place.Fill("Background");
    place.Fill("Screen");
    PanelOf(place, s, "Kept Sets Panel", "Kept Sets Card", {"Kept Sets Title", "Kept Sets Empty"},
            {"Kept Sets Close Button"});
    // Same card and shape as in PanelOf, hence the same frame, which keeps the eight rows on the
    // card.
    const Frame kept = PanelFrame(s, place.Built("Kept Sets Card"));
    for (std::size_t i = 1; i <= 8; ++i) {
        const std::string n = std::to_string(i);
        PlaceBuilt(place, "Kept Set " + n + " Row", kept);
        PlaceButton(place, "Kept Set " + n, kept, place.Built("Kept Set " + n),
                    place.BuiltFontSize("Kept Set " + n + " Text"));
        PlaceBuiltButton(place, "Remove Kept Set " + n, kept);
    }
    // The order matters: the upright layout picks its two lines by index, and the wide one inserts
    // the page button before the last entry.
    const char* const bottom[] = {"Start Practice Button", "Keep Set Button", "Kept Sets Button",
                                  "Share Set Button", "Back Button"};
    if (!s.wide && s.w == 1080.0f && s.h == 1920.0f) {
        // The first picture, as built.
        PlaceOptions(place, {0, 0, 0, 0}, 0.0f, true);  // every row shown
        showPageButton(false);
        const Frame f = FitIn({0, 0, s.w, s.h}, kWhole);
        for (const char* text : {"Title", "Practice Set Name", "Practice Message"}) {
            PlaceBuiltText(place, text, f);
        }
        // Must follow the PlaceOptions call above, which is made with an empty area just to switch
        // every row back on after a paged layout. The places it gave are replaced here by the
        // built ones.
        for (const PracticeOptionRow& row : PracticeOptionRows()) {
            PlaceBuiltText(place, row.heading, f);
            for (const std::string& option : row.options) {
                PlaceBuiltButton(place, option, f);
                PlaceBuilt(place, option + " Ring", f);
            }
        }
        for (const char* button : bottom) {
            PlaceBuiltButton(place, button, f);
        }
        place.PlaceTheRest(kLeastText);
        return;
    }
    const float m = 40.0f * s.k;
    const float lineH = std::max(130.0f * s.k, kLeastTarget);
    const float textH = std::max(60.0f * s.k, kLeastText + 12.0f);
    const float buttonH = std::max(130.0f * s.k, kLeastTarget);
    const float textSize = std::max(40.0f * s.k, kLeastText);
    const float buttonText = std::min(std::max(44.0f * s.k, kLeastText), buttonH);
    if (s.wide) {
        // The title, the set's name, the message and the buttons on the left; the options on
        // the right.
        const Rect left{m, m, s.w * 0.34f - 2 * m, s.h - 2 * m};
        // With s.w 2000 and m 40, the left column spans 40 to 640 and the right one 720 to 1960.
        const Rect right{s.w * 0.34f + m, m, s.w * 0.66f - 2 * m, s.h - 2 * m};
        float y = left.y;
        const float titleH = std::max(120.0f * s.k, 64.0f);
        place.Place("Title", {left.x, y, left.w, titleH}, TextSize(104.0f, s.k, titleH));
        y += titleH + 8.0f;
        place.Place("Practice Set Name", {left.x, y, left.w, 2 * textH}, textSize);
        y += 2 * textH + 4.0f;
        place.Place("Practice Message", {left.x, y, left.w, 2 * textH}, textSize);
        y += 2 * textH + 12.0f;
        const float gap = 12.0f;
        const float w = (left.w - gap) / 2.0f;
        // Measures every row at the least line height, so two pages are used only when even that
        // is too tall for the column.
        const bool paged = PlaceOptions(place, right, kLeastTarget, false) > right.h;
        const int shownPage = paged ? page : -1;
        showPageButton(paged);
        std::vector<std::string> buttons(std::begin(bottom), std::end(bottom));
        if (paged) {
            buttons.insert(buttons.end() - 1, "Page Button");
        }
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // Buttons go in pairs, and an odd last one takes the full width. Five leave "Back
            // Button" alone on the third line; with the page button there are six and no one is
            // alone.
            const bool alone = i + 1 == buttons.size() && buttons.size() % 2 == 1;
            const float by = y + static_cast<float>(i / 2) * (buttonH + gap);
            const Rect r =
                alone ? Rect{left.x, by, left.w, buttonH}
                      : Rect{left.x + static_cast<float>(i % 2) * (w + gap), by, w, buttonH};
            place.PlaceButton(buttons[i], r, buttonText);
        }
        // Measured again because one page is shorter than all rows. Half of the spare height goes
        // above: 700 needed in 900 starts 100 lower.
        const float needed = PlaceOptions(place, right, kLeastTarget, false, shownPage);
        PlaceOptions(
            place, {right.x, right.y + std::max(0.0f, (right.h - needed) / 2.0f), right.w, right.h},
            kLeastTarget, true, shownPage);
        place.PlaceTheRest(kLeastText);
        return;
    }
    // Portrait: a column from the title to the buttons.
    const Rect area{m, 0, s.w - 2 * m, s.h};
    float y = std::max(16.0f * s.ky, 8.0f);
    const float titleH = std::max(110.0f * s.k, 64.0f);
    place.Place("Title", {area.x, y, area.w, titleH}, TextSize(104.0f, s.k, titleH));
    y += titleH;
    place.Place("Practice Set Name", {area.x, y, area.w, textH}, textSize);
    y += textH + 2.0f;
    place.Place("Practice Message", {area.x, y, area.w, textH}, textSize);
    y += textH + 8.0f;
    // Two lines of buttons, the 16 between them and a margin below: with buttonH 130 and s.ky 1
    // that is 260 + 16 + 20 = 296.
    const float bottomH = 2 * buttonH + 16.0f + std::max(20.0f * s.ky, 12.0f);
    // The test covers the whole column: the texts down to y, every option row and the buttons.
    const bool paged =
        y + PlaceOptions(place, {area.x, y, area.w, 0}, lineH, false) + bottomH > s.h;
    const int shownPage = paged ? page : -1;
    showPageButton(paged);
    const float needed = PlaceOptions(place, {area.x, y, area.w, 0}, lineH, false, shownPage);
    // For s.h 1920, bottomH 296, y 300 and 1200 needed, 124 is spare and the rows start at 362.
    // The floor of 0 keeps them from moving up into the message.
    const float spare = std::max(0.0f, s.h - bottomH - y - needed);
    PlaceOptions(place, {area.x, y + spare / 2.0f, area.w, needed}, lineH, true, shownPage);
    const float by = s.h - bottomH;
    const float gap = 16.0f;
    const float third = (area.w - 2 * gap) / 3.0f;
    if (paged) {
        // The page button first, then Start and Keep.
        const char* const first[] = {"Page Button", bottom[0], bottom[1]};
        for (int i = 0; i < 3; ++i) {
            place.PlaceButton(first[i],
                              {area.x + static_cast<float>(i) * (third + gap), by, third, buttonH},
                              buttonText);
        }
    } else {
        // Two halves with one gap span the same width as the three thirds below, so the outer
        // edges line up.
        const float half = (area.w - gap) / 2.0f;
        place.PlaceButton(bottom[0], {area.x, by, half, buttonH}, buttonText);
        place.PlaceButton(bottom[1], {area.x + half + gap, by, half, buttonH}, buttonText);
    }
    for (int i = 0; i < 3; ++i) {
        place.PlaceButton(
            bottom[2 + i],
            {area.x + static_cast<float>(i) * (third + gap), by + buttonH + gap, third, buttonH},
            buttonText);
    }
    place.PlaceTheRest(kLeastText);
}

}  // namespace mathquiz::scenes
