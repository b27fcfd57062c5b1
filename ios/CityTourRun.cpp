/*
 * Drives one of two short tours of the main city by touches, chosen by m_part: the quest tracker's
 * walk to a character, or the panel's arrow to the VIP screen. After start(), each call of
 * eachFrame() advances two counters and runs one pass of that tour's state machine, whose position
 * is m_phase. m_frames bounds the whole tour, while m_phaseFrames measures how long the present
 * state has held. A step that cannot go on calls fail(), and a tour that reaches its end sets
 * m_done.
 */
#include "CityTourRun.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "Entity.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RunScene.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/common/RecordingLayerMediator.h"
#include "modules/tower/NpcManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"

namespace {

constexpr const char* kWho = "city tour";
constexpr unsigned kVipScreen = 43, kDialogue = 17;
constexpr int kToAccept = 0, kToHandIn = 2;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

fightNS::Entity* hero() {
    fightNS::EntityManager* manager = fightNS::IBattleInterface::entityManager;
    return manager != nullptr ? manager->getPlayer() : nullptr;
}

cocos2d::Node* cityNode(const char* name) {
    // The cast gives null for a missing mediator as well as for one of another type, so both cases
    // end in a null node.
    auto* city = dynamic_cast<fightNS::MainCityUIMediator*>(town()->getMediator(0, false));
    return city != nullptr ? city->node(name) : nullptr;
}

}  // namespace

CityTourRun::CityTourRun(Part part, std::string pictureDir) : m_part(part), m_pictureDir(std::move(pictureDir)) {}

void CityTourRun::start() { m_started = true; }

void CityTourRun::fail(const char* what) {
    std::fprintf(stderr, "game_client: %s: %s\n", kWho, what);
    m_failed = true;
}

void CityTourRun::eachFrame() {
    if (!m_started || finished()) return;
    ++m_frames;
    ++m_phaseFrames;
    // The limit covers all phases together; a phase that waits without failing, such as one whose
    // hero stopped too far off, ends here.
    if (m_frames > kWaitFrames)
        return fail(m_part == Part::QuestWalk ? "the quest tracker's walk did not end beside its character"
                                              : "the VIP screen did not open from the panel's arrow");
    if (m_part == Part::QuestWalk) questWalk();
    else leftArrow();
}

void CityTourRun::questWalk() {
    fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    switch (m_phase) {
        case 0: {
            const tagQuestSet* quest = fightNS::GameConfigData::getInstance()->m_QuestSet.getDataById(me->m_mainQuestId);
            const int state = me->m_mainQuestState;
            if (quest == nullptr || (state != kToAccept && state != kToHandIn))
                return fail("the main quest leads to no character");
            // State 0 leads to the quest's acceptNpc and state 2 to its finishNpc; the test above
            // has already refused the others.
            const int npc = state == kToAccept ? quest->acceptNpc : quest->finishNpc;
            bool found = false;
            for (const fightNS::NpcUnit* unit : fightNS::NpcManager::getInstance()->getNpcList())
                if (unit->m_npcId == npc) {
                    // The loop does not stop at a match, so among units with the same id the last
                    // one's position is kept.
                    m_targetX = unit->m_pos.x;
                    m_targetY = unit->m_pos.y;
                    found = true;
                }
            if (!found) return fail("the main quest's character does not stand in this town");
            // The target is stored before the button is touched, since phase 1 measures the hero's
            // distance from it.
            if (!runscene::touch(m_touches, cityNode("secretary"), "secretary", kWho))
                return fail("the city has no quest tracker button");
            std::printf("game_client: %s: quest %d leads to character %d at (%.0f, %.0f)\n", kWho, me->m_mainQuestId, npc,
                        m_targetX, m_targetY);
            m_phase = 1;
            m_phaseFrames = 0;
            return;
        }
        case 1: {
            // The walk stops beside the character (its cell is taken) and the hero stands.
            fightNS::Entity* role = hero();
            if (role == nullptr) return fail("the hero is gone");
            const float x = role->getPixPosX();
            // A change of x restarts the count, so the test below needs kSettleFrames calls in a
            // row with x unchanged. Standing still is not enough: farther than kBeside from the
            // target, the phase keeps waiting.
            if (x != m_lastX) {
                m_lastX = x;
                m_phaseFrames = 0;
                return;
            }
            if (m_phaseFrames < kSettleFrames || std::fabs(x - m_targetX) > kBeside) return;
            std::printf("game_client: %s: the hero walked to the quest's character (x %.0f)\n", kWho, x);
            m_phase = 2;
            m_phaseFrames = 0;
            return;
        }
        case 2: {
            if (m_phaseFrames < kSettleFrames) return;
            runscene::picture(m_pictureDir, "city_quest_walk.png", "the hero beside the quest's character", kWho);
            // Arriving beside a character opens its dialogue; its own close button shuts it.
            CMediator* dialogue = town()->getMediator(kDialogue, false);
            // The dialogue is optional here: if it is not showing, the tour moves on without a
            // touch.
            if (dialogue != nullptr && dialogue->isVisiable()) {
                std::printf("game_client: %s: the character's dialogue opened\n", kWho);
                if (!runscene::touch(m_touches, runscene::shownNamed("close"), "close", kWho))
                    return fail("the character's dialogue has no close button");
            }
            m_phase = 3;
            m_phaseFrames = 0;
            return;
        }
        default: {
            CMediator* dialogue = town()->getMediator(kDialogue, false);
            // While the dialogue shows, the count is held at 0, so the tour ends only after
            // kSettleFrames calls in a row without it.
            if (dialogue != nullptr && dialogue->isVisiable()) m_phaseFrames = 0;
            if (m_phaseFrames < kSettleFrames) return;  // its closing effect plays meanwhile
            m_done = true;
        }
    }
}

void CityTourRun::leftArrow() {
    switch (m_phase) {
        case 0:
            if (!runscene::touch(m_touches, cityNode("arrow1"), "arrow1", kWho)) return fail("the panel has no arrow");
            m_phase = 1;
            m_phaseFrames = 0;
            return;
        case 1: {
            auto* vip = dynamic_cast<fightNS::RecordingLayerMediator*>(town()->getMediator(kVipScreen, false));
            if (vip == nullptr || !vip->isVisiable() || m_phaseFrames < kSettleFrames) return;
            bool privileges = false;
            // One matching call anywhere in the record is enough, whatever came before or after
            // it.
            for (const std::string& call : vip->calls()) privileges = privileges || call == "setViewType(0)";
            if (!privileges) return fail("the VIP screen did not open on its privileges view");
            runscene::picture(m_pictureDir, "city_vip.png", "the VIP screen from the panel's arrow", kWho);
            // Released only after the picture, which needs the screen still up.
            town()->releaseMediator(kVipScreen);
            std::printf("game_client: %s: the VIP screen released (it has no close button yet)\n", kWho);
            m_done = true;
            return;
        }
        default:
            return;
    }
}
