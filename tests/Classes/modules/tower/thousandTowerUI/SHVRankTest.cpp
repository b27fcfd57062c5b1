// The tower ranking (town 178) against the local game server: what opening asks, how 632 lays
// out the rows and the player's own place, a tap on a row, and the way on to the floor screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EntityManager.h"
#include "GetUserDetailRequest.pb.h"
#include "IBattleInterface.h"
#include "ThousandTowerRaidRankAnswer.pb.h"
#include "comm/Network.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/thousandTowerUI/SHVMainUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVRankNode.h"
#include "modules/tower/ui/thousandTowerUI/SHVRankUIMediator.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../TownTestSupport.h"

namespace {

using fightNS::SHVRankNode;
using fightNS::SHVRankUIMediator;
using Ranked = ResultWorld::TowerRanked;

// Lies outside the ids that ranking() hands out, which start at 50001, so the player is in the
// list only where a test puts this id there.
constexpr uint64_t kOwnId = 9001;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// Ranks count from 0 and the screen adds one, so rank 6 is shown as "7". The fixed figures come
// back in the row's labels: level 30, VIP 2 and floor 12.
Ranked ranked(int rank, uint64_t id, const std::string& name, uint32_t score = 100) {
    return Ranked{rank, id, name, 30, 2, 1, 12, score};
}

// Builds n records in rank order. For i = 1 that is rank 1, id 50002 and name "P2", which the
// label and tap tests look for in row 1.
std::vector<Ranked> ranking(int n) {
    std::vector<Ranked> r;
    for (int i = 0; i < n; ++i) r.push_back(ranked(i, 50001 + static_cast<uint64_t>(i), "P" + std::to_string(i + 1)));
    return r;
}

class SHVRankTest : public OverLocalServer<ScreenTest> {
protected:
    // Whatever a test changes in the shared singletons is saved or replaced here and undone in
    // TearDown. The base starts first, and after a fatal failure there nothing further is set up.
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        // Text 562 is the pattern for a row's floor label: with floor 12 it becomes "Floor 12".
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(562, "Floor %d")});
        tagAvatarResSet avatar = tableRow<tagAvatarResSet>(1);
        std::strncpy(avatar.model, "hero1", sizeof(avatar.model) - 1);
        avatars_ = std::make_unique<HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet>>(
            t->m_AvatarResSet, std::vector<tagAvatarResSet>{avatar});
        // The entity manager is a static raw pointer. The old one is kept for TearDown, and
        // entities_ owns the one that stands in for it during the test.
        savedEntities_ = fightNS::IBattleInterface::entityManager;
        entities_ = std::make_unique<fightNS::EntityManager>();
        fightNS::IBattleInterface::entityManager = entities_.get();
        savedId_ = me()->getId();
        savedName_ = me()->getName();
        me()->setId(kOwnId);
        me()->setName("Ingrid");
        // Attribute 35 goes back to a plain 0 in TearDown, not to a saved value as the id and the
        // name do.
        me()->setAttr(35, 1);
        me()->setRecSHVAward(false);
    }
    // The order matters: the screens go first, while the tables and the entity manager they were
    // opened with still exist. The static pointer is then put back before entities_ destroys its
    // object, so it never points at a dead manager.
    void TearDown() override {
        town()->releaseAll();
        fightNS::IBattleInterface::entityManager = savedEntities_;
        entities_.reset();
        me()->setId(savedId_);
        me()->setName(savedName_);
        me()->setAttr(35, 0);
        me()->setRecSHVAward(false);
        avatars_.reset();
        texts_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // Call this before open(), since opening sends the request that these rows answer. It changes
    // a copy of the world and sets it back, so the other results stay as they were. A result other
    // than 0 is a refusal.
    void answer(std::vector<Ranked> rows, uint32_t result = 0) {
        ResultWorld w = server_.results().world();
        w.towerRanking = std::move(rows);
        w.towerRankResult = result;
        server_.results().setWorld(w);
    }
    // Opens 178 as the city's button does and waits until 632 has been read.
    SHVRankUIMediator* open(size_t rows) {
        // With true the manager makes the screen if there is none; the lookups elsewhere pass
        // false and get null for a closed screen. The checks in here are EXPECTs because gtest's
        // ASSERT macros need a function that returns void.
        auto* screen = dynamic_cast<SHVRankUIMediator*>(town()->getMediator(SHVRankUIMediator::kScreen, true));
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        if (screen->getTarget() == nullptr) screen->registerTarget(scene_);
        screen->setVisible(true);
        // Exactly one 631 must have gone out, so a screen that asked twice would run into the time
        // limit. With rows = 0 the wait ends as soon as the request is sent, before any answer is
        // read, and the caller has to wait for the answer itself.
        EXPECT_TRUE(pump([&] { return sent(631) == 1 && screen->controller()->records().size() == rows; }, 30000));
        return screen;
    }
    // Looks the screen up afresh on each call instead of keeping a pointer, so it turns null once
    // the ranking has closed. node(), row() and rowCount() use the result unchecked and need an
    // open screen.
    SHVRankUIMediator* screen() const {
        return dynamic_cast<SHVRankUIMediator*>(town()->getMediator(SHVRankUIMediator::kScreen, false));
    }
    cocos2d::Node* node(const char* name) const { return screen()->node(name); }
    // Goes through the whole fixed set of slots and counts those that hold a row; an unused slot
    // is null.
    int rowCount() const {
        int n = 0;
        for (int k = 0; k < fightNS::SHVRankUIController::kSlots; ++k) n += screen()->controller()->slot(k) != nullptr;
        return n;
    }
    SHVRankNode* row(int k) const { return screen()->controller()->slot(k); }
    // A node's position is given in its parent's space, so the parent does the conversion. The
    // node must therefore be attached.
    cocos2d::Vec2 worldOf(cocos2d::Node* n) const { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    // True only if the sprite exists, is visible and shows this very frame; a hidden sprite that
    // still holds the right frame does not count.
    bool medalIs(SHVRankNode* r, const char* frame) const {
        auto* medal = dynamic_cast<cocos2d::Sprite*>(r->node("ranksp"));
        return medal != nullptr && medal->isVisible() &&
               medal->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    }
    bool playerViewOpen() const { return town()->getMediator(fightNS::ViewPlayerMediator::kTownScreen, false) != nullptr; }

    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet>> avatars_;
    // Not owned: it is only remembered so that TearDown can put it back.
    fightNS::EntityManager* savedEntities_ = nullptr;
    std::unique_ptr<fightNS::EntityManager> entities_;
    uint64_t savedId_ = 0;
    std::string savedName_;
};

// Three rows of 105 need 315, less than the minimum of 490, so the content stays 490 high with
// offset 0. The first row sits 55 below the top, 490 - 55 = 435, and the next ones 105 lower each:
// 330 and 225.
TEST_F(SHVRankTest, ThreeRecordsFillTheMinimumHeightFromTheTopWithTheMedals) {
    answer(ranking(3));
    // Set before opening so that "mark1" shows. The test with ten records leaves it false and
    // expects the mark hidden.
    me()->setRecSHVAward(true);
    ASSERT_NE(open(3), nullptr);
    cocos2d::extension::ScrollView* list = screen()->getList();
    EXPECT_FLOAT_EQ(list->getContentSize().height, 490);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 0);
    ASSERT_EQ(rowCount(), 3);
    const float ys[] = {435, 330, 225};
    // Keys of the sprite frame cache, so the spelling has to match the loaded frames exactly.
    const char* medals[] = {"RankOne.png", "RankiTwo.png", "RankThree.png"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(row(k)->getPositionY(), ys[k]);
        EXPECT_FLOAT_EQ(row(k)->getPositionX(), 262);
        EXPECT_TRUE(medalIs(row(k), medals[k]));
        EXPECT_FALSE(row(k)->node("ranklb")->isVisible());
    }
    EXPECT_EQ(textOf(row(1)->node("Name")), "P2");
    EXPECT_EQ(textOf(row(1)->node("lv")), "Lv.30");
    EXPECT_EQ(textOf(row(1)->node("Vip")), "2");
    EXPECT_EQ(textOf(row(1)->node("point")), "100");
    EXPECT_EQ(textOf(row(1)->node("mission")), "Floor 12");
    EXPECT_TRUE(row(1)->node("head")->isVisible());
    // Header: the player's name, the award mark, the figure; the player is not in the list.
    EXPECT_EQ(textOf(node("name")), "Ingrid");
    EXPECT_TRUE(node("mark1")->isVisible());
    EXPECT_EQ(node("figureNode")->getChildrenCount(), 1u);
    // Own id 9001 is not among 50001 to 50003, so there is no place to show.
    EXPECT_EQ(textOf(node("Paiming")), "");
    ASSERT_TRUE(render());
    savePicture("tower_ranking_three");
    // The medals are drawn where their rows are: gold, silver, bronze.
    const cocos2d::Color4B drawn[] = {{255, 215, 0, 255}, {192, 192, 192, 255}, {205, 127, 50, 255}};
    for (int k = 0; k < 3; ++k) {
        // The medal's position is used directly as the pixel to read, after render() has drawn the
        // scene. Alpha is not compared.
        const cocos2d::Vec2 at = worldOf(row(k)->node("ranksp"));
        const cocos2d::Color4B p = pixel(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_EQ(p.r, drawn[k].r) << k;
        EXPECT_EQ(p.g, drawn[k].g) << k;
        EXPECT_EQ(p.b, drawn[k].b) << k;
    }
}

// Ten rows need 10 * 105 = 1050, more than the minimum. The offset 490 - 1050 = -560 brings the
// top of the content to the top of the view. Row 0 is at 1050 - 55 = 995 and row 9 at 995 - 945 =
// 50.
TEST_F(SHVRankTest, TenRecordsGrowTheListAndTheFourthShowsItsPlace) {
    answer(ranking(10));
    ASSERT_NE(open(10), nullptr);
    cocos2d::extension::ScrollView* list = screen()->getList();
    EXPECT_FLOAT_EQ(list->getContentSize().height, 1050);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 490 - 1050);
    ASSERT_EQ(rowCount(), 10);
    EXPECT_FLOAT_EQ(row(0)->getPositionY(), 995);
    EXPECT_FLOAT_EQ(row(9)->getPositionY(), 50);
    // Index 3 is the first place without a medal, so the number label takes over from the sprite.
    EXPECT_FALSE(row(3)->node("ranksp")->isVisible());
    EXPECT_TRUE(row(3)->node("ranklb")->isVisible());
    EXPECT_EQ(textOf(row(3)->node("ranklb")), "4");
    EXPECT_FALSE(node("mark1")->isVisible());
}

TEST_F(SHVRankTest, OwnRecordSetsPlaceAndScoreAndTakesTheScoreColourForItsName) {
    std::vector<Ranked> rows = ranking(7);
    // The last record gets the player's id but keeps its rank 6, which the header shows as place
    // 7.
    rows[6] = ranked(6, kOwnId, "Ingrid", 4321);
    answer(rows);
    ASSERT_NE(open(7), nullptr);
    EXPECT_EQ(textOf(node("Paiming")), "7");
    EXPECT_EQ(textOf(node("jifen")), "4321");
    EXPECT_FALSE(node("not")->isVisible());
    const cocos2d::Color3B score = row(6)->node("point")->getColor();
    // If the score were white too, the comparison of the names below could not tell the own row
    // from the others.
    ASSERT_FALSE(score == cocos2d::Color3B(255, 255, 255)) << "the layout gives the score a colour of its own";
    EXPECT_TRUE(row(6)->node("Name")->getColor() == score);
    EXPECT_TRUE(row(5)->node("Name")->getColor() == cocos2d::Color3B(255, 255, 255));
}

TEST_F(SHVRankTest, UnrankedOwnRecordShowsNot) {
    std::vector<Ranked> rows = ranking(2);
    // Rank -1 marks a record without a place. The record still counts, which is why open() waits
    // for three.
    rows.push_back(ranked(-1, kOwnId, "Ingrid", 0));
    answer(rows);
    ASSERT_NE(open(3), nullptr);
    EXPECT_EQ(textOf(node("Paiming")), "");
    EXPECT_TRUE(node("not")->isVisible());
}

TEST_F(SHVRankTest, RefusedAnswerLeavesTheListEmpty) {
    // The rows are sent along with the refusal, so an empty list shows that the result is checked
    // and not just that nothing came.
    answer(ranking(3), 5);
    ASSERT_NE(open(0), nullptr);
    // open(0) may return before the answer is read. Without this wait the row count would be 0
    // whether or not the refusal is respected.
    flushed();
    frames(3);
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(SHVRankTest, OnlyTheFirstThirtyRecordsGetARow) {
    // The controller keeps all 40 records, which open(40) waits for, but only 30 become rows. The
    // content height follows the rows, 30 * 105 = 3150, and not the records.
    answer(ranking(40));
    ASSERT_NE(open(40), nullptr);
    EXPECT_EQ(rowCount(), 30);
    EXPECT_FLOAT_EQ(screen()->getList()->getContentSize().height, 30 * 105);
    EXPECT_EQ(textOf(row(29)->node("ranklb")), "30");
}

TEST_F(SHVRankTest, TapOnARowOpensThatPlayerWithoutButtons) {
    answer(ranking(3));
    ASSERT_NE(open(3), nullptr);
    frame();
    const cocos2d::Vec2 at = worldOf(row(1));
    // Off the row's own position on purpose: the tap has to count across the row's area, not just
    // at one point.
    tap(at.x + 100, at.y + 20);
    auto* view = dynamic_cast<fightNS::ViewPlayerMediator*>(town()->getMediator(fightNS::ViewPlayerMediator::kTownScreen, false));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->getShowBtn());
    EXPECT_EQ(view->getView()->getLocalZOrder(), 25);
    ASSERT_TRUE(pump([&] { return sent(257) == 1; }, 30000));
    GetUserDetailRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(257).back().body));
    // Row 1 carries 50001 + 1, so the request names the player who was tapped.
    EXPECT_EQ(asked.playerid(), 50002u);
}

// Pins the drag limit from both sides: 60 points are no tap and 30 still are. Where it lies
// between the two is left open.
TEST_F(SHVRankTest, DragOfSixtyPointsOrARowWithoutIdOpensNothing) {
    std::vector<Ranked> rows = ranking(3);
    // Id 0 stands for no player, so a proper tap on this row must not open the view.
    rows[2].playerId = 0;
    answer(rows);
    ASSERT_NE(open(3), nullptr);
    frame();
    const cocos2d::Vec2 first = worldOf(row(0));
    began(first.x, first.y);
    moved(first.x, first.y - 60);
    ended(first.x, first.y - 60);
    EXPECT_FALSE(playerViewOpen());
    const cocos2d::Vec2 third = worldOf(row(2));
    tap(third.x, third.y);
    EXPECT_FALSE(playerViewOpen());
    // A shorter drag still taps the row it began on.
    began(first.x, first.y);
    moved(first.x, first.y - 30);
    ended(first.x, first.y - 30);
    // Also shows that the first row can be opened at all, so the earlier false came from the
    // length of the drag.
    EXPECT_TRUE(playerViewOpen());
}

TEST_F(SHVRankTest, StartOpensTheFloorScreenAndClosesTheRanking) {
    answer(ranking(3));
    ASSERT_NE(open(3), nullptr);
    // Sends the button's event straight to the view, so no touch position is involved.
    screen()->getView()->getDispatcher()->dispatchEventWith("onKuaisuClick");
    EXPECT_EQ(screen(), nullptr);
    auto* floors = dynamic_cast<fightNS::SHVMainUIMediator*>(town()->getMediator(179, false));
    ASSERT_NE(floors, nullptr);
    // The floor screen has to take over the scene the ranking was shown on.
    EXPECT_EQ(floors->getTarget(), scene_);
}

TEST_F(SHVRankTest, UnequalListsAreReadUpToTheShortest) {
    // The server's answer is made by hand here: names for two of five players.
    answer(ranking(5));
    // Five rows are up first, so the hand-made answer also has to clear away the three it does not
    // fill.
    ASSERT_NE(open(5), nullptr);
    ThousandTowerRaidRankAnswer bad;
    bad.set_result(0);
    bad.set_selfrank(0);
    for (int i = 0; i < 5; ++i) {
        bad.add_player_id(100 + static_cast<uint64_t>(i));
        bad.add_lv(1);
        bad.add_viplv(0);
        bad.add_job(1);
        bad.add_serial_num(1);
        bad.add_score(1);
        bad.add_rank(static_cast<uint32_t>(i));
    }
    bad.add_name("a");
    bad.add_name("b");
    // Handed to the controller without the network, so the rows can be counted at once. The other
    // lists have five entries, and the two names set the limit: reading on by the number of ids
    // would run past the end of the names.
    screen()->controller()->onRankAnswer(bad);
    EXPECT_EQ(rowCount(), 2);
}

}  // namespace
