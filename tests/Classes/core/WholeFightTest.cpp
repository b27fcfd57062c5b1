// The whole fight on the sample team stage, headless, over loopback: log in, create the raid
// (51), enter the battle on 77, load it, walk the hero to the server's monster and attack it
// through the command inputs until it dies and is freed.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "HeroInputScript.h"
#include "IBattleInterface.h"
#include "core/GameGlobal.h"
#include "core/GameSceneManage.h"
#include "engine/Random.h"
#include "framework/comm/FakeClock.h"
#include "framework/game/LinkFixture.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/BattleManager.h"

#include "EnterGameRequest.pb.h"
#include "LoginRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidStartNotify.pb.h"
#include "SyncActionDataRequest.pb.h"
#include "SyncDamageDataRequest.pb.h"

namespace {

constexpr uint32_t kStage = 3001;
constexpr uint64_t kMonster = 500011;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

struct StartUp : CoreTest {
    using CoreTest::SetUpTestSuite;
    using CoreTest::waitForTables;
};

class WholeFight : public LinkFixture {
protected:
    static void SetUpTestSuite() {
        StartUp::SetUpTestSuite();
        StartUp::waitForTables();
    }
    // An earlier test may have left any scene (the debt-collection scene stays on the way back
    // to the login, and a raid started there never reaches the battle): the fights start from
    // the main city, where each of them ends.
    void SetUp() override {
        LinkFixture::SetUp();
        fightNS::st_GameGlobal::init();
        GameSceneManage::getInstance()->goToScene(SCENE_TOWER);
        fightNS::BattleManager::getInstance();
        clock_ = std::make_unique<FakeClock>(1700000000000ull);
        savedMusic_ = fightNS::GameMusicTool::bgmOpen;
        fightNS::GameMusicTool::bgmOpen = false;
    }
    void TearDown() override {
        fightNS::BattleManager::getInstance()->exitBattle();
        GameSceneManage::getInstance()->goToScene(SCENE_TOWER);
        me()->setHostType(0);
        me()->setSpecialMapType(fightNS::SPECIAL_MAP_NONE);
        fightNS::GameMusicTool::bgmOpen = savedMusic_;
        clock_.reset();
        LinkFixture::TearDown();
    }

    // What the stage screens do once the raid starts: the own scene id, then the battle scene.
    void onStart(TEvent* event) {
        const auto* start = static_cast<const RaidStartNotify*>(event->data);
        if (start == nullptr || start->raid_id() != kStage) return;
        me()->setSceneId(start->raid_id());
        GameSceneManage::getInstance()->goToScene(SCENE_BATTLE);
    }

    fightNS::Entity* monster() const {
        fightNS::EntityManager* m = fightNS::IBattleInterface::entityManager;
        return m != nullptr ? m->getEntityById(kMonster) : nullptr;
    }
    fightNS::Entity* hero() const {
        fightNS::EntityManager* m = fightNS::IBattleInterface::entityManager;
        return m != nullptr ? m->getPlayer() : nullptr;
    }

    struct Run {
        std::vector<std::string> trace;  // one line a frame: hero and monster
        int deaths = 0;
        bool freed = false;
        cocos2d::Vec2 heroAtStart;
        float heroHpAtStart = 0, heroHpAtEnd = 0, monsterHpAtStart = 0, monsterHpAtEnd = 0;
    };

    void logIn() {
        BusRecorder bus;
        connect(bus);
        LoginRequest login;
        tool_->send(1, login);
        EnterGameRequest enter;
        enter.set_playerid(LocalGameServer::kFirstPlayerId);
        tool_->send(9, enter);
        ASSERT_TRUE(pump([this] { return !server_.receivedWithId(9).empty(); }));
    }

    // Creates the raid, enters and plays it with the input script until the monster is freed.
    Run play() {
        Run out;
        std::srand(3);
        cocos2d::seedRandom(5);
        TEventHandle<WholeFight> started(this, &WholeFight::onStart);
        tool_->listenMsg(77, started);
        RaidCreateRequest raid;
        raid.set_raidid(kStage);
        raid.set_playerid(0);
        tool_->send(51, raid);
        EXPECT_TRUE(frames([this] { return monster() != nullptr && hero() != nullptr; }));
        tool_->removeMsg(77, started);
        if (monster() == nullptr || hero() == nullptr) return out;
        EXPECT_TRUE(frames([] { return me()->getHostType() == 1; }));  // 609: this client runs the AI
        out.heroAtStart = hero()->getPixPosXZ();
        out.heroHpAtStart = hero()->m_judge->m_hp;
        out.monsterHpAtStart = monster()->m_judge->m_hp;
        deaths_ = 0;
        TEventHandle<WholeFight> died(this, &WholeFight::onDeath);
        TMessage::getInstance()->listenMsg(636, died);
        for (int n = 0; n < 1200 && monster() != nullptr; ++n) {
            fightNS::Entity* h = hero();
            fightNS::Entity* m = monster();
            steerHeroTowards(h, m, n);
            out.monsterHpAtEnd = m->m_judge->m_hp;
            frame();
            std::ostringstream line;
            line << h->getPixPosX() << ',' << h->getPixPosZ() << ',' << h->getActName() << ',' << h->m_judge->m_hp;
            if (fightNS::Entity* still = monster())
                line << ';' << still->getPixPosX() << ',' << still->getPixPosZ() << ',' << still->getActName() << ','
                     << still->m_judge->m_hp;
            out.trace.push_back(line.str());
        }
        releaseHeroControls();
        TMessage::getInstance()->removeMsg(636, died);
        out.deaths = deaths_;
        out.freed = monster() == nullptr;
        out.heroHpAtEnd = hero() != nullptr ? hero()->m_judge->m_hp : 0;
        return out;
    }
    // One frame of 1/60 s, the clock 17 ms on.
    void frame() {
        if (clock_ != nullptr) clock_->advance(17);
        step();
    }
    // Frames until `done` holds, at most 10 s of wall time.
    bool frames(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame();
        }
        return true;
    }
    void onDeath(TEvent* event) {
        fightNS::Entity* m = monster();
        if (m != nullptr && event->data == m) ++deaths_;
    }
    // The damage the server heard of, by sufferer.
    int damageTo(uint64_t sufferer, size_t from = 0) const {
        int sum = 0;
        const auto frames = server_.receivedWithId(684);
        for (size_t i = from; i < frames.size(); ++i) {
            SyncDamageDataRequest d;
            if (d.ParsePartialFromString(frames[i].body) && d.sufferentityid() == sufferer) sum += d.damageresult();
        }
        return sum;
    }

    // The game's clock, 17 ms a frame through the fight.
    std::unique_ptr<FakeClock> clock_;
    // Creates the raid; the 77 naming it enters the battle.
    void createRaid() {
        tool_->listenMsg(77, startHandle_);
        RaidCreateRequest raid;
        raid.set_raidid(kStage);
        raid.set_playerid(0);
        tool_->send(51, raid);
    }
    TEventHandle<WholeFight> startHandle_{this, &WholeFight::onStart};
    int deaths_ = 0;
    bool savedMusic_ = false;
};

TEST_F(WholeFight, TheHeroBeatsTheServersMonsterAndTheServerHearsOfIt) {
    logIn();
    const Run r = play();
    EXPECT_EQ(server_.receivedWithId(51).size(), 1u);
    EXPECT_EQ(server_.receivedWithId(86).size(), 1u);
    EXPECT_EQ(server_.receivedWithId(693).size(), 1u);
    // The hero stands at the stage's birth point, placed when loading ended, before the map was built.
    EXPECT_EQ(r.heroAtStart, cocos2d::Vec2(200, 300));
    // 35 HP against hits of trunc(100 x 10 / 100) = 10: the fourth kills, 40 HP lost.
    EXPECT_EQ(r.monsterHpAtStart, 35.0f);
    EXPECT_EQ(r.monsterHpAtEnd, -5.0f);
    EXPECT_EQ(r.deaths, 1);
    EXPECT_TRUE(r.freed);
    EXPECT_EQ(fightNS::BattleManager::getInstance()->getDeadMonsterNum(), 1);
    // On a team map every hit goes to the server (684) and equals the HP it took.
    EXPECT_EQ(damageTo(kMonster), 40);
    const int heroLost = static_cast<int>(r.heroHpAtStart - r.heroHpAtEnd);
    EXPECT_EQ(damageTo(LocalGameServer::kFirstPlayerId), heroLost);
    // The monster's hits of trunc(20 x 10 / 100) = 2 reached the hero: its AI fought back.
    EXPECT_GT(heroLost, 0);
    EXPECT_EQ(heroLost % 2, 0);
    // Both fighters' actions went out (686).
    std::set<uint64_t> actors;
    for (const auto& f : server_.receivedWithId(686)) {
        SyncActionDataRequest a;
        if (a.ParsePartialFromString(f.body)) actors.insert(a.entityid());
    }
    EXPECT_EQ(actors, (std::set<uint64_t>{LocalGameServer::kFirstPlayerId, kMonster}));
}

TEST_F(WholeFight, TheHostNoticeStartsTheAiOfMonstersNumberedBelowTwoToThe32Only) {
    constexpr uint64_t kServerNumbered = 4294967296ull + 5;
    BattleWorld w;
    w.monsters.push_back({kServerNumbered, 2001, 700, 300, 2, 0, 19, 1.0f, 1.0f, 1.0f});
    server_.battle().setWorld(w);
    logIn();
    createRaid();
    fightNS::EntityManager* entities = nullptr;
    ASSERT_TRUE(frames([&] {
        entities = fightNS::IBattleInterface::entityManager;
        return entities != nullptr && entities->getEntityById(kServerNumbered) != nullptr && me()->getHostType() == 1;
    }));
    tool_->removeMsg(77, startHandle_);
    fightNS::Entity* low = entities->getEntityById(kMonster);
    fightNS::Entity* high = entities->getEntityById(kServerNumbered);
    ASSERT_NE(low, nullptr);
    for (int i = 0; i < 60; ++i) frame();
    // The hero stands at 200: the monster with its AI walks towards it, the other stays.
    EXPECT_LT(low->getPixPosX(), 400.0f);
    EXPECT_EQ(high->getPixPosX(), 700.0f);
    EXPECT_EQ(high->getActName(), "stand");
}

TEST_F(WholeFight, TheSameSeedsInputsAndFrameTimesGiveTheSameFight) {
    logIn();
    auto again = [this] {
        fightNS::BattleManager::getInstance()->exitBattle();
        GameSceneManage::getInstance()->goToScene(SCENE_TOWER);
        for (int i = 0; i < 3; ++i) frame();
        return play();
    };
    // The process's first fight creates the pooled fighters and effects; the runs compared
    // come after it.
    play();
    const Run first = again();
    const Run second = again();
    ASSERT_GT(first.trace.size(), 20u);
    EXPECT_EQ(first.trace, second.trace);
    EXPECT_EQ(second.deaths, 1);
}

}  // namespace
