// The words the game reads aloud: numbers from the tables of each language, and
// questions as the player hears them.

#include "access/SpokenWords.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace mathquiz::access {
namespace {

// Checks the wording of numbers and questions against tables of exact texts, then sweeps a whole
// range of numbers for malformed phrases. The tables fix the places where the wording changes,
// such as the teens, the hundreds and a one before a thousand; the sweep covers the numbers
// between them. No scene is loaded: the functions take a number or a text and a language and
// return words.
struct Said {
    long long number;
    const char* english;
    const char* turkish;
};

TEST(SpokenWordsTest, NumbersInBothLanguages) {
    // The languages treat a leading one differently: English says "one hundred" and "one
    // thousand", Turkish just "yüz" and "bin", yet "bir milyon". The one is spoken where it ends a
    // larger group, so 11000 is "on bir bin" and 101000 "yüz bir bin". Empty groups are skipped:
    // 2000001 is "two million one".
    const Said cases[] = {
        {0, "zero", "sıfır"},
        {7, "seven", "yedi"},
        {10, "ten", "on"},
        {11, "eleven", "on bir"},
        {19, "nineteen", "on dokuz"},
        {20, "twenty", "yirmi"},
        {56, "fifty-six", "elli altı"},
        {99, "ninety-nine", "doksan dokuz"},
        {100, "one hundred", "yüz"},
        {101, "one hundred one", "yüz bir"},
        {110, "one hundred ten", "yüz on"},
        {123, "one hundred twenty-three", "yüz yirmi üç"},
        {200, "two hundred", "iki yüz"},
        {999, "nine hundred ninety-nine", "dokuz yüz doksan dokuz"},
        {1000, "one thousand", "bin"},
        {1001, "one thousand one", "bin bir"},
        {1100, "one thousand one hundred", "bin yüz"},
        {2024, "two thousand twenty-four", "iki bin yirmi dört"},
        {4681, "four thousand six hundred eighty-one", "dört bin altı yüz seksen bir"},
        {10000, "ten thousand", "on bin"},
        {11000, "eleven thousand", "on bir bin"},
        {101000, "one hundred one thousand", "yüz bir bin"},
        {1000000, "one million", "bir milyon"},
        {2000001, "two million one", "iki milyon bir"},
        {-1, "minus one", "eksi bir"},
        {-45, "minus forty-five", "eksi kırk beş"},
    };
    for (const Said& c : cases) {
        EXPECT_EQ(NumberWords(c.number, Tongue::English), c.english) << c.number;
        EXPECT_EQ(NumberWords(c.number, Tongue::Turkish), c.turkish) << c.number;
    }
    // The ends of the range have words too.
    EXPECT_EQ(NumberWords(std::numeric_limits<long long>::min(), Tongue::English)
                  .rfind("minus nine quintillion", 0),
              0u);
    // A position of 0 from rfind(text, 0) means that the words start with the text. The lowest
    // value, checked above, is the harder end, since its positive counterpart does not fit in a
    // long long.
    EXPECT_EQ(NumberWords(std::numeric_limits<long long>::max(), Tongue::Turkish)
                  .rfind("dokuz kentilyon", 0),
              0u);
}

// Every number a game can show, 0 to 10000 and their negatives, has words: no figure,
// no double space, no empty word.
TEST(SpokenWordsTest, EveryNumberUpToTenThousandHasWords) {
    for (long long n = -10000; n <= 10000; ++n) {
        for (Tongue tongue : {Tongue::English, Tongue::Turkish}) {
            const std::string words = NumberWords(n, tongue);
            // Has to come first and be fatal, because front and back below are undefined on an
            // empty string. Stopping also keeps one broken word from being reported thousands of
            // times.
            ASSERT_FALSE(words.empty()) << n;
            ASSERT_EQ(words.find_first_of("0123456789"), std::string::npos) << n << ": " << words;
            ASSERT_EQ(words.find("  "), std::string::npos) << n << ": " << words;
            ASSERT_NE(words.front(), ' ') << n;
            ASSERT_NE(words.back(), ' ') << n;
        }
    }
}

TEST(SpokenWordsTest, QuestionsAsTheGameWritesThem) {
    struct Question {
        const char* text;
        const char* english;
        const char* turkish;
        const char* figures;  // English, figures kept
    };
    // The closing "=  ?" is not spoken. A minus standing alone is an operator, while one attached
    // to a digit belongs to the number: "2 - -3" is "two minus minus three" in words and "2 minus
    // -3" in figures.
    const Question cases[] = {
        {"7 x 8 =  ?", "seven times eight", "yedi çarpı sekiz", "7 times 8"},
        {"3 + 8 =  ?", "three plus eight", "üç artı sekiz", "3 plus 8"},
        {"12 - 5 =  ?", "twelve minus five", "on iki eksi beş", "12 minus 5"},
        {"56 / 7 =  ?", "fifty-six divided by seven", "elli altı bölü yedi", "56 divided by 7"},
        {"4 + 15 + 120 =  ?", "four plus fifteen plus one hundred twenty",
         "dört artı on beş artı yüz yirmi", "4 plus 15 plus 120"},
        {"2 - -3 =  ?", "two minus minus three", "iki eksi eksi üç", "2 minus -3"},
        // An answered question: its mark is kept as it stands.
        {"7 x 8 = 56 <sprite=1>", "seven times eight fifty-six <sprite=1>",
         "yedi çarpı sekiz elli altı <sprite=1>", "7 times 8 56 <sprite=1>"},
        {"", "", "", ""},
    };
    for (const Question& c : cases) {
        EXPECT_EQ(QuestionWords(c.text, Tongue::English), c.english) << c.text;
        EXPECT_EQ(QuestionWords(c.text, Tongue::Turkish), c.turkish) << c.text;
        EXPECT_EQ(QuestionWithFigures(c.text, Tongue::English), c.figures) << c.text;
    }
    EXPECT_EQ(OperatorWord("x", Tongue::Turkish), "çarpı");
    // A sign that the questions do not use, here the asterisk, gives an empty text rather than a
    // guess.
    EXPECT_EQ(OperatorWord("*", Tongue::English), "");
}

}  // namespace
}  // namespace mathquiz::access
