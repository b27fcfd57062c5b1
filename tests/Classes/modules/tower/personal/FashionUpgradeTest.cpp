// A fashion's activation and star-up (town 193): the name, level, stars and attribute text of
// the star shown with the next star's values, the effect and the pieces' bonuses, the cost of the
// next step, the button's checks in order, the answer's redraw and the close asking the list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../common/PopupServerFixture.h"
#include "ListBagAnswer.pb.h"
#include "SkinCommonAnswer.pb.h"
#include "SkinCommonRequest.pb.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/tower/ui/personal/fashionDress/FashionUpgradeUIMVC.h"

namespace {

using fightNS::FashionData;
using fightNS::FashionUpgradeUIMediator;

// Opens the star-up screen for one fashion and checks its texts, its stars, its button and its
// closing against tables built here. SetUp installs the tables and gives the player enough level,
// gold and silk for each step; tests that need a shortage lower these before they open the screen.
// open() passes in the fashion's state, star, effect value and pieces. Button presses are judged
// by the requests sent and the notice shown, and an answer is delivered by hand to check the
// redraw.
constexpr int kRobe = 58001, kSilk = 3000001, kPiece = 59001;

// The robe: three stars, life 100 and attack 10 at base; star s has quality s + 1, asks 10 s of
// the role, 100 s gold and s silk, and gives life 100 + 10 s and attack 10 + s; its effect
// adds attack. Shown stars: 0, 2, 7, 7.
void robeRows(PopupServer& t, std::vector<std::shared_ptr<void>>& keep) {
    // Each guard is pushed into keep, whose owner thereby decides how long the replaced tables
    // last.
    auto& s = *fightNS::GameConfigData::getInstance();
    tagFashionDressSet robe = tableRow<tagFashionDressSet>(kRobe);
    std::strncpy(robe.name, "Robe", sizeof robe.name - 1);
    // Must match the last star row below; a fashion at this star has no next step.
    robe.maxStar = 3;
    robe.effectId = 700;
    robe.attrCount = 2;
    robe.attrs[0] = {1, 100};
    robe.attrs[1] = {2, 10};
    keep.push_back(std::make_shared<TableRows<tagFashionDressSet>>(s.m_FashionDressSet, std::vector<tagFashionDressSet>{robe}));
    std::vector<tagFashionStarUpSet> stars;
    const int shown[4] = {0, 2, 7, 7};
    // Four rows share the robe's id, one for each star from 0 to 3. Star 2, for example, has
    // quality 3, asks role level 20, 200 gold and 2 silk, and carries the values 120 and 12.
    for (int star = 0; star <= 3; ++star) {
        tagFashionStarUpSet r = tableRow<tagFashionStarUpSet>(kRobe);
        r.star = star;
        r.quality = star + 1;
        r.stars = shown[star];
        r.level = static_cast<uint32_t>(10 * star);
        // The same effect level as the one set on the effect row below.
        r.effectLevel = 1;
        r.attrValues[0] = 100 + 10 * star;
        r.attrValues[1] = 10 + star;
        r.gold = static_cast<uint32_t>(100 * star);
        r.materialId = kSilk;
        r.materialCount = star;
        stars.push_back(r);
    }
    keep.push_back(std::make_shared<TableRows<tagFashionStarUpSet, ResMultiMapTempete>>(s.m_FashionStarUpSet, stars));
    tagFashionEffectSet effect = tableRow<tagFashionEffectSet>(700);
    effect.type = 5;
    effect.level = 1;
    // Type 2 is captioned "ATK" in SetUp, which is why an effect value of 4 reads "ATK +4".
    effect.attrType = 2;
    std::strncpy(effect.desc, "sharp", sizeof effect.desc - 1);
    keep.push_back(std::make_shared<TableRows<tagFashionEffectSet, ResMultiMapTempete>>(
        s.m_FashionEffectSet, std::vector<tagFashionEffectSet>{effect}));
    tagFashionEquipUpgradeSet piece = tableRow<tagFashionEquipUpgradeSet>(kPiece);
    // Only level 2 of the piece has a row, so a piece worn at another level finds no bonus.
    piece.equipLevel = 2;
    piece.attrCount = 1;
    piece.attrs[0] = {3, 7};
    keep.push_back(std::make_shared<TableRows<tagFashionEquipUpgradeSet, ResMultiMapTempete>>(
        s.m_FashionEquipUpgradeSet, std::vector<tagFashionEquipUpgradeSet>{piece}));
    (void)t;
}

tagTipAttribute caption(int id, const char* name) {
    tagTipAttribute r = tableRow<tagTipAttribute>(id);
    std::strncpy(r.name, name, sizeof r.name - 1);
    return r;
}

class FashionUpgrade : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        if (HasFatalFailure()) return;
        robeRows(*this, rows_);
        auto& t = *fightNS::GameConfigData::getInstance();
        setRows(t.m_TipAttribute, {caption(1, "HP"), caption(2, "ATK"), caption(3, "DEF")});
        setRows(t.m_Chinese, {textRow(18, "short of gold"), textRow(385, "top star"), textRow(517, "no silk"),
                              textRow(660, "Activate"), textRow(731, "Attributes"), textRow(732, "Effect"),
                              textRow(733, "Pieces")});
        // stars() looks up a star frame by name, so the sheet has to be in the cache before a test
        // compares sprites.
        cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/CityPic.plist");
        // Level 30 and 1000 gold cover the dearest step, star 3, which asks 30 and 300. A test
        // that wants a refusal must lower them itself.
        setAttr(fightNS::ATTR_LEVEL, 30);
        setAttr(fightNS::ATTR_GOLD, 1000);
        // The worn skin decides the state after an answer, so it starts as none.
        setAttr(fightNS::ATTR_SKIN, 0);
        silk(5);
    }
    void TearDown() override {
        fightNS::GameServerData::getInstance()->getBagItems()->ClearSkinItem();
        PopupServer::TearDown();
    }
    // Delivers the skin bag's list, type 14, with one stack of silk. The press tests call it again
    // to put their own count in place of the 5 from SetUp.
    static void silk(uint32_t count) {
        ListBagAnswer a;
        a.set_result(0);
        a.set_bagtype(14);
        a.set_validitembagnum(10);
        BagItemProp* p = a.add_item();
        p->set_pos(0);
        p->set_id(kSilk);
        p->set_num(count);
        ServerTool::getInstance()->sendMsg(27, &a);
    }
    // The state is 2 for a fashion not yet owned; the tests use 0 for one that is owned. The
    // caller must assert on the result, since the helpers below use up_ unchecked.
    FashionUpgradeUIMediator* open(int state, int star, int effectValue = 0, std::vector<fightNS::EquipData> pieces = {}) {
        auto* p = dynamic_cast<FashionUpgradeUIMediator*>(townScreens()->getMediator(193, true));
        EXPECT_NE(p, nullptr);
        if (p == nullptr) return nullptr;
        p->registerTarget(parent_);
        FashionData f;
        f.fashionId = kRobe;
        f.state = state;
        f.star = star;
        f.effectValue = effectValue;
        f.pieces = pieces;
        p->setData(f);
        up_ = p;
        return p;
    }
    std::string on(const char* name) { return labelText(up_->node(name)); }
    std::string lines() {
        std::string out;
        for (cocos2d::Node* n : up_->attrContainer()->getChildren()) out += labelText(n) + "|";
        return out;
    }
    // Reads the node's own visible flag; a hidden parent does not make this false.
    bool shown(const char* name) {
        cocos2d::Node* n = up_->node(name);
        return n != nullptr && n->isVisible();
    }
    // Writes one character for each of the five sprites: "-" for hidden or missing, "Y" for the
    // yellow frame, "g" for another frame.
    std::string stars() {
        cocos2d::SpriteFrame* yellow = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("BigYellowStars.png");
        std::string out;
        for (int k = 1; k <= 5; ++k) {
            auto* s = dynamic_cast<cocos2d::Sprite*>(up_->node(("star" + std::to_string(k)).c_str()));
            out += s == nullptr || !s->isVisible() ? "-" : (s->isFrameDisplayed(yellow) ? "Y" : "g");
        }
        return out;
    }
    // The base is named in the call because this press() hides the base's function of the same
    // name.
    void press() { PopupServer::press(up_->getView(), "onShengxingClick"); }

    FashionUpgradeUIMediator* up_ = nullptr;
};

TEST_F(FashionUpgrade, AFashionNotOwnedShowsItsActivationAgainstStarOne) {
    ASSERT_NE(open(2, 0), nullptr);
    EXPECT_EQ(on("name"), "Robe");
    EXPECT_EQ(on("ach"), "Activate");
    EXPECT_EQ(on("lv"), "0");
    // Star 0: no next-star values, no effect value line.
    EXPECT_EQ(lines(), "Attributes|HP|+100|ATK|+10|Effect|sharp|");
    EXPECT_TRUE(shown("upgradeNode"));
    // Activation is priced by star 1's row: 100 gold and 1 silk, of which the bag holds 5.
    EXPECT_EQ(on("goldNum"), "100");
    EXPECT_EQ(on("num1"), "5/1");
}

TEST_F(FashionUpgrade, AnOwnedStarShowsTheNextStarsValuesTheEffectAndThePieces) {
    ASSERT_NE(open(0, 1, 4, {{kPiece, 2}, {kPiece, 9}}), nullptr);
    // The current values are the fashion's own 100 and 10, not star 1's 110 and 11; the next ones
    // are star 2's 120 and 12. The piece at level 9 has no row and adds no line.
    EXPECT_EQ(lines(), "Attributes|HP|+100|+120|ATK|+10|+12|Effect|ATK +4|sharp|Pieces|DEF|+7|");
    EXPECT_EQ(on("goldNum"), "200");
    EXPECT_EQ(on("num1"), "5/2");
}

TEST_F(FashionUpgrade, TheStarsShowYellowBeyondFive) {
    struct Case {
        int star;
        const char* stars;
    };
    // Star 1 shows 2 stars, so two plain ones and three hidden. Star 2 shows 7, which is 5 + 2:
    // all five are visible and the first two turn yellow.
    for (const Case& c : {Case{1, "gg---"}, Case{2, "YYggg"}}) {
        ASSERT_NE(open(0, c.star), nullptr);
        EXPECT_EQ(stars(), c.stars) << c.star;
        // Released so that the next round opens a new screen and does not read the stars of the
        // one before.
        townScreens()->releaseAll();
    }
}

TEST_F(FashionUpgrade, AtTheTopStarTheCostHidesAndTheButtonSaysSo) {
    // Star 3 equals maxStar, so gold and silk play no part and the press must end in the notice.
    ASSERT_NE(open(0, 3), nullptr);
    EXPECT_FALSE(shown("upgradeNode"));
    press();
    flushed();
    EXPECT_EQ(noticeText(), "top star");
    EXPECT_EQ(sentCount(808), 0u);
}

// In sent, 806 is the activation, 808 the star-up and 0 stands for no request.
struct PressCase {
    const char* name;
    int state, star, gold, silk;
    const char* notice;
    bool goldPrompt;
    uint16_t sent;
};

class FashionUpgradePresses : public FashionUpgrade, public ::testing::WithParamInterface<PressCase> {};

TEST_P(FashionUpgradePresses, GoldThenMaterialThenTheRequest) {
    const PressCase& c = GetParam();
    // Gold and silk replace the amounts from SetUp and are set before the screen opens.
    setAttr(fightNS::ATTR_GOLD, c.gold);
    silk(static_cast<uint32_t>(c.silk));
    ASSERT_NE(open(c.state, c.star), nullptr);
    press();
    flushed();
    EXPECT_EQ(noticeText(), c.notice);
    EXPECT_EQ(townScreens()->getMediator(fightNS::GoldRechargeMediator::kTownScreen, false) != nullptr, c.goldPrompt);
    EXPECT_EQ(sentCount(806), c.sent == 806 ? 1u : 0u);
    EXPECT_EQ(sentCount(808), c.sent == 808 ? 1u : 0u);
    if (c.sent != 0) {
        EXPECT_EQ(sentAt<SkinCommonRequest>(c.sent, 0).skinid(), static_cast<uint32_t>(kRobe));
    }
}

// An activation or a star spends silk and gold: a second press before the answer sends nothing.
TEST_P(FashionUpgradePresses, ASecondPressBeforeTheAnswerSendsNothing) {
    const PressCase& c = GetParam();
    setAttr(fightNS::ATTR_GOLD, c.gold);
    silk(static_cast<uint32_t>(c.silk));
    ASSERT_NE(open(c.state, c.star), nullptr);
    // The answer is held back so that the second press surely meets a pending request; an answer
    // in between would allow a new step.
    if (c.sent != 0) server_.holdings().setMode(c.sent, AnswerMode::Withhold);
    press();
    press();
    flushed();
    // Both numbers are added up, so a second press is caught whichever request it sends.
    EXPECT_EQ(sentCount(806) + sentCount(808), c.sent != 0 ? 1u : 0u);
}

// Star 2 asks 200 gold and 2 silk. The first case lacks both, yet only the gold prompt is
// expected, which fixes the order of the checks. The cases with exactly 200 gold and 2 silk, or
// 100 and 1 for activation, show that the exact amount is enough.
INSTANTIATE_TEST_SUITE_P(Orders, FashionUpgradePresses,
                         ::testing::Values(PressCase{"ShortOfGold", 0, 1, 199, 0, "", true, 0},
                                           PressCase{"ShortOfSilk", 0, 1, 200, 1, "no silk", false, 0},
                                           PressCase{"Raised", 0, 1, 200, 2, "", false, 808},
                                           PressCase{"Activated", 2, 0, 100, 1, "", false, 806}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FashionUpgrade, AnAnswerRedrawsAtTheNewStarAndStaysOpen) {
    // The fashion is opened with state 0; because the player wears this skin, the answer must turn
    // it into state 1.
    setAttr(fightNS::ATTR_SKIN, kRobe);
    ASSERT_NE(open(0, 1, 0, {{kPiece, 0}}), nullptr);
    SkinCommonAnswer a;
    a.set_result(0);
    ProtoSkinData* d = a.mutable_data();
    d->set_skinid(kRobe);
    d->set_starlevel(2);
    // The level goes to the piece at the same place in the list, so the only piece moves from 0 to
    // 2.
    d->add_equiplevel(2);
    d->set_effect1(3);
    d->set_fc(99);
    ServerTool::getInstance()->sendMsg(809, &a);
    EXPECT_EQ(up_->fashion().star, 2);
    EXPECT_EQ(up_->fashion().state, 1);
    EXPECT_EQ(up_->fashion().pieces.at(0).pieceLevel, 2);
    // Star 2 asks role level 20, while the gold below is already the price of star 3.
    EXPECT_EQ(on("lv"), "20");
    EXPECT_EQ(on("goldNum"), "300");
    EXPECT_NE(townScreens()->getMediator(193, false), nullptr);
}

TEST_F(FashionUpgrade, ClosingAsksTheWardrobeListAndReleases) {
    ASSERT_NE(open(0, 1), nullptr);
    cocos2d::Node* close = up_->node("close");
    ASSERT_NE(close, nullptr);
    const cocos2d::Vec2 at = close->getParent()->convertToWorldSpace(close->getPosition());
    tap(at.x, at.y);
    flushed();
    // The wardrobe behind this screen gets its new state from this list, so closing must ask for
    // it exactly once.
    EXPECT_EQ(sentCount(804), 1u);
    // Passing false keeps the check from creating the screen again.
    EXPECT_EQ(townScreens()->getMediator(193, false), nullptr);
}

}  // namespace
