#pragma once
// Laying a screen out in a view of any size: each element is placed relative to the
// edge or the centre it belongs to (an anchor), with its size kept between a least and
// a largest value, and a screen's layout function places its objects by name, so the
// same function serves every shape and runs again when the view changes.

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Geometry.h"
#include "platform/View.h"

namespace platform {

// The value, no smaller than least and no larger than most (least wins a tie).
float Between(float value, float least, float most);

// A box of w x h in area, at the anchor (ax, ay): 0 puts its left (top) edge on the
// area's, 0.5 its centre on the area's centre, 1 its right (bottom) edge on the area's.
Rect Anchored(Rect area, float ax, float ay, float w, float h);

// The area less dx on the left and the right and dy at the top and the bottom.
Rect Inset(Rect area, float dx, float dy);

// Cell `index` (reading order) of a grid of columns x rows equal cells that fill the
// area with the gaps between them.
Rect GridCell(Rect area, int columns, int rows, int index, float gapX, float gapY);

// One piece of a column laid out from top to bottom (or a row from left to right): its
// wanted length and the least it may take (which wins over a smaller wanted length). A
// gap is a piece as well; gaps take the room left over when the wanted lengths do not
// fill the column.
struct Span {
    float wanted = 0.0f;
    float least = 0.0f;
    bool gap = false;
};

// The start and the length of each piece of a column from `start` of `length`: the
// wanted lengths when they fit, the room left over shared among the gaps; where they do
// not fit, every piece gives up the same share of what it may give (down to its least).
struct Placed {
    float start = 0.0f;
    float length = 0.0f;
};
std::vector<Placed> Flow(float start, float length, std::span<const Span> pieces);

// The rect turned half a turn about the view's centre: where the far player of a duel
// sees what the near one sees at rect.
Rect TurnedIn(const View& view, Rect rect);

// The active scene's objects by name, hidden ones too, for its layout function. A name
// the scene does not hold (an object that has already removed itself) is passed by.
class Placer {
  public:
    explicit Placer(Engine& engine);

    GameObject* Object(std::string_view name) const;
    // Where the setup built the object and the size it gave its text: its first picture.
    Rect Built(std::string_view name) const;
    float BuiltFontSize(std::string_view name) const;
    void Place(std::string_view name, Rect rect);
    // A label's place and the size of its text.
    void Place(std::string_view name, Rect rect, float fontSize);
    // A button and its label ("<name> Text") in the same place.
    void PlaceButton(const std::string& name, Rect rect, float fontSize);
    // The whole view: the backgrounds and panels that cover everything.
    void Fill(std::string_view name);
    // Everything seen that the layout has not placed (a face or a text it does not name):
    // its first picture scaled as a whole into the view and centred there, its text no
    // smaller than leastText; a panel over the whole first picture over the whole view.
    // Keeps what a screen gains later inside the view, in proportion, until its layout
    // names it.
    void PlaceTheRest(float leastText);

  private:
    void Placed(GameObject* object) { placed_.insert(object); }

    Rect view_;
    std::unordered_map<std::string_view, GameObject*> objects_;
    std::unordered_set<const GameObject*> placed_;
    std::vector<GameObject*> all_;
};

}  // namespace platform
