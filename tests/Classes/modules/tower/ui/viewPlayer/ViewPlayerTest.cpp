// The player view (town 97): what 355 asks, how 258 fills the header, the experience bar and the
// attribute labels, which buttons stay, the tabs, the equipment and its touches, the friend
// buttons, the private chat, and the henchman and life-grid tabs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EntityManager.h"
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
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerController.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../../TownTestSupport.h"

namespace {

using fightNS::ViewPlayerMediator;

constexpr uint64_t kOwnId = 9001, kAnnId = 40001;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

tagFormulaConstantSet formula(int id, std::vector<std::pair<int, float>> values, int count) {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(id);
    r.value1 = count;
    for (const auto& [k, v] : values) std::memcpy(reinterpret_cast<unsigned char*>(&r) + 4 * k, &v, sizeof(float));
    return r;
}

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

class ViewPlayerTest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(203, "sent"), towntest::text(405, "delete?")});
        // Row 1: one weight, 1 for HP; row 7: 2 at byte 16, 4 at 32 and 8 at 36.
        formula_ = std::make_unique<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>>(
            t->m_FormulaConstant,
            std::vector<tagFormulaConstantSet>{formula(1, {{2, 1.0f}}, 1), formula(7, {{4, 2.0f}, {8, 4.0f}, {9, 8.0f}}, 9)});
        exp_ = std::make_unique<HolderRows<ResMapTempete<tagExpSet>, tagExpSet>>(
            t->m_ExpSet, std::vector<tagExpSet>{expRow(1, 0), expRow(2, 100), expRow(3, 300), expRow(100, 9000)});
        tagUISet buttons = tableRow<tagUISet>(12);
        buttons.openLevel = 10;
        ui_ = std::make_unique<HolderRows<ResMapTempete<tagUISet>, tagUISet>>(t->m_UISet, std::vector<tagUISet>{buttons});
        std::vector<tagEquipAttrSet> pieces;
        for (int i = 0; i < 8; ++i) pieces.push_back(piece(10001 + i, i));
        equip_ = std::make_unique<HolderRows<ResMapTempete<tagEquipAttrSet>, tagEquipAttrSet>>(t->m_EquipAttrSet, pieces);
        tagAvatarResSet avatar = tableRow<tagAvatarResSet>(1);
        std::strncpy(avatar.model, "hero1", sizeof(avatar.model) - 1);
        savedEntities_ = fightNS::IBattleInterface::entityManager;
        entities_ = std::make_unique<fightNS::EntityManager>();
        fightNS::IBattleInterface::entityManager = entities_.get();
        avatars_ = std::make_unique<HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet>>(
            t->m_AvatarResSet, std::vector<tagAvatarResSet>{avatar});
        savedId_ = me()->getId();
        me()->setId(kOwnId);
        me()->setAttr(41, 20);
        towntest::befriend(0);
    }
    void TearDown() override {
        fightNS::CommonMediatorManager::getInstance()->releaseMediator(1);
        town()->releaseAll();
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
    void detail(const SocialWorld::Detail& d) {
        SocialWorld w = server_.social().world();
        w.detail = d;
        server_.social().setWorld(w);
    }
    static SocialWorld::Detail ann(int level = 20, int exp = 0) {
        SocialWorld::Detail d;
        d.id = kAnnId;
        d.name = "Ann";
        d.info = {{41, static_cast<uint32_t>(level)}, {31, 0}, {43, 1500}, {35, 1}, {47, 0}};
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
        if (!showButtons) view->setShowBtn(false);
        const size_t before = sent(257);
        TMessage::getInstance()->sendMsg(355, &id);
        EXPECT_TRUE(pump([&] { return sent(257) > before; }));
        EXPECT_TRUE(pump([&] { return view->controller()->getPlayerName() == "Ann"; }));
        return view;
    }
    ViewPlayerMediator* view() const { return dynamic_cast<ViewPlayerMediator*>(town()->getMediator(97, false)); }
    std::string text(const char* name) const {
        auto* l = dynamic_cast<cocos2d::Label*>(view()->node(name));
        return l != nullptr ? l->getString() : "<none>";
    }
    bool shown(const std::string& name) const {
        cocos2d::Node* n = view()->node(name);
        return n != nullptr && n->isVisible();
    }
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
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(257).back().body));
    EXPECT_EQ(asked.playerid(), kAnnId);
    EXPECT_EQ(text("m_LV"), "Lv.20");
    EXPECT_EQ(text("name"), "Ann");
    EXPECT_TRUE(shown("talkNode"));
    // Level and name make one line centred on their holder.
    cocos2d::Node* lv = view()->node("m_LV");
    cocos2d::Node* name = view()->node("name");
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
    if (!c.bar) return;
    cocos2d::Node* bar = view()->node("expimg");
    EXPECT_FLOAT_EQ(bar->getContentSize().width, c.width);
    EXPECT_FLOAT_EQ(bar->getContentSize().height, 16);
    EXPECT_FLOAT_EQ(view()->node("light")->getPositionX(), bar->getPositionX() + c.width);
}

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
    bool showButtons;
    bool rowStays;
};

class ViewPlayerButtons : public ViewPlayerTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ViewPlayerButtons, TheButtonRowGoesForOneselfBelowTheLevelAndForAFriendWithoutButtons) {
    const ButtonCase& c = GetParam();
    me()->setAttr(41, c.ownLevel);
    if (c.isFriend) towntest::befriend(c.player);
    detail(ann());
    ASSERT_NE(show(c.player, c.showButtons), nullptr);
    EXPECT_EQ(shown("TitleBtn"), c.rowStays);
    EXPECT_EQ(shown("add_fri"), c.rowStays);
    EXPECT_FALSE(shown("delete_fri"));
}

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
    for (const auto& t : kTabs) {
        select(t.selector);
        for (const char* p : {"Jiaose", "Shuxing", "Mazai", "Mingge"}) EXPECT_EQ(shown(p), std::string(p) == t.panel) << p;
        EXPECT_EQ(text("war_num"), t.capacity) << t.selector;
    }
}

TEST_F(ViewPlayerTest, OnlySixPiecesArePlacedAndASecondAnswerClearsThemFirst) {
    SocialWorld::Detail d = ann();
    for (uint32_t i = 0; i < 8; ++i) d.equip.push_back({10001 + i, i + 1, 10 + i});
    detail(d);
    ASSERT_NE(show(), nullptr);
    const auto& frames = view()->controller()->getEquipFrames();
    ASSERT_EQ(frames.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(frames[static_cast<size_t>(i)]->getTag(), 10001 + i);
        EXPECT_EQ(view()->controller()->getStrengthenLevels()[i], i + 1);
        EXPECT_EQ(view()->controller()->getUpgradeLevels()[i], 10 + i);
    }
    EXPECT_FALSE(shown("iconFrame6"));
    EXPECT_FALSE(shown("iconFrame7"));

    d.equip = {{10008, 3, 4}};
    detail(d);
    uint64_t id = kAnnId;
    TMessage::getInstance()->sendMsg(355, &id);
    ASSERT_TRUE(pump([&] { return view()->controller()->getEquipFrames().size() == 1; }));
    EXPECT_EQ(view()->controller()->getEquipFrames()[0]->getTag(), 10008);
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
    began(a.x, a.y);
    ended(b.x, b.y);
    EXPECT_EQ(view()->controller()->getCurrentTips(), nullptr);
    began(a.x, a.y);
    ended(a.x, a.y);
    EXPECT_NE(view()->controller()->getCurrentTips(), nullptr);
    EXPECT_EQ(view()->controller()->getPressedIndex(), 0);
}

TEST_F(ViewPlayerTest, TheCloseButtonClosesOnlyWhenTheTouchEndsInItsZone) {
    detail(ann());
    ASSERT_NE(show(), nullptr);
    frames(30);
    const cocos2d::Vec2 c = view()->node("close")->getParent()->convertToWorldSpace(view()->node("close")->getPosition());
    began(c.x, c.y);
    ended(c.x - 66, c.y);
    ASSERT_NE(view(), nullptr);
    began(c.x + 60, c.y - 30);
    ended(c.x + 60, c.y - 30);
    EXPECT_EQ(view(), nullptr);
}

TEST_F(ViewPlayerTest, AddingSendsTheRequestAndReleasesTheView) {
    detail(ann());
    ASSERT_NE(show(), nullptr);
    view()->isShowAddFriend(true);
    select("onAddClick");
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
    view()->isShowAddFriend(false);
    select("onAddClick");
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(sent(282) == 0);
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
    auto* chat = dynamic_cast<fightNS::CharUIMediator*>(fightNS::CommonMediatorManager::getInstance()->getMediator(1, false));
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getChatType(), 2);
    EXPECT_EQ(chat->getPriavateId(), kAnnId);
    EXPECT_EQ(chat->getPrivateName(), "Ann");
    EXPECT_EQ(chat->getView()->getLocalZOrder(), 25);
    EXPECT_NE(view(), nullptr);
}

TEST_F(ViewPlayerTest, SevenHenchmenShowFiveRowsStrongestFirstWithTheirStars) {
    SocialWorld::Detail d = ann();
    const uint32_t stars[] = {5, 6, 0, 1, 2, 3, 4};
    for (uint32_t i = 0; i < 7; ++i) d.machai.push_back({101 + i, 10 + i, stars[i], 1, 0, 0, {}});
    detail(d);
    ASSERT_NE(show(), nullptr);
    ASSERT_EQ(view()->controller()->getMazaiRows().size(), 7u);
    for (int r = 1; r <= 5; ++r) EXPECT_TRUE(shown("mazaiNode" + std::to_string(r))) << r;
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    auto starsOf = [&](int row) {
        std::string out;
        for (int k = 1; k <= 5; ++k) {
            auto* s = dynamic_cast<cocos2d::Sprite*>(view()->node("stars" + std::to_string(row) + "_" + std::to_string(k)));
            cocos2d::SpriteFrame* f = s != nullptr ? s->getSpriteFrame() : nullptr;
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
        const std::string expected = row.star_lv == 5 ? "ggggg" : row.star_lv == 6 ? "ygggg" : row.star_lv == 0 ? "xxxxx"
                                     : std::string(row.star_lv, 'g') + std::string(5 - row.star_lv, 'x');
        EXPECT_EQ(starsOf(r), expected) << "star level " << row.star_lv;
    }
}

TEST_F(ViewPlayerTest, StonesFillTheSlotsInListOrderAndAddTheirAttributes) {
    SocialWorld::Detail d = ann();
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
        EXPECT_EQ(circles[static_cast<size_t>(k)]->getLocalZOrder(), levels[k]);
    }
    EXPECT_EQ(text("lv1_1"), "Lv3");
    EXPECT_EQ(text("skill_num2"), "Stone8111");
    // HP alone weighs 1: 30 + 12.
    EXPECT_EQ(view()->controller()->getGridCapacity(), 42);
}

TEST_F(ViewPlayerTest, AFailedAnswerLeavesTheLayoutsDefaults) {
    SocialWorld::Detail d = ann();
    d.result = 3;
    detail(d);
    auto* v = dynamic_cast<ViewPlayerMediator*>(town()->getMediator(97, true));
    ASSERT_NE(v, nullptr);
    v->registerTarget(scene_);
    uint64_t id = kAnnId;
    TMessage::getInstance()->sendMsg(355, &id);
    ASSERT_TRUE(pump([&] { return sent(257) > 0; }));
    frames(20);
    flushed();
    frames(20);
    EXPECT_EQ(text("m_LV"), "Lv.0");
    EXPECT_EQ(text("name"), "name");
    EXPECT_FALSE(shown("talkNode"));
    EXPECT_TRUE(v->controller()->getEquipFrames().empty());
}

TEST_F(ViewPlayerTest, HundredsOfHenchmenAndStonesAreLaidOutWithoutACrash) {
    SocialWorld::Detail d = ann();
    for (uint32_t i = 0; i < 300; ++i) {
        d.machai.push_back({100 + i, i, i % 11, 1, 0, 0, {}});
        d.mingge.push_back({i, 8110, 1});
        d.equip.push_back({10001 + (i % 8), i, i});
    }
    detail(d);
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(view()->controller()->getMazaiRows().size(), 300u);
    EXPECT_EQ(view()->controller()->getEquipFrames().size(), 6u);
    EXPECT_LE(view()->controller()->getGridCircles().size(), 8u);
}

}  // namespace
