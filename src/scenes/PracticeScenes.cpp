/*
 * Builds the two practice screens: the one where a set of questions is chosen and the one where it
 * is played. Each setup function creates its component first, PracticeSetup or PracticeRound, then
 * makes the objects and stores pointers to their labels, buttons and panels in that component's
 * fields. Clicks travel back through lambdas that hold raw pointers to the component, so it has to
 * live as long as the buttons do. The option rows come from one table, which also feeds the list
 * of names returned by PracticeOptionRows, so names and order agree between the two. After
 * building, showing, hiding and filling in the parts is left to the components.
 */
#include "scenes/PracticeScenes.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "menus/ClickSound.h"
#include "menus/ClickSoundFixed.h"
#include "menus/LoadScene.h"
#include "platform/Controls.h"
#include "platform/Media.h"
#include "platform/ParticleEffect.h"
#include "practice/PracticeRound.h"
#include "practice/PracticeSetup.h"
#include "scenes/MenuScenes.h"
#include "scenes/SceneParts.h"
#include "scenes/animations/PlayAnimations.h"

namespace mathquiz::scenes {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Rect;
using platform::Role;
using Kind = platform::Role::Kind;
using Choice = PracticeSetup::Choice;

constexpr float kRadius = 28.0f;
// Must not exceed kOptionGap or kLineGap, which are also 10. A ring is made after the buttons of
// the options before it, so a wider one would lie on top of its neighbour's edge instead of just
// reaching it.
constexpr float kRing = 10.0f;  // round a chosen option
constexpr Color kChosen = kMint;
constexpr Color kCorrectInk{150, 40, 40, 255};
constexpr Color kLifeInk{200, 50, 70, 255};
constexpr Color kPassInk{110, 80, 190, 255};
constexpr Color kSwitchedOffTint{255, 255, 255, 170};

// --- the setup screen: a row a choice, its heading at the left of its options --------
constexpr float kHeadingX = 40.0f;
constexpr float kHeadingWidth = 230.0f;
constexpr float kLeft = 280.0f;
constexpr float kWidth = 760.0f;
constexpr float kOptionGap = 10.0f;
constexpr Rect kSetName{40, 300, 1000, 60};
constexpr Rect kMessage{40, 362, 1000, 60};
// From here to the Start button at 1560 there is room for eight lines of options: 430 + 8 * 140 -
// 10 = 1540. Six of the rows fill one line each, so the tables row may take two, which is at most
// 14 options at seven a line.
constexpr float kFirstRowY = 430.0f;
constexpr float kOptionHeight = 130.0f;
constexpr float kLineGap = 10.0f;
constexpr float kHeadingSize = 34.0f;
constexpr float kOptionSize = 40.0f;
constexpr float kSetNameSize = 40.0f;
constexpr Rect kStart{60, 1560, 470, 130};
constexpr Rect kKeep{550, 1560, 470, 130};
constexpr Rect kKeptButton{60, 1710, 300, 130};
constexpr Rect kShare{380, 1710, 300, 130};
constexpr Rect kBack{700, 1710, 320, 130};
constexpr float kBottomSize = 44.0f;
// Shares its top left corner with kStart, so the two must not be shown together.
constexpr Rect kPageButton{60, 1560, 300, 130};  // in place of Start where it shows
// The kept sets' panel: a row a set, the set's button and its remove button.
constexpr Rect kKeptCard{40, 160, 1000, 1620};
constexpr Rect kKeptTitle{40, 190, 1000, 110};
constexpr float kKeptFirstY = 320.0f;
// Row i starts at 320 + i * 150. The eighth row ends at 320 + 7 * 150 + 130 = 1500, just above the
// Close button at 1560, so a PracticeBook::kMostKept above eight would run into it.
constexpr float kKeptStep = 150.0f;
constexpr float kKeptHeight = 130.0f;
constexpr Rect kKeptEmpty{80, 320, 920, 120};
constexpr Rect kKeptClose{290, 1560, 500, 150};

struct Option {
    std::string turkish;
    // Also the last part of the button's object name, as in "Answers Typed". Changing this caption
    // therefore renames the object, and it has to stay unique within its row.
    std::string english;
    // Handed unchanged to PracticeSetup::Switch together with the row's choice, so its meaning
    // depends on the row: a table, a largest number, seconds, or just the position of the option.
    int value;
};

struct ChoiceRow {
    Choice choice;
    // Prefix of the object names of the heading and the options. It is not shown on screen and may
    // differ from the English heading: the row named "Time" is captioned "Time per question".
    const char* name;
    const char* turkish;
    const char* english;
    std::vector<Option> options;
    int perLine;       // options on one line; more go on the next
    float leastWidth;  // of an option in a smaller view: its caption fits
};

// The single source for the option rows. The vector is built afresh on each call and lives only as
// long as the caller's loop, so nothing may keep a reference to a row or an option afterwards.
std::vector<ChoiceRow> ChoiceRows() {
    std::vector<Option> tables;
    // Starts at 0 and includes kLargestTable, so the row holds kLargestTable + 1 options.
    for (int t = 0; t <= PracticeSet::kLargestTable; ++t) {
        tables.push_back({std::to_string(t), std::to_string(t), t});
    }
    return {
        {Choice::Operation,
         "Operations",
         "İşlemler",
         "Operations",
         {{"+", "+", 0}, {"-", "-", 1}, {"x", "x", 2}, {"/", "/", 3}},
         4,
         100.0f},
        {Choice::Table, "Tables", "Çarpım tabloları (x, /)", "Tables (x, /)", tables, 7, 100.0f},
        {Choice::Largest,
         "Largest",
         "En büyük sayı (+, -)",
         "Largest number (+, -)",
         {{"10", "10", 10}, {"20", "20", 20}, {"100", "100", 100}, {"1000", "1000", 1000}},
         4,
         120.0f},
        {Choice::Shape,
         "Shapes",
         "Sorular",
         "Questions",
         {{"7 x 8 = ?", "7 x 8 = ?", 0},
          {"7 x ? = 56", "7 x ? = 56", 1},
          {"? x 8 = 56", "? x 8 = 56", 2}},
         3,
         190.0f},
        {Choice::Answers,
         "Answers",
         "Cevaplar",
         "Answers",
         {{"Dört seçenek", "Four choices", 0}, {"Yazarak", "Typed", 1}},
         2,
         240.0f},
        {Choice::Seconds,
         "Time",
         "Soru başına süre",
         "Time per question",
         {{"Yok", "None", 0},
          {"5 sn", "5 s", 5},
          {"10 sn", "10 s", 10},
          {"20 sn", "20 s", 20},
          {"30 sn", "30 s", 30}},
         5,
         120.0f},
        {Choice::Length,
         "Length",
         "Uzunluk",
         "Length",
         {{"10", "10", 10},
          {"20", "20", 20},
          {"30", "30", 30},
          {"3 yanlış", "To 3 wrong", PracticeSet::kUntilThreeWrong}},
         4,
         140.0f},
    };
}

// An option: a ring round it while it is chosen (made first, so it lies beneath), and
// the button, a toggle of its choice.
PracticeSetup::Toggle OptionButton(GameObject& parent, const std::string& name, Rect rect,
                                   const Option& option, Choice choice, PracticeSetup& setup,
                                   ClickSound& click) {
    // The ring's corner radius grows by the same amount as its sides, 28 + 10 = 38, which keeps
    // the band equally wide round the corners.
    GameObject& ring =
        Card(parent, name + " Ring",
             {rect.x - kRing, rect.y - kRing, rect.w + 2 * kRing, rect.h + 2 * kRing}, kInk,
             kRadius + kRing);
    PracticeSetup* s = &setup;
    ClickSound* c = &click;
    // Copied out because option refers into the temporary table from ChoiceRows, which is gone by
    // the time the button is clicked.
    const int value = option.value;
    LabelledButton made = AddCaptionButton(parent, name, rect, kCard, kRadius, kOptionSize,
                                           option.turkish, option.english, [s, c, choice, value] {
                                               s->Switch(choice, value);
                                               c->playClickSound();
                                           });
    made.button.role = {.kind = Kind::Toggle};
    // The addresses outlive the local variable made only because LabelledButton refers to
    // components that belong to the scene. If it held them by value, these pointers would dangle.
    // The same holds wherever this code keeps the address of a button or label.
    return {&made.button, &ring, choice, value};
}

// Builds the list of kept sets with a fixed number of rows, one for each place in the book. No row
// is added or removed later: PracticeSetup gets pointers to the rows, to their labels and to the
// empty notice, and works with those.
void KeptPanel(platform::Engine& engine, PracticeSetup& setup, ClickSound& click) {
    GameObject& panel = Panel(engine, "Kept Sets Panel", kOverlay);
    Card(panel, "Kept Sets Card", kKeptCard, kCard, kRadius);
    Caption(panel, "Kept Sets Title", kKeptTitle, 72.0f, "Saklanan alıştırmalar", "Kept sets",
            true);
    // Stands at the same height as the first row, 320, so it is meant for when no row is showing.
    setup.keptEmpty = &Caption(panel, "Kept Sets Empty", kKeptEmpty, kOptionSize,
                               "Henüz saklanan alıştırma yok.", "No kept sets yet.");
    PracticeSetup* s = &setup;
    ClickSound* c = &click;
    for (std::size_t i = 0; i < PracticeBook::kMostKept; ++i) {
        // Object names count from 1 while the handlers pass the index from 0: "Kept Set 1" calls
        // ChooseKept(0) and "Remove Kept Set 1" calls RemoveKept(0).
        const std::string n = std::to_string(i + 1);
        // Parent of both the set's button and its remove button, so that switching the row off
        // hides the pair together.
        GameObject& row = panel.CreateChild("Kept Set " + n + " Row");
        const float y = kKeptFirstY + static_cast<float>(i) * kKeptStep;
        row.rect = {80, y, 920, kKeptHeight};
        LabelledButton choose = AddButton(row, "Kept Set " + n, {80, y, 740, kKeptHeight}, kBlue,
                                          kRadius, 36.0f, [s, c, i] {
                                              s->ChooseKept(i);
                                              c->playClickSound();
                                          });
        // The button is made without a caption; its text is to be written through this pointer, as
        // it depends on the set kept at that place.
        setup.keptNames[i] = &choose.label;
        AddCaptionButton(row, "Remove Kept Set " + n, {840, y, 160, kKeptHeight}, kRose, kRadius,
                         kOptionSize, "Sil", "Remove", [s, c, i] {
                             s->RemoveKept(i);
                             c->playClickSound();
                         });
        setup.keptRows[i] = &row;
    }
    AddCaptionButton(panel, "Kept Sets Close Button", kKeptClose, kMint, kRadius, 64.0f, "Kapat",
                     "Close",
                     [s, c] {
                         s->HideKept();
                         c->playClickSound();
                     })
        .button.role = {.kind = Kind::Back};
    setup.keptPanel = &panel;
}

}  // namespace

// Lists the names of the headings and options, with the number per line and the least width,
// without touching any object. The names are put together exactly as in SetupPracticeSetup, for
// example "Largest Heading" and "Largest 100", so a change to the pattern in one place must be
// made in the other.
std::vector<PracticeOptionRow> PracticeOptionRows() {
    std::vector<PracticeOptionRow> rows;
    for (const ChoiceRow& row : ChoiceRows()) {
        PracticeOptionRow laid{std::string(row.name) + " Heading", {}, row.perLine, row.leastWidth};
        for (const Option& option : row.options) {
            laid.options.push_back(std::string(row.name) + " " + option.english);
        }
        rows.push_back(std::move(laid));
    }
    return rows;
}

// Builds the screen from top to bottom: set name and message, the option rows, the bottom buttons,
// and last the kept sets' panel. Option positions are worked out here for the full canvas;
// leastWidth plays no part in that and is only passed on by PracticeOptionRows.
void SetupPracticeSetup(platform::Engine& engine) {
    // The options take their look before the captions in every frame, so it comes first.
    GameObject& controls = engine.CreateObject("Practice Controls");
    auto& setup = controls.AddComponent<PracticeSetup>();
    setup.chosenFace = kChosen;
    // The same colour OptionButton gives each face when it is made, so an option that is not
    // chosen looks the same before and after its first update.
    setup.otherFace = kCard;

    MenuParts screen = OpenMenuScreen(engine, "Alıştırma", "Practice");
    GameObject& root = screen.root;
    setup.name = &Text(root, "Practice Set Name", kSetName, kSetNameSize, true);
    setup.message = &Text(root, "Practice Message", kMessage, kSetNameSize, false, kCorrectInk);

    float y = kFirstRowY;
    for (const ChoiceRow& row : ChoiceRows()) {
        const auto perLine = static_cast<std::size_t>(row.perLine);
        // Division rounded up, so a part-filled last line still counts: 11 options at seven a line
        // give (11 + 6) / 7 = 2 lines, while 5 at five a line give exactly 1.
        const std::size_t lines = (row.options.size() + perLine - 1) / perLine;
        // Each line brings a gap with it and the one after the last line is taken off again: one
        // line is 130 high, two are 2 * 140 - 10 = 270. The heading gets this full height and so
        // stands beside all lines of its row.
        const float height = static_cast<float>(lines) * (kOptionHeight + kLineGap) - kLineGap;
        Caption(root, std::string(row.name) + " Heading", {kHeadingX, y, kHeadingWidth, height},
                kHeadingSize, row.turkish, row.english, true)
            .align = platform::TextAlign::Left;
        // Shares the width left after the gaps: four a line gives (760 - 30) / 4 = 182.5 each,
        // seven gives (760 - 60) / 7 = 100. It depends on perLine and not on the number of
        // options, so a short last line keeps the same columns.
        const float w =
            (kWidth - static_cast<float>(perLine - 1) * kOptionGap) / static_cast<float>(perLine);
        for (std::size_t i = 0; i < row.options.size(); ++i) {
            const std::size_t line = i / perLine;
            const std::size_t column = i % perLine;
            const Rect rect{kLeft + static_cast<float>(column) * (w + kOptionGap),
                            y + static_cast<float>(line) * (kOptionHeight + kLineGap), w,
                            kOptionHeight};
            setup.toggles.push_back(
                OptionButton(root, std::string(row.name) + " " + row.options[i].english, rect,
                             row.options[i], row.choice, setup, screen.stayingClick));
        }
        y += height + kLineGap;
    }

    PracticeSetup* s = &setup;
    // Start and Back play this sound, and do so before they act, because the action is to leave
    // the screen. The buttons that stay on the screen use the other sound and play it after
    // acting.
    ClickSoundFixed* leaving = &screen.leavingClick;
    ClickSound* staying = &screen.stayingClick;
    LoadScene* load = &screen.load;
    AddCaptionButton(root, "Start Practice Button", kStart, kMint, kRadius, 64.0f, "Başla", "Start",
                     [s, leaving] {
                         leaving->PlayClickSound();
                         s->StartRound();
                     });
    AddCaptionButton(root, "Keep Set Button", kKeep, kYellow, kRadius, 64.0f, "Sakla", "Keep",
                     [s, staying] {
                         s->KeepSet();
                         staying->playClickSound();
                     });
    AddCaptionButton(root, "Kept Sets Button", kKeptButton, kYellow, kRadius, kBottomSize,
                     "Saklananlar", "Kept sets", [s, staying] {
                         s->ShowKept();
                         staying->playClickSound();
                     });
    AddCaptionButton(root, "Share Set Button", kShare, kLavender, kRadius, kBottomSize, "Paylaş",
                     "Share", [s, staying] {
                         s->ShareSet();
                         staying->playClickSound();
                     });
    // Shown only where the choices stand on two pages; its caption says where it leads.
    LabelledButton pageButton =
        AddButton(root, "Page Button", kPageButton, kLavender, kRadius, kBottomSize, [s, staying] {
            s->TurnPage();
            staying->playClickSound();
        });
    setup.pageCaption = &pageButton.label;
    // Hidden from the start, since it would otherwise cover the left part of the Start button.
    pageButton.button.gameObject().SetActive(false);
    // Captures nothing and asks the engine for its view at each call, so a later call works with
    // the view as it is then, not as it was when the screen was built.
    setup.layOut = [](platform::Engine& e) { LayOutPracticeSetup(e, e.view()); };
    AddCaptionButton(root, "Back Button", kBack, kBlue, kRadius, kBottomSize, "Geri", "Back",
                     [load, leaving] {
                         leaving->PlayClickSound();
                         load->LoadPracticeToMainMenu();
                     })
        .button.role = {.kind = Kind::Back};
    KeptPanel(engine, setup, screen.stayingClick);
}

namespace {

// --- the round: the play screens' places, with a keypad where the answers go ----------
constexpr Rect kPause{40, 60, 150, 150};
constexpr Rect kRightCaption{230, 50, 260, 70};
constexpr Rect kRightCount{230, 120, 260, 110};
constexpr Rect kWrongCaption{510, 50, 260, 70};
constexpr Rect kWrongCount{510, 120, 260, 110};
constexpr Rect kClockCaption{790, 50, 250, 70};
constexpr Rect kClock{790, 120, 250, 110};
constexpr Rect kProgress{60, 230, 420, 56};
// Wide enough for exactly three marks: 3 * 44 + 2 * 20 = 172. kPasses has the same size. MarksRow
// takes its count from the array it is given and not from the rect, so a different array length
// needs new rects as well.
constexpr Rect kLives{554, 238, 172, 44};
constexpr Rect kQuestionCard{60, 300, 960, 350};
constexpr Rect kQuestion{80, 315, 920, 320};
constexpr Rect kCorrectAnswer{60, 670, 960, 110};
constexpr std::array<Rect, 4> kAnswers{{
    {60, 820, 450, 250},
    {570, 820, 450, 250},
    {60, 1130, 450, 250},
    {570, 1130, 450, 250},
}};
// The entry and the keys reach from 800 to 1490 and the four answer buttons from 820 to 1380. They
// overlap, so Keypad and Choices must not be visible at the same time.
constexpr Rect kEntry{240, 800, 600, 130};
constexpr float kKeyFirstY = 950.0f;
constexpr float kKeyWidth = 300.0f;
constexpr float kKeyHeight = 120.0f;
constexpr float kKeyGap = 30.0f;
constexpr Rect kPassButton{290, 1560, 500, 140};
constexpr Rect kPasses{820, 1608, 172, 44};
constexpr float kMarkSize = 44.0f;
constexpr float kMarkGap = 20.0f;
constexpr float kMarkRing = 8.0f;
constexpr float kQuestionSize = 100.0f;
constexpr float kAnswerSize = 120.0f;
constexpr float kCountSize = 100.0f;
constexpr float kCaptionSize = 52.0f;
constexpr float kTitleSize = 96.0f;
constexpr float kButtonTextSize = 64.0f;
constexpr Rect kReady{40, 860, 1000, 200};
constexpr Rect kOverCard{60, 140, 960, 1640};
constexpr Rect kOverTitle{60, 170, 960, 120};
constexpr Rect kOverRightCaption{120, 300, 400, 64};
constexpr Rect kOverWrongCaption{560, 300, 400, 64};
constexpr Rect kOverRightCount{120, 364, 400, 140};
constexpr Rect kOverWrongCount{560, 364, 400, 140};
constexpr Rect kOverBest{120, 514, 840, 70};
constexpr Rect kNewBest{200, 590, 680, 96};
constexpr Rect kReviewHeading{120, 700, 840, 64};
constexpr float kReviewFirstY = 770.0f;
// Three lines fit above the first button: 770 + 3 * 92 = 1046, and the button starts at 1070. A
// longer review array in PracticeRound would need other places.
constexpr float kReviewLineHeight = 92.0f;
constexpr float kReviewSize = 40.0f;
constexpr std::array<Rect, 3> kOverButtons{{
    {190, 1070, 700, 150},
    {190, 1250, 700, 150},
    {190, 1430, 700, 150},
}};
constexpr Rect kPanelCard{90, 520, 900, 760};
constexpr Rect kPanelTitle{90, 570, 900, 130};
constexpr std::array<Rect, 2> kPauseButtons{{{190, 760, 700, 170}, {190, 980, 700, 170}}};

// Adds to AddButton what the round's buttons have in common: a role, and their own normal and
// disabled colours, since the round keeps pointers to several of them. The label is left without
// text for the caller or the round to fill.
LabelledButton PlayButton(GameObject& parent, const std::string& name, Role role, Rect rect,
                          Color face, float size, std::function<void()> onClick) {
    LabelledButton made = AddButton(parent, name, rect, face, kRadius, size, std::move(onClick));
    made.button.role = role;
    made.button.colors.normalColor = face;
    made.button.colors.disabledColor = kSwitchedOffTint;
    return made;
}

// The counterpart of PlayButton for buttons with a fixed caption in two languages. The colours are
// set the same way in both, so a change to one belongs in the other too.
LabelledButton PlayCaptionButton(GameObject& parent, const std::string& name, Role role, Rect rect,
                                 Color face, std::string turkish, std::string english,
                                 std::function<void()> onClick) {
    LabelledButton made =
        AddCaptionButton(parent, name, rect, face, kRadius, kButtonTextSize, std::move(turkish),
                         std::move(english), std::move(onClick));
    made.button.role = role;
    made.button.colors.normalColor = face;
    made.button.colors.disabledColor = kSwitchedOffTint;
    return made;
}

// Puts each sound on a child object of its own, so that one parent can hold several sources.
// Nothing is played here.
platform::SoundSource& Sound(GameObject& parent, std::string name, std::string clip) {
    GameObject& object = parent.CreateChild(std::move(name));
    auto& sound = object.AddComponent<platform::SoundSource>();
    sound.clip = std::move(clip);
    return sound;
}

// Three marks in a row: filled discs, and rings once used (the round colours them).
template <std::size_t N>
GameObject& MarksRow(GameObject& parent, const std::string& name, Rect row, Color ink,
                     std::array<platform::Image*, N>& centres) {
    GameObject& object = parent.CreateChild(name);
    object.rect = row;
    for (std::size_t i = 0; i < N; ++i) {
        const std::string mark = name + " " + std::to_string(i + 1);
        const Rect disc{row.x + static_cast<float>(i) * (kMarkSize + kMarkGap), row.y, kMarkSize,
                        kMarkSize};
        Card(object, mark, disc, ink, kMarkSize / 2);
        // The centre is inset by 8 on each side, 44 - 16 = 28 across. It starts in the same ink as
        // the disc, so the two look like one filled mark; painting only the centre in usedInk
        // leaves the disc showing as a ring.
        const Rect inside{disc.x + kMarkRing, disc.y + kMarkRing, kMarkSize - 2 * kMarkRing,
                          kMarkSize - 2 * kMarkRing};
        centres[i] = Card(object, mark + " Centre", inside, ink, inside.w / 2)
                         .GetComponent<platform::Image>();
    }
    return object;
}

// Makes the typed entry and its twelve keys under one object, so the whole can be switched as a
// unit against the answer buttons.
void Keypad(GameObject& area, PracticeRound& round) {
    GameObject& keypad = area.CreateChild("Keypad");
    keypad.rect = kFullCanvas;
    round.keypad = &keypad;
    Card(keypad, "Entry Card", kEntry, kCard, kRadius);
    round.entry = &Text(keypad, "Entry", kEntry, kAnswerSize, true);
    PracticeRound* r = &round;
    // 1 2 3 / 4 5 6 / 7 8 9 / Erase 0 OK
    for (int key = 0; key < 12; ++key) {
        const int row = key / 3;
        const int column = key % 3;
        // Columns start at 60, 390 and 720, and rows are 140 apart, so the last row ends at 950 +
        // 3 * 140 + 120 = 1490, above the Pass button at 1560.
        const Rect rect{60 + static_cast<float>(column) * (kKeyWidth + kKeyGap),
                        kKeyFirstY + static_cast<float>(row) * (kKeyHeight + 20.0f), kKeyWidth,
                        kKeyHeight};
        LabelledButton made = [&]() -> LabelledButton {
            if (key == 9) {
                return PlayCaptionButton(keypad, "Erase Key", {.kind = Kind::Erase}, rect, kRose,
                                         "Sil", "Erase", [r] { r->Erase(); });
            }
            if (key == 11) {
                return PlayCaptionButton(keypad, "OK Key", {.kind = Kind::Submit}, rect, kMint,
                                         "Tamam", "OK", [r] { r->Submit(); });
            }
            // Keys 0 to 8 carry the digits 1 to 9 and key 10, in the middle of the last row,
            // carries 0. The role's place is one more than the digit, so 0 has place 1 and 9 has
            // place 10.
            const int digit = key == 10 ? 0 : key + 1;
            LabelledButton d = PlayButton(keypad, "Key " + std::to_string(digit),
                                          {.kind = Kind::Digit, .place = digit + 1}, rect, kYellow,
                                          kButtonTextSize, [r, digit] { r->Digit(digit); });
            d.label.SetText(std::to_string(digit));
            return d;
        }();
        // Kept in key order, not digit order: index 0 is the key 1, index 9 is Erase, index 10 is
        // the key 0 and index 11 is OK.
        round.keys.push_back(&made.button);
    }
}

// Fills the round's fields for everything seen during play. Both ways of answering are built
// whatever the set asks for; the round holds choicesArea and keypad to pick between them.
void PlayArea(GameObject& area, PracticeRound& round) {
    PracticeRound* r = &round;
    LabelledButton pause = PlayButton(area, "Pause Button", {.kind = Kind::Pause, .player = 1},
                                      kPause, kBlue, kButtonTextSize, [r] { r->PauseRound(); });
    pause.label.SetText("II");
    round.pauseButton = &pause.button;
    Caption(area, "Right Caption", kRightCaption, kCaptionSize, "Doğru", "Right");
    round.rightCount = &Text(area, "Right Count", kRightCount, kCountSize, true);
    Caption(area, "Wrong Caption", kWrongCaption, kCaptionSize, "Yanlış", "Wrong");
    round.wrongCount = &Text(area, "Wrong Count", kWrongCount, kCountSize, true);
    // Holds the caption and the figure together, so a round without a time limit can drop both by
    // switching one object.
    GameObject& clock = area.CreateChild("Clock Area");
    clock.rect = kFullCanvas;
    Caption(clock, "Clock Caption", kClockCaption, kCaptionSize, "Süre", "Time");
    round.clock = &Text(clock, "Clock", kClock, kCountSize, true);
    round.clockArea = &clock;
    round.progress = &Text(area, "Progress", kProgress, 44.0f, true);
    round.progress->align = platform::TextAlign::Left;
    round.livesRow = &MarksRow(area, "Lives", kLives, kLifeInk, round.lives);
    round.livesInk = kLifeInk;
    round.passesInk = kPassInk;
    // Matches the screen's background, which is what makes a used mark look hollow.
    round.usedInk = kBackground;

    Card(area, "Question Card", kQuestionCard, kCard, kRadius);
    round.question = &Text(area, "Question", kQuestion, kQuestionSize, true);
    round.correctAnswer =
        &Text(area, "Correct Answer", kCorrectAnswer, kCaptionSize, true, kCorrectInk);

    GameObject& choices = area.CreateChild("Choices");
    choices.rect = kFullCanvas;
    round.choicesArea = &choices;
    for (std::size_t i = 0; i < kAnswers.size(); ++i) {
        // Choose takes the place counted from 0, while the object name and the role count from 1:
        // "Guess 3" has role place 3 and calls Choose(2).
        const int place = static_cast<int>(i);
        LabelledButton made =
            PlayButton(choices, "Guess " + std::to_string(i + 1),
                       {.kind = Kind::Answer, .player = 1, .place = place + 1}, kAnswers[i],
                       kYellow, kAnswerSize, [r, place] { r->Choose(place); });
        round.choiceButtons[i] = &made.button;
        round.choiceLabels[i] = &made.label;
    }
    Keypad(area, round);

    round.passButton = &PlayCaptionButton(area, "Pass Button", {.kind = Kind::Pass, .player = 1},
                                          kPassButton, kLavender, "Pas", "Pass", [r] { r->Pass(); })
                            .button;
    MarksRow(area, "Passes", kPasses, kPassInk, round.passes);
}

// Builds the end panel once, with empty counts, best score and review lines, for the round to fill
// before it shows the panel. Play again therefore needs no new objects.
void OverPanel(platform::Engine& engine, PracticeRound& round) {
    PracticeRound* r = &round;
    GameObject& panel = Panel(engine, "Practice Over Panel", kOverlay);
    round.overPanel = &panel;
    Card(panel, "Practice Over Card", kOverCard, kCard, kRadius);
    Caption(panel, "Practice Over Title", kOverTitle, kTitleSize, "Alıştırma Bitti",
            "Practice Over", true);
    Caption(panel, "Final Right Caption", kOverRightCaption, kCaptionSize, "Doğru", "Right");
    Caption(panel, "Final Wrong Caption", kOverWrongCaption, kCaptionSize, "Yanlış", "Wrong");
    round.finalRight = &Text(panel, "Final Right Count", kOverRightCount, 120.0f, true);
    round.finalWrong = &Text(panel, "Final Wrong Count", kOverWrongCount, 120.0f, true);
    round.bestScore = &Text(panel, "Best Score", kOverBest, kCaptionSize);
    GameObject& ribbon = Card(panel, "New Best", kNewBest, kYellow, kNewBest.h / 2);
    Caption(ribbon, "New Best Text", kNewBest, 72.0f, "Yeni rekor!", "New best!", true);
    round.newBest = &ribbon;
    // A child of the ribbon, so it is switched on and off with it. A new child has no place of its
    // own yet, hence the rect set on its object.
    round.confetti =
        &ribbon.CreateChild("New Best Confetti").AddComponent<platform::ParticleEffect>();
    round.confetti->gameObject().rect = kNewBest;
    Caption(panel, "Review Heading", kReviewHeading, kCaptionSize, "Yanlışların", "Your mistakes",
            true);
    for (std::size_t i = 0; i < round.review.size(); ++i) {
        const Rect line{kReviewHeading.x, kReviewFirstY + static_cast<float>(i) * kReviewLineHeight,
                        kReviewHeading.w, kReviewLineHeight - 4.0f};
        round.review[i] = &Text(panel, "Review " + std::to_string(i + 1), line, kReviewSize);
    }
    PlayCaptionButton(panel, "Play Again Button", {.kind = Kind::PlayAgain, .player = 1},
                      kOverButtons[0], kMint, "Tekrar Oyna", "Play Again", [r] { r->PlayAgain(); });
    // Keeps the whole object and not just the button, unlike passButton, so that the round can
    // take it off the panel altogether instead of only disabling it.
    round.practiseThese =
        &PlayCaptionButton(panel, "Practise These Button", {}, kOverButtons[1], kYellow,
                           "Bunları çalış", "Practise these", [r] { r->PractiseThese(); })
             .button.gameObject();
    PlayCaptionButton(panel, "Practice Menu Button", {.kind = Kind::MainMenu, .player = 1},
                      kOverButtons[2], kBlue, "Ana Menü", "Main Menu", [r] { r->MainMenu(); });
    // Attached while the panel is built and before it is switched off, so the first showing by the
    // round already has its entrance.
    animations::ComesInWhenShown(panel);
    panel.SetActive(false);
}

void PausePanel(platform::Engine& engine, PracticeRound& round) {
    PracticeRound* r = &round;
    GameObject& panel = Panel(engine, "Pause Panel", kOverlay);
    round.pausePanel = &panel;
    Card(panel, "Pause Card", kPanelCard, kCard, kRadius);
    Caption(panel, "Pause Title", kPanelTitle, kTitleSize, "Duraklatıldı", "Paused", true);
    PlayCaptionButton(panel, "Resume Button", {.kind = Kind::Resume, .player = 1}, kPauseButtons[0],
                      kMint, "Devam Et", "Resume", [r] { r->ResumeRound(); });
    PlayCaptionButton(panel, "Pause Menu Button", {.kind = Kind::MainMenu, .player = 1},
                      kPauseButtons[1], kBlue, "Ana Menü", "Main Menu", [r] { r->MainMenu(); });
    // This panel appears while the round is paused, so its entrance has to run then as well; the
    // play area and the end panel are given no such mode.
    animations::ComesInWhenShown(panel, platform::ProcessMode::Always);
    panel.SetActive(false);
}

}  // namespace

// Builds the play screen with the background first and the panels after the play area, so that
// they lie over it. Play area, end panel and pause panel are switched off here and the ready panel
// is not, which leaves the round to bring in the play area.
void SetupPracticeRound(platform::Engine& engine) {
    GameObject& object = engine.CreateObject("Practice");
    auto& round = object.AddComponent<PracticeRound>();
    // The sounds stand under an object of their own, outside the play area and the panels, so
    // switching one of those off does not take a sound source with it.
    GameObject& sounds = engine.CreateObject("Sounds");
    round.rightSound = &Sound(sounds, "True Sound", "right");
    round.wrongSound = &Sound(sounds, "Wrong Sound", "wrong");
    round.defeatSound = &Sound(sounds, "Defeat Sound", "defeat");
    round.victorySound = &Sound(sounds, "Victory Sound", "victory");
    round.tick = &Sound(sounds, "Tick Sound", "tick");

    Background(engine);
    GameObject& area = engine.CreateObject("Practice Area");
    area.rect = kFullCanvas;
    round.playArea = &area;
    PlayArea(area, round);
    animations::ComesInWhenShown(area);
    area.SetActive(false);

    GameObject& ready = Panel(engine, "Ready Panel", kBackground);
    Caption(ready, "Ready Text", kReady, kTitleSize, "Hazır ol!", "Get ready!", true);
    round.readyPanel = &ready;
    OverPanel(engine, round);
    PausePanel(engine, round);
}

}  // namespace mathquiz::scenes
