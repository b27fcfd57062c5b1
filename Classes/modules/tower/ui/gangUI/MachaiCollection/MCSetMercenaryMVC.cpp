/*
 * Lets the player place henchmen in slots and then starts a collection or a plunder. Message 1542
 * makes the model clear the slots and store the level. A tap on an empty slot opens the chooser,
 * and the choice, message 1543, goes into the slot remembered as current and into the model's id
 * array, two records that must change together. The go button sends the collection request at
 * once, but for a plunder it first reloads the henchman list and sends when that arrives. The
 * screen is hidden meanwhile, and its model takes the answer and then releases the screens.
 */
#include "modules/tower/ui/gangUI/MachaiCollection/MCSetMercenaryMVC.h"

#include <cstdio>
#include <string>

#include "CommonAnswer.pb.h"
#include "HijackAnswer.pb.h"
#include "HijackRequest.pb.h"
#include "ZhuizhaiRequest.pb.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "game/MercenaryManager.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "modules/common/ChoseMercenaryMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/gangUI/MachaiCollection/DebtCards.h"
#include "modules/tower/ui/gangUI/MachaiCollection/PlunderAnswer.h"

namespace fightNS {

namespace {

constexpr unsigned kOlderPrepare = 117, kOlderPlunderPanel = 121, kChooser = 150;
constexpr int kMsgEnter = 1542, kMsgChosen = 1543, kMsgStarted = 1544, kMsgMercenarys = 1211, kMsgFillChooser = 367;
constexpr int kStart = 370, kStartAnswer = 371, kHijack = 384, kHijackAnswer = 385;
constexpr int kTextNoneChosen = 322, kTextStarted = 319;
constexpr float kCollectionHeight = 450.0f, kCollectionButtonsY = -143.0f, kCollectionSlotsY = 38.0f;

// Builds a layout node name from one or two numbers: "stars%d_%d" with 2 and 10 gives "stars2_10".
// A format with a single %d ignores `b`. The buffer holds 31 characters, and snprintf cuts off a
// longer name.
std::string numbered(const char* format, int a, int b = 0) {
    char name[32];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}

}  // namespace

// ---------------------------------------------------------------- a slot

void MCSetMercenaryMediator::ListNode::setMercenary(int id) {
    // Looked up before anything is touched, so an unknown id can't leave the slot half switched
    // between its plus and its henchman.
    const _MercenaryInfo* info = MercenaryManager::getInstance()->getMercenaryInfo(id);
    if (info == nullptr) return;
    if (plus != nullptr) plus->setVisible(false);
    if (node != nullptr) node->setVisible(true);
    setLabelText(level, std::to_string(info->level));
    if (name != nullptr) {
        // A train level of 3 adds " +3" to the name; level 0 leaves the plain name.
        name->setString(info->trainLevel >= 1 ? info->name + " +" + std::to_string(info->trainLevel) : info->name);
        name->setColor(MercenaryManager::getColorByQuality(info->quality));
    }
    if (icon != nullptr)
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameByName(info->headIcon.c_str()))
            icon->setSpriteFrame(frame);
    MercenaryManager::addEquipmentColorFrame(iconFrame, info->quality);
    showStars(info->star);
}

void MCSetMercenaryMediator::ListNode::showStars(int n) {
    // Goes through all ten stars and hides the rest as well, so nothing stays lit from a henchman
    // with more stars. An `n` above 10 shows all ten.
    for (int i = 0; i < kStars; ++i)
        if (cocos2d::Sprite* star = stars[static_cast<size_t>(i)]) star->setVisible(i < n);
}

// The plus sign's visibility is the view's record of emptiness, so code that fills or clears a
// slot must switch it too. A slot whose layout has no plus node counts as filled and doesn't open
// the chooser.
bool MCSetMercenaryMediator::ListNode::isEmpty() const { return plus != nullptr && plus->isVisible(); }

// ---------------------------------------------------------------- the screen

MCSetMercenaryMediator::MCSetMercenaryMediator() : LayoutMediator(Leave::PurgeEffect) {}

void MCSetMercenaryMediator::initContorler() { m_controller = new MCSetMercenaryControllor(); }

MCSetMercenaryModel* MCSetMercenaryMediator::model() const { return dynamic_cast<MCSetMercenaryModel*>(getModle()); }

void MCSetMercenaryMediator::inited() {
    // The lookups below search the loaded layout, so loading has to come first.
    loadLayout("ui/ZhuiZhai/MaZaiPeizhi.ccbi", "Set");
    // The one-henchman selection shares the layout: its slot area "mFrame" holds its buttons.
    hideOtherScreensNodes(m_view, {"mFrame"});
    initSlots();
    m_rootFrame = node("rootFrame");
    m_buttons = node("button_node");
    m_checkNode = node("check_node");
    m_checkFrame = node("checkFrame");
    m_check = node("check");
}

// Pairs the layout's names, numbered from 1, with slots indexed from 0: "frame3" belongs to index
// 2. A sprite name that is missing or belongs to another node type gives null, which is why users
// of these pointers check them.
void MCSetMercenaryMediator::initSlots() {
    auto sprite = [this](const std::string& name) { return dynamic_cast<cocos2d::Sprite*>(node(name.c_str())); };
    for (int n = 1; n <= kSlots; ++n) {
        // Slots are allocated one by one so that their addresses stay put while the vector grows;
        // m_current points straight at one of them.
        auto slot = std::make_unique<ListNode>();
        slot->index = n - 1;
        slot->frame = node(numbered("frame%d", n).c_str());
        slot->node = node(numbered("node%d", n).c_str());
        slot->plus = node(numbered("node_plus%d", n).c_str());
        slot->iconFrame = sprite(numbered("iconFrame%d", n));
        slot->icon = sprite(numbered("icon%d", n));
        slot->level = labelNamed(m_view, numbered("lv_num%d", n).c_str());
        slot->name = labelNamed(m_view, numbered("name%d", n).c_str());
        for (int s = 0; s < kStars; ++s) slot->stars[static_cast<size_t>(s)] = sprite(numbered("stars%d_%d", n, s + 1));
        m_slots.push_back(std::move(slot));
    }
}

MCSetMercenaryMediator::ListNode* MCSetMercenaryMediator::slot(int index) const {
    // The range test covers 0 to 2 whatever the vector holds, so initSlots must have filled it
    // before a call with a valid index.
    return index >= 0 && index < kSlots ? m_slots[static_cast<size_t>(index)].get() : nullptr;
}

bool MCSetMercenaryMediator::isVisiable() { return shownWithAncestors(m_view); }

// Call it after inited, since it works on the nodes found there. A plunder keeps the positions as
// they are; a collection gets fixed ones, so repeating the call with false moves nothing further.
void MCSetMercenaryMediator::setIsHijack(bool plunder) {
    if (MCSetMercenaryModel* m = model()) m->setHijack(plunder);
    if (plunder) return;
    if (m_rootFrame != nullptr) m_rootFrame->setContentSize(cocos2d::Size(m_rootFrame->getContentSize().width, kCollectionHeight));
    if (m_buttons != nullptr) m_buttons->setPositionY(kCollectionButtonsY);
    // Moves the parent of the slot's henchman node, so whatever else hangs under that parent moves
    // along.
    for (const auto& s : m_slots)
        if (s->node != nullptr && s->node->getParent() != nullptr) s->node->getParent()->setPositionY(kCollectionSlotsY);
    if (m_checkNode != nullptr) m_checkNode->setVisible(false);
}

void MCSetMercenaryMediator::setPlayerID(unsigned long long id) {
    if (MCSetMercenaryModel* m = model()) m->setPlayerId(id);
}

// Keeps the flag and the check mark equal. The plunder answer later reads the flag to choose
// between a result message and the fight scene.
void MCSetMercenaryMediator::setPassAnim(bool skip) {
    m_skipFight = skip;
    if (m_check != nullptr) m_check->setVisible(skip);
}

// Changes the view alone. The ids live in the model, and onEnter resets both together.
void MCSetMercenaryMediator::hideNodes() {
    for (const auto& s : m_slots) {
        if (s->node != nullptr) s->node->setVisible(false);
        if (s->plus != nullptr) s->plus->setVisible(true);
    }
}

void MCSetMercenaryMediator::setVisible(bool visible) { setPopupShown(m_view, visible); }

// ---------------------------------------------------------------- touches and buttons

void MCSetMercenaryControllor::initModle() { m_modle = new MCSetMercenaryModel(); }

void MCSetMercenaryControllor::inited() {
    using C = MCSetMercenaryControllor;
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegan, &C::onTouchEnded,
                       {{"onBackClick", &C::onReturnClicked},
                        {"onGoClick", &C::onGoClicked},
                        {"onCloseClick", &C::onCloseClicked},
                        {"onPlusClick", &C::onPlusClicked}});
}

// Goes by the button's tag, which must be the slot's index from 0 to 2. A missing event, a sender
// that isn't a node or another tag gives null.
MCSetMercenaryMediator::ListNode* MCSetMercenaryControllor::slotOfSender(TEvent* event) const {
    // A button's selector carries the button itself.
    auto* button = event != nullptr ? dynamic_cast<cocos2d::Node*>(static_cast<cocos2d::Ref*>(event->data)) : nullptr;
    return button != nullptr ? screen()->slot(button->getTag()) : nullptr;
}

// Records where the press began for onTouchEnded to compare with the release: outside the window,
// on a slot or on the skip box, tested in that order, and the first match ends the search.
void MCSetMercenaryControllor::onTouchBegan(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    MCSetMercenaryMediator* s = screen();
    m_outside = false;
    m_onCheck = false;
    if (!touchInBox(s->node("rootFrame"), touch)) {
        m_outside = true;
        return;
    }
    // Forgets the slot of an earlier touch; otherwise a release over it could open the chooser for
    // a press that began elsewhere.
    s->setCurrentSlot(nullptr);
    for (int i = 0; i < MCSetMercenaryMediator::kSlots; ++i)
        if (touchInBox(s->slot(i)->frame, touch)) {
            s->setCurrentSlot(s->slot(i));
            return;
        }
    cocos2d::Node* checkNode = s->node("check_node");
    // A hidden skip box, as in a collection, must not react, so its visibility is tested here and
    // again on release.
    if (checkNode != nullptr && checkNode->isVisible() && touchInBox(s->node("checkFrame"), touch)) {
        m_onCheck = true;
        if (cocos2d::Node* check = s->node("check")) check->setScale(1.1f);
    }
}

void MCSetMercenaryControllor::onTouchEnded(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    MCSetMercenaryMediator* s = screen();
    // Undoes the press scaling wherever the finger ends up.
    if (cocos2d::Node* check = s->node("check")) check->setScale(1.0f);
    if (m_outside) {
        // Closing takes both a press and a release outside the window, so a drag into it closes
        // nothing. The flag is cleared first because onReturnClicked releases this screen.
        m_outside = false;
        if (!touchInBox(s->node("rootFrame"), touch)) onReturnClicked();
        return;
    }
    // The slot counts as tapped only if the finger is still on the frame it pressed.
    if (MCSetMercenaryMediator::ListNode* current = s->currentSlot(); current != nullptr && touchInBox(current->frame, touch)) {
        onTouchNode(current);
        return;
    }
    cocos2d::Node* checkNode = s->node("check_node");
    if (m_onCheck && checkNode != nullptr && checkNode->isVisible() && touchInBox(s->node("checkFrame"), touch))
        s->setPassAnim(!s->skipsFight());
    m_onCheck = false;
}

// Both a tap on a slot's frame and its plus button end here.
void MCSetMercenaryControllor::onTouchNode(MCSetMercenaryMediator::ListNode* slot) {
    if (slot == nullptr || !slot->isEmpty()) return;
    auto* chooser = dynamic_cast<ChoseMercenaryMediator*>(town()->getMediator(kChooser, true));
    if (chooser == nullptr) return;
    chooser->registerTarget(screen()->getTarget());
    chooser->setVisible(true);
    auto* model = static_cast<MCSetMercenaryModel*>(m_modle);
    // Three entries go to the chooser, with -1 for an empty slot, such as {12, -1, -1}. They are
    // handed over before the fill message, so the chooser knows them when told to fill.
    std::vector<int> placed;
    for (int i = 0; i < MCSetMercenaryMediator::kSlots; ++i) placed.push_back(model->mercenary(i));
    chooser->setAlreadySelected(placed);
    TMessage::getInstance()->sendMsg(kMsgFillChooser);
    // The plus button may get here without a press recorded on the frame, so the slot is
    // remembered now; onChoseMercenary puts the choice into it.
    screen()->setCurrentSlot(slot);
}

void MCSetMercenaryControllor::onPlusClicked(TEvent* event) { onTouchNode(slotOfSender(event)); }

void MCSetMercenaryControllor::onCloseClicked(TEvent* event) {
    MCSetMercenaryMediator::ListNode* slot = slotOfSender(event);
    if (slot == nullptr) return;
    // The id is cleared along with the view, so hasMercenary and the list of placed henchmen no
    // longer count it.
    static_cast<MCSetMercenaryModel*>(m_modle)->setMercenary(slot->index, -1);
    if (slot->plus != nullptr) slot->plus->setVisible(true);
    if (slot->node != nullptr) slot->node->setVisible(false);
}

void MCSetMercenaryControllor::onReturnClicked(TEvent*) {
    town()->releaseMediator(MCSetMercenaryMediator::kScreen);
    town()->releaseMediator(kChooser);
}

void MCSetMercenaryControllor::onGoClicked(TEvent*) {
    auto* model = static_cast<MCSetMercenaryModel*>(m_modle);
    if (!model->hasMercenary()) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextNoneChosen);
        return;
    }
    if (!model->isHijack()) {
        model->sendStartReq();
    } else {
        // The flag goes up before the reload starts, so the list message finds it set however soon
        // it comes.
        model->waitForMercenaryList();
        MercenaryManager::getInstance()->setForMercenaryUI(false);
        MercenaryManager::getInstance()->initDatas();
    }
    screen()->setVisible(false);
}

// ---------------------------------------------------------------- the model

void MCSetMercenaryModel::inited() {
    using M = MCSetMercenaryModel;
    m_listeners.listen(this, {{kMsgEnter, false, &M::onEnter},
                              {kMsgChosen, false, &M::onChoseMercenary},
                              {kMsgMercenarys, false, &M::onMercenaryListBack},
                              {kStartAnswer, true, &M::onStartAns},
                              {kHijackAnswer, true, &M::onHijackANs}});
}

// The value -1 marks an empty slot; another id, 0 included, counts as a henchman. {-1, 7, -1}
// gives true.
bool MCSetMercenaryModel::hasMercenary() const {
    for (int id : m_mercenarys)
        if (id != -1) return true;
    return false;
}

// Sends the level that onEnter stored, so message 1542 has to come first; until then the level is
// 0.
void MCSetMercenaryModel::sendStartReq() {
    ZhuizhaiRequest r;
    r.set_level(static_cast<uint32_t>(m_clientLevel));
    r.set_fightcap(0);
    m_startOut.send(kStart, r);
}

// The target comes from setPlayerID, which has to run before the go button; the id is 0 until
// then.
void MCSetMercenaryModel::sendHijackReq() {
    HijackRequest r;
    r.set_playerid(m_playerId);
    m_hijackOut.send(kHijack, r);
}

// Starts a fresh selection: view and ids are emptied together and skipping is switched on. The
// mode and the player id aren't touched, so setIsHijack and setPlayerID may run before or after
// it.
void MCSetMercenaryModel::onEnter(TEvent* event) {
    const int* level = answerOf<int>(event);
    MCSetMercenaryMediator* s = screen();
    if (level == nullptr || s == nullptr) return;
    s->hideNodes();
    s->setPassAnim(true);
    m_mercenarys = {{-1, -1, -1}};
    m_clientLevel = *level;
}

// Needs a slot remembered from the tap; without one the choice is dropped. If index 1 is current
// and id 7 arrives, the ids go from {-1, -1, -1} to {-1, 7, -1}.
void MCSetMercenaryModel::onChoseMercenary(TEvent* event) {
    const int* id = answerOf<int>(event);
    MCSetMercenaryMediator* s = screen();
    if (id == nullptr || s == nullptr || s->currentSlot() == nullptr) return;
    s->currentSlot()->setMercenary(*id);
    setMercenary(s->currentSlot()->index, *id);
}

void MCSetMercenaryModel::onMercenaryListBack(TEvent*) {
    // Only the list the plunder asked for sends it, once.
    if (!m_waitingForList) return;
    // Lowered before sending, so a later list message doesn't send a second plunder.
    m_waitingForList = false;
    sendHijackReq();
}

void MCSetMercenaryModel::onStartAns(TEvent* event) {
    const CommonAnswer* a = answerOf<CommonAnswer>(event);
    if (a == nullptr || !m_startOut.locked()) return;
    // Released before the result is read, so a refusal doesn't leave the lock held.
    m_startOut.release();
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    CommonTipsManage::getInstance()->playAnimTipsText(kTextStarted);
    TMessage::getInstance()->sendMsg(kMsgStarted);
    town()->releaseMediator(kOlderPrepare);
    // Releases this model too: nothing after it.
    town()->releaseMediator(MCSetMercenaryMediator::kScreen);
    town()->releaseMediator(kChooser);
}

void MCSetMercenaryModel::onHijackANs(TEvent* event) {
    const HijackAnswer* a = answerOf<HijackAnswer>(event);
    MCSetMercenaryMediator* s = screen();
    if (a == nullptr || !m_hijackOut.locked()) return;
    m_hijackOut.release();
    // Runs before the releases because it needs the screen's skip flag; without a screen the fight
    // counts as skipped. The last argument means the two fighters aren't added to the player's
    // record.
    takePlunderAnswer(*a, s == nullptr || s->skipsFight(), false);
    town()->releaseMediator(kOlderPlunderPanel);
    // Releases this model too: nothing after it.
    town()->releaseMediator(MCSetMercenaryMediator::kScreen);
    town()->releaseMediator(kChooser);
}

}  // namespace fightNS
