// The wardrobe (town 8): the first ten fashions of the table, the list answer merged by the
// worn skin, the cells' marks and stars, the capacity of base and star values, the selection's
// button, pieces and attribute text, and what its buttons and touches send or open.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "ListBagAnswer.pb.h"
#include "SkinCommonRequest.pb.h"
#include "SkinInitAnswer.pb.h"
#include "WingFixture.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "modules/tower/ui/personal/fashionDress/FashionDressUIMVC.h"
#include "modules/tower/ui/personal/fashionDress/FashionTipsMVC.h"
#include "modules/tower/ui/personal/fashionDress/FashionUpgradeUIMVC.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"

namespace {

using fightNS::FashionDressUIMediator;
using fightNS::FashionNode;

// The robe, gown and cape are fashions, the hood and boots are pieces of the robe, and silk is the
// material that stars and piece levels cost.
constexpr int kRobe = 58001, kGown = 58002, kCape = 58003, kSilk = 3000001, kHood = 59001, kBoots = 59002;

// Builds one fashion row. The attribute list sets attrCount, while the pieces carry no count: an
// id of 0 marks an empty place. Neither loop checks a bound, so both lists must fit the row's
// arrays.
tagFashionDressSet dress(int id, const char* name, std::vector<tagAttrEntry> attrs, std::vector<int32_t> pieces) {
    tagFashionDressSet r = tableRow<tagFashionDressSet>(id);
    std::strncpy(r.name, name, sizeof r.name - 1);
    r.maxStar = 8;
    r.maxEquipLevel = 3;
    r.effectId = 700;
    r.attrCount = static_cast<int32_t>(attrs.size());
    for (size_t i = 0; i < attrs.size(); ++i) r.attrs[i] = attrs[i];
    for (size_t i = 0; i < pieces.size(); ++i) r.pieceIds[i] = pieces[i];
    return r;
}

// Star s of a fashion: quality s + 1, level 1, `gold` and one silk; values 100 + 10 s and 10 + s.
tagFashionStarUpSet star(int id, int s, uint32_t gold) {
    tagFashionStarUpSet r = tableRow<tagFashionStarUpSet>(id);
    r.star = s;
    r.quality = s + 1;
    r.level = 1;
    r.effectLevel = 1;
    // These values have no attribute types of their own; they belong to the fashion's attribute
    // pairs by position. Star 2 gives 120 to the first pair and 12 to the second.
    r.attrValues[0] = 100 + 10 * s;
    r.attrValues[1] = 10 + s;
    r.gold = gold;
    r.materialId = kSilk;
    r.materialCount = 1;
    return r;
}

// One level of a piece, with defence (type 3) as its single attribute. The `level` argument is the
// piece's own level; r.level stays 1 for all rows. The price of 100 gold and one silk is what the
// tests with little gold rely on.
tagFashionEquipUpgradeSet piece(int id, int level, int defence) {
    tagFashionEquipUpgradeSet r = tableRow<tagFashionEquipUpgradeSet>(id);
    r.equipLevel = level;
    r.level = 1;
    r.quality = 2;
    r.gold = 100;
    r.materialId = kSilk;
    r.materialCount = 1;
    r.attrCount = 1;
    r.attrs[0] = {3, defence};
    return r;
}

// Local 342 as it comes.
struct DressNews {
    // The handle is a member, so it is already built when this body runs. The destructor must take
    // it off again, or the message centre would keep calling a dead object.
    DressNews() { TMessage::getInstance()->listenMsg(342, handle); }
    ~DressNews() { TMessage::getInstance()->removeMsg(342, handle); }
    void onNews(TEvent*) { ++count; }
    int count = 0;
    TEventHandle<DressNews> handle{this, &DressNews::onNews};
};

// Fixture for the wardrobe tests. SetUp fills the tables and the player's values, open() creates
// the screen and remembers it in w_, and list() and silk() deliver answers as the server would.
// The reading helpers go through w_, so they need an open() first, and a new one after releaseAll.
class Wardrobe : public PopupServer {
protected:
    // The robe (life and attack, a hood and boots around an empty piece id), the gown (life only,
    // no pieces), the cape (no rows of its stars beyond an unaffordable activation).
    void SetUp() override {
        PopupServer::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before the tables are touched.
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        dresses({dress(kRobe, "Robe", {{1, 100}, {2, 10}}, {kHood, 0, kBoots}), dress(kGown, "Gown", {{1, 40}}, {}),
                 dress(kCape, "Cape", {{2, 5}}, {})});
        std::vector<tagFashionStarUpSet> stars;
        // Nine rows, 0 to 8, match the maxStar of 8. The gown and the cape have just their star 0
        // row, which holds the price of activating them: 100 gold is within the 1000 set below,
        // 99999 is not.
        for (int s = 0; s <= 8; ++s) stars.push_back(star(kRobe, s, 100));
        stars.push_back(star(kGown, 0, 100));
        stars.push_back(star(kCape, 0, 99999));
        setMultiRows(t.m_FashionStarUpSet, stars);
        tagFashionEffectSet effect = tableRow<tagFashionEffectSet>(700);
        effect.type = 5;
        effect.level = 1;
        effect.attrType = 2;
        std::strncpy(effect.desc, "sharp", sizeof effect.desc - 1);
        setMultiRows(t.m_FashionEffectSet, std::vector<tagFashionEffectSet>{effect});
        // The hood has levels 2 and 3 and the boots 0 and 1, that is the level list() reports and
        // the one after it. Both pieces can thus be raised, and their defence adds up to 7 + 4 =
        // 11.
        setMultiRows(t.m_FashionEquipUpgradeSet,
                     std::vector<tagFashionEquipUpgradeSet>{piece(kHood, 2, 7), piece(kHood, 3, 9), piece(kBoots, 0, 4),
                                                            piece(kBoots, 1, 6)});
        setRows(t.m_TipAttribute, {wingtest::caption(1, "HP"), wingtest::caption(2, "ATK"), wingtest::caption(3, "DEF")});
        setRows(t.m_FormulaConstant, wingtest::wingFormulas());
        setRows(t.m_Chinese, {textRow(658, "Wear"), textRow(659, "Take off"), textRow(660, "Activate"),
                              textRow(662, "not owned"), textRow(385, "top star"), textRow(731, "Attributes"),
                              textRow(732, "Effect"), textRow(733, "Pieces")});
        // stars() looks up the yellow star's frame by name in this cache to tell the star pictures
        // apart.
        cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/CityPic.plist");
        setAttr(fightNS::ATTR_LEVEL, 30);
        setAttr(fightNS::ATTR_GOLD, 1000);
        // The worn fashion is known from this attribute and not from the list answer, so list()
        // makes the robe worn only while it is set.
        setAttr(fightNS::ATTR_SKIN, kRobe);
        setAttr(fightNS::ATTR_AVATAR_ID, 0);
        silk(5);
    }
    void TearDown() override {
        // The bag data is a singleton and would carry the silk over into the next test.
        fightNS::GameServerData::getInstance()->getBagItems()->ClearSkinItem();
        PopupServer::TearDown();
    }
    void dresses(std::vector<tagFashionDressSet> rows) {
        setRows(fightNS::GameConfigData::getInstance()->m_FashionDressSet, std::move(rows));
    }
    template <class T>
    void setMultiRows(ResMultiMapTempete<T>& table, std::vector<T> rows) {
        rows_.push_back(std::make_shared<TableRows<T, ResMultiMapTempete>>(table, std::move(rows)));
    }
    // Puts one stack of silk into slot 0 of bag type 14 by way of a normal bag answer, so the
    // count passes through the same handling as a real one.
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
    FashionDressUIMediator* open() {
        auto* s = dynamic_cast<FashionDressUIMediator*>(townScreens()->getMediator(FashionDressUIMediator::kTownScreen, true));
        // ASSERT_NE needs a function returning void, hence an EXPECT with a null return. Callers
        // assert on the result themselves.
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        s->registerTarget(parent_);
        w_ = s;
        return s;
    }
    // The robe worn at `robeStar` with its pieces at 2 and 0, the gown and the cape not listed.
    static void list(int robeStar, uint32_t result = 0) {
        SkinInitAnswer a;
        a.set_result(result);
        ProtoSkinData* d = a.add_list();
        d->set_skinid(kRobe);
        d->set_starlevel(static_cast<uint32_t>(robeStar));
        // Levels are listed without a place for the empty piece id: 2 goes to the hood and 0 to
        // the boots, although the boots stand third in the table row.
        d->add_equiplevel(2);
        d->add_equiplevel(0);
        d->set_effect1(4);
        // This number appears in no expected value. The capacities checked below, such as 459, are
        // worked out from the tables, so a screen that simply showed the server's figure would
        // fail.
        d->set_fc(999);
        a.add_list()->set_skinid(59999);  // no such fashion: logged
        ServerTool::getInstance()->sendMsg(805, &a);
    }
    std::string text(const char* name) { return labelText(w_->node(name)); }
    // A node that does not exist counts as not shown.
    bool shown(cocos2d::Node* n) { return n != nullptr && n->isVisible(); }
    bool shown(const char* name) { return shown(w_->node(name)); }
    bool cellShows(int i, const char* name) { return w_->cell(i) != nullptr && shown(w_->cell(i)->node(name)); }
    // Writes the five stars as text: "-" for hidden, "Y" for the yellow frame, "g" for any other
    // frame.
    std::string stars(FashionNode* cell) {
        cocos2d::SpriteFrame* yellow = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("BigYellowStars.png");
        std::string out;
        for (int k = 1; k <= 5; ++k) {
            auto* s = dynamic_cast<cocos2d::Sprite*>(cell->node(("star" + std::to_string(k)).c_str()));
            out += s == nullptr || !s->isVisible() ? "-" : (s->isFrameDisplayed(yellow) ? "Y" : "g");
        }
        return out;
    }
    // Joins the labels in child order, so one comparison covers wording, order and number of
    // lines.
    std::string lines() {
        std::string out;
        for (cocos2d::Node* n : w_->attrContainer()->getChildren()) out += labelText(n) + "|";
        return out;
    }
    // Describes the visible piece places. "1+@2 2+ " reads: place 1 can be raised and shows level
    // 2, place 2 can be raised and shows no number because its level is 0. The blank after each
    // entry is part of the expected text.
    std::string pieces() {
        std::string out;
        for (int i = 1; i <= 5; ++i) {
            const std::string n = std::to_string(i);
            if (!shown(("equipNode" + n).c_str())) continue;
            out += n + (shown(("plus" + n).c_str()) ? "+" : "") +
                   (shown(("num" + n).c_str()) ? "@" + text(("num" + n).c_str()) : "") + " ";
        }
        return out;
    }
    // The qualified call is needed because this one-argument press hides the base version of the
    // same name.
    void press(const char* selector) { PopupServer::press(w_->getView(), selector); }
    void tapCell(int i) {
        cocos2d::Node* c = w_->cell(i);
        ASSERT_NE(c, nullptr);
        // A node's position is given in its parent's space, so the parent has to convert it.
        const cocos2d::Vec2 at = c->getParent()->convertToWorldSpace(c->getPosition());
        tap(at.x, at.y);
    }

    FashionDressUIMediator* w_ = nullptr;
};

TEST_F(Wardrobe, TheFirstTenRowsMakeTheListAndAShortOneIs490High) {
    struct Case {
        int rows, filled, height;
    };
    // Rows are 115 high: ten make 1150 and five make 575. Three would make 345, below the minimum,
    // so 490 is used. Twelve rows fill just ten slots.
    for (const Case& c : {Case{12, 10, 1150}, Case{5, 5, 575}, Case{3, 3, 490}}) {
        std::vector<tagFashionDressSet> rows;
        for (int i = 0; i < c.rows; ++i) rows.push_back(dress(58100 + i, "F", {{1, 1}}, {}));
        dresses(rows);
        ASSERT_NE(open(), nullptr);
        int filled = 0;
        for (int i = 0; i < FashionDressUIMediator::kSlots; ++i) filled += w_->slots()[i].fashionId != 0 ? 1 : 0;
        EXPECT_EQ(filled, c.filled) << c.rows;
        EXPECT_EQ(w_->slots()[c.filled - 1].fashionId, 58100 + c.filled - 1);
        EXPECT_EQ(w_->listHeight(), c.height) << c.rows;
        // It asks for nothing itself; no cell before a list answer.
        EXPECT_EQ(w_->cell(0), nullptr);
        townScreens()->releaseAll();
    }
    // Anything still on its way is delivered first; otherwise a request already sent could be
    // missed and the zero would prove nothing.
    flushed();
    EXPECT_EQ(sentCount(804), 0u);
}

TEST_F(Wardrobe, TheListAnswerMergesByTheWornSkinAndMarksTheCells) {
    ASSERT_NE(open(), nullptr);
    // A reference into the slots, so the checks after later answers see the same slot changed in
    // place.
    const fightNS::FashionData& robe = w_->slots()[0];
    ASSERT_EQ(robe.pieces.size(), 2u);  // the empty piece id is skipped
    EXPECT_EQ(robe.pieces[1].pieceId, kBoots);
    list(7);
    EXPECT_EQ(robe.state, 1);
    EXPECT_EQ(robe.star, 7);
    EXPECT_EQ(robe.quality, 8);
    EXPECT_EQ(robe.effectValue, 4);
    EXPECT_EQ(robe.pieces[0].pieceLevel, 2);
    // The gown was not in the answer and stays at state 2, not owned. The other states are 1 for
    // worn and 0 for owned but not worn. Its quality 1 comes from the star 0 row.
    EXPECT_EQ(w_->slots()[1].state, 2);
    EXPECT_EQ(w_->slots()[1].quality, 1);
    ASSERT_NE(w_->cell(2), nullptr);
    EXPECT_TRUE(cellShows(0, "yichuandai"));
    EXPECT_FALSE(cellShows(1, "yichuandai"));
    // The gown's activation is affordable, the cape's is not.
    EXPECT_TRUE(cellShows(1, "red"));
    EXPECT_FALSE(cellShows(1, "black"));
    EXPECT_FALSE(cellShows(2, "red"));
    EXPECT_TRUE(cellShows(2, "black"));
    // Life 1.5 and attack 2 a point: base 100 and 10 make 170, star 7's 170 and 17 make 289.
    EXPECT_EQ(w_->cell(0)->getFC(), 459);
    EXPECT_EQ(w_->cell(0)->getExtraFC(), 289);
    // A fashion not owned counts its base alone: 40 * 1.5 = 60. The 100 in its star 0 row is not
    // added.
    EXPECT_EQ(w_->cell(1)->getFC(), 60);
    // No fashion was selected by the test, so these texts show that the first slot is chosen from
    // the start.
    EXPECT_EQ(text("fightCap"), "459");
    EXPECT_EQ(text("name"), "Robe");

    // Another answer keeps the slots it does not list; the worn one is no longer worn.
    setAttr(fightNS::ATTR_SKIN, 0);
    list(7);
    EXPECT_EQ(robe.state, 0);
    EXPECT_EQ(w_->cell(0)->getFC(), 459);
    EXPECT_FALSE(cellShows(0, "yichuandai"));
    list(3, 5);  // refused: nothing changes
    EXPECT_EQ(robe.star, 7);
}

TEST_F(Wardrobe, AnAttributeTypePastTheSixtySixIsLeftOutOfCapacityAndTip) {
    // Type 70 comes first on purpose: skipping it must not move the life pair into its place.
    dresses({dress(kRobe, "Robe", {{70, 500}, {1, 100}}, {}), dress(kGown, "Gown", {{1, 40}}, {})});
    ASSERT_NE(open(), nullptr);
    list(2);
    // Life keeps the second star value, 12 * 1.5 = 18. If the pairs were closed up after dropping
    // type 70, it would take the first one and give 120 * 1.5 = 180.
    EXPECT_EQ(w_->cell(0)->getFC(), 150 + 18);  // life 100 at base, star 2 gives the second pair 12
    press("onShuxingClick");
    auto* tip = dynamic_cast<fightNS::FashionTipsMediator*>(townScreens()->getMediator(192, false));
    ASSERT_NE(tip, nullptr);
    // The tip shows the base value without the 12 from star 2, and the gown's 40 is missing
    // because the gown is not owned.
    EXPECT_EQ(labelText(tip->getView()->getRegisterNodeByName("SM")), "100");
}

TEST_F(Wardrobe, StarsBeyondFiveShowYellow) {
    struct Case {
        int star;
        const char* stars;
    };
    // Star 7 is 5 + 2: all five places are visible and the first two turn yellow. Star 3 leaves
    // the last two hidden.
    for (const Case& c : {Case{7, "YYggg"}, Case{3, "ggg--"}, Case{0, "-----"}}) {
        ASSERT_NE(open(), nullptr);
        list(c.star);
        EXPECT_EQ(stars(w_->cell(0)), c.stars) << c.star;
        townScreens()->releaseAll();
    }
}

TEST_F(Wardrobe, TheSelectionShowsItsButtonPiecesAndText) {
    struct Case {
        const char* name;
        int index, gold;
        bool button;
        const char* caption;
        bool starUp;
        const char* pieces;
        const char* lines;
    };
    // The attribute lines keep the base values, +100 and not star 2's 120. "ATK +4" joins the
    // effect row's attribute type 2 with the value 4 from the answer, so fashions not owned show
    // the description alone. The cape gets no button because its activation costs 99999.
    const Case cases[] = {
        {"WornRobe", 0, 1000, true, "Take off", true, "1+@2 2+ ",
         "Attributes|HP|+100|ATK|+10|Effect|ATK +4|sharp|Pieces|DEF|+11|"},
        // Without gold neither the next star nor a piece's level is offered.
        {"WornRobePoor", 0, 50, true, "Take off", false, "1@2 2 ", "Attributes|HP|+100|ATK|+10|Effect|ATK +4|sharp|Pieces|DEF|+11|"},
        {"GownToActivate", 1, 1000, true, "Activate", false, "", "Attributes|HP|+40|Effect|sharp|"},
        {"CapeOutOfReach", 2, 1000, false, "", false, "", "Attributes|ATK|+5|Effect|sharp|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before opening and listing, since the offers depend on the gold held: 50 is short of
        // the 100 that the next star and each piece level cost.
        setAttr(fightNS::ATTR_GOLD, c.gold);
        ASSERT_NE(open(), nullptr);
        list(2);
        w_->selectFashion(c.index);
        EXPECT_EQ(w_->selectedIndex(), c.index);
        EXPECT_EQ(cellShows(c.index, "light"), true);
        // Looks at one other cell, the gown's when the robe is selected and the robe's otherwise,
        // to show that the light moved and was not just added.
        EXPECT_EQ(cellShows(c.index == 0 ? 1 : 0, "light"), false);
        EXPECT_EQ(shown("activateNode"), c.button);
        if (c.button) {
            EXPECT_EQ(text("btnDesc"), c.caption);
        }
        EXPECT_EQ(shown("effect2"), c.starUp);
        EXPECT_FALSE(shown("effect1"));
        EXPECT_EQ(pieces(), c.pieces);
        EXPECT_EQ(w_->pieceIcons().size(), std::string(c.pieces).empty() ? 0u : 2u);
        EXPECT_EQ(lines(), c.lines);
        townScreens()->releaseAll();
    }
}

TEST_F(Wardrobe, TheMainButtonWearsTakesOffOrOpensTheActivation) {
    ASSERT_NE(open(), nullptr);
    list(2);
    press("onJihuoClick");  // worn: taken off
    // The state is written by hand so that the test need not wait for the server's answer.
    // Selecting again brings the button up to date before the second press.
    w_->slots()[0].state = 0;
    w_->selectFashion(0);
    press("onJihuoClick");  // owned: worn
    flushed();
    ASSERT_EQ(sentCount(812), 2u);
    // Taking off is sent as a change to skin 0; wearing sends the fashion's own id.
    EXPECT_EQ(sentAt<SkinCommonRequest>(812, 0).skinid(), 0u);
    EXPECT_EQ(sentAt<SkinCommonRequest>(812, 1).skinid(), static_cast<uint32_t>(kRobe));

    w_->selectFashion(1);
    press("onJihuoClick");
    auto* up = dynamic_cast<fightNS::FashionUpgradeUIMediator*>(townScreens()->getMediator(193, false));
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->fashion().fashionId, kGown);
    EXPECT_EQ(up->fashion().state, 2);
    flushed();
    // Still two: the activation opens its own screen, and no third change of dress is sent.
    EXPECT_EQ(sentCount(812), 2u);
    // Both changes answered (each asks the list again): no record of the server's is left to come.
    ASSERT_TRUE(pump([&] { return sentCount(804) >= 2; }));
}

TEST_F(Wardrobe, StarUpRefusesANotOwnedOrTopFashionElseOpensTheStarUp) {
    ASSERT_NE(open(), nullptr);
    // Star 8 equals the table's maxStar, so the robe, selected from the start, has no further star
    // to reach.
    list(8);
    press("onShengxingClick");
    EXPECT_EQ(noticeText(), "top star");
    EXPECT_EQ(townScreens()->getMediator(193, false), nullptr);
    w_->selectFashion(1);
    press("onShengxingClick");
    EXPECT_EQ(noticeText(), "not owned");
    EXPECT_EQ(townScreens()->getMediator(193, false), nullptr);
    list(4);
    w_->selectFashion(0);
    press("onShengxingClick");
    auto* up = dynamic_cast<fightNS::FashionUpgradeUIMediator*>(townScreens()->getMediator(193, false));
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->fashion().star, 4);
    // The star-up screen receives the whole fashion with its merged piece levels, not just an id.
    EXPECT_EQ(up->fashion().pieces.at(0).pieceLevel, 2);
}

TEST_F(Wardrobe, TheTipSumsTheBasePairsOfOwnedFashions) {
    dresses({dress(kRobe, "Robe", {{1, 100}, {2, 10}}, {}), dress(kGown, "Gown", {{1, 40}, {3, 6}}, {}),
             dress(kCape, "Cape", {{1, 1000}}, {})});
    ASSERT_NE(open(), nullptr);
    SkinInitAnswer a;
    a.set_result(0);
    // Listed by id alone, so no star or piece level is given. The sums below are bare table
    // values: life 100 + 40 = 140. The cape's 1000 would stand out at once if it were counted.
    a.add_list()->set_skinid(kRobe);
    a.add_list()->set_skinid(kGown);
    ServerTool::getInstance()->sendMsg(805, &a);
    press("onShuxingClick");
    auto* tip = dynamic_cast<fightNS::FashionTipsMediator*>(townScreens()->getMediator(192, false));
    ASSERT_NE(tip, nullptr);
    auto label = [&](const char* name) { return labelText(tip->getView()->getRegisterNodeByName(name)); };
    EXPECT_EQ(label("SM"), "140");  // the cape is not owned
    EXPECT_EQ(label("GJ"), "10");
    EXPECT_EQ(label("FY"), "6");
}

TEST_F(Wardrobe, AChangeOfDressAsksTheListAgainAndTellsTheCity) {
    ASSERT_NE(open(), nullptr);
    // Must exist before the answers are sent, as it counts just what arrives during its life.
    DressNews news;
    CommonAnswer a;
    // A result other than 0 is a refusal: neither a new list request nor the local message may
    // follow.
    a.set_result(3);
    ServerTool::getInstance()->sendMsg(813, &a);
    flushed();
    EXPECT_EQ(sentCount(804), 0u);
    EXPECT_EQ(news.count, 0);
    a.set_result(0);
    ServerTool::getInstance()->sendMsg(813, &a);
    flushed();
    EXPECT_EQ(sentCount(804), 1u);
    EXPECT_EQ(news.count, 1);
}

TEST_F(Wardrobe, ATouchSelectsTheCellItBeganAndEndedOn) {
    ASSERT_NE(open(), nullptr);
    list(2);
    frame();
    tapCell(1);
    EXPECT_EQ(w_->selectedIndex(), 1);
    EXPECT_EQ(text("name"), "Gown");
    // Pressed on the cape, released on the robe: no selection.
    cocos2d::Node* cape = w_->cell(2);
    cocos2d::Node* robe = w_->cell(0);
    const cocos2d::Vec2 from = cape->getParent()->convertToWorldSpace(cape->getPosition());
    const cocos2d::Vec2 to = robe->getParent()->convertToWorldSpace(robe->getPosition());
    // The gown is selected beforehand and takes no part in this drag, so a selection made by the
    // press (2) or by the release (0) would both show as a change from 1.
    began(from.x, from.y);
    moved(to.x, to.y);
    ended(to.x, to.y);
    EXPECT_EQ(w_->selectedIndex(), 1);
    if (render()) savePicture("wardrobe_test");
}

TEST_F(Wardrobe, ClosingShowsThePanelAndReleasesTheWardrobe) {
    ASSERT_NE(open(), nullptr);
    press("onReturnClick");
    // Looked up with false, so that a wardrobe already released is not created again by the check.
    EXPECT_EQ(townScreens()->getMediator(FashionDressUIMediator::kTownScreen, false), nullptr);
}

}  // namespace
