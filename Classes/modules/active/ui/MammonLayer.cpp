/*
 * Runs the worship tab: a wheel of six multipliers, a ticker of twelve record rows and a countdown
 * to the activity's end. The count answer picks the configuration row, which sets price, chances
 * and sector rates; a click sends a worship, and its answer spins the wheel to the sector won.
 * When the wheel stops, the player's own record, the result dialog and the next price appear.
 * Other players' records arrive by notice, wait in m_pending and are played from update().
 */
#include "modules/active/ui/MammonLayer.h"

#include <cmath>
#include <ctime>
#include <new>

#include "ActivityRules.h"
#include "CaishenjiadaoInfoAnswer.pb.h"
#include "CaishenjiadaoRewardAnswer.pb.h"
#include "CaishenjiadaoRewardNotify.pb.h"
#include "CaishenjiadaoSetAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "ServerTextFormat.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/CallFunc.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/FadeActions.h"
#include "engine/Label.h"
#include "engine/MoveActions.h"
#include "engine/Random.h"
#include "engine/RotateActions.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/KitScene.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/AnnouncementUI/ActivityAnnouncementContainerMediator.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/login_system/Caishen1.ccbi";
constexpr unsigned kWindow = 100, kCity = 0, kShortage = 94, kHelp = 134, kDialog = 42;
constexpr int kShortText = 19, kResultText = 461, kSectorText = 515, kRowText = 516, kHelpTopic = 13;
// Both match numbered nodes in the layout (node1 to node12, BeiNode1 to BeiNode6). The indexes 10
// and 11 used further down are the last two of the 12 rows and have to follow if kRows changes.
constexpr int kRows = 12, kSectors = 6, kAttrsChanged = 900;
constexpr float kSpinSeconds = 5.0f, kRecordSeconds = 0.5f, kLucky = 1.5f;

ActivityAnnouncementContainerMediator* window() {
    return dynamic_cast<ActivityAnnouncementContainerMediator*>(TowerMediatorManager::getInstance()->getMediator(kWindow, false));
}

cocos2d::Node* targetOf(unsigned screen) {
    CMediator* m = TowerMediatorManager::getInstance()->getMediator(screen, false);
    return m != nullptr ? static_cast<cocos2d::Node*>(m->getTarget()) : nullptr;
}

void holdHeader(bool hold) {
    if (ActivityAnnouncementContainerMediator* w = window()) w->setHoldDiamond(hold);
}

}  // namespace

void MammonLayer::RecordNode::setContent(const WorshipRecord& record) {
    if (text != nullptr)
        text->setString(formatTableText(tableText(kRowText).c_str(), std::vector<std::string>{record.name, multiplierText(record.rate)}));
}

MammonLayer* MammonLayer::create(bool isDTD) {
    auto* tab = new (std::nothrow) MammonLayer();
    if (tab == nullptr) return nullptr;
    // A failed init() is undone by delete, so the destructor has to cope with a tab that has no
    // view, wheel or rows yet.
    if (!tab->init(isDTD)) {
        delete tab;
        return nullptr;
    }
    tab->autorelease();
    return tab;
}

// Undoes the registrations of init(). ids() has to give the same numbers here as it did there, so
// m_isDTD must not change once init() has set it.
MammonLayer::~MammonLayer() {
    if (m_view && m_view->getDispatcher() != nullptr) {
        m_view->getDispatcher()->removeEventListener("onBtnClick", m_clickHandle);
        m_view->getDispatcher()->removeEventListener("onQuesClick", m_helpHandle);
    }
    ServerTool::getInstance()->removeMsg(ids().countAnswer, m_infoHandle);
    ServerTool::getInstance()->removeMsg(ids().worshipAnswer, m_worshipHandle);
    ServerTool::getInstance()->removeMsg(ids().notice, m_noticeHandle);
    // The spin's and the rows' call-backs point at the tab: they go before it.
    if (m_wheel != nullptr) m_wheel->stopAllActions();
    for (RecordNode& row : m_records)
        if (row.node != nullptr) row.node->stopAllActions();
    // Last, because the wheel and the rows stopped above are nodes of this view.
    if (m_view) m_view->purge();
}

cocos2d::Node* MammonLayer::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

bool MammonLayer::init(bool isDTD) {
    if (!cocos2d::Node::init()) return false;
    m_isDTD = isDTD;
    // A worship that gets no answer turns no wheel: the header shows the purse again.
    m_worship.onNoAnswer([](const HeldRequests::NoAnswer& report) {
        // The tip is for a request that failed; with any other fate the header is released without
        // a word.
        if (report.fate == HeldRequests::Fate::Failed) CommonTipsManage::getInstance()->playAnimTipsText(RequestLock::kNoAnswerText);
        holdHeader(false);
    });
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "GUILayer", this, cocos2d::Director::getInstance()->getVisibleSize());
    m_day = dynamic_cast<cocos2d::Label*>(node("day"));
    m_hours = dynamic_cast<cocos2d::Label*>(node("hours"));
    m_minute = dynamic_cast<cocos2d::Label*>(node("minute"));
    m_chance = dynamic_cast<cocos2d::Label*>(node("chance"));
    m_button = dynamic_cast<cocos2d::extension::ControlButton*>(node("btn"));
    m_priceLabel = dynamic_cast<cocos2d::Label*>(node("DiaNum"));
    // Off until the count answer arrives, as there is no price to worship at before that.
    if (m_button != nullptr) m_button->setEnabled(false);
    if (cocos2d::Node* n = node("zuanshi")) n->setVisible(true);
    m_wheel = node("ZhuanPan");

    for (int n = 1; n <= kRows; ++n) {
        RecordNode row;
        row.node = node(countText("node%d", n));
        row.text = dynamic_cast<cocos2d::Label*>(node(countText("text%d", n)));
        if (row.node != nullptr) {
            // Lets the text fade with its row, since the fades run on the row's node.
            row.node->setCascadeOpacityEnabled(true);
            row.node->setVisible(false);
        }
        // Pushed even when the layout lacks the node, so the list is 12 long and the fixed indexes
        // and the ring hold. Users of a row test its node for null.
        m_records.push_back(row);
    }
    // The rows form a ring: m_head is the topmost slot, the next to leave, and m_tail the spare
    // one waiting below. Both advance together, so the tail stays just before the head in ring
    // order (0 and 11, then 1 and 0).
    m_head = 0;
    m_tail = kRows - 1;
    // The way from the last slot to the one before it, which is the distance each row moves when
    // the ticker advances.
    if (m_records[10].node != nullptr && m_records[11].node != nullptr)
        m_step = m_records[10].node->getPosition() - m_records[11].node->getPosition();

    // Records the player object already holds fill the rows from the first on, at once and without
    // animation; those beyond the twelfth are left out.
    size_t k = 0;
    for (const CaishenjiadaoRewardNotify& n : me()->getMammonRecList()) {
        if (k >= m_records.size()) break;
        RecordNode& row = m_records[k++];
        if (row.node != nullptr) row.node->setVisible(true);
        row.setContent({static_cast<int>(n.vip()), n.name(), n.rate()});
    }

    for (int n = 1; n <= kSectors; ++n) {
        WheelItem item;
        item.node = node(countText("BeiNode%d", n));
        item.icon = node(countText("dia%d", n));
        if (item.icon != nullptr) {
            cocos2d::Sprite* badge = cocos2d::Sprite::create();
            // bindWheelData() finds the badge by this tag.
            badge->setTag(1);
            item.icon->addChild(badge);
        }
        item.label = dynamic_cast<cocos2d::Label*>(node(countText("Label%d", n)));
        // The middle of a 60-degree sector: 30 for the first, 90 for the second, 330 for the
        // sixth.
        item.angle = 30.0f + 60.0f * static_cast<float>(n - 1);
        m_sectors.push_back(item);
    }

    if (m_view->getDispatcher() != nullptr) {
        m_view->getDispatcher()->addEventListener("onBtnClick", m_clickHandle);
        m_view->getDispatcher()->addEventListener("onQuesClick", m_helpHandle);
    }
    // The handlers are in place before the count is asked for below, so its answer finds a
    // listener.
    ServerTool::getInstance()->listenMsg(ids().countAnswer, m_infoHandle);
    ServerTool::getInstance()->listenMsg(ids().worshipAnswer, m_worshipHandle);
    ServerTool::getInstance()->listenMsg(ids().notice, m_noticeHandle);
    scheduleUpdate();
    // Fills the countdown now, as update() would first do it after a minute.
    initRemainTime();
    CommonRequest ask;
    ServerTool::getInstance()->send(ids().countAsk, ask);
    m_sendTime = 0;
    return true;
}

void MammonLayer::onGetMammonInfo(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CaishenjiadaoInfoAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    showMammonConfig(answer->id());
}

// The count comes from the id() of a count answer or a worship answer, and the row is chosen by it
// and the VIP level. With no row to choose, the button goes off and the price is hidden; a row
// that is found switches the button on again.
void MammonLayer::showMammonConfig(uint32_t count) {
    const CaishenjiadaoSetAnswer& config =
        m_isDTD ? ActivityHelper::getInstance()->getMammonData_DTD() : ActivityHelper::getInstance()->getMammonData();
    const WorshipChoice choice = chooseWorshipRow(config, count, me()->getMyselfVipLevel());
    if (choice.row != nullptr) {
        if (m_button != nullptr) m_button->setEnabled(true);
        m_price = static_cast<int>(choice.row->price());
        if (m_priceLabel != nullptr) m_priceLabel->setVisible(true);
        setRemainChanceAndDiamond(static_cast<int>(choice.remaining), m_price);
        bindWheelData(*choice.row);
        return;
    }
    if (m_button != nullptr) m_button->setEnabled(false);
    if (m_priceLabel != nullptr) m_priceLabel->setVisible(false);
    setRemainChanceAndDiamond(0, 0);
}

void MammonLayer::setRemainChanceAndDiamond(int chances, int price) {
    // The price is hidden when both numbers are 0, so a free worship with chances left still shows
    // its 0. The two remaining labels then sit 12 higher, at -64 instead of -76.
    const bool shown = chances != 0 || price != 0;
    if (m_priceLabel != nullptr) m_priceLabel->setVisible(shown);
    if (cocos2d::Node* icon = node("diaIcon")) icon->setVisible(shown);
    const float y = shown ? -76.0f : -64.0f;
    for (cocos2d::Node* n : {node("remainTime"), static_cast<cocos2d::Node*>(m_chance)})
        if (n != nullptr) n->setPositionY(y);
    if (m_priceLabel != nullptr) m_priceLabel->setString(countText("%d", price));
    if (m_chance != nullptr) m_chance->setString(countText("%d", chances));
}

void MammonLayer::bindWheelData(const CaishenjiadaoSetEntry& entry) {
    const float rates[kSectors] = {entry.rate1(), entry.rate2(), entry.rate3(), entry.rate4(), entry.rate5(), entry.rate6()};
    const std::string pattern = tableText(kSectorText);
    for (size_t n = 0; n < m_sectors.size() && n < kSectors; ++n) {
        WheelItem& item = m_sectors[n];
        item.rate = rates[n];
        if (item.label != nullptr) item.label->setString(formatTableText(pattern.c_str(), multiplierText(item.rate)));
        // The limits are strict: 2.5 takes 12303, 2.0 takes 12302, 1.5 takes 12301, and 1.0 or
        // less picks no frame.
        const char* frame = item.rate > 2.0f ? "12303.png" : item.rate > 1.5f ? "12302.png" : item.rate > 1.0f ? "12301.png" : nullptr;
        auto* badge = item.icon != nullptr ? dynamic_cast<cocos2d::Sprite*>(item.icon->getChildByTag(1)) : nullptr;
        if (frame != nullptr && badge != nullptr)
            if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getSpriteFrameByName(frame)) badge->setSpriteFrame(f);
    }
}

void MammonLayer::onWorshipClicked(TEvent*) {
    if (me()->getDiamond() >= static_cast<uint32_t>(m_price)) {
        // Held from the click, so the header does not show the changed purse before the wheel has
        // stopped; showResultDialog() lets go of it.
        holdHeader(true);
        sendWorship();
        return;
    }
    // Without the city's node the prompt goes on the scene, so that it shows at all.
    cocos2d::Node* parent = targetOf(kCity) != nullptr ? targetOf(kCity) : currentSceneNode();
    DiamondRechargeMediator::showShortage(tableText(kShortText).c_str(), parent, targetOf(kWindow));
}

void MammonLayer::sendWorship() {
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeDUsec();
    // Two separate guards: the lock covers a request still waiting for its answer, while
    // worshipDue() judges the time since the last one sent.
    if (m_worship.locked() || !worshipDue(now, m_sendTime)) return;
    GameDebugger::sendLog(kTag, 0, "sendWorship - now: %llu, sendTime: %llu", static_cast<unsigned long long>(now),
                          static_cast<unsigned long long>(m_sendTime));
    CommonRequest ask;
    // The time moves when the send is accepted, so a refused one does not put off the next try.
    if (m_worship.send(ids().worship, ask)) m_sendTime = now;
}

void MammonLayer::onWorshipAns(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CaishenjiadaoRewardAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Ahead of the result test, so that an answer with an error frees the lock as well.
    m_worship.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // Worked out before the spin, while m_price is still the price of this worship.
    m_won = static_cast<int>(worshipDiamondsWon(answer->diamond(), static_cast<uint32_t>(m_price)));
    if (m_sectors.empty()) return;
    // A multiplier no sector carries stops on the nearest one, the first of equals.
    size_t best = 0;
    bool exact = false;
    for (size_t i = 0; i < m_sectors.size(); ++i) {
        if (m_sectors[i].rate == answer->diamond()) {
            best = i;
            exact = true;
            break;
        }
        // With rates 1.0, 1.5 and 2.0 and an answer of 1.75, both 1.5 and 2.0 are 0.25 away; the
        // strict comparison keeps 1.5, which came first.
        const float d = std::abs(m_sectors[i].rate - answer->diamond());
        if (d < std::abs(m_sectors[best].rate - answer->diamond())) best = i;
    }
    if (!exact) GameDebugger::sendLog(kTag, 0, "Error: no sector carries the multiplier %g", static_cast<double>(answer->diamond()));
    startRollingTo(m_sectors[best], answer->id());
}

void MammonLayer::startRollingTo(const WheelItem& sector, uint32_t count) {
    // Off for the whole spin; the call-back at the end switches it on again.
    if (m_button != nullptr) m_button->setEnabled(false);
    if (m_wheel == nullptr || m_wheel->getNumberOfRunningActions() != 0) return;
    // The angle below is counted from zero, and RotateBy adds to the present rotation, so what the
    // last spin left has to go first.
    m_wheel->setRotation(0.0f);
    // Eight full turns less the sector's angle, plus a scatter: sector 2 at 90 gives 2790, between
    // 2765 and 2815. As a sector reaches 30 degrees to each side of its middle, 25 keeps the stop
    // at least 5 degrees from its edges.
    const float angle = 2880.0f - sector.angle + static_cast<float>(cocos2d::random<int>(-25, 25));
    // The order counts: the dialog reads m_price before showMammonConfig() replaces it with the
    // next worship's price. That call also comes after the button is switched on, so it can switch
    // it off when no worship is left.
    auto* stopped = cocos2d::CallFunc::create([this, count] {
        if (m_button != nullptr) m_button->setEnabled(true);
        playNewRecordAnim(m_own, kRecordSeconds);
        showResultDialog(m_price, m_won);
        if (auto* anim = m_view->getAnimationManager()) anim->runAnimationsForSequenceNamed("Play Timeline");
        showMammonConfig(count);
    });
    // Turned by, not to: a rotation to an angle takes the short way round and would not spin.
    m_wheel->runAction(cocos2d::Sequence::create(
        cocos2d::EaseSineOut::create(cocos2d::RotateBy::create(kSpinSeconds, angle)), stopped, nullptr));
}

void MammonLayer::showResultDialog(int price, int won) {
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(TowerMediatorManager::getInstance()->getMediator(kDialog, true));
    if (dialog != nullptr) {
        const std::string text = formatTableText(tableText(kResultText).c_str(),
                                                 std::vector<std::string>{countText("%d", price), countText("%d", won)});
        dialog->registerTarget(currentSceneNode());
        dialog->bindData2(text.c_str(), &m_okHandle);
        if (dialog->getView() != nullptr) centreView(dialog->getView(), dialog->getView()->getParent());
    }
    // Outside the dialog's test, so the header is released even when no dialog could be had. It
    // comes before 900, so that the attribute update is no longer held back.
    holdHeader(false);
    ServerTool::getInstance()->sendMsg(kAttrsChanged, nullptr);
}

void MammonLayer::onDialogOkHandle(TEvent*) {
    if (CMediator* dialog = TowerMediatorManager::getInstance()->getMediator(kDialog, false))
        if (auto* tips = dynamic_cast<CommonTipsWindowMediator*>(dialog)) tips->setVisible(false);
}

void MammonLayer::onOtherWorshipNotify(TEvent* event) {
    const auto* notice = event != nullptr ? static_cast<const CaishenjiadaoRewardNotify*>(event->data) : nullptr;
    if (notice == nullptr) return;
    WorshipRecord record{static_cast<int>(notice->vip()), notice->name(), notice->rate()};
    // The player's own notice is kept aside until the wheel stops, as the ticker would otherwise
    // give the result away. A later one overwrites it.
    if (notice->playerid() == me()->getId())
        m_own = record;
    else
        m_pending.push_back(record);
}

void MammonLayer::update(float dt) {
    updateRemainTime(dt);
    cocos2d::Node* tail = m_records[m_tail].node;
    // One record at a time: the next waits until the spare row has finished its move and fade,
    // about a second with 0.5 s for each. While free rows are being filled the spare row does not
    // move, so a record can go out each frame.
    if (m_pending.empty() || (tail != nullptr && tail->getNumberOfRunningActions() != 0)) return;
    const WorshipRecord record = m_pending.front();
    m_pending.pop_front();
    playNewRecordAnim(record, kRecordSeconds);
}

void MammonLayer::playNewRecordAnim(const WorshipRecord& record, float d) {
    // Multipliers below 1.5 are dropped without a trace; 1.5 itself is shown.
    if (record.rate < kLucky) return;
    if (!me()->isMammonBufferFull()) {
        cocos2d::Node* entry = m_records[10].node;
        // Stops one short of the end: the twelfth row is kept as the spare that enters from below
        // once the ticker starts to move.
        for (size_t i = 0; i + 1 < m_records.size(); ++i) {
            RecordNode& row = m_records[i];
            if (row.node == nullptr || row.node->isVisible()) continue;
            row.setContent(record);
            // Visible at once, though still transparent, which also marks the row as taken for the
            // next record.
            row.node->setVisible(true);
            row.node->setOpacity(0);
            // Read before the row is put at the entry slot, as it is where the move has to end.
            const cocos2d::Vec2 home = row.node->getPosition();
            if (entry != nullptr) row.node->setPosition(entry->getPosition());
            row.node->runAction(cocos2d::Spawn::create(cocos2d::MoveTo::create(d, home), cocos2d::FadeIn::create(d), nullptr));
            return;
        }
        return;
    }
    // The ticker is full: each row but the spare moves up one slot, and the topmost fades out in
    // half that time. The spare follows below with its new text.
    for (size_t i = 0; i < m_records.size(); ++i) {
        RecordNode& row = m_records[i];
        if (row.node == nullptr || i == m_tail) continue;
        row.node->runAction(cocos2d::MoveBy::create(d, m_step));
        if (i == m_head && row.node->isVisible()) row.node->runAction(cocos2d::FadeOut::create(d / 2));
    }
    RecordNode& tail = m_records[m_tail];
    if (tail.node == nullptr) return;
    tail.node->setVisible(true);
    tail.setContent(record);
    // Moves first and fades in after that, so the ring turns when both are done and the other rows
    // have come to rest.
    tail.node->runAction(cocos2d::Sequence::create(cocos2d::MoveBy::create(d, m_step), cocos2d::FadeTo::create(d, 255),
                                                   cocos2d::CallFunc::create([this] {
                                                       cocos2d::Node* t = m_records[m_tail].node;
                                                       cocos2d::Node* h = m_records[m_head].node;
                                                       if (t != nullptr) t->setOpacity(255);
                                                       // One step below the row that has just arrived,
                                                       // which is the spare slot. The old head waits there
                                                       // and becomes the tail two lines on: from head 0 and
                                                       // tail 11 to head 1 and tail 0. The position has to
                                                       // be set before the indexes move.
                                                       if (t != nullptr && h != nullptr) h->setPosition(t->getPosition() - m_step);
                                                       m_head = (m_head + 1) % m_records.size();
                                                       m_tail = (m_tail + 1) % m_records.size();
                                                   }),
                                                   nullptr));
}

void MammonLayer::initRemainTime() {
    showRemainTime(static_cast<std::time_t>(ServerTimeManager::getInstance()->getNowTimeSec()));
}

void MammonLayer::showRemainTime(std::time_t now) {
    const CaishenjiadaoSetAnswer& config =
        m_isDTD ? ActivityHelper::getInstance()->getMammonData_DTD() : ActivityHelper::getInstance()->getMammonData();
    std::tm end{};
    // std::tm counts years from 1900 and months from 0, so 30 June 2024 becomes 124, 5 and 30. The
    // activity lasts through its end day, up to 23:59:59.
    end.tm_year = static_cast<int>(config.endyear()) - 1900;
    end.tm_mon = static_cast<int>(config.endmonth()) - 1;
    end.tm_mday = static_cast<int>(config.endday());
    end.tm_hour = 23;
    end.tm_min = 59;
    end.tm_sec = 59;
    // Leaves it to mktime to find out whether summer time applies on that day; it reads the fields
    // as local time.
    end.tm_isdst = -1;
    // Counted in 64 bits: an activity that runs for decades holds more seconds than an int.
    const long long left = static_cast<long long>(std::mktime(&end)) - static_cast<long long>(now);
    // Each remainder drops the larger units, and left-over seconds are cut off: 93784 s gives 1
    // day, 2 hours and 3 minutes.
    setDate(static_cast<int>(left / 86400), static_cast<int>((left % 86400) / 3600), static_cast<int>((left % 3600) / 60));
}

void MammonLayer::setDate(int days, int hours, int minutes) {
    if (m_day != nullptr) m_day->setString(countText("%d", days));
    if (m_hours != nullptr) m_hours->setString(countText("%d", hours));
    if (m_minute != nullptr) m_minute->setString(countText("%d", minutes));
}

void MammonLayer::updateRemainTime(float dt) {
    // One count for every tab, as the countdown is the activity's, not the tab's.
    static float elapsed = 0.0f;
    elapsed += dt;
    // The labels go no finer than minutes, so a refresh each 60 s is enough. The time is read from
    // the server clock again, so errors in the summed frame times do not build up.
    if (elapsed < 60.0f) return;
    elapsed = 0.0f;
    initRemainTime();
}

void MammonLayer::onHelpClicked(TEvent*) { CommonHelpMediator::openHelp(kHelpTopic, targetOf(kWindow)); }

}  // namespace fightNS
