/*
 * Turns the engine's scene into a flat list of draw commands, in painting order. Walk first stores
 * the frame's box, pointers and seconds in members the helpers read, then goes depth-first through
 * the roots; WalkTree hands down the transform and the half-turn flag, while Face, LabelRuns and
 * Particles append to list_. Button fades and text layouts outlive the frame: those in use are
 * marked during the walk, and stale ones are erased after it. Damage is worked out last, from the
 * finished list. Walk returns a reference to that list, which the next Walk clears and refills.
 */
#include "frontend/common/SceneWalk.h"

#include "frontend/common/DrawFootprints.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/ParticleEffect.h"

namespace mathquiz::frontend {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace {

constexpr Color kCanvasColor{250, 248, 244, 255};  // beneath every screen's own panels
constexpr Color kRightMarkColor{30, 150, 70, 255};
constexpr Color kWrongMarkColor{210, 40, 50, 255};
// The keyboard's focus ring: a deep blue line with a white edge, which stands out on the
// pale screens and on every face, drawn a little outside the focused button.
constexpr Color kFocusColor{0, 84, 196, 255};
constexpr Color kFocusEdge{255, 255, 255, 255};
constexpr float kFocusGap = 17.0f;    // canvas units between the face and the line's middle
constexpr float kFocusWidth = 10.0f;  // canvas units
constexpr float kFocusEdgeWidth = 3.0f;
constexpr std::uint64_t kTextKeptFor = 120;  // walked frames an unused layout stays cached

// Clamping makes a bright result stop at white instead of wrapping round: 200 scaled by 1.5 is 300
// and becomes 255.
std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

Color Scaled(Color c, float factor) {
    return {Channel(c.r * factor), Channel(c.g * factor), Channel(c.b * factor),
            Channel(c.a * factor)};
}

// Channels count as fractions of 255, so white leaves the other colour as it is, and 200 times 128
// gives 100.
Color Multiplied(Color a, Color b) {
    return {Channel(a.r * b.r / 255.0f), Channel(a.g * b.g / 255.0f), Channel(a.b * b.b / 255.0f),
            Channel(a.a * b.a / 255.0f)};
}

Color Blend(Color from, Color to, float t) {
    auto mix = [t](std::uint8_t a, std::uint8_t b) {
        return Channel(static_cast<float>(a) + (static_cast<float>(b) - a) * t);
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

DrawCommand Command(DrawCommand::Kind kind, Color color) {
    DrawCommand command;
    command.kind = kind;
    command.color = color;
    return command;
}

// The screen's own background: the face of its first root object that covers the whole
// view, which the margin round a view that does not fill the output takes too.
Color ScreenBackground(const platform::Engine& engine) {
    const platform::Rect view = engine.ViewRect();
    for (const auto& root : engine.sceneRoots()) {
        const auto* image = root->GetComponent<platform::Image>();
        // The first match in root order wins. A translucent face is passed over, since its own
        // colour is not what shows on the screen.
        if (image != nullptr && root->activeSelf() && image->color.a == 255 &&
            root->rect.x <= view.x && root->rect.y <= view.y &&
            root->rect.x + root->rect.w >= view.w && root->rect.y + root->rect.h >= view.h) {
            return image->color;
        }
    }
    return kCanvasColor;
}

}  // namespace

const DrawList& SceneWalk::Walk(const platform::Engine& engine, const Letterbox& box,
                                const PointerLook& pointers, float realSeconds) {
    ++frame_;
    box_ = box;
    pointers_ = &pointers;
    realSeconds_ = realSeconds;
    list_.clear();
    // ButtonTint sets the flag again for each button it tints. What stays unseen is erased after
    // the walk, so the map does not keep pointers to objects that have gone, and a button that
    // comes back starts in its target colour without a fade.
    for (auto& [object, fade] : fades_) {
        fade.seen = false;
    }

    DrawCommand bars = Command(DrawCommand::Kind::Fill, ScreenBackground(engine));
    // The margins are equal on opposite sides, so the output is the box plus twice its offset: an
    // offset of 100 and a width of 1000 make 1200.
    bars.w = box.x * 2.0f + box.width();
    bars.h = box.y * 2.0f + box.height();
    list_.push_back(bars);
    DrawCommand canvas = Command(DrawCommand::Kind::Fill, kCanvasColor);
    canvas.x = box.x;
    canvas.y = box.y;
    canvas.w = box.width();
    canvas.h = box.height();
    list_.push_back(canvas);

    for (const auto& root : engine.sceneRoots()) {
        WalkTree(*root, {}, false);
    }
    for (const auto& root : engine.keptRoots()) {
        WalkTree(*root, {}, false);
    }
    // The ring lies above everything, where the focused button was drawn.
    if (focusTransform_ && pointers.focused != nullptr) {
        FocusRing(*pointers.focused, *focusTransform_);
    }
    // Emptied so that the next walk draws a ring only if it meets the focused button again; a
    // hidden button leaves this unset.
    focusTransform_.reset();

    std::erase_if(fades_, [](const auto& entry) { return !entry.second.seen; });
    SweepTexts();
    DropHidden(list_);
    damage_ = damageTracker_.Update(Footprints(list_), static_cast<int>(std::lround(bars.w)),
                                    static_cast<int>(std::lround(bars.h)));
    return list_;
}

// Fade time moves on only in ButtonTint, during a walk, so a fade stands still until Walk is
// called again. A fade with no duration does not count.
bool SceneWalk::Fading() const {
    return std::any_of(fades_.begin(), fades_.end(),
                       [](const auto& e) { return e.second.elapsed < e.second.duration; });
}

// Paints an object's face, then its label, then its children, then its particles, so later ones
// cover earlier ones. An inactive, destroyed or fully transparent object takes its whole subtree
// out of the picture.
void SceneWalk::WalkTree(const GameObject& object, DrawTransform parent, bool turned) {
    if (!object.activeSelf() || object.destroyed()) {
        return;
    }
    const DrawTransform transform = parent.Then(object);
    // The flag is inherited and not toggled: a turned object inside a turned parent is still drawn
    // with one half turn, not turned back upright.
    turned = turned || object.turned;
    if (transform.alpha <= 0.0f) {
        return;
    }
    // This comes after the early returns, so a focused button that is hidden, or lies under a
    // hidden parent, gets no ring.
    if (&object == pointers_->focused) {
        focusTransform_ = transform;
    }
    if (const auto* image = object.GetComponent<platform::Image>()) {
        Face(object, *image, transform);
    }
    if (const auto* label = object.GetComponent<platform::Label>()) {
        LabelRuns(object, *label, transform, turned);
    }
    for (const auto& child : object.children()) {
        WalkTree(*child, transform, turned);
    }
    if (const auto* effect = object.GetComponent<platform::ParticleEffect>()) {
        Particles(*effect, transform.alpha);
    }
}

// Piece positions go straight from canvas to output. Of the object's transform only the alpha is
// applied, so a scaled or moved parent does not shift its confetti.
void SceneWalk::Particles(const platform::ParticleEffect& effect, float alpha) {
    // Each piece of confetti: a small turned rectangle, above the subtree of its effect.
    for (const platform::Particle& piece : effect.pieces()) {
        Color color = piece.color;
        color.a = Channel(color.a * piece.alpha * alpha);
        if (color.a == 0) {
            continue;
        }
        const Vec2 c = box_.ToOutput(piece.position);
        const float hw = piece.size.x * box_.scale / 2.0f;
        const float hh = piece.size.y * box_.scale / 2.0f;
        const float cs = std::cos(piece.angle);
        const float sn = std::sin(piece.angle);
        // Rotates an offset from the piece's centre by its angle. The offsets are already in
        // output pixels, so no scale is applied here.
        auto corner = [&](float u, float v) {
            return Vec2{c.x + u * cs - v * sn, c.y + u * sn + v * cs};
        };
        DrawCommand quad = Command(DrawCommand::Kind::Quad, color);
        quad.points = {corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh)};
        list_.push_back(quad);
    }
}

void SceneWalk::Face(const GameObject& object, const platform::Image& image,
                     const DrawTransform& transform) {
    Color color = image.color;
    if (const auto* button = object.GetComponent<platform::Button>()) {
        // The tint is worked out before the transparency check, so a button whose tint is
        // invisible at rest still keeps its fade state and can fade in when it is highlighted.
        color = Multiplied(color, ButtonTint(object, *button));
    }
    color.a = Channel(color.a * transform.alpha);
    if (color.a == 0) {
        return;
    }
    const Vec2 topLeft = box_.ToOutput(transform.Apply({object.rect.x, object.rect.y}));
    // One factor serves width, height and corner radius, which keeps the shape: an animation scale
    // of 1.2 in a box scale of 0.5 gives 0.6, so a face 200 wide is drawn 120 pixels wide.
    const float scale = transform.scale * box_.scale;
    DrawCommand face = Command(DrawCommand::Kind::RoundedRect, color);
    face.x = topLeft.x;
    face.y = topLeft.y;
    face.w = object.rect.w * scale;
    face.h = object.rect.h * scale;
    face.radius = image.cornerRadius * scale;
    list_.push_back(face);
}

// Picks the tint for the button's state and moves the shown colour towards it. Disabled wins over
// held, and held over hovered, so a switched-off button does not light up under the pointer.
Color SceneWalk::ButtonTint(const GameObject& object, const platform::Button& button) {
    const platform::ColorBlock& block = button.colors;
    const bool held =
        std::find(pointers_->held.begin(), pointers_->held.end(), &object) != pointers_->held.end();
    Color target = block.normalColor;
    if (!button.interactable()) {
        target = block.disabledColor;
    } else if (held) {
        target = block.pressedColor;
    } else if (pointers_->hovered == &object) {
        target = block.highlightedColor;
    }
    target = Scaled(target, block.colorMultiplier);

    auto [it, fresh] = fades_.try_emplace(&object);
    FadeState& fade = it->second;
    if (fresh) {
        // A button met for the first time takes its target at once. Both ends of the fade are
        // equal, so the blend below gives that colour whatever the time says.
        fade.shown = fade.from = fade.to = target;
    } else if (!(target == fade.to)) {
        // A new fade starts from the colour on screen, not from the old target, so a change in
        // mid-fade does not jump. Going from 255 to 155 in 0.1 seconds, the shown value is 205
        // after 0.05; a change back then starts at 205.
        fade.from = fade.shown;
        fade.to = target;
        fade.elapsed = 0.0f;
        fade.duration = std::max(0.0f, block.fadeDuration);
    } else {
        fade.elapsed += realSeconds_;
    }
    fade.seen = true;
    // A zero duration counts as finished, which also avoids dividing by zero. Elapsed time runs on
    // past the duration, so the fraction is capped at 1.
    const float t = fade.duration > 0.0f ? std::min(1.0f, fade.elapsed / fade.duration) : 1.0f;
    fade.shown = Blend(fade.from, fade.to, t);
    return fade.shown;
}

void SceneWalk::LabelRuns(const GameObject& object, const platform::Label& label,
                          const DrawTransform& transform, bool turned) {
    if (label.text().empty()) {
        return;
    }
    // The text is laid out at its resting size and drawn scaled by the animation, so a
    // label that grows or shrinks needs no new layout (nor new glyphs) in every frame.
    const float animated = transform.scale;
    const float scale = animated * box_.scale;
    // Only the box scale enters here; the animation's scale is applied to the finished layout
    // further down.
    int pixelHeight = static_cast<int>(std::lround(label.fontSize * box_.scale));
    float wrapWidth = label.wrap ? object.rect.w * box_.scale : 0.0f;
    if (label.minFontSize > 0.0f) {
        const Fit fit = FitOnOneLine(label, object.rect.w * box_.scale, pixelHeight);
        pixelHeight = fit.pixelHeight;
        // Text too wide even at its smallest size is wrapped at the rect's width, whether or not
        // the label asks for wrapping.
        wrapWidth = fit.fits ? 0.0f : object.rect.w * box_.scale;
    }
    // Both the laid-out and the drawn height must reach 2 pixels: a 20 pixel text animated at 0.05
    // would be 1 pixel high and is left out, marks included.
    if (pixelHeight < 2 || static_cast<float>(pixelHeight) * animated < 2.0f) {
        return;
    }
    const Vec2 topLeft = box_.ToOutput(transform.Apply({object.rect.x, object.rect.y}));
    const platform::Rect area{topLeft.x, topLeft.y, object.rect.w * scale, object.rect.h * scale};
    const CachedText& text = Text(label.text(), pixelHeight, label.bold, wrapWidth);

    Color color = label.color;
    color.a = Channel(color.a * transform.alpha);
    const Vec2 centre = area.Centre();
    // Turned half a turn about the label's centre: a point p is drawn at 2c - p.
    auto place = [&](platform::Rect r) {
        if (turned) {
            // The size is subtracted too because the far edge becomes the near one: about a centre
            // of 100, a run from 60 to 90 lands at 200 - 60 - 30 = 110 and ends at 140.
            r.x = 2.0f * centre.x - r.x - r.w;
            r.y = 2.0f * centre.y - r.y - r.h;
        }
        return r;
    };

    const float lineHeight = text.lineHeight * animated;
    const float blockHeight = lineHeight * static_cast<float>(text.layout.lines.size());
    // The block is centred in height even when it is taller than the rect: 60 pixels of text in a
    // rect of 40 starts 10 above it and ends 10 below.
    float lineTop = area.y + (area.h - blockHeight) / 2.0f;
    for (const TextLine& line : text.layout.lines) {
        const float lineWidth = line.width * animated;
        float left = area.x;
        if (label.align == platform::TextAlign::Center) {
            left += (area.w - lineWidth) / 2.0f;
        } else if (label.align == platform::TextAlign::Right) {
            left += area.w - lineWidth;
        }
        for (const TextRun& run : line.runs) {
            const float runLeft = left + run.x * animated;
            // Lines and runs are placed as if upright, and each finished cell is then turned, so
            // alignment and line order need no case of their own for a turned label.
            const platform::Rect cell = place({runLeft, lineTop, run.width * animated, lineHeight});
            if (run.sprite >= 0) {
                // Marks keep their own colours and take only the transform's alpha, so they show
                // even where the label's own colour is transparent.
                Mark(run.sprite, cell.Centre(), lineHeight * 0.8f, transform.alpha, turned);
                continue;
            }
            // A run of spaces needs no command: the runs after it carry their own offsets in the
            // line.
            if (run.text.find_first_not_of(' ') == std::string::npos || color.a == 0) {
                continue;
            }
            DrawCommand glyphs = Command(DrawCommand::Kind::Text, color);
            glyphs.x = cell.x;
            glyphs.y = cell.y;
            glyphs.w = cell.w;
            glyphs.h = cell.h;
            glyphs.pixelHeight = pixelHeight;
            glyphs.scale = animated;
            glyphs.bold = label.bold;
            glyphs.turned = turned;
            glyphs.text = run.text;
            list_.push_back(std::move(glyphs));
        }
        lineTop += lineHeight;
    }
}

void SceneWalk::FocusRing(const GameObject& object, const DrawTransform& transform) {
    // A rounded outline a little outside the face: its straight sides and its corners,
    // each corner a few short strokes, first wide in the edge colour, then the line.
    const auto* image = object.GetComponent<platform::Image>();
    const float radius = (image != nullptr ? image->cornerRadius : 0.0f) + kFocusGap;
    const platform::Rect r = object.rect;
    const float left = r.x - kFocusGap;
    const float top = r.y - kFocusGap;
    const float right = r.x + r.w + kFocusGap;
    const float bottom = r.y + r.h + kFocusGap;
    // The bend is held to half the shorter side, or opposite corners would cross. A face of 100 by
    // 40 has an outline of 134 by 74, so a corner radius of 60, which makes 77 with the gap, is
    // cut to 37.
    const float bend = std::min({radius, (right - left) / 2.0f, (bottom - top) / 2.0f});
    constexpr int kCornerSteps = 6;
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2.0f;
    std::vector<Vec2> path;
    // Clockwise from the top right. With y pointing down, minus a quarter turn is straight up, so
    // each arc ends where the side to the next corner begins.
    const struct {
        float cx, cy, start;
    } corners[4] = {{right - bend, top + bend, -kQuarterTurn},
                    {right - bend, bottom - bend, 0.0f},
                    {left + bend, bottom - bend, kQuarterTurn},
                    {left + bend, top + bend, 2.0f * kQuarterTurn}};
    for (const auto& corner : corners) {
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float angle = corner.start + kQuarterTurn * step / kCornerSteps;
            const Vec2 canvas{corner.cx + bend * std::cos(angle),
                              corner.cy + bend * std::sin(angle)};
            // The path is built in canvas units and transformed point by point, so the ring
            // follows the button's animation.
            path.push_back(box_.ToOutput(transform.Apply(canvas)));
        }
    }
    const float scale = transform.scale * box_.scale;
    // The edge pass is 10 + 2 * 3 = 16 wide and the line over it 10, which leaves 3 units of edge
    // showing on either side. The order matters: the wide pass would hide the line if it came
    // second.
    for (const auto& [width, color] : {std::pair{kFocusWidth + 2.0f * kFocusEdgeWidth, kFocusEdge},
                                       std::pair{kFocusWidth, kFocusColor}}) {
        Color shown = color;
        shown.a = Channel(color.a * transform.alpha);
        for (std::size_t i = 0; i < path.size(); ++i) {
            // The straight sides are the strokes from one corner's last point to the next corner's
            // first, and the modulo closes the ring. Four corners of seven points make 28 strokes
            // in each pass.
            Stroke(path[i], path[(i + 1) % path.size()], width * scale, shown);
        }
    }
}

void SceneWalk::Mark(int sprite, Vec2 centre, float size, float alpha, bool turned) {
    const float sign = turned ? -1.0f : 1.0f;
    // Points are given as fractions of the mark's size from its centre, so a negative sign gives
    // the half turn. At size 20 the check starts 7.2 pixels left of the centre, or right of it
    // when turned.
    auto at = [&](float u, float v) {
        return Vec2{centre.x + sign * u * size, centre.y + sign * v * size};
    };
    const float stroke = 0.17f * size;
    // Other sprite numbers draw nothing, though their run still takes up its width in the line.
    if (sprite == 1) {
        // The right mark: a check, short stroke down, long stroke up.
        Color color = kRightMarkColor;
        color.a = Channel(255.0f * alpha);
        Stroke(at(-0.36f, 0.02f), at(-0.1f, 0.3f), stroke, color);
        Stroke(at(-0.1f, 0.3f), at(0.38f, -0.32f), stroke, color);
    } else if (sprite == 0) {
        // The wrong mark: a cross.
        Color color = kWrongMarkColor;
        color.a = Channel(255.0f * alpha);
        Stroke(at(-0.3f, -0.3f), at(0.3f, 0.3f), stroke, color);
        Stroke(at(0.3f, -0.3f), at(-0.3f, 0.3f), stroke, color);
    }
}

void SceneWalk::Stroke(Vec2 a, Vec2 b, float width, Color color) {
    if (color.a == 0) {
        return;
    }
    DrawCommand stroke = Command(DrawCommand::Kind::Stroke, color);
    // A stroke command carries its line width in the radius field.
    stroke.radius = width;
    stroke.points[0] = a;
    stroke.points[1] = b;
    list_.push_back(stroke);
}

// Returns the cached layout for this text, size, weight and wrap width, making it on first use.
// Entries are erased only by SweepTexts, which Walk calls once the tree is drawn, so a layout is
// not dropped while its label is being painted.
SceneWalk::CachedText& SceneWalk::Text(const std::string& text, int pixelHeight, bool bold,
                                       float wrapWidth) {
    // Key and layout both use whole pixels, so widths of 300.2 and 300.9 share one entry.
    const int wrapPixels = static_cast<int>(wrapWidth);
    std::string key = text;
    // Without a separator, "12" at height 3 and "1" at height 23 would both begin with 123 and
    // could share a layout.
    key += '\x1f';
    key += std::to_string(pixelHeight);
    key += bold ? 'b' : 'r';
    key += std::to_string(wrapPixels);
    auto [it, fresh] = texts_.try_emplace(std::move(key));
    CachedText& cached = it->second;
    cached.lastUsed = frame_;
    if (!fresh) {
        return cached;
    }
    cached.lineHeight = measure_.LineHeight(pixelHeight, bold);
    const MeasureText width = [this, pixelHeight, bold](std::string_view piece) {
        return piece.empty() ? 0.0f : measure_.Width(piece, pixelHeight, bold);
    };
    cached.layout = LayOutText(text, width, cached.lineHeight, static_cast<float>(wrapPixels));
    return cached;
}

// Finds the largest size, stepping down from a guess, at which the text stays within the width,
// and reports whether it does. Each size tried goes through the cache in Text, so an unchanged
// label is not measured anew in every frame.
SceneWalk::Fit SceneWalk::FitOnOneLine(const platform::Label& label, float width, int pixelHeight) {
    // Every form of the text is measured together, a line each: the widest sets the size.
    std::string forms = label.text();
    if (!label.fitsAlso.empty()) {
        forms += '\n';
        forms += label.fitsAlso;
    }
    const auto widest = [&](int height) {
        return Text(forms, height, label.bold, 0.0f).layout.width;
    };
    // The floor is at least 2 pixels, and a minimum set above the font size counts as the font
    // size, so fitting does not enlarge a label.
    const int least = std::max(
        2, static_cast<int>(std::lround(std::min(label.minFontSize, label.fontSize) * box_.scale)));
    float measured = widest(pixelHeight);
    if (measured <= width || pixelHeight <= least) {
        return {pixelHeight, measured <= width};
    }
    // Widths grow nearly in step with the size: a first guess, then down a pixel at a time.
    int height =
        std::max(least, static_cast<int>(static_cast<float>(pixelHeight) * width / measured));
    // For a width of 300, a text measuring 400 at 40 pixels is first tried at 30. The loop
    // corrects a guess that is still too wide, and at the floor it stops even if the text does not
    // fit.
    measured = widest(height);
    while (measured > width && height > least) {
        --height;
        measured = widest(height);
    }
    return {height, measured <= width};
}

void SceneWalk::SweepTexts() {
    if (frame_ % 30 != 0) {
        return;
    }
    // The sweep runs on every 30th frame, so a layout can outstay its limit a little: one last
    // used in frame 100 is kept through frame 220 and goes in the sweep of frame 240.
    std::erase_if(texts_, [this](const auto& entry) {
        return entry.second.lastUsed + kTextKeptFor < frame_;
    });
}

}  // namespace mathquiz::frontend
