// Battle screens 59 and 58, the guild boss's and the pet dealer's results, against the local
// game server: the killed sign and the HP report from the fight's figures, the answer's values
// counted up, the pet dealer's drops and their tips, and the screen shown whatever comes back.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Classes/modules/battle/ui/SettlementFixture.h"
#include "GuildBossSyncHpRequest.pb.h"
#include "PetDealerListAnswer.pb.h"
#include "PetDealerSyncHpRequest.pb.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GangDataManage.h"
#include "game/PetManage.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/TouchEventData.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "modules/battle/ui/GangBossSettlementMediator.h"
#include "modules/battle/ui/MonsterUIMediator.h"
#include "modules/battle/ui/PetSettlementMediator.h"

namespace {

using fightNS::BossSettlementController;
using fightNS::BossSettlementMediator;

// The same id goes into the dealer list and into setBattleUUID, and must come back in the HP
// report.
constexpr uint32_t kBossUid = 77;

std::string text(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}
tagItemAttrSet item(int id, const char* name) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    return r;
}

// Plays the battle's part for the result screens. A screen asks for the fight's figures with
// message 622 while it opens, and the fixture answers with the damage as 626 and the boss's HP as
// 627. Set bossHp_ and the server's world before open(), because the answer is given during it.
class BossResult : public SettlementTest {
protected:
    void SetUp() override {
        SettlementTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here. TearDown runs in either case.
        if (HasFatalFailure()) return;
        items_ = std::make_unique<TableRows<tagItemAttrSet>>(fightNS::GameConfigData::getInstance()->m_ItemAttrSet,
                                                             std::vector<tagItemAttrSet>{item(70010, "Potion")});
        TMessage::getInstance()->listenMsg(622, figuresHandle_);
        auto* pets = fightNS::GameServerData::getInstance()->getPetManage();
        PetDealerListAnswer list;
        PetDealerData* d = list.add_dealer_list();
        d->set_uid(kBossUid);
        d->set_config_id(kSceneId);
        d->set_cur_hp(100);
        d->set_fc(1);
        d->set_escape_ts(0);
        list.set_auto_refresh_ts(0);
        list.set_manual_refresh_count(0);
        list.set_action_value(0);
        list.set_action_buy_used(0);
        list.set_action_revert_ts(0);
        list.set_reward_id(0);
        list.set_reward_get_count(0);
        // Delivered as if the server had sent it, so the pet manager has the dealer in its list
        // before the battle id names it.
        ServerTool::getInstance()->sendMsg(732, &list);
        pets->setBattleUUID(static_cast<int>(kBossUid));
        // The guild boss report carries this place as its domain id. TearDown puts it back to 1.
        fightNS::GameServerData::getInstance()->getGangDataManage()->m_curPlace = 3;
    }
    void TearDown() override {
        // Stop answering first, then close the screens, and only then drop the item rows they may
        // still use.
        TMessage::getInstance()->removeMsg(622, figuresHandle_);
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        fightNS::GameServerData::getInstance()->getGangDataManage()->m_curPlace = 1;
        items_.reset();
        SettlementTest::TearDown();
    }
    // The values travel as pointers, and damage is a local, so a listener has to read it before
    // sendMsg returns. An HP of 0 means the boss was killed, 1 or more that it survived, and -1
    // leaves 627 out.
    void onFightOver(TEvent*) {
        int damage = 5000;
        TMessage::getInstance()->sendMsg(626, &damage);
        if (bossHp_ >= 0) TMessage::getInstance()->sendMsg(627, &bossHp_);
    }
    template <class Screen>
    Screen* open() {
        // The true asks the manager to create the screen if there is none. The function returns a
        // pointer, so it cannot use ASSERT_NE: callers must check for null themselves.
        auto* screen = dynamic_cast<Screen*>(
            fightNS::BattleMediatorManager::getInstance()->getMediator(Screen::kScreenId, true));
        EXPECT_NE(screen, nullptr);
        if (screen) screen->registerTarget(root_);
        return screen;
    }
    static BossSettlementController* controller(BossSettlementMediator* s) {
        return static_cast<BossSettlementController*>(s->getControler());
    }
    // A touch ending at a world point on the screen's view.
    static void touchAt(BossSettlementMediator* s, cocos2d::Vec2 at) {
        cocos2d::Touch touch;
        // Touch input counts y from the top, while getLocation counts it from the bottom. A touch
        // at 0 therefore reads back the height of the top edge, and top - at.y turns the point
        // over: with a top of 640, a wanted y of 5 is sent as 635 and reads as 5 again.
        touch.setTouchInfo(0, 0, 0);
        const float top = touch.getLocation().y;
        touch.setTouchInfo(0, at.x, top - at.y);
        TouchEventData data(&touch, nullptr);
        s->getView()->getDispatcher()->dispatchEventWith(kGUITouchEnded, &data);
    }
    // The position is in the parent's space, so the parent does the conversion to the world point
    // touchAt takes.
    static cocos2d::Vec2 centre(cocos2d::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
    cocos2d::Node* named(BossSettlementMediator* s, const char* name) { return s->getView()->getRegisterNodeByName(name); }

    int bossHp_ = 0;  // -1: no 627
    std::unique_ptr<TableRows<tagItemAttrSet>> items_;
    // Bound to this fixture, so it must be off the message list before the fixture is destroyed.
    TEventHandle<BossResult> figuresHandle_{this, &BossResult::onFightOver};
};

TEST_F(BossResult, TheGuildBossScreenShowsAtOnceReportsThePlaceAndCountsScoreAndDonation) {
    writeMapRow(14);
    auto* screen = open<fightNS::GangBossSettlementMediator>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisiable());
    // No frames have run yet: the damage and the killed sign are set while the screen opens,
    // before the server has answered.
    EXPECT_EQ(text(screen->damage), "5000");
    EXPECT_TRUE(screen->Bossjisha->isVisible());
    EXPECT_FALSE(screen->weijisha->isVisible());
    ASSERT_TRUE(waitSent(790, 1));
    const auto report = lastSent<GuildBossSyncHpRequest>(790);
    EXPECT_EQ(report.domainid(), 3u);
    EXPECT_EQ(report.curhp(), 0u);
    ASSERT_TRUE(waitAnswer(791, 1));
    // The values count up over several frames, so they are compared after the count has had time
    // to finish.
    frames(30);
    EXPECT_EQ(text(screen->values[0]), "0");  // exp and gold are never counted
    EXPECT_EQ(text(screen->values[1]), "0");
    EXPECT_EQ(text(screen->values[2]), "+500");
    EXPECT_EQ(text(screen->values[3]), "+30");
}

TEST_F(BossResult, AGuildScoreOfZeroLeavesFameAsLaidOut) {
    settlementWorld([](SettlementWorld& w) { w.guildScore = 0; });
    bossHp_ = 1;
    auto* screen = open<fightNS::GangBossSettlementMediator>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->weijisha->isVisible());
    EXPECT_FALSE(screen->Bossjisha->isVisible());
    ASSERT_TRUE(waitAnswer(791, 1));
    frames(30);
    // A score of 0 starts no count, so the layout's "-" stays. The donation beside it is counted
    // all the same.
    EXPECT_EQ(text(screen->values[2]), "-");
    EXPECT_EQ(text(screen->values[3]), "+30");
}

TEST_F(BossResult, ThePetDealerScreenWaitsForItsAnswerThenShowsTheDropsAndCounts) {
    bossHp_ = 1;
    auto* screen = open<fightNS::PetSettlementMediator>();
    ASSERT_NE(screen, nullptr);
    // Unlike the guild boss screen this one stays hidden until answer 739, though its sign is
    // already set from the boss's HP.
    EXPECT_FALSE(screen->isVisiable());
    EXPECT_TRUE(screen->weijisha->isVisible());
    ASSERT_TRUE(waitSent(738, 1));
    const auto report = lastSent<PetDealerSyncHpRequest>(738);
    EXPECT_EQ(report.uid(), kBossUid);
    EXPECT_EQ(report.curhp(), 1u);
    ASSERT_TRUE(waitAnswer(739, 1));
    EXPECT_TRUE(screen->isVisiable());
    EXPECT_EQ(named(screen, "icon1")->getTag(), 70010);
    EXPECT_TRUE(named(screen, "icon1")->isVisible());
    EXPECT_EQ(text(named(screen, "number1")), "x2");
    EXPECT_EQ(named(screen, "icon2")->getTag(), 105001);
    EXPECT_EQ(text(named(screen, "number2")), "x1");
    // Two drops for three slots: the slot left over is hidden and gets no entry in the touch list.
    EXPECT_FALSE(named(screen, "icon3")->isVisible());
    EXPECT_EQ(named(screen, "frame1")->getChildren().size(), 1u);  // its quality frame
    EXPECT_EQ(controller(screen)->getTouchList().size(), 2u);
    frames(30);
    EXPECT_EQ(text(screen->values[0]), "+200");
    EXPECT_EQ(text(screen->values[1]), "+150");
    EXPECT_EQ(text(screen->values[2]), "-");  // renown 0
    EXPECT_EQ(text(screen->values[3]), "+12");
    // The picture is checked only where rendering works; elsewhere the checks above are the whole
    // test.
    if (render()) {
        savePicture("pet_dealer_result");
        EXPECT_TRUE(near(pixel(200, 400), 50, 40, 30, 6));  // the panel
    }
}

TEST_F(BossResult, ATouchOnTheSecondDropOpensItsTipsAndATouchOnNothingNone) {
    settlementWorld([](SettlementWorld& w) { w.petDrops = {{10001, 1}, {70010, 3}}; });
    bossHp_ = 5;
    auto* screen = open<fightNS::PetSettlementMediator>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitAnswer(739, 1));
    // A point away from the drops comes first, to show that the tips depend on where the touch
    // ends.
    touchAt(screen, cocos2d::Vec2(5, 5));
    EXPECT_EQ(controller(screen)->getTips(), nullptr);
    touchAt(screen, centre(named(screen, "icon1")));  // equipment: neither an item nor a pet item
    EXPECT_EQ(controller(screen)->getTips(), nullptr);
    touchAt(screen, centre(named(screen, "icon2")));
    EXPECT_NE(controller(screen)->getTips(), nullptr);
    EXPECT_FALSE(screen->getTipsContainer()->getChildren().empty());
    // The tips layer lives on the screen's container, so it goes with the screen.
    ASSERT_NE(fightNS::TowerMediatorManager::getInstance()->getMediator(74, false), nullptr);
    fightNS::BattleMediatorManager::getInstance()->releaseMediator(fightNS::PetSettlementMediator::kScreenId);
    EXPECT_EQ(fightNS::TowerMediatorManager::getInstance()->getMediator(74, false), nullptr);
}

TEST_F(BossResult, WithoutTheBossesHpThePetDealerScreenShowsWhatItHas) {
    bossHp_ = -1;
    auto* screen = open<fightNS::PetSettlementMediator>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisiable());
    EXPECT_FALSE(screen->Bossjisha->isVisible());
    EXPECT_FALSE(screen->weijisha->isVisible());
    // Let pending messages go out first, so that the count of 0 means nothing was sent and not
    // that it was sent late.
    flushed();
    EXPECT_EQ(sent(738), 0u);
}

// The battle's boss bar answers the result's query itself: a boss the hero killed has left the
// battle by then, and its result must still report it beaten and get the reward.
TEST_F(BossResult, APetDealerKilledAndGoneFromTheBattleIsReportedBeatenAndItsRewardCounted) {
    writeMapRow(13);
    // Silences the fixture's own 627, so the HP has to come from the boss bar. The fixture still
    // sends the damage.
    bossHp_ = -1;
    fightNS::Entity* dealer = manager_->CreateMonster(0, "role/hero1.mobile", 2, 0, false, nullptr);
    ASSERT_NE(dealer, nullptr);
    dealer->m_judge->m_hp = dealer->m_judge->m_maxHp = 800;
    cocos2d::Node* bar = cocos2d::Node::create();
    root_->addChild(bar);
    auto panel = std::make_unique<fightNS::MonsterUIMediator>();
    panel->registerTarget(bar);
    // Tells the bar which entity to follow. The id itself travels in the pointer argument, not an
    // address to read from.
    TMessage::getInstance()->sendMsg(614, reinterpret_cast<void*>(static_cast<uintptr_t>(dealer->getEntityId())));
    // Killed: its death over, the battle lets it go.
    dealer->m_judge->m_hp = 0;
    dealer->m_active = 0;
    const uint64_t dealerId = dealer->getEntityId();
    manager_->checkEntityClean();  // back in its pool: not read again
    ASSERT_EQ(manager_->getEntityById(dealerId), nullptr);

    auto* screen = open<fightNS::PetSettlementMediator>();
    ASSERT_NE(screen, nullptr);
    // The entity can no longer be found, so the bar must answer from what it kept: HP 0, which
    // shows the killed sign and goes into the report.
    EXPECT_TRUE(screen->Bossjisha->isVisible());
    ASSERT_TRUE(waitSent(738, 1));
    EXPECT_EQ(lastSent<PetDealerSyncHpRequest>(738).curhp(), 0u);
    ASSERT_TRUE(waitAnswer(739, 1));
    frames(30);
    EXPECT_TRUE(screen->isVisiable());
    EXPECT_EQ(text(screen->values[0]), "+200");
    EXPECT_EQ(text(screen->values[1]), "+150");
    EXPECT_EQ(named(screen, "icon1")->getTag(), 70010);
    // The screen is closed before the bar that answers it, and the bar's panel goes while its node
    // is still on root_.
    fightNS::BattleMediatorManager::getInstance()->releaseAll();
    panel.reset();
}

TEST_F(BossResult, AFailedPetDealerAnswerShowsTheScreenWithNothingCounted) {
    // Any bossHp_ from 0 up gets the report sent, so the default will do here. It is the answer
    // that carries the failure, and the screen must still open, or the player would be left
    // without a way on.
    settlementWorld([](SettlementWorld& w) { w.petResult = 4; });
    auto* screen = open<fightNS::PetSettlementMediator>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitAnswer(739, 1));
    EXPECT_TRUE(screen->isVisiable());
    frames(30);
    EXPECT_EQ(text(screen->values[0]), "0");
    EXPECT_TRUE(controller(screen)->getTouchList().empty());
}

TEST_F(BossResult, HundredsOfDropsFillTheSlotsTheLayoutHasAndNoMore) {
    settlementWorld([](SettlementWorld& w) { w.petDrops.assign(500, {70010, 1}); });
    auto* screen = open<fightNS::PetSettlementMediator>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitAnswer(739, 1));
    // The layout has the slots icon1 to icon3, so 500 drops fill three and the rest are ignored.
    EXPECT_EQ(controller(screen)->getTouchList().size(), 3u);
    EXPECT_TRUE(screen->isVisiable());
}

TEST_F(BossResult, TheBackButtonLeavesTheBattle) {
    auto* screen = open<fightNS::GangBossSettlementMediator>();
    ASSERT_NE(screen, nullptr);
    // Sends the event the button is bound to by name, so the test does not depend on where the
    // layout puts the button.
    screen->getView()->getDispatcher()->dispatchEventWith("onJihuo2Click");
    ASSERT_TRUE(waitSent(78, 1));
}

}  // namespace
