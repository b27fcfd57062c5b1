#pragma once
#include "comm/SingletonHolder.h"
#include "engine/Scene.h"
#include "inc/HeldRef.h"

class TEvent;

// The scene numbers; no others are used.
enum ScnenNameEnum {
    SCENE_LOGIN = 1001,
    SCENE_TOWER = 1002,
    SCENE_BATTLE = 1003,
    SCENE_CCBTEST = 1004,
    SCENE_ZHUIZHAI = 1006,
};

// Switches the one shown scene by number and owns the way back to login (local message 930,
// which any part of the game may post). One instance, never destroyed; main thread only.
class GameSceneManage {
public:
    static constexpr int kMsgBackToLogin = 930;
    static constexpr int kScreenLayerTag = 0xFFFF;

    static GameSceneManage* getInstance() { return SingletonHolder<GameSceneManage>::Instance(); }

    // Listens to 930 for the whole process.
    GameSceneManage();
    virtual ~GameSceneManage() = default;

    // The current scene; before the first switch it goes to the main city when checkLogin()
    // says 1, else to login.
    virtual cocos2d::Scene* scene();
    // Always 0.
    virtual int checkLogin();
    // Nothing for the current number unless `force`; otherwise the old scene's children go,
    // the new scene is built and run (first switch) or replaces the running one.
    virtual void goToScene(ScnenNameEnum id, bool force = false);

    int getCurrentSceneId() const { return m_currentSceneId; }
    cocos2d::Scene* getCurrentScene() const { return m_currentScene; }
    // Lets go of the current scene without touching the director: a test whose director goes
    // with its scenes leaves no scene behind for the next one.
    void forgetCurrentScene() {
        m_currentScene = nullptr;
        m_currentSceneId = 0;
    }

    // Posts 930 with the address of an int 1.
    static void gameCallBackLogin();
    void handleBackToLogin(TEvent* event);

private:
    // Our own reference beside the director's: a scene the director refused (a first switch
    // while another scene runs) or dropped stays whole until the next switch lets go of it.
    HeldRef<cocos2d::Scene> m_currentScene;
    int m_currentSceneId = 0;
};
