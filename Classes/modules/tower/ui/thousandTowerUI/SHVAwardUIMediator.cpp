/*
 * Shows the tower's rank awards, the player's place and the button that claims its reward. The
 * mediator builds the view and the list, which the controller then fills with rows and wires to
 * touches. The model asks for the place, and the answer decides the button and the claimed marks.
 * A successful claim opens the reward popup and asks for the place again, so the claimed state
 * comes from the server's stamp. Taps on items go through the icon list that the rows fill, which
 * has to be emptied whenever the view is replaced or destroyed.
 */
#include "modules/tower/ui/thousandTowerUI/SHVAwardUIMediator.h"

#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "ThousandTowerPrevRankAnswer.pb.h"
#include "TowerWeek.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/thousandTowerUI/SHVAwardNode.h"
#include "modules/tower/ui/thousandTowerUI/SHVMainUIMediator.h"

namespace fightNS {
namespace {

constexpr unsigned kRewardScreen = 75;
constexpr int kCloseSound = 7, kClaimSound = 24;
constexpr int kNoPlaceText = 605, kCountdownText = 564;
constexpr int kHubReload = 323;
constexpr int64_t kWeek = 604800;

// The cast is unchecked, so the type named must be the one that the event's message id carries.
template <class T>
const T* messageOf(TEvent* event) {
    return event != nullptr ? static_cast<const T*>(event->data) : nullptr;
}
// This reading includes the time zone and serves the week's start and the countdown; the next one
// leaves it out and serves the comparison with the server's stamps.
int64_t nowGameClock() { return static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSecWithTimezone()); }
int64_t nowServerClock() { return static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec()); }

}  // namespace

// ---------------------------------------------------------------- controller

void SHVAwardUIController::initModle() { m_modle = new SHVAwardUIModel(); }

// This cast and the next are unchecked: they rest on the mediator creating this controller and on
// initModle creating this model.
SHVAwardUIMediator* SHVAwardUIController::screen() const { return static_cast<SHVAwardUIMediator*>(m_mediator); }
SHVAwardUIModel* SHVAwardUIController::model() const { return static_cast<SHVAwardUIModel*>(m_modle); }

void SHVAwardUIController::inited() {
    GUILayer* view = screen()->getView();
    m_events.on(view, "onReturnClick", this, &SHVAwardUIController::onCloseClick);
    m_events.on(view, "onRecClick", this, &SHVAwardUIController::onRecClick);
    m_events.on(view, kGUITouchBegan, this, &SHVAwardUIController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &SHVAwardUIController::onTouchUp);
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    m_touchBegan = false;
    m_claimed = false;
    m_claimTime = 0;
    // True until a place answer succeeds, so a claim tapped before that gets the no-place text and
    // sends nothing.
    m_noPlace = true;
    m_weekStart = 0;
    m_place = 0;
    initData();
}

void SHVAwardUIController::initData() {
    cocos2d::extension::ScrollView* list = screen()->getList();
    if (list == nullptr) return;
    const ResMapTempete<tagThousandTowerRankSet>& ranges = GameConfigData::getInstance()->m_ThousandTowerRankSet;
    // The ids are gathered first because rows are placed from the top down, which needs the full
    // height before the first one is set.
    std::vector<int> firsts;
    forEachRecord(ranges, [&](const tagThousandTowerRankSet& row) {
        firsts.push_back(row.id);
        return true;
    });
    const float n = static_cast<float>(firsts.size());
    const float height = SHVAwardUIMediator::kRowHeight * n;
    list->setContentSize(cocos2d::Size(SHVAwardUIMediator::kListWidth, height));
    for (size_t k = 0; k < firsts.size(); ++k) {
        SHVAwardNode* row = SHVAwardNode::create();
        if (row == nullptr) continue;
        row->bindData(firsts[k]);
        // Row centres lie 100 apart, the first 50 below the top: a content height of 300 puts
        // three rows at 250, 150 and 50.
        row->setPosition(cocos2d::Vec2(SHVAwardUIMediator::kListWidth / 2, height - 50 - 100 * static_cast<float>(k)));
        list->addChild(row);
    }
    // Brings the top of the content to the top of the view. For instance, a view 400 high over
    // 1000 of content needs an offset of -600.
    list->setContentOffset(cocos2d::Vec2(0, SHVAwardUIMediator::kListHeight - height), false);
}

void SHVAwardUIController::onRankRefused() {
    setShown(screen()->node("noRank"), true);
    if (cocos2d::extension::ControlButton* button = screen()->getRecButton()) button->setEnabled(false);
}

void SHVAwardUIController::initDetailData(const ThousandTowerPrevRankAnswer& answer) {
    m_noPlace = false;
    cocos2d::extension::ControlButton* button = screen()->getRecButton();
    setShown(button, true);
    setShown(screen()->node("noRank"), false);
    if (button != nullptr) button->setEnabled(true);
    // The answer counts from 0, so rank 0 is shown as place 1. The number is kept because
    // showReward finds the award range by it.
    m_place = static_cast<int>(answer.rank()) + 1;
    setLabelText(labelNamed(screen()->getView(), "Paiming"), std::to_string(m_place));
    const int64_t now = nowGameClock();
    // Kept on the zoned clock, the one the countdown in onRecClick is measured with.
    m_weekStart = towerWeekStart(now);
    m_claimTime = answer.ts();
    // The stamp is on the server's clock: the week start moves to it before comparing.
    m_claimed = towerRewardClaimed(m_claimTime, towerWeekStartEpoch(now, nowServerClock()));
    setShown(screen()->node("RecText"), !m_claimed);
    setShown(screen()->node("RecHave"), m_claimed);
}

// Hours aren't split into days: 93784 seconds give 26, 3 and 4. The numbers are not padded with
// zeros.
std::string SHVAwardUIController::convertActivityCoolDownTime(unsigned int seconds) {
    return formatTableText(tableText(kCountdownText).c_str(),
                           {std::to_string(seconds / 3600), std::to_string(seconds % 3600 / 60), std::to_string(seconds % 60)});
}

void SHVAwardUIController::onRecClick(TEvent*) {
    GameMusicTool::playEventByEnum(kClaimSound);
    // The missing place is tested before the claimed flag, since that flag means something only
    // after a place answer.
    if (m_noPlace) {
        CommonTipsManage::getInstance()->playAnimTipsText(kNoPlaceText);
        return;
    }
    if (m_claimed) {
        const int64_t left = secondsUntilNextTowerWeek(nowGameClock(), m_weekStart);
        CommonTipsManage::getInstance()->playAnimTipsTextByString(
            convertActivityCoolDownTime(static_cast<unsigned int>(left > 0 ? left : 0)));
        return;
    }
    model()->onReceiveRewardCall();
}

void SHVAwardUIController::onRewardAnswer(uint32_t result) {
    if (result != 0) {
        UtilTool::logOutError(static_cast<int>(result));
        return;
    }
    // Runs before the place is asked for again, because it looks the reward up by the place the
    // claim was made for.
    showReward();
    // The cast gives null when the floor screen isn't there, and then there is no mark to hide.
    if (auto* floors = dynamic_cast<SHVMainUIMediator*>(town()->getMediator(SHVMainUIMediator::kScreen, false)))
        setShown(floors->node("mark1"), false);
    // m_claimed isn't set here; the answer to this request brings the stamp it is worked out from.
    model()->askPlace();
    TMessage::getInstance()->sendMsg(kHubReload);
}

void SHVAwardUIController::showReward() {
    GameConfigData* tables = GameConfigData::getInstance();
    const tagThousandTowerRankSet* range = towerRankBracket(tables->m_ThousandTowerRankSet, m_place);
    const tagCommonRewardSet* reward = range != nullptr ? tables->m_CommonRewardSet.getDataById(range->rewardId) : nullptr;
    if (reward == nullptr) return;
    // Gold and diamonds go to the popup in lists of their own. The other two lists run in step: an
    // item's count has the same index as its id.
    std::vector<int> gold, diamonds, ids, counts;
    const int items = reward->count < 40 ? reward->count : 40;
    for (int i = 0; i < items; ++i) {
        const tagCommonRewardEntry& e = reward->entries[i];
        if (e.itemId == CommonRewardTipMediator::kGoldItem) {
            gold.push_back(e.amount);
        } else if (e.itemId == CommonRewardTipMediator::kDiamondItem) {
            diamonds.push_back(e.amount);
        } else if (e.itemId > 0) {
            ids.push_back(e.itemId);
            counts.push_back(e.amount);
        }
    }
    auto* popup = dynamic_cast<CommonRewardTipMediator*>(town()->getMediator(kRewardScreen, true));
    if (popup == nullptr) return;
    targetIfNone(popup, static_cast<cocos2d::Node*>(m_mediator->getTarget()));
    popup->loadId2(gold, diamonds, ids, counts, nullptr);
}

bool SHVAwardUIController::touchButton(cocos2d::Touch* touch, cocos2d::Node* icon) {
    if (touch == nullptr || icon == nullptr || icon->getParent() == nullptr) return false;
    const cocos2d::Vec2 at = worldPositionOf(icon);
    const cocos2d::Vec2 p = touch->getLocation();
    // Halved as whole numbers: an icon 85 wide reaches 42 to either side of its position, edges
    // included.
    const int halfW = static_cast<int>(icon->getContentSize().width) / 2;
    const int halfH = static_cast<int>(icon->getContentSize().height) / 2;
    return p.x >= at.x - halfW && p.x <= at.x + halfW && p.y >= at.y - halfH && p.y <= at.y + halfH;
}

// Rows scrolled out of view keep their world positions, so the icons alone can't tell whether a
// tap landed on something visible. The touch must not be null; the handlers test it first.
bool SHVAwardUIController::insideList(cocos2d::Touch* touch) const {
    cocos2d::Node* holder = screen()->node("scrollNode");
    cocos2d::extension::ScrollView* list = screen()->getList();
    if (holder == nullptr || holder->getParent() == nullptr || list == nullptr) return false;
    const cocos2d::Vec2 centre = worldPositionOf(holder);
    const cocos2d::Size half(list->getViewSize().width / 2, list->getViewSize().height / 2);
    const cocos2d::Vec2 p = touch->getLocation();
    return p.x >= centre.x - half.width && p.x <= centre.x + half.width && p.y >= centre.y - half.height &&
           p.y <= centre.y + half.height;
}

bool SHVAwardUIController::checkTouchDown(cocos2d::Touch* touch) {
    // A press outside the list is accepted as well; inside it, the press must be on an icon.
    // checkTouchUp tests the list again at the point of release.
    if (!insideList(touch)) return true;
    for (cocos2d::Sprite* icon : rewardVec)
        if (touchButton(touch, icon)) return true;
    return false;
}

void SHVAwardUIController::checkTouchUp(cocos2d::Touch* touch) {
    if (!insideList(touch)) return;
    // The icon under the release point counts, which need not be the one pressed. If two overlap,
    // the row bound first wins.
    for (cocos2d::Sprite* icon : rewardVec) {
        if (touchButton(touch, icon)) {
            showRewardTips(icon->getTag(), icon);
            return;
        }
    }
}

void SHVAwardUIController::showRewardTips(int itemId, cocos2d::Sprite* icon) {
    cocos2d::Node* tips = screen()->node("tipsNode");
    if (tips == nullptr || icon == nullptr || icon->getParent() == nullptr) return;
    const cocos2d::Vec2 p = worldPositionOf(icon);
    // Two above the icon's own order, so an icon at 100 puts the tips at 102.
    tips->setLocalZOrder(icon->getLocalZOrder() + 2);
    const cocos2d::Size size = icon->getContentSize();
    // The tip is placed at the icon's lower right corner: an icon centred on (200, 300) and 80 by
    // 80 in size gives (240, 260).
    showItemTips(itemId, cocos2d::Vec2(p.x + size.width / 2, p.y - size.height / 2), tips,
                 kTipsItems | kTipsEquipment | kTipsHenchmanEquipment);
}

void SHVAwardUIController::onTouchDown(TEvent* event) {
    // Cleared at each press, so one that never got its release can't count for the next.
    m_touchBegan = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr && checkTouchDown(touch)) m_touchBegan = true;
}

void SHVAwardUIController::onTouchUp(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_touchBegan || touch == nullptr) return;
    m_touchBegan = false;
    checkTouchUp(touch);
}

void SHVAwardUIController::onCloseClick(TEvent*) {
    GameMusicTool::playEventByEnum(kCloseSound);
    // Kept as the last step, since releasing the screen may take this controller with it.
    town()->releaseMediator(SHVAwardUIMediator::kScreen);
}

// ---------------------------------------------------------------- mediator

SHVAwardUIMediator::SHVAwardUIMediator() : LayoutMediator(Leave::Purge) {}

// The icons go with the view.
SHVAwardUIMediator::~SHVAwardUIMediator() { rewardVec.clear(); }

void SHVAwardUIMediator::initContorler() { m_controller = new SHVAwardUIController(); }

// Null when the layout has no such button; callers test for it.
cocos2d::extension::ControlButton* SHVAwardUIMediator::getRecButton() const {
    return dynamic_cast<cocos2d::extension::ControlButton*>(node("recBtn"));
}

void SHVAwardUIMediator::inited() {
    // A new target builds the rows again; the old rows' icons are no touch targets any more.
    rewardVec.clear();
    // The old view has to go before loadLayout puts a new one in its place.
    if (m_view) m_view->purge();
    loadLayout("ui/Mercenary/StorvaharnveltRank.ccbi", "SHVAwardUI");
    m_list = cocos2d::extension::ScrollView::create(cocos2d::Size(kListWidth, kListHeight));
    m_list->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    m_list->setTouchEnabled(true);
    m_list->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
    m_list->setBounceable(true);
    m_list->setClippingToBounds(true);
    m_list->setPosition(cocos2d::Vec2(-395, -180));
    // The icons under the list are tapped through it.
    m_list->setSwallowsTouches(false);
    // Without the holder the list still shows, but insideList then answers false and no item tip
    // opens.
    if (cocos2d::Node* holder = node("scrollNode")) holder->addChild(m_list);
    else m_view->addChild(m_list);
}

// ---------------------------------------------------------------- model

SHVAwardUIModel::~SHVAwardUIModel() {
    // Without inited there are no registrations to take back.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kPlaceAnswer, m_place);
    ServerTool::getInstance()->removeMsg(kClaimAnswer, m_claim);
}

void SHVAwardUIModel::inited() {
    // Both listeners are in place before the request goes out, so its answer finds them.
    ServerTool::getInstance()->listenMsg(kPlaceAnswer, m_place);
    ServerTool::getInstance()->listenMsg(kClaimAnswer, m_claim);
    m_listening = true;
    askPlace();
}

void SHVAwardUIModel::askPlace() {
    CommonRequest request;
    ServerTool::getInstance()->send(kPlaceRequest, request);
}

void SHVAwardUIModel::onReceiveRewardCall() {
    CommonRequest request;
    // The claim goes through m_claimOut, which onReceiveRewardData releases when the answer comes.
    m_claimOut.send(kClaimRequest, request);
}

void SHVAwardUIModel::onGetInfoData(TEvent* event) {
    const auto* a = messageOf<ThousandTowerPrevRankAnswer>(event);
    auto* controller = static_cast<SHVAwardUIController*>(m_controller);
    if (a == nullptr || controller == nullptr) return;
    if (a->result() != 0) {
        // The refusal still reaches the controller, which shows the no-rank note and disables the
        // button.
        controller->onRankRefused();
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    controller->initDetailData(*a);
}

void SHVAwardUIModel::onReceiveRewardData(TEvent* event) {
    const auto* a = messageOf<CommonAnswer>(event);
    // Released whatever the result and even without a controller, so a refused claim can be sent
    // again. An event without data releases nothing.
    if (a != nullptr) m_claimOut.release();
    if (a != nullptr && m_controller != nullptr) static_cast<SHVAwardUIController*>(m_controller)->onRewardAnswer(a->result());
}

}  // namespace fightNS
