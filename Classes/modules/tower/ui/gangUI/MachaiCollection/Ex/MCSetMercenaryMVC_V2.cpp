/*
 * Lets the player pick one henchman and sends it on a collection run or off to plunder another
 * player. The opener chooses the mode with setEnterFrom, names the target player for a plunder,
 * and posts 1542 with the level, which resets the screen; message 1543 then brings the chosen
 * henchman. The start button sends a run request at once, but a plunder waits until the henchman
 * list has come back. Henchman, level, player and mode are kept in the model, the skip-fight
 * choice in the mediator. An accepted run or a plunder answer releases the screen and the chooser.
 */
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCSetMercenaryMVC_V2.h"

#include <algorithm>
#include <string>

#include "CommonAnswer.pb.h"
#include "HijackAnswer.pb.h"
#include "HijackRequest.pb.h"
#include "ZhuizhaiRequest.pb.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "modules/common/ChoseMercenaryMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/MachaiCollection/DebtCards.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainMediator.h"
#include "modules/tower/ui/gangUI/MachaiCollection/PlunderAnswer.h"

namespace fightNS {

namespace {

constexpr unsigned kPrepare = 118, kTargetPanel = 122, kChooser = 150;
constexpr int kMsgEnter = 1542, kMsgFillChooser = 367, kMsgChosen = 1543, kMsgMercenarys = 1211;
constexpr int kMsgStarted = 1544;
constexpr int kStartRequest = 370, kStartAnswer = 371, kHijackRequest = 384, kHijackAnswer = 385;
constexpr int kTextNoHenchman = 322, kTextStarted = 319;
constexpr int kStarCount = 10;

// Reads the list shared through the main screen at each call, so marks and sorting follow its
// present state.
bool plunderedToday(int id) {
    const auto& used = MCMainMediator::UsedMercenary;
    return std::find(used.begin(), used.end(), id) != used.end();
}

// Visible, in a tree, and under the touch.
bool hit(cocos2d::Node* node, cocos2d::Touch* touch) {
    return node != nullptr && node->isVisible() && node->getParent() != nullptr && touchInBox(node, touch);
}

}  // namespace

// Puts free henchmen first by falling strength, then the one away on a run, then those that have
// plundered. With A at 900 plundered, B at 500 away and C at 300 free, the order is C, B, A.
bool debtChooserOrder(const _MercenaryInfo* a, const _MercenaryInfo* b) {
    // The test on a has to come before the one on b: two plundered henchmen then give false both
    // ways and count as equal, as a sort requires. Swapped, each would claim to precede the other.
    // The same holds for the pair of tests below.
    if (plunderedToday(a->configId)) return false;
    if (plunderedToday(b->configId)) return true;
    if (a->configId == MCMainMediator::ZhuizhaiMercenaryID) return false;
    if (b->configId == MCMainMediator::ZhuizhaiMercenaryID) return true;
    return static_cast<uint32_t>(a->fightingCapacity) > static_cast<uint32_t>(b->fightingCapacity);
}

// ---------------------------------------------------------------- the screen

MCSetMercenaru_V2Mediator::MCSetMercenaru_V2Mediator() : LayoutMediator(Leave::PurgeEffect) {}

void MCSetMercenaru_V2Mediator::initContorler() { m_controller = new MCSetMercenaru_V2Controllor(); }

void MCSetMercenaru_V2Mediator::inited() {
    loadLayout("ui/ZhuiZhai/MaZaiPeizhi.ccbi", "Set");
    // The three-slot selection shares the layout: its buttons, and its first slot's frame with
    // the slot's empty button over this screen's frame "iconFrame2".
    hideOtherScreensNodes(m_view, {"button_node", "iconFrame1"});
    m_rootFrame = node("rootFrame");
    m_frame = node("mFrame");
    m_chosenGroup = node("node1");
    m_icon = dynamic_cast<cocos2d::Sprite*>(node("icon1"));
    m_iconFrame = dynamic_cast<cocos2d::Sprite*>(node("iconFrame2"));
    m_level = labelNamed(m_view, "lv_num1");
    m_name = labelNamed(m_view, "name1");
    // Fills the list in the order stars1_1 to stars1_10, which setStars relies on when it counts
    // from the front.
    for (int i = 1; i <= kStarCount; ++i) m_stars.push_back(node(("stars1_" + std::to_string(i)).c_str()));
    m_plusGroup = node("node_plus1");
    m_skipGroup = node("check_node");
    m_checkFrame = node("checkFrame");
    m_check = node("check");
    // Built from the two sprites, so it follows their lookups.
    m_qualityFrame = frameOver(m_iconFrame, m_icon);
    keepColourWithOutline(m_name);
}

bool MCSetMercenaru_V2Mediator::isVisiable() { return shownWithAncestors(m_view); }

// Hides the screen without giving it up. After a start the model still has to hear the answer, so
// the release is done separately through the town.
void MCSetMercenaru_V2Mediator::setVisible(bool visible) { setPopupShown(m_view, visible); }

// Selects which request the start button makes. The skip-fight box is shown for a plunder alone,
// as the collection run makes no use of that choice.
void MCSetMercenaru_V2Mediator::setEnterFrom(bool plunder) {
    if (auto* m = dynamic_cast<MCSetMercenaru_V2Model*>(getModle())) m->setPlunder(plunder);
    setShown(m_skipGroup, plunder);
}

// Has to be set before a plunder starts, because sendHijackReq sends the id stored here.
void MCSetMercenaru_V2Mediator::setPlayerID(unsigned long long id) {
    if (auto* m = dynamic_cast<MCSetMercenaru_V2Model*>(getModle())) m->setPlayerId(id);
}

void MCSetMercenaru_V2Mediator::setMercenary(int id) {
    const _MercenaryInfo* info = MercenaryManager::getInstance()->getMercenaryInfo(id);
    // An unknown id leaves the previous henchman's picture, name and stars as they are.
    if (info == nullptr) return;
    IconManager* icons = IconManager::getInstance();
    if (m_icon != nullptr)
        if (cocos2d::SpriteFrame* frame = icons->getSpriteFrameByName(info->headIcon.c_str())) m_icon->setSpriteFrame(frame);
    icons->setItemFrame(static_cast<unsigned>(id), m_qualityFrame, m_icon, -1);
    setLabelText(m_level, std::to_string(info->level));
    if (m_name != nullptr) {
        m_name->setString(henchmanTitle(info->name, info->trainLevel));
        m_name->setTextColor(cocos2d::Color4B(MercenaryManager::getColorByQuality(info->quality), 255));
    }
    setStars(info->star);
}

// With n = 3 the first three stars show and the other seven are hidden; 0 hides all, and a number
// above ten shows all ten. A negative number changes nothing.
void MCSetMercenaru_V2Mediator::setStars(int n) {
    if (n < 0) return;
    for (size_t i = 0; i < m_stars.size(); ++i) setShown(m_stars[i], static_cast<int>(i) < n);
}

// Flag and tick change together, so the tick on screen matches what is passed on when the plunder
// answer comes.
void MCSetMercenaru_V2Mediator::setPassAnim(bool skip) {
    m_skipFight = skip;
    setShown(m_check, skip);
}

// ---------------------------------------------------------------- touches and buttons

void MCSetMercenaru_V2Controllor::initModle() { m_modle = new MCSetMercenaru_V2Model(); }

MCSetMercenaru_V2Model* MCSetMercenaru_V2Controllor::model() const { return static_cast<MCSetMercenaru_V2Model*>(m_modle); }

void MCSetMercenaru_V2Controllor::inited() {
    using C = MCSetMercenaru_V2Controllor;
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegan, &C::onTouchEnded,
                       {{"onGoClick", &C::onStartClicked},
                        {"onCertainClick", &C::onLeaveClicked},
                        {"onPlusClick", &C::onPlusClicked}});
}

void MCSetMercenaru_V2Controllor::onTouchBegan(TEvent* event) {
    MCSetMercenaru_V2Mediator* s = screen();
    cocos2d::Touch* touch = touchOfEvent(event);
    // Cleared together, so a mark from an earlier touch cannot act when this one ends.
    m_outside = m_onFrame = m_onCheck = false;
    if (!hit(s->node("rootFrame"), touch)) {
        m_outside = true;
        return;
    }
    m_onFrame = hit(s->node("mFrame"), touch);
    // The henchman frame takes precedence: where the two areas overlap, the touch does not count
    // for the check box.
    if (!m_onFrame) m_onCheck = hit(s->node("checkFrame"), touch);
}

void MCSetMercenaru_V2Controllor::onTouchEnded(TEvent* event) {
    MCSetMercenaru_V2Mediator* s = screen();
    cocos2d::Touch* touch = touchOfEvent(event);
    if (m_outside && !hit(s->node("rootFrame"), touch)) {
        onCloseHandler();
        return;
    }
    // Pressing the henchman frame does the same as the plus button, so a henchman already chosen
    // can be exchanged.
    if (m_onFrame && hit(s->node("mFrame"), touch)) {
        onPlusClicked();
        return;
    }
    if (m_onCheck && hit(s->node("checkFrame"), touch)) s->setPassAnim(!s->passAnim());
}

// Releases the chooser along with this screen. The first call may end this controller, so the
// second uses nothing but a free function and a constant.
void MCSetMercenaru_V2Controllor::onCloseHandler() {
    town()->releaseMediator(MCSetMercenaru_V2Mediator::kScreen);
    town()->releaseMediator(kChooser);
}

void MCSetMercenaru_V2Controllor::onLeaveClicked(TEvent*) { onCloseHandler(); }

void MCSetMercenaru_V2Controllor::onPlusClicked(TEvent*) {
    auto* chooser = dynamic_cast<ChoseMercenaryMediator*>(town()->getMediator(kChooser, true));
    if (chooser == nullptr) return;
    chooser->registerTarget(screen()->getTarget());
    chooser->setVisible(true);
    std::vector<int> chosen;
    // Zero means that nobody is chosen yet, and the chooser then gets an empty list.
    if (model()->mercenary() > 0) chosen.push_back(model()->mercenary());
    chooser->setAlreadySelected(chosen);
    std::vector<int> plundered(MCMainMediator::UsedMercenary.begin(), MCMainMediator::UsedMercenary.end());
    chooser->setAlreadyHijacked(plundered);
    std::vector<int> away{MCMainMediator::ZhuizhaiMercenaryID};
    chooser->setAlreadyZhuizhai(away);
    chooser->setSortFunc(&debtChooserOrder);
    // Sent last, after the chosen, plundered and away lists and the sort order are handed over, so
    // that whoever handles it finds them set.
    TMessage::getInstance()->sendMsg(kMsgFillChooser, nullptr);
}

void MCSetMercenaru_V2Controllor::onStartClicked(TEvent*) {
    MCSetMercenaru_V2Model* m = model();
    // onEnter resets the henchman to 0, so each opening needs a new choice before it can start.
    if (m->mercenary() == 0) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextNoHenchman);
        return;
    }
    if (m->isPlunder())
        m->requestPlunder();
    else if (!m->sendStartReq())
        return;  // refused: the screen stays to start again
    // The target panel goes in both modes. This screen is merely hidden, since its model has yet
    // to receive the henchman list or the server's answer.
    town()->releaseMediator(kTargetPanel);
    screen()->setVisible(false);
}

// ---------------------------------------------------------------- the model

void MCSetMercenaru_V2Model::inited() {
    using M = MCSetMercenaru_V2Model;
    m_listeners.listen(this, {{kMsgEnter, false, &M::onEnter},
                              {kMsgChosen, false, &M::onChoseMercenary},
                              {kMsgMercenarys, false, &M::onMercenaryListBack},
                              {kStartAnswer, true, &M::onStartAns},
                              {kHijackAnswer, true, &M::onHijackANs}});
}

// Puts the screen back to its empty state: the plus sign instead of a henchman, and the skip-fight
// tick on. The mode and the target player are left alone, so the opener's settings survive this
// message.
void MCSetMercenaru_V2Model::onEnter(TEvent* event) {
    MCSetMercenaru_V2Mediator* s = screen();
    if (event == nullptr || event->data == nullptr || s == nullptr) return;
    setShown(s->node("node1"), false);
    setShown(s->node("node_plus1"), true);
    s->setPassAnim(true);
    m_mercenary = 0;
    m_level = *static_cast<const int*>(event->data);
}

void MCSetMercenaru_V2Model::onChoseMercenary(TEvent* event) {
    MCSetMercenaru_V2Mediator* s = screen();
    if (event == nullptr || event->data == nullptr || s == nullptr) return;
    // Stored before drawing; from here on the start button no longer refuses for want of a
    // henchman.
    m_mercenary = *static_cast<const int*>(event->data);
    setShown(s->node("node_plus1"), false);
    setShown(s->node("node1"), true);
    s->setMercenary(m_mercenary);
}

// Sends the henchman's values as they stand at the press. False, for an unknown henchman or a
// request that was not sent, keeps the selection open.
bool MCSetMercenaru_V2Model::sendStartReq() {
    const _MercenaryInfo* info = MercenaryManager::getInstance()->getMercenaryInfo(m_mercenary);
    if (info == nullptr) return false;
    ZhuizhaiRequest r;
    r.set_machailv(static_cast<uint32_t>(info->level));
    r.set_machaistar(static_cast<uint32_t>(info->star));
    // This field carries trainLevel; info->quality is used just to colour the name in
    // setMercenary.
    r.set_machaiquality(static_cast<uint32_t>(info->trainLevel));
    r.set_machai(static_cast<uint32_t>(m_mercenary));
    r.set_level(static_cast<uint32_t>(m_level));
    r.set_fightcap(static_cast<uint32_t>(info->fightingCapacity));
    return m_startOut.send(kStartRequest, r);
}

// Names the target player and the henchman and, unlike the run request, sends no level, stars or
// strength.
void MCSetMercenaru_V2Model::sendHijackReq() {
    HijackRequest r;
    r.set_playerid(m_player);
    r.set_machai(static_cast<uint32_t>(m_mercenary));
    m_hijackOut.send(kHijackRequest, r);
}

void MCSetMercenaru_V2Model::requestPlunder() {
    // Set before the list is asked for, so that a list coming back at once is still recognised as
    // the awaited one.
    m_waitingForList = true;
    MercenaryManager::getInstance()->setForMercenaryUI(false);
    MercenaryManager::getInstance()->initDatas();
}

// Other screens ask for the henchman list too: only the list this screen's plunder asked for
// sends the request, once.
void MCSetMercenaru_V2Model::onMercenaryListBack(TEvent*) {
    if (!m_waitingForList) return;
    m_waitingForList = false;
    sendHijackReq();
}

void MCSetMercenaru_V2Model::onStartAns(TEvent* event) {
    const CommonAnswer* a = answerOf<CommonAnswer>(event);
    if (a == nullptr) return;
    // Released before the result is checked, so a refused start does not block the next one.
    m_startOut.release();
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    CommonTipsManage::getInstance()->playAnimTipsText(kTextStarted);
    TMessage::getInstance()->sendMsg(kMsgStarted, nullptr);
    // Releasing this screen ends this model: nothing of it is touched after.
    TowerMediatorManager* screens = town();
    screens->releaseMediator(kPrepare);
    screens->releaseMediator(MCSetMercenaru_V2Mediator::kScreen);
    screens->releaseMediator(kChooser);
}

void MCSetMercenaru_V2Model::onHijackANs(TEvent* event) {
    const HijackAnswer* a = answerOf<HijackAnswer>(event);
    MCSetMercenaru_V2Mediator* s = screen();
    if (a == nullptr) return;
    // Released here because the model may be gone once the plunder answer has been taken below.
    m_hijackOut.release();
    TowerMediatorManager* screens = town();
    // Leaving the city releases every town screen, this one too: nothing of it is touched after.
    takePlunderAnswer(*a, s != nullptr && s->passAnim(), true);
    // The result is not tested in this method: the whole answer goes to takePlunderAnswer, and the
    // screen and the chooser are released whichever way it went.
    screens->releaseMediator(MCSetMercenaru_V2Mediator::kScreen);
    screens->releaseMediator(kChooser);
}

}  // namespace fightNS
