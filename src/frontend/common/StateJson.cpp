/*
 * Builds the JSON answer to a state query from the engine and a list of events. StateAnswer puts
 * together what the other functions make: objects, records, facts and events, and the quiz or
 * practice round when the active scene has one. The quiz controller is found by walking the
 * scene's trees and then hands its fields to a visitor, which writes them into the object under
 * their names. Nothing is kept between calls, so each answer shows the engine as it stands at that
 * moment.
 */
#include "frontend/common/StateJson.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "frontend/common/DrawTransform.h"
#include "platform/Controls.h"
#include "practice/PracticeRound.h"
#include "progress/Profiles.h"
#include "progress/RecordStore.h"
#include "quiz/SceneGroups.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz::frontend {
namespace {

// A missing label gives null, so a reader can tell it from a label whose text is empty.
Json LabelText(const platform::Label* label) {
    return label != nullptr ? Json(label->text()) : Json(nullptr);
}

// Writes each field of the game state into one JSON object under the field's name.
class FieldWriter : public GameStateVisitor {
  public:
    // Holds a reference to the caller's object, which must outlive the writer and fills up as the
    // visit goes on.
    explicit FieldWriter(Json& out) : out_(out) {}

    void Int(std::string_view name, int value) override { Put(name, value); }
    // Widened directly to double, the float would show its binary remainder: 0.1 would come out as
    // 0.10000000149011612.
    void Float(std::string_view name, float value) override { Put(name, ShortestDecimal(value)); }
    void Text(std::string_view name, const std::string& value) override { Put(name, value); }
    // Starting from array() makes an empty list come out as []; a default Json would stay null if
    // nothing were pushed.
    void IntList(std::string_view name, std::span<const int> values) override {
        Json list = Json::array();
        for (int value : values) {
            list.push_back(value);
        }
        Put(name, std::move(list));
    }
    void LabelRef(std::string_view name, const platform::Label* label) override {
        Put(name, LabelText(label));
    }
    void LabelList(std::string_view name, std::span<platform::Label* const> labels) override {
        Json list = Json::array();
        for (const platform::Label* label : labels) {
            list.push_back(LabelText(label));
        }
        Put(name, std::move(list));
    }
    // The doubled braces make the JSON library read the one pair as an object with a key, not as a
    // list of two values.
    void ButtonRef(std::string_view name, const platform::Button* button) override {
        Put(name,
            button != nullptr ? Json{{"interactable", button->interactable()}} : Json(nullptr));
    }
    void Panel(std::string_view name, const platform::GameObject* panel) override {
        Put(name, panel != nullptr ? Json{{"shown", panel->activeInHierarchy()}} : Json(nullptr));
    }

  private:
    // The name is copied into a key of the object's own, so the view need not outlive the call. A
    // name visited twice keeps the later value.
    void Put(std::string_view name, Json value) { out_[std::string(name)] = std::move(value); }

    Json& out_;
};

// Searches depth first, a parent before its children, and returns the first controller met. A
// destroyed object shuts off its whole subtree; a hidden one does not, as activity is not asked
// about here.
const mathquiz::TestingQuestions* FindController(const platform::GameObject& object) {
    if (object.destroyed()) {
        return nullptr;
    }
    if (const auto* controller = object.GetComponent<mathquiz::TestingQuestions>()) {
        return controller;
    }
    for (const auto& child : object.children()) {
        if (const auto* controller = FindController(*child)) {
            return controller;
        }
    }
    return nullptr;
}

const char* KindName(platform::Event::Kind kind) {
    using Kind = platform::Event::Kind;
    // There is no default label, so a compiler can warn when a new kind lacks a case. A value
    // outside the enumeration drops out of the switch to "unknown".
    switch (kind) {
        case Kind::Sound:
            return "sound";
        case Kind::Trigger:
            return "trigger";
        case Kind::Particles:
            return "particles";
        case Kind::Load:
            return "load";
        case Kind::OpenUrl:
            return "open-url";
        case Kind::Quit:
            return "quit";
        case Kind::Announce:
            return "announce";
        case Kind::Speak:
            return "speak";
        case Kind::Share:
            return "share";
    }
    return "unknown";
}

}  // namespace

double ShortestDecimal(float value) {
    // The JSON library's shortest digits of the float, read back as a double: a whole
    // mantissa (below 2^53) times or over an exact power of ten is rounded once, as reading
    // the digits rounds them. Beyond 10^22 the powers are not exact in a double, so such a
    // float keeps its own value.
    if (!std::isfinite(value)) {
        return static_cast<double>(value);  // written as null
    }
    char digits[32];
    const char* const end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
    const char* p = digits;
    const bool negative = *p == '-';
    if (negative) {
        ++p;
    }
    double mantissa = 0.0;
    int exponent = 0;  // of ten
    bool fraction = false;
    // Gathers the digits as one whole number and counts those after the point: 11.7 gives mantissa
    // 117 and exponent -1, 300.0 gives 3000 and -1.
    for (; p != end && *p != 'e'; ++p) {
        if (*p == '.') {
            fraction = true;
        } else {
            mantissa = mantissa * 10.0 + (*p - '0');
            exponent -= fraction ? 1 : 0;
        }
    }
    if (p != end) {
        exponent += std::atoi(p + 1);
    }
    constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (exponent < -22 || exponent > 22) {
        return static_cast<double>(value);
    }
    // A negative exponent divides by the exact power, because 0.1 and its like have no exact
    // double and multiplying by them would round twice. For 11.7 this is 117 / 10, rounded once to
    // the double nearest 11.7.
    const double magnitude =
        exponent < 0 ? mantissa / kPowers[-exponent] : mantissa * kPowers[exponent];
    return negative ? -magnitude : magnitude;
}

Json ObjectsJson(const platform::Engine& engine) {
    Json objects = Json::array();
    engine.ForEachObject([&objects](platform::GameObject& object) {
        const platform::Rect rect = CanvasRect(object);
        // The pairs that begin with a string become keys of the object, while the four bare
        // numbers of rect become an array.
        Json entry{{"name", object.name},
                   {"shown", object.activeInHierarchy()},
                   {"rect",
                    {ShortestDecimal(rect.x), ShortestDecimal(rect.y), ShortestDecimal(rect.w),
                     ShortestDecimal(rect.h)}}};
        // This key and the two below are written just where they apply, so their absence has a
        // meaning: not turned, no label, no button.
        if (object.turnedInHierarchy()) {
            entry["turn"] = 180;  // degrees: the far player of a duel reads it so
        }
        if (const auto* label = object.GetComponent<platform::Label>()) {
            entry["text"] = label->text();
        }
        if (const auto* button = object.GetComponent<platform::Button>()) {
            entry["interactable"] = button->interactable();
        }
        objects.push_back(std::move(entry));
    });
    return objects;
}

Json GameJson(const platform::Engine& engine) {
    // A play scene's quiz object belongs to the scene, shown or not; kept-alive objects
    // never carry one.
    const mathquiz::TestingQuestions* controller = nullptr;
    for (const auto& root : engine.sceneRoots()) {
        controller = FindController(*root);
        if (controller != nullptr) {
            break;
        }
    }
    if (controller == nullptr) {
        return nullptr;
    }
    Json game = Json::object();
    // The writer fills game by reference, so the object is complete once the visit returns.
    FieldWriter writer(game);
    controller->VisitFields(writer);
    return game;
}

Json PracticeJson(const platform::Engine& engine) {
    const mathquiz::PracticeRound* round = nullptr;
    for (const auto& root : engine.sceneRoots()) {
        // Looks at the root objects alone, not at their children, and keeps the first round found.
        // A round moved onto a nested object would no longer be reported.
        if (!root->destroyed() && round == nullptr) {
            round = root->GetComponent<mathquiz::PracticeRound>();
        }
    }
    if (round == nullptr) {
        return nullptr;
    }
    // Indexed by the numeric value of the question's shape, so the order must follow the
    // enumeration, and a new shape needs a name here too.
    static constexpr const char* kShapes[] = {"result", "second", "first"};
    const mathquiz::PracticeQuestion& q = round->current();
    // Until a question has been asked, question, shape and answer are null, while the counts below
    // are written all the same.
    const bool any = round->asked() > 0;
    Json practice{{"question", any ? Json(q.Text()) : Json(nullptr)},
                  {"shape", any ? Json(kShapes[static_cast<int>(q.shape)]) : Json(nullptr)},
                  {"answer", any ? Json(q.Answer()) : Json(nullptr)}};
    // Choices, typed entry and clock are each optional; an empty one is written as null, so the
    // keys are there for every round.
    const auto choices = round->choices();
    practice["choices"] = choices ? Json(*choices) : Json(nullptr);
    const auto typed = round->typed();
    practice["entry"] = typed ? Json(*typed) : Json(nullptr);
    // A clock at 9.96 becomes 99.6, rounds to 100 and is written as 10.0.
    const auto clock = round->clockLeft();
    // In tenths of a second: frames of float length leave the clock a hair off its figure.
    practice["clock"] =
        clock ? Json(std::round(static_cast<double>(*clock) * 10.0) / 10.0) : Json(nullptr);
    practice["right"] = round->right();
    practice["wrong"] = round->wrong();
    practice["asked"] = round->asked();
    practice["over"] = round->over();
    return practice;
}

Json RecordsJson(const mathquiz::Records& records) {
    Json answer = Json::object();
    // Scene names are keys of the same object that takes "history" below, so a scene of that name
    // would be replaced by the list.
    for (const auto& [scene, tally] : records.scenes) {
        Json entry{{"played", tally.played},
                   {"best", tally.best},
                   {"right", tally.right},
                   {"wrong", tally.wrong}};
        if (IsDuelScene(scene)) {
            entry["wins1"] = tally.wins1;
            entry["wins2"] = tally.wins2;
            entry["draws"] = tally.draws;
        }
        answer[scene] = std::move(entry);
    }
    Json history = Json::array();
    // The games go out in the order the records hold them; nothing is sorted here.
    for (const mathquiz::PlayedGame& game : records.history) {
        Json entry{{"when", game.when},   {"scene", game.scene},   {"right", game.right},
                   {"wrong", game.wrong}, {"passes", game.passes}, {"seconds", game.seconds}};
        if (IsDuelScene(game.scene)) {
            entry["score1"] = game.score1;
            entry["score2"] = game.score2;
        }
        history.push_back(std::move(entry));
    }
    answer["history"] = std::move(history);
    return answer;
}

Json EventJson(const platform::Event& event) {
    using Kind = platform::Event::Kind;
    Json entry{{"event", KindName(event.kind)}};
    // The event's one value goes out under a key that suits the kind. A load carries its index
    // instead, and a quit has neither.
    switch (event.kind) {
        case Kind::Sound:
            entry["clip"] = event.value;
            break;
        case Kind::Trigger:
            entry["trigger"] = event.value;
            break;
        case Kind::Particles:
            entry["object"] = event.value;
            break;
        case Kind::Load:
            entry["index"] = event.index;
            break;
        case Kind::OpenUrl:
            entry["url"] = event.value;
            break;
        case Kind::Quit:
            break;
        case Kind::Announce:
        case Kind::Speak:
        case Kind::Share:
            entry["text"] = event.value;
            break;
    }
    entry["time"] = event.time;
    return entry;
}

Json FactsJson(const mathquiz::FactBook& book) {
    Json facts = Json::object();
    for (const auto& [key, entry] : book.facts) {
        // An entry whose key does not read as a fact is passed over, so the answer can hold fewer
        // facts than the book.
        const std::optional<mathquiz::Fact> fact = mathquiz::FactFromKey(key);
        if (!fact) {
            continue;
        }
        // The stage is worked out from the book at each call. Whatever is neither known nor
        // learning is written as new.
        const mathquiz::FactStage stage = mathquiz::StageOf(book, *fact);
        facts[key] = {{"box", entry.box},
                      {"attempts", entry.attempts},
                      {"right", entry.right},
                      {"state", stage == mathquiz::FactStage::Known      ? "known"
                                : stage == mathquiz::FactStage::Learning ? "learning"
                                                                         : "new"}};
    }
    return facts;
}

Json EventsJson(const std::vector<platform::Event>& events) {
    Json list = Json::array();
    for (const auto& event : events) {
        list.push_back(EventJson(event));
    }
    return list;
}

// The events are reported as given and not cleared here: a caller that passes the same list twice
// gets them twice.
Json StateAnswer(const platform::Engine& engine, const std::vector<platform::Event>& events) {
    Json answer{{"ok", true},
                {"scene", engine.ActiveSceneName()},
                {"index", engine.ActiveSceneIndex()},
                {"timeScale", ShortestDecimal(engine.timeScale())},
                {"time", engine.RealTime()},
                {"view",
                 {{"width", ShortestDecimal(engine.view().width)},
                  {"height", ShortestDecimal(engine.view().height)}}},
                {"objects", ObjectsJson(engine)}};
    Json game = GameJson(engine);
    // Left out rather than written as null, so the key's presence alone shows that the scene has a
    // quiz. The practice round below follows the same rule.
    if (!game.is_null()) {
        answer["game"] = std::move(game);
    }
    Json practice = PracticeJson(engine);
    if (!practice.is_null()) {
        answer["practice"] = std::move(practice);
    }
    answer["records"] = RecordsJson(RecordsOf(engine).Get());
    const mathquiz::Profiles& profiles = mathquiz::ProfilesOf(engine);
    answer["profile"] = {{"name", profiles.current().name},
                         {"picture", profiles.current().picture}};
    Json names = Json::array();
    for (const mathquiz::Profile& child : profiles.list()) {
        names.push_back(child.name);
    }
    answer["profiles"] = std::move(names);
    answer["facts"] = FactsJson(profiles.facts());
    answer["events"] = EventsJson(events);
    return answer;
}

}  // namespace mathquiz::frontend
