#pragma once
#include <string>

#include "engine/Types.h"
#include "engine/Sprite.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"

struct tagMinggeSet;
namespace cocos2d {
class Animation;
}

namespace fightNS {

// A fate stone's icon animation: its twelve frames, 0.06 s each, to be repeated by the caller.
cocos2d::Animation* stoneIconAnimation(const tagMinggeSet& stone);

typedef int SlotState;  // 0 released, 1 pressed
typedef int SlotType;   // which screen a tap goes to; 0 routes nowhere
typedef int SlotIcon;   // where in the bag addItemIcon finds the picture

class SlotUIModle : public CModle {};
class SlotUIController : public CControler {
public:
    void initModle() override;
};

// The controller of one item cell: background, highlight, icon with its frames, count, lock,
// free text, and the pressed state of its hit test. The base node is the slot itself or the
// layout sprite the slot was built over; the icon is retained for the widget's lifetime and
// attached to the base node only while it shows something. Main thread only.
class SlotUIMediator : public CMediator {
public:
    SlotUIMediator();
    ~SlotUIMediator() override;

    void inited() override;
    void initContorler() override;
    bool isVisiable() override { return false; }

    void SetSlotType(SlotType type) { m_slotType = type; }
    void updateSlot(SlotState state) { m_state = state; }
    void setIconVisible(bool visible);
    void setSlotBgVisibel(bool visible);
    // Ignored for a null frame.
    void setBgIcon(cocos2d::SpriteFrame* frame);

    // Kind 2 an item, 1 an equipment; a missing record changes nothing. The index stays.
    void addIcon(int id, SlotIcon kind);
    // A bag entry's picture (SlotIcon 0, 1 bag equipment, 2 bag item with its frames, 3 worn
    // equipment, 4 hunted, 5 bag, 6 worn fate stone; a stone frame the cache lacks shows
    // "8001.png"); sets the index. A filled cell (index not -1) logs and is left alone.
    void addItemIcon(int index, SlotIcon kind);
    // Any item id (equipment, item, henchman equipment, henchman, ornament, pet item) with its
    // square quality frames; other ids, missing records and frames only attach the icon.
    void addIconOutLineOrInLine(int id);
    // The same with round frames; ornaments and pet items show nothing.
    void addIconCirleOutLineOrInLine(int id);
    // A quality frame by colour index 0 to 4 under the icon; other values do nothing.
    void addEquipColor(int colour);
    // "x%d" or "%d" at the base node's bottom right; above 1000 smaller and 3 points right.
    void addCurItemNum(int count, bool withCross);
    void addLabelStr(std::string text, cocos2d::Vec2 position);
    void addLockIcon();
    // The fate stone of id and level as a looping 12-frame animation on the icon, then the
    // index; only on an empty cell (index -1), and nothing without the stone's record.
    void creatMingGeIcomAnim(int index, int id, int level);
    // Nothing on an empty cell (index -1).
    void ClearItemIcon();
    // Always detaches the icon.
    void ClearItemIconIgnoreIndex();

    // True when the world point lies in the cell; a touch-began inside presses the cell, a
    // touch-ended inside a pressed cell fires onDown; fireNow fires at once.
    bool isinTheSlot(cocos2d::Vec2 worldPoint, bool isTouchEnd, bool fireNow);
    // The tap action by slot type: releases the cell, then calls the owning screen of the main
    // city (creating it when absent) with the index and, for tips, the point P at the base
    // node's lower right (P' its x only). Types needing an item do nothing (no sound) at index
    // -1; the others sound 25 except the stone types 16 to 18. 0, 1, 9, 12, 24, 25 and above 44
    // do nothing.
    void onDown(cocos2d::Vec2 worldPoint);

    // The world point beside the cell where its screen places a tips panel.
    cocos2d::Vec2 tipsPoint(bool withY) const;

    cocos2d::Sprite* m_baseNode = nullptr;
    cocos2d::Sprite* m_lightSprite = nullptr;
    cocos2d::Sprite* m_iconSprite = nullptr;
    cocos2d::Rect m_rect;
    SlotState m_state = 0;
    int m_index = -1;
    SlotType m_slotType = 0;
    // How many taps reached onDown, routed or not.
    int m_downCount = 0;

private:
    void dressIcon(int id, bool round);
    void showHighlight();
    void routeStoneGrid(cocos2d::Vec2 p);
};

// An item cell. Screens set its widget's index and slot type directly.
class Slot : public cocos2d::Sprite {
public:
    // A free-standing "GreyFrame1.png" cell of type 0; loads the item and equipment sheets.
    Slot();
    // A free-standing cell showing frame.
    Slot(cocos2d::SpriteFrame* frame, SlotType type);
    // A cell over a layout sprite, which carries what is shown; the slot joins no parent.
    explicit Slot(cocos2d::Sprite* placeholder);
    ~Slot() override;

    void reSetRectPosition(float x, float y);

    SlotUIMediator* m_mediator = nullptr;

private:
    void build(cocos2d::SpriteFrame* frame, SlotType type, cocos2d::Sprite* base, cocos2d::SpriteFrame* light);
};

}  // namespace fightNS
