#pragma once
// A picture made of flat, convex four-sided pieces (a piece with two corners at one
// point is a triangle), each corner given in fractions of its object's rectangle: the
// children's pictures, the progress grid's half discs and checks. Drawn after the
// object's own face, in the order of its pieces.

#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Geometry.h"

namespace platform {

class Shape : public Component {
  public:
    using Piece = std::array<Vec2, 4>;  // corners in order, (0, 0) top left, (1, 1) bottom right

    Color color{255, 255, 255, 255};
    std::vector<Piece> pieces;
    std::vector<Color> colors;  // piece i's colour where given, else `color`

    // Adds pieces in one colour.
    void Add(const std::vector<Piece>& more, Color in) {
        colors.resize(pieces.size(), color);
        for (const Piece& piece : more) {
            pieces.push_back(piece);
            colors.push_back(in);
        }
    }
    void Clear() {
        pieces.clear();
        colors.clear();
    }

    // A triangle as a piece.
    static Piece Triangle(Vec2 a, Vec2 b, Vec2 c) { return {a, b, c, c}; }
};

}  // namespace platform
