#pragma once
// Which web addresses the game opens for its social links, on every front end.

#include <string>

namespace mathquiz::frontend {

// An address the browser may be asked to open: http:// or https:// (in any case),
// something after it, and no spaces or control characters anywhere.
bool IsBrowserAddress(const std::string& url);

}  // namespace mathquiz::frontend
