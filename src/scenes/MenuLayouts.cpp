// The menu screens' layouts: the main menu, the four-operation and difficulty menus,
// the settings, how to play and the records. In portrait each is a column from the top
// (the title) to the bottom (the back button), whose pieces take their first sizes where
// the view has room and shrink toward their limits where it has not; a wide view puts the
// title (and the back button) on the left and the rest on the right.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "menus/LocalizedText.h"
#include "menus/OptionMark.h"
#include "menus/ProgressBoard.h"
#include "menus/RecordsBoard.h"
#include "platform/Controls.h"
#include "platform/Layout.h"
#include "scenes/LayoutFrames.h"
#include "scenes/SceneParts.h"
#include "scenes/ScreenLayouts.h"

namespace mathquiz::scenes {

using platform::Flow;
using platform::GameObject;
using platform::Placed;
using platform::Placer;
using platform::Rect;
using platform::Span;

Shape ShapeOf(const platform::View& view) {
    Shape shape;
    shape.w = view.width;
    shape.h = view.height;
    shape.wide = view.width >= view.height * 0.75f;
    shape.kw = std::min(1.0f, view.width / (shape.wide ? 1920.0f : 1080.0f));
    shape.ky = std::min(1.0f, view.height / (shape.wide ? 1080.0f : 1920.0f));
    shape.k = std::min(shape.kw, shape.ky);
    return shape;
}

float TextSize(float design, float k, float boxHeight) {
    return std::min(std::max(design * k, kLeastText), boxHeight);
}

namespace {

constexpr float kTitleSize = 104.0f;
constexpr float kSubtitleSize = 56.0f;
constexpr float kButtonTextSize = 72.0f;
constexpr float kSmallButtonTextSize = 64.0f;

// A piece of a column: its length in the first pictures at the share, and its least.
Span Piece(float design, float k, float least) {
    return {design * k, least, false};
}
Span Gap(float design, float k, float least) {
    return {design * k, least, true};
}

// A strip across the view, as wide as the first pictures' strip at that margin, scaled
// with the view's width.
Rect Across(const Shape& s, float designMargin, Placed down) {
    const float margin = designMargin * s.kw;
    return {margin, down.start, s.w - 2.0f * margin, down.length};
}

// One object of a column of the first picture, with the least it and the gap above it
// may take.
struct Stacked {
    std::string name;
    float least;
    float gapLeast;
};

// The first picture's column of these objects, from top to bottom: each at its built
// height, the gaps between them as built and the gap to the foot, all at the shape's
// share down the view and each no smaller than its least. The objects' places, in order.
std::vector<Placed> BuiltColumn(const Placer& place, const std::vector<Stacked>& items,
                                const Shape& s, float footLeast) {
    std::vector<Span> pieces;
    std::vector<int> piece;  // each item's piece, -1 for one the screen no longer holds
    float end = 0.0f;
    for (const Stacked& item : items) {
        if (place.Object(item.name) == nullptr) {
            piece.push_back(-1);
            continue;
        }
        const Rect built = place.Built(item.name);
        pieces.push_back(Gap(built.y - end, s.ky, item.gapLeast));
        piece.push_back(static_cast<int>(pieces.size()));
        pieces.push_back(Piece(built.h, s.ky, item.least));
        end = built.y + built.h;
    }
    pieces.push_back(Gap(1920.0f - end, s.ky, footLeast));
    const std::vector<Placed> at = Flow(0, s.h, pieces);
    std::vector<Placed> placed;
    for (const int index : piece) {
        placed.push_back(index < 0 ? Placed{} : at[static_cast<std::size_t>(index)]);
    }
    return placed;
}

// An object across the view as it is built across the first picture: as far from each
// side, at the share of the view's width.
Rect AcrossAsBuilt(const Placer& place, const std::string& name, const Shape& s, Placed down) {
    return Across(s, place.Built(name).x, down);
}

// The wide view's two sides: the heading's on the left, the content's on the right.
Rect LeftSide(const Shape& s) {
    const float m = 40.0f * s.k;
    return {m, m, s.w * 0.38f - m, s.h - 2.0f * m};
}
Rect RightSide(const Shape& s) {
    const float m = 40.0f * s.k;
    const float x = s.w * 0.38f + m;
    return {x, m, s.w - x - m, s.h - 2.0f * m};
}

// The screen's title (and subtitle) and its back button, in a wide view: one above the
// other, in the middle of the left side.
void HeadingOnTheLeft(Placer& place, const Shape& s, const char* subtitle, float subtitleSize,
                      bool back) {
    const Rect left = LeftSide(s);
    // Room for a long title to take two lines beside the content.
    const float titleSize = TextSize(kTitleSize, s.k, 1e9f);
    const std::vector<Span> pieces = {Gap(0, 1, 0),
                                      {2.1f * titleSize, 80, false},
                                      Piece(90, s.k, 50),
                                      Gap(40, s.k, 16),
                                      Piece(back ? 150 : 0, s.k, back ? kLeastTarget : 0),
                                      Gap(0, 1, 0)};
    const std::vector<Placed> at = Flow(left.y, left.h, pieces);
    const Rect title{left.x, at[1].start, left.w, at[1].length};
    place.Place("Title", title, TextSize(kTitleSize, s.k, title.h));
    if (subtitle != nullptr) {
        const Rect sub{left.x, at[2].start, left.w, at[2].length};
        place.Place(subtitle, sub, TextSize(subtitleSize, s.k, sub.h));
    }
    if (back) {
        const float w = std::min(left.w, 600.0f * std::max(s.k, 0.6f));
        place.PlaceButton("Back Button",
                          {left.x + (left.w - w) / 2.0f, at[4].start, w, at[4].length},
                          TextSize(kButtonTextSize, s.k, at[4].length));
    }
}

// The screen's buttons in reading order: the buttons of its content but the back button.
std::vector<std::string> MenuButtons(const Placer& place) {
    std::vector<std::string> names;
    const GameObject* screen = place.Object("Screen");
    if (screen == nullptr) {
        return names;
    }
    for (const auto& child : screen->children()) {
        if (child->GetComponent<platform::Button>() != nullptr && child->name != "Back Button" &&
            child->name != "Child Button" && child->name != "Progress Button") {
            names.push_back(child->name);
        }
    }
    return names;
}

struct MenuPlan {
    int slots;  // the rows of buttons; the main menu keeps Exit's where it has none
    bool back;
};

MenuPlan PlanOf(const platform::Engine& engine, std::size_t buttons) {
    if (engine.ActiveSceneName() == "MainMenu") {
        return {8, false};
    }
    return {static_cast<int>(buttons), true};
}

// The grown-up's gate over the whole view, its card as large as fits: the words, the
// ring of dots round the button to hold, and the way out. In a wide view the card sits
// over the right side, away from the buttons on the left that open it, as the records'
// question does.
void PlaceGate(Placer& place, const Shape& s) {
    if (place.Object("Grown-up Gate") == nullptr) {
        return;
    }
    place.Fill("Grown-up Gate");
    const Rect card = place.Built("Gate Card");
    const Frame f =
        s.wide ? FitIn(RightSide(s), platform::Inset(card, -40.0f, -40.0f)) : PanelFrame(s, card);
    PlaceBuilt(place, "Gate Card", f);
    PlaceBuiltText(place, "Gate Text", f);
    for (int i = 1;; ++i) {
        const std::string dot = "Gate Dot " + std::to_string(i);
        if (place.Object(dot) == nullptr) {
            break;
        }
        PlaceBuilt(place, dot, f);
    }
    PlaceBuiltButton(place, "Gate Hold Button", f);
    PlaceBuiltButton(place, "Gate Cancel Button", f);
}

void Backdrop(Placer& place) {
    place.Fill("Background");
    place.Fill("Screen");
}

}  // namespace

namespace {

// The main menu's child (picture and name) and the way to their progress, side by side
// in `row`.
void PlaceChildButtons(Placer& place, const Shape& s, Rect row) {
    const float gap = std::max(40.0f * s.kw, 12.0f);
    const float w = (row.w - gap) / 2.0f;
    const Rect badge{row.x, row.y, w, row.h};
    place.PlaceButton("Child Button", badge,
                      TextSize(place.BuiltFontSize("Child Button Text"), s.k, row.h));
    // As built: a picture of 77 on a row of 100, as far from the left edge as from the
    // top, and the name as far again beyond it.
    const float side = std::min(row.h * 0.77f, w * 0.3f);
    const float inset = (row.h - side) / 2.0f;
    const float pictureX = row.x + inset;
    place.Place("Child Picture", {pictureX, row.y + inset, side, side});
    const float textX = pictureX + side + inset;
    place.Place("Child Button Text", {textX, row.y, row.x + w - textX - 10.0f * s.k, row.h},
                TextSize(place.BuiltFontSize("Child Button Text"), s.k, row.h));
    place.PlaceButton("Progress Button", {row.x + w + gap, row.y, w, row.h},
                      TextSize(place.BuiltFontSize("Progress Button Text"), s.k, row.h));
}

void LayOutMenuIn(platform::Engine& engine, Placer& place, const Shape& s) {
    Backdrop(place);
    const std::vector<std::string> buttons = MenuButtons(place);
    const MenuPlan plan = PlanOf(engine, buttons.size());

    if (s.wide) {
        HeadingOnTheLeft(place, s, "Subtitle", kSubtitleSize, plan.back);
        if (place.Object("Child Button") != nullptr) {
            const Rect left = LeftSide(s);
            const float h = std::max(130.0f * s.k, kLeastTarget);
            PlaceChildButtons(place, s, {left.x, left.y + left.h - h, left.w, h});
        }
        const Rect right = RightSide(s);
        const int columns = plan.slots > 4 ? 2 : 1;
        const int rows = (plan.slots + columns - 1) / columns;
        const float gap = std::max(24.0f * s.k, 12.0f);
        const float built = buttons.empty() ? kLeastTarget : place.Built(buttons.front()).h;
        const float h = std::min(built * std::max(s.k, 0.75f),
                                 (right.h - gap * static_cast<float>(rows - 1)) / rows);
        const float total = h * static_cast<float>(rows) + gap * static_cast<float>(rows - 1);
        const Rect grid{right.x, right.y + (right.h - total) / 2.0f, right.w, total};
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const Rect cell =
                platform::GridCell(grid, columns, rows, static_cast<int>(i), 40.0f * s.k, gap);
            place.PlaceButton(buttons[i], cell,
                              TextSize(place.BuiltFontSize(buttons[i] + " Text"), s.k, cell.h));
        }
        return;
    }

    // A column: the title, the subtitle, the rows, the back button. At their least, the
    // main menu's nine rows still fit the smallest phone.
    std::vector<Stacked> column = {{"Title", 64, 12}, {"Subtitle", 44, 0}};
    for (const std::string& button : buttons) {
        column.push_back({button, kLeastTarget, 8});
    }
    if (plan.back) {
        column.push_back({"Back Button", kLeastTarget, 16});
    }
    // The child's two buttons share the row under the column. Where the view is too short
    // for one more row (the smallest phones), they stand in the place of the title and the
    // subtitle instead, which the button's picture and the rows below make up for.
    GameObject* title = place.Object("Title");
    GameObject* subtitle = place.Object("Subtitle");
    const bool badges = place.Object("Child Button") != nullptr;
    std::vector<Placed> at;
    bool inSubtitle = false;
    if (badges) {
        column.push_back({"Child Button", kLeastTarget, 12});
        at = BuiltColumn(place, column, s, 12);
        if (at.back().start + at.back().length > s.h - 1.0f && subtitle != nullptr &&
            title != nullptr) {
            column.pop_back();
            column.erase(column.begin());  // the title's row goes; the subtitle's takes both
            column[0].least = kLeastTarget;
            inSubtitle = true;
        }
    }
    if (subtitle != nullptr) {
        subtitle->SetActive(!inSubtitle);
    }
    if (title != nullptr) {
        title->SetActive(!inSubtitle);
    }
    if (!badges || inSubtitle) {
        at = BuiltColumn(place, column, s, 12);
    }
    for (std::size_t i = 0; i < column.size(); ++i) {
        const std::string& name = column[i].name;
        const Rect r = AcrossAsBuilt(place, name, s, at[i]);
        if (name == "Child Button" || (inSubtitle && name == "Subtitle")) {
            PlaceChildButtons(place, s, r);
        } else if (!inSubtitle && i < 2) {
            place.Place(name, r, TextSize(place.BuiltFontSize(name), s.k, r.h));
        } else {
            place.PlaceButton(name, r, TextSize(place.BuiltFontSize(name + " Text"), s.k, r.h));
        }
    }
}

}  // namespace

void LayOutMenu(platform::Engine& engine, const platform::View& view) {
    Placer place(engine);
    LayOutMenuIn(engine, place, ShapeOf(view));
    place.PlaceTheRest(kLeastText);
}

namespace {

// A child's button of "Who is playing?": the picture at its top, the name under it with
// room for a long one's two lines at the least size; the picture gives up what the name
// takes. As built, a button of 270 high holds a picture of 160 at 14 from its top and a
// name of 90 at its foot.
void PlaceChildSlot(Placer& place, const std::string& child, Rect slot, const Shape& s) {
    place.Place(child, slot);
    const float sc = slot.h / 270.0f;
    const float textH = std::max(90.0f * sc, 2.0f * kLeastText);
    const Rect text{slot.x, slot.y + slot.h - textH, slot.w, textH};
    place.Place(child + " Text", text,
                TextSize(place.BuiltFontSize(child + " Text"), std::min(s.k, sc), textH));
    const float top = slot.y + 14.0f * sc;
    const float side =
        std::max(std::min({160.0f * sc, text.y - top - 6.0f * sc, slot.w * 0.9f}), 0.0f);
    place.Place(child + " Picture", {slot.x + (slot.w - side) / 2.0f, top, side, side});
}

}  // namespace

void LayOutWhoIsPlaying(platform::Engine& engine, const platform::View& view) {
    Placer place(engine);
    Backdrop(place);
    const Shape s = ShapeOf(view);
    std::vector<std::string> children;
    for (int i = 1; place.Object("Child " + std::to_string(i)) != nullptr; ++i) {
        children.push_back("Child " + std::to_string(i));
    }
    if (!s.wide) {
        // The whole first picture, as large as the view takes, in its middle; each button
        // at least a target's size, grown about its own middle.
        const Frame f = FitIn({0, 0, s.w, s.h}, kFullCanvas);
        PlaceBuiltText(place, "Title", f);
        for (const std::string& child : children) {
            PlaceChildSlot(place, child, f.Grown(place.Built(child), kLeastTarget, kLeastTarget),
                           s);
        }
        PlaceBuiltButton(place, "Profiles Button", f);
        PlaceBuiltButton(place, "Back Button", f);
    } else {
        // The title above two rows of four children, the two buttons at the foot.
        const std::vector<Span> pieces{Gap(20, s.k, 8), Piece(110, s.k, 60),
                                       Gap(20, s.k, 8), Piece(270, s.k, kLeastTarget),
                                       Gap(30, s.k, 8), Piece(270, s.k, kLeastTarget),
                                       Gap(30, s.k, 8), Piece(150, s.k, kLeastTarget),
                                       Gap(20, s.k, 8)};
        const std::vector<Placed> at = Flow(0, s.h, pieces);
        const float m = 40.0f * s.k;
        const Rect title{m, at[1].start, s.w - 2 * m, at[1].length};
        place.Place("Title", title, TextSize(place.BuiltFontSize("Title"), s.k, title.h));
        const float w = (s.w - 5 * m) / 4.0f;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Placed down = at[i < 4 ? 3 : 5];
            PlaceChildSlot(place, children[i],
                           {m + static_cast<float>(i % 4) * (w + m), down.start, w, down.length},
                           s);
        }
        const Placed foot = at[7];
        const float bw = (s.w - 3 * m) / 4.0f;
        const float size = TextSize(place.BuiltFontSize("Back Button Text"), s.k, foot.length);
        place.PlaceButton("Profiles Button",
                          {s.w / 2.0f - m / 2.0f - bw, foot.start, bw, foot.length}, size);
        place.PlaceButton("Back Button", {s.w / 2.0f + m / 2.0f, foot.start, bw, foot.length},
                          size);
    }
    place.PlaceTheRest(kLeastText);
}

namespace {

// A child's row of the Profiles screen: the picture at its left, the name beside it and
// the two buttons at its right end, each button wide enough for its word ("Değiştir" is
// some four and a half times as wide as its text is high, "Remove" three and a half).
void PlaceProfileRow(Placer& place, const std::string& row, Rect r, const Shape& s) {
    place.Place(row, r);
    const float sx = r.w / 840.0f;
    const float sy = r.h / 130.0f;
    const float side = std::min(110.0f * sy, 110.0f * sx);
    place.Place(row + " Picture", {r.x + 12.0f * sx, r.y + (r.h - side) / 2.0f, side, side});
    const float h = std::min(std::max(100.0f * sy, kLeastTarget), r.h);
    const float y = r.y + (r.h - h) / 2.0f;
    const float size = TextSize(40.0f, s.k, h);
    const std::string n = row.substr(std::string("Profile ").size());
    const float removeW = std::max(145.0f * sx, 3.6f * size);
    const float renameW = std::max(190.0f * sx, 4.6f * size);
    const float removeX = r.x + r.w - 10.0f * sx - removeW;
    const float renameX = removeX - 15.0f * sx - renameW;
    place.PlaceButton("Remove " + n, {removeX, y, removeW, h}, size);
    place.PlaceButton("Rename " + n, {renameX, y, renameW, h}, size);
    const float nameX = r.x + 140.0f * sx;
    place.Place(row + " Name", {nameX, r.y, renameX - 10.0f * sx - nameX, r.h},
                TextSize(48.0f, s.k, r.h));
}

// The panels over the Profiles screen: the name and picture of a child, and the question
// before one is removed, each card as large as the view takes.
void PlaceProfilePanels(Placer& place, const Shape& s) {
    place.Fill("Name Panel");
    const Frame f = PanelFrame(s, place.Built("Name Card"));
    PlaceBuilt(place, "Name Card", f);
    PlaceBuiltText(place, "Name Title", f);
    place.Place("Name Field", f.Grown(place.Built("Name Field"), kLeastTarget, kLeastTarget));
    place.Place("Name Field Text", f.Map(place.Built("Name Field Text")),
                TextSize(place.BuiltFontSize("Name Field Text"), f.s, 1e9f));
    PlaceBuiltText(place, "Name Problem", f);
    for (int p = 1;; ++p) {
        const std::string name = "Picture " + std::to_string(p);
        if (place.Object(name + " Button") == nullptr) {
            break;
        }
        PlaceBuilt(place, name + " Mark", f);
        place.Place(name + " Button",
                    f.Grown(place.Built(name + " Button"), kLeastTarget, kLeastTarget));
        PlaceBuilt(place, name, f);
        // The pictures' names fit under them only near the card's full size; in a smaller
        // view the pictures speak for themselves (and a screen reader still says them).
        PlaceBuiltText(place, name + " Button Text", f);
        if (GameObject* caption = place.Object(name + " Button Text")) {
            caption->SetActive(f.s > 0.95f);
        }
    }
    PlaceBuiltButton(place, "Name OK Button", f);
    PlaceBuiltButton(place, "Name Cancel Button", f);

    place.Fill("Remove Confirm Panel");
    const Frame c = PanelFrame(s, place.Built("Remove Confirm Card"));
    PlaceBuilt(place, "Remove Confirm Card", c);
    PlaceBuiltText(place, "Remove Confirm Text", c);
    PlaceBuiltButton(place, "Remove Yes Button", c);
    PlaceBuiltButton(place, "Remove No Button", c);
}

}  // namespace

void LayOutProfiles(platform::Engine& engine, const platform::View& view) {
    Placer place(engine);
    Backdrop(place);
    const Shape s = ShapeOf(view);
    PlaceGate(place, s);
    PlaceProfilePanels(place, s);
    const float rowLeast = kLeastTarget + 8.0f;
    std::vector<std::string> rows;
    for (int i = 1; place.Object("Profile " + std::to_string(i)) != nullptr; ++i) {
        rows.push_back("Profile " + std::to_string(i));
    }
    const Rect footLeft = place.Built("Add Profile Button");
    const Rect footRight = place.Built("Back Button");
    if (!s.wide) {
        // One column of rows, as built, down the view.
        std::vector<Stacked> column{{"Title", 60.0f, 8.0f}};
        for (const std::string& row : rows) {
            column.push_back({row, rowLeast, 4.0f});
        }
        column.push_back({"Add Profile Button", kLeastTarget, 8.0f});
        const std::vector<Placed> at = BuiltColumn(place, column, s, 8.0f);
        const Rect title = AcrossAsBuilt(place, "Title", s, at[0]);
        place.Place("Title", title, TextSize(place.BuiltFontSize("Title"), s.k, title.h));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            PlaceProfileRow(place, rows[i], AcrossAsBuilt(place, rows[i], s, at[i + 1]), s);
        }
        const Placed foot = at.back();
        const float size = TextSize(place.BuiltFontSize("Back Button Text"), s.k, foot.length);
        place.PlaceButton("Add Profile Button",
                          {footLeft.x * s.kw, foot.start, footLeft.w * s.kw, foot.length}, size);
        place.PlaceButton("Back Button",
                          {footRight.x * s.kw, foot.start, footRight.w * s.kw, foot.length}, size);
    } else {
        // The rows in two columns under the title, the two buttons at the foot.
        const int perColumn = static_cast<int>((rows.size() + 1) / 2);
        std::vector<Span> pieces{Gap(20, s.k, 8), Piece(110, s.k, 60), Gap(20, s.k, 8)};
        for (int i = 0; i < perColumn; ++i) {
            pieces.push_back(Piece(130, s.k, rowLeast));
            pieces.push_back(Gap(20, s.k, 4));
        }
        pieces.push_back(Piece(150, s.k, kLeastTarget));
        pieces.push_back(Gap(20, s.k, 8));
        const std::vector<Placed> at = Flow(0, s.h, pieces);
        const float m = 40.0f * s.k;
        const Rect title{m, at[1].start, s.w - 2 * m, at[1].length};
        place.Place("Title", title, TextSize(place.BuiltFontSize("Title"), s.k, title.h));
        const float w = (s.w - 3 * m) / 2.0f;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int column = static_cast<int>(i) / perColumn;
            const Placed down = at[3 + 2 * (static_cast<std::size_t>(i) % perColumn)];
            PlaceProfileRow(place, rows[i],
                            {m + static_cast<float>(column) * (w + m), down.start, w, down.length},
                            s);
        }
        const Placed foot = at[at.size() - 2];
        const float size = TextSize(place.BuiltFontSize("Back Button Text"), s.k, foot.length);
        place.PlaceButton("Add Profile Button", {m, foot.start, w, foot.length}, size);
        place.PlaceButton("Back Button", {2 * m + w, foot.start, w, foot.length}, size);
    }
    place.PlaceTheRest(kLeastText);
}

namespace {

// The progress screen's grids: their headings, the button over each grid's cells and the
// cells' faces and marks, by the frame.
// In a wide view the two tabs share the width of the side (across) between them:
// "× Multiplication" is some six and a half times as wide as its text is high.
void PlaceFactGrids(Placer& place, const Frame& f, const Rect* across = nullptr) {
    place.Fill("Times Grid");
    place.Fill("Sums Grid");
    if (across == nullptr) {
        PlaceBuiltButton(place, "Times Button", f);
        PlaceBuiltButton(place, "Sums Button", f);
    } else {
        const Rect tab = f.Grown(place.Built("Times Button"), kLeastTarget, kLeastTarget);
        const float gap = 20.0f;
        const float w = (across->w - gap) / 2.0f;
        const float size =
            std::min({f.Text(place.BuiltFontSize("Times Button Text")), tab.h, w / 6.8f});
        place.PlaceButton("Times Button", {across->x, tab.y, w, tab.h}, std::max(size, kLeastText));
        place.PlaceButton("Sums Button", {across->x + w + gap, tab.y, w, tab.h},
                          std::max(size, kLeastText));
    }
    for (const char op : {'x', '+'}) {
        const int n = op == 'x' ? ProgressBoard::kTimes : ProgressBoard::kSums;
        const std::string sign(1, op);
        const float cell = f.Map(place.Built("Grid Sign " + sign)).h;
        // The operands' headings no larger than their cells.
        const auto heading = [&](const std::string& name) {
            place.Place(name, f.Map(place.Built(name)),
                        std::max(std::min(place.BuiltFontSize(name) * f.s, cell), kLeastText));
        };
        heading("Grid Sign " + sign);
        for (int i = 0; i < n; ++i) {
            heading("Grid Column " + sign + std::to_string(i));
            heading("Grid Row " + sign + std::to_string(i));
        }
        const std::string cells = op == 'x' ? "Times Cells" : "Sums Cells";
        place.Place(cells, f.Map(place.Built(cells)));
        for (int a = 0; a < n; ++a) {
            for (int b = 0; b < n; ++b) {
                const std::string fact = "Fact " + Fact{op, a, b}.Key();
                PlaceBuilt(place, fact, f);
                PlaceBuilt(place, fact + " Mark", f);
            }
        }
    }
}

// What stands under the grids: the tapped fact's answers, the chart and its dates, the
// counts, the three buttons and the note of where the export went.
void PlaceProgressFoot(platform::Engine& engine, Placer& place, const Frame& f) {
    // Two lines for a long hint or a fact's five answers at the least size.
    {
        const float size = f.Text(place.BuiltFontSize("Fact Answers"));
        place.Place("Fact Answers", f.Grown(place.Built("Fact Answers"), 0.0f, 2.0f * kLeastText),
                    size);
    }
    PlaceBuilt(place, "Chart", f);
    const Rect card = f.Map(place.Built("Chart"));
    const Rect bars{card.x + 20.0f * f.s, card.y + 10.0f * f.s, card.w - 40.0f * f.s,
                    card.h - 20.0f * f.s};
    engine.ForEachObject([&](GameObject& object) {
        if (auto* board = object.GetComponent<ProgressBoard>()) {
            board->PlaceChart(bars);
            for (std::size_t i = 0; i < ProgressBoard::kDays; ++i) {
                for (GameObject* bar : {board->rightBars[i], board->wrongBars[i]}) {
                    if (bar != nullptr) {
                        place.Place(bar->name, bar->rect);
                    }
                }
            }
        }
    });
    PlaceBuiltText(place, "Chart From", f);
    PlaceBuiltText(place, "Chart To", f);
    PlaceBuiltText(place, "Fact Counts", f);
    PlaceBuiltButton(place, "Export Button", f);
    PlaceBuiltButton(place, "Practise Mistakes Button", f);
    PlaceBuiltButton(place, "Back Button", f);
    PlaceBuiltText(place, "Exported", f);
}

}  // namespace

void LayOutProgress(platform::Engine& engine, const platform::View& view) {
    Placer place(engine);
    Backdrop(place);
    const Shape s = ShapeOf(view);
    if (!s.wide) {
        // The whole first picture, as large as the view takes, in its middle.
        const Frame f = FitIn({0, 0, s.w, s.h}, kFullCanvas);
        PlaceBuiltText(place, "Progress Title", f);
        PlaceFactGrids(place, f);
        PlaceProgressFoot(engine, place, f);
    } else {
        // The tabs and the grid on the left, the title and the rest on the right.
        const Rect left = LeftSide(s);
        const Rect right = RightSide(s);
        const Frame grid = FitIn(left, {0, 160, 1080, 1098});
        PlaceFactGrids(place, grid, &left);
        const Frame title = FitIn({right.x, right.y, right.w, right.h * 0.15f}, {0, 40, 1080, 110});
        PlaceBuiltText(place, "Progress Title", title);
        const Frame foot = FitIn({right.x, right.y + right.h * 0.15f, right.w, right.h * 0.85f},
                                 {0, 1250, 1080, 650});
        PlaceProgressFoot(engine, place, foot);
    }
    place.PlaceTheRest(kLeastText);
}

namespace {

// A switch of the settings screen: its ring round it, its check in its left part and
// its caption beside the check.
// Where a part of a switch goes: where it stands by the switch in the first picture,
// its distances along the switch scaled with the switch.
Rect ByTheSwitch(Rect builtSwitch, Rect builtPart, Rect rect) {
    const float sx = rect.w / builtSwitch.w;
    const float sy = rect.h / builtSwitch.h;
    return {rect.x + (builtPart.x - builtSwitch.x) * sx,
            rect.y + (builtPart.y - builtSwitch.y) * sy, builtPart.w * sx, builtPart.h * sy};
}

void PlaceSwitch(Placer& place, const std::string& name, Rect rect, const Shape& s) {
    const Rect built = place.Built(name);
    if (built.w <= 0.0f || built.h <= 0.0f) {
        return;
    }
    place.Place(name, rect);
    // The ring as wide all round, at the switch's share of its first width.
    const Rect builtRing = place.Built(name + " Ring");
    const float ring =
        std::max((built.x - builtRing.x) * std::min(rect.w / built.w, rect.h / built.h), 6.0f);
    place.Place(name + " Ring",
                {rect.x - ring, rect.y - ring, rect.w + 2 * ring, rect.h + 2 * ring});
    // The check, a picture four fifths of its text's height wide.
    const std::string check = name + " Check";
    const Rect mark = ByTheSwitch(built, place.Built(check), rect);
    place.Place(check, mark,
                std::min(TextSize(place.BuiltFontSize(check), s.k, mark.h), mark.w / 0.8f));
    // The caption: beside the check on the switch in effect, in the middle of the other
    // one, as far from the right edge as the check is from the left. A narrow switch
    // writes it smaller: "English" and "Kapalı" are some four times as wide as their text
    // is high.
    const float inset = mark.x - rect.x;
    const Rect beside{mark.x + mark.w, rect.y, rect.x + rect.w - inset - (mark.x + mark.w), rect.h};
    const std::string text = name + " Text";
    const float size = std::max(
        std::min(TextSize(place.BuiltFontSize(text), s.k, rect.h), beside.w / 4.3f), kLeastText);
    GameObject* object = place.Object(name);
    auto* option = object != nullptr ? object->GetComponent<OptionMark>() : nullptr;
    const bool marked = option != nullptr && option->ring != nullptr && option->ring->activeSelf();
    if (option != nullptr) {
        option->besideCheck = beside;
        option->alone = rect;
    }
    place.Place(text, marked ? beside : rect, size);
}

struct SettingsRow {
    const char* heading;
    const char* left;
    const char* right;
    bool isSwitch;
};

constexpr std::array<SettingsRow, 7> kSettingsRows{{
    {"Music Heading", "Music On Button", "Music Off Button", true},
    {"Sound Heading", "Sound On Button", "Sound Off Button", true},
    {"Language Heading", "Turkish Button", "English Button", true},
    {"Read Aloud Heading", "Read Aloud On Button", "Read Aloud Off Button", true},
    {"Calm Motion Heading", "Calm Motion On Button", "Calm Motion Off Button", true},
    {"Links Choice Heading", "Show Links Button", "Hide Links Button", true},
    {"Links Heading", "Instagram Button", "Twitter Button", false},
}};

// One row of the settings: its heading above its two buttons side by side.
void PlaceSettingsRow(Placer& place, const SettingsRow& row, Rect heading, Rect pair,
                      const Shape& s, bool placeHeading = true) {
    // "Sosyal medya bağlantıları", the longest heading, is some fourteen times as wide as
    // its text is high.
    if (placeHeading) {
        place.Place(row.heading, heading,
                    std::max(std::min(TextSize(kSubtitleSize, s.k, heading.h), heading.w / 14.5f),
                             kLeastText));
    }
    const float gap = 40.0f * std::max(s.kw, 0.6f);
    const float w = (pair.w - gap) / 2.0f;
    const Rect left{pair.x, pair.y, w, pair.h};
    const Rect right{pair.x + w + gap, pair.y, w, pair.h};
    if (row.isSwitch) {
        PlaceSwitch(place, row.left, left, s);
        PlaceSwitch(place, row.right, right, s);
    } else {
        // "Instagram" is some five times as wide as its text is high.
        const float size =
            std::max(std::min(TextSize(kSmallButtonTextSize, s.k, left.h), w / 5.2f), kLeastText);
        place.PlaceButton(row.left, left, size);
        place.PlaceButton(row.right, right, size);
    }
}

}  // namespace

namespace {

void LayOutSettingsIn(platform::Engine& /*engine*/, Placer& place, const Shape& s) {
    Backdrop(place);
    place.Fill("Follow Us Links");

    if (s.wide) {
        HeadingOnTheLeft(place, s, nullptr, 0, true);
        const Rect left = LeftSide(s);
        const Rect right = RightSide(s);
        // The note under the back button, at the foot of the left side.
        const float noteH = std::max(110.0f * s.k, 2.2f * TextSize(kSubtitleSize, s.k, 1e9f));
        const Rect note{left.x, left.y + left.h - noteH, left.w, noteH};
        place.Place("Saved Note", note);
        place.Place("Saved Note Text", note, TextSize(kSubtitleSize, s.k, note.h / 2.2f));
        // The rows in two columns, four above one another.
        const int columns = 2;
        const int rows = (static_cast<int>(kSettingsRows.size()) + columns - 1) / columns;
        std::vector<Span> pieces;
        for (int i = 0; i < rows; ++i) {
            pieces.push_back(Gap(i == 0 ? 0 : 40, s.k, i == 0 ? 0 : 12));
            pieces.push_back(Piece(80, s.k, 44));
            pieces.push_back(Gap(10, s.k, 8));
            pieces.push_back(Piece(150, s.k, kLeastTarget));
        }
        pieces.push_back(Gap(0, 1, 0));
        const std::vector<Placed> at = Flow(right.y, right.h, pieces);
        const float gapX = 60.0f * s.k;
        const float w = std::min((right.w - gapX) / 2.0f, 840.0f);
        for (std::size_t i = 0; i < kSettingsRows.size(); ++i) {
            const auto column = static_cast<float>(static_cast<int>(i) % columns);
            const auto row = static_cast<std::size_t>(static_cast<int>(i) / columns);
            const Placed heading = at[4 * row + 1];
            const Placed pair = at[4 * row + 3];
            const float x = right.x + column * (w + gapX);
            PlaceSettingsRow(place, kSettingsRows[i], {x, heading.start, w, heading.length},
                             {x, pair.start, w, pair.length}, s);
        }
        return;
    }

    // A column: the title, seven rows of a heading and two buttons, the back button and
    // the note at the foot (while it shows). Where the rows cannot all stand under their
    // headings (a small phone), each heading stands beside its buttons, on two lines
    // where it needs them.
    std::vector<Stacked> column = {{"Title", 64, 16}};
    for (std::size_t i = 0; i < kSettingsRows.size(); ++i) {
        column.push_back({kSettingsRows[i].heading, 44, i == 0 ? 6.0f : 10.0f});
        column.push_back({kSettingsRows[i].left, kLeastTarget, 8});
    }
    column.push_back({"Back Button", kLeastTarget, 12});
    column.push_back({"Saved Note", 72, 4});
    float least = 4.0f;
    for (const Stacked& item : column) {
        least += item.least + item.gapLeast;
    }
    const bool beside = least > s.h;
    if (beside) {
        column = {{"Title", 64, 16}};
        for (const SettingsRow& row : kSettingsRows) {
            column.push_back({row.left, kLeastTarget, 8});
        }
        column.push_back({"Back Button", kLeastTarget, 12});
        column.push_back({"Saved Note", 72, 4});
    }
    const std::vector<Placed> at = BuiltColumn(place, column, s, 4);
    const Rect title = AcrossAsBuilt(place, "Title", s, at[0]);
    place.Place("Title", title, TextSize(place.BuiltFontSize("Title"), s.k, title.h));
    for (std::size_t i = 0; i < kSettingsRows.size(); ++i) {
        const SettingsRow& row = kSettingsRows[i];
        auto* heading = place.Object(row.heading);
        auto* label = heading != nullptr ? heading->GetComponent<platform::Label>() : nullptr;
        if (label != nullptr) {
            label->wrap = beside;
        }
        if (!beside) {
            PlaceSettingsRow(place, row, AcrossAsBuilt(place, row.heading, s, at[1 + 2 * i]),
                             AcrossAsBuilt(place, row.left, s, at[2 + 2 * i]), s);
            continue;
        }
        // Nearer the sides than the first pictures' rows, for room beside the heading.
        const Rect strip = Across(s, 24.0f, at[1 + i]);
        const float gap = 20.0f * s.kw;
        const float headingW = strip.w * 0.36f;
        // "bağlantıları", the longest word of a heading, is some six times as wide as its
        // text is high.
        place.Place(
            row.heading, {strip.x, strip.y, headingW, strip.h},
            std::max(std::min(TextSize(kSubtitleSize, s.k, strip.h / 2.2f), headingW / 6.5f),
                     kLeastText));
        PlaceSettingsRow(place, row, {strip.x, strip.y, 0.0f, 0.0f},
                         {strip.x + headingW + gap, strip.y, strip.w - headingW - gap, strip.h}, s,
                         false);
    }
    const Rect back = AcrossAsBuilt(place, "Back Button", s, at[at.size() - 2]);
    place.PlaceButton("Back Button", back,
                      TextSize(place.BuiltFontSize("Back Button Text"), s.k, back.h));
    const Rect note = AcrossAsBuilt(place, "Saved Note", s, at[at.size() - 1]);
    place.Place("Saved Note", note);
    place.Place("Saved Note Text", note,
                TextSize(place.BuiltFontSize("Saved Note Text"), s.k, note.h));
}

}  // namespace

void LayOutSettings(platform::Engine& engine, const platform::View& view) {
    Placer place(engine);
    const Shape shape = ShapeOf(view);
    LayOutSettingsIn(engine, place, shape);
    PlaceGate(place, shape);
    place.PlaceTheRest(kLeastText);
}

namespace {

void LayOutHowToPlayIn(platform::Engine& /*engine*/, Placer& place, const Shape& s) {
    Backdrop(place);
    const GameObject* card = place.Object("How To Play Card");
    std::vector<std::string> sections;
    if (card != nullptr) {
        for (const auto& child : card->children()) {
            if (child->name.ends_with(" Heading")) {
                sections.push_back(child->name.substr(0, child->name.size() - 8));
            }
        }
    }
    Rect box;
    if (s.wide) {
        HeadingOnTheLeft(place, s, nullptr, 0, true);
        box = RightSide(s);
    } else {
        // The card takes all the room the rest leaves it at their least.
        const float leastAround = 16 + 64 + 8 + 8 + kLeastTarget + 16;
        const float cardLeast = std::min(place.Built("How To Play Card").h, s.h - leastAround);
        const std::vector<Placed> at = BuiltColumn(place,
                                                   {{"Title", 64, 16},
                                                    {"How To Play Card", cardLeast, 8},
                                                    {"Back Button", kLeastTarget, 8}},
                                                   s, 16);
        const Rect title = AcrossAsBuilt(place, "Title", s, at[0]);
        place.Place("Title", title, TextSize(place.BuiltFontSize("Title"), s.k, title.h));
        box = AcrossAsBuilt(place, "How To Play Card", s, at[1]);
        const Rect back = AcrossAsBuilt(place, "Back Button", s, at[2]);
        place.PlaceButton("Back Button", back,
                          TextSize(place.BuiltFontSize("Back Button Text"), s.k, back.h));
    }
    place.Place("How To Play Card", box);
    // The sections one below the other; below the first pictures' size each section's
    // share of the card follows the length of its text.
    const float inset = 40.0f * std::max(s.kw, 0.5f);
    const Rect inner{box.x + inset, box.y + 20.0f * s.ky, box.w - 2 * inset, box.h - 32.0f * s.ky};
    const float bodySize = std::max(40.0f * s.k, kLeastText);
    const float headingSize = std::max(56.0f * s.k, kLeastText + 8.0f);
    const float headingH = std::max(72.0f * s.k, headingSize * 1.15f);
    std::vector<float> weights(sections.size(), 1.0f);
    if (s.wide || s.k < 1.0f) {
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const GameObject* text = place.Object(sections[i] + " Text");
            // The longer of its two languages, which it may be shown in.
            const auto* words = text ? text->GetComponent<LocalizedText>() : nullptr;
            const std::size_t length =
                words ? std::max(words->turkish.size(), words->english.size()) : 0;
            weights[i] = static_cast<float>(length) + 60.0f;
        }
    }
    float total = 0.0f;
    for (const float weight : weights) {
        total += weight;
    }
    float y = inner.y;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const float h = inner.h * weights[i] / std::max(total, 1.0f);
        place.Place(sections[i] + " Heading", {inner.x, y, inner.w, headingH},
                    std::min(headingSize, headingH));
        place.Place(sections[i] + " Text",
                    {inner.x, y + headingH, inner.w, h - headingH - 4.0f * s.ky}, bodySize);
        y += h;
    }
}

}  // namespace

void LayOutHowToPlay(platform::Engine& engine, const platform::View& view) {
    Placer place(engine);
    LayOutHowToPlayIn(engine, place, ShapeOf(view));
    place.PlaceTheRest(kLeastText);
}

namespace {

// The records screen's table: the way of playing of each row, and a cell per difficulty.
void PlaceTable(Placer& place, Rect card, float k) {
    place.Place("Records Board", card);
    float textSize = std::max(40.0f * k, kLeastText);
    // The first pictures: a header of 80 and seven rows 92 apart (88 high), from 10 below
    // the card's top; the way's column 330 wide at 10 from the card's left (which is at
    // 40), three cells of 210.
    const float scaleY = card.h / 750.0f;
    const float scaleX = card.w / 1000.0f;
    const float top = card.y + 10.0f * scaleY;
    const float headerH = 80.0f * scaleY;
    const float step = 92.0f * scaleY;
    const float rowH = 88.0f * scaleY;
    const float wayX = card.x + 10.0f * scaleX;
    // A narrow table gives the ways' names more of its width.
    const float wayW = (card.w < 800.0f ? 360.0f : 330.0f) * scaleX;
    const float cellX = wayX + wayW;
    const float cellW = (card.x + card.w - 30.0f * scaleX - cellX) / 3.0f;
    // "Medium", in bold, is some four times as wide as its text is high.
    textSize = std::max(std::min(textSize, cellW / 4.1f), kLeastText);
    for (std::size_t d = 0; d < RecordsBoard::kDifficulties.size(); ++d) {
        place.Place(std::string("Difficulty ") + RecordsBoard::kDifficulties[d].english,
                    {cellX + static_cast<float>(d) * cellW, top, cellW, headerH},
                    std::min(textSize, headerH));
    }
    for (std::size_t way = 0; way < RecordsBoard::kWays; ++way) {
        const float y = top + headerH + static_cast<float>(way) * step;
        place.Place(std::string("Way ") + RecordsBoard::kWayNames[way].english,
                    {wayX, y, wayW, rowH}, std::min(textSize, rowH));
        for (std::size_t d = 0; d < RecordsBoard::kDifficulties.size(); ++d) {
            place.Place("Best " + RecordsBoard::SceneOf(way, d),
                        {cellX + static_cast<float>(d) * cellW, y, cellW, rowH},
                        std::min(textSize, rowH));
        }
    }
}

void PlaceRecent(Placer& place, Rect heading, Rect lines, float k) {
    place.Place("Recent Heading", heading, TextSize(48.0f, k, heading.h));
    place.Fill("Records Recent");
    const float size = std::max(32.0f * k, kLeastText);
    // Room for a long line to wrap once.
    const float lineH = std::max(64.0f * k, 2.0f * size);
    const int fit = static_cast<int>(std::floor((lines.h + 2.0f * k) / (lineH + 2.0f * k)));
    for (std::size_t i = 0; i < RecordsBoard::kRecent; ++i) {
        const std::string name = "Recent " + std::to_string(i + 1);
        GameObject* line = place.Object(name);
        if (line == nullptr) {
            continue;
        }
        // The lines that find no room stay out of sight.
        const bool room = static_cast<int>(i) < fit;
        line->SetActive(room);
        place.Place(name,
                    {lines.x, lines.y + static_cast<float>(i) * (lineH + 2.0f * k), lines.w, lineH},
                    size);
    }
}

// The practice sets played most: a heading and its lines, as many as find room (none,
// and no heading, where there is no room for one).
void PlacePractice(Placer& place, Rect area, float k) {
    const float headingH = std::max(44.0f * k, kLeastText + 8.0f);
    const float size = std::max(32.0f * k, kLeastText);
    const float lineH = std::max(54.0f * k, size + 8.0f);
    const int fit = static_cast<int>(std::floor((area.h - headingH) / (lineH + 2.0f * k)));
    GameObject* heading = place.Object("Practice Heading");
    if (heading != nullptr) {
        heading->SetActive(fit > 0);
    }
    place.Place("Practice Heading", {area.x, area.y, area.w, headingH},
                TextSize(40.0f, k, headingH));
    for (std::size_t i = 0; i < RecordsBoard::kPracticeLines; ++i) {
        const std::string name = "Practice " + std::to_string(i + 1);
        if (GameObject* line = place.Object(name)) {
            line->SetActive(static_cast<int>(i) < fit);
        }
        place.Place(
            name,
            {area.x, area.y + headingH + 2.0f * k + static_cast<float>(i) * (lineH + 2.0f * k),
             area.w, lineH},
            size);
    }
}

// The question asked before the records are cleared. Its answers never stand where the
// Clear Records button stands, so a second tap there does not clear them: in a wide view
// the card sits over the right side, away from the button on the left.
void PlaceConfirm(Placer& place, const Shape& s) {
    place.Fill("Clear Confirm Panel");
    const Rect area = s.wide ? RightSide(s) : Rect{0, 0, s.w, s.h};
    const float w = std::min(area.w - 2.0f * 40.0f * s.kw, 900.0f);
    const float k = std::max(s.k, 0.6f);
    const float textH = std::max(220.0f * k, 3.2f * TextSize(kSubtitleSize, s.k, 1e9f));
    const float buttonH = std::max(160.0f * k, kLeastTarget);
    const float h = 40.0f * k + textH + 60.0f * k + buttonH + 80.0f * k;
    // A little above the middle, where the first picture has it.
    const Rect card{area.x + (area.w - w) / 2.0f, area.y + (area.h - h) * (620.0f / 1360.0f), w, h};
    place.Place("Clear Confirm Card", card);
    const float inset = 40.0f * std::min(1.0f, w / 900.0f);
    place.Place("Clear Confirm Text",
                {card.x + inset, card.y + 40.0f * k, card.w - 2 * inset, textH},
                TextSize(kSubtitleSize, s.k, textH / 3.0f));
    const float gap = 40.0f * std::min(1.0f, w / 900.0f);
    const float bw = (card.w - 2 * inset - gap) / 2.0f;
    const float by = card.y + 40.0f * k + textH + 60.0f * k;
    place.PlaceButton("Clear Yes Button", {card.x + inset, by, bw, buttonH},
                      TextSize(kSmallButtonTextSize, s.k, buttonH));
    place.PlaceButton("Clear No Button", {card.x + inset + bw + gap, by, bw, buttonH},
                      TextSize(kSmallButtonTextSize, s.k, buttonH));
}

}  // namespace

namespace {

void LayOutRecordsIn(platform::Engine& /*engine*/, Placer& place, const Shape& s) {
    Backdrop(place);
    PlaceConfirm(place, s);

    if (s.wide) {
        // The title, the note and the two buttons on the left; the table and the recent
        // games side by side on the right.
        const Rect left = LeftSide(s);
        const std::vector<Span> pieces = {Gap(0, 1, 0),
                                          Piece(170, s.k, 80),
                                          Piece(70, s.k, 44),
                                          Gap(40, s.k, 16),
                                          Piece(150, s.k, kLeastTarget),
                                          Gap(30, s.k, 12),
                                          Piece(150, s.k, kLeastTarget),
                                          Gap(20, s.k, 8),
                                          Piece(156, s.k, 0),
                                          Gap(0, 1, 0)};
        const std::vector<Placed> at = Flow(left.y, left.h, pieces);
        PlacePractice(place, {left.x, at[8].start, left.w, at[8].length}, std::max(s.k, 0.7f));
        place.Place("Title", {left.x, at[1].start, left.w, at[1].length},
                    TextSize(kTitleSize, s.k, at[1].length));
        place.Place("Records Note", {left.x, at[2].start, left.w, at[2].length},
                    TextSize(44.0f, s.k, at[2].length));
        const float w = std::min(left.w, 600.0f * std::max(s.k, 0.6f));
        const float x = left.x + (left.w - w) / 2.0f;
        place.PlaceButton("Clear Records Button", {x, at[4].start, w, at[4].length},
                          TextSize(kSmallButtonTextSize, s.k, at[4].length));
        place.PlaceButton("Back Button", {x, at[6].start, w, at[6].length},
                          TextSize(kButtonTextSize, s.k, at[6].length));
        const Rect right = RightSide(s);
        const float gap = 40.0f * s.k;
        const float headingH = std::max(64.0f * s.k, 44.0f);
        if (right.w < 1300.0f) {
            // Too narrow for both side by side: the recent games under the table.
            const float tableH = std::max(right.h * 0.66f, std::min(right.h, 600.0f));
            PlaceTable(place, {right.x, right.y, right.w, tableH}, std::max(s.k, 0.8f));
            const float y = right.y + tableH + gap / 2.0f;
            PlaceRecent(
                place, {right.x, y, right.w, headingH},
                {right.x, y + headingH + 6.0f, right.w, right.y + right.h - y - headingH - 6.0f},
                std::max(s.k, 0.8f));
            return;
        }
        const float tableW = std::min(right.w * 0.64f, 1000.0f);
        const float tableH = std::min(right.h, 750.0f * std::max(s.k, 0.95f));
        PlaceTable(place, {right.x, right.y + (right.h - tableH) / 2.0f, tableW, tableH},
                   std::max(s.k, 0.8f));
        const Rect recent{right.x + tableW + gap, right.y, right.w - tableW - gap, right.h};
        PlaceRecent(place, {recent.x, recent.y, recent.w, headingH},
                    {recent.x, recent.y + headingH + 6.0f, recent.w, recent.h - headingH - 6.0f},
                    std::max(s.k, 0.8f));
        return;
    }

    // A column: the title, the note, the table, the recent games, the two buttons.
    const std::vector<Span> pieces = {Gap(130, s.ky, 24),
                                      Piece(170, s.ky, 80),
                                      Piece(70, s.ky, 44),
                                      Gap(10, s.ky, 4),
                                      Piece(750, s.ky, 600),
                                      Gap(20, s.ky, 10),
                                      Piece(64, s.ky, 44),
                                      Gap(6, s.ky, 4),
                                      Piece(374, s.ky, 68),
                                      Gap(6, s.ky, 4),
                                      Piece(150, s.ky, kLeastTarget),
                                      Gap(6, s.ky, 4),
                                      Piece(156, s.ky, 0),
                                      Gap(8, s.ky, 8)};
    const std::vector<Placed> at = Flow(0, s.h, pieces);
    PlacePractice(place, Across(s, 60, at[12]), std::max(s.ky, 0.7f));
    place.Place("Title", Across(s, 40, at[1]), TextSize(kTitleSize, s.k, at[1].length));
    place.Place("Records Note", Across(s, 60, at[2]), TextSize(44.0f, s.k, at[2].length));
    // The table keeps its text readable: at least the least text, its rows as tall as
    // that needs.
    // A narrow table takes nearly the whole width.
    PlaceTable(place, s.w < 1080.0f ? Across(s, 12, at[4]) : Across(s, 40, at[4]),
               std::max(s.k, 0.8f));
    PlaceRecent(place, Across(s, 60, at[6]), Across(s, 60, at[8]), std::max(s.k, 1.0f));
    const Placed buttons = at[10];
    const float m = 120.0f * s.kw;
    const float gap = 40.0f * s.kw;
    const float w = (s.w - 2 * m - gap) / 2.0f;
    place.PlaceButton("Clear Records Button", {m, buttons.start, w, buttons.length},
                      TextSize(kSmallButtonTextSize, s.k, buttons.length));
    place.PlaceButton("Back Button", {m + w + gap, buttons.start, w, buttons.length},
                      TextSize(kButtonTextSize, s.k, buttons.length));
}

}  // namespace

void LayOutRecords(platform::Engine& engine, const platform::View& view) {
    Placer place(engine);
    const Shape shape = ShapeOf(view);
    LayOutRecordsIn(engine, place, shape);
    PlaceGate(place, shape);
    place.PlaceTheRest(kLeastText);
}

}  // namespace mathquiz::scenes
