// The boss damage ranking's fill from a final ranking answer, case by case: which lines show,
// the shares of the boss's HP, the job icons, the reward names and the titles by boss kind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BossRaidRankAnswer.pb.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/tower/ui/ChallengeBoss/WorldBossRankList.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::WorldBossRankListMediator;

// Set as the player's id in SetUp. An own line with another id, such as 9100, must stay hidden.
constexpr uint64_t kOwnId = 8001;

// One ranking line as the server sends it. Ranks count from zero, and gift is the id of an item
// row, 0 for no item.
struct Line {
    uint64_t id;
    uint32_t rank;
    const char* name;
    uint32_t lv, job, hurt, reward, gift;
};

// Writes into a message that the answer owns, so the pointer needs no freeing.
void fill(BossRankData* d, const Line& l) {
    d->set_id(l.id);
    d->set_rank(l.rank);
    d->set_name(l.name);
    d->set_lv(l.lv);
    d->set_job(l.job);
    d->set_hurt(l.hurt);
    d->set_reward(l.reward);
    d->set_gift(l.gift);
}

// The row starts zeroed and the copy stops one byte short of the field, so a value that is too
// long is cut but still terminated.
tagChinese chinese(int id, const char* value) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, value, sizeof(r.text) - 1);
    return r;
}

tagItemAttrSet item(int id, const char* name) {
    tagItemAttrSet r = tableRow<tagItemAttrSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    return r;
}

// One answer and what the screen must show for it. The own line's expected texts and frame are
// read only when ownShown is true, so the unranked case can leave them empty or null.
struct RankCase {
    const char* name;
    int bossKind;
    uint32_t bossHp;
    Line own, lastHit;
    int entries;  // ranked lines 1..entries, the first with a named reward item
    // expected
    bool ownShown;
    // The own rank plus one: rank 0 reads "1", rank 9 reads "10".
    const char* ownRank;
    const char* ownShare;
    // Chosen by job: in the cases below 2 gives TurvikVoca.png, 4 gives shuangjianVoca.png, and
    // both 1 and 7 give BelkorVoca.png.
    const char* ownFrame;  // the job icon's frame, or null when the layout's stays
    // The name of the gift's item row: 70010 reads "Potion", and gift 0 reads "-".
    const char* ownPackage;
    bool lastShown;
    // The layout has eight line slots, so ten entries show eight lines and three entries show
    // three.
    int linesShown;
    // Kind 1 takes text row 620 and kind 2 row 621, with rows 622 and 623 for the subtitle. Kind 3
    // changes neither label, so the layout's own texts are expected.
    const char* title;
    const char* subtitle;
};

class RankFill : public ScreenTest, public ::testing::WithParamInterface<RankCase> {
protected:
    // The player's id and the boss kind live in a singleton that outlasts the test, so the kind is
    // saved here and put back in TearDown.
    void SetUp() override {
        ScreenTest::SetUp();
        fightNS::GameServerData::getInstance()->getPlayerMyself()->setId(kOwnId);
        savedKind_ = fightNS::GameServerData::getInstance()->bossKind;
    }
    // The screen goes before the base fixture is torn down. Deleting null is harmless, so this
    // also holds for a test that ends before making its screen.
    void TearDown() override {
        delete screen_;
        screen_ = nullptr;
        fightNS::GameServerData::getInstance()->getPlayerMyself()->setId(0);
        fightNS::GameServerData::getInstance()->bossKind = savedKind_;
        ScreenTest::TearDown();
    }
    std::string text(const char* name) {
        auto* label = dynamic_cast<cocos2d::Label*>(screen_->node(name));
        return label ? label->getString() : "<none>";
    }
    // Frames of one sheet share a texture, so the origin inside it is compared as well. A frame
    // name absent from the cache gives false rather than a match. The size is not compared.
    bool showsFrame(const char* name, const char* frameName) {
        auto* sprite = dynamic_cast<cocos2d::Sprite*>(screen_->node(name));
        cocos2d::SpriteFrame* want = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        return sprite && want && sprite->getSpriteFrame() && sprite->getSpriteFrame()->getTexture() == want->getTexture() &&
               sprite->getSpriteFrame()->getRect().origin.x == want->getRect().origin.x &&
               sprite->getSpriteFrame()->getRect().origin.y == want->getRect().origin.y;
    }

    // Owned by the fixture: a test creates it with new and TearDown deletes it.
    WorldBossRankListMediator* screen_ = nullptr;
    int savedKind_ = 0;
    TableRows<tagChinese> texts_{fightNS::GameConfigData::getInstance()->m_Chinese,
                                 {chinese(620, "World boss"), chinese(621, "Summoned boss"), chinese(622, "Damage dealt"),
                                  chinese(623, "Damage to the summoned")}};
    TableRows<tagItemAttrSet> items_{fightNS::GameConfigData::getInstance()->m_ItemAttrSet, {item(70010, "Potion")}};
};

TEST_P(RankFill, ShowsTheLinesOfTheAnswer) {
    const RankCase& c = GetParam();
    fightNS::GameServerData::getInstance()->bossKind = c.bossKind;
    BossRaidRankAnswer answer;
    answer.set_result(0);
    answer.set_id(1);
    answer.set_type(static_cast<uint32_t>(c.bossKind));
    answer.set_bosshp(c.bossHp);
    fill(answer.mutable_myrank(), c.own);
    fill(answer.mutable_lastattack(), c.lastHit);
    // Entry i gets id 9000 + i and the zero-based rank i; only the first carries the gift 70010,
    // which is why package1 alone is checked for a name.
    for (int i = 0; i < c.entries; ++i)
        fill(answer.add_data(), {9000u + i, static_cast<uint32_t>(i), "Fighter", 20, 1, 100, 50, i == 0 ? 70010u : 0u});
    screen_ = new WorldBossRankListMediator();
    // The answer is handed over directly, without a server, and stays alive on the stack for the
    // rest of the test.
    screen_->initedWhenFinished(scene_, &answer);
    ASSERT_NE(screen_->getView(), nullptr);
    EXPECT_TRUE(screen_->isVisiable());
    EXPECT_EQ(text("title"), c.title);
    EXPECT_EQ(text("label7"), c.subtitle);
    // The own line's job icon is vocation10 and the last hit's is vocation12, outside the
    // vocation1 to vocation8 of the ranked lines, so the three groups are checked independently.
    for (const char* n : {"my_rank", "my_name1", "my_lv1", "vocation10", "my_damage1", "my_rate1", "my_gold1", "my_package1"})
        EXPECT_EQ(screen_->node(n)->isVisible(), c.ownShown) << n;
    if (c.ownShown) {
        EXPECT_EQ(text("my_rank"), c.ownRank);
        EXPECT_EQ(text("my_rate1"), c.ownShare);
        EXPECT_EQ(text("my_package1"), c.ownPackage);
        EXPECT_TRUE(showsFrame("vocation10", c.ownFrame)) << c.ownFrame;
    }
    // The last hit depends on its own data alone: it shows with no ranked lines at all, and an
    // all-zero one hides the whole group.
    for (const char* n : {"last_rank", "last_name1", "last__rate1", "last_package1", "vocation12"})
        EXPECT_EQ(screen_->node(n)->isVisible(), c.lastShown) << n;
    // Runs over all eight slots, not just the filled ones, so a slot that should be empty but
    // still shows the layout's placeholder fails.
    for (int k = 1; k <= 8; ++k) {
        const bool shown = k <= c.linesShown;
        for (const char* format : {"ranking%d", "name%d", "lv%d", "vocation%d", "damage%d", "damage_rate%d", "gold%d", "package%d"}) {
            char name[24];
            std::snprintf(name, sizeof(name), format, k);
            EXPECT_EQ(screen_->node(name)->isVisible(), shown) << name;
        }
    }
    if (c.linesShown >= 1) {
        EXPECT_EQ(text("name1"), "Fighter");
        EXPECT_EQ(text("package1"), "Potion");
        EXPECT_EQ(text("ranking1"), "0") << "the layout's own rank label";
    }
}

// Shares by hand: 1234 / 10000 = 12.34 %; 1 / 3 = 33.33 %; 100 of 0 reads 0.00 %.
INSTANTIATE_TEST_SUITE_P(Answers, RankFill, ::testing::Values(
    RankCase{"ownFirstWithThreeLines", 1, 10000, {kOwnId, 0, "Me", 30, 2, 1234, 500, 70010}, {9002, 4, "Last", 28, 3, 7, 0, 0},
             3, true, "1", "12.34%", "TurvikVoca.png", "Potion", true, 3, "World boss", "Damage dealt"},
    RankCase{"tenLinesShowEight", 2, 3, {kOwnId, 9, "Me", 30, 4, 1, 0, 0}, {0, 0, "", 0, 0, 0, 0, 0},
             10, true, "10", "33.33%", "shuangjianVoca.png", "-", false, 8, "Summoned boss", "Damage to the summoned"},
    RankCase{"notRankedHidesTheOwnLine", 1, 10000, {9100, 0, "Other", 30, 1, 1234, 500, 0}, {9002, 4, "Last", 28, 3, 7, 0, 0},
             0, false, "", "", nullptr, "", true, 0, "World boss", "Damage dealt"},
    RankCase{"noBossHpReadsZero", 1, 0, {kOwnId, 2, "Me", 30, 7, 100, 0, 0}, {0, 0, "", 0, 0, 0, 0, 0},
             1, true, "3", "0.00%", "BelkorVoca.png", "-", false, 1, "World boss", "Damage dealt"},
    RankCase{"otherKindKeepsTheTitle", 3, 100, {kOwnId, 0, "Me", 30, 1, 50, 0, 0}, {0, 0, "", 0, 0, 0, 0, 0},
             0, true, "1", "50.00%", "BelkorVoca.png", "-", false, 0, "排行", "对首领的伤害"}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs once, outside the parameter list, so GetParam must not be called here.
TEST_F(RankFill, IsDrawnWithItsBackgroundAndItsLeaveButton) {
    BossRaidRankAnswer answer;
    answer.set_result(0);
    answer.set_id(1);
    answer.set_type(1);
    answer.set_bosshp(100);
    fill(answer.mutable_myrank(), {kOwnId, 0, "Me", 30, 2, 50, 0, 0});
    fill(answer.mutable_lastattack(), {0, 0, "", 0, 0, 0, 0, 0});
    screen_ = new WorldBossRankListMediator();
    screen_->initedWhenFinished(scene_, &answer);
    // Without a rendered picture the pixel checks are skipped and the test passes on having built
    // the screen.
    if (!render()) return;
    savePicture("boss_rank_list");
    EXPECT_TRUE(near(pixel(150, 540), 40, 24, 60));  // the background (720 x 480 around the centre)
    // The button spans y 26 to 74 (50 plus or minus 24), so the sample at 70 falls just inside its
    // edge.
    EXPECT_TRUE(near(pixel(480, 70), 200, 120, 40));  // the leave button (48 high around y 50)
    // The position is taken from the node itself, so moving the icon in the layout does not break
    // this check.
    const cocos2d::Vec2 icon = centreOf(screen_->node("vocation10"));
    EXPECT_TRUE(near(pixel(static_cast<int>(icon.x), static_cast<int>(icon.y)), 102, 2, 2));  // job 2's icon
}

}  // namespace
