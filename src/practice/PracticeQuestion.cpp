#include "practice/PracticeQuestion.h"

#include <algorithm>

#include "platform/Random.h"

namespace mathquiz {
namespace {

using platform::RandomRange;

constexpr int kFactors = PracticeSet::kLargestTable;  // the other number of a table's fact

// Draws the numbers of a fact of the operation; the shape may have to change.
PracticeQuestion Fact(const PracticeSet& set, PracticeOperation operation, PracticeShape shape) {
    PracticeQuestion q;
    q.operation = operation;
    q.shape = shape;
    switch (operation) {
        case PracticeOperation::Addition:
            q.c = RandomRange(1, set.largest + 1);
            q.a = RandomRange(0, q.c + 1);
            q.b = q.c - q.a;
            break;
        case PracticeOperation::Subtraction:
            q.a = RandomRange(1, set.largest + 1);
            q.b = RandomRange(0, q.a + 1);
            q.c = q.a - q.b;
            break;
        case PracticeOperation::Multiplication: {
            const int table = set.tables[static_cast<std::size_t>(
                RandomRange(0, static_cast<int>(set.tables.size())))];
            const bool missingFactor = shape != PracticeShape::Result;
            // A factor asked for beside a 0 has no one answer: the other number is 1 to 12.
            const int low = missingFactor && table == 0 ? 1 : 0;
            const int n = RandomRange(low, kFactors + 1);
            const bool tableFirst = RandomRange(0, 2) == 0;
            q.a = tableFirst ? table : n;
            q.b = tableFirst ? n : table;
            // The known factor must not be 0: then the 0 is the one asked for.
            if ((shape == PracticeShape::Second && q.a == 0) ||
                (shape == PracticeShape::First && q.b == 0)) {
                std::swap(q.a, q.b);
            }
            q.c = q.a * q.b;
            break;
        }
        case PracticeOperation::Division: {
            const int table = set.tables[static_cast<std::size_t>(
                RandomRange(0, static_cast<int>(set.tables.size())))];
            if (table == 0) {
                // 0 x n = 0 backwards: 0 / n = 0. Its divisor cannot be asked for.
                q.b = RandomRange(1, kFactors + 1);
                q.a = 0;
                q.c = 0;
                if (shape == PracticeShape::Second) {
                    q.shape = PracticeShape::First;
                }
                break;
            }
            // The divisor asked for beside a quotient of 0 has no one answer.
            const int low = shape == PracticeShape::Second ? 1 : 0;
            q.b = table;
            q.c = RandomRange(low, kFactors + 1);
            q.a = q.b * q.c;
            break;
        }
    }
    return q;
}

int Digits(int n) {
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

// The number with its last two digits swapped, or -1 where that changes nothing.
int Swapped(int n) {
    if (n < 10) {
        return -1;
    }
    const int ones = n % 10;
    const int tens = n / 10 % 10;
    if (ones == tens) {
        return -1;
    }
    return n - ones - 10 * tens + 10 * ones + tens;
}

}  // namespace

int PracticeQuestion::Answer() const {
    switch (shape) {
        case PracticeShape::Result:
            return c;
        case PracticeShape::Second:
            return b;
        case PracticeShape::First:
            return a;
    }
    return c;
}

std::string PracticeQuestion::Text() const {
    const auto shown = [this](PracticeShape place, int n) {
        return shape == place ? std::string("?") : std::to_string(n);
    };
    return shown(PracticeShape::First, a) + " " + OperatorOf(operation) + " " +
           shown(PracticeShape::Second, b) + " = " + shown(PracticeShape::Result, c);
}

std::string PracticeQuestion::Answered() const {
    return std::to_string(a) + " " + OperatorOf(operation) + " " + std::to_string(b) + " = " +
           std::to_string(c);
}

PracticeQuestion DrawPracticeQuestion(const PracticeSet& set) {
    const auto operation = set.operations[static_cast<std::size_t>(
        RandomRange(0, static_cast<int>(set.operations.size())))];
    const auto shape =
        set.shapes[static_cast<std::size_t>(RandomRange(0, static_cast<int>(set.shapes.size())))];
    return Fact(set, operation, shape);
}

std::array<int, 4> PracticeChoices(const PracticeQuestion& question) {
    const int right = question.Answer();
    // The near misses, the likeliest slips first.
    std::vector<int> misses{right + 1, right - 1};
    for (int number : {question.a, question.b, question.c}) {
        if (number > 0 && number != right) {
            misses.push_back(right + number);
            misses.push_back(right - number);
        }
    }
    if (question.operation == PracticeOperation::Multiplication &&
        question.shape == PracticeShape::Result) {
        // The neighbouring facts of both tables: 7 x 7 and 7 x 9 beside 7 x 8.
        for (int factor : {question.a, question.b}) {
            misses.push_back(right + factor);
            misses.push_back(right - factor);
        }
    }
    misses.push_back(Swapped(right));
    if (right >= 10) {
        misses.push_back(right + 10);
        misses.push_back(right - 10);
    }
    std::vector<int> candidates;
    for (int miss : misses) {
        if (miss >= 0 && miss != right &&
            std::find(candidates.begin(), candidates.end(), miss) == candidates.end()) {
            candidates.push_back(miss);
        }
    }
    // Too few near misses (the answer 0 of `0 x 5`): the next numbers up.
    for (int next = right + 2; candidates.size() < 3; ++next) {
        if (std::find(candidates.begin(), candidates.end(), next) == candidates.end()) {
            candidates.push_back(next);
        }
    }
    std::array<int, 4> choices{};
    const int place = RandomRange(0, 4);
    for (int i = 0; i < 4; ++i) {
        if (i == place) {
            choices[static_cast<std::size_t>(i)] = right;
            continue;
        }
        const auto pick =
            static_cast<std::size_t>(RandomRange(0, static_cast<int>(candidates.size())));
        choices[static_cast<std::size_t>(i)] = candidates[pick];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return choices;
}

int LargestPracticeAnswer(const PracticeSet& set) {
    int largest = 0;
    if (set.UsesLargest()) {
        largest = set.largest;
    }
    if (set.UsesTables() && !set.tables.empty()) {
        const int table = set.tables.back();
        // A product, or a dividend asked for; else a factor, a divisor or a quotient.
        const bool product =
            (set.Has(PracticeOperation::Multiplication) && set.Has(PracticeShape::Result)) ||
            (set.Has(PracticeOperation::Division) && set.Has(PracticeShape::First));
        largest = std::max(largest, product ? table * kFactors : kFactors);
        largest = std::max(largest, table);
    }
    return largest;
}

int PracticeEntryDigits(const PracticeSet& set) {
    return Digits(LargestPracticeAnswer(set)) + 1;
}

}  // namespace mathquiz
