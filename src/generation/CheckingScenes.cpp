/*
 * Runs the generator that fits the active scene. The component lookups fill the fields first; then
 * the scene's entry, found by its name, is narrowed down by way of playing, by operation for plain
 * play only, and by difficulty in CallFor. One run therefore calls at most one generator, and none
 * when the name has no entry or the chosen component is absent.
 */
#include "generation/CheckingScenes.h"

#include "generation/Easy10Seconds.h"
#include "generation/EasyAddition.h"
#include "generation/EasyDivision.h"
#include "generation/EasyMathDuel.h"
#include "generation/EasyMixed.h"
#include "generation/EasyMultiplication.h"
#include "generation/EasySubtraction.h"
#include "generation/Hard10Seconds.h"
#include "generation/HardAddition.h"
#include "generation/HardDivision.h"
#include "generation/HardMathDuel.h"
#include "generation/HardMixed.h"
#include "generation/HardMultiplication.h"
#include "generation/HardSubtraction.h"
#include "generation/Medium10Seconds.h"
#include "generation/MediumAddition.h"
#include "generation/MediumDivision.h"
#include "generation/MediumMathDuel.h"
#include "generation/MediumMixed.h"
#include "generation/MediumMultiplication.h"
#include "generation/MediumSubtraction.h"
#include "platform/Engine.h"
#include "quiz/SceneGroups.h"

namespace mathquiz {
namespace {

// Calls the generator of the difficulty, when the scene carries that component.
template <class Generator>
void Call(Generator* generator, void (Generator::*operation)()) {
    if (generator != nullptr) {
        (generator->*operation)();
    }
}

// Each difficulty brings a component and a method of its own class, so the generators need no
// common base. The class is deduced from both arguments, so a method of another class, even one
// inherited from a base, does not compile. Two whole pairs in the wrong order would compile, so
// keep easy, medium, hard.
template <class Easy, class Medium, class Hard>
void CallFor(Difficulty difficulty, Easy* easy, void (Easy::*easyOperation)(), Medium* medium,
             void (Medium::*mediumOperation)(), Hard* hard, void (Hard::*hardOperation)()) {
    // There is no default: a value without a case here calls nothing and reports nothing.
    switch (difficulty) {
        case Difficulty::Easy:
            Call(easy, easyOperation);
            break;
        case Difficulty::Medium:
            Call(medium, mediumOperation);
            break;
        case Difficulty::Hard:
            Call(hard, hardOperation);
            break;
    }
}

}  // namespace

void CheckingScenes::checkingScenes() {
    // The fields are refreshed on each call, before the scene is known to have a generator. The
    // mathquiz:: is needed where a field has its class's name, because inside the member function
    // the plain name would find the field.
    EasyAddition = GetComponent<mathquiz::EasyAddition>();
    MediumAddition = GetComponent<mathquiz::MediumAddition>();
    HardAddition = GetComponent<mathquiz::HardAddition>();
    EasySubtraction = GetComponent<mathquiz::EasySubtraction>();
    MediumSubtraction = GetComponent<mathquiz::MediumSubtraction>();
    HardSubtraction = GetComponent<mathquiz::HardSubtraction>();
    EasyMultiplication = GetComponent<mathquiz::EasyMultiplication>();
    MediumMultiplication = GetComponent<mathquiz::MediumMultiplication>();
    HardMultiplication = GetComponent<mathquiz::HardMultiplication>();
    EasyDivision = GetComponent<mathquiz::EasyDivision>();
    MediumDivision = GetComponent<mathquiz::MediumDivision>();
    HardDivision = GetComponent<mathquiz::HardDivision>();
    EasyMixed = GetComponent<mathquiz::EasyMixed>();
    MediumMixed = GetComponent<mathquiz::MediumMixed>();
    HardMixed = GetComponent<mathquiz::HardMixed>();
    Easy10Seconds = GetComponent<mathquiz::Easy10Seconds>();
    Medium10Seconds = GetComponent<mathquiz::Medium10Seconds>();
    Hard10Seconds = GetComponent<mathquiz::Hard10Seconds>();
    easyMathDuel = GetComponent<mathquiz::EasyMathDuel>();
    mediumMathDuel = GetComponent<mathquiz::MediumMathDuel>();
    hardMathDuel = GetComponent<mathquiz::HardMathDuel>();

    // The play scene of exactly the active scene's name decides; any other makes none.
    const PlayScene* scene = FindPlayScene(engine().ActiveSceneName());
    if (scene == nullptr) {
        return;
    }
    using M = CheckingScenes;  // the fields name the generators, the classes their calls
    const Difficulty d = scene->difficulty;
    switch (scene->way) {
        case WayOfPlaying::TenSeconds:
            // M::Easy10Seconds is the field. In &Easy10Seconds::easy10Seconds the name stands
            // before a ::, where lookup considers only types and namespaces, so it finds the
            // class.
            CallFor(d, M::Easy10Seconds, &Easy10Seconds::easy10Seconds, M::Medium10Seconds,
                    &Medium10Seconds::medium10Seconds, M::Hard10Seconds,
                    &Hard10Seconds::hard10Seconds);
            // Returns rather than breaks: a break would go on to the operation switch below and
            // could run a second generator.
            return;
        case WayOfPlaying::Duel:
            CallFor(d, easyMathDuel, &EasyMathDuel::EasyDuel, mediumMathDuel,
                    &MediumMathDuel::MediumDuel, hardMathDuel, &HardMathDuel::HardDeul);
            return;
        case WayOfPlaying::Plain:
            break;
    }
    // Only plain play gets here. A medium division scene, for example, leaves the first switch by
    // its break, takes the Division case and has CallFor run mediumDivision on the MediumDivision
    // component, if there is one.
    switch (scene->operation) {
        case Operation::Addition:
            CallFor(d, M::EasyAddition, &EasyAddition::easyAddition, M::MediumAddition,
                    &MediumAddition::mediumAddition, M::HardAddition, &HardAddition::hardAddition);
            break;
        case Operation::Subtraction:
            CallFor(d, M::EasySubtraction, &EasySubtraction::easySubtraction, M::MediumSubtraction,
                    &MediumSubtraction::mediumSubtraction, M::HardSubtraction,
                    &HardSubtraction::hardSubtraction);
            break;
        case Operation::Multiplication:
            CallFor(d, M::EasyMultiplication, &EasyMultiplication::easyMultiplication,
                    M::MediumMultiplication, &MediumMultiplication::mediumMultiplication,
                    M::HardMultiplication, &HardMultiplication::hardMultiplication);
            break;
        case Operation::Division:
            CallFor(d, M::EasyDivision, &EasyDivision::easyDivision, M::MediumDivision,
                    &MediumDivision::mediumDivision, M::HardDivision, &HardDivision::hardDivision);
            break;
        // Mixed has generators of its own; no choice among the other four operations is made here.
        case Operation::Mixed:
            CallFor(d, M::EasyMixed, &EasyMixed::easyMixed, M::MediumMixed,
                    &MediumMixed::mediumMixed, M::HardMixed, &HardMixed::hardMixed);
            break;
    }
}

}  // namespace mathquiz
