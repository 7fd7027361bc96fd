#include "platform/Layout.h"

#include <algorithm>
#include <functional>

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

Rect TurnedIn(const View& view, Rect rect) {
    return {view.width - rect.x - rect.w, view.height - rect.y - rect.h, rect.w, rect.h};
}

Placer::Placer(Engine& engine) : view_(engine.ViewRect()) {
    const std::function<void(GameObject&)> index = [this, &index](GameObject& object) {
        if (object.destroyed()) {
            return;
        }
        objects_.try_emplace(object.name, &object);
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

void Placer::Place(std::string_view name, Rect rect) {
    if (GameObject* object = Object(name)) {
        object->rect = rect;
    }
}

void Placer::Place(std::string_view name, Rect rect, float fontSize) {
    if (GameObject* object = Object(name)) {
        object->rect = rect;
        if (auto* label = object->GetComponent<Label>()) {
            label->fontSize = fontSize;
        }
    }
}

void Placer::PlaceButton(const std::string& name, Rect rect, float fontSize) {
    Place(name, rect);
    Place(name + " Text", rect, fontSize);
}

void Placer::Fill(std::string_view name) {
    Place(name, view_);
}

}  // namespace platform
