// The guild boss chapter screen (town screen 209) over the local game server: the chapter window
// around the opened chapter, the boss's health and attacks, the time left of the place's days,
// encouragements and the fight request.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "GangMainFixture.h"
#include "CommonRequest.pb.h"
#include "Entity.h"
#include "EntityManager.h"
#include "GuildBossCommonRequest.pb.h"
#include "IBattleInterface.h"
#include "RaidCreateRequest.pb.h"
#include "comm/ServerTimeManager.h"
#include "game/GangDataManage.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/Slot.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/ui/gangUI/GangSelectBossChapteMainUIMediator.h"
#include "support/FightStartDrop.h"
#include "support/RequestReports.h"
#include "support/TzGuard.h"
#include "support/WallClockGuard.h"

namespace gangtest {
namespace {

constexpr time_t kWednesday1030 = 1700044200;  // 2023-11-15 10:30:00 UTC, a Wednesday (weekday 3)
constexpr int kChapters = 10;

int chapterId(int place, int i) { return 1000 * place + i + 1; }

tagGangBossPlaceSet placeRow(int id, int from, int to, int chapters) {
    tagGangBossPlaceSet r = tableRow<tagGangBossPlaceSet>(id);
    std::snprintf(r.name, sizeof r.name, "place%d", id);
    r.openDayFrom = from;
    r.openDayTo = to;
    r.chapterCount = chapters;
    for (int i = 0; i < chapters; ++i) r.chapters[i] = chapterId(id, i);
    return r;
}

tagGangChaterInfoSet chapterRow(int id) {
    tagGangChaterInfoSet r = tableRow<tagGangChaterInfoSet>(id);
    std::snprintf(r.name, sizeof r.name, "ch%d", id);
    std::snprintf(r.caption2, sizeof r.caption2, "boss%d", id);
    std::snprintf(r.caption3, sizeof r.caption3, "locked%d", id);
    r.rewardA1 = 70000 + id;
    r.rewardA2 = 70100 + id;
    r.rewardB1 = 70200 + id;
    r.rewardB2 = 70300 + id;
    r.rewardB3 = 70400 + id;
    return r;
}

class GangBossChapter : public GangMainScreens {
protected:
    void SetUp() override {
        GangMainScreens::SetUp();
        setRows(tables().m_Chinese, {textRow(19, "short"), textRow(720, "refused 62"), textRow(721, "refused 66"),
                                     textRow(726, "no more"), textRow(728, "locked"), textRow(734, "%d h %d min, then %s"),
                                     textRow(735, "encouraged"), textRow(736, "no chapter")});
        // Place 1 on Monday to Wednesday with ten chapters; 2 and 3 with four.
        setRows(tables().m_GangBossPlaceSet, {placeRow(1, 1, 3, kChapters), placeRow(2, 4, 5, 4), placeRow(3, 6, 6, 4)});
        std::vector<tagGangChaterInfoSet> chapters;
        for (int i = 0; i < kChapters; ++i) chapters.push_back(chapterRow(chapterId(1, i)));
        setRows(tables().m_GangChaterInfoSet, chapters);
        setRows(tables().m_GangBossBuyBuffSet, {price(1, 10), price(2, 20), price(3, 40)});
        tagGangLevelSet level = tableRow<tagGangLevelSet>(5);
        level.bossTimes = 30;
        setRows(tables().m_GangLevelSet, {level});
        setAttr(fightNS::ATTR_DIAMOND, 20);
        inGuild({member(kOwnId, 1)});
        refreshed();
        heard_.listen(784);
    }
    void TearDown() override {
        fightNS::GameServerData::getInstance()->getGangDataManage()->m_curPlace = 1;
        GangMainScreens::TearDown();
    }
    static tagGangBossBuyBuffSet price(int id, int diamonds) {
        tagGangBossBuyBuffSet r = tableRow<tagGangBossBuyBuffSet>(id);
        r.price = diamonds;
        return r;
    }
    // Place 1's boss with the chapter at `opened` (-1: none) of its list.
    void boss(int opened, uint32_t lock = 0, uint32_t encouraged = 0, std::vector<uint32_t> buffs = {}) {
        HoldingsWorld w = server_.holdings().world();
        w.domains = {{1, opened < 0 ? 0u : static_cast<uint32_t>(chapterId(1, opened)), 0.5f, 4000, lock, encouraged,
                      {}, std::move(buffs), 7, 2},
                     {2, 0, 1.0f, 0, 0, 0, {}, {}, 0, 0},
                     {3, 0, 1.0f, 0, 0, 0, {}, {}, 0, 0}};
        server_.holdings().setWorld(w);
    }
    static fightNS::GangSelectBossChapteMainUIMediator* chapters() {
        return dynamic_cast<fightNS::GangSelectBossChapteMainUIMediator*>(townScreens()->getMediator(209, false));
    }
    // As the place screen enters place 1: the screen registered (783 goes out), then the place set.
    void openPlace(int place = 1) {
        const size_t heard = heard_.withId(784).size();
        auto* s = dynamic_cast<fightNS::GangSelectBossChapteMainUIMediator*>(townScreens()->getMediator(209, true));
        ASSERT_NE(s, nullptr);
        s->registerTarget(parent_);
        s->setPlaceId(place);
        ASSERT_TRUE(pump([&] { return heard_.withId(784).size() > heard; })) << "no boss data";
        frames(2);
    }
    std::string text(const char* name) const { return labelText(named(chapters()->getView(), name)); }
    std::vector<bool> shownOf(cocos2d::Node* fightNS::GangSelectBossChapteMainUIMediator::leftSelectUI::*member) const {
        std::vector<bool> out;
        for (int i = 0; i < 4; ++i) out.push_back((chapters()->frame(i).*member)->isVisible());
        return out;
    }
    TzGuard tz_{"GMT0"};
    WallClockGuard wall_{kWednesday1030};
};

TEST_F(GangBossChapter, TheWindowOfFourChaptersAroundTheOpenedOne) {
    using F = fightNS::GangSelectBossChapteMainUIMediator::leftSelectUI;
    struct Case {
        const char* name;
        int opened;
        std::vector<int> window;  // list positions, top frame first
        std::vector<bool> cleared, light, lock;
        const char* bossName;
        int rewarded;  // list position whose rewards show
    };
    const Case cases[] = {
        {"none", -1, {9, 8, 7, 6}, {true, true, true, true}, {false, false, false, false}, {true, true, true, true}, "首领", 9},
        {"first", 0, {3, 2, 1, 0}, {false, false, false, false}, {false, false, false, true}, {true, true, true, false}, "boss1001", 0},
        {"eighth", 8, {9, 8, 7, 6}, {false, false, true, true}, {false, true, false, false}, {true, false, true, true}, "boss1009", 8},
        {"third", 2, {5, 4, 3, 2}, {false, false, false, false}, {false, false, false, true}, {true, true, true, false}, "boss1003", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boss(c.opened);
        openPlace();
        std::vector<int> window;
        for (int i : c.window) window.push_back(chapterId(1, i));
        EXPECT_EQ(chapters()->window(), window);
        EXPECT_EQ(shownOf(&F::cleared), c.cleared);
        EXPECT_EQ(shownOf(&F::light), c.light);
        EXPECT_EQ(shownOf(&F::lock), c.lock);
        EXPECT_EQ(labelText(chapters()->frame(0).chapterName), "ch" + std::to_string(window[0]));
        EXPECT_EQ(text("name"), c.bossName);
        EXPECT_EQ(chapters()->getCurChapterId(), c.opened < 0 ? 0 : chapterId(1, c.opened));
        chapters()->creatGangAwardTip(2, cocos2d::Vec2(100, 100));  // a tip without a record row is empty, not a crash
        EXPECT_EQ(chapters()->rewardSlot(4)->m_mediator->m_index, 2);
        townScreens()->releaseMediator(209);
    }
}

TEST_F(GangBossChapter, ALockedOpenedChapterShowsItsLock) {
    boss(4, 1);
    openPlace();
    const auto& opened = chapters()->frame(3);
    EXPECT_TRUE(opened.lock->isVisible());
    EXPECT_TRUE(opened.lockText->isVisible());
    EXPECT_FALSE(opened.mask->isVisible());
    press(chapters()->getView(), "onTiaozhanClick");
    flushed();
    EXPECT_EQ(sentCount(787), 0u);
    EXPECT_EQ(noticeText(), "locked");
}

TEST_F(GangBossChapter, AttacksHealthAndTheBarFromTheBossData) {
    boss(8);
    openPlace();
    EXPECT_EQ(text("label3"), "23/30");
    EXPECT_EQ(text("cishu"), "2");
    EXPECT_EQ(text("percent4"), "50.0%");
    cocos2d::Node* bar = named(chapters()->getView(), "iconLoading");
    EXPECT_FLOAT_EQ(bar->getBoundingBox().size.width, 100.0f);  // half of 200
}

TEST_F(GangBossChapter, TimeLeftToTheEndOfThePlacesLastDay) {
    struct Case {
        time_t at;
        const char* text;
    };
    const Case cases[] = {
        {kWednesday1030, "13 h 30 min, then place2"},
        {kWednesday1030 + 15, "13 h 29 min, then place2"},
        {kWednesday1030 - 1800, "14 h 0 min, then place2"},
        {kWednesday1030 - 86400, "37 h 30 min, then place2"},  // Tuesday: one more day
    };
    boss(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        wall_.set(c.at);
        openPlace();
        EXPECT_EQ(text("label1"), c.text);
        townScreens()->releaseMediator(209);
    }
}

TEST_F(GangBossChapter, TheNextPlaceAfterTheThirdIsTheFirst) {
    boss(0);
    wall_.set(kWednesday1030 + 3 * 86400);  // Saturday, place 3's day
    openPlace(3);
    EXPECT_EQ(text("label1"), "13 h 30 min, then place1");
}

TEST_F(GangBossChapter, BuffValuesAndTheNextPrice) {
    struct Case {
        const char* name;
        uint32_t bought;
        std::vector<uint32_t> buffs;
        const char* price;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"none", 0, {}, "x10", {"0%", "0%", "0%"}},
        {"two", 1, {15, 30}, "x20", {"15%", "30%", "0%"}},
        {"allBought", 3, {5, 5, 5, 5}, "x40", {"5%", "5%", "5%"}},
        {"beyond", 7, {1}, "x40", {"1%", "0%", "0%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boss(0, 0, c.bought, c.buffs);
        openPlace();
        EXPECT_EQ(text("Dia"), c.price);
        EXPECT_EQ((std::vector<std::string>{text("percent1"), text("percent2"), text("percent3")}), c.labels);
        townScreens()->releaseMediator(209);
    }
}

TEST_F(GangBossChapter, AnEncouragementGoesOutWithExactlyThePrice) {
    boss(0, 0, 1);  // the next costs 20, the player holds 20
    openPlace();
    press(chapters()->getView(), "onGuwuClick");
    EXPECT_EQ(sentAt<GuildBossCommonRequest>(785, 0).domainid(), 1u);
    ASSERT_TRUE(pump([] { return noticeText() == "encouraged"; }));
    EXPECT_EQ(text("Dia"), "x40");  // the hub counted the purchase
}

// Two taps before the answer buy one encouragement.
TEST_F(GangBossChapter, ASecondEncouragementBeforeTheAnswerSendsNothing) {
    boss(0, 0, 1);
    openPlace();
    press(chapters()->getView(), "onGuwuClick");
    press(chapters()->getView(), "onGuwuClick");
    ASSERT_TRUE(pump([] { return noticeText() == "encouraged"; }));
    flushed();
    EXPECT_EQ(sentCount(785), 1u);
}

TEST_F(GangBossChapter, OneDiamondShortOpensTheRechargePrompt) {
    boss(0, 0, 2);  // the next costs 40
    openPlace();
    press(chapters()->getView(), "onGuwuClick");
    flushed();
    EXPECT_EQ(sentCount(785), 0u);
    EXPECT_NE(townScreens()->getMediator(fightNS::DiamondRechargeMediator::kTownScreen, false), nullptr);
}

TEST_F(GangBossChapter, ARefusedEncouragementShowsItsNotice) {
    HoldingsWorld w = server_.holdings().world();
    w.encourageResult = 68;
    server_.holdings().setWorld(w);
    boss(0);
    openPlace();
    press(chapters()->getView(), "onGuwuClick");
    ASSERT_TRUE(pump([] { return noticeText() == "no more"; }));
}

TEST_F(GangBossChapter, TheFightAsksThePlaceThenTheChaptersRaid) {
    boss(8);
    // The raid's creation is only looked at: answered, it would start a battle that the test's
    // end tears down half loaded, its link closing under the loading scene.
    server_.battle().setMode(51, AnswerMode::Withhold);
    openPlace();
    press(chapters()->getView(), "onTiaozhanClick");
    EXPECT_EQ(sentAt<GuildBossCommonRequest>(787, 0).domainid(), 1u);
    ASSERT_TRUE(pump([&] { return sentCount(51) > 0; })) << "no raid request after 788";
    const RaidCreateRequest raid = sentAt<RaidCreateRequest>(51, 0);
    EXPECT_EQ(raid.raidid(), static_cast<uint32_t>(chapterId(1, 8)));
    EXPECT_EQ(raid.playerid(), 0u);
    EXPECT_EQ(fightNS::GameServerData::getInstance()->getGangDataManage()->getCurPlaceOfBossHP(), 4000u);
}

// A granted attack creates its raid: a second attack before the creation's answer sends
// neither an attack nor a creation; the creation's report after a drop lets the next one go.
TEST_F(GangBossChapter, ASecondAttackBeforeTheRaidsCreationIsAnsweredSendsNothing) {
    server_.battle().setMode(51, AnswerMode::Withhold);
    for (const SecondTapCase& c : kSecondTapCases) {
        if (c.after == SecondTapAfter::Refusal) continue;  // an answered creation starts the battle
        SCOPED_TRACE(c.name);
        boss(8);
        openPlace();
        if (HasFatalFailure()) return;
        const size_t before = sentCount(51), attacks = sentCount(787);
        press(chapters()->getView(), "onTiaozhanClick");
        ASSERT_TRUE(pump([&] { return sentCount(51) == before + 1; }));
        reportIfDropped(c.after, 51);
        press(chapters()->getView(), "onTiaozhanClick");
        if (c.sentAfterTwo > 1) {
            ASSERT_TRUE(pump([&] { return sentCount(51) == before + c.sentAfterTwo; }));
        }
        flushed();
        EXPECT_EQ(sentCount(51), before + c.sentAfterTwo);
        EXPECT_EQ(sentCount(787), attacks + c.sentAfterTwo);
        reportNoAnswer(51, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
        townScreens()->releaseMediator(209);
    }
}

// The link drops before the raid's creation is answered and the re-login completes in the city:
// nothing makes the guild boss fight anew, so the player is told and the attack takes the next
// press.
TEST_F(GangBossChapter, AnAttackCutByADropIsGivenBackWithTheLostLinksText) {
    server_.battle().setMode(51, AnswerMode::Withhold);
    boss(8);
    openPlace();
    if (HasFatalFailure()) return;
    expectAStartCutByADropGivenBack(
        server_, tool_, [this](auto done) { return pump(done); }, [this] { press(chapters()->getView(), "onTiaozhanClick"); },
        [this] { return sentCount(51); });
}

TEST_F(GangBossChapter, RefusedFightsShowTheirNotices) {
    for (const auto& [result, notice] : {std::pair<uint32_t, const char*>{62, "refused 62"}, {66, "refused 66"}}) {
        SCOPED_TRACE(result);
        HoldingsWorld w = server_.holdings().world();
        w.bossAttackResult = result;
        server_.holdings().setWorld(w);
        boss(3);
        openPlace();
        press(chapters()->getView(), "onTiaozhanClick");
        ASSERT_TRUE(pump([&] { return noticeText() == notice; }));
        flushed();
        EXPECT_EQ(sentCount(51), 0u);
        townScreens()->releaseMediator(209);
    }
}

struct SpendingTap {
    const char* name;
    const char* tap;
    uint16_t request;
    SecondTapAfter after;
    const char* refusal;  // the notice the refusal shows
    size_t sentAfterTwo;
};

// An encouragement spends diamonds and an attack one of the day's: a second tap before the
// answer sends nothing; a refusal, or the request's report after a drop, leaves the button
// usable again.
TEST_F(GangBossChapter, ASecondTapBeforeTheAnswerSendsNothing) {
    const SpendingTap cases[] = {
        {"attack unanswered", "onTiaozhanClick", 787, SecondTapAfter::Nothing, "", 1u},
        {"attack refused", "onTiaozhanClick", 787, SecondTapAfter::Refusal, "refused 62", 2u},
        {"attack failed at a drop", "onTiaozhanClick", 787, SecondTapAfter::Failed, "", 2u},
        {"attack superseded at a drop", "onTiaozhanClick", 787, SecondTapAfter::Superseded, "", 2u},
        {"encouragement unanswered", "onGuwuClick", 785, SecondTapAfter::Nothing, "", 1u},
        {"encouragement refused", "onGuwuClick", 785, SecondTapAfter::Refusal, "no more", 2u},
        {"encouragement failed at a drop", "onGuwuClick", 785, SecondTapAfter::Failed, "", 2u},
        {"encouragement superseded at a drop", "onGuwuClick", 785, SecondTapAfter::Superseded, "", 2u},
    };
    HoldingsWorld w = server_.holdings().world();
    w.bossAttackResult = 62;
    w.encourageResult = 68;
    server_.holdings().setWorld(w);
    for (const SpendingTap& c : cases) {
        SCOPED_TRACE(c.name);
        const AnswerMode mode = c.after == SecondTapAfter::Refusal ? AnswerMode::Normal : AnswerMode::Withhold;
        server_.holdings().setMode(c.request, mode);
        boss(3, 0, 1);  // the next encouragement costs 20, the player holds 20
        openPlace();
        if (HasFatalFailure()) return;
        fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()->setVisible(false);
        const size_t before = sentCount(c.request);
        press(chapters()->getView(), c.tap);
        ASSERT_TRUE(pump([&] { return sentCount(c.request) == before + 1; }));
        if (c.after == SecondTapAfter::Refusal) {
            ASSERT_TRUE(pump([&] { return noticeText() == c.refusal; }));
        }
        reportIfDropped(c.after, c.request);
        press(chapters()->getView(), c.tap);
        flushed();
        EXPECT_EQ(sentCount(c.request), before + c.sentAfterTwo);
        townScreens()->releaseMediator(209);
    }
}

TEST_F(GangBossChapter, NoOpenedChapterSendsNoFight) {
    boss(-1);
    openPlace();
    press(chapters()->getView(), "onTiaozhanClick");
    flushed();
    EXPECT_EQ(sentCount(787), 0u);
    EXPECT_EQ(noticeText(), "no chapter");
}

TEST_F(GangBossChapter, TheStorageAndTheListOpenOnItsTargetAndCloseReleasesIt) {
    boss(0);
    openPlace();
    press(chapters()->getView(), "onDaojuClick");
    ASSERT_NE(townScreens()->getMediator(211, false), nullptr);
    EXPECT_EQ(townScreens()->getMediator(211, false)->getTarget(), parent_);
    townScreens()->releaseMediator(211);
    press(chapters()->getView(), "onQuesClick");
    ASSERT_NE(townScreens()->getMediator(213, false), nullptr);
    townScreens()->releaseMediator(213);
    tapNode(named(chapters()->getView(), "close"));
    frames(2);
    EXPECT_EQ(chapters(), nullptr);
}

// The reward cells route their taps through the item cell: a tap begun and ended on one shows
// the tips of that reward on the screen.
TEST_F(GangBossChapter, ATapOnARewardCellShowsItsTips) {
    for (const auto& [cell, item] : {std::pair<const char*, int>{"Icon2", 70100 + chapterId(1, 8)}, {"Icon5", 70400 + chapterId(1, 8)}}) {
        SCOPED_TRACE(cell);
        tagItemAttrSet row = tableRow<tagItemAttrSet>(item);
        std::strncpy(row.name, "reward", sizeof(row.name) - 1);
        setRows(tables().m_ItemAttrSet, {row});
        boss(8);
        openPlace();
        tapNode(named(chapters()->getView(), cell));
        frames(2);
        auto* layer = dynamic_cast<fightNS::TipNullLayerMediator*>(townScreens()->getMediator(74, false));
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(layer->getTips(), nullptr);
        EXPECT_EQ(layer->getTips()->uiNode->getParent()->getParent(), chapters()->getView());  // on its tip parent
        townScreens()->releaseMediator(74);
        townScreens()->releaseMediator(209);
    }
}

// The fighters the entity manager holds in play (a freed one waits in its list for the next step).
size_t living(fightNS::EntityManager& entities) {
    size_t n = 0;
    for (const fightNS::Entity* e : entities.getEntityList()) n += e->m_active != 0 ? 1 : 0;
    return n;
}

// The boss's figure: one in the entity manager however often the screen redraws or a chapter is
// tapped, none once the screen goes; a boss without its monster row leaves the holder empty.
TEST_F(GangBossChapter, TheBossFigureIsFreedBeforeANewOneAndWithTheScreen) {
    fightNS::EntityManager* saved = fightNS::IBattleInterface::entityManager;
    auto entities = std::make_unique<fightNS::EntityManager>();
    fightNS::IBattleInterface::entityManager = entities.get();
    std::vector<tagMapSet> maps;
    for (int i = 0; i < kChapters; ++i) {
        tagMapSet m = tableRow<tagMapSet>(chapterId(1, i));
        m.bossId = i == 9 ? 7999 : 7001;  // the last chapter's boss has no monster row
        maps.push_back(m);
    }
    setRows(tables().m_MapSet, maps);
    tagMonsterSet monster = tableRow<tagMonsterSet>(7001);
    monster.avatarId = 2;
    setRows(tables().m_MonsterSet, {monster});
    tagAvatarResSet avatar = tableRow<tagAvatarResSet>(2);
    std::strncpy(avatar.model, "hero1", sizeof(avatar.model) - 1);
    setRows(tables().m_AvatarResSet, {avatar});

    boss(8);
    openPlace();
    EXPECT_EQ(living(*entities), 1u);
    EXPECT_EQ(chapters()->getFigureHolder()->getChildrenCount(), 1u);
    const size_t heard = heard_.withId(784).size();
    CommonRequest again;
    tool_->send(783, again);  // a second answer redraws the screen
    ASSERT_TRUE(pump([&] { return heard_.withId(784).size() > heard; }));
    EXPECT_EQ(living(*entities), 1u);
    tapNode(chapters()->frame(1).mask);  // the opened chapter's frame shows its boss again
    frames(2);
    EXPECT_EQ(living(*entities), 1u);
    townScreens()->releaseMediator(209);
    frames(2);
    EXPECT_EQ(living(*entities), 0u);
    boss(9);  // the last chapter's boss has no monster row
    openPlace();
    EXPECT_EQ(chapters()->getFigureHolder()->getChildrenCount(), 0u);
    EXPECT_EQ(living(*entities), 0u);
    townScreens()->releaseMediator(209);
    fightNS::IBattleInterface::entityManager = saved;
}

TEST_F(GangBossChapter, AFewChapterPlaceAndABadHealthRatio) {
    setRows(tables().m_GangBossPlaceSet, {placeRow(1, 1, 3, 2), placeRow(2, 4, 5, 4), placeRow(3, 6, 6, 4)});
    HoldingsWorld w = server_.holdings().world();
    w.domains = {{1, static_cast<uint32_t>(chapterId(1, 1)), 7.5f, 0, 0, 0, {}, {}, 0, 0}};
    server_.holdings().setWorld(w);
    openPlace();
    EXPECT_EQ(chapters()->window(), (std::vector<int>{chapterId(1, 1), chapterId(1, 0)}));
    EXPECT_FALSE(chapters()->frame(2).chapterName->isVisible());
    EXPECT_EQ(text("percent4"), "100.0%");
}

}  // namespace
}  // namespace gangtest
