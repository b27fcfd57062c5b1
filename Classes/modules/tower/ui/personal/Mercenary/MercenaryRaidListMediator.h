#pragma once
#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChipSource.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class MercenaryRaidListModel : public CModle {
public:
    ~MercenaryRaidListModel() override;
    void inited() override;
    void onSweepDone(TEvent* event);

private:
    TEventHandle<MercenaryRaidListModel> m_sweep{this, &MercenaryRaidListModel::onSweepDone};
};

class MercenaryRaidListMediator;

// Shows what 1206 names (copied at once, so the opener's record may go), and opens a tapped
// row's stage.
class MercenaryRaidListController : public CControler {
public:
    ~MercenaryRaidListController() override;
    void initModle() override;
    void inited() override;

    void onEnter(TEvent* event);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCloseHandler(TEvent* event);
    // Shows the kept chip again.
    void show();
    static std::string getChapter(int chapter);
    static std::string getMissionType(int kind);
    // Every open condition of the stage holds (level, VIP level, a stage passed).
    static bool isRaidOpen(int stageId);
    static bool checkRaidRecord(int stageId);
    bool checkTouchFrame(cocos2d::Touch* touch) const;
    int checkTouchMissionNode(cocos2d::Touch* touch) const;  // the row index, -1 for none
    void onMissionNodeTouched(int row);
    bool isHenchmanChip() const { return m_henchmanChip; }

private:
    MercenaryRaidListMediator* screen() const;

    bool m_outsideBegan = false;
    bool m_rowBegan = false;
    MercenaryChipSource m_info;
    bool m_henchmanChip = false;
    TEventHandle<MercenaryRaidListController> m_enter{this, &MercenaryRaidListController::onEnter};
    ViewEvents<MercenaryRaidListController> m_events;
};

// Town screen 84: where a chip or an equipment material drops: the item with its counts and up
// to 15 source stages with chapter, name, type, entries left today and a locked mark. An open
// row opens the stage's screen. Openers register it, place it (or leave it centred), show it and
// post 1206; it stays registered when hidden.
class MercenaryRaidListMediator : public LayoutMediator {
public:
    static constexpr int kRows = 15;
    struct _MissionNode {
        cocos2d::Node* row = nullptr;
        cocos2d::Label* chapterLabel = nullptr;
        cocos2d::Label* nameLabel = nullptr;
        cocos2d::Label* typeLabel = nullptr;
        cocos2d::Label* entriesLabel = nullptr;
        cocos2d::Label* openParen = nullptr;
        cocos2d::Label* closeParen = nullptr;
        cocos2d::Label* lockLabel = nullptr;
        bool isOpen = false;
    };

    MercenaryRaidListMediator();
    void inited() override;
    void initArrays();
    void dispose() override;
    bool isVisiable() override;
    void initContorler() override;
    void setVisible(bool visible);
    void setPosition(cocos2d::Vec2 at);
    cocos2d::Size getContentSize() const;
    void setIsCenter(bool on) { m_isCenter = on; }
    bool isCenter() const { return m_isCenter; }

    cocos2d::Node* node(const std::string& name) const;
    _MissionNode& row(int index) { return m_rows[index]; }
    cocos2d::extension::ScrollView* sourceList() const { return m_list; }
    cocos2d::Node* rowsParent() const { return m_rowsParent; }
    cocos2d::Label* emptyLabel() const { return m_empty; }

private:
    cocos2d::extension::ScrollView* m_list = nullptr;
    cocos2d::Node* m_rowsParent = nullptr;
    cocos2d::Label* m_empty = nullptr;
    _MissionNode m_rows[kRows];
    bool m_isCenter = true;
};

}  // namespace fightNS
