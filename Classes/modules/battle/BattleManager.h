#pragma once
#include <memory>
#include <string>

#include "comm/SingletonHolder.h"
#include "comm/TEventHandle.h"

namespace cocos2d {
class Node;
}
class TEvent;

namespace fightNS {

class Entity;
class GameSceneLoaderMediator;
class MapBehaviorManager;
struct st_GameLoaderStruct;

// Carries one battle from its start to its end: asks for the battle's data, hands the loading
// screen what the battle needs, builds the map and starts the stage script, the clock and the
// input once loaded, and frees it all on exit. One for the process, never destroyed, so it owns
// the stage script of the battle under way and frees it whenever that battle goes. Main thread
// only.
class BattleManager {
public:
    static constexpr int kBattleData = 86;
    static constexpr int kBattleDataBack = 87;
    static constexpr int kBossRaidData = 605;
    static constexpr int kBossRaidDataBack = 606;
    static constexpr int kSetHost = 609;
    static constexpr int kCreateBoss = 612;
    static constexpr int kBossRaidFinished = 613;
    static constexpr int kRaidAiCommand = 692;
    static constexpr int kBattleStarted = 693;
    static constexpr int kShowTimeLimit = 640;
    static constexpr int kBossCountDown = 658;

    static BattleManager* getInstance() { return SingletonHolder<BattleManager>::Instance(); }

    BattleManager();
    ~BattleManager();
    BattleManager(const BattleManager&) = delete;
    BattleManager& operator=(const BattleManager&) = delete;

    void initBattle(cocos2d::Node* root);
    void onBattleDataBack(TEvent* event);
    void onBossRaidBattleDataBack(TEvent* event);
    void onResLoaded(TEvent* event);
    void onEnterFrame(TEvent* event);
    void onBattleSetHost(TEvent* event);
    void onCreateBoss(TEvent* event);
    void onBossRaidFinished(TEvent* event);
    void onRaidAiCommandNotify(TEvent* event);
    void onCommonAnswer(TEvent*) {}

    void clear();
    void exitBattle();
    void restartBattle();
    void exitBattleBackToLogin();
    // The battle's layer is going. A load still bound to it is called off, so its end does not
    // build the battle on a freed layer, and the battle's stage script goes with it; a battle
    // left without exitBattle is logged.
    void onLayerGone(cocos2d::Node* layer);

    int getDeadMonsterNum();
    // 0 and both values when a boss lives here; -1 and nothing written otherwise.
    int getBossHp(int* maxHp, int* hp);

    // The list handed to the loading screen for the own scene; built on the data answer.
    void buildLoaderList(st_GameLoaderStruct& list);

    cocos2d::Node* getRoot() const { return m_root; }
    GameSceneLoaderMediator* getLoadingScreen() const { return m_loading; }
    MapBehaviorManager* getMapScript() const { return m_mapScript.get(); }
    // Hands the session a running script it did not start; one handed earlier is freed.
    void setMapScript(std::unique_ptr<MapBehaviorManager> script);
    const std::string& getMapScriptName() const { return m_mapScriptName; }
    Entity* getBoss() const { return m_boss; }

private:
    void startLoading(TEvent* event);
    void deleteLoadingScreen();
    // A world (1) or summoned (2) boss's numbers by its maximum HP over its row's base HP.
    void scaleBoss(int kind, float maxHp);

    cocos2d::Node* m_root = nullptr;
    GameSceneLoaderMediator* m_loading = nullptr;
    std::unique_ptr<MapBehaviorManager> m_mapScript;
    std::string m_mapScriptName;
    Entity* m_boss = nullptr;

    TEventHandle<BattleManager> m_commonHandle{this, &BattleManager::onCommonAnswer};
    TEventHandle<BattleManager> m_dataHandle{this, &BattleManager::onBattleDataBack};
    TEventHandle<BattleManager> m_bossDataHandle{this, &BattleManager::onBossRaidBattleDataBack};
    TEventHandle<BattleManager> m_hostHandle{this, &BattleManager::onBattleSetHost};
    TEventHandle<BattleManager> m_bossHandle{this, &BattleManager::onCreateBoss};
    TEventHandle<BattleManager> m_finishedHandle{this, &BattleManager::onBossRaidFinished};
    TEventHandle<BattleManager> m_aiCommandHandle{this, &BattleManager::onRaidAiCommandNotify};
    TEventHandle<BattleManager> m_loadedHandle{this, &BattleManager::onResLoaded};
    TEventHandle<BattleManager> m_frameHandle{this, &BattleManager::onEnterFrame};
};

}  // namespace fightNS
