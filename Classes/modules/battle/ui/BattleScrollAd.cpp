/*
 * Builds announcement banners from notice texts and runs them one at a time across a strip in the
 * battle view. CheckBossAd and checkActivityAd work out delays from server time and pass their
 * banners to schedule(), which parks them in m_pending until the view's timer fires; ShowScrollAd
 * builds its banner from a server message and needs no timer. These routes meet in queue(), which
 * starts the strip when it is hidden; onEnterFrame2 then watches the moving node, and
 * FinishScrollAd goes on to the next banner or hides the strip. The container's visibility doubles
 * as the running flag. bind() has to come before scheduling, because schedule() drops banners
 * while there is no view.
 */
#include "modules/battle/ui/BattleScrollAd.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <optional>

#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/IconManager.h"
#include "modules/common/NodeHelpers.h"
#include "modules/newbie/NewBieManager.h"

#include "BossRaidRules.h"
#include "NoticeTextNotify.pb.h"

namespace fightNS {
namespace {

constexpr const char* kLogTag = "cocos2d-x debug info";
constexpr const char* kFont = "DroidSansFallback.ttf";
// Seconds. The banner prints kBossMinutesShown instead of computing it, so the two must change
// together: 300 / 60 = 5.
constexpr int kBossMinutesLead = 300;
constexpr int kBossMinutesShown = 5;
constexpr int kMinutesText = 317;
constexpr int kSecondsText = 545;
// Seconds before the activity's time, from one hour down to ten minutes; each lead that is still
// ahead gets a banner of its own.
constexpr int kActivityLeads[] = {3600, 3000, 2400, 1800, 1200, 600};
// At or left of this x, in the parent's coordinates, a banner counts as finished whatever its
// width.
constexpr float kEndX = -2000;

// A missing row gives an empty string, so the banner still runs, just without that word.
std::string chinese(int id) {
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(id);
    return row ? fieldText(row->text) : std::string();
}

const tagNoticeText* noticeRow(int id) {
    const tagNoticeText* row = GameConfigData::getInstance()->m_NoticeTextSet.getDataById(id);
    if (row == nullptr) GameDebugger::sendLog(kLogTag, 0, "notice text %d has no row; skipped", id);
    return row;
}

// The k-th placeholder's colour of the notice, when it names one that exists.
bool noticeColour(const tagNoticeText& notice, size_t k, cocos2d::Color4B& colour) {
    // The clamp bounds the index into colorIds: a count of 12 acts as 8 and a count of -1 as 0.
    const int count = notice.colorCount < 0 ? 0 : (notice.colorCount > 8 ? 8 : notice.colorCount);
    if (k >= static_cast<size_t>(count)) return false;
    const tagColorSet* row = GameConfigData::getInstance()->m_ColorSet.getDataById(notice.colorIds[k]);
    if (row == nullptr) return false;
    colour = cocos2d::Color4B(static_cast<uint8_t>(row->red), static_cast<uint8_t>(row->green),
                              static_cast<uint8_t>(row->blue), 255);
    return true;
}

cocos2d::Label* makeLabel(const std::string& text) { return cocos2d::Label::createWithTTF(text, kFont, BattleScrollAd::kFontSize); }

// Appends a label unless the banner is full; false once it is.
bool appendPiece(BattleAdAniDataEntry& entry, const std::string& text, const cocos2d::Color4B* colour = nullptr) {
    // Tested before the label is made, so the 64th piece still goes in and the 65th is refused.
    if (entry.labels.size() >= BattleScrollAd::kMaxLabels) return false;
    cocos2d::Label* label = makeLabel(text);
    // A label that can't be created loses only its own piece. Returning true keeps the caller from
    // taking the banner for full and dropping the rest.
    if (label == nullptr) return true;
    if (colour != nullptr) label->setTextColor(*colour);
    entry.append(label);
    return true;
}

// The notice with each placeholder filled from `params` in turn (missing ones empty), as one text.
std::string filledText(const std::string& text, const std::vector<std::string>& params) {
    // For example "%s in %d%s" with {"A", "5", "min"} splits into "", " in ", "" and an empty
    // tail, which gives "A in 5min". Surplus params are ignored.
    const NoticeTextPieces pieces = splitNoticeText(text);
    std::string out;
    for (size_t k = 0; k < pieces.between.size(); ++k) {
        out += pieces.between[k];
        if (k < params.size()) out += params[k];
    }
    return out + pieces.tail;
}

BattleAdAniDataEntry oneLabel(const std::string& text) {
    BattleAdAniDataEntry entry;
    appendPiece(entry, text);
    return entry;
}

}  // namespace

// Breaks `now` down into local calendar fields, replaces the time of day and lets mktime turn the
// result back into seconds.
unsigned long long todayAt(unsigned long long now, int hour, int minute, int second) {
    const time_t t = static_cast<time_t>(now);
    tm day{};
    localtime_r(&t, &day);
    day.tm_hour = hour;
    day.tm_min = minute;
    day.tm_sec = second;
    // -1 makes mktime decide itself whether daylight saving applies at the new time; the flag left
    // from `now` could be an hour off on a day the clocks change.
    day.tm_isdst = -1;
    const time_t at = std::mktime(&day);
    // mktime reports failure as -1. It becomes 0, which lies in the past for the callers' `now +
    // lead < at` test, so no banner is scheduled.
    return at < 0 ? 0 : static_cast<unsigned long long>(at);
}

NoticeTextPieces splitNoticeText(const std::string& text) {
    NoticeTextPieces pieces;
    std::string run;
    for (size_t i = 0; i < text.size(); ++i) {
        // The length test keeps a '%' at the very end from reading past the text. "Lv %d: 50%"
        // gives one piece "Lv " and the tail ": 50%".
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 's' || text[i + 1] == 'd')) {
            // Pushed even when empty, so that index k stays the number of the placeholder; callers
            // use it to pick the parameter and the colour.
            pieces.between.push_back(run);
            run.clear();
            // Skips the placeholder's letter; the loop's own step has only the '%' left to pass.
            ++i;
            continue;
        }
        run += text[i];
    }
    pieces.tail = run;
    return pieces;
}

BattleScrollAd::BattleScrollAd() {
    m_scroller = EnterFrameManager::createCall();
    // The callback captures this, so the destructor has to give the call back before the object
    // goes.
    m_scroller->callBack = [this](float dt) { onEnterFrame2(dt); };
}

BattleScrollAd::~BattleScrollAd() {
    if (m_scroller) EnterFrameManager::releaseCall(m_scroller);
    m_scroller = nullptr;
    if (m_view) {
        // The timers' lambdas capture this too, and the view can outlive this object through other
        // references. They are cancelled by key before our reference is released.
        for (const auto& pending : m_pending) m_view->unschedule(pending.first);
        m_view->release();
    }
    m_pending.clear();
    m_data.queue.clear();
}

namespace {

// The notice runs across its strip only: what has passed either end of the strip is cut, so
// it never passes over the screen's other texts on its way out.
void clipToStrip(cocos2d::Node* strip, cocos2d::Node* notice) {
    // The parent test also makes a repeated bind of the same view harmless: after the first time
    // the notice hangs under the clip, not the strip, and isn't wrapped again.
    if (strip == nullptr || notice == nullptr || notice->getParent() != strip) return;
    const cocos2d::Size size = strip->getContentSize();
    auto* stencil = cocos2d::LayerColor::create(cocos2d::Color4B(255, 255, 255, 255), size.width, size.height);
    auto* clip = cocos2d::ClippingNode::create(stencil);
    clip->setName("noticeStrip");
    // Leaving the parent drops the parent's reference, which may be the last one, so the notice is
    // held until the clip has it.
    notice->retain();
    // Without cleanup, so the notice's running actions and scheduled callbacks survive the move.
    notice->removeFromParentAndCleanup(false);
    clip->addChild(notice);
    notice->release();
    strip->addChild(clip);
}

}  // namespace

void BattleScrollAd::bind(GUILayer* view) {
    // The new view is retained before the old one is released; with the same view passed twice,
    // the count can't fall to zero in between.
    if (view) view->retain();
    if (m_view) m_view->release();
    m_view = view;
    m_data.container = view ? view->getRegisterNodeByName("ad_container") : nullptr;
    m_data.uiRootAd = view ? dynamic_cast<GUINode*>(view->getRegisterNodeByName("ad_node")) : nullptr;
    m_data.ad = m_data.uiRootAd ? m_data.uiRootAd->getRegisterNodeByName("ad") : nullptr;
    // Falls back to the whole view when "ad_node" is missing or has no "ad" of its own.
    if (m_data.ad == nullptr && view) m_data.ad = view->getRegisterNodeByName("ad");
    clipToStrip(m_data.container, m_data.uiRootAd);
}

bool BattleScrollAd::isScrolling() const { return m_scroller && !m_scroller->m_isPause; }

void BattleScrollAd::schedule(const BattleAdAniDataEntry& entry, unsigned long long delay, const std::string& key,
                              bool boss) {
    if (m_view == nullptr) return;
    // The banner waits here, not in the engine's timer: labels must not go down inside a
    // scheduler pass.
    m_pending[key] = entry;
    m_view->scheduleOnce(
        [this, key, boss](float) {
            auto it = m_pending.find(key);
            if (it == m_pending.end()) return;
            // The copy keeps the labels alive once the map entry is gone, and the key is free
            // again by the time the callback runs.
            BattleAdAniDataEntry banner = it->second;
            m_pending.erase(it);
            if (boss) worldBossAdCallback(banner);
            else activityAdCallback(banner);
        },
        static_cast<float>(delay), key);
}

void BattleScrollAd::CheckBossAd() {
    // Start times and delays below are all measured against this one reading, so the banners of
    // one pass stay consistent with each other.
    const unsigned long long now = ServerTimeManager::getInstance()->getNowTimeSecWithTimezone();
    const auto& bosses = GameConfigData::getInstance()->m_WorldBossSet;
    char key[64];
    for (int i = 0; i < bosses.getCount(); ++i) {
        const tagWorldBossSet& row = bosses.getData()[i];
        const std::optional<int64_t> opens = worldBossStartTime(fieldText(row.startTime), static_cast<int64_t>(now));
        if (!opens || *opens < 0) {
            GameDebugger::sendLog(kLogTag, 0, "world boss %d has no start time", row.id);
            continue;
        }
        const auto at = static_cast<unsigned long long>(*opens);
        const std::string name = fieldText(row.name);
        const tagNoticeText* notice = nullptr;
        // Adding the lead to `now` avoids unsigned wrap-around, and the strict test keeps the
        // delay at one second or more: a fight 301 seconds off is announced in 1 second, one 300
        // seconds off gets no minutes banner.
        if (now + kBossMinutesLead < at && (notice = noticeRow(kBossNotice)) != nullptr) {
            // The key holds the boss id, and in the loop below the lead as well, so the timers of
            // several bosses and leads don't replace each other.
            std::snprintf(key, sizeof(key), "worldBoss%dAdTimer5min", row.id);
            schedule(oneLabel(filledText(fieldText(notice->text),
                                         {name, std::to_string(kBossMinutesShown), chinese(kMinutesText)})),
                     at - kBossMinutesLead - now, key, true);
            onBossLeadScheduled(row.id, name, kBossMinutesLead, at - kBossMinutesLead - now);
        }
        // With the fight 45 seconds away, the leads 60 and 50 are skipped and 40 fires in 5
        // seconds, followed by 30, 20 and 10 at ten-second steps.
        for (int lead : bossSecondLeads()) {
            if (!(now + lead < at) || (notice = noticeRow(kBossNotice)) == nullptr) continue;
            std::snprintf(key, sizeof(key), "worldBoss%dAdTimer%dsec", row.id, lead);
            schedule(oneLabel(filledText(fieldText(notice->text), {name, std::to_string(lead), chinese(kSecondsText)})),
                     at - lead - now, key, true);
            onBossLeadScheduled(row.id, name, lead, at - lead - now);
        }
        if (now < at && (notice = noticeRow(kBossStartNotice)) != nullptr) {
            std::snprintf(key, sizeof(key), "worldBoss%dAdTimerStart", row.id);
            // The start notice takes no parameters, so its text goes in as it stands, without
            // filledText.
            schedule(oneLabel(fieldText(notice->text)), at - now, key, true);
        }
    }
}

void BattleScrollAd::checkActivityAd() {
    const unsigned long long now = ServerTimeManager::getInstance()->getNowTimeSecWithTimezone();
    const PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    const auto& activities = GameConfigData::getInstance()->m_ActivitySet;
    for (int i = 0; i < activities.getCount(); ++i) {
        tagActivitySet& row = activities.getData()[i];
        // Rows with other ids get no banner, whatever their times say.
        if (row.id != 2 && row.id != 6) continue;
        if (static_cast<int64_t>(me->getLevel()) < row.minLevel) continue;
        if (!NewBieManager::getInstance()->isMainQuestAcceped(row.questId)) continue;
        if (row.timeGroupCount < 1) continue;  // no time of day to announce
        const tagUnlockTimeGroup& when = row.timeGroups[0];
        // The countdown runs to the end time of the first group only. With an end at 21:00 and a
        // call at 20:25, 2100 seconds remain: the leads 3600, 3000 and 2400 are skipped, and 1800,
        // 1200 and 600 fire after 5, 15 and 25 minutes.
        const unsigned long long at = todayAt(now, when.endHour, when.endMinute, 0);
        for (int lead : kActivityLeads)
            if (now + lead < at) addAdData(at, &row, lead, now);
    }
}

void BattleScrollAd::addAdData(unsigned long long time, tagActivitySet* row, int lead, unsigned long long now) {
    const tagNoticeText* notice = noticeRow(kActivityNotice);
    // Repeats the caller's time test because the method is public: with a moment already passed,
    // the unsigned subtraction for the delay would wrap to a huge number.
    if (notice == nullptr || row == nullptr || now + lead >= time) return;
    const std::string name = fieldText(row->name);
    const NoticeTextPieces pieces = splitNoticeText(fieldText(notice->text));
    BattleAdAniDataEntry entry;
    // Text and name become separate labels so that the name can have its own colour. The same name
    // fills every placeholder, while the colour is looked up by placeholder number.
    for (size_t k = 0; k < pieces.between.size(); ++k) {
        if (!pieces.between[k].empty()) appendPiece(entry, pieces.between[k]);
        if (name.empty()) continue;
        cocos2d::Color4B colour;
        // A null colour leaves the label in its default one.
        appendPiece(entry, name, noticeColour(*notice, k, colour) ? &colour : nullptr);
    }
    if (!pieces.tail.empty()) appendPiece(entry, pieces.tail);
    char key[64];
    std::snprintf(key, sizeof(key), "activity%dAdTimer%desc", row->id, lead);
    schedule(entry, time - lead - now, key, false);
}

// Virtual, so a subclass can count down in other steps; CheckBossAd asks once for each boss.
std::vector<int> BattleScrollAd::bossSecondLeads() const { return {60, 50, 40, 30, 20, 10}; }

void BattleScrollAd::worldBossAdCallback(BattleAdAniDataEntry entry) {
    // queue() returns true only when this banner started a hidden strip, so the hook isn't called
    // for one that joins a running strip.
    if (queue(entry)) onTimedStripStarted();
}

void BattleScrollAd::activityAdCallback(BattleAdAniDataEntry entry) {
    if (queue(entry)) onTimedStripStarted();
}

void BattleScrollAd::clearQueue() {
    // The banner on the strip stays queued so it still ends and hides the strip; dropping it
    // too would leave the strip up and let the next banner end in its place unseen.
    const bool onStrip = m_data.container != nullptr && m_data.container->isVisible() && !m_data.queue.empty();
    if (!onStrip) {
        m_data.queue.clear();
        return;
    }
    m_data.queue.erase(std::next(m_data.queue.begin()), m_data.queue.end());
}

// Joins all entries of the message into one banner. An entry with an id is a notice row with
// parameters; one without is an item, shown by its name in the item's colour.
void BattleScrollAd::ShowScrollAd(NoticeTextNotify* notify) {
    if (notify == nullptr) return;
    BattleAdAniDataEntry entry;
    bool full = false;
    for (const NoticeTextData& d : notify->data()) {
        if (full) break;
        if (d.has_id()) {
            const tagNoticeText* notice = noticeRow(static_cast<int>(d.id()));
            // An unknown notice skips this entry only; the others still make up the banner.
            if (notice == nullptr) continue;
            const NoticeTextPieces pieces = splitNoticeText(fieldText(notice->text));
            for (size_t k = 0; k < pieces.between.size() && !full; ++k) {
                if (!pieces.between[k].empty()) full = !appendPiece(entry, pieces.between[k]);
                // A missing or empty parameter adds no label, and the text around the placeholder
                // closes up. When the banner is full, the loop condition ends the walk.
                if (full || k >= static_cast<size_t>(d.txt_param_size()) || d.txt_param(static_cast<int>(k)).empty())
                    continue;
                cocos2d::Color4B colour;
                full = !appendPiece(entry, d.txt_param(static_cast<int>(k)),
                                    noticeColour(*notice, k, colour) ? &colour : nullptr);
            }
            if (!full && !pieces.tail.empty()) full = !appendPiece(entry, pieces.tail);
        } else {
            IconManager* icons = IconManager::getInstance();
            const char* itemName = icons->getItemNameById(d.id_param());
            const cocos2d::Color3B c = icons->getItemColorById(d.id_param());
            const cocos2d::Color4B colour(c.r, c.g, c.b, 255);
            // A null name is replaced before it can reach the std::string parameter, which must
            // not be built from null.
            full = !appendPiece(entry, itemName ? itemName : "", &colour);
        }
    }
    if (full) GameDebugger::sendLog(kLogTag, 0, "notice of %d entries cut at %zu pieces", notify->data_size(), kMaxLabels);
    // The result is ignored on purpose of the hook's meaning: onTimedStripStarted is for scheduled
    // banners only.
    queue(entry);
}

bool BattleScrollAd::queue(const BattleAdAniDataEntry& entry) {
    // Pushed before the tests because playNextScrollAd reads the front of the queue.
    m_data.queue.push_back(entry);
    if (m_data.container == nullptr || m_data.ad == nullptr) return false;
    // A visible container means a banner is running; the new one waits until FinishScrollAd
    // reaches it.
    if (m_data.container->isVisible()) return false;
    m_data.container->setVisible(true);
    if (m_data.uiRootAd) m_data.uiRootAd->setVisible(true);
    m_data.ad->setVisible(true);
    playNextScrollAd();
    if (m_scroller) m_scroller->start();
    return true;
}

void BattleScrollAd::playNextScrollAd() {
    if (m_data.queue.empty() || m_data.ad == nullptr) return;
    // The entry stays at the front while its labels are shown: onEnterFrame2 needs its width, and
    // clearQueue relies on the front being the banner on screen.
    for (cocos2d::Label* label : m_data.queue.front().labels) m_data.ad->addChild(label);
    if (m_data.uiRootAd) m_data.uiRootAd->playAnimation("AdTimeline");
}

void BattleScrollAd::onEnterFrame2(float) {
    if (m_data.container == nullptr || m_data.ad == nullptr) return;
    if (!m_data.container->isVisible() || m_data.queue.empty()) return;
    const int width = m_data.queue.front().width;
    const float worldX = m_data.ad->convertToWorldSpace(cocos2d::Vec2(0, 0)).x;
    // The banner is over once its right edge passes the left side of the screen: with a width of
    // 500, when the holder's world x drops below -500. The position limit ends it regardless of
    // width.
    if (m_data.ad->getPositionX() <= kEndX || worldX + static_cast<float>(width) < 0) FinishScrollAd();
}

void BattleScrollAd::FinishScrollAd() {
    // The labels leave the holder before their entry is popped, and the pop comes before
    // playNextScrollAd, which would otherwise show the same banner again.
    if (m_data.ad) m_data.ad->removeAllChildren();
    if (!m_data.queue.empty()) m_data.queue.pop_front();
    if (!m_data.queue.empty()) {
        playNextScrollAd();
        return;
    }
    // Hiding the container is what lets the next queue() call start the strip again.
    if (m_data.container) m_data.container->setVisible(false);
    if (m_scroller) m_scroller->pause();
}

}  // namespace fightNS
