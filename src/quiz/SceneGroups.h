#pragma once
// The 21 play scenes by exact scene name, and what each one plays: its operation, its
// difficulty and its way of playing. The groups that the quiz components test for,
// the operation a question asks, the benchmarks and the tests all read this one table.

#include <array>
#include <optional>
#include <string_view>

namespace mathquiz {

// The operation of a play scene; Mixed draws one of the four for every question.
enum class Operation { Addition, Subtraction, Multiplication, Division, Mixed };
enum class Difficulty { Easy, Medium, Hard };
// The plain quiz, the ten-second quiz (mixed questions against a clock) and the duel.
enum class WayOfPlaying { Plain, TenSeconds, Duel };

struct PlayScene {
    std::string_view name;
    Operation operation;
    Difficulty difficulty;
    WayOfPlaying way;
};

// In build order.
inline constexpr std::array<PlayScene, 21> kPlayScenes{{
    {.name = "EasyAddition",
     .operation = Operation::Addition,
     .difficulty = Difficulty::Easy,
     .way = WayOfPlaying::Plain},
    {.name = "MediumAddition",
     .operation = Operation::Addition,
     .difficulty = Difficulty::Medium,
     .way = WayOfPlaying::Plain},
    {.name = "HardAddition",
     .operation = Operation::Addition,
     .difficulty = Difficulty::Hard,
     .way = WayOfPlaying::Plain},
    {.name = "EasySubtraction",
     .operation = Operation::Subtraction,
     .difficulty = Difficulty::Easy,
     .way = WayOfPlaying::Plain},
    {.name = "MediumSubtraction",
     .operation = Operation::Subtraction,
     .difficulty = Difficulty::Medium,
     .way = WayOfPlaying::Plain},
    {.name = "HardSubtraction",
     .operation = Operation::Subtraction,
     .difficulty = Difficulty::Hard,
     .way = WayOfPlaying::Plain},
    {.name = "EasyMultiplication",
     .operation = Operation::Multiplication,
     .difficulty = Difficulty::Easy,
     .way = WayOfPlaying::Plain},
    {.name = "MediumMultiplication",
     .operation = Operation::Multiplication,
     .difficulty = Difficulty::Medium,
     .way = WayOfPlaying::Plain},
    {.name = "HardMultiplication",
     .operation = Operation::Multiplication,
     .difficulty = Difficulty::Hard,
     .way = WayOfPlaying::Plain},
    {.name = "EasyDivision",
     .operation = Operation::Division,
     .difficulty = Difficulty::Easy,
     .way = WayOfPlaying::Plain},
    {.name = "MediumDivision",
     .operation = Operation::Division,
     .difficulty = Difficulty::Medium,
     .way = WayOfPlaying::Plain},
    {.name = "HardDivision",
     .operation = Operation::Division,
     .difficulty = Difficulty::Hard,
     .way = WayOfPlaying::Plain},
    {.name = "EasyMixed",
     .operation = Operation::Mixed,
     .difficulty = Difficulty::Easy,
     .way = WayOfPlaying::Plain},
    {.name = "MediumMixed",
     .operation = Operation::Mixed,
     .difficulty = Difficulty::Medium,
     .way = WayOfPlaying::Plain},
    {.name = "HardMixed",
     .operation = Operation::Mixed,
     .difficulty = Difficulty::Hard,
     .way = WayOfPlaying::Plain},
    {.name = "Easy10Seconds",
     .operation = Operation::Mixed,
     .difficulty = Difficulty::Easy,
     .way = WayOfPlaying::TenSeconds},
    {.name = "Medium10Seconds",
     .operation = Operation::Mixed,
     .difficulty = Difficulty::Medium,
     .way = WayOfPlaying::TenSeconds},
    {.name = "Hard10Seconds",
     .operation = Operation::Mixed,
     .difficulty = Difficulty::Hard,
     .way = WayOfPlaying::TenSeconds},
    {.name = "EasyMathDuel",
     .operation = Operation::Mixed,
     .difficulty = Difficulty::Easy,
     .way = WayOfPlaying::Duel},
    {.name = "MediumMathDuel",
     .operation = Operation::Mixed,
     .difficulty = Difficulty::Medium,
     .way = WayOfPlaying::Duel},
    {.name = "HardMathDuel",
     .operation = Operation::Mixed,
     .difficulty = Difficulty::Hard,
     .way = WayOfPlaying::Duel},
}};

// The play scene of exactly that name, or nullptr for any other scene.
constexpr const PlayScene* FindPlayScene(std::string_view name) {
    for (const PlayScene& scene : kPlayScenes) {
        if (scene.name == name) {
            return &scene;
        }
    }
    return nullptr;
}

// "EasyMathDuel", "MediumMathDuel", "HardMathDuel": two players on one screen.
constexpr bool IsDuelScene(std::string_view name) {
    const PlayScene* scene = FindPlayScene(name);
    return scene != nullptr && scene->way == WayOfPlaying::Duel;
}

// "Easy10Seconds", "Medium10Seconds", "Hard10Seconds": every question against a clock.
constexpr bool IsTenSecondsScene(std::string_view name) {
    const PlayScene* scene = FindPlayScene(name);
    return scene != nullptr && scene->way == WayOfPlaying::TenSeconds;
}

// The operation the current question asks: the scene's own, or in the mixed, ten-second
// and duel scenes the one whose code the mixed draw left in CheckFunctionNumber (2
// addition, 3 subtraction, 4 multiplication, 1 and 5 division). The four are tried in
// that order, each by the scene or by its code; none matches for a scene of any other
// name, or before a draw.
constexpr std::optional<Operation> QuestionOperation(std::string_view sceneName, int code) {
    const PlayScene* scene = FindPlayScene(sceneName);
    const auto is = [scene](Operation operation) {
        return scene != nullptr && scene->operation == operation;
    };
    if (is(Operation::Addition) || code == 2) {
        return Operation::Addition;
    }
    if (is(Operation::Subtraction) || code == 3) {
        return Operation::Subtraction;
    }
    if (is(Operation::Multiplication) || code == 4) {
        return Operation::Multiplication;
    }
    if (is(Operation::Division) || code == 1 || code == 5) {
        return Operation::Division;
    }
    return std::nullopt;
}

}  // namespace mathquiz
