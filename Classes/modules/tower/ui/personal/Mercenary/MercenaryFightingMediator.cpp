/*
 * Draws the five support slots from the manager's m_support array and lets the player change them.
 * The mediator loads the layout and gathers each slot's nodes once; the controller redraws all
 * slots together in onEnter. Emptying a slot writes straight into m_support, so the manager holds
 * the unsaved line-up and the save request takes no arguments. Slot numbers travel as node tags
 * set in initArrays, which the button handlers read back. Releasing the screen destroys the
 * controller too, so a handler that does so must touch no member afterwards.
 */
#include "modules/tower/ui/personal/Mercenary/MercenaryFightingMediator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryChoseSupportMediator.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryGUIlayer9.ccbi";
constexpr unsigned kScreen = 82, kChooserScreen = 83;
constexpr int kOpened = 1204, kDataChanged = 1222, kSaved = 1225, kGuideStopped = 369, kChooserFor = 1205;
constexpr int kOpensAtText = 626;
constexpr float kTapLimit = 10.0f;

MercenaryManager* manager() { return MercenaryManager::getInstance(); }
// A pattern with one number ignores b; "stars%d_%d" with 2 and 3 gives stars2_3.
std::string numbered(const char* format, int a, int b = 0) {
    char buf[48];
    std::snprintf(buf, sizeof(buf), format, a, b);
    return buf;
}
// Guards the arrays indexed by a tag: a node whose tag was not set reports -1 in cocos2d-x and
// fails here.
bool validSlot(int index) { return index >= 0 && index < MercenaryFightingMediator::kSlots; }

}  // namespace

void MercenaryFightingMediator::_MercenaryRoot::setVisible(bool on) { setShown(holder, on); }

// ---- controller

MercenaryFightingController::~MercenaryFightingController() {
    // The handles are members of this object, so the bus must drop them before they are destroyed.
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kOpened, m_enter);
    bus->removeMsg(kDataChanged, m_changed);
    bus->removeMsg(kSaved, m_saved);
    bus->removeMsg(kGuideStopped, m_stop);
}

void MercenaryFightingController::initModle() { m_modle = new MercenaryFightingModel(); }

MercenaryFightingMediator* MercenaryFightingController::screen() const {
    return static_cast<MercenaryFightingMediator*>(getMediator());
}

void MercenaryFightingController::inited() {
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kOpened, m_enter);
    bus->listenMsg(kDataChanged, m_changed);
    bus->listenMsg(kGuideStopped, m_stop);
    bus->listenMsg(kSaved, m_saved);
    GUILayer* view = screen()->getView();
    if (view == nullptr) return;
    using C = MercenaryFightingController;
    // onCloseClick comes from the close button of a slot and only empties that slot; the screen's
    // own close button is hit-tested in onTouchBegin and onTouchEnd.
    m_events.bindModal(view, this, &C::onTouchBegin, &C::onTouchEnd,
                       {{"onSaveClick", &C::onSaveHandler},
                        {"onCloseClick", &C::onFinghtNodeCloseHandler},
                        {"onPlusClick", &C::onAddMercenaryHandler}});
    // Centres the panel: a visible area of 960 by 640 and a panel of 800 by 500 put the view at
    // 80, 70.
    const cocos2d::Size size = cocos2d::Director::getInstance()->getVisibleSize();
    cocos2d::Node* frame = screen()->node("rootFrame");
    const cocos2d::Size panel = frame != nullptr ? frame->getContentSize() : cocos2d::Size();
    view->setPosition(cocos2d::Vec2(size.width / 2 - panel.width / 2, size.height / 2 - panel.height / 2));
}

// Works in two passes: the first resets the slots to locked or open by the player's level, the
// second lays the henchmen of m_support over them. A henchman already placed therefore shows even
// in a slot whose level is not reached, and an id the manager cannot resolve leaves the slot as
// the first pass drew it.
void MercenaryFightingController::onEnter(TEvent*) {
    MercenaryFightingMediator* s = screen();
    m_closePressed = false;
    m_nodePressed = true;
    const GameConfigData& t = *GameConfigData::getInstance();
    const uint32_t level = GameServerData::getInstance()->getPlayerMyself()->getLevel();
    for (int i = 0; i < MercenaryFightingMediator::kSlots; ++i) {
        MercenaryFightingMediator::_FightNode& n = s->fightNode(i);
        n.root.setVisible(false);
        const tagMaChaiSupportOpenSet* row = t.m_MaChaiSupportOpenSet.getDataById(i + 1);
        const int opening = row != nullptr ? row->openLevel : 0;
        // A negative table level is raised to 0 before the cast, since as unsigned it would turn
        // huge and lock the slot for good. With an opening level of 30, level 29 is locked and
        // level 30 is open.
        if (row == nullptr || level < static_cast<uint32_t>(std::max(opening, 0))) {
            // A slot without its row stays locked, with no level to name.
            setShown(n.lockNode, true);
            setShown(n.openNode, false);
            n.state = MercenaryFightingMediator::kLocked;
            setText(n.lockLabel, row != nullptr ? formatTableText(tableText(kOpensAtText).c_str(), std::to_string(opening))
                                                : std::string());
        } else {
            setShown(n.lockNode, false);
            setShown(n.openNode, true);
            n.state = MercenaryFightingMediator::kOpen;
        }
        // The holder's tag carries the configId of the henchman shown, -1 for none.
        if (n.root.holder != nullptr) n.root.holder->setTag(-1);
    }
    MercenaryManager* m = manager();
    for (int i = 0; i < MercenaryFightingMediator::kSlots; ++i) {
        const int id = m->m_support[i];
        const _MercenaryInfo* h = id != 0 ? m->getMercenaryInfo(id) : nullptr;
        if (h == nullptr) continue;
        MercenaryFightingMediator::_FightNode& n = s->fightNode(i);
        n.root.setVisible(true);
        if (n.root.icon != nullptr) {
            if (cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(h->headIcon))
                n.root.icon->setSpriteFrame(f);
        }
        if (n.root.name != nullptr) {
            n.root.name->setString(h->name + " " + MercenaryManager::getSurfixByQualityLevel(h->trainLevel));
            n.root.name->setColor(MercenaryManager::getColorByQuality(h->quality));
        }
        setText(n.root.level, std::to_string(h->level));
        setShown(n.openNode, false);
        setShown(n.lockNode, false);
        n.state = MercenaryFightingMediator::kOccupied;
        if (n.root.holder != nullptr) n.root.holder->setTag(h->configId);
        const tagMaChaiSkillSet* skill = t.m_MaChaiSkillSet.getDataById(h->skillId);
        setText(n.skillName, skill != nullptr ? recordText(skill->name) : std::string());
        // Clamped to the star nodes there are: a star of 12 lights all ten, -1 lights none.
        const int stars = std::min(std::max(h->star, 0), MercenaryFightingMediator::kStars);
        for (int k = 0; k < MercenaryFightingMediator::kStars; ++k) setShown(n.stars[k], k < stars);
    }
}

// Leaves the screen up by itself; it goes when 1225 arrives and onSetFightDoneHandler runs.
void MercenaryFightingController::onSaveHandler(TEvent*) {
    screen()->removeGuide();
    manager()->sendMercenaryProtectReq();
}

// Closing saves as well, so edits are sent and not dropped; onTouchEnd then releases the screen
// without waiting for 1225.
void MercenaryFightingController::onCloseHandler(TEvent* event) { onSaveHandler(event); }

void MercenaryFightingController::onFinghtNodeCloseHandler(TEvent* event) {
    cocos2d::Node* sender = menuSenderOf(event);
    const int index = sender != nullptr ? sender->getTag() : -1;
    if (!validSlot(index)) return;
    MercenaryFightingMediator::_FightNode& n = screen()->fightNode(index);
    n.root.setVisible(false);
    n.state = MercenaryFightingMediator::kOpen;
    setShown(n.openNode, true);
    // 0 marks an empty slot, which onEnter skips; nothing is sent until save or close.
    manager()->m_support[index] = 0;
}

// The chooser is fetched and shown before 1205 goes out, so that it is there to hear which slot it
// serves. The message carries an address, so the index is first stored in a member that outlasts
// this call.
void MercenaryFightingController::openChooser(int index) {
    MercenaryFightingMediator* s = screen();
    s->removeGuide();
    CMediator* chooser = TowerMediatorManager::getInstance()->getMediator(kChooserScreen, true);
    if (chooser == nullptr) return;
    chooser->registerTarget(s->getTarget());
    if (auto* c = dynamic_cast<MercenaryChoseSupportMediator*>(chooser)) c->setVisible(true);
    m_chooserSlot = index;
    TMessage::getInstance()->sendMsg(kChooserFor, &m_chooserSlot);
}

void MercenaryFightingController::onAddMercenaryHandler(TEvent* event) {
    cocos2d::Node* sender = menuSenderOf(event);
    // The tag sits on the slot's openNode, so the plus button has to stay a direct child of that
    // node.
    const int index = sender != nullptr && sender->getParent() != nullptr ? sender->getParent()->getTag() : -1;
    if (validSlot(index)) openChooser(index);
}

int MercenaryFightingController::checkTouchFightNode(cocos2d::Touch* touch) const {
    MercenaryFightingMediator* s = screen();
    // A slot scrolled out of sight still has a box, so without this test a touch outside the list
    // could hit it.
    if (touch == nullptr || !touchInBox(s->scrollView(), touch)) return -1;
    for (int i = 0; i < MercenaryFightingMediator::kSlots; ++i)
        if (touchInBox(s->fightNode(i).frameNode, touch)) return i;
    return -1;
}

// A tap on a locked slot only drops the guide. An occupied slot opens the chooser just as an open
// one does, without being emptied first.
void MercenaryFightingController::onTouchFightNodeHandler(int index) {
    screen()->removeGuide();
    if (!validSlot(index) || screen()->fightNode(index).state == MercenaryFightingMediator::kLocked) return;
    openChooser(index);
}

void MercenaryFightingController::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    cocos2d::Node* close = screen()->closeButton();
    if (touch == nullptr) return;
    if (touchInBox(close, touch)) {
        close->setScale(1.1f);
        m_closePressed = true;
    } else if (checkTouchFightNode(touch) >= 0) {
        m_nodePressed = true;
    }
}

void MercenaryFightingController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    MercenaryFightingMediator* s = screen();
    cocos2d::Node* close = s->closeButton();
    // Done before the early returns, so the button does not stay enlarged when the finger lifts
    // elsewhere.
    if (close != nullptr) close->setScale(1.0f);
    if (touch == nullptr) return;
    // Saving has to come before setVisible, which releases the screen and this object with it.
    if (m_closePressed && touchInBox(close, touch)) {
        onCloseHandler(event);
        s->setVisible(false);  // this controller is gone
        return;
    }
    const int index = checkTouchFightNode(touch);
    const cocos2d::Vec2 d = touch->getLocation() - touch->getStartLocation();
    // Only sideways travel is measured: a finger that went from x 300 to 309 opens the slot it
    // lifts from, one that reached 310 is taken as dragging the list.
    if (index >= 0 && m_nodePressed && std::fabs(d.x) < kTapLimit) {
        m_nodePressed = false;
        onTouchFightNodeHandler(index);
    }
}

void MercenaryFightingController::onSetFightDoneHandler(TEvent*) {
    MercenaryManager* m = manager();
    m->setForMercenaryUI(true);
    m->initDatas();
    TowerMediatorManager::getInstance()->releaseMediator(kScreen);  // this controller is gone
}

void MercenaryFightingController::onStopCurNewbie(TEvent*) { screen()->guides().forget(); }

// ---- mediator

MercenaryFightingMediator::MercenaryFightingMediator()
    : LayoutMediator("cocos2d-x debug info", "~MercenaryFightingMediator", Leave::Purge) {}

MercenaryFightingMediator::~MercenaryFightingMediator() {
    m_guides.clearAndSendMsg();
}

void MercenaryFightingMediator::dispose() { CMediator::dispose(); }

void MercenaryFightingMediator::initContorler() { m_controller = new MercenaryFightingController(); }

bool MercenaryFightingMediator::isVisiable() { return m_view && m_view->isVisible(); }

cocos2d::Node* MercenaryFightingMediator::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void MercenaryFightingMediator::inited() {
    loadLayout(kLayout, "sp");
    m_rootFrame = node("rootFrame");
    m_close = node("close");
    m_save = node("save");
    m_scroll = node("sv");
    // The controller finds the slot under the finger from the same touches.
    if (auto* sv = dynamic_cast<cocos2d::extension::ScrollView*>(m_scroll)) sv->setSwallowsTouches(false);
    initArrays();
}

// Layout names count from 1 while slots and tags count from 0: slot 0 owns nodeFrame1, node1_1 for
// the henchman, node1_2 for the open state and node1_3 for the lock. Two names mislead: name1_2 is
// the skill name, and skill1 is the label that tells the opening level. A node of another type
// than expected is kept as null.
void MercenaryFightingMediator::initArrays() {
    for (int i = 0; i < kSlots; ++i) {
        const int n = i + 1;
        _FightNode& f = m_nodes[i];
        f.frameNode = node(numbered("nodeFrame%d", n));
        f.root.holder = node(numbered("node%d_1", n));
        f.root.name = dynamic_cast<cocos2d::Label*>(node(numbered("name%d_1", n)));
        f.root.level = dynamic_cast<cocos2d::Label*>(node(numbered("lv_num%d_1", n)));
        f.skillName = dynamic_cast<cocos2d::Label*>(node(numbered("name%d_2", n)));
        f.root.icon = dynamic_cast<cocos2d::Sprite*>(node(numbered("icon%d", n)));
        f.closeButton = node(numbered("close%d", n));
        if (f.closeButton != nullptr) f.closeButton->setTag(i);
        f.lockLabel = dynamic_cast<cocos2d::Label*>(node(numbered("skill%d", n)));
        for (int k = 0; k < kStars; ++k) f.stars[k] = node(numbered("stars%d_%d", n, k + 1));
        f.openNode = node(numbered("node%d_2", n));
        if (f.openNode != nullptr) f.openNode->setTag(i);
        f.lockNode = node(numbered("node%d_3", n));
    }
}

// False does more than hide: this mediator and its controller are destroyed, so the caller must
// use neither afterwards.
void MercenaryFightingMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setTouchEnabled(visible);
    if (visible) {
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
        return;
    }
    TowerMediatorManager::getInstance()->releaseMediator(kScreen);
}

void MercenaryFightingMediator::removeGuide() { m_guides.closeOneAndSendMsg(); }

// Frames the save button for a guide step, in world coordinates from the button's lower left
// corner. A guide width of 0 selects the button's own size, and the guide's height is then ignored
// too; a guide of 120 by 50 is used as given. False means there is no save button to point at.
bool MercenaryFightingMediator::ClickSaveButtonGuide(const GuiPareStruct& guide) {
    if (m_save == nullptr) return false;
    const cocos2d::Vec2 corner = m_save->convertToWorldSpace(cocos2d::Vec2(0, 0));
    const cocos2d::Size box = guide.width == 0 ? m_save->getContentSize() : cocos2d::Size(guide.width, guide.height);
    m_guides.frame(&guide, cocos2d::Rect(corner.x, corner.y, box.width, box.height));
    return true;
}

}  // namespace fightNS
