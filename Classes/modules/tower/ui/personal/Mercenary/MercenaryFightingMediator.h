#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

struct GuiPareStruct;

class MercenaryFightingModel : public CModle {};

// Redraws on 1204 and 1222, saves on the save and close buttons, and on 1225 reloads the
// manager and releases the screen.
class MercenaryFightingController : public CControler {
public:
    ~MercenaryFightingController() override;
    void initModle() override;
    void inited() override;

    void onEnter(TEvent* event);
    void onSaveHandler(TEvent* event);
    void onCloseHandler(TEvent* event);
    void onFinghtNodeCloseHandler(TEvent* event);
    void onAddMercenaryHandler(TEvent* event);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    // The slot 0 to 4 under the touch, -1 when none.
    int checkTouchFightNode(cocos2d::Touch* touch) const;
    void onTouchFightNodeHandler(int index);
    void onSetFightDoneHandler(TEvent* event);
    void onStopCurNewbie(TEvent* event);

private:
    class MercenaryFightingMediator* screen() const;
    void openChooser(int index);

    bool m_closePressed = false;
    bool m_nodePressed = false;
    int m_chooserSlot = 0;  // 1205's payload, kept while the chooser reads it
    TEventHandle<MercenaryFightingController> m_enter{this, &MercenaryFightingController::onEnter};
    TEventHandle<MercenaryFightingController> m_changed{this, &MercenaryFightingController::onEnter};
    TEventHandle<MercenaryFightingController> m_saved{this, &MercenaryFightingController::onSetFightDoneHandler};
    TEventHandle<MercenaryFightingController> m_stop{this, &MercenaryFightingController::onStopCurNewbie};
    ViewEvents<MercenaryFightingController> m_events;
};

// Town screen 82, the battle line-up of the first-generation henchmen: five support slots,
// each locked below its opening level, open and empty, or showing its henchman. A tap on an
// open slot opens the chooser (83) for it; a slot's close button empties it; save and close
// send the five ids. Edits live in the manager's support slots until sent. Closing releases
// the screen.
class MercenaryFightingMediator : public LayoutMediator {
public:
    static constexpr int kSlots = 5;
    static constexpr int kStars = 10;
    enum SlotState { kOccupied = 0, kOpen = 1, kLocked = 2 };

    struct _MercenaryRoot {
        cocos2d::Node* holder = nullptr;
        cocos2d::Sprite* icon = nullptr;
        cocos2d::Label* level = nullptr;
        cocos2d::Label* name = nullptr;
        void setVisible(bool on);
    };
    struct _FightNode {
        int state = kOpen;
        cocos2d::Node* frameNode = nullptr;
        _MercenaryRoot root;
        cocos2d::Node* stars[kStars] = {};
        cocos2d::Label* skillName = nullptr;
        cocos2d::Node* closeButton = nullptr;
        cocos2d::Node* openNode = nullptr;
        cocos2d::Node* lockNode = nullptr;
        cocos2d::Label* lockLabel = nullptr;
    };

    MercenaryFightingMediator();
    ~MercenaryFightingMediator() override;
    void inited() override;
    void initArrays();
    void dispose() override;
    bool isVisiable() override;
    void initContorler() override;
    // True runs the open effect; false releases the screen.
    void setVisible(bool visible);
    bool ClickSaveButtonGuide(const GuiPareStruct& guide);
    void removeGuide();

    cocos2d::Node* node(const std::string& name) const;
    _FightNode& fightNode(int index) { return m_nodes[index]; }
    cocos2d::Node* closeButton() const { return m_close; }
    cocos2d::Node* saveButton() const { return m_save; }
    cocos2d::Node* scrollView() const { return m_scroll; }
    GuideOverlays& guides() { return m_guides; }

private:
    _FightNode m_nodes[kSlots];
    cocos2d::Node* m_close = nullptr;
    cocos2d::Node* m_rootFrame = nullptr;
    cocos2d::Node* m_save = nullptr;
    cocos2d::Node* m_scroll = nullptr;
    GuideOverlays m_guides;
};

}  // namespace fightNS
