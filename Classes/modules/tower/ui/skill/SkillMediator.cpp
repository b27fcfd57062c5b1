/*
 * Shows the player's skills as a carousel of cells, one per skill family, and upgrades the
 * selected one through the server. The cells are first built from the local tables at their base
 * rank; the server's list then replaces ids, ranks and marks on the cells of the same family.
 * Scrolling drives the selection: taps, arrows and snapping just move the carousel, and
 * scrollViewDidScroll selects the cell that reaches the middle. A cell's tag and its entry in
 * m_skillIds both hold the current skill id and have to change together. An upgrade alters them
 * only when the answer arrives.
 */
#include "modules/tower/ui/skill/SkillMediator.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "CommonRequest.pb.h"
#include "SkillUpgradeRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/SpriteImageEffects.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/skill/SkillLevelText.h"
#include "modules/tower/ui/skill/SkillNode.h"
#include "modules/tower/ui/skill/SkillScrollView.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "Skill";
constexpr int kUpgradeSound = 10, kCloseSound = 7, kTapSound = 22, kArrowSound = 6;
constexpr int kTopLevelText = 37, kLevelShortText = 27, kGoldShortText = 18;
constexpr int kHelpTopic = 5;
constexpr int kConfigLevelRow = 32;
constexpr unsigned kConfigScreen = 23;
constexpr int kListType = 1;
constexpr uint32_t kMaxListedId = 10000000;
constexpr float kCellY = 120, kFirstCellX = 375;
constexpr float kDragSquared = 4900;  // 70 points
constexpr float kSnapSeconds = 0.05f, kCentreSeconds = 0.2f;
constexpr float kCentreScale = 1.5f;
const cocos2d::Color3B kShort(255, 0, 0), kEnough(240, 206, 10);

std::string decimal(int value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    return text;
}
// The ranks of one skill share the thousands of their ids: 12000 and 12003 both give 12.
int familyOf(int id) { return id / 1000; }

}  // namespace

// ---------------------------------------------------------------- rows

namespace skillrows {

const tagSkillSet* row(int id) { return GameConfigData::getInstance()->m_SkillSet.getDataById(id); }

// Accepts null, so the result of a lookup can be passed straight in.
bool usable(const tagSkillSet* r) { return r != nullptr && r->id != 1 && r->hidden != 1; }

// Scans the whole table for the row of the same family and class that is one rank higher; the
// first match in table order wins. 0 means there is none, and callers look that up as a row and
// take the missing row for the top rank.
int nextSkill(int id, int type) {
    const tagSkillSet* current = row(id);
    if (current == nullptr) return 0;
    const ResMapTempete<tagSkillSet>& rows = GameConfigData::getInstance()->m_SkillSet;
    for (int i = 0; i < rows.getCount(); ++i) {
        const tagSkillSet& r = rows.getData()[i];
        if (!usable(&r) || familyOf(r.id) != familyOf(id)) continue;
        if (r.rank == current->rank + 1 && r.skillClass == type) return r.id;
    }
    return 0;
}

}  // namespace skillrows

// ---------------------------------------------------------------- controller

SkillController::~SkillController() {
    // Uses the same pairs of id and handle that inited registered.
    for (auto& [id, handle] : m_bus) TMessage::getInstance()->removeMsg(id, handle);
}

void SkillController::initModle() { m_modle = new SkillModel(); }

SkillMediator* SkillController::screen() const { return static_cast<SkillMediator*>(m_mediator); }

void SkillController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    const std::pair<int, void (SkillController::*)(TEvent*)> bus[] = {
        {kMsgShow, &SkillController::onShow},
        {kMsgPurse, &SkillController::resetPlayerInfo},
        {kMsgRest, &SkillController::autoSelectNode},
        {kMsgConfigSaved, &SkillController::resetEquipSkill},
        {kMsgGuideStop, &SkillController::onStopCurNewbie}};
    // Room for all handles at once, so that adding one does not move those already passed to
    // listenMsg.
    m_bus.reserve(sizeof(bus) / sizeof(bus[0]));
    for (const auto& [id, handler] : bus) {
        m_bus.emplace_back(id, TEventHandle<SkillController>(this, handler));
        TMessage::getInstance()->listenMsg(id, m_bus.back().second);
    }
    m_events.on(view, kGUITouchBegan, this, &SkillController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &SkillController::onTouchUp);
    m_events.on(view, kGUITouchMoved, this, &SkillController::onTouchMove);
    m_events.on(view, "onUpgrateClick", this, &SkillController::onUpgrateClick);
    m_events.on(view, "onCloseClick", this, &SkillController::onCloseClick);
    m_events.on(view, "onPlus01Click", this, &SkillController::onPlus01Click);
    m_events.on(view, "onPlus02Click", this, &SkillController::onPlus02Click);
    m_events.on(view, "onQuesClick", this, &SkillController::onHelpClick);
    m_events.on(view, "onLeftClick", this, &SkillController::onLeftClick);
    m_events.on(view, "onRightClick", this, &SkillController::onRightClick);
    m_events.on(view, "onPeizhiClick", this, &SkillController::onConfigSkill);
    m_pressedSkillId = 0;
}

void SkillController::onShow(TEvent*) {
    // The cells have to exist before the answer comes, because initData only updates cells and
    // creates none.
    initSkillByJob();
    if (auto* model = static_cast<SkillModel*>(m_modle)) model->requestSkillList();
}

// Empties everything that points at the cells in one go. m_touchNodes holds the same pointers as
// m_skillNodes and would keep dead ones if it were left out.
void SkillController::clearCells() {
    SkillMediator* s = screen();
    for (GUINode*& cell : s->m_skillNodes) {
        if (cell != nullptr) cell->removeFromParentAndCleanup(true);
        cell = nullptr;
    }
    s->m_skillIds.fill(0);
    m_touchNodes.clear();
    m_pressedSkillId = 0;
}

void SkillController::initSkillByJob() {
    SkillMediator* s = screen();
    SkillScrollView* carousel = s->getScrollView();
    if (carousel == nullptr) return;
    // A second showing rebuilds from nothing: the cells of the first one go.
    clearCells();
    const PlayerMyself* self = me();
    const int job = static_cast<int>(self->getJob()), level = static_cast<int>(self->getLevel());
    int placed = 0, open = 0;
    const ResMapTempete<tagSkillSet>& rows = GameConfigData::getInstance()->m_SkillSet;
    for (int i = 0; i < rows.getCount(); ++i) {
        const tagSkillSet& r = rows.getData()[i];
        // An id ending in 000 is the base of its family, so each family gets at most one cell,
        // whatever rank the player has.
        if (!skillrows::usable(&r) || r.iJob != job || r.id % 1000 != 0) continue;
        // Seqs count from 1 and slots from 0; seq 1 goes to slot 0.
        if (r.bindSlot < 1 || r.bindSlot > SkillMediator::kSlots) {
            GameDebugger::sendLog(kTag, 0, "skill %d: seq %d outside 1 to %d, left out", r.id, r.bindSlot,
                                  SkillMediator::kSlots);
            continue;
        }
        const int slot = r.bindSlot - 1;
        // The first row in table order keeps the slot, so no cell is overwritten and left behind
        // in the carousel.
        if (s->m_skillNodes[static_cast<size_t>(slot)] != nullptr) {
            GameDebugger::sendLog(kTag, 0, "skill %d: seq %d taken already, left out", r.id, r.bindSlot);
            continue;
        }
        s->m_skillIds[static_cast<size_t>(slot)] = r.id;
        SkillNode node;
        GUINode* view = node.m_view;
        // The tag is what touches, selection and upgrades read the skill id from.
        view->setTag(r.id);
        node.setPostion(cocos2d::Vec2(kFirstCellX + SkillMediator::kCellStep * static_cast<float>(slot), kCellY));
        carousel->addChild(view);
        s->m_skillNodes[static_cast<size_t>(slot)] = view;
        auto* icon = dynamic_cast<cocos2d::Sprite*>(cellPart(view, "skill1"));
        if (icon != nullptr) icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameByName(r.icon));
        // A level equal to needLevel already opens the skill.
        if (level < r.needLevel) {
            if (icon != nullptr) {
                // The grey picture is laid over the icon as its child, centred by half the icon's
                // size, and so follows its position and scale.
                if (cocos2d::Sprite* grey = MakeSpiteGray(icon)) {
                    const cocos2d::Size& size = icon->getContentSize();
                    grey->setPosition(size.width / 2, size.height / 2);
                    icon->addChild(grey);
                }
            }
            setShown(cellPart(view, "lock"), true);
            auto* desc = dynamic_cast<cocos2d::Label*>(cellPart(view, "desc1"));
            setLabelText(desc, skillLevelText(r.needLevel));
            setShown(desc, true);
        } else {
            setShown(cellPart(view, "lock"), false);
            ++open;
            // Open cells can be tapped; of the locked ones only the first is added, further down.
            m_touchNodes.push_back(view);
        }
        ++placed;
        setShown(icon, true);
    }
    // The width sets how far the carousel can go. With a view of 720, a step of 180 and three
    // cells, all open, it is 1090 and the lowest offset -370, just past the two steps that centre
    // the last cell. With three open and more locked it is 1260 and -540, three steps, which
    // brings the first locked cell to the centre.
    if (open == placed) {
        carousel->setContentSize(cocos2d::Size(550 + SkillMediator::kCellStep * static_cast<float>(placed),
                                               SkillMediator::kViewHeight));
    } else {
        carousel->setContentSize(cocos2d::Size(SkillMediator::kViewWidth + SkillMediator::kCellStep * static_cast<float>(open),
                                               SkillMediator::kViewHeight));
        // The count of open skills is used as a slot index here and below, which relies on the
        // open skills filling the slots from 0 without a gap.
        if (GUINode* firstLocked = s->cell(open)) m_touchNodes.push_back(firstLocked);
    }
    // Nothing open: the locked cells show, none centred or selected.
    GUINode* last = s->cell(open - 1);
    if (open == 0 || last == nullptr) return;
    m_touchNodes.push_back(last);
    // One step per cell before the last open one, without animation. Whole steps are what
    // scrollViewDidScroll takes for a centred cell.
    carousel->setContentOffset(cocos2d::Vec2(-SkillMediator::kCellStep * static_cast<float>(open - 1), 0), false);
    last->setScale(kCentreScale);
    s->selectSkill(last->getTag());
    cocos2d::Node* ring = cellPart(last, "selected");
    setShown(ring, true);
    addTurningRing(ring);
}

// Brings the cells up to the player's real ranks. A listed 12003 finds the cell built for 12000 by
// its family and takes over its tag, id and level display. Families without a cell are passed
// over, and if a family is listed twice the later entry stays.
void SkillController::initData(const SkillListAnswer& answer) {
    SkillMediator* s = screen();
    m_lastList = answer;
    for (uint32_t listed : answer.skilllist()) {
        // Checked while still unsigned, so that a huge id cannot turn negative in the cast.
        if (listed == 1 || listed > kMaxListedId) continue;
        const int id = static_cast<int>(listed);
        const tagSkillSet* r = skillrows::row(id);
        if (!skillrows::usable(r) || r->skillClass != kListType) continue;
        for (int slot = 0; slot < SkillMediator::kSlots; ++slot) {
            GUINode* cell = s->cell(slot);
            if (cell == nullptr || familyOf(s->skillId(slot)) != familyOf(id)) continue;
            cell->setTag(id);
            s->m_skillIds[static_cast<size_t>(slot)] = id;
            showSkillLevel(cellPart(cell, "lv"), r->rank);
            if (isEquip(r->bindSlot) == 1) setShown(cellPart(cell, "have_equ"), true);
        }
    }
    // The selected id may be of an older rank, so it is replaced by the id its family's cell holds
    // now. With nothing selected, slot 0 is taken.
    if (s->m_selectedSkillId != 0) {
        for (int slot = 0; slot < SkillMediator::kSlots; ++slot)
            if (s->cell(slot) != nullptr && familyOf(s->skillId(slot)) == familyOf(s->m_selectedSkillId)) {
                s->m_selectedSkillId = s->skillId(slot);
                break;
            }
    } else {
        s->m_selectedSkillId = s->skillId(0);
    }
    s->selectSkill(s->m_selectedSkillId);
    resetPlayerInfo(nullptr);
}

void SkillController::resetPlayerInfo(TEvent*) {
    // All marks go off before they are worked out again, because initSkillFunctionCheck only turns
    // them on. The event is unused, so direct callers pass null.
    resetSkillFunctionCheck();
    GUILayer* view = screen()->getView();
    setPurseLabels(labelNamed(view, "goldNum"), labelNamed(view, "diamondNum"));
    initSkillFunctionCheck();
}

void SkillController::resetSkillFunctionCheck() {
    for (GUINode* cell : screen()->m_skillNodes) setShown(cellPart(cell, "red_skill1"), false);
}

void SkillController::initSkillFunctionCheck() {
    const PlayerMyself* self = me();
    for (GUINode* cell : screen()->m_skillNodes) {
        if (cell == nullptr) continue;
        const tagSkillSet* current = skillrows::row(cell->getTag());
        if (current == nullptr) continue;
        // At the top rank there is no next row and the cell stays unmarked.
        const tagSkillSet* next = skillrows::row(skillrows::nextSkill(cell->getTag(), current->skillClass));
        if (next == nullptr) continue;
        // Equal amounts are enough.
        if (static_cast<int64_t>(self->getGold()) >= next->upgradeCost &&
            static_cast<int64_t>(self->getLevel()) >= next->needLevel)
            setShown(cellPart(cell, "red_skill1"), true);
    }
}

void SkillController::resetEquipSkill(TEvent*) {
    SkillMediator* s = screen();
    for (GUINode* cell : s->m_skillNodes) setShown(cellPart(cell, "have_equ"), false);
    for (const auto& [slot, seq] : me()->m_skillSlots) {
        (void)slot;
        // Seq 0 is an empty slot; seq n belongs to cell n - 1.
        if (seq != 0) setShown(cellPart(s->cell(seq - 1), "have_equ"), true);
    }
}

int SkillController::checkConfig() {
    // 0 as soon as one of the slots up to 3 is empty, 1 otherwise, also when the map has no
    // entries. Slots above 3 do not count.
    for (const auto& [slot, seq] : me()->m_skillSlots)
        if (slot <= 3 && seq == 0) return 0;
    return 1;
}

int SkillController::isEquip(int seq) {
    // While a slot is still empty, seqs up to 3 count as equipped without a look at the map: seq 2
    // gives 1 even if no slot holds it. Once the slots are filled, the map alone decides.
    if (seq <= 3 && checkConfig() == 0) return 1;
    for (const auto& entry : me()->m_skillSlots)
        if (entry.second == seq) return 1;
    return 0;
}

void SkillController::onStopCurNewbie(TEvent*) { screen()->guides().forget(); }

// ---------------------------------------------------------------- touches

bool SkillController::touchButton(cocos2d::Touch* touch, cocos2d::Node* node) const {
    if (touch == nullptr || node == nullptr || node->getParent() == nullptr) return false;
    // The hit area is the node's content size around its centre.
    const cocos2d::Size& size = node->getContentSize();
    return nearCentre(node, touch->getLocation(), size.width / 2, size.height / 2);
}

bool SkillController::insideCarousel(cocos2d::Touch* touch) const {
    cocos2d::Node* holder = screen()->node("right_node");
    if (holder == nullptr || holder->getParent() == nullptr) return false;
    return nearCentre(holder, touch->getLocation(), SkillMediator::kViewWidth / 2, SkillMediator::kViewHeight / 2);
}

bool SkillController::checkTouchDown(cocos2d::Touch* touch) {
    // A touch outside the carousel also gives true, but leaves m_pressedSkillId alone. False means
    // inside the carousel with no touchable cell hit.
    if (!insideCarousel(touch)) return true;
    for (GUINode* cell : m_touchNodes) {
        if (!touchButton(touch, cellPart(cell, "skill1"))) continue;
        m_pressedSkillId = cell->getTag();
        return true;
    }
    return false;
}

bool SkillController::checkTouchUp(cocos2d::Touch* touch) {
    if (!insideCarousel(touch)) return true;
    for (GUINode* cell : m_touchNodes) {
        // The finger has to lift on the cell it went down on. After a drag the pressed id is 0, so
        // no cell matches and the tap is dropped.
        if (!touchButton(touch, cellPart(cell, "skill1")) || cell->getTag() != m_pressedSkillId) continue;
        GameMusicTool::playEventByEnum(kTapSound);
        centreCell(cell, kCentreSeconds);
        return true;
    }
    return false;
}

// Scrolls so that the cell comes to where the first cell sits at offset 0. With a step of 180 the
// third cell lies at 735, so the offset becomes 375 - 735 = -360, exactly two steps;
// scrollViewDidScroll needs such whole steps to show the ring.
void SkillController::centreCell(cocos2d::Node* cell, float seconds) {
    SkillScrollView* carousel = screen()->getScrollView();
    if (carousel == nullptr || cell == nullptr) return;
    const cocos2d::Vec2 offset = carousel->getContentOffset();
    carousel->setContentOffsetInDuration(cocos2d::Vec2(kFirstCellX - cell->getPositionX(), offset.y), seconds);
}

// Finds the slot whose cell is nearest to the middle of the view. With a view of 720, a step of
// 180 and an offset of -200, cell 0 stands at 175 and cell 1 at 355, 185 and 5 away from 360, so
// slot 1 is returned. Slot 0 also comes back when no cell is nearer than 1000.
int SkillController::getSelectNode() const {
    const SkillMediator* s = screen();
    const SkillScrollView* carousel = s->getScrollView();
    if (carousel == nullptr) return 0;
    const float half = std::trunc(carousel->getViewSize().width * 0.5f);
    const float offset = carousel->getContentOffset().x;
    float best = 1000;
    int slot = 0;
    for (int k = 0; k < SkillMediator::kSlots; ++k) {
        GUINode* cell = s->cell(k);
        if (cell == nullptr) continue;
        const float d = std::fabs(offset + cell->getPositionX() - half);
        if (d < best) {
            best = d;
            slot = k;
        }
    }
    return slot;
}

void SkillController::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr && checkTouchDown(touch)) m_touchArmed = true;
}

void SkillController::onTouchMove(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    const cocos2d::Vec2 d = touch->getLocation() - touch->getStartLocation();
    // Distance is measured from where the touch began, so slow drags count too: 50 across and 50
    // up make 5000, over the 4900, and the tap becomes a drag.
    if (d.x * d.x + d.y * d.y >= kDragSquared) m_pressedSkillId = 0;
}

void SkillController::onTouchUp(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    SkillScrollView* carousel = screen()->getScrollView();
    if (touch == nullptr || carousel == nullptr) return;
    // No pressed cell means that none was hit or a drag dropped it; the nearest cell then snaps
    // into place. Otherwise the touch is tried as a tap.
    if (!carousel->isScroll() && m_pressedSkillId == 0) {
        centreCell(screen()->cell(getSelectNode()), kSnapSeconds);
    } else if (m_touchArmed && checkTouchUp(touch)) {
        m_touchArmed = false;
    }
}

void SkillController::autoSelectNode(TEvent*) {
    SkillScrollView* carousel = screen()->getScrollView();
    GUINode* cell = screen()->cell(getSelectNode());
    if (carousel == nullptr || cell == nullptr) return;
    const float half = std::trunc(carousel->getViewSize().width * 0.5f);
    // Puts the nearest cell's position on the middle of the view and keeps the vertical offset.
    // With a view of 720 the cell lands at 360, where the scroll handler's scale is above the
    // selection limit.
    carousel->setContentOffset(cocos2d::Vec2(half - cell->getPositionX(), carousel->getContentOffset().y), true);
    cell->setScale(kCentreScale);
}

// ---------------------------------------------------------------- buttons

void SkillController::onUpgrateClick(TEvent*) {
    SkillMediator* s = screen();
    s->removeGuide();
    GameMusicTool::playEventByEnum(kUpgradeSound);
    const tagSkillSet* current = skillrows::row(s->m_selectedSkillId);
    // The class of the current row is passed on, so the next rank is looked for within the same
    // class.
    const int next = current != nullptr ? skillrows::nextSkill(current->id, current->skillClass) : 0;
    const tagSkillSet* nextRow = skillrows::row(next);
    const PlayerMyself* self = me();
    // The reasons are tested in the order top rank, level, gold, and only the first that applies
    // is shown. Level or gold equal to the need is enough, as for the red marks.
    if (nextRow == nullptr) {
        showWarningDialog(kTopLevelText);
    } else if (static_cast<int64_t>(self->getLevel()) < nextRow->needLevel) {
        showWarningDialog(kLevelShortText);
    } else if (static_cast<int64_t>(self->getGold()) < nextRow->upgradeCost) {
        showWarningDialog(kGoldShortText);
    } else if (auto* model = static_cast<SkillModel*>(m_modle)) {
        // Nothing changes on the screen yet; cell and selection follow in onUpgradeCallBack.
        model->requestUpgradeSkill(s->m_selectedSkillId, next);
    }
}

void SkillController::showWarningDialog(int textId) {
    switch (textId) {
        case kGoldShortText: {
            // Lack of gold opens a prompt that can lead on to a purchase screen; the other known
            // texts just play as a tip, and unknown ids do nothing.
            auto* prompt = dynamic_cast<GoldRechargeMediator*>(town()->getMediator(GoldRechargeMediator::kTownScreen, true));
            if (prompt == nullptr) return;
            targetIfNone(prompt, static_cast<cocos2d::Node*>(m_mediator->getTarget()));
            std::string text = tableText(kGoldShortText);
            prompt->setContent(text.data(), m_mediator->getTarget());
            return;
        }
        case kLevelShortText:
        case kTopLevelText:
        case 294:
        case 470: CommonTipsManage::getInstance()->playAnimTipsText(textId); return;
        default: return;
    }
}

void SkillController::onCloseClick(TEvent*) {
    screen()->removeGuide();
    GameMusicTool::playEventByEnum(kCloseSound);
    town()->releaseMediator(SkillMediator::kScreen);
}

void SkillController::onPlus01Click(TEvent* event) {
    // The target is read while this screen still exists; closing comes last because it releases
    // the screen.
    openRecharge(static_cast<cocos2d::Node*>(m_mediator->getTarget()));
    onCloseClick(event);
}

void SkillController::onPlus02Click(TEvent*) { openGoldExchange(static_cast<cocos2d::Node*>(m_mediator->getTarget())); }

void SkillController::onHelpClick(TEvent*) {
    CommonHelpMediator::openHelp(kHelpTopic, static_cast<cocos2d::Node*>(m_mediator->getTarget()));
}

void SkillController::onLeftClick(TEvent*) {
    SkillMediator* s = screen();
    SkillScrollView* carousel = s->getScrollView();
    // m_arrowsReady is off from a press until scrollViewDidScroll finds a cell in the middle. A
    // second press in between would start from a partial offset and end off the whole steps.
    if (!s->m_arrowsReady || carousel == nullptr) return;
    GameMusicTool::playEventByEnum(kArrowSound);
    const cocos2d::Vec2 offset = carousel->getContentOffset();
    // Leaves before the flag is cleared: at the end nothing scrolls, so nothing would set it again
    // and both arrows would stay dead.
    if (offset.x >= 0) return;
    s->m_arrowsReady = false;
    carousel->setContentOffset(cocos2d::Vec2(offset.x + SkillMediator::kCellStep, offset.y), true);
}

void SkillController::onRightClick(TEvent*) {
    SkillMediator* s = screen();
    SkillScrollView* carousel = s->getScrollView();
    if (!s->m_arrowsReady || carousel == nullptr) return;
    GameMusicTool::playEventByEnum(kArrowSound);
    const cocos2d::Vec2 offset = carousel->getContentOffset();
    // The lowest offset, negative when the content is wider than the view: 720 - 1260 = -540. At
    // or below it the right arrow does nothing, again with the flag untouched.
    const float end = std::trunc(carousel->getViewSize().width - carousel->getContentSize().width);
    if (offset.x <= end) return;
    s->m_arrowsReady = false;
    carousel->setContentOffset(cocos2d::Vec2(offset.x - SkillMediator::kCellStep, offset.y), true);
}

void SkillController::onConfigSkill(TEvent*) {
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kConfigLevelRow);
    const float needed = row != nullptr ? row->floatValue(2) : 0.0f;
    // Casting infinity or NaN to int is undefined, so such a value counts as 0, as does a missing
    // row. The fraction is cut: 12.7 asks for level 12.
    const int level = std::isfinite(needed) ? static_cast<int>(std::trunc(needed)) : 0;
    if (static_cast<int64_t>(me()->getLevel()) < level) {
        CommonTipsManage::getInstance()->playAnimTipsTextByString(skillLevelText(level));
        return;
    }
    targetIfNone(town()->getMediator(kConfigScreen, true), static_cast<cocos2d::Node*>(m_mediator->getTarget()));
}

// ---------------------------------------------------------------- mediator

SkillMediator::SkillMediator() : LayoutMediator(Leave::Purge) {}

SkillMediator::~SkillMediator() {
    delete m_controller;  // its listeners come off the view and the bus first
    m_controller = nullptr;
}

void SkillMediator::initContorler() { m_controller = new SkillController(); }

void SkillMediator::inited() {
    // The layout comes first, because initSkillScrollView looks up "right_node" in it.
    loadLayout("ui/Skill/SkillNew.ccbi", "SkillUI");
    m_scrollView = initSkillScrollView();
    m_skillNodes.fill(nullptr);
    m_skillIds.fill(0);
    m_selectedSkillId = 0;
    m_offsetX = 0;
    m_arrowsReady = true;
    m_guides.forget();
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/Skill.plist");
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/MercenarySkill.plist");
}

SkillScrollView* SkillMediator::initSkillScrollView() {
    SkillScrollView* view = SkillScrollView::create(cocos2d::Size(kViewWidth, kViewHeight), nullptr);
    if (view == nullptr) return nullptr;
    view->setPosition(cocos2d::Vec2(-375, -55));
    view->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    view->setBounceable(true);
    view->setDirection(SkillScrollView::kHorizontal);
    view->setTouchEnabled(true);
    // Makes each scroll come back to scrollViewDidScroll, on which selection and arrows depend.
    view->setDelegate(this);
    if (cocos2d::Node* holder = node("right_node")) holder->addChild(view);
    else if (m_view) m_view->addChild(view);
    return view;
}

void SkillMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    // When hiding, touches are off at once, before the closing effect has run.
    m_view->setTouchEnabled(visible);
    if (visible) {
        if (!m_view->getChildren().empty()) m_view->getChildren().front()->setScale(1.0f);
        m_view->setVisible(true);
    } else {
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
    }
}

void SkillMediator::scrollViewDidZoom(SkillScrollView*) {}

// Sizes the cells by their distance from the middle and selects the one that gets there. The first
// loop works while the carousel moves, the second when it stands on a whole number of steps.
void SkillMediator::scrollViewDidScroll(SkillScrollView* view) {
    if (view == nullptr) return;
    m_offsetX = view->getContentOffset().x;
    const float half = std::trunc(view->getViewSize().width * 0.5f);
    for (GUINode* cell : m_skillNodes) {
        if (cell == nullptr) continue;
        // The cell's place within the view: its fixed position plus the offset, which is negative
        // once scrolled.
        const float x = cell->getPositionX() + m_offsetX;
        float s = 0;
        // The scale rises to the middle and falls behind it. With half = 360 a cell at 285 gets
        // 1.2 * 285 / 285 = 1.2, at 360 it gets 432 / 285, about 1.52, and at 75 or more from the
        // middle it is 1.
        if (half - 75 < x && x < half) s = 1.2f * x;
        else if (half <= x && x < half + 75) s = 1.2f * (half - (x - half));
        else {
            cell->setScale(1.0f);
            continue;
        }
        const float scale = s / (half - 75);
        cell->setScale(scale);
        // With half = 360 this holds within 3.75 points of the middle: at 355 the scale is 426 /
        // 285, about 1.49, and the cell is not selected yet.
        if (scale >= kCentreScale) {
            m_selectedSkillId = cell->getTag();
            selectSkill(m_selectedSkillId);
            m_arrowsReady = true;
        }
    }
    for (int b = 0; b < kSlots; ++b) {
        GUINode* cell = m_skillNodes[static_cast<size_t>(b)];
        if (cell == nullptr) continue;
        cocos2d::Node* ring = cellPart(cell, "selected");
        // The exact comparison works because centreCell and the arrows aim at whole steps. At
        // offset 0 cell 0 stands at 375, where the first loop gives only about 1.45; here it gets
        // the full scale and is selected.
        if (std::fabs(m_offsetX) == kCellStep * static_cast<float>(b)) {
            cell->setScale(kCentreScale);
            m_selectedSkillId = cell->getTag();
            selectSkill(m_selectedSkillId);
            setShown(ring, true);
            // A ring that has children is turning already. The loop ends here, so no second set is
            // added on the next scroll call.
            if (ring != nullptr && !ring->getChildren().empty()) return;
            addTurningRing(ring);
        } else {
            clearRing(ring);
        }
    }
}

// Fills the detail texts for one skill and only draws: m_selectedSkillId is left to the callers.
// The four optional parts are hidden first, so that each early return leaves just the parts that
// fit its case.
void SkillMediator::selectSkill(int id) {
    for (const char* name : {"label4", "label5", "lv_node", "manji_node"}) setShown(node(name), false);
    const tagSkillSet* r = skillrows::row(id);
    // The name is read from the family's base row: 12003 / 1000 * 1000 = 12000.
    const tagSkillSet* base = skillrows::row(id / 1000 * 1000);
    setLabelText(labelNamed(m_view, "name"), base != nullptr ? base->name : "");
    // An id without a row, such as 0, clears the texts and leaves the rest hidden.
    if (r == nullptr) {
        setLabelText(labelNamed(m_view, "label1"), "");
        setLabelText(labelNamed(m_view, "label3"), "");
        return;
    }
    setLabelText(labelNamed(m_view, "label1"), r->nextDesc);
    setLabelText(labelNamed(m_view, "label3"), r->desc);
    const tagSkillSet* next = skillrows::row(skillrows::nextSkill(id, r->skillClass));
    // At the top rank "manji_node" takes the place of the next rank's text and costs.
    if (next == nullptr) {
        setShown(node("manji_node"), true);
        return;
    }
    setShown(node("lv_node"), true);
    setShown(node("label4"), true);
    cocos2d::Label* nextText = labelNamed(m_view, "label5");
    setLabelText(nextText, next->desc);
    setShown(nextText, true);
    cocos2d::Label* gold = labelNamed(m_view, "needGold");
    cocos2d::Label* level = labelNamed(m_view, "label10");
    setLabelText(gold, decimal(next->upgradeCost));
    setLabelText(level, decimal(next->needLevel));
    const PlayerMyself* self = me();
    // Red for too little, gold for enough; an equal amount is enough, in line with the check in
    // onUpgrateClick.
    if (level) level->setColor(static_cast<int64_t>(self->getLevel()) < next->needLevel ? kShort : kEnough);
    if (gold) gold->setColor(static_cast<int64_t>(self->getGold()) < next->upgradeCost ? kShort : kEnough);
}

// ---------------------------------------------------------------- guide hooks

bool SkillMediator::clickGuide(const GuiPareStruct& guide, cocos2d::Rect rect) {
    // One frame of each shape at a time: if the wanted shape is up already it is kept, and the
    // call still reports success.
    if (guide.circle ? m_guides.layer != nullptr : m_guides.rectLayer != nullptr) return true;
    m_guides.frame(&guide, rect);
    return true;
}

namespace {
bool frameNode(SkillMediator* screen, const GuiPareStruct& guide, cocos2d::Node* target) {
    if (target == nullptr) return false;
    // The rectangle starts at the node's lower left corner in world coordinates and takes its
    // content size as it is, without the node's scale. A missing node gives false and no frame.
    return screen->clickGuide(guide, cocos2d::Rect(target->convertToWorldSpace(cocos2d::Vec2::ZERO), target->getContentSize()));
}
}  // namespace

bool SkillMediator::clickSkillGuide(const GuiPareStruct& guide) { return frameNode(this, guide, cellPart(cell(0), "selected")); }
bool SkillMediator::clickUpgradeBtnGuide(const GuiPareStruct& guide) { return frameNode(this, guide, node("upgradeBtn")); }
bool SkillMediator::closeBtnGuide(const GuiPareStruct& guide) { return frameNode(this, guide, node("closeBtn")); }

void SkillMediator::removeGuide() { m_guides.closeOneAndSendMsg(); }

// ---------------------------------------------------------------- model

SkillModel::~SkillModel() {
    // Only what inited registered is removed; a model that was never started has nothing to take
    // off.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kListAnswer, m_list);
    ServerTool::getInstance()->removeMsg(kUpgradeAnswer, m_upgrade);
}

SkillMediator* SkillModel::screen() const { return static_cast<SkillMediator*>(m_mediator); }

void SkillModel::inited() {
    ServerTool::getInstance()->listenMsg(kListAnswer, m_list);
    ServerTool::getInstance()->listenMsg(kUpgradeAnswer, m_upgrade);
    m_listening = true;
    m_pendingSkillId = 0;
}

void SkillModel::requestSkillList() {
    CommonRequest request;
    ServerTool::getInstance()->send(kListRequest, request);
}

void SkillModel::requestUpgradeSkill(int currentId, int newId) {
    if (m_upgradeOut.locked()) return;  // the answer plays on the pending skill's cell
    // Set after the lock check, so a second press cannot change the id that the answer on its way
    // will be applied to.
    m_pendingSkillId = newId;
    SkillUpgradeRequest request;
    request.set_oldskillid(static_cast<uint32_t>(currentId));
    request.set_newskillid(static_cast<uint32_t>(newId));
    m_upgradeOut.send(kUpgradeRequest, request);
}

// Looks for the pending id among the tags, so the cell's tag must have been changed to it before;
// otherwise nothing plays.
void SkillModel::playUpgradeEffect() {
    for (GUINode* cell : screen()->m_skillNodes) {
        if (cell == nullptr || cell->getTag() != m_pendingSkillId) continue;
        setShown(cellPart(cell, "effect"), true);
        cell->playAnimation("Play");
        return;
    }
}

void SkillModel::onSkillListCallBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const SkillListAnswer*>(event->data) : nullptr;
    // Answers meant for another player are dropped, and so is one that comes while there is no
    // controller to fill the cells.
    if (answer == nullptr || m_controller == nullptr || answer->playerid() != me()->getId()) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    static_cast<SkillController*>(m_controller)->initData(*answer);
}

void SkillModel::onUpgradeCallBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const SkillListAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Released before the result is looked at, so that a refused upgrade can be tried again.
    m_upgradeOut.release();
    if (m_controller == nullptr) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    SkillMediator* s = screen();
    const tagSkillSet* r = skillrows::row(m_pendingSkillId);
    for (int slot = 0; slot < SkillMediator::kSlots; ++slot) {
        GUINode* cell = s->cell(slot);
        // The cell still holds the old rank, so it is found by family: a pending 12004 matches the
        // cell with 12003. Tag and id are then changed together.
        if (cell == nullptr || familyOf(s->skillId(slot)) != familyOf(m_pendingSkillId)) continue;
        setShown(cellPart(cell, "effect"), true);
        cell->playAnimation("Play");
        cell->setTag(m_pendingSkillId);
        s->m_skillIds[static_cast<size_t>(slot)] = m_pendingSkillId;
        if (r != nullptr) showSkillLevel(cellPart(cell, "lv"), r->rank);
        break;
    }
    // The selection moves on to the new rank, so the next press of the button asks for the one
    // after it.
    s->m_selectedSkillId = m_pendingSkillId;
    s->selectSkill(s->m_selectedSkillId);
    playUpgradeEffect();
    // Comes last, because the red marks are worked out from the tags and the cell has just got a
    // new one.
    static_cast<SkillController*>(m_controller)->resetPlayerInfo(nullptr);
}

}  // namespace fightNS
