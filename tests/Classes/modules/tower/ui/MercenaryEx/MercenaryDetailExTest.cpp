// The henchman detail from its layout in the sample data, over a local game server: what it
// shows of a record (bars, caps, attributes, ties, the on-duty badge), the support button's
// three outcomes, the layers and notices its buttons open, stepping through a dan, the chip
// button and the messages that redraw or close it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "HenchmanServerFixture.h"
#include "HenchmanRows.h"
#include "MaChaiListAnswer.pb.h"
#include "MaChaiPlayRequest.pb.h"
#include "comm/TMessage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/MercenaryManagerEx.h"
#include "inc/GUILayer.h"
#include "modules/tower/ui/MercenaryEx/FriendShipNode.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChipSource.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChooseEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryDetailEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryLevelUpEx.h"
#include "modules/tower/ui/MercenaryEx/MercenaryUpstarExLayer.h"
#include "support/HolderRows.h"

namespace {

using fightNS::MercenaryDetailEx;
using fightNS::MercenaryManagerEx;

// Lies in the unnamed namespace like the other helpers here, so the same name in another test file
// does not clash at link time.
fightNS::GameConfigData& store() { return *fightNS::GameConfigData::getInstance(); }

constexpr int kA = 101001, kB = 101002, kC = 101003, kD = 102001, kE = 102002, kF = 102003;

// Keeps the last payload of a local message while alive.
template <class T>
struct Heard {
    // Registers in the constructor body, when handle_ is already built. The destructor must pass
    // the same id and handle, or the message centre would keep a handler bound to a dead object.
    explicit Heard(int id) : id_(id) { TMessage::getInstance()->listenMsg(id_, handle_); }
    ~Heard() { TMessage::getInstance()->removeMsg(id_, handle_); }
    // Copies the payload, so a test can read it after the dispatch has returned. Nothing checks
    // the type: T must be what the sender of this id passes. A message without payload is counted
    // and leaves last as it was.
    void heard(TEvent* e) {
        ++count;
        if (e != nullptr && e->data != nullptr) last = *static_cast<const T*>(e->data);
    }
    int id_;
    int count = 0;
    T last{};
    TEventHandle<Heard> handle_{this, &Heard::heard};
};

// One attribute more than the detail has rows for. Entry i holds type i + 1 and the value 10 * (i
// + 1), so the third is type 3 with 30; the types match the names in attrs_.
tagMachaiExSet sixAttributes(int id) {
    tagMachaiExSet r = henchman(id, 1, "Six");
    r.attrCount = 6;
    for (int i = 0; i < 6; ++i) r.attrs[i] = {static_cast<float>(i + 1), 10.0f * static_cast<float>(i + 1), 0.0f};
    return r;
}

// Holds one open detail and the config rows it draws from. Tests mostly change a record directly,
// then open the detail or send a local message and read the named nodes.
class MercenaryDetailExTest : public HenchmanServerTest {
protected:
    // Releases the reference from open() first; the base class then removes the nodes from parent_
    // and clears the records they show.
    void TearDown() override {
        if (detail_ != nullptr) detail_->release();
        detail_ = nullptr;
        HenchmanServerTest::TearDown();
    }
    // The record and the read-only mode are set before the detail joins parent_. The retained
    // reference lets isOpen() and later checks work after the detail has closed itself.
    MercenaryDetailEx* open(MercenaryInfoEx* r, bool readOnly = false) {
        detail_ = MercenaryDetailEx::create();
        if (detail_ == nullptr || r == nullptr) return nullptr;
        detail_->retain();
        if (readOnly) detail_->hideButtons();
        detail_->setMercenary(r);
        detail_->setPosition(cocos2d::Vec2(480, 320));
        parent_->addChild(detail_);
        frames(12);  // the opening effect
        return detail_;
    }
    cocos2d::Node* node(const char* name) { return detail_->node(name); }
    // A missing node counts as not shown. isVisible() reads the node's own flag, so a node can be
    // shown here while a parent of it is hidden.
    bool shown(const char* name) { return node(name) != nullptr && node(name)->isVisible(); }
    std::string text(const char* name) { return labelText(node(name)); }
    // Dispatches the selector straight to the view and so works even when the button is hidden or
    // covered. The string has to match the name the detail handles letter for letter.
    void press(const char* selector) { detail_->view()->getDispatcher()->dispatchEventWith(selector); }
    // Goes through a real touch at the node's centre, so the button must be on the screen and
    // reachable. Used where the hit test belongs to what is checked.
    void touch(const char* name) {
        const cocos2d::Vec2 at = centreOf(node(name));
        tap(at.x, at.y);
    }
    bool isOpen() const { return detail_->getParent() != nullptr; }
    // Looks at direct children alone and returns a list of its own, so the caller may remove nodes
    // while going through it.
    template <class T>
    std::vector<T*> childrenOf(cocos2d::Node* of) {
        std::vector<T*> out;
        for (cocos2d::Node* child : of->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) out.push_back(t);
        return out;
    }
    // The rows exist whether or not a tie fills them, so their number says nothing about what the
    // player sees; the visible ones are counted.
    int visibleTieRows() {
        int n = 0;
        for (fightNS::FriendShipNode* row : detail_->tieRows()) n += row->isVisible() ? 1 : 0;
        return n;
    }

    MercenaryDetailEx* detail_ = nullptr;
    HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> henchmen_{
        store().m_MachaiExSet,
        {henchman(kA, 1, "Aka"), henchman(kB, 1, "Bel"), henchman(kC, 1, "Cor"), henchman(kD, 2, "Dun"), henchman(kE, 2, "Eri"),
         henchman(kF, 2, "Fal")}};
    HolderRows<ResMapTempete<tagMachaiStarUpExSet>, tagMachaiStarUpExSet> stars_{
        store().m_MachaiStarUpExSet, {star(0), star(1), star(2), star(3), star(4), star(5)}};
    HolderRows<ResMapTempete<tagMachaiExpExSet>, tagMachaiExpExSet> exp_{store().m_MachaiExpExSet, expRows()};
    HolderRows<ResMapTempete<tagMachaiQingyiExSet>, tagMachaiQingyiExSet> ties_{store().m_MachaiQingyiExSet,
                                                                                {tie(1, "Pair", kA, kB)}};
    // The same five values for dan 1 and dan 2. The player has level 30, so the slots with 1 are
    // open and the two with 40 are closed.
    HolderRows<ResMapTempete<tagMachaiYuanhuExSet>, tagMachaiYuanhuExSet> slots_{store().m_MachaiYuanhuExSet, [] {
        std::vector<tagMachaiYuanhuExSet> rows = slotRows(1, {1, 1, 1, 40, 40});
        for (const auto& r : slotRows(2, {1, 1, 1, 40, 40})) rows.push_back(r);
        return rows;
    }()};
    HolderRows<ResMapTempete<tagChinese>, tagChinese> texts_{
        store().m_Chinese,
        {textRow(598, "kind placed"), textRow(614, "level cap"), textRow(615, "no more levels"), textRow(627, "no open slot")}};
    HolderRows<ResMapTempete<tagTipAttribute>, tagTipAttribute> attrs_{
        store().m_TipAttribute,
        {attrName(1, "Life"), attrName(2, "Attack"), attrName(3, "Defence"), attrName(4, "A4"), attrName(5, "A5"), attrName(6, "A6")}};
};

}  // namespace

TEST_F(MercenaryDetailExTest, ShowsTheRecordsNamesLevelStarsCapacityEmblemAndAttribute) {
    serve({{kD, 1, 0, 0, 345}});
    MercenaryInfoEx* r = record(kD, 1);
    ASSERT_NE(open(r), nullptr);
    EXPECT_EQ(text("name1"), "Dun");
    EXPECT_EQ(text("name"), "Dun");
    EXPECT_EQ(text("lv"), "Lv.3");
    EXPECT_EQ(text("fightCap"), "345");
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(shown(("star" + std::to_string(k)).c_str()), k <= 2) << k;
    auto* emblem = dynamic_cast<cocos2d::Sprite*>(node("m_name"));
    ASSERT_NE(emblem, nullptr);
    // Compared by sprite frame. The check after it also makes sure that the two frames differ,
    // since equal ones would fail there.
    EXPECT_TRUE(emblem->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("Baishan.png")));
    EXPECT_FALSE(emblem->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("Sijiu.png")));
    EXPECT_EQ(text("attrTitle1"), "Life");
    // The figure is cut to a whole number. The index into attrs is the attribute's type, here 1
    // for Life, not the row's place on the screen.
    EXPECT_EQ(text("attr1"), std::to_string(static_cast<int>(r->attrs[1])));
    EXPECT_FALSE(shown("attrTitle2"));
    EXPECT_FALSE(shown("help1"));  // free
    EXPECT_TRUE(shown("sz_label"));
    EXPECT_FALSE(shown("gh_label"));
    // The pixel is read only when the run draws for real; the node checks above hold without it.
    if (render()) {
        savePicture("henchman_detail");
        const cocos2d::Vec2 at = centreOf(emblem);
        const cocos2d::Color4B px = pixel(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_EQ(px.r, 190);  // the second dan's emblem
        EXPECT_EQ(px.g, 190);
        EXPECT_EQ(px.b, 205);
    }
}

struct ChipCase {
    const char* name;
    int have, need;
    // The share of chips held, cut off at 1: 30 of 50 gives 0.6, and 80 of 50 gives 1, not 1.6.
    float scale;
    // light marks the tip of a partly filled bar, so it is off at 0 and at full. ready is on as
    // soon as the chips held reach the number needed.
    bool light, ready;
    std::string text;
};
class DetailChipBar : public MercenaryDetailExTest, public ::testing::WithParamInterface<ChipCase> {};

TEST_P(DetailChipBar, FillsToTheShareOfChipsHeld) {
    const ChipCase& c = GetParam();
    serve({{kA, 1, 0, 0, 10}});
    MercenaryInfoEx* r = record(kA, 1);
    ASSERT_NE(r, nullptr);
    // Overwrites the figures of the served record. This has to come before open(), which draws
    // from them.
    r->chipCount = c.have;
    r->needChip = c.need;
    ASSERT_NE(open(r), nullptr);
    cocos2d::Node* bar = node("exp_green1");
    EXPECT_FLOAT_EQ(bar->getScaleX(), c.scale);
    EXPECT_EQ(shown("light1"), c.light);
    if (c.light) {
        // The tip lies at the bar's x plus the filled part of its width: with 30 of 50 that is six
        // tenths of the way along.
        EXPECT_FLOAT_EQ(node("light1")->getPositionX(), bar->getPositionX() + c.scale * bar->getContentSize().width);
    }
    EXPECT_EQ(shown("texiao2"), c.ready);
    // The text keeps the real numbers even when the bar is cut off, so 80 chips of 50 read 80/50.
    EXPECT_EQ(text("exp2"), c.text);
    EXPECT_TRUE(shown("exp2"));
    EXPECT_TRUE(shown("RaiseStarButton"));
    EXPECT_FALSE(shown("man_text"));
}

INSTANTIATE_TEST_SUITE_P(Chips, DetailChipBar,
                         ::testing::Values(ChipCase{"short", 30, 50, 0.6f, true, false, "30/50"},
                                           ChipCase{"none", 0, 50, 0.0f, false, false, "0/50"},
                                           ChipCase{"exactly", 50, 50, 1.0f, false, true, "50/50"},
                                           ChipCase{"over", 80, 50, 1.0f, false, true, "80/50"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MercenaryDetailExTest, AtTheMaximumStarShowsTheFullMarkWithoutChipsAndStarUpSaysSo) {
    serve({{kA, 1, 0, 0, 10}});
    MercenaryInfoEx* r = record(kA, 1);
    // Stars end at 5 in the rows here, so there is no next star to collect chips for.
    r->star_lv = 5;  // the row's maximum
    ASSERT_NE(open(r), nullptr);
    EXPECT_TRUE(shown("man_text"));
    EXPECT_FALSE(shown("exp2"));
    EXPECT_FALSE(shown("RaiseStarButton"));
    EXPECT_FALSE(shown("texiao2"));
    // The bar is full because of the star, whatever the number of chips.
    EXPECT_FLOAT_EQ(node("exp_green1")->getScaleX(), 1.0f);
    // The button is hidden at this star, so the event is sent directly; the handler has to refuse
    // by itself.
    press("onUpClick");
    EXPECT_EQ(noticeText(), "Star FULL");
    EXPECT_TRUE(childrenOf<fightNS::MercenaryUpstarExLayer>(parent_).empty());
}

TEST_F(MercenaryDetailExTest, LevelBarBelowTheCapAndTheCapTextAtIt) {
    serve({{kA, 1, 0, 0, 10}, {kB, 2, 0, 0, 10}});
    MercenaryInfoEx* low = record(kA, 1);
    low->curExp = 25;
    low->needExp = 100;
    ASSERT_NE(open(low), nullptr);
    EXPECT_EQ(text("exp1"), "25/100");
    EXPECT_FLOAT_EQ(node("exp_green2")->getScaleX(), 0.25f);
    EXPECT_TRUE(shown("light2"));
    press("onShengjiClick");
    // The level-up layer is put on parent_ beside the detail, not under it.
    const auto layers = childrenOf<fightNS::MercenaryLevelUpEx>(parent_);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0]->mercenary(), low);
    EXPECT_TRUE(layers[0]->node("star2")->isVisible());  // drawn whole, stars included
    EXPECT_FALSE(layers[0]->node("star3")->isVisible());

    MercenaryInfoEx* capped = record(kB, 2);
    capped->lv = 30;  // star 2's level cap
    // The open detail takes another record and redraws at once, with no message and no reopening.
    detail_->setMercenary(capped);
    EXPECT_EQ(text("exp1"), "level cap");
    EXPECT_FLOAT_EQ(node("exp_green2")->getScaleX(), 1.0f);
    EXPECT_FALSE(shown("light2"));
    press("onShengjiClick");
    EXPECT_EQ(noticeText(), "no more levels");
    // Still the one layer from the first press; at the cap the button shows its notice and adds
    // none.
    EXPECT_EQ(childrenOf<fightNS::MercenaryLevelUpEx>(parent_).size(), 1u);
}

TEST_F(MercenaryDetailExTest, ShowsFiveOfSixAttributesAndSixOfEightTies) {
    // Holds other rows for the same table as henchmen_. It is declared later and so goes first, at
    // the end of this test.
    HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> six{store().m_MachaiExSet, {sixAttributes(kA), henchman(kB, 1, "Bel")}};
    std::vector<tagMachaiQingyiExSet> eight;
    // Eight ties of the same pair, so every one of them concerns Aka and only the number of rows
    // limits what is shown.
    for (int i = 1; i <= 8; ++i) eight.push_back(tie(i, "T", kA, kB));
    HolderRows<ResMapTempete<tagMachaiQingyiExSet>, tagMachaiQingyiExSet> ties{store().m_MachaiQingyiExSet, eight};
    serve({{kA, 1, 0, 0, 10}});
    ASSERT_NE(open(record(kA, 1)), nullptr);
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(shown(("attrTitle" + std::to_string(k)).c_str())) << k;
    EXPECT_EQ(text("attrTitle5"), "A5");
    EXPECT_EQ(detail_->tieRows().size(), 6u);
    EXPECT_EQ(visibleTieRows(), 6);
    press("onQingyiCLick");
    // The two pages exclude each other: opening one hides the other, and the second press brings
    // the first page back.
    EXPECT_TRUE(shown("qingyiNode"));
    EXPECT_FALSE(shown("shuxingNode"));
    EXPECT_TRUE(shown("YellowQingyi"));
    press("onShuxingClick");
    EXPECT_TRUE(shown("shuxingNode"));
    EXPECT_FALSE(shown("qingyiNode"));
}

// The layout's life, attack and defence column shows the henchman's own figures, the ones its
// attribute rows show, not the layout's zeros.
TEST_F(MercenaryDetailExTest, TheFigureColumnShowsTheHenchmansOwnLifeAttackAndDefence) {
    HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> six{store().m_MachaiExSet, {sixAttributes(kA), henchman(kB, 1, "Bel")}};
    serve({{kA, 1, 0, 0, 10}});
    MercenaryInfoEx* r = record(kA, 1);
    ASSERT_NE(open(r), nullptr);
    // Pairs each node of the column with the attribute row that shows the same figure.
    // sixAttributes() supplies types 1 to 3 in this order, so rows 1 to 3 are life, attack and
    // defence.
    const std::vector<std::pair<const char*, const char*>> column = {{"life", "attr1"}, {"fight", "attr2"}, {"defense", "attr3"}};
    for (const auto& [figure, row] : column) {
        SCOPED_TRACE(figure);
        // Comparing the two texts is not enough, because two zeros would agree as well.
        EXPECT_NE(text(figure), "0");
        EXPECT_EQ(text(figure), text(row));
    }
}

TEST_F(MercenaryDetailExTest, ATieWithoutTheHenchmanLeavesItsRowsHidden) {
    serve({{kC, 1, 0, 0, 10}});
    ASSERT_NE(open(record(kC, 1)), nullptr);
    EXPECT_EQ(visibleTieRows(), 0);
}

struct SupportCase {
    const char* name;
    // id is the free henchman to be placed; other1 and other3 fill the first and third slot of the
    // dan, which leaves the second as the lowest empty one.
    int dan, id, other1, other3;
    // The slot expected in the message, counted from 0 across the dans.
    uint32_t slot;
};
class DetailSupport : public MercenaryDetailExTest, public ::testing::WithParamInterface<SupportCase> {};

TEST_P(DetailSupport, TakesTheLowestOpenEmptySlotAndClosesOnTheChange) {
    const SupportCase& c = GetParam();
    // The global number of the dan's first slot: 0 for dan 1, 5 for dan 2. As statepos counts from
    // 1, dan 2 serves its placed ones at 6 and 8, and the gap at 7 is global slot 6.
    const int first = (c.dan - 1) * 5;
    // Slots 0 and 2 of the dan are filled, three of its five are open.
    serve({{c.other1, 1, 1, first + 1, 10}, {c.other3, 2, 1, first + 3, 10}, {c.id, 3, 0, 0, 10}});
    MercenaryInfoEx* r = record(c.id, 3);
    ASSERT_NE(open(r), nullptr);
    // Must listen before the touch, or the 2007 that follows the change could be missed.
    Heard<int> lineUp(2007);
    touch("qualityBt1");
    const MaChaiPlayRequest play = sentAt<MaChaiPlayRequest>(161, 0);
    ASSERT_EQ(play.slot_size(), 1);
    EXPECT_EQ(play.slot(0), c.slot);
    EXPECT_EQ(play.id(0), static_cast<uint32_t>(c.id));
    EXPECT_EQ(play.pos(0), 3u);
    // Nobody leaves an empty slot, so the second id and pos stay 0.
    EXPECT_EQ(play.id2(0), 0u);
    EXPECT_EQ(play.pos2(0), 0u);
    // The list belongs to one dan, so the index is 1 for both cases although the slots sent are 1
    // and 6.
    EXPECT_EQ(m()->getSupportList(c.dan)[1], r);
    EXPECT_EQ(r->state, 1);
    EXPECT_EQ(lineUp.count, 1);
    ASSERT_TRUE(pump([&] { return !isOpen(); }));
}

// In dan 2 the free Eri goes between Dun and Fal: five slots of dan 1 plus place 1 give slot 6.
INSTANTIATE_TEST_SUITE_P(Dans, DetailSupport,
                         ::testing::Values(SupportCase{"dan1", 1, kC, kA, kB, 1}, SupportCase{"dan2", 2, kE, kD, kF, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MercenaryDetailExTest, SupportIsRefusedWithoutAnOpenSlotOrWhenItsKindIsPlaced) {
    // Three open slots all filled: none left.
    serve({{kA, 1, 1, 1, 10}, {kB, 2, 1, 2, 10}, {kC, 3, 1, 3, 10}, {kC, 4, 0, 0, 10}, {kA, 5, 0, 0, 10}});
    ASSERT_NE(open(record(kC, 4)), nullptr);
    press("onChange1Click");
    // Two reasons to refuse apply here, as Cor 3 is placed and no open slot is empty. The notice
    // shows that the kind is checked before the slots.
    EXPECT_EQ(noticeText(), "kind placed");
    detail_->setMercenary(record(kA, 5));
    press("onChange1Click");
    EXPECT_EQ(noticeText(), "kind placed");
    flushed();
    EXPECT_EQ(sentCount(161), 0u);
    EXPECT_TRUE(isOpen());
}

TEST_F(MercenaryDetailExTest, NoOpenEmptySlotShowsItsNotice) {
    // The three open slots are taken (one kind twice, as the server may serve it).
    serve({{kA, 1, 1, 1, 10}, {kB, 2, 1, 2, 10}, {kA, 6, 1, 3, 10}, {kC, 4, 0, 0, 10}});
    // No Cor is placed, so the kind check lets this one pass and the search for a slot decides.
    // Slots 4 and 5 are empty but need level 40.
    ASSERT_NE(open(record(kC, 4)), nullptr);
    press("onChange1Click");
    EXPECT_EQ(noticeText(), "no open slot");
    flushed();
    EXPECT_EQ(sentCount(161), 0u);
}

TEST_F(MercenaryDetailExTest, APlacedOrAFullDanOpensTheChooserOnTheDetail) {
    serve({{kA, 1, 1, 1, 10}, {kB, 2, 0, 0, 10}});
    MercenaryInfoEx* placed = record(kA, 1);
    ASSERT_NE(open(placed), nullptr);
    EXPECT_TRUE(shown("help1"));
    EXPECT_TRUE(shown("gh_label"));
    press("onChange1Click");
    // The chooser hangs on the detail itself, unlike the level-up and star-up layers on parent_.
    auto choosers = childrenOf<fightNS::MercenaryChooseEx>(detail_);
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0]->target(), placed);
    // A placed henchman opens replace mode: it is the target that leaves, and the cards offer free
    // ones.
    EXPECT_FALSE(choosers[0]->isChange());
    // Taken away so that the next search finds just the chooser opened by the second press.
    choosers[0]->removeFromParent();

    MercenaryManagerEx::SupportSlots& slots = m()->getSupportList(1);
    // Writes straight into the manager's list through the reference. The same record in five
    // places is enough, because what counts here is that no place is null.
    for (auto& s : slots) s = placed;  // five filled
    MercenaryInfoEx* free = record(kB, 2);
    detail_->setMercenary(free);
    press("onChange1Click");
    choosers = childrenOf<fightNS::MercenaryChooseEx>(detail_);
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0]->target(), free);
    // With all five slots filled the free Bel is the target who enters, and the chooser asks which
    // placed one makes room.
    EXPECT_TRUE(choosers[0]->isChange());
    // Puts the manager's list back to empty slots before the test ends.
    for (auto& s : slots) s = nullptr;
}

TEST_F(MercenaryDetailExTest, ReadOnlyHidesTheSupportButtonButKeepsTheStatesCaption) {
    serve({{kA, 1, 1, 1, 10}});
    ASSERT_NE(open(record(kA, 1), true), nullptr);
    // The button goes, but the caption still follows the record's state: gh_label for a placed
    // henchman, sz_label for a free one.
    EXPECT_FALSE(shown("qualityBt1"));
    EXPECT_TRUE(shown("gh_label"));
    EXPECT_FALSE(shown("sz_label"));
}

TEST_F(MercenaryDetailExTest, PreviousAndNextWrapAroundTheDan) {
    serve({{kA, 1, 0, 0, 30}, {kB, 2, 0, 0, 20}, {kC, 3, 0, 0, 10}, {kD, 4, 0, 0, 10}});
    // The order is taken from the manager and not written down here, so the test checks the
    // stepping and not the sorting. Dun is of dan 2 and must not turn up.
    const std::vector<MercenaryInfoEx*> dan = m()->getMercenaryInfoList(1);
    ASSERT_EQ(dan.size(), 3u);
    ASSERT_NE(open(dan.back()), nullptr);
    // From the last of three a step to the right leads to the first. The two steps to the left
    // then go back to the last and on to the middle one.
    press("onRightArrowClick");
    EXPECT_EQ(detail_->mercenary(), dan.front());
    press("onLeftArrowClick");
    EXPECT_EQ(detail_->mercenary(), dan.back());
    press("onLeftArrowClick");
    EXPECT_EQ(detail_->mercenary(), dan[1]);
    EXPECT_EQ(text("name"), std::string(store().m_MachaiExSet.getDataById(dan[1]->id)->name));
}

TEST_F(MercenaryDetailExTest, TheChipButtonOpensTheSourcesOnTheSceneWithTheChipCounts) {
    serve({{kA, 1, 0, 0, 10}});
    MercenaryInfoEx* r = record(kA, 1);
    r->chipCount = 30;
    r->needChip = 50;
    ASSERT_NE(open(r), nullptr);
    Heard<fightNS::MercenaryChipSource> sources(1206);
    // Begun on the button, ended elsewhere: nothing.
    const cocos2d::Vec2 at = centreOf(node("chipRect"));
    // The touch area is chipRect, while the node that grows under the finger is chipBt.
    began(at.x, at.y);
    EXPECT_FLOAT_EQ(node("chipBt")->getScale(), 1.1f);
    ended(at.x + 300, at.y + 200);
    EXPECT_FLOAT_EQ(node("chipBt")->getScale(), 1.0f);
    EXPECT_EQ(sources.count, 0);
    tap(at.x, at.y);
    ASSERT_EQ(sources.count, 1);
    // The chip item comes from the last two digits of the henchman's id: 101001 % 100 = 1, which
    // gives 78001.
    EXPECT_EQ(sources.last.itemId, 78000 + kA % 100);
    EXPECT_EQ(sources.last.owned, 30);
    EXPECT_EQ(sources.last.needed, 50);
    EXPECT_TRUE(sources.last.countsKnown);
    CMediator* screen = townScreens()->getMediator(84, false);
    ASSERT_NE(screen, nullptr);
    // The screen is attached to the running scene and not to parent_.
    EXPECT_EQ(screen->getTarget(), cocos2d::Director::getInstance()->getRunningScene());
    // TearDown empties parent_ alone, so a screen on the scene has to be released here or it would
    // stay for the next test.
    townScreens()->releaseMediator(84);
}

TEST_F(MercenaryDetailExTest, RedrawsOnLevelAndStarChangesAndClosesOnItsClose) {
    serve({{kA, 1, 0, 0, 10}});
    MercenaryInfoEx* r = record(kA, 1);
    ASSERT_NE(open(r), nullptr);
    r->fc = 777;
    // The record was changed behind the detail's back; the new figure appears because this message
    // makes the detail draw again.
    TMessage::getInstance()->sendMsg(2006);
    EXPECT_EQ(text("fightCap"), "777");
    r->star_lv = 3;
    TMessage::getInstance()->sendMsg(2005);
    EXPECT_TRUE(shown("star3"));
    press("onUpClick");
    const auto layers = childrenOf<fightNS::MercenaryUpstarExLayer>(parent_);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0]->mercenary(), r);
    // Removed first, so that the layer does not lie over the detail when its close button is
    // touched.
    layers[0]->removeFromParent();
    touch("closeBt");
    ASSERT_TRUE(pump([&] { return !isOpen(); }));
}

// Back at the login the manager forgets its records: the open detail finds its henchman no more,
// a later redraw reads nothing freed and its buttons open nothing.
TEST_F(MercenaryDetailExTest, AfterThePlayersDataWasClearedItRedrawsNothingAndOpensNothing) {
    serve({{kA, 1, 0, 0, 10}});
    ASSERT_NE(open(record(kA, 1)), nullptr);
    fightNS::GameServerData::getInstance()->clear();
    // The detail must look its henchman up and find none, since a kept pointer would now lead to a
    // dropped record.
    EXPECT_EQ(detail_->mercenary(), nullptr);
    // Both redraw messages reach the detail while it has no henchman. The old picture stays, and
    // the handlers must return before reading a record.
    TMessage::getInstance()->sendMsg(2006);
    TMessage::getInstance()->sendMsg(2005);
    press("onUpClick");
    press("onShengjiClick");
    // Stepping starts from the current henchman, so the arrows need the same check as the two
    // layer buttons.
    press("onRightArrowClick");
    EXPECT_TRUE(childrenOf<fightNS::MercenaryUpstarExLayer>(parent_).empty());
    EXPECT_TRUE(childrenOf<fightNS::MercenaryLevelUpEx>(parent_).empty());
    // Closing needs no record, so the player can still leave the screen.
    touch("closeBt");
    ASSERT_TRUE(pump([&] { return !isOpen(); }));
}

class DetailDamagedAttrs : public MercenaryDetailExTest, public ::testing::WithParamInterface<DamagedAttrCase> {};

TEST_P(DetailDamagedAttrs, ShowTheClampedFigureOrLeaveTheRowOut) {
    const DamagedAttrCase& c = GetParam();
    // Replaces the healthy rows for this test with a single henchman whose attribute type is the
    // case's.
    HolderRows<ResMapTempete<tagMachaiExSet>, tagMachaiExSet> rows{store().m_MachaiExSet, {damagedAttrs(henchman(kA, 1, "Aka"), c.type)}};
    serve({{kA, 1, 0, 0, 10}});
    MercenaryInfoEx* r = record(kA, 1);
    ASSERT_NE(r, nullptr);
    // Set after serving, so the case's figure is what the detail draws, not the one the record
    // came with.
    r->attrs[1] = c.life;
    ASSERT_NE(open(r), nullptr);
    EXPECT_EQ(text("attrTitle1"), c.firstTitle);
    // When the damaged row is left out, the first line belongs to another attribute, so its figure
    // is compared only if the title is Life.
    if (std::string(c.firstTitle) == "Life") {
        EXPECT_EQ(text("attr1"), c.lifeText);
    }
    // The column shows the life figure in every case, even when no attribute row names it.
    EXPECT_EQ(text("life"), c.lifeText);  // the figure column
}

INSTANTIATE_TEST_SUITE_P(Rows, DetailDamagedAttrs, ::testing::ValuesIn(kDamagedAttrCases), damagedCaseName);
