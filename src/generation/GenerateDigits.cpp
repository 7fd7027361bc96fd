#include "generation/GenerateDigits.h"

#include <array>
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "generation/Progression.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "quiz/SceneGroups.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// The highest layout code the operation handles: subtraction shows only fixed
// orders, division only two or three operands in fixed order.
int LastLayout(Operation operation) {
    switch (operation) {
        case Operation::Addition:
        case Operation::Multiplication:
            return 6;
        case Operation::Subtraction:
            return 3;
        case Operation::Division:
            return 2;
        case Operation::Mixed:  // never the operation of a question
            break;
    }
    return 0;
}

std::string_view SignOf(Operation operation) {
    switch (operation) {
        case Operation::Addition:
            return " + ";
        case Operation::Subtraction:
            return " - ";
        case Operation::Multiplication:
            return " x ";
        case Operation::Division:
            return " / ";
        case Operation::Mixed:  // never the operation of a question
            break;
    }
    return {};
}

// Operand 0, then each further operand applied in turn, from left to right.
int Evaluate(Operation operation, std::span<const int> operands) {
    int value = operands[0];
    for (std::size_t i = 1; i < operands.size(); ++i) {
        const int operand = operands[i];
        switch (operation) {
            case Operation::Addition:
                value += operand;
                break;
            case Operation::Subtraction:
                value -= operand;
                break;
            case Operation::Multiplication:
                value *= operand;
                break;
            case Operation::Division:
                // The divisors come from the dividend's own divisors; a 0 gives 0.
                value = operand == 0 ? 0 : value / operand;
                break;
            case Operation::Mixed:  // never the operation of a question
                break;
        }
    }
    return value;
}

void AppendNumber(std::string& text, int value) {
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    text.append(digits.data(), end);
}

// The shown operands joined by the sign text, then " =  ?".
std::string QuestionText(const std::array<int, 4>& operands, std::span<const int> order,
                         std::string_view sign) {
    std::string text;
    text.reserve(48);
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0) {
            text.append(sign);
        }
        AppendNumber(text, operands[static_cast<std::size_t>(order[i])]);
    }
    text.append(" =  ?");
    return text;
}

// Every position in turn swaps with a position drawn from the whole list, itself
// included.
template <std::size_t N>
void Shuffle(std::array<int, N>& list, TestingQuestions& state) {
    for (std::size_t i = 0; i < N; ++i) {
        state.temp = list[i];
        state.randomIndex = platform::RandomRange(0, static_cast<int>(N));
        list[i] = list[static_cast<std::size_t>(state.randomIndex)];
        list[static_cast<std::size_t>(state.randomIndex)] = state.temp;
    }
}

constexpr std::array<int, 4> kListOrder{0, 1, 2, 3};

}  // namespace

void GenerateDigits::generateDigits() {
    TestingQuestions = GetComponent<mathquiz::TestingQuestions>();
    if (TestingQuestions == nullptr) {
        return;
    }
    mathquiz::TestingQuestions& state = *TestingQuestions;
    const std::string_view scene = engine().ActiveSceneName();

    const std::optional<Operation> asked = QuestionOperation(scene, state.CheckFunctionNumber);
    const int layout = state.DigitChoices;
    if (!asked || layout < 1 || layout > LastLayout(*asked)) {
        return;
    }
    const Operation operation = *asked;

    const auto count = static_cast<std::size_t>(OperandCount(layout));
    const std::span<const int> operands(state.MaxNumberList.data(), count);
    std::span<const int> order;
    if (layout <= 3) {
        order = std::span<const int>(kListOrder.data(), count);
    } else {
        // Sum and product do not depend on the order, so the result comes first.
        state.result = Evaluate(operation, operands);
        switch (layout) {
            case 4:
                Minimize();
                order = state.TwoNumInOneList;
                break;
            case 5:
                Minimize1();
                order = state.ThreeNumInOneList;
                break;
            default:
                Minimize2();
                order = state.FourNumInOneList;
                break;
        }
    }

    if (state.RandomQuestion != nullptr) {
        state.RandomQuestion->SetText(QuestionText(state.MaxNumberList, order, SignOf(operation)));
        if (IsDuelScene(scene) && state.randomQuestion2 != nullptr) {
            state.randomQuestion2->SetText(state.RandomQuestion->text());
        }
    }
    if (layout <= 3) {
        state.result = Evaluate(operation, operands);
    }
}

void GenerateDigits::Minimize() {
    if (TestingQuestions->DigitChoices == 4) {
        Shuffle(TestingQuestions->TwoNumInOneList, *TestingQuestions);
    }
}

void GenerateDigits::Minimize1() {
    if (TestingQuestions->DigitChoices == 5) {
        Shuffle(TestingQuestions->ThreeNumInOneList, *TestingQuestions);
    }
}

void GenerateDigits::Minimize2() {
    if (TestingQuestions->DigitChoices == 6) {
        Shuffle(TestingQuestions->FourNumInOneList, *TestingQuestions);
    }
}

}  // namespace mathquiz
