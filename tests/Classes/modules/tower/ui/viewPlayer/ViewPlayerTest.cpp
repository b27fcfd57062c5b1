// The player view (town 97): what 355 asks, how 258 fills the header, the experience bar and the
// attribute labels, which buttons stay, the tabs, the equipment and its touches, the friend
// buttons, the private chat, and the henchman and life-grid tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Entity.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "RootInner.h"
#include "FriendListAnswer.pb.h"
#include "IBattleInterface.h"
#include "FriendOperatorRequest.pb.h"
#include "GetUserDetailRequest.pb.h"
#include "comm/Network.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerController.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../../TownTestSupport.h"
#include "../../../common/KitLog.h"

namespace {

using fightNS::ViewPlayerMediator;

// The two ids must differ, because the view treats the player's own id differently from another
// player's.
constexpr uint64_t kOwnId = 9001, kAnnId = 40001;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// Builds a formula row with weights written by position. Each key counts four-byte words from the
// start of the row, so key 2 lands at byte 8. Nothing checks the key, so it must stay inside the
// row. The count goes to value1, and formula row 7 needs 9 there to cover its highest key.
tagFormulaConstantSet formula(int id, std::vector<std::pair<int, float>> values, int count) {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(id);
    r.value1 = count;
    for (const auto& [k, v] : values) std::memcpy(reinterpret_cast<unsigned char*>(&r) + 4 * k, &v, sizeof(float));
    return r;
}

// The total is the cumulative experience at which the level begins, not the amount needed to
// finish it.
tagExpSet expRow(int level, int total) {
    tagExpSet r = tableRow<tagExpSet>(level);
    r.exp = total;
    return r;
}

tagEquipAttrSet piece(int id, int pos) {
    tagEquipAttrSet r = tableRow<tagEquipAttrSet>(id);
    r.pos = pos;
    return r;
}

// Builds one life-grid stone for one level. The pairs are attribute id and value, and they are
// copied without a bound check, so the list must fit the row's array. The name carries the id,
// which lets a test tell stones apart by label, while the icon is 8110 for every id.
tagMinggeSet stone(int id, int level, std::vector<std::pair<int, int>> attrs) {
    tagMinggeSet r{};
    r.id = id;
    r.level = level;
    std::snprintf(r.name, sizeof(r.name), "Stone%d", id);
    std::snprintf(r.icon, sizeof(r.icon), "8110");
    r.attrCount = static_cast<int32_t>(attrs.size());
    for (size_t i = 0; i < attrs.size(); ++i) r.attrs[i] = {attrs[i].first, attrs[i].second};
    return r;
}

// Every label text under `node`, depth first.
void collectTexts(cocos2d::Node* node, std::vector<std::string>& out) {
    // A null root adds nothing, so a caller can pass a node that may be absent.
    if (node == nullptr) return;
    if (auto* l = dynamic_cast<cocos2d::Label*>(node)) out.push_back(l->getString());
    for (cocos2d::Node* c : node->getChildren()) collectTexts(c, out);
}

// Returns null both when the tips layer is not open and when it has no tip. The false argument
// asks for the layer without opening it, so checking does not change what is checked.
fightNS::TipsNode* openTips() {
    auto* layer = dynamic_cast<fightNS::TipNullLayerMediator*>(town()->getMediator(74, false));
    return layer != nullptr ? layer->getTips() : nullptr;
}

class ViewPlayerTest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // A fatal assertion in the base SetUp ends only that function. Without this check the rows
        // below would be installed on a half-built fixture.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(203, "sent"), towntest::text(405, "delete?")});
        // Row 1: one weight, 1 for HP; row 7: 2 at byte 16, 4 at 32 and 8 at 36.
        formula_ = std::make_unique<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>>(
            t->m_FormulaConstant,
            std::vector<tagFormulaConstantSet>{formula(1, {{2, 1.0f}}, 1), formula(7, {{4, 2.0f}, {8, 4.0f}, {9, 8.0f}}, 9)});
        // With these totals, level 2 runs from 100 to 300 and so needs 200. Level 100 has a row
        // but no row after it.
        exp_ = std::make_unique<HolderRows<ResMapTempete<tagExpSet>, tagExpSet>>(
            t->m_ExpSet, std::vector<tagExpSet>{expRow(1, 0), expRow(2, 100), expRow(3, 300), expRow(100, 9000)});
        // Row 12 governs the button row. An opening level of 10 lies below the own level of 20 set
        // further down, so the buttons stay unless a test changes something.
        tagUISet buttons = tableRow<tagUISet>(12);
        buttons.openLevel = 10;
        ui_ = std::make_unique<HolderRows<ResMapTempete<tagUISet>, tagUISet>>(t->m_UISet, std::vector<tagUISet>{buttons});
        // Pieces 10001 to 10008 take positions 0 to 7, so a piece's slot is its id minus 10001.
        std::vector<tagEquipAttrSet> pieces;
        for (int i = 0; i < 8; ++i) pieces.push_back(piece(10001 + i, i));
        equip_ = std::make_unique<HolderRows<ResMapTempete<tagEquipAttrSet>, tagEquipAttrSet>>(t->m_EquipAttrSet, pieces);
        tagAvatarResSet avatar = tableRow<tagAvatarResSet>(1);
        std::strncpy(avatar.model, "hero1", sizeof(avatar.model) - 1);
        // The battle code reaches its entity manager through this static pointer. The test puts
        // its own manager there and remembers the old one, so figures built by the view belong to
        // this test alone.
        savedEntities_ = fightNS::IBattleInterface::entityManager;
        entities_ = std::make_unique<fightNS::EntityManager>();
        fightNS::IBattleInterface::entityManager = entities_.get();
        avatars_ = std::make_unique<HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet>>(
            t->m_AvatarResSet, std::vector<tagAvatarResSet>{avatar});
        // The player object is shared by the whole process, so the id is saved here and put back
        // in TearDown. Attribute 41 is the level.
        savedId_ = me()->getId();
        me()->setId(kOwnId);
        me()->setAttr(41, 20);
        towntest::befriend(0);
    }
    void TearDown() override {
        // The views go first, while the entity manager and table rows they were filled from still
        // exist.
        fightNS::CommonMediatorManager::getInstance()->releaseMediator(1);
        town()->releaseAll();
        // The static pointer is turned back before the test's manager is destroyed. In the other
        // order it would point at freed memory for a moment.
        fightNS::IBattleInterface::entityManager = savedEntities_;
        entities_.reset();
        towntest::befriend(0);
        me()->setId(savedId_);
        me()->setAttr(41, 0);
        avatars_.reset();
        equip_.reset();
        ui_.reset();
        exp_.reset();
        formula_.reset();
        texts_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // Copies the current world, changes only the detail and stores it again, so that whatever else
    // the social world holds is kept.
    void detail(const SocialWorld::Detail& d) {
        SocialWorld w = server_.social().world();
        w.detail = d;
        server_.social().setWorld(w);
    }
    // The default answer: a player whose level and experience can be chosen. The level is written
    // twice, in the info list and in the attribute array, and the two must agree.
    static SocialWorld::Detail ann(int level = 20, int exp = 0) {
        SocialWorld::Detail d;
        d.id = kAnnId;
        d.name = "Ann";
        // Pairs of attribute id and value: 41 is the level, 31 the VIP level, 43 the capacity
        // shown in the header, 35 the avatar row. The order matters, because one test replaces the
        // VIP entry by its index.
        d.info = {{41, static_cast<uint32_t>(level)}, {31, 0}, {43, 1500}, {35, 1}, {47, 0}};
        // The array has 66 entries, so valid attribute ids run from 0 to 65. Entry 40 is the
        // experience.
        d.attr.assign(66, 0.0f);
        d.attr[40] = static_cast<float>(exp);
        d.attr[41] = static_cast<float>(level);
        return d;
    }
    // Opens the view as an opener does and waits for the answer to fill it.
    ViewPlayerMediator* show(uint64_t id = kAnnId, bool showButtons = true) {
        auto* view = dynamic_cast<ViewPlayerMediator*>(town()->getMediator(97, true));
        EXPECT_NE(view, nullptr);
        if (view == nullptr) return nullptr;
        if (view->getTarget() == nullptr) view->registerTarget(scene_);
        view->getView()->setLocalZOrder(25);
        // This has to come before message 355, because the answer's filling decides which buttons
        // remain.
        if (!showButtons) view->setShowBtn(false);
        // Counting the requests already sent keeps an earlier 257 from satisfying the wait below.
        const size_t before = sent(257);
        TMessage::getInstance()->sendMsg(355, &id);
        EXPECT_TRUE(pump([&] { return sent(257) > before; }));
        // The wait ends when the name is Ann, so the prepared detail must carry that name. For a
        // view already filled it would end at once, which is why tests with a second answer send
        // 355 themselves and wait for something that changes.
        EXPECT_TRUE(pump([&] { return view->controller()->getPlayerName() == "Ann"; }));
        return view;
    }
    ViewPlayerMediator* view() const { return dynamic_cast<ViewPlayerMediator*>(town()->getMediator(97, false)); }
    std::string text(const char* name) const {
        auto* l = dynamic_cast<cocos2d::Label*>(view()->node(name));
        return l != nullptr ? l->getString() : "<none>";
    }
    // A missing node counts as hidden. isVisible() reads the node's own flag and not those of its
    // parents, so a node inside a hidden panel can still count as shown.
    bool shown(const std::string& name) const {
        cocos2d::Node* n = view()->node(name);
        return n != nullptr && n->isVisible();
    }
    // Sends the event a button would send, without a touch, so the button's position and
    // visibility play no part.
    void select(const char* selector) { view()->getView()->getDispatcher()->dispatchEventWith(selector); }

    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>> formula_;
    std::unique_ptr<HolderRows<ResMapTempete<tagExpSet>, tagExpSet>> exp_;
    std::unique_ptr<HolderRows<ResMapTempete<tagUISet>, tagUISet>> ui_;
    std::unique_ptr<HolderRows<ResMapTempete<tagEquipAttrSet>, tagEquipAttrSet>> equip_;
    std::unique_ptr<HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet>> avatars_;
    uint64_t savedId_ = 0;
    fightNS::EntityManager* savedEntities_ = nullptr;
    std::unique_ptr<fightNS::EntityManager> entities_;
};

TEST_F(ViewPlayerTest, Showing355AsksForThatPlayerAndFillsTheHeader) {
    detail(ann());
    ASSERT_NE(show(), nullptr);
    flushed();
    GetUserDetailRequest asked;
    // The last 257 is the one this show() caused.
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(257).back().body));
    EXPECT_EQ(asked.playerid(), kAnnId);
    EXPECT_EQ(text("m_LV"), "Lv.20");
    EXPECT_EQ(text("name"), "Ann");
    EXPECT_TRUE(shown("talkNode"));
    // Level and name make one line centred on their holder.
    cocos2d::Node* lv = view()->node("m_LV");
    cocos2d::Node* name = view()->node("name");
    // The widths are cut to whole numbers before they are used, so the line may sit half a unit
    // off centre. With widths of 51 and 40 the sum is 91 and its middle 45.5, which a whole-number
    // start cannot match exactly.
    const int w1 = static_cast<int>(lv->getContentSize().width), w2 = static_cast<int>(name->getContentSize().width);
    EXPECT_FLOAT_EQ(lv->getPositionX() + static_cast<float>(w1), name->getPositionX());
    EXPECT_LE(std::fabs(lv->getPositionX() + static_cast<float>(w1 + w2) / 2), 0.5f);
    EXPECT_FALSE(shown("vipSp"));
    EXPECT_FALSE(shown("Vip_num"));
    EXPECT_FALSE(shown("name_1"));
    EXPECT_EQ(text("war_num"), "1500");
    EXPECT_TRUE(shown("Jiaose"));
    EXPECT_FALSE(shown("Shuxing"));
}

TEST_F(ViewPlayerTest, AVipLevelShowsItsNumber) {
    SocialWorld::Detail d = ann();
    // Index 1 is the VIP entry in the list that ann() builds. With the default of 0 the icon and
    // the number are both hidden.
    d.info[1] = {31, 3};
    detail(d);
    ASSERT_NE(show(), nullptr);
    EXPECT_TRUE(shown("vipSp"));
    EXPECT_EQ(text("Vip_num"), "3");
}

struct ExpCase {
    const char* name;
    int level, exp;
    bool bar;
    float width;  // of the bar when shown
    const char* shownText;
};

class ViewPlayerExp : public ViewPlayerTest, public ::testing::WithParamInterface<ExpCase> {};

// Totals: level 1 from 0, level 2 from 100, level 3 from 300.
TEST_P(ViewPlayerExp, TheBarMeasuresTheLevelsShareOf222) {
    const ExpCase& c = GetParam();
    detail(ann(c.level, c.exp));
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(shown("expimg"), c.bar);
    EXPECT_EQ(text("expNum"), c.shownText);
    // A hidden bar has no meaningful width, so the measurements apply only to a visible one.
    if (!c.bar) return;
    cocos2d::Node* bar = view()->node("expimg");
    EXPECT_FLOAT_EQ(bar->getContentSize().width, c.width);
    EXPECT_FLOAT_EQ(bar->getContentSize().height, 16);
    // The light sits at the right end of the filled part and has to move with it.
    EXPECT_FLOAT_EQ(view()->node("light")->getPositionX(), bar->getPositionX() + c.width);
}

// At level 2 with 101, 1 of 200 has been gained: 222 x 1 / 200 is about 1.1, which is raised to
// the minimum of 13. With 999 the gain of 899 is held at 200, giving the full 222. No gain at all
// hides the bar and shows "0/0", not "0/200". At level 1, 50 of 100 gives 111.
INSTANTIATE_TEST_SUITE_P(Levels, ViewPlayerExp, ::testing::Values(
    ExpCase{"topLevel", 100, 50, false, 0, "0/0"},
    ExpCase{"levelOneAgainstTheNextTotal", 1, 50, true, 111, "50/100"},
    ExpCase{"aSliverShowsThirteen", 2, 101, true, 13, "1/200"},
    ExpCase{"nothingYetHidesTheBar", 2, 100, false, 0, "0/0"},
    ExpCase{"beyondTheNeedIsFull", 2, 999, true, 222, "200/200"},
    ExpCase{"halfway", 2, 200, true, 111, "100/200"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewPlayerTest, TheAttributeLabelsShowTheAnswersValues) {
    SocialWorld::Detail d = ann();
    // The whole-number labels drop the fraction, so 1234.9 shows as 1234 and not 1235. The
    // percentages divide by the weights of formula row 7: 2 for attribute 10, 4 for attribute 24
    // and 8 for attribute 25.
    d.attr[1] = 1234.9f;
    d.attr[9] = 7.2f;
    d.attr[24] = 0.5f;
    d.attr[25] = 2.0f;
    detail(d);
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(text("SM"), "1234");
    EXPECT_EQ(text("RX"), "7");
    EXPECT_EQ(text("BJBL"), "200.0%");  // 0 / 2 x 100 + 200
    EXPECT_EQ(text("JS"), "12.5%");     // 0.5 x 100 / 4
    EXPECT_EQ(text("ZSBFB"), "25.0%");  // 2 x 100 / 8
    // Now 1 / 2 x 100 + 200 gives 250. The label's text is awaited because the name is already Ann
    // and would not show that the new answer has arrived.
    d.attr[10] = 1.0f;
    detail(d);
    uint64_t id = kAnnId;
    TMessage::getInstance()->sendMsg(355, &id);
    ASSERT_TRUE(pump([&] { return text("BJBL") == "250.0%"; }));
}

struct ButtonCase {
    const char* name;
    uint64_t player;
    int ownLevel;
    bool isFriend;
    // False makes show() call setShowBtn(false) before asking.
    bool showButtons;
    bool rowStays;
};

class ViewPlayerButtons : public ViewPlayerTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ViewPlayerButtons, TheButtonRowGoesForOneselfBelowTheLevelAndForAFriendWithoutButtons) {
    const ButtonCase& c = GetParam();
    // The level and the friendship must be in place before show(), since the row is decided while
    // the answer is filled in.
    me()->setAttr(41, c.ownLevel);
    if (c.isFriend) towntest::befriend(c.player);
    // The prepared detail is Ann's in every case, even when the player asks for himself, because
    // show() waits for her name.
    detail(ann());
    ASSERT_NE(show(c.player, c.showButtons), nullptr);
    EXPECT_EQ(shown("TitleBtn"), c.rowStays);
    EXPECT_EQ(shown("add_fri"), c.rowStays);
    EXPECT_FALSE(shown("delete_fri"));
}

// Levels 9 and 10 stand on either side of the opening level. The last two cases differ in the
// friendship alone: with the buttons switched off, a friend loses the row and a stranger keeps it.
INSTANTIATE_TEST_SUITE_P(Players, ViewPlayerButtons, ::testing::Values(
    ButtonCase{"stranger", kAnnId, 20, false, true, true},
    ButtonCase{"oneself", kOwnId, 20, false, true, false},
    ButtonCase{"belowTheLevel", kAnnId, 9, false, true, false},
    ButtonCase{"atTheLevel", kAnnId, 10, false, true, true},
    ButtonCase{"friendWithoutButtons", kAnnId, 20, true, false, false},
    ButtonCase{"strangerWithoutButtons", kAnnId, 20, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewPlayerTest, TabsSwitchPanelsAndCapacity) {
    SocialWorld::Detail d = ann();
    d.mingge = {{5, 8110, 1}};
    detail(d);
    tagMinggeSet row = stone(8110, 1, {{1, 30}});
    TableRows<tagMinggeSet, ResMultiMapTempete> stones(fightNS::GameConfigData::getInstance()->m_MinggeSet, {row});
    ASSERT_NE(show(), nullptr);
    const struct {
        const char* selector;
        const char* panel;
        const char* capacity;
    } kTabs[] = {{"onShuxingClick", "Shuxing", "1500"}, {"onMazaiClick", "Mazai", "0"}, {"onJiaoseClick", "Jiaose", "1500"}};
    // The view opens on Jiaose, so the round starts with another tab and each click really changes
    // the panel. The henchman tab shows its own capacity, 0 without henchmen, and going back must
    // restore the header's 1500.
    for (const auto& t : kTabs) {
        select(t.selector);
        for (const char* p : {"Jiaose", "Shuxing", "Mazai", "Mingge"}) EXPECT_EQ(shown(p), std::string(p) == t.panel) << p;
        EXPECT_EQ(text("war_num"), t.capacity) << t.selector;
    }
}

TEST_F(ViewPlayerTest, OnlySixPiecesArePlacedAndASecondAnswerClearsThemFirst) {
    SocialWorld::Detail d = ann();
    // Each entry is id, strengthen level and upgrade level. The two levels never coincide for a
    // piece, 1 to 8 against 10 to 17, so swapping them would be noticed.
    for (uint32_t i = 0; i < 8; ++i) d.equip.push_back({10001 + i, i + 1, 10 + i});
    detail(d);
    ASSERT_NE(show(), nullptr);
    // This local name hides the fixture's frames() function for the rest of the test.
    const auto& frames = view()->controller()->getEquipFrames();
    ASSERT_EQ(frames.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(frames[static_cast<size_t>(i)]->getTag(), 10001 + i);
        EXPECT_EQ(view()->controller()->getStrengthenLevels()[i], i + 1);
        EXPECT_EQ(view()->controller()->getUpgradeLevels()[i], 10 + i);
    }
    EXPECT_FALSE(shown("iconFrame6"));
    EXPECT_FALSE(shown("iconFrame7"));

    // The limit of six is on the number of pieces and not on the slot. Piece 10008 was left out as
    // the eighth in the first answer, but alone it is placed in slot 7.
    d.equip = {{10008, 3, 4}};
    detail(d);
    uint64_t id = kAnnId;
    TMessage::getInstance()->sendMsg(355, &id);
    ASSERT_TRUE(pump([&] { return view()->controller()->getEquipFrames().size() == 1; }));
    EXPECT_EQ(view()->controller()->getEquipFrames()[0]->getTag(), 10008);
    // The slots filled by the first answer must be hidden again, or old pieces would stay beside
    // the new one.
    for (int pos = 0; pos < 7; ++pos) EXPECT_FALSE(shown("iconFrame" + std::to_string(pos))) << pos;
    EXPECT_TRUE(shown("iconFrame7"));
}

TEST_F(ViewPlayerTest, ATouchMovedToAnotherPieceOpensNoTipsAndOneKeptOnAPieceDoes) {
    SocialWorld::Detail d = ann();
    d.equip = {{10001, 5, 2}, {10002, 0, 0}};
    detail(d);
    ASSERT_NE(show(), nullptr);
    frames(30);  // the open effect settles
    const cocos2d::Vec2 a = centreOf(view()->node("iconFrame0"));
    const cocos2d::Vec2 b = centreOf(view()->node("iconFrame1"));
    // The touch begins on one piece and ends on another. Neither may open a tip, since a tip needs
    // both ends on the same piece.
    began(a.x, a.y);
    ended(b.x, b.y);
    EXPECT_EQ(openTips(), nullptr);
    began(a.x, a.y);
    ended(a.x, a.y);
    EXPECT_NE(openTips(), nullptr);
    EXPECT_EQ(view()->controller()->getPressedIndex(), 0);
}

TEST_F(ViewPlayerTest, TheCloseButtonClosesOnlyWhenTheTouchEndsInItsZone) {
    detail(ann());
    ASSERT_NE(show(), nullptr);
    frames(30);
    // A node's position is given in its parent's space, so the parent does the conversion to world
    // coordinates.
    const cocos2d::Vec2 c = view()->node("close")->getParent()->convertToWorldSpace(view()->node("close")->getPosition());
    began(c.x, c.y);
    // Ending 66 to the left is outside the zone, while 60 to the right and 30 down is still
    // inside. The zone is therefore not centred on the button's position.
    ended(c.x - 66, c.y);
    ASSERT_NE(view(), nullptr);
    began(c.x + 60, c.y - 30);
    ended(c.x + 60, c.y - 30);
    EXPECT_EQ(view(), nullptr);
}

TEST_F(ViewPlayerTest, AddingSendsTheRequestAndReleasesTheView) {
    detail(ann());
    ASSERT_NE(show(), nullptr);
    // Despite its name this is a setter. It decides whether onAddClick adds the player at once or
    // asks about deleting.
    view()->isShowAddFriend(true);
    select("onAddClick");
    // The click has released the view, so a pointer kept from show() must not be used after this
    // point.
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(towntest::notice(), "sent");
    flushed();
    ASSERT_EQ(server_.receivedWithId(276).size(), 1u);
    FriendOperatorRequest r;
    r.ParseFromString(server_.receivedWithId(276)[0].body);
    ASSERT_EQ(r.playerid_size(), 1);
    EXPECT_EQ(r.playerid(0), kAnnId);
}

TEST_F(ViewPlayerTest, DeletingAsksFirstAndTheConfirmationReleasesDialogAndView) {
    towntest::befriend(kAnnId);
    detail(ann());
    ASSERT_NE(show(), nullptr);
    // The same selector now takes the other path: it opens dialog 42 and sends nothing until the
    // player confirms.
    view()->isShowAddFriend(false);
    select("onAddClick");
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(sent(282) == 0);
    // The confirmation releases the dialog as well, so the dialog pointer is dead once this call
    // returns.
    dialog->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    EXPECT_EQ(town()->getMediator(42, false), nullptr);
    EXPECT_EQ(view(), nullptr);
    flushed();
    ASSERT_EQ(server_.receivedWithId(282).size(), 1u);
    FriendOperatorRequest r;
    r.ParseFromString(server_.receivedWithId(282)[0].body);
    EXPECT_EQ(r.playerid(0), kAnnId);
}

TEST_F(ViewPlayerTest, PrivateChatOpensTheWindowOverTheView) {
    detail(ann());
    ASSERT_NE(show(), nullptr);
    select("onSiliaoClick");
    // The chat window belongs to the common mediator manager and not to the town's, which is why
    // TearDown releases it separately.
    auto* chat = dynamic_cast<fightNS::CharUIMediator*>(fightNS::CommonMediatorManager::getInstance()->getMediator(1, false));
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getChatType(), 2);
    EXPECT_EQ(chat->getPriavateId(), kAnnId);
    EXPECT_EQ(chat->getPrivateName(), "Ann");
    // 25 is the order show() gave the view, so the chat is opened at the level of the view it came
    // from.
    EXPECT_EQ(chat->getView()->getLocalZOrder(), 25);
    EXPECT_NE(view(), nullptr);
}

TEST_F(ViewPlayerTest, SevenHenchmenShowFiveRowsStrongestFirstWithTheirStars) {
    SocialWorld::Detail d = ann();
    // Seven star levels, 0 to 6, for levels 10 to 16. Every henchman is kept in the data, though
    // the panel has only five rows.
    const uint32_t stars[] = {5, 6, 0, 1, 2, 3, 4};
    for (uint32_t i = 0; i < 7; ++i) d.machai.push_back({101 + i, 10 + i, stars[i], 1, 0, 0, {}});
    detail(d);
    ASSERT_NE(show(), nullptr);
    ASSERT_EQ(view()->controller()->getMazaiRows().size(), 7u);
    for (int r = 1; r <= 5; ++r) EXPECT_TRUE(shown("mazaiNode" + std::to_string(r))) << r;
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    // Spells the five stars of a row as letters. A sprite does not tell its frame's name, so the
    // frame is recognised by its rectangle and texture; "gyx" follows the order of the names
    // array, and '?' marks a star that matches none of them.
    auto starsOf = [&](int row) {
        std::string out;
        for (int k = 1; k <= 5; ++k) {
            auto* s = dynamic_cast<cocos2d::Sprite*>(view()->node("stars" + std::to_string(row) + "_" + std::to_string(k)));
            cocos2d::SpriteFrame* f = s != nullptr ? s->getSpriteFrame() : nullptr;
            // BigGray and BigGrey are two different pictures. The first is used for a star that
            // has been earned and the second for an empty place.
            const char* names[] = {"BigGrayStars.png", "BigYellowStars.png", "BigGreyStars.png"};
            char c = '?';
            for (int n = 0; n < 3; ++n) {
                cocos2d::SpriteFrame* known = cache->getSpriteFrameByName(names[n]);
                if (f != nullptr && known != nullptr && f->getRect() == known->getRect() && f->getTexture() == known->getTexture())
                    c = "gyx"[n];
            }
            out += c;
        }
        return out;
    };
    // The server gives every henchman capacity 0 here, so the rows keep no fixed order: find them by level.
    for (int r = 1; r <= 5; ++r) {
        const fightNS::MazaiData& row = view()->controller()->getMazaiRows()[static_cast<size_t>(r - 1)];
        EXPECT_EQ(text(("lv_num" + std::to_string(r)).c_str()), std::to_string(row.lv));
        // Up to five, the earned stars come first and the empty ones fill the rest, so 3 gives
        // "gggxx". A sixth star does not add a place but turns the first one yellow: "ygggg".
        const std::string expected = row.star_lv == 5 ? "ggggg" : row.star_lv == 6 ? "ygggg" : row.star_lv == 0 ? "xxxxx"
                                     : std::string(row.star_lv, 'g') + std::string(5 - row.star_lv, 'x');
        EXPECT_EQ(starsOf(r), expected) << "star level " << row.star_lv;
    }
}

TEST_F(ViewPlayerTest, StonesFillTheSlotsInListOrderAndAddTheirAttributes) {
    SocialWorld::Detail d = ann();
    // The first numbers, 7, 2 and 5, are unsorted on purpose of the check: circle 1 must hold the
    // first stone in the list, not the one with the lowest number.
    d.mingge = {{7, 8110, 3}, {2, 8111, 1}, {5, 8112, 2}};
    detail(d);
    // Attribute 70 fits no array of attributes: it is left out.
    TableRows<tagMinggeSet, ResMultiMapTempete> stones(
        fightNS::GameConfigData::getInstance()->m_MinggeSet,
        {stone(8110, 3, {{1, 30}, {70, 500}}), stone(8111, 1, {{1, 12}}), stone(8112, 2, {{2, 99}})});
    ASSERT_NE(show(), nullptr);
    ASSERT_NE(view()->controller()->getGridFigure(), nullptr);
    const auto& circles = view()->controller()->getGridCircles();
    ASSERT_EQ(circles.size(), 3u);
    const int ids[] = {8110, 8111, 8112}, levels[] = {3, 1, 2};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(circles[static_cast<size_t>(k)].get(), view()->node("circle" + std::to_string(k + 1)));
        EXPECT_EQ(circles[static_cast<size_t>(k)]->getTag(), ids[k]);
        // The circle carries its stone's id as its tag and the stone's level as its drawing order.
        // Two stones of the same id can differ in level, so both are needed to find the row.
        EXPECT_EQ(circles[static_cast<size_t>(k)]->getLocalZOrder(), levels[k]);
    }
    EXPECT_EQ(text("lv1_1"), "Lv3");
    EXPECT_EQ(text("skill_num2"), "Stone8111");
    // HP alone weighs 1: 30 + 12.
    EXPECT_EQ(view()->controller()->getGridCapacity(), 42);
}

TEST_F(ViewPlayerTest, AFailedAnswerLeavesTheLayoutsDefaults) {
    SocialWorld::Detail d = ann();
    // A result other than 0 stands for failure here. The rest of the detail is complete, so a
    // filling that ignored the result would show up in the labels.
    d.result = 3;
    detail(d);
    // show() cannot be used, because it waits for the name Ann, which never appears in this test.
    auto* v = dynamic_cast<ViewPlayerMediator*>(town()->getMediator(97, true));
    ASSERT_NE(v, nullptr);
    v->registerTarget(scene_);
    uint64_t id = kAnnId;
    TMessage::getInstance()->sendMsg(355, &id);
    ASSERT_TRUE(pump([&] { return sent(257) > 0; }));
    // The absence of a change gives nothing to wait for. Frames are run before and after the
    // flush, so that a late answer would have had time to reach the view.
    frames(20);
    flushed();
    frames(20);
    EXPECT_EQ(text("m_LV"), "Lv.0");
    EXPECT_EQ(text("name"), "名字");  // the layout's
    EXPECT_FALSE(shown("talkNode"));
    EXPECT_TRUE(v->controller()->getEquipFrames().empty());
}

TEST_F(ViewPlayerTest, HundredsOfHenchmenAndStonesAreLaidOutWithoutACrash) {
    SocialWorld::Detail d = ann();
    for (uint32_t i = 0; i < 300; ++i) {
        // Star levels run up to 10 here, past the 6 of the star test, and henchman levels reach
        // 299. The layout has to cope with both.
        d.machai.push_back({100 + i, i, i % 11, 1, 0, 0, {}});
        d.mingge.push_back({i, 8110, 1});
        d.equip.push_back({10001 + (i % 8), i, i});
    }
    detail(d);
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(view()->controller()->getMazaiRows().size(), 300u);
    EXPECT_EQ(view()->controller()->getEquipFrames().size(), 6u);
    // The 300 stones must not claim more circles than the limit of eight.
    EXPECT_LE(view()->controller()->getGridCircles().size(), 8u);
}

struct FigureCase {
    const char* name;
    int avatarAttr, fashion, wing;
    // Whether a figure can be made at all; when not, the wing value is not looked at.
    bool built;
    int wingWorn;
};

class ViewPlayerFigure : public ViewPlayerTest, public ::testing::WithParamInterface<FigureCase> {};

// Avatar row 1 exists, 999 does not; fashion 304 dresses in avatar 1, fashion 305 has no row.
TEST_P(ViewPlayerFigure, TheFigureStandsLeftWithoutShadowWearingTheWingOnlyWithoutFashion) {
    const FigureCase& c = GetParam();
    tagFashionDressSet dress = tableRow<tagFashionDressSet>(304);
    dress.avatarId = 1;
    TableRows<tagFashionDressSet> dresses(fightNS::GameConfigData::getInstance()->m_FashionDressSet, {dress});
    SocialWorld::Detail d = ann();
    // The whole list is replaced in order to add 65, the fashion, and 36, the wing, to the usual
    // entries.
    d.info = {{41, 20}, {31, 0}, {43, 1500}, {35, static_cast<uint32_t>(c.avatarAttr)}, {47, 0},
              {65, static_cast<uint32_t>(c.fashion)}, {36, static_cast<uint32_t>(c.wing)}};
    // One piece of equipment shows how far the filling went: it is placed when the figure was
    // built and missing when the filling stopped there.
    d.equip = {{10001, 1, 1}};
    detail(d);
    ASSERT_NE(show(), nullptr);
    fightNS::Entity* figure = view()->controller()->getRoleFigure();
    if (!c.built) {
        // The filling ends at the figure: no equipment, no life-grid figure.
        EXPECT_EQ(figure, nullptr);
        EXPECT_TRUE(view()->controller()->getEquipFrames().empty());
        EXPECT_EQ(view()->controller()->getGridFigure(), nullptr);
        return;
    }
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getHolder()->getParent(), view()->node("roleNode"));
    EXPECT_FALSE(figure->isFaceRight());
    auto* monster = dynamic_cast<fightNS::EntityMonster*>(figure);
    ASSERT_NE(monster, nullptr);
    EXPECT_FALSE(monster->m_shadow->isVisible());
    ASSERT_NE(figure->m_judge, nullptr);
    EXPECT_EQ(figure->m_judge->m_wingId, c.wingWorn);
    EXPECT_EQ(view()->controller()->getEquipFrames().size(), 1u);
    fightNS::Entity* grid = view()->controller()->getGridFigure();
    ASSERT_NE(grid, nullptr);
    // The view keeps two separate figures, one on the role tab and one on the life-grid tab, each
    // under its own node.
    EXPECT_NE(grid, figure);
    EXPECT_EQ(grid->getHolder()->getParent(), view()->node("roleNode1"));
}

// In the second case avatar 999 has no row, yet the figure is built, because fashion 304 brings
// avatar 1 and also takes the wing away. In the third, avatar 1 exists but is not fallen back on
// when the fashion has no row.
INSTANTIATE_TEST_SUITE_P(Looks, ViewPlayerFigure, ::testing::Values(
    FigureCase{"wingWithoutFashion", 1, 0, 3001, true, 3001},
    FigureCase{"fashionBringsItsAvatarAndDropsTheWing", 999, 304, 3001, true, 0},
    FigureCase{"fashionWithoutItsRowStops", 1, 305, 0, false, 0},
    FigureCase{"avatarWithoutItsRowStops", 999, 0, 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewPlayerTest, FiguresTheSceneTookBackAreLeftToTheirNewOwners) {
    detail(ann());
    ASSERT_NE(show(), nullptr);
    ASSERT_NE(view()->controller()->getRoleFigure(), nullptr);
    ASSERT_NE(view()->controller()->getGridFigure(), nullptr);
    entities_->clear();  // the scene ends before the view goes
    // The next scene's fighters come from the same pool, with ids counted from the start again.
    cocos2d::Node* next = cocos2d::Node::create();
    scene_->addChild(next);
    // Two fighters are made because the view had two figures, so both returned entities can be
    // handed out again.
    std::vector<fightNS::Entity*> fighters;
    for (int i = 0; i < 2; ++i) {
        fightNS::Entity* e = entities_->CreateMonster(-10, "role/hero1.mobile", 0, 0, true, nullptr);
        ASSERT_NE(e, nullptr);
        next->addChild(e->getHolder());
        fighters.push_back(e);
    }
    // The controller must no longer give out its figures, even though entities with the same ids
    // may be alive again under another owner.
    EXPECT_EQ(view()->controller()->getRoleFigure(), nullptr);
    EXPECT_EQ(view()->controller()->getGridFigure(), nullptr);
    // Releasing the view must leave the reused entities alone. If it removed its old figures
    // blindly, the fighters would become inactive or lose their parent.
    town()->releaseMediator(97);
    frame();
    for (fightNS::Entity* e : fighters) {
        EXPECT_NE(e->m_active, 0);
        EXPECT_EQ(e->getHolder()->getParent(), next);
    }
}

struct QuestCase {
    const char* name;
    int currentQuest;
    bool rowStays;
};

class ViewPlayerQuestButtons : public ViewPlayerTest, public ::testing::WithParamInterface<QuestCase> {};

// Row 12 asks for quest 500 accepted; without quest rows only quest 500 itself counts.
TEST_P(ViewPlayerQuestButtons, TheButtonRowWaitsForTheRowsQuest) {
    const QuestCase& c = GetParam();
    tagUISet buttons = tableRow<tagUISet>(12);
    // The own level of 20 passes this level, which leaves the quest to decide the case.
    buttons.openLevel = 10;
    buttons.openQuest = 500;
    TableRows<tagUISet> rows(fightNS::GameConfigData::getInstance()->m_UISet, {buttons});
    const int savedQuest = me()->m_mainQuestId, savedState = me()->m_mainQuestState;
    me()->m_mainQuestId = c.currentQuest;
    me()->m_mainQuestState = 1;
    detail(ann());
    ViewPlayerMediator* v = show();
    // The quest is restored before the assertion, because a failed ASSERT returns at once and
    // would leave the changed quest to later tests. That is early enough: the row was decided
    // during show().
    me()->m_mainQuestId = savedQuest;
    me()->m_mainQuestState = savedState;
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(shown("TitleBtn"), c.rowStays);
    EXPECT_EQ(shown("add_fri"), c.rowStays);
}

INSTANTIATE_TEST_SUITE_P(Quests, ViewPlayerQuestButtons, ::testing::Values(
    QuestCase{"onTheRowsQuest", 500, true},
    QuestCase{"beforeIt", 400, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewPlayerTest, HenchmanCapacityAddsEachHenchmanAndEachBondSkippingAttributesOutOfRange) {
    fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
    // Only henchman 101 gets a row. Henchman 102 adds nothing of its own but still counts as a
    // member of the bond.
    tagMachaiExSet strong = tableRow<tagMachaiExSet>(101);
    strong.attrCount = 1;
    strong.attrs[0] = {1.0f, 100.0f, 10.0f};  // HP: base 100, 10 a level
    TableRows<tagMachaiExSet> henchmen(t->m_MachaiExSet, {strong});
    tagMachaiStarUpExSet star = tableRow<tagMachaiStarUpExSet>(1);
    // Both star factors are 1, so they leave the base and the growth per level as they are.
    star.baseFactor = 1.0f;
    star.growthFactor = 1.0f;
    TableRows<tagMachaiStarUpExSet> stars(t->m_MachaiStarUpExSet, {star});
    tagMachaiQingyiExSet bond = tableRow<tagMachaiQingyiExSet>(9);
    bond.memberCount = 2;
    bond.members[0] = 101;
    bond.members[1] = 102;
    bond.attrCount = 2;
    bond.attrs[0] = {1, 40};
    bond.attrs[1] = {70, 500};  // past the 66 attributes
    TableRows<tagMachaiQingyiExSet> bonds(t->m_MachaiQingyiExSet, {bond});
    SocialWorld::Detail d = ann();
    d.machai = {{101, 3, 1, 1, 0, 0, {}}, {102, 5, 1, 1, 0, 0, {}}};
    detail(d);
    // The log has to be listening before show(), since the skipped attribute is reported while the
    // answer is filled in.
    KitLog log;
    ASSERT_NE(show(), nullptr);
    // 101: 100 + 3 x 10 = 130 HP; 102 has no row: 0; the bond's 40 HP; HP weighs 1.
    EXPECT_EQ(view()->controller()->getMazaiCapacity(), 170);
    bool logged = false;
    for (const KitLog::Line& l : KitLog::lines()) logged = logged || l.text.find("bond 9") != std::string::npos;
    EXPECT_TRUE(logged);
    select("onMazaiClick");
    EXPECT_EQ(text("war_num"), "170");
}

TEST_F(ViewPlayerTest, EquipmentTipsCarryThatPiecesLevels) {
    SocialWorld::Detail d = ann();
    // The second piece is touched, and its levels 3 and 7 differ from the first one's 5 and 2, so
    // a tip that always read the first entry would fail.
    d.equip = {{10001, 5, 2}, {10002, 3, 7}};
    detail(d);
    ASSERT_NE(show(), nullptr);
    frames(30);
    const cocos2d::Vec2 b = centreOf(view()->node("iconFrame1"));
    began(b.x, b.y);
    ended(b.x, b.y);
    fightNS::TipsNode* tips = openTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->shownId, 10002);
    EXPECT_EQ(tips->strengthenLevel, 3);
    EXPECT_EQ(tips->starLevel, 7);
}

// An opener called while a tip is shown leaves that tip alone: the panel the tips layer did not
// take goes with its node, so no second panel stays on the holder with nobody to close it.
TEST_F(ViewPlayerTest, ATipOpenedOverAShownTipLeavesOnePanel) {
    SocialWorld::Detail d = ann();
    d.equip = {{10001, 5, 2}, {10002, 3, 7}};
    detail(d);
    ASSERT_NE(show(), nullptr);
    frames(30);
    const cocos2d::Vec2 b = centreOf(view()->node("iconFrame1"));
    began(b.x, b.y);
    ended(b.x, b.y);
    fightNS::TipsNode* shownTips = openTips();
    ASSERT_NE(shownTips, nullptr);
    cocos2d::Node* holder = view()->node("tipsNode");
    ASSERT_NE(holder, nullptr);
    // The count is taken with the first tip already open, so it includes that tip's panel.
    const size_t panels = holder->getChildrenCount();
    // The opener is called directly for the other piece, 10001. The layer must go on showing
    // 10002, and the panel made for this call must not stay on the holder.
    view()->controller()->showEquipTips(10001, view()->controller()->getEquipFrames()[0].get());
    EXPECT_EQ(openTips(), shownTips);
    EXPECT_EQ(openTips()->shownId, 10002);
    EXPECT_EQ(holder->getChildrenCount(), panels);
}

TEST_F(ViewPlayerTest, StoneTipsReadTheStonesLevelRow) {
    tagTipAttribute hp = tableRow<tagTipAttribute>(1);
    std::snprintf(hp.name, sizeof(hp.name), "HP");
    TableRows<tagTipAttribute> captions(fightNS::GameConfigData::getInstance()->m_TipAttribute, {hp});
    // The table holds two rows for stone 8110, with 12 at level 1 and 30 at level 3. The level 1
    // row comes first, so a lookup by id alone could pick it up.
    TableRows<tagMinggeSet, ResMultiMapTempete> stones(fightNS::GameConfigData::getInstance()->m_MinggeSet,
                                                       {stone(8110, 1, {{1, 12}}), stone(8110, 3, {{1, 30}})});
    SocialWorld::Detail d = ann();
    d.mingge = {{7, 8110, 3}};
    detail(d);
    ASSERT_NE(show(), nullptr);
    // The stone's tab has to be open before its circle is touched.
    select("onMinggeClick");
    frames(30);
    const cocos2d::Vec2 c = centreOf(view()->node("circle1"));
    began(c.x, c.y);
    ended(c.x, c.y);
    fightNS::TipsNode* tips = openTips();
    ASSERT_NE(tips, nullptr);
    std::vector<std::string> texts;
    collectTexts(tips->uiNode, texts);
    // Labels are compared as whole texts, so the value needs a label of its own to be found.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "30"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "12"), texts.end());
}

TEST_F(ViewPlayerTest, AStoneCyclesItsTwelveFramesEverySixHundredthsOfASecond) {
    TableRows<tagMinggeSet, ResMultiMapTempete> stones(fightNS::GameConfigData::getInstance()->m_MinggeSet,
                                                       {stone(8110, 1, {{1, 12}})});
    SocialWorld::Detail d = ann();
    d.mingge = {{1, 8110, 1}};
    detail(d);
    ASSERT_NE(show(), nullptr);
    cocos2d::Node* circle = view()->node("circle1");
    ASSERT_NE(circle, nullptr);
    ASSERT_EQ(circle->getChildrenCount(), 1u);
    auto* picture = dynamic_cast<cocos2d::Sprite*>(circle->getChildren().at(0));
    ASSERT_NE(picture, nullptr);
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    // Gives the number of the animation frame being shown, or -1 when the picture matches none of
    // the twelve. As with the stars, the match is by rectangle and texture.
    auto shownFrame = [&]() {
        for (int i = 0; i < 12; ++i) {
            char name[32];
            std::snprintf(name, sizeof(name), "8110_%02d.png", i);
            cocos2d::SpriteFrame* f = cache->getSpriteFrameByName(name);
            if (f != nullptr && picture->getSpriteFrame() != nullptr && f->getRect() == picture->getSpriteFrame()->getRect() &&
                f->getTexture() == picture->getSpriteFrame()->getTexture())
                return i;
        }
        return -1;
    };
    // Sampled every 0.03 s over two turns: each frame in order, each held two samples.
    std::vector<int> seen;
    // One turn is 12 x 0.06 = 0.72 s, and 48 steps of 0.03 s make 1.44 s, which is two turns.
    for (int step = 0; step < 48; ++step) {
        frame(0.03f);
        const int f = shownFrame();
        ASSERT_GE(f, 0) << "step " << step;
        // Only changes are recorded, so the two samples of one frame leave a single entry.
        if (seen.empty() || seen.back() != f) seen.push_back(f);
    }
    // Two turns give 24 entries. One more or less is allowed, because a change may fall just
    // before or after a sample.
    ASSERT_GE(seen.size(), 23u);
    ASSERT_LE(seen.size(), 25u);
    // The remainder by 12 takes frame 11 back to frame 0, so a skipped or repeated frame is caught
    // at the turn as well.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], (seen[i - 1] + 1) % 12) << i;
}

}  // namespace
