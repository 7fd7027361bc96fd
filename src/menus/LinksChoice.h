#pragma once
// The settings screen's switch for the "Follow us" links, for parents who would rather a
// child were not sent to a social network. The links show until it is used, as they
// always did; "Hide" keeps them out of sight in this run and the next ones, "Show"
// brings them back. Every frame the switch in effect is white and the other dark grey,
// like the other switches, and the links follow the setting. A change goes through the
// grown-up's gate where the screen has one, so a child can neither bring the links back
// nor hide them by chance; pressing the side already in effect asks nothing.
//
// Touches: the setting "hideSocialLinks" (1 hides the links, anything else shows them),
// the two buttons' colour blocks (the normal colour only), the links' object and the gate.

#include "menus/GrownUpGate.h"
#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/GameObject.h"

namespace mathquiz {

inline constexpr const char* kHideLinksKey = "hideSocialLinks";

class LinksChoice : public platform::Component {
  public:
    platform::Button* ShowButton = nullptr;  // shows the links
    platform::Button* HideButton = nullptr;  // hides them
    platform::GameObject* links = nullptr;   // the "Follow us" heading and its two buttons
    GrownUpGate* gate = nullptr;             // asked before the setting changes

    void Awake() override { Refresh(); }
    void Update(float /*dt*/) override { Refresh(); }

    void ShowLinks();
    void HideLinks();
    bool hidden() const;

  private:
    void Refresh();
    void Choose(bool hide);
};

}  // namespace mathquiz
