/*
 * Runs the guild settings screen, where edits stay local until they are confirmed. The controller
 * turns clicks into calls on the model, which changes its own icon, condition and level and pushes
 * each change back to the mediator's widgets. Message 1518 loads these values from the current
 * guild, 1511 brings an icon from the picker, and the confirm button sends all three through
 * GangManager. Message 1519 then releases this screen and the control panel. The model listens
 * from its constructor to its destructor, so its handlers check that a mediator is attached.
 */
#include "modules/tower/ui/gangUI/GangConfigMVC.h"

#include <algorithm>

#include "GuildRules.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangIconListMVC.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {
namespace {

constexpr unsigned kPanelScreen = 103, kPickerScreen = 109;
constexpr int kMsgFill = 1518, kMsgIconChosen = 1511, kMsgAccepted = 1519, kMsgPickerOpened = 1510;
constexpr int kSoundButton = 22;
constexpr const char* kLogTag = "cocos2d-x debug info";

GangManager* hub() { return GangManager::getInstance(); }

std::string iconFrame(const tagGuildIconSet* row) {
    return row ? fieldText(row->icon) : std::string();
}

}  // namespace

// ---------------------------------------------------------------- mediator

GangConfigMediator::GangConfigMediator() : LayoutMediator(Leave::Purge) {}

void GangConfigMediator::initContorler() { m_controller = new GangConfigControllor(); }

void GangConfigMediator::inited() {
    // Must come first: the lookups below search the view that this call loads.
    loadLayout("ui/Guild/GuildSetUp.ccbi", "ChatMVC");
    m_icon = node("icon");
    m_condition = labelNamed(m_view, "cond");
    m_level = labelNamed(m_view, "level");
    m_close = node("close");
    m_gold = labelNamed(m_view, "goldNum");
    m_diamonds = labelNamed(m_view, "diamondNum");
    m_mid = node("mid");
}

bool GangConfigMediator::isVisiable() { return shownWithAncestors(m_view); }

void GangConfigMediator::setVisible(bool visible) { setScreenShown(m_view, visible); }

void GangConfigMediator::setIcon(const std::string& frameName) { setFrameIfAny(m_icon, frameName); }
void GangConfigMediator::setCondition(JoinGangCondEnum condition) { setLabelText(m_condition, getDescByJoinCond(condition)); }
void GangConfigMediator::setLevel(unsigned level) { setLabelText(m_level, std::to_string(level)); }
void GangConfigMediator::setGold(int gold) { setCommaLabel(m_gold, gold); }
void GangConfigMediator::setDiamond(int diamonds) { setCommaLabel(m_diamonds, diamonds); }
void GangConfigMediator::refreshPurse() { setPurseLabels(m_gold, m_diamonds); }

// ---------------------------------------------------------------- controller

void GangConfigControllor::initModle() { m_modle = new GangConfigModel(); }

void GangConfigControllor::inited() {
    using C = GangConfigControllor;
    // Each string is an event name paired with the method it runs. A renamed event in the layout
    // has to be renamed here too, or its button no longer reaches its handler.
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegan, &C::onTouchEnded,
                       {{"onModifyClick", &C::onModifyClick},
                        {"onCertainClick", &C::onCertainClick},
                        {"onLeft1Click", &C::onLeft1Click},
                        {"onRight1Click", &C::onRight1Click},
                        {"onLeft2Click", &C::onLeft2Click},
                        {"onRight2Click", &C::onRight2Click},
                        {"onPlus01Click", &C::onPlus01Click},
                        {"onPlus02Click", &C::onPlus02Click}});
}

// A press counts only while the screen is shown, so a touch that starts when it is hidden cannot
// begin a close.
void GangConfigControllor::onTouchBegan(TEvent* event) {
    if (screen()->isVisiable()) m_closeArea.began(screen()->getCloseButton(), event);
}

void GangConfigControllor::onTouchEnded(TEvent* event) {
    // Closing only hides the screen. The model lives on with its unsent edits and keeps listening,
    // until the next 1518 overwrites them with the guild's values.
    if (m_closeArea.ended(screen()->getCloseButton(), event)) screen()->setVisible(false);
}

void GangConfigControllor::onModifyClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    auto* picker = dynamic_cast<GangIconListMediator*>(TowerMediatorManager::getInstance()->getMediator(kPickerScreen, true));
    // Without a picker or a "mid" node to hang it on, nothing is posted or shown.
    if (picker == nullptr || screen()->getMid() == nullptr) return;
    // The picker gets its parent before 1510 goes out, so whoever handles the message finds it
    // already attached.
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
    // The handles are members of this model. Each one registered in the constructor is taken off
    // here, or the messenger would be left with a handle to a destroyed object.
    TMessage::getInstance()->removeMsg(kMsgFill, m_fill);
    TMessage::getInstance()->removeMsg(kMsgIconChosen, m_icon);
    TMessage::getInstance()->removeMsg(kMsgAccepted, m_accepted);
}

// Steps round in a circle. With the conditions 1 to 3, a step of 1 from 3 gives 4, which becomes
// 1, and a step of -1 from 1 gives 0, which becomes 3. Steps larger than one would land on an end
// and not count on past it.
void GangConfigModel::stepCondition(int by) {
    int c = static_cast<int>(condition) + by;
    if (c < kJoinFree) c = kJoinClosed;
    if (c > kJoinClosed) c = kJoinFree;
    condition = static_cast<JoinGangCondEnum>(c);
    if (screen() != nullptr) screen()->setCondition(condition);
}

void GangConfigModel::stepLevel(int by) {
    // Without a config the floor is 0, so the level can go down to zero.
    const int64_t floor = hub()->getConfig() != nullptr ? hub()->getConfig()->minLevelLimit : 0;
    if (floor > GangConfigMediator::kTopLevel) {
        // A damaged table leaves no level between its floor and the top: the level stays.
        GameDebugger::sendLog(kLogTag, 0, "stepLevel: UISet row 9 openLevel %lld is above %d, level kept",
                              static_cast<long long>(floor), static_cast<int>(GangConfigMediator::kTopLevel));
        return;
    }
    // Worked out in signed 64 bits because level is unsigned: 0 with a step of -1 gives -1, which
    // is raised to the floor, where unsigned arithmetic would wrap to 4294967295. With a floor of
    // 10, level 10 stepped down stays 10, and 100 stepped up stays 100. std::clamp needs its low
    // bound not above its high one, which the check above ensures.
    const int64_t next = std::clamp<int64_t>(static_cast<int64_t>(level) + by, floor, GangConfigMediator::kTopLevel);
    level = static_cast<uint32_t>(next);
    if (screen() != nullptr) screen()->setLevel(level);
}

// Sends the three values together and leaves the screen open; closing waits for 1519.
void GangConfigModel::send() const { hub()->sendConfigReq(guildNeedapplyFor(condition), iconId, level); }

void GangConfigModel::onFill(TEvent*) {
    const GangInfo* gang = hub()->getCurrentGang();
    GangConfigMediator* s = screen();
    // With no current guild or no mediator, the values edited so far stay as they are.
    if (gang == nullptr || s == nullptr) return;
    iconId = gang->IconId;
    level = gang->LevelLimit;
    condition = gang->JoinCond;
    s->setIcon(gang->IconName);
    s->setLevel(level);
    s->setCondition(condition);
    s->refreshPurse();
}

// The event carries a pointer to the icon's number, which is looked up to find its row. The id of
// that row is what gets stored and sent, not the number itself. A missing event, number or row
// leaves the earlier choice in place.
void GangConfigModel::onIconChosen(TEvent* event) {
    const int* number = event ? static_cast<const int*>(event->data) : nullptr;
    const tagGuildIconSet* row = number ? guildIconAtNumber(*number) : nullptr;
    if (row == nullptr || screen() == nullptr) return;
    iconId = static_cast<uint32_t>(row->id);
    screen()->setIcon(iconFrame(row));
}

void GangConfigModel::onAccepted(TEvent*) {
    TowerMediatorManager::getInstance()->releaseMediator(GangConfigMediator::kScreen);  // this model goes with it
    // Runs after this model may already be destroyed, so it uses only the singleton and a
    // constant. Touching a member from here on would read freed memory.
    TowerMediatorManager::getInstance()->releaseMediator(kPanelScreen);
}

}  // namespace fightNS
