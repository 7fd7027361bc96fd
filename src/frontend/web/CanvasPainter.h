#pragma once
// The browser's sink of the scene walk: its text measure asks the page's canvas, and
// its painter hands a frame's draw commands to the page in one call, as a flat array
// of floats with the texts beside them.

#include <string>
#include <string_view>
#include <vector>

#include "frontend/common/DrawList.h"
#include "frontend/common/SceneWalk.h"

namespace mathquiz::web {

class CanvasMeasure : public frontend::TextMeasure {
  public:
    float LineHeight(int pixelHeight, bool bold) override;
    float Width(std::string_view text, int pixelHeight, bool bold) override;
};

class CanvasPainter {
  public:
    void Paint(const frontend::DrawList& list);

  private:
    std::vector<float> commands_;
    std::string texts_;
};

}  // namespace mathquiz::web
