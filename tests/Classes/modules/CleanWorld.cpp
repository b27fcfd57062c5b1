// Every test of this program starts from the world a process of its own would give it, and
// leaves that world behind: the game-wide state below is reset after each test. Not before the
// first: a process's first test finds that world already, and making the hubs there would load
// the icon sheets before the test has named the folder they come from.
// - No screen of the town's or the battle's managers is open: a battle's result screen left
//   open restarted the battle on a later test's raid start, whatever raid it was.
// - A test over the local game server ends by dropping the link, and a town that loses its
//   link goes back to the login scene: the login screen opens and asks for the server list.
//   Left alone, that screen kept a later test's login from opening its own, and the list
//   request counted as that test's transfer still under way.
// - The potion counts come with a notice of the server's holdings: a test that had one pushed
//   left the next test's stamina button opening the potions where it should offer the purchase.
// - The waiting indicator, the touch blocker and the find-way animation stand on whatever
//   scene or node they were last shown on.
// - The scene manager keeps the scene of its last switch, which a test's tear-down may keep
//   alive: the kit's overlays went on that scene instead of the running one.
// - The hubs hold no other players, friends, chat lines, red packets, guild or guild data, and
//   the server list names no server: a test's late answers refilled them for later suites
//   (players already known were not added again, a packet one test had was a repeat for the
//   next, a guild's storage lit a later guild screen's red point, a listed server gave the
//   mail requests its channel). The recharge channel is the one before any configuration was
//   read. The player is in the town and has picked no raid: a battle test left outside the
//   town opened a later test's raid map on its elite tab.
// - The advertising channel is read again: once found, the client keeps it for the run, and
//   a test over the sample data left its channel in a later test's login-check address.
// - The hero's commands hold no stick direction and no history, with input on: a joystick
//   test's last drag left a direction that walked a later battle's hero on its own.
// - No henchman is owned, old or new: a test's owned list made a later star-up day or map check
//   see the henchman as recruited, and a newer henchman a game entry over the local server was
//   served gave a later chooser a card where it was to have none.
// - The own player has no wings: a game entry over the local server filled them, and a later
//   daily quest to the wings went to them instead of saying there are none.
// - Nothing is recharged: a test's answer of a claimed first top-up kept a later main city from
//   offering the first top-up.
// - The game's one-time start-up counts as done, before each test too: a process's first
//   login scene runs it, and its table load 120 ms later went over a later test's own rows
//   (a role switch reached that scene). The test of that start-up clears the mark itself.
// - The design size is fitted as start-up fits it, to a 960 x 640 window: fitted last under
//   a drawing test's 64 x 64 window, the battle's map saw a screen of 1440 points.
// - No town characters: a town entered and never left kept them, and a later fixture that
//   empties their list read as their leak.
// - The own player has no id: a role created or entered in one test kept its id, and a later
//   fixture over the local game server, whose attribute notices name role 0 when nobody
//   entered, never saw its purse move.
// - No start-screen bar move is pending: a move whose screen went with its test's director
//   never ends, and the slot all start screens share ignored every later screen's percent.
// - The bags are empty: the local game server's bag answers filled them for a test logged in
//   to it (the login's hub only lets the level reward and the potions go), and a later bag
//   test's own jewel sat behind the server's at the index it selected.
// - Nothing waits for the next arrival in the city: a town entered and never stepped left its
//   mail and friend checks queued, and a later plunder fight's lost panel queued behind them
//   never opened when the city ran its first entry; work queued outside a loaded town (the
//   main panel's stamina rise, a level reward's announcement that then played over a later
//   town's touches) ran first in a later test's queue, and a town scene never built left its
//   mail-list request for the next town to send twice. The queue is dropped, not run: what it
//   holds would act on a world already gone.
#include <gtest/gtest.h>

#include "GuildBossInfoAnswer.pb.h"
#include "GuildStoreListAnswer.pb.h"
#include "RechargeRewardListAnswer.pb.h"
#include "CommandManager.h"
#include "core/GameSceneManage.h"
#include "game/BagItems.h"
#include "game/EnterTowerCallback.h"
#include "game/FriendDataManage.h"
#include "game/MercenaryManager.h"
#include "game/MercenaryManagerEx.h"
#include "game/GameServerData.h"
#include "game/GangDataManage.h"
#include "game/HongBaoDataManage.h"
#include "game/PlayerMyself.h"
#include "game/PlayerOthers.h"
#include "game/ServerTool.h"
#include "game/WingDataManage.h"
#include "modules/common/EnableTouch.h"
#include "modules/common/FindWayAni.h"
#include "modules/common/WaitUtil.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/LoginScene.h"
#include "modules/login/loginUI/IndexUIMediator.h"
#include "modules/tower/NpcManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/login/ServerManager.h"
#include "modules/login/SideTransfers.h"
#include "support/DesignSize.h"
#include "tower/TownTestSupport.h"

namespace {

void cleanTheWorld() {
    fightNS::TowerMediatorManager::getInstance()->releaseAll();
    fightNS::BattleMediatorManager::getInstance()->releaseAll();
    fightNS::LoginMediatorManager::getInstance()->releaseAll();
    fightNS::SideTransfers::cancelAll();
    // Percent 100 empties the bar-move slot the start screens share.
    fightNS::IndexUIMediator().setProgress(100);
    fightNS::GameServerData* hub = fightNS::GameServerData::getInstance();
    fightNS::BagItems* bags = hub->getBagItems();
    bags->clear();
    bags->ClearBagItem();
    bags->ClearEquipItem();
    bags->ClearJewelyItem();
    bags->ClearMinggeItem();
    bags->ClearUsedEquipItem();
    bags->ClearUseJewely();
    bags->ClearUsedMinggeItem();
    bags->ClearLieMingItem();
    bags->ClearTitle();
    bags->ClearTempItem();
    bags->ClearSkinItem();
    hub->getPlayerOthers()->clear();
    hub->getFriendDataManage()->clear();
    hub->getChatData()->clear();
    hub->getHongBaoDataManage()->clear();
    // The guild data is only ever replaced by its answers.
    GuildBossInfoAnswer noDomains;
    noDomains.set_result(0);
    ServerTool::getInstance()->sendMsg(784, &noDomains);
    GuildStoreListAnswer noStorage;
    ServerTool::getInstance()->sendMsg(793, &noStorage);
    hub->getGangDataManage()->m_curPlace = 1;
    hub->getGangDataManage()->setCurUiBossChapterId(0);
    towntest::leaveGuild();
    fightNS::MercenaryManager* henchmen = fightNS::MercenaryManager::getInstance();
    henchmen->m_owned.clear();
    henchmen->m_all.clear();
    henchmen->updateIterator(-1);
    fightNS::MercenaryManagerEx::clearIfMade();
    hub->getWingDataManage()->clear();
    // The first top-up state too is only ever replaced by its answer.
    RechargeRewardListAnswer noTopUp;
    noTopUp.set_result(0);
    noTopUp.set_totalrmb(0);
    noTopUp.set_dayrmb(0);
    noTopUp.set_flag(0);
    ServerTool::getInstance()->sendMsg(403, &noTopUp);
    fightNS::ServerManager::getInstance()->parseJson("[]");
    ServerTool::getInstance()->m_rechargeKind = 0;
    ServerTool::getInstance()->m_adChannel.clear();
    hub->inTown = hub->wasInTown = true;
    hub->getPlayerMyself()->setId(0);
    hub->getPlayerMyself()->setRaidId(0);
    hub->getPlayerMyself()->setRaidChannel(0);
    fightNS::WaitUtil::stopWaiting();
    fightNS::EnableTouch::getInstance()->Enable();
    fightNS::FindWayAni* findWay = fightNS::FindWayAni::getInstance();
    if (findWay->getView() != nullptr) findWay->clear();
    GameSceneManage::getInstance()->forgetCurrentScene();
    fightNS::CommandManager* commands = fightNS::CommandManager::getInstance();
    commands->inputDirCommand(8);
    commands->resetCommand();
    commands->setEnable(true);
    fitDesignSize(960, 640);
    // A town a test entered and never left keeps its characters. Their entities are the
    // entity manager's, which frees them with its own list (it may be gone already): only the
    // units are freed here.
    fightNS::NpcManager* characters = fightNS::NpcManager::getInstance();
    for (fightNS::NpcUnit* unit : characters->m_npcList) unit->m_entity = nullptr;
    characters->clear();
    // Last: what the steps above queued goes too. A fresh queue counts its tags from the start.
    *fightNS::EnterTowerCallback::getInstance() = fightNS::EnterTowerCallback();
}

class CleanWorld : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { fightNS::isInited = true; }
    void OnTestEnd(const ::testing::TestInfo&) override { cleanTheWorld(); }
};

const bool g_listening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CleanWorld());
    return true;
}();

}  // namespace
