// The main-city interface (town screen 0) over its sample layout: the notice icon by the server's
// age, the virtual stick and the stamina screens it builds, the visibility presets of the
// unlock nodes, showing it again, its clicks by the function table's names and by the layout's
// selectors, the locked shop, the guide clean-up, the button menu through the animation queue,
// the level-up window and the listeners it leaves behind.
#include <gtest/gtest.h>

#include "game/RedPacketShow.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/tower/ui/shop/StrengthRechargeMediator.h"
#include "modules/tower/ui/activitiesUI/TeamCopyMCInvitaion.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../active/ActivityMarks.h"
#include "../../common/KitSounds.h"
#include "../../common/LocalPosts.h"
#include "AttrIdDefine.h"
#include "EquipBetterNotify.pb.h"
#include "NoticeTextNotify.pb.h"
#include "PowerPotionNumNotify.pb.h"
#include "VipOnlineTimeNotify.pb.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/ItemSuggestManage.h"
#include "modules/tower/ui/mainCityUI/EquipRecommendMediator.h"
#include "game/VipDataManage.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/ui/ZhuanzhuanLayer1.h"
#include "modules/common/WaitUtil.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/RecordingLayerMediator.h"
#include "modules/tower/effect/NumberEffect.h"
#include "modules/common/StrengthPotionMediator.h"
#include "modules/common/UnlockFunctionTipsMediator.h"
#include "modules/common/VirtualControlMediator.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/mainCityUI/MainCityButtons.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/competitionFightCap/CompetitionNotifyMVC.h"
#include "modules/tower/ui/MercenaryEx/MercenaryListEx.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"
#include "modules/tower/ui/social/EmailDataCgiManage.h"
#include "modules/tower/ui/systemSetting/SystemSettingUIMediator.h"
#include "modules/tower/ui/task/TaskMediator.h"
#include "modules/tower/ui/worldMap/WorldMapMVC.h"
#include "support/ScreenFixture.h"
#include "support/NoTownOpenings.h"
#include "support/TableRows.h"

namespace {

using fightNS::MainCityUIController;
using fightNS::MainCityUIMediator;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

constexpr uint64_t kDayMs = 86400ull * 1000ull;

tagFormulaConstantSet noticeDays(float days) {
    tagFormulaConstantSet c = tableRow<tagFormulaConstantSet>(27);
    std::memcpy(&c.value2, &days, sizeof(days));
    return c;
}
tagChinese text(int id, const char* value) {
    tagChinese t = tableRow<tagChinese>(id);
    std::strncpy(t.text, value, sizeof(t.text) - 1);
    return t;
}
tagUISet function(int id, int level) {
    tagUISet u = tableRow<tagUISet>(id);
    u.openLevel = level;
    return u;
}

class MainCityMVCTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        me()->setAttr(fightNS::ATTR_LEVEL, 20);
        me()->m_mainQuestId = 0;
        me()->m_mainQuestState = 0;
        me()->setRaidFail(false);
        fightNS::GameServerData::getInstance()->inTown = true;
        fightNS::GameServerData::getInstance()->hideCityRoles = false;
        auto* t = fightNS::GameConfigData::getInstance();
        texts_ = std::make_unique<TableRows<tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{text(49, "Shop locked"), text(78, "Trading closed"), text(112, "No carnival")});
    }
    void TearDown() override {
        town()->releaseAll();
        fightNS::MainCityAniManager::getInstance()->clearAllMainCityAni();
        fightNS::GameServerData::getInstance()->hideCityRoles = false;
        if (fightNS::buttonInfo* notice = fightNS::getButtonInfo(27)) notice->icon = "Notice.png";
        ServerTool::getInstance()->m_serverOpenTime = 0;
        me()->setRaidFail(false);
        functions_.reset();
        texts_.reset();
        ScreenTest::TearDown();
    }
    MainCityUIMediator* open() {
        city_ = dynamic_cast<MainCityUIMediator*>(town()->getMediator(0, true));
        EXPECT_NE(city_, nullptr);
        if (city_ != nullptr) city_->registerTarget(scene_);
        return city_;
    }
    static std::string floatingText() {
        GUINode* notice = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
        auto* desc = notice != nullptr ? dynamic_cast<cocos2d::Label*>(notice->getRegisterNodeByName("desc")) : nullptr;
        return desc != nullptr && notice->isVisible() ? desc->getString() : "";
    }
    MainCityUIController* control() const { return city_ != nullptr ? city_->getMainCityControl() : nullptr; }
    void openFunctions(std::vector<tagUISet> rows) {
        functions_.reset();
        functions_ = std::make_unique<TableRows<tagUISet>>(fightNS::GameConfigData::getInstance()->m_UISet, rows);
    }
    // The town screens standing now, by number.
    static std::vector<unsigned> standing() {
        std::vector<unsigned> out;
        for (unsigned id = 1; id <= 214; ++id)
            if (town()->getMediator(id, false) != nullptr) out.push_back(id);
        return out;
    }

    MainCityUIMediator* city_ = nullptr;
    NoTownOpenings noOpenings_;  // the functions a case opens are its own
    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::unique_ptr<TableRows<tagUISet>> functions_;
};

// Day numbers are whole days of server time; the opening day is the opening time in whole
// days, taken unsigned.
TEST_F(MainCityMVCTest, TheNoticeIconKeepsItsOpeningLookForTheConstantsDays) {
    const struct {
        const char* what;
        int openTime;
        uint64_t nowMs;
        float days;
        const char* icon;
    } cases[] = {
        {"day 2 of 3", 0, 2 * kDayMs + 5000, 3.0f, "Notice.png"},
        {"day 3 of 3", 0, 3 * kDayMs, 3.0f, "Notice1.png"},
        {"opened on day 10 at 100 s, now day 12", 864100, 12 * kDayMs + 1000, 3.0f, "Notice.png"},
        {"opened on day 10, now day 13", 864100, 13 * kDayMs, 3.0f, "Notice1.png"},
        {"2.9 days count as 2", 0, 2 * kDayMs, 2.9f, "Notice1.png"},
        // -86400 read unsigned is day 49709: every day before it keeps the opening look.
        {"an opening time below zero", -86400, 13 * kDayMs, 3.0f, "Notice.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TableRows<tagFormulaConstantSet> constants(fightNS::GameConfigData::getInstance()->m_FormulaConstant,
                                                   {noticeDays(c.days)});
        ServerTool::getInstance()->m_serverOpenTime = c.openTime;
        clock_.set(c.nowMs);
        fightNS::getButtonInfo(27)->icon = "none";
        MainCityUIMediator built;
        EXPECT_EQ(fightNS::getButtonInfo(27)->icon, c.icon);
    }
}

TEST_F(MainCityMVCTest, TheViewIsTheLayoutWithItsStickAndTheKeptStaminaScreens) {
    ASSERT_NE(open(), nullptr);
    GUILayer* main = city_->getView();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getParent(), scene_);
    EXPECT_NE(main->getRegisterNodeByName("plus3"), nullptr);  // the interface's own layout
    EXPECT_NE(city_->getButtonMenu(), nullptr);
    ASSERT_NE(city_->getButtonMenu()->getRegisterNodeByName("hideBtn"), nullptr);  // the menu's layout read into it
    EXPECT_TRUE(city_->isVisiable());
    EXPECT_EQ(city_->getMidNode(), main->getRegisterNodeByName("midNode"));
    EXPECT_FALSE(main->getRegisterNodeByName("chatBtn")->isVisible());
    ASSERT_NE(city_->getVirtualControl(), nullptr);
    EXPECT_EQ(city_->getVirtualControl()->getTargetView(), main->getRegisterNodeByName("vsControler"));
    ASSERT_NE(city_->getVirtualControl()->getHub(), nullptr);
    // The stamina screens stand hidden on the interface's target, over everything of it.
    auto* purchase = dynamic_cast<fightNS::StrengthRechargeMediator*>(town()->getMediator(96, false));
    auto* potions = dynamic_cast<fightNS::StrengthPotionMediator*>(town()->getMediator(152, false));
    ASSERT_NE(purchase, nullptr);
    ASSERT_NE(potions, nullptr);
    EXPECT_EQ(purchase->getTarget(), scene_);
    EXPECT_EQ(potions->getTarget(), scene_);
    EXPECT_EQ(purchase->getView()->getLocalZOrder(), 1000);
    EXPECT_EQ(potions->getView()->getLocalZOrder(), 1000);
    EXPECT_FALSE(purchase->isVisiable());
    EXPECT_FALSE(potions->isVisiable());
}

TEST_F(MainCityMVCTest, WithTheCityRolesHiddenThereIsNoStick) {
    fightNS::GameServerData::getInstance()->hideCityRoles = true;
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(city_->getVirtualControl(), nullptr);
    EXPECT_NE(town()->getMediator(96, false), nullptr);  // the rest is built as usual
    EXPECT_NE(city_->getPanel(), nullptr);
}

TEST_F(MainCityMVCTest, ThePresetsShowTheirUnlockNodes) {
    ASSERT_NE(open(), nullptr);
    // Plain functions: a member-pointer call here lost the test's own `this` in the sanitized build.
    using Preset = void (*)(MainCityUIMediator*);
    const char* nodes[9] = {"effectNode1", "effectNode2", "effectNode3", "effectNode4", "effectNode5",
                            "effectNode6", "effectNode7", "FrameNode",   "bagNode"};
    const struct {
        const char* what;
        Preset preset;
        const char* shown;  // one digit per node above
    } cases[] = {
        {"normal", [](MainCityUIMediator* m) { m->SetNewFuncAniNodeStateForNormal(); }, "110000001"},
        {"skill", [](MainCityUIMediator* m) { m->SetNewSkillAniNodeState(); }, "001000001"},
        {"level reward", [](MainCityUIMediator* m) { m->SetNewFuncAniNodeStateForLevelReward1(); }, "001000010"},
        {"up 1", [](MainCityUIMediator* m) { m->SetNewFuncAniNodeStateForUp1(); }, "001000001"},
        {"up 2", [](MainCityUIMediator* m) { m->SetNewFuncAniNodeStateForUp2(); }, "000100001"},
        {"up 3", [](MainCityUIMediator* m) { m->SetNewFuncAniNodeStateForUp3(); }, "000010001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Start from the opposite of what the preset wants, so every node has to change.
        for (int i = 0; i < 9; ++i) city_->node(nodes[i])->setVisible(c.shown[i] == '0');
        c.preset(city_);
        std::string got;
        for (int i = 0; i < 9; ++i) got += city_->node(nodes[i])->isVisible() ? '1' : '0';
        EXPECT_EQ(got, c.shown);
    }
}

TEST_F(MainCityMVCTest, ShowingItAgainClearsARaidFailureHidingDoesNot) {
    ASSERT_NE(open(), nullptr);
    me()->setRaidFail(true);
    city_->setVisible(false);
    EXPECT_FALSE(city_->isVisiable());
    EXPECT_TRUE(me()->isRaidFail());
    city_->setVisible(true);
    EXPECT_TRUE(city_->isVisiable());
    EXPECT_FALSE(me()->isRaidFail());
}

// Each click opens its town screen on the interface's target with its sound and post.
TEST_F(MainCityMVCTest, ClicksOpenTheirScreensWithTheirSoundsAndPosts) {
    openFunctions({function(16, 1)});
    ASSERT_NE(open(), nullptr);
    KitSounds sounds(build_);
    sounds.give(21, "fx/kill");  // the mail's own sound
    PowerPotionNumNotify none;  // an empty bag of stamina potions
    none.set_result(0);
    none.set_big_bottle(0);
    none.set_mid_bottle(0);
    none.set_min_bottle(0);
    none.set_count(0);
    ServerTool::getInstance()->sendMsg(391, &none);
    const struct {
        const char* handler;
        std::vector<unsigned> screens;  // opened by the click
        const char* sound;              // null: none of the three
        int post;                       // 0: none
        int plays = 1;                  // times the sound starts
    } cases[] = {
        {"onBagClick", {2}, "fx/tap", 0},
        {"onHeadClick", {2}, "fx/tap", 0},
        {"onMercenaryClick", {}, nullptr, 0},
        {"onGangClick", {}, "fx/tap", 0},
        {"onLoudSpeakerClick", {}, "fx/tap", 0},
        {"onGetCoinClick", {}, "fx/tap", 0},
        {"onPlusClick", {}, nullptr, 913},  // no stamina potions: the purchase
        {"onInviteClick", {}, nullptr, 0},  // no invitation held
        {"onSetUpClick", {26}, "fx/switch", 0},
        {"onTaskClick", {38}, "fx/tap", 332},
        {"onSkillBtn", {22}, "fx/tap", 306},
        {"onRankingClick", {188}, "fx/tap", 376},
        {"onShiClick", {70}, "fx/tap", 343},
        {"onDragonClick", {37}, "fx/tap", 333},  // shown: it asks for its lit points
        {"onFriendBtn", {129}, "fx/tap", 0},
        {"onArenaClick", {69}, "fx/tap", 0},
        {"onPackageClick", {68}, "fx/tap", 0},
        {"onNoticeClick", {100}, "fx/tap", 0},
        {"onYuekaClick", {100}, "fx/tap", 0},
        {"onFirstClick", {153}, "fx/tap", 0},
        {"onBossClick", {167}, "fx/tap", 0},
        {"onWujintiaozhanClick", {178}, "fx/tap", 0},
        {"onPetClick", {198}, "fx/tap", 0},
        {"onLevelPackageClick", {133}, "fx/tap", 0},
        {"onActivitiesClick", {28}, "fx/tap", 0, 2},  // the hub's first pick taps too
        {"onStrengthenIconClick", {18}, "fx/tap", 0},
        {"onHuntingClick", {24, 25}, "fx/tap", 0},
        {"onShopBtn", {49}, "fx/tap", 0},
        {"onRechargeClick", {43}, "fx/tap", 0},
        {"onMailClick", {16}, "fx/kill", 0},
        {"onStrongClick", {54}, nullptr, 0},
        {"onCompClick", {144}, nullptr, 363},
        {"onWorldMapClick", {11}, "fx/tap", 305},
    };
    const std::vector<unsigned> before = standing();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        sounds.clear();
        LocalPosts posts({306, 332, 333, 343, 363, 376, 305, 913, 914});
        ASSERT_TRUE(control()->onCityClick(c.handler, nullptr));
        for (unsigned id : c.screens) {
            CMediator* screen = town()->getMediator(id, false);
            ASSERT_NE(screen, nullptr) << id;
            EXPECT_EQ(screen->getTarget(), scene_) << id;
        }
        EXPECT_EQ(sounds.started("fx/tap") + sounds.started("fx/switch") + sounds.started("fx/kill"), c.sound != nullptr ? c.plays : 0);
        if (c.sound != nullptr) { EXPECT_EQ(sounds.started(c.sound), c.plays); }
        EXPECT_EQ(posts.all().size(), c.post != 0 ? 1u : 0u);
        if (c.post != 0) { EXPECT_EQ(posts.of(c.post).size(), 1u); }
        for (unsigned id : standing())
            if (std::find(before.begin(), before.end(), id) == before.end()) town()->releaseMediator(id);
        if (!city_->isVisiable()) city_->setVisible(true);  // the role screen hid it
    }
    EXPECT_EQ(fightNS::GangManager::getInstance()->getLayerParent(), scene_);
    fightNS::GangManager::getInstance()->setLayerParent(nullptr);
    EXPECT_FALSE(control()->onCityClick("onNothingClick", nullptr));
}

// The notices are set up before they show, from either of their buttons: on the city's node,
// the header filled from the player, waiting for the activity files, shown; the invitation gets
// the first invitation the player holds, and nothing opens without one.
TEST_F(MainCityMVCTest, TheNoticesAndTheInvitationAreSetUpBeforeTheyShow) {
    ASSERT_NE(open(), nullptr);
    for (const char* handler : {"onNoticeClick", "onYuekaClick"}) {
        SCOPED_TRACE(handler);
        ASSERT_TRUE(control()->onCityClick(handler, nullptr));
        auto* notices = dynamic_cast<fightNS::ActivityAnnouncementContainerMediator*>(town()->getMediator(100, false));
        ASSERT_NE(notices, nullptr);
        EXPECT_EQ(notices->getTarget(), scene_);
        EXPECT_TRUE(notices->isVisiable());
        auto* phy = dynamic_cast<cocos2d::Label*>(notices->node("phy"));
        ASSERT_NE(phy, nullptr);
        EXPECT_NE(phy->getString().find('/'), std::string::npos) << "the header was filled";
        EXPECT_NE(fightNS::WaitUtil::_layer, nullptr) << "the list waits for the activity files";
        town()->releaseMediator(100);
        fightNS::WaitUtil::stopWaiting();
    }
    me()->m_invitations.clear();
    ASSERT_TRUE(control()->onCityClick("onInviteClick", nullptr));
    EXPECT_EQ(town()->getMediator(190, false), nullptr) << "no invitation";
    fightNS::_TeamInvitePlayer first, second;
    first.id = 7;
    first.roomId = 90000000001ull;
    first.name = "Mira";
    second.id = 8;
    second.name = "Olen";
    me()->m_invitations = {first, second};
    ASSERT_TRUE(control()->onCityClick("onInviteClick", nullptr));
    auto* invite = dynamic_cast<fightNS::TeamCopyMCInvitationMediator*>(town()->getMediator(190, false));
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->getTarget(), scene_);
    EXPECT_EQ(invite->getTeamCopyId(), 7);
    EXPECT_EQ(invite->getRoomId(), 90000000001ull);
    auto* inviter = dynamic_cast<cocos2d::Label*>(invite->node("name"));
    ASSERT_NE(inviter, nullptr);
    EXPECT_EQ(inviter->getString(), "Mira");
    town()->releaseMediator(190);
    me()->m_invitations.clear();
}

// A screen that its own close only hid (it stays registered) comes back at the next press of
// its button.
TEST_F(MainCityMVCTest, AScreenItsCloseHidIsShownAgainByItsButton) {
    ASSERT_NE(open(), nullptr);
    const struct {
        const char* handler;
        unsigned screen;
        void (*hide)(CMediator*);
    } cases[] = {
        {"onSetUpClick", 26, [](CMediator* m) { static_cast<fightNS::SystemSettingUIMediator*>(m)->setVisible(false); }},
        {"onTaskClick", 38, [](CMediator* m) { static_cast<fightNS::TaskMediator*>(m)->setVisible(false); }},
        {"onWorldMapClick", 11, [](CMediator* m) { static_cast<fightNS::WorldMapMediator*>(m)->setVisible(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        ASSERT_TRUE(control()->onCityClick(c.handler, nullptr));
        CMediator* screen = town()->getMediator(c.screen, false);
        ASSERT_NE(screen, nullptr);
        frames(20);
        c.hide(screen);
        frames(20);  // the closing effect ends hidden
        ASSERT_FALSE(screen->isVisiable());
        ASSERT_TRUE(control()->onCityClick(c.handler, nullptr));
        EXPECT_EQ(town()->getMediator(c.screen, false), screen);
        EXPECT_TRUE(screen->isVisiable());
        town()->releaseMediator(c.screen);
    }
}

// The layout's selectors reach their handlers: the bag and the head open the role screen on
// its own view and hide the interface; the renamed selectors land on the right handler.
TEST_F(MainCityMVCTest, TheLayoutsSelectorsReachTheirHandlers) {
    ASSERT_NE(open(), nullptr);
    TEventDispathcher* main = city_->getView()->getDispatcher();
    const struct {
        const char* selector;
        unsigned screen;
        int page;  // the role screen's right page, or 0 for another screen
    } cases[] = {
        {"onEmailClick", 16, 0},     {"onClickbutton211", 188, 0}, {"onWuClick", 178, 0},
        {"onPackgeClick", 68, 0},    {"onLevelPackageClick", 133, 0}, {"onStrongClick", 54, 0},
        {"onHeadClick", 2, fightNS::PersonalEuipUIMediator::kInfoPage},     {"onRechargeClick", 43, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        main->dispatchEventWith(c.selector);
        CMediator* screen = town()->getMediator(c.screen, false);
        ASSERT_NE(screen, nullptr);
        if (c.page != 0) {
            auto* role = dynamic_cast<fightNS::PersonalEuipUIMediator*>(screen);
            ASSERT_NE(role, nullptr);
            EXPECT_EQ(role->rightPage(), c.page);
            EXPECT_TRUE(role->isVisiable());
            EXPECT_FALSE(city_->isVisiable());
            city_->setVisible(true);
        }
        town()->releaseMediator(c.screen);
    }
    control()->onBagClick(nullptr);
    auto* role = dynamic_cast<fightNS::PersonalEuipUIMediator*>(town()->getMediator(2, false));
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->rightPage(), fightNS::PersonalEuipUIMediator::kBagPage);
    EXPECT_TRUE(role->isVisiable());
    EXPECT_FALSE(city_->isVisiable());
}

TEST_F(MainCityMVCTest, ALockedShopShowsTheNoticeBoxAndTradingOnlyItsTip) {
    openFunctions({function(16, 30)});  // opens at level 30, the player is 20
    ASSERT_NE(open(), nullptr);
    control()->onShopBtn(nullptr);
    EXPECT_EQ(town()->getMediator(49, false), nullptr);
    auto* box = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTarget(), scene_);
    ASSERT_TRUE(box->isVisiable());
    auto* desc = dynamic_cast<cocos2d::Label*>(findByName(scene_, "desc"));
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->getString(), "Shop locked");
    // Its confirm button closes it.
    TEventDispathcher* boxEvents = nullptr;
    for (cocos2d::Node* n = desc; n != nullptr && boxEvents == nullptr; n = n->getParent())
        if (auto* layer = dynamic_cast<GUILayer*>(n)) boxEvents = layer->getDispatcher();
    ASSERT_NE(boxEvents, nullptr);
    boxEvents->dispatchEventWith("onCertainClick");
    EXPECT_EQ(town()->getMediator(42, false), nullptr);
    // Trading and the closed carnival only float their texts; no sound for trading.
    KitSounds sounds(build_);
    const struct {
        const char* handler;
        const char* text;
        int taps;
    } tips[] = {{"onJiaoyiClick", "Trading closed", 0}, {"onKuanghuanClick", "No carnival", 1}};
    for (const auto& c : tips) {
        SCOPED_TRACE(c.handler);
        sounds.clear();
        const std::vector<unsigned> before = standing();
        ASSERT_TRUE(control()->onCityClick(c.handler, nullptr));
        EXPECT_EQ(floatingText(), c.text);
        EXPECT_EQ(sounds.started("fx/tap"), c.taps);
        EXPECT_EQ(standing(), before);
    }
}

// The henchmen button adds the list layer at the middle of the screen, the open carnival its
// lottery layer, both to the interface's target.
TEST_F(MainCityMVCTest, TheHenchmenAndTheOpenCarnivalAddTheirLayersToTheTarget) {
    ASSERT_NE(open(), nullptr);
    auto count = [this](auto* kind) {
        std::vector<cocos2d::Node*> found;
        for (cocos2d::Node* child : scene_->getChildren())
            if (dynamic_cast<decltype(kind)>(child) != nullptr) found.push_back(child);
        return found;
    };
    fightNS::ActivityHelper::getInstance()->hasCarnivalConfig = true;
    ASSERT_TRUE(control()->onCityClick("onKuanghuanClick", nullptr));
    fightNS::ActivityHelper::getInstance()->hasCarnivalConfig = false;
    EXPECT_EQ(count(static_cast<fightNS::ZhuanzhuanLayer1*>(nullptr)).size(), 1u);
    EXPECT_EQ(floatingText(), "");
    ASSERT_TRUE(control()->onCityClick("onMercenaryClick", nullptr));
    const std::vector<cocos2d::Node*> lists = count(static_cast<fightNS::MercenaryListEx*>(nullptr));
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->getPosition(), cocos2d::Vec2(480, 320));
}

TEST_F(MainCityMVCTest, TheGuideCleanUpTellsOnlyTheFirstListenerAndOnlyWhenAMaskWent) {
    ASSERT_NE(open(), nullptr);
    struct Ear {
        int heard = 0;
        void on(TEvent*) { ++heard; }
    } first, second;
    TEventHandle<Ear> a(&first, &Ear::on), b(&second, &Ear::on);
    TMessage::getInstance()->listenMsg(918, a);
    TMessage::getInstance()->listenMsg(918, b);
    control()->onDragonClick(nullptr);  // no mask up: nothing
    EXPECT_EQ(first.heard + second.heard, 0);
    fightNS::GuideLayer* mask = fightNS::GuideLayer::create();
    scene_->addChild(mask);
    city_->guides().layer.hold(mask);
    town()->releaseMediator(37);
    control()->onDragonClick(nullptr);
    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(second.heard, 0);
    EXPECT_EQ(city_->guides().layer, nullptr);
    const auto& left = scene_->getChildren();
    EXPECT_EQ(std::find(left.begin(), left.end(), static_cast<cocos2d::Node*>(mask)), left.end());
    // Handlers without the clean-up leave a mask alone.
    fightNS::GuideLayer* kept = fightNS::GuideLayer::create();
    scene_->addChild(kept);
    city_->guides().layer.hold(kept);
    control()->onPetClick(nullptr);
    EXPECT_EQ(city_->guides().layer, kept);
    EXPECT_EQ(first.heard, 1);
    TMessage::getInstance()->removeMsg(918, a);
    TMessage::getInstance()->removeMsg(918, b);
}

// The menu opens and closes only through the animation queue; the end of one of its timelines
// moves the queue on.
TEST_F(MainCityMVCTest, TheMenuTogglesThroughTheAnimationQueue) {
    ASSERT_NE(open(), nullptr);
    fightNS::MainCityAniManager* queue = fightNS::MainCityAniManager::getInstance();
    EXPECT_TRUE(control()->isButtonPanelOpen());
    // Something already queued keeps the toggle waiting.
    queue->addMainCityAni([](unsigned long long, int) {}, 0, 7, nullptr, 0, 100, true);
    TEventDispathcher* menuEvents = city_->getButtonMenu()->getDispatcher();
    menuEvents->dispatchEventWith("onHideBtn");
    EXPECT_TRUE(control()->isButtonPanelOpen());
    EXPECT_TRUE(queue->isAniExist(1000001, &fightNS::StartHideBtn,
                                  reinterpret_cast<uintptr_t>(control()), nullptr, 0, true));
    // The first entry's timeline ends on the main layer: the toggle starts.
    city_->getView()->getDispatcher()->dispatchEventWith(2000001);
    EXPECT_FALSE(control()->isButtonPanelOpen());
    // The menu's "Close" ends: the queue empties; the next press opens it again.
    menuEvents->dispatchEventWith(2000001);
    EXPECT_EQ(queue->getCurrentAniState(), 0);
    menuEvents->dispatchEventWith("onHideBtn");
    EXPECT_TRUE(control()->isButtonPanelOpen());
}

// The toggle's entry waits behind everything of its own priority 100 already queued and goes
// ahead of a waiting entry of lower priority.
int g_started[2];
void startEqual(unsigned long long, int) { ++g_started[0]; }
void startLower(unsigned long long, int) { ++g_started[1]; }

TEST_F(MainCityMVCTest, TheMenuToggleQueuesAtPriorityOneHundred) {
    ASSERT_NE(open(), nullptr);
    fightNS::MainCityAniManager* queue = fightNS::MainCityAniManager::getInstance();
    g_started[0] = g_started[1] = 0;
    queue->addMainCityAni([](unsigned long long, int) {}, 0, 7, nullptr, 0, 100, true);  // playing
    queue->addMainCityAni(&startEqual, 0, 7, nullptr, 0, 100, true);
    queue->addMainCityAni(&startLower, 0, 7, nullptr, 0, 99, true);
    city_->getButtonMenu()->getDispatcher()->dispatchEventWith("onHideBtn");
    queue->runNextMainCityAni();
    EXPECT_EQ(g_started[0], 1);
    EXPECT_TRUE(control()->isButtonPanelOpen());
    queue->runNextMainCityAni();
    EXPECT_FALSE(control()->isButtonPanelOpen());
    EXPECT_EQ(g_started[1], 0);
    queue->runNextMainCityAni();
    EXPECT_EQ(g_started[1], 1);
}

// The next function's button opens the unlock tip of the lowest closed function with its icon;
// with every function open it opens nothing.
TEST_F(MainCityMVCTest, TheNextFunctionsButtonOpensItsUnlockTip) {
    fightNS::NewBieManager* guide = fightNS::NewBieManager::getInstance();
    auto previewed = [](int id, int level) {
        tagUISet u = function(id, level);
        u.previewOrder = 1;
        return u;
    };
    openFunctions({previewed(1, 1), previewed(8, 30)});  // the skills wait for level 30
    guide->initNextOpenFunc();
    ASSERT_NE(open(), nullptr);
    city_->getView()->getDispatcher()->dispatchEventWith("onNextOpenBtnClick");
    auto* tip = dynamic_cast<fightNS::UnlockFunctionTipsMediator*>(town()->getMediator(161, false));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getTarget(), scene_);
    ASSERT_NE(tip->getIcon(), nullptr);
    EXPECT_TRUE(tip->getIcon()->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("Skill.png")));
    town()->releaseMediator(161);
    openFunctions({previewed(1, 1), previewed(8, 20)});
    guide->initNextOpenFunc();
    city_->getView()->getDispatcher()->dispatchEventWith("onNextOpenBtnClick");
    EXPECT_EQ(town()->getMediator(161, false), nullptr);
    guide->m_nextOpenFuncs.clear();
}

TEST_F(MainCityMVCTest, TheLevelUpOpensTheLevelUpWindow) {
    ASSERT_NE(open(), nullptr);
    TMessage::getInstance()->sendMsg(357);
    CMediator* window = town()->getMediator(MainCityUIController::kLevelupScreen, false);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getTarget(), scene_);
}

// The guild button makes the interface's target the guild screens' host; the interface going
// takes that host with it, so no guild answer hangs a screen on a target no longer the city's.
TEST_F(MainCityMVCTest, ReleasingTheInterfaceForgetsItAsTheGuildsHost) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(control()->onCityClick("onGangClick", nullptr));
    ASSERT_EQ(fightNS::GangManager::getInstance()->getLayerParent(), scene_);
    town()->releaseMediator(0);
    city_ = nullptr;
    EXPECT_EQ(fightNS::GangManager::getInstance()->getLayerParent(), nullptr);
}

TEST_F(MainCityMVCTest, ReleasingTheInterfaceRemovesItsListeners) {
    TEventDispathcher* bus = TMessage::getInstance()->getDispatcher();
    // The red packets' show hears the link for the whole process from its first use.
    fightNS::RedPacketShow::instance();
    const int ids[] = {919, 357, 900, 307, 369, 926, 906, 908};
    std::vector<size_t> before;
    for (int id : ids) before.push_back(bus->liveListenerCount(id));
    ASSERT_NE(open(), nullptr);
    for (size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(bus->liveListenerCount(ids[i]), before[i] + 1) << ids[i];
    town()->releaseMediator(0);
    for (size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(bus->liveListenerCount(ids[i]), before[i]) << ids[i];
}

}  // namespace

// The interface's notice strip stands on its own layout: a server notice given to the interface
// runs on it, and a boss tip it is told of opens town screen 181 on the interface's target.
TEST_F(MainCityMVCTest, TheNoticeStripRunsOnTheInterfacesLayout) {
    tagNoticeText row = tableRow<tagNoticeText>(902);
    std::strncpy(row.text, "Double gold today", sizeof(row.text) - 1);
    TableRows<tagNoticeText> notices(fightNS::GameConfigData::getInstance()->m_NoticeTextSet, {row});
    ASSERT_NE(open(), nullptr);
    fightNS::MainCityScrollAd* strip = city_->getScrollAd();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->scrollAdAniData().container, city_->node("ad_container"));
    EXPECT_FALSE(strip->scrollAdAniData().container->isVisible());

    NoticeTextNotify notice;
    notice.set_result(0);
    notice.add_data()->set_id(902);
    city_->ShowScrollAd(&notice);
    EXPECT_TRUE(strip->scrollAdAniData().container->isVisible());
    ASSERT_EQ(strip->scrollAdAniData().ad->getChildren().size(), 1u);
    EXPECT_EQ(static_cast<cocos2d::Label*>(strip->scrollAdAniData().ad->getChildren().front())->getString(),
              "Double gold today");

    city_->worldBossAdNotify(60, 2, "Ragnar", 7);
    CMediator* tip = town()->getMediator(fightNS::MainCityScrollAd::kBossTipScreen, false);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getTarget(), scene_);
}

// The listeners of the interface that reach its panel, prompts, strip, competition button and
// guide layers: each posted id (or server message) against what it changes on the interface.
// Every case starts from the state its message changes, so a missing listener shows.
TEST_F(MainCityMVCTest, EachListenedMessageChangesItsPartOfTheInterface) {
    tagNoticeText row = tableRow<tagNoticeText>(903);
    std::strncpy(row.text, "Server maintenance at noon", sizeof(row.text) - 1);
    TableRows<tagNoticeText> notices(fightNS::GameConfigData::getInstance()->m_NoticeTextSet, {row});
    auto* hub = fightNS::GameServerData::getInstance();
    const struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> post;
        std::function<void()> check;
    } cases[] = {
        {"358: VIP experience over the baseline shows as a stamina rise",
         [] {
             me()->m_screenValues[6] = 100;
             me()->m_enterGameTime = fightNS::ServerTimeManager::getInstance()->getNowTimeSec() - 60;
         },
         [] {
             VipOnlineTimeNotify vip;  // its manager posts 358 once it has taken the score
             vip.set_result(0);
             vip.set_ts(0);
             vip.set_score(150);
             vip.set_daily_score(0);
             ServerTool::getInstance()->sendMsg(349, &vip);
         },
         [] {
             auto* rise = dynamic_cast<fightNS::NumberEffectMediator*>(town()->getMediator(141, false));
             ASSERT_NE(rise, nullptr);
             EXPECT_EQ(rise->effectNodes().size(), 1u);
         }},
        {"366: the equipment suggestion opens on its node",
         [] {},
         [] {
             EquipBetterNotify better;  // its manager posts 366
             better.set_result(0);
             better.set_id(20001);
             better.set_pos(2);
             better.set_inherit(1);
             better.set_bagtype(7);
             ServerTool::getInstance()->sendMsg(46, &better);
         },
         [this] {
             auto* suggestion = dynamic_cast<fightNS::EquipRecommendMediator*>(town()->getMediator(62, false));
             ASSERT_NE(suggestion, nullptr);
             EXPECT_EQ(suggestion->getcurItemId(), 20001u);
             ASSERT_NE(suggestion->getView(), nullptr);
             EXPECT_EQ(suggestion->getView()->getParent(), city_->node("equipRecommendNode"));
         }},
        {"361: the competition notice opens on the target",
         [] {},
         [] { TMessage::getInstance()->sendMsg(361); },
         [this] {
             auto* notice = dynamic_cast<fightNS::CompetitionNotifyMediator*>(town()->getMediator(143, false));
             ASSERT_NE(notice, nullptr);
             EXPECT_EQ(notice->getTarget(), scene_);
             EXPECT_TRUE(notice->isVisiable());
         }},
        {"362: the competition button shows and its effect waits",
         [this] { EXPECT_FALSE(city_->node("competitionFightCapBtn")->isVisible()); },
         [] { TMessage::getInstance()->sendMsg(362); },
         [this] {
             EXPECT_TRUE(city_->node("competitionFightCapBtn")->isVisible());
             EXPECT_TRUE(control()->isCompetitionEffectWaiting());
         }},
        {"900: the panel shows the new level",
         [] { me()->setAttr(fightNS::ATTR_LEVEL, 33); },
         [] { TMessage::getInstance()->sendMsg(900); },
         [this] {
             auto* level = dynamic_cast<cocos2d::Label*>(city_->node("levelNum"));
             ASSERT_NE(level, nullptr);
             EXPECT_EQ(level->getString(), "33");
         }},
        {"307: the main layer is shown again and the raid failure forgotten",
         [this] {
             city_->getView()->setVisible(false);
             me()->setRaidFail(true);
         },
         [] { TMessage::getInstance()->sendMsg(307); },
         [this] {
             EXPECT_TRUE(city_->getView()->isVisible());
             EXPECT_FALSE(me()->isRaidFail());
         }},
        {"369: both guide layers are forgotten, not removed",
         [this] {
             fightNS::GuideLayer* mask = fightNS::GuideLayer::create();
             scene_->addChild(mask, 0, 4242);
             city_->guides().layer.hold(mask);
         },
         [] { TMessage::getInstance()->sendMsg(369); },
         [this] {
             EXPECT_EQ(city_->guides().layer, nullptr);
             EXPECT_NE(scene_->getChildByTag(4242), nullptr);  // the guide driver removes it
             scene_->removeChildByTag(4242);
         }},
        {"348: a server notice runs on the city's strip",
         [this] { EXPECT_FALSE(city_->node("ad_container")->isVisible()); },
         [] {
             NoticeTextNotify notice;
             notice.set_result(0);
             notice.add_data()->set_id(903);
             ServerTool::getInstance()->sendMsg(348, &notice);
         },
         [this] {
             EXPECT_TRUE(city_->node("ad_container")->isVisible());
             cocos2d::Node* ad = city_->getScrollAd()->scrollAdAniData().ad;
             ASSERT_EQ(ad->getChildren().size(), 1u);
             EXPECT_EQ(static_cast<cocos2d::Label*>(ad->getChildren().front())->getString(), "Server maintenance at noon");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hub->inTown = true;
        hub->sceneLoaded = true;
        hub->getItemSuggestManage()->clear();
        ASSERT_NE(open(), nullptr);
        c.arrange();
        c.post();
        c.check();
        town()->releaseAll();
        city_ = nullptr;
        for (int& v : me()->m_screenValues) v = 0;
        me()->m_enterGameTime = 0;
        me()->setAttr(fightNS::ATTR_LEVEL, 20);
    }
    hub->sceneLoaded = false;
    hub->getVipDataManage()->clear();
    hub->getItemSuggestManage()->clear();
}

// The competition effect is placed once the fight stamp is over 600 s old, then the per-frame
// check stops; until then it looks every frame.
TEST_F(MainCityMVCTest, TheCompetitionEffectWaitsForTheFightToBeOverTenMinutesOld) {
    const uint64_t stamp = 5000;  // server seconds
    const struct {
        const char* what;
        bool received;
        uint32_t fightStamp;
        uint64_t nowSec;
        bool placed;
    } cases[] = {
        {"no competition data", false, stamp, stamp + 700, false},
        {"no fight stamp", true, 0, stamp + 700, false},
        {"exactly 600 s after", true, stamp, stamp + 600, false},
        {"601 s after", true, stamp, stamp + 601, true},
    };
    fightNS::PlayerMyself* player = me();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clock_.set(c.nowSec * 1000);
        player->m_competitionOn = c.received;
        player->m_fightInfo.set_fight_ts(c.fightStamp);
        ASSERT_NE(open(), nullptr);
        cocos2d::Node* button = city_->node("competitionFightCapBtn");
        ASSERT_NE(button, nullptr);
        TMessage::getInstance()->sendMsg(362);
        frames(2);
        cocos2d::Node* first = button->getChildByTag(MainCityUIController::kCompetitionEffectFirst);
        cocos2d::Node* second = button->getChildByTag(MainCityUIController::kCompetitionEffectSecond);
        EXPECT_EQ(first != nullptr, c.placed);
        EXPECT_EQ(second != nullptr, c.placed);
        EXPECT_EQ(control()->isCompetitionEffectWaiting(), !c.placed);
        if (c.placed && first != nullptr && second != nullptr) {
            EXPECT_FLOAT_EQ(first->getScaleX(), 0.5f);
            EXPECT_FLOAT_EQ(first->getScaleY(), 0.5f);
            EXPECT_FLOAT_EQ(second->getScaleX(), -0.4f);
            EXPECT_FLOAT_EQ(second->getScaleY(), 0.45f);
            EXPECT_EQ(first->getLocalZOrder(), -1);
            const cocos2d::Size size = button->getContentSize();
            EXPECT_FLOAT_EQ(first->getPositionX(), size.width / 2);
            EXPECT_FLOAT_EQ(first->getPositionY(), size.height / 2);
            // A quarter of its 4 s turn later the first has turned 90 degrees, the second 60.
            const float firstAt = first->getRotation(), secondAt = second->getRotation();
            frames(60);  // 1 s
            EXPECT_NEAR(first->getRotation() - firstAt, 90.0f, 2.0f);
            EXPECT_NEAR(second->getRotation() - secondAt, 60.0f, 2.0f);
        }
        town()->releaseAll();
        city_ = nullptr;
    }
    player->m_competitionOn = false;
    player->m_fightInfo.set_fight_ts(0);
}

// The listeners added for the panel, prompts, competition and the server's notices go with the
// interface.
TEST_F(MainCityMVCTest, ReleasingTheInterfaceRemovesItsPanelCompetitionAndNoticeListeners) {
    TEventDispathcher* bus = TMessage::getInstance()->getDispatcher();
    TEventDispathcher* wire = ServerTool::getInstance()->getDispatcher();
    const struct {
        TEventDispathcher* on;
        int id;
    } ids[] = {{bus, 358}, {bus, 366}, {bus, 361}, {bus, 362}, {wire, 348}};
    std::vector<size_t> before;
    for (const auto& l : ids) before.push_back(l.on->liveListenerCount(l.id));
    ASSERT_NE(open(), nullptr);
    for (size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(ids[i].on->liveListenerCount(ids[i].id), before[i] + 1) << ids[i].id;
    town()->releaseMediator(0);
    for (size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(ids[i].on->liveListenerCount(ids[i].id), before[i]) << ids[i].id;
}

// Building the interface: the level-reward figure drawn from the digit strip, the VIP and
// monster sheets and the loading bar's frame put in the cache, the reward-mail list asked for
// again even when it was asked for before.
TEST_F(MainCityMVCTest, BuildingItPreparesTheDigitsTheSheetsAndAsksForTheRewardMailsAgain) {
    cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
    ASSERT_EQ(frames->getSpriteFrameByName("YellowLOADING.png"), nullptr);
    ASSERT_EQ(frames->getSpriteFrameByName("vip_badge.png"), nullptr);
    fightNS::EmailDataCgiManage* mails = fightNS::EmailDataCgiManage::getInstance();
    mails->requestEmailListCgi();  // an earlier entry asked already
    const int asked = mails->requestCount();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(mails->requestCount(), asked + 1);
    EXPECT_TRUE(mails->isListRequested());

    auto* levelNeeded = dynamic_cast<cocos2d::Label*>(city_->node("levelReward2"));
    ASSERT_NE(levelNeeded, nullptr);
    levelNeeded->setString("15");
    // Two glyphs of the strip, 28 x 36 each.
    EXPECT_FLOAT_EQ(levelNeeded->getContentSize().width, 56.0f);
    EXPECT_FLOAT_EQ(levelNeeded->getContentSize().height, 36.0f);

    cocos2d::SpriteFrame* loading = frames->getSpriteFrameByName("YellowLOADING.png");
    ASSERT_NE(loading, nullptr);
    EXPECT_FLOAT_EQ(loading->getRect().size.width, 18.0f);  // of the 24 x 15 picture
    EXPECT_FLOAT_EQ(loading->getRect().size.height, 15.0f);
    EXPECT_NE(frames->getSpriteFrameByName("vip_badge.png"), nullptr);
}

// The prompts the interface checks once it is built: each opens from the state a case sets.
TEST_F(MainCityMVCTest, BuildingItChecksTheSuggestionChatAndTopUpPrompts) {
    auto* hub = fightNS::GameServerData::getInstance();
    tagUISet chat = function(37, 10);
    tagFormulaConstantSet topUp = tableRow<tagFormulaConstantSet>(46);
    // A share below 0 never wins the roll (a share of 0 still wins one roll in a hundred), so
    // only the case's own flag opens the offer.
    const float fromLevel = 15.0f, percent = -1.0f;
    std::memcpy(&topUp.value2, &fromLevel, sizeof(fromLevel));
    std::memcpy(&topUp.value3, &percent, sizeof(percent));
    TableRows<tagFormulaConstantSet> constants(fightNS::GameConfigData::getInstance()->m_FormulaConstant, {topUp});
    const struct {
        const char* what;
        std::function<void()> arrange;
        unsigned screen;
        const char* under;  // the node of the main layer it hangs under, or null for the target
    } cases[] = {
        {"an equipment suggestion waiting",
         [] {
             EquipBetterNotify better;
             better.set_result(0);
             better.set_id(20001);
             better.set_pos(2);
             better.set_inherit(1);
             better.set_bagtype(7);
             ServerTool::getInstance()->sendMsg(46, &better);
         },
         62, "equipRecommendNode"},
        {"the chat function open", [this, chat] { openFunctions({chat}); }, 186, "chatNode"},
        {"the first top-up offer shown by itself", [] { me()->m_autoShowTopUp = true; }, 153, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        me()->m_autoShowTopUp = false;
        hub->getItemSuggestManage()->clear();
        functions_.reset();
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(town()->getMediator(c.screen, false), nullptr);  // not without the case's state
        town()->releaseAll();
        c.arrange();
        ASSERT_NE(open(), nullptr);
        CMediator* screen = town()->getMediator(c.screen, false);
        ASSERT_NE(screen, nullptr);
        if (c.under == nullptr) {
            EXPECT_EQ(screen->getTarget(), scene_);
        } else {
            auto* plain = dynamic_cast<fightNS::PlainLayerMediator*>(screen);
            const bool onNode = screen->getTarget() == city_->node(c.under) ||
                                (plain != nullptr && plain->getView() != nullptr && plain->getView()->getParent() == city_->node(c.under));
            EXPECT_TRUE(onNode);
        }
        town()->releaseAll();
        city_ = nullptr;
    }
    me()->m_autoShowTopUp = true;
    hub->getItemSuggestManage()->clear();
    functions_.reset();
}

// Suggestions wait below level 4 and come one after another from then on: the city shows the
// first, and the end of each recommendation drops it and shows the next at once.
TEST_F(MainCityMVCTest, TheSuggestionsFollowOneAnotherFromLevelFour) {
    auto* hub = fightNS::GameServerData::getInstance();
    hub->getItemSuggestManage()->clear();
    me()->setAttr(fightNS::ATTR_LEVEL, 3);
    for (uint32_t id : {20001u, 20002u, 20001u}) {  // the repeat is not queued again
        EquipBetterNotify better;
        better.set_result(0);
        better.set_id(id);
        better.set_pos(id - 20000);
        better.set_bagtype(3);
        ServerTool::getInstance()->sendMsg(46, &better);
    }
    ASSERT_NE(open(), nullptr);
    auto shownId = [] {
        auto* tip = dynamic_cast<fightNS::EquipRecommendMediator*>(town()->getMediator(62, false));
        return tip != nullptr ? tip->getcurItemId() : 0ull;
    };
    EXPECT_EQ(shownId(), 0ull) << "not below level 4";
    me()->setAttr(fightNS::ATTR_LEVEL, 4);
    TMessage::getInstance()->sendMsg(366);
    EXPECT_EQ(shownId(), 20001ull);
    town()->releaseMediator(62);
    EXPECT_EQ(shownId(), 20002ull);
    town()->releaseMediator(62);
    EXPECT_EQ(shownId(), 0ull);
    EXPECT_TRUE(hub->getItemSuggestManage()->items().empty());
    me()->setAttr(fightNS::ATTR_LEVEL, 20);
}

// Leaving the city takes the recommendation on show with it; the suggestions behind it wait for
// the next city.
TEST_F(MainCityMVCTest, LeavingTheCityKeepsTheSuggestionsBehindTheOneOnShow) {
    auto* hub = fightNS::GameServerData::getInstance();
    hub->getItemSuggestManage()->clear();
    for (uint32_t id : {20001u, 20002u}) {
        EquipBetterNotify better;
        better.set_result(0);
        better.set_id(id);
        better.set_pos(id - 20000);
        better.set_bagtype(3);
        ServerTool::getInstance()->sendMsg(46, &better);
    }
    auto shownId = [] {
        auto* tip = dynamic_cast<fightNS::EquipRecommendMediator*>(town()->getMediator(62, false));
        return tip != nullptr ? tip->getcurItemId() : 0ull;
    };
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(shownId(), 20001ull);
    town()->releaseMediator(0);
    city_ = nullptr;
    EXPECT_EQ(shownId(), 0ull);
    ASSERT_EQ(hub->getItemSuggestManage()->items().size(), 1u);
    EXPECT_EQ(hub->getItemSuggestManage()->items().front().id, 20002u);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(shownId(), 20002ull);
    town()->releaseAll();
    city_ = nullptr;
    hub->getItemSuggestManage()->clear();
}

// The interface drawn over an empty scene: the bag placed in the menu's first slot and the
// menu's own hide button, the panel's head and stamina plus sign, the stick's ring and knob and
// the level-reward figure in its digit strip, each in its frame's colour where the layout puts
// it; an empty slot draws nothing.
TEST_F(MainCityMVCTest, TheInterfaceIsDrawnWhereItsLayoutPutsIt) {
    me()->setAttr(fightNS::ATTR_JOB, 1);
    tagUISet bag = function(1, 1);
    bag.kind = 1;      // the menu's first panel
    bag.announce = 1;  // its first row
    bag.order = 1;
    openFunctions({bag});
    // The next level reward needs level 30: its level figure stands in the corner.
    tagLevelRewardSet reward = tableRow<tagLevelRewardSet>(1);
    reward.level = 30;
    TableRows<tagLevelRewardSet> rewards(fightNS::GameConfigData::getInstance()->m_LevelRewardSet, {reward});
    ASSERT_NE(open(), nullptr);
    auto* levelNeeded = dynamic_cast<cocos2d::Label*>(city_->node("levelReward2"));
    ASSERT_NE(levelNeeded, nullptr);
    levelNeeded->setString("15");  // two glyphs of the digit strip, centred on (790, 200), the 1's from x 762
    frame();
    if (!render()) GTEST_SKIP() << "no drawing";
    savePicture("city_interface");
    const struct {
        const char* what;
        int x, y;
        int r, g, b;
    } probes[] = {
        {"bag in button111 (900, 60), beside its words", 882, 86, 229, 68, 68},
        {"hide button (940, 20)", 950, 10, 229, 135, 68},
        {"head of job 1 (50, 590)", 50, 590, 21, 1, 201},
        {"stamina plus (260, 610)", 260, 610, 68, 77, 229},
        {"stick knob (150, 150)", 150, 150, 230, 230, 60},
        {"stick ring below the knob", 150, 90, 90, 90, 160},
        {"level-reward digits: the 1's stroke", 776, 195, 250, 230, 60},
    };
    for (const auto& p : probes) EXPECT_TRUE(near(pixel(p.x, p.y), p.r, p.g, p.b)) << p.what;
    // The digit strip draws digits, not a block: beside the 1's stroke its ground shows through.
    EXPECT_FALSE(near(pixel(768, 196), 250, 230, 60)) << "beside the 1's stroke";
    // The empty slot above the bag stays unplaced: no slot frame at (900, 130).
    EXPECT_FALSE(near(pixel(900, 130), 68, 229, 117)) << "empty button112";
    me()->setAttr(fightNS::ATTR_JOB, 0);
}

namespace {

// The activity red points (931) put the first top-up glow back on its button, lit by
// activity type 10's point.
TEST_F(MainCityMVCTest, TheActivityRedPointsPutTheFirstTopUpGlowOnItsButton) {
    tagUISet firstTopUp = function(32, 1);
    firstTopUp.kind = 0;  // the main layer's second row, first place
    firstTopUp.announce = 2;
    firstTopUp.order = firstTopUp.previewOrder = 1;
    openFunctions({firstTopUp});
    ASSERT_NE(open(), nullptr);
    GUILayer* main = city_->getView();
    ASSERT_NE(main, nullptr);
    const char* slotName = fightNS::MainCityButtons::getButtonName(32);
    ASSERT_NE(slotName, nullptr);
    cocos2d::Node* slot = main->getRegisterNodeByName(slotName);
    cocos2d::Node* glow = main->getRegisterNodeByName("first_rechargenode");
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(glow, nullptr);
    for (bool lit : {true, false}) {
        SCOPED_TRACE(lit);
        monthlyCardMark(lit);
        glow->setPosition(cocos2d::Vec2(1, 1));
        glow->setVisible(!lit);
        TMessage::getInstance()->sendMsg(931);
        EXPECT_EQ(glow->getPosition(), slot->getPosition() + cocos2d::Vec2(0, 35));
        EXPECT_EQ(glow->isVisible(), lit);
    }
    monthlyCardMark(false);
}

}  // namespace
