/*
 * Creates engine objects and fits them with faces, labels and buttons, so that screens share one
 * way of building each piece. The pieces build on one another: a caption is a text given its two
 * languages, and a caption button is a plain button whose label gets the same treatment. Panels
 * and backgrounds are made through the engine itself, while the others become children of the
 * object passed in. The functions keep no state; the references they return lead to the new
 * objects or their components.
 */
#include "scenes/SceneParts.h"

#include <utility>

#include "menus/LocalizedText.h"

namespace mathquiz::scenes {

using platform::Color;
using platform::GameObject;
using platform::Rect;

// Only the colour is set on the image. Unlike the background and the cards, a panel leaves
// raycastTarget alone, which is what lets it take presses.
GameObject& Panel(platform::Engine& engine, std::string name, Color color) {
    GameObject& panel = engine.CreateObject(std::move(name));
    panel.rect = kFullCanvas;
    panel.AddComponent<platform::Image>().color = color;
    return panel;
}

void Background(platform::Engine& engine) {
    GameObject& background = engine.CreateObject("Background");
    background.rect = kFullCanvas;
    auto& image = background.AddComponent<platform::Image>();
    image.color = kBackground;
    image.raycastTarget = false;
}

GameObject& Card(GameObject& parent, std::string name, Rect rect, Color color, float radius) {
    GameObject& card = parent.CreateChild(std::move(name));
    card.rect = rect;
    auto& image = card.AddComponent<platform::Image>();
    image.color = color;
    image.cornerRadius = radius;
    image.raycastTarget = false;
    return card;
}

platform::Label& Text(GameObject& parent, std::string name, Rect rect, float size, bool bold,
                      Color color) {
    GameObject& object = parent.CreateChild(std::move(name));
    object.rect = rect;
    auto& label = object.AddComponent<platform::Label>();
    label.fontSize = size;
    label.bold = bold;
    label.color = color;
    label.wrap = true;
    return label;
}

namespace {

// Puts the translation on the label's own object and leaves the label's text unset here;
// LocalizedText holds both wordings.
void Localize(platform::Label& label, std::string turkish, std::string english) {
    auto& text = label.gameObject().AddComponent<mathquiz::LocalizedText>();
    text.turkish = std::move(turkish);
    text.english = std::move(english);
}

}  // namespace

platform::Label& Caption(GameObject& parent, std::string name, Rect rect, float size,
                         std::string turkish, std::string english, bool bold) {
    platform::Label& label = Text(parent, std::move(name), rect, size, bold);
    Localize(label, std::move(turkish), std::move(english));
    return label;
}

LabelledButton AddButton(GameObject& parent, const std::string& name, Rect rect, Color face,
                         float radius, float textSize, std::function<void()> onClick) {
    GameObject& object = parent.CreateChild(name);
    object.rect = rect;
    auto& image = object.AddComponent<platform::Image>();
    image.color = face;
    image.cornerRadius = radius;
    auto& button = object.AddComponent<platform::Button>();
    button.onClick = std::move(onClick);
    // The child is placed in the same coordinates as the button, so the label takes the button's
    // rectangle unchanged.
    platform::Label& label = Text(object, name + " Text", rect, textSize, true);
    return {button, label};
}

LabelledButton AddCaptionButton(GameObject& parent, const std::string& name, Rect rect, Color face,
                                float radius, float textSize, std::string turkish,
                                std::string english, std::function<void()> onClick) {
    LabelledButton made = AddButton(parent, name, rect, face, radius, textSize, std::move(onClick));
    Localize(made.label, std::move(turkish), std::move(english));
    return made;
}

}  // namespace mathquiz::scenes
