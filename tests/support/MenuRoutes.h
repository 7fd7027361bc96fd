/*
 * Holds a fixed table that pairs a play scene's name with the button names to press for it. It is
 * plain data: the caller starts at the main menu, presses the names in turn and compares the
 * screen reached with the one named.
 */
#pragma once
// The buttons that lead from the main menu to each of the 21 play scenes, pressed by
// their names, as a player or a script goes.

#include <string>
#include <vector>

namespace mathquiz::test {

struct MenuRoute {
    // The whole sequence picks the scene, since names recur: "Easy Button" ends seven routes.
    // Operation scenes take three presses, the others two.
    std::vector<std::string> presses;  // from the main menu, in order
    // Stored rather than built from the presses, because the wording differs: "Duel Button" then
    // "Easy Button" gives "EasyMathDuel".
    std::string screen;                // the play scene they lead to
};

inline const std::vector<MenuRoute>& PlaySceneRoutes() {
    // Built on the first call and shared by every file that includes this header, as a static
    // local of an inline function is one object.
    static const std::vector<MenuRoute> routes = {
        {{"Four Operations Button", "Addition Button", "Easy Button"}, "EasyAddition"},
        {{"Four Operations Button", "Addition Button", "Medium Button"}, "MediumAddition"},
        {{"Four Operations Button", "Addition Button", "Hard Button"}, "HardAddition"},
        {{"Four Operations Button", "Subtraction Button", "Easy Button"}, "EasySubtraction"},
        {{"Four Operations Button", "Subtraction Button", "Medium Button"}, "MediumSubtraction"},
        {{"Four Operations Button", "Subtraction Button", "Hard Button"}, "HardSubtraction"},
        {{"Four Operations Button", "Multiplication Button", "Easy Button"}, "EasyMultiplication"},
        {{"Four Operations Button", "Multiplication Button", "Medium Button"},
         "MediumMultiplication"},
        {{"Four Operations Button", "Multiplication Button", "Hard Button"}, "HardMultiplication"},
        {{"Four Operations Button", "Division Button", "Easy Button"}, "EasyDivision"},
        {{"Four Operations Button", "Division Button", "Medium Button"}, "MediumDivision"},
        {{"Four Operations Button", "Division Button", "Hard Button"}, "HardDivision"},
        {{"Mixed Button", "Easy Button"}, "EasyMixed"},
        {{"Mixed Button", "Medium Button"}, "MediumMixed"},
        {{"Mixed Button", "Hard Button"}, "HardMixed"},
        {{"Ten Seconds Button", "Easy Button"}, "Easy10Seconds"},
        {{"Ten Seconds Button", "Medium Button"}, "Medium10Seconds"},
        {{"Ten Seconds Button", "Hard Button"}, "Hard10Seconds"},
        {{"Duel Button", "Easy Button"}, "EasyMathDuel"},
        {{"Duel Button", "Medium Button"}, "MediumMathDuel"},
        {{"Duel Button", "Hard Button"}, "HardMathDuel"},
    };
    // The reference stays valid after the return because the table is static.
    return routes;
}

}  // namespace mathquiz::test
