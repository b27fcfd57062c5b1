// The first-generation henchman detail (town 79) from its sample layout, opened as the henchmen
// main screen opens it: the three modes, the name, bars and stars, the six equipment slots and
// their states, the support marks, the touches and buttons (with the requests they send over the
// local game server), stepping through the list and the guide hooks.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../../../rankUI/FigureEntities.h"
#include "EntityEffect.h"
#include "RootInner.h"
#include "MaChaiComposeRequest.pb.h"
#include "MaChaiUpgradeRequest.pb.h"
#include "OldHenchmenFixture.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/EnableTouch.h"
#include "modules/common/IconManager.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryDetailMediator.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChipSource.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryMediator.h"
#include "support/OverLocalServer.h"
#include "support/VipScreenView.h"

namespace {

using fightNS::MercenaryDetailMediator;
using namespace oldhenchmen;

// Reads a local message's payload while it is dispatched (it is gone afterwards).
class Heard {
public:
    // Listens from here until the destructor, so a test limits what it hears by where it declares
    // this. The reader often writes to locals by reference; they must be declared earlier so that
    // they outlive it.
    Heard(int id, std::function<void(void*)> read) : id_(id), read_(std::move(read)) {
        TMessage::getInstance()->listenMsg(id_, handle_);
    }
    ~Heard() { TMessage::getInstance()->removeMsg(id_, handle_); }
    // Runs inside the dispatch, the only time the payload may be read, so readers copy out the
    // values they want to check later.
    void on(TEvent* event) {
        ++count;
        read_(event->data);
    }
    int count = 0;

private:
    int id_;
    std::function<void(void*)> read_;
    // Holds a pointer to this object, and the same handle is given for listening and for removal.
    // A Heard must therefore stay where it was built and not be copied or moved.
    TEventHandle<Heard> handle_{this, &Heard::on};
};

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// Where the sample layout puts things (the view fills the window from its lower left corner).
const cocos2d::Vec2 kClose(40, 610), kExpButton(420, 125), kSkill(420, 470), kPassive(420, 400), kChipArea(90, 165);
// Same index as the slots in the code, 0 to 5: the upper row from left to right, then the lower
// one. Height is counted from the bottom, so y 240 is above y 150.
const cocos2d::Vec2 kSlots[6] = {{520, 240}, {610, 240}, {700, 240}, {520, 150}, {610, 150}, {700, 150}};
// Off the close mark, for a touch that begins on it and is let go elsewhere.
const cocos2d::Vec2 kNowhere(300, 560);

// Builds henchman records, opens the detail in the way its callers do and supplies the texts and
// recipes that the slot states are checked against.
class HenchmanDetailTest : public OldHenchmenTest {
protected:
    void TearDown() override {
        // The detail and the screens its buttons can bring up are released before the base class
        // clears up, so that none is left for the next test to find already open.
        for (unsigned id : {42u, 43u, 70u, 74u, 77u, 84u, 85u, 86u, 88u, 89u, 92u, 79u, 78u, 134u}) town()->releaseMediator(id);
        OldHenchmenTest::TearDown();
    }
    // An owned henchman with six equipment entries, none worn.
    fightNS::_MercenaryInfo* ownedWithSlots(int id, const char* name, int level = 25) {
        fightNS::_MercenaryInfo* h = owned(id, name, level, 3);
        // Ownership chooses the mode of the detail: 0 is owned, 1 still collecting chips and 2
        // ready to be recruited. Tests overwrite it before open(), which copies it into the
        // manager.
        h->ownership = 0;
        // Chosen to give easy bar lengths: 300 / 1000 is 0.3 for the experience and 2 / 10 is 0.2
        // for the chips.
        h->exp = 300;
        h->expToNext = 1000;
        h->chips = 2;
        h->chipsToStar = 10;
        h->attrs[0] = 120, h->attrs[1] = 45, h->attrs[2] = 30;
        h->skillId = 301, h->passiveId = 401;
        h->fightingCapacity = 777;
        // The same id is inserted six times, each time with a slot and the item that belongs
        // there, so slot 0 wants 92001 and slot 5 wants 92006. Nothing is worn until wear() is
        // called.
        for (int k = 0; k < 6; ++k) manager()->m_equipments2.insert({id, {k, kEquip + k}});
        return h;
    }
    // As screen 78 opens it.
    MercenaryDetailMediator* open(int id) {
        // The iterator, the selected id and the mode are set before the screen is created and told
        // to draw, since it takes the henchman and its mode from the manager and not from the
        // message.
        manager()->updateIterator(id);
        manager()->m_selected = id;
        fightNS::_MercenaryInfo* h = manager()->getMercenaryInfoInAll(id);
        // An id without a record falls back to mode 0.
        manager()->m_detailMode = h != nullptr ? h->ownership : 0;
        auto* s = dynamic_cast<MercenaryDetailMediator*>(town()->getMediator(79, true));
        if (s == nullptr) return nullptr;
        s->registerTarget(scene_);
        s->setVisible(true);
        // This message makes the screen draw the selected henchman; it carries no payload.
        TMessage::getInstance()->sendMsg(1201, nullptr);
        frames(6);
        return s;
    }
    void tapAt(cocos2d::Vec2 at) {
        tap(at.x, at.y);
        frames(6);
    }
    // Returns an empty text when there is no notice, when it has no label and when it is hidden,
    // so comparing with an empty text checks that nothing was shown to the player.
    static std::string floatingText() {
        GUINode* notice = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
        auto* desc = notice != nullptr ? dynamic_cast<cocos2d::Label*>(notice->getRegisterNodeByName("desc")) : nullptr;
        return desc != nullptr && notice->isVisible() ? desc->getString() : "";
    }
    // Puts on the item that the slot asks for, so slot 3 gets 92001 + 3 = 92004. It has to match
    // the entry made by ownedWithSlots().
    void wear(int id, int slot) { manager()->m_equipments.insert({id, {slot, kEquip + slot}}); }

    static constexpr int kEquip = 92001, kMaterial = 92101, kPiece = 92201;
    // Texts with wording of their own, so a caption found on the screen proves which row it came
    // from. 144, 145 and 175 are slot states, 147 the refused quality raise, 179 the top star and
    // 151 the recruiting question.
    TableRows<tagChinese> moreTexts_{store().m_Chinese,
                                     {textRow(144, "In bag"), textRow(145, "Makeable"), textRow(175, "Missing"),
                                      textRow(147, "Not yet"), textRow(179, "Full stars"), textRow(151, "Recruit?")}};
    // 92001 needs level 30; 92002 is made of two 92101, each made of three 92201; 92005 has no
    // materials; the rest need level 20.
    TableRows<tagMaChaiEquipSet> equips_{store().m_MaChaiEquipSet,
                                         {equipRow(92001, 1, 30), equipRow(92002, 2, 20, {{kMaterial, 2}}),
                                          equipRow(92003, 1, 20, {{92301, 1}}), equipRow(92004, 3, 20),
                                          equipRow(92005, 0, 20), equipRow(92006, 1, 20),
                                          equipRow(kMaterial, 1, 1, {{kPiece, 3}}), equipRow(kPiece, 0, 1)}};
};

TEST_F(HenchmanDetailTest, NameLevelAttributesAndTheExperienceBar) {
    fightNS::_MercenaryInfo* h = ownedWithSlots(101101, "Aka");
    // The name's colour comes from the quality and its suffix from the training level, so the two
    // are set apart here as 2 and 3.
    h->quality = 2;
    h->trainLevel = 3;
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s->node("name")), "Aka +3");
    auto* name = dynamic_cast<cocos2d::Label*>(s->node("name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getTextColor(), cocos2d::Color4B(246, 0, 255, 255));
    EXPECT_EQ(text(s->node("lv")), "25");
    EXPECT_EQ(text(s->node("life")), "120");
    EXPECT_EQ(text(s->node("fight")), "45");
    EXPECT_EQ(text(s->node("defense")), "30");
    EXPECT_EQ(text(s->node("exp1")), "300/1000");
    EXPECT_EQ(text(s->node("exp2")), "2/10");
    EXPECT_EQ(text(s->node("fightCap")), "777");
    cocos2d::Node* bar = s->node("exp_green2");
    cocos2d::Node* glow = s->node("light2");
    EXPECT_FLOAT_EQ(bar->getScaleX(), 0.3f);
    EXPECT_TRUE(shown(glow));
    // The glow sits at the tip of the bar: the bar's left end plus 0.3 of its unscaled width. It
    // has to be moved whenever the scale changes.
    EXPECT_FLOAT_EQ(glow->getPositionX(), bar->getPositionX() + 0.3f * bar->getContentSize().width);
    EXPECT_FLOAT_EQ(s->node("exp_green1")->getScaleX(), 0.2f);
    EXPECT_TRUE(shown(s->node("light1")));
    EXPECT_FALSE(shown(s->node("texiao2")));  // 2 of 10 chips: no star raise yet
    EXPECT_FALSE(shown(s->node("logo")));

    // The record is changed behind the open screen and message 1222 makes it read the values
    // again. With no experience the bar has no tip, so the glow must be hidden as well.
    h->exp = 0;
    h->star = 10;
    h->chipsToStar = 30;
    TMessage::getInstance()->sendMsg(1222, nullptr);
    EXPECT_FLOAT_EQ(bar->getScaleX(), 0.0f);
    EXPECT_FALSE(shown(glow));
    EXPECT_EQ(text(s->node("exp2")), "Full stars");
    // At ten stars there is no next one. The redraw writes 1 over the 30 in the record itself,
    // fills the bar and puts the text in place of the numbers.
    EXPECT_EQ(h->chipsToStar, 1);
    EXPECT_FLOAT_EQ(s->node("exp_green1")->getScaleX(), 1.0f);
    EXPECT_FALSE(shown(s->node("RaiseStarButton")));
    EXPECT_FALSE(shown(s->node("textStar")));
    for (int n = 1; n <= 10; ++n) EXPECT_TRUE(shown(s->node("star" + std::to_string(n)))) << n;
}

TEST_F(HenchmanDetailTest, IsDrawnFromItsLayout) {
    ownedWithSlots(101101, "Aka");
    ASSERT_NE(open(101101), nullptr);
    ASSERT_TRUE(render());
    savePicture("henchman_detail_test");
    // The centre of the close mark, the same point that kClose taps, so this also ties the touch
    // position to what is drawn.
    EXPECT_EQ(pixel(40, 610), cocos2d::Color4B(220, 70, 70, 255)) << "the close mark";
}

TEST_F(HenchmanDetailTest, NoChipsNeededBelowTheTopStarGivesAFullBar) {
    fightNS::_MercenaryInfo* h = ownedWithSlots(101101, "Aka");
    // A need of 0 cannot be used as a divisor. The bar counts as full, its glow is hidden and the
    // star raise is marked as possible, although the henchman has only three stars.
    h->chipsToStar = 0;
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->node("exp_green1")->getScaleX(), 1.0f);
    EXPECT_FALSE(shown(s->node("light1")));
    EXPECT_TRUE(shown(s->node("texiao2")));
}

// The nodes a mode must show and those it must hide; both lists are checked, so a control left
// over from another mode is found.
struct ModeCase {
    const char* name;
    int ownership;
    std::vector<const char*> visible, hidden;
};

class DetailModes : public HenchmanDetailTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DetailModes, ShowTheirOwnControls) {
    const ModeCase& c = GetParam();
    fightNS::_MercenaryInfo* h = ownedWithSlots(101101, "Aka");
    h->ownership = c.ownership;
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    // open() copied the ownership into the manager, and drawing must not have changed it.
    EXPECT_EQ(manager()->m_detailMode, c.ownership);
    for (const char* n : c.visible) EXPECT_TRUE(shown(s->node(n))) << n;
    for (const char* n : c.hidden) EXPECT_FALSE(shown(s->node(n))) << n;
    // Three stars in every mode.
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(shown(s->node("star" + std::to_string(n))), n <= 3) << n;
}

// The star button is there in each of the three modes and does a different job in each, told by
// its label: textStar when owned, HuodeLabel while collecting and RecruitLabel when ready. The
// lock appears in the two modes where the henchman is not owned yet.
INSTANTIATE_TEST_SUITE_P(
    Screen, DetailModes,
    ::testing::Values(ModeCase{"owned",
                               0,
                               {"ExpBtn", "expPlus", "qualityBt", "py_label", "RaiseStarButton", "textStar"},
                               {"RecruitLabel", "HuodeLabel", "statuLabel", "no_recruitment", "lock1"}},
                      ModeCase{"collectingChips",
                               1,
                               {"lock1", "RaiseStarButton", "HuodeLabel", "no_recruitment"},
                               {"qualityBt", "py_label", "ExpBtn", "expPlus", "textStar", "RecruitLabel", "statuLabel"}},
                      ModeCase{"recruitable",
                               2,
                               {"lock1", "RecruitLabel", "RaiseStarButton", "statuLabel"},
                               {"qualityBt", "py_label", "ExpBtn", "expPlus", "textStar", "HuodeLabel",
                                "no_recruitment"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HenchmanDetailTest, SlotStatesFollowTheBagTheRecipesAndTheWornItems) {
    ownedWithSlots(101101, "Aka");
    wear(101101, 3);
    // 92001 in the bag (needs level 30), 92002 from six pieces, 92003 short of pieces,
    // 92004 worn, 92005 without materials, 92006 in the bag.
    bag({{92001, 1, 0}, {kPiece, 6, 0}, {92006, 1, 0}});
    fightNS::_MercenaryInfo* h = manager()->getMercenaryInfoInAll(101101);
    h->level = 25;
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    // The tag of a slot sprite is its state: 1 in the bag, 2 makeable, 3 worn, 4 missing with no
    // recipe, 5 missing with materials short. A null caption stands for a worn slot, which shows
    // neither text nor shade.
    struct Expect {
        int tag;
        const char* caption;
        bool plus, littlePlus;
    };
    // The henchman is level 25. 92001 is in the bag but needs 30, so it gets the little plus,
    // while 92006 needs 20 and gets the big one. 92002 takes two 92101 of three 92201 each, which
    // the six pieces just cover, so it is makeable without a finished 92101 in the bag.
    const Expect expected[6] = {{1, "In bag", false, true}, {2, "Makeable", true, false}, {5, "Missing", false, false},
                                {3, nullptr, false, false}, {4, "Missing", false, false}, {1, "In bag", true, false}};
    for (int k = 0; k < 6; ++k) {
        const std::string n = std::to_string(k + 1);
        EXPECT_EQ(s->slotSprite(k)->getTag(), expected[k].tag) << k;
        EXPECT_EQ(s->slotIcon(k)->getTag(), kEquip + k) << k;
        if (expected[k].caption != nullptr) {
            EXPECT_EQ(text(s->node("state" + n)), expected[k].caption) << k;
            EXPECT_TRUE(shown(s->node("black" + n))) << k;
        } else {
            EXPECT_FALSE(shown(s->node("state" + n))) << k;
            EXPECT_FALSE(shown(s->node("black" + n))) << k;
            // The quality frame hangs on the slot sprite under tag 100, beside the icon.
            EXPECT_NE(s->slotSprite(k)->getChildByTag(100), nullptr) << "the worn item's quality frame";
        }
        EXPECT_EQ(shown(s->node("plus" + n)), expected[k].plus) << k;
        EXPECT_EQ(shown(s->slotLittlePlus(k)), expected[k].littlePlus) << k;
    }
    auto* makeable = dynamic_cast<cocos2d::Label*>(s->node("state2"));
    auto* missing = dynamic_cast<cocos2d::Label*>(s->node("state3"));
    EXPECT_EQ(makeable->getTextColor(), cocos2d::Color4B(0, 158, 0, 255));
    EXPECT_EQ(missing->getTextColor(), cocos2d::Color4B(242, 191, 137, 255));
    // A single slot is worn, and the quality raise needs them all, so neither the raise nor its
    // effect is offered.
    EXPECT_FALSE(s->controller()->canCultivate());
    EXPECT_FALSE(shown(s->node("texiao1")));

    // Tapping the quality button now refuses with the notice.
    s->controller()->onCultivateHandler();
    // The refusal is text 147; it is shown on the spot, with no frame run in between.
    EXPECT_EQ(floatingText(), "Not yet");
}

TEST_F(HenchmanDetailTest, SlotsNotWornShowAGreyCopyOfTheIcon) {
    ownedWithSlots(101101, "Aka");
    wear(101101, 3);
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    fightNS::IconManager* icons = fightNS::IconManager::getInstance();
    for (int k = 0; k < 6; ++k) {
        // The manager's own frame for the same item is the yardstick: sharing its texture means
        // the icon is drawn unchanged.
        cocos2d::SpriteFrame* own = icons->getSpriteFrameById(static_cast<uint64_t>(kEquip + k));
        ASSERT_NE(own, nullptr) << k;
        ASSERT_NE(s->slotIcon(k)->getSpriteFrame(), nullptr) << k;
        // A grey copy is drawn from a texture of its own.
        if (k == 3) {
            EXPECT_EQ(s->slotIcon(k)->getSpriteFrame()->getTexture(), own->getTexture()) << "worn: the icon itself";
        } else {
            EXPECT_NE(s->slotIcon(k)->getSpriteFrame()->getTexture(), own->getTexture()) << k;
        }
    }
}

// Two conditions are checked one after the other: six worn slots allow the raise, and training
// level 10 forbids it again although the slots are still worn.
TEST_F(HenchmanDetailTest, EverySlotWornAllowsTheQualityRaiseUntilLevelTen) {
    fightNS::_MercenaryInfo* h = ownedWithSlots(101101, "Aka");
    for (int k = 0; k < 6; ++k) wear(101101, k);
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->controller()->canCultivate());
    EXPECT_TRUE(shown(s->node("texiao1")));
    h->trainLevel = 10;
    // Only a redraw hides the button, so the message is needed after the record has been changed.
    TMessage::getInstance()->sendMsg(1222, nullptr);
    EXPECT_FALSE(s->controller()->canCultivate());
    EXPECT_FALSE(shown(s->node("qualityBt")));
}

TEST_F(HenchmanDetailTest, AHenchmanWithoutSlotEntriesMayStillRaiseItsQuality) {
    // Made without the slot entries, so there is no slot left that is not worn and the check for
    // worn items passes on an empty set.
    fightNS::_MercenaryInfo* h = owned(101101, "Aka");
    h->ownership = 0;
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->controller()->canCultivate());
}

TEST_F(HenchmanDetailTest, NotOwnedHenchmenShowTheirSlotsForViewOnly) {
    fightNS::_MercenaryInfo* h = ownedWithSlots(101101, "Aka");
    h->ownership = 2;
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    for (int k = 0; k < 6; ++k) {
        // The sprites carry the same state as worn ones, 3, although nothing is worn. That keeps
        // captions and shades away, but it must not be read as permission for the quality raise,
        // which stays refused.
        EXPECT_EQ(s->slotSprite(k)->getTag(), 3) << k;
        EXPECT_FALSE(shown(s->node("state" + std::to_string(k + 1)))) << k;
        EXPECT_FALSE(shown(s->node("black" + std::to_string(k + 1)))) << k;
    }
    EXPECT_FALSE(s->controller()->canCultivate());
}

TEST_F(HenchmanDetailTest, SupportMarksOnlyForTheFirstThreePlaces) {
    // Places 0 to 2 light the mark with the number one higher. For places 3 and 4 no n from 1 to 3
    // fits, so all three marks must be hidden.
    for (int place = 0; place < 5; ++place) {
        // Each round starts from an empty manager, otherwise the henchman would still stand in the
        // place of the round before. The screen is released at the end for the same reason.
        clearManager();
        records_.clear();
        ownedWithSlots(101101, "Aka");
        manager()->m_support[place] = 101101;
        MercenaryDetailMediator* s = open(101101);
        ASSERT_NE(s, nullptr);
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(shown(s->node("help" + std::to_string(n))), n == place + 1) << place;
        town()->releaseMediator(79);
    }
}

TEST_F(HenchmanDetailTest, PreviousAndNextWrapAroundTheWholeList) {
    ownedWithSlots(101101, "Aka");
    fightNS::_MercenaryInfo* b = ownedWithSlots(101102, "Bo");
    fightNS::_MercenaryInfo* c = ownedWithSlots(101103, "Cid");
    // Three different modes in one list show that stepping leaves nobody out and takes over the
    // mode of the henchman it reaches.
    b->ownership = 1;
    c->ownership = 2;
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    // The first henchman has none before it, so the step goes to the last, 101103, and the next
    // step leads from there back to the first.
    s->controller()->onPreviousMercenaryHandler();
    EXPECT_EQ(manager()->currentId(), 101103);
    EXPECT_EQ(manager()->m_detailMode, 2);
    // The space is part of the name text even when the training level is 0 and no plus follows it.
    EXPECT_EQ(text(s->node("name")), "Cid ");
    s->controller()->onNextMercenaryHandler();
    EXPECT_EQ(manager()->currentId(), 101101);
    EXPECT_EQ(manager()->m_detailMode, 0);
    s->controller()->onNextMercenaryHandler();
    EXPECT_EQ(manager()->currentId(), 101102);
    EXPECT_EQ(manager()->m_detailMode, 1);
}

TEST_F(HenchmanDetailTest, CloseShowsTheHenchmenScreenOnlyForATouchBeginningAndEndingOnIt) {
    ownedWithSlots(101101, "Aka");
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    BusLog posted({1200});
    // Begins on the close mark and ends elsewhere, which must neither hide the detail nor post
    // anything.
    began(kClose.x, kClose.y);
    ended(kNowhere.x, kNowhere.y);
    frames(6);
    EXPECT_TRUE(s->isVisiable());
    EXPECT_EQ(posted.count(1200), 0);
    tapAt(kClose);
    EXPECT_FALSE(s->isVisiable());
    EXPECT_EQ(posted.count(1200), 1);
    auto* list = dynamic_cast<fightNS::MercenaryEntryMediator*>(town()->getMediator(78, false));
    ASSERT_NE(list, nullptr);
    // The list screen has to take touches again, or the player would see it and be unable to use
    // it.
    EXPECT_TRUE(list->getView()->isTouchEnabled());
    // The detail is only hidden and can be shown again later, so the pointer stays valid after
    // closing.
    EXPECT_EQ(town()->getMediator(79, false), s) << "closing keeps the detail";
}

TEST_F(HenchmanDetailTest, ThePotionButtonOpensThePotionsAndRedraws) {
    ownedWithSlots(101101, "Aka");
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    // Listening starts after open(), so only a redraw caused by the button is counted.
    BusLog posted({1222});
    tapAt(kExpButton);
    EXPECT_NE(town()->getMediator(85, false), nullptr);
    EXPECT_EQ(posted.count(1222), 1);
}

TEST_F(HenchmanDetailTest, TheChipAreaShowsWhereTheChipsDrop) {
    fightNS::_MercenaryInfo* h = ownedWithSlots(101101, "Aka");
    h->chipItemId = 78101;
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    int item = 0;
    // The id is copied into a local during the dispatch. Message 1206 carries the chip item of the
    // henchman, here 78101, and not the henchman's own id.
    Heard posted(1206, [&](void* data) { item = static_cast<fightNS::MercenaryChipSource*>(data)->itemId; });
    tapAt(kChipArea);
    EXPECT_EQ(posted.count, 1);
    EXPECT_EQ(item, 78101);
    EXPECT_NE(town()->getMediator(84, false), nullptr);
}

// A copy of what the message says about a slot, since the payload cannot be kept until the checks.
struct SlotPayload {
    int id, count, action;
    bool ready;
    std::string name;
};

TEST_F(HenchmanDetailTest, ASlotTapTellsTheSlotScreenWhatItHolds) {
    ownedWithSlots(101101, "Aka");
    wear(101101, 3);
    bag({{92001, 2, 0}});
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    std::vector<SlotPayload> seen;
    Heard posted(1208, [&](void* data) {
        auto* info = static_cast<fightNS::_MercenaryEquipInfo*>(data);
        seen.push_back({info->id, info->count, info->action, info->ready, info->name});
    });
    // The slot screen takes every touch while it is up: it goes before the next tap.
    for (int k : {0, 3, 4}) {  // in the bag, worn, no materials
        tapAt(kSlots[k]);
        EXPECT_NE(town()->getMediator(86, false), nullptr);
        town()->releaseMediator(86);
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].id, 92001);
    EXPECT_EQ(seen[0].count, 2);
    // Action 1 stands for an item not worn yet and 2 for a worn one. Slot 0 is ready although the
    // henchman's level 25 is below the 30 its item needs, so this flag says nothing about the
    // level.
    EXPECT_EQ(seen[0].action, 1);
    EXPECT_TRUE(seen[0].ready);
    EXPECT_EQ(seen[1].id, 92004);
    EXPECT_EQ(seen[1].action, 2);
    EXPECT_EQ(seen[2].id, 92005);
    EXPECT_EQ(seen[2].action, 1);
    EXPECT_FALSE(seen[2].ready);
    // The manager keeps the index of the last tapped slot, counted from 0, and not the item's id.
    EXPECT_EQ(manager()->m_touchedSlot, 4);
}

TEST_F(HenchmanDetailTest, ASkillTapAsksForItsTipWithTheLockOfThePassiveOnly) {
    fightNS::_MercenaryInfo* h = ownedWithSlots(101101, "Aka");
    // The lock belongs to the passive. The tip of the ordinary skill must still be asked for with
    // false, which is why both are tapped in the same test.
    h->passiveLocked = true;
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    std::vector<std::pair<bool, int>> asked;
    Heard posted(1229, [&](void* data) {
        auto* q = static_cast<fightNS::MercenarySkillTipRequest*>(data);
        asked.emplace_back(q->passiveLocked, q->id);
    });
    tapAt(kSkill);
    EXPECT_NE(town()->getMediator(88, false), nullptr);
    town()->releaseMediator(88);  // the tip takes every touch while it is up
    frames(60);                   // its closing effect
    tapAt(kPassive);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], std::make_pair(false, 301));
    EXPECT_EQ(asked[1], std::make_pair(true, 401));
}

TEST_F(HenchmanDetailTest, RecruitingAsksFirstAndWaitsWithTheEffectScreenHidden) {
    fightNS::_MercenaryInfo* h = ownedWithSlots(101101, "Aka");
    h->ownership = 2;
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    // In mode 2 the star button recruits. It only puts up the question at this point; the
    // recruiting itself waits for the answer to it.
    s->controller()->onRaiseStarHandler();
    fightNS::CommonTipsWindowMediator* dialog = s->controller()->recruitDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(dialog->getView()->getRegisterNodeByName("desc")), "Recruit?\n[Aka]");
    // The dialog's tag carries the henchman's id, the same id that turns up as the compose target
    // after the confirmation.
    EXPECT_EQ(dialog->getView()->getTag(), 101101);
    fightNS::GuiPareStruct guide;
    EXPECT_TRUE(s->ClickRecruitSureGuide(guide));
    // Listens only after the guide has framed the confirm button, so the one message 918 counted
    // below comes from confirming.
    BusLog posted({918});
    cocos2d::Node* sure = dialog->getView()->getRegisterNodeByName("sureBtn");
    ASSERT_NE(sure, nullptr);
    dialog->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    frames(6);
    EXPECT_EQ(manager()->m_composeTarget, 101101);
    EXPECT_EQ(s->controller()->recruitDialog(), nullptr);
    EXPECT_EQ(posted.count(918), 1);
    // The effect screen already exists, but stays hidden while the outcome of the recruiting is
    // still open.
    CMediator* effect = town()->getMediator(89, false);
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->isVisiable());
}

TEST_F(HenchmanDetailTest, CollectingChipsSendsToTheLotteryOrTellsWhenItOpens) {
    fightNS::_MercenaryInfo* h = ownedWithSlots(101101, "Aka");
    // Mode 1, in which the star button leads to the lottery. With the interface table emptied
    // below, the button must end quietly, with neither a message nor a notice.
    h->ownership = 1;
    // The sample data places the lottery's row; this case is the client without it.
    TableRows<tagUISet> noLottery(store().m_UISet, {});
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    BusLog posted({343});
    s->controller()->onRaiseStarHandler();  // no interface row 19: nothing at all
    EXPECT_EQ(posted.count(343), 0);
    EXPECT_EQ(floatingText(), "");
}

// The hooks share one signature, so a pointer to the method is enough to run the same checks on
// each of them.
struct HookCase {
    const char* name;
    bool (MercenaryDetailMediator::*hook)(const fightNS::GuiPareStruct&);
};

class DetailHooks : public HenchmanDetailTest, public ::testing::WithParamInterface<HookCase> {};

// A hook puts a frame layer over its control and keeps hold of it. Message 369 must let go of the
// layer, so that no frame stays behind once the step is done.
TEST_P(DetailHooks, FrameTheirNodeAndDropOnTheAction) {
    ownedWithSlots(101101, "Aka");
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    fightNS::GuiPareStruct guide;
    guide.width = 40;
    guide.height = 30;
    EXPECT_TRUE((s->*GetParam().hook)(guide));
    ASSERT_TRUE(s->guides().rectLayer);
    // Having the layer is not enough: it must also hang in a parent, or it would not be drawn.
    EXPECT_NE(s->guides().rectLayer->getParent(), nullptr);
    TMessage::getInstance()->sendMsg(369, nullptr);
    EXPECT_FALSE(s->guides().rectLayer);
}

// The hook for the recruiting dialog is not in this list because it fails without an open dialog;
// it has tests of its own.
INSTANTIATE_TEST_SUITE_P(Screen, DetailHooks,
                         ::testing::Values(HookCase{"expButton", &MercenaryDetailMediator::ClickExpButtonGuide},
                                           HookCase{"firstSlot", &MercenaryDetailMediator::ClickFirstEquipGuide},
                                           HookCase{"close", &MercenaryDetailMediator::ClickCloseGuide},
                                           HookCase{"recruit", &MercenaryDetailMediator::ClickRecruitGuide}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no dialog there is no button to frame, so the hook has to report false and leave it to the
// caller to try again.
TEST_F(HenchmanDetailTest, TheRecruitConfirmHookNeedsTheDialog) {
    ownedWithSlots(101101, "Aka");
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->ClickRecruitSureGuide(fightNS::GuiPareStruct{}));
}

TEST_F(HenchmanDetailTest, TakingTheFramedActionDropsTheGuide) {
    ownedWithSlots(101101, "Aka");
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->ClickExpButtonGuide(fightNS::GuiPareStruct{}));
    BusLog posted({918});
    // A real tap on the framed button, without message 369: using the control drops the frame by
    // itself and reports that once with message 918.
    tapAt(kExpButton);
    EXPECT_FALSE(s->guides().rectLayer);
    EXPECT_EQ(posted.count(918), 1);
}

}  // namespace

namespace {

using fightNS::MercenaryDetailMediator;
using namespace oldhenchmen;

tagMaChaiSkillSet skillWithText(int id, const char* name, const char* desc) {
    tagMaChaiSkillSet r = skillRow(id, name);
    // Copies one byte less than the field holds and relies on the last byte being 0 already, so a
    // text that is too long is cut and still ends properly.
    std::strncpy(r.desc, desc, sizeof(r.desc) - 1);
    return r;
}
tagMaChaiBuffSet passiveWithText(int id, const char* name, const char* desc) {
    tagMaChaiBuffSet r = tableRow<tagMaChaiBuffSet>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    std::strncpy(r.desc, desc, sizeof(r.desc) - 1);
    return r;
}

// For what follows a successful raise: the flying icons, the two result screens 80 and 81 and
// their figures. The result screens are released before the detail from which they were opened.
class HenchmanRaiseEffectsTest : public HenchmanDetailTest {
protected:
    void TearDown() override {
        town()->releaseMediator(80);
        town()->releaseMediator(81);
        HenchmanDetailTest::TearDown();
    }
    // Children of the six slot sprites other than the icon and the frame: the flying copies.
    int flyingIcons(MercenaryDetailMediator* s) {
        int n = 0;
        // The icon itself and the quality frame with tag 100 are permanent children of a slot, so
        // whatever else hangs there is a copy on its way.
        for (int k = 0; k < 6; ++k)
            for (cocos2d::Node* c : s->slotSprite(k)->getChildren())
                n += c != s->slotIcon(k) && c->getTag() != 100 ? 1 : 0;
        return n;
    }
    // The ids are those ownedWithSlots() gives every henchman, 301 for the skill and 401 for the
    // passive, so the result text can be followed back to these rows.
    TableRows<tagMaChaiSkillSet> skills_{store().m_MaChaiSkillSet, {skillWithText(301, "Slash", "Cuts")}};
    TableRows<tagMaChaiBuffSet> passives_{store().m_MaChaiBuffSet, {passiveWithText(401, "Guard", "Holds")}};
};

// The level is the one reached by the raise; the test starts one below it. The lines are the whole
// skill text expected afterwards.
struct QualityCase {
    const char* name;
    bool locked;
    int qualityLevel;
    const char* lines;
};

class QualityResultLines : public HenchmanRaiseEffectsTest, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(QualityResultLines, FlyTheIconsThenOpenTheResultHalfASecondLater) {
    const QualityCase& c = GetParam();
    fightNS::_MercenaryInfo* h = ownedWithSlots(101101, "Aka");
    for (int k = 0; k < 6; ++k) wear(101101, k);
    h->passiveLocked = c.locked;
    // Starts one level lower, since the raise itself is acted out by hand below.
    h->trainLevel = c.qualityLevel - 1;
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    // Must come before the record is changed: the values kept here are what the result compares
    // with. The changes after it stand for a successful answer, and the loss of 3 in defence shows
    // that a gain may be negative.
    s->controller()->onCultivateHandler();  // the snapshot
    h->trainLevel = c.qualityLevel;
    h->attrs[0] += 12;
    h->attrs[2] -= 3;

    BusLog landed({1228});
    std::string after, before;
    int lifeGain = 0, defenceGain = 0, levelAfter = -1;
    Heard result(1203, [&](void* data) {
        auto* info = static_cast<fightNS::_UpgradeInfo*>(data);
        after = info->skillsAfter;
        before = info->skillsBefore;
        lifeGain = info->lifeGain;
        defenceGain = info->defenceGain;
        levelAfter = info->qualityLevelAfter;
    });
    TMessage::getInstance()->sendMsg(1224, nullptr);
    EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr) << "no model, no effect, touches open";
    // Icons leave 0.1 s apart. At 0.06 s a frame that time is passed on every second frame, so the
    // first icon leaves at 0.12 s, the second at 0.24 s and the sixth in the twelfth frame.
    const float dt = 0.06f;  // an icon every second frame
    frame(dt);
    EXPECT_EQ(flyingIcons(s), 0) << "none before 0.1 s";
    frame(dt);
    EXPECT_EQ(flyingIcons(s), 1);
    frames(2, dt);
    EXPECT_EQ(flyingIcons(s), 2) << "the second 0.1 s later";
    // These make it 1 + 1 + 2 + 7 = 11 frames, one short of the sixth icon, so message 1228 may
    // not have come yet.
    frames(7, dt);
    EXPECT_EQ(landed.count(1228), 0);
    frame(dt);
    EXPECT_EQ(landed.count(1228), 1) << "after the sixth";
    // The result opens half a second after message 1228: 7 x 0.06 = 0.42 s is too early, and two
    // more frames make 0.54 s.
    frames(7, dt);  // 0.42 s
    EXPECT_EQ(result.count, 0);
    frames(2, dt);  // 0.54 s
    EXPECT_EQ(result.count, 1);
    EXPECT_NE(town()->getMediator(81, false), nullptr);
    EXPECT_EQ(after, c.lines);
    EXPECT_EQ(levelAfter, c.qualityLevel);
    EXPECT_EQ(lifeGain, 12);
    EXPECT_EQ(defenceGain, -3);
    frames(60);
    EXPECT_EQ(flyingIcons(s), 0) << "the copies remove themselves";
}

// A locked passive leaves out its name and its text, an open one adds both below the skill. The
// skill reads Lv.3 at quality level 2 and at 3 alike, so its level does not simply follow the
// quality.
INSTANTIATE_TEST_SUITE_P(Screen, QualityResultLines,
                         ::testing::Values(QualityCase{"lockedPassive", true, 2, "Slash Lv.3\nCuts"},
                                           QualityCase{"openPassive", false, 3, "Slash Lv.3\nCuts\nGuard Lv.1\nHolds"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the quality raise, which opens its result without a model, the star result waits for the
// end of an effect on the model. Without a model no effect starts, so touches must not be blocked,
// as nothing would free them.
TEST_F(HenchmanRaiseEffectsTest, AStarRaiseWithoutAModelPlaysNothingAndKeepsTouchesOpen) {
    ownedWithSlots(101101, "Aka");
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    BusLog posted({1202});
    TMessage::getInstance()->sendMsg(1223, nullptr);
    frames(30);
    EXPECT_EQ(posted.count(1202), 0);
    EXPECT_EQ(town()->getMediator(80, false), nullptr);
    EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
}

TEST_F(HenchmanRaiseEffectsTest, TheStarResultComparesTheSnapshotWithTheRecord) {
    fightNS::_MercenaryInfo* h = ownedWithSlots(101101, "Aka");
    h->star = 3;
    tagMaChaiLevelUpProperSet base = tableRow<tagMaChaiLevelUpProperSet>(101101);
    // Before and after are worked out from these tables as base plus stars times growth per star:
    // life is 100 + 3 x 12 = 136 at three stars and 100 + 4 x 12 = 148 at four.
    base.growth[0] = 100, base.growth[1] = 20, base.growth[2] = 10;
    tagMaChaiStarUpProperSet perStar = tableRow<tagMaChaiStarUpProperSet>(101101);
    perStar.growthPerStar[0] = 12, perStar.growthPerStar[1] = 2, perStar.growthPerStar[2] = 1;
    TableRows<tagMaChaiLevelUpProperSet> bases(store().m_MaChaiLevelUpProperSet, {base});
    TableRows<tagMaChaiStarUpProperSet> stars(store().m_MaChaiStarUpProperSet, {perStar});
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    // Taken while the star is still 3. The record is raised afterwards, so the result has the old
    // star from the snapshot and the new one from the record.
    s->controller()->onRaiseStarHandler();  // the snapshot, and the preview
    h->star = 4;
    h->attrs[0] += 12;
    float lifeBefore = 0, lifeAfter = 0;
    int starBefore = 0, starAfter = 0, gain = 0;
    Heard result(1202, [&](void* data) {
        auto* info = static_cast<fightNS::_UpgradeInfo*>(data);
        lifeBefore = info->lifeBefore, lifeAfter = info->lifeAfter;
        starBefore = info->starBefore, starAfter = info->starAfter, gain = info->lifeGain;
    });
    // The effect's end, as the second effect reports it.
    s->controller()->showRaiseStarDialog();
    EXPECT_EQ(result.count, 1);
    // The record's own life is 120 at first, so 136 can only have come from the tables.
    EXPECT_FLOAT_EQ(lifeBefore, 136.0f);
    EXPECT_FLOAT_EQ(lifeAfter, 148.0f);
    EXPECT_EQ(starBefore, 3);
    EXPECT_EQ(starAfter, 4);
    EXPECT_EQ(gain, 12);
    EXPECT_NE(town()->getMediator(80, false), nullptr);
}

// The detail with an entity manager, so its henchman stands as a model of the sample role.
class HenchmanModelTest : public HenchmanRaiseEffectsTest {
protected:
    // The model file is the only addition to an ordinary record; together with the entity manager
    // of this fixture it makes the detail set up a model.
    fightNS::_MercenaryInfo* modelled(int id, const char* name) {
        fightNS::_MercenaryInfo* h = ownedWithSlots(id, name);
        h->modelFile = "role/hero1.mobile";
        return h;
    }
    // Collects the entities now active, either the effects alone or everything but the effects.
    // Empty places in the list and entities no longer active are passed over.
    static std::vector<fightNS::Entity*> active(bool effects) {
        std::vector<fightNS::Entity*> out;
        for (fightNS::Entity* e : fightNS::IBattleInterface::entityManager->getEntityList())
            if (e != nullptr && e->m_active != 0 && (dynamic_cast<fightNS::EntityEffect*>(e) != nullptr) == effects)
                out.push_back(e);
        return out;
    }
    // The one model's entity id, 0 unless exactly one stands under the model node.
    static uint64_t modelId(MercenaryDetailMediator* s) {
        // Checks two things before giving an id: that there is exactly one active model, and that
        // its holder is the child with the model tag. A second model left standing therefore gives
        // 0, just as a missing one does.
        const std::vector<fightNS::Entity*> models = active(false);
        if (models.size() != 1 || s->modelRoot()->getChildByTag(MercenaryDetailMediator::kModelTag) != models[0]->getHolder())
            return 0;
        return models[0]->getEntityId();
    }
    // As a member it is there before the test opens the screen and goes only after TearDown() has
    // released the screens, so the models on them never outlive their manager.
    FigureEntities entities_;
};

TEST_F(HenchmanModelTest, TheModelIsBuiltAgainOnlyForAnotherHenchman) {
    modelled(101101, "Aka");
    modelled(101102, "Bo");
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    const uint64_t first = modelId(s);
    ASSERT_NE(first, 0u);
    // Entity ids tell a kept model from one built anew. A redraw of the same henchman must leave
    // the id alone, while a step to another must change it.
    TMessage::getInstance()->sendMsg(1222, nullptr);
    EXPECT_EQ(modelId(s), first) << "a redraw of the same henchman keeps its model";
    s->controller()->onNextMercenaryHandler();
    const uint64_t second = modelId(s);
    EXPECT_NE(second, 0u);
    EXPECT_NE(second, first);
}

TEST_F(HenchmanModelTest, AStarRaisePlaysBothEffectsAndHoldsTouchesUntilTheSecondEnds) {
    fightNS::_MercenaryInfo* h = modelled(101101, "Aka");
    h->star = 3;
    TableRows<tagMaChaiLevelUpProperSet> bases(store().m_MaChaiLevelUpProperSet,
                                               {tableRow<tagMaChaiLevelUpProperSet>(101101)});
    TableRows<tagMaChaiStarUpProperSet> stars(store().m_MaChaiStarUpProperSet, {tableRow<tagMaChaiStarUpProperSet>(101101)});
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(modelId(s), 0u);
    // Needed before the star is raised, so that the result has an old state to compare with.
    s->controller()->onRaiseStarHandler();  // the snapshot
    h->star = 4;
    BusLog posted({1202});
    TMessage::getInstance()->sendMsg(1223, nullptr);
    const std::vector<fightNS::Entity*> effects = active(true);
    ASSERT_EQ(effects.size(), 2u);
    cocos2d::Node* root = active(false)[0]->getHolder()->m_root;
    fightNS::Entity* front = nullptr;
    std::vector<int> zs;
    // Both effects hang under the model's root, one at depth 11 and one in front at 10000. The
    // depths are gathered in a set because the order of the entity list does not matter here.
    for (fightNS::Entity* e : effects) {
        EXPECT_EQ(e->getHolder()->getParent(), root);
        zs.push_back(e->getHolder()->getLocalZOrder());
        if (e->getHolder()->getLocalZOrder() == 10000) front = e;
    }
    EXPECT_EQ(std::set<int>(zs.begin(), zs.end()), (std::set<int>{11, 10000}));
    ASSERT_NE(front, nullptr);
    EXPECT_NE(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr) << "touches held while it plays";
    EXPECT_EQ(posted.count(1202), 0);

    // The event that reports a finished action is sent by hand on the front effect, so the test
    // does not depend on the length of the animation. Only this end frees the touches and opens
    // the result.
    constexpr int kActEnded = 10;
    front->getEventDispathcher()->dispatchEventWith(kActEnded, front);
    frames(2);
    EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
    EXPECT_EQ(posted.count(1202), 1);
    EXPECT_NE(town()->getMediator(80, false), nullptr);
}

TEST_F(HenchmanModelTest, AQualityRaisePlaysTheEffectsFliesTheIconsToTheModelAndHoldsTouchesUntilTheResult) {
    fightNS::_MercenaryInfo* h = modelled(101101, "Aka");
    for (int k = 0; k < 6; ++k) wear(101101, k);
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(modelId(s), 0u);
    s->controller()->onCultivateHandler();  // the snapshot
    h->trainLevel = 1;
    TMessage::getInstance()->sendMsg(1224, nullptr);
    EXPECT_EQ(active(true).size(), 2u);
    EXPECT_NE(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);

    // 2 x 0.06 = 0.12 s, just past the 0.1 s after which the first icon leaves, so one copy is
    // under way in slot 0.
    frames(2, 0.06f);  // the first icon leaves its slot
    cocos2d::Node* copy = nullptr;
    for (cocos2d::Node* c : s->slotSprite(0)->getChildren())
        if (c != s->slotIcon(0) && c->getTag() != 100) copy = c;
    ASSERT_NE(copy, nullptr);
    copy->retain();  // it removes itself when it lands
    // The copy and the model have different parents, so both points are turned into world
    // coordinates before they are compared. The icons aim 50 to the right of the model's foot
    // point and 170 above it.
    const cocos2d::Vec2 target =
        s->modelRoot()->getParent()->convertToWorldSpace(s->modelRoot()->getPosition() + cocos2d::Vec2(50, 170));
    const cocos2d::Vec2 start = copy->getParent()->convertToWorldSpace(copy->getPosition());
    // If the two points were close together, the share of the way covered would say nothing.
    ASSERT_GT(start.distance(target), 10.0f);
    // After 0.2 s of a 0.3 s flight about a third of the way is left, which is below the 0.4
    // allowed. A shrink to 0.3 as fast as the flight would be at about 0.53 by now; spread over a
    // second it is near 0.86, so 0.6 tells the two apart.
    frames(20, 0.01f);  // 0.2 s on, two thirds of its 0.3 s at least
    ASSERT_NE(copy->getParent(), nullptr) << "still on its way";
    const cocos2d::Vec2 at = copy->getParent()->convertToWorldSpace(copy->getPosition());
    EXPECT_LT(at.distance(target), 0.4f * start.distance(target)) << "most of the way to the model";
    EXPECT_LT(copy->getScaleX(), 1.0f);
    EXPECT_GT(copy->getScaleX(), 0.6f) << "the shrink to 0.3 takes a whole second";
    // 0.2 + 0.12 = 0.32 s, past the end of the flight. The copy has no parent any more and lives
    // only by the reference taken above, which is given back next.
    frames(12, 0.01f);
    EXPECT_EQ(copy->getParent(), nullptr) << "landed and gone";
    copy->release();

    // 20 x 0.06 = 1.2 s more. The touches stay held from the start of the raise until the result
    // is up, and not only until the icons have gone.
    frames(20, 0.06f);  // the six landed and half a second more
    EXPECT_NE(town()->getMediator(81, false), nullptr);
    EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
}

TEST_F(HenchmanRaiseEffectsTest, TheNoticeMessageShowsItsText) {
    ownedWithSlots(101101, "Aka");
    ASSERT_NE(open(101101), nullptr);
    // The message takes the address of a text id and not the text, so the variable has to live
    // until the send returns.
    int id = 147;
    TMessage::getInstance()->sendMsg(1227, &id);
    EXPECT_EQ(floatingText(), "Not yet");
}

}  // namespace

namespace {

using fightNS::MercenaryDetailController;
using fightNS::MercenaryDetailMediator;
using namespace oldhenchmen;

// What a button of the detail leads to in a mode: the screen it brings up, the local message it
// posts, the request it sends and the notice it shows (0 or empty for none).
struct ButtonCase {
    const char* name;
    int ownership;
    int lotteryOpenLevel;  // the lottery's interface row 19 opens at this level; 0: no row
    // Called directly with a null event, so a handler listed here must not read its event.
    void (MercenaryDetailController::*press)(TEvent*);
    unsigned screen;
    int posted;
    uint16_t request;
    const char* notice;
};

// The detail's fixture with the local server behind it, so that a press can be followed to the
// request that arrives there.
class DetailButtons : public OverLocalServer<HenchmanDetailTest>, public ::testing::WithParamInterface<ButtonCase> {
protected:
    void SetUp() override {
        // A fatal failure in the base set-up only returns from that method, so it has to be asked
        // for before server_ is used.
        OverLocalServer<HenchmanDetailTest>::SetUp();
        // The test's own henchmen stand for the list: the server's list must not replace them.
        if (!HasFatalFailure()) server_.social().setMode(163, AnswerMode::Withhold);
    }
};

TEST_P(DetailButtons, BringUpTheirScreenPostAndSend) {
    const ButtonCase& c = GetParam();
    fightNS::_MercenaryInfo* h = ownedWithSlots(101101, "Aka");
    h->ownership = c.ownership;
    for (int k = 0; k < 6; ++k) wear(101101, k);  // so the quality raise is allowed
    // Left empty when the case gives level 0, which makes a table without row 19; otherwise the
    // row gets the opening level of the case.
    std::vector<tagUISet> lotteryRow;
    if (c.lotteryOpenLevel != 0) {
        lotteryRow.push_back(tableRow<tagUISet>(19));
        lotteryRow.back().openLevel = c.lotteryOpenLevel;
    }
    TableRows<tagUISet> lottery(store().m_UISet, lotteryRow);
    // The notice has a place for a number, so a case can check that the opening level was filled
    // in.
    TableRows<tagChinese> closed(store().m_Chinese, {textRow(387, "Opens at level %d")});
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    const unsigned screens[] = {43u, 70u, 77u, 92u, 134u};
    // A screen that was open beforehand would pass for one opened by the button, so none of them
    // may exist yet. The request count is noted for the same reason.
    for (unsigned id : screens) ASSERT_EQ(town()->getMediator(id, false), nullptr) << id;
    const size_t before = sent(c.request);
    BusLog posted({c.posted});

    (s->controller()->*c.press)(nullptr);
    // Recruiting sends nothing until its question is confirmed, so the confirmation belongs to the
    // press.
    if (c.ownership == 2) {  // recruiting asks first
        ASSERT_NE(s->controller()->recruitDialog(), nullptr);
        s->controller()->recruitDialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    }
    frames(6);
    // Exactly the expected screen may be there. No screen has the id 0, so a case with 0 demands
    // that none of the five was opened.
    for (unsigned id : screens) EXPECT_EQ(town()->getMediator(id, false) != nullptr, id == c.screen) << id;
    if (c.posted != 0) {
        EXPECT_EQ(posted.count(c.posted), 1);
    }
    EXPECT_EQ(floatingText(), c.notice);
    if (c.request == 0) return;
    // Exactly one more than before: a press that sends twice does not pass once the second request
    // has been counted.
    ASSERT_TRUE(pump([&] { return sent(c.request) == before + 1; }, 30000));
    const std::string body = server_.receivedWithId(c.request).back().body;
    // Two kinds of request occur in the cases: 171 raises the quality and also names a prop, which
    // must be 0, while 155 recruits and carries only the henchman's id.
    if (c.request == 171) {
        MaChaiUpgradeRequest r;
        ASSERT_TRUE(r.ParseFromString(body));
        EXPECT_EQ(r.id(), 101101u);
        EXPECT_EQ(r.propid(), 0u);
    } else {
        MaChaiComposeRequest r;
        ASSERT_TRUE(r.ParseFromString(body));
        EXPECT_EQ(r.id(), 101101u);
    }
}

// The star handler stands in four rows and is told apart by the mode: the preview when owned,
// request 155 when ready, the lottery while collecting. For the lottery, opening level 20 is
// already reached and 50 is not, which gives the notice in place of the screen.
INSTANTIATE_TEST_SUITE_P(
    Screen, DetailButtons,
    ::testing::Values(
        ButtonCase{"starRaiseShowsThePreview", 0, 0, &MercenaryDetailController::onRaiseStarHandler, 92, 1231, 0, ""},
        ButtonCase{"qualityRaiseWithEverySlotWorn", 0, 0, &MercenaryDetailController::onCultivateHandler, 0, 0, 171, ""},
        ButtonCase{"recruitConfirmed", 2, 0, &MercenaryDetailController::onRaiseStarHandler, 0, 0, 155, ""},
        ButtonCase{"chipsLeadToTheLottery", 1, 20, &MercenaryDetailController::onRaiseStarHandler, 70, 343, 0, ""},
        ButtonCase{"theLotteryNotYetOpen", 1, 50, &MercenaryDetailController::onRaiseStarHandler, 0, 0, 0,
                   "Opens at level 50"},
        ButtonCase{"gold", 0, 0, &MercenaryDetailController::onRechargeGold, 77, 353, 0, ""},
        ButtonCase{"diamonds", 0, 0, &MercenaryDetailController::onRechargeDiamond, 43, 0, 0, ""},
        ButtonCase{"help", 0, 0, &MercenaryDetailController::onHelpHandler, 134, 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Goes one step beyond the button cases, which only look for the screens: the recharge view must
// be the part of screen 43 that shows, and the help must be set to topic 4.
TEST_F(HenchmanDetailTest, DiamondsOpenTheRechargeViewAndHelpItsTopic) {
    ownedWithSlots(101101, "Aka");
    MercenaryDetailMediator* s = open(101101);
    ASSERT_NE(s, nullptr);
    s->controller()->onRechargeDiamond();
    EXPECT_EQ(townVipShows(), "recharge");
    s->controller()->onHelpHandler();
    auto* help = dynamic_cast<fightNS::CommonHelpMediator*>(town()->getMediator(134, false));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(static_cast<int>(help->getHelpDataId()), 4);
}

}  // namespace
