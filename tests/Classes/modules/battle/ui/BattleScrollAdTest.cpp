// The battle HUD's banners: world-boss and activity announcements scheduled when the HUD
// opens, the server's notices with their placeholders filled as plain text, and the strip
// playing its queue one banner after the other.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Classes/modules/battle/ui/HudFixture.h"
#include "comm/GameDebugger.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "inc/GUINode.h"
#include "modules/battle/ui/BattleScrollAd.h"
#include "support/TzGuard.h"

#include "NoticeTextNotify.pb.h"

namespace {

using fightNS::BattleScrollAd;

// With a boss at 20:00:00 display time this moment is 25 seconds ahead. The tests below place
// their own clock relative to it, so a change here shifts every expected delay.
constexpr uint64_t kDisplay195935 = 1798372775ull * 1000;  // 11:59:35 UTC, 19:59:35 at UTC+8
constexpr uint64_t kHour = 3600ull * 1000;

// At namespace scope because the observer is a plain function pointer and has no fixture to write
// into. SetUp empties it, so a line from an earlier test cannot satisfy a later one.
std::vector<std::string> logLines;
void heardLog(const char*, int, const char* line) { logLines.emplace_back(line); }

// Builds one notice row. The n-th colour id belongs to the n-th %s of the text: with {5, 6}, "%s
// beat %s" gets a red first name and a blue second one, from the colour rows 5 and 6 in SetUp.
// With no ids the count is 0 and the text stays plain.
tagNoticeText notice(int id, const char* text, std::vector<int> colours = {}) {
    tagNoticeText r = tableRow<tagNoticeText>(id);
    std::strncpy(r.text, text, sizeof(r.text) - 1);
    r.colorCount = static_cast<int>(colours.size());
    for (size_t i = 0; i < colours.size(); ++i) r.colorIds[i] = colours[i];
    return r;
}

tagColorSet colour(int id, int r, int g, int b) {
    tagColorSet c = tableRow<tagColorSet>(id);
    c.red = r;
    c.green = g;
    c.blue = b;
    return c;
}

tagChinese text(int id, const char* t) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, t, sizeof(r.text) - 1);
    return r;
}

// Puts a BattleScrollAd on the HUD layer with its own small tables and a fixed clock. Its timers
// sit on layer_ under string keys, so a test can ask by key what is scheduled and then use frame()
// to bring a banner on.
class Banners : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The clock has to stand before a test calls CheckBossAd or checkActivityAd, since their
        // delays are worked out from the time at that call.
        clock_.set(kDisplay195935);
        auto& store = *fightNS::GameConfigData::getInstance();
        notices_ = std::make_unique<TableRows<tagNoticeText>>(
            store.m_NoticeTextSet,
            std::vector<tagNoticeText>{notice(1802, "%s comes in %s %s"), notice(1803, "The boss is here"),
                                       notice(2800, "%s opens soon, go to %s", {5}),
                                       notice(901, "%s beat %s", {5, 6}), notice(902, "100% sure")});
        colours_ = std::make_unique<TableRows<tagColorSet>>(
            store.m_ColorSet, std::vector<tagColorSet>{colour(5, 255, 0, 0), colour(6, 0, 0, 255)});
        // The unit words of the boss banner: 317 fills the last %s of notice 1802 for the
        // five-minute lead, 545 for the leads in seconds.
        texts_ = std::make_unique<TableRows<tagChinese>>(
            store.m_Chinese, std::vector<tagChinese>{text(317, "minutes"), text(545, "seconds")});
        ad_ = std::make_unique<BattleScrollAd>();
        ad_->bind(layer_);
        GameDebugger::setObserver(&heardLog);
        // Emptied last, so that only lines logged by the test's own steps are searched.
        logLines.clear();
    }
    void TearDown() override {
        GameDebugger::setObserver(nullptr);
        // The strip goes first, while the layer it is bound to and the rows it draws its texts
        // from are still there.
        ad_.reset();
        bosses_.reset();
        activityRows_.reset();
        texts_.reset();
        colours_.reset();
        notices_.reset();
        // The activity test sets these on me(); they go back to 0 so that its quest does not
        // decide what a later test announces.
        me()->m_mainQuestId = 0;
        me()->m_mainQuestState = 0;
        HudTest::TearDown();
    }
    // Makes the boss table hold just this one row. The start is a display time of day, "20:00:00",
    // and it must be in place before CheckBossAd reads it.
    void boss(int id, const char* name, const char* start) {
        tagWorldBossSet b = tableRow<tagWorldBossSet>(id);
        std::strncpy(b.name, name, sizeof(b.name) - 1);
        std::strncpy(b.startTime, start, sizeof(b.startTime) - 1);
        bosses_ = std::make_unique<TableRows<tagWorldBossSet>>(fightNS::GameConfigData::getInstance()->m_WorldBossSet,
                                                               std::vector<tagWorldBossSet>{b});
    }
    // One time group, beginning on the full hour before endHour: 20 and 0 give 19:00 to 20:00. The
    // announcements are counted back from the 20:00, so the 600 lead falls at 19:50:00.
    static tagActivitySet activity(int id, int quest, int endHour, int endMinute) {
        tagActivitySet a = tableRow<tagActivitySet>(id);
        std::strncpy(a.name, "Arena", sizeof(a.name) - 1);
        a.questId = quest;
        a.timeGroupCount = 1;
        a.timeGroups[0] = {0, endHour - 1, 0, endHour, endMinute};
        return a;
    }
    void activities(std::vector<tagActivitySet> rows) {
        activityRows_ = std::make_unique<TableRows<tagActivitySet>>(
            fightNS::GameConfigData::getInstance()->m_ActivitySet, rows);
    }
    bool scheduled(const std::string& key) const { return layer_->isScheduled(key); }
    // The texts of the labels on the strip now.
    std::vector<std::string> shown() const {
        // Child order is the order of the pieces in the sentence. The cast is unchecked, which
        // holds as long as the node has nothing but labels as children.
        std::vector<std::string> out;
        for (cocos2d::Node* n : ad_->scrollAdAniData().ad->getChildren())
            out.push_back(static_cast<cocos2d::Label*>(n)->getString());
        return out;
    }
    // The index must be below the number of labels shown, so callers compare shown() with the
    // expected list first.
    cocos2d::Label* shownLabel(size_t i) const {
        return static_cast<cocos2d::Label*>(ad_->scrollAdAniData().ad->getChildren().at(i));
    }
    static void add(NoticeTextNotify& n, int id, std::vector<std::string> params) {
        NoticeTextData* d = n.add_data();
        d->set_id(static_cast<uint32_t>(id));
        for (const std::string& p : params) d->add_txt_param(p);
    }
    // The node whose visibility tells whether a banner is on; the text itself moves on another
    // node, ad.
    cocos2d::Node* container() const { return ad_->scrollAdAniData().container; }

    // The process runs in UTC while the boss and activity times are meant at UTC+8. Code that used
    // the machine's local time would see 11:59:35 and find the 20:00:00 boss eight hours away, not
    // 25 seconds.
    TzGuard zone_{"UTC"};
    std::unique_ptr<TableRows<tagNoticeText>> notices_;
    std::unique_ptr<TableRows<tagColorSet>> colours_;
    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::unique_ptr<TableRows<tagWorldBossSet>> bosses_;
    std::unique_ptr<TableRows<tagActivitySet>> activityRows_;
    // Declared after the table rows, so member destruction too would take the strip before the
    // rows.
    std::unique_ptr<BattleScrollAd> ad_;
};

TEST_F(Banners, TheStripAndItsHolderComeFromTheInterfaceLayoutHidden) {
    ASSERT_NE(container(), nullptr);
    ASSERT_NE(ad_->scrollAdAniData().uiRootAd, nullptr);
    ASSERT_NE(ad_->scrollAdAniData().ad, nullptr);
    EXPECT_FALSE(container()->isVisible());
    EXPECT_FALSE(ad_->isScrolling());
}

// The notice is cut at the ends of its strip: what has run past the left end never passes
// over the texts of the interface beside the strip.
TEST_F(Banners, TheNoticeIsCutToItsStrip) {
    ASSERT_NE(container(), nullptr);
    // The clipping node sits between the strip and its container. Not inverted, it draws what lies
    // inside the stencil, and the stencil has the container's size and starts at its origin.
    auto* clip = dynamic_cast<cocos2d::ClippingNode*>(ad_->scrollAdAniData().uiRootAd->getParent());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), container());
    EXPECT_FALSE(clip->isInverted());
    ASSERT_NE(clip->getStencil(), nullptr);
    EXPECT_EQ(clip->getStencil()->getContentSize(), container()->getContentSize());
    EXPECT_EQ(clip->getStencil()->getPosition(), cocos2d::Vec2(0, 0));
}

TEST_F(Banners, ABossAtEightWithTheInterfaceOpenedAt195935SchedulesTheLastTwentySeconds) {
    boss(4, "Ragnar", "20:00:00");
    ad_->CheckBossAd();
    // With 25 seconds left, a lead is scheduled only if its moment is still ahead: 25 - 20 = 5 and
    // 25 - 10 = 15 seconds from now, and the start itself at 25. The 30 second lead would have
    // been 5 seconds ago.
    EXPECT_TRUE(scheduled("worldBoss4AdTimer20sec"));
    EXPECT_TRUE(scheduled("worldBoss4AdTimer10sec"));
    EXPECT_TRUE(scheduled("worldBoss4AdTimerStart"));
    EXPECT_FALSE(scheduled("worldBoss4AdTimer5min"));
    for (int lead : {60, 50, 40, 30}) EXPECT_FALSE(scheduled("worldBoss4AdTimer" + std::to_string(lead) + "sec"));

    // 5, 15 and 25 seconds later, each as one label.
    frame(4.9f);
    EXPECT_FALSE(container()->isVisible());
    frame(0.2f);
    ASSERT_TRUE(container()->isVisible());
    EXPECT_EQ(shown(), (std::vector<std::string>{"Ragnar comes in 20 seconds"}));
    EXPECT_TRUE(ad_->isScrolling());
    ad_->FinishScrollAd();  // off the strip before the next one comes
    EXPECT_FALSE(container()->isVisible());
    frame(9.8f);
    EXPECT_FALSE(container()->isVisible());
    frame(0.2f);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Ragnar comes in 10 seconds"}));
    ad_->FinishScrollAd();
    frame(9.8f);
    EXPECT_FALSE(container()->isVisible());
    frame(0.2f);
    EXPECT_EQ(shown(), (std::vector<std::string>{"The boss is here"}));
}

TEST_F(Banners, FiveMinutesAheadTheMinutesBannerSaysFive) {
    // 301 seconds before the start, so the 300 second lead is due one second from now: still
    // hidden at 0.5, shown at 1.1.
    clock_.set(kDisplay195935 - 276 * 1000);  // 19:54:59
    boss(4, "Ragnar", "20:00:00");
    ad_->CheckBossAd();
    EXPECT_TRUE(scheduled("worldBoss4AdTimer5min"));
    EXPECT_TRUE(scheduled("worldBoss4AdTimer60sec"));
    frame(0.5f);
    EXPECT_FALSE(container()->isVisible());
    frame(0.6f);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Ragnar comes in 5 minutes"}));
}

TEST_F(Banners, ABossWhoseStartHasPassedSchedulesNothing) {
    // One second late is enough: the start banner is not made up for, and no lead is left in the
    // future.
    clock_.set(kDisplay195935 + 26 * 1000);  // 20:00:01
    boss(4, "Ragnar", "20:00:00");
    ad_->CheckBossAd();
    EXPECT_FALSE(scheduled("worldBoss4AdTimerStart"));
    for (int lead : {60, 50, 40, 30, 20, 10}) EXPECT_FALSE(scheduled("worldBoss4AdTimer" + std::to_string(lead) + "sec"));
    EXPECT_FALSE(scheduled("worldBoss4AdTimer5min"));
}

TEST_F(Banners, OnlyActivitiesTwoAndSixWithTheirMainQuestAcceptedAreAnnounced) {
    clock_.set(kDisplay195935 - kHour + 25 * 1000);  // 19:00:00
    // Activity 6 asks for quest 500, the one running, and is announced. Activity 2 asks for 900
    // and is not. Activity 3 asks for no quest and is still left out, because of its id.
    me()->m_mainQuestId = 500;                        // running quest 500; no quest rows
    me()->m_mainQuestState = 1;
    activities({activity(3, 0, 20, 0), activity(2, 900, 20, 0), activity(6, 500, 20, 0)});
    ad_->checkActivityAd();
    for (int lead : {3600, 3000, 2400, 1800, 1200, 600}) {
        // The activity keys end in "esc", the boss keys in "sec". An EXPECT_FALSE on a key nobody
        // uses passes without testing anything, so keep the spelling equal to the scheduled one.
        EXPECT_FALSE(scheduled("activity3AdTimer" + std::to_string(lead) + "esc"));
        EXPECT_FALSE(scheduled("activity2AdTimer" + std::to_string(lead) + "esc"));
    }
    EXPECT_FALSE(scheduled("activity6AdTimer3600esc"));  // exactly an hour ahead: the moment is now
    for (int lead : {3000, 2400, 1800, 1200, 600}) EXPECT_TRUE(scheduled("activity6AdTimer" + std::to_string(lead) + "esc"));

    // Ten minutes ahead, less a second: only the last lead is still to come.
    ad_ = std::make_unique<BattleScrollAd>();
    // A new strip on the same layer. The first one had scheduled the 1200 lead there, so the check
    // below also needs that timer to have gone with its owner.
    ad_->bind(layer_);
    clock_.set(kDisplay195935 - 576 * 1000);  // 19:49:59
    ad_->checkActivityAd();
    EXPECT_FALSE(scheduled("activity6AdTimer1200esc"));
    // The 600 lead is due at 19:50:00, one second from now.
    frame(0.5f);
    EXPECT_FALSE(container()->isVisible());
    frame(0.6f);
    ASSERT_TRUE(container()->isVisible());
    // Each placeholder takes the name; only the first has a colour.
    EXPECT_EQ(shown(), (std::vector<std::string>{"Arena", " opens soon, go to ", "Arena"}));
    EXPECT_EQ(shownLabel(0)->getTextColor(), cocos2d::Color4B(255, 0, 0, 255));
    EXPECT_EQ(shownLabel(2)->getTextColor(), cocos2d::Label::create()->getTextColor());
    // The pieces are laid end to end: the second begins where the first one's width ends.
    EXPECT_EQ(shownLabel(1)->getPositionX(), shownLabel(0)->getContentSize().width);
}

// One notice message and what the strip must show for it. The colours go by label, not by
// placeholder, because an empty parameter makes no label.
struct WalkCase {
    const char* name;
    int notice;
    std::vector<std::string> params;
    std::vector<std::string> labels;
    std::vector<cocos2d::Color4B> colours;  // per label
};

class NoticeWalk : public Banners, public ::testing::WithParamInterface<WalkCase> {};

// Stands for "the colour a new label has". The test swaps it for the real default, so the cases do
// not depend on what that default is.
const cocos2d::Color4B kPlain = cocos2d::Color4B(255, 255, 255, 255);
const cocos2d::Color4B kRed = cocos2d::Color4B(255, 0, 0, 255);
const cocos2d::Color4B kBlue = cocos2d::Color4B(0, 0, 255, 255);

TEST_P(NoticeWalk, FillsPlaceholdersWithPlainTextParameters) {
    const WalkCase& c = GetParam();
    NoticeTextNotify n;
    n.set_result(0);
    add(n, c.notice, c.params);
    ad_->ShowScrollAd(&n);
    // Must stop the test on a mismatch: the loop below indexes the labels by the expected colours.
    ASSERT_EQ(shown(), c.labels);
    const cocos2d::Color4B plain = cocos2d::Label::create()->getTextColor();
    for (size_t i = 0; i < c.colours.size(); ++i)
        EXPECT_EQ(shownLabel(i)->getTextColor(), c.colours[i] == kPlain ? plain : c.colours[i]) << i;
}

// A missing second parameter leaves out its label but keeps " beat ". An empty first one makes no
// label, yet Bob stays blue, since the colour follows the placeholder and not the label's place.
// In "100% sure" the percent, space and s would be a conversion to printf, so the text must not go
// through it as a format.
INSTANTIATE_TEST_SUITE_P(
    Notices, NoticeWalk,
    ::testing::Values(
        WalkCase{"twoPlaceholdersOneParameter", 901, {"Ann"}, {"Ann", " beat "}, {kRed, kPlain}},
        WalkCase{"emptyParameterKeepsTheTextAround", 901, {"", "Bob"}, {" beat ", "Bob"}, {kPlain, kBlue}},
        WalkCase{"bothParameters", 901, {"Ann", "Bob"}, {"Ann", " beat ", "Bob"}, {kRed, kPlain, kBlue}},
        WalkCase{"parametersAreNeverFormats", 901, {"%s%n%d", "%x"}, {"%s%n%d", " beat ", "%x"}, {kRed, kPlain, kBlue}},
        WalkCase{"aLonePercentIsText", 902, {}, {"100% sure"}, {kPlain}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Banners, ANoticeIdWithoutARowIsSkippedWithALogLine) {
    NoticeTextNotify n;
    n.set_result(0);
    add(n, 901, {"Ann", "Bob"});
    add(n, 4444, {"lost"});
    add(n, 902, {});
    ad_->ShowScrollAd(&n);
    // The entries of one message are joined into one banner. The unknown id in the middle adds no
    // label and does not stop the entry after it.
    EXPECT_EQ(shown(), (std::vector<std::string>{"Ann", " beat ", "Bob", "100% sure"}));
    bool logged = false;
    for (const std::string& l : logLines) logged = logged || l.find("4444") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(Banners, TwoNoticesPlayOneAfterTheOtherAndTheStripHidesAfterTheSecond) {
    NoticeTextNotify first, second;
    add(first, 902, {});
    add(second, 901, {"Ann", "Bob"});
    ad_->ShowScrollAd(&first);
    ad_->ShowScrollAd(&second);
    // The banner being played stays at the front of the queue until it ends, so both count here
    // while only the first has labels.
    EXPECT_EQ(ad_->scrollAdAniData().queue.size(), 2u);
    EXPECT_EQ(shown(), (std::vector<std::string>{"100% sure"}));
    cocos2d::Node* ad = ad_->scrollAdAniData().ad;
    // With the strip far to the right the text is still on screen: only x -2000 ends it.
    cocos2d::Node* strip = ad_->scrollAdAniData().uiRootAd;
    strip->setPositionX(5000);
    ad->setPositionX(-1999);
    // A step of 0 seconds runs the end check without moving the text, so the positions set by hand
    // are exactly the ones tested.
    ad_->onEnterFrame2(0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"100% sure"}));
    ad->setPositionX(-2000);
    ad_->onEnterFrame2(0);
    // Back at 0, so that the second banner can end by the other rule, its right edge leaving the
    // screen.
    strip->setPositionX(0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Ann", " beat ", "Bob"}));
    EXPECT_TRUE(container()->isVisible());
    // The right edge leaves the screen: the container sits at x 0 of the window.
    const float width = static_cast<float>(ad_->scrollAdAniData().queue.front().width);
    ad->setPositionX(-width);
    ad_->onEnterFrame2(0);
    EXPECT_TRUE(container()->isVisible());
    ad->setPositionX(-width - 1);
    ad_->onEnterFrame2(0);
    EXPECT_FALSE(container()->isVisible());
    EXPECT_TRUE(ad_->scrollAdAniData().queue.empty());
    EXPECT_FALSE(ad_->isScrolling());
    EXPECT_TRUE(ad->getChildren().empty());
}

TEST_F(Banners, TheScrollTimelineCarriesABannerOffTheStripByItself) {
    NoticeTextNotify n;
    add(n, 902, {});
    ad_->ShowScrollAd(&n);
    frames(20, 0.1f);  // from x 960 towards -2100 in 10 s
    EXPECT_TRUE(container()->isVisible());
    EXPECT_LT(ad_->scrollAdAniData().ad->getPositionX(), 960.0f);
    // Brings the total to 10 seconds. The target of -2100 lies beyond the -2000 limit, so the run
    // ends the banner without FinishScrollAd being called.
    frames(80, 0.1f);
    EXPECT_FALSE(container()->isVisible());
}

TEST_F(Banners, HundredsOfEntriesAndEmptyOnesMakeOneBoundedBanner) {
    NoticeTextNotify n;
    // Three labels an entry would make 1500 from these alone. The banner stops at kMaxLabels
    // however long the message is.
    for (int i = 0; i < 500; ++i) add(n, 901, {"Ann", "Bob"});
    for (int i = 0; i < 200; ++i) add(n, 901, {"", ""});
    ad_->ShowScrollAd(&n);
    EXPECT_EQ(shown().size(), BattleScrollAd::kMaxLabels);
    NoticeTextNotify empty;
    ad_->ShowScrollAd(&empty);  // a banner of nothing still plays and ends
    // The long banner is still playing, and the message without entries has queued behind it as a
    // banner of its own.
    EXPECT_EQ(ad_->scrollAdAniData().queue.size(), 2u);
}

}  // namespace
