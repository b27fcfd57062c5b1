/*
 * Lists the players who applied to join the guild in a scrolling table and passes the decision on
 * each to the guild manager. An opening message refreshes the purse and asks for the list; when
 * the list message comes, the table reloads and reads the current guild's ApplyList directly, so
 * no copy is kept here. Cells are reused while scrolling, and a row holds just the applicant's id
 * besides its labels. Closing releases this screen first and the control panel after it.
 */
#include "modules/tower/ui/gangUI/GangApplyMVC.h"

#include <string>

#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/TableViewCell.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/Created.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"

namespace fightNS {
namespace {

constexpr unsigned kPanelScreen = 103;
constexpr int kMsgOpen = 1512, kMsgList = 1513, kMsgPurse = 900;

GangManager* hub() { return GangManager::getInstance(); }

// Searches the current list by id and gives null when there is no guild or the applicant is no
// longer in it. The record belongs to the list, so use the pointer at once and don't store it.
const GangMemberInfo* applicantOf(uint64_t id) {
    const GangInfo* gang = hub()->getCurrentGang();
    if (gang == nullptr) return nullptr;
    for (const auto& a : gang->ApplyList)
        if (a->playerId == id) return a.get();
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- row

GangApplyNode* GangApplyNode::create() { return createInited<GangApplyNode>(); }

GangApplyNode::~GangApplyNode() {
    // The view is null when init() failed before creating it.
    if (m_view != nullptr) m_view->purge();
}

bool GangApplyNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUILayer());
    m_view->loadCCBI("ui/Guild/GuildApplyScroll.ccbi", "GUILayer", this, cocos2d::Size(0, 0));
    m_frame = m_view->getRegisterNodeByName("frame");
    m_number = labelNamed(m_view, "No.");
    m_level = labelNamed(m_view, "lv");
    m_name = labelNamed(m_view, "name");
    m_fight = labelNamed(m_view, "fight");
    m_events.on(m_view, "onAgreeClick", this, &GangApplyNode::onAgreeClick);
    m_events.on(m_view, "onRefuseClick", this, &GangApplyNode::onRefuseClick);
    m_events.on(m_view, "onLookClick", this, &GangApplyNode::onLookClick);
    return true;
}

// Reports the frame's size in place of the node's own; tableCellAtIndex() relies on it for the
// row's height.
const cocos2d::Size& GangApplyNode::getContentSize() const {
    return m_frame != nullptr ? m_frame->getContentSize() : cocos2d::Node::getContentSize();
}

// Rows are reused, so every label and the id must be set here. Anything left out would still show,
// or act on, the previous applicant.
void GangApplyNode::bind(int number, const GangMemberInfo& applicant) {
    setLabelText(m_number, std::to_string(number));
    setLabelText(m_level, std::to_string(applicant.level));
    setLabelText(m_name, applicant.playerName);
    setLabelText(m_fight, std::to_string(applicant.fightCap));
    m_playerId = applicant.playerId;
}

// Set once when the row is created and kept through every reuse. That works because each callback
// is handed the row and asks it for the current id.
void GangApplyNode::setCallbacks(Callback agree, Callback refuse, Callback look) {
    m_agree = std::move(agree);
    m_refuse = std::move(refuse);
    m_look = std::move(look);
}

void GangApplyNode::onAgreeClick(TEvent*) {
    // The test matters: calling an empty std::function throws.
    if (m_agree) m_agree(this);
}
void GangApplyNode::onRefuseClick(TEvent*) {
    if (m_refuse) m_refuse(this);
}
void GangApplyNode::onLookClick(TEvent*) {
    if (m_look) m_look(this);
}

// ---------------------------------------------------------------- mediator

void GangApplyMediator::initContorler() { m_controller = new GangApplyControllor(); }

// The table is laid over the view, so the layout has to be loaded first. This reload shows what
// the guild already holds; the request for a new list waits for message 1512.
void GangApplyMediator::inited() {
    loadLayout("ui/Guild/GuildApply.ccbi", "ChatMVC");
    findCloseAndPurse();
    m_table = gangTableOver(m_view, this, this);
    reload();
}

void GangApplyMediator::reload() { gangReloadFromTop(m_table); }

GangApplyNode* GangApplyMediator::row(ssize_t idx) const {
    cocos2d::extension::TableViewCell* cell = m_table ? m_table->cellAtIndex(idx) : nullptr;
    // The cast is unchecked, so nothing but a GangApplyNode may be added to a cell under kRowTag.
    return cell ? static_cast<GangApplyNode*>(cell->getChildByTag(kRowTag)) : nullptr;
}

// Without a guild the table is simply empty.
ssize_t GangApplyMediator::numberOfCellsInTableView(cocos2d::extension::TableView*) {
    const GangInfo* gang = hub()->getCurrentGang();
    return gang != nullptr ? static_cast<ssize_t>(gang->ApplyList.size()) : 0;
}

cocos2d::extension::TableViewCell* GangApplyMediator::tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) {
    // Gives back a cell that has scrolled out of view, or null when there is none to reuse.
    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    GangApplyNode* row = nullptr;
    if (cell == nullptr) {
        cell = cocos2d::extension::TableViewCell::create();
        row = GangApplyNode::create();
        // In sendHandlingApply() 0 agrees and 1 refuses. If the row could not be created, the cell
        // is still returned, only empty.
        if (row != nullptr) {
            // Each acts on whoever the row shows at the time of the press.
            row->setCallbacks([](GangApplyNode* r) { hub()->sendHandlingApply(r->getPlayerId(), 0); },
                              [](GangApplyNode* r) { hub()->sendHandlingApply(r->getPlayerId(), 1); },
                              [](GangApplyNode* r) {
                                  // Looking needs the applicant to be still in the list; agreeing
                                  // and refusing send the id without that check.
                                  if (applicantOf(r->getPlayerId()) != nullptr) openPlayerView(r->getPlayerId());
                              });
            const float height = row->getContentSize().height;
            // Puts the row in the middle of the cell: a view 640 wide and a row 90 high give (320,
            // 45).
            row->setPosition(table->getViewSize().width / 2, height / 2);
            cell->addChild(row, 0, kRowTag);
        }
    } else {
        row = static_cast<GangApplyNode*>(cell->getChildByTag(kRowTag));
    }
    const GangInfo* gang = hub()->getCurrentGang();
    // The index is checked against the list as it is now, which may have changed since the table
    // counted its rows. The number shown starts from 1, so index 0 reads "1".
    if (row != nullptr && gang != nullptr && idx >= 0 && static_cast<size_t>(idx) < gang->ApplyList.size())
        row->bind(static_cast<int>(idx) + 1, *gang->ApplyList[static_cast<size_t>(idx)]);
    return cell;
}

// ---------------------------------------------------------------- controller

void GangApplyControllor::initModle() { m_modle = new GangApplyModel(); }

void GangApplyControllor::inited() {
    using C = GangApplyControllor;
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegan, &C::onTouchEnded,
                       {{"onPlus01Click", &C::onPlus01Click}, {"onPlus02Click", &C::onPlus02Click}});
}

void GangApplyControllor::onTouchBegan(TEvent* event) {
    // While the screen is hidden, a press is not passed on to the close area.
    if (screen()->isVisiable()) m_closeArea.began(screen()->getCloseButton(), event);
}

void GangApplyControllor::onTouchEnded(TEvent* event) {
    if (!m_closeArea.ended(screen()->getCloseButton(), event)) return;
    TowerMediatorManager::getInstance()->releaseMediator(GangApplyMediator::kScreen);  // this controller goes with it
    // Uses only the manager and a constant, as no member of this controller may be read any more.
    TowerMediatorManager::getInstance()->releaseMediator(kPanelScreen);
}

void GangApplyControllor::onPlus01Click(TEvent*) { openRecharge(static_cast<cocos2d::Node*>(screen()->getTarget())); }
void GangApplyControllor::onPlus02Click(TEvent*) { openGoldExchange(static_cast<cocos2d::Node*>(screen()->getTarget())); }

// ---------------------------------------------------------------- model

GangApplyModel::GangApplyModel() {
    // Listening starts in the constructor, before the model has been given its mediator; that is
    // why the handlers test screen() for null.
    TMessage::getInstance()->listenMsg(kMsgOpen, m_open);
    TMessage::getInstance()->listenMsg(kMsgList, m_list);
    TMessage::getInstance()->listenMsg(kMsgPurse, m_purse);
}

// The handlers are members of this model, so each one registered must be removed here, or a later
// message would call into a destroyed object.
GangApplyModel::~GangApplyModel() {
    TMessage::getInstance()->removeMsg(kMsgOpen, m_open);
    TMessage::getInstance()->removeMsg(kMsgList, m_list);
    TMessage::getInstance()->removeMsg(kMsgPurse, m_purse);
}

void GangApplyModel::onOpen(TEvent*) {
    if (screen() != nullptr) screen()->refreshPurse();
    // Sent even when there is no screen. The rows change only once message 1513 arrives.
    hub()->sendGetApplyList();
}

void GangApplyModel::onList(TEvent*) {
    if (screen() != nullptr) screen()->reload();
}

void GangApplyModel::onPurse(TEvent*) {
    if (screen() != nullptr) screen()->refreshPurse();
}

}  // namespace fightNS
