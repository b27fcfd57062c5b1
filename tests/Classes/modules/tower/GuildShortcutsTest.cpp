// The guild hub's current-guild answer and the shortcuts that lead through it: the growth
// guide's debt-collection and guild-store ways, with and without a guild, against the local
// game server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/modules/common/LocalPosts.h"
#include "Classes/modules/common/PopupServerFixture.h"
#include "GuildListNumberAnswer.pb.h"
#include "ListBagRequest.pb.h"
#include "TownTestSupport.h"
#include "comm/SingletonHolder.h"
#include "inc/GameConfigData.h"
#include "modules/tower/ui/gangUI/GangStoreMVC.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/upFightNum/IwillBeStrongMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainMediator.h"

namespace {

using fightNS::GangManager;

// One instance serves every test here, so a guild or layer parent set through it stays until
// something clears it.
GangManager* hub() { return SingletonHolder<GangManager>::Instance(); }

class GuildShortcutsTest : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        // The text table is replaced by this single row, so the notice checked later can be
        // compared with a text the test itself chose.
        setRows(fightNS::GameConfigData::getInstance()->m_Chinese, {textRow(349, "join a guild first")});
        // Each test starts without a guild; those about members call joinGuild themselves.
        towntest::leaveGuild();
    }
    void TearDown() override {
        towntest::leaveGuild();  // no later answer may open screens on this test's nodes
        PopupServer::TearDown();
    }
    // Opens both the prompt (53) and the guide (54), so that expectGuideGone can show that
    // following a way closes the two together. The cast is unchecked: it relies on screen 54
    // having this controller type.
    fightNS::IwillBeStrongController* openGuide() {
        CMediator* prompt = townScreens()->getMediator(53, true);
        prompt->registerTarget(parent_);
        CMediator* guide = townScreens()->getMediator(54, true);
        guide->registerTarget(parent_);
        frame();
        return static_cast<fightNS::IwillBeStrongController*>(guide->getControler());
    }
    // Passing false looks a screen up without creating it, so the check can't itself open what it
    // expects to be gone.
    void expectGuideGone() {
        EXPECT_EQ(townScreens()->getMediator(54, false), nullptr);
        EXPECT_EQ(townScreens()->getMediator(53, false), nullptr);
    }
};

// ---------------------------------------------------------------- the hub's answer

struct CurrentGuildCase {
    const char* name;
    uint32_t result;
    unsigned screen;  // opened under the parent; 0 for none
    // The id of the one local post expected, with 0 meaning that nothing is posted.
    int posted;
    bool inGuild;
    // Compared only when inGuild is true, so the case without a guild leaves it empty.
    const char* keptName;
};
class CurrentGuildAnswers : public GuildShortcutsTest, public ::testing::WithParamInterface<CurrentGuildCase> {};

TEST_P(CurrentGuildAnswers, SetTheCurrentGuildAndOpenTheTopScreenUnderTheParent) {
    const CurrentGuildCase& c = GetParam();
    towntest::joinGuild("Old");  // held before: a refused answer keeps it
    // Created after joinGuild, because joining without a parent posts 1501 (see the test without a
    // parent) and that post would end up in the compared list. The parent is set later still, so
    // only the answer sent below can open a screen.
    LocalPosts posts({1500, 1501, 1502});
    hub()->setLayerParent(parent_);
    GuildListNumberAnswer a;
    a.set_result(c.result);
    // The guild data goes out with every result, including the refusals. Results 19 and 5
    // therefore also prove that "Oak" is not taken over from an answer that failed.
    a.mutable_extra()->set_id(12);
    a.mutable_extra()->set_name("Oak");
    a.mutable_extra()->set_level(3);
    ServerTool::getInstance()->sendMsg(GangManager::kAnswerCurrentGang, &a);
    // This must be an ASSERT, since the lines below dereference the current guild.
    ASSERT_EQ(hub()->getCurrentGang() != nullptr, c.inGuild);
    if (c.inGuild) {
        EXPECT_EQ(hub()->getCurrentGang()->GangName, c.keptName);
        // 77 and level 0 are what joinGuild("Old") leaves behind, so the refused case expects them
        // unchanged; a result of 0 replaces them with 12 and 3.
        EXPECT_EQ(hub()->getCurrentGang()->GangId, c.result == 0 ? 12u : 77u);
        EXPECT_EQ(hub()->getCurrentGang()->GangLevel, c.result == 0 ? 3u : 0u);
    }
    // Both screens are looked up in each case, so opening the wrong one fails as well as opening
    // none.
    for (unsigned id : {101u, 102u}) {
        CMediator* m = townScreens()->getMediator(id, false);
        EXPECT_EQ(m != nullptr, id == c.screen) << id;
        if (m) { EXPECT_EQ(m->getTarget(), parent_); }
    }
    // Comparing the whole list of ids catches a repeated or additional post, not just a missing
    // one.
    std::vector<int> ids;
    for (const auto& p : posts.all()) ids.push_back(p.id);
    EXPECT_EQ(ids, c.posted ? std::vector<int>{c.posted} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Results, CurrentGuildAnswers, ::testing::Values(
    CurrentGuildCase{"member", 0, 102, 1502, true, "Oak"},
    CurrentGuildCase{"noGuild", 19, 101, 1500, false, ""},
    CurrentGuildCase{"refusedKeepsTheGuildHeld", 5, 0, 0, true, "Old"}),
    [](const auto& info) { return std::string(info.param.name); });

// The posts are recorded from before the join here, so its own answer is what gets observed: 1501
// in place of the 1502 that comes with screen 102.
TEST_F(GuildShortcutsTest, WithoutAParentTheAnswerOnlySaysSo) {
    LocalPosts posts({1500, 1501, 1502});
    towntest::joinGuild("Oak");
    ASSERT_EQ(posts.all().size(), 1u);
    EXPECT_EQ(posts.all()[0].id, 1501);
    EXPECT_EQ(townScreens()->getMediator(102, false), nullptr);
}

TEST_F(GuildShortcutsTest, AskingForTheCurrentGuildSends304) {
    hub()->sendGetCurrentGangInfo();
    flushed();
    EXPECT_EQ(sentCount(GangManager::kRequestCurrentGang), 1u);
}

// ---------------------------------------------------------------- the guide's guild ways

struct GuildWay {
    const char* name;
    int interfaceId;
};
class GuildWaysWithoutAGuild : public GuildShortcutsTest, public ::testing::WithParamInterface<GuildWay> {};

TEST_P(GuildWaysWithoutAGuild, AskForTheGuildUnderTheGuidesParentAndSayToJoinOne) {
    LocalPosts posts({1539, 1540});
    // The controller is used for this one call and not kept, because the call closes the guide it
    // belongs to.
    openGuide()->GoToUibyUiId(GetParam().interfaceId);
    flushed();
    EXPECT_EQ(sentCount(GangManager::kRequestCurrentGang), 1u);
    // 26 is the bag request that the guild store way sends for a member; without a guild it must
    // not go out.
    EXPECT_EQ(sentCount(26), 0u);
    EXPECT_EQ(hub()->getLayerParent(), parent_);
    EXPECT_EQ(noticeText(), "join a guild first");
    EXPECT_EQ(townScreens()->getMediator(115, false), nullptr);
    EXPECT_EQ(townScreens()->getMediator(116, false), nullptr);
    EXPECT_TRUE(posts.all().empty());
    expectGuideGone();
}

INSTANTIATE_TEST_SUITE_P(Ways, GuildWaysWithoutAGuild, ::testing::Values(
    GuildWay{"debtCollection", 35}, GuildWay{"guildStore", 43}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuildShortcutsTest, AMemberIsTakenToTheDebtCollection) {
    towntest::joinGuild("Oak");
    LocalPosts posts({1539, 1540});
    openGuide()->GoToUibyUiId(35);
    auto* main = dynamic_cast<fightNS::MCMainMediator*>(townScreens()->getMediator(116, false));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getTarget(), parent_);
    // The opener closed the list and showed the screen; its own opening (1540) loaded the map.
    ASSERT_NE(main->node("play_node"), nullptr);
    EXPECT_FLOAT_EQ(main->node("play_node")->getPositionX(), 260.0f);
    EXPECT_TRUE(main->node("List")->isVisible());
    EXPECT_EQ(main->currentMap(), "ZhuiZhai");
    EXPECT_TRUE(main->getView()->isVisible());
    EXPECT_EQ(posts.of(1540).size(), 1u);
    EXPECT_EQ(noticeText(), "");
    flushed();
    // The guild already held is enough to choose the way, so no request for it is sent.
    EXPECT_EQ(sentCount(GangManager::kRequestCurrentGang), 0u);
    expectGuideGone();
}

TEST_F(GuildShortcutsTest, AMemberIsTakenToTheGuildStoreAfterAskingForItsBag) {
    towntest::joinGuild("Oak");
    LocalPosts posts({1539, 1540});
    openGuide()->GoToUibyUiId(43);
    // Reads the first message sent under id 26 and checks its content, not merely that one was
    // sent.
    EXPECT_EQ(sentAt<ListBagRequest>(26, 0).bagtype(), 1u);
    auto* store = dynamic_cast<fightNS::GangStoreMediator*>(townScreens()->getMediator(115, false));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getTarget(), parent_);
    EXPECT_TRUE(store->isVisiable());
    EXPECT_EQ(posts.of(1539).size(), 1u);
    // 1540 belongs to the debt collection way, so the store way must leave it unposted.
    EXPECT_TRUE(posts.of(1540).empty());
    expectGuideGone();
}

}  // namespace
