/*
 * Fills a panel with the stages where one item drops and opens the screen of the row the player
 * taps. Message 1206 hands the controller an item record, which it copies and draws with show();
 * message 315 reaches the model, which has the same copy drawn again. The mediator loads the
 * layout once and keeps pointers to its nodes, and show() reuses those nodes for each item. Each
 * drawn row carries its stage id as the node's tag and its open state in the row struct, and the
 * tap handling relies on both. Closing only hides the view, so the kept copy can still be redrawn.
 */
#include "modules/tower/ui/personal/Mercenary/MercenaryRaidListMediator.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryGUIlayer7.ccbi";
constexpr unsigned kHenchmenScreen = 78, kCityScreen = 0, kBossScreen = 29, kStageScreen = 13;
constexpr int kShowSources = 1206, kSweepDone = 315, kShowStage = 310, kShowBoss = 326;
constexpr int kLockedText = 199, kEmptyText = 200, kPrefixText = 204, kLockedNotice = 498;
constexpr int kNameOnly = 3, kLimited = 2;
// kRowHeight is what one listed stage adds to the scroll height; kSwipeLimit is the vertical
// finger travel from which a touch on a row is a scroll and no longer a tap.
constexpr float kRowHeight = 80.0f, kSwipeLimit = 25.0f;
const cocos2d::Color3B kRed(255, 0, 0);

const GameConfigData& tables() { return *GameConfigData::getInstance(); }
// The format must take exactly one int: "label%d_2" with 4 gives "label4_2".
std::string numbered(const char* format, int n) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), format, n);
    return buf;
}
// The anchor at the lower left is what lets right() work: position plus width is the right edge
// only for a node anchored at its left side. The parent's child list then keeps the label alive.
cocos2d::Label* madeLabel(cocos2d::Node* parent, const std::string& text) {
    cocos2d::Label* l = cocos2d::Label::createWithTTF(text, "DroidSansFallback.ttf", 22);
    l->setAnchorPoint(cocos2d::Vec2(0, 0));
    if (parent != nullptr) parent->addChild(l);
    return l;
}
float right(const cocos2d::Node* n) { return n->getPositionX() + n->getContentSize().width; }

// The target node stage screens are put on: the henchmen main screen's, else the city's.
void* stageTarget() {
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    CMediator* henchmen = town->getMediator(kHenchmenScreen, true);
    if (henchmen != nullptr && henchmen->getTarget() != nullptr) return henchmen->getTarget();
    CMediator* city = town->getMediator(kCityScreen, false);
    return city != nullptr ? city->getTarget() : nullptr;
}

}  // namespace

// ---- model

MercenaryRaidListModel::~MercenaryRaidListModel() { TMessage::getInstance()->removeMsg(kSweepDone, m_sweep); }

// Paired with removeMsg in the destructor: the handle is built on this model, so a registration
// outliving it would call a dead object.
void MercenaryRaidListModel::inited() { TMessage::getInstance()->listenMsg(kSweepDone, m_sweep); }

// Redraws from the controller's kept record, as 315 brings no item here. For an item that is no
// henchman chip the centring is switched off first, because show() would otherwise move the panel
// back to the middle of the screen; a henchman chip leaves the setting as it was.
void MercenaryRaidListModel::onSweepDone(TEvent*) {
    auto* c = static_cast<MercenaryRaidListController*>(getControler());
    auto* s = static_cast<MercenaryRaidListMediator*>(getMediator());
    if (c == nullptr || s == nullptr) return;
    if (!c->isHenchmanChip()) s->setIsCenter(false);
    c->show();
}

// ---- controller

MercenaryRaidListController::~MercenaryRaidListController() {
    TMessage::getInstance()->removeMsg(kShowSources, m_enter);
}

void MercenaryRaidListController::initModle() { m_modle = new MercenaryRaidListModel(); }

// The unchecked cast holds because initContorler() of that same mediator is what creates this
// controller.
MercenaryRaidListMediator* MercenaryRaidListController::screen() const {
    return static_cast<MercenaryRaidListMediator*>(getMediator());
}

// bindModal is given the mediator's view, so the layout has to be loaded by the time this runs.
// The "onBackClick" event and a tap outside the panel end in the same onCloseHandler.
void MercenaryRaidListController::inited() {
    TMessage::getInstance()->listenMsg(kShowSources, m_enter);
    using C = MercenaryRaidListController;
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegin, &C::onTouchEnd,
                       {{"onBackClick", &C::onCloseHandler}});
}

// An event without data changes nothing, so the former item stays. Otherwise both touch flags are
// dropped, so that a finger put down on the former list cannot open a row of the new one.
void MercenaryRaidListController::onEnter(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    m_outsideBegan = m_rowBegan = false;
    m_info = *static_cast<const MercenaryChipSource*>(event->data);  // the opener's record may go
    show();
}

// Chapters 1 to 8 map to texts 93 to 100, so chapter 3 reads text 95; outside that range a single
// space comes back.
std::string MercenaryRaidListController::getChapter(int chapter) {
    return chapter >= 1 && chapter <= 8 ? tableText(92 + chapter) : std::string(" ");
}

// The text ids run against the kinds: 2 takes 177 and 1 takes 178. show() asks for kind 2 only.
std::string MercenaryRaidListController::getMissionType(int kind) {
    return kind == 2 ? tableText(177) : kind == 1 ? tableText(178) : std::string(" ");
}

// The presence of the stage's key is what counts; what may be stored with it is not looked at.
bool MercenaryRaidListController::checkRaidRecord(int stageId) { return me()->m_raidRecords.count(stageId) != 0; }

// The conditions are joined by "and": the first that fails locks the stage. An unknown stage is
// locked, a stage without conditions is open, and a condition of a kind other than 1, 2 or 3
// blocks nothing.
bool MercenaryRaidListController::isRaidOpen(int stageId) {
    const tagMapSet* m = tables().m_MapSet.getDataById(stageId);
    if (m == nullptr) return false;
    // The table's count is held between 0 and the size of the unlock array, so a wrong count
    // cannot read past it.
    const int count = std::min<int>(std::max(m->unlockCount, 0), static_cast<int>(sizeof(m->unlock) / sizeof(m->unlock[0])));
    for (int k = 0; k < count; ++k) {
        const int kind = m->unlock[k].type, value = m->unlock[k].value;
        // Negative values are raised to 0 before the cast: -1 as uint32_t would be 4294967295, a
        // level that keeps the stage locked.
        if (kind == 1 && me()->getLevel() < static_cast<uint32_t>(std::max(value, 0))) return false;
        if (kind == 2 && me()->getVipLevel() < static_cast<uint32_t>(std::max(value, 0))) return false;
        if (kind == 3 && !checkRaidRecord(value)) return false;
    }
    return true;
}

// Draws in an order that matters: the texts first, then the labels placed by the widths of those
// texts, then the scroll size from the number of rows, then the offset and the centring. It may
// run any number of times for the same record.
void MercenaryRaidListController::show() {
    MercenaryRaidListMediator* s = screen();
    for (const char* n : {"icon1", "iconFrame1", "icon2", "iconFrame2"}) setShown(s->node(n), false);
    const int item = m_info.itemId;
    if (item == 0) return;
    // Both ends of the range belong to it. The result decides which screen a tapped row opens and
    // whether a redraw on 315 may centre the panel again.
    m_henchmanChip = item >= 78101 && item <= 78299;
    if (const tagItemAttrSet* r = tables().m_ItemAttrSet.getDataById(item)) {
        auto* name = dynamic_cast<cocos2d::Label*>(s->node("chipName"));
        setText(name, recordText(r->name));
        if (name != nullptr) name->setColor(GetEquipColorByType(r->quality));
        auto* chip = dynamic_cast<cocos2d::Sprite*>(s->node("chip"));
        cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(recordText(r->icon).c_str());
        // With no frame found the sprite keeps the picture it had, and the log line is the only
        // sign of it.
        if (f == nullptr) GameDebugger::sendLog("cocos2d-x debug info", 0, "not loaded image iconId:%s", recordText(r->icon).c_str());
        if (chip != nullptr && f != nullptr) chip->setSpriteFrame(f);
        auto* count = dynamic_cast<cocos2d::Label*>(s->node("chipCount"));
        if (count != nullptr) {
            char text[32];
            // Two ints of 11 characters, the slash and the end mark need 24 bytes, so 32 suffice.
            // Owning 3 of 10 gives "3/10" in red, 10 of 10 gives "10/10" in black.
            std::snprintf(text, sizeof(text), "%d/%d", m_info.owned, m_info.needed);
            count->setString(text);
            count->setColor(m_info.owned >= m_info.needed ? cocos2d::Color3B::BLACK : kRed);
        }
        setShown(s->node("eq_name"), false);
        // Counts only some openers know stay out of sight.
        setShown(count, m_info.countsKnown);
        for (const char* n : {"chip_if", "chip", "chipName"}) setShown(s->node(n), true);
    }
    // The former item may have had more sources, so each row is hidden first and shown again only
    // once its stage record is found.
    for (int i = 0; i < MercenaryRaidListMediator::kRows; ++i) setShown(s->row(i).row, false);
    float height = 0;
    const tagGetEquipWay* way = tables().m_GetEquipWay.getDataById(item);
    const int sources = way != nullptr ? way->stageCount : 0;
    // Limits the rows to the table's array and to the rows of the layout. An item without a record
    // has 0 sources and so shows 0 rows; way is not dereferenced then, since sizeof does not
    // evaluate its operand.
    const int shown = std::min(std::max(sources, 0), std::min(MercenaryRaidListMediator::kRows,
                                                               static_cast<int>(sizeof(way->stages) / sizeof(way->stages[0]))));
    const std::string prefix = tableText(kPrefixText);
    for (int i = 0; i < shown; ++i) {
        const tagMapSet* m = tables().m_MapSet.getDataById(way->stages[i]);
        if (m == nullptr) continue;
        MercenaryRaidListMediator::_MissionNode& n = s->row(i);
        setShown(n.row, true);
        // onMissionNodeTouched() reads the stage id back from this tag.
        if (n.row != nullptr) n.row->setTag(m->id);
        const std::string name = recordText(m->name);
        // The name is split over two labels: the prefix text goes where a chapter would stand, and
        // the name loses as many bytes plus one. With a prefix of 6 bytes a name of 16 bytes is
        // cut by 7 and shows its last 9.
        if (m->type == kNameOnly) {
            for (cocos2d::Node* l : {static_cast<cocos2d::Node*>(n.typeLabel), static_cast<cocos2d::Node*>(n.entriesLabel),
                                     static_cast<cocos2d::Node*>(n.openParen), static_cast<cocos2d::Node*>(n.closeParen)})
                setShown(l, false);
            setText(n.chapterLabel, prefix);
            // A name no longer than its prefix shows whole.
            setText(n.nameLabel, name.size() > prefix.size() + 1 ? name.substr(prefix.size() + 1) : name);
        } else if (m->type == kLimited) {
            // A stage missing from the map has its full number left: with a limit of 5 it reads
            // "5/5", and with 2 stored it reads "2/5".
            const auto left = me()->m_raidEntriesLeft.find(m->id);
            const int limit = m->dailyLimit;
            char entries[32];
            std::snprintf(entries, sizeof(entries), "%d/%d", left != me()->m_raidEntriesLeft.end() ? left->second : limit, limit);
            setText(n.entriesLabel, entries);
            setShown(n.entriesLabel, true);
            setText(n.chapterLabel, getChapter(m->chapter));
            setText(n.nameLabel, name);
            setText(n.typeLabel, "(" + getMissionType(2) + ")");
            setShown(n.typeLabel, true);
        }
        if (n.entriesLabel != nullptr && n.typeLabel != nullptr) {
            const auto left = me()->m_raidEntriesLeft.find(m->id);
            // Only a stored number below 1 turns the entries red; a stage missing from the map
            // counts as unused. The position is worked out after the type text is set, because it
            // depends on that label's width.
            const bool none = left != me()->m_raidEntriesLeft.end() && left->second < 1;
            n.entriesLabel->setColor(none ? kRed : n.typeLabel->getColor());
            n.entriesLabel->setPosition(right(n.typeLabel) + 5, n.typeLabel->getPositionY());
        }
        // Kept with the row, so that a tap is judged by the state the player sees drawn.
        n.isOpen = isRaidOpen(m->id);
        setShown(n.lockLabel, !n.isOpen);
        setShown(n.openParen, !n.isOpen);
        setShown(n.closeParen, !n.isOpen);
        if (!n.isOpen && n.nameLabel != nullptr && n.openParen != nullptr && n.lockLabel != nullptr && n.closeParen != nullptr) {
            setText(n.lockLabel, tableText(kLockedText));
            const float y = n.nameLabel->getPositionY();
            // Each label is placed from the one before it, so the order counts. A name at x 100
            // and 60 wide puts the opening bracket at 165; if that is 8 wide, the lock text starts
            // at 173, and with 50 for the text the closing bracket stands at 223.
            n.openParen->setPosition(right(n.nameLabel) + 5, y);
            n.lockLabel->setPosition(right(n.openParen), y);
            n.closeParen->setPosition(right(n.lockLabel), y);
        }
        height += kRowHeight;
    }
    cocos2d::extension::ScrollView* list = s->sourceList();
    if (list == nullptr) return;
    const cocos2d::Size view = list->getViewSize();
    // Rows hang down from their parent, so the parent goes to the top of the content. In a view
    // 400 high, 3 rows need 240 and the content is stretched to 400; 6 rows make it 480.
    if (height < view.height) {
        list->setContentSize(view);
        if (s->rowsParent() != nullptr) s->rowsParent()->setPosition(0, view.height);
    } else {
        list->setContentSize(cocos2d::Size(view.width, height));
        if (s->rowsParent() != nullptr) s->rowsParent()->setPosition(0, height);
    }
    if (cocos2d::Label* empty = s->emptyLabel()) {
        if (sources < 1) {
            if (way != nullptr && way->textId != 0) empty->setString(tableText(way->textId));
            // Read after the content size was set above, so the text lands in the middle of the
            // present list.
            const cocos2d::Size content = list->getContentSize();
            empty->setPosition(content.width / 2, content.height / 2);
        }
        empty->setVisible(sources < 1);
    }
    // Scrolls to the top, since offset 0 shows the bottom of a cocos2d list. Content of 480 in a
    // view of 400 gives -80; content as high as the view gives 0.
    list->setContentOffset(cocos2d::Vec2(0, view.height - list->getContentSize().height), false);
    if (s->isCenter() && s->getView() != nullptr && s->getView()->getParent() != nullptr) {
        // The corner is worked out in screen coordinates and then turned into the parent's, which
        // setPosition expects. With 960 x 640 visible and a panel of 400 x 300 it is (280, 170)
        // plus the visible origin.
        const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
        const cocos2d::Size panel = s->getContentSize();
        const cocos2d::Vec2 world = cocos2d::Director::getInstance()->getVisibleOrigin() +
                                    cocos2d::Vec2(visible.width / 2 - panel.width / 2, visible.height / 2 - panel.height / 2);
        s->setPosition(s->getView()->getParent()->convertToNodeSpace(world));
    }
}

bool MercenaryRaidListController::checkTouchFrame(cocos2d::Touch* touch) const {
    return touchInBox(screen()->node("frame"), touch);
}

// The touch is converted into the space of the rows' parent, so the parent's own place on the
// screen is accounted for. A row at (0, -80) answers from x 0 to 270 and from y -135.5 to -50.5.
// Where two boxes overlap the lower index wins, and hidden rows are passed over because they still
// carry the tag of an earlier item.
int MercenaryRaidListController::checkTouchMissionNode(cocos2d::Touch* touch) const {
    MercenaryRaidListMediator* s = screen();
    if (touch == nullptr || s->rowsParent() == nullptr) return -1;
    const cocos2d::Vec2 at = s->rowsParent()->convertToNodeSpace(touch->getLocation());
    for (int i = 0; i < MercenaryRaidListMediator::kRows; ++i) {
        cocos2d::Node* row = s->row(i).row;
        if (row == nullptr || !row->isVisible()) continue;
        if (cocos2d::Rect(row->getPositionX(), row->getPositionY() - 55.5f, 270, 85).containsPoint(at)) return i;
    }
    return -1;
}

// Only notes where the touch began; acting waits for onTouchEnd(), when it is known whether the
// finger moved on.
void MercenaryRaidListController::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    if (checkTouchFrame(touch)) {
        if (checkTouchMissionNode(touch) >= 0) m_rowBegan = true;
    } else {
        m_outsideBegan = true;
    }
}

void MercenaryRaidListController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    if (!checkTouchFrame(touch) && m_outsideBegan) {
        m_outsideBegan = false;
        onCloseHandler(event);
        return;
    }
    const int row = checkTouchMissionNode(touch);
    // Only vertical travel counts, as the list scrolls that way: from y 300 to 320 opens the row,
    // from 300 to 330 does not. The row opened is the one under the finger at the end.
    if (row >= 0 && m_rowBegan && std::fabs(touch->getLocation().y - touch->getStartLocation().y) < kSwipeLimit) {
        m_rowBegan = false;
        onMissionNodeTouched(row);
    }
}

// A henchman chip leads to screen 29 and closes this list; other items lead to screen 13 and leave
// the list showing. In both cases the target is registered before the post, so the opened screen
// already has it when the message arrives.
void MercenaryRaidListController::onMissionNodeTouched(int index) {
    MercenaryRaidListMediator::_MissionNode& n = screen()->row(index);
    if (!n.isOpen) {
        CommonTipsManage::getInstance()->playAnimTipsText(kLockedNotice);
        return;
    }
    int stage = n.row != nullptr ? n.row->getTag() : 0;
    void* target = stageTarget();
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    if (m_henchmanChip) {
        if (CMediator* boss = town->getMediator(kBossScreen, true)) boss->registerTarget(target);
        // The message carries the address of a local variable, so a receiver must read or copy the
        // id before this method returns.
        TMessage::getInstance()->sendMsg(kShowBoss, &stage);
        onCloseHandler(nullptr);
        return;
    }
    if (CMediator* detail = town->getMediator(kStageScreen, true)) detail->registerTarget(target);
    TMessage::getInstance()->sendMsg(kShowStage, &stage);
}

// The event is not used, which is why onMissionNodeTouched() may pass null.
void MercenaryRaidListController::onCloseHandler(TEvent*) { screen()->setVisible(false); }

// ---- mediator

void MercenaryRaidListMediator::dispose() { CMediator::dispose(); }

MercenaryRaidListMediator::MercenaryRaidListMediator()
    : LayoutMediator("cocos2d-x debug info", "~MercenaryRaidListMediator", Leave::Purge) {}

void MercenaryRaidListMediator::initContorler() { m_controller = new MercenaryRaidListController(); }

// Reads the view's own flag, so a view under a hidden parent still counts as visible.
bool MercenaryRaidListMediator::isVisiable() { return m_view && m_view->isVisible(); }

// Gives null before the layout is loaded, and a dynamic_cast of that null is null again, so the
// lookups below need no check of their own.
cocos2d::Node* MercenaryRaidListMediator::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

// The layout must be loaded before the first node() call. Without the list the empty label is not
// made either, and show() stops before it places anything.
void MercenaryRaidListMediator::inited() {
    m_isCenter = true;
    loadLayout(kLayout, "RaidList");
    for (const char* n : {"icon2", "iconFrame2", "close"}) setShown(node(n), false);
    m_list = dynamic_cast<cocos2d::extension::ScrollView*>(node("raidSv"));
    if (m_list != nullptr) {
        m_list->setSwallowsTouches(false);  // the controller finds the row under the finger
        m_list->setContentOffset(cocos2d::Vec2(0, m_list->getViewSize().height - m_list->getContentSize().height), false);
        m_empty = cocos2d::Label::createWithTTF(tableText(kEmptyText), "DroidSansFallback.ttf", 22);
        m_empty->setColor(cocos2d::Color3B(255, 255, 0));
        m_empty->setVisible(false);
        // As a child of the container the label scrolls with the rows and is placed in content
        // coordinates.
        if (m_list->getContainer() != nullptr) m_list->getContainer()->addChild(m_empty);
    } else {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no raidSv, no sources are listed", kLayout);
    }
    initArrays();
}

// Builds the row table once. The labels the layout lacks are created here and not in show(), which
// runs again and again and would pile up new ones; show() just sets, colours and moves them.
void MercenaryRaidListMediator::initArrays() {
    for (int i = 0; i < kRows; ++i) {
        const int n = i + 1;
        _MissionNode& r = m_rows[i];
        r.row = node(numbered("node%d", n));
        r.chapterLabel = dynamic_cast<cocos2d::Label*>(node(numbered("label%d_1", n)));
        r.nameLabel = dynamic_cast<cocos2d::Label*>(node(numbered("label%d_2", n)));
        r.typeLabel = dynamic_cast<cocos2d::Label*>(node(numbered("lbel%d_3", n)));
        setShown(r.typeLabel, false);
        // The first row found supplies the parent for the whole list, so the rows must share one:
        // scrolling and the hit test work with this node alone.
        if (m_rowsParent == nullptr && r.row != nullptr) m_rowsParent = r.row->getParent();
        cocos2d::Node* parent = r.typeLabel != nullptr ? r.typeLabel->getParent() : nullptr;
        // Without a type label there is nowhere to hang the added labels; the row's four pointers
        // stay null.
        if (parent == nullptr) continue;
        const cocos2d::Color3B ink = r.nameLabel != nullptr ? r.nameLabel->getColor() : cocos2d::Color3B::WHITE;
        r.entriesLabel = madeLabel(parent, "");
        r.entriesLabel->setColor(ink);
        r.entriesLabel->setPosition(right(r.typeLabel) + 5, r.typeLabel->getPositionY());
        r.openParen = madeLabel(parent, "(");
        r.openParen->setColor(ink);
        r.openParen->setVisible(false);
        r.closeParen = madeLabel(parent, ")");
        r.closeParen->setColor(ink);
        r.closeParen->setVisible(false);
        r.lockLabel = madeLabel(parent, "");
        r.lockLabel->setColor(kRed);
        r.lockLabel->setVisible(false);
    }
}

// Touches are switched along with visibility, because hiding a cocos2d layer does not by itself
// stop its touch listener.
void MercenaryRaidListMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

// Takes a point in the parent's space. The place lasts only with setIsCenter(false), as show()
// otherwise centres the panel over it.
void MercenaryRaidListMediator::setPosition(cocos2d::Vec2 at) {
    if (m_view) m_view->setPosition(at);
}

// The size of the "frame" node stands for the panel. Without that node it is zero, and centring
// then puts the view's origin at the middle of the screen.
cocos2d::Size MercenaryRaidListMediator::getContentSize() const {
    cocos2d::Node* panel = node("frame");
    return panel != nullptr ? panel->getContentSize() : cocos2d::Size();
}

}  // namespace fightNS
