#pragma once
// PracticeSetup: the practice setup screen, where a grown-up chooses a set: its
// operations, tables, largest number, question shapes, kind of answers, time per question
// and length. It starts with the last set used; a link or file that was refused is said
// in its message line. Keep adds the set to the kept ones (up to eight), the kept-sets
// panel chooses one again with one tap or removes it, and Share gives the set's link
// (the page's address with "#practice=" and the set in base64url) to the system's share
// sheet or the clipboard; where the game has no address (the desktop) it gives the set's
// document, which `--practice FILE` opens.
//
// Every choice keeps a set that can be played: the last operation and shape cannot be
// switched off, nor the last table while multiplication or division is chosen.
//
// Touches: the practice book, the "language" setting; the toggles, labels and panel the
// scene setup wires.

#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/GameObject.h"
#include "practice/PracticeBook.h"

namespace mathquiz {

class PracticeSetup : public platform::Component {
  public:
    enum class Choice { Operation, Table, Largest, Shape, Answers, Seconds, Length };

    // One option on the screen: its button, the ring shown round it while it is chosen,
    // and what it stands for (an operation's or shape's number, a table, a value).
    struct Toggle {
        platform::Button* button = nullptr;
        platform::GameObject* ring = nullptr;
        Choice choice = Choice::Operation;
        int value = 0;
    };

    std::vector<Toggle> toggles;
    platform::Color chosenFace{255, 255, 255, 255};
    platform::Color otherFace{255, 255, 255, 255};
    platform::Label* message = nullptr;  // a refused document, a kept or shared set
    platform::Label* name = nullptr;     // what the set holds
    platform::GameObject* keptPanel = nullptr;
    std::array<platform::GameObject*, PracticeBook::kMostKept> keptRows{};
    std::array<platform::Label*, PracticeBook::kMostKept> keptNames{};
    platform::Label* keptEmpty = nullptr;  // "No kept sets yet"

    // Where the view is too small for every choice at once, they stand on two pages: the
    // operations, tables and largest number, then the rest. The layout says whether it
    // pages them.
    int page = 0;
    platform::Label* pageCaption = nullptr;       // the page button's: where it leads
    void (*layOut)(platform::Engine&) = nullptr;  // lays the screen out again

    void Start() override;
    void Update(float dt) override;

    void Switch(Choice choice, int value);
    void StartRound();
    void KeepSet();
    void ShareSet();
    void ShowKept();
    void HideKept();
    void ChooseKept(std::size_t index);
    void RemoveKept(std::size_t index);
    void TurnPage();

    const PracticeSet& set() const { return set_; }
    bool Chosen(Choice choice, int value) const;
    // The link Share gives: the page's address and "#practice=" and the set, or the set's
    // document where there is no address.
    std::string ShareLink() const;

  private:
    void Say(const std::string& turkish, const std::string& english);
    void Refresh();

    PracticeSet set_;
    std::string language_;  // of the texts last written
};

}  // namespace mathquiz
