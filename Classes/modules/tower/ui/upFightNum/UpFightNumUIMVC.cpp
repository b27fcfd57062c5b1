/*
 * Fills the combat-power evaluation screen and turns presses on its six areas into the opening of
 * other town screens. Showing the view draws the scores it already holds and sends a request; the
 * answer, taken only while the view is visible, replaces the scores and draws again. The
 * controller remembers the area a touch went down on, opens that area's screen only if the touch
 * ends on the same one, and then hides this view. A slot index from 0 to 5 ties the parts
 * together: interface id, score, numbered layout nodes and destination.
 */
#include "modules/tower/ui/upFightNum/UpFightNumUIMVC.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "BattleTipsAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/dragonDesign/DragonDesignUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/upFightNum/FightNumGrades.h"
#include "modules/zhuizhai/ZhuizhaiMediatorManager.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
// Interface ids of the six areas: equipment, stones, skills, dragon pattern, henchmen, wings.
constexpr int kInterfaceIds[UpFightNumUIMediator::kSlots] = {7, 11, 8, 10, 6, 21};
// Town screen that is released together with this one when the player closes it.
constexpr unsigned kGuideScreen = 54;

}  // namespace

UpFightNumUIMediator::UpFightNumUIMediator()
    : LayoutMediator(kTag, "~UpFightNumUIMediator 408", Leave::Purge) {}

// Both handles are members of this object, so they come off the message hubs before they are
// destroyed.
UpFightNumUIMediator::~UpFightNumUIMediator() {
    ServerTool::getInstance()->removeMsg(kAnswer, m_answer);
    TMessage::getInstance()->removeMsg(kMsgAttributes, m_update);
}

void UpFightNumUIMediator::initContorler() { m_controller = new UpFightNumUIController(); }

// Slots count from 0 but the layout numbers its nodes from 1, so base "level" with slot 2 looks up
// "level3".
cocos2d::Node* UpFightNumUIMediator::slotNode(const char* base, int slot) const {
    char name[32];
    std::snprintf(name, sizeof(name), "%s%d", base, slot + 1);
    return node(name);
}

void UpFightNumUIMediator::inited() {
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/Fighting.plist");
    loadLayout("ui/Fighting/FightingInterface1.ccbi", "UpFightNum");
    // The first dark frame, with its size cut to whole units, stands for all six areas in the
    // controller's hit test.
    if (cocos2d::Node* frame = slotNode("dark_fra", 0)) {
        m_frameWidth = std::trunc(frame->getContentSize().width);
        m_frameHeight = std::trunc(frame->getContentSize().height);
    }
    showSelectSp9(-1);
    // Called directly to fill the two labels now; later calls come through kMsgAttributes. The
    // handler ignores its event, so null is fine here.
    onUpDate(nullptr);
    // Registration comes after the layout is loaded, so the handlers have nodes to write to.
    ServerTool::getInstance()->listenMsg(kAnswer, m_answer);
    TMessage::getInstance()->listenMsg(kMsgAttributes, m_update);
}

void UpFightNumUIMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    // Touch follows visibility, so a hidden view takes no presses.
    m_view->setTouchEnabled(visible);
    if (!visible) return;
    // Draws at once from the last answer, or from zeros before the first one, while the new
    // request is still under way.
    upDateTheUI();
    requestZDLPJ();
}

void UpFightNumUIMediator::requestZDLPJ() {
    CommonRequest request;
    ServerTool::getInstance()->send(kRequest, request);
}

void UpFightNumUIMediator::onUpDate(TEvent*) {
    if (auto* l = dynamic_cast<cocos2d::Label*>(node("my_fight"))) l->setString(std::to_string(me()->getFightingCapacity()));
    if (auto* l = dynamic_cast<cocos2d::Label*>(node("lv"))) l->setString(std::to_string(me()->getLevel()));
}

void UpFightNumUIMediator::onAnswerZDLPJ(TEvent* event) {
    // An answer that arrives after the view was hidden is dropped; the next showing sends a new
    // request.
    if (!isVisiable()) return;
    const auto* answer = event ? static_cast<const BattleTipsAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Any result other than 0 leaves the previous scores and bars as they were.
    if (answer->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onAnswerZDLPJ", 104, static_cast<int>(answer->result()));
        return;
    }
    // The order must match kInterfaceIds and the node numbers: the second value goes to slot 1,
    // which is tested with interface id 11 and drawn on "green2" and "level2".
    const uint32_t scores[kSlots] = {answer->equip(), answer->mingge(), answer->skill(),
                                     answer->dragon(), answer->machai(), answer->wing()};
    for (int i = 0; i < kSlots; ++i) m_scores[i] = static_cast<int>(scores[i]);
    upDateTheUI();
}

// An area is open exactly when the player's opening test passes, whether or not its row names
// a required quest.
void UpFightNumUIMediator::upDateTheUI() {
    // The first slot's nodes give the full bar size for all six. A background 200 wide gives a
    // full bar of 185.
    cocos2d::Node* firstBg = slotNode("green_di", 0);
    cocos2d::Node* firstBar = slotNode("green", 0);
    const float fullWidth = firstBg ? firstBg->getContentSize().width - 15 : 0;
    const float fullHeight = firstBar ? firstBar->getContentSize().height : 0;
    for (int i = 0; i < kSlots; ++i) {
        // A slot whose interface id has no table row is passed over and its nodes stay as they
        // are.
        if (GameConfigData::getInstance()->m_UISet.getDataById(kInterfaceIds[i]) == nullptr) continue;
        const bool open = me()->isUiShouldOpen(kInterfaceIds[i]);
        // The open and the locked nodes are switched in opposite directions, so a slot shows one
        // set or the other. The visibility of "black" is also what onTouchBegan reads to refuse a
        // press.
        for (const char* name : {"green_di", "green", "light", "level"}) setShown(slotNode(name, i), open);
        setShown(slotNode("not_open", i), !open);
        setShown(slotNode("black", i), !open);
        if (!open) continue;
        setLongExp(slotNode("green", i), slotNode("light", i), fullWidth, fullHeight, m_scores[i]);
        showGrade(dynamic_cast<cocos2d::Sprite*>(slotNode("level", i)), m_scores[i]);
    }
}

// Showing one index does not hide the others, so a highlight is cleared with -1. Other values
// outside 0 to 5 do nothing.
void UpFightNumUIMediator::showSelectSp9(int index) {
    if (index == -1) {
        for (int i = 0; i < kSlots; ++i) setShown(slotNode("select", i), false);
    } else if (index >= 0 && index < kSlots) {
        setShown(slotNode("select", index), true);
    }
}

void UpFightNumUIController::initModle() { m_modle = new UpFightNumUIModle(); }

void UpFightNumUIController::inited() {
    GUILayer* view = screen()->getView();
    if (view == nullptr) return;
    view->setTouchMode(1);
    view->setTouchEnabled(true);
    view->getDispatcher()->addEventListener("onCloseClick", m_close);
    view->getDispatcher()->addEventListener(kGUITouchBegan, m_began);
    view->getDispatcher()->addEventListener(kGUITouchEnded, m_ended);
}

// Gives the first slot whose dark frame lies under the touch, or -1 when there is no touch or no
// frame is hit. With visibleOnly, hidden frames are passed over too.
int UpFightNumUIController::slotAt(TEvent* event, bool visibleOnly) const {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return -1;
    const cocos2d::Vec2 at = touch->getLocation();
    for (int i = 0; i < UpFightNumUIMediator::kSlots; ++i) {
        cocos2d::Node* frame = screen()->slotNode("dark_fra", i);
        if (frame == nullptr || (visibleOnly && !frame->isVisible())) continue;
        if (hitsNode(frame, at.x, at.y, screen()->frameWidth(), screen()->frameHeight())) return i;
    }
    return -1;
}

void UpFightNumUIController::onTouchBegan(TEvent* event) {
    // Cleared first, so that a press beside the areas or on a locked one cannot be matched with an
    // earlier press on release.
    m_pressed = -1;
    const int slot = slotAt(event, false);
    if (slot < 0) return;
    cocos2d::Node* cover = screen()->slotNode("black", slot);
    if (cover && cover->isVisible()) return;  // a locked area takes no press
    m_pressed = slot;
    screen()->showSelectSp9(slot);
}

void UpFightNumUIController::onTouchEnded(TEvent* event) {
    const int released = slotAt(event, true);
    // Down on slot 2 and up on slot 2 opens it; up on slot 3 opens nothing. The test for 0 or more
    // keeps two misses, -1 and -1, from counting as a match.
    if (released >= 0 && released == m_pressed) {
        GoToTheUI(released);
        // The view is hidden and not released, so this controller can still clear its press and
        // the highlight below.
        screen()->setVisible(false);
    }
    m_pressed = -1;
    screen()->showSelectSp9(-1);
}

void UpFightNumUIController::GoToTheUI(int slot) {
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    auto* parent = static_cast<cocos2d::Node*>(screen()->getTarget());
    // Fetches a town screen's mediator, registers it on this view's parent and shows it. With
    // onlyWhenNone, a mediator that already has a target is not registered again. The casts are
    // needed because each kind of screen is shown through a different call; a mediator of another
    // type is only registered.
    auto open = [&](unsigned id, bool onlyWhenNone) {
        CMediator* m = town->getMediator(id, true);
        if (m && (!onlyWhenNone || m->getTarget() == nullptr)) m->registerTarget(parent);
        if (auto* plain = dynamic_cast<PlainLayerMediator*>(m)) {
            if (plain->getView()) plain->getView()->setVisible(true);
        } else if (auto* workshop = dynamic_cast<EquipStrengthenUIMediator*>(m)) {
            workshop->setVisiable(true);
        } else if (auto* dragon = dynamic_cast<DragonDesignUIMediator*>(m)) {
            dragon->setVisible(true);
        }
    };
    switch (slot) {
        case 0: open(18, true); break;
        case 1: open(25, true); break;
        case 2:
            // Passes false, so this mediator is registered on the parent even when it already has
            // a target.
            open(22, false);
            TMessage::getInstance()->sendMsg(306);
            break;
        case 3: open(37, true); break;
        case 4: openHenchmanEntry(parent); break;
        default: break;  // the wings lead nowhere
    }
}

void UpFightNumUIController::onCloseClick(TEvent*) {
    TowerMediatorManager::getInstance()->releaseMediator(kGuideScreen);
    // This screen itself goes last, and no member is touched after it.
    ZhuizhaiMediatorManager::getInstance()->releaseMediator(UpFightNumUIMediator::kScreen);
}

}  // namespace fightNS
