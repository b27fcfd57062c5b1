/*
 * Shows the tower ranking as a scrolling list and opens a player's details when a row is tapped.
 * The model asks for the ranking on opening; its answer goes to onRankAnswer, which copies it into
 * m_records, and initData then rebuilds the rows and the player's own place and score. A tap is
 * pieced together from three touch events through m_touchBegan and m_pressed: the press picks a
 * row, a long drag cancels it, and the release must land on the same row. The start button opens
 * the floor screen and closes this one.
 */
#include "modules/tower/ui/thousandTowerUI/SHVRankUIMediator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CommonRequest.pb.h"
#include "ThousandTowerRaidRankAnswer.pb.h"
#include "Entity.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/thousandTowerUI/SHVMainUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVRankNode.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "SHVRank";
constexpr unsigned kFloorScreen = 179;
constexpr int kCloseSound = 7, kTopUpSound = 24, kTapSound = 25;
constexpr int kPurseChanged = 900;
constexpr int kHelpTopic = 16;
constexpr int kPlayerViewZ = 25;
constexpr float kDragCancel = 3600;  // 60 points, squared
constexpr float kRowReachX = 250, kRowReachY = 50;

}  // namespace

// ---------------------------------------------------------------- controller

SHVRankUIController::~SHVRankUIController() { TMessage::getInstance()->removeMsg(kPurseChanged, m_purse); }

void SHVRankUIController::initModle() { m_modle = new SHVRankUIModel(); }

SHVRankUIMediator* SHVRankUIController::screen() const { return static_cast<SHVRankUIMediator*>(m_mediator); }

void SHVRankUIController::inited() {
    GUILayer* view = screen()->getView();
    m_events.on(view, "onReturnClick", this, &SHVRankUIController::onCloseClick);
    m_events.on(view, "onKuaisuClick", this, &SHVRankUIController::onStartClick);
    m_events.on(view, "onDiamond", this, &SHVRankUIController::onPlus01Click);
    m_events.on(view, "onGold", this, &SHVRankUIController::onPlus02Click);
    m_events.on(view, "onQuesClick", this, &SHVRankUIController::onHelpClick);
    m_events.on(view, kGUITouchBegan, this, &SHVRankUIController::onTouchDown);
    m_events.on(view, kGUITouchMoved, this, &SHVRankUIController::onTouchMove);
    m_events.on(view, kGUITouchEnded, this, &SHVRankUIController::onTouchUp);
    // The handle is a member, so the destructor has to take it off the message list again, or a
    // purse change would call into a controller that is gone.
    TMessage::getInstance()->listenMsg(kPurseChanged, m_purse);
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    // Fills the purse labels at once instead of waiting for the first change; the method ignores
    // its event, so null will do.
    refreshPlayerInfo(nullptr);
    m_slots.fill(nullptr);
    m_pressed = 0;
}

void SHVRankUIController::refreshPlayerInfo(TEvent*) {
    GUILayer* view = screen()->getView();
    setPurseLabels(labelNamed(view, "goldNum"), labelNamed(view, "diamondNum"));
}

void SHVRankUIController::onRankAnswer(const ThousandTowerRaidRankAnswer& answer) {
    // A refused request returns before anything is cleared, so records and rows from an earlier
    // answer stay on screen.
    if (answer.result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer.result()));
        return;
    }
    m_records.clear();
    // Every list is read up to the shortest one, so a short list never reads past its end.
    const int n = std::min({answer.player_id_size(), answer.name_size(), answer.lv_size(), answer.viplv_size(),
                            answer.score_size(), answer.serial_num_size(), answer.job_size(), answer.rank_size()});
    // The check is against the ids alone: ten ids with nine names give nine records and a log
    // entry.
    if (n != answer.player_id_size()) GameDebugger::sendLog(kTag, 0, "ranking: lists of unequal length, %d read", n);
    for (int i = 0; i < n; ++i) {
        SHVRankData r;
        r.rank = static_cast<int32_t>(answer.rank(i));
        r.name = answer.name(i);
        r.playerId = answer.player_id(i);
        r.level = static_cast<int32_t>(answer.lv(i));
        r.vipLevel = static_cast<int32_t>(answer.viplv(i));
        r.score = static_cast<int32_t>(answer.score(i));
        r.floor = static_cast<int32_t>(answer.serial_num(i));
        r.job = static_cast<int32_t>(answer.job(i));
        m_records.push_back(std::move(r));
    }
    initData();
}

// The slots point to rows that are children of the list. They are set to null along with the
// removal, through a reference to the slot itself, so that the touch checks can't reach a row that
// has left the list.
void SHVRankUIController::clearRows() {
    for (SHVRankNode*& row : m_slots) {
        if (row != nullptr) row->removeFromParentAndCleanup(true);
        row = nullptr;
    }
}

void SHVRankUIController::initData() {
    cocos2d::extension::ScrollView* list = screen()->getList();
    // Old rows go before any new one is made, because the loop below overwrites the slots and
    // their rows could no longer be removed through them.
    clearRows();
    if (list == nullptr) return;
    const size_t shown = std::min(m_records.size(), static_cast<size_t>(kSlots));
    if (shown < m_records.size())
        GameDebugger::sendLog(kTag, 0, "ranking: %zu records, the first %d shown", m_records.size(), kSlots);
    // The content is never lower than the visible list, so a few rows still start at its top
    // instead of at the bottom.
    const float height = std::max(kRowHeight * static_cast<float>(shown), SHVRankUIMediator::kListHeight);
    list->setContentSize(cocos2d::Size(SHVRankUIMediator::kListWidth, height));
    // Offsets count from the lower left, so the top of a tall list shows at a negative one: 600 of
    // content in a view 400 high gives 400 - 600 = -200. Content that just fits gives 0.
    list->setContentOffset(cocos2d::Vec2(0, SHVRankUIMediator::kListHeight - height), false);
    float y = height - 55;
    for (size_t k = 0; k < shown; ++k) {
        SHVRankNode* row = SHVRankNode::create();
        // A row that can't be made leaves its slot null and its place to the next row, since y
        // moves down only after a row is added. The touch checks skip null slots.
        if (row == nullptr) continue;
        row->bindData(m_records[k]);
        row->setPosition(cocos2d::Vec2(262, y));
        list->addChild(row);
        m_slots[k] = row;
        y -= kRowHeight;
    }
    const PlayerMyself* self = me();
    // Searches all the records, not just the rows shown, so a player placed below the last visible
    // row still sees the right place and score. If the player isn't in the answer, the labels stay
    // as they were.
    for (const SHVRankData& r : m_records) {
        if (self == nullptr || r.playerId != self->getId()) continue;
        m_ownRank = r.rank;
        m_ownScore = r.score;
        cocos2d::Label* place = labelNamed(screen()->getView(), "Paiming");
        cocos2d::Node* unranked = screen()->node("not");
        // Rank -1 means unranked and shows the "not" node with an empty place; rank 0 reads as
        // place 1.
        if (m_ownRank == -1) {
            setLabelText(place, "");
            if (unranked) unranked->setVisible(true);
        } else {
            setLabelText(place, std::to_string(m_ownRank + 1));
            if (unranked) unranked->setVisible(false);
        }
        setLabelText(labelNamed(screen()->getView(), "jifen"), std::to_string(m_ownScore));
        break;
    }
}

void SHVRankUIController::selectPlayer(unsigned long long id) {
    GameMusicTool::playEventByEnum(kTapSound);
    // Id 0 stands for no player: the tap is heard, but no view opens.
    if (id == 0) return;
    auto* view = dynamic_cast<ViewPlayerMediator*>(town()->getMediator(ViewPlayerMediator::kTownScreen, true));
    if (view == nullptr) return;
    targetIfNone(view, static_cast<cocos2d::Node*>(m_mediator->getTarget()));
    if (view->getView() != nullptr) view->getView()->setLocalZOrder(kPlayerViewZ);
    view->setShowBtn(false);
    // The message carries the address of this local, so it is valid only while sendMsg runs. The
    // copy also fixes the type behind the pointer as uint64_t, whatever unsigned long long is on
    // the platform.
    uint64_t player = id;
    TMessage::getInstance()->sendMsg(ViewPlayerMediator::kShowPlayer, &player);
}

// Rows scrolled out of sight keep their positions, so the touch is first tested against the
// visible area. That area starts at the holder's position, with the left and lower edges left out:
// a list of 300 by 200 at (100, 50) takes x above 100 up to 400 and y above 50 up to 250. The
// touch must not be null; the callers check that.
bool SHVRankUIController::insideList(cocos2d::Touch* touch) const {
    cocos2d::Node* holder = screen()->node("scrollNode");
    cocos2d::extension::ScrollView* list = screen()->getList();
    if (holder == nullptr || holder->getParent() == nullptr || list == nullptr) return false;
    const cocos2d::Vec2 corner = worldPositionOf(holder);
    const cocos2d::Vec2 p = touch->getLocation() - corner;
    const cocos2d::Size size = list->getViewSize();
    return p.x > 0 && p.x <= size.width && p.y > 0 && p.y <= size.height;
}

bool SHVRankUIController::touchButton(cocos2d::Touch* touch, cocos2d::Node* row) const {
    if (touch == nullptr || row == nullptr || row->getParent() == nullptr) return false;
    const cocos2d::Vec2 at = worldPositionOf(row);
    const cocos2d::Vec2 p = touch->getLocation();
    // The reach counts both ways from the row's position, edges included: a row at (300, 200)
    // takes x from 50 to 550 and y from 150 to 250.
    return std::abs(p.x - at.x) <= kRowReachX && std::abs(p.y - at.y) <= kRowReachY;
}

// Remembers the first row under the finger in m_pressed for checkTouchUp. False comes back only
// for a touch inside the list that meets no row.
bool SHVRankUIController::checkTouchDown(cocos2d::Touch* touch) {
    if (!insideList(touch)) return true;
    for (int k = 0; k < kSlots; ++k) {
        if (m_slots[static_cast<size_t>(k)] == nullptr) continue;
        if (!touchButton(touch, m_slots[static_cast<size_t>(k)])) continue;
        m_pressed = k;
        return true;
    }
    return false;
}

void SHVRankUIController::checkTouchUp(cocos2d::Touch* touch) {
    if (!insideList(touch)) return;
    for (int k = 0; k < kSlots; ++k) {
        SHVRankNode* row = m_slots[static_cast<size_t>(k)];
        // The position is tested again because the list may have scrolled since the press; the row
        // has to be the pressed one and still lie under the finger.
        if (row == nullptr || k != m_pressed || !touchButton(touch, row)) continue;
        selectPlayer(row->getPlayerId());
        return;
    }
}

void SHVRankUIController::onTouchDown(TEvent* event) {
    // Cleared first, so an event without a touch can't keep an earlier press alive.
    m_touchBegan = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    if (checkTouchDown(touch)) m_touchBegan = true;
}

void SHVRankUIController::onTouchMove(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    const cocos2d::Vec2 d = touch->getLocation() - touch->getStartLocation();
    // Compares squares, which saves the root: a move of 36 across and 48 up gives 1296 + 2304 =
    // 3600 and cancels the tap. Moving back doesn't revive it, as only a new press sets the flag.
    if (d.x * d.x + d.y * d.y >= kDragCancel) m_touchBegan = false;
}

void SHVRankUIController::onTouchUp(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_touchBegan || touch == nullptr) return;
    // The press is used up before the row is opened, so a second release without a new press does
    // nothing.
    m_touchBegan = false;
    checkTouchUp(touch);
}

void SHVRankUIController::onCloseClick(TEvent*) {
    GameMusicTool::playEventByEnum(kCloseSound);
    town()->releaseMediator(SHVRankUIMediator::kScreen);
}

void SHVRankUIController::onStartClick(TEvent* event) {
    // The floor screen takes over this screen's target, so it is opened before onCloseClick
    // releases this one. If it can't be had, the ranking closes all the same.
    if (auto* floors = dynamic_cast<SHVMainUIMediator*>(town()->getMediator(kFloorScreen, true))) {
        targetIfNone(floors, static_cast<cocos2d::Node*>(m_mediator->getTarget()));
        floors->setVisible(true);
    }
    onCloseClick(event);
}

void SHVRankUIController::onPlus01Click(TEvent*) {
    GameMusicTool::playEventByEnum(kTopUpSound);
    openRecharge(static_cast<cocos2d::Node*>(m_mediator->getTarget()));
}

void SHVRankUIController::onPlus02Click(TEvent*) {
    GameMusicTool::playEventByEnum(kTopUpSound);
    openGoldExchange(static_cast<cocos2d::Node*>(m_mediator->getTarget()));
}

void SHVRankUIController::onHelpClick(TEvent*) {
    CommonHelpMediator::openHelp(kHelpTopic, static_cast<cocos2d::Node*>(m_mediator->getTarget()));
}

// ---------------------------------------------------------------- mediator

SHVRankUIMediator::SHVRankUIMediator() : LayoutMediator(Leave::Purge) {}

void SHVRankUIMediator::initContorler() { m_controller = new SHVRankUIController(); }

void SHVRankUIMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    // Touch follows visibility, so a hidden ranking takes no taps meant for what lies under it.
    m_view->setTouchEnabled(visible);
    m_view->setVisible(visible);
}

void SHVRankUIMediator::inited() {
    loadLayout("ui/Mercenary/Storvaharnvelt.ccbi", "PersonalEquip");
    m_list = cocos2d::extension::ScrollView::create(cocos2d::Size(kListWidth, kListHeight));
    // Placed at the holder's origin, the point from which insideList measures the visible area.
    m_list->setPosition(cocos2d::Vec2(0, 0));
    m_list->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    m_list->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
    m_list->setBounceable(true);
    m_list->setTouchEnabled(true);
    // The list scrolls but lets the view hear the touch too: the rows are tapped through it.
    m_list->setSwallowsTouches(false);
    if (cocos2d::Node* holder = node("scrollNode")) holder->addChild(m_list);
    else m_view->addChild(m_list);
    PlayerMyself* self = me();
    // The list is in place by now; without the player's data the name, the mark and the figure are
    // left as the layout has them.
    if (self == nullptr) return;
    setLabelText(labelNamed(m_view, "name"), self->getName());
    if (cocos2d::Node* mark = node("mark1")) mark->setVisible(self->canRecSHVAward());
    if (Entity* figure = m_figure.show(node("figureNode"), static_cast<int>(self->getAvatarId()), 0))
        figure->turnFaceRight(false);
}

// ---------------------------------------------------------------- model

SHVRankUIModel::~SHVRankUIModel() {
    // The flag is set in inited, so a model that never got that far doesn't remove a handle it
    // never registered.
    if (m_listening) ServerTool::getInstance()->removeMsg(kRankAnswer, m_answer);
}

void SHVRankUIModel::inited() {
    ServerTool::getInstance()->listenMsg(kRankAnswer, m_answer);
    m_listening = true;
    // Asked for after the handle is listening, so that the answer can't arrive unheard.
    onSHVRankCall();
}

void SHVRankUIModel::onSHVRankCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kRankRequest, request);
}

void SHVRankUIModel::onGetRankData(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const ThousandTowerRaidRankAnswer*>(event->data) : nullptr;
    if (answer == nullptr || m_controller == nullptr) return;
    // The answer is lent for this call; onRankAnswer copies what it needs into m_records and keeps
    // no pointer to it.
    static_cast<SHVRankUIController*>(m_controller)->onRankAnswer(*answer);
}

}  // namespace fightNS
