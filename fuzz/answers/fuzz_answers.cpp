// Every answer the client listens to, on arbitrary bodies, with the sample data loaded, a
// running scene and every town and debt-collection screen and the lasting screens open. The
// first two bytes (little-endian) name the id; an id nothing listens to is refused. The rest
// is parsed into that id's message as the endpoint parses it (an incomplete parse keeps what
// was read) and dispatched to the listeners. Whatever arrives, every reader must stay within
// its bounds.
#include <google/protobuf/message_lite.h>
#include <google/protobuf/stubs/logging.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "comm/ProtoPackTool.h"
#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/MercenaryManagerEx.h"
#include "game/ServerTool.h"
#include "inc/CMediator.h"
#include "inc/GameConfigData.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/zhuizhai/ZhuizhaiManager.h"
#include "modules/zhuizhai/ZhuizhaiMediatorManager.h"

namespace {

// Above the highest screen number of every factory.
constexpr unsigned kScreenNumbers = 256;

struct Screen {
    MediatorManager* factory;
    unsigned number;
};

struct World {
    cocos2d::Scene* scene = nullptr;  // held: an answer may switch scenes
    cocos2d::Layer* layer = nullptr;  // held, on `scene`
    std::vector<int> ids;  // listened ids with a message class, ascending
    std::vector<Screen> screens;
};

World& world() {
    static World w;
    return w;
}

void registerBlankFrame() {
    static const unsigned char kClear[16] = {};
    auto* image = new cocos2d::Image();
    image->initWithRawData(kClear, sizeof(kClear), 2, 2, 8);
    cocos2d::Texture2D* blank = cocos2d::Director::getInstance()->getTextureCache()->addImage(image, "/cc_2x2_Opacity_image");
    image->release();
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFrame(
        cocos2d::SpriteFrame::createWithTexture(blank, cocos2d::Rect(0, 0, 2, 2)), "/cc_2x2_Opacity_image");
}

// Opens each screen a factory makes that is not open now. Screens that close themselves as
// soon as they open (nothing to show without their data) are left closed after the first try.
void openScreens() {
    World& w = world();
    for (Screen& s : w.screens) {
        if (s.factory->isMediatorShow(s.number)) continue;
        CMediator* screen = s.factory->getMediator(s.number, true);
        if (screen != nullptr) screen->registerTarget(w.layer);
    }
}

// Every screen number of every factory; then only those still open a frame after opening.
void openAllScreens() {
    World& w = world();
    for (MediatorManager* factory : {static_cast<MediatorManager*>(fightNS::TowerMediatorManager::getInstance()),
                                     static_cast<MediatorManager*>(fightNS::ZhuizhaiMediatorManager::getInstance()),
                                     static_cast<MediatorManager*>(fightNS::CommonMediatorManager::getInstance())}) {
        for (unsigned number = 0; number < kScreenNumbers; ++number) w.screens.push_back({factory, number});
    }
    openScreens();
    cocos2d::Director::getInstance()->mainLoop(0);
    std::vector<Screen> kept;
    for (const Screen& s : w.screens) {
        if (s.factory->isMediatorShow(s.number)) kept.push_back(s);
    }
    w.screens = kept;
}

void setUp() {
    google::protobuf::SetLogHandler(nullptr);
    // The readers say a line for nearly every odd body; millions of them only fill the disk.
    cocos2d::setLogQuiet(true);
    cocos2d::FileUtils::getInstance()->addSearchPath(std::string(GAME_SAMPLE_DATA_DIR) + "/", true);
    fightNS::GameConfigData::getInstance()->loadData();
    cocos2d::Director* director = cocos2d::Director::getInstance();
    cocos2d::Scene* scene = cocos2d::Scene::create();
    scene->retain();
    director->runWithScene(scene);
    director->mainLoop(0);
    director->setWinSize(cocos2d::Size(960, 640));
    GameScreenAutoAdaptation::getInstance()->setLsSize(960, 640);
    registerBlankFrame();
    ServerTool::getInstance()->m_main_thread_id = std::this_thread::get_id();
    fightNS::GameServerData::getInstance()->inTown = true;
    // The managers that listen from their making on, as the city has them.
    fightNS::MercenaryManager::getInstance();
    fightNS::MercenaryManagerEx::getInstance();
    fightNS::GangManager::getInstance();
    fightNS::ActivityHelper::getInstance();
    fightNS::ZhuizhaiManager::getInstance();
    fightNS::NewBieManager::getInstance();
    fightNS::TowerManager::getInstance();
    fightNS::CommonTipsManage::getInstance()->initTipManage(scene);
    World& w = world();
    w.scene = scene;
    w.layer = cocos2d::Layer::create();
    w.layer->retain();
    scene->addChild(w.layer);
    openAllScreens();
    TEventDispathcher* endpoint = ServerTool::getInstance()->getDispatcher();
    for (int id = 1; id <= ProtoPackTool::kMaxMessageId; ++id) {
        if (ProtoPackTool::getPrototype(id) != nullptr && endpoint->liveListenerCount(id) > 0) w.ids.push_back(id);
    }
    if (w.ids.empty()) {
        std::fprintf(stderr, "fuzz_answers: no answer has a listener\n");
        std::abort();
    }
}

bool listened(unsigned raw) {
    for (int id : world().ids) {
        if (static_cast<unsigned>(id) == raw) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        setUp();
        return true;
    }();
    (void)ready;
    if (size < 2) return 0;
    const unsigned raw = static_cast<unsigned>(data[0]) | (static_cast<unsigned>(data[1]) << 8);
    // An id nothing listens to reaches nothing: not kept in the corpus.
    if (!listened(raw)) return -1;
    const int id = static_cast<int>(raw);
    // A message of the prototype's class made for this input alone: the prototype would keep
    // what the largest body made it hold, which the leak check cannot tell from a leak.
    google::protobuf::MessageLite* message = ProtoPackTool::getPrototype(id)->New();
    message->ParsePartialFromArray(data + 2, static_cast<int>(size - 2));
    ServerTool::getInstance()->sendMsg(id, message);
    delete message;
    // Queued enter-city work reports its end at once; one frame runs what the answer scheduled
    // and frees what it let go.
    fightNS::EnterTowerCallback::getInstance()->runEnterTowerCallback(INT_MAX);
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->mainLoop(0);
    World& w = world();
    // An answer that left the city (a battle, the login) is followed back into it.
    if (director->getRunningScene() != w.scene) {
        director->replaceScene(w.scene);
        director->mainLoop(0);
    }
    if (w.layer->getParent() == nullptr) w.scene->addChild(w.layer);
    fightNS::GameServerData::getInstance()->clear();
    fightNS::GameServerData::getInstance()->inTown = true;
    openScreens();
    return 0;
}
