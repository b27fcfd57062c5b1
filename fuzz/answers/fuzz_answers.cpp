// Every answer the client listens to, on arbitrary bodies, with the sample data loaded and two
// worlds open at once: the town's (every town and debt-collection screen, the lasting screens
// and the layers its buttons open: the carnival, the temporary bag, the champion's publish
// choice) and the battle's and login's (the world boss stage of the sample data loaded as the
// game loads it, its boss made by the server's notice, the HUD and every battle screen, and
// every login screen). The result screens are open one at a time, as the battle's end opens
// them; an answer they hear is fed to each in turn. The first two bytes (little-endian) name
// the id; an id nothing listens to is refused. The rest is parsed into that id's message as the
// endpoint parses it (an incomplete parse keeps what was read) and dispatched to the listeners.
// Whatever arrives, every reader must stay within its bounds.
//
// With GAME_FUZZ_AFTER_SEEDS=<seconds> the run ends by itself once new inputs have run for as
// long as the replay of the corpus took, and for at least that many seconds: a time limit
// counted from the start would spend itself on the replay alone.
#include <google/protobuf/message_lite.h>
#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BossRaidRefreshMonsterNotify.pb.h"
#include "IMapInterFace.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "comm/ProtoPackTool.h"
#include "comm/TEventDispathcher.h"
#include "core/GameGlobal.h"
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
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/CMediator.h"
#include "inc/GameConfigData.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/ui/TempBagUI/TempBagLayer.h"
#include "modules/active/ui/ZhuanzhuanLayer1.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/login/HttpServiceSettings.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/rankUI/RankWorshipLayers.h"
#include "modules/tower/ui/rankUI/RankWorshipMVC.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/zhuizhai/ZhuizhaiManager.h"
#include "modules/zhuizhai/ZhuizhaiMediatorManager.h"

namespace {

// Above the highest screen number of every factory.
constexpr unsigned kScreenNumbers = 256;
// The world boss's answers: the battle data (the loading starts) and the boss made.
constexpr int kBossRaidDataBack = fightNS::BattleManager::kBossRaidDataBack;
constexpr int kCreateBoss = fightNS::BattleManager::kCreateBoss;
constexpr int kBossRaidMapType = 5;
// A loading that has not ended within this much wall time is a fault of the set-up.
constexpr auto kLoadingDeadline = std::chrono::seconds(60);

struct Screen {
    MediatorManager* factory;
    unsigned number;
    cocos2d::Node* target;
};

// A battle screen the battle's end opens (or the exit dialog): the client has at most one of
// them open, and the first to hear a restart or a granted leave releases all the others before
// they hear it. So each is opened alone in turn and fed every answer it hears, with the player
// on a stage of the kind that opens it.
struct ResultScreen {
    unsigned number;
    int mapKind;         // the stage kind it is opened for; 0: the boss stage's own
    int stage = 0;       // a stage of that kind in the sample data, else the boss stage
    std::set<int> ids;   // the answers it listens to
};

// A layer a town button opens over the screens, made as that button makes it and made again
// once it is gone. `root` is what the button added; `watched` is the layer that closes.
struct Popup {
    void (*open)(Popup& p);
    cocos2d::Node* root = nullptr;     // held
    cocos2d::Node* watched = nullptr;  // held
};

struct World {
    cocos2d::Scene* scene = nullptr;        // held: an answer may switch scenes
    cocos2d::Layer* layer = nullptr;        // held, on `scene`: the town's screens
    cocos2d::Layer* battleLayer = nullptr;  // held, on `scene`: the battle's root
    cocos2d::Layer* loginLayer = nullptr;   // held, on `scene`: the login screens
    int bossStage = 0;
    int bossRow = 0;
    std::vector<int> ids;  // listened ids with a message class, ascending
    std::vector<Screen> screens;
    std::vector<ResultScreen> results;
    std::set<int> resultIds;  // the answers any of `results` listens to
    // For each of `resultIds`, the screens (indices into `screens`) that hear it too, the HUD
    // aside: the battle's end has none of them open, so a result screen's turn goes without them.
    std::map<int, std::vector<size_t>> rivals;
    size_t openResult = 0;    // the one of `results` open now
    std::vector<Popup> popups;
};

World& world() {
    static World w;
    return w;
}

// The run's clock: the replay of the corpus ends at the first mutation.
struct Budget {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point replayEnd;
    double newSeconds = 0;
    bool limited = false;
    bool mutating = false;
    unsigned long newInputs = 0;
    unsigned long battlesEntered = 0;
};

Budget& budget() {
    static Budget b;
    return b;
}
// Made before libFuzzer reads the corpus: the replay is timed from the process's start.
const bool kBudgetStarted = (budget(), true);

double secondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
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

// The body parsed into the id's message as the endpoint parses it, then dispatched.
void answer(int id, const void* body, size_t size) {
    // A message of the prototype's class made for this input alone: the prototype would keep
    // what the largest body made it hold, which the leak check cannot tell from a leak.
    google::protobuf::MessageLite* message = ProtoPackTool::getPrototype(id)->New();
    message->ParsePartialFromArray(body, static_cast<int>(size));
    ServerTool::getInstance()->sendMsg(id, message);
    delete message;
}

void answer(int id, const google::protobuf::MessageLite& message) {
    const std::string body = message.SerializePartialAsString();
    answer(id, body.data(), body.size());
}

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

// The sample data's world boss stage and its boss row.
void findBossStage() {
    World& w = world();
    const auto& maps = fightNS::GameConfigData::getInstance()->m_MapSet;
    for (const auto& [id, row] : maps.getMap()) {
        if (row->type == kBossRaidMapType && row->bossId != 0) {
            w.bossStage = id;
            w.bossRow = row->bossId;
            return;
        }
    }
    std::fprintf(stderr, "fuzz_answers: the sample data has no world boss stage\n");
    std::abort();
}

// A stage of the sample data of the given kind, the boss stage without one.
int stageOfKind(int kind) {
    const auto& maps = fightNS::GameConfigData::getInstance()->m_MapSet;
    for (const auto& [id, row] : maps.getMap()) {
        if (row->type == kind) return id;
    }
    return world().bossStage;
}

void openCarnival(Popup& p) {
    fightNS::ZhuanzhuanLayer1* carnival = fightNS::ZhuanzhuanLayer1::create();
    if (carnival == nullptr) return;
    world().layer->addChild(carnival);
    p.root = p.watched = carnival;
}

// The carnival's bag button opens it over the running scene.
void openTempBag(Popup& p) {
    fightNS::TempBagLayer* bag = fightNS::TempBagLayer::create();
    if (bag == nullptr) return;
    world().scene->addChild(bag);
    p.root = p.watched = bag;
}

// The champion's slot opens its layer; that layer's publish button opens the choice on it.
void openChampionPublish(Popup& p) {
    fightNS::RankWorshipTipLayer* tip = fightNS::RankWorshipTipLayer::create();
    if (tip == nullptr) return;
    tip->setType(fightNS::ChampionType::kFirst);
    world().layer->addChild(tip);
    tip->onMobaiClick(nullptr);
    p.root = tip;
    for (cocos2d::Node* child : tip->getChildren()) {
        if (dynamic_cast<fightNS::RankWorshipAwardLayer*>(child) != nullptr) p.watched = child;
    }
}

// Each popup that is gone (closed, or its root taken off) is made again.
void openPopups() {
    for (Popup& p : world().popups) {
        const bool standing = p.root != nullptr && p.root->getParent() != nullptr && p.watched != nullptr &&
                              p.watched->getParent() != nullptr;
        if (standing) continue;
        for (cocos2d::Node* n : {p.root, p.watched}) {
            if (n == nullptr) continue;
            if (n == p.root) n->removeFromParent();
            n->release();
        }
        p.root = p.watched = nullptr;
        p.open(p);
        if (p.root != nullptr) p.root->retain();
        if (p.watched != nullptr) p.watched->retain();
    }
}

void setUpPopups() {
    World& w = world();
    for (void (*open)(Popup&) : {openCarnival, openTempBag, openChampionPublish}) w.popups.push_back({open});
    openPopups();
    for (const Popup& p : w.popups) {
        if (p.watched == nullptr) {
            std::fprintf(stderr, "fuzz_answers: a layer of the town's buttons did not open\n");
            std::abort();
        }
    }
}

// The battle as the game enters it: the stage's data asked for on the battle's layer, the
// server's answer starts the loading, the loaded battle opens its HUD and runs its script;
// then the server's notice makes the boss.
void enterBattle() {
    World& w = world();
    ++budget().battlesEntered;
    fightNS::BattleManager* battle = fightNS::BattleManager::getInstance();
    battle->exitBattle();
    fightNS::GameServerData* hub = fightNS::GameServerData::getInstance();
    hub->inTown = false;  // fighters load every act
    me()->setSceneId(static_cast<uint32_t>(w.bossStage));
    if (w.battleLayer->getParent() == nullptr) w.scene->addChild(w.battleLayer);
    battle->initBattle(w.battleLayer);
    hub->sceneLoaded = false;
    const unsigned char ok[] = {0x08, 0x00};  // result 0
    answer(kBossRaidDataBack, ok, sizeof(ok));
    cocos2d::Director* director = cocos2d::Director::getInstance();
    const auto deadline = std::chrono::steady_clock::now() + kLoadingDeadline;
    while (!hub->sceneLoaded) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "fuzz_answers: the world boss stage %d did not load\n", w.bossStage);
            std::abort();
        }
        director->mainLoop(1.0f / 60.0f);
    }
    BossRaidRefreshMonsterNotify boss;
    boss.set_result(0);
    boss.set_uuid(900001);
    boss.set_id(static_cast<uint32_t>(w.bossRow));
    boss.set_hp(5000);
    boss.set_maxhp(5000);
    boss.set_pointx(600);
    boss.set_pointy(300);
    boss.set_timestamp(0);
    answer(kCreateBoss, boss);
    director->mainLoop(0);
}

// The battle is still the one entered: its root, its map built on it and its HUD open.
bool battleStands() {
    World& w = world();
    fightNS::MapManager* map = fightNS::IMapInterFace::mapManager;
    return fightNS::BattleManager::getInstance()->getRoot() == w.battleLayer && map != nullptr &&
           map->getMapData() != nullptr && map->getBattleHolder() != nullptr &&
           map->getBattleHolder()->getParent() == w.battleLayer &&
           fightNS::BattleMediatorManager::getInstance()->isMediatorShow(0);
}

// Opens each screen of the world that is not held now. Screens that close themselves as soon
// as they open (nothing to show without their data) are left closed after the first try.
void openScreens() {
    World& w = world();
    for (Screen& s : w.screens) {
        if (s.factory->getMediator(s.number, false) != nullptr) continue;
        CMediator* screen = s.factory->getMediator(s.number, true);
        if (screen != nullptr) screen->registerTarget(s.target);
    }
}

using Factories = std::vector<std::pair<MediatorManager*, cocos2d::Node*>>;

// Every screen number of the factories, each on its target; then only the screens still held
// a frame after opening are kept, hidden ones too: the result screens (the failure, the tower's
// and the arena's) wait hidden for the battle's end and hear their answers meanwhile.
void openAllScreens(const Factories& factories) {
    World& w = world();
    for (const auto& [factory, target] : factories) {
        for (unsigned number = 0; number < kScreenNumbers; ++number) w.screens.push_back({factory, number, target});
    }
    openScreens();
    cocos2d::Director::getInstance()->mainLoop(0);
    std::vector<Screen> kept;
    for (const Screen& s : w.screens) {
        if (s.factory->getMediator(s.number, false) != nullptr) kept.push_back(s);
    }
    w.screens = kept;
    // A factory that keeps no screen open means its world did not open: its answers would go unfed.
    for (const auto& [factory, target] : factories) {
        size_t open = 0;
        for (const Screen& s : w.screens) open += s.factory == factory;
        if (open == 0) {
            std::fprintf(stderr, "fuzz_answers: no screen of a factory stays open\n");
            std::abort();
        }
    }
}

// Opens the index-th result screen, alone of them.
void openResultAlone(size_t index) {
    World& w = world();
    if (w.results.empty()) return;
    fightNS::BattleMediatorManager* battle = fightNS::BattleMediatorManager::getInstance();
    for (size_t i = 0; i < w.results.size(); ++i) {
        if (i != index && battle->getMediator(w.results[i].number, false) != nullptr)
            battle->releaseMediator(w.results[i].number);
    }
    w.openResult = index;
    if (battle->getMediator(w.results[index].number, false) != nullptr) return;
    if (CMediator* screen = battle->getMediator(w.results[index].number, true)) screen->registerTarget(w.battleLayer);
}

std::vector<size_t> listenerCounts() {
    TEventDispathcher* endpoint = ServerTool::getInstance()->getDispatcher();
    std::vector<size_t> counts(0x10000);
    for (int id = 0; id <= 0xffff; ++id) counts[static_cast<size_t>(id)] = endpoint->liveListenerCount(id);
    return counts;
}

// The result screens the battle's world kept open are taken out of the screens opened every
// input; what each listens to is told by opening it alone.
void setUpResultScreens() {
    // The screen, and the stage kind whose end opens it (0: the boss stage's own).
    static const struct {
        unsigned number;
        int mapKind;
    } kResults[] = {{1, 11}, {2, 4}, {12, 0}, {26, 1}, {29, 6}, {50, 0}, {51, 10}, {53, 10}, {58, 13}, {59, 14}};
    World& w = world();
    fightNS::BattleMediatorManager* battle = fightNS::BattleMediatorManager::getInstance();
    for (const auto& r : kResults) {
        const auto kept = std::find_if(w.screens.begin(), w.screens.end(), [&](const Screen& s) {
            return s.factory == battle && s.number == r.number;
        });
        if (kept == w.screens.end()) continue;
        w.screens.erase(kept);
        w.results.push_back({r.number, r.mapKind, r.mapKind != 0 ? stageOfKind(r.mapKind) : w.bossStage, {}});
    }
    cocos2d::Director* director = cocos2d::Director::getInstance();
    for (const ResultScreen& r : w.results) battle->releaseMediator(r.number);
    director->mainLoop(0);
    const std::vector<size_t> base = listenerCounts();
    std::string told;
    for (size_t i = 0; i < w.results.size(); ++i) {
        ResultScreen& r = w.results[i];
        openResultAlone(i);
        director->mainLoop(0);
        const std::vector<size_t> with = listenerCounts();
        for (int id = 1; id <= 0xffff; ++id) {
            if (with[static_cast<size_t>(id)] > base[static_cast<size_t>(id)]) r.ids.insert(id);
        }
        battle->releaseMediator(r.number);
        director->mainLoop(0);
        w.resultIds.insert(r.ids.begin(), r.ids.end());
        told += " " + std::to_string(r.number) + "@" + std::to_string(r.stage);
    }
    // Each other screen closed alone tells which of those answers it hears; it opens again after.
    const std::vector<size_t> all = listenerCounts();
    size_t rivals = 0;
    for (size_t k = 0; k < w.screens.size(); ++k) {
        const Screen& s = w.screens[k];
        if (s.factory == battle && s.number == 0) continue;
        s.factory->releaseMediator(s.number);
        TEventDispathcher* endpoint = ServerTool::getInstance()->getDispatcher();
        bool heard = false;
        for (int id : w.resultIds) {
            if (endpoint->liveListenerCount(id) >= all[static_cast<size_t>(id)]) continue;
            w.rivals[id].push_back(k);
            heard = true;
        }
        rivals += heard;
        if (CMediator* screen = s.factory->getMediator(s.number, true)) screen->registerTarget(s.target);
    }
    director->mainLoop(0);
    openScreens();
    openResultAlone(0);
    std::fprintf(stderr, "fuzz_answers: %zu result screens opened alone in turn (screen@stage):%s; %zu other screens closed for their turns\n",
                 w.results.size(), told.c_str(), rivals);
}

// The ids with a live listener on the endpoint now.
std::set<int> listenedNow() {
    std::set<int> ids;
    TEventDispathcher* endpoint = ServerTool::getInstance()->getDispatcher();
    for (int id = 0; id <= 0xffff; ++id) {
        if (endpoint->liveListenerCount(id) > 0) ids.insert(id);
    }
    return ids;
}

// Heartbeat answers (id 0) carry no body; every other listened id must be one the endpoint
// can parse, or its listener is out of the fuzzer's reach.
void takeListenedIds(const std::set<int>& townIds) {
    World& w = world();
    // The result screens' answers too: only one of those screens is open at a time.
    std::set<int> all = listenedNow();
    all.insert(w.resultIds.begin(), w.resultIds.end());
    for (int id : all) {
        if (id == 0) continue;
        if (id > ProtoPackTool::kMaxMessageId || ProtoPackTool::getPrototype(id) == nullptr) {
            std::fprintf(stderr, "fuzz_answers: answer %d has a listener but no message class: it cannot be fed\n", id);
            std::abort();
        }
        w.ids.push_back(id);
    }
    if (w.ids.empty()) {
        std::fprintf(stderr, "fuzz_answers: no answer has a listener\n");
        std::abort();
    }
    // Every id either world listens to is fed, whichever world opened last.
    for (int id : townIds) {
        if (id != 0 && all.count(id) == 0) {
            std::fprintf(stderr, "fuzz_answers: answer %d of the town lost its listener to the battle's world\n", id);
            std::abort();
        }
    }
    std::string battleOnly;
    size_t count = 0;
    for (int id : w.ids) {
        if (townIds.count(id) != 0) continue;
        battleOnly += " " + std::to_string(id);
        ++count;
    }
    std::fprintf(stderr, "fuzz_answers: %zu answer ids fed: %zu heard in the town, %zu only in the battle and login:%s\n",
                 w.ids.size(), w.ids.size() - count, count, battleOnly.c_str());
}

void setUp() {
    google::protobuf::SetLogHandler(nullptr);
    // The readers say a line for nearly every odd body; millions of them only fill the disk.
    cocos2d::setLogQuiet(true);
    cocos2d::FileUtils::getInstance()->addSearchPath(std::string(GAME_SAMPLE_DATA_DIR) + "/", true);
    fightNS::GameConfigData::getInstance()->loadData();
    // The login screens' side services: a port nothing listens on refuses at once.
    fightNS::HttpServiceSettings& http = fightNS::HttpServiceSettings::get();
    http.cgiHost = http.feedbackHost = http.listHost = http.wheelHost = "127.0.0.1";
    http.cgiPort = http.feedbackPort = http.listPort = http.wheelPort = http.hostRow1Port = http.hostRow2Port =
        http.noticePort = http.updatePort = 1;
    cocos2d::Director* director = cocos2d::Director::getInstance();
    cocos2d::Scene* scene = cocos2d::Scene::create();
    scene->retain();
    director->runWithScene(scene);
    director->mainLoop(0);
    director->setWinSize(cocos2d::Size(960, 640));
    GameScreenAutoAdaptation::getInstance()->setLsSize(960, 640);
    registerBlankFrame();
    ServerTool::getInstance()->m_main_thread_id = std::this_thread::get_id();
    // The battle's services, as the start-up makes them.
    fightNS::st_GameGlobal::init();
    fightNS::GameServerData::getInstance()->inTown = true;
    // The managers that listen from their making on, as the city has them.
    fightNS::MercenaryManager::getInstance();
    fightNS::MercenaryManagerEx::getInstance();
    fightNS::GangManager::getInstance();
    fightNS::ActivityHelper::getInstance();
    fightNS::ZhuizhaiManager::getInstance();
    fightNS::NewBieManager::getInstance();
    fightNS::TowerManager::getInstance();
    fightNS::BattleManager::getInstance();
    fightNS::CommonTipsManage::getInstance()->initTipManage(scene);
    World& w = world();
    w.scene = scene;
    for (cocos2d::Layer** layer : {&w.layer, &w.battleLayer, &w.loginLayer}) {
        *layer = cocos2d::Layer::create();
        (*layer)->retain();
        scene->addChild(*layer);
    }
    findBossStage();
    // The town's world first: what it listens to is told apart from the second world's.
    openAllScreens({{fightNS::TowerMediatorManager::getInstance(), w.layer},
                    {fightNS::ZhuizhaiMediatorManager::getInstance(), w.layer},
                    {fightNS::CommonMediatorManager::getInstance(), w.layer}});
    setUpPopups();
    const std::set<int> townIds = listenedNow();
    enterBattle();
    if (!battleStands()) {
        std::fprintf(stderr, "fuzz_answers: the world boss stage %d loaded without its map or HUD\n", w.bossStage);
        std::abort();
    }
    openAllScreens({{fightNS::BattleMediatorManager::getInstance(), w.battleLayer},
                    {fightNS::LoginMediatorManager::getInstance(), w.loginLayer}});
    setUpResultScreens();
    takeListenedIds(townIds);
}

bool listened(unsigned raw) {
    for (int id : world().ids) {
        if (static_cast<unsigned>(id) == raw) return true;
    }
    return false;
}

// One answer, with the player on `stage`, and what follows it in the world.
void feed(int id, const void* body, size_t size, int stage) {
    World& w = world();
    me()->setSceneId(static_cast<uint32_t>(stage));
    answer(id, body, size);
    // Queued enter-city work reports its end at once; one frame runs what the answer scheduled
    // and frees what it let go.
    fightNS::EnterTowerCallback::getInstance()->runEnterTowerCallback(INT_MAX);
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->mainLoop(0);
    // An answer that left the world (a battle of its own, the login) is followed back into it.
    if (director->getRunningScene() != w.scene) {
        director->replaceScene(w.scene);
        director->mainLoop(0);
    }
    for (cocos2d::Layer* layer : {w.layer, w.battleLayer, w.loginLayer}) {
        if (layer->getParent() == nullptr) w.scene->addChild(layer);
    }
    fightNS::GameServerData::getInstance()->clear();
    fightNS::GameServerData::getInstance()->inTown = true;
    me()->setSceneId(static_cast<uint32_t>(w.bossStage));
    // An answer that ended the battle (or began another) is followed by the stage entered again.
    if (!battleStands()) enterBattle();
    fightNS::GameServerData::getInstance()->inTown = true;
    openScreens();
    openResultAlone(w.openResult);
    openPopups();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        setUp();
        return true;
    }();
    (void)ready;
    (void)kBudgetStarted;
    if (budget().mutating) ++budget().newInputs;
    if (size < 2) return 0;
    const unsigned raw = static_cast<unsigned>(data[0]) | (static_cast<unsigned>(data[1]) << 8);
    // An id nothing listens to reaches nothing: not kept in the corpus.
    if (!listened(raw)) return -1;
    const int id = static_cast<int>(raw);
    World& w = world();
    // The world as it stands first: the town's screens hear a restart or a leave before the
    // battle's, and it reaches no result screen then. Then each result screen's turn.
    feed(id, data + 2, size - 2, w.bossStage);
    if (w.resultIds.count(id) == 0) return 0;
    for (size_t i = 0; i < w.results.size(); ++i) {
        if (w.results[i].ids.count(id) == 0) continue;
        openResultAlone(i);
        for (size_t k : w.rivals[id]) w.screens[k].factory->releaseMediator(w.screens[k].number);
        feed(id, data + 2, size - 2, w.results[i].stage);
    }
    return 0;
}

// The default mutation; the first call marks the end of the replay, and with a budget set the
// run ends once it is spent.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int) {
    Budget& b = budget();
    if (!b.mutating) {
        b.mutating = true;
        b.replayEnd = std::chrono::steady_clock::now();
        const double replay = secondsSince(b.start);
        if (const char* floor = std::getenv("GAME_FUZZ_AFTER_SEEDS")) {
            b.limited = true;
            b.newSeconds = std::max(replay, std::atof(floor));
        }
        std::fprintf(stderr, "fuzz_answers: the set-up and the replay of the corpus took %.1f s\n", replay);
    }
    if (b.limited && secondsSince(b.replayEnd) >= b.newSeconds) {
        std::fprintf(stderr, "fuzz_answers: %lu inputs beyond the seeds in %.1f s after the replay; the stage entered %lu times\n",
                     b.newInputs, secondsSince(b.replayEnd), b.battlesEntered);
        std::exit(0);
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
