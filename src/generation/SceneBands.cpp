#include "generation/SceneBands.h"

#include "quiz/TestingQuestions.h"

namespace mathquiz {

// An operand band: last question number of the band, DigitChoices, the range of each
// operand. A division band: last question number of the band, DigitChoices, the
// FixedVariableFactor it sets (0 leaves it), the dividend's range, whether prime
// dividends are drawn again, and the range of such a redraw.

// EasyAddition: after question 76 the game cycles through questions 37 to 76.
constexpr OperandBand kEasyAdditionBands[] = {
    {10, 1, {{{0, 10}, {0, 10}}}},
    {15, 1, {{{1, 10}, {1, 10}}}},
    {25, 2, {{{0, 10}, {1, 10}, {1, 10}}}},
    {35, 3, {{{0, 10}, {1, 10}, {1, 10}, {1, 10}}}},
    {45, 4, {{{10, 51}, {1, 10}}}},
    {55, 4, {{{10, 100}, {1, 10}}}},
    {65, 5, {{{10, 100}, {1, 10}, {1, 10}}}},
    {75, 6, {{{10, 100}, {1, 10}, {1, 10}, {1, 10}}}},
    // question 76: the count is set back to 36 first
    {76, 6, {{{10, 100}, {1, 10}, {1, 10}, {1, 10}}}},
};
const Progression<OperandBand> kEasyAddition{&TestingQuestions::AdditionCount, 76, 36,
                                             kEasyAdditionBands};

// MediumAddition: after question 105 the game cycles through questions 76 to 105.
constexpr OperandBand kMediumAdditionBands[] = {
    {15, 4, {{{10, 51}, {10, 51}}}},
    {30, 4, {{{10, 100}, {10, 100}}}},
    {33, 5, {{{10, 100}, {10, 100}, {1, 10}}}},
    {36, 6, {{{10, 100}, {10, 100}, {1, 10}, {1, 10}}}},
    {46, 5, {{{10, 100}, {10, 100}, {10, 100}}}},
    {49, 6, {{{10, 100}, {10, 100}, {10, 100}, {1, 10}}}},
    {59, 6, {{{10, 100}, {10, 100}, {10, 100}, {10, 100}}}},
    {64, 4, {{{100, 1000}, {1, 10}}}},
    {69, 5, {{{100, 1000}, {1, 10}, {1, 10}}}},
    {74, 6, {{{100, 1000}, {1, 10}, {1, 10}, {1, 10}}}},
    {79, 4, {{{100, 1000}, {10, 100}}}},
    {84, 5, {{{100, 1000}, {10, 100}, {1, 10}}}},
    {89, 6, {{{100, 1000}, {10, 100}, {1, 10}, {1, 10}}}},
    {94, 5, {{{100, 1000}, {10, 100}, {10, 100}}}},
    {99, 6, {{{100, 1000}, {10, 100}, {10, 100}, {1, 10}}}},
    {104, 6, {{{100, 1000}, {10, 100}, {10, 100}, {10, 100}}}},
    // question 105: the count is set back to 75 first
    {105, 6, {{{100, 1000}, {10, 100}, {10, 100}, {10, 100}}}},
};
const Progression<OperandBand> kMediumAddition{&TestingQuestions::AdditionCount, 105, 75,
                                               kMediumAdditionBands};

// HardAddition: after question 56 the game cycles through questions 42 to 56.
constexpr OperandBand kHardAdditionBands[] = {
    {9, 4, {{{100, 1000}, {100, 1000}}}},
    {15, 5, {{{100, 1000}, {100, 1000}, {1, 10}}}},
    {20, 6, {{{100, 1000}, {100, 1000}, {1, 10}, {1, 10}}}},
    {25, 5, {{{100, 1000}, {100, 1000}, {10, 100}}}},
    {30, 6, {{{100, 1000}, {100, 1000}, {10, 100}, {1, 10}}}},
    {35, 6, {{{100, 1000}, {100, 1000}, {10, 100}, {10, 100}}}},
    {40, 5, {{{100, 1000}, {100, 1000}, {100, 1000}}}},
    {45, 6, {{{100, 1000}, {100, 1000}, {100, 1000}, {1, 10}}}},
    {50, 6, {{{100, 1000}, {100, 1000}, {100, 1000}, {10, 100}}}},
    {55, 6, {{{100, 1000}, {100, 1000}, {100, 1000}, {100, 1000}}}},
    // question 56: the count is set back to 41 first
    {56, 6, {{{100, 1000}, {100, 1000}, {100, 1000}, {100, 1000}}}},
};
const Progression<OperandBand> kHardAddition{&TestingQuestions::AdditionCount, 56, 41,
                                             kHardAdditionBands};

// EasySubtraction: after question 46 the game cycles through questions 22 to 46.
constexpr OperandBand kEasySubtractionBands[] = {
    {5, 1, {{{5, 10}, {0, 6}}}},
    {10, 1, {{{8, 11}, {1, 9}}}},
    {15, 2, {{{7, 11}, {1, 4}, {0, 4}}}},
    {20, 3, {{{10, 15}, {1, 5}, {1, 5}, {1, 3}}}},
    {30, 1, {{{10, 51}, {5, 11}}}},
    {35, 1, {{{30, 71}, {5, 11}}}},
    {40, 1, {{{50, 100}, {5, 11}}}},
    {45, 2, {{{20, 100}, {5, 11}, {5, 11}}}},
    // question 46: the count is set back to 21 first
    {46, 3, {{{30, 100}, {5, 11}, {5, 11}, {5, 11}}}},
};
const Progression<OperandBand> kEasySubtraction{&TestingQuestions::SubtractionCount, 46, 21,
                                                kEasySubtractionBands};

// MediumSubtraction: after question 77 the game cycles through questions 47 to 77.
constexpr OperandBand kMediumSubtractionBands[] = {
    {10, 1, {{{30, 51}, {10, 31}}}},
    {20, 1, {{{50, 100}, {10, 51}}}},
    {22, 2, {{{60, 100}, {10, 51}, {1, 10}}}},
    {24, 3, {{{70, 100}, {10, 51}, {1, 10}, {1, 10}}}},
    {26, 2, {{{80, 100}, {10, 51}, {10, 31}}}},
    {28, 3, {{{90, 100}, {10, 51}, {10, 31}, {1, 10}}}},
    {30, 3, {{{90, 100}, {10, 41}, {10, 31}, {10, 21}}}},
    {40, 1, {{{100, 200}, {1, 11}}}},
    {43, 2, {{{100, 250}, {1, 11}, {1, 11}}}},
    {45, 3, {{{100, 350}, {1, 11}, {1, 11}, {1, 11}}}},
    {55, 1, {{{100, 400}, {10, 100}}}},
    {57, 2, {{{200, 450}, {10, 100}, {1, 11}}}},
    {59, 3, {{{200, 500}, {10, 100}, {1, 11}, {1, 11}}}},
    {62, 2, {{{250, 600}, {10, 100}, {10, 100}}}},
    {72, 1, {{{300, 600}, {10, 100}}}},
    {74, 3, {{{300, 600}, {10, 100}, {10, 100}, {1, 11}}}},
    {76, 3, {{{400, 1000}, {10, 100}, {10, 100}, {10, 100}}}},
    // question 77: the count is set back to 46 first
    {77, 1, {{{300, 600}, {10, 100}}}},
};
const Progression<OperandBand> kMediumSubtraction{&TestingQuestions::SubtractionCount, 77, 46,
                                                  kMediumSubtractionBands};

// HardSubtraction: after question 78 the game cycles through questions 53 to 78.
constexpr OperandBand kHardSubtractionBands[] = {
    {10, 1, {{{200, 401}, {100, 201}}}},
    {20, 1, {{{300, 501}, {100, 201}}}},
    {25, 1, {{{300, 501}, {100, 301}}}},
    {30, 2, {{{400, 601}, {100, 391}, {1, 11}}}},
    {35, 3, {{{500, 601}, {100, 401}, {1, 11}, {1, 11}}}},
    {45, 2, {{{600, 801}, {100, 501}, {10, 101}}}},
    {48, 3, {{{900, 1000}, {100, 701}, {10, 101}, {1, 11}}}},
    {51, 3, {{{900, 1000}, {100, 701}, {10, 101}, {10, 101}}}},
    {61, 2, {{{500, 1000}, {100, 301}, {100, 201}}}},
    {64, 2, {{{700, 1000}, {100, 501}, {100, 201}}}},
    {67, 3, {{{500, 1000}, {100, 201}, {100, 201}, {10, 101}}}},
    {72, 3, {{{700, 1000}, {100, 301}, {100, 201}, {100, 201}}}},
    {77, 3, {{{900, 1000}, {100, 401}, {100, 301}, {100, 201}}}},
    // question 78: the count is set back to 52 first
    {78, 3, {{{900, 1000}, {100, 401}, {100, 301}, {100, 201}}}},
};
const Progression<OperandBand> kHardSubtraction{&TestingQuestions::SubtractionCount, 78, 52,
                                                kHardSubtractionBands};

// EasyMultiplication: after question 45 the game cycles through questions 30 to 45.
constexpr OperandBand kEasyMultiplicationBands[] = {
    {5, 1, {{{0, 11}, {0, 11}}}},
    {20, 1, {{{1, 11}, {1, 11}}}},
    {23, 2, {{{0, 4}, {1, 4}, {2, 4}}}},
    {28, 3, {{{1, 4}, {2, 4}, {2, 4}, {1, 3}}}},
    {38, 1, {{{5, 11}, {3, 11}}}},
    {41, 2, {{{2, 5}, {2, 5}, {2, 5}}}},
    {44, 3, {{{1, 4}, {1, 4}, {1, 4}, {1, 3}}}},
    // question 45: the count is set back to 29 first
    {45, 3, {{{1, 4}, {1, 4}, {1, 4}, {1, 3}}}},
};
const Progression<OperandBand> kEasyMultiplication{&TestingQuestions::MultiplicationCount, 45, 29,
                                                   kEasyMultiplicationBands};

// MediumMultiplication: after question 55 the game cycles through questions 21 to 55.
constexpr OperandBand kMediumMultiplicationBands[] = {
    {2, 2, {{{2, 6}, {2, 6}, {2, 6}}}},
    {4, 3, {{{2, 6}, {2, 6}, {2, 4}, {1, 4}}}},
    {19, 4, {{{10, 40}, {1, 4}}}},
    {34, 4, {{{20, 60}, {3, 6}}}},
    {49, 4, {{{20, 80}, {5, 11}}}},
    {54, 4, {{{10, 100}, {1, 11}}}},
    // question 55: the count is set back to 20 first
    {55, 4, {{{10, 100}, {1, 11}}}},
};
const Progression<OperandBand> kMediumMultiplication{&TestingQuestions::MultiplicationCount, 55, 20,
                                                     kMediumMultiplicationBands};

// HardMultiplication: after question 74 the game cycles through questions 40 to 74.
constexpr OperandBand kHardMultiplicationBands[] = {
    {2, 5, {{{10, 50}, {1, 4}, {1, 4}}}},
    {4, 6, {{{10, 50}, {1, 4}, {1, 4}, {1, 3}}}},
    {9, 4, {{{10, 21}, {10, 21}}}},
    {19, 4, {{{10, 31}, {10, 31}}}},
    {29, 4, {{{10, 41}, {10, 41}}}},
    {39, 4, {{{10, 51}, {10, 51}}}},
    {41, 5, {{{10, 31}, {10, 31}, {1, 3}}}},
    {43, 6, {{{10, 31}, {10, 31}, {1, 3}, {1, 2}}}},
    {53, 4, {{{10, 71}, {10, 31}}}},
    {63, 4, {{{10, 71}, {10, 41}}}},
    {73, 4, {{{10, 101}, {10, 101}}}},
    // question 74: the count is set back to 39 first
    {74, 4, {{{10, 101}, {10, 101}}}},
};
const Progression<OperandBand> kHardMultiplication{&TestingQuestions::MultiplicationCount, 74, 39,
                                                   kHardMultiplicationBands};

// EasyDivision: after question 40 the game cycles through questions 12 to 40.
constexpr DivisionBand kEasyDivisionBands[] = {
    {5, 1, 1, {2, 11}, false, {}},
    {10, 1, 2, {2, 21}, false, {}},
    {20, 1, 0, {2, 31}, true, {2, 31}},
    {25, 1, 0, {2, 41}, true, {2, 41}},
    {35, 1, 0, {2, 51}, true, {2, 51}},
    {37, 2, 0, {2, 31}, true, {2, 31}},
    {39, 2, 0, {2, 41}, true, {2, 41}},
    // question 40: the count is set back to 11 first, so a redraw uses the
    // range of count 11
    {40, 2, 0, {2, 41}, true, {2, 31}},
};
const Progression<DivisionBand> kEasyDivision{&TestingQuestions::DivisionCount, 40, 11,
                                              kEasyDivisionBands};

// MediumDivision: after question 60 the game cycles through questions 11 to 60.
constexpr DivisionBand kMediumDivisionBands[] = {
    {20, 1, 0, {50, 101}, true, {50, 101}},
    {25, 2, 0, {50, 101}, true, {50, 101}},
    {35, 1, 0, {100, 151}, true, {100, 151}},
    {40, 2, 0, {100, 151}, true, {100, 151}},
    {55, 1, 0, {100, 201}, true, {100, 201}},
    {59, 2, 0, {100, 201}, true, {100, 201}},
    // question 60: the count is set back to 10 first, so a redraw uses the
    // range of count 10
    {60, 2, 0, {100, 201}, true, {50, 101}},
};
const Progression<DivisionBand> kMediumDivision{&TestingQuestions::DivisionCount, 60, 10,
                                                kMediumDivisionBands};

// HardDivision: after question 64 the game cycles through questions 33 to 64.
constexpr DivisionBand kHardDivisionBands[] = {
    {15, 1, 0, {100, 301}, true, {100, 301}},
    {18, 2, 0, {100, 301}, true, {100, 301}},
    {28, 1, 0, {150, 301}, true, {150, 301}},
    {31, 2, 0, {200, 301}, true, {200, 501}},
    {41, 1, 0, {300, 501}, true, {300, 501}},
    {44, 2, 0, {300, 501}, true, {300, 501}},
    {54, 1, 0, {400, 701}, true, {400, 701}},
    {63, 1, 0, {100, 1001}, true, {100, 1001}},
    // question 64: the count is set back to 32 first, so a redraw uses the
    // range of count 32
    {64, 1, 0, {100, 1001}, true, {300, 501}},
};
const Progression<DivisionBand> kHardDivision{&TestingQuestions::DivisionCount, 64, 32,
                                              kHardDivisionBands};

}  // namespace mathquiz
