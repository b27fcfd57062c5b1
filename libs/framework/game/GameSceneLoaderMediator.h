#pragma once
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"

namespace cocos2d {
class Label;
class Node;
namespace ui {
class Scale9Sprite;
}
}  // namespace cocos2d
class GUILayer;
class TaskLoader;

namespace fightNS {

// What a scene loads behind the loading screen.
struct st_GameLoaderStruct {
    int mapId = 0;                      // 0 = no map
    const char* soundFev = nullptr;     // both set, or no sound task
    const char* soundFsb = nullptr;
    std::map<int, std::string> roles;   // avatar id -> role file path
    std::set<std::string> effects;
    std::list<std::function<void()>> callbacks;

    // Adds "role/<model>.mobile" of the avatar's row once; an avatar without a row adds nothing.
    void addLAvatarIdToLoad(int avatarId);
    void addLeffectToLoad(const std::string& effect);
};

class GameSceneLoaderControler;

// The full-screen loading screen: a progress bar, a random background and a random tip over
// a task loader; posts 300 when everything is loaded. It takes every touch. While it exists,
// local message 906 aborts to login. Users create it directly, bind it with registerTarget
// and call loadData.
class GameSceneLoaderMediator : public CMediator {
public:
    static constexpr int kMsgLoaded = 300;
    static constexpr int kMsgConnection = 906;
    static constexpr int kBarHeight = 14;

    GameSceneLoaderMediator();
    ~GameSceneLoaderMediator() override;
    // Loading screens that exist now: a frame watcher tells loading from play by it.
    static int liveCount();
    void initContorler() override;
    void inited() override;
    bool isVisiable() override;

    void loadData(st_GameLoaderStruct& description);
    // Bar width: the whole part of `p` times the full width.
    void setProgress(float p);
    float getProgress() const { return m_progress; }
    float getFullWidth() const { return m_fullWidth; }
    GUILayer* getLayer() const { return m_layer; }
    cocos2d::ui::Scale9Sprite* getBar() const { return m_loading; }

    void onConnectionEvent(TEvent* event);
    void onTouchEnded(TEvent*) {}

private:
    GUILayer* m_layer = nullptr;
    cocos2d::ui::Scale9Sprite* m_loading = nullptr;
    cocos2d::ui::Scale9Sprite* m_loadingBG = nullptr;
    cocos2d::Label* m_explain = nullptr;
    float m_progress = 0.0f;
    float m_fullWidth = 0.0f;
    bool m_listening = false;
};

class GameSceneLoaderControler : public CControler {
public:
    ~GameSceneLoaderControler() override;
    void initModle() override;
    void inited() override;
    void loadData(st_GameLoaderStruct& description);
    void onTaskLoading(TEvent* event);
    void onTaskFinish(TEvent* event);
    TaskLoader* getLoader() const { return m_loader; }
    static constexpr int64_t kFrameBudgetUs = 8000;

private:
    TaskLoader* m_loader = nullptr;
};

class GameSceneLoaderModle : public CModle {};

}  // namespace fightNS
