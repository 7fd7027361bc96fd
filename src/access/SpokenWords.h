#pragma once
// The words the game says aloud: whole numbers and the four operators in Turkish and
// English, and a question as the player hears it ("seven times eight", "yedi çarpı
// sekiz"). The words are tables of data; a number is put together from them by each
// language's own rules (English "one hundred twenty-three", Turkish "yüz yirmi üç", with
// no "bir" before "yüz" and "bin").

#include <string>
#include <string_view>

namespace mathquiz::access {

enum class Tongue { Turkish, English };

// The words of a whole number: "fifty-six", "minus five"; "elli altı", "eksi beş".
std::string NumberWords(long long number, Tongue tongue);

// The word of an operator sign as the game writes it ("+", "-", "x", "/"), or nothing
// (the empty string) for any other text.
std::string_view OperatorWord(std::string_view sign, Tongue tongue);

// A question label's text in words: every number and operator of "7 x 8 =  ?" as words,
// the equals sign and the question mark left out ("seven times eight"). A piece that is
// neither (a mark, other letters) is kept as it stands.
std::string QuestionWords(std::string_view question, Tongue tongue);

// The same question with its numbers kept as figures and its operators as words, which a
// screen reader reads best ("7 times 8").
std::string QuestionWithFigures(std::string_view question, Tongue tongue);

}  // namespace mathquiz::access
