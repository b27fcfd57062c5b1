/*
 * Plays the raid by looking afresh at what shows on each call: the city ends it, then the end
 * screen, a talk and the fight are tried in that order, and the first that applies gets the frame.
 * The talk's tapping pace is a count of calls, so eachFrame() has to run once a frame. The touch
 * script is released before a talk or the end screen is handled, and whenever no foe is left.
 */
#include "TutorialRun.h"

#include <cstdio>
#include <utility>

#include "Entity.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "RunScene.h"
#include "core/GameSceneManage.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/newbie/GuideScreens.h"
#include "modules/newbie/NewBieManager.h"

namespace {

constexpr const char* kWho = "tutorial play";
constexpr unsigned kEndScreen = 4, kTalk = 5;
// The talk types its text first; a tap this often closes it once typed.
constexpr int kTapEvery = 45;

fightNS::BattleMediatorManager* battleScreens() { return fightNS::BattleMediatorManager::getInstance(); }

// The nearest living fighter the hero may hit, or null.
fightNS::Entity* nearestFoe(fightNS::Entity* me) {
    fightNS::EntityManager* m = fightNS::IBattleInterface::entityManager;
    if (m == nullptr || me == nullptr) return nullptr;
    fightNS::Entity* nearest = nullptr;
    float best = 0;
    for (fightNS::Entity* e : m->getEntityList()) {
        if (e == me || !runscene::alive(e) || dynamic_cast<fightNS::EntityMonster*>(e) == nullptr) continue;
        if (!fightNS::EntityManager::checkCanAttack(me->m_camp, e->m_camp)) continue;
        const float dx = e->getPixPosX() - me->getPixPosX(), dz = e->getPixPosZ() - me->getPixPosZ();
        // The squared distance is enough to compare by: offsets 3 and 4 give 25, which beats 36
        // for a foe 6 away, just as 5 beats 6.
        const float d = dx * dx + dz * dz;
        // On equal distances the earlier fighter in the list stays chosen.
        if (nearest == nullptr || d < best) {
            nearest = e;
            best = d;
        }
    }
    return nearest;
}

}  // namespace

TutorialRun::TutorialRun(cocos2d::TouchInjector& touches, std::string pictureDir)
    : m_touches(touches), m_pictureDir(std::move(pictureDir)), m_script(touches) {}

TutorialRun::~TutorialRun() { m_script.release(); }

bool TutorialRun::running() {
    const fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_BATTLE && me != nullptr &&
           me->getSceneId() == fightNS::NewBieManager::kTutorialRaid;
}

bool TutorialRun::eachFrame() {
    if (GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_TOWER) {
        std::printf("game_client: %s: the tutorial raid led to the main city after %d talks\n", kWho, m_talks);
        return true;
    }
    // Once the return touch has succeeded, wait for the city without touching again.
    if (m_returned) return false;
    if (battleScreens()->isMediatorShow(kEndScreen)) {
        m_script.release();
        // The button may not show yet; then, or when the touch fails, the next frame tries again.
        if (cocos2d::Node* back = runscene::shownNamed("returnBtn")) {
            runscene::picture(m_pictureDir, "tutorial_end.png", "the tutorial raid's end", kWho);
            m_returned = runscene::touch(m_touches, back, "returnBtn", kWho);
        }
        return false;
    }
    if (battleScreens()->isMediatorShow(kTalk)) return talk(), false;
    // A later talk gets its full 45 frames before its first tap.
    m_talkFrames = 0;
    fight();
    return false;
}

void TutorialRun::talk() {
    m_script.release();
    auto* dialog = dynamic_cast<fightNS::Guide5Mediator*>(battleScreens()->getMediator(kTalk, false));
    cocos2d::Node* line = dialog != nullptr ? dialog->node("dialog") : nullptr;
    if (line == nullptr) return;
    // Count 44 is the frame that taps below, so the picture is taken just before the talk can
    // close.
    if (!m_talkPictured && m_talkFrames == kTapEvery - 1)
        m_talkPictured = runscene::picture(m_pictureDir, "tutorial_talk.png", "the tutorial's talk", kWho);
    // Taps fall on counts 45, 90, 135 and so on while talks keep showing.
    if (++m_talkFrames % kTapEvery != 0) return;
    if (runscene::touch(m_touches, line, "the talk", kWho)) ++m_talks;
}

void TutorialRun::fight() {
    fightNS::Entity* me = runscene::hero();
    fightNS::Entity* foe = nearestFoe(me);
    if (foe == nullptr) {
        m_script.release();
        return;
    }
    if (!m_fighting) {
        m_fighting = true;
        std::printf("game_client: %s: fighting the raid's wave, the first foe at (%.0f, %.0f)\n", kWho, foe->getPixPosX(),
                    foe->getPixPosZ());
    }
    // The foe is chosen anew each frame, so the target changes when another comes nearer.
    m_script.steer(me, foe);
}
