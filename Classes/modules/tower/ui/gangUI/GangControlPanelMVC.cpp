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
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GangStandIns.h"
#include "modules/tower/ui/gangUI/GangTouch.h"

namespace fightNS {
namespace {

constexpr unsigned kDialog = 42, kApplyScreen = 105, kSettingsScreen = 106, kNoticeScreen = 108;
constexpr int kMsgFill = 1527, kMsgApply = 1512, kMsgNotice = 1521, kMsgSettings = 1518,
              kMsgLeave = 1533;
constexpr int kTextDissolve = 225, kTextDissolved = 223;
constexpr int kSoundButton = 22;
constexpr const char* kButtonNames[5] = {"apply", "summary", "update", "setting", "dissolution"};

TowerMediatorManager* town() { return TowerMediatorManager::getInstance(); }
GangManager* hub() { return GangManager::getInstance(); }

// Gets the screen, registers it on `target`, shows it and posts `message`.
void openOn(unsigned id, cocos2d::Node* target, int message) {
    CMediator* screen = town()->getMediator(id, true);
    if (screen == nullptr || target == nullptr) return;
    screen->registerTarget(target);
    showGangScreen(screen);
    TMessage::getInstance()->sendMsg(message);
}

}  // namespace

// ---------------------------------------------------------------- mediator

GangControlPanelMediator::~GangControlPanelMediator() {
    if (m_view != nullptr) m_view->purge();
    m_view = nullptr;
}

void GangControlPanelMediator::initContorler() { m_controller = new GangControlPanelControllor(); }

void GangControlPanelMediator::inited() {
    m_view.adopt(new GUILayer());
    m_view->loadCCBI("ui/Guild/GuildLayer1.ccbi", "GUILayer", static_cast<cocos2d::Node*>(getTarget()),
                     cocos2d::Director::getInstance()->getVisibleSize());
    GUILayer* v = m_view;
    m_name = dynamic_cast<cocos2d::Label*>(v->getRegisterNodeByName("name"));
    m_level = dynamic_cast<cocos2d::Label*>(v->getRegisterNodeByName("lv_num"));
    m_icon = v->getRegisterNodeByName("icon");
    m_frame = v->getRegisterNodeByName("frame");
    m_detach = v->getRegisterNodeByName("detachLb");
    m_leave = v->getRegisterNodeByName("quitLb");
    for (int i = 0; i < 5; ++i) {
        m_buttons[i] = dynamic_cast<cocos2d::extension::ControlButton*>(v->getRegisterNodeByName(kButtonNames[i]));
        makeButtonGray(m_buttons[i]);
    }
    if (const GangInfo* gang = hub()->getCurrentGang()) setFrameIfAny(m_icon, gang->IconName);
}

bool GangControlPanelMediator::isVisiable() { return shownWithAncestors(m_view); }

void GangControlPanelMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setTouchEnabled(visible);
    if (visible)
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    else
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
}

void GangControlPanelMediator::fill() {
    const GangInfo* gang = hub()->getCurrentGang();
    if (gang == nullptr) return;
    setLabelText(m_level, std::to_string(gang->GangLevel));
    setLabelText(m_name, gang->GangName);
    setFrameIfAny(m_icon, gang->IconName);
    const GangMemberInfo* me = hub()->getMyselfGangMemberInfo();
    const bool president = me != nullptr && me->office == kGuildOfficePresident;
    if (m_detach != nullptr) m_detach->setVisible(president);
    if (m_leave != nullptr) m_leave->setVisible(!president);
    if (m_buttons[4] != nullptr) m_buttons[4]->setTag(president ? kDissolveTag : kLeaveTag);
}

// ---------------------------------------------------------------- controller

GangControlPanelControllor::~GangControlPanelControllor() {
    if (m_dialogOpen) town()->releaseMediator(kDialog);
}

void GangControlPanelControllor::initModle() { m_modle = new GangControlPanelModel(); }

void GangControlPanelControllor::inited() {
    GUILayer* view = screen()->getView();
    makeModalView(view);
    m_events.on(view, kGUITouchBegan, this, &GangControlPanelControllor::onTouchBegan);
    m_events.on(view, kGUITouchEnded, this, &GangControlPanelControllor::onTouchEnded);
    m_events.on(view, "onApplyClick", this, &GangControlPanelControllor::onApplyClick);
    m_events.on(view, "onModifyClick", this, &GangControlPanelControllor::onModifyClick);
    m_events.on(view, "onUpClick", this, &GangControlPanelControllor::onUpClick);
    m_events.on(view, "onSetupClick", this, &GangControlPanelControllor::onSetupClick);
    m_events.on(view, "onDisClick", this, &GangControlPanelControllor::onDisClick);
}

void GangControlPanelControllor::onTouchBegan(TEvent* event) {
    m_beganOutside = !gangTouchInside(screen()->getFrame(), gangTouchOf(event));
}

void GangControlPanelControllor::onTouchEnded(TEvent* event) {
    if (gangTouchInside(screen()->getFrame(), gangTouchOf(event)) || !m_beganOutside) return;
    m_beganOutside = false;
    screen()->setVisible(false);
}

void GangControlPanelControllor::onApplyClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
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
    const int tag = button != nullptr ? button->getTag() : 0;
    if (tag == GangControlPanelMediator::kDissolveTag) {
        m_dialogOpen = true;
        openGangConfirm(kTextDissolve, &m_detachCertain, &m_dialogCancel);
    } else if (tag == GangControlPanelMediator::kLeaveTag) {
        TMessage::getInstance()->sendMsg(kMsgLeave);
    }
}

void GangControlPanelControllor::onDetachCertain(TEvent*) {
    m_dialogOpen = false;
    hub()->sendDetachGangRequest();
    town()->releaseMediator(kDialog);
}

void GangControlPanelControllor::onDialogCancel(TEvent*) {
    m_dialogOpen = false;
    town()->releaseMediator(kDialog);
}

// ---------------------------------------------------------------- model

GangControlPanelModel::GangControlPanelModel() { TMessage::getInstance()->listenMsg(kMsgFill, m_fill); }

GangControlPanelModel::~GangControlPanelModel() { TMessage::getInstance()->removeMsg(kMsgFill, m_fill); }

void GangControlPanelModel::onFill(TEvent*) {
    if (auto* s = static_cast<GangControlPanelMediator*>(m_mediator)) s->fill();
}

void GangControlPanelModel::onDissolved() { CommonTipsManage::getInstance()->playAnimTipsText(kTextDissolved); }

}  // namespace fightNS
