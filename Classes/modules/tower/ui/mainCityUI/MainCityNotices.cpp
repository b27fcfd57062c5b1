/*
 * Turns pushed messages into what the main city shows: dialogs for a lost link and for buying
 * stamina, the diamond rain, red packets, the network icon, the level gift, and the following pet.
 * The constructor registers the listeners on TMessage and ServerTool, and the destructor removes
 * the same set. Handlers check the event payload where they read one and look layout nodes up by
 * name on each call, so a missing node just skips the update. Two flags carry state between calls:
 * one keeps a second reconnect dialog from opening, the other holds back the team requests until
 * the link is logged in again. A purchase lock is held from the stamina purchase until its answer
 * arrives.
 */
#include "modules/tower/ui/mainCityUI/MainCityNotices.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "BossRaidInfoRequest.pb.h"
#include "BossSummonRaidOpenNotify.pb.h"
#include "CommonRequest.pb.h"
#include "BrainGroup.h"
#include "EntityHeaderNode.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "PlayerAttrByIdRequest.pb.h"
#include "RechargeRewardListAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "core/GameSceneManage.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "game/AutoLoginManager.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/HongBaoDataManage.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/active/HongBaoMVC.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/TownAccess.h"
#include "modules/common/NodeHelpers.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/loginUI/ConnectLoadingController.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityPanel.h"
#include "modules/tower/ui/mainCityUI/MainCityUIModle.h"
#include "modules/tower/ui/mainCityUI/MainCityUnlockAni.h"

namespace fightNS {
namespace {

constexpr const char* kLogTag = "cocos2d-x debug info";
// Ids heard on the local TMessage bus. The ids in the next row that are listened to arrive through
// ServerTool instead, so an id must be added and removed on the bus it belongs to.
constexpr int kLost = 906, kPackets = 925, kTitleEnded = 932, kNetwork = 365, kInvite = 377, kRelogged = 308;
constexpr int kElsewhere = 410, kTopUp = 403, kBossOpened = 698, kRain = 780, kStaminaBought = 197;
// kAttrs is the id of the request message and kTitleAttr the attribute asked for inside it; the
// two are equal in number but independent of each other.
constexpr int kBossInfo = 601, kAttrs = 47, kTitleAttr = 47, kTitleEndedText = 507;
// Sent on TMessage by reconnectCertain; this class does not listen to it.
constexpr int kReconnect = 7;
constexpr int kStaminaTick = 331, kLevelGiftCount = 368, kLevelGift = 922, kPetChange = 381;
// Requests without fields of their own, sent together by onBackToTown after a reconnect.
constexpr int kTeamLeave = 678, kTeamRooms = 662, kTeamRecords = 676;
// Both are 0 but belong to different managers: kTeamRoom to CommonMediatorManager, kAccountLogin
// to LoginMediatorManager.
constexpr unsigned kTeamRoom = 0, kAccountLogin = 0;
constexpr int kScreenLayerTag = 0xFFFF;
constexpr int kDialogZ = 25;

GameServerData* hub() { return GameServerData::getInstance(); }

// Text of a table row, or an empty string when the row is missing, so callers can use the result
// without a check.
std::string chinese(int id) {
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(id);
    return row ? fieldText(row->text) : std::string();
}

cocos2d::Node* runningScene() { return cocos2d::Director::getInstance()->getRunningScene(); }

constexpr int kResetsLeftText = 42, kResetPriceText = 43;

// The diamonds the next stamina reset of today costs; 0 without its row.
int nextStaminaResetPrice() {
    // Rows are numbered from 1 by the reset about to be bought: with 2 resets used today, the
    // price comes from row 3.
    const int ordinal = static_cast<int>(me()->getStrengthResetTime()) + 1;
    const tagVIPResetSet* row = GameConfigData::getInstance()->m_VIPResetSet.getDataById(ordinal);
    return row != nullptr ? row->staminaPrice : 0;
}

}  // namespace

// The three pointers are borrowed, not owned. The layer, the target and the boss record must
// outlive this object; the rain node found on the layer is touched again in the destructor.
MainCityNotices::MainCityNotices(GUILayer* mainLayer, cocos2d::Node* target, CallBossData* calledBoss)
    : m_main(mainLayer), m_target(target), m_calledBoss(calledBoss) {
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kLost, m_lost);
    bus->listenMsg(kPackets, m_packets);
    bus->listenMsg(kTitleEnded, m_title);
    bus->listenMsg(kNetwork, m_network);
    bus->listenMsg(kInvite, m_invite);
    bus->listenMsg(kRelogged, m_relogged);
    bus->listenMsg(kStaminaTick, m_stamina);
    bus->listenMsg(kLevelGiftCount, m_levelGifts);
    bus->listenMsg(kLevelGift, m_levelGift);
    bus->listenMsg(kPetChange, m_petChange);
    ServerTool* tool = ServerTool::getInstance();
    tool->listenMsg(kElsewhere, m_elsewhere);
    tool->listenMsg(kTopUp, m_topUp);
    tool->listenMsg(kBossOpened, m_boss);
    tool->listenMsg(kRain, m_rainNotice);
    tool->listenMsg(kStaminaBought, m_staminaBought);
    // A missing layer or node leaves m_rain null, and every later use checks for that.
    m_rain = m_main != nullptr ? dynamic_cast<GUINode*>(m_main->getRegisterNodeByName("diamondRain")) : nullptr;
    // The rain is a layout of its own, so the end of its sequence reaches its own dispatcher.
    if (m_rain != nullptr) m_rain->loadCCBI("ui/MainInterface/DiamondRain.ccbi", "DiamondRain");
    if (m_rain != nullptr && m_rain->getDispatcher() != nullptr)
        m_rain->getDispatcher()->addEventListener(kGUIAnimationCompleted, m_rainEnd);
    // Packets may already be queued before the listener for 925 exists, so the queue is looked at
    // once here.
    CheckIsHaveHongBao();
}

// Mirrors the constructor: a listener added there must be removed here under the same id and on
// the same bus, or the bus keeps a listener that belongs to a destroyed object.
MainCityNotices::~MainCityNotices() {
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kLost, m_lost);
    bus->removeMsg(kPackets, m_packets);
    bus->removeMsg(kTitleEnded, m_title);
    bus->removeMsg(kNetwork, m_network);
    bus->removeMsg(kInvite, m_invite);
    bus->removeMsg(kRelogged, m_relogged);
    bus->removeMsg(kStaminaTick, m_stamina);
    bus->removeMsg(kLevelGiftCount, m_levelGifts);
    bus->removeMsg(kLevelGift, m_levelGift);
    bus->removeMsg(kPetChange, m_petChange);
    ServerTool* tool = ServerTool::getInstance();
    tool->removeMsg(kElsewhere, m_elsewhere);
    tool->removeMsg(kTopUp, m_topUp);
    tool->removeMsg(kBossOpened, m_boss);
    tool->removeMsg(kRain, m_rainNotice);
    tool->removeMsg(kStaminaBought, m_staminaBought);
    if (m_rain != nullptr && m_rain->getDispatcher() != nullptr)
        m_rain->getDispatcher()->removeEventListener(kGUIAnimationCompleted, m_rainEnd);
}

void MainCityNotices::reconnectServer(TEvent* event) {
    const int* value = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    // A payload of 0 is ignored, as is a loss reported while the player is not in town.
    if (!hub()->inTown || value == nullptr || *value == 0) return;
    // The advice decides both the text shown and whether the dialog offers to connect again;
    // kLostLinkText is only the text passed in.
    const ConnectLoadingController::RefusalAdvice advice = ConnectLoadingController::lostLinkAdvice(kLostLinkText);
    openReconnectDialog(advice.text, advice.reconnect);
    VAzoChannel::instance()->addTag("DISCONNECT", "CITY");
}

void MainCityNotices::onLoginAgain(TEvent*) {
    // While the guide runs there is no dialog: the session data is cleared and the game goes
    // straight back to login. Otherwise the player is told first, and only in town.
    if (NewBieManager::getInstance()->isAIRun()) {
        hub()->clear();
        TowerManager::exitTowerBackToLogin();
        return;
    }
    if (hub()->inTown) showWarningDialong(kElsewhereText);
}

void MainCityNotices::onNotifyUpdataTopUp(TEvent* event) {
    auto* answer = event != nullptr ? static_cast<const RechargeRewardListAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        GameDebugger::sendLog(kLogTag, 0, "%s %d: return %d", "onNotifyUpdataTopUp", 403, static_cast<int>(answer->result()));
        return;
    }
    // The offer opens only for a non-zero total with flag 0 and no such screen yet. A total of 6
    // with flag 0 opens it; the same total with flag 1 does not.
    if (answer->totalrmb() == 0 || answer->flag() != 0 || town()->getMediator(kFirstTopUpScreen, false) != nullptr) return;
    if (CMediator* offer = town()->getMediator(kFirstTopUpScreen, true)) offer->registerTarget(m_target);
}

void MainCityNotices::callBossNotify(TEvent* event) {
    auto* notice = event != nullptr ? static_cast<const BossSummonRaidOpenNotify*>(event->data) : nullptr;
    if (notice == nullptr || m_calledBoss == nullptr) return;
    // The record is filled for every boss type, before the filters below, so its readers see the
    // latest notice even when no request follows.
    m_calledBoss->bossId = notice->bossid();
    m_calledBoss->bossType = notice->bosstype();
    m_calledBoss->name = notice->name();
    if (notice->bosstype() != 2) return;
    const tagSummonBossSet* row =
        GameConfigData::getInstance()->m_SummonBossSet.getDataById(static_cast<int>(notice->bossid()));
    // The level is widened to a signed 64-bit value so that the comparison with the table's level
    // is a signed one. A player exactly at the row's level passes.
    if (row == nullptr || static_cast<int64_t>(me()->getLevel()) < row->level) return;
    BossRaidInfoRequest request;
    request.set_type(2);
    ServerTool::getInstance()->send(kBossInfo, request);
}

void MainCityNotices::onDiamondRainNotify(TEvent*) {
    // One notice gives two runs: this one, and a second started by onDiamondRainAniFinished when
    // the first ends. A notice during the second run restarts the animation and earns one more
    // repeat.
    m_rainAgain = true;
    if (m_rain != nullptr) m_rain->playAnimation("diamond_rain");
}

void MainCityNotices::onDiamondRainAniFinished(TEvent*) {
    if (!m_rainAgain) return;
    // Cleared before replaying, so the end of the repeat finds the flag down and the rain stops.
    m_rainAgain = false;
    if (m_rain != nullptr) m_rain->playAnimation("diamond_rain");
}

void MainCityNotices::CheckIsHaveHongBao(TEvent*) {
    HongBaoDataManage* packets = hub()->getHongBaoDataManage();
    // Below the required level no screen opens, and PopFirst is called once per check, not for the
    // whole queue.
    if (packets->getPackets().empty() || static_cast<int>(me()->getLevel()) < kRedPacketLevel) {
        if (!packets->getPackets().empty()) packets->PopFirst();
        return;
    }
    // An existing screen is told to update itself instead of being opened a second time.
    if (auto* screen = dynamic_cast<HongBaoMediator*>(town()->getMediator(kRedPacketScreen, false))) {
        screen->IsCanUpdate();
        return;
    }
    cocos2d::Node* holder = m_main != nullptr ? m_main->getRegisterNodeByName("hongbao") : nullptr;
    // The screen hangs on the layout's own holder when there is one, else on the general target.
    if (CMediator* screen = town()->getMediator(kRedPacketScreen, true))
        screen->registerTarget(holder != nullptr ? holder : m_target);
}

void MainCityNotices::onTempTitleHaveEnd(TEvent*) {
    CommonTipsManage::getInstance()->playAnimTipsText(kTitleEndedText);
    EntityManager* entities = IBattleInterface::entityManager;
    auto* role = entities != nullptr ? dynamic_cast<EntityMonster*>(entities->getEntityById(me()->getId())) : nullptr;
    // The title over the character's head is cleared at once, without waiting for the server; the
    // request below then asks for the attribute's current value.
    if (role != nullptr && role->getHeadNode() != nullptr) role->getHeadNode()->setTitle(0);
    PlayerAttrByIdRequest request;
    request.set_playerid(me()->getId());
    request.add_attrid(kTitleAttr);
    ServerTool::getInstance()->send(kAttrs, request);
}

void MainCityNotices::onNetworkStatus(TEvent* event) {
    const int* strength = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    auto* wifi = m_main != nullptr ? dynamic_cast<cocos2d::Sprite*>(m_main->getRegisterNodeByName("wifi")) : nullptr;
    if (strength == nullptr || wifi == nullptr) return;
    char name[32];
    // The number is padded to two digits: strength 3 gives WIFI03.png. If no frame has that name,
    // the icon keeps its present picture.
    std::snprintf(name, sizeof(name), "%s%02d.png", "WIFI", *strength);
    if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameByName(name)) wifi->setSpriteFrame(frame);
}

void MainCityNotices::onInviteNotify(TEvent*) {
    if (cocos2d::Node* marker = m_main != nullptr ? m_main->getRegisterNodeByName("zudui_node") : nullptr)
        marker->setVisible(true);
}

// The payload is the stamina value itself, and the panel's static helper draws it on the main
// layer.
void MainCityNotices::onPlayerStrengthReset(TEvent* event) {
    const int* stamina = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    if (stamina != nullptr) MainCityPanel::showStamina(m_main, *stamina);
}

void MainCityNotices::onNeedUpDateTheLevelGiftNum(TEvent*) {
    auto* label = m_main != nullptr ? dynamic_cast<cocos2d::Label*>(m_main->getRegisterNodeByName("levelReward3")) : nullptr;
    if (label == nullptr) return;
    char text[16];
    std::snprintf(text, sizeof(text), "%d", static_cast<int>(hub()->getLevelGiftItemNumManage()->getCurItemNum()));
    label->setString(text);
}

void MainCityNotices::onShowGetLevelGiftAni(TEvent* event) {
    // Besides a payload and the enabled flag, the animation needs the reward screen not to be
    // visible and the last level reward id to be at most 1.
    if (event == nullptr || event->data == nullptr || !hub()->levelGiftAniOn) return;
    CMediator* rewards = town()->getMediator(kLevelRewardScreen, false);
    if (rewards != nullptr && rewards->isVisiable()) return;
    if (hub()->getBagItems()->getLastLevelRewardId() > 1) return;
    int32_t values[2];
    // The payload must hold at least 8 bytes, read as two 32-bit values. Copying them avoids
    // relying on the alignment of the event's data.
    std::memcpy(values, event->data, sizeof(values));
    NewBieManager* guide = NewBieManager::getInstance();
    // While the guide runs, nothing plays. Both values are packed into one 64-bit entry and queued
    // on the guide, so whoever reads the entry must unpack it with the same byte layout.
    if (guide->isAIRun()) {
        uint64_t held = 0;
        std::memcpy(&held, values, sizeof(held));
        guide->m_levelGiftEvents.push_back(held);
        return;
    }
    // The first value and its successor select the two rewards: 10 looks up the equipment for 10
    // and for 11. The second value is not used here.
    addLevelGiftAni(MainCityPanel::getTheLeveRewardEquipId(values[0]),
                    MainCityPanel::getTheLeveRewardEquipId(values[0] + 1));
}

// The old pet's entity is freed before the new one is made, so two pets never follow at once. A
// pet id of 0 means none is chosen, and the method ends after the removal.
void MainCityNotices::onPetChangeNotify(TEvent*) {
    PlayerMyself* player = me();
    EntityManager* entities = IBattleInterface::entityManager;
    if (player->m_petEntityId != 0 && entities != nullptr) {
        if (Entity* pet = entities->getEntityById(player->m_petEntityId)) entities->freeEnity(pet);
        // The record must not name the freed entity while no new pet stands.
        player->m_petEntityId = 0;
    }
    if (player->getPet() == 0) return;
    const tagPetSet* row = GameConfigData::getInstance()->m_PetSet.getDataById(static_cast<int>(player->getPet()));
    if (row == nullptr) {
        GameDebugger::sendLog(kLogTag, 0, "pet %u has no row; no pet follows", player->getPet());
        return;
    }
    if (BrainGroup* brains = IBattleInterface::brainGroup) brains->createPetEntity(row->monsterId, player);
}

// Routes a text id to its dialog: the three stamina texts go to the common dialog, the two link
// texts to the reconnect dialog, and other ids show nothing.
void MainCityNotices::showWarningDialong(int textId) {
    if (textId == kTooFewDiamondsText || textId == kNoResetsText || textId == kStaminaOfferText) {
        showStaminaDialog(textId);
        return;
    }
    if (textId != kLostLinkText && textId != kElsewhereText) return;
    openReconnectDialog(textId);
}

// The one reconnect dialog: back to the login screens, or (where `reconnect` allows) connect again.
void MainCityNotices::openReconnectDialog(int textId, bool reconnect) {
    // A dropped link can be reported repeatedly; while the flag is up, further calls leave the
    // first dialog and its text alone. Either answer, reconnectCertain or onLogOutClick, lowers
    // it.
    if (m_reconnectDialog) return;
    m_reconnectDialog = true;
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kReconnectDialog, true));
    if (dialog == nullptr) return;
    // Hung on the running scene rather than on m_target, unlike the stamina dialog.
    if (dialog->getTarget() == nullptr) dialog->registerTarget(runningScene());
    const std::string text = chinese(textId);
    dialog->bindData("ui/PromptInterface/GUILayer1.ccbi", "desc", text.c_str(), nullptr, nullptr, "onCancelClick",
                     &m_cancel, "onCertainClick", &m_certain);
    dialog->setReconnectBtnLabel(reconnect);
    if (dialog->getView() != nullptr) dialog->getView()->setLocalZOrder(kDialogZ);
}

void MainCityNotices::showStaminaDialog(int textId) {
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kCommonDialog, true));
    if (dialog == nullptr) return;
    if (dialog->getTarget() == nullptr) dialog->registerTarget(m_target);
    const std::string text = chinese(textId);
    // The refusal texts use the one-button layout. Its onCertainClick selector is given
    // m_closeDialog, not m_buyStamina, so confirming a refusal does not start a purchase.
    if (textId != kStaminaOfferText) {
        dialog->bindData("ui/PromptInterface/GUILayer2.ccbi", "desc", text.c_str(), nullptr, nullptr, "onCertainClick",
                         &m_closeDialog, nullptr, nullptr);
        return;
    }
    // The texts go in as arguments: table texts are never formats.
    char resetsLine[192], priceLine[192];
    // strengthResetTime is the number of resets left, while nextStaminaResetPrice works from the
    // number already used. snprintf cuts a line that exceeds the buffer.
    std::snprintf(resetsLine, sizeof(resetsLine), "%s %d", chinese(kResetsLeftText).c_str(), strengthResetTime);
    std::snprintf(priceLine, sizeof(priceLine), "%s %d", chinese(kResetPriceText).c_str(), nextStaminaResetPrice());
    dialog->bindData9(text.c_str(), resetsLine, priceLine, &m_buyStamina, &m_closeDialog);
}

// Hides the offer, then checks in order: a purchase still waiting for its answer, no resets left,
// too few diamonds. Holding exactly the price is enough: at a price of 50, 49 is refused and 50
// goes through.
void MainCityNotices::onCertainClick(TEvent*) {
    onCancelClick();
    if (m_staminaBuy.locked()) return;
    if (strengthResetTime < 1) {
        showWarningDialong(kNoResetsText);
        return;
    }
    if (static_cast<int64_t>(me()->getDiamond()) < nextStaminaResetPrice()) {
        showWarningDialong(kTooFewDiamondsText);
        return;
    }
    // The lock is handed to the purchase call; onStaminaBought releases it.
    MainCityUIModle::onPropBuyCall(m_staminaBuy, 1);
}

// The new stamina comes with the player's attributes; the answer only ends the purchase.
void MainCityNotices::onStaminaBought(TEvent* event) {
    if (event != nullptr && event->data != nullptr) m_staminaBuy.release();
}

void MainCityNotices::onCancelClick(TEvent*) {
    // Looks the dialog up without creating it, so the call does nothing when none exists. It only
    // hides the dialog, which stays with its manager.
    if (auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kCommonDialog, false)))
        dialog->setVisible(false);
}

void MainCityNotices::reconnectCertain(TEvent*) {
    // Lowered first, so that a link lost again during this attempt can open a new dialog.
    m_reconnectDialog = false;
    town()->releaseMediator(kReconnectDialog);
    // Sent once the new link has logged in again (308): the login gate drops them before.
    m_teamRequestsDue = true;
    CommonMediatorManager::getInstance()->releaseMediator(kTeamRoom);
    if (town()->getMediator(kConnectingScreen, false) == nullptr) {
        cocos2d::Node* holder = m_main != nullptr ? m_main->getRegisterNodeByName("connectNode") : nullptr;
        if (CMediator* connecting = town()->getMediator(kConnectingScreen, true))
            connecting->registerTarget(holder != nullptr ? holder : m_target);
    }
    // The raid id to restore is zeroed before message 7 goes out, so listeners to that message
    // already find it cleared.
    AutoLoginManager::getInstance()->setRestoreRaidId(0);
    TMessage::getInstance()->sendMsg(kReconnect);
}

void MainCityNotices::onBackToTown(TEvent*) {
    if (!m_teamRequestsDue) return;
    // Cleared before sending, so a later login without a new reconnect sends nothing.
    m_teamRequestsDue = false;
    for (int id : {kTeamLeave, kTeamRooms, kTeamRecords}) {
        CommonRequest request;
        ServerTool::getInstance()->send(id, request);
    }
}

// The other answer to the reconnect dialog: it drops the session data, leaves the tower for login,
// and puts up the account screen unless one already exists.
void MainCityNotices::onLogOutClick(TEvent*) {
    m_reconnectDialog = false;
    hub()->clear();
    TowerManager::exitTowerBackToLogin();
    LoginMediatorManager* login = LoginMediatorManager::getInstance();
    if (login->getMediator(kAccountLogin, false) != nullptr) return;
    // The director runs the login scene only from the next frame on; the screen goes on the
    // layer of the scene the city leaves for, not on the city scene that is being emptied.
    cocos2d::Node* scene = GameSceneManage::getInstance()->getCurrentScene();
    // The running scene is only the fallback for when the scene manager has no current scene.
    if (scene == nullptr) scene = runningScene();
    cocos2d::Node* layer = scene != nullptr ? scene->getChildByTag(kScreenLayerTag) : nullptr;
    if (CMediator* screen = login->getMediator(kAccountLogin, true)) screen->registerTarget(layer);
}

}  // namespace fightNS
