/*
 * Shows the renown ranking and keeps it current. Each showing of the screen sends a request; the
 * model hears the answer and passes its data to the controller, which binds the rows inside the
 * mediator's scroll view. The rows are created once and used again for later answers. Binding them
 * refills the global fameRankReward list, which the touch handlers search to find the reward icon
 * under a finger. That list holds plain pointers, so it is emptied before each redraw and when the
 * mediator goes.
 */
#include "modules/tower/ui/pet/PetFameRankUIMediator.h"

#include <algorithm>
#include <cmath>

#include "CommonRequest.pb.h"
#include "RenownRankAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/pet/PetFameRankNode.h"
#include "modules/tower/ui/pet/PetRewardSlots.h"
#include "modules/tower/ui/pet/PetTabs.h"

namespace fightNS {

std::vector<cocos2d::Sprite*> fameRankReward;

namespace {

constexpr int kPetRedPoints = 912;
constexpr int kTabSound = 22, kCloseSound = 7;

}  // namespace

// ---------------------------------------------------------------- controller

PetFameRankUIController::~PetFameRankUIController() {
    // The handler is a member of this object, so it must be off the message list before the object
    // goes; the flag covers a controller whose inited() never ran.
    if (m_listening) TMessage::getInstance()->removeMsg(kPetRedPoints, m_redPoints);
}

void PetFameRankUIController::initModle() { m_modle = new PetFameRankUIModel(); }

void PetFameRankUIController::inited() {
    auto* screen = static_cast<PetFameRankUIMediator*>(m_mediator);
    GUILayer* view = screen->getView();
    if (view != nullptr) {
        // Touches arrive one at a time, which suits the handlers: they read a single touch from
        // the event.
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    using C = PetFameRankUIController;
    m_events.on(view, "onReturnClick", this, &C::onCloseClick);
    m_events.on(view, kGUITouchBegan, this, &C::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &C::onTouchUp);
    m_events.on(view, "onList1", this, &C::onList1);
    m_events.on(view, "onList2", this, &C::onList2);
    m_events.on(view, "onList3", this, &C::onList3);
    m_events.on(view, "onList4", this, &C::onList4);
    m_events.on(view, "onList5", this, &C::onList5);
    TMessage::getInstance()->listenMsg(kPetRedPoints, m_redPoints);
    m_listening = true;
    // The message tells only of later changes, so the first state is drawn by hand; the handler
    // ignores its event, and null will do.
    enablePetRedPoint(nullptr);
}

// Each answer binds its rows again and hides the ones a longer earlier answer left; the content
// holds the rows drawn.
void PetFameRankUIController::initData(void* data) {
    const auto* answer = static_cast<const RenownRankAnswer*>(data);
    cocos2d::extension::ScrollView* scroll = static_cast<PetFameRankUIMediator*>(m_mediator)->getScroll();
    if (answer == nullptr || scroll == nullptr) return;
    // Must come before the rows are bound, as binding collects the icons anew. Rows hidden further
    // down add none, so their icons can't be hit.
    fameRankReward.clear();
    const int n = std::min(answer->rank_list_size(), kRows);
    if (answer->rank_list_size() > kRows)
        GameDebugger::sendLog("PetFameRank", 0, "initData: %d ranks listed, %d drawn", answer->rank_list_size(), kRows);
    const cocos2d::Size view = scroll->getViewSize();
    const float rows = kRowHeight * static_cast<float>(n);
    // The content is never shorter than the whole part of the view's height, so a short list still
    // starts at the top. In a view 500 high, 5 rows give 650 and 2 rows give 500.
    const float height = rows > view.height ? rows : std::trunc(view.height);
    scroll->setContentSize(cocos2d::Size(view.width, height));
    // Content is measured from the bottom, so this offset brings its top into view: 500 - 650 =
    // -150 for the 5 rows, 0 for the 2.
    scroll->setContentOffset(cocos2d::Vec2(0, view.height - height), false);
    const uint64_t myself = GameServerData::getInstance()->getPlayerMyself()->getId();
    for (int i = 0; i < n; ++i) {
        PetFameRankNode*& slot = m_rows[static_cast<size_t>(i)];
        // The scroll view keeps a row once it is added; m_rows only points to it, and later
        // answers bind the same row again.
        if (slot == nullptr) {
            slot = PetFameRankNode::create();
            if (slot == nullptr) return;
            scroll->addChild(slot);
        }
        slot->clear();
        // With a content height of 650, row 0 sits at 520 and row 4 at 0.
        slot->setPosition(cocos2d::Vec2(0, height - kRowHeight * static_cast<float>(i + 1)));
        slot->bindData(answer->rank_list(i));
        slot->setVisible(true);
        if (answer->rank_list(i).playerid() == myself) slot->setMyselfColor();
    }
    // Rows are created from index 0 without gaps, so the first null ends the search for leftovers.
    for (int i = n; i < kRows && m_rows[static_cast<size_t>(i)] != nullptr; ++i) m_rows[static_cast<size_t>(i)]->setVisible(false);
    m_shown = n;
}

void PetFameRankUIController::onCloseClick(TEvent*) {
    GameMusicTool::playEventByEnum(kCloseSound);
    closePetWindow();
}

void PetFameRankUIController::leaveFor(unsigned number) {
    GameMusicTool::playEventByEnum(kTabSound);
    // Hiding also switches off this view's touches, so it takes no input once the other tab is up.
    static_cast<PetFameRankUIMediator*>(m_mediator)->setVisible(false);
    showPetWindowTab(number, m_mediator);
}

void PetFameRankUIController::onList1(TEvent*) { leaveFor(198); }
void PetFameRankUIController::onList2(TEvent*) { leaveFor(202); }
void PetFameRankUIController::onList3(TEvent*) { leaveFor(200); }
// The fourth tab is this screen itself, so there is nothing to switch to.
void PetFameRankUIController::onList4(TEvent*) { GameMusicTool::playEventByEnum(kTabSound); }
void PetFameRankUIController::onList5(TEvent*) { leaveFor(204); }

void PetFameRankUIController::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    cocos2d::Sprite* hit = touch != nullptr ? petRewardIconAt(fameRankReward, touch->getLocation()) : nullptr;
    // Position in the list plus one, so that 0 can mean no icon: a hit on the first icon gives 1.
    m_touched = hit != nullptr ? static_cast<int>(std::find(fameRankReward.begin(), fameRankReward.end(), hit) - fameRankReward.begin()) + 1 : 0;
    m_touchBegan = hit != nullptr;
}

void PetFameRankUIController::onTouchUp(TEvent* event) {
    // Tips need a touch that began on an icon and also ends on one. The flag is dropped before the
    // other checks, so it can't carry over to the next touch.
    if (!m_touchBegan) return;
    m_touchBegan = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    if (cocos2d::Sprite* icon = petRewardIconAt(fameRankReward, touch->getLocation()))
        showPetRewardTips(icon, static_cast<PetFameRankUIMediator*>(m_mediator)->getTipsHolder());
}

void PetFameRankUIController::enablePetRedPoint(TEvent*) {
    auto* screen = static_cast<PetFameRankUIMediator*>(m_mediator);
    showOpenPetTabRedPoints(screen->node("menu_red1"), screen->node("menu_red2"), screen->node("menu_red3"));
}

// ---------------------------------------------------------------- mediator

PetFameRankUIMediator::PetFameRankUIMediator() : LayoutMediator(Leave::Purge) {}

PetFameRankUIMediator::~PetFameRankUIMediator() {
    // The list is global and outlives the screen, while its icons belong to the rows within the
    // view.
    fameRankReward.clear();
}

void PetFameRankUIMediator::initContorler() { m_controller = new PetFameRankUIController(); }

void PetFameRankUIMediator::inited() {
    loadLayout("ui/CopyActivites/Chongwu3.ccbi", "PetFameRankUI");
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll1"));
    if (m_scroll != nullptr) {
        m_scroll->setContainer(cocos2d::Layer::create());
        m_scroll->setSwallowsTouches(false);  // the icons are hit-tested under the list
    }
    // An empty node that holds the tips opened by onTouchUp, apart from the scrolling content.
    m_tips = cocos2d::Node::create();
    m_view->addChild(m_tips);
}

void PetFameRankUIMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
    // Hiding needs no data. The request carries no fields; its answer reaches the rows through
    // onRankListBack.
    if (!visible) return;
    CommonRequest request;
    ServerTool::getInstance()->send(PetFameRankUIModel::kRanking, request);
}

// ---------------------------------------------------------------- model

PetFameRankUIModel::~PetFameRankUIModel() {
    // Same rule as in the controller: only a handler that was registered is taken off.
    if (m_listening) ServerTool::getInstance()->removeMsg(kRanks, m_ranks);
}

void PetFameRankUIModel::inited() {
    ServerTool::getInstance()->listenMsg(kRanks, m_ranks);
    m_listening = true;
}

void PetFameRankUIModel::onRankListBack(TEvent* event) {
    // An answer without data leaves the rows as they are.
    if (event == nullptr || event->data == nullptr) return;
    if (auto* controller = static_cast<PetFameRankUIController*>(m_controller)) controller->initData(event->data);
}

}  // namespace fightNS
