/*
 * Checks that leaving by the back key builds the scene registered under the given id and shows it
 * from the next frame. One stub layer leaves for Checkup when the key is pressed, and another
 * stands in the registered scene so that its class name proves the switch. The key has to be off
 * at once, before the old scene is replaced.
 */
#include <memory>

#include "game/phases/frame/back_key.h"
#include "game_fixture.h"

namespace test {
namespace {

class CheckupStub : public engine::Layer {
public:
    const char* className() const override { return "CheckupStub"; }
};

std::unique_ptr<engine::Scene> newCheckup() {
    auto scene = std::make_unique<engine::Scene>();
    scene->addChild(std::make_unique<CheckupStub>());
    return scene;
}

class ZoomStub : public engine::Layer {
public:
    const char* className() const override { return "ZoomStub"; }
    void keyBackClicked() override { game::leaveByBackKey(*this, game::SceneId::Checkup); }
};

using BackKeyTest = GameFixture;

TEST_F(BackKeyTest, AZoomViewsBackKeyBuildsTheSceneItNamesAndSwitchesItselfOff) {
    game::registerScene(game::SceneId::Checkup, newCheckup);
    ZoomStub* zoom = run(std::make_unique<ZoomStub>());
    zoom->setKeypadEnabled(true);
    backKey();
    EXPECT_FALSE(zoom->isKeypadEnabled());
    backKey();  // a second press in the same frame finds the key off
    frames(1);
    EXPECT_STREQ(director().runningScene()->children().front()->className(), "CheckupStub");
    EXPECT_TRUE(audio.calls.empty());  // sound effects go on
}

}  // namespace
}  // namespace test
