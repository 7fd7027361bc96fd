#pragma once
// ProgressBoard: the progress screen of the child playing. One of two grids in view, the
// multiplication facts 0 to 12 by 0 to 12 or the addition facts to 10 + 10, each cell
// showing its fact's state by shape and colour; a tap on a cell shows that fact's last
// answers. Below: a bar chart of the right and wrong answers of each of the last 30 days,
// the counts of the basic facts in each state, and Export, which hands the child's
// progress as CSV to the device and says where it went; "Practise my mistakes" starts a
// practice round of the child's facts.
//
// Touches: the engine's children (ProfilesOf), the host's date and export, the "language"
// setting; the objects the scene setup wires.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "progress/Facts.h"

namespace mathquiz {

struct PracticePlan;

// The practice round of facts (in their order), answered by choices or typed.
PracticePlan MistakesPlan(const std::vector<Fact>& facts, bool typed);
// Starts the playing child's round of mistakes (see PractiseMistakes); false when the child
// has no facts yet.
bool StartMistakesRound(platform::Engine& engine);

class ProgressBoard : public platform::Component {
  public:
    static constexpr std::size_t kDays = 30;
    static constexpr int kTimes = kGridTable + 1;    // 0 to 12
    static constexpr int kSums = kGridAddition + 1;  // 0 to 10

    platform::Label* title = nullptr;  // "Ayşe's progress"
    platform::GameObject* timesGrid = nullptr;
    platform::GameObject* sumsGrid = nullptr;
    std::array<std::array<platform::GameObject*, kTimes>, kTimes> timesMarks{};
    std::array<std::array<platform::GameObject*, kSums>, kSums> sumsMarks{};
    // Each grid is one button over all its cells, which reads the cell from the point
    // pressed; a key or a screen reader presses the cell last tapped, and the button's
    // spoken name says that cell's fact and state ("7 × 8: known").
    platform::Button* timesCells = nullptr;
    platform::Button* sumsCells = nullptr;
    platform::Label* detail = nullptr;  // the tapped fact's last answers
    platform::Label* counts = nullptr;  // new, learning, known
    platform::Label* exported = nullptr;
    platform::Rect chart{};  // where the bars stand, on the canvas
    std::array<platform::GameObject*, kDays> rightBars{};
    std::array<platform::GameObject*, kDays> wrongBars{};
    platform::Label* chartFrom = nullptr;  // the first day's date under the chart
    platform::Label* chartTo = nullptr;

    void Start() override;
    void Update(float dt) override;

    // The bars stand in the rect from now on (the layout's place for the chart).
    void PlaceChart(platform::Rect rect);

    void ShowTimes();
    void ShowSums();
    void Tap(const Fact& fact);
    // The cell of the grid of op ('x' or '+') under the point, in the grid's cells' rect;
    // a point outside the cells taps nothing.
    void TapAt(char op, platform::Rect cells, platform::Vec2 point);
    // A press with no point: the grid's cell last tapped (its first, before any).
    void TapCursor(char op);
    void Export();
    // "Practise my mistakes": a practice round of the child's missed and due facts, with a
    // few known ones, typed where the child's last practice set was typed.
    void PractiseMistakes();

    // The text a tap on the fact's cell shows, in the current language.
    std::string AnswersText(const Fact& fact) const;

  private:
    void Refresh();
    void SayCursors();
    unsigned shown_ = ~0u;
    std::string language_;
    std::optional<Fact> tapped_;
    Fact timesCursor_{'x', 0, 0};
    Fact sumsCursor_{'+', 0, 0};
};

}  // namespace mathquiz
