/*
 * Walks the hero through a chain of steps, one frame at a time: eachFrame() counts the frame and
 * hands it to the current step, which waits, goes on through moveTo() or ends in fail(). m_frames
 * measures a step against its time limit, while m_settled counts the frames since what it waits
 * for came true. The joystick finger is the one thing carried between calls, so the ways out of
 * the walk go through lift().
 */
#include "CityWalkRun.h"

#include <cstdio>
#include <utility>

#include "Entity.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RunScene.h"
#include "engine/Node.h"
#include "game/GameServerData.h"
#include "game/PlayerOthers.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/raidUI/RaidMediator.h"

namespace {

constexpr const char* kWho = "city walk";
constexpr int kStickFinger = 0;
constexpr unsigned kRaidMapScreen = 12;

fightNS::Entity* entityOf(uint64_t id) {
    fightNS::EntityManager* manager = fightNS::IBattleInterface::entityManager;
    return manager != nullptr ? manager->getEntityById(id) : nullptr;
}

// Other players of the town that stand on its map.
size_t wanderersShown() {
    // A listed player counts only once the entity manager holds an entity of the same id; without
    // a manager the count is 0.
    size_t n = 0;
    for (const auto& [id, info] : fightNS::GameServerData::getInstance()->getPlayerOthers()->getAllPlayers())
        if (info != nullptr && entityOf(id) != nullptr) ++n;
    return n;
}

bool raidMapOpen() {
    CMediator* screen = fightNS::TowerMediatorManager::getInstance()->getMediator(kRaidMapScreen, false);
    return screen != nullptr && screen->isVisiable();
}

}  // namespace

CityWalkRun::CityWalkRun(std::string pictureDir) : m_pictureDir(std::move(pictureDir)) {}

// A run destroyed in mid-walk must not leave its finger on the joystick.
CityWalkRun::~CityWalkRun() { lift(); }

void CityWalkRun::start() {
    if (m_step != Step::Idle) return;
    std::printf("game_client: %s: waiting for the town's other players\n", kWho);
    moveTo(Step::Wanderers);
}

void CityWalkRun::eachFrame() {
    ++m_frames;
    switch (m_step) {
        case Step::Wanderers: return wanderers();
        case Step::Walk: return walk();
        case Step::RaidMap: return raidMap();
        default: return;
    }
}

void CityWalkRun::moveTo(Step next) {
    m_step = next;
    m_frames = 0;
    m_settled = 0;
}

void CityWalkRun::fail(const char* what) {
    lift();
    std::fprintf(stderr, "game_client: %s: %s\n", kWho, what);
    m_step = Step::Failed;
}

void CityWalkRun::wanderers() {
    if (wanderersShown() < kWanderers) {
        // One player short starts the count again, so the picture needs 30 frames in a row with
        // all of them standing.
        m_settled = 0;
        if (m_frames > kWanderersWait) fail("the town's other players did not come");
        return;
    }
    if (++m_settled < kSettleFrames) return;
    std::printf("game_client: %s: %zu other players in the town\n", kWho, wanderersShown());
    runscene::picture(m_pictureDir, "city_wanderers.png", "the city with its other players", kWho);
    moveTo(Step::Walk);
}

// The finger on the city's joystick, dragged to the right; false without a joystick.
bool CityWalkRun::holdStick() {
    // walk() calls this every frame: the touch is tried again until a joystick is found, then not
    // sent a second time.
    if (m_fingerDown) return true;
    if (!runscene::holdStick(m_touches, kStickFinger, kStickReach)) return false;
    m_fingerDown = true;
    std::printf("game_client: %s: the joystick held to the right\n", kWho);
    return true;
}

void CityWalkRun::lift() {
    if (m_fingerDown) {
        m_touches.cancelled(kStickFinger, 0, 0);
        m_fingerDown = false;
    }
}

void CityWalkRun::walk() {
    // Looked at before the time limit, so a map that opens on the very last frame still counts.
    if (raidMapOpen()) {
        lift();
        fightNS::Entity* hero = fightNS::IBattleInterface::entityManager != nullptr
                                    ? fightNS::IBattleInterface::entityManager->getPlayer()
                                    : nullptr;
        std::printf("game_client: %s: the raid map opened at the right portal (hero at x %.0f)\n", kWho,
                    hero != nullptr ? hero->getPixPosX() : -1.0f);
        moveTo(Step::RaidMap);
        return;
    }
    if (m_frames > kWalkWait) return fail("the raid map did not open at the right portal");
    if (holdStick()) return;
    // Reached only while no finger is down: a missing joystick ends the walk after 30 frames
    // instead of 2400.
    if (m_frames > kStickWait) fail("no joystick on the city's screen");
}

void CityWalkRun::raidMap() {
    // The count runs on past the settling: frame 30 takes the picture and touches the close
    // control, frames 31 to 60 wait for the map to go, and frame 61 fails.
    if (++m_settled < kSettleFrames) return;
    if (m_settled == kSettleFrames) {
        runscene::picture(m_pictureDir, "city_raid_map.png", "the raid map opened from the city", kWho);
        // The map's own close control gives the city back to the steps after this one.
        auto* map = dynamic_cast<fightNS::RaidMediator*>(
            fightNS::TowerMediatorManager::getInstance()->getMediator(kRaidMapScreen, false));
        if (map == nullptr || !runscene::touch(m_touches, map->node("close"), "the raid map's close control", kWho))
            return fail("the raid map has no close control");
        return;
    }
    // The mediator itself must be gone; a map merely hidden would satisfy raidMapOpen() but not
    // this.
    if (fightNS::TowerMediatorManager::getInstance()->getMediator(kRaidMapScreen, false) != nullptr) {
        if (m_settled > kSettleFrames + kSettleFrames) fail("the raid map's close control did not close it");
        return;
    }
    std::printf("game_client: %s: the raid map's close control released the map\n", kWho);
    moveTo(Step::Done);
}
