/*
 * Runs a seven-day page of login rewards, from asking for the state to presenting what was
 * claimed. Local message 337 reaches the controller's onShow, which reveals the view and has the
 * model send 210. Server answers come back through the model and shared helpers to initData, which
 * must settle the claimed count and page before it rebuilds the rows. A claim goes from a row's
 * button to getOnlineReward, and its lock holds until showReward or endPendingClaim releases it.
 * Icon touches work on m_icons, a list of view-owned pointers rebuilt with each fill.
 */
#include "modules/tower/ui/SignIn/OnlineRewardMVC.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "CommonRequest.pb.h"
#include "GetDailyRewardAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/MercenaryManager.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/FateStoneTurn.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/SignIn/DailyRewardScreens.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryTipsMediator.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "OnlineReward";
constexpr const char* kLayout = "ui/SignIn/OnLineInterface.ccbi";
constexpr int kShowMessage = 337, kRevealMessage = 1221, kHenchmanTipsMessage = 1230;
constexpr int kListRequest = 210, kListAnswer = 211, kClaimRequest = 214, kClaimAnswer = 215;
constexpr int kRefusedText = 81, kNotNextText = 61, kCaptionText = 672;
constexpr unsigned kRewardPopup = 75, kReveal = 89, kHenchmanTips = 91;
constexpr int kClaimSound = 12, kCloseSound = 7;
constexpr int kDiamondItem = 87300, kGoldItem = 83300;
constexpr int kIconZ = 100;
// These are full widths and heights: touchButton accepts half of them to each side of the node's
// position. An 83 box therefore takes touches up to 41.5 units left, right, above or below an
// icon's position, and the close box reaches 65 sideways and 35 up or down.
constexpr float kIconBox = 83, kCloseWidth = 130, kCloseHeight = 70;
constexpr float kRowWidth = 885, kRowHeight = 110;
constexpr unsigned kTipsRanges = kTipsFirstFour | kTipsPetItems;
const cocos2d::Vec2 kRowsOffset(0, -260);
const char* const kStoneSheets[] = {"8001", "8110", "8120", "8130", "8140", "8150", "8210",
                                    "8220", "8230", "8240", "8250", "8310", "8320", "8330",
                                    "8340", "8350", "8410", "8420", "8430", "8440", "8450"};

GameConfigData& tables() { return *GameConfigData::getInstance(); }

// Both ends belong to the range: 101000 and 101999 are henchmen, 102000 is not. Filling, claiming
// and tips branch on these id ranges, so a henchman outside them would be handled as a plain item.
bool isHenchman(int id) { return id >= 101000 && id <= 101999; }
bool isFateStone(int id) { return id >= 8000 && id <= 9999; }

// A lookup may yield null or the shared transparent placeholder frame. Both count as having no
// icon, and the placeholder is recognised by comparing pointers with the cached frame of that
// name.
bool noIcon(cocos2d::SpriteFrame* frame) {
    return frame == nullptr || frame == cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("/cc_2x2_Opacity_image");
}

// A row's background: today's claimable one yellow, the others white.
void dressRow(cocos2d::Node* node, bool today) {
    auto* bg = dynamic_cast<cocos2d::ui::Scale9Sprite*>(node);
    if (bg == nullptr) return;
    const char* name = today ? "YellowFrame10.png" : "WhiteFrame2.png";
    if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(name)) bg->setSpriteFrame(f);
    else GameDebugger::sendLog(kTag, 0, "no sprite frame %s", name);
    // Insets and size follow the frame swap because setting a new frame on a Scale9Sprite can
    // reset its stretch settings. The two images need different borders, hence 16 and 15 for the
    // yellow one against 17 all round for the white one. The fixed size keeps a row at 885 by 110
    // whichever image it wears.
    bg->setInsetLeft(today ? 16 : 17);
    bg->setInsetTop(today ? 15 : 17);
    bg->setInsetRight(today ? 16 : 17);
    bg->setInsetBottom(today ? 15 : 17);
    bg->setContentSize(cocos2d::Size(kRowWidth, kRowHeight));
}

std::string henchmanName(const tagMaChaiSet& row) { return fieldText(row.name); }

// The claimed day's reward as the popup lists it. False when a henchman has no MaChaiSet row.
struct ClaimedReward {
    std::vector<int> ids, counts;
    int henchman = 0;

    // Sorts one reward entry into the popup's lists or the henchman slot. A plain item is appended
    // to ids and counts together, so the two vectors stay parallel. A henchman is not listed
    // itself; one the player already has adds its dupItem and dupCount instead. If several
    // henchmen are taken, the last one remains for the reveal.
    bool take(int id, int count) {
        if (!isHenchman(id)) {
            ids.push_back(id);
            counts.push_back(count);
            return true;
        }
        const tagMaChaiSet* row = tables().m_MaChaiSet.getDataById(id);
        if (row == nullptr) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "maizaiSet is null");
            return false;
        }
        if (MercenaryManager::getInstance()->getMercenaryInfo(id) != nullptr) {
            // By value: the packed row's fields may sit at odd addresses.
            const int item = row->dupItem, dupCount = row->dupCount;
            ids.push_back(item);
            counts.push_back(dupCount);
        }
        // Set for new and already owned henchmen alike, so showReward plays the reveal in both
        // cases.
        henchman = id;
        return true;
    }
};

}  // namespace

// ---- the mediator ----

OnlineRewardMediator::OnlineRewardMediator()
    : LayoutMediator("cocos2d-x debug info", "~OnlineRewardMediator 24", Leave::Purge) {}

// The rows hang inside the view's scroll container, so they are detached here and the pointer
// dropped before the base class deals with the view.
OnlineRewardMediator::~OnlineRewardMediator() {
    if (m_rows != nullptr) m_rows->removeFromParent();
    m_rows = nullptr;
}

void OnlineRewardMediator::initContorler() { m_controller = new OnlineRewardController(); }

// Builds the view afresh and may run again on the same mediator. The old view is purged first, and
// m_rows is nulled with it because it points into that view. The new rows can be looked up only
// after loadCCBI has created the scroll node.
void OnlineRewardMediator::inited() {
    if (m_view) m_view->purge();
    m_rows = nullptr;
    m_view.adopt(new GUILayer());
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    m_view->loadCCBI(kLayout, "OnlineRewardUI", static_cast<cocos2d::Node*>(getTarget()), visible);
    m_rows = slotsInScroll(dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll")), kLayout);
    if (cocos2d::Node* warning = node("warningNode")) warning->setPositionX(visible.width / 2);
}

void OnlineRewardMediator::setVisible(bool shown) { showDailyView(m_view, shown); }

// The layout reader gives every named node to the document's root, the rows' among them.
cocos2d::Node* OnlineRewardMediator::rowNode(const char* format, int row) const {
    char name[32];
    std::snprintf(name, sizeof(name), format, row);
    return node(name);
}

// Builds the node name from the row first and the cell second, both counted from 1: "icon%d_%d"
// with row 2 and cell 4 gives "icon2_4". The names must fit 31 characters, since snprintf cuts
// longer ones and the lookup would then use the shortened name.
cocos2d::Node* OnlineRewardMediator::cellNode(const char* format, int row, int cell) const {
    char name[32];
    std::snprintf(name, sizeof(name), format, row, cell);
    return node(name);
}

OnlineRewardController* OnlineRewardMediator::controller() const {
    return dynamic_cast<OnlineRewardController*>(m_controller);
}

// ---- the controller ----

OnlineRewardController::~OnlineRewardController() {
    // m_show is a member of this controller, so its registration has to end before the object
    // does; otherwise message 337 would be delivered to a destroyed handler. The flag avoids
    // removing a handler that was not registered.
    if (m_listening) TMessage::getInstance()->removeMsg(kShowMessage, m_show);
    m_icons.clear();
}

void OnlineRewardController::initModle() { m_modle = new OnlineRewardModel(); }

OnlineRewardMediator* OnlineRewardController::screen() const { return dynamic_cast<OnlineRewardMediator*>(getMediator()); }

void OnlineRewardController::inited() {
    GUILayer* view = screen()->getView();
    // Binding needs the view's dispatcher, so the touch and button handlers are skipped without
    // one, while the message registration and the resets below still run.
    if (view != nullptr && view->getDispatcher() != nullptr) {
        m_events.bindTouches(view, this, &OnlineRewardController::onTouchDown,
                             &OnlineRewardController::onTouchEnd, {});
        using Claim = void (OnlineRewardController::*)(TEvent*);
        const Claim claims[OnlineRewardMediator::kRows] = {
            &OnlineRewardController::onRec1Click, &OnlineRewardController::onRec2Click,
            &OnlineRewardController::onRec3Click, &OnlineRewardController::onRec4Click,
            &OnlineRewardController::onRec5Click, &OnlineRewardController::onRec6Click,
            &OnlineRewardController::onRec7Click};
        // The rows' selectors reach the document's root, as its named nodes do.
        for (int r = 1; r <= OnlineRewardMediator::kRows; ++r) {
            // Row numbers start at 1 and the table at 0: row 3 binds "onRec3Click" to claims[2],
            // which calls getOnlineReward(3). The table's order therefore has to match the row
            // numbers.
            char selector[24];
            std::snprintf(selector, sizeof(selector), "onRec%dClick", r);
            m_events.on(view, selector, this, claims[r - 1]);
        }
    }
    // Registers for 337 once, even if inited runs again, so that one message does not lead to two
    // calls of onShow.
    if (!m_listening) TMessage::getInstance()->listenMsg(kShowMessage, m_show);
    m_listening = true;
    m_frames = cocos2d::SpriteFrameCache::getInstance();
    // Puts the stone sheets into the shared frame cache before a row is filled, so their frames
    // can be found by name. The first path becomes "ui/allplist/8001.plist".
    for (const char* sheet : kStoneSheets) {
        const std::string plist = std::string("ui/allplist/") + sheet + ".plist";
        m_frames->addSpriteFramesWithFile(plist);
    }
    m_tips = nullptr;
    m_canClaim = false;
    m_page = 0;
}

// Opens the page with whatever it last showed, scrolled back to its starting offset, and then asks
// the server for the current state. The rows change when the answer reaches initData, not here.
void OnlineRewardController::onShow(TEvent*) {
    OnlineRewardMediator* s = screen();
    s->setVisible(true);
    if (auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(s->node("scroll")))
        scroll->setContentOffset(kRowsOffset, false);
    if (GUILayer* rows = s->getRows()) rows->playAnimation("OnLine Timeline");
    if (auto* model = dynamic_cast<OnlineRewardModel*>(m_modle)) model->onOnlineRewardListCall();
}

// Rebuilds the page from an answer; null leaves the old page untouched. With 9 days claimed and a
// claim open, pageOf gives page 1, whose rows are days 8 to 14. Rows 1 and 2 show as claimed, row
// 3 (day 10) is yellow with an enabled button, and rows 4 to 7 are grey.
void OnlineRewardController::initData(void* data) {
    const auto* answer = static_cast<const GetDailyRewardAnswer*>(data);
    if (answer == nullptr) return;
    // Emptied before the refill because initSpriteFrame appends to it. Leftover entries would
    // repeat icons and shift the indexes that the touch code stores in m_pressed.
    m_icons.clear();
    m_claimed = static_cast<int>(answer->online());
    m_canClaim = answer->onlinereceive() != 0;
    // The page has to be known before the loop, since dayOfRow multiplies it by seven. With 28
    // days claimed and no claim open it is (28 - 1) / 7 = 3, so days 22 to 28 stay on show; with a
    // claim open it is 28 / 7 = 4, which starts at day 29.
    m_page = pageOf(m_claimed, m_canClaim);
    OnlineRewardMediator* s = screen();
    for (int r = 1; r <= OnlineRewardMediator::kRows; ++r) {
        const int day = dayOfRow(r);
        resetData(r);
        // The caption from the text table is itself the format, so its text must have a place for
        // the day as an integer.
        setText(s->rowNode("day%d", r), countText(tableText(kCaptionText).c_str(), day));
        auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(s->rowNode("rec_btn%d", r));
        if (day > m_claimed) {
            setShown(button, true);
            setShown(s->rowNode("have%d", r), false);
            const bool today = m_canClaim && day == m_claimed + 1;
            // Later days keep their button visible but disabled. At most one row passes the test
            // for today, and none does while the server reports no open claim.
            if (button != nullptr) button->setEnabled(today);
            dressRow(s->rowNode("bg%d", r), today);
            setShown(s->rowNode("gray%d", r), !today);
            setShown(s->rowNode("rec%d", r), today);
        } else {
            setShown(button, false);
            dressRow(s->rowNode("bg%d", r), false);
            setShown(s->rowNode("gray%d", r), false);
            setShown(s->rowNode("rec%d", r), false);
            setShown(s->rowNode("have%d", r), true);
        }
        // Runs after resetData, which has hidden the cells; this call shows just the ones it
        // fills.
        initSpriteFrame(r);
    }
}

// Returns the row's cells to a hidden, neutral state. The same nodes serve whichever page is
// shown, so a day with two rewards would otherwise keep the third and fourth cell of a day shown
// earlier. The scale is restored too, as a touch may have left an icon enlarged.
void OnlineRewardController::resetData(int row) {
    OnlineRewardMediator* s = screen();
    cocos2d::SpriteFrame* empty = IconManager::getInstance()->getSpriteFrameByName("GreyFrame1.png");
    for (int c = 1; c <= OnlineRewardMediator::kCells; ++c) {
        for (const char* format : {"frame%d_%d", "Diframe%d_%d"}) {
            auto* sprite = dynamic_cast<cocos2d::Sprite*>(s->cellNode(format, row, c));
            if (sprite == nullptr) continue;
            if (empty != nullptr) sprite->setSpriteFrame(empty);
            sprite->setVisible(false);
        }
        if (cocos2d::Node* icon = s->cellNode("icon%d_%d", row, c)) {
            // A fate stone's turning frames go with the stone.
            icon->removeAllChildren();
            icon->setVisible(false);
            icon->setScale(1.0f);
        }
        setShown(s->cellNode("icon_num%d_%d", row, c), false);
    }
}

// Fills up to four cells of a row from left to right: the bundle's entries, then the day's own
// items, then diamonds, then gold. n counts the cells already used, so skipped entries leave no
// gap and whatever comes after the fourth cell is not shown. The row must have been through
// resetData first.
void OnlineRewardController::initSpriteFrame(int row) {
    const tagContinuousSet* day = tables().m_ContinuousSet.getDataById(dayOfRow(row));
    if (day == nullptr) return;
    OnlineRewardMediator* s = screen();
    IconManager* icons = IconManager::getInstance();
    int n = 0;
    struct Cell {
        cocos2d::Sprite* frame;
        cocos2d::Sprite* backing;
        cocos2d::Sprite* icon;
        cocos2d::Label* count;
    };
    auto cell = [&](int c) {
        return Cell{dynamic_cast<cocos2d::Sprite*>(s->cellNode("frame%d_%d", row, c)),
                    dynamic_cast<cocos2d::Sprite*>(s->cellNode("Diframe%d_%d", row, c)),
                    dynamic_cast<cocos2d::Sprite*>(s->cellNode("icon%d_%d", row, c)),
                    dynamic_cast<cocos2d::Label*>(s->cellNode("icon_num%d_%d", row, c))};
    };
    // Shows the icon and enters it in the touch list. The item id is kept as the node's tag, and
    // checkTouchEnd reads it back to choose the tip, so a touchable icon needs its tag set.
    auto placeIcon = [&](const Cell& k, int id, cocos2d::SpriteFrame* frame) {
        if (k.icon == nullptr) return;
        k.icon->setLocalZOrder(kIconZ);
        k.icon->setVisible(true);
        k.icon->setTag(id);
        k.icon->setSpriteFrame(frame);
        m_icons.push_back(k.icon);
    };
    auto showCount = [](cocos2d::Label* label, const std::string& text, int z, bool outline) {
        if (label == nullptr) return;
        label->setVisible(true);
        label->setString(text);
        if (z != 0) label->setLocalZOrder(z);
        if (outline) label->enableOutline(cocos2d::Color4B::BLACK, 1);
    };

    if (day->rewardId >= 1) {
        const tagCommonRewardSet* bundle = tables().m_CommonRewardSet.getDataById(day->rewardId);
        if (bundle == nullptr) GameDebugger::sendLog(kTag, 0, "day %d: no CommonRewardSet row %d", day->id, day->rewardId);
        const int entries = bundle != nullptr ? usedCount(bundle->count, 40) : 0;
        for (int e = 0; e < entries && n < OnlineRewardMediator::kCells; ++e) {
            const int id = bundle->entries[e].itemId, count = bundle->entries[e].amount;
            if (id == 0) continue;
            // In a job-filtered bundle, entries that isJobReward turns down are passed over before
            // a cell is taken. If the first and third entries of three pass, they land in cells 1
            // and 2.
            if (bundle->jobFiltered == 1 && !icons->isJobReward(static_cast<unsigned>(id))) continue;
            const Cell k = cell(n + 1);
            cocos2d::SpriteFrame* frame = icons->getSpriteFrameById(static_cast<uint64_t>(id));
            if (bundle->jobFiltered == 1) {
                setShown(k.frame, true);
                setShown(k.backing, true);
                const tagEquipAttrSet* equip = tables().m_EquipAttrSet.getDataById(id);
                cocos2d::SpriteFrame* quality = equip != nullptr ? icons->getEquipColorByType(equip->quality) : nullptr;
                // A return here leaves the whole method, not just this entry, so the row's
                // remaining cells stay as resetData left them. The icon checks below do the same.
                if (quality == nullptr || k.frame == nullptr) return;
                k.frame->setSpriteFrame(quality);
                if (noIcon(frame)) return;
                placeIcon(k, id, frame);
            } else {
                if (noIcon(frame)) return;
                placeIcon(k, id, frame);
                // Comes after placeIcon because playMinggeAnimation reads the stone's id from the
                // icon's tag.
                if (isFateStone(id)) playMinggeAnimation(k.icon);
                setShown(k.backing, true);
                if (k.frame != nullptr) {
                    k.frame->removeAllChildren();
                    // The stacking within a cell is frame 99, icon 100 and count 102, so the
                    // number stays readable over the artwork.
                    k.frame->setLocalZOrder(kIconZ - 1);
                    k.frame->setVisible(true);
                    icons->setItemFrame(static_cast<unsigned>(id), k.frame, k.icon, -1);
                }
            }
            showCount(k.count, countText("x%d", count), kIconZ + 2, true);
            ++n;
        }
    }
    const int own = usedCount(day->itemCount, 4);
    for (int e = 0; e < own && n < OnlineRewardMediator::kCells; ++e) {
        const int id = day->items[e].itemId;
        if (id == 0) continue;
        const Cell k = cell(n + 1);
        setShown(k.backing, true);
        placeIcon(k, id, icons->getSpriteFrameById(static_cast<uint64_t>(id)));
        if (k.frame != nullptr) {
            k.frame->setLocalZOrder(kIconZ - 1);
            k.frame->setVisible(true);
            icons->setItemFrame(static_cast<unsigned>(id), k.frame, k.icon, -1);
        }
        showCount(k.count, countText("x%d", day->items[e].count), kIconZ + 2, false);
        ++n;
    }
    // Writes a money reward into the next free cell. The callers check that n is below four first,
    // since the lambda does not test it and would otherwise ask for a fifth cell.
    auto currency = [&](int id, cocos2d::SpriteFrame* frame, const std::string& text) {
        const Cell k = cell(n + 1);
        setShown(k.frame, true);
        setShown(k.backing, true);
        if (k.icon != nullptr) {
            k.icon->setVisible(true);
            k.icon->setSpriteFrame(frame);
            k.icon->setTag(id);
            m_icons.push_back(k.icon);
        }
        showCount(k.count, text, 0, false);
        ++n;
    };
    if (n < OnlineRewardMediator::kCells && day->amount2 >= 1)
        currency(kDiamondItem, icons->getSpriteFrameById(kDiamondItem), countText("x%d", day->amount2));
    if (n < OnlineRewardMediator::kCells && day->amount1 >= 1) {
        cocos2d::SpriteFrame* gold = icons->getSpriteFrameByName("83300.png");
        if (gold == nullptr) gold = icons->getSpriteFrameById(kGoldItem);
        // Amounts from 100000 up are shortened by whole division by 10000: 99999 reads "x99999",
        // 100000 reads "x10 w" and 259999 reads "x25 w", the remainder being dropped.
        currency(kGoldItem, gold,
                 day->amount1 >= 100000 ? countText("x%d w", day->amount1 / 10000) : countText("x%d", day->amount1));
    }
}

void OnlineRewardController::playMinggeAnimation(cocos2d::Sprite* icon) {
    if (icon != nullptr) playFateStoneTurn(icon, icon->getTag());
}

// Handles a tap on a row's button. While a claim is out, further taps end after the sound, which
// also protects m_claimedDay: showReward reads it when the answer arrives, so it must still name
// the day that was asked for. With 9 days claimed only day 10 is sent; another day gets the short
// warning text.
void OnlineRewardController::getOnlineReward(int row) {
    GameMusicTool::playEventByEnum(kClaimSound);
    if (m_claimOut.locked()) return;
    const int day = dayOfRow(row);
    if (day == m_claimed + 1) {
        if (auto* model = dynamic_cast<OnlineRewardModel*>(m_modle)) model->onOnlineRewardCall(m_claimOut);
    } else {
        showWarning();
    }
    m_claimedDay = day;
}

void OnlineRewardController::showWarning() { CommonTipsManage::getInstance()->playAnimTipsText(kNotNextText); }

// Presents the reward of the day remembered in m_claimedDay, read from the tables rather than from
// the answer. The lock is released first, so the early returns below cannot leave the claim button
// blocked.
void OnlineRewardController::showReward() {
    m_claimOut.release();
    const tagContinuousSet* day = tables().m_ContinuousSet.getDataById(m_claimedDay);
    if (day == nullptr) {
        GameDebugger::sendLog(kTag, 0, "no ContinuousSet row for claimed day %d", m_claimedDay);
        return;
    }
    ClaimedReward reward;
    if (day->rewardId >= 1) {
        const tagCommonRewardSet* bundle = tables().m_CommonRewardSet.getDataById(day->rewardId);
        const int entries = bundle != nullptr ? usedCount(bundle->count, 40) : 0;
        int k = 0;
        // At most four usable bundle entries are taken, as k runs from 0 to 3; zero ids and
        // entries for other jobs do not count. The day's own items get a separate limit of four,
        // so the popup can list more than the row's four cells.
        for (int e = 0; e < entries && k <= 3; ++e) {
            const int id = bundle->entries[e].itemId, count = bundle->entries[e].amount;
            if (id == 0) continue;
            if (bundle->jobFiltered == 1) {
                if (!IconManager::getInstance()->isJobReward(static_cast<unsigned>(id))) continue;
                reward.ids.push_back(id);
                reward.counts.push_back(count);
                ++k;
                continue;
            }
            ++k;
            // A henchman without a table row stops the presentation before the popup is fetched,
            // so no partial reward list is shown.
            if (!reward.take(id, count)) return;
        }
    }
    const int own = usedCount(day->itemCount, 4);
    for (int e = 0, k2 = 0; e < own && k2 <= 3; ++e) {
        const int id = day->items[e].itemId;
        if (id == 0) continue;
        ++k2;
        if (!reward.take(id, day->items[e].count)) return;
    }
    auto* popup = dynamic_cast<CommonRewardTipMediator*>(town()->getMediator(kRewardPopup, true));
    if (popup == nullptr) return;
    if (popup->getTarget() == nullptr) popup->registerTarget(getTarget());
    const int amount1 = day->amount1, amount2 = day->amount2;  // by value: packed row fields
    // Negative amounts become 0 before the cast, because -1 as an unsigned value would turn into a
    // huge sum.
    popup->loadId(reward.ids, reward.counts, static_cast<unsigned>(std::max(amount1, 0)),
                  static_cast<unsigned>(std::max(amount2, 0)));
    if (reward.henchman < 1) return;
    const tagMaChaiSet* row = tables().m_MaChaiSet.getDataById(reward.henchman);
    // The reveal screen is fetched and given the popup's target before message 1230's counterpart
    // 1221 goes out, so that it exists and has a parent when the message arrives.
    if (CMediator* reveal = town()->getMediator(kReveal, true)) reveal->registerTarget(popup->getTarget());
    _ObtainEffectMsg msg;
    msg.id = reward.henchman;
    msg.avatarId = row != nullptr ? row->avatarId : 0;
    msg.name = row != nullptr ? henchmanName(*row) : "";
    TMessage::getInstance()->sendMsg(kRevealMessage, &msg);
}

// Opens the detail tip for a touched icon. Henchmen have their own window, which gets its target
// and is shown before the id is sent to it. Other items go to the shared item tip, placed beside
// the icon in a layer raised two above it.
void OnlineRewardController::showRewardTips(int item, cocos2d::Sprite* icon) {
    if (icon == nullptr) return;
    OnlineRewardMediator* s = screen();
    cocos2d::Node* tipsParent = s->node("tipsNode");
    if (tipsParent != nullptr) tipsParent->setLocalZOrder(icon->getLocalZOrder() + 2);
    if (isHenchman(item)) {
        auto* tips = dynamic_cast<MercenaryTipsMediator*>(town()->getMediator(kHenchmanTips, true));
        if (tips == nullptr) return;
        tips->registerTarget(getTarget());
        tips->setVisible(true);
        int id = item;
        TMessage::getInstance()->sendMsg(kHenchmanTipsMessage, &id);
        return;
    }
    // Ids in the high ranges stand for money here and are replaced by the item that has a tip:
    // 850000 becomes 83300 and 900000 becomes 87300.
    if (item >= 900000) item = kDiamondItem;
    else if (item >= 800000) item = kGoldItem;
    const cocos2d::Size& size = icon->getContentSize();
    // The tip is anchored half the icon's width to the right and half its height below its
    // position. An 80 by 80 icon at (200, 300) gives (240, 260).
    const cocos2d::Vec2 point = worldPositionOf(icon) + cocos2d::Vec2(size.width / 2, -size.height / 2);
    if (TipsNode* tips = showItemTips(item, point, tipsParent, kTipsRanges)) m_tips = tips;
}

// Opens the dialog for text 81 and ignores other text ids. m_dialogClose leads back to
// onCancelClick, which hides the dialog again.
void OnlineRewardController::showWarningDialog(int text) {
    if (text == kRefusedText) showRefusalDialog(getTarget(), &m_dialogClose);
}

void OnlineRewardController::onCancelClick(TEvent*) { hideRefusalDialog(); }

bool OnlineRewardController::touchButton(cocos2d::Touch* touch, cocos2d::Node* node, float width, float height) {
    return touchNear(touch, node, width, height);
}

// Remembers what the finger went down on and enlarges it. m_pressed holds the icon's index plus
// one, so the first icon is 1; the close button's 99999 lies far above the 28 icons that seven
// rows of four can hold. Icons are tested first and win where boxes overlap.
void OnlineRewardController::checkTouchDown(cocos2d::Touch* touch) {
    m_touching = false;
    cocos2d::Node* closeButton = screen()->node("close");
    m_pressed = kNone;
    for (size_t k = 0; k < m_icons.size(); ++k)
        if (touchButton(touch, m_icons[k], kIconBox, kIconBox)) {
            m_icons[k]->setScale(1.1f);
            m_pressed = static_cast<int>(k) + 1;
            break;
        }
    if (m_pressed == kNone && touchButton(touch, closeButton, kCloseWidth, kCloseHeight)) {
        closeButton->setScale(1.1f);
        m_pressed = kCloseIcon;
    }
    m_touching = true;
}

// Acts when the finger lifts over the thing it pressed. Scales are restored before that test, so
// sliding off an icon cancels the tip yet still shrinks the icon. An end that arrives before a
// first touch down is ignored.
void OnlineRewardController::checkTouchEnd(cocos2d::Touch* touch) {
    if (!m_touching) return;
    m_touching = false;
    cocos2d::Node* closeButton = screen()->node("close");
    if (closeButton != nullptr) closeButton->setScale(1.0f);
    for (cocos2d::Sprite* icon : m_icons) icon->setScale(1.0f);
    for (size_t k = 0; k < m_icons.size(); ++k)
        if (touchButton(touch, m_icons[k], kIconBox, kIconBox)) {
            if (static_cast<int>(k) + 1 == m_pressed) showRewardTips(m_icons[k]->getTag(), m_icons[k]);
            break;
        }
    if (m_pressed == kCloseIcon && touchButton(touch, closeButton, kCloseWidth, kCloseHeight)) close();
    m_touching = true;
}

void OnlineRewardController::onTouchDown(TEvent* event) { checkTouchDown(touchOfEvent(event)); }

void OnlineRewardController::onTouchEnd(TEvent* event) { checkTouchEnd(touchOfEvent(event)); }

void OnlineRewardController::close() {
    GameMusicTool::playEventByEnum(kCloseSound);
    screen()->setVisible(false);
}

// ---- the model ----

OnlineRewardModel::~OnlineRewardModel() {
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kListAnswer, m_list);
    ServerTool::getInstance()->removeMsg(kClaimAnswer, m_claim);
}

// Registers both answer handlers once; the destructor removes the same pair. The sign-in
// calendar's model registers for 211 as well, since both screens ask for their state with 210.
void OnlineRewardModel::inited() {
    if (m_listening) return;
    m_listening = true;
    ServerTool::getInstance()->listenMsg(kListAnswer, m_list);
    ServerTool::getInstance()->listenMsg(kClaimAnswer, m_claim);
}

OnlineRewardController* OnlineRewardModel::getController() const {
    return dynamic_cast<OnlineRewardController*>(m_controller);
}

void OnlineRewardModel::onOnlineRewardListCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kListRequest, request);
}

// Sends through the controller's lock rather than directly, which is what lets getOnlineReward see
// that a claim is still out.
void OnlineRewardModel::onOnlineRewardCall(RequestLock& lock) {
    CommonRequest request;
    lock.send(kClaimRequest, request);
}

// Gives the helper claimPending along with the controller, so it can find out whether a claim was
// still out when this state arrived.
void OnlineRewardModel::onOnlineRewardListBack(TEvent* event) {
    takeStateAnswer(event, getController(), &OnlineRewardController::claimPending);
}

// The lock is not released here. That is left to showReward for a granted day and to
// endPendingClaim for a refused one.
void OnlineRewardModel::onOnlineRewardBack(TEvent* event) {
    takeClaimAnswer(event, getController(), &OnlineRewardController::endPendingClaim);
}

}  // namespace fightNS
