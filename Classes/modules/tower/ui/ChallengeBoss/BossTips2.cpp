/*
 * Puts up a timed boss notice over the running scene and acts on its button. The mediator fills
 * the texts by boss kind and owns the frame call behind the countdown, the controller turns clicks
 * and touches into actions, and the model exchanges the create messages with the server. inited()
 * has to run first, because the other mediator methods work on the view and the frame call it
 * makes. For a world boss the button swaps the notice for the world boss screen; for a summoned
 * boss it sends a request and the notice stays until the answer or the countdown ends it.
 */
#include "modules/tower/ui/ChallengeBoss/BossTips2.h"

#include <string>

#include "BossRaidCreateAnswer.pb.h"
#include "BossRaidCreateRequest.pb.h"
#include "ServerTextFormat.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/ChallengeBoss/WorldBoss.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/ChallengeBoss/BossTips2.ccbi";
constexpr int kWorldText = 651, kSummonedText = 652, kSecondsText = 545;

}  // namespace

// ---------------------------------------------------------------- mediator

BossTips2Mediator::BossTips2Mediator() : LayoutMediator(Leave::Purge) {}

BossTips2Mediator::~BossTips2Mediator() {
    // The call's callback captures `this`, so the call is given back here; a frame delivered after
    // destruction would run playTime() on a dead object.
    if (m_call != nullptr) EnterFrameManager::releaseCall(m_call);
    m_call = nullptr;
}

void BossTips2Mediator::initContorler() { m_controller = new BossTips2Controller(); }

void BossTips2Mediator::inited() {
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/ChallengeBoss.plist");
    loadLayout(kLayout, "GUILayer");
    if (cocos2d::Scene* scene = cocos2d::Director::getInstance()->getRunningScene()) {
        const cocos2d::Size size = scene->getContentSize();
        m_view->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
    }
    // The layout stays hidden until setVisible(true), which leaves room for setBossType() to fill
    // the labels before anything is seen.
    m_view->setVisible(false);
    m_remaining = 60.0f;
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { playTime(dt); };
}

bool BossTips2Mediator::isCounting() const { return m_call != nullptr && !m_call->m_isPause; }

void BossTips2Mediator::setBossType(int kind, std::string name, unsigned int bossId) {
    m_kind = kind;
    m_bossId = bossId;
    m_name = std::move(name);
    const bool summoned = kind == kSummonedKind;
    std::string shownName = m_name;
    if (summoned) {
        // For a summoned boss the passed name is not shown: the label takes the name from the
        // boss's table row, and a missing row leaves the name empty.
        const tagSummonBossSet* row = GameConfigData::getInstance()->m_SummonBossSet.getDataById(static_cast<int>(bossId));
        shownName = row != nullptr ? fieldText(row->name) : std::string();
    }
    const std::string pattern = tableText(summoned ? kSummonedText : kWorldText);
    // A summoned boss without a name leaves label1 as it was, while a world boss's text is written
    // even when its name is empty.
    if (!summoned || !shownName.empty())
        setLabelText(labelNamed(m_view, "label1"), fillPattern(pattern, {shownName}, kTextCapacity));
    // The two pairs exclude each other: kind 2 shows label4 and call_boss, any other kind shows
    // label3 and world_boss.
    setShown(node("label3"), !summoned);
    setShown(node("world_boss"), !summoned);
    setShown(node("label4"), summoned);
    setShown(node("call_boss"), summoned);
}

void BossTips2Mediator::setVisible(bool visible) {
    if (!visible || !m_view) return;
    m_view->setVisible(true);
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    m_view->setTouchEnabled(true);
}

void BossTips2Mediator::startTimePlay() {
    // The literal 60 matches the m_remaining that inited() sets, and stands until the first
    // playTime() rewrites the label; change both together.
    setLabelText(labelNamed(m_view, "time"), "60" + tableText(kSecondsText));
    if (m_call != nullptr) m_call->start();
}

void BossTips2Mediator::playTime(float dt) {
    m_remaining -= dt;
    if (m_remaining <= 0) {
        if (m_call != nullptr) m_call->pause();
        // Releasing may destroy this mediator, so the call is paused before it and no member is
        // touched after it.
        town()->releaseMediator(kScreen);
        return;
    }
    // The cast drops the fraction: 60 less a frame of 0.016 s shows 59, and the last part of a
    // second shows 0 before the notice closes.
    setLabelText(labelNamed(m_view, "time"), std::to_string(static_cast<int>(m_remaining)) + tableText(kSecondsText));
}

// ---------------------------------------------------------------- controller

void BossTips2Controller::initModle() { m_modle = new BossTips2Model(); }

void BossTips2Controller::inited() {
    GUILayer* view = notice()->getView();
    if (view == nullptr) return;
    view->setTouchEnabled(true);
    view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    m_events.on(view, "onMaterialUp", this, &BossTips2Controller::onMaterialUp);
    m_events.on(view, kGUITouchBegan, this, &BossTips2Controller::onTouchBegan);
    m_events.on(view, kGUITouchEnded, this, &BossTips2Controller::onTouchEnded);
}

void BossTips2Controller::onTouchBegan(TEvent* event) { m_close.began(notice()->node("close"), event); }

void BossTips2Controller::onTouchEnded(TEvent* event) {
    if (m_close.ended(notice()->node("close"), event)) town()->releaseMediator(BossTips2Mediator::kScreen);
}

void BossTips2Controller::onMaterialUp(TEvent*) {
    BossTips2Mediator* tip = notice();
    if (tip->kind() != BossTips2Mediator::kSummonedKind) {
        // The target is read while the notice still exists, since the world boss screen needs it
        // and the notice is released right after.
        void* target = tip->getTarget();
        if (auto* world = dynamic_cast<WorldBossUIMediator*>(town()->getMediator(WorldBossUIMediator::kScreen, true)))
            world->inited(target);
        town()->releaseMediator(BossTips2Mediator::kScreen);
        return;
    }
    // The notice is not closed here; onCreateAnswer() closes it on a known refusal, and on success
    // it is left to the change of scene.
    static_cast<BossTips2Model*>(m_modle)->sendCreate(tip->bossId());
}

// ---------------------------------------------------------------- model

BossTips2Model::~BossTips2Model() {
    // m_answer is a member, so its registration must end with the model; the flag skips removal
    // when inited() never registered it.
    if (m_listening) ServerTool::getInstance()->removeMsg(kCreateAnswer, m_answer);
}

void BossTips2Model::inited() {
    ServerTool::getInstance()->listenMsg(kCreateAnswer, m_answer);
    m_listening = true;
}

void BossTips2Model::sendCreate(unsigned int bossId) {
    BossRaidCreateRequest request;
    request.set_type(BossTips2Mediator::kSummonedKind);
    request.set_id(bossId);
    m_createOut.send(kCreateRequest, request);
}

void BossTips2Model::onCreateAnswer(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const BossRaidCreateAnswer*>(event->data) : nullptr;
    auto* tip = static_cast<BossTips2Mediator*>(m_mediator);
    if (answer == nullptr || tip == nullptr) return;
    m_createOut.release();
    int notice = 0;
    switch (answer->result()) {
        case 0: {
            GameServerData* hub = GameServerData::getInstance();
            PlayerMyself* me = hub->getPlayerMyself();
            const tagMapSet* here = GameConfigData::getInstance()->m_MapSet.getDataById(static_cast<int>(me->getSceneId()));
            // The way back is recorded only from a map of type 0, and before setSceneId() below
            // overwrites the id it is read from.
            if (here != nullptr && here->type == 0) hub->bossReturnSceneId = static_cast<int32_t>(me->getSceneId());
            hub->bossKind = BossTips2Mediator::kSummonedKind;
            hub->bossId = static_cast<int32_t>(tip->bossId());
            const tagSummonBossSet* row =
                GameConfigData::getInstance()->m_SummonBossSet.getDataById(static_cast<int>(tip->bossId()));
            // The boss scene id is set before exitTower(), so the player already carries it when
            // the scene change begins. Without a row the old id stays.
            if (row != nullptr) me->setSceneId(static_cast<uint32_t>(row->bossSceneId));
            TowerManager::getInstance()->exitTower(static_cast<ScnenNameEnum>(1003), false);
            return;
        }
        case 44: notice = 51; break;
        case 48: notice = 558; break;
        case 50: notice = 560; break;
        case 51: notice = 561; break;
        // An unlisted result shows no text and leaves the notice up, still counting down.
        default: return;
    }
    CommonTipsManage::getInstance()->playAnimTipsText(notice);
    town()->releaseMediator(BossTips2Mediator::kScreen);
}

}  // namespace fightNS
