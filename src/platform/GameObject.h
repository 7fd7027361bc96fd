#pragma once
// A scene object: name, tag, shown flag, a parent and owned children, owned
// components, and its place on the canvas. "Shown in hierarchy" means shown together
// with every ancestor.

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

class Component;
class Engine;

class GameObject {
  public:
    GameObject(Engine& engine, std::string name, GameObject* parent);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag;
    Rect rect;  // place in the view, in its units, as seen on screen
    // Where the scene setup built it: its place in the first picture, the portrait view
    // of 1080 x 1920 units, from which a layout works out its place in other views.
    Rect builtRect;
    bool turned = false;  // drawn turned half a turn (180 degrees), with its whole subtree

    // Written by animations, read by the renderer; applied to the whole subtree.
    Vec2 animOffset{};
    float animScale = 1.0f;
    float animAlpha = 1.0f;

    void SetActive(bool shown) { active_ = shown; }
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Turned by itself or by an ancestor.
    bool turnedInHierarchy() const;
    bool destroyed() const { return destroyed_; }

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject& CreateChild(std::string childName);

    // Only components live on objects: any other class is refused where it is named.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args);
    // The component of exactly class T on this object, or nullptr.
    template <std::derived_from<Component> T>
    T* GetComponent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Engine& engine() const { return *engine_; }

  private:
    friend class Engine;
    void Attach(std::unique_ptr<Component> component, int typeId);

    Engine* engine_;
    GameObject* parent_;
    bool active_ = true;
    bool destroyed_ = false;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Component*> byType_;  // indexed by ComponentTypeId
};

}  // namespace platform

#include "platform/Component.h"

namespace platform {

template <std::derived_from<Component> T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), ComponentTypeId<T>());
    return ref;
}

template <std::derived_from<Component> T>
T* GameObject::GetComponent() const {
    const auto id = static_cast<std::size_t>(ComponentTypeId<T>());
    return id < byType_.size() ? static_cast<T*>(byType_[id]) : nullptr;
}

}  // namespace platform
