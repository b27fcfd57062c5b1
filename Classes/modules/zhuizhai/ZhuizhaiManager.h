#pragma once
#include "comm/SingletonHolder.h"
#include "comm/TEventHandle.h"

namespace cocos2d {
class Node;
}
class EnterFrameCallSystem;
class TEvent;

namespace fightNS {

class GameSceneLoaderMediator;

// Stages a plunder the server has decided: loads map 2501 with the fighters' avatars, puts the
// player's plunder fighters (camp 1) against the target's defenders (camp 2) under their trees,
// the winner's side thinking ten times as often, and when a camp is empty shows the banner,
// queues the result panel for the main city and leaves for it 2000 ms later. A dropped link in
// scene 1006 freezes the fight behind the reconnect dialog (after a refused re-login, saying the
// refusal's own advice); its confirm ends the fight, and once logged in again (308) the city is
// entered, where the result panel shows all the same.
// One for the process, never destroyed; main thread only.
class ZhuizhaiManager {
public:
    static constexpr int kMapId = 2501;
    static constexpr int kExitDelayMs = 2000;
    static constexpr int kWinnerIntervalMs = 80;
    static constexpr int kLoserIntervalMs = 800;
    static constexpr int kOutcome = 646;

    static ZhuizhaiManager* getInstance() { return SingletonHolder<ZhuizhaiManager>::Instance(); }

    // Listens to 906 and 308 for the whole process.
    ZhuizhaiManager();
    ~ZhuizhaiManager();
    ZhuizhaiManager(const ZhuizhaiManager&) = delete;
    ZhuizhaiManager& operator=(const ZhuizhaiManager&) = delete;

    // `avatarIds`: six entries, 0 for an empty slot. The result is not used.
    void initZhuizhai(cocos2d::Node* layer, unsigned* avatarIds, unsigned result);
    void setLoadingData(int mapId, unsigned* avatarIds);
    void onResLoaded(TEvent* event);
    // Both camps from the plunder data; without map row 2501 a log line and back to the city.
    void runZhuizhaiAi();
    void onEnterFrame(float dt);
    // Leaves for the main city; the result panels of this scene call it too.
    void exitZhuizhai();
    void clear();

    void reconnectServer(TEvent* event);
    void onLogOutClick(TEvent* event);
    void reconnectCertain(TEvent* event);
    void onLoggedInAgain(TEvent* event);

    // The layer is going: its load, fight tick and pending exit are called off.
    void onLayerGone(cocos2d::Node* layer);

    GameSceneLoaderMediator* getLoader() const { return m_loader; }
    bool isFighting() const { return m_tick != nullptr; }
    // The pending exit's time-out id, -1 when none.
    int exitTimeOut() const { return m_exitTimeOut; }

private:
    void deleteLoader();
    void releaseTick();
    void cancelExit();
    // Creates one camp's fighters; `camp` 1 stands at map bytes 180/184, 2 at 188/192.
    void createCamp(int camp, int x, int baseY, int interval);

    GameSceneLoaderMediator* m_loader = nullptr;
    EnterFrameCallSystem* m_tick = nullptr;
    cocos2d::Node* m_layer = nullptr;
    int m_exitTimeOut = -1;
    bool m_leaveWhenLoggedIn = false;  // the reconnect was confirmed: the city once logged in

    TEventHandle<ZhuizhaiManager> m_loadedHandle{this, &ZhuizhaiManager::onResLoaded};
    TEventHandle<ZhuizhaiManager> m_lostHandle{this, &ZhuizhaiManager::reconnectServer};
    TEventHandle<ZhuizhaiManager> m_logOutHandle{this, &ZhuizhaiManager::onLogOutClick};
    TEventHandle<ZhuizhaiManager> m_reconnectHandle{this, &ZhuizhaiManager::reconnectCertain};
    TEventHandle<ZhuizhaiManager> m_reloggedHandle{this, &ZhuizhaiManager::onLoggedInAgain};
};

}  // namespace fightNS
