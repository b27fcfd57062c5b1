/*
 * Shows a horizontal strip of henchman cards and puts the picked one into a support slot, or
 * exchanges it with a target. Entering the scene builds the candidate list, and the table asks for
 * cards, which are reused as it scrolls. A card's button posts its henchman, which the chooser
 * receives in onChangeOrAdd; that changes the local slots and sends the line-up to the server. A
 * successful answer announces the change and closes the chooser. Records are held as MercenaryRef
 * and looked up at use, so any lookup may give null.
 */
#include "modules/tower/ui/MercenaryEx/MercenaryChooseEx.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "game/MercenaryManagerEx.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/active/GTableView.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/Created.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/PopupEffects.h"
#include "modules/tower/ui/MercenaryEx/MercenaryDetailEx.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/MercenaryEx/HenchmanView.h"
#include "modules/tower/ui/MercenaryEx/HenchmanFigures.h"
#include "CommonAnswer.pb.h"

namespace fightNS {

// A chooser enters at the end of a successful init and leaves in its destructor, so the pointers
// here stay valid.
std::vector<MercenaryChooseEx*> MercenaryChooseEx::Instance;

namespace {

constexpr const char* kLayout = "ui/Mercenary/ChooseMazai.ccbi";
constexpr const char* kCardLayout = "ui/Mercenary/ChooseMazaiNode.ccbi";
constexpr int kPicked = 2002, kLineUpChanged = 2007, kPlayAnswer = 162;
constexpr int kKindPlacedText = 598;
constexpr int kCardTag = 255;
constexpr float kCellWidth = 256.0f;
constexpr float kFigureScale = 0.75f;
constexpr int kSlots = MercenaryManagerEx::kSlotCount;

MercenaryManagerEx* hub() { return MercenaryManagerEx::getInstance(); }
const GameConfigData& store() { return *GameConfigData::getInstance(); }

// Whether a henchman of `id` other than `except` holds one of the slots.
bool kindPlaced(const MercenaryManagerEx::SupportSlots& slots, int id, const MercenaryInfoEx* except) {
    // The kind is compared by id but the exception by pointer, so another henchman of the same id
    // still counts as placed.
    return std::any_of(slots.begin(), slots.end(),
                       [&](const MercenaryInfoEx* r) { return r != nullptr && r != except && r->id == id; });
}
// Position of this very record within the slots, or -1 when it holds none.
int indexIn(const MercenaryManagerEx::SupportSlots& slots, const MercenaryInfoEx* r) {
    auto it = std::find(slots.begin(), slots.end(), r);
    return it == slots.end() ? -1 : static_cast<int>(it - slots.begin());
}

}  // namespace

// ---- one card

MercenaryChooseNodeEx* MercenaryChooseNodeEx::create() { return createInited<MercenaryChooseNodeEx>(); }

// The figure is freed while its node still exists, and the click listener comes off before the
// view is purged, since the handle is a member of this card.
MercenaryChooseNodeEx::~MercenaryChooseNodeEx() {
    m_figure.free();
    if (m_view != nullptr) {
        if (m_view->getDispatcher() != nullptr) m_view->getDispatcher()->removeEventListener("onGetClick", m_click);
        m_view->purge();
    }
}

bool MercenaryChooseNodeEx::init() {
    if (!cocos2d::Node::init()) return false;
    m_view = new GUINode();
    m_view->loadCCBI(kCardLayout, "GUINode");
    addChild(m_view);
    m_view->release();  // this node holds it
    m_figureNode = node("figureNode1");
    m_name = dynamic_cast<cocos2d::Label*>(node("name1"));
    m_level = dynamic_cast<cocos2d::Label*>(node("lv1"));
    m_fightNum = dynamic_cast<cocos2d::Label*>(node("Fight_num1"));
    // The nodes are star1 to star10, stored at 0 to 9; a name the layout lacks leaves null, which
    // setStar passes to setShown.
    for (int k = 1; k <= 10; ++k) {
        char buf[16];
        std::snprintf(buf, sizeof(buf), "star%d", k);
        m_stars[static_cast<size_t>(k - 1)] = node(buf);
    }
    // Moves the layout's colour into the text colour and resets the node colour to white. A
    // label's node colour multiplies its text, so leaving it would tint the text twice and tint
    // the outline too.
    for (cocos2d::Label* l : {m_level, m_name}) {
        if (l == nullptr) continue;
        const cocos2d::Color3B c = l->getColor();
        l->setTextColor(cocos2d::Color4B(c.r, c.g, c.b, 255));
        l->setColor(cocos2d::Color3B(255, 255, 255));
        l->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    }
    if (m_view->getDispatcher() != nullptr) m_view->getDispatcher()->addEventListener("onGetClick", m_click);
    return true;
}

void MercenaryChooseNodeEx::onEnter() {
    cocos2d::Node::onEnter();
    if (m_view != nullptr) m_view->playAnimation("loopAni Timeline");
}

cocos2d::Node* MercenaryChooseNodeEx::node(const std::string& name) const {
    return m_view != nullptr ? m_view->getRegisterNodeByName(name) : nullptr;
}

void MercenaryChooseNodeEx::setName(const std::string& text, const cocos2d::Color3B& colour) {
    if (m_name == nullptr) return;
    m_name->setString(text);
    m_name->setTextColor(cocos2d::Color4B(colour.r, colour.g, colour.b, 255));
}
void MercenaryChooseNodeEx::setLevel(int level) {
    if (m_level != nullptr) m_level->setString("Lv." + std::to_string(level));
}
// Sets all ten nodes, so a reused card loses its earlier stars: 3 shows indices 0 to 2, 0 hides
// them all, and 10 or more shows them all.
void MercenaryChooseNodeEx::setStar(int stars) {
    for (size_t i = 0; i < m_stars.size(); ++i) setShown(m_stars[i], static_cast<int>(i) < stars);
}
void MercenaryChooseNodeEx::setFightCap(int fc) {
    if (m_fightNum != nullptr) m_fightNum->setString(std::to_string(fc));
}

// Fills the card for a henchman, or hides it for null. The tie mark and the two button captions
// read m_target and m_change, so setExchangeTarget and setChange must be called first.
void MercenaryChooseNodeEx::setMercenary(MercenaryInfoEx* r) {
    // Stored before the null test, so a reused card that is now empty no longer refers to its
    // earlier henchman.
    m_mercenary = MercenaryRef(r);
    setVisible(r != nullptr);
    if (r == nullptr) return;
    setID(r->id);
    const tagMachaiExSet* row = store().m_MachaiExSet.getDataById(r->id);
    // The earlier figure must go first, because the card may have shown another henchman before.
    m_figure.free();
    if (m_figureNode != nullptr) {
        m_figureNode->removeAllChildren();
        if (row != nullptr && m_figure.show(m_figureNode, row->avatarId, 0) != nullptr) m_figureNode->setScale(kFigureScale);
    }
    // Without a table row the name is empty and the colour is the one for quality -1, so nothing
    // of the previous henchman remains.
    setName(row != nullptr ? fieldText(row->name, sizeof(row->name)) : std::string(),
            MercenaryManagerEx::getColorByQuality(row != nullptr ? row->quality : -1));
    setFightCap(r->fc);
    setLevel(r->lv);
    setStar(r->star_lv);
    MercenaryManagerEx* m = hub();
    setShown(node("qy"), m->checkHaveTie(r, m_target.get()));
    auto* at = dynamic_cast<cocos2d::Label*>(node("at"));
    auto* av = dynamic_cast<cocos2d::Label*>(node("av"));
    if (row != nullptr && row->attrCount > 0) {
        // The table row's first attribute decides which one is shown; the value comes from the
        // henchman's own attributes.
        const int attr = henchmanAttrId(row->attrs[0].type, PLAYER_ATTR_MAX);
        const bool known = attr >= 0;
        const tagTipAttribute* name = known ? store().m_TipAttribute.getDataById(attr) : nullptr;
        if (at != nullptr) at->setString((name != nullptr ? fieldText(name->name, sizeof(name->name)) : std::string()) + ":");
        // An unknown id is -1 and must not index attrs; the value is then empty and the label
        // above is just a colon.
        if (av != nullptr) av->setString(known ? henchmanFigure(r->attrs[attr]) : std::string());
    }
    // The red point needs both: this henchman can level up and checkHaveMix holds.
    setShown(node("red"), m->canLevelUp(r) && m->checkHaveMix());
    setShown(node("shangzhen"), !m_change);
    setShown(node("genghuan"), m_change);
}

// The record itself travels as the message data, and onChangeOrAdd casts it back to the same type.
// A henchman forgotten since the card was filled posts nothing.
void MercenaryChooseNodeEx::onGetClick(TEvent*) {
    if (MercenaryInfoEx* r = m_mercenary.get()) TMessage::getInstance()->sendMsg(kPicked, r);
}

// ---- the chooser

MercenaryChooseEx* MercenaryChooseEx::create(int dan) {
    auto* chooser = new MercenaryChooseEx();
    chooser->m_dan = dan;
    if (!chooser->init()) {
        delete chooser;
        return nullptr;
    }
    chooser->autorelease();
    return chooser;
}

MercenaryChooseEx::~MercenaryChooseEx() {
    // Only one chooser is open at a time, but the one going is the one taken off.
    Instance.erase(std::remove(Instance.begin(), Instance.end(), this), Instance.end());
    // Both listeners point at members of this object and must come off before it is gone.
    TMessage::getInstance()->removeMsg(kPicked, m_picked);
    ServerTool::getInstance()->removeMsg(kPlayAnswer, m_answer);
    m_guides.clearAndSendMsg();
    purgeHenchmanView(m_view);
}

bool MercenaryChooseEx::init() {
    if (!cocos2d::Node::init()) return false;
    m_view = loadHenchmanView(this, kLayout, "MaZaiMap");
    // Shifts the view by half its size so that it is centred on this node's origin: a 960 by 640
    // layout goes to -480, -320.
    m_view->setPosition(cocos2d::Vec2(-m_view->getContentSize().width / 2, -m_view->getContentSize().height / 2));
    cocos2d::Node* tableNode = m_view->getRegisterNodeByName("tableNode");
    m_close = m_view->getRegisterNodeByName("close");
    // The parent is needed as well, because the table is added to it below.
    if (tableNode == nullptr || tableNode->getParent() == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no tableNode, the chooser is not opened", kLayout);
        return false;
    }
    m_table = GTableView::create(this, tableNode->getContentSize());
    if (m_table != nullptr) {
        m_table->setAnchorPoint(cocos2d::Vec2(0, 0));
        m_table->setDirection(cocos2d::extension::ScrollView::Direction::HORIZONTAL);
        m_table->setBounceable(true);
        m_table->setClippingToBounds(true);
        m_table->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        m_table->setTouchEnabled(true);
        m_table->setDelegate(this);
        // tableNode is only a placeholder: the table copies its size and position and becomes its
        // sibling, so the position means the same in both cases.
        m_table->setPosition(tableNode->getPosition());
        tableNode->getParent()->addChild(m_table);
    }
    m_events.bindModal(m_view, this, &MercenaryChooseEx::onTouchBegin, &MercenaryChooseEx::onTouchEnd, {});
    // Registration comes after the last failing exit, so a refused chooser has never listened or
    // entered Instance.
    TMessage::getInstance()->listenMsg(kPicked, m_picked);
    ServerTool::getInstance()->listenMsg(kPlayAnswer, m_answer);
    Instance.push_back(this);
    return true;
}

void MercenaryChooseEx::onEnter() {
    cocos2d::Node::onEnter();
    runAction(OpenEffect::create());
    // The list is built here and not in init because it depends on m_change; setChange, setTarget
    // and setSlotIdx belong between create and adding the chooser to a scene.
    fill();
}

// Collects what the strip offers: in change mode the henchmen already in the dan's slots, in slot
// order, otherwise the dan's free ones (state 0), strongest first.
void MercenaryChooseEx::fill() {
    std::vector<MercenaryInfoEx*> offered;
    MercenaryManagerEx* m = hub();
    if (m_change) {
        for (MercenaryInfoEx* r : m->getSupportList(m_dan))
            if (r != nullptr) offered.push_back(r);
    } else {
        for (MercenaryInfoEx* r : m->getMercenaryInfoList(m_dan))
            if (r != nullptr && r->state == 0) offered.push_back(r);
        // Higher capacity first, and on a tie the higher id. With capacity and id of 500/3, 800/1
        // and 500/7 the order is 1, 7, 3.
        std::sort(offered.begin(), offered.end(), [](const MercenaryInfoEx* a, const MercenaryInfoEx* b) {
            return a->fc != b->fc ? a->fc > b->fc : a->id > b->id;
        });
    }
    // Must be in place before reloadData, which asks this object for the count and the cells.
    m_candidates = std::vector<MercenaryRef>(offered.begin(), offered.end());
    if (m_table != nullptr) m_table->reloadData();
}

std::vector<MercenaryInfoEx*> MercenaryChooseEx::candidates() const {
    std::vector<MercenaryInfoEx*> out;
    for (const MercenaryRef& c : m_candidates)
        if (MercenaryInfoEx* r = c.get()) out.push_back(r);
    return out;
}

// The width is fixed and the height follows the strip, so a card fills it from top to bottom.
cocos2d::Size MercenaryChooseEx::tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t) {
    return cocos2d::Size(kCellWidth, table != nullptr ? table->getViewSize().height : 0.0f);
}

// Counts forgotten henchmen too, which keeps cell indices equal to m_candidates indices; their
// cells hold a hidden card.
ssize_t MercenaryChooseEx::numberOfCellsInTableView(cocos2d::extension::TableView*) {
    return static_cast<ssize_t>(m_candidates.size());
}

// Reuses a scrolled-off cell together with its card, found by tag; a card is created only for a
// cell without one.
cocos2d::extension::TableViewCell* MercenaryChooseEx::tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) {
    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    MercenaryChooseNodeEx* card = nullptr;
    if (cell != nullptr) {
        card = dynamic_cast<MercenaryChooseNodeEx*>(cell->getChildByTag(kCardTag));
    } else {
        cell = cocos2d::extension::TableViewCell::create();
    }
    if (card == nullptr) {
        card = MercenaryChooseNodeEx::create();
        if (card == nullptr) return cell;
        const cocos2d::Size size = tableCellSizeForIndex(table, idx);
        // The centre of the cell, so 128 across for the width of 256.
        card->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
        cell->addChild(card, 0, kCardTag);
    }
    // Both setters come before setMercenary, which reads their values while it draws. They run for
    // reused cards too.
    card->setChange(m_change);
    card->setExchangeTarget(m_target.get());
    const bool inStrip = idx >= 0 && static_cast<size_t>(idx) < m_candidates.size();
    card->setMercenary(inStrip ? m_candidates[static_cast<size_t>(idx)].get() : nullptr);
    return cell;
}

MercenaryChooseNodeEx* MercenaryChooseEx::card(ssize_t idx) const {
    cocos2d::extension::TableViewCell* cell = m_table != nullptr ? m_table->cellAtIndex(idx) : nullptr;
    return cell != nullptr ? dynamic_cast<MercenaryChooseNodeEx*>(cell->getChildByTag(kCardTag)) : nullptr;
}

void MercenaryChooseEx::tableCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell) {
    auto* card = cell != nullptr ? dynamic_cast<MercenaryChooseNodeEx*>(cell->getChildByTag(kCardTag)) : nullptr;
    // A hidden card of a forgotten henchman opens nothing. The parent is required because the
    // detail page is added beside the chooser, not inside it.
    if (card == nullptr || card->getData() == nullptr || getParent() == nullptr) return;
    MercenaryDetailEx* detail = MercenaryDetailEx::create();
    if (detail == nullptr) return;
    detail->hideButtons();
    detail->setMercenary(card->getData());
    getParent()->addChild(detail);
}

// Handles a pick in one of three ways: without a target it fills m_slotIdx, with a placed target
// the pick replaces it, and with a free target the target replaces the pick. In each case a kind
// already placed is refused first, then the local slots change, then the server is told.
void MercenaryChooseEx::onChangeOrAdd(TEvent* event) {
    auto* picked = event != nullptr ? static_cast<MercenaryInfoEx*>(event->data) : nullptr;
    if (picked == nullptr) return;
    m_guides.closeOneAndSendMsg();
    MercenaryManagerEx* m = hub();
    // A reference to the manager's own slots, so it also reflects the changes made below.
    MercenaryManagerEx::SupportSlots& slots = m->getSupportList(picked->dan);
    // Compares with an empty reference instead of testing get(): a target that was given but is
    // now forgotten must not be taken for add mode.
    if (m_target == MercenaryRef()) {
        if (kindPlaced(slots, picked->id, nullptr)) {
            CommonTipsManage::getInstance()->playAnimTipsText(kKindPlacedText);
            return;
        }
        m->addSupport(picked, static_cast<unsigned long>(m_slotIdx));
        // The last two arguments name the henchman that leaves; 0 and 0 here, as the slot was
        // empty.
        m->sendPlay(static_cast<unsigned>(m_slotIdx), static_cast<unsigned>(picked->id), static_cast<unsigned>(picked->pos), 0, 0);
        return;
    }
    MercenaryInfoEx* target = m_target.get();
    if (target == nullptr) return;  // forgotten with the player's data
    if (target->state == 1) {
        // The target is excepted because it leaves its slot, so a pick of the same kind may
        // replace it.
        if (kindPlaced(slots, picked->id, target)) {
            CommonTipsManage::getInstance()->playAnimTipsText(kKindPlacedText);
            return;
        }
        // Taken before the swap, since afterwards the target is no longer in the slots and could
        // not be found.
        const int index = indexIn(slots, target);
        m->swapSupport(picked, target);
        // The server counts slots across all dans: in dan 1 the number is the index itself, and in
        // dan 2 index 1 becomes kSlots + 1.
        m->sendPlay(static_cast<unsigned>((target->dan - 1) * kSlots + index), static_cast<unsigned>(picked->id),
                    static_cast<unsigned>(picked->pos), static_cast<unsigned>(target->id), static_cast<unsigned>(target->pos));
        return;
    }
    if (target->state == 0) {
        // The roles are reversed here: the target comes in and the pick goes out, so the target's
        // kind is tested and the pick is excepted.
        if (kindPlaced(slots, target->id, picked)) {
            CommonTipsManage::getInstance()->playAnimTipsText(kKindPlacedText);
            return;
        }
        // The slot is the pick's, and again must be read before the swap removes it.
        const int index = indexIn(slots, picked);
        m->swapSupport(target, picked);
        m->sendPlay(static_cast<unsigned>((picked->dan - 1) * kSlots + index), static_cast<unsigned>(target->id),
                    static_cast<unsigned>(target->pos), static_cast<unsigned>(picked->id), static_cast<unsigned>(picked->pos));
        return;
    }
    // A target on duty elsewhere changes nothing here.
    GameDebugger::sendLog("cocos2d-x debug info", 0, "chooser: target %d is on duty elsewhere", target->id);
}

void MercenaryChooseEx::onPlayAnswer(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (answer == nullptr || answer->result() != 0) return;
    // Posted before closing, while the chooser is still in place; a refused answer returns above
    // and leaves it open.
    TMessage::getInstance()->sendMsg(kLineUpChanged);
    close();
}

void MercenaryChooseEx::onTouchBegin(TEvent* event) {
    // A hidden or absent close button is passed as null, so the press is not started on it.
    m_closePress.began(m_close != nullptr && m_close->isVisible() ? m_close : nullptr, touchOfEvent(event));
}

void MercenaryChooseEx::onTouchEnd(TEvent* event) {
    // Closes only when a press that began on the button also passes the end test there.
    if (m_closePress.pressed() && m_closePress.ended(m_close, touchOfEvent(event))) close();
}

void MercenaryChooseEx::close() {
    // The button and a server answer can both ask to close; the first wins, and the node is
    // removed once, after the effect.
    if (m_closing) return;
    m_closing = true;
    runAction(CloseEffect::create([this] { removeFromParent(); }));
}

// Needs cell 0 to be laid out, as card() finds nothing otherwise; the caller then gets false and
// no frame is made.
bool MercenaryChooseEx::ClickFirstNodeGuide(const GuiPareStruct& guide) {
    if (m_candidates.empty()) return false;
    MercenaryChooseNodeEx* first = card(0);
    cocos2d::Node* button = first != nullptr ? first->node("btn") : nullptr;
    if (button == nullptr || button->getParent() == nullptr) return false;
    cocos2d::Rect box = button->getBoundingBox();
    // The bounding box is in the parent's coordinates, so its origin is converted to world space
    // for the overlay.
    box.origin = button->getParent()->convertToWorldSpace(box.origin);
    // The guide's size replaces the button's only when both sides are positive: 120 by 0 keeps the
    // button's size. The lower left corner stays where it was.
    if (guide.width > 0 && guide.height > 0) box.size = cocos2d::Size(guide.width, guide.height);
    m_guides.frame(&guide, box);
    return true;
}

}  // namespace fightNS
