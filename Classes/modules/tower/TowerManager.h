#pragma once
#include <memory>

#include "comm/SingletonHolder.h"
#include "comm/TEventHandle.h"
#include "core/GameSceneManage.h"
#include "inc/HeldRef.h"

struct tagMapSet;
class TEvent;

namespace cocos2d {
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

class GameSceneLoaderMediator;
struct st_GameLoaderStruct;

// Runs the main city (scene 1002) for every town map: loads the town behind the loading
// screen, builds map, camera, music, characters, the interface (town screen 0, or 1 in a boss
// waiting city of map type 9) and the two portal animations, applies the border rules each
// frame, fills scene 50 with robot players, answers transfers between towns (14) and tears it
// all down before any scene change. One instance for the process; main thread only.
class TowerManager {
public:
    static TowerManager* getInstance() { return SingletonHolder<TowerManager>::Instance(); }
    TowerManager();
    ~TowerManager();
    TowerManager(const TowerManager&) = delete;
    TowerManager& operator=(const TowerManager&) = delete;

    // Starts loading the own player's town onto `layer`. A scene without a map row is logged
    // and loads nothing.
    void initTower(cocos2d::Node* layer);
    void onResLoaded(TEvent* event);
    void onEnterFrame(TEvent* event);
    void ShowGoRaid();
    void ShowGoMap();
    // Nothing before the right portal exists.
    void showGoRaidEffect(bool visible);
    void onTransferAnswer(TEvent* event);
    void clear();
    void exitTower(ScnenNameEnum scene, bool force);
    static void exitTowerBackToLogin();

    // The town's layer is going. A scene change that did not leave through exitTower (a
    // battle started straight from the city) leaves the town here, so the battle finds none of
    // the town's entities, map or listeners.
    void onLayerGone(cocos2d::Node* layer);

    // What initTower hands the loading screen: the town's map, its music and avatars.
    void buildLoaderList(st_GameLoaderStruct& list) const;
    // Scene 50 only: robot players until 30 others are present; none when the robot table is
    // empty.
    void addRobotPlayers();

    const tagMapSet* getMapConfig() const { return m_mapConfig.get(); }
    GameSceneLoaderMediator* getLoader() const { return m_loaderMediator; }
    int getFrameCount() const { return m_frameCount; }
    cocos2d::Sprite* getGoRaidSprite() const { return m_goRaidSprite; }
    cocos2d::Sprite* getGoMapSprite() const { return m_goMapSprite; }

    static constexpr int kRobotScene = 50;
    static constexpr int kPlayersInRobotScene = 30;

private:
    void deleteLoader();
    // exitTower without the scene change.
    void leave();
    void listenLocal(bool on);
    // The border rules; false when nothing applied.
    bool applyBorders(float x);

    GameSceneLoaderMediator* m_loaderMediator = nullptr;
    // A copy of the town's row: the tables may be read again (a return to login) while the town
    // still runs its frames, which freed the row under a pointer into them.
    std::unique_ptr<tagMapSet> m_mapConfig;
    int m_frameCount = 0;
    static void dropPortal(HeldRef<cocos2d::Sprite>& portal);
    HeldRef<cocos2d::Sprite> m_goRaidSprite;
    HeldRef<cocos2d::Sprite> m_goMapSprite;
    cocos2d::Node* m_layer = nullptr;  // the town's layer until the town is left
    TEventHandle<TowerManager> m_loadedHandle{this, &TowerManager::onResLoaded};
    TEventHandle<TowerManager> m_frameHandle{this, &TowerManager::onEnterFrame};
    TEventHandle<TowerManager> m_transferHandle{this, &TowerManager::onTransferAnswer};
};

// Enter-city callbacks queued by every town: the mail list request (105) and the friends'
// red point; each hands the queue on.
void mailList(unsigned long long, int tag);
void FriendRedCheck(unsigned long long, int tag);

}  // namespace fightNS
