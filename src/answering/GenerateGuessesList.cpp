/*
 * Makes the answer choices for the question held in TestingQuestions, which also holds all the
 * working lists. The label positions are shuffled, the result and its distinct distractors are
 * drawn, and each value is written to the label its position names. In the wide case SpecialList
 * must be refilled from the new result before any candidate is drawn from it. Distinct values
 * matter because the press is later judged by comparing label text with the result.
 */
#include "answering/GenerateGuessesList.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "quiz/SceneGroups.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// The hard scenes whose additions, subtractions and multiplications get distractors at
// multiples of ten.
bool IsWideScene(const std::string& name) {
    return name == "HardAddition" || name == "HardSubtraction" || name == "HardMultiplication" ||
           name == "HardMixed" || name == "Hard10Seconds" || name == "HardMathDuel";
}

}  // namespace

// Both bounds are drawn anew for each candidate. Even the narrowest range holds more than four
// values, so the search for an unused one can end.
int GenerateGuessesList::NarrowCandidate() const {
    const int below = platform::RandomRange(6, 8);
    const int above = platform::RandomRange(7, 9);
    return platform::RandomRange(TestingQuestions->result - below,
                                 TestingQuestions->result + above);
}

// Indices 0 to 7 lie below the result and those from 8 above it. The drawn window reaches over
// that border whatever its ends, so both sides can come up.
int GenerateGuessesList::WideCandidate() const {
    const int low = platform::RandomRange(0, 3);
    const int high = platform::RandomRange(13, 17);
    const int index = platform::RandomRange(low, high);
    return TestingQuestions->SpecialList[static_cast<std::size_t>(index)];
}

void GenerateGuessesList::generateGuessesList() {
    TestingQuestions = GetComponent<mathquiz::TestingQuestions>();
    mathquiz::TestingQuestions& q = *TestingQuestions;
    const std::string& scene = engine().ActiveSceneName();

    // Every place is swapped with one drawn from the whole list, starting from the
    // order the previous question left.
    for (std::size_t i = 0; i < q.GuessList.size(); ++i) {
        // Swapping only reorders the positions, so none is lost or doubled and each value keeps a
        // label of its own.
        q.temp = q.GuessList[i];
        q.randomIndex = platform::RandomRange(0, 4);
        q.GuessList[i] = q.GuessList[static_cast<std::size_t>(q.randomIndex)];
        q.GuessList[static_cast<std::size_t>(q.randomIndex)] = q.temp;
    }

    const bool wide = IsWideScene(scene) && q.CheckFunctionNumber != 5;
    if (wide) {
        // With a result of 100, places 0 to 7 hold 90 down to 20, and places 8 onwards hold 110,
        // 120 and so on.
        q.SpecialList[0] = q.result - 10;
        for (std::size_t i = 1; i <= 7; ++i) {
            q.SpecialList[i] = q.SpecialList[i - 1] - 10;
        }
        q.SpecialList[8] = q.result + 10;
        for (std::size_t i = 9; i < q.SpecialList.size(); ++i) {
            q.SpecialList[i] = q.SpecialList[i - 1] + 10;
        }
    }

    // The result goes in first, so the duplicate check below also keeps distractors from equalling
    // it.
    q.randomResultList[0] = q.result;
    for (std::size_t k = 1; k < q.randomResultList.size(); ++k) {
        // The end of the part already filled for this question; values after it are left from the
        // previous one and must not be compared.
        const auto taken = q.randomResultList.begin() + static_cast<std::ptrdiff_t>(k);
        do {
            q.randomResult = wide ? WideCandidate() : NarrowCandidate();
        } while (std::find(q.randomResultList.begin(), taken, q.randomResult) != taken);
        q.randomResultList[k] = q.randomResult;
    }

    const bool duel = IsDuelScene(scene);
    for (std::size_t j = 0; j < q.randomResultList.size(); ++j) {
        // The shuffled list names the label: if it begins with 2, the result, which is value 0,
        // appears on label 2.
        const auto slot = static_cast<std::size_t>(q.GuessList[j]);
        const std::string text = std::to_string(q.randomResultList[j]);
        if (q.Guesses[slot] != nullptr) {
            q.Guesses[slot]->SetText(text);
        }
        if (duel && q.Guesses2[slot] != nullptr) {
            q.Guesses2[slot]->SetText(text);
        }
    }
}

}  // namespace mathquiz
