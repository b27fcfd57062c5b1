/*
 * Lets the player challenge a pet boss in one of three modes and carries the challenge through to
 * the battle scene. setData supplies the uid, boss and action value, and the controller compares
 * that value with the cost of the chosen mode. Too little opens a purchase dialog; otherwise the
 * model sends a fight request. A granted fight leads to a raid creation request, and the start
 * notice for the same raid switches the scene. The raid id kept in the model ties these steps
 * together, and separate locks hold back repeated requests.
 */
#include "modules/tower/ui/pet/PetBattleReadyUIMediator.h"

#include <cmath>
#include <cstdio>

#include "CommonAnswer.pb.h"
#include "PetDealerFightAnswer.pb.h"
#include "PetDealerFightRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidRules.h"
#include "RaidStartNotify.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/pet/PetBossPurchase.h"
#include "modules/tower/ui/pet/PetRewardSlots.h"

namespace fightNS {
namespace {

constexpr int kTabSound = 22, kCloseSound = 7;
constexpr int kBuyText = 694, kModeText = 515;
constexpr int kRecoverRow = 61;
// These are row ids in the boss cost table, and the same number is sent to the server as the
// fight's mode.
constexpr int kModeAttack = 1, kModeCritical = 2, kModeFullPower = 3;

std::string xCount(int value) {
    char out[32];
    std::snprintf(out, sizeof out, "x%d", value);
    return out;
}

}  // namespace

// ---------------------------------------------------------------- controller

void PetBattleReadyUIController::initModle() { m_modle = new PetBattleReadyUIModel(); }

PetBattleReadyUIMediator* PetBattleReadyUIController::screen() const {
    return static_cast<PetBattleReadyUIMediator*>(m_mediator);
}

void PetBattleReadyUIController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    using C = PetBattleReadyUIController;
    m_events.on(view, "onReturnClick", this, &C::onCloseClick);
    // The button numbers run against the modes: button 3 starts mode 1 and button 1 starts mode 3.
    // The mediator numbers its labels in the same reversed way, so the two must change together.
    m_events.on(view, "onJihuo3Click", this, &C::onAttackClick);
    m_events.on(view, "onJihuo2Click", this, &C::onCriticalClick);
    m_events.on(view, "onJihuo1Click", this, &C::onFullPowerClick);
    m_events.on(view, kGUITouchBegan, this, &C::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &C::onTouchUp);
}

void PetBattleReadyUIController::onCloseClick(TEvent*) {
    GameMusicTool::playEventByEnum(kCloseSound);
    TowerMediatorManager::getInstance()->releaseMediator(PetBattleReadyUIMediator::kScreen);
}

void PetBattleReadyUIController::onAttackClick(TEvent*) { challengeBoss(kModeAttack); }
void PetBattleReadyUIController::onCriticalClick(TEvent*) { challengeBoss(kModeCritical); }
void PetBattleReadyUIController::onFullPowerClick(TEvent*) { challengeBoss(kModeFullPower); }

// Starts a challenge if the action value covers the mode's cost. A value equal to the cost is
// enough: with a cost of 5, a value of 5 sends the request and 4 opens the purchase dialog. A mode
// without a cost row does nothing beyond the sound.
void PetBattleReadyUIController::challengeBoss(int mode) {
    GameMusicTool::playEventByEnum(kTabSound);
    const tagPetBossCostSet* cost = GameConfigData::getInstance()->m_PetBossCostSet.getDataById(mode);
    auto* model = static_cast<PetBattleReadyUIModel*>(m_modle);
    if (cost == nullptr || model == nullptr) return;
    model->setRaidId(screen()->getBossId());
    if (screen()->getActionValue() < cost->actionCost) {
        showWarningDialog(kBuyText);
        return;
    }
    model->onChallengeBoss(screen()->getUid(), mode, screen()->getBossId());
}

// The dialog is given the addresses of two handlers that are members of this controller, so they
// must outlive its use of them.
void PetBattleReadyUIController::showWarningDialog(int textId) {
    showPetBossPurchaseDialog(textId, PetBossAllowance::kActionValue, static_cast<cocos2d::Node*>(getTarget()), &m_buyConfirm,
                              &m_cancel);
}

void PetBattleReadyUIController::onCertainActionValueClick(TEvent*) {
    hidePetBossDialog();
    // The purchase is made under the model's own lock, the one that onBuyBack releases when the
    // answer comes.
    if (auto* model = static_cast<PetBattleReadyUIModel*>(m_modle))
        confirmPetBossPurchase(PetBossAllowance::kActionValue, static_cast<cocos2d::Node*>(getTarget()), model->buyOut());
}

void PetBattleReadyUIController::onCancelClick(TEvent*) { hidePetBossDialog(); }

void PetBattleReadyUIController::onTouchDown(TEvent*) { m_tap = true; }

// A lift counts only after a press seen by this screen, so a finger already down when the screen
// opened triggers nothing. The flag is cleared before the touch is read, so one press serves one
// lift at most.
void PetBattleReadyUIController::onTouchUp(TEvent* event) {
    if (!m_tap) return;
    m_tap = false;
    if (cocos2d::Touch* touch = touchOfEvent(event)) checkTouchUp(touch);
}

// Finds the reward icon under the finger and opens its tips. The world position is taken as the
// icon's centre: an 80 by 80 icon at (300, 200) accepts x from 260 to 340 and y from 160 to 240,
// edges included. The first match ends the search.
void PetBattleReadyUIController::checkTouchUp(cocos2d::Touch* touch) {
    const cocos2d::Vec2 p = touch->getLocation();
    for (cocos2d::Sprite* icon : screen()->icons()) {
        // An icon without a parent is not on the screen, so it has no place to test.
        if (icon->getParent() == nullptr) continue;
        const cocos2d::Vec2 at = worldPositionOf(icon);
        const cocos2d::Size size = icon->getContentSize();
        if (std::abs(p.x - at.x) > size.width / 2 || std::abs(p.y - at.y) > size.height / 2) continue;
        showPetRewardTips(icon, screen()->getTipsHolder());
        return;
    }
}

// ---------------------------------------------------------------- mediator

PetBattleReadyUIMediator::PetBattleReadyUIMediator() : LayoutMediator(Leave::Purge) {}

void PetBattleReadyUIMediator::initContorler() { m_controller = new PetBattleReadyUIController(); }

// Touches are switched along with visibility, so a hidden screen does not react to them.
void PetBattleReadyUIMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

void PetBattleReadyUIMediator::inited() {
    loadLayout("ui/CopyActivites/Tiaozhanjiangli.ccbi", "PetBattleReadyUI");
    m_tips = cocos2d::Node::create();
    m_view->addChild(m_tips);
    const ResMapTempete<tagPetBossCostSet>& modes = GameConfigData::getInstance()->m_PetBossCostSet;
    const int n = modes.getCount();
    const std::string format = tableText(kModeText);
    char name[32];
    // The last row lands on the labels numbered 1.
    for (int i = 0; i < n; ++i) {
        const tagPetBossCostSet& row = modes.getData()[i];
        // With three rows, row 0 fills Gongxue3_1 and xiaohao3_1, and row 2 fills the pair
        // numbered 1.
        std::snprintf(name, sizeof name, "Gongxue%d_1", n - i);
        setText(node(name), formatTableText(format.c_str(), xCount(row.strength)));
        std::snprintf(name, sizeof name, "xiaohao%d_1", n - i);
        setText(node(name), xCount(row.actionCost));
    }
}

// Takes the fight's data and fills the reward slots of the boss. The layout must be loaded first,
// because the slots are looked up in it by name.
void PetBattleReadyUIMediator::setData(uint32_t uid, int bossId, int actionValue) {
    m_uid = uid;
    m_bossId = bossId;
    m_actionValue = actionValue;
    // Cleared before the early return below, so a boss without rewards leaves no icons of an
    // earlier one to be hit by checkTouchUp.
    m_icons.clear();
    GameConfigData* t = GameConfigData::getInstance();
    const tagPetBossSet* boss = t->m_PetBossSet.getDataById(bossId);
    const tagCommonRewardSet* reward = boss != nullptr ? t->m_CommonRewardSet.getDataById(boss->rewardId) : nullptr;
    // A missing boss row and a missing reward row both end here with a null reward. The uid, boss
    // and action value are already stored by then.
    if (reward == nullptr || reward->count < 1) return;
    // The count comes from the table, so it is capped at the length of the entries array to keep
    // the loop from reading past it.
    const int entries = std::min<int>(reward->count, static_cast<int>(sizeof reward->entries / sizeof reward->entries[0]));
    char name[16];
    for (int k = 1; k <= entries; ++k) {
        // Slots are numbered from 1 and entries from 0, so frame1 and icon1 show entries[0].
        const int itemId = reward->entries[k - 1].itemId;
        std::snprintf(name, sizeof name, "frame%d", k);
        auto* frame = dynamic_cast<cocos2d::Sprite*>(node(name));
        std::snprintf(name, sizeof name, "icon%d", k);
        auto* icon = dynamic_cast<cocos2d::Sprite*>(node(name));
        if (!fillPetRewardSlot(frame, icon, itemId, m_icons)) break;  // the layout holds no more slots
    }
}

// ---------------------------------------------------------------- model

PetBattleReadyUIModel::~PetBattleReadyUIModel() {
    // The handlers point at this model, so each must be unregistered before it goes. A model that
    // never ran inited has none to remove.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kFightBack, m_fightBack);
    ServerTool::getInstance()->removeMsg(kRaidStart, m_raidStart);
    ServerTool::getInstance()->removeMsg(kBought, m_bought);
    ServerTool::getInstance()->removeMsg(kRaidCreated, m_created);
}

// Each message registered here needs its matching removeMsg in the destructor.
void PetBattleReadyUIModel::inited() {
    ServerTool::getInstance()->listenMsg(kFightBack, m_fightBack);
    ServerTool::getInstance()->listenMsg(kRaidStart, m_raidStart);
    ServerTool::getInstance()->listenMsg(kBought, m_bought);
    ServerTool::getInstance()->listenMsg(kRaidCreated, m_created);
    m_listening = true;
}

// Sends the first of two requests; the raid itself is asked for in onChallengeBossBack. A tap
// while either one is pending is dropped without a message to the player.
void PetBattleReadyUIModel::onChallengeBoss(uint32_t uid, int mode, int raidId) {
    // A granted fight leads to a raid's creation: none before the last one's is answered.
    if (m_createOut.locked() || m_fightOut.locked()) return;
    m_raidId = raidId;
    PetDealerFightRequest request;
    request.set_uid(uid);
    request.set_mode(static_cast<uint32_t>(mode));
    m_fightOut.send(kFight, request);
}

void PetBattleReadyUIModel::onChallengeBossBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const PetDealerFightAnswer*>(event->data) : nullptr;
    // A raid id of 0 means that no boss has been challenged from this screen, so the answer is not
    // acted on.
    if (answer == nullptr || m_raidId == 0) return;
    // Released before the result is looked at, so a refused fight can be tried again.
    m_fightOut.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        CommonTipsManage::getInstance()->playAnimTipsText(kRefusedText);
        return;
    }
    PetManage* pets = GameServerData::getInstance()->getPetManage();
    // Mode and uid are taken from the answer, not from the request, and are stored before the raid
    // is asked for, so they are in place when its start notice arrives.
    pets->setBattleMode(static_cast<int>(answer->mode()));
    pets->setBattleUUID(static_cast<int>(answer->uid()));
    RaidCreateRequest request = makeRaidCreateRequest(static_cast<uint32_t>(m_raidId));
    request.set_playerid(0);
    m_createOut.send(kCreateRaid, request);
}

void PetBattleReadyUIModel::onRaidStartNotify(TEvent* event) {
    const auto* start = event != nullptr ? static_cast<const RaidStartNotify*>(event->data) : nullptr;
    if (start == nullptr) return;
    GameDebugger::sendLog("cocos2d-x debug info", 0, "onRaidStartNotify   raidId:%d, param raidId:%d",
                          static_cast<int>(start->raid_id()), m_raidId);
    // A notice for another raid is logged and then ignored: while this model holds raid 12, a
    // start of raid 15 does not switch the scene.
    if (m_raidId == 0 || static_cast<int>(start->raid_id()) != m_raidId) return;
    // The scene id must be set before exitTower, which releases this screen; no member may be used
    // after that call.
    GameServerData::getInstance()->getPlayerMyself()->setSceneId(static_cast<uint32_t>(m_raidId));
    // The switch releases every town screen, this one with it.
    TowerManager::getInstance()->exitTower(SCENE_BATTLE, false);
}

void PetBattleReadyUIModel::onBuyBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // The lock opens on failure as well as success, so a failed purchase can be repeated.
    m_buyOut.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // The action value is replaced, not added to: if the row says 10 and the player had 2, the
    // screen now holds 10, not 12. The next challenge is checked against this new value. A missing
    // row sets it to 0, so a mode with a positive cost opens the purchase dialog again.
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kRecoverRow);
    if (auto* screen = static_cast<PetBattleReadyUIMediator*>(m_mediator))
        screen->setActionValue(row != nullptr ? static_cast<int>(row->floatValue(3)) : 0);
}

}  // namespace fightNS
