#pragma once
// RecordsBoard: the records screen's texts. It writes, in the current language, the best
// score and the games played of every way of playing at each difficulty, the last
// games, newest first, and under "Practice" the practice sets played most; and it clears the
// records once the player has said so twice: the clear button asks, the confirmation panel's yes
// clears and its no keeps them.
//
// Touches: the engine's records and the "language" setting; the labels and the panel
// the scene setup wires.

#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/GameObject.h"

namespace mathquiz {

class RecordsBoard : public platform::Component {
  public:
    static constexpr std::size_t kWays = 7;    // four operations, mixed, ten seconds, duel
    static constexpr std::size_t kRecent = 5;  // games of the history on the screen

    // A way of playing or a difficulty: its part of the scene names, and its name in
    // both languages, as the table's captions and the last games call it.
    struct Named {
        const char* scene;
        const char* turkish;
        const char* english;
    };
    // The table's rows, in order.
    static constexpr std::array<Named, kWays> kWayNames{{
        {"Addition", "Toplama", "Addition"},
        {"Subtraction", "Çıkarma", "Subtraction"},
        {"Multiplication", "Çarpma", "Multiplication"},
        {"Division", "Bölme", "Division"},
        {"Mixed", "Karışık", "Mixed"},
        {"10Seconds", "10 Saniye", "Ten Seconds"},
        {"MathDuel", "Düello", "Duel"},
    }};
    // The table's columns, in order.
    static constexpr std::array<Named, 3> kDifficulties{{
        {"Easy", "Kolay", "Easy"},
        {"Medium", "Orta", "Medium"},
        {"Hard", "Zor", "Hard"},
    }};

    // Best score and games played: a row a way of playing, a column a difficulty.
    std::array<std::array<platform::Label*, 3>, kWays> cells{};
    std::array<platform::Label*, kRecent> recent{};  // the last games, newest first
    static constexpr std::size_t kPracticeLines = 2;
    // The practice sets played most: what each holds, its best and games played.
    std::array<platform::Label*, kPracticeLines> practice{};
    platform::GameObject* confirmPanel = nullptr;  // "Clear all records?"

    void Start() override { Refresh(); }
    // The language can change only on the settings screen, but the texts follow it anyway.
    void Update(float dt) override;

    // The clear button: asks once more.
    void AskToClear();
    // The confirmation's yes: every tally and game is gone.
    void ClearRecords();
    // The confirmation's no: nothing changes.
    void KeepRecords();

    // The scene names of the cells' row and column: "EasyAddition", "Hard10Seconds", ...
    static std::string SceneOf(std::size_t way, std::size_t difficulty);
    // A play screen's name in the current language ("Easy Addition", "Kolay Toplama"), or
    // the scene name itself when it is none of the play screens.
    std::string ScreenName(const std::string& scene) const;

  private:
    void Refresh();
    std::string written_;  // the language the texts were last written in
};

}  // namespace mathquiz
