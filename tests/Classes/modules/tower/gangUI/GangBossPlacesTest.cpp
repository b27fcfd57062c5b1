// The guild boss places (town screen 210) on pinned weekdays, and the challenger list of a place
// (213) over the local game server.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "GangMainFixture.h"
#include "GuildBossCommonRequest.pb.h"
#include "engine/ControlButton.h"
#include "game/GangDataManage.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/tower/ui/gangUI/GangBossPersonListUIMVC.h"
#include "modules/tower/ui/gangUI/GangSelectBossChapteMainUIMediator.h"
#include "modules/tower/ui/gangUI/GangSelectBossOfPlaceUIMVC.h"
#include "support/TzGuard.h"
#include "support/WallClockGuard.h"

namespace gangtest {
namespace {

// Checks which guild boss places can be entered on a given weekday and how the challenger list of
// the current place is paged, filled and refreshed. The place tests pin the clock and time zone,
// open screen 210 and read its widgets back. The list's fixture builds on the places' one: it
// writes challengers into the local server's world, sets the current place, opens screen 213 and
// waits for message 803 before anything is read. The server's world has to be set before the list
// is opened or refreshed, because an open list shows what its last accepted answer held.
constexpr time_t kTuesday = 1700000000;  // 2023-11-14 22:13:20 UTC, a Tuesday (weekday 2)

// Chapter numbers derive from the place, so place 2 gets 201 to 204. Each strncpy stops one byte
// short of its field and leaves the last byte as tableRow made it.
tagGangBossPlaceSet placeRow(int id, int from, int to, const char* name) {
    tagGangBossPlaceSet r = tableRow<tagGangBossPlaceSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    std::strncpy(r.text2, "first", sizeof(r.text2) - 1);
    std::strncpy(r.text3, "second", sizeof(r.text3) - 1);
    r.openDayFrom = from;
    r.openDayTo = to;
    r.chapterCount = 4;
    for (int i = 0; i < 4; ++i) r.chapters[i] = 100 * id + i + 1;
    return r;
}

// The limit is the right-hand number of the list's "minge" label: with 30 here and 7 attacks used
// it reads "23/30".
tagGangLevelSet bossLevel(int id, int limit) {
    tagGangLevelSet r = tableRow<tagGangLevelSet>(id);
    r.bossTimes = limit;
    return r;
}

class GangBossPlaces : public GangMainScreens {
protected:
    void SetUp() override {
        GangMainScreens::SetUp();
        // Place 1 on Monday to Wednesday, 2 on Tuesday only, 3 with its days the wrong way round.
        setRows(tables().m_GangBossPlaceSet, {placeRow(1, 1, 3, "north"), placeRow(2, 2, 2, "east"), placeRow(3, 5, 1, "west")});
    }
    // With false the screen is only looked up, not made, so null means that 210 is not open. The
    // tests rely on this to see it close.
    static fightNS::GangSelectBossOfPlaceUIMediator* places() {
        return dynamic_cast<fightNS::GangSelectBossOfPlaceUIMediator*>(townScreens()->getMediator(210, false));
    }
    // Returns nothing because ASSERT_NE needs a void function; callers fetch the screen through
    // places() afterwards.
    void openPlaces() {
        townScreens()->getMediator(210, true)->registerTarget(parent_);
        ASSERT_NE(places(), nullptr);
        frames(2);
    }
    // Both guards are members, so they are in force before SetUp runs and until after TearDown.
    // With GMT0 the local weekday is the UTC one, on which the times of the cases are worked out.
    TzGuard tz_{"GMT0"};
    WallClockGuard wall_{kTuesday};
};

TEST_F(GangBossPlaces, APlaceIsOpenFromItsFirstToItsLastWeekday) {
    struct Case {
        const char* name;
        time_t at;
        bool open[3];
    };
    // kTuesday is 22:13:20, which leaves 6399 seconds to 23:59:59; one day more gives the last
    // second of Wednesday, when place 1 (days 1 to 3) is still open and place 2 (day 2 only) is
    // not. Place 3 runs from 5 to 1 and is expected closed on all four days, so a reversed range
    // does not wrap around the week.
    const Case cases[] = {
        {"tuesday", kTuesday, {true, true, false}},
        {"wednesdayLastSecond", kTuesday + 86400 + 6399, {true, false, false}},
        {"thursday", kTuesday + 2 * 86400, {false, false, false}},
        {"sunday", kTuesday - 2 * 86400, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wall_.set(c.at);
        openPlaces();
        for (int n = 1; n <= 3; ++n) {
            const fightNS::GangSelectBossOfPlaceUIMediator::BossItenUI& p = places()->place(n);
            EXPECT_EQ(p.button->isEnabled(), c.open[n - 1]) << "place " << n;
            // A closed place's effect is expected at scale 0 in both directions, so it is checked
            // by its scale and not by its visibility.
            EXPECT_FLOAT_EQ(p.effect->getScaleX(), c.open[n - 1] ? 1.03f : 0.0f);
            EXPECT_FLOAT_EQ(p.effect->getScaleY(), c.open[n - 1] ? 0.55f : 0.0f);
        }
        EXPECT_EQ(labelText(places()->place(2).name), "east");
        EXPECT_EQ(labelText(places()->place(2).text1), "first");
        EXPECT_EQ(labelText(places()->place(2).text2), "second");
        // Released so that the next case builds its own screen under the newly set clock.
        townScreens()->releaseMediator(210);
    }
}

TEST_F(GangBossPlaces, EnteringAPlaceHandsOverToItsChapters) {
    openPlaces();
    tapNode(places()->place(2).button);
    frames(2);
    EXPECT_EQ(places(), nullptr);
    auto* chapters = dynamic_cast<fightNS::GangSelectBossChapteMainUIMediator*>(townScreens()->getMediator(209, false));
    ASSERT_NE(chapters, nullptr);
    // The chapter screen takes over the node that the places stood on, and the chosen place
    // reaches it both directly and through the shared guild data.
    EXPECT_EQ(chapters->getTarget(), parent_);
    EXPECT_EQ(chapters->getPlaceIndex(), 2);
    EXPECT_EQ(fightNS::GameServerData::getInstance()->getGangDataManage()->m_curPlace, 2);
    townScreens()->releaseMediator(209);
}

// The clock stands on Tuesday, so place 3 is closed: the tap leaves 210 open and brings up no 209.
// The close button afterwards shows that the screen still takes taps.
TEST_F(GangBossPlaces, AClosedPlacesButtonDoesNotEnter) {
    openPlaces();
    tapNode(places()->place(3).button);
    frames(2);
    EXPECT_NE(places(), nullptr);
    EXPECT_EQ(townScreens()->getMediator(209, false), nullptr);
    tapNode(named(places()->getView(), "close"));
    frames(2);
    EXPECT_EQ(places(), nullptr);
}

// Adds to the places' fixture what the list shows: its texts, limits and offices, and a server
// world with as many challengers as a test asks for.
class GangChallengers : public GangBossPlaces {
protected:
    void SetUp() override {
        GangBossPlaces::SetUp();
        setRows(tables().m_Chinese, {textRow(727, "level %d adds %d")});
        setRows(tables().m_FormulaConstant, {formula(65, 4)});
        // Levels 5 and 6 are the only rows. A guild at 5 has a next level that adds 36 - 30 = 6
        // attacks, and one at 6 has none.
        setRows(tables().m_GangLevelSet, {bossLevel(5, 30), bossLevel(6, 36)});
        setRows(tables().m_GuildJobSet, {office(1, "member"), office(3, "president")});
        // The list asks the server for this place; the first test finds the 3 again as the
        // request's domainid.
        fightNS::GameServerData::getInstance()->getGangDataManage()->m_curPlace = 3;
        heard_.listen(803);
    }
    void TearDown() override {
        // The guild data belongs to a singleton that outlives the fixture, so place 3 would
        // otherwise carry over into later tests.
        fightNS::GameServerData::getInstance()->getGangDataManage()->m_curPlace = 1;
        GangBossPlaces::TearDown();
    }
    // Replaces the server's list as a whole and keeps the rest of its world. Values follow from
    // the index, so a row tells which challenger it shows: index 12 has id 9012, name "c12" and
    // level 32. A list already open changes only once it asks again.
    void challengers(int count, uint32_t used = 7) {
        HoldingsWorld w = server_.holdings().world();
        w.challengers.clear();
        for (int i = 0; i < count; ++i)
            w.challengers.push_back({static_cast<uint64_t>(9000 + i), "c" + std::to_string(i), static_cast<uint32_t>(20 + i),
                                     static_cast<uint32_t>(i % 4 + 1), i == 0 ? 1u : 0u, static_cast<uint32_t>(i % 5),
                                     static_cast<uint32_t>(i % 3), static_cast<uint32_t>(i)});
        w.guildAttacksUsed = used;
        server_.holdings().setWorld(w);
    }
    static fightNS::GangBossPersonListUIMediator* list() {
        return dynamic_cast<fightNS::GangBossPersonListUIMediator*>(townScreens()->getMediator(213, false));
    }
    void openList(uint32_t level = 5) {
        inGuild({member(kOwnId, 1)}, level);
        refreshed();
        // Counted before the screen opens, so that an 803 from an earlier opening in the same test
        // does not end the wait below.
        const size_t heard = heard_.withId(803).size();
        townScreens()->getMediator(213, true)->registerTarget(parent_);
        ASSERT_NE(list(), nullptr);
        ASSERT_TRUE(pump([&] { return heard_.withId(803).size() > heard; })) << "no challenger list";
        frames(2);
    }
    std::string text(const char* name) const { return labelText(named(list()->getView(), name)); }
    // The rows are ten fixed nodes, hidden when they have no challenger; the count of visible ones
    // is the length of the current page.
    int rowsShown() const {
        int n = 0;
        for (int i = 0; i < 10; ++i) n += list()->row(i).node->isVisible() ? 1 : 0;
        return n;
    }
};

TEST_F(GangChallengers, ListsThePlacesChallengersTenAPage) {
    challengers(25);
    openList();
    EXPECT_EQ(sentAt<GuildBossCommonRequest>(802, 0).domainid(), 3u);
    EXPECT_EQ(text("minge"), "23/30");
    EXPECT_EQ(text("label"), "level 6 adds 6");
    EXPECT_EQ(text("curpage"), "1/3");
    EXPECT_EQ(rowsShown(), 10);
    const fightNS::GangBossPersonListUIMediator::uiItem& first = list()->row(0);
    EXPECT_EQ(labelText(first.name), "c0");
    EXPECT_EQ(labelText(first.level), "Lv.20");
    EXPECT_EQ(labelText(first.office), "president");
    EXPECT_EQ(labelText(first.attacks), "0/4");
    EXPECT_EQ(labelText(list()->row(4).vip), "4");
    EXPECT_EQ(labelText(list()->row(5).attacks), "2/4");
    EXPECT_EQ(labelText(list()->row(7).encouragements), "7");
    press(list()->getView(), "onRightClick");
    press(list()->getView(), "onRightClick");
    EXPECT_EQ(text("curpage"), "3/3");
    EXPECT_EQ(rowsShown(), 5);
    // Row 4 of the third page is index 2 * 10 + 4 = 24.
    EXPECT_EQ(labelText(list()->row(4).name), "c24");
    press(list()->getView(), "onRightClick");  // the last page
    // page() counts from 0, so 2 is still the third page and the click beyond it changed nothing.
    EXPECT_EQ(list()->page(), 2);
}

TEST_F(GangChallengers, PageCountsAndTheTopLevel) {
    struct Case {
        const char* name;
        int members;
        uint32_t level;
        const char* page;
        const char* next;
    };
    // The page count expected is count / 10 + 1 in whole numbers: ten challengers give "1/2", with
    // the empty page after a full one counted, and none give "1/1". At level 6 there is no next
    // row, so the label is empty.
    const Case cases[] = {
        {"ten", 10, 5, "1/2", "level 6 adds 6"},
        {"none", 0, 5, "1/1", "level 6 adds 6"},
        {"topLevel", 3, 6, "1/1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        challengers(c.members, 0);
        openList(c.level);
        EXPECT_EQ(text("curpage"), c.page);
        EXPECT_EQ(text("label"), c.next);
        EXPECT_EQ(text("minge"), c.level == 5 ? "30/30" : "36/36");
        EXPECT_EQ(rowsShown(), std::min(c.members, 10));
        townScreens()->releaseMediator(213);
    }
}

TEST_F(GangChallengers, ARefreshToFewerMovesToTheLastPageWithRowsAndARefusalKeepsTheList) {
    challengers(25);
    openList();
    press(list()->getView(), "onRightClick");
    press(list()->getView(), "onRightClick");
    // From 25 to 12 challengers the third page no longer exists; the list is expected on page 2
    // with the remaining 12 - 10 = 2 rows.
    challengers(12);
    const size_t heard = heard_.withId(803).size();
    press(list()->getView(), "onFenpeiclick");
    ASSERT_TRUE(pump([&] { return heard_.withId(803).size() > heard; }));
    frames(2);
    EXPECT_EQ(text("curpage"), "2/2");
    EXPECT_EQ(rowsShown(), 2);
    HoldingsWorld w = server_.holdings().world();
    w.challengersResult = 9;
    // The refused answer comes with no challengers, so the two rows seen at the end can only be
    // those kept from the answer before.
    w.challengers.clear();
    server_.holdings().setWorld(w);
    press(list()->getView(), "onFenpeiclick");
    // The first refresh already added one answer to the count, so the second needs one more than
    // that.
    ASSERT_TRUE(pump([&] { return heard_.withId(803).size() > heard + 1; }));
    frames(2);
    EXPECT_EQ(rowsShown(), 2);
}

TEST_F(GangChallengers, AContactOpensAPrivateChatWithThatMember) {
    challengers(13);
    openList();
    press(list()->getView(), "onRightClick");
    // Contacts are numbered from 1 on each page: the third on page 2 is index 10 + 2 = 12, hence
    // id 9012 and "c12".
    cocos2d::Node* contact = named(list()->getView(), "contact3");
    tapNode(contact);
    frames(2);
    auto* chat = dynamic_cast<fightNS::CharUIMediator*>(fightNS::CommonMediatorManager::getInstance()->getMediator(1, false));
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getTarget(), parent_);
    EXPECT_EQ(chat->getPriavateId(), 9012u);
    EXPECT_EQ(chat->getPrivateName(), "c12");
    EXPECT_EQ(chat->getView()->getLocalZOrder(), 25);
    fightNS::CommonMediatorManager::getInstance()->releaseMediator(1);
    frames(30);  // the chat plays its way out
    tapNode(named(list()->getView(), "close"));
    frames(2);
    EXPECT_EQ(list(), nullptr);
}

}  // namespace
}  // namespace gangtest
