#include "frontend/headless/HeadlessDriver.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "scenes/SceneList.h"

namespace mathquiz::frontend {

int RunHeadless(const Options& options, std::istream& in, std::ostream& out) {
    if (options.seed) {
        platform::SeedRandom(*options.seed);
    }
    platform::Engine engine(scenes::BuildList());
    engine.LoadSceneNow(scenes::kMainMenu);
    std::string line;
    while (std::getline(in, line)) {
        const auto command = nlohmann::json::parse(line, nullptr, false);
        if (command.is_object() && command.value("cmd", "") == "quit") {
            break;
        }
        out << nlohmann::json{{"ok", false}, {"error", "unknown command"}}.dump() << '\n';
    }
    return 0;
}

}  // namespace mathquiz::frontend
