#pragma once
// The walk over the shown objects that decides what is drawn where, in tree order: an
// object's face (panel backgrounds and button faces: colour, rounded corners, the
// button's state colour), then its label, laid out in lines and runs; confetti above
// the subtree of its effect. A turned object is drawn turned half a turn about its own
// rectangle, which already stands where the player sees it; animation offset, scale and
// alpha apply to the whole subtree; the keyboard's focus ring lies above everything. The result is
// a list of draw commands in output pixels, the same for every front end; only the measuring of
// text is the front end's.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frontend/common/DamageTracker.h"
#include "frontend/common/DrawList.h"
#include "frontend/common/DrawTransform.h"
#include "frontend/common/Letterbox.h"
#include "frontend/common/PointerLook.h"
#include "frontend/common/TextLayout.h"
#include "platform/Controls.h"
#include "platform/Engine.h"

namespace platform {
class ParticleEffect;
}

namespace mathquiz::frontend {

// The front end's fonts, as the walk needs them: a font is asked for by the height of
// its line in pixels.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    // The height of a line of that font, in pixels (close to pixelHeight).
    virtual float LineHeight(int pixelHeight, bool bold) = 0;
    // The width of a piece of text (no line breaks, no pictures) in that font, in pixels.
    virtual float Width(std::string_view text, int pixelHeight, bool bold) = 0;
};

class SceneWalk {
  public:
    explicit SceneWalk(TextMeasure& measure) : measure_(measure) {}

    // The draw commands of one frame of the whole output: the margin round the view (in
    // the screen's background), the view, every shown object, less what lies wholly
    // beneath something opaque drawn after it (the margin where the view fills the
    // output, a screen under a panel over all of it).
    // realSeconds is the real time since the last frame, for the buttons' fades. The
    // list stays valid until the next walk.
    const DrawList& Walk(const platform::Engine& engine, const Letterbox& box,
                         const PointerLook& pointers, float realSeconds);
    // The rectangles of the output that the last walk's frame changed against the walk
    // before: none when nothing that is seen changed; all of it for the first walk, after
    // a change of the output's size and after ForgetShown().
    const std::vector<PixelRect>& Damage() const { return damage_; }
    // The output's pixels are lost or unknown (a new surface): the next walk damages all.
    void ForgetShown() { damageTracker_.Forget(); }
    // A button's colour is still blending from one state to the next.
    bool Fading() const;

  private:
    struct FadeState {
        platform::Color shown, from, to;
        float elapsed = 0.0f;
        float duration = 0.0f;
        bool seen = false;
    };
    struct CachedText {
        TextLayout layout;
        float lineHeight = 0.0f;
        std::uint64_t lastUsed = 0;
    };

    void WalkTree(const platform::GameObject& object, DrawTransform parent, bool turned);
    void Face(const platform::GameObject& object, const platform::Image& image,
              const DrawTransform& transform);
    void LabelRuns(const platform::GameObject& object, const platform::Label& label,
                   const DrawTransform& transform, bool turned);
    void Particles(const platform::ParticleEffect& effect, float alpha);
    void Mark(int sprite, platform::Vec2 centre, float size, float alpha, bool turned);
    void FocusRing(const platform::GameObject& object, const DrawTransform& transform);
    void Stroke(platform::Vec2 a, platform::Vec2 b, float width, platform::Color color);
    platform::Color ButtonTint(const platform::GameObject& object, const platform::Button& button);
    CachedText& Text(const std::string& text, int pixelHeight, bool bold, float wrapWidth);
    // A one-line label's size: the largest, down to its least, at which the text and its
    // other forms fit the width; and whether they fit at all.
    struct Fit {
        int pixelHeight;
        bool fits;
    };
    Fit FitOnOneLine(const platform::Label& label, float width, int pixelHeight);
    void SweepTexts();

    DamageTracker damageTracker_;
    std::vector<PixelRect> damage_;
    TextMeasure& measure_;
    DrawList list_;
    std::unordered_map<std::string, CachedText> texts_;
    std::unordered_map<const platform::GameObject*, FadeState> fades_;
    const PointerLook* pointers_ = nullptr;
    std::optional<DrawTransform> focusTransform_;  // where the focused button was drawn
    Letterbox box_;
    float realSeconds_ = 0.0f;
    std::uint64_t frame_ = 0;
};

}  // namespace mathquiz::frontend
