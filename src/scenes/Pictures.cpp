/*
 * Builds small vector pictures and progress marks out of polygon pieces in a unit square whose y
 * grows downwards. Picture and StageMark each create a child object, add the components it needs
 * and then hand over to SetPicture or SetStage, which can be called again later to redraw the same
 * object. Both setters clear the Shape first and then add layers from back to front, one colour to
 * a layer. The geometry comes from helpers that append to or return lists of pieces and keep no
 * state between calls.
 */
#include "scenes/Pictures.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/Controls.h"
#include "platform/Shape.h"

namespace mathquiz::scenes {

using platform::Color;
using platform::GameObject;
using platform::Rect;
using platform::Shape;
using platform::Vec2;

// The position is the picture's index, shared with kColors, the cases of PiecesOf and the tests
// for 6 and 7 in DetailOf. The names mention both colour and shape, so reordering one means
// reordering them all.
const std::array<PictureName, kPictures> kPictureNames{{
    {"Kırmızı kalp", "Red heart"},
    {"Turuncu yıldız", "Orange star"},
    {"Sarı güneş", "Yellow sun"},
    {"Yeşil ağaç", "Green tree"},
    {"Mavi elmas", "Blue diamond"},
    {"Mor kare", "Purple square"},
    {"Pembe çiçek", "Pink flower"},
    {"Turkuaz ev", "Teal house"},
}};

namespace {

constexpr std::array<Color, kPictures> kColors{{
    {200, 30, 50, 255},
    {225, 110, 0, 255},
    {190, 140, 0, 255},
    {30, 130, 60, 255},
    {20, 90, 200, 255},
    {120, 50, 170, 255},
    {200, 50, 130, 255},
    {0, 125, 125, 255},
}};

// Moves each channel four fifths of the way to white and makes the result opaque. The heart's
// {200, 30, 50} becomes {244, 210, 214}. The sum is done in int, so it cannot overflow a byte
// before the cast.
Color Pale(Color c) {
    auto mix = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * 4 / 5); };
    return {mix(c.r), mix(c.g), mix(c.b), 255};
}

constexpr float kPi = std::numbers::pi_v<float>;

// With y downwards, an angle of -pi/2 points up and growing angles turn clockwise on the screen.
Vec2 Around(Vec2 centre, float radius, float angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// A disc as a fan of pieces.
void AddDisc(std::vector<Shape::Piece>& pieces, Vec2 centre, float radius, float from = 0.0f,
             float to = 2.0f * kPi) {
    // Each piece has the centre, two rim points and the rim point midway between them, so 12
    // pieces give a rim of 24 chords. One piece ends at the angle where the next begins, which
    // leaves no gaps. A narrower from-to range gives a sector with the same number of pieces.
    constexpr int kSteps = 12;
    for (int i = 0; i < kSteps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / kSteps;
        const float b = from + (to - from) * static_cast<float>(i + 1) / kSteps;
        const float m = (a + b) / 2.0f;
        pieces.push_back({centre, Around(centre, radius, a), Around(centre, radius, m),
                          Around(centre, radius, b)});
    }
}

// Expects an index already brought into range by SetPicture; any value without its own case draws
// the house.
std::vector<Shape::Piece> PiecesOf(int picture) {
    std::vector<Shape::Piece> p;
    switch (picture) {
        case 0:  // a heart: two discs and a point below
            AddDisc(p, {0.36f, 0.38f}, 0.16f);
            AddDisc(p, {0.64f, 0.38f}, 0.16f);
            p.push_back(
                {Vec2{0.21f, 0.44f}, Vec2{0.5f, 0.38f}, Vec2{0.79f, 0.44f}, Vec2{0.5f, 0.8f}});
            break;
        case 1: {  // a five-pointed star
            const Vec2 c{0.5f, 0.53f};
            for (int i = 0; i < 5; ++i) {
                // Tips are 72 degrees apart, the first at the top. Each kite reaches 36 degrees to
                // either side at the inner radius, so neighbours share their inner corners.
                const float a = -kPi / 2.0f + 2.0f * kPi * static_cast<float>(i) / 5.0f;
                p.push_back({c, Around(c, 0.15f, a - kPi / 5.0f), Around(c, 0.36f, a),
                             Around(c, 0.15f, a + kPi / 5.0f)});
            }
            break;
        }
        case 2: {  // a sun: a disc and eight rays
            const Vec2 c{0.5f, 0.5f};
            AddDisc(p, c, 0.18f);
            for (int i = 0; i < 8; ++i) {
                const float a = 2.0f * kPi * static_cast<float>(i) / 8.0f;
                // The rays start at 0.22, leaving a ring of 0.04 clear around the disc of radius
                // 0.18.
                p.push_back(Shape::Triangle(Around(c, 0.22f, a - 0.18f), Around(c, 0.36f, a),
                                            Around(c, 0.22f, a + 0.18f)));
            }
            break;
        }
        case 3:  // a tree: two layers of leaves on a trunk
            p.push_back(Shape::Triangle({0.5f, 0.16f}, {0.74f, 0.46f}, {0.26f, 0.46f}));
            p.push_back(Shape::Triangle({0.5f, 0.3f}, {0.8f, 0.68f}, {0.2f, 0.68f}));
            p.push_back(
                {Vec2{0.44f, 0.68f}, Vec2{0.56f, 0.68f}, Vec2{0.56f, 0.84f}, Vec2{0.44f, 0.84f}});
            break;
        case 4:  // a diamond
            p.push_back(
                {Vec2{0.5f, 0.16f}, Vec2{0.78f, 0.5f}, Vec2{0.5f, 0.84f}, Vec2{0.22f, 0.5f}});
            break;
        case 5:  // a square
            p.push_back(
                {Vec2{0.24f, 0.24f}, Vec2{0.76f, 0.24f}, Vec2{0.76f, 0.76f}, Vec2{0.24f, 0.76f}});
            break;
        case 6: {  // a flower: five petals round a heart
            const Vec2 c{0.5f, 0.5f};
            for (int i = 0; i < 5; ++i) {
                AddDisc(p,
                        Around(c, 0.19f, -kPi / 2.0f + 2.0f * kPi * static_cast<float>(i) / 5.0f),
                        0.12f);
            }
            // The petals come no nearer the centre than 0.19 - 0.12 = 0.07, so this disc of 0.1
            // closes the opening between them. DetailOf's smaller disc of 0.08 then lies within
            // it.
            AddDisc(p, c, 0.1f);
            break;
        }
        default:  // a house: a roof on a wall
            p.push_back(Shape::Triangle({0.5f, 0.18f}, {0.82f, 0.48f}, {0.18f, 0.48f}));
            p.push_back(
                {Vec2{0.27f, 0.48f}, Vec2{0.73f, 0.48f}, Vec2{0.73f, 0.8f}, Vec2{0.27f, 0.8f}});
            break;
    }
    return p;
}

// The flower's heart and the house's door: a second colour within the picture.
std::vector<Shape::Piece> DetailOf(int picture) {
    std::vector<Shape::Piece> p;
    if (picture == 6) {
        AddDisc(p, {0.5f, 0.5f}, 0.08f);
    } else if (picture == 7) {
        p.push_back({Vec2{0.44f, 0.6f}, Vec2{0.56f, 0.6f}, Vec2{0.56f, 0.8f}, Vec2{0.44f, 0.8f}});
    }
    return p;
}

}  // namespace

GameObject& Picture(GameObject& parent, const std::string& name, Rect rect, int picture) {
    GameObject& object = parent.CreateChild(name);
    object.rect = rect;
    auto& face = object.AddComponent<platform::Image>();
    // Half the shorter side turns a square rect into a full disc. It is worked out only here, and
    // SetPicture does not update it if the rect changes later.
    face.cornerRadius = std::min(rect.w, rect.h) / 2.0f;
    face.raycastTarget = false;
    object.AddComponent<Shape>();
    // Must follow both AddComponent calls, because SetPicture skips a component it does not find.
    SetPicture(object, picture);
    return object;
}

void SetPicture(GameObject& picture, int index) {
    // An index out of range, such as -1 or kPictures, falls back to the heart, which also keeps
    // the lookup in kColors within bounds.
    index = index >= 0 && index < kPictures ? index : 0;
    const Color color = kColors[static_cast<std::size_t>(index)];
    if (auto* face = picture.GetComponent<platform::Image>()) {
        face->color = Pale(color);
    }
    if (auto* shape = picture.GetComponent<Shape>()) {
        shape->Clear();
        shape->Add(PiecesOf(index), color);
        // Added after the body so that it lies on top; for pictures other than 6 and 7 the list is
        // empty.
        shape->Add(DetailOf(index), {255, 255, 255, 255});
    }
}

namespace {

constexpr Color kNewColor{110, 120, 140, 255};
constexpr Color kLearningColor{215, 120, 0, 255};
constexpr Color kKnownColor{30, 140, 70, 255};
// An opaque white painted over the disc, not a real opening; the check mark uses it too.
constexpr Color kHole{255, 255, 255, 255};

}  // namespace

GameObject& StageMark(GameObject& parent, const std::string& name, Rect rect) {
    GameObject& mark = parent.CreateChild(name);
    mark.rect = rect;
    mark.AddComponent<Shape>();
    SetStage(mark, FactStage::New);
    return mark;
}

void SetStage(GameObject& mark, FactStage stage) {
    auto* shape = mark.GetComponent<Shape>();
    if (shape == nullptr) {
        return;
    }
    // Any stage other than Known or Learning takes the colour of a new fact.
    const Color color = stage == FactStage::Known      ? kKnownColor
                        : stage == FactStage::Learning ? kLearningColor
                                                       : kNewColor;
    const Vec2 c{0.5f, 0.5f};
    // The outer disc; for new and learning its hole; for learning the left half filled
    // again; for known the check on the full disc.
    std::vector<Shape::Piece> pieces;
    shape->Clear();
    AddDisc(pieces, c, 0.42f);
    shape->Add(pieces, color);
    if (stage != FactStage::Known) {
        // The list is reused for each layer; without this the outer disc would be added again in
        // white and cover the ring.
        pieces.clear();
        AddDisc(pieces, c, 0.32f);
        shape->Add(pieces, kHole);
    }
    if (stage == FactStage::Learning) {
        pieces.clear();
        // Cosine is negative between these angles, hence the left side. The radius matches the
        // hole's, so the filled half meets the ring.
        AddDisc(pieces, c, 0.32f, kPi / 2.0f, 3.0f * kPi / 2.0f);  // the left half
        shape->Add(pieces, color);
    }
    if (stage == FactStage::Known) {
        pieces.clear();
        // Makes a stroke from a to b as a rectangle: n is the unit normal times 0.05, giving a
        // width of 0.1. The ends must differ, since the length is a divisor.
        auto bar = [&](Vec2 a, Vec2 b) {
            const float dx = b.x - a.x;
            const float dy = b.y - a.y;
            const float len = std::sqrt(dx * dx + dy * dy);
            const Vec2 n{-dy / len * 0.05f, dx / len * 0.05f};
            pieces.push_back({Vec2{a.x + n.x, a.y + n.y}, Vec2{b.x + n.x, b.y + n.y},
                              Vec2{b.x - n.x, b.y - n.y}, Vec2{a.x - n.x, a.y - n.y}});
        };
        bar({0.3f, 0.52f}, {0.45f, 0.66f});
        // Starts where the first stroke ends, at (0.45, 0.66), so the two join into one check.
        bar({0.45f, 0.66f}, {0.72f, 0.36f});
        shape->Add(pieces, kHole);
    }
}

}  // namespace mathquiz::scenes
