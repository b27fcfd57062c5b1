#include "modules/tower/ui/gangUI/GangConfigMVC.h"

#include <algorithm>

#include "GuildRules.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangIconListMVC.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GangTouch.h"

namespace fightNS {
namespace {

constexpr unsigned kPanelScreen = 103, kPickerScreen = 109;
constexpr int kMsgFill = 1518, kMsgIconChosen = 1511, kMsgAccepted = 1519, kMsgPickerOpened = 1510;
constexpr int kSoundButton = 22, kSoundClose = 7;

GangManager* hub() { return GangManager::getInstance(); }

std::string iconFrame(const tagGuildIconSet* row) {
    return row ? std::string(row->icon, strnlen(row->icon, sizeof(row->icon))) : std::string();
}

}  // namespace

// ---------------------------------------------------------------- mediator

GangConfigMediator::~GangConfigMediator() {
    if (m_view != nullptr) m_view->purge();
    m_view = nullptr;
}

void GangConfigMediator::initContorler() { m_controller = new GangConfigControllor(); }

void GangConfigMediator::inited() {
    m_view.adopt(new GUILayer());
    m_view->loadCCBI("ui/Guild/GuildSetUp.ccbi", "ChatMVC", static_cast<cocos2d::Node*>(getTarget()),
                     cocos2d::Director::getInstance()->getVisibleSize());
    m_icon = m_view->getRegisterNodeByName("icon");
    m_condition = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("cond"));
    m_level = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("level"));
    m_close = m_view->getRegisterNodeByName("close");
    m_gold = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("goldNum"));
    m_diamonds = dynamic_cast<cocos2d::Label*>(m_view->getRegisterNodeByName("diamondNum"));
    m_mid = m_view->getRegisterNodeByName("mid");
}

bool GangConfigMediator::isVisiable() { return shownWithAncestors(m_view); }

void GangConfigMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

void GangConfigMediator::setIcon(const std::string& frameName) { setFrameIfAny(m_icon, frameName); }
void GangConfigMediator::setCondition(JoinGangCondEnum condition) { setLabelText(m_condition, getDescByJoinCond(condition)); }
void GangConfigMediator::setLevel(unsigned level) { setLabelText(m_level, std::to_string(level)); }
void GangConfigMediator::setGold(int gold) { setCommaLabel(m_gold, gold); }
void GangConfigMediator::setDiamond(int diamonds) { setCommaLabel(m_diamonds, diamonds); }

// ---------------------------------------------------------------- controller

void GangConfigControllor::initModle() { m_modle = new GangConfigModel(); }

void GangConfigControllor::inited() {
    GUILayer* view = screen()->getView();
    makeModalView(view);
    m_events.on(view, kGUITouchBegan, this, &GangConfigControllor::onTouchBegan);
    m_events.on(view, kGUITouchEnded, this, &GangConfigControllor::onTouchEnded);
    m_events.on(view, "onModifyClick", this, &GangConfigControllor::onModifyClick);
    m_events.on(view, "onCertainClick", this, &GangConfigControllor::onCertainClick);
    m_events.on(view, "onLeft1Click", this, &GangConfigControllor::onLeft1Click);
    m_events.on(view, "onRight1Click", this, &GangConfigControllor::onRight1Click);
    m_events.on(view, "onLeft2Click", this, &GangConfigControllor::onLeft2Click);
    m_events.on(view, "onRight2Click", this, &GangConfigControllor::onRight2Click);
    m_events.on(view, "onPlus01Click", this, &GangConfigControllor::onPlus01Click);
    m_events.on(view, "onPlus02Click", this, &GangConfigControllor::onPlus02Click);
}

void GangConfigControllor::onTouchBegan(TEvent* event) {
    cocos2d::Node* close = screen()->getCloseButton();
    if (!screen()->isVisiable() || !gangTouchInside(close, gangTouchOf(event))) return;
    close->setScale(1.1f);
    m_closePressed = true;
}

void GangConfigControllor::onTouchEnded(TEvent* event) {
    cocos2d::Node* close = screen()->getCloseButton();
    if (close != nullptr) close->setScale(1.0f);
    const bool closing = m_closePressed && gangTouchInside(close, gangTouchOf(event));
    m_closePressed = false;
    if (!closing) return;
    GameMusicTool::playEventByEnum(kSoundClose);
    screen()->setVisible(false);
}

void GangConfigControllor::onModifyClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    auto* picker = dynamic_cast<GangIconListMediator*>(TowerMediatorManager::getInstance()->getMediator(kPickerScreen, true));
    if (picker == nullptr || screen()->getMid() == nullptr) return;
    picker->registerTarget(screen()->getMid());
    TMessage::getInstance()->sendMsg(kMsgPickerOpened);
    picker->setVisible(true);
}

void GangConfigControllor::onCertainClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    static_cast<GangConfigModel*>(m_modle)->send();
}

void GangConfigControllor::onLeft1Click(TEvent*) { static_cast<GangConfigModel*>(m_modle)->stepCondition(-1); }
void GangConfigControllor::onRight1Click(TEvent*) { static_cast<GangConfigModel*>(m_modle)->stepCondition(1); }
void GangConfigControllor::onLeft2Click(TEvent*) { static_cast<GangConfigModel*>(m_modle)->stepLevel(-1); }
void GangConfigControllor::onRight2Click(TEvent*) { static_cast<GangConfigModel*>(m_modle)->stepLevel(1); }
void GangConfigControllor::onPlus01Click(TEvent*) { openRecharge(static_cast<cocos2d::Node*>(screen()->getTarget())); }
void GangConfigControllor::onPlus02Click(TEvent*) { openGoldExchange(static_cast<cocos2d::Node*>(screen()->getTarget())); }

// ---------------------------------------------------------------- model

GangConfigModel::GangConfigModel() {
    TMessage::getInstance()->listenMsg(kMsgFill, m_fill);
    TMessage::getInstance()->listenMsg(kMsgIconChosen, m_icon);
    TMessage::getInstance()->listenMsg(kMsgAccepted, m_accepted);
}

GangConfigModel::~GangConfigModel() {
    TMessage::getInstance()->removeMsg(kMsgFill, m_fill);
    TMessage::getInstance()->removeMsg(kMsgIconChosen, m_icon);
    TMessage::getInstance()->removeMsg(kMsgAccepted, m_accepted);
}

void GangConfigModel::stepCondition(int by) {
    int c = static_cast<int>(condition) + by;
    if (c < kJoinFree) c = kJoinClosed;
    if (c > kJoinClosed) c = kJoinFree;
    condition = static_cast<JoinGangCondEnum>(c);
    if (screen() != nullptr) screen()->setCondition(condition);
}

void GangConfigModel::stepLevel(int by) {
    const int64_t floor = hub()->getConfig() != nullptr ? hub()->getConfig()->minLevelLimit : 0;
    const int64_t next = std::clamp<int64_t>(static_cast<int64_t>(level) + by, floor, GangConfigMediator::kTopLevel);
    level = static_cast<uint32_t>(next);
    if (screen() != nullptr) screen()->setLevel(level);
}

void GangConfigModel::send() const { hub()->sendConfigReq(guildNeedapplyFor(condition), iconId, level); }

void GangConfigModel::onFill(TEvent*) {
    const GangInfo* gang = hub()->getCurrentGang();
    GangConfigMediator* s = screen();
    if (gang == nullptr || s == nullptr) return;
    iconId = gang->IconId;
    level = gang->LevelLimit;
    condition = gang->JoinCond;
    s->setIcon(gang->IconName);
    s->setLevel(level);
    s->setCondition(condition);
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    s->setGold(static_cast<int>(me->getGold()));
    s->setDiamond(static_cast<int>(me->getDiamond()));
}

void GangConfigModel::onIconChosen(TEvent* event) {
    const int* number = event ? static_cast<const int*>(event->data) : nullptr;
    const tagGuildIconSet* row = number ? guildIconAtNumber(*number) : nullptr;
    if (row == nullptr || screen() == nullptr) return;
    iconId = static_cast<uint32_t>(row->id);
    screen()->setIcon(iconFrame(row));
}

void GangConfigModel::onAccepted(TEvent*) {
    TowerMediatorManager::getInstance()->releaseMediator(GangConfigMediator::kScreen);  // this model goes with it
    TowerMediatorManager::getInstance()->releaseMediator(kPanelScreen);
}

}  // namespace fightNS
