/*
 * Builds the menu screens of a two-language maths game as trees of engine objects. A Setup
 * function starts with MakeScreen, which makes the background, root, transition animator, loader
 * and title, then adds click sounds and buttons. Presses are wrapped by Leave, which ends in a
 * LoadScene operation, by Stay, which calls a board or control component, or by Gated, which asks
 * the grown-up's gate first. The boards and controls receive raw pointers to the labels, buttons
 * and panels made here, so those objects must live as long as the component that holds them.
 * Layout is fixed rects, with constants grouped near the screens that use them.
 */
#include "scenes/MenuScenes.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "access/Announcer.h"
#include "menus/ChildChooser.h"
#include "menus/ClickSound.h"
#include "menus/ClickSoundFixed.h"
#include "menus/CommunicationButtons.h"
#include "menus/DestroyAnimationForSettingsMenu.h"
#include "menus/GrownUpGate.h"
#include "menus/LanguageChoice.h"
#include "menus/LinksChoice.h"
#include "menus/LoadScene.h"
#include "menus/LocalizedText.h"
#include "menus/ManageAudio.h"
#include "menus/OptionMark.h"
#include "menus/ProfilesBoard.h"
#include "menus/ProgressBoard.h"
#include "menus/ReadableCaption.h"
#include "menus/RecordsBoard.h"
#include "menus/SettingSwitch.h"
#include "platform/Animator.h"
#include "platform/Controls.h"
#include "platform/Media.h"
#include "platform/Motion.h"
#include "platform/TextField.h"
#include "progress/Facts.h"
#include "scenes/Pictures.h"
#include "scenes/SceneList.h"
#include "scenes/SceneParts.h"

namespace mathquiz::scenes {
namespace {

using platform::AnimatedProperty;
using platform::Color;
using platform::GameObject;
using platform::Rect;

constexpr Color kSwitchFace{255, 255, 255, 255};  // tinted white or dark grey by its switch
constexpr float kRadius = 36.0f;

// Rects are {x, y, width, height} in canvas units, with y growing downwards. A child's rect is not
// relative to its parent: whatever lies on a card is given canvas coordinates too. Moving a card
// therefore means moving everything placed on it.
constexpr Rect kTitle{40, 130, 1000, 170};
constexpr Rect kSubtitle{60, 300, 960, 90};
constexpr float kTitleSize = 104.0f;
constexpr float kSubtitleSize = 56.0f;
constexpr float kButtonTextSize = 72.0f;
constexpr float kSmallButtonTextSize = 64.0f;

// A column of big buttons, one below the other.
constexpr float kColumnX = 120.0f;
// A settings pair fills this width exactly: 400 + 40 + 400 = 840. The chooser's right column is
// also measured back from it, so a change here moves several screens.
constexpr float kColumnWidth = 840.0f;
constexpr Rect kBack{240, 1620, 600, 150};

// The main menu's nine buttons.
constexpr float kMainFirstY = 440.0f;
// Rows step by 132 + 20 = 152, so the ninth button, row 8, starts at 440 + 8 * 152 = 1656 and ends
// at 1788. The child badges begin at 1800, which leaves 12 units: two more units of height would
// add 18 over nine rows and run into them.
constexpr float kMainHeight = 132.0f;
constexpr float kMainGap = 20.0f;

// The four-operation menu's four buttons and the difficulty menus' three.
constexpr float kChoiceFirstY = 470.0f;
// Rows step by 190 + 46 = 236. The fourth button starts at 470 + 3 * 236 = 1178 and ends at 1368,
// well above the Back button at 1620.
constexpr float kChoiceHeight = 190.0f;
constexpr float kChoiceGap = 46.0f;

// The settings screen: rows of a heading and two buttons side by side.
constexpr float kRowFirstY = 306.0f;
// A row uses 56 for its heading, 8 of space and 120 for the buttons, 184 in all. The 14 left over
// hold the lower edge of the 12-unit ring round a switch, so a smaller step would put the ring
// over the next heading.
constexpr float kRowStep = 198.0f;
constexpr float kRowHeadingHeight = 56.0f;
constexpr float kPairHeight = 120.0f;
constexpr float kPairWidth = 400.0f;
constexpr float kPairGap = 40.0f;
// The seventh row's buttons start at 306 + 6 * 198 + 64 = 1558 and end at 1678, so Back has to sit
// lower here than on the other menus, and the note below it starts at 1824, just under its end at
// 1820.
constexpr Rect kSettingsBack{240, 1690, 600, 130};
// The mark of the switch in effect: a ring round it and a check in its left part.
constexpr float kRingWidth = 12.0f;
constexpr float kCheckPlace = 100.0f;
constexpr float kInset = 20.0f;
constexpr float kCheckSize = 88.0f;
constexpr Rect kNote{90, 1824, 900, 80};
constexpr float kNoteSeconds = 3.0f;  // the note's animation: in, hold, out, then gone

// The how-to-play card and its sections.
constexpr Rect kHowCard{40, 320, 1000, 1280};
constexpr float kHowFirstY = 340.0f;
constexpr float kHowHeadingHeight = 72.0f;
constexpr float kHowBodyHeight = 236.0f;
constexpr float kHowStep = 312.0f;
constexpr float kHowHeadingSize = 56.0f;
constexpr float kHowBodySize = 40.0f;

// The transitions: the screen comes in when it loads and fades out when it is left.
constexpr float kEnterSeconds = 0.3f;
// The fade's length serves as both the Leaving state's length and the time of its last key, so the
// clip reaches zero exactly when the state ends.
constexpr float kLeaveSeconds = 0.25f;
constexpr float kEnterRise = 60.0f;
constexpr float kOpeningSeconds = 0.7f;

using Operation = void (LoadScene::*)();

// The way one screen up, which Escape takes too.
constexpr platform::Role kBackRole{.kind = platform::Role::Kind::Back};

// --- building blocks ------------------------------------------------------------------

Rect Column(float y, float height) {
    return {kColumnX, y, kColumnWidth, height};
}

// Index 0 is the top row. For the main menu, index 2 gives y = 440 + 2 * (132 + 20) = 744. The gap
// counts between rows only, so row 0 starts at firstY itself.
Rect Row(int index, float firstY, float height, float gap) {
    return Column(firstY + static_cast<float>(index) * (height + gap), height);
}

// The left and right buttons of a settings row.
Rect Pair(int row, int side) {
    // The pair starts below the heading of the same row, with 8 units between. Row 2, side 1 gives
    // y = 306 + 396 + 56 + 8 = 766 and x = 120 + 440 = 560. Any side other than 0 is taken as the
    // right one.
    const float y = kRowFirstY + static_cast<float>(row) * kRowStep + kRowHeadingHeight + 8.0f;
    const float x = kColumnX + (side == 0 ? 0.0f : kPairWidth + kPairGap);
    return {x, y, kPairWidth, kPairHeight};
}

// Uses the same row formula as Pair; the two must change together or the headings drift away from
// their switches.
Rect RowHeading(int row) {
    return Column(kRowFirstY + static_cast<float>(row) * kRowStep, kRowHeadingHeight);
}

// A rounded menu button with its caption in both languages.
LabelledButton AddMenuButton(GameObject& parent, const std::string& name, Rect rect, Color face,
                             std::string turkish, std::string english,
                             std::function<void()> onClick, float textSize = kButtonTextSize) {
    return AddCaptionButton(parent, name, rect, face, kRadius, textSize, std::move(turkish),
                            std::move(english), std::move(onClick));
}

// The screen's content with its navigation and transition animation. The animator
// brings the content in when the screen loads and fades it out on the trigger that the
// table of screens gives it for being left.
struct MenuScreen {
    GameObject& root;
    LoadScene& load;
};

// Makes the state machine every menu screen shares: Entering runs into Shown, and the trigger
// leads to Leaving. The trigger comes in as a parameter because each scene's row in the table of
// screens names its own.
platform::AnimatorController Transitions(const std::string& leavingTrigger) {
    platform::AnimatorController controller;
    controller.entry = "Entering";
    // An empty path in a clip means the object that carries the animator, here the screen's root,
    // so the whole content fades and moves as one. Alpha goes from 0 to 1 while the offset goes
    // from 60 to 0 in the same 0.3 seconds.
    controller.State(
        {.name = "Entering",
         .length = kEnterSeconds,
         .clip = platform::AnimationClip()
                     .Animate("", AnimatedProperty::Alpha, {{0.0f, 0.0f}, {kEnterSeconds, 1.0f}})
                     .Animate("", AnimatedProperty::OffsetY,
                              {{0.0f, kEnterRise}, {kEnterSeconds, 0.0f}}),
         .next = "Shown"});
    // A resting state with no clip and no next state: the screen stays here until a trigger moves
    // it on.
    controller.State({.name = "Shown", .length = 0.0f});
    // No next state is given, so a screen that has faded out is not brought back to Shown before
    // the scene changes.
    controller.State({.name = "Leaving",
                      .length = kLeaveSeconds,
                      .clip = platform::AnimationClip().Animate(
                          "", AnimatedProperty::Alpha, {{0.0f, 1.0f}, {kLeaveSeconds, 0.0f}})});
    // The transition names no state to start from, only the trigger and its target.
    controller.On(leavingTrigger, "Leaving");
    return controller;
}

// The common start of the menu screens. It must run before anything is added to the screen, since
// it creates the root that the buttons and captions hang from and the loader that Leave binds to.
MenuScreen MakeScreen(platform::Engine& engine, const std::string& turkishTitle,
                      const std::string& englishTitle) {
    Background(engine);
    GameObject& root = engine.CreateObject("Screen");
    root.rect = kFullCanvas;
    auto& animator = root.AddComponent<platform::Animator>();
    // RowAt can answer null when the active scene has no row, so the pointer is checked before its
    // trigger is read. The trigger is copied into a string of its own.
    const ScreenRow* row = RowAt(engine.ActiveSceneIndex());
    animator.controller = Transitions(row != nullptr ? std::string(row->leaving) : std::string());
    auto& load = root.AddComponent<LoadScene>();
    // The loader is handed the animator that holds the Leaving state. SetupMainMenu goes through
    // this same pointer to add its opening, so it has to be set before the screen is returned.
    load.transition = &animator;
    // The object's name matters: the main menu's opening animation finds the title by the path
    // "Title".
    Caption(root, "Title", kTitle, kTitleSize, turkishTitle, englishTitle, true);
    return {root, load};
}

// The click of the buttons that leave the screen; it outlives the screen by a second.
ClickSoundFixed& LeavingClick(platform::Engine& engine) {
    // An object of its own, not a child of the screen's root, so neither the root's fade nor its
    // removal takes the sound with it.
    GameObject& object = engine.CreateObject("Leaving Click");
    auto& sound = object.AddComponent<platform::SoundSource>();
    sound.clip = "click";
    auto& click = object.AddComponent<ClickSoundFixed>();
    click.ClickSound = &sound;
    return click;
}

// The click of the buttons that stay on the screen.
ClickSound& StayingClick(platform::Engine& engine) {
    // The same build as LeavingClick but with the plain ClickSound component. A screen that has
    // both kinds of button makes one of each, and the two are different types, so Leave and Stay
    // cannot be given the wrong one.
    GameObject& object = engine.CreateObject("Click");
    auto& sound = object.AddComponent<platform::SoundSource>();
    sound.clip = "click";
    auto& click = object.AddComponent<ClickSound>();
    click.PlayClickSound = &sound;
    return click;
}

// A button's press that leaves the screen: the click, then the transition.
std::function<void()> Leave(MenuScreen& screen, ClickSoundFixed& click, Operation operation) {
    // The MenuScreen and the reference to it are gone once the Setup function returns, while the
    // press happens later. The lambda therefore keeps the addresses of the components themselves,
    // which belong to engine objects, and never the address of the screen struct.
    LoadScene* load = &screen.load;
    ClickSoundFixed* sound = &click;
    return [load, sound, operation] {
        sound->PlayClickSound();
        (load->*operation)();
    };
}

// A button's press that stays on the screen: the click, then the action.
std::function<void()> Stay(ClickSound& click, std::function<void()> action) {
    ClickSound* sound = &click;
    // The action runs first and the sound follows, so the click is asked for in the state the
    // action leaves behind. The action is moved into the lambda and kept there, ready for every
    // further press.
    return [sound, action = std::move(action)] {
        action();
        sound->playClickSound();
    };
}

// --- the screens ---------------------------------------------------------------------

struct MainMenuButton {
    const char* name;
    const char* turkish;
    const char* english;
    Color face;
    // A pointer to a LoadScene member function, so a table row can name where its button leads
    // without a lambda. Leave binds it to the screen's loader.
    Operation operation;
};

// The main menu's picture and name of the child playing, and the way to their progress.
void AddChildBadges(MenuScreen& screen, ClickSoundFixed& click);

}  // namespace

void SetupMainMenu(platform::Engine& engine) {
    MenuScreen screen = MakeScreen(engine, "Matematik Oyunu", "Math Quiz");
    // One second in, "Start" plays the opening: the title springs up once.
    screen.load.transition->controller.State(
        {.name = "Opening",
         .length = kOpeningSeconds,
         .clip = platform::AnimationClip().Animate("Title", AnimatedProperty::Scale,
                                                   {{0.0f, 1.0f, platform::Ease::Out},
                                                    {kOpeningSeconds * 0.4f, 1.15f},
                                                    {kOpeningSeconds, 1.0f}}),
         .next = "Shown"});
    // The trigger leads into the state added just above, which returns to Shown by itself. The
    // title grows to 1.15 at 0.7 * 0.4 = 0.28 seconds and is back at 1 at 0.7, so it ends at the
    // size it had before.
    screen.load.transition->controller.On("Start", "Opening");
    Caption(screen.root, "Subtitle", kSubtitle, kSubtitleSize, "Hadi, biraz matematik!",
            "Let's do some maths!");

    ClickSoundFixed& click = LeavingClick(engine);
    // The order here is the order on the screen, because the loop below uses the index as the row.
    // A further entry also moves Exit down a row, and the column has no room for a tenth button at
    // the present height.
    const std::array<MainMenuButton, 8> buttons{{
        {"Four Operations Button", "Dört İşlem", "Four Operations", kYellow,
         &LoadScene::MainMenuToLoadFourOperations},
        {"Mixed Button", "Karışık", "Mixed", kPeach, &LoadScene::LoadMixedMenuScene},
        {"Ten Seconds Button", "10 Saniye", "Ten Seconds", kMint,
         &LoadScene::Load10SecondsMenuScene},
        {"Duel Button", "Düello", "Duel", kLavender, &LoadScene::LoadMathDuelScene},
        {"Settings Button", "Ayarlar", "Settings", kBlue, &LoadScene::SettingsScene},
        {"How To Play Button", "Nasıl Oynanır?", "How to Play", kBlue, &LoadScene::HowToPlayScene},
        {"Records Button", "Rekorlar", "Records", kYellow, &LoadScene::RecordsScene},
        {"Practice Button", "Alıştırma", "Practice", kMint, &LoadScene::PracticeScene},
    }};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const MainMenuButton& b = buttons[i];
        AddMenuButton(screen.root, b.name,
                      Row(static_cast<int>(i), kMainFirstY, kMainHeight, kMainGap), b.face,
                      b.turkish, b.english, Leave(screen, click, b.operation));
    }
    // Where the game cannot close itself (a browser tab) there is no Exit; the other
    // buttons keep their rows.
    if (engine.CanQuit()) {
        // Exit takes the row after the table's last, 8, so leaving it out opens no gap between the
        // others. It is kept out of the table because it is conditional and has a role of its own.
        AddMenuButton(screen.root, "Exit Button",
                      Row(static_cast<int>(buttons.size()), kMainFirstY, kMainHeight, kMainGap),
                      kRose, "Çıkış", "Exit", Leave(screen, click, &LoadScene::ExitGame))
            .button.role = {.kind = platform::Role::Kind::Quit};
    }
    AddChildBadges(screen, click);
}

// Sits between the main menu and the four single-operation menus: each of its choices opens one of
// those, and their Back operations lead here again.
void SetupFourOperationsMenu(platform::Engine& engine) {
    MenuScreen screen = MakeScreen(engine, "Dört İşlem", "Four Operations");
    Caption(screen.root, "Subtitle", kSubtitle, kSubtitleSize, "Bir işlem seç",
            "Choose an operation");
    ClickSoundFixed& click = LeavingClick(engine);
    const std::array<MainMenuButton, 4> buttons{{
        {"Addition Button", "Toplama", "Addition", kYellow, &LoadScene::LoadAdditionMenuScene},
        {"Subtraction Button", "Çıkarma", "Subtraction", kPeach,
         &LoadScene::LoadASubtractionMenuScene},
        {"Multiplication Button", "Çarpma", "Multiplication", kMint,
         &LoadScene::LoadMultiplicationMenuScene},
        {"Division Button", "Bölme", "Division", kLavender, &LoadScene::LoadDivisionMenuScene},
    }};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const MainMenuButton& b = buttons[i];
        AddMenuButton(screen.root, b.name,
                      Row(static_cast<int>(i), kChoiceFirstY, kChoiceHeight, kChoiceGap), b.face,
                      b.turkish, b.english, Leave(screen, click, b.operation));
    }
    AddMenuButton(screen.root, "Back Button", kBack, kBlue, "Geri", "Back",
                  Leave(screen, click, &LoadScene::LoadFourOperationMenuToMainMenu))
        .button.role = kBackRole;
}

namespace {

// The seven difficulty menus: their title and where each button leads.
// The four single-operation menus sit below the four-operation menu and go back to it;
// the mixed, ten-second and duel menus sit below the main menu and go back there.
struct DifficultyMenu {
    // The key of the row: SetupDifficultyMenu compares its index with the active scene's. It must
    // be different in each row, since the search does not stop at the first match and a later one
    // would win.
    Screen screen;
    const char* turkish;
    const char* english;
    Operation easy;
    Operation medium;
    Operation hard;
    // Where Back leads. The menus below the four-operation menu share one operation, and those
    // below the main menu share another, so this field is what places a menu in the tree.
    Operation back;
};

constexpr std::array<DifficultyMenu, 7> kDifficultyMenus{{
    {Screen::AdditionMenu, "Toplama", "Addition", &LoadScene::EasyAdditionScene,
     &LoadScene::MediumAdditionScene, &LoadScene::HardAdditionScene,
     &LoadScene::AdditionMenuToLoadFourOperations},
    {Screen::SubtractionMenu, "Çıkarma", "Subtraction", &LoadScene::EasySubtractionScene,
     &LoadScene::MediumSubtractionScene, &LoadScene::HardSubtractionScene,
     &LoadScene::AdditionMenuToLoadFourOperations},
    {Screen::MultiplicationMenu, "Çarpma", "Multiplication", &LoadScene::EasyMultiplicationScene,
     &LoadScene::MediumMultiplicationScene, &LoadScene::HardMultiplicationScene,
     &LoadScene::AdditionMenuToLoadFourOperations},
    {Screen::DivisionMenu, "Bölme", "Division", &LoadScene::EasyDivisionScene,
     &LoadScene::MediumDivisionScene, &LoadScene::HardDivisionScene,
     &LoadScene::AdditionMenuToLoadFourOperations},
    {Screen::MixedMenu, "Karışık", "Mixed", &LoadScene::EasyMixedScene,
     &LoadScene::MediumMixedScene, &LoadScene::HardMixedScene,
     &LoadScene::LoadDifficultMenuToMainMenu},
    {Screen::TenSecondsMenu, "10 Saniye", "Ten Seconds", &LoadScene::Easy10SecondsScene,
     &LoadScene::Medium10SecondsScene, &LoadScene::Hard10SecondsScene,
     &LoadScene::LoadDifficultMenuToMainMenu},
    {Screen::DuelMenu, "Düello", "Duel", &LoadScene::EasyMathDuelScene,
     &LoadScene::MediumMathDuelScene, &LoadScene::HardMathDuelScene,
     &LoadScene::LoadDifficultMenuToMainMenu},
}};

}  // namespace

// One function builds all seven difficulty menus. It learns which one is wanted from the active
// scene, so the scene must already be the active one when this is called.
void SetupDifficultyMenu(platform::Engine& engine) {
    const DifficultyMenu* menu = nullptr;
    for (const DifficultyMenu& candidate : kDifficultyMenus) {
        if (Index(candidate.screen) == engine.ActiveSceneIndex()) {
            menu = &candidate;
        }
    }
    // For a scene that is not in the table nothing at all is built, not even the background: the
    // check comes before MakeScreen.
    if (menu == nullptr) {
        return;
    }
    MenuScreen screen = MakeScreen(engine, menu->turkish, menu->english);
    Caption(screen.root, "Subtitle", kSubtitle, kSubtitleSize, "Bir zorluk seç",
            "Choose a difficulty");
    ClickSoundFixed& click = LeavingClick(engine);
    // Captions and colours are the same in all seven menus; only the three operations come from
    // the table row. On the addition menu, for example, the first button runs EasyAdditionScene.
    const std::array<MainMenuButton, 3> buttons{{
        {"Easy Button", "Kolay", "Easy", kMint, menu->easy},
        {"Medium Button", "Orta", "Medium", kYellow, menu->medium},
        {"Hard Button", "Zor", "Hard", kPeach, menu->hard},
    }};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const MainMenuButton& b = buttons[i];
        AddMenuButton(screen.root, b.name,
                      Row(static_cast<int>(i), kChoiceFirstY, kChoiceHeight, kChoiceGap), b.face,
                      b.turkish, b.english, Leave(screen, click, b.operation));
    }
    AddMenuButton(screen.root, "Back Button", kBack, kBlue, "Geri", "Back",
                  Leave(screen, click, menu->back))
        .button.role = kBackRole;
}

namespace {

// A switch of the settings screen: white or dark grey by the setting it stands for,
// with a caption that stays readable on both. The one in effect also carries a check
// mark beside its caption and a ring round it, which read without colour.
platform::Button& Switch(GameObject& parent, const std::string& name, Rect rect,
                         std::string turkish, std::string english, std::function<void()> onClick) {
    // The ring is a full ink-coloured card, 12 units larger on each side, and shows as a ring
    // because the switch covers its middle. It is made before the switch so that it lies behind
    // it. Its radius is 36 + 12 = 48, which keeps the band equally wide round the corners.
    GameObject& ring = Card(parent, name + " Ring",
                            {rect.x - kRingWidth, rect.y - kRingWidth, rect.w + 2 * kRingWidth,
                             rect.h + 2 * kRingWidth},
                            kInk, kRadius + kRingWidth);
    LabelledButton made =
        AddMenuButton(parent, name, rect, kSwitchFace, std::move(turkish), std::move(english),
                      std::move(onClick), kSmallButtonTextSize);
    GameObject& object = made.button.gameObject();
    // The check is drawn as text, a sprite tag, and given alike for both languages so that a
    // change of language leaves it as it is. It becomes a child of the switch, while the ring is a
    // sibling.
    platform::Label& check =
        Caption(object, name + " Check", {rect.x + kInset, rect.y, kCheckPlace - kInset, rect.h},
                kCheckSize, "<sprite=1>", "<sprite=1>");
    // The mark needs the ring, the check and the caption, together with the two places the caption
    // can take. This function only makes the pieces; which of them show is left to the component.
    auto& mark = object.AddComponent<OptionMark>();
    mark.ring = &ring;
    mark.check = &check.gameObject();
    // Beside the check where it shows, in the middle of the switch where it does not.
    mark.caption = &made.label.gameObject();
    // The caption's box beside the check. For a switch at x = 120 it starts at 220 and is 400 -
    // 100 - 20 = 280 wide, which leaves 20 units free at the right edge.
    mark.besideCheck = {rect.x + kCheckPlace, rect.y, rect.w - kCheckPlace - kInset, rect.h};
    mark.alone = rect;
    // The face changes colour while the game runs, so no single text colour would do. This
    // component holds both and picks between them: ink for the light face, the card colour for the
    // dark one.
    auto& readable = object.AddComponent<ReadableCaption>();
    readable.caption = &made.label;
    readable.darkText = kInk;
    readable.lightText = kCard;
    return made.button;
}

// A note that comes in, stays a moment and removes itself once its animation is over.
void SavedNote(GameObject& parent) {
    // The note carries its own animator, apart from the screen's, so its fade runs independently
    // of the screen coming in. Text and card share one rect, and both fade because the clip works
    // on the card that holds the text.
    GameObject& note = Card(parent, "Saved Note", kNote, kCard, kRadius);
    Caption(note, "Saved Note Text", kNote, kSubtitleSize, "Seçimlerin hemen kaydedilir.",
            "Your choices are saved at once.");
    auto& animator = note.AddComponent<platform::Animator>();
    animator.controller.entry = "Show";
    // It fades in over the first 0.4 seconds, holds until 3.0 - 0.5 = 2.5 and is gone at 3.0. The
    // keys must stay in rising order, so kNoteSeconds cannot go below 0.9 without changing them.
    animator.controller.State(
        {.name = "Show",
         .length = kNoteSeconds,
         .clip = platform::AnimationClip().Animate(
             "", AnimatedProperty::Alpha,
             {{0.0f, 0.0f}, {0.4f, 1.0f}, {kNoteSeconds - 0.5f, 1.0f}, {kNoteSeconds, 0.0f}})});
    // The behaviour is tied to the state by its name and takes the note away after it has played.
    // Without it an invisible note would stay on the screen.
    animator.AddBehaviour("Show", std::make_unique<DestroyAnimationForSettingsMenu>());
}

// The grown-up's gate, over everything: a round button in the middle of a ring of dots,
// which light one by one while it is held down, and a way out. It lies over the whole
// screen, which it keeps from presses; it closes before the errand it guards goes on.
constexpr Rect kGateCard{90, 500, 900, 900};
// The gate's parts are stacked from the top: the text ends at 700, the topmost dot starts at 935 -
// 200 - 22 = 713, the lowest ends at 1157 and Cancel starts at 1200. The ring's radius cannot grow
// by much before it touches either.
constexpr Rect kGateText{130, 530, 820, 170};
constexpr platform::Vec2 kGateCentre{540, 935};
constexpr float kGateButtonSize = 300.0f;
constexpr float kGateRingRadius = 200.0f;
constexpr float kGateDotSize = 44.0f;
constexpr int kGateDots = 12;
constexpr Rect kGateCancel{290, 1200, 500, 150};
constexpr Color kGateDotUnlit{205, 214, 226, 255};

// Builds the gate hidden and returns it, so that a screen can put it before several errands
// through Gated. One gate is enough for a screen, because the action is handed over at each press
// and not here.
GrownUpGate& GrownUpGatePanel(platform::Engine& engine, ClickSound& click) {
    GameObject& panel = Panel(engine, "Grown-up Gate", kOverlay);
    auto& gate = panel.AddComponent<GrownUpGate>();
    Card(panel, "Gate Card", kGateCard, kCard, kRadius);
    Caption(panel, "Gate Text", kGateText, kSubtitleSize,
            "Yetişkinler için: halka dolana kadar düğmeyi basılı tutun",
            "For grown-ups: press and hold the button until the ring is full", true);
    for (int i = 0; i < kGateDots; ++i) {
        // Dots are spread evenly, clockwise from the top. Dot 0 has angle 0 and its centre at
        // (540, 735); dot 3 has a quarter turn and its centre at (740, 935). Half the dot's size
        // is taken off because a rect is given by its corner.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                            static_cast<float>(kGateDots);
        const Rect dot{kGateCentre.x + kGateRingRadius * std::sin(angle) - kGateDotSize / 2,
                       kGateCentre.y - kGateRingRadius * std::cos(angle) - kGateDotSize / 2,
                       kGateDotSize, kGateDotSize};
        // The order of this list is the order round the ring, and so the order in which the dots
        // light. The gate keeps the images, since it is their colour that changes between lit and
        // unlit.
        gate.dots.push_back(
            Card(panel, "Gate Dot " + std::to_string(i + 1), dot, kGateDotUnlit, kGateDotSize / 2)
                .GetComponent<platform::Image>());
    }
    gate.lit = kInk;
    gate.unlit = kGateDotUnlit;
    // A tap on it does nothing: only the hold counts.
    const Rect hold{kGateCentre.x - kGateButtonSize / 2, kGateCentre.y - kGateButtonSize / 2,
                    kGateButtonSize, kGateButtonSize};
    // The gate gets the object and not the button, because it watches how long it is held. The
    // button is 300 wide and the dots begin 200 - 22 = 178 from the centre, so 28 units stay free
    // between them.
    gate.holdButton = &AddMenuButton(
                           panel, "Gate Hold Button", hold, kYellow, "Basılı tut", "Hold", [] {},
                           kSmallButtonTextSize)
                           .button.gameObject();
    GrownUpGate* g = &gate;
    AddMenuButton(panel, "Gate Cancel Button", kGateCancel, kBlue, "Vazgeç", "Cancel",
                  Stay(click, [g] { g->Cancel(); }), kSmallButtonTextSize)
        .button.role = {.kind = platform::Role::Kind::No};
    // Hidden last, once everything on it is in place. From then on it is up to the gate to show
    // the panel when it is asked.
    panel.SetActive(false);
    return gate;
}

// A press that the gate stands in front of: the click, then the gate, then the action.
std::function<void()> Gated(ClickSound& click, GrownUpGate& gate, std::function<void()> action) {
    // Stay supplies the sound, and what it runs is only the question to the gate, so the click is
    // heard at the press and not when the gate opens. The lambda keeps its own copy of the action
    // and passes it on at every press, so a cancelled try can be repeated.
    GrownUpGate* g = &gate;
    return Stay(click, [g, action = std::move(action)] { g->Ask(action); });
}

}  // namespace

// The control components are created first and their pointers to switches are filled in as the
// rows are built below. A row is a heading and two switches, and each pair belongs to one control.
void SetupSettings(platform::Engine& engine) {
    // The switches take their look before the captions take theirs in every frame, so
    // the controls come first.
    GameObject& controls = engine.CreateObject("Settings Controls");
    auto& audio = controls.AddComponent<ManageAudio>();
    auto& language = controls.AddComponent<LanguageChoice>();
    auto& links = controls.AddComponent<CommunicationButtons>();
    auto& readAloud = controls.AddComponent<SettingSwitch>();
    // Two components of the same type sit on this object, so a search by type could not tell them
    // apart. The key says which setting each stands for, and the references returned here are what
    // the rest of the function uses.
    readAloud.key = access::kReadAloudKey;
    auto& calmMotion = controls.AddComponent<SettingSwitch>();
    calmMotion.key = platform::kCalmMotionKey;
    auto& linksChoice = controls.AddComponent<LinksChoice>();
    // Plain pointers for the lambdas below. Capturing the reference itself by value would copy the
    // component, and capturing it by reference would outlive the local name; the pointer stays
    // good as long as the controls object does.
    LinksChoice* lc = &linksChoice;
    SettingSwitch* ra = &readAloud;
    SettingSwitch* cm = &calmMotion;
    ManageAudio* a = &audio;
    LanguageChoice* l = &language;
    CommunicationButtons* c = &links;

    MenuScreen screen = MakeScreen(engine, "Ayarlar", "Settings");
    ClickSoundFixed& leavingClick = LeavingClick(engine);
    ClickSound& click = StayingClick(engine);
    GameObject& root = screen.root;

    Caption(root, "Music Heading", RowHeading(0), kSubtitleSize, "Müzik", "Music", true);
    // The connection runs both ways: the press calls the control, and the control keeps the button
    // so that it can colour it by the setting. A pair with one of its two pointers left out could
    // not show its state.
    audio.MusicOn = &Switch(root, "Music On Button", Pair(0, 0), "Açık", "On",
                            Stay(click, [a] { a->PlayMenuMusic(); }));
    audio.MusicOff = &Switch(root, "Music Off Button", Pair(0, 1), "Kapalı", "Off",
                             Stay(click, [a] { a->StopMenuMusic(); }));

    Caption(root, "Sound Heading", RowHeading(1), kSubtitleSize, "Ses", "Sound", true);
    audio.SoundOn = &Switch(root, "Sound On Button", Pair(1, 0), "Açık", "On",
                            Stay(click, [a] { a->PlaySound(); }));
    audio.SoundOff = &Switch(root, "Sound Off Button", Pair(1, 1), "Kapalı", "Off",
                             Stay(click, [a] { a->StopSound(); }));

    // Each language is named in its own tongue, so a player finds it in either.
    Caption(root, "Language Heading", RowHeading(2), kSubtitleSize, "Dil", "Language", true);
    language.TurkishButton = &Switch(root, "Turkish Button", Pair(2, 0), "Türkçe", "Türkçe",
                                     Stay(click, [l] { l->ChooseTurkish(); }));
    language.EnglishButton = &Switch(root, "English Button", Pair(2, 1), "English", "English",
                                     Stay(click, [l] { l->ChooseEnglish(); }));

    // The questions and what follows them read aloud, for a child who cannot read yet.
    Caption(root, "Read Aloud Heading", RowHeading(3), kSubtitleSize, "Sesli oku", "Read aloud",
            true);
    readAloud.OnButton = &Switch(root, "Read Aloud On Button", Pair(3, 0), "Açık", "On",
                                 Stay(click, [ra] { ra->SwitchOn(); }));
    readAloud.OffButton = &Switch(root, "Read Aloud Off Button", Pair(3, 1), "Kapalı", "Off",
                                  Stay(click, [ra] { ra->SwitchOff(); }));

    // Fades in place of slides and swells, for a player whom motion troubles.
    Caption(root, "Calm Motion Heading", RowHeading(4), kSubtitleSize, "Sakin hareket",
            "Calm motion", true);
    calmMotion.OnButton = &Switch(root, "Calm Motion On Button", Pair(4, 0), "Açık", "On",
                                  Stay(click, [cm] { cm->SwitchOn(); }));
    calmMotion.OffButton = &Switch(root, "Calm Motion Off Button", Pair(4, 1), "Kapalı", "Off",
                                   Stay(click, [cm] { cm->SwitchOff(); }));

    // The links can be kept out of a child's reach; they show until then.
    Caption(root, "Links Choice Heading", RowHeading(5), kSubtitleSize, "Sosyal medya bağlantıları",
            "Social media links", true);
    linksChoice.ShowButton = &Switch(root, "Show Links Button", Pair(5, 0), "Göster", "Show",
                                     Stay(click, [lc] { lc->ShowLinks(); }));
    linksChoice.HideButton = &Switch(root, "Hide Links Button", Pair(5, 1), "Gizle", "Hide",
                                     Stay(click, [lc] { lc->HideLinks(); }));

    // Heading and both link buttons hang from this one object, so hiding it hides the whole row.
    // Its rect is the full canvas because it is only a group and draws nothing of its own.
    GameObject& followUs = root.CreateChild("Follow Us Links");
    followUs.rect = kFullCanvas;
    Caption(followUs, "Links Heading", RowHeading(6), kSubtitleSize, "Bizi takip edin", "Follow us",
            true);
    // Every way out of the game, and the switch that hides them, wait for a grown-up.
    GrownUpGate& gate = GrownUpGatePanel(engine, click);
    AddMenuButton(followUs, "Instagram Button", Pair(6, 0), kRose, "Instagram", "Instagram",
                  Gated(click, gate, [c] { c->getInstagram(); }), kSmallButtonTextSize);
    AddMenuButton(followUs, "Twitter Button", Pair(6, 1), kBlue, "Twitter", "Twitter",
                  Gated(click, gate, [c] { c->getTwitter(); }), kSmallButtonTextSize);
    linksChoice.links = &followUs;
    // The show and hide switches are wired with plain Stay, unlike the link buttons. LinksChoice
    // gets the gate itself, so it can ask it from inside its own methods.
    linksChoice.gate = &gate;

    AddMenuButton(root, "Back Button", kSettingsBack, kBlue, "Geri", "Back",
                  Leave(screen, leavingClick, &LoadScene::LoadSettingToMainMenu))
        .button.role = kBackRole;
    SavedNote(root);
}

namespace {

// The name is used only to build object names, such as "Quiz Heading" and "Quiz Text", and is not
// shown to the player. It has to differ between sections for those names to stay distinct.
struct HowToPlaySection {
    const char* name;
    const char* turkishHeading;
    const char* englishHeading;
    const char* turkish;
    const char* english;
};

// A long text is written as several literals, which the language joins with nothing between them.
// Each broken line must therefore end with its own space, or two words run together. Each body has
// to fit a box 920 wide and 236 high.
constexpr std::array<HowToPlaySection, 4> kHowToPlay{{
    {"Quiz", "Dört İşlem ve Karışık", "Four Operations and Mixed",
     "Soruyu oku ve dört cevaptan doğru olana dokun. Üçüncü yanlış cevapta oyun biter. Pas "
     "düğmesiyle en fazla üç soruyu geçebilirsin. Karışık oyunda her soru başka bir işlemden "
     "gelebilir.",
     "Read the question and tap the right one of the four answers. The game ends at the third "
     "wrong answer. The pass button skips up to three questions. In the mixed game every "
     "question may come from another operation."},
    {"Ten Seconds", "10 Saniye", "Ten Seconds",
     "Sorular dört işlemden karışık gelir ve her soru için on saniyen var. Süre biterse ya da "
     "üç kez yanlış cevap verirsen oyun biter.",
     "The questions come from all four operations, and you have ten seconds for each. The game "
     "ends when the time runs out or after three wrong answers."},
    {"Duel", "Düello", "Duel",
     "İki oyuncu aynı ekranda karşı karşıya oynar. Doğru cevap bir puan kazandırır, yanlış cevap "
     "bir puan götürür; puan sıfırın altına inmez. Altmış saniye sonunda puanı yüksek olan "
     "kazanır.",
     "Two players face each other on one screen. A right answer wins a point, a wrong one loses "
     "a point, but never below zero. After sixty seconds the player with more points wins."},
    {"Difficulty", "Zorluk", "Difficulty",
     "Her oyunu kolay, orta ya da zor seviyede oynayabilirsin. Oyun ilerledikçe sorular zorlaşır.",
     "Play every game at easy, medium or hard. The questions grow harder as the game goes on."},
}};

}  // namespace

void SetupHowToPlay(platform::Engine& engine) {
    MenuScreen screen = MakeScreen(engine, "Nasıl Oynanır?", "How to Play");
    GameObject& card = Card(screen.root, "How To Play Card", kHowCard, kCard, kRadius);
    for (std::size_t i = 0; i < kHowToPlay.size(); ++i) {
        const HowToPlaySection& s = kHowToPlay[i];
        // Sections step by 312, of which heading and body use 72 + 236 = 308. The fourth starts at
        // 340 + 3 * 312 = 1276 and ends at 1584, inside the card that ends at 1600, so a fifth
        // section would need smaller boxes.
        const float y = kHowFirstY + static_cast<float>(i) * kHowStep;
        const Rect heading{kHowCard.x + 40, y, kHowCard.w - 80, kHowHeadingHeight};
        const Rect body{kHowCard.x + 40, y + kHowHeadingHeight, kHowCard.w - 80, kHowBodyHeight};
        Caption(card, std::string(s.name) + " Heading", heading, kHowHeadingSize, s.turkishHeading,
                s.englishHeading, true)
            .align = platform::TextAlign::Left;
        Caption(card, std::string(s.name) + " Text", body, kHowBodySize, s.turkish, s.english)
            .align = platform::TextAlign::Left;
    }
    ClickSoundFixed& click = LeavingClick(engine);
    AddMenuButton(screen.root, "Back Button", kBack, kBlue, "Geri", "Back",
                  Leave(screen, click, &LoadScene::LoadHowToPlayToMainMenu))
        .button.role = kBackRole;
}

namespace {

// The records screen: a table of the best score and games played of each way of playing
// at each difficulty, the last games below it, and the two buttons at the foot.
constexpr Rect kRecordsNote{60, 300, 960, 70};
// The card spans y from 380 to 1130. Rows start at 390 + 80 = 470, so seven of them end at 470 + 6
// * 92 + 88 = 1110, and an eighth would run over the edge.
constexpr Rect kTableCard{40, 380, 1000, 750};
constexpr float kTableTop = 390.0f;
constexpr float kHeaderHeight = 80.0f;
constexpr float kTableRowStep = 92.0f;
constexpr float kTableRowHeight = 88.0f;
constexpr float kWayX = 50.0f;
constexpr float kWayWidth = 330.0f;
// The cells begin where the names of the ways end, at 50 + 330 = 380. Three columns of 210 end at
// 1010, within the card's right edge at 1040.
constexpr float kCellX = 380.0f;
constexpr float kCellWidth = 210.0f;
constexpr float kTableTextSize = 40.0f;
constexpr Rect kRecentHeading{60, 1150, 960, 64};
constexpr float kRecentFirstY = 1220.0f;
constexpr float kRecentStep = 66.0f;
constexpr float kRecentHeight = 64.0f;  // room for a long line to wrap once
constexpr float kRecentSize = 32.0f;
constexpr Rect kClearButton{120, 1600, 400, 150};
constexpr Rect kRecordsBack{560, 1600, 400, 150};
// The practice sets played most, at the foot.
constexpr Rect kPracticeHeading{60, 1756, 960, 44};
// Lines of 54 step by 56. The second starts at 1858 and ends at 1912, so this list has very little
// room to grow downwards.
constexpr float kPracticeFirstY = 1802.0f;
constexpr float kPracticeStep = 56.0f;
constexpr float kPracticeLineHeight = 54.0f;
constexpr Rect kConfirmCard{90, 620, 900, 560};
constexpr Rect kConfirmText{130, 660, 820, 220};
constexpr Rect kConfirmYes{130, 940, 390, 160};
constexpr Rect kConfirmNo{560, 940, 390, 160};

}  // namespace

// Lays out empty labels for the board to fill and hands it their pointers. The sizes of the
// board's own arrays drive the loops, so the screen follows when the board holds more ways or
// lines, though the constants above must still leave room.
void SetupRecords(platform::Engine& engine) {
    MenuScreen screen = MakeScreen(engine, "Rekorlar", "Records");
    GameObject& root = screen.root;
    auto& board = root.AddComponent<RecordsBoard>();
    Caption(root, "Records Note", kRecordsNote, 44.0f, "En iyi skor (oyun sayısı)",
            "Best score (games played)");

    // The texts the board writes sit on "Records Board", in the current language.
    GameObject& table = Card(root, "Records Board", kTableCard, kCard, kRadius);
    // Headers and cells use the same column formula, kCellX + d * kCellWidth, and the same list of
    // difficulties, which keeps each score under its heading.
    for (std::size_t d = 0; d < RecordsBoard::kDifficulties.size(); ++d) {
        const RecordsBoard::Named& difficulty = RecordsBoard::kDifficulties[d];
        const Rect header{kCellX + static_cast<float>(d) * kCellWidth, kTableTop, kCellWidth,
                          kHeaderHeight};
        Caption(table, std::string("Difficulty ") + difficulty.english, header, kTableTextSize,
                difficulty.turkish, difficulty.english, true);
    }
    for (std::size_t way = 0; way < RecordsBoard::kWays; ++way) {
        const RecordsBoard::Named& named = RecordsBoard::kWayNames[way];
        const float y = kTableTop + kHeaderHeight + static_cast<float>(way) * kTableRowStep;
        Caption(table, std::string("Way ") + named.english, {kWayX, y, kWayWidth, kTableRowHeight},
                kTableTextSize, named.turkish, named.english)
            .align = platform::TextAlign::Left;
        // The cells are indexed first by way and then by difficulty, the same order SceneOf takes.
        // Swapping the two would put scores in the wrong place without any error.
        for (std::size_t d = 0; d < RecordsBoard::kDifficulties.size(); ++d) {
            const Rect cell{kCellX + static_cast<float>(d) * kCellWidth, y, kCellWidth,
                            kTableRowHeight};
            // Made with Text, which takes no words, unlike the captions round it: the board writes
            // the score later. SceneOf gives each cell a name that tells its way and difficulty.
            board.cells[way][d] =
                &Text(table, "Best " + RecordsBoard::SceneOf(way, d), cell, kTableTextSize, true);
        }
    }
    Caption(root, "Recent Heading", kRecentHeading, 48.0f, "Son oyunlar", "Recent games", true);
    // A full-canvas group for the lines the board writes. The practice lines further down hang
    // from it as well, although their heading belongs to the root.
    GameObject& recent = root.CreateChild("Records Recent");
    recent.rect = kFullCanvas;
    for (std::size_t i = 0; i < board.recent.size(); ++i) {
        const Rect line{kRecentHeading.x, kRecentFirstY + static_cast<float>(i) * kRecentStep,
                        kRecentHeading.w, kRecentHeight};
        board.recent[i] = &Text(recent, "Recent " + std::to_string(i + 1), line, kRecentSize);
        board.recent[i]->align = platform::TextAlign::Left;
    }

    Caption(root, "Practice Heading", kPracticeHeading, 40.0f, "Alıştırma", "Practice", true);
    for (std::size_t i = 0; i < board.practice.size(); ++i) {
        const Rect line{kPracticeHeading.x, kPracticeFirstY + static_cast<float>(i) * kPracticeStep,
                        kPracticeHeading.w, kPracticeLineHeight};
        board.practice[i] = &Text(recent, "Practice " + std::to_string(i + 1), line, kRecentSize);
        board.practice[i]->align = platform::TextAlign::Left;
    }

    ClickSoundFixed& leavingClick = LeavingClick(engine);
    // Both kinds of click are needed here: Back leaves the screen, while clearing and its two
    // answers stay on it.
    ClickSound& click = StayingClick(engine);
    RecordsBoard* b = &board;
    // Nothing is cleared by a child's tap: a grown-up's gate, then the question.
    GrownUpGate& gate = GrownUpGatePanel(engine, click);
    // Clearing takes three steps: this press asks the gate, the gate's success runs AskToClear,
    // and only the Yes button of the panel below calls ClearRecords.
    AddMenuButton(root, "Clear Records Button", kClearButton, kRose, "Rekorları Sil",
                  "Clear Records", Gated(click, gate, [b] { b->AskToClear(); }),
                  kSmallButtonTextSize);
    AddMenuButton(root, "Back Button", kRecordsBack, kBlue, "Geri", "Back",
                  Leave(screen, leavingClick, &LoadScene::LoadRecordsToMainMenu))
        .button.role = kBackRole;

    // Asked once more before anything is cleared.
    GameObject& confirm = Panel(engine, "Clear Confirm Panel", kOverlay);
    // The card comes before the text and the answers so that they lie on top of it. Yes spans x
    // from 130 to 520 and No from 560 to 950, both inside the card's 90 to 990.
    Card(confirm, "Clear Confirm Card", kConfirmCard, kCard, kRadius);
    Caption(confirm, "Clear Confirm Text", kConfirmText, kSubtitleSize,
            "Tüm rekorlar ve son oyunlar silinsin mi?", "Clear all records and recent games?",
            true);
    AddMenuButton(confirm, "Clear Yes Button", kConfirmYes, kRose, "Evet, sil", "Yes, clear",
                  Stay(click, [b] { b->ClearRecords(); }), kSmallButtonTextSize)
        .button.role = {.kind = platform::Role::Kind::Yes};
    AddMenuButton(confirm, "Clear No Button", kConfirmNo, kMint, "Vazgeç", "No, keep",
                  Stay(click, [b] { b->KeepRecords(); }), kSmallButtonTextSize)
        .button.role = {.kind = platform::Role::Kind::No};
    // The panel is built once, hidden, and its pointer given to the board, which shows it when the
    // question is due. The Yes and No roles belong to this panel's buttons and are separate from
    // the screen's Back role.
    confirm.SetActive(false);
    board.confirmPanel = &confirm;
}

// Gives screens that are built elsewhere the same start as those here, together with both click
// sounds. What is handed on are the engine's objects and components; the local MenuScreen is only
// a carrier.
MenuParts OpenMenuScreen(platform::Engine& engine, const std::string& turkishTitle,
                         const std::string& englishTitle) {
    MenuScreen screen = MakeScreen(engine, turkishTitle, englishTitle);
    ClickSoundFixed& leaving = LeavingClick(engine);
    ClickSound& staying = StayingClick(engine);
    return {screen.root, screen.load, leaving, staying};
}

// --- the children's screens -----------------------------------------------------------

namespace {

constexpr Rect kChildBadge{40, 1800, 480, 100};
// The picture is 77 high in a badge of 100, so (100 - 77) / 2 = 11.5 units stay free above and
// below it, and the same at its left.
constexpr Rect kBadgePicture{40.0f + 23.0f / 2.0f, 1800.0f + 23.0f / 2.0f, 77, 77};
// The name starts after the picture with its two margins, at 40 + 23 + 77 = 140, and is 370 wide,
// so it ends at 510, 10 short of the badge's right edge.
constexpr Rect kBadgeName{40.0f + 23.0f + 77.0f, 1800, 480.0f - 23.0f - 77.0f - 10.0f, 100};
constexpr Rect kProgressBadge{560, 1800, 480, 100};
constexpr float kBadgeTextSize = 48.0f;

constexpr Rect kFootLeft{120, 1620, 400, 150};
constexpr Rect kFootRight{560, 1620, 400, 150};

// "Who is playing?": two columns of four children.
constexpr float kChooserFirstY = 380.0f;
// Four rows of 270 fit above the foot buttons: the last starts at 380 + 3 * 300 = 1280 and ends at
// 1550, and the foot begins at 1620.
constexpr float kChooserStep = 300.0f;
constexpr float kChooserHeight = 270.0f;
constexpr float kChooserWidth = 400.0f;
constexpr float kChooserPicture = 160.0f;

// The Profiles screen: a row a child.
constexpr float kProfileFirstY = 330.0f;
// Eight rows would start at 330 and end at 330 + 7 * 150 + 130 = 1510, above the foot buttons at
// 1620.
constexpr float kProfileStep = 150.0f;
constexpr float kProfileHeight = 130.0f;
constexpr float kProfileTextSize = 48.0f;
constexpr Rect kNameCard{60, 260, 960, 1300};
constexpr Rect kNameTitle{100, 290, 880, 100};
constexpr Rect kNameField{100, 410, 880, 140};
constexpr Rect kNameProblem{100, 560, 880, 80};
constexpr float kPictureFirstY = 670.0f;
constexpr float kPictureSize = 180.0f;
constexpr float kPictureStep = 225.0f;
constexpr Rect kNameOk{120, 1360, 400, 150};
constexpr Rect kNameCancel{560, 1360, 400, 150};
constexpr Color kProblemInk{170, 20, 40, 255};

// The progress screen.
constexpr Rect kProgressTitle{40, 40, 1000, 110};
constexpr Rect kTimesTab{120, 160, 400, 100};
constexpr Rect kSumsTab{560, 160, 400, 100};
constexpr float kGridTop = 280.0f;
// The whole side of the square, headings included. With the top at 280 the grid ends at 1246, and
// the line for a fact's answers starts 12 below it.
constexpr float kGridSide = 966.0f;
constexpr Rect kDetail{60, 1258, 960, 74};
constexpr Rect kChart{90, 1340, 900, 200};
constexpr Rect kChartFrom{60, 1545, 400, 40};
constexpr Rect kChartTo{620, 1545, 400, 40};
constexpr Rect kCounts{60, 1590, 960, 64};
constexpr Rect kExportButton{60, 1670, 300, 130};
constexpr Rect kMistakesButton{390, 1670, 300, 130};
constexpr Rect kProgressBack{720, 1670, 300, 130};
constexpr Rect kExported{60, 1810, 960, 90};
constexpr Color kRightBar{30, 150, 70, 255};
constexpr Color kWrongBar{210, 40, 50, 255};

}  // namespace

namespace {

// Defined down here, after the badge constants, and declared further up for the main menu. Both
// badges leave the screen and share the click made there.
void AddChildBadges(MenuScreen& screen, ClickSoundFixed& click) {
    LabelledButton badge =
        AddButton(screen.root, "Child Button", kChildBadge, kCard, kRadius, kBadgeTextSize,
                  Leave(screen, click, &LoadScene::WhoIsPlayingScene));
    // The button's label would otherwise keep the place AddButton gave it; it is moved to make
    // room for the picture and set to the left, next to it.
    badge.label.gameObject().rect = kBadgeName;
    badge.label.align = platform::TextAlign::Left;
    // The badge component sits on the button and gets the picture and the label to fill in.
    // Picture 0 is only what it starts with.
    auto& shown = badge.button.gameObject().AddComponent<ChildBadge>();
    shown.picture = &Picture(badge.button.gameObject(), "Child Picture", kBadgePicture, 0);
    shown.name = &badge.label;
    AddMenuButton(screen.root, "Progress Button", kProgressBadge, kMint, "İlerleme", "Progress",
                  Leave(screen, click, &LoadScene::ProgressScene), kBadgeTextSize);
}

}  // namespace

// Builds the fixed set of child slots the chooser holds and connects each to its index. Captions
// are not given, because a slot's name and picture depend on the child in it.
void SetupWhoIsPlaying(platform::Engine& engine) {
    MenuScreen screen = MakeScreen(engine, "Kim oynuyor?", "Who is playing?");
    auto& chooser = screen.root.AddComponent<ChildChooser>();
    // The chooser receives the loader, so a choice can go on to another scene from inside Choose.
    // That is why the slots use the staying click: their press itself names no scene.
    chooser.load = &screen.load;
    ClickSound& click = StayingClick(engine);
    ChildChooser* c = &chooser;
    for (std::size_t i = 0; i < chooser.slots.size(); ++i) {
        // Even indices go to the left column and odd ones to the right. Index 5 gives x = 120 +
        // 840 - 400 = 560 and y = 380 + 2 * 300 = 980, since 5 / 2 is 2 in whole numbers.
        const float x = kColumnX + (i % 2 == 0 ? 0.0f : kColumnWidth - kChooserWidth);
        const float y = kChooserFirstY + static_cast<float>(i / 2) * kChooserStep;
        const Rect rect{x, y, kChooserWidth, kChooserHeight};
        LabelledButton slot =
            AddButton(screen.root, "Child " + std::to_string(i + 1), rect, kCard, kRadius,
                      kProfileTextSize, Stay(click, [c, i] { c->Choose(i); }));
        // The name takes what is left under the picture: it starts 180 below the slot's top and is
        // 270 - 160 - 20 = 90 high.
        slot.label.gameObject().rect = {x, y + kChooserPicture + 20.0f, kChooserWidth,
                                        kChooserHeight - kChooserPicture - 20.0f};
        const Rect picture{x + (kChooserWidth - kChooserPicture) / 2.0f, y + 14.0f, kChooserPicture,
                           kChooserPicture};
        // A slot is the button's object, its picture and its label, in that order. The object lets
        // the chooser treat the slot as a whole, for example when there is no child for it.
        chooser.slots[i] = {&slot.button.gameObject(),
                            &Picture(slot.button.gameObject(),
                                     "Child " + std::to_string(i + 1) + " Picture", picture, 0),
                            &slot.label};
    }
    ClickSoundFixed& leaving = LeavingClick(engine);
    AddMenuButton(screen.root, "Profiles Button", kFootLeft, kLavender, "Profiller", "Profiles",
                  Leave(screen, leaving, &LoadScene::ProfilesScene), kSmallButtonTextSize);
    AddMenuButton(screen.root, "Back Button", kFootRight, kBlue, "Geri", "Back",
                  Leave(screen, leaving, &LoadScene::LoadWhoIsPlayingToMainMenu))
        .button.role = kBackRole;
}

// Three layers share one board: the rows of children, the panel for a name and picture, and the
// question before a removal. The panels are built hidden, and the rows' buttons start the errands
// by passing their index.
void SetupProfiles(platform::Engine& engine) {
    MenuScreen screen = MakeScreen(engine, "Profiller", "Profiles");
    GameObject& root = screen.root;
    auto& board = root.AddComponent<ProfilesBoard>();
    ProfilesBoard* b = &board;
    ClickSound& click = StayingClick(engine);
    // Removing a child, and their progress with them, is a grown-up's errand.
    GrownUpGate& gate = GrownUpGatePanel(engine, click);
    for (std::size_t i = 0; i < board.rows.size(); ++i) {
        const float y = kProfileFirstY + static_cast<float>(i) * kProfileStep;
        GameObject& row = Card(root, "Profile " + std::to_string(i + 1), Column(y, kProfileHeight),
                               kCard, kRadius);
        // Parts of a row from left to right: the picture at 132 to 242, the name at 260 to 590,
        // Rename at 600 to 790 and Remove at 805 to 950, all within the row's card, which ends at
        // 960.
        GameObject& picture = Picture(row, "Profile " + std::to_string(i + 1) + " Picture",
                                      {kColumnX + 12.0f, y + 10.0f, 110.0f, 110.0f}, 0);
        platform::Label& name =
            Text(row, "Profile " + std::to_string(i + 1) + " Name",
                 {kColumnX + 140.0f, y, 330.0f, kProfileHeight}, kProfileTextSize, true);
        name.align = platform::TextAlign::Left;
        name.wrap = true;  // a long name takes two lines
        // The index is captured by value, so each row's button keeps its own number after the loop
        // has moved on. Renaming needs no gate; Remove, next to it, does.
        AddMenuButton(row, "Rename " + std::to_string(i + 1),
                      {kColumnX + 480.0f, y + 15.0f, 190.0f, 100.0f}, kBlue, "Değiştir", "Rename",
                      Stay(click, [b, i] { b->AskToRename(i); }), 40.0f);
        AddMenuButton(row, "Remove " + std::to_string(i + 1),
                      {kColumnX + 685.0f, y + 15.0f, 145.0f, 100.0f}, kRose, "Sil", "Remove",
                      Gated(click, gate, [b, i] { b->AskToRemove(i); }), 40.0f);
        // The board gets the row's card as well as its picture and name. The two buttons are
        // children of that card, so they go wherever the row goes and need no pointers of their
        // own.
        board.rows[i] = {&row, &picture, &name};
    }
    ClickSoundFixed& leaving = LeavingClick(engine);
    // The board keeps this button, unlike the other one at the foot, so it can change it with the
    // number of children.
    board.addButton = &AddMenuButton(root, "Add Profile Button", kFootLeft, kMint, "Ekle", "Add",
                                     Stay(click, [b] { b->AskToAdd(); }))
                           .button;
    AddMenuButton(root, "Back Button", kFootRight, kBlue, "Geri", "Back",
                  Leave(screen, leaving, &LoadScene::LoadProfilesToWhoIsPlaying))
        .button.role = kBackRole;

    // The name and the picture of a new child, or of one renamed.
    GameObject& panel = Panel(engine, "Name Panel", kOverlay);
    Card(panel, "Name Card", kNameCard, kCard, kRadius);
    // The title is a plain text and not a two-language caption, because the panel serves both
    // adding and renaming and the board writes the fitting words.
    board.nameTitle = &Text(panel, "Name Title", kNameTitle, kSubtitleSize, true);
    GameObject& fieldObject = Card(panel, "Name Field", kNameField, kBackground, 24.0f);
    auto& field = fieldObject.AddComponent<platform::TextField>();
    // The limit is the shared constant for a child's name, so the field accepts no more characters
    // than the rest of the program allows for.
    field.maxCharacters = kMaxNameLength;
    field.display = &Text(fieldObject, "Name Field Text", kNameField, 64.0f, true);
    // What is typed stays on one line in the field, unlike the names in the rows above, which may
    // wrap.
    field.display->wrap = false;
    // Submitting from the keyboard takes the same path as the OK button, so both get the same
    // checks. It does not go through Stay, so no click is played for it.
    field.onSubmit = [b] { b->ConfirmName(); };
    board.field = &field;
    board.problem = &Text(panel, "Name Problem", kNameProblem, 40.0f, false, kProblemInk);
    // Pictures are laid four to a row. Picture 6 is in column 6 % 4 = 2 and row 6 / 4 = 1, so it
    // lies at x = 100 + 450 = 550 and y = 670 + 225 = 895.
    for (int p = 0; p < kPictures; ++p) {
        const float x = 100.0f + static_cast<float>(p % 4) * kPictureStep;
        const float y = kPictureFirstY + static_cast<float>(p / 4) * kPictureStep;
        const std::string name = "Picture " + std::to_string(p + 1);
        // A round ink card 12 units larger on each side, made before the button so that only a
        // ring shows round the picture. The board keeps one for each picture to mark the one
        // chosen.
        GameObject& mark = Card(panel, name + " Mark",
                                {x - 12.0f, y - 12.0f, kPictureSize + 24.0f, kPictureSize + 24.0f},
                                kInk, (kPictureSize + 24.0f) / 2.0f);
        board.pictureMarks[static_cast<std::size_t>(p)] = &mark;
        LabelledButton choice =
            AddButton(panel, name + " Button", {x, y, kPictureSize, kPictureSize}, kCard,
                      kPictureSize / 2.0f, 32.0f, Stay(click, [b, p] { b->ChoosePicture(p); }));
        Picture(choice.button.gameObject(), name, {x, y, kPictureSize, kPictureSize}, p);
        // The picture's name, for a reader of the screen's texts and the driver.
        choice.label.gameObject().rect = {x - 20.0f, y + kPictureSize, kPictureSize + 40.0f, 50.0f};
        auto& caption = choice.label.gameObject().AddComponent<LocalizedText>();
        caption.turkish = scenes::kPictureNames[static_cast<std::size_t>(p)].turkish;
        caption.english = scenes::kPictureNames[static_cast<std::size_t>(p)].english;
        // Links the text to its button, so that the picture's name in the current language also
        // serves as the button's name.
        caption.names = &choice.button;
    }
    AddMenuButton(panel, "Name OK Button", kNameOk, kMint, "Tamam", "OK",
                  Stay(click, [b] { b->ConfirmName(); }))
        .button.role = {.kind = platform::Role::Kind::Yes};
    AddMenuButton(panel, "Name Cancel Button", kNameCancel, kRose, "Vazgeç", "Cancel",
                  Stay(click, [b] { b->CancelName(); }))
        .button.role = {.kind = platform::Role::Kind::No};
    panel.SetActive(false);
    board.namePanel = &panel;

    // Asked once more before a child and their progress go.
    GameObject& confirm = Panel(engine, "Remove Confirm Panel", kOverlay);
    Card(confirm, "Remove Confirm Card", kConfirmCard, kCard, kRadius);
    // Written by the board and not given here, since the question depends on which child is to be
    // removed.
    board.removeText = &Text(confirm, "Remove Confirm Text", kConfirmText, kSubtitleSize, true);
    AddMenuButton(confirm, "Remove Yes Button", kConfirmYes, kRose, "Evet, sil", "Yes, remove",
                  Stay(click, [b] { b->ConfirmRemove(); }), kSmallButtonTextSize)
        .button.role = {.kind = platform::Role::Kind::Yes};
    AddMenuButton(confirm, "Remove No Button", kConfirmNo, kMint, "Vazgeç", "No, keep",
                  Stay(click, [b] { b->KeepChild(); }), kSmallButtonTextSize)
        .button.role = {.kind = platform::Role::Kind::No};
    confirm.SetActive(false);
    board.removePanel = &confirm;
}

namespace {

// A grid of facts: a heading row and column of the operands, and a cell a fact.
template <std::size_t N>
void FactGrid(GameObject& grid, ClickSound& click, ProgressBoard* board, char op,
              std::array<std::array<GameObject*, N>, N>& marks) {
    // One extra cell each way for the headings. With N = 20 a cell would be 966 / 21 = 46 units;
    // the grid keeps its outer size whatever N is.
    const float cell = kGridSide / static_cast<float>(N + 1);
    const float left = (kFullCanvas.w - kGridSide) / 2.0f;
    Text(grid, std::string("Grid Sign ") + op, {left, kGridTop, cell, cell}, cell * 0.55f, true)
        .SetText(op == 'x' ? "×" : "+");
    for (std::size_t i = 0; i < N; ++i) {
        const float at = static_cast<float>(i + 1) * cell;
        // Text is 0.45 of a cell but never below 32, so that a grid with many facts stays
        // readable. A cell of 46 would give 20.7 and is raised to 32; from about 71 units up the
        // cell decides.
        Text(grid, std::string("Grid Column ") + op + std::to_string(i),
             {left + at, kGridTop, cell, cell}, std::max(cell * 0.45f, 32.0f), true)
            .SetText(std::to_string(i));
        Text(grid, std::string("Grid Row ") + op + std::to_string(i),
             {left, kGridTop + at, cell, cell}, std::max(cell * 0.45f, 32.0f), true)
            .SetText(std::to_string(i));
    }
    // One button over all the cells, too small on a phone to be targets of their own: it
    // reads the cell from where it is pressed.
    const Rect cells{left + cell, kGridTop + cell, cell * static_cast<float>(N),
                     cell * static_cast<float>(N)};
    LabelledButton all =
        AddButton(grid, std::string(op == 'x' ? "Times" : "Sums") + " Cells", cells, kCard,
                  cell / 4.0f, 32.0f, Stay(click, [board, op] { board->TapCursor(op); }));
    // The label is switched off because the button covers all the cells and has no caption of its
    // own to show.
    all.label.gameObject().SetActive(false);
    GameObject* pressed = &all.button.gameObject();
    // A press with a known place first tells the board which cell it hit, then runs the ordinary
    // onClick, which taps the cursor and plays the click. A press without a place runs onClick
    // alone. The copy in tap is taken here, so an onClick set later would not be used by it.
    all.button.onPressAt = [board, op, pressed, tap = all.button.onClick](platform::Vec2 point) {
        board->TapAt(op, pressed->rect, point);
        tap();
    };
    (op == 'x' ? board->timesCells : board->sumsCells) = &all.button;
    for (std::size_t a = 0; a < N; ++a) {
        for (std::size_t b = 0; b < N; ++b) {
            // The first operand is the row and the second the column. Fact 3 x 5 lies in row 3 and
            // column 5, at left + 6 * cell and kGridTop + 4 * cell, as the headings take the first
            // cell each way.
            const Fact fact{op, static_cast<int>(a), static_cast<int>(b)};
            const Rect rect{left + static_cast<float>(b + 1) * cell,
                            kGridTop + static_cast<float>(a + 1) * cell, cell, cell};
            GameObject& face = Card(grid, "Fact " + fact.Key(), rect, kCard, cell / 4.0f);
            const float inset = cell * 0.1f;
            // The mark is inset by a tenth of a cell on each side, so it is 0.8 of the cell wide.
            // Only the mark goes to the board; the card beneath keeps its look.
            marks[a][b] =
                &StageMark(face, "Fact " + fact.Key() + " Mark",
                           {rect.x + inset, rect.y + inset, cell - 2 * inset, cell - 2 * inset});
        }
    }
}

}  // namespace

// Puts two fact grids in the same place with tabs to choose between them, a chart of right and
// wrong answers by day, and the counts. The board holds pointers to all of these and writes their
// contents.
void SetupProgress(platform::Engine& engine) {
    MenuScreen screen = MakeScreen(engine, "", "");
    GameObject& root = screen.root;
    auto& board = root.AddComponent<ProgressBoard>();
    ProgressBoard* b = &board;
    board.title = &Text(root, "Progress Title", kProgressTitle, 64.0f, true);
    ClickSound& click = StayingClick(engine);
    AddMenuButton(root, "Times Button", kTimesTab, kYellow, "× Çarpma", "× Multiplication",
                  Stay(click, [b] { b->ShowTimes(); }), 44.0f);
    AddMenuButton(root, "Sums Button", kSumsTab, kPeach, "+ Toplama", "+ Addition",
                  Stay(click, [b] { b->ShowSums(); }), 44.0f);
    // Each grid has a parent of its own, so the board can show one and hide the other with a
    // single switch. Both are built up front and changing tabs creates nothing.
    GameObject& times = root.CreateChild("Times Grid");
    times.rect = kFullCanvas;
    FactGrid(times, click, b, 'x', board.timesMarks);
    GameObject& sums = root.CreateChild("Sums Grid");
    sums.rect = kFullCanvas;
    FactGrid(sums, click, b, '+', board.sumsMarks);
    board.timesGrid = &times;
    board.sumsGrid = &sums;
    board.detail = &Text(root, "Fact Answers", kDetail, 40.0f);

    // The card is 20 units wider on each side and 10 higher above and below than the chart, so the
    // bars do not touch its edge.
    GameObject& chart = Card(
        root, "Chart", {kChart.x - 20, kChart.y - 10, kChart.w + 40, kChart.h + 20}, kCard, 20.0f);
    // The board gets the inner area, without the card's margin, as the space in which to place the
    // bars.
    board.chart = kChart;
    for (std::size_t i = 0; i < ProgressBoard::kDays; ++i) {
        // The bars are made with an empty rect, because their size and place depend on the answers
        // of each day. There is a right and a wrong one for every day the board covers.
        board.rightBars[i] =
            &Card(chart, "Right Bar " + std::to_string(i + 1), {}, kRightBar, 4.0f);
        board.wrongBars[i] =
            &Card(chart, "Wrong Bar " + std::to_string(i + 1), {}, kWrongBar, 4.0f);
    }
    board.chartFrom = &Text(root, "Chart From", kChartFrom, 32.0f);
    // The two captions under the chart are set outwards, this one to the left and the other to the
    // right, so each stands below its end of the time shown.
    board.chartFrom->align = platform::TextAlign::Left;
    board.chartTo = &Text(root, "Chart To", kChartTo, 32.0f);
    board.chartTo->align = platform::TextAlign::Right;
    board.counts = &Text(root, "Fact Counts", kCounts, 40.0f, true);

    ClickSoundFixed& leaving = LeavingClick(engine);
    AddMenuButton(root, "Export Button", kExportButton, kYellow, "Dışa aktar", "Export",
                  Stay(click, [b] { b->Export(); }), 48.0f);
    // A smaller text size than its neighbours', 40 against 48, because the caption is long and the
    // three buttons at the foot are all 300 wide.
    AddMenuButton(root, "Practise Mistakes Button", kMistakesButton, kLavender, "Hatalarımı çalış",
                  "Practise my mistakes", Stay(click, [b] { b->PractiseMistakes(); }), 40.0f);
    AddMenuButton(root, "Back Button", kProgressBack, kBlue, "Geri", "Back",
                  Leave(screen, leaving, &LoadScene::LoadProgressToMainMenu), 48.0f)
        .button.role = kBackRole;
    // Left empty until there is something to report after an export. It starts at 1810, just below
    // the foot buttons, which end at 1800.
    board.exported = &Text(root, "Exported", kExported, 32.0f);
}

}  // namespace mathquiz::scenes
