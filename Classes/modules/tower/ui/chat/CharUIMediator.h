#pragma once
#include <cstdint>
#include <string>

#include "engine/EditBoxDelegate.h"
#include "engine/TableView.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "game/ChatDataBase.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"

class GUILayer;

namespace fightNS {

// Whether the touch on the chat table began inside the chat area.
extern bool charUIMediatorisCanTalkMark;

// The chat table: notes for the row popup whether a touch began inside the chat area.
class chatTableView : public cocos2d::extension::TableView {
public:
    static chatTableView* create(cocos2d::extension::TableViewDataSource* source, const cocos2d::Size& size,
                                 const cocos2d::Rect& talkRect);
    void setRect(const cocos2d::Rect& rect) { m_talkRect = rect; }
    bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) override;

private:
    cocos2d::Rect m_talkRect;
};

// Common screen 1, the chat window: the lines of one channel (world, guild, private or team)
// of the chat store, newest at the bottom, red points for the other channels' unseen lines, a
// popup on another player's line, and the edit box whose lines go out through the controller.
// Opened only by open(), so each opening starts afresh on the world channel; it releases its own
// number on closing. Rows are measured once per content text.
class CharUIMediator : public LayoutMediator,
                       public cocos2d::ui::EditBoxDelegate,
                       public cocos2d::extension::TableViewDelegate,
                       public cocos2d::extension::TableViewDataSource {
public:
    static constexpr unsigned kCommonScreen = 1;
    static constexpr int kViewZ = 25;
    static constexpr float kTableWidth = 880, kTableHeight = 360;
    static constexpr int kBoxLimit = 37, kBoxFontSize = 20;

    // Releases a window that is open, makes one anew on `parent` at z 25 and shows it.
    static CharUIMediator* open(cocos2d::Node* parent);
    // Releases screen 1 of the common screens; the window is gone afterwards.
    static void close();

    CharUIMediator();
    ~CharUIMediator() override;
    void inited() override;
    void initContorler() override;

    void editBoxReturn(cocos2d::ui::EditBox*) override {}
    void tableCellTouched(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override;
    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    cocos2d::Size tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;

    void setvisible(bool visible);
    void setPrivateChar(uint64_t id, std::string name);
    void setInTeam(bool inTeam);
    void setPrivateId(uint64_t id) { m_privateId = id; }
    void setPrivateName(const std::string& name) { m_privateName = name; }
    uint64_t getPriavateId() const { return m_privateId; }
    const std::string& getPrivateName() const { return m_privateName; }
    void setChatTypeLabel(int type);

    // A tab: unselects all four and hides the popup; another channel than the current one is
    // chosen and shown.
    void checkTab(int channel);
    void updataTheCharRed();
    void UpdataTheScrollPos();
    // Reloads the rows, updates the red points and shows the newest line.
    void refresh();
    void hidePopup();
    // The line the open popup was opened on, or null (and the popup hidden) when none is open.
    ChatDataBase* popupLine();

    int getChatType() const { return m_chatType; }
    int getSelectedRow() const { return m_selectedRow; }
    bool isInTeam() const { return m_inTeam; }
    int64_t getLastSendTime() const { return m_lastSendTime; }
    void setLastSendTime(int64_t t) { m_lastSendTime = t; }
    const cocos2d::Rect& getTalkRect() const { return m_talkRect; }
    cocos2d::ui::EditBox* getBox() const { return m_box.get(); }
    chatTableView* getTable() const { return m_table.get(); }

private:
    void initEditBox();
    void initTable();
    void select(const char* name, bool selected) const;
    float rowWidth() const { return kTableWidth - 15; }

    HeldRef<cocos2d::ui::EditBox> m_box;
    HeldRef<chatTableView> m_table;
    int m_chatType = 0;
    int m_selectedRow = -1;
    ChatDataBase m_popupLine;  // a copy: new lines shift the rows under an open popup
    uint64_t m_privateId = 0;
    std::string m_privateName;
    int64_t m_lastSendTime = 0;
    bool m_inTeam = false;
    cocos2d::Rect m_talkRect;
};

}  // namespace fightNS
