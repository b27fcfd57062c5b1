/*
 * Runs the guild administration panel and opens the screens behind its buttons. Message 1527
 * reaches the model, which has the mediator fill in the guild's name, level and icon and work out
 * whether the player is president. That result is kept as a tag on the last button, and the
 * controller reads the tag back to choose between dissolving and leaving. The other buttons open
 * town screens through openOn(), except the buildings, which are a plain layer added to the
 * panel's target.
 */
#include "modules/tower/ui/gangUI/GangControlPanelMVC.h"

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GangScreenShow.h"
#include "modules/tower/ui/gangUI/GangUpdateLayer.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

constexpr unsigned kApplyScreen = 105, kSettingsScreen = 106, kNoticeScreen = 108;
constexpr int kMsgFill = 1527, kMsgApply = 1512, kMsgNotice = 1521, kMsgSettings = 1518,
              kMsgLeave = 1533;
constexpr int kTextDissolve = 225, kTextDissolved = 223;
constexpr int kSoundButton = 22;
// The order matters: fill() and getDissolution() take index 4 to be the dissolution button.
constexpr const char* kButtonNames[5] = {"apply", "summary", "update", "setting", "dissolution"};

GangManager* hub() { return GangManager::getInstance(); }

// Gets the screen, registers it on `target`, shows it and posts `message`.
void openOn(unsigned id, cocos2d::Node* target, int message) {
    CMediator* screen = town()->getMediator(id, true);
    if (screen == nullptr || target == nullptr) return;
    screen->registerTarget(target);
    showGangScreen(screen);
    // Posted last, since the opened screen's model must exist to hear it. The settings model, for
    // one, starts listening to 1518 in its constructor.
    TMessage::getInstance()->sendMsg(message);
}

}  // namespace

// ---------------------------------------------------------------- mediator

GangControlPanelMediator::GangControlPanelMediator() : LayoutMediator(Leave::Purge) {}

void GangControlPanelMediator::initContorler() { m_controller = new GangControlPanelControllor(); }

void GangControlPanelMediator::inited() {
    loadLayout("ui/Guild/GuildLayer1.ccbi", "GUILayer");
    GUILayer* v = m_view;
    m_name = labelNamed(v, "name");
    m_level = labelNamed(v, "lv_num");
    m_icon = v->getRegisterNodeByName("icon");
    m_frame = v->getRegisterNodeByName("frame");
    m_detach = v->getRegisterNodeByName("detachLb");
    m_leave = v->getRegisterNodeByName("quitLb");
    for (int i = 0; i < 5; ++i) {
        // The cast gives null when the node is missing or is not a button, so later uses of
        // m_buttons check first.
        m_buttons[i] = dynamic_cast<cocos2d::extension::ControlButton*>(v->getRegisterNodeByName(kButtonNames[i]));
        makeButtonGray(m_buttons[i]);
    }
    // Only the icon is set at this point; name, level and the last button's role wait for fill().
    if (const GangInfo* gang = hub()->getCurrentGang()) setFrameIfAny(m_icon, gang->IconName);
}

bool GangControlPanelMediator::isVisiable() { return shownWithAncestors(m_view); }

void GangControlPanelMediator::setVisible(bool visible) { setPopupShown(m_view, visible); }

void GangControlPanelMediator::fill() {
    const GangInfo* gang = hub()->getCurrentGang();
    if (gang == nullptr) return;
    setLabelText(m_level, std::to_string(gang->GangLevel));
    setLabelText(m_name, gang->GangName);
    setFrameIfAny(m_icon, gang->IconName);
    const GangMemberInfo* me = hub()->getMyselfGangMemberInfo();
    // A player with no member record counts as not president and is offered leaving, never
    // dissolving.
    const bool president = me != nullptr && me->office == kGuildOfficePresident;
    if (m_detach != nullptr) m_detach->setVisible(president);
    if (m_leave != nullptr) m_leave->setVisible(!president);
    // onDisClick() decides by this tag alone, so it has to change together with the two captions
    // above.
    if (m_buttons[4] != nullptr) m_buttons[4]->setTag(president ? kDissolveTag : kLeaveTag);
}

// ---------------------------------------------------------------- controller

void GangControlPanelControllor::initModle() { m_modle = new GangControlPanelModel(); }

void GangControlPanelControllor::inited() {
    using C = GangControlPanelControllor;
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegan, &C::onTouchEnded,
                       {{"onApplyClick", &C::onApplyClick},
                        {"onModifyClick", &C::onModifyClick},
                        {"onUpClick", &C::onUpClick},
                        {"onSetupClick", &C::onSetupClick},
                        {"onDisClick", &C::onDisClick}});
}

void GangControlPanelControllor::onTouchBegan(TEvent* event) { m_outside.began(screen()->getFrame(), event); }

// The same frame node is passed for the press and the release, and m_outside judges the two
// together. A close only hides the panel, so it can be shown again.
void GangControlPanelControllor::onTouchEnded(TEvent* event) {
    if (m_outside.ended(screen()->getFrame(), event)) screen()->setVisible(false);
}

void GangControlPanelControllor::onApplyClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    // Applications and settings hang on the city's node, while the notice screen below goes on the
    // node that holds this panel.
    openOn(kApplyScreen, cityTarget(), kMsgApply);
}

void GangControlPanelControllor::onModifyClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    openOn(kNoticeScreen, static_cast<cocos2d::Node*>(screen()->getTarget()), kMsgNotice);
}

void GangControlPanelControllor::onUpClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    auto* target = static_cast<cocos2d::Node*>(screen()->getTarget());
    if (target == nullptr) return;
    GangUpdateLayer* buildings = GangUpdateLayer::create();
    if (buildings == nullptr) return;
    cocos2d::Director* d = cocos2d::Director::getInstance();
    const cocos2d::Vec2 centre = d->getVisibleOrigin() + cocos2d::Vec2(d->getVisibleSize().width / 2, d->getVisibleSize().height / 2);
    // A child's position is relative to its parent, so the screen centre is converted first. With
    // a visible origin of (0, 60) and a size of 960 by 640 the centre is (480, 380); for an
    // unscaled target whose lower-left corner is at (100, 50) that becomes (380, 330).
    buildings->setPosition(target->convertToNodeSpace(centre));
    target->addChild(buildings);
}

void GangControlPanelControllor::onSetupClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    openOn(kSettingsScreen, cityTarget(), kMsgSettings);
}

void GangControlPanelControllor::onDisClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    cocos2d::extension::ControlButton* button = screen()->getDissolution();
    // Without a button the tag is 0, which matches neither role, so the click does nothing.
    const int tag = button != nullptr ? button->getTag() : 0;
    if (tag == GangControlPanelMediator::kDissolveTag) {
        // Dissolving asks for confirmation first, and the request goes out only from
        // onDetachCertain(). Leaving just posts 1533 from here. The dialog is given a pointer to a
        // member handle, so this controller has to outlive it.
        m_confirm.open(kTextDissolve, &m_detachCertain, dialogCancel());
    } else if (tag == GangControlPanelMediator::kLeaveTag) {
        TMessage::getInstance()->sendMsg(kMsgLeave);
    }
}

void GangControlPanelControllor::onDetachCertain(TEvent*) {
    // Only asks for the dissolve and closes the dialog; the panel itself stays until it is
    // released from elsewhere.
    hub()->sendDetachGangRequest();
    m_confirm.close();
}

// ---------------------------------------------------------------- model

GangControlPanelModel::GangControlPanelModel() { TMessage::getInstance()->listenMsg(kMsgFill, m_fill); }

// Pairs with the constructor: m_fill is a member and must not stay registered once the model is
// gone.
GangControlPanelModel::~GangControlPanelModel() { TMessage::getInstance()->removeMsg(kMsgFill, m_fill); }

void GangControlPanelModel::onFill(TEvent*) {
    // The model listens from its construction, so 1527 may arrive with no mediator attached; it is
    // then ignored.
    if (auto* s = static_cast<GangControlPanelMediator*>(m_mediator)) s->fill();
}

void GangControlPanelModel::onDissolved() { CommonTipsManage::getInstance()->playAnimTipsText(kTextDissolved); }

}  // namespace fightNS
