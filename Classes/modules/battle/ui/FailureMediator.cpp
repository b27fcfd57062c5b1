/*
 * Runs the defeat screen, which offers a relive for gold or diamonds against a countdown. The show
 * message loads prices and starts a frame call; a relive click passes tryRelive and a confirm
 * dialog, then the model sends the request, and a good answer ends in relive, which releases the
 * screen. The chosen kind, the prices and the relives left are controller state shared by these
 * steps, so their order matters. In a team copy the figures come from formula constants and a
 * run-out countdown requests an automatic relive; elsewhere they come from the VIP tables and time
 * running out leads to the main city.
 */
#include "modules/battle/ui/FailureMediator.h"

#include <algorithm>
#include <string>

#include "CommonRequest.pb.h"
#include "EntityEffect.h"
#include "RootInner.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RaidLeaveAnswer.pb.h"
#include "ReliveAnswer.pb.h"
#include "ReliveRequest.pb.h"
#include "comm/EnterFrameManager.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "core/GameSceneManage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/NextStageControls.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/ResetManager.h"
#include "modules/common/TownAccess.h"

namespace fightNS {

namespace {

constexpr int kArena = 4;
constexpr int kTeamCopy = 11;
constexpr int kGoldKind = 1;
constexpr int kDiamondKind = 2;
constexpr int kNoReliveAllowed = 10;
constexpr unsigned int kDialog = 10;

int mapId() { return static_cast<int>(me()->getSceneId()); }
bool inTeamCopy() { return stage_rules::currentMapKind() == kTeamCopy; }
int64_t nowMs() { return static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeDUsec()); }

const tagFormulaConstantSet* formula(int row) { return GameConfigData::getInstance()->m_FormulaConstant.getDataById(row); }
// The k-th float of a formula row (from 0), truncated; 0 without the row.
int formulaValue(int row, int k) {
    const tagFormulaConstantSet* r = formula(row);
    // The first float of a row is number 2 for floatValue, so k = 1 reads number 3. A value of 2.9
    // becomes 2.
    return r ? static_cast<int>(r->floatValue(k + 2)) : 0;
}
int vipAllowance() {
    const tagVIPSet* vip = GameConfigData::getInstance()->m_VIPSet.getDataById(static_cast<int>(me()->getVipLevel()));
    // Without a VIP row nobody gets a relive: the allowance is 0, and tryRelive then shows the VIP
    // tips instead of a dialog.
    return vip ? vip->reliveTimes : 0;
}

void setText(cocos2d::Node* node, int value) {
    // The cast yields null for a missing node as well as for one that is no label, so a layout
    // without the field is simply left alone.
    if (auto* label = dynamic_cast<cocos2d::Label*>(node)) label->setString(std::to_string(value));
}

}  // namespace

// ---- model ----

FailureModel::~FailureModel() {
    // Only a model that registered its handles removes them; they point into this object and must
    // not outlive it.
    if (!m_listening) return;
    ServerTool* server = ServerTool::getInstance();
    server->removeMsg(kLeaveBack, m_leaveBack);
    server->removeMsg(kReliveBack, m_reliveBack);
    server->removeMsg(kRaidStart, m_restart);
}

void FailureModel::inited() {
    if (m_listening) return;
    m_listening = true;
    ServerTool* server = ServerTool::getInstance();
    server->listenMsg(kLeaveBack, m_leaveBack);
    server->listenMsg(kReliveBack, m_reliveBack);
    server->listenMsg(kRaidStart, m_restart);
}

FailureController* FailureModel::getController() const { return static_cast<FailureController*>(m_controller); }

// Leaving normally takes two steps: the request goes out here, and the battle ends only when the
// answer reaches leaveForMainCity. A team copy whose screen is marked to leave directly skips the
// server, ends the battle at once and returns to the town remembered from before the raid.
void FailureModel::onMainCityCall() {
    CommonRequest request;
    if (!inTeamCopy()) {
        ServerTool::getInstance()->send(kLeave, request);
        return;
    }
    auto* screen = static_cast<FailureMediator*>(m_mediator);
    if (screen && screen->isLeaveDirect()) {
        // Releases this screen with every other battle screen: nothing of it is used after.
        BattleManager::getInstance()->exitBattle();
        PlayerMyself* player = me();
        player->setSceneId(static_cast<uint32_t>(player->getTownIdBeforeTeamRaid()));
        GameSceneManage::getInstance()->goToScene(SCENE_TOWER, false);
        return;
    }
    ServerTool::getInstance()->send(kLeaveRoom, request);
}

void FailureModel::onReliveCall(int kind) {
    FailureController* controller = getController();
    // Only gold relives are recorded. The balance is read before the request goes out, so it still
    // includes the price.
    if (kind == kGoldKind && controller) {
        VAzoChannel::instance()->lostCoin("RAID_FAILURE", "GOLD", std::to_string(controller->goldPrice()),
                                          std::to_string(me()->getGold()), std::to_string(mapId()));
    }
    ReliveRequest request;
    request.set_type(static_cast<uint32_t>(kind));
    m_reliveOut.send(kRelive, request);
}

void FailureModel::onMainCityBack(TEvent* event) { leaveForMainCity(event); }

void FailureModel::onReliveBack(TEvent* event) {
    const auto* answer = event ? static_cast<const ReliveAnswer*>(event->data) : nullptr;
    if (!answer) return;
    // Released ahead of the result checks, so a refusal frees the pending request just as a
    // success does.
    m_reliveOut.release();
    if (!getController()) return;
    // This refusal has its own notice on the screen; the other non-zero results go to the general
    // error output. In both cases the screen stays open.
    if (answer->result() == kNoReliveAllowed) {
        getController()->showWarningDialog(351);
        return;
    }
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    getController()->relive(const_cast<ReliveAnswer*>(answer));
}

void FailureModel::onRestartBack(TEvent*) { BattleManager::getInstance()->restartBattle(); }

// Shared end of a battle after a leave answer. A missing or refused answer returns before anything
// is changed, so the battle stays as it is.
void leaveForMainCity(TEvent* event, bool clearHeroChallenge) {
    const auto* answer = event ? static_cast<const RaidLeaveAnswer*>(event->data) : nullptr;
    if (!answer) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // The position and scene are used after exitBattle, so they come from a local copy that does
    // not depend on the event or its data surviving that call.
    const RaidLeaveAnswer copy = *answer;
    PlayerMyself* player = me();
    if (clearHeroChallenge) player->m_heroChallengeOpen = false;
    // Releases every battle screen, the caller's own included; a second call is harmless.
    BattleManager::getInstance()->exitBattle();
    player->setPosX(static_cast<float>(copy.posx()));
    player->setPosY(static_cast<float>(copy.posy()));
    // Position and scene id are set before goToScene, so the switch already finds the new values.
    player->setSceneId(copy.sceneid());
    GameSceneManage::getInstance()->goToScene(SCENE_TOWER, false);
}

// ---- controller ----

FailureController::~FailureController() {
    TMessage::getInstance()->removeMsg(kShow, m_show);
    // The frame callback captures this controller and must not fire once it is gone.
    EnterFrameManager::releaseCall(m_call);
    m_call = nullptr;
}

void FailureController::initModle() { m_modle = new FailureModel(); }

FailureMediator* FailureController::getMediator() const { return static_cast<FailureMediator*>(m_mediator); }

void FailureController::inited() {
    GUILayer* layer = getMediator()->getView();
    layer->setTouchMode(1);
    layer->setTouchEnabled(true);
    TMessage::getInstance()->listenMsg(kShow, m_show);
    TEventDispathcher* d = layer->getDispatcher();
    d->addEventListener("onCancelClick", m_back);
    d->addEventListener("onReliveClick", m_diamond);
    d->addEventListener("onCoinClick", m_gold);
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/Failure.plist");
    // The call is only prepared here. onShow starts it, so no time runs while the screen is still
    // hidden.
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { timeUpdate(dt); };
}

// Row 49 holds gold price, diamond price and allowed relives in that order, and row 48 the
// countdown. With 3 allowed and 1 used, 2 are left. A missing row reads as 0, so a missing row 48
// makes the countdown run out on the first tick.
void FailureController::readTeamCopyPrices() {
    m_goldPrice = formulaValue(49, 0);
    m_diamondPrice = formulaValue(49, 1);
    m_relivesLeft = formulaValue(49, 2) - m_used;
    m_countDown = formulaValue(48, 0);
}

void FailureController::readPricesForUsed() {
    // Rows start at 1 and the tenth serves all higher counts: 0 used reads row 1, 4 used row 5, 12
    // used row 10. If the row is missing, the previous prices stay.
    const int row = std::min(m_used, 9) + 1;
    if (const tagVIPResetSet* prices = GameConfigData::getInstance()->m_VIPResetSet.getDataById(row)) {
        m_diamondPrice = prices->relivePrice;
        m_goldPrice = prices->reliveValue;
    }
}

void FailureController::onShow(TEvent*) {
    const tagMapSet* map = stage_rules::currentMap();
    // An arena defeat, or a map without a record, leaves the screen hidden and the player's fail
    // flag untouched.
    if (!map || map->type == kArena) return;
    FailureMediator* screen = getMediator();
    VAzoChannel::instance()->levelFaild(std::to_string(map->id), "DEAD");
    screen->setVisible(true);
    me()->setRaidFail(true);
    // Stages tied to this kind of activity offer no relive. Returning here also skips starting the
    // frame call, so the screen waits for the player instead of leaving by itself.
    if (GameConfigData::getInstance()->findActivityByRaidId(map->id) == 1) {
        setShown(screen->node("reliveNode"), false);
        setShown(screen->node("coin"), false);
        if (cocos2d::Node* back = screen->node("backCityNode")) back->setPosition(cocos2d::Vec2(0, -130));
        return;
    }
    if (map->type == kTeamCopy) {
        if (auto* text = dynamic_cast<cocos2d::Sprite*>(screen->node("botText")))
            text->setSpriteFrame(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("Defeated3.png"));
        readTeamCopyPrices();
    } else {
        m_used = std::min(m_used, 9);
        // With 2 used and an allowance of 5, this reads row 3 and leaves 3 relives.
        if (GameConfigData::getInstance()->m_VIPResetSet.getDataById(m_used + 1)) {
            readPricesForUsed();
            m_relivesLeft = vipAllowance() - m_used;
        }
        m_countDown = 6;
    }
    setText(screen->node("number"), m_diamondPrice);
    setText(screen->node("coin_num"), m_goldPrice);
    setValue(m_countDown);
    // The time stamp has to be fresh before the call starts; with an old one the first tick would
    // take off a second immediately.
    m_lastStepMs = nowMs();
    m_call->start();
}

// Draws the last two decimal digits as pictures: 37 shows 3 and 7, 6 shows only the units, and 123
// would show 23.
void FailureController::setValue(int value) {
    cocos2d::Node* parent = getMediator()->node("timenode");
    if (!parent) return;
    auto frame = [](int digit) {
        return cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("Hit" + std::to_string(digit) + ".png");
    };
    const int tens = (value / 10) % 10;
    const int units = value % 10;
    // The two sprites are created on first use and then reused, so later ticks only swap their
    // frames. The parent node keeps them alive.
    if (!m_tens) {
        m_tens = cocos2d::Sprite::create();
        m_units = cocos2d::Sprite::create();
        for (cocos2d::Sprite* s : {m_tens, m_units}) {
            s->setScale(0.7f);
            parent->addChild(s);
        }
    }
    // A sheet without the digit leaves the sprite as it was.
    if (cocos2d::SpriteFrame* f = frame(tens)) m_tens->setSpriteFrame(f);
    if (cocos2d::SpriteFrame* f = frame(units)) m_units->setSpriteFrame(f);
    m_units->setPosition(cocos2d::Vec2(0, 0));
    if (value < 10) {
        m_tens->setVisible(false);
    } else {
        m_tens->setVisible(true);
        m_tens->setPosition(cocos2d::Vec2(-45, 0));
    }
}

void FailureController::pauseCountDown() {
    if (m_call) m_call->pause();
}

// Counts by the server clock instead of adding up frame times. A step needs more than 1000 ms and
// each call takes at most one, so a stall of five seconds moves the count from 6 to 5, not to 1.
void FailureController::timeUpdate(float) {
    const int64_t now = nowMs();
    if (now - m_lastStepMs > 1000 && m_countDown > 0) {
        --m_countDown;
        m_lastStepMs = now;
        setValue(m_countDown);
    }
    if (m_countDown != 0) return;
    // Paused before acting, because the count stays at 0 and every further frame would send the
    // request again.
    m_call->pause();
    if (inTeamCopy()) {
        ReliveRequest request;
        request.set_type(kGoldKind);
        // Marks the request as one made by the countdown and not by a click. It goes out directly,
        // without the dialog and the checks in tryRelive.
        request.set_autorelive(1);
        ServerTool::getInstance()->send(FailureModel::kRelive, request);
        return;
    }
    // Must stay the last statement: a direct leave releases this screen and its controller.
    getModel()->onMainCityCall();
}

void FailureController::tryRelive(int kind, int price, unsigned int held, int shortText, int confirmText) {
    // Stored first, because the dialog's price and the later request both depend on it.
    m_reliveKind = kind;
    if (m_relivesLeft <= 0) {
        ResetManager::getInstance()->initVipTips(2, getMediator()->getTarget());
        return;
    }
    // Holding exactly the price is enough. A negative price is raised to 0 first, since -1 as
    // unsigned would be 4294967295 and refuse everyone.
    if (held < static_cast<unsigned int>(std::max(price, 0))) {
        showWarningDialog(shortText);
        return;
    }
    showWarningDialog(confirmText);
    // Only the confirm dialog stops the clock, so time cannot run out while the player decides.
    // The notices for too little money leave it running.
    pauseCountDown();
}

void FailureController::onReliveClick(TEvent*) { tryRelive(kDiamondKind, m_diamondPrice, me()->getDiamond(), 183, 202); }

void FailureController::onGoldReliveClick(TEvent*) { tryRelive(kGoldKind, m_goldPrice, me()->getGold(), 271, 270); }

// Three texts are passing notices and two are questions with a price. An id in neither test is
// dropped silently, so a new text has to be added to one of them.
void FailureController::showWarningDialog(int textId) {
    if (textId == 183 || textId == 271 || textId == 351) {
        CommonTipsManage::getInstance()->playAnimTipsText(textId);
        return;
    }
    if (textId != 202 && textId != 270) return;
    auto* dialog = static_cast<CommonTipsWindowMediator*>(BattleMediatorManager::getInstance()->getMediator(kDialog, true));
    if (!dialog) return;
    // A dialog that already has a target keeps it; registering gives a new one the same parent as
    // this screen.
    if (!dialog->getTarget()) dialog->registerTarget(getMediator()->getTarget());
    const int price = m_reliveKind == kGoldKind ? m_goldPrice : m_diamondPrice;
    const std::string text = formatTableText(stage_rules::text(textId), std::to_string(price));
    dialog->bindData("ui/PromptInterface/GUILayer1.ccbi", "desc", text.c_str(), nullptr, nullptr, "onCancelClick",
                     &m_cancel, "onCertainClick", &m_certain);
    dialog->changeBtnLabel("node", "sure");
}

void FailureController::onCertainClick(TEvent*) {
    BattleMediatorManager::getInstance()->releaseMediator(kDialog);
    getModel()->onReliveCall(m_reliveKind);
}

void FailureController::onCancelClick(TEvent* event) {
    BattleMediatorManager::getInstance()->releaseMediator(kDialog);
    // Declining outside a team copy means giving up the stage, so it leaves for the city. In a
    // team copy only the dialog closes.
    if (!inTeamCopy()) onReturnMainCity(event);
}

void FailureController::onReturnMainCity(TEvent*) {
    getModel()->onMainCityCall();
    // A direct leave may already have released this controller, so this line must not touch any
    // member.
    EnterTowerCallback::getInstance()->addEnterTowerCallback(&onCompetitionFightCapOpen, 0, 0);
}

void FailureController::showReliveEffect() {
    EntityManager* manager = IBattleInterface::entityManager;
    Entity* player = manager ? manager->getPlayer() : nullptr;
    if (!player || !player->m_holder) return;
    const struct {
        const char* name;
        // The effects become children of the player's holder: order -1 draws behind it, 1 in
        // front. One that cannot be created is skipped and the other still plays.
        int z;
    } effects[] = {{"role/levelUpRoot.anm", -1}, {"role/fuhuo.anm", 1}};
    for (const auto& e : effects) {
        EntityEffect* effect = manager->CreateEffectForOthers(e.name, player->m_camp);
        if (!effect || !effect->m_holder) continue;
        effect->m_layer = player->m_layer;
        player->m_holder->addChild(effect->m_holder, e.z);
    }
}

// Expects a successful ReliveAnswer, as onReliveBack has already filtered out the others.
void FailureController::relive(void* data) {
    const auto* answer = static_cast<const ReliveAnswer*>(data);
    showReliveEffect();
    m_relivesLeft = static_cast<int>(answer->lefttimes());
    me()->setRaidFail(false);
    if (inTeamCopy()) {
        readTeamCopyPrices();
    } else {
        // The used count is worked back from the server's remaining count: allowance 5 with 3 left
        // gives 2 used. The player record gets the full figure before the cap, so 11 used is
        // stored there as 11 and kept here as 9, the highest count with a price row of its own.
        m_used = vipAllowance() - m_relivesLeft;
        me()->setReliveTimes(m_used);
        m_used = std::min(m_used, 9);
        readPricesForUsed();
        setText(getMediator()->node("number"), m_diamondPrice);
    }
    // Sent while this screen still exists, so listeners run before the release.
    TMessage::getInstance()->sendMsg(kRelived);
    // This screen goes with the release: nothing of it is used after.
    BattleMediatorManager::getInstance()->releaseMediator(FailureMediator::kScreen);
}

// ---- mediator ----

FailureMediator::FailureMediator() : LayoutMediator(Leave::Purge) {}

void FailureMediator::initContorler() { m_controller = new FailureController(); }

void FailureMediator::inited() {
    if (m_view) m_view->purge();
    loadLayout("ui/Failure/Failure.ccbi", "GUILayer");
    // The layout is loaded hidden and appears on the show message or through setReliveDataDisable.
    setVisible(false);
}

void FailureMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

// Turns the screen into a plain defeat notice with only the way back, centred horizontally at its
// old height. The countdown is paused as well, or it would still leave or relive with its digits
// hidden.
void FailureMediator::setReliveDataDisable() {
    setVisible(true);
    for (const char* name : {"reliveNode", "coin", "botText", "timenode"}) setShown(node(name), false);
    if (cocos2d::Node* back = node("backCityNode")) back->setPositionX(0);
    if (controller()) controller()->pauseCountDown();
}

}  // namespace fightNS
