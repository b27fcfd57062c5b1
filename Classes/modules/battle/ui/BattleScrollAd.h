#pragma once
#include <map>
#include <string>
#include <vector>

#include "modules/battle/ui/BattleScrollAdAniData.h"

class EnterFrameCallSystem;
class GUILayer;
class NoticeTextNotify;
struct tagActivitySet;

namespace fightNS {

// The battle HUD's banners: world-boss and activity announcements computed when the HUD
// opens and scheduled on its view (so they come only while the battle is on screen), and the
// server's notices (348). Banners queue and scroll across the strip one after the other; the
// strip hides when the queue runs dry. Notice texts are never used as a format string: their
// "%s" placeholders are filled by our own walk, parameters taken as plain text. Main thread.
class BattleScrollAd {
public:
    static constexpr int kBossNotice = 1802;
    static constexpr int kBossStartNotice = 1803;
    static constexpr int kActivityNotice = 2800;
    static constexpr float kFontSize = 32;
    // More pieces than this in one notice are dropped (logged): a banner stays bounded.
    static constexpr size_t kMaxLabels = 64;

    BattleScrollAd();
    virtual ~BattleScrollAd();
    BattleScrollAd(const BattleScrollAd&) = delete;
    BattleScrollAd& operator=(const BattleScrollAd&) = delete;

    // Finds the strip's nodes ("ad_container", "ad_node" and its "ad") in the HUD's view; the
    // view carries the scheduled banners. A view without them shows no banners.
    void bind(GUILayer* view);

    void CheckBossAd();
    void checkActivityAd();
    void addAdData(unsigned long long time, tagActivitySet* row, int lead, unsigned long long now);
    void worldBossAdCallback(BattleAdAniDataEntry entry);
    void activityAdCallback(BattleAdAniDataEntry entry);
    void ShowScrollAd(NoticeTextNotify* notify);
    void playNextScrollAd();
    void FinishScrollAd();
    void onEnterFrame2(float dt);

    BattleScrollAdAniData& scrollAdAniData() { return m_data; }
    bool isScrolling() const;
    // Drops the banners waiting; the one on the strip goes by and ends as usual.
    void clearQueue();

protected:
    // The boss countdown's second leads, farthest first.
    virtual std::vector<int> bossSecondLeads() const;
    // A boss countdown banner is scheduled `lead` seconds (300 for the minutes banner) before
    // the fight of `name`, `delay` seconds from now.
    virtual void onBossLeadScheduled(int /*bossId*/, const std::string& /*name*/, int /*lead*/, unsigned long long /*delay*/) {}
    // A scheduled banner has just started the strip.
    virtual void onTimedStripStarted() {}
    GUILayer* view() const { return m_view; }

private:
    // Queues the banner; true when it started the hidden strip.
    bool queue(const BattleAdAniDataEntry& entry);
    // Schedules the banner on the view `delay` seconds from now under `key`.
    void schedule(const BattleAdAniDataEntry& entry, unsigned long long delay, const std::string& key, bool boss);

    GUILayer* m_view = nullptr;  // retained while bound
    BattleScrollAdAniData m_data;
    EnterFrameCallSystem* m_scroller = nullptr;
    std::map<std::string, BattleAdAniDataEntry> m_pending;  // scheduled on the view, by key
};

// A notice text cut at its placeholders ("%s", and "%d" where a number goes): the text before
// each placeholder (possibly empty) and the rest after the last. Every other character, '%'
// included, is plain text.
struct NoticeTextPieces {
    std::vector<std::string> between;  // text before each placeholder
    std::string tail;
};
NoticeTextPieces splitNoticeText(const std::string& text);

// Today's calendar date of `now` (local calendar) at that time of day, in seconds.
unsigned long long todayAt(unsigned long long now, int hour, int minute, int second);

}  // namespace fightNS
