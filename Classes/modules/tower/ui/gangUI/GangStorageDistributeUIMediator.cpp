/*
 * Runs the screen where one stored guild item is handed to a member who asked for it. setServerPos
 * records the item's storage position and asks for its demanders; the answer refills the model's
 * list, and the table reads its rows straight from that list. Row index, m_selected and list index
 * are therefore the same number, and it becomes a player id when the confirm button is clicked. A
 * successful gift shows a text, asks for the storage list again and releases the screen. The slot
 * picture comes from the shared guild storage data, not from the demand answer.
 */
#include "modules/tower/ui/gangUI/GangStorageDistributeUIMediator.h"

#include <string>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "GuildStoreDemandListAnswer.pb.h"
#include "GuildStoreDemandListRequest.pb.h"
#include "GuildStoreDistributeRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TextFormat.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "game/GameServerData.h"
#include "game/GangDataManage.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/Slot.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

// Each answer number is its request plus one. 792 is only sent here: its answer, 793, is listened
// for by the storage screen's model.
constexpr int kRequestList = 796, kAnswerList = 797, kRequestGive = 798, kAnswerGive = 799, kRequestStorage = 792;
constexpr int kTextGiven = 730;
constexpr int kSoundButton = 22;
constexpr float kTableWidth = 870.0f, kTableHeight = 365.0f, kRowWidth = 600.0f, kRowHeight = 52.0f;
constexpr const char* kFont = "DroidSansFallback.ttf";
constexpr const char* kTag = "GangStorageDistribute";

// The cast is unchecked, so M has to be the message type that belongs to the number the handler is
// registered for. A missing event or an event without data gives null, which the handlers test
// first.
template <class M>
const M* answerOf(TEvent* event) {
    return event != nullptr ? static_cast<const M*>(event->data) : nullptr;
}

// Adds one line of text to a table row. With the anchor (0.5, 0) used by the rows, `at` is the
// middle of the text's bottom edge, so names of different length stay centred in their column.
cocos2d::Label* rowLabel(cocos2d::Node* cell, const std::string& text, cocos2d::Vec2 at, cocos2d::Vec2 anchor) {
    cocos2d::Label* label = cocos2d::Label::createWithTTF(text, kFont, 22);
    label->setColor(cocos2d::Color3B::WHITE);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    cell->addChild(label);
    return label;
}

}  // namespace

// ---------------------------------------------------------------- the screen

GangStorageDistributeUIMediator::GangStorageDistributeUIMediator() : LayoutMediator(Leave::Purge) {}

// The table keeps raw pointers to this object as data source and delegate, so both are cleared
// before the object goes. The slot is emptied before it is released, and the selection frame is
// taken off whichever row carries it.
GangStorageDistributeUIMediator::~GangStorageDistributeUIMediator() {
    if (m_table != nullptr) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    if (m_slot != nullptr) {
        m_slot->m_mediator->ClearItemIconIgnoreIndex();
        m_slot->release();
        m_slot = nullptr;
    }
    if (m_frame != nullptr) m_frame->removeFromParent();
}

void GangStorageDistributeUIMediator::initContorler() { m_controller = new GangStorageDistributeUIController(); }

// Null until initContorler has made the controller, so callers test the result. The static cast
// relies on that controller creating a GangStorageDistributeUIModel in its initModle.
GangStorageDistributeUIModel* GangStorageDistributeUIMediator::modle() const {
    return m_controller != nullptr ? static_cast<GangStorageDistributeUIModel*>(m_controller->getModle()) : nullptr;
}

// The layout has to be loaded first, because the node and label lookups below search it. No item
// is known yet: the screen stays without item data until setServerPos is called.
void GangStorageDistributeUIMediator::inited() {
    loadLayout("ui/Guild/Fenpeilibiao.ccbi", "XingyunbangUI");
    m_scrollNode = node("scrollNode");
    cocos2d::ui::Scale9Sprite* frame = cocos2d::ui::Scale9Sprite::createWithSpriteFrameName("LightIconFrame.png", cocos2d::Rect(30, 10, 0, 0));
    // A missing picture is logged and replaced with an empty sprite, so the code that moves the
    // frame from row to row still has a node to work with.
    if (frame == nullptr) {
        GameDebugger::sendLog(kTag, 0, "no frame \"LightIconFrame.png\"");
        frame = cocos2d::ui::Scale9Sprite::create();
    }
    frame->setPreferredSize(cocos2d::Size(870, 62));
    frame->setAnchorPoint(cocos2d::Vec2(0, 0));
    frame->setPosition(cocos2d::Vec2(-2, -6));
    // The frame has no parent until a row takes it, and loses its parent again whenever it changes
    // rows. Without a reference of its own, cocos2d would free it at those moments.
    m_frame.hold(frame);
    m_table = cocos2d::extension::TableView::create(this, cocos2d::Size(kTableWidth, kTableHeight));
    m_table->setDelegate(this);
    m_table->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
    // Puts row 0 at the top; a cocos2d table fills from the bottom by default.
    m_table->setVerticalFillOrder(cocos2d::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setBounceable(true);
    if (m_scrollNode != nullptr) m_scrollNode->addChild(m_table);
    else GameDebugger::sendLog(kTag, 0, "Fenpeilibiao: no node \"scrollNode\"");
    m_selected = 0;
    m_selectedName = labelNamed(m_view, "label2");
    // A layout without this sprite leaves m_slot null, which the slot's users here check for.
    if (auto* base = dynamic_cast<cocos2d::Sprite*>(node("slot"))) {
        m_slot = new Slot(base);
        m_slot->m_mediator->SetSlotType(kSlotType);
    }
    m_itemName = labelNamed(m_view, "label1");
    m_tipParent.hold(cocos2d::Node::create());
    // Order 20 draws the tips above the view's children that have a lower order.
    m_view->addChild(m_tipParent.get(), 20);
}

bool GangStorageDistributeUIMediator::isVisiable() { return shownWithAncestors(m_view); }

// The position is stored before anything else because upDataTheDownUiInFo searches the storage by
// m_pos. Name and icon appear at once, while the rows come later with the answer. Call it after
// inited, which finds the label and the slot written here.
void GangStorageDistributeUIMediator::setServerPos(int pos, int itemId) {
    m_pos = pos;
    if (GangStorageDistributeUIModel* model = modle()) model->requestItemDemandInfoList(pos);
    m_itemId = itemId;
    if (m_itemName != nullptr) {
        IconManager* icons = IconManager::getInstance();
        const char* name = icons->getItemNameById(static_cast<uint64_t>(itemId));
        // The name lookup can give null, and a string must not be built from a null pointer.
        m_itemName->setString(name != nullptr ? name : "");
        m_itemName->setColor(icons->getItemColorById(static_cast<uint64_t>(itemId)));
    }
    upDataTheDownUiInFo();
}

// Finds the item by its storage position, not by its item id. The old icon is cleared only after a
// match, so a position that is no longer in the storage leaves the slot as it was.
void GangStorageDistributeUIMediator::upDataTheDownUiInFo() {
    if (m_slot == nullptr) return;
    for (const GangStoreItem& item : GameServerData::getInstance()->getGangDataManage()->getStorage()) {
        if (static_cast<int>(item.pos) != m_pos) continue;
        m_slot->m_mediator->ClearItemIconIgnoreIndex();
        m_slot->m_mediator->addIconOutLineOrInLine(static_cast<int>(item.itemId));
        m_slot->m_mediator->addCurItemNum(static_cast<int>(item.count), false);
        m_slot->m_mediator->m_index = 0;
        return;
    }
}

void GangStorageDistributeUIMediator::creatGangAwardTip(int, cocos2d::Vec2 point) {
    showItemTips(m_itemId, point, m_tipParent.get(), kTipsFirstFour | kTipsPetItems);
}

// Selects row 0 by calling the touch handler, so index, frame and name change together just as on
// a tap. During reloadData m_selected still has its old value, so the frame may first land on that
// row; the touch then moves it.
void GangStorageDistributeUIMediator::reloadList() {
    if (m_table == nullptr) return;
    m_table->reloadData();
    if (cocos2d::extension::TableViewCell* first = m_table->cellAtIndex(0)) tableCellTouched(m_table, first);
}

// Zero while there is no model or no answer yet, so an empty table is a normal state.
ssize_t GangStorageDistributeUIMediator::numberOfCellsInTableView(cocos2d::extension::TableView*) {
    const GangStorageDistributeUIModel* model = modle();
    return model != nullptr ? static_cast<ssize_t>(model->list().size()) : 0;
}

// The rows are stacked by height: row n begins 52 * n below the top, and seven full rows (364) fit
// in the 365 high view.
cocos2d::Size GangStorageDistributeUIMediator::tableCellSizeForIndex(cocos2d::extension::TableView*, ssize_t) {
    return cocos2d::Size(kRowWidth, kRowHeight);
}

// Builds a row from scratch each time, since a reused cell still holds the children of another
// member's row. An index outside the list gives an empty cell, because the table needs a cell back
// in every case.
cocos2d::extension::TableViewCell* GangStorageDistributeUIMediator::tableCellAtIndex(cocos2d::extension::TableView* table,
                                                                                    ssize_t idx) {
    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) cell = cocos2d::extension::TableViewCell::create();
    // The selection frame is the screen's and comes back to it before the cell is emptied.
    if (m_frame != nullptr && m_frame->getParent() == cell) m_frame->removeFromParent();
    cell->removeAllChildren();
    const GangStorageDistributeUIModel* model = modle();
    if (model == nullptr || idx < 0 || static_cast<size_t>(idx) >= model->list().size()) return cell;
    const GangStorageDistributeUIModel::playerData& who = model->list()[static_cast<size_t>(idx)];
    // Every second row, starting with row 0, gets a stripe; 48 high in a 52 high row, it leaves a
    // gap of 4.
    if (idx % 2 == 0) {
        if (auto* back = cocos2d::ui::Scale9Sprite::createWithSpriteFrameName("lvtiao.png", cocos2d::Rect::ZERO)) {
            back->setPreferredSize(cocos2d::Size(870, 48));
            back->setAnchorPoint(cocos2d::Vec2(0, 0));
            back->setPosition(cocos2d::Vec2(0, 0));
            cell->addChild(back);
        }
    }
    // Only the badge is skipped when its frame is not in the cache; the level number beside it is
    // still drawn.
    if (cocos2d::SpriteFrame* vipFrame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("ChatVip.png")) {
        cocos2d::Sprite* vip = cocos2d::Sprite::createWithSpriteFrame(vipFrame);
        vip->setScale(0.85f);
        vip->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        vip->setPosition(cocos2d::Vec2(116.3f, 28));
        cell->addChild(vip);
    }
    cocos2d::Label* level = cocos2d::Label::createWithBMFont("ui/CombatInterface/text06.fnt", std::to_string(who.vipLevel));
    if (level != nullptr) {
        level->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        level->setPosition(cocos2d::Vec2(155, 27));
        cell->addChild(level);
    }
    rowLabel(cell, who.name, cocos2d::Vec2(240, 14), cocos2d::Vec2(0.5f, 0));
    rowLabel(cell, std::to_string(who.damage), cocos2d::Vec2(451, 12), cocos2d::Vec2(0.5f, 0));
    rowLabel(cell, GangManager::getInstance()->getGangPostStringByType(who.office), cocos2d::Vec2(707, 13), cocos2d::Vec2(0.5f, 0));
    // Rows are rebuilt as the list scrolls, so the selected one has to take the frame again when
    // its cell is made.
    if (idx == m_selected && m_frame != nullptr) cell->addChild(m_frame.get());
    return cell;
}

// Reached by a tap and from reloadList. The index is checked against the current list because cell
// and list can change separately. The selection survives scrolling as a number, not as a cell
// pointer, since cells are reused.
void GangStorageDistributeUIMediator::tableCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell) {
    const GangStorageDistributeUIModel* model = modle();
    if (cell == nullptr || model == nullptr) return;
    const ssize_t idx = cell->getIdx();
    if (idx < 0 || static_cast<size_t>(idx) >= model->list().size()) return;
    m_selected = static_cast<int>(idx);
    if (m_frame != nullptr) {
        // A cocos2d node can have only one parent, so the frame leaves its old row before the new
        // one takes it.
        m_frame->removeFromParent();
        cell->addChild(m_frame.get());
    }
    setLabelText(m_selectedName, model->list()[static_cast<size_t>(idx)].name);
}

// ---------------------------------------------------------------- the controller

void GangStorageDistributeUIController::initModle() { m_modle = new GangStorageDistributeUIModel(); }

// The quoted names have to match the callback names in the layout file, or the buttons reach no
// method.
void GangStorageDistributeUIController::inited() {
    using C = GangStorageDistributeUIController;
    m_events.bindModal(screen()->getView(), this, &C::onTouchDown, &C::onTouchEnd,
                       {{"onCertainClick", &C::onCertainClick}, {"onReturnClick", &C::onClose}});
}

// Press and release are both passed to the slot with the touch point; the second argument tells
// them apart, false here and true in onTouchEnd.
void GangStorageDistributeUIController::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr && screen()->getSlot() != nullptr)
        screen()->getSlot()->m_mediator->isinTheSlot(touch->getLocation(), false, false);
}

void GangStorageDistributeUIController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr && screen()->getSlot() != nullptr)
        screen()->getSlot()->m_mediator->isinTheSlot(touch->getLocation(), true, false);
}

// m_selected is 0 even before any answer has come, so the range check is what stops a click on an
// empty list. The row is turned into a player id here, at the moment of the click.
void GangStorageDistributeUIController::onCertainClick(TEvent*) {
    GameMusicTool::playEventByEnum(kSoundButton);
    GangStorageDistributeUIModel* model = screen()->modle();
    const int selected = screen()->getSelected();
    if (model == nullptr || selected < 0 || static_cast<size_t>(selected) >= model->list().size()) return;
    model->requestItemDistribute(screen()->getServerPos(), model->list()[static_cast<size_t>(selected)].playerId);
}

// The controller goes away with its screen, so the release has to stay the last statement.
void GangStorageDistributeUIController::onClose(TEvent*) {
    TowerMediatorManager::getInstance()->releaseMediator(GangStorageDistributeUIMediator::kScreen);
}

// ---------------------------------------------------------------- the model

GangStorageDistributeUIModel::~GangStorageDistributeUIModel() {
    // The handles are members that point back to this model; left registered, they would be called
    // after it is gone.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kAnswerList, m_listAnswer);
    ServerTool::getInstance()->removeMsg(kAnswerGive, m_distributed);
}

// The flag keeps a second call from registering the same handles twice, and tells the destructor
// whether there is anything to remove.
void GangStorageDistributeUIModel::inited() {
    if (m_listening) return;
    m_listening = true;
    ServerTool::getInstance()->listenMsg(kAnswerList, m_listAnswer);
    ServerTool::getInstance()->listenMsg(kAnswerGive, m_distributed);
}

// Needs a real storage position: the cast would turn the initial -1 into 4294967295.
void GangStorageDistributeUIModel::requestItemDemandInfoList(int pos) {
    GuildStoreDemandListRequest request;
    request.set_pos(static_cast<uint32_t>(pos));
    ServerTool::getInstance()->send(kRequestList, request);
}

// Goes through the lock, so a second click on confirm sends nothing while the first gift waits for
// its answer.
void GangStorageDistributeUIModel::requestItemDistribute(int pos, unsigned long long playerId) {
    GuildStoreDistributeRequest request;
    request.set_pos(static_cast<uint32_t>(pos));
    request.set_playerid(playerId);
    m_giveOut.send(kRequestGive, request);
}

void GangStorageDistributeUIModel::updateCurPersonListDate() {
    if (GangStorageDistributeUIMediator* s = screen()) s->reloadList();
}

// Replaces the whole list and keeps the server's order, which is the order of the rows. The braces
// fill playerData by position. An empty answer does not reload the table, so a newly opened screen
// just keeps its zero rows.
void GangStorageDistributeUIModel::onAnswerItemDemandInfoList(TEvent* event) {
    const auto* answer = answerOf<GuildStoreDemandListAnswer>(event);
    if (answer == nullptr) return;
    m_list.clear();
    for (const GuildStoreDemandPlayerData& p : answer->list())
        m_list.push_back({p.playerid(), p.name(), static_cast<int32_t>(p.viplevel()), static_cast<int32_t>(p.damage()),
                          static_cast<int32_t>(p.office())});
    if (!m_list.empty()) updateCurPersonListDate();
}

void GangStorageDistributeUIModel::onAnswerItemDistribute(TEvent* event) {
    const auto* answer = answerOf<CommonAnswer>(event);
    if (answer == nullptr) return;
    // Released before the result is looked at, so a refused gift can be tried again. A refusal is
    // only logged and the screen stays open with its selection.
    m_giveOut.release();
    if (answer->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "onAnswerItemDistribute: result %u", answer->result());
        return;
    }
    CommonTipsManage::getInstance()->playAnimTipsText(kTextGiven);
    // Releasing the screen deletes this model: the request goes out first.
    CommonRequest request;
    ServerTool::getInstance()->send(kRequestStorage, request);
    TowerMediatorManager::getInstance()->releaseMediator(GangStorageDistributeUIMediator::kScreen);
}

}  // namespace fightNS
