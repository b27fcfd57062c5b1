#include <gtest/gtest.h>

#include "engine/Node.h"
#include "inc/GUINode.h"
#include "support/ScreenFixture.h"

namespace {

// A sample effect laid over a screen's rows: once its timeline has played, its panel is gone
// and the rows under it show again.
struct EffectCase {
    const char* layout;
    const char* rootClass;
    const char* sequence;
    float seconds;  // the timeline's length
};

class SampleEffectEndsTest : public ScreenTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(SampleEffectEndsTest, ThePanelIsHiddenOnceTheTimelineHasPlayed) {
    const EffectCase& c = GetParam();
    auto* effect = new GUINode();
    effect->loadCCBI(c.layout, c.rootClass);
    scene_->addChild(effect);
    effect->release();
    ASSERT_FALSE(effect->getChildren().empty());
    cocos2d::Node* panel = effect->getChildren().front();
    effect->playAnimation(c.sequence);
    frame();
    EXPECT_TRUE(panel->isVisible());
    frames(static_cast<int>(c.seconds * 60) + 6);
    EXPECT_FALSE(panel->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Effects, SampleEffectEndsTest,
    ::testing::Values(EffectCase{"ui/EquipStrengthen/EquipGUINode01.ccbi", "KitNode", "disappear", 1.0f},
                      EffectCase{"ui/EquipStrengthen/EquipGUINode02.ccbi", "GUINode", "successfulAnim", 0.5f}),
    [](const ::testing::TestParamInfo<EffectCase>& info) {
        return std::string(info.param.sequence);
    });

}  // namespace
