#pragma once
// What the headless driver reports, as JSON: the objects of the screen, the game
// state of a play scene field by field, and the events of the engine.

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/Engine.h"
#include "progress/Records.h"

namespace mathquiz::frontend {

#ifdef __EMSCRIPTEN__
// The browser's module holds one JSON type, the one its settings and records are read
// and written with: its state answers carry the same keys and values, in name order.
using Json = nlohmann::json;
#else
// Keys stay in the order they were written, so answers read as the protocol shows them.
using Json = nlohmann::ordered_json;
#endif

// A float as the shortest decimal that reads back as the same float (11.7, not
// 11.699999809265137).
double ShortestDecimal(float value);

// Every object of the active scene, then every kept-alive one, in tree order: name,
// shown (in hierarchy), rect (where it is drawn in the view, [x, y, w, h]), turn (180,
// in degrees) for what is drawn turned, text for labels and interactable for buttons.
Json ObjectsJson(const platform::Engine& engine);

// Every field of the scene's game state by its name, or null when the active scene
// holds no quiz controller (shown or not).
Json GameJson(const platform::Engine& engine);

// The practice round on the practice screen: its question, shape, answer, choices or
// typed entry, clock, counts and whether it is over; null on any other screen.
Json PracticeJson(const platform::Engine& engine);

// The records kept on the device: per scene name played, best, right, wrong (and for the
// duel scenes wins1, wins2, draws), and "history", the last games, newest first.
Json RecordsJson(const mathquiz::Records& records);

Json EventJson(const platform::Event& event);
Json EventsJson(const std::vector<platform::Event>& events);

// The answer to a state query, the same from the headless driver and the browser's
// test hook: scene, index, time scale, time, the view's size in units, objects, the game
// state on a play scene,
// the records, and the events given (those since the last query).
Json StateAnswer(const platform::Engine& engine, const std::vector<platform::Event>& events);

}  // namespace mathquiz::frontend
