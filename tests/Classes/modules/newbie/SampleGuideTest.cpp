// The sample data's city guide, played whole: with the tutorial done and main quest 1002 waiting,
// entering the city starts "guide2"; the city's menu closes first, the round mask then stands
// over the bag button with its talk; a touch on the hole presses the bag (the role screen opens
// on the bag), the mask goes, the guide is saved as finished and its script ends.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "MapBehaviorManager.h"
#include "comm/EnterFrameManager.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "ProtoBufDataCache.h"
#include "modules/battle/mapAI/MapScriptSetup.h"
#include "modules/common/EnableTouch.h"
#include "modules/newbie/Guide8Mediator.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "support/WorldBox.h"

namespace {

using fightNS::NewBieManager;

fightNS::GameServerData* hub() { return fightNS::GameServerData::getInstance(); }
fightNS::PlayerMyself* me() { return hub()->getPlayerMyself(); }
NewBieManager* guide() { return NewBieManager::getInstance(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

tagMapSet townMap(int id) {
    tagMapSet m = tableRow<tagMapSet>(id);
    m.type = 0;
    return m;
}

class SampleGuideTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        EnterFrameManager::followDirector();
        saved_ = {me()->getLevel(), me()->getSceneId(), me()->m_mainQuestId, me()->m_mainQuestState};
        savedGuides_ = me()->m_guideSteps;
        savedOpened_ = {guide()->m_openedFuncs, guide()->m_openedActivities, guide()->m_openedSkills};
        auto& t = *fightNS::GameConfigData::getInstance();
        guides_ = std::make_unique<TableRows<tagNewBieSet>>(t.m_NewBieSet, sampleRows<tagNewBieSet>("NewBieSet"));
        talks_ = std::make_unique<TableRows<tagTalkList>>(t.m_TalkList, sampleRows<tagTalkList>("TalkList"));
        functions_ = std::make_unique<TableRows<tagUISet>>(t.m_UISet, sampleRows<tagUISet>("UISet"));
        maps_ = std::make_unique<TableRows<tagMapSet>>(t.m_MapSet, std::vector<tagMapSet>{townMap(kTown)});
        if (fightNS::IMapInterFace::loadDataCache == nullptr)
            fightNS::IMapInterFace::loadDataCache = new fightNS::LoadDataCache();
        fightNS::IMapInterFace::loadDataCache->getProtoBufDataCache()->clear();  // the sample scripts
        fightNS::installMapScriptServices();
        me()->setAttr(41, 12);
        me()->setSceneId(kTown);
        me()->addGuideInfo(1);  // the tutorial raid is behind the player
        hub()->inTown = true;
        hub()->newbieGuideOn = true;
        guide()->m_curGuideId = 0;
    }
    void TearDown() override {
        delete guide()->m_mapAI;
        guide()->m_mapAI = nullptr;
        guide()->m_curGuideId = 0;
        town()->releaseAll();
        fightNS::MainCityAniManager::getInstance()->clearAllMainCityAni();
        fightNS::EnableTouch::getInstance()->Enable();
        fightNS::IMapInterFace::loadDataCache->getProtoBufDataCache()->clear();
        me()->setAttr(41, saved_.level);
        me()->setSceneId(saved_.scene);
        me()->m_mainQuestId = saved_.quest;
        me()->m_mainQuestState = saved_.state;
        me()->m_guideSteps = savedGuides_;
        guide()->m_openedFuncs = savedOpened_[0];
        guide()->m_openedActivities = savedOpened_[1];
        guide()->m_openedSkills = savedOpened_[2];
        maps_.reset();
        functions_.reset();
        talks_.reset();
        guides_.reset();
        ScreenTest::TearDown();
    }
    fightNS::MainCityUIMediator* openCity() {
        auto* city = dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(0, true));
        EXPECT_NE(city, nullptr);
        if (city != nullptr) city->registerTarget(scene_);
        return city;
    }
    // Frames until `done` holds, at most three seconds of them.
    template <class Done>
    bool framesUntil(Done done) {
        for (int i = 0; i < 180 && !done(); ++i) frame();
        return done();
    }

    static constexpr int kTown = 1;
    struct {
        uint32_t level, scene;
        int32_t quest, state;
    } saved_{};
    std::set<uint32_t> savedGuides_;
    std::array<std::vector<int>, 3> savedOpened_;
    std::unique_ptr<TableRows<tagNewBieSet>> guides_;
    std::unique_ptr<TableRows<tagTalkList>> talks_;
    std::unique_ptr<TableRows<tagUISet>> functions_;
    std::unique_ptr<TableRows<tagMapSet>> maps_;
};

// Only main quest 1002 waiting starts the city guide: accepted, or another quest, starts none.
TEST_F(SampleGuideTest, OtherQuestsStartNoGuide) {
    ASSERT_NE(openCity(), nullptr);
    const struct {
        int quest, state;
    } cases[] = {{1001, 1}, {1002, 1}, {1003, 0}, {1003, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quest);
        me()->m_mainQuestId = c.quest;
        me()->m_mainQuestState = c.state;
        guide()->OnEnterGame();
        EXPECT_FALSE(guide()->isAIRun());
    }
}

TEST_F(SampleGuideTest, TheCityGuideMasksTheBagUntilItIsPressedThenIsSaved) {
    me()->m_mainQuestId = 1002;
    me()->m_mainQuestState = 0;
    fightNS::MainCityUIMediator* city = openCity();
    ASSERT_NE(city, nullptr);
    ASSERT_TRUE(city->getMainCityControl()->isButtonPanelOpen());
    guide()->OnEnterGame();
    ASSERT_TRUE(guide()->isAIRun());
    EXPECT_EQ(guide()->m_curGuideId, 2);

    // The bag's button wants the menu closed: it closes, then the mask comes over the button.
    ASSERT_TRUE(framesUntil([&] { return city->guides().layer != nullptr; }));
    EXPECT_FALSE(city->getMainCityControl()->isButtonPanelOpen());
    fightNS::GuideLayer* mask = city->guides().layer;
    cocos2d::Node* bag = city->getButtonMenu()->getRegisterNodeByName("button111");
    ASSERT_NE(bag, nullptr);
    const cocos2d::Vec2 corner = bag->convertToWorldSpace(cocos2d::Vec2::ZERO);
    EXPECT_FLOAT_EQ(mask->getObRect().origin.x, corner.x);
    EXPECT_FLOAT_EQ(mask->getObRect().origin.y, corner.y);
    auto* talk = dynamic_cast<fightNS::Guide8Mediator*>(town()->getMediator(63, false));
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->getText(), "打开背包看看");
    // The talk beside the bag is drawn whole, its line and its bubble on the screen.
    ASSERT_NE(talk->getView(), nullptr);
    const cocos2d::Rect screen(0, 0, 960, 640);
    EXPECT_TRUE(boxInside(worldBox(talk->getView()), screen));
    cocos2d::Node* line = talk->getView()->getRegisterNodeByName("label2");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(boxInside(worldBox(line), screen));
    EXPECT_TRUE(guide()->isAIRun());
    EXPECT_FALSE(guide()->isGuideFinished(2));

    // A touch on the hole reaches the bag's button (left of and above the menu's toggle, whose
    // corner meets the bag button's centre).
    tap(mask->getCentre().x - 15, mask->getCentre().y + 15);
    frames(3);
    auto* role = dynamic_cast<fightNS::PersonalEuipUIMediator*>(town()->getMediator(2, false));
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->rightPage(), fightNS::PersonalEuipUIMediator::kBagPage);
    EXPECT_EQ(city->guides().layer, nullptr);
    for (cocos2d::Node* child : scene_->getChildren()) EXPECT_NE(child->getLocalZOrder(), 20);
    EXPECT_TRUE(guide()->isGuideFinished(2));
    EXPECT_FALSE(guide()->isAIRun());
}

}  // namespace
