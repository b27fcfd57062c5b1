#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/TableView.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "engine/Types.h"
#include "comm/TEventHandle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
namespace ui {
class Scale9Sprite;
}
}  // namespace cocos2d

namespace fightNS {

class EmailSysUIModle;
class Slot;
struct EmailData;

// Town screen 16, the mail box: the game server's mails and the reward mails, newest first, the
// open mail's text, currencies and items, and taking or deleting one mail or all of them. Each
// showing asks the server for the list; only its answer (106) rebuilds the rows.
class EmailSysUIMediator : public LayoutMediator,
                           public cocos2d::extension::TableViewDelegate,
                           public cocos2d::extension::TableViewDataSource {
public:
    static constexpr unsigned kTownScreen = 16;
    static constexpr int kSlots = 4;
    static constexpr int kStatusTag = 10, kAttachTag = 11;

    EmailSysUIMediator();
    ~EmailSysUIMediator() override;
    void inited() override;
    void initContorler() override;

    void tableCellTouched(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override;
    void tableCellHighlight(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override;
    void tableCellUnhighlight(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override;
    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    cocos2d::Size tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;

    void setvisible(bool visible);
    void requestMailList();
    // A claim does not hold the frame loop: the list is asked for now and again once the reward
    // service's claims have ended, so a claimed mail leaves the rows and a failed one stays.
    void requestMailListAfterClaims();
    // Opens the mail of that row: the pane, the read request (110) and the all-read check.
    void requestReadTheEmail(int index);
    // Mail 0: every mail, the reward mails claimed first. Nothing while a take is out (107 until
    // its answer 108 or its report after a drop).
    void requestGetAttach(uint64_t mailId);
    void requestDelMail(uint64_t mailId);
    // 1: an open mail's buttons and pane; anything else: the list-wide buttons.
    void setShowBtnType(int type);
    void upDateTheRightInfo();
    void clearTheRightInfo();
    // Posts 911 with 3 when no mail is left unread.
    void checkIsAllread();
    void creatTip(int itemId, cocos2d::Vec2 position);

    void onAnswerMailList(TEvent* event);
    void onAnswerGetAttach(TEvent* event);
    void onAnswerDelMail(TEvent* event);

    int getCurIndex() const { return m_curIndex; }
    void setCurIndex(int index) { m_curIndex = index; }
    int getLastMailAction() const { return m_lastMailAction; }
    // The open mail, or null.
    const EmailData* openMail() const;
    EmailSysUIModle* modle() const;
    cocos2d::extension::TableView* getTable() const { return m_table.get(); }
    Slot* getSlot(int i) const { return m_slots[static_cast<size_t>(i)]; }
    cocos2d::Node* getTipParent() const { return m_tipParent.get(); }

private:
    void buildTable();
    void buildSlots();
    void placeItems(float& y, float& last, int& placed);

    HeldRef<cocos2d::extension::TableView> m_table;
    HeldRef<cocos2d::ui::Scale9Sprite> m_frame;
    HeldRef<cocos2d::Node> m_tipParent;
    std::array<Slot*, kSlots> m_slots{};
    int m_curIndex = -1;
    int m_lastMailAction = 0;
    RequestLock m_takeOut;  // one attachment take (107) out until its answer or its report after a drop
    bool m_listening = false;
    TEventHandle<EmailSysUIMediator> m_listAnswer{this, &EmailSysUIMediator::onAnswerMailList};
    TEventHandle<EmailSysUIMediator> m_attachAnswer{this, &EmailSysUIMediator::onAnswerGetAttach};
    TEventHandle<EmailSysUIMediator> m_delAnswer{this, &EmailSysUIMediator::onAnswerDelMail};
};

}  // namespace fightNS
