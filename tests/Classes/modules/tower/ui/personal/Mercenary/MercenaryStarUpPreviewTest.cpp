// The star-up preview (town 92) from its layout in the sample data: filled on 1231 with the
// record, a henchman at the maximum star closing it at once, stars now and one higher, the
// record's life, attack and defence at both stars, the chip ratio's three branches, the chip
// button (a drag ending off it opens nothing) and the touch outside that closes it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../../MercenaryEx/HenchmanServerFixture.h"
#include "MaChaiUpgradeRequest.pb.h"
#include "comm/TMessage.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChipSource.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryStarUpPreviewMediator.h"
#include "support/HolderRows.h"

namespace {

using fightNS::MercenaryStarUpPreviewMediator;

// Serves one henchman and his chips through the fixture's server, adjusts the star on the client's
// record and hands that record to the preview with message 1231. The table rows are chosen so that
// every expected value can be worked out by hand. Since the preview can close itself while being
// filled, open returns what the manager holds afterwards. The later tests press its buttons and
// check which messages, requests and screens follow.
fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

constexpr int kA = 101001;

// In each triple the second number is the base value and the third the growth per level; the first
// is the attribute's number, 1 for life, 2 for attack and 3 for defence.
tagMachaiExSet threeAttributes() {
    tagMachaiExSet r = henchman(kA, 1, "Aka");
    r.maxStar = 10;
    r.attrCount = 3;
    r.attrs[0] = {1.0f, 100.0f, 10.0f};
    r.attrs[1] = {2.0f, 50.0f, 5.0f};
    r.attrs[2] = {3.0f, 20.0f, 2.5f};
    return r;
}
// The base factor is the star plus one, so each star gives different values: star 9 multiplies the
// base by 10 and star 10 by 11. The growth factor stays 1 to keep the level's share the same at
// every star.
tagMachaiStarUpExSet factorStar(int s) {
    tagMachaiStarUpExSet r = star(s);
    r.chips = 50;
    r.baseFactor = 1.0f + static_cast<float>(s);
    r.growthFactor = 1.0f;
    r.maxLevel = 100;
    return r;
}
// Eleven rows, because star 0 needs one as well as the maximum star 10.
std::vector<tagMachaiStarUpExSet> elevenStars() {
    std::vector<tagMachaiStarUpExSet> rows;
    for (int s = 0; s <= 10; ++s) rows.push_back(factorStar(s));
    return rows;
}
tagAvatarResSet avatar(int id) {
    tagAvatarResSet r = tableRow<tagAvatarResSet>(id);
    std::strncpy(r.icon, "merc_chip.png", sizeof(r.icon) - 1);
    return r;
}
std::string twoPlaces(float v) {
    char t[32];
    std::snprintf(t, sizeof(t), "%.2f", static_cast<double>(v));
    return t;
}

class PreviewTest : public HenchmanServerTest {
protected:
    void TearDown() override {
        // The chip sources go first, since they may be attached to the preview's own view.
        townScreens()->releaseMediator(84);
        townScreens()->releaseMediator(92);
        HenchmanServerTest::TearDown();
    }
    // The chips are served before the henchman, under item 78001 for this id. Where the record's
    // star differs from the wanted one it is set by hand, together with the 50 chips the next star
    // needs. Gives null if the record did not arrive.
    MercenaryInfoEx* served(int starLevel, int have) {
        serveChips(78000 + kA % 100, have);  // the henchman row's chip item
        serve({{kA, 4, 0, 0, 10}});
        MercenaryInfoEx* r = record(kA, 4);
        if (r != nullptr && r->star_lv != starLevel) {
            r->star_lv = starLevel;
            r->needChip = 50;
        }
        return r;
    }
    // As an opener does it: registered, shown, then 1231 with the record.
    MercenaryStarUpPreviewMediator* open(MercenaryInfoEx* r) {
        auto* p = dynamic_cast<MercenaryStarUpPreviewMediator*>(townScreens()->getMediator(92, true));
        if (p == nullptr) return nullptr;
        p->registerTarget(parent_);
        p->setVisible(true);
        TMessage::getInstance()->sendMsg(1231, r);
        frames(12);
        // The first pointer is not returned, because the message may have closed the preview; the
        // new lookup gives null in that case.
        return dynamic_cast<MercenaryStarUpPreviewMediator*>(townScreens()->getMediator(92, false));
    }
    static std::string text(MercenaryStarUpPreviewMediator* p, const std::string& name) { return labelText(p->node(name)); }
    // A missing node counts as not shown. Only the node's own flag is read, not whether a parent
    // is hidden.
    static bool shown(MercenaryStarUpPreviewMediator* p, const std::string& name) {
        return p->node(name) != nullptr && p->node(name)->isVisible();
    }

    HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> henchmen_{store().m_MachaiExSet, {threeAttributes()}};
    HolderRows<ResMapTempete<tagMachaiStarUpExSet>, tagMachaiStarUpExSet> stars_{store().m_MachaiStarUpExSet, elevenStars()};
    HolderRows<ResMapTempete<tagMachaiExpExSet>, tagMachaiExpExSet> exp_{store().m_MachaiExpExSet, expRows()};
    HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet> avatars_{store().m_AvatarResSet, {avatar(999999)}};
};

}  // namespace

// The row's maxStar is 10, so there is no higher star to preview and the manager must hold no
// preview once open returns.
TEST_F(PreviewTest, AHenchmanAtTheMaximumStarClosesItAtOnce) {
    EXPECT_EQ(open(served(10, 0)), nullptr);
}

TEST_F(PreviewTest, ShowsTheStarsAndTheRecordsOwnValuesNowAndOneStarHigher) {
    MercenaryInfoEx* r = served(9, 30);
    ASSERT_NE(r, nullptr);
    MercenaryStarUpPreviewMediator* p = open(r);
    ASSERT_NE(p, nullptr);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(shown(p, "stars1_" + std::to_string(k)), k <= 9) << k;
        EXPECT_TRUE(shown(p, "stars2_" + std::to_string(k))) << k;
    }
    // Level 3, star 10 (next): base x 11 + 3 x growth.
    EXPECT_EQ(text(p, "life2"), "1130.00");
    EXPECT_EQ(text(p, "fight2"), "565.00");
    EXPECT_EQ(text(p, "defense2"), "227.50");
    // The values of the current star must be the record's own, so they are read from it and not
    // worked out from the rows. Its attrs are indexed by attribute number, which makes defence 3.
    EXPECT_EQ(text(p, "life1"), twoPlaces(r->attrs[1]));
    EXPECT_EQ(text(p, "defense1"), twoPlaces(r->attrs[3]));
    EXPECT_FALSE(shown(p, "close"));
}

struct RatioCase {
    const char* name;
    int have;
    float scale;
    bool light;
};
class PreviewChips : public PreviewTest, public ::testing::WithParamInterface<RatioCase> {};

// The bar's scale is chips held over chips needed: 30 of 50 gives 0.6. The light shows only for a
// partly filled bar and is off at both ends, at 0 and at 50.
TEST_P(PreviewChips, TheBarFollowsTheChipRatio) {
    const RatioCase& c = GetParam();
    MercenaryStarUpPreviewMediator* p = open(served(2, c.have));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(text(p, "exp2"), std::to_string(c.have) + "/50");
    EXPECT_FLOAT_EQ(p->node("exp_green1")->getScaleX(), c.scale);
    EXPECT_EQ(shown(p, "light1"), c.light);
}

INSTANTIATE_TEST_SUITE_P(Ratios, PreviewChips,
                         ::testing::Values(RatioCase{"none", 0, 0.0f, false}, RatioCase{"part", 30, 0.6f, true},
                                           RatioCase{"all", 50, 1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreviewTest, TheChipButtonOpensTheSourcesButADragOffItDoesNot) {
    MercenaryStarUpPreviewMediator* p = open(served(2, 30));
    ASSERT_NE(p, nullptr);
    int heard = 0;
    struct Hear {
        int* count;
        void on(TEvent*) { ++*count; }
    } hear{&heard};
    TEventHandle<Hear> handle(&hear, &Hear::on);
    TMessage::getInstance()->listenMsg(1206, handle);
    const cocos2d::Vec2 chip = centreOf(p->node("chipRect"));
    began(chip.x, chip.y);
    // The touch begins on the button but ends elsewhere, so it must neither count as a click nor,
    // being inside the frame, close the preview.
    ended(480, 320);  // inside the frame, off the button
    EXPECT_EQ(heard, 0);
    tap(chip.x, chip.y);
    // The handle points at a local of this test, so it is removed before the test can return.
    TMessage::getInstance()->removeMsg(1206, handle);
    EXPECT_EQ(heard, 1);
    CMediator* sources = townScreens()->getMediator(84, false);
    ASSERT_NE(sources, nullptr);
    // The sources are placed on the preview's view, so the preview has to stay open beneath them.
    EXPECT_EQ(sources->getTarget(), p->getView());
    EXPECT_NE(townScreens()->getMediator(92, false), nullptr);
}

TEST_F(PreviewTest, ATouchOutsideTheFrameClosesIt) {
    ASSERT_NE(open(served(2, 30)), nullptr);
    // The preview must be gone as soon as the tap returns, before further frames run.
    tap(20, 20);
    EXPECT_EQ(townScreens()->getMediator(92, false), nullptr);
    frames(12);
}

namespace {

// With 49 of the 50 chips the button must send nothing. With 60 it sends a single request, and the
// answer raises the star, causes one redraw message and closes the preview.
TEST_F(PreviewTest, TheStarUpButtonRaisesTheStarOnceAndClosesThePreview) {
    MercenaryInfoEx* few = served(2, 49);
    MercenaryStarUpPreviewMediator* p = open(few);
    ASSERT_NE(p, nullptr);
    press(p->getView(), "onUpClick");
    flushed();
    EXPECT_EQ(sentCount(159), 0u) << "too few chips";
    // The refused press leaves the preview open, so it is released here to let the second half
    // start with a new one.
    townScreens()->releaseMediator(92);

    MercenaryInfoEx* r = served(2, 60);
    p = open(r);
    ASSERT_NE(p, nullptr);
    int redraws = 0;
    struct Hear {
        int* count;
        void on(TEvent*) { ++*count; }
    } hear{&redraws};
    TEventHandle<Hear> handle(&hear, &Hear::on);
    TMessage::getInstance()->listenMsg(2005, handle);
    press(p->getView(), "onUpClick");
    // The second press comes before any answer can be handled, so the preview itself must hold it
    // back.
    press(p->getView(), "onUpClick");
    flushed();
    ASSERT_EQ(sentCount(159), 1u) << "a double tap before the answer";
    const MaChaiUpgradeRequest sent = sentAt<MaChaiUpgradeRequest>(159, 0);
    EXPECT_EQ(sent.id(), static_cast<uint32_t>(kA));
    EXPECT_EQ(sent.propid(), 0u);
    EXPECT_EQ(sent.pos(), 4u);
    waitHeard(160, 1);
    TMessage::getInstance()->removeMsg(2005, handle);
    // The pointer taken before the request is read again, so the answer has to change that record
    // in place.
    EXPECT_EQ(r->star_lv, 3);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(townScreens()->getMediator(92, false), nullptr);
}

}  // namespace
