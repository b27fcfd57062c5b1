/*
 * Shows the chat window and switches it between channels. open() builds a fresh window, inited()
 * loads the layout, then the edit box and the table, and from then on m_chatType decides which
 * list of the chat store the table callbacks read. A switch therefore sets m_chatType first and
 * reloads the table afterwards. The red points follow the store's flags, and the flag of the
 * channel on view is cleared. A tap passes from the table's touch handler, through a shared mark,
 * to tableCellTouched(), which places the popup and keeps a copy of the line for popupLine().
 */
#include "modules/tower/ui/chat/CharUIMediator.h"

#include <vector>

#include "comm/GameDebugger.h"
#include "comm/TMessage.h"
#include "engine/EditBox.h"
#include "engine/Scale9Sprite.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "game/ChatData.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "modules/common/KitScene.h"
#include "modules/common/CommonMediatorManager.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/PlacedEditBox.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/chat/CharUIController.h"
#include "modules/tower/ui/chat/ChatLineNode.h"

namespace fightNS {

bool charUIMediatorisCanTalkMark = false;

namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/Email/Email.ccbi";
constexpr const char* kSheet = "ui/allplist/EmailWord.plist";
constexpr int kFontSize = 25;
constexpr int kPopupZ = 2000;
constexpr float kPopupShift = 350;
constexpr int kChatRedPoint = 923;

ChatData* store() { return GameServerData::getInstance()->getChatData(); }

}  // namespace

namespace {

// Type 0 has no case of its own: any number but 1, 2 and 4 reads the world flag. clearRed() must
// keep the same mapping, or viewing one channel would clear another's flag.
bool channelRed(ChatData* chat, int channel) {
    switch (channel) {
        case 2: return chat->getPrivateRed();
        case 1: return chat->getBangPaiRed();
        case 4: return chat->getTeamRed();
        default: return chat->getWorldRed();
    }
}

// The tab captions: the first shown, the second hidden.
void showCaptions(const CharUIMediator& chat, const std::vector<const char*>& shown, const std::vector<const char*>& hidden) {
    for (const char* n : shown) setShown(chat.node(n), true);
    for (const char* n : hidden) setShown(chat.node(n), false);
}

void clearRed(ChatData* chat, int channel) {
    switch (channel) {
        case 2: chat->setPrivateRedDisappear(); break;
        case 1: chat->setBangHuiRedDisappear(); break;
        case 4: chat->setTeamRedDisappear(); break;
        default: chat->setWorldRedDisappear(); break;
    }
}

}  // namespace

// A table that fails to initialise is deleted at once, a good one is autoreleased, so the caller
// has to retain it. The source is asked for its row count and heights before this returns, so it
// must already be able to answer.
chatTableView* chatTableView::create(cocos2d::extension::TableViewDataSource* source, const cocos2d::Size& size,
                                     const cocos2d::Rect& talkRect) {
    auto* table = new chatTableView();
    if (!table->initWithViewSize(size, nullptr)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    table->setDataSource(source);
    table->setRect(talkRect);
    table->_updateCellPositions();
    table->_updateContentSize();
    return table;
}

bool chatTableView::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) {
    charUIMediatorisCanTalkMark = touch != nullptr && m_talkRect.containsPoint(touch->getLocation());
    return TableView::onTouchBegan(touch, event);
}

CharUIMediator* CharUIMediator::open(cocos2d::Node* parent) {
    CommonMediatorManager* common = CommonMediatorManager::getInstance();
    if (common->getMediator(kCommonScreen, false) != nullptr) common->releaseMediator(kCommonScreen);
    auto* chat = dynamic_cast<CharUIMediator*>(common->getMediator(kCommonScreen, true));
    if (chat == nullptr) return nullptr;
    chat->registerTarget(parent);
    if (chat->getView() != nullptr) chat->getView()->setLocalZOrder(kViewZ);
    chat->setvisible(true);
    return chat;
}

void CharUIMediator::close() { CommonMediatorManager::getInstance()->releaseMediator(kCommonScreen); }

CharUIMediator::CharUIMediator() : LayoutMediator(kTag, "~CharUIMediator", Leave::PurgeEffect) {}

CharUIMediator::~CharUIMediator() {
    // The edit box and the table keep plain pointers to this object and may outlive it in the
    // scene or the autorelease pool, so the links are cut before the members go.
    if (m_box) m_box->setDelegate(nullptr);
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
        m_table->removeFromParent();
    }
}

void CharUIMediator::initContorler() { m_controller = new CharUIController(); }

void CharUIMediator::inited() {
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    loadLayout(kLayout, "ChatMVC");
    initEditBox();
    // Must precede initTable(), which copies this rectangle into the table; a later change of
    // m_talkRect would not reach the copy.
    m_talkRect = worldBox(node("RectNode"));
    initTable();

    // From here the captions, the label and the private partner are set to match m_chatType, which
    // still has its initial 0, the world channel. refresh() then also clears the world flag if it
    // is set.
    hidePopup();
    select("m_world", true);
    setShown(node("high_private"), false);
    setShown(node("grey_private"), true);
    setShown(node("high_world"), true);
    setShown(node("grey_world"), false);
    setShown(node("high_team"), false);
    setChatTypeLabel(0);
    m_privateId = 0;
    m_privateName.clear();
    refresh();
    m_lastSendTime = 0;
    m_inTeam = false;
}

void CharUIMediator::initEditBox() {
    m_box.hold(placeEditBox(node("m_input"), cocos2d::ui::Scale9Sprite::create("0"), cocos2d::Vec2(0, 0), this,
                            kBoxLimit, kBoxFontSize));
    if (!m_box) GameDebugger::sendLog(kTag, 0, "%s: no \"m_input\" node", kLayout);
}

void CharUIMediator::initTable() {
    cocos2d::Node* holder = node("m_tableView");
    m_table.hold(chatTableView::create(this, cocos2d::Size(kTableWidth, kTableHeight), m_talkRect));
    if (!m_table) return;
    m_table->setDelegate(this);
    m_table->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(cocos2d::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setBounceable(true);
    if (holder != nullptr) holder->addChild(m_table.get());
    else GameDebugger::sendLog(kTag, 0, "%s: no \"m_tableView\" node", kLayout);
}

// Only the item's look changes: selected() and unselected() do not run its callback, so no tab
// handler is triggered from here. A missing node, or one that is not a menu item, is skipped.
void CharUIMediator::select(const char* name, bool selected) const {
    auto* item = dynamic_cast<cocos2d::MenuItem*>(node(name));
    if (item == nullptr) return;
    if (selected) item->selected();
    else item->unselected();
}

void CharUIMediator::setvisible(bool visible) {
    if (!m_view) return;
    if (visible) {
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
        m_view->setTouchEnabled(true);
        hidePopup();
        if (m_table) m_table->reloadData();
        UpdataTheScrollPos();
    } else {
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
        m_view->setTouchEnabled(false);
    }
}

// Goes to the private channel without checkTab(), which would return early when that channel is
// already on view and leave the old partner's name in the label.
void CharUIMediator::setPrivateChar(uint64_t id, std::string name) {
    m_privateId = id;
    m_privateName = name;
    m_chatType = 2;
    select("m_union", false);
    select("m_world", false);
    select("m_private", true);
    // The team tab keeps its state.
    showCaptions(*this, {"grey_world", "grey_guild", "high_private"}, {"high_world", "high_guild", "grey_private"});
    setText(node("CharTypeLabel"), name);
    if (m_table) m_table->reloadData();
}

void CharUIMediator::setInTeam(bool inTeam) {
    // False is ignored rather than undoing anything; within this class only inited() lowers
    // m_inTeam.
    if (!inTeam) return;
    m_inTeam = true;
    setShown(node("m_team"), true);
    m_chatType = 4;
    select("m_union", false);
    select("m_world", false);
    select("m_private", false);
    select("m_team", true);
    showCaptions(*this, {"grey_team", "grey_world", "grey_guild", "grey_private"},
                 {"high_team", "high_world", "high_guild", "high_private"});
    if (m_table) m_table->reloadData();
}

void CharUIMediator::setChatTypeLabel(int type) {
    setText(node("CharTypeLabel"), getStrForChannel(type));
}

void CharUIMediator::checkTab(int channel) {
    for (const char* tab : {"m_world", "m_union", "m_private", "m_team"}) select(tab, false);
    hidePopup();
    if (channel == m_chatType) return;
    struct Captions {
        int channel;
        const char* tab;
        std::vector<const char*> shown, hidden;
    };
    // Built on the first switch to another channel. Only the team row names the team captions; the
    // other rows leave them to the test in the loop.
    static const Captions kCaptions[] = {
        {0, "m_world", {"high_world", "grey_guild", "grey_private"}, {"high_guild", "grey_world", "high_private"}},
        {1, "m_union", {"high_guild", "grey_world", "grey_private"}, {"high_world", "grey_guild", "high_private"}},
        {4, "m_team", {"grey_world", "grey_guild", "grey_private", "high_team"},
         {"high_guild", "high_world", "high_private", "grey_team"}},
        {2, "m_private", {"grey_world", "grey_guild", "high_private"}, {"high_world", "high_guild", "grey_private"}},
    };
    for (const Captions& c : kCaptions) {
        if (c.channel != channel) continue;
        select(c.tab, true);
        showCaptions(*this, c.shown, c.hidden);
        // Guild turns the team caption grey in every case, world and private only for a player in
        // a team. Going to world with m_inTeam false leaves both team captions untouched.
        if (channel == 1 || (channel != 4 && m_inTeam)) showCaptions(*this, {"grey_team"}, {"high_team"});
    }
    m_chatType = channel;
    if (m_table) m_table->reloadData();
    if (channel == 2 && !m_privateName.empty()) {
        setText(node("CharTypeLabel"), m_privateName);
    } else {
        setChatTypeLabel(channel);
    }
    if (channel == 2) {
        setShown(node("red"), false);
        TMessage::getInstance()->sendMsg(kChatRedPoint, reinterpret_cast<void*>(static_cast<intptr_t>(0)));
    }
    refresh();
}

void CharUIMediator::refresh() {
    if (m_table) m_table->reloadData();
    updataTheCharRed();
    if (m_table) m_table->reloadData();
    // Comes after the reload, which recalculates the content height that the scroll test compares
    // with the view.
    UpdataTheScrollPos();
}

// With channel 0 on view and the world and guild flags set, the world flag is cleared and red2 is
// hidden, while red1 is shown and the guild flag is kept.
void CharUIMediator::updataTheCharRed() {
    ChatData* chat = store();
    const struct {
        int channel;
        const char* point;
    } kPoints[] = {{2, "red"}, {1, "red1"}, {0, "red2"}, {4, "red3"}};
    for (const auto& p : kPoints) {
        const bool red = channelRed(chat, p.channel);
        if (red && p.channel == m_chatType) clearRed(chat, p.channel);
        setShown(node(p.point), red && p.channel != m_chatType);
    }
    chat->checkIsSetRedDisappear();
}

// Offset 0 aligns the bottom of the content with the bottom of the view: with 500 points of rows
// in a view of 360, the last 360 show. Shorter content is left alone, as offset 0 would drop its
// rows to the bottom edge.
void CharUIMediator::UpdataTheScrollPos() {
    if (!m_table || m_table->getContainer() == nullptr) return;
    if (m_table->getContainer()->getContentSize().height > m_table->getViewSize().height)
        m_table->setContentOffset(cocos2d::Vec2(0, 0));
}

void CharUIMediator::hidePopup() { setShown(node("m_NodeForBtn"), false); }

// The result points at the member copy, so the next popup overwrites what an earlier caller
// received.
ChatDataBase* CharUIMediator::popupLine() {
    if (m_selectedRow < 0) {
        hidePopup();
        return nullptr;
    }
    return &m_popupLine;
}

ssize_t CharUIMediator::numberOfCellsInTableView(cocos2d::extension::TableView*) {
    if (m_chatType != 0 && m_chatType != 1 && m_chatType != 2 && m_chatType != 4) return 0;
    return static_cast<ssize_t>(store()->getMsgList(m_chatType).size());
}

cocos2d::Size CharUIMediator::tableCellSizeForIndex(cocos2d::extension::TableView*, ssize_t idx) {
    auto& list = store()->getMsgList(m_chatType);
    // The index is checked against the list as it is now, since the store may have changed after
    // the table counted its rows. A row that is gone takes no height.
    if (idx < 0 || static_cast<size_t>(idx) >= list.size()) return cocos2d::Size(kTableWidth, 0);
    return cocos2d::Size(kTableWidth, chatNodeHeight(kFontSize, rowWidth(), list[static_cast<size_t>(idx)].get()));
}

cocos2d::extension::TableViewCell* CharUIMediator::tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) {
    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) cell = cocos2d::extension::TableViewCell::create();
    // A recycled cell still carries the line of its former row.
    cell->removeAllChildren();
    auto& list = store()->getMsgList(m_chatType);
    if (idx < 0 || static_cast<size_t>(idx) >= list.size()) return cell;
    cocos2d::Node* line = createChatNode(kFontSize, rowWidth(), list[static_cast<size_t>(idx)].get());
    line->setPosition(cocos2d::Vec2(0, line->getContentSize().height));
    cell->addChild(line);
    return cell;
}

void CharUIMediator::tableCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell) {
    if (cell == nullptr) return;
    auto& list = store()->getMsgList(m_chatType);
    const ssize_t row = cell->getIdx();
    if (row < 0 || static_cast<size_t>(row) >= list.size()) return;
    const ChatDataBase* line = list[static_cast<size_t>(row)].get();
    // Notices and lines with sender 0 have no player to act on, so a tap on one changes nothing,
    // not even an open popup.
    if (line->chatType == 3 || line->senderId == 0) return;
    // Tested before the mark, so a second tap on the row closes the popup wherever the touch
    // began.
    if (row == m_selectedRow) {
        hidePopup();
        m_selectedRow = -1;
        return;
    }
    if (!charUIMediatorisCanTalkMark) return;
    cocos2d::Node* popup = node("m_NodeForBtn");
    if (popup == nullptr) return;
    cocos2d::Vec2 p = worldPositionOf(cell);
    p.x += kPopupShift;
    // setPosition() works in the parent's space, while the cell's position was taken in world
    // space.
    if (popup->getParent() != nullptr) p = popup->getParent()->convertToNodeSpace(p);
    popup->setPosition(p);
    popup->setVisible(true);
    popup->setLocalZOrder(kPopupZ);
    m_selectedRow = static_cast<int>(row);
    m_popupLine = *line;
}

}  // namespace fightNS
