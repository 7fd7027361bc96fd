/*
 * Turns a view's size into places for a screen's objects. The free functions are plain arithmetic
 * on rectangles and lengths; Placer indexes the scene once when it is made, and then writes places
 * and text sizes onto the objects by name. Each object placed is remembered, so PlaceTheRest has
 * to come after the placing by name: it moves whatever has not been marked by then.
 */
#include "platform/Layout.h"

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <vector>

#include "platform/Controls.h"

namespace platform {

float Between(float value, float least, float most) {
    return std::max(least, std::min(value, most));
}

Rect Anchored(Rect area, float ax, float ay, float w, float h) {
    return {area.x + (area.w - w) * ax, area.y + (area.h - h) * ay, w, h};
}

Rect Inset(Rect area, float dx, float dy) {
    return {area.x + dx, area.y + dy, std::max(0.0f, area.w - 2.0f * dx),
            std::max(0.0f, area.h - 2.0f * dy)};
}

// In an area 100 wide with 3 columns and a gap of 5, a cell is (100 - 10) / 3 = 30 wide; index 4
// is column 1 of row 1 and starts 35 from the left edge. An index past the last row lands below
// the area.
Rect GridCell(Rect area, int columns, int rows, int index, float gapX, float gapY) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    const float w = (area.w - gapX * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    const float h = (area.h - gapY * static_cast<float>(rows - 1)) / static_cast<float>(rows);
    const int column = index % columns;
    const int row = index / columns;
    return {area.x + static_cast<float>(column) * (w + gapX),
            area.y + static_cast<float>(row) * (h + gapY), w, h};
}

// Pieces wanting 100 (least 50) and 100 (least 100) in a length of 175: 25 must go out of the 50
// that can, so give is 0.5 and the sizes are 75 and 100. When even the least lengths do not fit,
// give stops at 1 and the pieces run past the end.
std::vector<Placed> Flow(float start, float length, std::span<const Span> pieces) {
    float wanted = 0.0f;
    float least = 0.0f;
    float gaps = 0.0f;
    for (const Span& piece : pieces) {
        wanted += std::max(piece.wanted, piece.least);
        least += piece.least;
        gaps += piece.gap ? 1.0f : 0.0f;
    }
    // Shrinking: the share of what may be given up that is given up (1 at the least).
    const float give = wanted > length && wanted > least
                           ? std::min(1.0f, (wanted - length) / (wanted - least))
                           : 0.0f;
    // With no gap among the pieces the room left over stays empty after the last one.
    const float spare = wanted < length && gaps > 0.0f ? (length - wanted) / gaps : 0.0f;
    std::vector<Placed> placed;
    placed.reserve(pieces.size());
    float at = start;
    for (const Span& piece : pieces) {
        const float most = std::max(piece.wanted, piece.least);
        float size = most - give * (most - piece.least);
        if (piece.gap) {
            size += spare;
        }
        placed.push_back({at, size});
        at += size;
    }
    return placed;
}

Rect TurnedIn(const View& view, Rect rect) {
    return {view.width - rect.x - rect.w, view.height - rect.y - rect.h, rect.w, rect.h};
}

Placer::Placer(Engine& engine) : view_(engine.ViewRect()) {
    const std::function<void(GameObject&)> index = [this, &index](GameObject& object) {
        if (object.destroyed()) {
            // Leaves out the whole subtree, since the children are not visited either.
            return;
        }
        // The first object met with a name keeps it; later ones are reached only through all_. The
        // key is a view of the object's own name, so objects must neither be renamed nor freed
        // while this Placer is in use.
        objects_.try_emplace(object.name, &object);
        all_.push_back(&object);
        for (const auto& child : object.children()) {
            index(*child);
        }
    };
    for (const auto& root : engine.sceneRoots()) {
        index(*root);
    }
}

GameObject* Placer::Object(std::string_view name) const {
    const auto it = objects_.find(name);
    return it != objects_.end() ? it->second : nullptr;
}

Rect Placer::Built(std::string_view name) const {
    const GameObject* object = Object(name);
    return object != nullptr ? object->builtRect : Rect{};
}

float Placer::BuiltFontSize(std::string_view name) const {
    const GameObject* object = Object(name);
    const auto* label = object != nullptr ? object->GetComponent<Label>() : nullptr;
    return label != nullptr ? label->builtFontSize : 0.0f;
}

void Placer::Place(std::string_view name, Rect rect) {
    if (GameObject* object = Object(name)) {
        object->rect = rect;
        Placed(object);
    }
}

void Placer::Place(std::string_view name, Rect rect, float fontSize) {
    if (GameObject* object = Object(name)) {
        object->rect = rect;
        Placed(object);
        if (auto* label = object->GetComponent<Label>()) {
            label->fontSize = fontSize;
        }
    }
}

void Placer::PlaceButton(const std::string& name, Rect rect, float fontSize) {
    Place(name, rect);
    // A button without such a label is fine, as Place passes by a name it does not find.
    Place(name + " Text", rect, fontSize);
}

void Placer::Fill(std::string_view name) {
    Place(name, view_);
}

void Placer::PlaceTheRest(float leastText) {
    constexpr float kFirstWidth = 1080.0f;
    constexpr float kFirstHeight = 1920.0f;
    // Never above 1, so a larger view centres the first picture without enlarging it. A view of
    // 1920 x 1080 gives 0.5625: the picture is 607.5 wide and starts at x = 656.25.
    const float s = std::min({1.0f, view_.w / kFirstWidth, view_.h / kFirstHeight});
    const float x = (view_.w - kFirstWidth * s) / 2.0f;
    const float y = (view_.h - kFirstHeight * s) / 2.0f;
    for (GameObject* object : all_) {
        auto* label = object->GetComponent<Label>();
        if (placed_.contains(object) ||
            (label == nullptr && object->GetComponent<Image>() == nullptr)) {
            continue;
        }
        const Rect b = object->builtRect;
        // A panel over the whole first picture lies over the whole view.
        const bool whole = b.x <= 0.0f && b.y <= 0.0f && b.w >= kFirstWidth && b.h >= kFirstHeight;
        object->rect = whole ? view_ : Rect{x + b.x * s, y + b.y * s, b.w * s, b.h * s};
        // A label with no built size keeps its current text size, because there is nothing to
        // scale from.
        if (label != nullptr && label->builtFontSize > 0.0f) {
            label->fontSize = std::max(label->builtFontSize * s, leastText);
        }
    }
}

}  // namespace platform
