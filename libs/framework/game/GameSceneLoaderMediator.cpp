/*
 * Shows the loading screen and works through a scene's load tasks behind it. A st_GameLoaderStruct
 * collects what is needed, and loadData turns it into tasks for the controller's TaskLoader.
 * Progress events come back to the mediator as a bar width, and the end goes out as kMsgLoaded.
 * The connection and task listeners are removed in the destructors through newly built handles,
 * which must name the same object and method as those registered in inited.
 */
#include "game/GameSceneLoaderMediator.h"

#include <cstdio>
#include <cstring>

#include "comm/GameDebugger.h"
#include "comm/QueueMessage.h"
#include "comm/RandomNumbers.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "comm/TaskLoader.h"
#include "comm/TextFormat.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "game/GameServerData.h"
#include "game/SceneLoaderTasks.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"

namespace fightNS {
namespace {

constexpr int kMsgBackToLogin = 930;
constexpr int kBackgrounds = 2;

// A table field that fills its whole width may have no closing zero, so the length is capped at
// the width.
std::string fieldText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

}  // namespace

void st_GameLoaderStruct::addLAvatarIdToLoad(int avatarId) {
    const tagAvatarResSet* row = GameConfigData::getInstance()->m_AvatarResSet.getDataById(avatarId);
    if (row == nullptr) {
        // A record from the server or a table naming a look we do not have: loaded without it.
        if (avatarId != 0) GameDebugger::sendLog("cocos2d-x debug info", 0, "no avatar row %d to load", avatarId);
        return;
    }
    // A look already noted is not added again, so several characters sharing it cost one task.
    if (roles.count(avatarId) != 0) return;
    char path[256];
    // A model named hero gives role/hero.mobile.
    std::snprintf(path, sizeof(path), "%s/%s.mobile", "role", fieldText(row->model, sizeof(row->model)).c_str());
    roles.emplace(avatarId, path);
}

void st_GameLoaderStruct::addLeffectToLoad(const std::string& effect) { effects.insert(effect); }

// ---- mediator

namespace {
// Raised in the constructor and lowered in the destructor, so liveCount tells whether a loading
// screen still exists.
int g_liveLoaders = 0;
}

GameSceneLoaderMediator::GameSceneLoaderMediator() { ++g_liveLoaders; }

int GameSceneLoaderMediator::liveCount() { return g_liveLoaders; }

GameSceneLoaderMediator::~GameSceneLoaderMediator() {
    --g_liveLoaders;
    // Set at the end of inited, so a mediator that was never set up has no listener to remove.
    if (m_listening) {
        TEventHandle<GameSceneLoaderMediator> handle(this, &GameSceneLoaderMediator::onConnectionEvent);
        TMessage::getInstance()->removeMsg(kMsgConnection, handle);
    }
    if (m_layer != nullptr) {
        m_layer->purge();
        m_layer->release();
        m_layer = nullptr;
    }
    // The layer is released first so that its images can count as unused. Frames go before
    // textures because a cached frame holds on to its texture.
    cocos2d::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    cocos2d::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void GameSceneLoaderMediator::initContorler() { m_controller = new GameSceneLoaderControler(); }

void GameSceneLoaderMediator::inited() {
    auto* target = static_cast<cocos2d::Node*>(getTarget());
    m_layer = new GUILayer();
    m_layer->loadCCBI("ui/CommonRes/Loading.ccbi", "LoadingUI", target,
                      cocos2d::Director::getInstance()->getVisibleSize());
    m_loading = dynamic_cast<cocos2d::ui::Scale9Sprite*>(m_layer->getRegisterNodeByName("loading"));
    m_loadingBG = dynamic_cast<cocos2d::ui::Scale9Sprite*>(m_layer->getRegisterNodeByName("loadingBG"));
    m_explain = dynamic_cast<cocos2d::Label*>(m_layer->getRegisterNodeByName("explain"));

    // Registers each picture as one whole frame under its short name, by which the background is
    // looked up further down.
    for (int d = 1; d <= kBackgrounds; ++d) {
        char file[64];
        char name[32];
        std::snprintf(file, sizeof(file), "ui/CommonRes/loading%d.jpg", d);
        std::snprintf(name, sizeof(name), "loading%d.jpg", d);
        if (cocos2d::SpriteFrame* frame = cocos2d::SpriteFrame::create(file, cocos2d::Rect(0, 0, 1136, 640)))
            cocos2d::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    }

    if (m_loading != nullptr) m_loading->setPreferredSize(cocos2d::Size(1, kBarHeight));
    // The full width comes from the node behind the bar. Without that node it is 0, and
    // setProgress then gives the bar no width.
    m_fullWidth = m_loadingBG != nullptr ? m_loadingBG->getContentSize().width : 0.0f;
    m_progress = 0.0f;

    // One random number picks both the tip and the background. With 7 and five tips, 7 % 5 + 1
    // gives tip 3, and 7 % 2 + 1 gives loading2.jpg.
    const int r = getRandomForInt(0x7fffffff, -1);
    const auto& tips = GameConfigData::getInstance()->m_LoadingTipsSet;
    // An empty tips table shows no tip rather than dividing by its zero rows.
    if (tips.getCount() > 0 && m_explain != nullptr) {
        // The lookup is by id, so the ids should run from 1 to the row count; a gap leaves the
        // label's text as it is.
        if (const tagLoadingTipsSet* tip = tips.getDataById(r % tips.getCount() + 1))
            m_explain->setString(fieldText(tip->text, sizeof(tip->text)));
    }
    char background[32];
    std::snprintf(background, sizeof(background), "loading%d.jpg", r % kBackgrounds + 1);
    if (auto* bj = dynamic_cast<cocos2d::Sprite*>(m_layer->getRegisterNodeByName("Bj")))
        if (cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(background))
            bj->setSpriteFrame(frame);

    m_layer->setTouchEnabled(true);
    m_layer->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    TEventHandle<GameSceneLoaderMediator> ended(this, &GameSceneLoaderMediator::onTouchEnded);
    m_layer->getDispatcher()->addEventListener(kGUITouchEnded, ended);

    TEventHandle<GameSceneLoaderMediator> connection(this, &GameSceneLoaderMediator::onConnectionEvent);
    TMessage::getInstance()->listenMsg(kMsgConnection, connection);
    m_listening = true;
}

bool GameSceneLoaderMediator::isVisiable() {
    // Looks at the layer's own flag and whether it has a parent; a hidden ancestor goes unnoticed.
    return m_layer != nullptr && m_layer->getParent() != nullptr && m_layer->isVisible();
}

void GameSceneLoaderMediator::loadData(st_GameLoaderStruct& description) {
    if (auto* controller = dynamic_cast<GameSceneLoaderControler*>(m_controller)) controller->loadData(description);
}

void GameSceneLoaderMediator::setProgress(float p) {
    m_progress = p;
    if (m_loading != nullptr)
        m_loading->setPreferredSize(cocos2d::Size(static_cast<float>(static_cast<int>(p * m_fullWidth)), kBarHeight));
}

void GameSceneLoaderMediator::onConnectionEvent(TEvent* event) {
    // 906 with 0 is the connecting screen's report of a new link once the re-login is done: the
    // load goes on. Only a lost link aborts it.
    const int* value = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    if (value == nullptr || *value == 0) return;
    // The session's data is cleared before the message goes out, so its receivers no longer find
    // the old state.
    GameServerData::getInstance()->clear();
    // The way back to login that the scene manager's gameCallBackLogin takes: 930 with an int 1.
    static int backToLogin = 1;
    TMessage::getInstance()->sendMsg(kMsgBackToLogin, &backToLogin);
}

// ---- controller

GameSceneLoaderControler::~GameSceneLoaderControler() {
    // Without inited there is no loader. Otherwise the listeners come off first, since the
    // dispatcher is reached through the loader.
    if (m_loader == nullptr) return;
    TEventHandle<GameSceneLoaderControler> loading(this, &GameSceneLoaderControler::onTaskLoading);
    TEventHandle<GameSceneLoaderControler> finished(this, &GameSceneLoaderControler::onTaskFinish);
    m_loader->getDispatcher()->removeEventListener(TaskLoader::kEventProgress, loading);
    m_loader->getDispatcher()->removeEventListener(TaskLoader::kEventAllFinished, finished);
    delete m_loader;
}

void GameSceneLoaderControler::initModle() { m_modle = new GameSceneLoaderModle(); }

void GameSceneLoaderControler::inited() {
    m_loader = new TaskLoader();
    // The screen stays responsive at 8 ms of loading a frame; one step a frame took seconds.
    m_loader->setFrameBudget(kFrameBudgetUs);
    TEventHandle<GameSceneLoaderControler> loading(this, &GameSceneLoaderControler::onTaskLoading);
    TEventHandle<GameSceneLoaderControler> finished(this, &GameSceneLoaderControler::onTaskFinish);
    m_loader->getDispatcher()->addEventListener(TaskLoader::kEventProgress, loading);
    m_loader->getDispatcher()->addEventListener(TaskLoader::kEventAllFinished, finished);
}

void GameSceneLoaderControler::loadData(st_GameLoaderStruct& d) {
    if (m_loader == nullptr) return;
    // Gives up the reference gained from new once the task is added, which leaves the task to the
    // loader.
    auto add = [this](Task* task) {
        m_loader->addTask(task);
        task->release();
    };
    const st_LoaderTaskMakers& makers = loaderTaskMakers();
    // A maker that is not set yields a placeholder task with the same type and name, so the number
    // of tasks stays the same.
    auto made = [](const std::function<Task*(const std::string&)>& maker, const char* type, const std::string& name) {
        return maker ? maker(name) : new PendingLoaderTask(type, name);
    };
    // A map id of 0 or one without a table row adds no map task.
    if (d.mapId != 0)
        if (const tagMapSet* map = GameConfigData::getInstance()->m_MapSet.getDataById(d.mapId))
            add(made(makers.map, "map", fieldText(map->sceneName, sizeof(map->sceneName))));
    // A sound task needs both file names; with one missing, none is added.
    if (d.soundFev != nullptr && d.soundFsb != nullptr) add(new SoundLoaderTask(d.soundFev, d.soundFsb));
    for (const auto& [avatar, path] : d.roles) add(made(makers.role, "role", path));
    for (const std::string& effect : d.effects) add(made(makers.effect, "effect", effect));
    // Added last, so the callbacks stand behind the resources in the queue.
    for (const auto& callback : d.callbacks) add(new CallBackLoaderTask(callback));
    m_loader->start();
}

void GameSceneLoaderControler::onTaskLoading(TEvent* event) {
    const auto* progress = static_cast<const QueueMessage*>(event->data);
    // A total of 0 would lead to a division by zero below.
    if (progress == nullptr || progress->total <= 0) return;
    // One is added to the finished count: 3 finished of 10 shows as 0.4.
    if (auto* mediator = dynamic_cast<GameSceneLoaderMediator*>(m_mediator))
        mediator->setProgress(static_cast<float>(progress->finished + 1) / static_cast<float>(progress->total));
}

void GameSceneLoaderControler::onTaskFinish(TEvent*) { TMessage::getInstance()->sendMsg(GameSceneLoaderMediator::kMsgLoaded); }

}  // namespace fightNS
