/*
 * Shows what a place in the competition earns, either as a preview or as the final result to be
 * claimed. Local message 364 carries the mode: 0 leaves the place set by the caller, any other
 * value works out the place reached and turns confirming into a claim sent to the server. The
 * mediator looks up the place's reward row and fills numbered cells with icons, whose order the
 * controller's touch handling shares. The claim's answer clears the waiting state, shows the
 * common reward popup on success and releases the window, which deletes the controller.
 */
#include "modules/tower/ui/competitionFightCap/CompetitionRewardMVC.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "CommonRequest.pb.h"
#include "CompetitionRules.h"
#include "FightGetRewardAnswer.pb.h"
#include "FightInfoNotify.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"

namespace fightNS {
namespace {

constexpr int kClaimRequest = 360, kClaimAnswer = 361, kModeMessage = 364;
constexpr int kPlaceText = 310, kResultText = 311;
constexpr unsigned kCityScreen = 0, kRewardPopup = 75;
// These two items have their own amounts in the reward row and keep the frame picture of their
// cell in fillCell.
constexpr int kGoldItem = 83300, kItem87300 = 87300;
constexpr int kIconZ = 100;
// Tags of the children removed from the city's button after a successful claim.
constexpr int kCityButtonMarks[] = {1001, 1002};
constexpr const char* kSheet = "ui/allplist/CompetitionFighting.plist";
constexpr const char* kCompetitionButton = "competitionFightCapBtn";
constexpr const char* kTag = "competition";
// One key for scheduling and cancelling the wait, so that the destructor and the answer cancel
// exactly that timer.
constexpr const char* kClaimWaitKey = "competitionClaimWait";

GameConfigData& tables() { return *GameConfigData::getInstance(); }

// Both the displayed result and the popup after the claim use this, with the challenger's capacity
// first and the player's own second.
bool earnsFirst() { return competitionEarnsFirstReward(me()->m_fightInfo.fc(), me()->getFightingCapacity()); }

// The gold amount, the 87300 amount and the common reward id of a place; zeros without a row.
struct PlaceReward {
    // The zero defaults stand for no reward: callers test the amounts and the id, so an empty
    // value simply shows nothing.
    int gold = 0, amount87300 = 0, rewardId = 0;
};
PlaceReward placeReward(bool first) {
    const tagFightRewardSet* row = tables().m_FightRewardSet.getDataById(static_cast<int>(me()->m_fightInfo.rewardid()));
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0, "competition rewards: no reward row %u", me()->m_fightInfo.rewardid());
        return {};
    }
    // The columns cross over here: amount2 is the gold and amount1 the 87300 item, while the
    // struct takes the gold first.
    if (first) return {row->firstAmount2, row->firstAmount1, row->firstRewardId};
    return {row->secondAmount2, row->secondAmount1, row->secondRewardId};
}

// Whether a common reward entry counts: never item 0, in a by-job row only what suits the job.
bool entryCounts(const tagCommonRewardSet& row, int item) {
    if (item == 0) return false;
    // Any value of jobFiltered other than 1 lets every item but 0 through.
    return row.jobFiltered != 1 || IconManager::getInstance()->isJobReward(static_cast<unsigned>(item));
}

}  // namespace

// ---------------------------------------------------------------- mediator

void CompetitionRewardMediator::initContorler() { m_controller = new CompetitionRewardController(); }

void CompetitionRewardMediator::inited() {
    loadView("ui/CompetitionFighting/Reward.ccbi", "CompetitionRewardUI");
}

cocos2d::Node* CompetitionRewardMediator::cellNode(const char* prefix, int cell) const {
    // Prefix and number form the node's name: "icon" with cell 3 asks for "icon3".
    return node((prefix + std::to_string(cell)).c_str());
}

void CompetitionRewardMediator::setRewardNum(int place) {
    // Emptied before refilling, because fillCell appends to it and the touch handling uses
    // positions in this list.
    m_icons.clear();
    // The sheet is loaded before the place's picture below is looked up by its frame name.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_place = place;
    // Any place other than 1 is treated as the second.
    const PlaceReward reward = placeReward(place == 1);
    // The place is put into the table's text and the result is cut to at most 254 bytes.
    if (auto* label = dynamic_cast<cocos2d::Label*>(node("label")))
        label->setString(formatTableText(tableText(kPlaceText).c_str(), std::to_string(place)).substr(0, 254));
    if (auto* picture = dynamic_cast<cocos2d::Sprite*>(node("first")))
        setFrameIfAny(picture, place == 1 ? "First1.png" : "Thesecond1.png");
    initData(reward.gold, reward.amount87300, reward.rewardId);
}

bool CompetitionRewardMediator::fillCell(int cell, int item, int amount, bool byJob) {
    auto* icon = dynamic_cast<cocos2d::Sprite*>(cellNode("icon", cell));
    auto* frame = dynamic_cast<cocos2d::Sprite*>(cellNode("frame", cell));
    // Both sprites are needed. Failing before anything is changed lets the caller try the next
    // reward in the same cell.
    if (icon == nullptr || frame == nullptr) {
        GameDebugger::sendLog(kTag, 0, "competition rewards: no cell %d", cell);
        return false;
    }
    IconManager* icons = IconManager::getInstance();
    setShown(cellNode("Diframe", cell), true);
    // Gold has its picture looked up by file name, everything else by item id.
    icon->setSpriteFrame(item == kGoldItem ? icons->getSpriteFrameByName("83300.png") : icons->getSpriteFrameById(item));
    // The tag keeps the item id on the icon, from where onTouchUp takes it to open the right tip.
    icon->setTag(item);
    icon->setLocalZOrder(kIconZ);
    icon->setVisible(true);
    m_icons.push_back(icon);
    frame->setVisible(true);
    // Ordinary items get a frame that depends on the item, placed at 99, just below the icon at
    // 100; the amount goes above both at 102.
    if (item != kGoldItem && item != kItem87300) {
        frame->setLocalZOrder(kIconZ - 1);
        if (byJob) {
            // By-job entries are treated as equipment and framed by quality. An item without an
            // equipment row counts as quality 0.
            const tagEquipAttrSet* equip = tables().m_EquipAttrSet.getDataById(item);
            if (cocos2d::SpriteFrame* quality = icons->getEquipColorByType(equip != nullptr ? equip->quality : 0))
                frame->setSpriteFrame(quality);
        } else {
            // Clears what an earlier fill left on the frame, since the same cell may now show
            // another item.
            frame->removeAllChildrenWithCleanup(true);
            icons->setItemFrame(static_cast<unsigned>(item), frame, icon, -1);
        }
    }
    if (auto* count = dynamic_cast<cocos2d::Label*>(cellNode("Num", cell))) {
        count->setString("x" + std::to_string(amount));
        count->setLocalZOrder(kIconZ + 2);
        count->setVisible(true);
    }
    return true;
}

void CompetitionRewardMediator::initData(int gold, int amount87300, int rewardId) {
    // A fill for another place shows no cell of the last one.
    for (int cell = 1; cell <= kCells; ++cell)
        for (const char* prefix : {"Diframe", "frame", "icon", "Num"}) setShown(cellNode(prefix, cell), false);
    int cell = 1;
    // The cell number moves on only after a successful fill, so no gaps appear: with no gold and
    // five of item 87300, that item takes cell 1.
    if (gold >= 1 && fillCell(cell, kGoldItem, gold, false)) ++cell;
    if (amount87300 >= 1 && fillCell(cell, kItem87300, amount87300, false)) ++cell;
    if (rewardId < 1) return;
    const tagCommonRewardSet* row = tables().m_CommonRewardSet.getDataById(rewardId);
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0, "competition rewards: no common reward row %d", rewardId);
        return;
    }
    // The row's own count is capped by the size of its array, so a wrong table value cannot read
    // past the end.
    const int entries = std::min<int>(row->count, static_cast<int>(sizeof row->entries / sizeof row->entries[0]));
    // showCount limits the entries looked at, not the cells filled. With a showCount of 3 and one
    // entry skipped for the job, at most two items appear.
    for (int i = 0; i < entries && i < row->showCount && cell <= kCells; ++i) {
        const tagCommonRewardEntry& e = row->entries[i];
        if (!entryCounts(*row, e.itemId)) continue;
        if (fillCell(cell, e.itemId, e.amount, row->jobFiltered == 1)) ++cell;
    }
}

// ---------------------------------------------------------------- controller

CompetitionRewardController::~CompetitionRewardController() {
    if (m_listening) TMessage::getInstance()->removeMsg(kModeMessage, m_show);
    // The view may outlive this controller while it purges: its wait must not call back here.
    if (GUILayer* view = screen() != nullptr ? screen()->getView() : nullptr) view->unschedule(kClaimWaitKey);
}

void CompetitionRewardController::initModle() { m_modle = new CompetitionRewardModel(); }

CompetitionRewardMediator* CompetitionRewardController::screen() const {
    return static_cast<CompetitionRewardMediator*>(m_mediator);
}

void CompetitionRewardController::inited() {
    m_events.bindModal(screen()->getView(), this, &CompetitionRewardController::onTouchDown,
                       &CompetitionRewardController::onTouchUp, {{"onCertainClick", &CompetitionRewardController::onConfirmClick}});
    TMessage::getInstance()->listenMsg(kModeMessage, m_show);
    m_listening = true;
}

// A message without data counts as mode 0, the preview.
void CompetitionRewardController::onShow(TEvent* event) {
    m_result = event != nullptr && event->data != nullptr ? *static_cast<int*>(event->data) : 0;
    CompetitionRewardMediator* s = screen();
    // Everything that depends on the mode is hidden first, so switching an open window from
    // preview to result leaves nothing of the old mode.
    for (const char* name : {"title", "titileBg", "first", "certain", "reward"}) setShown(s->node(name), false);
    // The cells are not touched here: whoever opened the preview has already called setRewardNum
    // with its place.
    if (m_result == 0) {
        setShown(s->node("certain"), true);
        return;
    }
    for (const char* name : {"title", "titileBg", "first", "reward"}) setShown(s->node(name), true);
    // The place is worked out here again and replaces any place set before, such as that of a
    // preview.
    s->setRewardNum(earnsFirst() ? 1 : 2);
    // Must follow setRewardNum, which writes the place text into this same label.
    if (auto* label = dynamic_cast<cocos2d::Label*>(s->node("label"))) label->setString(tableText(kResultText));
}

void CompetitionRewardController::onConfirmClick(TEvent*) {
    // Ignores further clicks while a claim is waiting or its request is still locked, so one claim
    // is not sent twice.
    if (m_claiming || m_claimOut.locked()) return;
    if (m_result == 0) {
        town()->releaseMediator(CompetitionRewardMediator::kScreen);  // deletes this controller
        return;
    }
    // The claim stands only when the server takes it: the window waits, untouchable.
    CommonRequest claim;
    // If the request cannot be sent nothing has changed yet, and the window stays open and
    // touchable.
    if (!m_claimOut.send(kClaimRequest, claim)) return;
    m_claiming = true;
    if (GUILayer* view = screen()->getView()) {
        view->setTouchEnabled(false);
        // Gives the touch back if no answer comes. The callback uses this controller, hence the
        // key by which it can be cancelled.
        view->scheduleOnce([this](float) { onClaimTimeout(); }, kClaimWaitSeconds, kClaimWaitKey);
    }
}

void CompetitionRewardController::onClaimTimeout() {
    if (!m_claiming) return;
    GameDebugger::sendLog(kTag, 0, "competition rewards: no answer %d to the claim in %.0f s", kClaimAnswer,
                          static_cast<double>(kClaimWaitSeconds));
    // Ends the waiting but does not release m_claimOut, so a late answer is still accepted as long
    // as that is locked.
    m_claiming = false;
    if (GUILayer* view = screen()->getView()) view->setTouchEnabled(true);
}

void CompetitionRewardController::onClaimAnswer(const FightGetRewardAnswer& answer) {
    // An answer that matches no outstanding claim is dropped.
    if (!m_claimOut.locked()) return;
    m_claimOut.release();
    m_claiming = false;
    // Cancelled before the window is released, so the timeout cannot fire after the answer.
    if (GUILayer* view = screen()->getView()) view->unschedule(kClaimWaitKey);
    if (answer.result() != 0) {
        // Refused: the competition stays pending and the city's button brings the result back.
        UtilTool::logOutError(static_cast<int>(answer.result()));
    } else {
        // Runs before the release below, while this controller still exists.
        showReward();
    }
    town()->releaseMediator(CompetitionRewardMediator::kScreen);  // deletes this controller
}

void CompetitionRewardController::showReward() {
    me()->m_competitionOn = false;
    const PlaceReward reward = placeReward(earnsFirst());
    // Each comparison adds 0 or 1, so gold and item 87300 take up to two of the popup's places
    // before any items are added.
    int count = (reward.gold > 0) + (reward.amount87300 > 0);
    std::vector<int> ids, amounts;
    const tagCommonRewardSet* row = reward.rewardId > 0 ? tables().m_CommonRewardSet.getDataById(reward.rewardId) : nullptr;
    if (row != nullptr) {
        const int entries = std::min<int>(row->count, static_cast<int>(sizeof row->entries / sizeof row->entries[0]));
        // Stops at four rewards in total: with both amounts present two items fit, with neither
        // four do. Entries that do not count use up no place.
        for (int i = 0; i < entries && count <= 3; ++i) {
            const tagCommonRewardEntry& e = row->entries[i];
            if (!entryCounts(*row, e.itemId)) continue;
            ids.push_back(e.itemId);
            amounts.push_back(e.amount);
            ++count;
        }
    }
    // Looks the city up without making it; when it is absent there is no button to reset and the
    // popup still opens.
    CMediator* city = town()->getMediator(kCityScreen, false);
    if (auto* main = dynamic_cast<MainCityUIMediator*>(city)) {
        if (cocos2d::Node* button = main->node(kCompetitionButton)) {
            button->setVisible(false);
            for (int mark : kCityButtonMarks) button->removeChildByTag(mark, true);
        }
    }
    auto* popup = dynamic_cast<CommonRewardTipMediator*>(town()->getMediator(kRewardPopup, true));
    if (popup == nullptr) return;
    targetIfNone(popup, cityTarget());
    // Gold and item 87300 travel as separate amounts and are not in the two lists, which run in
    // parallel: amounts[i] belongs to ids[i].
    popup->loadId(ids, amounts, static_cast<unsigned>(reward.gold), static_cast<unsigned>(reward.amount87300));
}

void CompetitionRewardController::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Cleared first, so a touch that hits no icon leaves no earlier press behind for onTouchUp.
    m_pressed = false;
    const std::vector<cocos2d::Sprite*>& icons = screen()->icons();
    for (size_t i = 0; i < icons.size(); ++i) {
        if (!competitionTouchHits(icons[i], touch)) continue;
        icons[i]->setScale(1.1f);
        m_index = static_cast<int>(i);
        m_pressed = true;
        return;
    }
}

void CompetitionRewardController::onTouchUp(TEvent* event) {
    if (!m_pressed) return;
    cocos2d::Touch* touch = touchOfEvent(event);
    const std::vector<cocos2d::Sprite*>& icons = screen()->icons();
    for (size_t i = 0; i < icons.size(); ++i) {
        // The touch must end on the icon where it began; ending on another one opens no tip.
        if (static_cast<int>(i) != m_index || !competitionTouchHits(icons[i], touch)) continue;
        showEquipTips(icons[i]->getTag(), icons[i]);
        return;
    }
}

void CompetitionRewardController::showEquipTips(int item, cocos2d::Sprite* icon) {
    cocos2d::Node* holder = screen()->node("tipsNode");
    // An icon without a parent has no place on the screen to measure from, and without the holder
    // there is nowhere to put the tip.
    if (icon == nullptr || icon->getParent() == nullptr || holder == nullptr) return;
    const cocos2d::Vec2 at = worldPositionOf(icon);
    const cocos2d::Size size = icon->getContentSize();
    // Raised above the icon so the tip is not covered by it: an icon at 100 puts the holder at
    // 102.
    holder->setLocalZOrder(icon->getLocalZOrder() + 2);
    // Shifts the point by half the icon's size to the right and down: an icon at (200, 300)
    // measuring 80 by 80 puts the tip at (240, 260).
    showItemTips(item, cocos2d::Vec2(at.x + size.width / 2, at.y - size.height / 2), holder, kTipsFirstFour);
}

// ---------------------------------------------------------------- model

CompetitionRewardModel::~CompetitionRewardModel() {
    // The handle points back at this model, so it is removed before the model is destroyed.
    if (m_listening) ServerTool::getInstance()->removeMsg(kClaimAnswer, m_claim);
}

void CompetitionRewardModel::inited() {
    ServerTool::getInstance()->listenMsg(kClaimAnswer, m_claim);
    m_listening = true;
}

void CompetitionRewardModel::onClaimBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const FightGetRewardAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Refusals are passed on as well, because the controller has to unlock the claim and close the
    // window whatever the result.
    if (auto* controller = static_cast<CompetitionRewardController*>(getControler())) controller->onClaimAnswer(*answer);
}

}  // namespace fightNS
