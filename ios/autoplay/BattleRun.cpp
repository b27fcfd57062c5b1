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
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/SettlementMediator.h"

namespace {

// The stage script's wave: the two raiders at their placement ids.
constexpr unsigned long long kRaiders[] = {7101, 7102};
constexpr int kMonsterDead = 636;
constexpr int kWon = 619;
constexpr int kRewardBack = 83;

fightNS::Entity* entity(unsigned long long id) {
    fightNS::EntityManager* m = fightNS::IBattleInterface::entityManager;
    return m != nullptr ? m->getEntityById(id) : nullptr;
}

fightNS::Entity* hero() {
    fightNS::EntityManager* m = fightNS::IBattleInterface::entityManager;
    return m != nullptr ? m->getPlayer() : nullptr;
}

bool alive(const fightNS::Entity* e) { return e != nullptr && e->m_judge != nullptr && !e->m_judge->isDie(); }

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

fightNS::SettlementMediator* resultScreen() {
    return static_cast<fightNS::SettlementMediator*>(
        fightNS::BattleMediatorManager::getInstance()->getMediator(fightNS::SettlementMediator::kScreen, false));
}

std::string text(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label != nullptr ? label->getString() : "";
}

}  // namespace

BattleRun::BattleRun(std::string picture, std::string resultPicture, int limitFrames)
    : m_picture(std::move(picture)), m_resultPicture(std::move(resultPicture)), m_limitFrames(limitFrames) {}

BattleRun::~BattleRun() {
    ServerTool::getInstance()->removeMsg(77, m_startHandle);
    ServerTool::getInstance()->removeMsg(kRewardBack, m_rewardHandle);
    TMessage::getInstance()->removeMsg(kMonsterDead, m_deadHandle);
    TMessage::getInstance()->removeMsg(kWon, m_wonHandle);
    if (m_fighting) m_script.release();
}

void BattleRun::start() {
    m_started = true;
    ServerTool::getInstance()->listenMsg(77, m_startHandle);
    ServerTool::getInstance()->listenMsg(kRewardBack, m_rewardHandle);
    TMessage::getInstance()->listenMsg(kMonsterDead, m_deadHandle);
    TMessage::getInstance()->listenMsg(kWon, m_wonHandle);
    RaidCreateRequest request;
    request.set_raidid(kStage);
    request.set_playerid(0);
    std::printf("game_client: asking for the sample solo stage %u (51)\n", kStage);
    ServerTool::getInstance()->send(51, request);
}

void BattleRun::onRaidStart(TEvent* event) {
    const auto* start = event != nullptr ? static_cast<const RaidStartNotify*>(event->data) : nullptr;
    if (start == nullptr || start->raid_id() != kStage || m_entered) return;
    m_entered = true;
    std::printf("game_client: the raid starts (77); entering the battle scene %d\n", SCENE_BATTLE);
    me()->setSceneId(start->raid_id());
    GameSceneManage::getInstance()->goToScene(SCENE_BATTLE);
}

void BattleRun::onMonsterDead(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    for (unsigned long long id : kRaiders)
        if (event->data == entity(id)) {
            ++m_dead;
            std::printf("game_client: raider %llu died (636) after %d frames of the fight\n", id, m_fightFrames);
        }
}

void BattleRun::onWon(TEvent*) {
    if (m_won || !m_fighting) return;
    m_won = true;
    std::printf("game_client: the stage is won (619) after %d frames of the fight; raiders dead %d, hero HP %.0f\n",
                m_fightFrames, m_dead, hero() != nullptr ? hero()->m_judge->m_hp : 0.0f);
}

void BattleRun::onReward(TEvent* event) {
    if (!m_won || m_rewarded || event == nullptr || event->data == nullptr) return;
    m_rewarded = true;
    std::printf("game_client: the reward answer (83) reached the result screen\n");
}

int BattleRun::marksRising() {
    return fightNS::static_nomalDamage.getUsedCount() + fightNS::static_criticalDamage.getUsedCount() +
           fightNS::static_missNode.getUsedCount();
}

bool BattleRun::picture(const std::string& path, const char* what) {
    const bool saved = cocos2d::FrameCapture::saveFrameToFile(path);
    if (saved)
        std::printf("game_client: picture of the %s: %s (%d damage marks rising)\n", what, path.c_str(), marksRising());
    else
        std::fprintf(stderr, "game_client: no picture could be written to %s\n", path.c_str());
    return saved;
}

void BattleRun::fail(const char* why) {
    std::fprintf(stderr, "game_client: %s\n", why);
    m_failed = true;
    if (m_fighting) m_script.release();
}

void BattleRun::eachFrame() {
    if (!m_started || finished()) return;
    if (++m_frames > m_limitFrames) {
        std::fprintf(stderr, "game_client: the stage was not won and its reward shown within %d frames\n", m_limitFrames);
        fail(m_won ? "the result screen did not show the reward" : "the raiders were not beaten");
        return;
    }
    if (m_won) watchResult();
    else fight();
}

void BattleRun::fight() {
    fightNS::Entity* own = hero();
    if (!m_fighting) {
        // The stage script brings its wave once the battle has loaded.
        fightNS::Entity* first = entity(kRaiders[0]);
        if (first == nullptr || entity(kRaiders[1]) == nullptr || own == nullptr) return;
        m_fighting = true;
        std::printf("game_client: in the battle: hero at (%.0f, %.0f), the stage's raiders at (%.0f, %.0f) and "
                    "(%.0f, %.0f); fighting\n",
                    own->getPixPosX(), own->getPixPosZ(), first->getPixPosX(), first->getPixPosZ(),
                    entity(kRaiders[1])->getPixPosX(), entity(kRaiders[1])->getPixPosZ());
    }
    if (own != nullptr && !alive(own)) {
        fail("the hero fell");
        return;
    }
    fightNS::Entity* target = nullptr;
    for (unsigned long long id : kRaiders)
        if (alive(entity(id))) {
            target = entity(id);
            break;
        }
    if (target == nullptr) {
        // The wave is beaten; the script's win follows once the dying raiders have left.
        if (!m_pictured) m_pictured = picture(m_picture, "battle");
        m_script.release();
        ++m_fightFrames;
        return;
    }
    // The picture waits for a damage number rising over a struck fighter.
    if (!m_pictured && heroInReach(own, target) && marksRising() >= kMarksInPicture)
        m_pictured = picture(m_picture, "battle");
    ++m_fightFrames;
    if (!m_script.steer(own, target)) fail("the battle interface has no joystick or attack button");
}

void BattleRun::watchResult() {
    fightNS::SettlementMediator* screen = resultScreen();
    if (screen == nullptr) {
        fail("the win opened no result screen");
        return;
    }
    if (!m_rewarded || !screen->controller()->aniFinished()) return;
    if (++m_countUp < kCountUpFrames) return;
    std::printf("game_client: the result screen shows %s and %s\n", text(screen->node("value1")).c_str(),
                text(screen->node("value2")).c_str());
    m_resultPictured = picture(m_resultPicture, "result screen");
    m_done = true;
}
