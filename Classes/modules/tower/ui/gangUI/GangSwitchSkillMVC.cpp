/*
 * Shows the guild skill switch and sends the player's choice. The fill message reaches the model,
 * which writes both skills and the free count into the mediator's view and keeps the skill id. The
 * controller reads that id back when the player confirms: with free switches left it sends the
 * skill at once, else it opens a paid confirmation whose answers return through two event handles.
 * The free count, the price and the contribution are read from the guild manager at each use, so
 * no copy kept here can go stale.
 */
#include "modules/tower/ui/gangUI/GangSwitchSkillMVC.h"

#include <cstdio>

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangManager.h"

namespace fightNS {
namespace {

constexpr int kMsgFill = 1531;
constexpr int kTextPrice = 409, kTextContribution = 239;
constexpr unsigned kMainScreen = 102, kDialog = 42;

GangManager* hub() { return GangManager::getInstance(); }

// A missing member record counts as no free switches, so the confirm then takes the paid path.
uint32_t freeSwitches() {
    const GangMemberInfo* own = hub()->getMyselfGangMemberInfo();
    return own != nullptr ? own->freeSetSkillTimes : 0;
}

// Without a config the price falls back to 100, the same figure GangSystemConfig starts with.
uint32_t switchPrice() { return hub()->getConfig() != nullptr ? hub()->getConfig()->switchSkillCost : 100; }

// Closes the switch, then its confirmation; the controller asking goes with the switch.
void closeSwitch() {
    // Callers make this their last step, since the first release can end the controller whose
    // handler is still running. The manager is held in a local, so the second release needs
    // nothing from that controller.
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    town->releaseMediator(GangSwitchSkillMediator::kScreen);
    town->releaseMediator(kDialog);
}

}  // namespace

GangSwitchSkillMediator::GangSwitchSkillMediator() : LayoutMediator(Leave::PurgeEffect) {}

void GangSwitchSkillMediator::initContorler() { m_controller = new GangSwitchSkillControllor(); }

void GangSwitchSkillMediator::inited() {
    loadLayout("ui/Guild/GuildLayer3.ccbi", "GUILayer");
    m_close = node("close");
    cocos2d::Sprite** sides[2] = {&m_left, &m_right};
    // Each picture is a new sprite placed at its frame's position under the same parent, so it
    // shares the frame's coordinate space. A side whose frame is missing or has no parent is
    // skipped and its member stays null, which setSkill allows for.
    for (int side = 0; side < 2; ++side) {
        cocos2d::Node* frame = node(side == 0 ? "iconFrame1" : "iconFrame2");
        if (frame == nullptr || frame->getParent() == nullptr) continue;
        cocos2d::Sprite* picture = cocos2d::Sprite::create();
        picture->setPosition(frame->getPosition());
        frame->getParent()->addChild(picture);
        *sides[side] = picture;
    }
}

bool GangSwitchSkillMediator::isVisiable() { return shownWithAncestors(m_view); }

// Side 0 is the left skill and any other value the right. The name and level are written before
// the picture is checked, so they appear even when that side has no sprite. An unknown frame name
// leaves the earlier picture in place.
void GangSwitchSkillMediator::setSkill(int side, const std::string& name, unsigned level, const std::string& frame) {
    setLabelText(labelNamed(m_view, side == 0 ? "name1" : "name2"), name);
    char text[32] = {};
    // Level 12 gives "Lv.12". The longest 32-bit level needs 3 + 10 characters and the terminator,
    // well within the 32 bytes.
    std::snprintf(text, sizeof text, "Lv.%u", level);
    setLabelText(labelNamed(m_view, side == 0 ? "lv1" : "lv2"), text);
    cocos2d::Sprite* picture = side == 0 ? m_left : m_right;
    if (picture == nullptr) return;
    if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(frame.c_str())) picture->setSpriteFrame(f);
}

void GangSwitchSkillMediator::setSkillLeft(const std::string& name, unsigned level, const std::string& frame) {
    setSkill(0, name, level, frame);
}
void GangSwitchSkillMediator::setSkillRight(const std::string& name, unsigned level, const std::string& frame) {
    setSkill(1, name, level, frame);
}

void GangSwitchSkillMediator::setRemainTimes(unsigned times) {
    char text[16] = {};
    std::snprintf(text, sizeof text, "%u", times);
    setLabelText(labelNamed(m_view, "label4"), text);
}

void GangSwitchSkillControllor::initModle() { m_modle = new GangSwitchSkillModel(); }

void GangSwitchSkillControllor::inited() {
    using C = GangSwitchSkillControllor;
    // Needs m_mediator set and its view loaded, as both are used here. "onCertainClick" is the
    // selector name the layout uses for its confirm button.
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegan, &C::onTouchEnded, {{"onCertainClick", &C::onConfirmClicked}});
}

void GangSwitchSkillControllor::onTouchBegan(TEvent* event) { m_closeArea.began(screen()->getCloseButton(), event); }

// Closes only if m_closeArea accepts the end of a touch whose beginning it was also given. The
// release comes last because the controller goes with the screen.
void GangSwitchSkillControllor::onTouchEnded(TEvent* event) {
    if (m_closeArea.ended(screen()->getCloseButton(), event))
        TowerMediatorManager::getInstance()->releaseMediator(GangSwitchSkillMediator::kScreen);
}

void GangSwitchSkillControllor::onConfirmClicked(TEvent*) {
    // Copied to a local first, so the free path has the id in hand before the screen is released.
    const uint32_t skill = static_cast<GangSwitchSkillModel*>(m_modle)->getSkillId();
    if (freeSwitches() != 0) {
        hub()->sendUseSkill(skill);
        TowerMediatorManager::getInstance()->releaseMediator(GangSwitchSkillMediator::kScreen);
        return;
    }
    // The confirmation is given the main screen's node as its target, or null when that screen is
    // not found. This screen stays open behind it until one of the two answers arrives.
    CMediator* main = TowerMediatorManager::getInstance()->getMediator(kMainScreen, false);
    auto* target = main != nullptr ? static_cast<cocos2d::Node*>(main->getTarget()) : nullptr;
    m_confirm.open(formatTableText(tableText(kTextPrice).c_str(), std::to_string(switchPrice())), target, &m_sure, &m_cancel);
}

void GangSwitchSkillControllor::onRecruitSure(TEvent*) {
    const GangInfo* gang = hub()->getCurrentGang();
    // The contribution is compared when the player agrees, not when the dialog opens, so a change
    // in between counts. Having no guild counts as 0. With a price of 100, a contribution of 99
    // shows the tip and 100 sends the request.
    const uint32_t contribution = gang != nullptr ? gang->PersonalContribute : 0;
    if (contribution < switchPrice()) CommonTipsManage::getInstance()->playAnimTipsText(kTextContribution);
    else hub()->sendUseSkill(static_cast<GangSwitchSkillModel*>(m_modle)->getSkillId());
    // Both outcomes close the two screens, so a player who was short has to open the switch again.
    closeSwitch();
}

void GangSwitchSkillControllor::onRecruitCancel(TEvent*) { closeSwitch(); }

// Listening starts with the model's construction and ends in its destructor, so the handle is
// registered only while the model exists.
GangSwitchSkillModel::GangSwitchSkillModel() { TMessage::getInstance()->listenMsg(kMsgFill, m_fill); }
GangSwitchSkillModel::~GangSwitchSkillModel() { TMessage::getInstance()->removeMsg(kMsgFill, m_fill); }

void GangSwitchSkillModel::onEnter(TEvent* event) {
    // The cast is unchecked: whoever sends 1531 must pass a _GangSwitchSKillMsg as its data.
    const auto* m = event ? static_cast<const GangManager::_GangSwitchSKillMsg*>(event->data) : nullptr;
    auto* s = static_cast<GangSwitchSkillMediator*>(m_mediator);
    // Without data or a mediator the whole message is dropped and the earlier skill id stays.
    if (m == nullptr || s == nullptr) return;
    s->setSkillLeft(m->leftName, m->leftLevel, m->leftFrame);
    s->setSkillRight(m->rightName, m->rightLevel, m->rightFrame);
    s->setRemainTimes(freeSwitches());
    m_skillId = m->skillId;
}

}  // namespace fightNS
