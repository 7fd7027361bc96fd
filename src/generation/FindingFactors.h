#pragma once
// FindingFactors: the divisor choice of the division questions. Lists the divisors of
// a number into FactorList (counting them in FactorCounter) and picks a divisor from
// the list into MaxNumberList, so that every division comes out even; also the prime
// test behind the rejection of prime dividends (PrimeCounter). Reads DigitChoices,
// FixedVariableFactor and CheckFunctionNumber, and the scene name from the engine.

#include "platform/Component.h"

namespace mathquiz {

class TestingQuestions;

class FindingFactors : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // the game state
    int temp = 0;  // the number whose divisors are being listed

    // Adds to PrimeCounter the number of divisors of MaxNumberList[0] from 2 up to
    // itself: exactly 1 means it is prime.
    void isPrime();
    // Chooses the divisor (entry 1) and, in a three-operand question, the second
    // divisor (entry 2) from the divisors of the dividend and of the first quotient.
    void findingFactors();
    // Appends every divisor of temp from 2 up to temp, ascending.
    void Minimize();

  private:
    // Puts a divisor drawn from the list, the number itself excluded unless it is the
    // only entry, into the entry of MaxNumberList, and empties the list.
    void Pick(int entry);
    void Append(int divisor);
};

}  // namespace mathquiz
