#include "generation/FindingFactors.h"

#include <string_view>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {

// The divisors are found in pairs (i, number / i) up to the square root of the
// number: the same count and the same ascending list as testing every value up to
// the number, in a few dozen steps instead of up to a thousand.

void FindingFactors::isPrime() {
    TestingQuestions = GetComponent<mathquiz::TestingQuestions>();
    if (TestingQuestions == nullptr) {
        return;
    }
    const int number = TestingQuestions->MaxNumberList[0];
    if (number < 2) {
        return;  // no value from 2 up to the number
    }
    int divisors = 0;  // from 1 up to the number
    for (int i = 1; i <= number / i; ++i) {
        if (number % i == 0) {
            divisors += i == number / i ? 1 : 2;
        }
    }
    TestingQuestions->PrimeCounter += divisors - 1;
}

void FindingFactors::findingFactors() {
    TestingQuestions = GetComponent<mathquiz::TestingQuestions>();
    if (TestingQuestions == nullptr) {
        return;
    }
    mathquiz::TestingQuestions& state = *TestingQuestions;
    const std::string_view scene = engine().ActiveSceneName();
    const bool easyPath = scene == "EasyDivision" || state.CheckFunctionNumber == 1;
    const bool standardPath = !easyPath && (scene == "MediumDivision" || scene == "HardDivision" ||
                                            state.CheckFunctionNumber == 5);
    if (!easyPath && !standardPath) {
        return;
    }

    if (state.DigitChoices == 1) {
        temp = state.MaxNumberList[0];
        if (easyPath && state.FixedVariableFactor == 1) {
            if (temp >= 1) {
                Append(1);
            }
        }
        Minimize();
        Pick(1);
    } else if (state.DigitChoices == 2) {
        temp = state.MaxNumberList[0];
        Minimize();
        Pick(1);
        const int divisor = state.MaxNumberList[1];
        temp = divisor == 0 ? 0 : state.MaxNumberList[0] / divisor;
        Minimize();
        Pick(2);
    }
}

void FindingFactors::Minimize() {
    if (temp < 2) {
        return;
    }
    mathquiz::TestingQuestions& state = *TestingQuestions;
    // The small divisors first, then their partners in the reverse order, then the
    // number itself (the partner of 1).
    const int firstSmall = state.FactorCounter;
    for (int i = 2; i <= temp / i; ++i) {
        if (temp % i == 0) {
            Append(i);
        }
    }
    for (int k = state.FactorCounter - 1; k >= firstSmall; --k) {
        const int small = state.FactorList[static_cast<std::size_t>(k)];
        if (temp / small != small) {
            Append(temp / small);
        }
    }
    Append(temp);
}

void FindingFactors::Pick(int entry) {
    mathquiz::TestingQuestions& state = *TestingQuestions;
    const int index = platform::RandomRange(0, state.FactorCounter - 1);
    state.MaxNumberList[static_cast<std::size_t>(entry)] =
        state.FactorList[static_cast<std::size_t>(index)];
    state.FactorCounter = 0;
}

void FindingFactors::Append(int divisor) {
    mathquiz::TestingQuestions& state = *TestingQuestions;
    // No dividend of the progressions has more than 31 divisors; the list never
    // grows past its 50 entries.
    if (state.FactorCounter < static_cast<int>(state.FactorList.size())) {
        state.FactorList[static_cast<std::size_t>(state.FactorCounter)] = divisor;
        ++state.FactorCounter;
    }
}

}  // namespace mathquiz
