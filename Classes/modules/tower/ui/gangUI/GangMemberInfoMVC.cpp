/*
 * Drives the popup about one guild member. Message 1505 reaches the model, which passes the record
 * to the mediator; the mediator fills the widgets and writes the id, the name and, for a
 * president, the office choices back into the model. The click handlers later read those copies,
 * together with the button state, to decide what to send. The hub's answers return to the model as
 * messages that hide or release the popup. A fill must come before the first click, since until
 * then the model's id is 0.
 */
#include "modules/tower/ui/gangUI/GangMemberInfoMVC.h"

#include "FriendOperatorRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GangMemberListNode.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/chat/CharUIMediator.h"
#include "GuildRules.h"

namespace fightNS {
namespace {

constexpr unsigned kChatScreen = 1;
constexpr int kMsgFill = 1505, kMsgExpelled = 1517, kMsgChanged = 1523, kMsgRefused = 1524;
constexpr int kTextHandOver = 229, kTextBack = 739, kTextOfficePrefix = 740, kTextFriendAsked = 221, kTextExpel = 224,
              kTextChanged = 232, kTextRefusedOffice = 233, kTextRefusedLimit = 741;
constexpr int kRefusedOffice = 2, kRefusedLimit = 3;
constexpr int kChatZ = 25, kSoundButton = 22;
// The index ties the arrays together: one slot is a button, its caption and its text in both
// states. Slot 2 carries the state tag and slot 3 expels, so reordering these names would break
// the fixed indexes below.
constexpr const char* kButtonNames[4] = {"chat", "addfriend", "up", "ban"};
constexpr const char* kCaptionNames[4] = {"chatLb", "addLb", "upLb", "banLb"};

GangManager* hub() { return GangManager::getInstance(); }
void notice(int text) { CommonTipsManage::getInstance()->playAnimTipsText(text); }
void releasePopup() { town()->releaseMediator(GangMemberInfoMediator::kScreen); }

std::string officeName(uint32_t office) {
    GangMemberInfo holder;
    holder.office = office;
    return hub()->getGangPostString(&holder);
}

void enable(cocos2d::extension::ControlButton* button, bool on) {
    if (button != nullptr) button->setEnabled(on);
}

}  // namespace

// The president's rights do not depend on the member's office. A vice president cannot change
// offices and may expel only members outside the two top offices: (2, 3) gives expel, while (2, 1)
// and (2, 2) give nothing. Other offices get the default, no rights.
GangMemberRights memberRights(uint32_t myOffice, uint32_t memberOffice) {
    if (myOffice == kGuildOfficePresident) return {true, true};
    if (myOffice == kGuildOfficeVicePresident)
        return {false, memberOffice != kGuildOfficePresident && memberOffice != kGuildOfficeVicePresident};
    return {};
}

// ---------------------------------------------------------------- mediator

GangMemberInfoMediator::GangMemberInfoMediator() : LayoutMediator(Leave::PurgeEffect) {}

void GangMemberInfoMediator::initContorler() { m_controller = new GangMemberInfoControllor(); }

void GangMemberInfoMediator::inited() {
    loadLayout("ui/Guild/GuildLayer2.ccbi", "GUILayer");
    GUILayer* v = m_view;
    m_name = labelNamed(v, "name");
    m_level = labelNamed(v, "lv_num");
    m_identity = labelNamed(v, "identity");
    m_online = labelNamed(v, "online");
    m_head = v->getRegisterNodeByName("head");
    m_frame = v->getRegisterNodeByName("frame");
    m_magnifier = v->getRegisterNodeByName("magnifier");
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = dynamic_cast<cocos2d::extension::ControlButton*>(v->getRegisterNodeByName(kButtonNames[i]));
        makeButtonGray(m_buttons[i]);
        m_captions[i] = labelNamed(v, (kCaptionNames[i]));
        // Saved from the layout before changeState can overwrite the labels; going back to the
        // normal state has no other source for these texts.
        if (m_captions[i] != nullptr) m_normalCaptions[i] = m_captions[i]->getString();
    }
    if (m_online != nullptr) m_onlineColor = m_online->getColor();
    // Slot 0 keeps this caption for good, while slots 1 to 3 are worded in fill, once the
    // president's choices for the member are known.
    m_officeCaptions[0] = tableText(kTextHandOver);
}

bool GangMemberInfoMediator::isVisiable() { return shownWithAncestors(m_view); }

void GangMemberInfoMediator::setVisible(bool visible) { setPopupShown(m_view, visible); }

void GangMemberInfoMediator::setOnlineTimeDesc(const std::string& text, cocos2d::Color3B colour) {
    if (m_online == nullptr) return;
    m_online->setString(text);
    m_online->setColor(colour == kGangGreen ? colour : m_onlineColor);
}

int GangMemberInfoMediator::getState() const { return m_buttons[2] != nullptr ? m_buttons[2]->getTag() : kNormalState; }

void GangMemberInfoMediator::changeState() {
    const int state = getState();
    // A tag that is neither 1 nor 16, which the layout may give before the first fill, leaves tag
    // and captions alone.
    if (m_buttons[2] == nullptr || (state != kNormalState && state != kOfficeState)) return;
    const bool toOffices = state == kNormalState;
    m_buttons[2]->setTag(toOffices ? kOfficeState : kNormalState);
    for (int i = 0; i < 4; ++i) setLabelText(m_captions[i], toOffices ? m_officeCaptions[i] : m_normalCaptions[i]);
}

void GangMemberInfoMediator::fill(const GangMemberInfo& member) {
    setLabelText(m_name, member.playerName);
    setLabelText(m_level, std::to_string(member.level));
    setLabelText(m_identity, hub()->getGangPostString(&member));
    // Only the four jobs have heads; another keeps the layout's.
    auto* head = member.job >= 1 && member.job <= 4 ? dynamic_cast<cocos2d::Sprite*>(m_head) : nullptr;
    if (head != nullptr)
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getHeadIconSpriteFrameByJob(static_cast<int>(member.job)))
            head->setSpriteFrame(frame);
    // A popup left in the office choices comes back in the normal state.
    if (getState() == kOfficeState) changeState();
    // Set after the captions are restored: with the tag already at 1, changeState would have had
    // nothing to undo and the office captions would stay. It also replaces whatever tag the layout
    // gave.
    if (m_buttons[2] != nullptr) m_buttons[2]->setTag(kNormalState);
    // Without an own record the player counts as a plain member, so both buttons are disabled.
    const GangMemberInfo* me = hub()->getMyselfGangMemberInfo();
    const uint32_t myOffice = me != nullptr ? me->office : kGuildOfficeMember;
    const GangMemberRights rights = memberRights(myOffice, member.office);
    enable(m_buttons[2], rights.promote);
    enable(m_buttons[3], rights.expel);
    auto* model = dynamic_cast<GangMemberInfoModel*>(getModle());
    if (model == nullptr) return;
    // The office state is entered through "up", which is enabled for the president alone, so the
    // choices are prepared just for that case.
    if (myOffice == kGuildOfficePresident) {
        model->offices = officeChoices(member.office);
        const std::string prefix = tableText(kTextOfficePrefix);
        // Captions 1 and 2 pair with offices 1 and 2, which the same slots send. Slot 3 sends no
        // office; it leads back to the normal state.
        m_officeCaptions[1] = prefix + officeName(model->offices[1]);
        m_officeCaptions[2] = prefix + officeName(model->offices[2]);
        m_officeCaptions[3] = tableText(kTextBack);
    }
    model->playerId = member.playerId;
    model->playerName = member.playerName;
}

// ---------------------------------------------------------------- controller

void GangMemberInfoControllor::initModle() { m_modle = new GangMemberInfoModel(); }

void GangMemberInfoControllor::inited() {
    using C = GangMemberInfoControllor;
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegan, &C::onTouchEnded,
                       {{"onWhisperClick", &C::onWhisperClick},
                        {"onAddClick", &C::onAddClick},
                        {"onPromoteClick", &C::onPromoteClick},
                        {"onQuitClick", &C::onQuitClick}});
}

void GangMemberInfoControllor::onTouchBegan(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    m_outside.began(screen()->getFrame(), event);
    cocos2d::Node* magnifier = screen()->getMagnifier();
    if (magnifier != nullptr && magnifier->isVisible() && touchInBox(magnifier, touch)) magnifier->setScale(1.0f);
}

void GangMemberInfoControllor::onTouchEnded(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (m_outside.ended(screen()->getFrame(), event)) {
        releasePopup();  // this controller goes with it
        return;
    }
    cocos2d::Node* magnifier = screen()->getMagnifier();
    if (magnifier == nullptr || !magnifier->isVisible()) return;
    // Shrunk wherever the finger lifts, or a press dragged off the magnifier would leave it
    // enlarged.
    magnifier->setScale(0.8f);
    auto* model = static_cast<GangMemberInfoModel*>(m_modle);
    if (touchInBox(magnifier, touch) && model != nullptr) openPlayerView(model->playerId);
}

void GangMemberInfoControllor::onWhisperClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    auto* model = static_cast<GangMemberInfoModel*>(m_modle);
    // In the office state this button sends the first choice. The popup stays up until the hub's
    // answer, 1523 or 1524, releases it.
    if (screen()->getState() == GangMemberInfoMediator::kOfficeState) {
        hub()->sendUpgradePost(model->playerId, model->offices[0]);
        return;
    }
    CommonMediatorManager* common = CommonMediatorManager::getInstance();
    // A chat found with false is shown and turned to this member at once; one obtained with true
    // still needs its target and its place at depth 25.
    if (auto* chat = dynamic_cast<CharUIMediator*>(common->getMediator(kChatScreen, false))) {
        chat->setvisible(true);
        chat->setPrivateChar(model->playerId, model->playerName);
        return;
    }
    auto* chat = dynamic_cast<CharUIMediator*>(common->getMediator(kChatScreen, true));
    if (chat == nullptr) return;
    targetIfNone(chat, cityTarget());
    if (chat->getView() != nullptr) chat->getView()->setLocalZOrder(kChatZ);
    chat->setPrivateChar(model->playerId, model->playerName);
    // Last, because the id and name just passed on are read from the popup's own model.
    releasePopup();
}

void GangMemberInfoControllor::onAddClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    auto* model = static_cast<GangMemberInfoModel*>(m_modle);
    if (screen()->getState() == GangMemberInfoMediator::kOfficeState) {
        hub()->sendUpgradePost(model->playerId, model->offices[1]);
        return;
    }
    FriendOperatorRequest request;
    request.add_playerid(model->playerId);
    ServerTool::getInstance()->send(276, request);
    // Shown right after sending, so it reports that the request went out, not that it was
    // accepted.
    notice(kTextFriendAsked);
}

void GangMemberInfoControllor::onPromoteClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    auto* model = static_cast<GangMemberInfoModel*>(m_modle);
    if (screen()->getState() == GangMemberInfoMediator::kOfficeState)
        hub()->sendUpgradePost(model->playerId, model->offices[2]);
    else
        screen()->changeState();
}

void GangMemberInfoControllor::onQuitClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    if (screen()->getState() == GangMemberInfoMediator::kOfficeState) {
        screen()->changeState();
        return;
    }
    // Nothing is sent until the player agrees and onBanCertain runs; the popup itself waits for
    // 1517 before it hides.
    m_confirm.open(kTextExpel, &m_banCertain, dialogCancel());
}

void GangMemberInfoControllor::onBanCertain(TEvent*) {
    hub()->sendBanMember(static_cast<GangMemberInfoModel*>(m_modle)->playerId);
    m_confirm.close();
}

// ---------------------------------------------------------------- model

GangMemberInfoModel::GangMemberInfoModel() {
    TMessage* messages = TMessage::getInstance();
    messages->listenMsg(kMsgFill, m_fill);
    messages->listenMsg(kMsgExpelled, m_expelled);
    messages->listenMsg(kMsgChanged, m_changed);
    messages->listenMsg(kMsgRefused, m_refused);
}

GangMemberInfoModel::~GangMemberInfoModel() {
    TMessage* messages = TMessage::getInstance();
    messages->removeMsg(kMsgFill, m_fill);
    messages->removeMsg(kMsgExpelled, m_expelled);
    messages->removeMsg(kMsgChanged, m_changed);
    messages->removeMsg(kMsgRefused, m_refused);
}

void GangMemberInfoModel::onFill(TEvent* event) {
    // The record is borrowed for the call: fill copies what the handlers need later. An event
    // without data is ignored.
    const auto* member = event ? static_cast<const GangMemberInfo*>(event->data) : nullptr;
    if (member != nullptr && screen() != nullptr) screen()->fill(*member);
}

void GangMemberInfoModel::onExpelled(TEvent*) {
    // Hidden rather than released, so mediator and model live on and can take another fill.
    if (screen() != nullptr) screen()->setVisible(false);
}

void GangMemberInfoModel::onOfficeChanged(TEvent*) {
    // The notice comes before the release, which may take this model with it; no member may be
    // touched afterwards.
    notice(kTextChanged);
    releasePopup();
}

void GangMemberInfoModel::onOfficeRefused(TEvent* event) {
    // The data points to an int reason; without data it reads as 0. Reason 3 shows text 741 and
    // reason 2 text 233, another value shows nothing, and the popup is released in each case.
    const int reason = event && event->data ? *static_cast<const int*>(event->data) : 0;
    if (reason == kRefusedLimit) notice(kTextRefusedLimit);
    if (reason == kRefusedOffice) notice(kTextRefusedOffice);
    releasePopup();
}

}  // namespace fightNS
