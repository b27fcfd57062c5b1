// Other players in the scene over loopback: the local game server pushes 11, 12, 48, 134 and
// 413 of other players; what the model keeps and posts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "framework/game/HubLinkFixture.h"
#include "game/st_OtherPlayerInfo.h"
#include "support/HolderRows.h"

namespace {

using fightNS::st_OtherPlayerInfo;

fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

// Each scene test installs its map row under this id, and SetUp puts the own player in the same
// scene, so the two must stay equal for the row's type and limit to apply.
constexpr int kOwnScene = 7001;

// The type and the limit are the two inputs the tests vary. Type 4 brings in the maximum HP
// factor. A limit of 0 leaves the cap at thirty, while 10 caps the scene at ten.
tagMapSet mapRow(int id, int type, int limit) {
    tagMapSet r = tableRow<tagMapSet>(id);
    r.type = type;
    r.maxOthers = limit;
    return r;
}

// The factor is written as raw bytes at offset 8 of row 39, so this helper depends on the layout
// of tagFormulaConstantSet. If a field in front of that offset changes size, the float lands
// elsewhere without a compile error. memcpy avoids writing through a wrongly typed pointer.
tagFormulaConstantSet hpFactorRow(float factor) {
    tagFormulaConstantSet r = tableRow<tagFormulaConstantSet>(39);
    std::memcpy(reinterpret_cast<unsigned char*>(&r) + 8, &factor, sizeof(factor));
    return r;
}

// The pairs are attribute id and value: 1 arrives as maximum HP and 41 as level, so the default
// player reads back as level 20 with 1000 maximum HP. The trailing 800 and 2 come back as current
// HP and camp type.
SocialWorld::ScenePlayer player(uint64_t id, uint32_t maxHp = 1000) {
    return {id, "p" + std::to_string(id), {{1, maxHp}, {41, 20}}, 800, 2};
}

// Ids run upward without gaps, so players(50001, 35) ends at 50035 and a test can tell from the
// last id kept where the list was cut.
std::vector<SocialWorld::ScenePlayer> players(uint64_t first, int n) {
    std::vector<SocialWorld::ScenePlayer> out;
    for (int i = 0; i < n; ++i) out.push_back(player(first + static_cast<uint64_t>(i)));
    return out;
}

// Each test describes the server's state through setSocial, pushes a message number so that the
// client handles it, then reads the model or the recorded local messages. The model belongs to
// hub_, so it is emptied on both sides of a test to keep records from reaching the next one.
class Others : public HubLink {
protected:
    void SetUp() override {
        HubLink::SetUp();
        others()->clear();
        hub_->getPlayerMyself()->setSceneId(kOwnScene);
        // This own id lies outside the 50001 and 60001 ranges used for other players, so only a
        // test that names 99999 on purpose meets the rule for the own player.
        hub_->getPlayerMyself()->m_playerId = 99999;
    }
    void TearDown() override {
        others()->clear();
        hub_->getPlayerMyself()->m_playerId = 0;
        HubLink::TearDown();
    }
    fightNS::PlayerOthers* others() { return hub_->getPlayerOthers(); }
    bool enter(std::vector<SocialWorld::ScenePlayer> list) {
        setSocial([&](SocialWorld& w) { w.entering = list; });
        return pushed(11);
    }
    // The order is the container's own, which is ascending by id, so back() is the highest id
    // kept.
    std::vector<uint64_t> ids() const {
        std::vector<uint64_t> out;
        for (const auto& [id, p] : hub_->getPlayerOthers()->getAllPlayers()) out.push_back(id);
        return out;
    }
};

}  // namespace

TEST_F(Others, ANoticeFillsTheSceneToThirtyAndPosts602ForEachAdded) {
    HolderRows<ResMapTempete<tagMapSet>, tagMapSet> maps(store().m_MapSet, {mapRow(kOwnScene, 0, 0)});
    LocalMessages posted({602});
    // With 35 offered and thirty places, 50001 to 50030 are kept and the last five dropped,
    // without a 602 for those.
    ASSERT_TRUE(enter(players(50001, 35)));
    EXPECT_EQ(others()->getAllPlayers().size(), 30u);
    EXPECT_EQ(posted.seen.size(), 30u);
    EXPECT_EQ(ids().back(), 50030u);
    const st_OtherPlayerInfo* p = others()->getPlayer(50001);
    ASSERT_NE(p, nullptr);
    // The message carries the stored record itself, not a copy, so a listener sees the same object
    // as getPlayer.
    EXPECT_EQ(posted.seen[0].data, p);
    EXPECT_EQ(p->getName(), "p50001");
    EXPECT_EQ(p->getLevel(), 20u);
    EXPECT_EQ(p->m_curHp, 800);
    EXPECT_EQ(p->getCampType(), 2);
    EXPECT_FLOAT_EQ(p->getMaxHp(), 1000.0f);
}

TEST_F(Others, TheScenesOwnLimitAndTheEntriesSkipped) {
    HolderRows<ResMapTempete<tagMapSet>, tagMapSet> maps(store().m_MapSet, {mapRow(kOwnScene, 0, 10)});
    // Eight of the ten places are taken here, which leaves two for the next notice. 60001 and
    // 60002 fill them and 60003 finds none, which also shows that the three skipped entries use up
    // no place.
    ASSERT_TRUE(enter(players(50001, 8)));
    // Id 0, the own player and a known one are skipped, the next ones taken up to the limit.
    ASSERT_TRUE(enter({player(0), player(99999), player(50003), player(60001), player(60002), player(60003)}));
    EXPECT_EQ(others()->getAllPlayers().size(), 10u);
    EXPECT_NE(others()->getPlayer(60002), nullptr);
    EXPECT_EQ(others()->getPlayer(60003), nullptr);
    EXPECT_EQ(others()->getPlayer(0), nullptr);
}

TEST_F(Others, OnATypeFourMapMaximumHpTakesRow39sFactorOnAddAndLater) {
    HolderRows<ResMapTempete<tagMapSet>, tagMapSet> maps(store().m_MapSet, {mapRow(kOwnScene, 4, 0)});
    HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet> formula(store().m_FormulaConstant,
                                                                                    {hpFactorRow(3.0f)});
    ASSERT_TRUE(enter({player(50001, 1000)}));
    EXPECT_FLOAT_EQ(others()->getPlayer(50001)->getMaxHp(), 3000.0f);
    LocalMessages posted({660});
    setSocial([&](SocialWorld& w) {
        w.attrPlayer = 50001;
        w.attrs = {{1, 1000.0f}, {41, 33.0f}};
    });
    ASSERT_TRUE(pushed(48));
    // The answer brings the plain 1000 again and the result is 1000 * 3 = 3000. Multiplying the
    // stored value instead would give 9000, and storing the answer as it came would give 1000.
    EXPECT_FLOAT_EQ(others()->getPlayer(50001)->getMaxHp(), 3000.0f);
    EXPECT_EQ(others()->getPlayer(50001)->getLevel(), 33u);
    ASSERT_EQ(posted.seen.size(), 1u);
    EXPECT_EQ(posted.seen[0].data, others()->getPlayer(50001));
    setSocial([&](SocialWorld& w) { w.attrPlayer = 50009; });
    ASSERT_TRUE(pushed(48));  // not in the scene
    EXPECT_EQ(posted.seen.size(), 1u);
}

TEST_F(Others, RemovingPosts603BeforeTheRecordGoesAndAnUnknownIdIsLogged) {
    HolderRows<ResMapTempete<tagMapSet>, tagMapSet> maps(store().m_MapSet, {mapRow(kOwnScene, 0, 0)});
    ASSERT_TRUE(enter({player(50001), player(50002)}));
    LocalMessages posted({603});
    bool presentDuringPost = false;
    // The callback runs while the message is being posted, so it can check that the record is
    // still findable at that moment. Listeners of 603 receive a pointer that is good only until
    // the removal completes.
    posted.onMessage = [&](int, void* data) { presentDuringPost = others()->getPlayer(50001) == data; };
    setSocial([&](SocialWorld& w) { w.leaving = 50001; });
    ASSERT_TRUE(pushed(12));
    EXPECT_TRUE(presentDuringPost);
    EXPECT_EQ(others()->getPlayer(50001), nullptr);
    setSocial([&](SocialWorld& w) { w.leaving = 50077; });
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(pushed(12));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("onSceneRemovePlayerNotify"), std::string::npos) << log;
    EXPECT_NE(log.find("removeplayer[50077] fail"), std::string::npos) << log;
    // The count still stands at one from the first removal: an unknown id is logged but posts no
    // 603.
    EXPECT_EQ(posted.seen.size(), 1u);
}

TEST_F(Others, SkillListKeepsTheFirstFiftyNonZeroIdsAndPosts659) {
    HolderRows<ResMapTempete<tagMapSet>, tagMapSet> maps(store().m_MapSet, {mapRow(kOwnScene, 0, 0)});
    HolderRows<ResMapTempete<tagSkillSet>, tagSkillSet> skills(store().m_SkillSet, {tableRow<tagSkillSet>(1)});
    ASSERT_TRUE(enter({player(50001)}));
    std::vector<uint32_t> list;
    // A zero follows every tenth id, giving 66 entries of which 60 are non-zero. Id 4000 (i = 10)
    // lands in slot 9 and 4100 in slot 10 despite the zero between them. Slot 49 holds 8000 (i =
    // 50), and the ids for i = 51 to 60 are dropped.
    for (uint32_t i = 1; i <= 60; ++i) {
        list.push_back(3000 + i * 100);
        if (i % 10 == 0) list.push_back(0);
    }
    setSocial([&](SocialWorld& w) {
        w.skillPlayer = 50001;
        w.skills = list;
    });
    LocalMessages posted({659});
    ASSERT_TRUE(pushed(134));
    const st_OtherPlayerInfo* p = others()->getPlayer(50001);
    EXPECT_EQ(p->m_skills[0], 3100u);
    EXPECT_EQ(p->m_skills[9], 4000u);
    EXPECT_EQ(p->m_skills[10], 4100u);  // the zero took no slot
    EXPECT_EQ(p->m_skills[49], 8000u);
    EXPECT_EQ(posted.seen.size(), 1u);
}

TEST_F(Others, HenchmenOfAPlayerAreReplacedByEachAnswer) {
    HolderRows<ResMapTempete<tagMapSet>, tagMapSet> maps(store().m_MapSet, {mapRow(kOwnScene, 0, 0)});
    tagMaChaiSet henchman = tableRow<tagMaChaiSet>(101);
    henchman.baseAttr[0] = 500;
    // Attack is read from index 1 of the row. The different value at index 0 makes a mix-up of the
    // two show.
    henchman.baseAttr[1] = 123;
    HolderRows<ResMapTempete<tagMaChaiSet>, tagMaChaiSet> rows(store().m_MaChaiSet, {henchman});
    ASSERT_TRUE(enter({player(50001)}));
    setSocial([&](SocialWorld& w) {
        w.henchmenPlayer = 50001;
        // Only 101 has a table row. 102 is kept in the list all the same, with an attack of 0.
        w.henchmen = {{101, 10, 1, 2, 0, 1, {0, 0}}, {102, 3, 0, 1, 0, 0, {}}};
    });
    ASSERT_TRUE(pushed(413));
    // The same answer is pushed twice on purpose: appending would leave four entries, replacing
    // leaves two.
    ASSERT_TRUE(pushed(413));
    const st_OtherPlayerInfo* p = others()->getPlayer(50001);
    ASSERT_EQ(p->m_machais.size(), 2u);
    EXPECT_EQ(p->m_machais[0].id, 101);
    EXPECT_EQ(p->m_machais[0].attack, 123);
    EXPECT_EQ(p->m_machais[0].level, 10);
    EXPECT_EQ(p->m_machais[0].quality, 2);
    EXPECT_EQ(p->m_machais[0].state, 1);
    EXPECT_EQ(p->m_machais[1].attack, 0);  // no row
    EXPECT_EQ(p->m_machaiCursor, 0);
    // A non-zero result must not empty the list received before.
    setSocial([&](SocialWorld& w) { w.henchmenResult = 1; });
    ASSERT_TRUE(pushed(413));
    EXPECT_EQ(p->m_machais.size(), 2u);
}

TEST_F(Others, ShowingAllAgainPostsEachInIdOrderAndClearPostsNothing) {
    HolderRows<ResMapTempete<tagMapSet>, tagMapSet> maps(store().m_MapSet, {mapRow(kOwnScene, 0, 0)});
    // The ids arrive out of order, so the order of the posts below must come from the model and
    // not from the notice.
    ASSERT_TRUE(enter({player(50003), player(50001), player(50002)}));
    // Listening starts after the players have entered, so the three messages counted are those
    // caused by 920 alone.
    LocalMessages posted({602, 603});
    TMessage::getInstance()->sendMsg(920, nullptr);
    ASSERT_EQ(posted.seen.size(), 3u);
    EXPECT_EQ(posted.seen[0].data, others()->getPlayer(50001));
    EXPECT_EQ(posted.seen[2].data, others()->getPlayer(50003));
    others()->clear();
    EXPECT_EQ(posted.seen.size(), 3u);
    EXPECT_TRUE(others()->getAllPlayers().empty());
    auto* p = new st_OtherPlayerInfo();
    p->m_playerId = 5;
    EXPECT_EQ(others()->AddPlayer(p), 0);
    st_OtherPlayerInfo twin;
    twin.m_playerId = 5;
    // A second record with a known id is refused and not stored, so the model keeps no pointer to
    // this stack object.
    EXPECT_EQ(others()->AddPlayer(&twin), -1);
    // DelPlayer takes the record out of the model but leaves its memory to the caller, which the
    // delete at the end relies on.
    EXPECT_EQ(others()->DelPlayer(5), 0);
    EXPECT_EQ(others()->DelPlayer(5), -1);
    delete p;
}

TEST_F(Others, TheOwnPlayerHearsAnAttributeAnswerBeforeTheOtherPlayers) {
    // A record under the own id, which no scene notice would add, hears the same answer.
    auto* twin = new st_OtherPlayerInfo();
    twin->m_playerId = 99999;
    ASSERT_EQ(others()->AddPlayer(twin), 0);
    LocalMessages posted({900, 660});
    setSocial([&](SocialWorld& w) {
        w.attrPlayer = 99999;
        w.attrs = {{41, 40.0f}};
    });
    ASSERT_TRUE(pushed(48));
    // The order matters here, not just the presence: 900 from the own player comes first, then 660
    // from the other players, both from a single push.
    EXPECT_EQ(posted.ids(), (std::vector<int>{900, 660}));
    EXPECT_EQ(hub_->getPlayerMyself()->getLevel(), 40u);
    EXPECT_EQ(twin->getLevel(), 40u);
}

TEST_F(Others, TheWayBackToLoginEmptiesTheNamedModelsAndKeepsGuildGiftAndTopUp) {
    HolderRows<ResMapTempete<tagMapSet>, tagMapSet> maps(store().m_MapSet, {mapRow(kOwnScene, 0, 0)});
    ASSERT_TRUE(enter({player(50001)}));
    setSocial([&](SocialWorld& w) { w.chat = {1, 1, "a", "b", 0}; });
    ASSERT_TRUE(pushed(25));
    setSocial([&](SocialWorld& w) { w.friends = {0, {{1, "f", 1, 1, 0, 0, 0, 0, 1, 0}}, 0, 0}; });
    ASSERT_TRUE(ask(275, [&] { sendCommon(274); }));
    setHoldings([&](HoldingsWorld& w) {
        w.domains = {{1, 5001, 1.0f, 1, 0, 0, {}, {}, 0, 1}};
        w.recharge = {0, 10, 0, 1};
        w.wings = {{3001, 1, 1, 1}};
    });
    ASSERT_TRUE(ask(784, [&] { sendCommon(783); }));
    ASSERT_TRUE(pushed(403));
    ASSERT_TRUE(ask(146, [&] { sendCommon(145); }));
    // Both flags are turned off first so that the checks below can see clear() set them back to
    // true.
    hub_->inTown = false;
    hub_->wasInTown = false;
    // Created after the player entered, so any message recorded here could come only from clear().
    LocalMessages posted({602, 603});
    hub_->clear();
    EXPECT_TRUE(posted.seen.empty());
    EXPECT_TRUE(others()->getAllPlayers().empty());
    EXPECT_TRUE(hub_->getChatData()->getMsgList(1).empty());
    EXPECT_TRUE(hub_->getFriendDataManage()->getFriends().empty());
    EXPECT_TRUE(hub_->getWingDataManage()->getWings().empty());
    EXPECT_TRUE(hub_->getPetManage()->getPets().empty());
    EXPECT_TRUE(hub_->getHongBaoDataManage()->getPackets().empty());
    EXPECT_EQ(hub_->getVipDataManage()->getCueExp(), 0);
    EXPECT_EQ(hub_->getBagItems()->getLevelRewardId(), 0);
    EXPECT_TRUE(hub_->inTown);
    EXPECT_TRUE(hub_->wasInTown);
    // The domain and the top-up total were filled above, so finding them unchanged shows that
    // clear() passes these two models over.
    EXPECT_EQ(hub_->getGangDataManage()->getDomains().size(), 1u);
    EXPECT_EQ(hub_->getFirstTopUpManage()->getTotalRmb(), 10u);
}
