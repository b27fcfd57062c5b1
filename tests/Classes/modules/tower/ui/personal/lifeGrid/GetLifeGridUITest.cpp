// The fate-stone hunt (town 25): its opening, the lit levels with their heads and light, the
// hunts by level and their gold and VIP gates, field taps, the one-tap buttons, the answers'
// flights and sale amounts, the red point, hiding, and the tutorial hooks; over the local server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LieMingRequest.pb.h"
#include "MinggeAnswer.pb.h"
#include "MinggeLockBuyRequest.pb.h"
#include "MinggePickupRequest.pb.h"
#include "MinggeSellAnswer.pb.h"
#include "MinggeSellRequest.pb.h"
#include "comm/Network.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/Slot.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/personal/lifeGrid/GetLifeGridUIMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../../../TownTestSupport.h"
#include "support/VipScreenView.h"
#include "support/RequestReports.h"

namespace {

using fightNS::GetLifeGridUIMediator;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::BagItems* bag() { return fightNS::GameServerData::getInstance()->getBagItems(); }

// Stone ids used in the tests. SetUp gives junk quality 0, and junk is what a tap on the field
// sells; blue and purple have qualities 1 and 2 and different kinds. Feed has the kind 99.
constexpr uint32_t kBlue = 8210, kPurple = 8310, kJunk = 8001, kFeed = 8150;

// Makes one row for a stone at one level. The same id may appear with several levels, as blue does
// with 1 and 2. The icon is named after the id, so blue's is "8210".
tagMinggeSet stone(int id, int level, int quality, int kind, const char* name, uint32_t required = 1) {
    tagMinggeSet r = tableRow<tagMinggeSet>(id);
    r.level = level;
    r.quality = quality;
    r.type = kind;
    r.equipLevel = required;
    std::snprintf(r.name, sizeof r.name, "%s", name);
    std::snprintf(r.icon, sizeof r.icon, "%d", id);
    return r;
}

// A level has two prices: gold for each hunt on it and diamonds for unlocking it once. Levels 1
// and 2 get 0 diamonds in SetUp.
tagLiemingSet huntLevel(int n, uint32_t gold, uint32_t diamonds) {
    tagLiemingSet r = tableRow<tagLiemingSet>(n);
    r.goldCost = gold;
    r.unlockDiamond = diamonds;
    return r;
}

// VIP v has every one-tap permission from `oneTapFrom` and opens level 5 from `fifthFrom` (0: never).
std::vector<tagVIPSet> vipRows(int oneTapFrom, int fifthFrom) {
    std::vector<tagVIPSet> rows;
    for (int v = 0; v <= 6; ++v) {
        tagVIPSet r = tableRow<tagVIPSet>(v);
        // With vipRows(3, 4), VIP 3 has the one-tap buttons but only four hunting levels, and VIP
        // 4 has the buttons and all five levels. The gap lets the tests check the two rules apart.
        r.autoHunt = r.autoSell = r.autoPickUp = v >= oneTapFrom ? 1 : 0;
        // The test for 0 must come first: v >= 0 holds for every row, so without it "never" would
        // turn into "from VIP 0".
        r.huntSpots = fifthFrom != 0 && v >= fifthFrom ? 5 : 4;
        rows.push_back(r);
    }
    return rows;
}

tagMinggeEquipPosSet bodySlot(int id, int level) {
    tagMinggeEquipPosSet r = tableRow<tagMinggeEquipPosSet>(id);
    r.openLevel = level;
    return r;
}

struct Heard {
    int goldExchange = 0, finished = 0;
    void onGold(TEvent*) { ++goldExchange; }
    void onFinished(TEvent*) { ++finished; }
};

// Drives the hunting screen over the local server. SetUp puts in rows and a known purse, open()
// writes the holdings into the server's world, shows the screen and waits until they have arrived,
// and press() or tapField() act on it. The screen sends its requests through the server, the
// answers change the bag manager, and the tests compare the drawn field, the notices and dialogs
// with what the server received. settle() stands between an action and the check of its requests.
class GetLifeGridUITest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        stones_ = std::make_unique<StoneRows>(t->m_MinggeSet, std::vector<tagMinggeSet>{
            stone(kBlue, 1, 1, 2, "Blue"), stone(kBlue, 2, 1, 2, "Blue"), stone(kPurple, 1, 2, 3, "Purple"),
            stone(kJunk, 1, 0, 1, "Junk"), stone(kFeed, 1, 1, 99, "Feed")});
        levels_ = std::make_unique<LevelRows>(t->m_LiemingSet, std::vector<tagLiemingSet>{
            huntLevel(1, 500, 0), huntLevel(2, 1000, 0), huntLevel(3, 2000, 50), huntLevel(4, 4000, 100),
            huntLevel(5, 8000, 200)});
        // Tests that need other VIP rules call setVip() again before they open the screen.
        setVip(vipRows(3, 4));
        slots_ = std::make_unique<SlotRows>(t->m_MinggeEquipPosSet, std::vector<tagMinggeEquipPosSet>{
            bodySlot(1, 1), bodySlot(2, 1), bodySlot(3, 20), bodySlot(4, 20), bodySlot(5, 20), bodySlot(6, 20),
            bodySlot(7, 20), bodySlot(8, 20)});
        // Whole texts and parts of longer ones. "level %s needs" is filled with the level, while
        // "Unlock ", the number, " level" and "?" are joined to "Unlock 5 level?".
        texts_ = std::make_unique<TextRows>(t->m_Chinese, std::vector<tagChinese>{
            towntest::text(21, "field full"), towntest::text(23, "bag full"), towntest::text(289, " gold"),
            towntest::text(296, "level %s needs"), towntest::text(297, "VIP %s"), towntest::text(298, "go VIP %s?"),
            towntest::text(120, "Unlock "), towntest::text(36, " level"), towntest::text(121, "?"),
            towntest::text(43, "price "), towntest::text(645, "unlocked for good"), towntest::text(376, "nothing"),
            towntest::text(377, "nothing to sell")});
        // Saved in the order of kAttrs and given back by the same index, so the list must not be
        // reordered between the two. Level 10 opens two of the eight body slots set above.
        for (int attr : kAttrs) saved_.push_back(me()->getAttr(attr));
        me()->setAttr(41, 10);
        me()->setAttr(37, 5000);
        me()->setAttr(38, 1000);
        me()->setAttr(31, 0);
        // 0 means that the first hunt on level 1 is still to come, the one that goes out even
        // without enough gold. The hunt sets it to 1.
        me()->m_screenValues[0] = 0;
        TMessage::getInstance()->listenMsg(353, goldHandle_);
        TMessage::getInstance()->listenMsg(918, finishedHandle_);
        GameSceneManage::getInstance()->forgetCurrentScene();
    }
    void TearDown() override {
        TMessage::getInstance()->removeMsg(353, goldHandle_);
        TMessage::getInstance()->removeMsg(918, finishedHandle_);
        // The screen is released before the stone lists are emptied and before the rows it reads
        // are dropped.
        town()->releaseAll();
        bag()->ClearMinggeItem();
        bag()->ClearUsedMinggeItem();
        bag()->ClearLieMingItem();
        me()->m_screenValues[0] = 0;
        // The loop runs over the saved values and not over kAttrs. If SetUp stopped early nothing
        // was saved, and nothing is written back.
        for (size_t k = 0; k < saved_.size(); ++k) me()->setAttr(kAttrs[k], saved_[k]);
        texts_.reset();
        slots_.reset();
        vip_.reset();
        levels_.reset();
        stones_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    void setVip(const std::vector<tagVIPSet>& rows) {
        // The old rows are given up before the new holder is constructed; the assignment alone
        // would destroy them only afterwards.
        vip_.reset();
        vip_ = std::make_unique<VipRows>(fightNS::GameConfigData::getInstance()->m_VIPSet, rows);
    }
    // The server holds these field, bag and worn stones; the screen opens on them, shown, with
    // `mask` lit.
    void open(const std::vector<HoldingsWorld::Stone>& field, const std::vector<HoldingsWorld::Stone>& stones = {},
              const std::vector<HoldingsWorld::Stone>& worn = {}, uint32_t mask = 3) {
        // Works on a copy of the current world, so what an earlier step of the test changed on the
        // server stays as it was apart from the three stone bags and the lit levels.
        HoldingsWorld w = server_.holdings().world();
        w.bags[7].stones = field;
        w.bags[5].stones = stones;
        w.bags[6].stones = worn;
        // Bit n - 1 stands for level n: the default 3 lights levels 1 and 2, 7 lights the first
        // three, and 5 lights 1 and 3.
        w.hunting.litMask = mask;
        server_.holdings().setWorld(w);
        screen_ = dynamic_cast<GetLifeGridUIMediator*>(town()->getMediator(25, true));
        ASSERT_NE(screen_, nullptr);
        screen_->registerTarget(scene_);
        screen_->setVisible(true);
        settle();
        // The index of the highest set bit: for mask 5 there are 29 leading zeros, so 31 - 29 = 2,
        // which is level 3. Mask 0 is kept apart because __builtin_clz(0) is undefined.
        const int highest = mask == 0 ? -1 : 31 - __builtin_clz(mask);
        // Waits for the answers' effect and not just for the requests. For a mask of 0 no level
        // will light up, so only the two stone lists can be waited for. The worn stones are not
        // part of the condition.
        ASSERT_TRUE(pump([&] {
            return bag()->getHuntedMingges().size() == field.size() && bag()->getMingges().size() == stones.size() &&
                   (highest < 0 || screen_->levelLit[highest]);
        }, 30000)) << "the screen's first answers did not come";
    }
    // Everything sent so far answered and applied.
    void settle() {
        // Flushing brings the requests to the server, and the frames after it give the answers
        // time to be handled. Where a test needs a certain answer it still waits for its effect
        // with pump().
        flushed();
        frames(5);
    }
    template <class Request>
    Request last(uint16_t id) {
        // With nothing received this stays a default request whose numbers read 0, so callers
        // check the number sent before they trust its fields.
        Request r;
        const auto got = server_.receivedWithId(id);
        if (!got.empty()) r.ParseFromString(got.back().body);
        return r;
    }
    // Sends the button's event straight to the view. No touch is involved, so this says nothing
    // about where the button is or whether something covers it.
    void press(const char* selector) { screen_->getView()->getDispatcher()->dispatchEventWith(selector); }
    cocos2d::Node* fieldBase(int p) { return screen_->getFieldSlots()[p]->m_mediator->m_baseNode; }
    // A real touch in the middle of the place's base node, which is there for an empty place too.
    void tapField(int p) {
        const cocos2d::Vec2 at = centreOf(fieldBase(p));
        tap(at.x, at.y);
    }
    int iconsShown() {
        int n = 0;
        // A place without a stone has the index -1.
        for (fightNS::Slot* s : screen_->getFieldSlots()) n += s->m_mediator->m_index != -1 ? 1 : 0;
        return n;
    }
    std::string text(const char* name) {
        auto* l = dynamic_cast<cocos2d::Label*>(screen_->node(name));
        return l ? l->getString() : "<none>";
    }
    // Levels 1 and 3 lit on the picture.
    void expectHeads();
    fightNS::CommonTipsWindowMediator* dialog() {
        auto* d = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
        // A dialog that was created but is hidden counts as none, so after a confirmation this
        // returns null even though the mediator may still exist.
        return d && d->isVisiable() ? d : nullptr;
    }
    static std::string dialogText(fightNS::CommonTipsWindowMediator* d, const char* name) {
        auto* l = d && d->getView() ? dynamic_cast<cocos2d::Label*>(d->getView()->getRegisterNodeByName(name)) : nullptr;
        return l ? l->getString() : "<none>";
    }

    using StoneRows = HolderRows<ResMultiMapTempete<tagMinggeSet>, tagMinggeSet>;
    using LevelRows = HolderRows<ResMapTempete<tagLiemingSet>, tagLiemingSet>;
    using VipRows = HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>;
    using SlotRows = HolderRows<ResMapTempete<tagMinggeEquipPosSet>, tagMinggeEquipPosSet>;
    using TextRows = HolderRows<ResMapTempete<tagChinese>, tagChinese>;
    std::unique_ptr<StoneRows> stones_;
    std::unique_ptr<LevelRows> levels_;
    std::unique_ptr<VipRows> vip_;
    std::unique_ptr<SlotRows> slots_;
    std::unique_ptr<TextRows> texts_;
    GetLifeGridUIMediator* screen_ = nullptr;
    // Level, gold, diamonds, VIP and temporary VIP, given back at the end.
    static constexpr int kAttrs[] = {41, 37, 38, 31, 50};
    std::vector<double> saved_;
    Heard heard_;
    TEventHandle<Heard> goldHandle_{&heard_, &Heard::onGold};
    TEventHandle<Heard> finishedHandle_{&heard_, &Heard::onFinished};
};

TEST_F(GetLifeGridUITest, OpensWithPricesTheFieldLoweredAndTheServersLevels) {
    // Places 0, 4 and 17 cover the first and the last of the field's 18 places and one between
    // them.
    open({{0, kBlue, 1, 0, 0}, {4, kPurple, 1, 0, 0}, {17, kJunk, 1, 0, 0}});
    EXPECT_FLOAT_EQ(screen_->node("m_slotNode")->getPositionY(), 355.0f);  // 360 in the layout
    const char* prices[] = {"500", "1000", "2000", "4000", "8000"};
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(text(("money" + std::to_string(n)).c_str()), prices[n - 1]) << n;
    // The opening asks for the lit levels once.
    EXPECT_EQ(sent(127), 1u);
    EXPECT_EQ(iconsShown(), 3);
    // The name labels are found by tag: 20 plus the field place, so 24 belongs to the purple stone
    // at place 4.
    auto* name = dynamic_cast<cocos2d::Label*>(screen_->getView()->getRegisterNodeByName("m_slotNode")->getChildByTag(24));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Purple");
    EXPECT_EQ(name->getColor(), cocos2d::Color3B(220, 58, 255));
    EXPECT_TRUE(screen_->levelLit[0] && screen_->levelLit[1] && !screen_->levelLit[2]);
    // The current level is the highest lit one, and only its light is on.
    EXPECT_EQ(screen_->currentLevel, 2);
    EXPECT_TRUE(screen_->node("light2")->isVisible());
    EXPECT_FALSE(screen_->node("light1")->isVisible());
}

TEST_F(GetLifeGridUITest, MaskFiveLightsOneAndThreeGreyHeadsElsewhereAndMaskZeroKeepsTheLevel) {
    open({}, {}, {}, 0);
    EXPECT_EQ(screen_->currentLevel, 1);  // nothing lit: the first level stays
    // 5 is binary 101, levels 1 and 3. The highest lit one becomes current although level 2
    // between them is dark.
    screen_->updateLevel(5);
    EXPECT_EQ(screen_->currentLevel, 3);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(screen_->node(("light" + std::to_string(n)).c_str())->isVisible(), n == 3) << n;
    if (render()) {
        savePicture("hunting_levels");
        expectHeads();
    }
    screen_->updateLevel(0);
    // A mask of 0 clears the lit flags but has no highest level to move to, so the current one
    // stays at 3.
    EXPECT_EQ(screen_->currentLevel, 3);
    EXPECT_FALSE(screen_->levelLit[0] || screen_->levelLit[2]);
}

void GetLifeGridUITest::expectHeads() {
    // Head colours of the sheet: lit heads keep theirs, unlit ones turn grey (0.1 R + 0.6 G + 0.3 B).
    const int heads[5][3] = {{200, 120, 80}, {120, 200, 80}, {80, 120, 200}, {200, 80, 200}, {80, 200, 200}};
    for (int n = 0; n < 5; ++n) {
        const float x = 120 + n * 150;
        // Levels 1 and 3, as lit by updateLevel(5) in the calling test; the two have to agree.
        const bool lit = n == 0 || n == 2;
        // For the second head this is 12 + 120 + 24 = 156. The cast cuts the fraction off, and the
        // tolerance of 4 in the comparison covers that.
        const int grey = static_cast<int>(0.1 * heads[n][0] + 0.6 * heads[n][1] + 0.3 * heads[n][2]);
        const cocos2d::Color4B head = pixel(static_cast<int>(x), 140);
        if (lit)
            EXPECT_TRUE(near(head, heads[n][0], heads[n][1], heads[n][2], 4)) << "head " << n;
        else
            EXPECT_TRUE(near(head, grey, grey, grey, 4)) << "head " << n;
        // 34 to the right of the centre the point lies beside the head, on the picture behind it.
        const cocos2d::Color4B back = pixel(static_cast<int>(x) + 34, 140);
        if (lit)
            EXPECT_TRUE(near(back, 240, 200, 60)) << "background " << n;  // "CircularIcon01.png"
        else
            EXPECT_TRUE(near(back, 70, 70, 70)) << "background " << n;  // "NotOpen.png"
    }
}

TEST_F(GetLifeGridUITest, TheFirstLevelOneHuntGoesOutShortOfGoldTheNextOpensTheGoldPrompt) {
    open({});
    // 100 is below level 1's price of 500, so only the first-hunt rule can let the request out.
    me()->setAttr(37, 100);
    press("onHunting01Click");
    settle();
    ASSERT_EQ(sent(113), 1u);
    const LieMingRequest first = last<LieMingRequest>(113);
    EXPECT_EQ(first.is_more(), 0u);
    EXPECT_EQ(first.lock_type(), 0u);
    EXPECT_EQ(first.level(), 1u);
    EXPECT_EQ(me()->m_screenValues[0], 1);
    // The server's answer overwrites the gold. Setting 100 again before it has come would be
    // undone by it, and the second press would no longer be short of gold.
    ASSERT_TRUE(pump([] { return me()->getGold() != 100; }, 30000));  // the server's purse after the hunt
    me()->setAttr(37, 100);
    press("onHunting01Click");
    settle();
    // The second press sends no hunt; it dispatches message 353 once and brings up screen 77
    // instead.
    EXPECT_EQ(sent(113), 1u);
    EXPECT_EQ(heard_.goldExchange, 1);
    EXPECT_NE(town()->getMediator(77, false), nullptr);
}

struct HuntCase {
    const char* name;
    const char* selector;
    uint32_t mask;
    uint32_t gold;
    // Blue stones laid from place 0 upwards; 18 of them leave no room for another hunt.
    int fieldStones;
    int hunts;          // 113 sent
    uint32_t level;     // its level
    int goldPrompts;
    const char* notice;
};

class HuntButtons : public GetLifeGridUITest, public ::testing::WithParamInterface<HuntCase> {};

TEST_P(HuntButtons, HuntOnlyWhenLitWithRoomAndGold) {
    const HuntCase& c = GetParam();
    std::vector<HoldingsWorld::Stone> field;
    for (int p = 0; p < c.fieldStones; ++p) field.push_back({static_cast<uint32_t>(p), kBlue, 1, 0, 0});
    open(field, {}, {}, c.mask);
    // Set after the opening, so that the screen's first answers cannot replace the case's purse.
    me()->setAttr(37, static_cast<int>(c.gold));
    press(c.selector);
    settle();
    EXPECT_EQ(static_cast<int>(sent(113)), c.hunts);
    // When no hunt is expected there is no request whose level could be compared.
    if (c.hunts > 0) {
        EXPECT_EQ(last<LieMingRequest>(113).level(), c.level);
    }
    EXPECT_EQ(heard_.goldExchange, c.goldPrompts);
    EXPECT_EQ(towntest::notice(), c.notice);
}

// Level 2 costs 1000, so 1000 hunts and 999 opens the gold prompt. A full field gives its notice
// although there is gold enough, and a level that is not lit does nothing. Mask 7 lights three
// levels, which makes onCall1Click hunt on level 3 while onCall2Click, for level 4, stays silent.
INSTANTIATE_TEST_SUITE_P(Levels, HuntButtons, ::testing::Values(
    HuntCase{"levelTwo", "onHunting02Click", 3, 1000, 0, 1, 2, 0, ""},
    HuntCase{"levelTwoShortOfGold", "onHunting02Click", 3, 999, 0, 0, 0, 1, ""},
    HuntCase{"fieldFull", "onHunting02Click", 3, 5000, 18, 0, 0, 0, "field full"},
    HuntCase{"levelThreeUnlit", "onHunting03Click", 3, 5000, 0, 0, 0, 0, ""},
    HuntCase{"levelFourUnlit", "onCall2Click", 7, 5000, 0, 0, 0, 0, ""},
    HuntCase{"levelThreeLit", "onCall1Click", 7, 2000, 0, 1, 3, 0, ""},
    HuntCase{"levelFiveLit", "onHunting05Click", 31, 8000, 0, 1, 5, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GetLifeGridUITest, LevelFiveBelowTheVipLevelOffersTheVipScreens) {
    open({});
    // One below the level that vipRows(3, 4) asks for, so the dialog speaks of VIP 4 and not of
    // the diamond price.
    me()->setAttr(31, 3);  // level 5 opens from VIP 4
    press("onHunting05Click");
    fightNS::CommonTipsWindowMediator* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(dialogText(d, "label1"), "level 5 needs");
    EXPECT_EQ(dialogText(d, "label2"), "VIP 4");
    EXPECT_EQ(dialogText(d, "label3"), "go VIP 4?");
    d->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    // Confirming hides the dialog and opens the VIP screens, which show the privileges of level 4,
    // the one that was missing, and not of the player's level 3.
    EXPECT_EQ(dialog(), nullptr);
    auto* info = dynamic_cast<fightNS::VIPInfoMediator*>(town()->getMediator(44, false));
    ASSERT_NE(info, nullptr);
    auto* vip = dynamic_cast<fightNS::VIPUIMediator*>(town()->getMediator(43, false));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(townVipShows(), "privileges");
    EXPECT_EQ(townVipLevelShown(), 4);
}

TEST_F(GetLifeGridUITest, LevelFiveWithEnoughVipOffersTheUnlockAndWithoutARowNeverAsksForVip) {
    // In the first pass the player has the VIP level that a row asks for. In the second no row
    // offers a fifth level, so there is no VIP level to name, and the unlock is offered even at
    // VIP 0.
    for (bool rowOpensIt : {true, false}) {
        SCOPED_TRACE(rowOpensIt ? "VIP 4 opens it" : "no row opens it");
        setVip(vipRows(3, rowOpensIt ? 4 : 0));
        open({});
        me()->setAttr(31, rowOpensIt ? 4 : 0);
        // The counts run on over both passes, so each one compares with its own start. They are
        // taken after open(), whose request for the levels is thus not counted.
        const size_t unlocks = sent(131), asks = sent(127);
        press("onHunting05Click");
        fightNS::CommonTipsWindowMediator* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(dialogText(d, "label1"), "Unlock 5 level?");
        EXPECT_EQ(dialogText(d, "label2"), "price 200");
        cocos2d::Node* label3 = d->getView()->getRegisterNodeByName("label3");
        EXPECT_EQ(dynamic_cast<cocos2d::Label*>(label3)->getColor(), cocos2d::Color3B(255, 0, 0));
        int hints = 0;
        // The hint has no registered name, so it is searched by its text among the siblings of
        // label3. Counting the matches also shows that it was added once only.
        for (cocos2d::Node* n : label3->getParent()->getChildren())
            if (auto* l = dynamic_cast<cocos2d::Label*>(n); l && l->getString() == "unlocked for good") {
                ++hints;
                EXPECT_FLOAT_EQ(l->getPositionY(), label3->getPositionY() - 15);
            }
        EXPECT_EQ(hints, 1);
        d->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
        settle();
        ASSERT_EQ(sent(131), unlocks + 1);
        EXPECT_EQ(last<MinggeLockBuyRequest>(131).level(), 5u);
        // The unlock answer asks for the levels again; the server lit the fifth.
        ASSERT_TRUE(pump([&] { return screen_->levelLit[4]; }, 30000));
        EXPECT_EQ(sent(127), asks + 1);
        EXPECT_TRUE(screen_->levelLit[4]);
        EXPECT_EQ(screen_->currentLevel, 5);
        // Drops the screen so that the next pass opens a new one under its own VIP rows. screen_
        // is not valid again until open() sets it.
        town()->releaseAll();
    }
}

TEST_F(GetLifeGridUITest, UnlockingShortOfDiamondsOpensTheDiamondPrompt) {
    open({});
    // One diamond short of level 4's price of 100. The press leads to the diamond prompt and no
    // unlock request is sent.
    me()->setAttr(38, 99);
    press("onUnLockLevel4");  // 100 diamonds
    settle();
    EXPECT_EQ(sent(131), 0u);
    EXPECT_NE(town()->getMediator(94, false), nullptr);
}

struct TapCase {
    const char* name;
    uint32_t id;
    // The bag holds 24 stones: 23 leave one place, 24 leave none.
    int bagStones;
    int tapped;  // the field place touched
    int pickUps, sales;
    const char* notice;
};

class FieldTaps : public GetLifeGridUITest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(FieldTaps, JunkIsSoldOthersPickedUpWhileTheBagHasRoom) {
    const TapCase& c = GetParam();
    std::vector<HoldingsWorld::Stone> stones;
    for (int p = 0; p < c.bagStones; ++p) stones.push_back({static_cast<uint32_t>(p), kPurple, 1, 0, 0});
    // The stone lies at place 3 in all cases, so a tap on place 4 meets an empty place.
    open({{3, c.id, 1, 0, 0}}, stones);
    tapField(c.tapped);
    settle();
    EXPECT_EQ(static_cast<int>(sent(115)), c.pickUps);
    EXPECT_EQ(static_cast<int>(sent(125)), c.sales);
    // Besides the number of requests, the place named in the request has to be the one touched.
    if (c.pickUps) {
        EXPECT_EQ(last<MinggePickupRequest>(115).pos(), 3u);
    }
    if (c.sales) {
        EXPECT_EQ(last<MinggeSellRequest>(125).pos(), 3u);
    }
    EXPECT_EQ(towntest::notice(), c.notice);
}

// Junk goes out as a sale even when the bag is full, because it needs no room there. A stone to
// keep is stopped with a notice, and an empty place sends nothing and says nothing.
INSTANTIATE_TEST_SUITE_P(Field, FieldTaps, ::testing::Values(
    TapCase{"stoneWithRoom", kBlue, 23, 3, 1, 0, ""},
    TapCase{"stoneBagFull", kBlue, 24, 3, 0, 0, "bag full"},
    TapCase{"junkBagFull", kJunk, 24, 3, 0, 1, ""},
    TapCase{"emptyPlace", kBlue, 0, 4, 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GetLifeGridUITest, OneTapButtonsNeedTheirVipFlagAndAct) {
    open({{0, kBlue, 1, 0, 0}, {1, kJunk, 1, 0, 0}}, {}, {}, 7);
    for (const char* b : {"onAHuntingButton", "onPicUpButton", "onSellButton"}) press(b);
    settle();
    EXPECT_EQ(sent(113) + sent(115) + sent(125), 0u);  // VIP 0: the VIP prompts only
    // Attribute 31 is still 0, so the buttons work by the temporary level alone. 3 is the first
    // VIP level with the one-tap flags.
    me()->setAttr(50, 3);  // a temporary VIP level counts
    press("onAHuntingButton");
    settle();
    ASSERT_EQ(sent(113), 1u);
    const LieMingRequest hunt = last<LieMingRequest>(113);
    EXPECT_EQ(hunt.is_more(), 1u);
    EXPECT_EQ(hunt.level(), 3u);  // the highest lit level
    press("onPicUpButton");
    settle();
    ASSERT_EQ(sent(115), 1u);
    // Position 255 stands for the whole field, in the pick-up and in the sale alike.
    EXPECT_EQ(last<MinggePickupRequest>(115).pos(), 255u);
    EXPECT_EQ(sent(125), 1u);  // the rest of the field is sold with it
    EXPECT_EQ(last<MinggeSellRequest>(125).pos(), 255u);
    EXPECT_TRUE(pump([] { return bag()->getHuntedMingges().empty(); }, 30000));
    // The field is empty now, so neither button sends anything more. The notice compared below is
    // the one of the last press, the pick-up's "nothing".
    press("onSellButton");
    press("onPicUpButton");
    settle();
    EXPECT_EQ(sent(125), 1u);
    EXPECT_EQ(sent(115), 1u);
    EXPECT_EQ(towntest::notice(), "nothing");
}

// The one-tap buttons spend the field: a second tap before the answer sends nothing more.
TEST_F(GetLifeGridUITest, ASecondOneTapBeforeTheAnswerSendsNothing) {
    open({{0, kBlue, 1, 0, 0}, {1, kJunk, 1, 0, 0}}, {}, {}, 7);
    me()->setAttr(50, 3);
    // Both answers are held back, because one pick-up-all sends two requests, a pick-up and a
    // sale.
    server_.holdings().setMode(115, AnswerMode::Withhold);
    server_.holdings().setMode(125, AnswerMode::Withhold);
    press("onPicUpButton");
    press("onPicUpButton");
    press("onSellButton");
    settle();
    EXPECT_EQ(sent(115), 1u);
    // This one sale was sent by the first pick-up-all. The sell button pressed after it finds a
    // sale still unanswered and adds none.
    EXPECT_EQ(sent(125), 1u);
}

// Two taps before the answer, on the hunting screen: "field" is a tap on field place 3, else a
// selector. The request they both send goes once until its report after a drop.
struct SpendTap {
    const char* name;
    uint32_t fieldStone;  // at field place 3
    const char* first;
    const char* second;
    uint16_t request;
};

class HuntingSpends : public GetLifeGridUITest, public ::testing::WithParamInterface<SpendTap> {
protected:
    void act(const char* what) {
        // "field" stands for a touch on place 3; other words are passed on as the selector of a
        // button.
        if (std::string(what) == "field")
            tapField(3);
        else
            press(what);
    }
};

// Hunts spend gold and take field places, pick-ups and sales change the bags: a second tap
// before the answer sends nothing, whether from the same button, another or the field.
TEST_P(HuntingSpends, ASecondTapBeforeTheAnswerSendsNothing) {
    const SpendTap& c = GetParam();
    open({{3, c.fieldStone, 1, 0, 0}}, {}, {}, 3);
    me()->setAttr(50, 3);  // every one-tap button
    // Marks the first level-one hunt as done, so the case for level 1 runs under the ordinary
    // rules. The 5000 gold from SetUp pays for it.
    me()->m_screenValues[0] = 1;
    // The pick-up-all's sale, unanswered too, leaves the field as it is.
    for (uint16_t id : {c.request, uint16_t{115}, uint16_t{125}}) server_.holdings().setMode(id, AnswerMode::Withhold);
    act(c.first);
    act(c.second);
    settle();
    EXPECT_EQ(sent(c.request), 1u);
    // The report that the request stays without an answer ends the waiting, and the same second
    // action that was blocked before now goes out as request number two.
    reportNoAnswer(c.request);
    act(c.second);
    settle();
    EXPECT_EQ(sent(c.request), 2u);
}

// The pairs with two different actions show that the waiting belongs to the request and not to the
// button: a level-two hunt also stops the one-tap hunt, since both send 113.
INSTANTIATE_TEST_SUITE_P(Taps, HuntingSpends, ::testing::Values(
    SpendTap{"levelOneHunt", kBlue, "onHunting01Click", "onHunting01Click", 113},
    SpendTap{"levelTwoHunt", kBlue, "onHunting02Click", "onHunting02Click", 113},
    SpendTap{"oneTapHuntAfterAHunt", kBlue, "onHunting02Click", "onAHuntingButton", 113},
    SpendTap{"fieldPickUp", kBlue, "field", "field", 115},
    SpendTap{"fieldPickUpAfterPickUpAll", kBlue, "onPicUpButton", "field", 115},
    SpendTap{"fieldSale", kJunk, "field", "field", 125},
    SpendTap{"fieldSaleAfterSellAll", kJunk, "onSellButton", "field", 125}),
    [](const auto& info) { return std::string(info.param.name); });

// The answer opens the lock: a second hunt at level 2, or a tap on field place 4 after one on
// place 3, goes once the first one's answer was heard.
TEST_F(GetLifeGridUITest, AnAnsweredHuntPickUpOrSaleLetsTheNextOneGo) {
    struct Answered {
        const char* name;
        uint32_t fieldStone;
        uint16_t request, answer;
    };
    for (const Answered& c : {Answered{"hunt", kBlue, 113, 114}, Answered{"pickUp", kBlue, 115, 116},
                              Answered{"sale", kJunk, 125, 126}}) {
        SCOPED_TRACE(c.name);
        // Two equal stones, so that after place 3 has been dealt with the second tap still finds
        // one at place 4.
        open({{3, c.fieldStone, 1, 0, 0}, {4, c.fieldStone, 1, 0, 0}});
        DispatchRecorder heard;
        heard.listen(c.answer);
        // The server keeps counting over the three passes, so each pass measures from here.
        const size_t before = sent(c.request);
        const bool hunt = c.request == 113;
        hunt ? press("onHunting02Click") : tapField(3);
        // Waits for the answer itself. A press before it would be swallowed, and the count would
        // stay at one more instead of two.
        ASSERT_TRUE(pump([&] { return !heard.withId(c.answer).empty(); }, 30000)) << "no answer";
        hunt ? press("onHunting02Click") : tapField(4);
        settle();
        EXPECT_EQ(sent(c.request), before + 2);
        town()->releaseAll();
    }
}

TEST_F(GetLifeGridUITest, PickedStonesFlyToTheBagAndEachSaleRisesItsAmount) {
    open({});
    me()->setAttr(50, 3);
    press("onHunting01Click");  // the server seeds a blue, a junk and a purple stone
    settle();
    ASSERT_TRUE(pump([&] { return iconsShown() == 3; }, 30000));
    ASSERT_EQ(bag()->getHuntedMingges().size(), 3u);
    // Counts the view's children before the effects, so that the end of the test can show that
    // they were all removed again.
    const size_t before = screen_->getView()->getChildrenCount();
    press("onPicUpButton");
    settle();
    ASSERT_TRUE(pump([] { return bag()->getMingges().size() == 2 && bag()->getHuntedMingges().empty(); }, 30000));
    int flights = 0, amounts = 0;
    for (cocos2d::Node* n : screen_->getView()->getChildren()) {
        if (auto* l = dynamic_cast<cocos2d::Label*>(n); l && l->getString() == "+100 gold") ++amounts;
        // A stone in flight has no name to look for. It is recognised as a sprite among the view's
        // direct children that runs an action and is drawn smaller than full size.
        if (dynamic_cast<cocos2d::Sprite*>(n) && n->getNumberOfRunningActions() > 0 && n->getScale() < 1.0f) ++flights;
    }
    EXPECT_EQ(flights, 2);  // blue and purple went to the bag
    EXPECT_EQ(amounts, 1);  // the junk was sold
    EXPECT_EQ(bag()->getMingges().size(), 2u);
    frames(70);  // past the second: flights and amounts are gone
    EXPECT_EQ(screen_->getView()->getChildrenCount(), before);

    MinggeSellAnswer sale;
    sale.set_result(0);
    sale.set_gold(40);
    // Three stones sold with one amount of 40: a label appears for each stone, and each of them
    // shows "+40 gold". The amount is not divided among them.
    for (uint32_t p : {0u, 5u, 9u}) {
        MinggeData* d = sale.add_data();
        d->set_pos(p);
        d->set_id(kBlue);
        d->set_lv(1);
    }
    ServerTool::getInstance()->sendMsg(126, &sale);
    // Counted without running a frame, so the labels must be there as soon as the answer has been
    // handled.
    amounts = 0;
    for (cocos2d::Node* n : screen_->getView()->getChildren())
        if (auto* l = dynamic_cast<cocos2d::Label*>(n); l && l->getString() == "+40 gold") ++amounts;
    EXPECT_EQ(amounts, 3);
}

TEST_F(GetLifeGridUITest, AFullBagOnPickUpTellsSoAndAHiddenScreenIgnoresBagLists) {
    open({{0, kBlue, 1, 0, 0}});
    MinggeAnswer full;
    // Result 11 on the pick-up answer is the one that shows the notice about the full bag.
    full.set_result(11);
    ServerTool::getInstance()->sendMsg(116, &full);
    EXPECT_EQ(towntest::notice(), "bag full");
    screen_->setVisible(false);
    HoldingsWorld w = server_.holdings().world();
    w.bags[7].stones = {{0, kBlue, 1, 0, 0}, {1, kPurple, 1, 0, 0}};
    server_.holdings().setWorld(w);
    bag()->RequestBagData(7);
    // The hidden screen gives no sign to wait for, so the test waits for the bag manager, which
    // takes the list in any case. The screen still shows the one stone it had drawn before.
    ASSERT_TRUE(pump([] { return bag()->getHuntedMingges().size() == 2; }, 30000));
    EXPECT_EQ(iconsShown(), 1);
}

TEST_F(GetLifeGridUITest, FieldPlacesOutsideTheFieldAndUnknownStonesAreNotDrawn) {
    // Only the first of the three can be drawn. Place 40 lies beyond the 18 places, and stone 8999
    // has no row in the table. The bag manager keeps all three, which open() waits for.
    open({{2, kBlue, 1, 0, 0}, {40, kBlue, 1, 0, 0}, {5, 8999, 1, 0, 0}});
    EXPECT_EQ(iconsShown(), 1);
    EXPECT_EQ(screen_->getFieldSlots()[2]->m_mediator->m_index, 2);
    // Tag 25 is place 5, where the unknown stone lies: its label exists but stays empty.
    auto* unknown = dynamic_cast<cocos2d::Label*>(screen_->node("m_slotNode")->getChildByTag(25));
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->getString(), "");
}

TEST_F(GetLifeGridUITest, TheRedPointFollowsTheLifeGridRule) {
    // Two open slots at level 10; the blue of kind 2 is worn.
    open({}, {{0, kBlue, 1, 0, 0}}, {{0, kBlue, 2, 0, 0}});
    // The worn blue has level 2 and the one in the bag level 1, both of kind 2, so there is
    // nothing better to put on although a slot is free.
    EXPECT_FALSE(screen_->node("red_spot")->isVisible());  // lower level of the worn kind
    HoldingsWorld w = server_.holdings().world();
    // Purple is of kind 3, which is not worn yet, and of the two slots open at level 10 one is
    // still empty. Both are needed for the red point.
    w.bags[5].stones = {{0, kBlue, 1, 0, 0}, {1, kPurple, 1, 0, 0}};
    server_.holdings().setWorld(w);
    bag()->RequestBagData(5);
    ASSERT_TRUE(pump([] { return bag()->getMingges().size() == 2; }, 30000));
    EXPECT_TRUE(screen_->node("red_spot")->isVisible());  // a new kind, an open slot empty
}

TEST_F(GetLifeGridUITest, GuideHooksWaitForTheOpeningAndEndOnce) {
    open({{0, kBlue, 1, 0, 0}});
    fightNS::GuiPareStruct step;
    step.textId = 5;
    // Puts the screen back into its opening, when a hook must answer 0 so that the step is offered
    // again later.
    screen_->openingDone = false;
    EXPECT_EQ(screen_->guideTurVikBtn(&step), 0);
    frames(30);  // the opening timeline ends
    EXPECT_TRUE(screen_->openingDone);
    EXPECT_EQ(screen_->guideTurVikBtn(&step), 1);
    // The hook returns 1 once, when the overlay goes up. Asked again while it is up, it returns 0
    // and adds no second one.
    EXPECT_EQ(screen_->guideTurVikBtn(&step), 0);  // already up
    EXPECT_EQ(screen_->guideMingGeBtn(nullptr), 0);
    fightNS::GuiPareStruct silent;
    silent.circle = true;
    EXPECT_EQ(screen_->guideFirstLieMingSlot(&silent), 0);  // no talk: offered again
    EXPECT_NE(screen_->getGuideOverlays().layer, nullptr);
    screen_->onGridClickByIndex(0);
    EXPECT_EQ(heard_.finished, 1);
    EXPECT_EQ(screen_->getGuideOverlays().layer, nullptr);
    screen_->clearGuideLayerrAndSendMsg();
    // With the overlay already gone the call has nothing to end, so 918 is not sent a second time.
    EXPECT_EQ(heard_.finished, 1);
}

}  // namespace
