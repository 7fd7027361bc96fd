#pragma once
// PracticeBook: the practice sets a grown-up keeps, and the round the practice screen is
// to play next.
//
// - The last set used, and up to eight kept sets, each once (by its canonical form),
//   kept between runs as one document ({"last":SET,"kept":[SET,...]}) in the store the
//   front end hands in: "practice.json" beside the settings, or the browser's storage.
//   A document that cannot be understood is set aside and the game starts with none.
// - The next round: a set, and the questions to ask in order (none: drawn from the set).
//   The setup screen's start, a shared link, "Practise these" and the driver's practice
//   command all start a round by naming it here and loading the practice screen.
// - A document refused on its way in (a link, a file) leaves its message here for the
//   setup screen to show.
//
// Found through the engine's stores: PracticeBookOf(engine).

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DocumentStore.h"
#include "platform/Engine.h"
#include "practice/PracticeQuestion.h"
#include "practice/PracticeSet.h"

namespace mathquiz {

// A round to play: its set, and the questions it asks, in order, when it was given them.
struct PracticePlan {
    PracticeSet set = DefaultPracticeSet();
    std::vector<PracticeQuestion> questions;  // empty: drawn from the set
};

class PracticeBook {
  public:
    static constexpr std::size_t kMostKept = 8;
    // The most bytes of the document: eight sets and the last one take some 2 KiB.
    static constexpr std::size_t kMaxSize = 64 * 1024;

    // Kept in memory only.
    PracticeBook() = default;
    // Kept in the document: read now, written after every change.
    explicit PracticeBook(std::unique_ptr<platform::DocumentStore> document);

    // The last set used, or the first visit's set.
    const PracticeSet& Last() const { return last_; }
    const std::vector<PracticeSet>& Kept() const { return kept_; }
    // The set was used: it becomes the last one.
    void Use(const PracticeSet& set);
    // Keeps the set; false when eight are kept already. A set kept already stays once.
    bool Keep(const PracticeSet& set);
    void Remove(std::size_t index);

    // The round the practice screen plays when it loads.
    void PlanNext(PracticePlan plan) { next_ = std::move(plan); }
    const PracticePlan& Next() const { return next_; }

    // What the setup screen is to say about a document that was refused; it takes it once.
    void Refused(std::string message) { refused_ = std::move(message); }
    std::string TakeRefusal() { return std::exchange(refused_, {}); }

    // The document's text form, and its reader.
    std::string ToText() const;
    bool FromText(std::string_view text, std::string& problem);

  private:
    void Save();

    std::unique_ptr<platform::DocumentStore> document_;
    PracticeSet last_ = DefaultPracticeSet();
    std::vector<PracticeSet> kept_;
    PracticePlan next_;
    std::string refused_;
};

PracticeBook& PracticeBookOf(platform::Engine& engine);

// The build index of the practice screens, from the table of screens.
int PracticeSetupIndex();
int PracticeRoundIndex();

// Starts a practice round at once (the driver, a link, a file): the book is told its plan
// and the practice screen loads at the end of the frame, or at once when `now`.
void StartPractice(platform::Engine& engine, PracticePlan plan, bool now);

// The name the records keep a set's games under: "Practice " and a short form of the
// set's canonical form ("Practice x t424 r choices 0s 20"), within the records' limit on
// names. Nothing for a name that is no practice set's.
std::string PracticeRecordName(const PracticeSet& set);
std::optional<PracticeSet> PracticeSetOfRecordName(std::string_view name);

// The book kept in "practice.json" beside the settings file at settingsPath.
std::unique_ptr<PracticeBook> PracticeBookBesideSettings(const std::string& settingsPath,
                                                         std::ostream& diagnostics);

}  // namespace mathquiz
