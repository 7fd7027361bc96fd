/*
 * Copies the two duel scores into their labels every frame and derives the winner's texts from
 * them. Winner compares the scores afresh on each call, so no result is stored that could go
 * stale, and the heading and side lines follow from it.
 */
#include "quiz/DuelScoreBoard.h"

#include "menus/Languages.h"
#include "platform/Engine.h"
#include "quiz/TestingQuestions.h"
#include "quiz/Wiring.h"

namespace mathquiz {
namespace {

// A player as the halves and the result panel call them: "Player 1", "1. Oyuncu".
std::string TurkishName(int player) {
    return std::to_string(player) + ". Oyuncu";
}
std::string EnglishName(int player) {
    return "Player " + std::to_string(player);
}

}  // namespace

int DuelScoreBoard::Winner() const {
    // No null test here: Update makes it before its calls, and any other caller needs the game
    // state wired.
    const int first = TestingQuestions->TrueCounter;
    const int second = TestingQuestions->trueCounter2;
    return first > second ? 1 : second > first ? 2 : 0;
}

std::optional<std::string> DuelScoreBoard::OutcomeTitle() const {
    const platform::SettingsStore& settings = engine().Settings();
    const int winner = Winner();
    if (winner == 0) {
        return TextFor(settings, "Berabere!", "It's a draw!");
    }
    return TextFor(settings, TurkishName(winner) + " kazandı!", EnglishName(winner) + " wins!");
}

std::optional<std::string> DuelScoreBoard::SideLine(int player) const {
    const platform::SettingsStore& settings = engine().Settings();
    const int winner = Winner();
    if (winner == 0) {
        return TextFor(settings, "Puanlar eşit", "Equal points");
    }
    // If player 2 wins, side 2 reads "Player 2" and side 1 reads "Player 2 wins!", the same text
    // as the heading.
    if (winner == player) {
        return TextFor(settings, TurkishName(player), EnglishName(player));
    }
    return OutcomeTitle();
}

void DuelScoreBoard::Update(float /*dt*/) {
    if (TestingQuestions == nullptr) {
        return;
    }
    for (platform::Label* score : player1Scores) {
        SetText(score, std::to_string(TestingQuestions->TrueCounter));
    }
    for (platform::Label* score : player2Scores) {
        SetText(score, std::to_string(TestingQuestions->trueCounter2));
    }
    // Without a text for the current language there is no value, and the labels keep what they
    // show.
    if (const auto title = OutcomeTitle()) {
        for (platform::Label* label : outcomeTitles) {
            SetText(label, *title);
        }
    }
    for (int player : {1, 2}) {
        if (const auto line = SideLine(player)) {
            // Players count from 1, the array from 0.
            SetText(sideLines[static_cast<std::size_t>(player - 1)], *line);
        }
    }
}

}  // namespace mathquiz
