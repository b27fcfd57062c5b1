/*
 * Shows the five support slots of one dan, their combined fighting value, and a scrolling table of
 * the ties the placed henchmen form. The data path starts at _dan: showCurrentDan sets the tabs
 * and the locks, then onGetDataList reads the manager, fills the slots, adds up the value and
 * reloads the table from _ties and _tieEffects. The locks must be set first, because filling reads
 * them back from node visibility. A tap that begins and ends on one slot opens the chooser for an
 * empty slot or the detail screen for a filled one, as a child of this node.
 */
#include "modules/tower/ui/MercenaryEx/MercenaryListEx.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/ScaleActions.h"
#include "engine/Sequence.h"
#include "game/GameServerData.h"
#include "game/MercenaryManagerEx.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/active/GTableView.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CalculateFightNum.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/Created.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/PopupEffects.h"
#include "modules/common/UiUnlockCheck.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/MercenaryEx/FriendShipNode.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChooseEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryDetailEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryOverviewLayer.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/MercenaryEx/HenchmanView.h"
#include "modules/tower/ui/MercenaryEx/HenchmanFigures.h"

namespace fightNS {

// Raw, non-owning pointers to the lists now alive: init appends as its last step and the
// destructor erases.
std::vector<MercenaryListEx*> MercenaryListEx::Instance;

namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryGUIlayer1.ccbi";
// Shared by setListeners and releaseListeners, so that what is registered is also what is removed;
// an id added here needs no other change.
constexpr int kRefreshes[] = {2000, 2006, 2005, 2007};
// Text ids whose strings are filled with a player level: the label on a locked slot, the notice on
// tapping one, and the notice for a dan that is not open yet.
constexpr int kOpensAtText = 626, kLockedSlotText = 250, kLockedDanText = 546;
constexpr int kHelpTopic = 4;
constexpr int kDrawFunction = 19;
constexpr unsigned kDrawScreen = 70, kCityScreen = 0;
constexpr int kDrawShown = 343;
constexpr float kCellHeight = 60.0f;
constexpr float kFigureScale = 0.75f;

MercenaryManagerEx* hub() { return MercenaryManagerEx::getInstance(); }
const GameConfigData& store() { return *GameConfigData::getInstance(); }
uint32_t playerLevel() { return GameServerData::getInstance()->getPlayerMyself()->getLevel(); }
std::string number(int value) { return std::to_string(value); }

void notice(int text, unsigned value) {
    CommonTipsManage::getInstance()->playAnimTipsTextByString(formatTableText(tableText(text).c_str(), std::to_string(value)));
}

cocos2d::Label* labelOf(GUILayer* view, const std::string& name) {
    // Gives null both when the node is absent and when it is not a Label, so test the result
    // before calling it directly.
    return dynamic_cast<cocos2d::Label*>(view->getRegisterNodeByName(name));
}
// The format must take exactly one int. Longer results are cut at 31 characters; the longest name
// built here, "figureNode5", has 11.
std::string slotName(const char* format, int n) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), format, n);
    return buf;
}

// The dan's support rows in file order.
std::vector<const tagMachaiYuanhuExSet*> slotRowsOf(int dan) {
    // The returned pointers point into the config table itself, so they hold only as long as its
    // data stays in place.
    std::vector<const tagMachaiYuanhuExSet*> rows;
    const ResMapTempete<tagMachaiYuanhuExSet>& table = store().m_MachaiYuanhuExSet;
    for (int i = 0; i < table.getCount(); ++i)
        if (table.getData()[i].dan == dan) rows.push_back(&table.getData()[i]);
    return rows;
}

// The two captions of each dan's tab, highlighted and greyed.
const char* const kCaptions[3][2] = {{"mazai_high", "mazai_grey"}, {"mazai_high2", "mazai_grey2"}, {"mazai_high3", "mazai_grey3"}};
const char* const kTabs[3] = {"listTab", "listTab2", "listTab3"};

}  // namespace

// ---- one slot

void MercenaryListEx::HelpNode::setMercenary(MercenaryInfoEx* r) {
    // Null leaves the slot as it was; emptying goes through setEmpty. A henchman whose id has no
    // config row is still shown, with a blank name, no figure and the colour for quality -1.
    if (r == nullptr) return;
    const tagMachaiExSet* row = store().m_MachaiExSet.getDataById(r->id);
    if (figureNode != nullptr) {
        // The old figure is released before its parent node is stripped, since the InterfaceFigure
        // is reused for the next henchman. The scale is applied only when a figure was really
        // built.
        if (figure != nullptr) figure->free();
        figureNode->removeAllChildren();
        if (row != nullptr && figure != nullptr && figure->show(figureNode, row->avatarId, 0) != nullptr)
            figureNode->setScale(kFigureScale);
    }
    setShown(filled, true);
    setShown(empty, false);
    // Hiding the lock also makes isLocked false, so a henchman placed in a slot opens it whatever
    // the level check decided.
    setShown(lock, false);
    const cocos2d::Color3B colour = MercenaryManagerEx::getColorByQuality(row != nullptr ? row->quality : -1);
    setText(name, row != nullptr ? fieldText(row->name, sizeof(row->name)) : std::string());
    setText(lv, "Lv." + number(r->lv));
    if (name != nullptr) name->setColor(colour);
    if (lv != nullptr) lv->setColor(colour);
    // k counts from 0, so a star_lv of 3 shows stars 0, 1 and 2 and hides the rest.
    for (int k = 0; k < EX_MERCENARY_MAX_STAR; ++k) setShown(stars[static_cast<size_t>(k)], k + 1 <= r->star_lv);
    setText(fightNum, number(r->fc));
    MercenaryManagerEx* m = hub();
    // The red mark means something can be done now: a star-up that is allowed and has its chips
    // (12 held against a needChip of 10), or a level-up while a potion is held.
    setShown(red, (m->canStarup(r) && r->chipCount >= r->needChip) || (m->checkHaveMix() && m->canLevelUp(r)));
    if (row != nullptr && row->attrCount > 0) {
        // Just the first attribute of the row is displayed. A negative id means the type has no
        // player attribute; the name and value then stay blank and r->attrs is not indexed.
        const int attr = henchmanAttrId(row->attrs[0].type, PLAYER_ATTR_MAX);
        const tagTipAttribute* name = attr >= 0 ? store().m_TipAttribute.getDataById(attr) : nullptr;
        setText(at, (name != nullptr ? fieldText(name->name, sizeof(name->name)) : std::string()) + ":");
        setText(av, attr >= 0 ? number(combatTruncate(r->attrs[attr])) : std::string());
    }
    // The record is borrowed from the manager, not owned. onTouchHelpNode passes it on later, so
    // the slot has to be refilled or emptied when the manager's records change.
    mercenary = r;
}

// Settles the lock but not the contents: filled and empty get the same visibility here. Call
// setEmpty or setMercenary next to choose between them, as showCurrentDan does.
void MercenaryListEx::HelpNode::setOpen(bool open) {
    setShown(lock, !open);
    setShown(filled, !open);
    setShown(empty, !open);
    setShown(red, open);
}

void MercenaryListEx::HelpNode::setOpenLevel(unsigned level) {
    openLevel = level;
    setText(lvOpen, formatTableText(tableText(kOpensAtText).c_str(), std::to_string(level)));
}

void MercenaryListEx::HelpNode::setEmpty() {
    // The lock is left alone, so emptying never opens a slot. With the lock showing, both content
    // nodes are hidden; otherwise the empty node appears and the red mark goes until onGetDataList
    // decides it again.
    if (isLocked()) {
        setShown(empty, false);
        setShown(filled, false);
    } else {
        setShown(empty, true);
        setShown(filled, false);
        setShown(red, false);
    }
    if (figure != nullptr) figure->free();
    mercenary = nullptr;
}

// Visibility of the lock node is the state itself, with no separate flag. A slot whose layout
// lacks that node counts as open.
bool MercenaryListEx::HelpNode::isLocked() const { return lock != nullptr && lock->isVisible(); }

bool MercenaryListEx::HelpNode::isEmpty() const {
    // True for a locked slot too, so callers that must tell the two apart test isLocked first.
    return isLocked() || (empty != nullptr && empty->isVisible() && (filled == nullptr || !filled->isVisible()));
}

// ---- the list

MercenaryListEx* MercenaryListEx::create() { return createInited<MercenaryListEx>(); }

MercenaryListEx::~MercenaryListEx() {
    // After an init that failed before its last step this list was never added, and the erase
    // removes nothing.
    Instance.erase(std::remove(Instance.begin(), Instance.end(), this), Instance.end());
    releaseListeners();
    m_guides.clearAndSendMsg();
    // The figures hang under nodes of the view, so they are released before the view is purged.
    for (InterfaceFigure& f : m_figures) f.free();
    purgeHenchmanView(m_view);
}

bool MercenaryListEx::init() {
    if (!cocos2d::Node::init()) return false;
    m_view = loadHenchmanView(this, kLayout, "MaZaiMap");
    const cocos2d::Size window = cocos2d::Director::getInstance()->getVisibleSize();
    // The layout's centre sits on the list's position.
    m_view->setPosition(cocos2d::Vec2(-window.width / 2, -window.height / 2));
    // qy_node is a placeholder that lends the table its size, anchor and position. Without it or
    // its parent init fails, and the list is not created.
    cocos2d::Node* tableNode = m_view->getRegisterNodeByName("qy_node");
    if (tableNode == nullptr || tableNode->getParent() == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no qy_node, the list is not opened", kLayout);
        return false;
    }
    m_table = GTableView::create(this, tableNode->getContentSize());
    if (m_table != nullptr) {
        m_table->setAnchorPoint(tableNode->getAnchorPoint());
        m_table->setPosition(tableNode->getPosition());
        m_table->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
        m_table->setVerticalFillOrder(cocos2d::extension::TableView::VerticalFillOrder::TOP_DOWN);
        m_table->setBounceable(true);
        m_table->setClippingToBounds(true);
        m_table->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        m_table->setTouchEnabled(true);
        m_table->setDelegate(this);
        // Added beside the placeholder, because the copied position is in that parent's
        // coordinates.
        tableNode->getParent()->addChild(m_table);
    }
    // The third dan's tab is not offered.
    for (const char* name : {"listTab3", "mazai_high3", "mazai_grey3"})
        if (cocos2d::Node* n = m_view->getRegisterNodeByName(name)) n->setScale(0.0f);
    setShown(m_view->getRegisterNodeByName("menu_red1"), false);
    initHelpNodes();
    setListeners();
    // Comes last, so Instance never holds a list whose init failed.
    Instance.push_back(this);
    return true;
}

void MercenaryListEx::onEnter() {
    cocos2d::Node::onEnter();
    runAction(OpenEffect::create());
    // Entering the stage goes back to dan 1, even if another dan was shown before. This sets tabs
    // and locks and leaves the slots empty; henchmen appear when onGetDataList runs.
    _dan = 1;
    showCurrentDan();
}

cocos2d::Node* MercenaryListEx::node(const std::string& name) const { return henchmanNode(m_view, name); }

void MercenaryListEx::initHelpNodes() {
    // Layout names count slots from 1 while _helpNodes and index count from 0, so "bg1" belongs to
    // _helpNodes[0].
    for (int n = 1; n <= 5; ++n) {
        HelpNode& h = _helpNodes[static_cast<size_t>(n - 1)];
        h.bg = node(slotName("bg%d", n));
        h.filled = node(slotName("node%d_1", n));
        h.empty = node(slotName("node%d_2", n));
        h.lock = node(slotName("node%d_3", n));
        h.figureNode = node(slotName("figureNode%d", n));
        h.plus = node(slotName("plus%d", n));
        h.lvOpen = labelOf(m_view, slotName("lv_open%d", n));
        h.lv = labelOf(m_view, slotName("lv%d", n));
        h.name = labelOf(m_view, slotName("name%d", n));
        h.fightNum = labelOf(m_view, slotName("Fight_num%d", n));
        for (int k = 1; k <= EX_MERCENARY_MAX_STAR; ++k) {
            char buf[32];
            std::snprintf(buf, sizeof(buf), "star%d_%d", n, k);
            h.stars[static_cast<size_t>(k - 1)] = node(buf);
        }
        h.at = labelOf(m_view, slotName("at%d", n));
        h.av = labelOf(m_view, slotName("av%d", n));
        h.red = node(slotName("red%d", n));
        h.index = n - 1;
        h.figure = &m_figures[static_cast<size_t>(n - 1)];
        // The layout colour moves into the text colour and the node colour becomes white, since
        // the two are multiplied when drawn. The colour must be read before it is reset;
        // setMercenary later puts the quality colour on the node.
        for (cocos2d::Label* l : {h.name, h.lv}) {
            if (l == nullptr) continue;
            const cocos2d::Color3B c = l->getColor();
            l->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
            l->setTextColor(cocos2d::Color4B(c.r, c.g, c.b, 255));
            l->setColor(cocos2d::Color3B(255, 255, 255));
        }
        // Needs lock, empty, filled and figure assigned above, as setEmpty uses them.
        h.setEmpty();
    }
}

void MercenaryListEx::setListeners() {
    using L = MercenaryListEx;
    m_events.bindModal(m_view, this, &L::onTouchBegin, &L::onTouchEnd,
                       {{"onReturnClick", &L::onCloseClicked}, {"onQuesClick", &L::onHelpClicked},
                        {"onMyClick", &L::onMyMercenaryClicked}, {"onGetClick", &L::onGetNowClicked},
                        {"onPlus02Click", &L::onGetNowClicked}, {"onList", &L::onSijiu},
                        {"onList1", &L::onBaishan}, {"onList3", &L::onHonggun}});
    for (int id : kRefreshes) TMessage::getInstance()->listenMsg(id, m_refresh);
}

void MercenaryListEx::releaseListeners() {
    for (int id : kRefreshes) TMessage::getInstance()->removeMsg(id, m_refresh);
}

void MercenaryListEx::showTabs(int dan) {
    for (int d = 1; d <= 3; ++d) {
        if (auto* tab = dynamic_cast<cocos2d::MenuItem*>(node(kTabs[d - 1]))) {
            if (d == dan)
                tab->selected();
            else
                tab->unselected();
        }
        setShown(node(kCaptions[d - 1][0]), d == dan);
        setShown(node(kCaptions[d - 1][1]), d != dan);
    }
}

void MercenaryListEx::showCurrentDan() {
    showTabs(_dan);
    // Matches rows by slot number rather than by position, so the table's order does not matter.
    // Slots hold no henchman afterwards, and onGetDataList has to refill them.
    const std::vector<const tagMachaiYuanhuExSet*> yuanhuDataOnDan = slotRowsOf(_dan);
    const uint32_t level = playerLevel();
    for (int i = 0; i < 5; ++i) {
        auto it = std::find_if(yuanhuDataOnDan.begin(), yuanhuDataOnDan.end(),
                               [i](const tagMachaiYuanhuExSet* row) { return row->slot == i + 1; });
        HelpNode& h = _helpNodes[static_cast<size_t>(i)];
        if (it == yuanhuDataOnDan.end()) {
            // A slot the table does not open stays locked.
            GameDebugger::sendLog("cocos2d-x debug info", 0, "MachaiYuanhuExSet: dan %d has no slot %d", _dan, i + 1);
            h.setOpen(false);
            // Level 0 replaces an opening level left over from the previous dan.
            h.setOpenLevel(0);
        } else if (level >= (*it)->openLevel) {
            h.setOpen(true);
        } else {
            h.setOpen(false);
            h.setOpenLevel((*it)->openLevel);
        }
        // Must follow setOpen, whose lock state decides what setEmpty shows.
        h.setEmpty();
    }
}

bool MercenaryListEx::switchTo(int dan) {
    if (dan == _dan) return false;
    if (dan != 1) {
        // Dan 1 skips this check. Another dan opens at the level of its slot 1: with an openLevel
        // of 30, a level 29 player gets the notice and stays on the current dan. With no such row,
        // opening stays 0 and the switch goes through.
        unsigned opening = 0;
        for (const tagMachaiYuanhuExSet* row : slotRowsOf(dan))
            if (row->slot == 1) {
                opening = row->openLevel;
                break;
            }
        if (playerLevel() < opening) {
            notice(kLockedDanText, opening);
            return false;
        }
    }
    // Both calls below read _dan, and the second relies on the locks set by the first.
    _dan = dan;
    showCurrentDan();
    onGetDataList();
    return true;
}

void MercenaryListEx::onSijiu(TEvent*) { switchTo(1); }
void MercenaryListEx::onBaishan(TEvent*) { switchTo(2); }
void MercenaryListEx::onHonggun(TEvent*) { switchTo(3); }

void MercenaryListEx::onGetDataList(TEvent*) {
    // Clears henchmen left from the last fill, because the loop below does not touch the contents
    // of a slot whose entry is null.
    for (HelpNode& h : _helpNodes) h.setEmpty();
    for (size_t i = 0; i < _helpNodes.size(); ++i) _helpNodes[i].index = static_cast<int>(i);
    _fightNum = 0;
    MercenaryManagerEx* m = hub();
    const MercenaryManagerEx::SupportSlots& slots = m->getSupportList(_dan);
    std::set<int> owned;
    for (const MercenaryInfoEx* r : m->getMercenaryInfoList(_dan)) owned.insert(r->id);
    // Null entries stand for free places, so they are not counted. With 4 henchmen owned and 3
    // placed, the open free slots get the red mark; with 3 and 3 they do not.
    const size_t placed = static_cast<size_t>(std::count_if(slots.begin(), slots.end(), [](const MercenaryInfoEx* r) { return r != nullptr; }));
    std::set<uint32_t> placedIds;
    for (size_t i = 0; i < 5 && i < slots.size(); ++i) {
        HelpNode& h = _helpNodes[i];
        if (MercenaryInfoEx* r = slots[i]) {
            _fightNum += r->fc;
            h.setMercenary(r);
            placedIds.insert(static_cast<uint32_t>(r->id));
        } else {
            setShown(h.red, !h.isLocked() && owned.size() > placed);
        }
    }
    setShown(node("btn_red"), m->hasAnyStarAble(_dan) || (m->hasAnyLvUpAble(_dan) && m->checkHaveMix()));
    // Both are rebuilt from the placed ids, so no tie from another dan or an earlier placement
    // stays in the table.
    _ties.clear();
    _tieEffects.clear();
    std::vector<uint32_t> found;
    m->getHelper()->getTiesMachai(placedIds, found, _tieEffects);
    _ties.assign(found.begin(), found.end());
    for (unsigned tie : _ties) {
        float attrs[PLAYER_ATTR_MAX] = {};
        // Attribute ids outside the fixed array are skipped; without the check they would write
        // past its end.
        for (const auto& [attr, bonus] : _tieEffects[tie])
            if (attr < static_cast<unsigned>(PLAYER_ATTR_MAX)) attrs[attr] = static_cast<float>(bonus);
        _fightNum += g_calculate_fighting_capacity(attrs);
    }
    setText(labelOf(m_view, "Fight_num"), number(_fightNum));
    // Runs after _ties and _tieEffects are final, since the table's callbacks read them.
    if (m_table != nullptr) m_table->reloadData();
    const ResMapTempete<tagMachaiExSet>& henchmen = store().m_MachaiExSet;
    // The chip item is taken from the first henchman row whatever the dan; an empty table gives
    // item 0.
    const int chip = henchmen.getCount() > 0 ? henchmen.getData()[0].chipItem : 0;
    setText(labelOf(m_view, "phy"), number(static_cast<int>(m->getItemNum(chip))));
}

cocos2d::Size MercenaryListEx::cellSizeForTable(cocos2d::extension::TableView* table) {
    return cocos2d::Size(table->getViewSize().width, kCellHeight);
}

ssize_t MercenaryListEx::numberOfCellsInTableView(cocos2d::extension::TableView*) {
    return static_cast<ssize_t>(_ties.size());
}

cocos2d::extension::TableViewCell* MercenaryListEx::tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) {
    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    // A recycled cell still carries the row of another tie, which would stay under the new one.
    if (cell != nullptr)
        cell->removeAllChildren();
    else
        cell = cocos2d::extension::TableViewCell::create();
    FriendShipNode* row = FriendShipNode::create();
    if (row == nullptr || idx < 0 || static_cast<size_t>(idx) >= _ties.size()) return cell;
    const cocos2d::Size size = cellSizeForTable(table);
    row->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
    cell->addChild(row);
    const unsigned tie = _ties[static_cast<size_t>(idx)];
    row->setData(static_cast<int>(idx), static_cast<unsigned>(_dan), tie, _tieEffects[tie], false);
    return cell;
}

void MercenaryListEx::onTouchBegin(TEvent* event) {
    m_touched = -1;
    cocos2d::Touch* touch = touchOfEvent(event);
    for (size_t i = 0; i < _helpNodes.size(); ++i) {
        if (touchInBox(_helpNodes[i].bg, touch)) {
            // The first frame under the finger wins. Only its index is kept, and -1 means the
            // touch began outside the slots.
            m_touched = static_cast<int>(i);
            return;
        }
    }
}

void MercenaryListEx::onTouchEnd(TEvent* event) {
    const int began = m_touched;
    // Reset before any return, so one touch cannot trigger a slot twice.
    m_touched = -1;
    if (began < 0) return;
    if (!touchInBox(_helpNodes[static_cast<size_t>(began)].bg, touchOfEvent(event))) return;
    onTouchHelpNode(_helpNodes[static_cast<size_t>(began)]);
}

void MercenaryListEx::onTouchHelpNode(HelpNode& slot) {
    m_guides.closeOneAndSendMsg();
    // Tested before isEmpty, which is also true for a locked slot and would open the chooser.
    if (slot.isLocked()) {
        notice(kLockedSlotText, slot.openLevel);
        return;
    }
    if (slot.isEmpty()) {
        if (slot.plus != nullptr) {
            slot.plus->runAction(cocos2d::Sequence::create(cocos2d::ScaleTo::create(0.1f, 1.1f),
                                                           cocos2d::ScaleTo::create(0.1f, 1.0f), nullptr));
        }
        MercenaryChooseEx* chooser = MercenaryChooseEx::create(_dan);
        if (chooser == nullptr) return;
        chooser->setChange(false);
        chooser->setTarget(nullptr);
        // Slots are numbered on across the dans, five to each: the first slot of dan 2 is 0 + 10 -
        // 5 = 5, and the last of dan 1 is 4.
        chooser->setSlotIdx(slot.index + _dan * 5 - 5);
        addChild(chooser);
        return;
    }
    MercenaryDetailEx* detail = MercenaryDetailEx::create();
    if (detail == nullptr) return;
    detail->setMercenary(slot.mercenary);
    addChild(detail);
}

void MercenaryListEx::onMyMercenaryClicked(TEvent*) {
    MercenaryOverviewLayer* bag = MercenaryOverviewLayer::create(0);
    if (bag == nullptr) return;
    const MercenaryManagerEx::SupportSlots& slots = hub()->getSupportList(_dan);
    // Passes a copy of the slot list with its null entries, so positions still match the slots.
    bag->setSupportedMercnearys(std::vector<MercenaryInfoEx*>(slots.begin(), slots.end()));
    bag->setDan(_dan);
    addChild(bag);
}

void MercenaryListEx::onGetNowClicked(TEvent*) {
    if (store().m_UISet.getDataById(kDrawFunction) == nullptr) return;
    if (!checkTheUiIsOpenById(kDrawFunction, UnlockRule::ShouldOpen)) return;
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    CMediator* draw = town->getMediator(kDrawScreen, true);
    CMediator* city = town->getMediator(kCityScreen, false);
    if (draw == nullptr || city == nullptr || city->getTarget() == nullptr) return;
    // The cast is unchecked: the city mediator's target has to be a Node. The target is registered
    // before the message announcing the screen is sent.
    draw->registerTarget(static_cast<cocos2d::Node*>(city->getTarget()));
    TMessage::getInstance()->sendMsg(kDrawShown);
}

void MercenaryListEx::onHelpClicked(TEvent*) {
    if (getParent() != nullptr) CommonHelpMediator::openHelp(kHelpTopic, getParent());
}

void MercenaryListEx::onCloseClicked(TEvent*) {
    // The node stays on stage while the closing effect runs, so a second tap is ignored instead of
    // starting another effect and removal.
    if (m_closing) return;
    m_closing = true;
    GameMusicTool::playEventByEnum(7);
    runAction(CloseEffect::create([this] { removeFromParent(); }));
}

bool MercenaryListEx::ClickFirstPlusGuide(const GuiPareStruct& guide) {
    cocos2d::Node* plus = _helpNodes[0].plus;
    if (plus == nullptr || plus->getParent() == nullptr) return false;
    cocos2d::Rect box = plus->getBoundingBox();
    // getBoundingBox is in the parent's space, so the origin is converted to world space; the size
    // is not scaled.
    box.origin = plus->getParent()->convertToWorldSpace(box.origin);
    // The guide's size replaces the plus's own only if both sides are positive: 80 by 0 keeps the
    // node's size. The origin stays at the plus's lower left corner.
    if (guide.width > 0 && guide.height > 0) box.size = cocos2d::Size(guide.width, guide.height);
    m_guides.frame(&guide, box);
    return true;
}

}  // namespace fightNS
