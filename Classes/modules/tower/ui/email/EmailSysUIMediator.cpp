/*
 * Runs the mail box screen: a table of mails and a pane with the open mail's text, currencies and
 * items. Requests go out through ServerTool, and the answers return to the onAnswer methods, which
 * fetch the list again after a successful claim or deletion instead of editing it. The model's
 * list and m_curIndex are the shared state from which table and pane are drawn, with -1 for no
 * open mail. Touching a row sets the index, fills the pane, reports the mail as read and then sets
 * the buttons. inited builds view, table and slots before it listens for answers.
 */
#include "modules/tower/ui/email/EmailSysUIMediator.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "MailDelRequest.pb.h"
#include "MailGetAttachAnswer.pb.h"
#include "MailGetAttachRequest.pb.h"
#include "MailListAnswer.pb.h"
#include "MailReadRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/ItemTips.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/email/EmailSysUIController.h"
#include "modules/tower/ui/email/EmailSysUIModle.h"
#include "modules/tower/ui/social/EmailDataCgiManage.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/Email/Mail01.ccbi";
constexpr const char* kSheets[] = {"ui/allplist/CommonRes.plist", "ui/allplist/CommonButton.plist",
                                   "ui/allplist/Email.plist", "ui/allplist/EmailWord.plist"};
constexpr const char* kFont = "DroidSansFallback.ttf";
constexpr int kListRequest = 105, kListAnswer = 106, kTakeRequest = 107, kTakeAnswer = 108;
constexpr int kReadRequest = 110, kDelRequest = 111, kDelAnswer = 112;
constexpr int kRedPointOff = 911, kMailRedPoint = 3;
constexpr int kTakenText = 350, kBagFullText = 122, kSpanText = 666;
constexpr int kMailSlotType = 28, kHenchmanTips = 91, kShowHenchmanTips = 1230;
constexpr float kRowWidth = 465, kRowHeight = 75;
constexpr int kFrameZ = -1;  // behind the row, so it rings it
constexpr const char* kRelistKey = "relistAfterClaims";

// The currency rows of the pane, in the order they are shown.
struct CurrencyRow {
    const char* icon;
    const char* label;
    // Names which field to read, so one loop can lay out all rows. A row added to the table below
    // also needs its node names in clearTheRightInfo, or it would remain visible for the next
    // mail.
    int32_t EmailData::*amount;
};
constexpr CurrencyRow kCurrencies[] = {{"diamondsp", "diamondNum", &EmailData::diamonds},
                                       {"goldsp", "goldNum", &EmailData::gold},
                                       {"Phy", "PhyNum", &EmailData::stamina},
                                       {"Dragon", "DragonNum", &EmailData::dragonSouls},
                                       {"JingJi", "JingJiNum", &EmailData::arenaCoins}};

bool inRange(int id, int low, int high) { return id >= low && id <= high; }

// Both ends of each range count: 10000 and 56999 are in, 57000 is out. Ids 8000 to 9999 are left
// out because placeItems draws them another way.
bool hasFramedIcon(int id) {
    return inRange(id, 10000, 56999) || inRange(id, 60000, 89999) || inRange(id, 91000, 98999) ||
           inRange(id, 101000, 101999) || inRange(id, 105001, 109900);
}

std::string localDate(uint32_t sendTime) {
    const std::time_t t = static_cast<std::time_t>(sendTime);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as 2024-01. The day is that
    // of the device's time zone.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

cocos2d::Label* ttf(const std::string& text, float size) { return cocos2d::Label::createWithTTF(text, kFont, size); }

}  // namespace

EmailSysUIMediator::EmailSysUIMediator()
    : LayoutMediator(kTag, "~EmailSysUIMediator (938)", Leave::PurgeEffect) {}

EmailSysUIMediator::~EmailSysUIMediator() {
    if (m_listening) {
        ServerTool::getInstance()->removeMsg(kListAnswer, m_listAnswer);
        ServerTool::getInstance()->removeMsg(kDelAnswer, m_delAnswer);
        ServerTool::getInstance()->removeMsg(kTakeAnswer, m_attachAnswer);
    }
    for (Slot*& slot : m_slots) {
        if (slot == nullptr) continue;
        // Removing the slot drops the parent's reference and release drops the one from new in
        // buildSlots; both are needed.
        slot->removeFromParent();
        slot->release();
        slot = nullptr;
    }
    if (m_table) {
        // The table keeps plain pointers to this object for both roles, so they are cleared in
        // case the table outlives it.
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // The scheduled function captures this and must not run after destruction.
    if (m_view) m_view->unschedule(kRelistKey);
    // The controller reaches this screen as its own class while it unbinds from the view.
    deleteTriad();
}

void EmailSysUIMediator::initContorler() { m_controller = new EmailSysUIController(); }

EmailSysUIModle* EmailSysUIMediator::modle() const { return static_cast<EmailSysUIModle*>(getModle()); }

void EmailSysUIMediator::inited() {
    for (const char* sheet : kSheets) cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    m_lastMailAction = 0;
    loadLayout(kLayout, "Email");
    setShown(node("BtnNode"), true);
    setShown(node("BtnNode1"), false);
    setShown(node("EmailInfoNode"), false);
    buildTable();
    buildSlots();
    // One frame is moved from row to row, so this holds its own reference for the moments when the
    // frame has no parent.
    m_frame.hold(cocos2d::ui::Scale9Sprite::createWithSpriteFrameName("LightIconFrame.png"));
    if (m_frame) {
        m_frame->setContentSize(cocos2d::Size(515, 85));
        m_frame->setAnchorPoint(cocos2d::Vec2(0, 0));
        m_frame->setPosition(cocos2d::Vec2(-4, -6));
    }
    ServerTool::getInstance()->listenMsg(kListAnswer, m_listAnswer);
    ServerTool::getInstance()->listenMsg(kDelAnswer, m_delAnswer);
    ServerTool::getInstance()->listenMsg(kTakeAnswer, m_attachAnswer);
    m_listening = true;
    m_curIndex = -1;
    m_tipParent.adopt(new cocos2d::Node());
    m_view->addChild(m_tipParent.get());
}

void EmailSysUIMediator::buildTable() {
    m_table.hold(cocos2d::extension::TableView::create(this, cocos2d::Size(530, 390)));
    if (!m_table) return;
    m_table->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
    // Puts mail 0 at the top; the table's default order starts at the bottom.
    m_table->setVerticalFillOrder(cocos2d::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setBounceable(true);
    m_table->setDelegate(this);
    if (cocos2d::Node* holder = node("m_tableView")) holder->addChild(m_table.get());
    else GameDebugger::sendLog(kTag, 0, "%s: no \"m_tableView\" node", kLayout);
}

void EmailSysUIMediator::buildSlots() {
    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll"));
    for (Slot*& slot : m_slots) {
        slot = new Slot();
        slot->m_mediator->SetSlotType(kMailSlotType);
        slot->m_mediator->setSlotBgVisibel(false);
        // -1 marks a slot without an item; clearTheRightInfo restores it and placeItems replaces
        // it with the item id.
        slot->m_mediator->m_index = -1;
        if (scroll != nullptr && scroll->getContainer() != nullptr) scroll->getContainer()->addChild(slot);
    }
}

// Null when no mail is open or the index no longer fits the list. The pointer leads into the
// model's list, so it must not be kept across a list update.
const EmailData* EmailSysUIMediator::openMail() const {
    const auto& mails = modle()->getMailList();
    return m_curIndex >= 0 && static_cast<size_t>(m_curIndex) < mails.size() ? &mails[static_cast<size_t>(m_curIndex)]
                                                                               : nullptr;
}

// Opening requests a fresh list and shows an empty pane; the rows are filled in only when the
// answer arrives.
void EmailSysUIMediator::setvisible(bool visible) {
    if (!m_view) return;
    if (visible) {
        m_view->setTouchEnabled(true);
        requestMailList();
        setShowBtnType(0);
        clearTheRightInfo();
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    } else {
        m_view->setTouchEnabled(false);
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
    }
}

void EmailSysUIMediator::requestMailList() {
    CommonRequest request;
    ServerTool::getInstance()->send(kListRequest, request);
}

// Asks twice: at once, and again when the HTTP claims have finished, since the first answer may
// still show mails whose transfers are pending.
void EmailSysUIMediator::requestMailListAfterClaims() {
    requestMailList();
    if (!m_view) return;
    m_view->schedule(
        [this](float) {
            // Tested every frame while transfers are pending. The schedule is ended before the
            // request so that only one goes out.
            if (EmailDataCgiManage::getInstance()->pendingTransfers() != 0) return;
            m_view->unschedule(kRelistKey);
            requestMailList();
        },
        kRelistKey);
}

void EmailSysUIMediator::setShowBtnType(int type) {
    const bool open = type == 1;
    setShown(node("BtnNode1"), open);
    setShown(node("BtnNode"), !open);
    setShown(node("EmailInfoNode"), open);
}

void EmailSysUIMediator::onAnswerMailList(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const MailListAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    modle()->onUpdateEmailList(*answer);
    if (answer->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onAnswerMailList", 460, static_cast<int>(answer->result()));
        return;
    }
    // The table takes its row count and contents straight from the model, so it has to be reloaded
    // once the list changes.
    if (m_table) m_table->reloadData();
    clearTheRightInfo();
    if (modle()->getMailList().empty()) {
        m_curIndex = -1;
        setShown(node("BtnNode"), false);
        setShown(node("BtnNode1"), false);
        setShown(node("EmailInfoNode"), false);
        // With no mails left the red point is switched off. sendMsg gets the address of a local,
        // so handlers have to read it during the call.
        int type = kMailRedPoint;
        TMessage::getInstance()->sendMsg(kRedPointOff, &type);
        return;
    }
    setShown(node("BtnNode"), true);
    setShown(node("BtnNode1"), false);
    if (m_curIndex < 0) return;
    // After an action on one mail (1 deleted, 3 claimed) with a row still chosen, the same row is
    // opened again. If index 4 was last and only 4 mails remain, it becomes 3.
    if (m_lastMailAction == 1 || m_lastMailAction == 3) {
        const int size = static_cast<int>(modle()->getMailList().size());
        if (m_curIndex > 1 && m_curIndex >= size) --m_curIndex;
        // cellAtIndex returns null for a row that is not on display; the selection is then dropped
        // below.
        if (m_table)
            if (cocos2d::extension::TableViewCell* cell = m_table->cellAtIndex(m_curIndex)) {
                tableCellTouched(m_table.get(), cell);
                return;
            }
    }
    m_curIndex = -1;
    upDateTheRightInfo();
}

cocos2d::Size EmailSysUIMediator::tableCellSizeForIndex(cocos2d::extension::TableView*, ssize_t) {
    return cocos2d::Size(kRowWidth, kRowHeight);
}

ssize_t EmailSysUIMediator::numberOfCellsInTableView(cocos2d::extension::TableView*) {
    return static_cast<ssize_t>(modle()->getMailList().size());
}

cocos2d::extension::TableViewCell* EmailSysUIMediator::tableCellAtIndex(cocos2d::extension::TableView* table,
                                                                        ssize_t idx) {
    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) cell = cocos2d::extension::TableViewCell::create();
    // Cells are recycled, so a dequeued one still carries another row's children. The frame is
    // detached first and the rest cleared; its held reference keeps it alive.
    if (m_frame && m_frame->getParent() == cell) m_frame->removeFromParent();
    cell->removeAllChildren();
    cell->setContentSize(cocos2d::Size(kRowWidth, kRowHeight));
    const auto& mails = modle()->getMailList();
    if (idx < 0 || static_cast<size_t>(idx) >= mails.size()) return cell;
    const EmailData& mail = mails[static_cast<size_t>(idx)];

    auto* bg = cocos2d::ui::Scale9Sprite::createWithSpriteFrameName("WhiteFrame.png");
    if (bg != nullptr) {
        bg->setContentSize(cocos2d::Size(500, 70));
        bg->setAnchorPoint(cocos2d::Vec2(0, 0));
        bg->setPosition(cocos2d::Vec2(2, 0));
        cell->addChild(bg);
        if (auto* sys = cocos2d::Sprite::createWithSpriteFrameName("Sys.png")) {
            sys->setScale(0.8f);
            sys->setPosition(cocos2d::Vec2(45, 30));
            bg->addChild(sys);
        }
        if (cocos2d::Label* date = ttf(localDate(mail.sendTime), 20)) {
            date->setAnchorPoint(cocos2d::Vec2(0, 0));
            date->setTextColor(cocos2d::Color4B(255, 255, 0, 255));
            // Right of the system icon and left of the title: the ten characters of the date
            // are wider than the room the icon and the title leave at their own places.
            date->setPosition(cocos2d::Vec2(80, 10));
            bg->addChild(date);
        }
        if (cocos2d::Label* title = ttf(mail.title, 26)) {
            title->setAnchorPoint(cocos2d::Vec2(0, 0));
            title->setColor(cocos2d::Color3B(250, 255, 240));
            title->setPosition(cocos2d::Vec2(210, 15));
            bg->addChild(title);
        }
    }
    const bool read = mail.readFlag == 1;
    if (auto* status = cocos2d::Sprite::createWithSpriteFrameName(read ? "OpenEmailIcon.png" : "EmailIcon.png")) {
        status->setAnchorPoint(cocos2d::Vec2(0, 0));
        status->setScale(0.8f);
        status->setPosition(read ? cocos2d::Vec2(400, 15) : cocos2d::Vec2(400, 20));
        // The tag lets tableCellTouched find this icon and change it without rebuilding the row.
        cell->addChild(status, 0, kStatusTag);
    }
    if (mail.attachmentState == 2) {
        if (auto* attach = cocos2d::Sprite::createWithSpriteFrameName("EmailIcon1.png")) {
            attach->setAnchorPoint(cocos2d::Vec2(0, 0));
            attach->setScale(0.7f);
            attach->setPosition(cocos2d::Vec2(440, 10));
            cell->addChild(attach, 0, kAttachTag);
        }
    } else {
        cell->removeChildByTag(kAttachTag);
    }
    // A row scrolled away loses its cell, so the frame is put back whenever the chosen row is
    // drawn again.
    if (idx == m_curIndex && m_frame) cell->addChild(m_frame.get(), kFrameZ);
    return cell;
}

void EmailSysUIMediator::tableCellHighlight(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell) {
    if (cell != nullptr) cell->setScale(0.99f);
}

void EmailSysUIMediator::tableCellUnhighlight(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell) {
    if (cell != nullptr) cell->setScale(1.0f);
}

// Also called by onAnswerMailList to reopen a row. requestReadTheEmail comes first because it sets
// m_curIndex and the read flag, which checkIsAllread and openMail rely on. It also clears the pane
// and hides BtnNode1, so setShowBtnType must follow it.
void EmailSysUIMediator::tableCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell) {
    if (cell == nullptr) return;
    requestReadTheEmail(static_cast<int>(cell->getIdx()));
    if (m_frame) {
        m_frame->removeFromParent();
        cell->addChild(m_frame.get(), kFrameZ);
    }
    setShowBtnType(1);
    if (auto* status = dynamic_cast<cocos2d::Sprite*>(cell->getChildByTag(kStatusTag)))
        if (cocos2d::SpriteFrame* frame =
                cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("OpenEmailIcon.png"))
            status->setSpriteFrame(frame);
    checkIsAllread();
    const EmailData* mail = openMail();
    // Has the last word over the pane, which shows this button for any currency or item: a mail
    // with 100 gold and a state other than 2 lists the gold without the button.
    setShown(node("getBtnNode"), mail != nullptr && mail->attachmentState == 2);
}

// Fills the pane, then tells the server. The index is set first because upDateTheRightInfo reads
// it. The local read flag is set without waiting for an answer.
void EmailSysUIMediator::requestReadTheEmail(int index) {
    auto& mails = modle()->getMailList();
    if (index < 0 || static_cast<size_t>(index) >= mails.size()) return;
    m_curIndex = index;
    upDateTheRightInfo();
    EmailData& mail = mails[static_cast<size_t>(index)];
    MailReadRequest request;
    request.set_mailid(mail.mailId);
    ServerTool::getInstance()->send(kReadRequest, request);
    mail.readFlag = 1;
}

// One mail with readFlag 0 keeps the red point; an empty list counts as all read.
void EmailSysUIMediator::checkIsAllread() {
    for (const EmailData& mail : modle()->getMailList())
        if (mail.readFlag == 0) return;
    int type = kMailRedPoint;
    TMessage::getInstance()->sendMsg(kRedPointOff, &type);
}

void EmailSysUIMediator::clearTheRightInfo() {
    setShown(node("text0"), false);
    for (const char* label : {"text", "goldNum", "diamondNum", "JingJiNum", "DragonNum", "PhyNum"})
        setText(node(label), "");
    // BtnNode1 and getBtnNode are hidden here as well, so callers that want them shown do so
    // afterwards.
    for (const char* icon : {"diamondsp", "goldsp", "JingJi", "Dragon", "Phy", "BtnNode1", "getBtnNode"})
        setShown(node(icon), false);
    for (Slot* slot : m_slots) {
        slot->m_mediator->ClearItemIconIgnoreIndex();
        slot->m_mediator->setIconVisible(false);
        slot->m_mediator->m_index = -1;
    }
}

void EmailSysUIMediator::upDateTheRightInfo() {
    clearTheRightInfo();
    setShown(node("EmailInfoNode"), true);
    if (m_curIndex == -1) return;
    if (modle()->getMailList().empty()) {
        m_curIndex = -1;
        return;
    }
    const EmailData* mail = openMail();
    cocos2d::Node* text0 = node("text0");
    auto* text = dynamic_cast<cocos2d::Label*>(node("text"));
    if (mail == nullptr || text0 == nullptr || text == nullptr) return;
    const float top = static_cast<float>(static_cast<int>(text0->getPositionY())) + text0->getContentSize().height;
    text->setPositionY(text0->getPositionY());
    // Anchored at its top left corner, the text grows downwards from text0's position, so its size
    // is read only after setString.
    text->setAnchorPoint(cocos2d::Vec2(0, 1));
    text->setAlignment(cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
    text->setString(mail->content);
    text0->setVisible(true);

    // Text at 300 and 80 high gives 300 - 80 - 20 = 200. If the mail has gold and stamina, these
    // take 200 and 165, and y ends at 130.
    float y = static_cast<float>(static_cast<int>(text->getPositionY() - text->getContentSize().height - 20));
    for (const CurrencyRow& row : kCurrencies) {
        const int amount = mail->*row.amount;
        if (amount == 0) continue;
        cocos2d::Node* icon = node(row.icon);
        cocos2d::Node* label = node(row.label);
        char shown[32];
        std::snprintf(shown, sizeof shown, "%s%d", "x", amount);
        setText(node(row.label), shown);
        if (icon != nullptr) {
            icon->setVisible(true);
            icon->setPositionY(y);
        }
        if (label != nullptr) label->setPositionY(y + 2);
        setShown(node("getBtnNode"), true);
        y -= 35;
    }
    float last = y;
    int placed = 0;
    placeItems(y, last, placed);

    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll"));
    if (scroll == nullptr || scroll->getContainer() == nullptr) return;
    cocos2d::Node* container = scroll->getContainer();
    const cocos2d::Size view = scroll->getViewSize();
    // With top 340, last 75 and four items, needed is 340 + 80 - 75 + 60 = 405. If view and
    // container are 350 high, the container grows to 405 and its children rise by 55, which keeps
    // their distance from the top edge. It never shrinks here; a later mail is laid out from
    // text0, which moved along.
    const float needed = top + 80 - last + (placed > 3 ? 60 : 0);
    if (needed > view.height && needed > container->getContentSize().height) {
        container->setContentSize(cocos2d::Size(view.width, needed));
        const float shift = static_cast<float>(static_cast<int>(needed - view.height));
        for (cocos2d::Node* child : container->getChildren()) child->setPositionY(child->getPositionY() + shift);
    }
    scroll->setContentOffset(cocos2d::Vec2(0, view.height - container->getContentSize().height));
}

// Needs an open mail; upDateTheRightInfo has checked that. Items fill rows of three, 100 apart:
// item 4, counted from 0, gets x = 150 and a height of y1 - 100. Items beyond kSlots are not
// shown.
void EmailSysUIMediator::placeItems(float& y, float& last, int& placed) {
    const EmailData* mail = openMail();
    const float y1 = y - 25;
    const size_t count = std::min(mail->itemIds.size(), static_cast<size_t>(kSlots));
    for (size_t c = 0; c < count; ++c) {
        const int id = static_cast<int>(mail->itemIds[c]);
        const int number = c < mail->itemCounts.size() ? static_cast<int>(mail->itemCounts[c]) : 0;
        const float x = static_cast<float>((c % 3) * 100 + 50);
        const float at = y1 - static_cast<float>((c / 3) * 100);
        Slot* slot = m_slots[c];
        SlotUIMediator* m = slot->m_mediator;
        slot->reSetRectPosition(x, at);
        m->setIconVisible(true);
        if (hasFramedIcon(id)) {
            m->addIconOutLineOrInLine(id);
            m->addCurItemNum(number, true);
        } else if (inRange(id, 8000, 9999)) {
            m->m_index = -1;
            m->creatMingGeIcomAnim(id, id, 1);
            m->addCurItemNum(number, true);
        }
        m->m_index = id;
        setShown(node("getBtnNode"), true);
        last = at;
        ++placed;
    }
}

// Claims one mail, or all of them for id 0, which also starts the HTTP claims. While m_takeOut is
// locked the call does nothing, not even to m_lastMailAction; onAnswerGetAttach lifts the lock.
void EmailSysUIMediator::requestGetAttach(uint64_t mailId) {
    if (m_takeOut.locked()) return;
    m_lastMailAction = mailId != 0 ? 3 : 4;
    if (mailId == 0) EmailDataCgiManage::getInstance()->requestOneTimeGetAllEmail();
    MailGetAttachRequest request;
    request.set_mailid(mailId);
    m_takeOut.send(kTakeRequest, request);
}

void EmailSysUIMediator::requestDelMail(uint64_t mailId) {
    // Codes for the last action: 1 and 2 delete one or all, 3 and 4 claim one or all;
    // onAnswerMailList looks for 1 and 3.
    m_lastMailAction = mailId != 0 ? 1 : 2;
    MailDelRequest request;
    request.set_mailid(mailId);
    ServerTool::getInstance()->send(kDelRequest, request);
}

void EmailSysUIMediator::onAnswerGetAttach(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const MailGetAttachAnswer*>(event->data) : nullptr;
    CommonTipsManage::getInstance()->playAnimTipsText(kTakenText);
    if (answer == nullptr) return;
    // Released before the result is examined, so a refused claim can be tried again.
    m_takeOut.release();
    if (answer->result() == 0) {
        m_curIndex = -1;
        requestMailList();
    } else if (answer->result() == 9) {
        // Result 9 gets its own tip and leaves the list and the open mail as they are.
        CommonTipsManage::getInstance()->playAnimTipsText(kBagFullText);
    } else {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onAnswerGetAttach", 590, static_cast<int>(answer->result()));
    }
}

void EmailSysUIMediator::onAnswerDelMail(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onAnswerDelMail", 548, static_cast<int>(answer->result()));
        return;
    }
    m_curIndex = -1;
    requestMailList();
}

// Ids 101000 to 101999 go to screen 91 by message; others get an item tip. If showItemTips returns
// null, ids 60000 to 70000 still produce a floating text and the rest nothing.
void EmailSysUIMediator::creatTip(int itemId, cocos2d::Vec2 position) {
    if (inRange(itemId, 101000, 101999)) {
        CMediator* henchman = TowerMediatorManager::getInstance()->getMediator(kHenchmanTips, true);
        if (henchman == nullptr) return;
        if (henchman->getTarget() == nullptr) henchman->registerTarget(getTarget());
        int shown = itemId;
        TMessage::getInstance()->sendMsg(kShowHenchmanTips, &shown);
        return;
    }
    if (showItemTips(itemId, position, m_tipParent.get(), kTipsFirstFour | kTipsPetItems) != nullptr) return;
    if (inRange(itemId, 60000, 70000)) CommonTipsManage::getInstance()->playAnimTipsText(kSpanText);
}

}  // namespace fightNS
