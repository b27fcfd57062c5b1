// The sample data set's rows behind the prompts and item popups, read from the build's
// sample_data as the client reads its tables: the stamina potions drawn with their gains, the
// VIP levels that the reset tips point to, the exchange store's goods and the functions the
// unlock prompt names.
#include <string>
#include <vector>

#include "PopupServerFixture.h"
#include "engine/Sprite.h"
#include "modules/common/ExchangeTipsMediator.h"
#include "modules/common/ResetManager.h"
#include "modules/common/StrengthPotionMediator.h"
#include "modules/common/UnlockFunctionTipsMediator.h"

namespace {

using fightNS::ResetManager;

class SamplePromptRows : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        auto& t = *fightNS::GameConfigData::getInstance();
        setRows(t.m_ItemAttrSet, sampleRows<tagItemAttrSet>("ItemAttrSet"));
        setRows(t.m_EquipAttrSet, sampleRows<tagEquipAttrSet>("EquipAttrSet"));
        setRows(t.m_MaChaiEquipSet, sampleRows<tagMaChaiEquipSet>("MaChaiEquipSet"));
        setRows(t.m_VIPSet, sampleRows<tagVIPSet>("VIPSet"));
        setRows(t.m_VIPResetSet, sampleRows<tagVIPResetSet>("VIPResetSet"));
        setRows(t.m_EquipExchangeSet, sampleRows<tagEquipExchangeSet>("EquipExchangeSet"));
        setRows(t.m_UISet, sampleRows<tagUISet>("UISet"));
        setRows(t.m_QuestSet, sampleRows<tagQuestSet>("QuestSet"));
        setRows(t.m_Chinese, {textRow(176, "Owned %d"), textRow(497, "Level %d"), textRow(496, "Quest %s")});
    }
};

// The popup's box spans x 230 to 730 and y 160 to 480; the potions stand at y 340, x 330, 480
// and 630, each a 40 x 40 square of its own colour (small red, middle green, large cyan) in
// the middle of its 64 x 64 quality frame beneath it (qualities 1, 2, 3: blue (0, 0, 200),
// purple (150, 0, 150), orange (230, 120, 0)), the frame showing 20 to 32 points out.
TEST_F(SamplePromptRows, PotionsAreDrawnWithTheirOwnIconsAndGains) {
    if (!drawing()) GTEST_SKIP() << "drawing switched off";
    auto* popup = dynamic_cast<fightNS::StrengthPotionMediator*>(townScreens()->getMediator(152, true));
    ASSERT_NE(popup, nullptr);
    popup->registerTarget(parent_);
    TMessage::getInstance()->sendMsg(914);
    frames(10);
    EXPECT_EQ(labelText(popup->getView()->getRegisterNodeByName("increment1")), "+30");
    EXPECT_EQ(labelText(popup->getView()->getRegisterNodeByName("increment2")), "+60");
    EXPECT_EQ(labelText(popup->getView()->getRegisterNodeByName("increment3")), "+120");
    ASSERT_TRUE(render());
    savePicture("sample_stamina_potions");
    struct Probe {
        float x, y;
        int r, g, b;
    };
    const Probe probes[] = {{330, 340, 255, 0, 0},   {480, 340, 0, 255, 0},   {630, 340, 0, 255, 255},
                            {315, 355, 255, 0, 0},   {645, 325, 0, 255, 255}, {304, 340, 0, 0, 200},
                            {454, 340, 150, 0, 150}, {604, 340, 230, 120, 0}, {630, 368, 230, 120, 0}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_TRUE(near(pixel(p.x, p.y), p.r, p.g, p.b));
    }
    // Outside the box the window stays black.
    EXPECT_TRUE(near(pixel(200, 340), 0, 0, 0));
}

// Allowances of the sample levels: relive (type 2) v, stamina purchases (8) 2v, automatic
// hunting (13) from level 3, pet actions (18) v, pet boss calls (19) v / 2; reset rows 1 to 10.
TEST_F(SamplePromptRows, ResetTipsPointToTheFirstSampleLevelThatGivesMore) {
    struct Case {
        int type, vip, next;
    };
    const Case cases[] = {
        {2, 0, 1}, {2, 3, 4}, {2, 10, 10},  // the top level: its own
        {8, 2, 3}, {13, 0, 3}, {13, 3, 3},  // a switch already on: its own
        {18, 5, 1},                         // its own counts as 0
        {19, 0, 2}, {25, 4, 4},             // no column: its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at VIP " << c.vip);
        setAttr(fightNS::ATTR_VIP_LEVEL, c.vip);
        EXPECT_EQ(ResetManager::getInstance()->getNextVipLevelByType(c.type), c.next);
    }
}

TEST_F(SamplePromptRows, ExchangeRowsShowTheirGoodsAndFragmentPrice) {
    struct Case {
        int id;
        const char* name;
        const char* count;
        const char* price;
        cocos2d::Color3B colour;
    };
    // Names coloured by quality: the box 0 green, the sword 3 orange, the henchman piece 1 (by
    // the henchmen's colours) cyan; the fragments' own name 3 orange.
    const Case cases[] = {{1, "宝箱", "x1", "x5", {0, 255, 42}},
                          {2, "青锋剑", "x1", "x20", {255, 144, 0}},
                          {3, "佣兵刀碎片", "x2", "x8", {0, 246, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* popup = dynamic_cast<fightNS::ExchangeTipsMediator*>(townScreens()->getMediator(195, true));
        ASSERT_NE(popup, nullptr);
        popup->registerTarget(parent_);
        popup->initData(c.id, 0);
        GUILayer* view = popup->getView();
        EXPECT_EQ(labelText(view->getRegisterNodeByName("txtItemName")), c.name);
        EXPECT_EQ(labelText(view->getRegisterNodeByName("txtNumber")), c.count);
        EXPECT_EQ(labelText(view->getRegisterNodeByName("txtNumber1")), c.price);
        EXPECT_EQ(labelText(view->getRegisterNodeByName("txtItemName1")), "神兵碎片");
        EXPECT_EQ(view->getRegisterNodeByName("txtItemName")->getColor(), c.colour);
        EXPECT_EQ(view->getRegisterNodeByName("txtItemName1")->getColor(), cocos2d::Color3B(255, 144, 0));
        EXPECT_EQ(labelText(view->getRegisterNodeByName("txtNumber3")), "Owned 0");
        townScreens()->releaseMediator(195);
    }
}

TEST_F(SamplePromptRows, UnlockPromptNamesTheSampleFunctionsLevelAndQuest) {
    struct Case {
        int function;
        const char* level;
        const char* quest;
    };
    const Case cases[] = {{9, "Level 10", ""}, {54, "Level 12", "Quest 初入江湖"}, {29, "Level 20", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        auto* prompt = dynamic_cast<fightNS::UnlockFunctionTipsMediator*>(townScreens()->getMediator(161, true));
        ASSERT_NE(prompt, nullptr);
        prompt->registerTarget(parent_);
        prompt->setUiFunction(c.function, kBlank);
        EXPECT_EQ(prompt->getLevelLabel()->getString(), c.level);
        EXPECT_EQ(prompt->getQuestLabel()->getString(), c.quest);
        townScreens()->releaseMediator(161);
    }
}

}  // namespace
