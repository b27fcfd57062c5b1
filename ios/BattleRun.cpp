/*
 * Plays one team stage from request to result, driven by server messages and by a call after every
 * engine frame. start() sends the request, onRaidStart() switches the scene, and eachFrame() waits
 * for both fighters before it steers the hero. onMonsterDead() only sets a flag; eachFrame()
 * declares the win once the monster is gone from the entity manager. After a win or a failure
 * eachFrame() does nothing more.
 */
#include "BattleRun.h"

#include <cstdio>
#include <utility>

#include "DamageNode.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "HeroInputScript.h"
#include "IBattleInterface.h"
#include "RaidCreateRequest.pb.h"
#include "RaidStartNotify.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/FrameCapture.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "modules/battle/BattleManager.h"

namespace {

// The team stage's monster, as the local game server announces it.
constexpr unsigned long long kMonsterEntity = 500011;
constexpr int kMonsterDead = 636;

fightNS::Entity* entity(unsigned long long id) {
    fightNS::EntityManager* m = fightNS::IBattleInterface::entityManager;
    return m != nullptr ? m->getEntityById(id) : nullptr;
}

fightNS::Entity* hero() {
    fightNS::EntityManager* m = fightNS::IBattleInterface::entityManager;
    return m != nullptr ? m->getPlayer() : nullptr;
}

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

}  // namespace

BattleRun::BattleRun(std::string picture, int limitFrames) : m_picture(std::move(picture)), m_limitFrames(limitFrames) {}

// Both handles point back at this object, so they must be unregistered before it goes. m_fighting
// is never cleared, so after a fight that eachFrame() already released, release() runs here a
// second time.
BattleRun::~BattleRun() {
    ServerTool::getInstance()->removeMsg(77, m_startHandle);
    TMessage::getInstance()->removeMsg(kMonsterDead, m_deadHandle);
    if (m_fighting) m_script.release();
}

// Both listeners are in place before the request goes out, so an answer that comes at once still
// finds them.
void BattleRun::start() {
    m_started = true;
    ServerTool::getInstance()->listenMsg(77, m_startHandle);
    TMessage::getInstance()->listenMsg(kMonsterDead, m_deadHandle);
    RaidCreateRequest request;
    request.set_raidid(kStage);
    request.set_playerid(0);
    std::printf("game_client: asking for the sample team stage %u (51)\n", kStage);
    ServerTool::getInstance()->send(51, request);
}

// A start for another stage is ignored, and m_entered keeps a repeated 77 from entering the scene
// twice.
void BattleRun::onRaidStart(TEvent* event) {
    const auto* start = event != nullptr ? static_cast<const RaidStartNotify*>(event->data) : nullptr;
    if (start == nullptr || start->raid_id() != kStage || m_entered) return;
    m_entered = true;
    std::printf("game_client: the raid starts (77); entering the battle scene %d\n", SCENE_BATTLE);
    me()->setSceneId(start->raid_id());
    GameSceneManage::getInstance()->goToScene(SCENE_BATTLE);
}

// Compares pointers, so the monster must still be in the entity manager when 636 arrives; the
// death of another entity leaves m_dead alone.
void BattleRun::onMonsterDead(TEvent* event) {
    if (event != nullptr && event->data != nullptr && event->data == entity(kMonsterEntity)) {
        m_dead = true;
        std::printf("game_client: the monster died (636) after %d frames of the fight\n", m_fightFrames);
    }
}

int BattleRun::marksRising() {
    // One normal and one critical number with no miss give 1 + 1 + 0 = 2, which just reaches
    // kMarksInPicture.
    return fightNS::static_nomalDamage.getUsedCount() + fightNS::static_criticalDamage.getUsedCount() +
           fightNS::static_missNode.getUsedCount();
}

void BattleRun::picture() {
    // A failed save leaves m_pictured false, so eachFrame() tries again in a later frame that
    // qualifies.
    m_pictured = cocos2d::FrameCapture::saveFrameToFile(m_picture);
    if (m_pictured)
        std::printf("game_client: picture of the battle: %s (%d damage marks rising)\n", m_picture.c_str(),
                    marksRising());
    else
        std::fprintf(stderr, "game_client: no picture could be written to %s\n", m_picture.c_str());
}

void BattleRun::eachFrame() {
    if (!m_started || finished()) return;
    // Counts from start(), so loading the scene uses up the same allowance; with a limit of 3600
    // the 3601st call fails.
    if (++m_frames > m_limitFrames) {
        std::fprintf(stderr, "game_client: the monster was not beaten within %d frames\n", m_limitFrames);
        m_failed = true;
        if (m_fighting) m_script.release();
        return;
    }
    fightNS::Entity* monster = entity(kMonsterEntity);
    fightNS::Entity* own = hero();
    if (!m_fighting) {
        // The server's monster (18) and the host notice (609), which starts its AI.
        if (monster == nullptr || own == nullptr || me()->getHostType() != 1) return;
        m_fighting = true;
        std::printf("game_client: in the battle: hero at (%.0f, %.0f), the server's monster at (%.0f, %.0f); fighting\n",
                    own->getPixPosX(), own->getPixPosZ(), monster->getPixPosX(), monster->getPixPosZ());
    }
    // The branch above returns while the monster is null, so null here means it was present when
    // the fight began and has since gone. m_dead then tells a death from a plain disappearance.
    if (monster == nullptr) {
        if (!m_pictured) picture();  // no number was caught rising: the last frame of the fight
        m_script.release();
        if (m_dead) {
            m_won = true;
            std::printf("game_client: the monster is freed; dead monsters %d, hero HP %.0f\n",
                        fightNS::BattleManager::getInstance()->getDeadMonsterNum(),
                        own != nullptr ? own->m_judge->m_hp : 0.0f);
        } else {
            std::fprintf(stderr, "game_client: the monster left the battle without dying\n");
            m_failed = true;
        }
        return;
    }
    // The picture waits for a damage number rising over a struck fighter.
    if (!m_pictured && heroInReach(own, monster) && marksRising() >= kMarksInPicture) picture();
    ++m_fightFrames;
    if (!m_script.steer(own, monster)) {
        std::fprintf(stderr, "game_client: the battle interface has no joystick or attack button\n");
        m_failed = true;
    }
}
