/*
 * Runs the renown reward screen: a scrolling list of rows, the tabs of the pet window, item tips
 * and the claim. The model asks for the list on opening, and each answer binds the rows, applies
 * the renown, marks the claimed ids and only then positions them. A claim goes from the row to the
 * mediator, which sends it and remembers the row id; the model hears the answer, has the
 * controller show the reward popup and asks for the list again. The rows and the touch handlers
 * share fameRewardVec.
 */
#include "modules/tower/ui/pet/PetFameAwardUIMediator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "RenownRewardGetRewardRequest.pb.h"
#include "RenownRewardInitAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Layer.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/pet/PetFameAwardNode.h"
#include "modules/tower/ui/pet/PetRewardSlots.h"
#include "modules/tower/ui/pet/PetTabs.h"

namespace fightNS {

// Plain pointers to the reward icons of the bound rows, not owned here. The list must be emptied
// before those sprites go or are bound again.
std::vector<cocos2d::Sprite*> fameRewardVec;

namespace {

constexpr int kPetRedPoints = 912, kClaimRequest = 746;
constexpr int kTabSound = 22, kCloseSound = 7;
constexpr unsigned kRewardPopup = 75;

// Gives the touched icon's position counted from 1, so that 0 can mean no touch or no hit: the
// first icon yields 0 + 1 = 1.
int iconIndexAt(const std::vector<cocos2d::Sprite*>& icons, cocos2d::Touch* touch) {
    cocos2d::Sprite* hit = touch != nullptr ? petRewardIconAt(icons, touch->getLocation()) : nullptr;
    if (hit == nullptr) return 0;
    return static_cast<int>(std::find(icons.begin(), icons.end(), hit) - icons.begin()) + 1;
}

}  // namespace

// ---------------------------------------------------------------- controller

PetFameAwardUIController::~PetFameAwardUIController() {
    // The flag is set only at the end of the wiring in inited, so a controller that never got
    // there removes nothing.
    if (m_listening) TMessage::getInstance()->removeMsg(kPetRedPoints, m_redPoints);
}

void PetFameAwardUIController::initModle() { m_modle = new PetFameAwardUIModel(); }

void PetFameAwardUIController::inited() {
    auto* screen = static_cast<PetFameAwardUIMediator*>(m_mediator);
    GUILayer* view = screen->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    using C = PetFameAwardUIController;
    m_events.on(view, "onReturnClick", this, &C::onCloseClick);
    m_events.on(view, "onList1", this, &C::onList1);
    m_events.on(view, "onList2", this, &C::onList2);
    m_events.on(view, "onList3", this, &C::onList3);
    m_events.on(view, "onList4", this, &C::onList4);
    m_events.on(view, "onList5", this, &C::onList5);
    m_events.on(view, kGUITouchBegan, this, &C::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &C::onTouchUp);
    TMessage::getInstance()->listenMsg(kPetRedPoints, m_redPoints);
    m_listening = true;
    // Draws the red points once for the opening; later redraws come through the message registered
    // above.
    enablePetRedPoint(nullptr);
}

void PetFameAwardUIController::onCloseClick(TEvent*) {
    GameMusicTool::playEventByEnum(kCloseSound);
    closePetWindow();
}

// Hides this screen before the chosen tab is shown, which also turns off its touch through
// setVisible.
void PetFameAwardUIController::leaveFor(unsigned number) {
    GameMusicTool::playEventByEnum(kTabSound);
    static_cast<PetFameAwardUIMediator*>(m_mediator)->setVisible(false);
    showPetWindowTab(number, m_mediator);
}

void PetFameAwardUIController::onList1(TEvent*) { leaveFor(198); }
void PetFameAwardUIController::onList2(TEvent*) { leaveFor(202); }
// The third tab leads nowhere from here: the screen stays open and only the sound plays.
void PetFameAwardUIController::onList3(TEvent*) { GameMusicTool::playEventByEnum(kTabSound); }
void PetFameAwardUIController::onList4(TEvent*) { leaveFor(201); }
void PetFameAwardUIController::onList5(TEvent*) { leaveFor(204); }

void PetFameAwardUIController::onTouchDown(TEvent* event) {
    m_touched = iconIndexAt(fameRewardVec, touchOfEvent(event));
    m_touchBegan = m_touched > 0;
}

// A tip needs a press that began on an icon and a release over one. The icon is looked up again at
// the release point, so the tip belongs to the icon under the finger at that moment. The flag is
// dropped before the other checks, so an early return can't leave it set for the next touch.
void PetFameAwardUIController::onTouchUp(TEvent* event) {
    if (!m_touchBegan) return;
    m_touchBegan = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    if (cocos2d::Sprite* icon = petRewardIconAt(fameRewardVec, touch->getLocation()))
        showPetRewardTips(icon, static_cast<PetFameAwardUIMediator*>(m_mediator)->getTipsNode());
}

void PetFameAwardUIController::enablePetRedPoint(TEvent*) {
    auto* screen = static_cast<PetFameAwardUIMediator*>(m_mediator);
    showOpenPetTabRedPoints(screen->node("menu_red1"), screen->node("menu_red2"), screen->node("menu_red3"));
}

void PetFameAwardUIController::showReward() {
    // The row comes from the id the mediator kept when the claim was sent, since the handler of
    // the answer passes none on.
    const tagPetFameSet* row =
        GameConfigData::getInstance()->m_PetFameSet.getDataById(static_cast<PetFameAwardUIMediator*>(m_mediator)->getClaim());
    if (row == nullptr) return;
    std::vector<int> ids, amounts;
    for (int i = 0; i < petFameRewardCount(*row); ++i) {
        ids.push_back(row->rewards[i].itemId);
        amounts.push_back(row->rewards[i].count);
    }
    auto* popup = dynamic_cast<CommonRewardTipMediator*>(TowerMediatorManager::getInstance()->getMediator(kRewardPopup, true));
    if (popup == nullptr) return;
    // The popup may already have a target from an earlier showing, so it is registered only when
    // there is none.
    if (popup->getTarget() == nullptr) popup->registerTarget(getTarget());
    popup->loadId(ids, amounts, 0, 0);
}

// ---------------------------------------------------------------- mediator

PetFameAwardUIMediator::PetFameAwardUIMediator() : LayoutMediator(Leave::Purge) {}

PetFameAwardUIMediator::~PetFameAwardUIMediator() {
    // The list outlives this screen while the icons belong to its rows, so no pointer may stay
    // behind.
    fameRewardVec.clear();
}

void PetFameAwardUIMediator::initContorler() { m_controller = new PetFameAwardUIController(); }

void PetFameAwardUIMediator::inited() {
    loadLayout("ui/CopyActivites/Chongwu2.ccbi", "PetFameAwardUI");
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll1"));
    if (m_scroll != nullptr) {
        m_scroll->setContainer(cocos2d::Layer::create());
        // The rows hit-test their own buttons and icons under the list.
        m_scroll->setSwallowsTouches(false);
    }
    if (auto* renown = dynamic_cast<cocos2d::Label*>(node("currentFame"))) renown->enableOutline(cocos2d::Color4B::BLACK, 1);
}

void PetFameAwardUIMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    // Touch follows visibility, so a hidden list takes no taps meant for the tab shown in its
    // place.
    m_view->setTouchEnabled(visible);
    if (!visible) return;
    if (auto* renown = dynamic_cast<cocos2d::Label*>(node("currentFame")))
        renown->setString(std::to_string(GameServerData::getInstance()->getPlayerMyself()->getFameNum()));
}

// Every answer binds the rows again: a reward level that changed shows its own rows, and rows of
// a longer earlier list are hidden.
void PetFameAwardUIMediator::initFameData(int rewardLevel) {
    if (m_scroll == nullptr) return;
    // bindData hands this list to each slot fill, so it is emptied once before the whole pass;
    // clearing it per row would lose the icons of the rows before.
    fameRewardVec.clear();
    const ResMapTempete<tagPetFameSet>& table = GameConfigData::getInstance()->m_PetFameSet;
    int k = 0;
    for (int i = 0; i < table.getCount() && k < kRows; ++i) {
        const tagPetFameSet& r = table.getData()[i];
        // Both ends of the level range count: a row for levels 10 to 20 is shown at 10 and at 20,
        // but not at 21.
        if (r.minLevel > rewardLevel || rewardLevel > r.maxLevel) continue;
        // A reference into m_rows, so a newly created node stays in its slot and later answers
        // bind it again instead of creating another.
        PetFameAwardNode*& slot = m_rows[static_cast<size_t>(k)];
        if (slot == nullptr) {
            slot = PetFameAwardNode::create();
            if (slot == nullptr) return;
            m_scroll->addChild(slot);
        }
        slot->bindData(r.id, k % 2 == 0);
        slot->setVisible(true);
        ++k;
    }
    m_shown = k;
    // Slots are filled from the front without gaps, so the first null ends the created rows.
    for (size_t j = static_cast<size_t>(k); j < m_rows.size() && m_rows[j] != nullptr; ++j) m_rows[j]->setVisible(false);
    const cocos2d::Size view = m_scroll->getViewSize();
    // The content is never shorter than the view. With a view of 400 and rows adding up to 1000,
    // the offset is 400 - 1000 = -600, which shows the top of the list; when the rows fit, both
    // heights are 400 and the offset is 0.
    const float height = std::trunc(std::max(kRowHeight * static_cast<float>(k), view.height));
    m_scroll->setContentSize(cocos2d::Size(view.width, height));
    m_scroll->setContentOffset(cocos2d::Vec2(0, view.height - height), false);
}

bool PetFameAwardUIMediator::claim(int rowId) {
    RenownRewardGetRewardRequest request;
    request.set_index(static_cast<uint32_t>(rowId));
    // The id is replaced only after a successful send, so a refused tap can't change which row's
    // reward showReward will display.
    if (!m_claimOut.send(kClaimRequest, request)) return false;
    m_claim = rowId;
    return true;
}

// Needs the content height from initFameData and the claimed flags, so it runs last. The first
// pass places unclaimed rows and the second claimed ones, each in table order: with rows A, B, C
// and A claimed, the list reads B, C, A. Since placed is raised before use, the first row sits one
// row height below the top.
void PetFameAwardUIMediator::adjustPos() {
    if (m_scroll == nullptr) return;
    const float top = std::trunc(m_scroll->getContentSize().height);
    int placed = 0;
    for (bool claimed : {false, true})
        for (int k = 0; k < m_shown; ++k) {
            PetFameAwardNode* r = m_rows[static_cast<size_t>(k)];
            if (r->isAlreadyReceive() != claimed) continue;
            r->setPosition(cocos2d::Vec2(0, top - kRowHeight * static_cast<float>(++placed)));
        }
}

// ---------------------------------------------------------------- model

PetFameAwardUIModel::~PetFameAwardUIModel() {
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kListBack, m_list);
    ServerTool::getInstance()->removeMsg(kClaimBack, m_claimed);
}

void PetFameAwardUIModel::inited() {
    // Both handlers are in place before the first request goes out, so its answer finds a
    // listener.
    ServerTool::getInstance()->listenMsg(kListBack, m_list);
    ServerTool::getInstance()->listenMsg(kClaimBack, m_claimed);
    m_listening = true;
    onFameListCall();
}

void PetFameAwardUIModel::onFameListCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kList, request);
}

void PetFameAwardUIModel::onFameListBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const RenownRewardInitAnswer*>(event->data) : nullptr;
    auto* screen = static_cast<PetFameAwardUIMediator*>(m_mediator);
    if (answer == nullptr || screen == nullptr) return;
    const int renown = static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getFameNum());
    // Binding resets every shown row to claimable, so the renown and the claimed marks must be
    // applied after it, on each answer.
    screen->initFameData(static_cast<int>(answer->reward_level()));
    for (int k = 0; k < screen->shownRows(); ++k) screen->row(k)->setActualFame(renown);
    // Claimed ids are matched against the shown rows only; an id outside the current reward level
    // matches none and is passed over.
    for (uint32_t id : answer->got_reward())
        for (int k = 0; k < screen->shownRows(); ++k)
            if (screen->row(k)->getFameId() == static_cast<int>(id)) screen->row(k)->setAlreadyReceive();
    screen->adjustPos();
}

void PetFameAwardUIModel::onFameRewardBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Runs before the result is looked at, so a refused claim counts as answered too and the
    // player can try again.
    if (auto* screen = static_cast<PetFameAwardUIMediator*>(m_mediator)) screen->claimAnswered();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    if (auto* controller = static_cast<PetFameAwardUIController*>(m_controller)) controller->showReward();
    // The claimed row isn't marked here; the new list answer does that and moves it below the
    // unclaimed ones.
    onFameListCall();
}

}  // namespace fightNS
