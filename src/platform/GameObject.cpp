/*
 * Builds the scene tree and works out what an object inherits by walking the parent pointers up to
 * the root. An object owns its children and components; its parent, engine and type-table pointers
 * only refer to them.
 */
#include "platform/GameObject.h"

#include "platform/Component.h"
#include "platform/Engine.h"

namespace platform {

GameObject::GameObject(Engine& engine, std::string objectName, GameObject* parent)
    : name(std::move(objectName)), engine_(&engine), parent_(parent) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        // A destroyed ancestor hides its subtree just as an inactive one does.
        if (!o->active_ || o->destroyed_) {
            return false;
        }
    }
    return true;
}

bool GameObject::turnedInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (o->turned) {
            return true;
        }
    }
    return false;
}

GameObject& GameObject::CreateChild(std::string childName) {
    children_.push_back(std::make_unique<GameObject>(*engine_, std::move(childName), this));
    return *children_.back();
}

void GameObject::Attach(std::unique_ptr<Component> component, int typeId) {
    Component& ref = *component;
    ref.owner_ = this;
    ref.typeId_ = typeId;
    components_.push_back(std::move(component));
    const auto slot = static_cast<std::size_t>(typeId);
    if (byType_.size() <= slot) {
        byType_.resize(slot + 1, nullptr);
    }
    // The first component of a class keeps the slot, so GetComponent goes on returning it after
    // another is attached.
    if (byType_[slot] == nullptr) {
        byType_[slot] = &ref;
    }
    engine_->Register(ref);
}

}  // namespace platform
