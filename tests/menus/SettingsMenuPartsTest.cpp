// The social links and the settings screen's animated element.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "menus/CommunicationButtons.h"
#include "menus/DestroyAnimationForSettingsMenu.h"
#include "platform/Engine.h"
#include "platform/Media.h"
#include "support/Screens.h"

namespace mathquiz {
namespace {

// Checks two small components on screens built inside the tests. Links are judged by the OpenUrl
// events they leave in the engine, which the helper collects in order, and the animated element by
// whether its object can still be found after a counted number of frames.
std::vector<std::string> OpenedAddresses(platform::Engine& engine) {
    std::vector<std::string> opened;
    // Taking the events also empties the queue, so a second call returns just the addresses opened
    // since the first.
    for (const platform::Event& event : engine.TakeEvents()) {
        if (event.kind == platform::Event::Kind::OpenUrl) {
            opened.push_back(event.value);
        }
    }
    return opened;
}

TEST(CommunicationButtons, OpensTheStoredAddressesElseTheNetworksStartPages) {
    platform::Engine engine({{"Settings", [](platform::Engine& e) {
                                  e.CreateObject("Links").AddComponent<CommunicationButtons>();
                              }}});
    test::OpenScreen(engine, "Settings");
    auto& links = *engine.Find("Links")->GetComponent<CommunicationButtons>();
    links.getInstagram();
    links.getTwitter();
    EXPECT_EQ(OpenedAddresses(engine),
              (std::vector<std::string>{"https://www.instagram.com/", "https://twitter.com/"}));

    engine.Settings().SetString("instagramUrl", "https://www.instagram.com/maker/");
    engine.Settings().SetString("twitterUrl", "https://twitter.com/maker");
    // The same component is used again without a reload, so it must read the settings at each
    // call.
    links.getInstagram();
    links.getTwitter();
    EXPECT_EQ(OpenedAddresses(engine), (std::vector<std::string>{"https://www.instagram.com/maker/",
                                                                 "https://twitter.com/maker"}));
}

TEST(DestroyAnimationForSettingsMenu, AnimatedObjectGoesOnceTheStateHasPlayedThrough) {
    platform::Engine engine({{"Settings", [](platform::Engine& e) {
                                  platform::GameObject& banner = e.CreateObject("Banner");
                                  banner.CreateChild("Banner Text");
                                  banner.AddComponent<platform::Animator>().AddBehaviour(
                                      "Show", std::make_unique<DestroyAnimationForSettingsMenu>());
                              }}});
    test::OpenScreen(engine, "Settings");
    auto& animator = *engine.Find("Banner")->GetComponent<platform::Animator>();
    // This state has no behaviour attached, so its 0.1 s must not remove the banner; the count
    // starts with "Show".
    animator.EnterState({"Other", 0.1f});
    animator.EnterState({"Show", 0.5f});
    // 29 frames are 0.483 s, just short of the state's 0.5 s. The two frames after the check make
    // 0.517 s.
    for (int frame = 0; frame < 29; ++frame) {
        engine.Frame(1 / 60.f);
    }
    EXPECT_NE(engine.Find("Banner"), nullptr);
    engine.Frame(1 / 60.f);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(engine.Find("Banner"), nullptr);
    // The child has to go together with its parent.
    EXPECT_EQ(engine.Find("Banner Text"), nullptr);
}

}  // namespace
}  // namespace mathquiz
