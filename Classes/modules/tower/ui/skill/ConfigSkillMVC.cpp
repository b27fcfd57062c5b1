/*
 * Lets the player put listed skills into four battle slots and saves the choice. The mediator
 * builds a scrolling list of the job's skills and fills the slots, the controller changes them by
 * a drag or by tapping a skill and then a slot, and the model sends the result and stores it once
 * the server accepts. Everything hangs on sprite tags: a list icon carries its skill's bindSlot
 * number, a slot icon the same number plus kSlotTagBase. The list must be built before the slots,
 * which look up their skills in it.
 */
#include "modules/tower/ui/skill/ConfigSkillMVC.h"

#include <cmath>
#include <cstdio>

#include "CommonAnswer.pb.h"
#include "SkillConfig.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/skill/SkillMediator.h"
#include "modules/tower/ui/skill/SkillNode.h"
#include "modules/tower/ui/skill/SkillScrollView.h"

namespace fightNS {

// Borrowed pointers to the list icons and the filled slot icons, shared by mediator and
// controller. A position in leftVec doubles as the cell number, so icons must be added in cell
// order. The sprites belong to the view, so both vectors are emptied when the screen goes. There
// is one pair for the whole program, so two of these screens would mix their icons.
std::vector<cocos2d::Sprite*> leftVec;
std::vector<cocos2d::Sprite*> rightVec;

namespace {

constexpr int kTapSound = 22;
constexpr int kListType = 1, kNotOffered = 5;
constexpr uint32_t kMaxListedId = 10000000;
constexpr float kDropSquared = 3600;  // 60 points
constexpr float kCellY = 120, kFirstCellX = 90;
constexpr int kBattleSlots = 4;

cocos2d::Sprite* iconOf(GUINode* cell) { return dynamic_cast<cocos2d::Sprite*>(cellPart(cell, "skill1")); }
// The first frame is held across the exchange: setting a new one on `a` may drop the last
// reference to it, and `b` would then be given a freed frame.
void swapFrames(cocos2d::Sprite* a, cocos2d::Sprite* b) {
    cocos2d::SpriteFrame* first = a->getSpriteFrame();
    if (first) first->retain();
    a->setSpriteFrame(b->getSpriteFrame());
    b->setSpriteFrame(first);
    if (first) first->release();
}

}  // namespace

// ---------------------------------------------------------------- controller

void SkillConfigController::initModle() { m_modle = new SkillConfigModel(); }

SkillConfigMediator* SkillConfigController::screen() const { return static_cast<SkillConfigMediator*>(m_mediator); }

void SkillConfigController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    m_events.on(view, kGUITouchBegan, this, &SkillConfigController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &SkillConfigController::onTouchUp);
    m_events.on(view, kGUITouchMoved, this, &SkillConfigController::onTouchMove);
    m_events.on(view, "onCloseClick", this, &SkillConfigController::onCloseClick);
    // Confirm and close do the same: both send the slots, and an accepting answer closes the
    // screen.
    m_events.on(view, "onCertainClick", this, &SkillConfigController::onCloseClick);
    m_events.on(view, "onLeftClick", this, &SkillConfigController::onLeftClick);
    m_events.on(view, "onRightClick", this, &SkillConfigController::onRightClick);
    m_dragSprite = nullptr;
    m_pressed = 0;
    m_slotSeqs.fill(0);
    m_dragMoved = false;
}

cocos2d::Sprite* SkillConfigController::slotIcon(int slot) const {
    char name[16];
    std::snprintf(name, sizeof(name), "skill0%d", slot);
    return dynamic_cast<cocos2d::Sprite*>(screen()->node(name));
}

// The hit box is centred on the node's world position, edges included: with a size of 80 by 80 a
// touch 40 points off hits and one 41 off misses. The size is used as given, so a node's scale
// does not change it.
bool SkillConfigController::touchButton(cocos2d::Touch* touch, cocos2d::Node* node, cocos2d::Size size) const {
    if (touch == nullptr || node == nullptr) return false;
    const cocos2d::Vec2 d = touch->getLocation() - worldPositionOf(node);
    return std::fabs(d.x) <= size.width / 2 && std::fabs(d.y) <= size.height / 2;
}

// m_pressed takes one of two kinds of number, a list icon's index or a slot's tag, and
// checkTouchUp compares it with both. Only a skill marked by an earlier tap starts a drag; the
// list is then kept from scrolling until the next touch down. The result arms onTouchUp.
bool SkillConfigController::checkTouchDown(cocos2d::Touch* touch) {
    m_pressed = 0;
    SkillScrollView* list = screen()->getScrollView();
    if (list) list->setCanScroll(true);
    for (size_t i = 0; i < leftVec.size(); ++i) {
        cocos2d::Sprite* icon = leftVec[i];
        if (!touchButton(touch, icon, icon->getContentSize())) continue;
        m_pressed = static_cast<int32_t>(i);
        if (marked(static_cast<int>(i)) == 1) {
            selectLeftSkill(static_cast<int>(i), touch->getLocation());
            if (list) list->setCanScroll(false);
        }
        return true;
    }
    for (cocos2d::Sprite* slot : rightVec) {
        if (!touchButton(touch, slot, slot->getContentSize())) continue;
        m_pressed = slot->getTag();
        return true;
    }
    return false;
}

void SkillConfigController::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr) m_touchArmed = checkTouchDown(touch);
}

void SkillConfigController::onTouchMove(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    if (SkillScrollView* list = screen()->getScrollView()) list->onTouchMoved(touch, nullptr);
    if (m_dragSprite == nullptr) return;
    m_dragSprite->setPosition(screen()->getView()->convertToNodeSpace(touch->getLocation()));
    m_dragMoved = true;
}

void SkillConfigController::onTouchUp(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_touchArmed || touch == nullptr) return;
    m_touchArmed = false;
    checkTouchUp(touch);
}

// The order decides what a release means. Still on the pressed list icon, it is a tap that
// selects, even if a drag had begun. After a drag it is a drop, and on the pressed slot it puts
// the marked skill there. Anything else just removes the drag icon.
void SkillConfigController::checkTouchUp(cocos2d::Touch* touch) {
    for (size_t i = 0; i < leftVec.size(); ++i) {
        cocos2d::Sprite* icon = leftVec[i];
        if (static_cast<int32_t>(i) != m_pressed || !touchButton(touch, icon, icon->getContentSize())) continue;
        selectSkill(static_cast<int>(i));
        return;
    }
    if (m_dragMoved) {
        m_dragMoved = false;
        for (cocos2d::Sprite* slot : rightVec) {
            // A drop counts within 60 points of the slot: 40 across and 40 up gives 3200 and is
            // taken, 50 and 40 gives 4100 and is not. The first slot in reach wins.
            const cocos2d::Vec2 d = touch->getLocation() - worldPositionOf(slot);
            if (d.x * d.x + d.y * d.y > kDropSquared) continue;
            changeToSkill(slot->getTag());
            return;
        }
        resetLeftSkill();
        return;
    }
    for (cocos2d::Sprite* slot : rightVec) {
        if (slot->getTag() != m_pressed || !touchButton(touch, slot, slot->getContentSize())) continue;
        changeToSkillByTouch(m_pressed);
        return;
    }
    resetLeftSkill();
}

void SkillConfigController::resetSkillState() {
    m_marked.fill(0);
    for (GUINode* cell : screen()->m_skillNodes) clearRing(cellPart(cell, "selected"));
}

// Removal can free the icon, so the pointer is cleared with it; onTouchMove and changeToSkill test
// it.
void SkillConfigController::resetLeftSkill() {
    if (m_dragSprite != nullptr) m_dragSprite->removeFromParentAndCleanup(true);
    m_dragSprite = nullptr;
}

// Copies the local position without converting it, so marker and slot need the same parent.
void SkillConfigController::moveMarker(cocos2d::Node* to) {
    cocos2d::Node* marker = screen()->node("selectSkill");
    if (marker != nullptr && to != nullptr) marker->setPosition(to->getPosition());
}

// Leaves one cell marked, which changeToSkillByTouch looks up and the next touch may drag. If the
// skill already sits in a slot, the slot marker moves there; otherwise it stays where it was.
void SkillConfigController::selectSkill(int index) {
    GameMusicTool::playEventByEnum(kTapSound);
    resetSkillState();
    resetLeftSkill();
    GUINode* cell = screen()->cell(index);
    if (cell == nullptr) return;
    m_marked[static_cast<size_t>(index)] = 1;
    cocos2d::Node* ring = cellPart(cell, "selected");
    setShown(ring, true);
    addTurningRing(ring);
    cocos2d::Sprite* icon = iconOf(cell);
    if (icon == nullptr) return;
    for (int slot = 1; slot <= kBattleSlots; ++slot) {
        cocos2d::Sprite* s = slotIcon(slot);
        if (s == nullptr || s->getTag() != icon->getTag() + kSlotTagBase) continue;
        moveMarker(s);
        return;
    }
}

void SkillConfigController::selectLeftSkill(int index, cocos2d::Vec2 location) {
    cocos2d::Sprite* icon = iconOf(screen()->cell(index));
    GUILayer* view = screen()->getView();
    if (icon == nullptr || view == nullptr) return;
    resetLeftSkill();
    m_dragSprite = cocos2d::Sprite::createWithSpriteFrame(icon->getSpriteFrame());
    if (m_dragSprite == nullptr) return;
    m_dragSprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    m_dragSprite->setPosition(view->convertToNodeSpace(location));
    m_dragSprite->setTag(icon->getTag());
    view->addChild(m_dragSprite);
}

// A skill must not fill two slots, so one that already sits in another slot trades icon and tag
// with the target. With skills 3 and 5 in slots 1 and 2, dropping 5 on slot 1 leaves 5 and 3. A
// skill in no slot is copied from the list over the old one.
void SkillConfigController::changeToSkill(int slotTag) {
    GameMusicTool::playEventByEnum(kTapSound);
    if (m_dragSprite == nullptr || slotTag == 0) return;
    const int seq = m_dragSprite->getTag();
    cocos2d::Sprite* target = findSp(slotTag);
    if (target == nullptr) return;
    if (cocos2d::Sprite* other = findSp(seq + kSlotTagBase)) {
        // Read before the target's tag is overwritten, or the other slot would get the wrong
        // number.
        const int former = target->getTag();
        swapFrames(target, other);
        target->setTag(seq + kSlotTagBase);
        other->setTag(former);
    } else if (cocos2d::Sprite* source = findSourceSp(seq)) {
        target->setSpriteFrame(source->getSpriteFrame());
        target->setTag(seq + kSlotTagBase);
    }
    resetLeftSkill();
    moveMarker(target);
    resetEquip();
}

// Works like changeToSkill, but takes the skill from the marked cell. `value` stays 0 with nothing
// marked, and the slots are then left alone. Tapping the slot that already holds the skill swaps
// it with itself and changes nothing.
void SkillConfigController::changeToSkillByTouch(int slotTag) {
    GameMusicTool::playEventByEnum(kTapSound);
    int value = 0;
    for (size_t i = 0; i < m_marked.size(); ++i)
        if (m_marked[i] == 1) {
            if (cocos2d::Sprite* icon = iconOf(screen()->cell(static_cast<int>(i)))) value = kSlotTagBase + icon->getTag();
            break;
        }
    cocos2d::Sprite* target = findSp(slotTag);
    if (value == 0 || target == nullptr) return;
    if (cocos2d::Sprite* other = findSp(value)) {
        swapFrames(target, other);
        target->setTag(value);
        other->setTag(slotTag);
    } else if (cocos2d::Sprite* source = findSourceSp(value - kSlotTagBase)) {
        target->setSpriteFrame(source->getSpriteFrame());
        target->setTag(value);
    }
    resetLeftSkill();
    moveMarker(target);
    resetEquip();
}

// Rebuilds the marks in the list from the slot tags, so it must run after the slots change. All
// marks are hidden first, or a skill just replaced would keep its own. It also refills m_slotSeqs,
// where slot 1 is entry 0.
void SkillConfigController::resetEquip() {
    SkillConfigMediator* s = screen();
    for (GUINode* cell : s->m_skillNodes) setShown(cellPart(cell, "have_equ"), false);
    for (int slot = 1; slot <= kBattleSlots; ++slot) {
        cocos2d::Sprite* icon = slotIcon(slot);
        if (icon == nullptr) continue;
        const int seq = icon->getTag() - kSlotTagBase;
        m_slotSeqs[static_cast<size_t>(slot - 1)] = seq;
        for (GUINode* cell : s->m_skillNodes) {
            cocos2d::Sprite* listed = iconOf(cell);
            if (listed == nullptr || listed->getTag() != seq) continue;
            setShown(cellPart(cell, "have_equ"), true);
            break;
        }
    }
}

cocos2d::Sprite* SkillConfigController::findSp(int tag) const {
    for (cocos2d::Sprite* s : rightVec)
        if (s->getTag() == tag) return s;
    return nullptr;
}

cocos2d::Sprite* SkillConfigController::findSourceSp(int tag) const {
    for (cocos2d::Sprite* s : leftVec)
        if (s->getTag() == tag) return s;
    return nullptr;
}

void SkillConfigController::onLeftClick(TEvent*) {
    SkillScrollView* list = screen()->getScrollView();
    if (list) list->setContentOffset(cocos2d::Vec2(0, list->getContentOffset().y), true);
}

// The right end is a negative offset: a view 700 wide over content 1000 wide gives -300.
void SkillConfigController::onRightClick(TEvent*) {
    SkillScrollView* list = screen()->getScrollView();
    if (list)
        list->setContentOffset(
            cocos2d::Vec2(list->getViewSize().width - list->getContentSize().width, list->getContentOffset().y), true);
}

void SkillConfigController::onCloseClick(TEvent*) {
    // Read from the tags again, because resetEquip fills m_slotSeqs only after a change; slots
    // never touched would otherwise go out as 0.
    for (int slot = 1; slot <= kBattleSlots; ++slot)
        if (cocos2d::Sprite* icon = slotIcon(slot)) m_slotSeqs[static_cast<size_t>(slot - 1)] = icon->getTag() - kSlotTagBase;
    // The screen stays until the server takes them.
    if (auto* model = static_cast<SkillConfigModel*>(m_modle)) model->onSaveSkillConfig(m_slotSeqs.data());
}

// ---------------------------------------------------------------- mediator

SkillConfigMediator::SkillConfigMediator() : LayoutMediator(Leave::PurgeEffect) {}

SkillConfigMediator::~SkillConfigMediator() {
    delete m_controller;  // its listeners come off the view first
    m_controller = nullptr;
    leftVec.clear();
    rightVec.clear();
}

void SkillConfigMediator::initContorler() { m_controller = new SkillConfigController(); }

void SkillConfigMediator::inited() {
    loadLayout("ui/Skill/Skill1.ccbi", "ConfigSkill");
    m_scrollView = initSkillScrollView();
    m_skillIds.fill(0);
    m_skillNodes.fill(nullptr);
    // The list comes first, since both ways of filling the slots and initSkillData work on the
    // cells it makes.
    initSkillByJob();
    if (checkConfig() == 1) initConfigData();
    else initData();
    initSkillData();
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

SkillScrollView* SkillConfigMediator::initSkillScrollView() {
    SkillScrollView* view = SkillScrollView::create(cocos2d::Size(kViewWidth, kViewHeight), nullptr);
    if (view == nullptr) return nullptr;
    view->setPosition(cocos2d::Vec2(-360, -21));
    view->setContentSize(cocos2d::Size(kViewWidth, kViewHeight));
    view->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    view->setBounceable(true);
    view->setDirection(SkillScrollView::kHorizontal);
    view->setTouchEnabled(true);
    if (cocos2d::Node* holder = node("midNode")) holder->addChild(view);
    else if (m_view) m_view->addChild(view);
    return view;
}

// One zero among the saved slots sets them all aside for the default filling of initData. An empty
// map gives 1.
int SkillConfigMediator::checkConfig() {
    for (const auto& entry : me()->m_skillSlots)
        if (entry.second == 0) return 0;
    return 1;
}

void SkillConfigMediator::initSkillByJob() {
    leftVec.clear();
    rightVec.clear();
    if (m_scrollView == nullptr) return;
    const PlayerMyself* self = me();
    const int job = static_cast<int>(self->getJob()), level = static_cast<int>(self->getLevel());
    int n = 0;
    const ResMapTempete<tagSkillSet>& rows = GameConfigData::getInstance()->m_SkillSet;
    for (int i = 0; i < rows.getCount() && n < kSlots; ++i) {
        const tagSkillSet& r = rows.getData()[i];
        // Only ids that are multiples of 1000 are listed, one per skill: 12000 passes, 12003 does
        // not. needLevel is inclusive, so a skill for level 10 shows at level 10.
        if (r.hidden == 1 || r.iJob != job || r.id % 1000 != 0 || r.bindable == kNotOffered || level < r.needLevel)
            continue;
        m_skillIds[static_cast<size_t>(n)] = r.id;
        SkillNode node;
        GUINode* view = node.m_view;
        view->setTag(r.id);
        node.setPostion(cocos2d::Vec2(kFirstCellX + kCellStep * static_cast<float>(n), kCellY));
        m_scrollView->addChild(view);
        m_skillNodes[static_cast<size_t>(n)] = view;
        if (cocos2d::Sprite* icon = iconOf(view)) {
            icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameByName(r.icon));
            icon->setVisible(true);
            // This tag ties the list to the slots: findSourceSp, resetEquip and selectSkill find
            // skills by it.
            icon->setTag(r.bindSlot);
            leftVec.push_back(icon);
        }
        auto* name = dynamic_cast<cocos2d::Label*>(cellPart(view, "name"));
        setLabelText(name, r.name);
        setShown(name, true);
        ++n;
    }
    // Up to four cells, the content keeps the view's own size; from five on it spans all the
    // cells, so the last can be scrolled to.
    if (n >= 5) m_scrollView->setContentSize(cocos2d::Size(kCellStep * static_cast<float>(n), 220));
}

// The first four listed skills go into slots 1 to 4 in order. A position without a listed skill is
// passed over, and its slot stays out of rightVec, so it takes neither taps nor drops.
void SkillConfigMediator::initData() {
    SkillConfigController* c = getController();
    for (int pos = 0; pos < kBattleSlots; ++pos) {
        const tagSkillSet* r = skillrows::row(skillId(pos));
        if (r == nullptr || cell(pos) == nullptr) continue;
        cocos2d::Sprite* slot = c->slotIcon(pos + 1);
        if (slot == nullptr) continue;
        slot->setSpriteFrame(IconManager::getInstance()->getSpriteFrameByName(r->icon));
        slot->setVisible(true);
        slot->setTag(r->bindSlot + SkillConfigController::kSlotTagBase);
        rightVec.push_back(slot);
        setShown(cellPart(cell(pos), "have_equ"), true);
    }
}

// Each saved entry pairs a slot number with a skill number; findSkillBySeq turns the latter into
// an id, whose row has the icon. Entries above slot 4 are ignored, and one without a row or sprite
// leaves its slot out of rightVec.
void SkillConfigMediator::initConfigData() {
    SkillConfigController* c = getController();
    for (const auto& [slotNumber, seq] : me()->m_skillSlots) {
        if (slotNumber > kBattleSlots) continue;
        for (GUINode* listed : m_skillNodes) {
            cocos2d::Sprite* icon = iconOf(listed);
            if (icon == nullptr || icon->getTag() != seq) continue;
            setShown(cellPart(listed, "have_equ"), true);
            break;
        }
        const tagSkillSet* r = skillrows::row(findSkillBySeq(seq));
        cocos2d::Sprite* slot = c->slotIcon(slotNumber);
        if (r == nullptr || slot == nullptr) continue;
        slot->setSpriteFrame(IconManager::getInstance()->getSpriteFrameByName(r->icon));
        slot->setVisible(true);
        slot->setTag(seq + SkillConfigController::kSlotTagBase);
        rightVec.push_back(slot);
    }
}

// A learned id differs from the listed one only in its last three digits, so dividing by 1000
// finds the cell: 12003 and 12000 both give 12. The cell's tag becomes the learned id, while
// m_skillIds keeps the listed one. If several learned ids fit one cell, the last wins.
void SkillConfigMediator::initSkillData() {
    for (uint32_t learned : me()->m_skills) {
        if (learned == 1 || learned > kMaxListedId) continue;
        const int id = static_cast<int>(learned);
        const tagSkillSet* r = skillrows::row(id);
        if (!skillrows::usable(r) || r->skillClass != kListType) continue;
        for (int k = 0; k < kSlots; ++k) {
            GUINode* c = cell(k);
            if (c == nullptr || skillId(k) / 1000 != id / 1000) continue;
            c->setTag(id);
            showSkillLevel(cellPart(c, "lv"), r->rank);
        }
    }
}

// Searches only the skills listed on this screen; 0 means that none has this number.
int SkillConfigMediator::findSkillBySeq(int seq) const {
    for (int k = 0; k < kSlots; ++k) {
        const tagSkillSet* r = skillrows::row(skillId(k));
        if (r != nullptr && r->bindSlot == seq) return r->id;
    }
    return 0;
}

// ---------------------------------------------------------------- model

SkillConfigModel::~SkillConfigModel() {
    if (m_listening) ServerTool::getInstance()->removeMsg(kSaveAnswer, m_answer);
}

void SkillConfigModel::inited() {
    ServerTool::getInstance()->listenMsg(kSaveAnswer, m_answer);
    m_listening = true;
}

// `slots` must hold four entries. A zero is left out of the message, so 3, 0, 5, 2 goes out as 3,
// 5, 2. The numbers are kept in m_savedSeqs because only the result is read from the answer.
void SkillConfigModel::onSaveSkillConfig(int* slots) {
    SkillConfig request;
    request.set_result(0);
    for (int k = 0; k < kBattleSlots; ++k) {
        if (slots[k] == 0) continue;
        request.add_skillconf(static_cast<uint32_t>(slots[k]));
        m_savedSeqs[static_cast<size_t>(k)] = slots[k];
    }
    ServerTool::getInstance()->send(kSaveRequest, request);
}

// The player's own slots change only once the server has accepted; a refusal leaves them and the
// screen as they are.
void SkillConfigModel::onSaveSkillConfigBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    PlayerMyself* self = me();
    // The map is rebuilt and the battle binding renewed before the message goes out, so its
    // listeners find the new slots in place.
    self->m_skillSlots.clear();
    for (int k = 1; k <= kBattleSlots; ++k) self->m_skillSlots[k] = m_savedSeqs[static_cast<size_t>(k - 1)];
    self->resetBattleSkillBind(self->getId());
    TMessage::getInstance()->sendMsg(kMsgSaved);
    // Must stay last: it releases the screen this model serves, so no member may be touched after
    // it.
    TowerMediatorManager::getInstance()->releaseMediator(SkillConfigMediator::kScreen);
}

}  // namespace fightNS
