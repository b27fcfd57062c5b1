// The character panel (town 2) against the local game server: what a show asks for, the worn
// cells with their levels and placeholders in both modes, the name above a missing title, the
// touches (a drag fires nothing, the close area reaches 150 points right and up), the locked
// jewel switch, the wing and fashion cells, and what the take-off answers ask for next.
#include <string>
#include <vector>

#include "../../common/KitSounds.h"
#include "CommonAnswer.pb.h"
#include "InstallEquipRequest.pb.h"
#include "PanelFixture.h"
#include "PlayerAttrByIdRequest.pb.h"
#include "engine/Label.h"
#include "../../common/LocalPosts.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/battle/mapAI/mapAction/GuidePositionTable.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/tower/ui/personal/personalEquip/PersonalInfoUIMediator.h"
#include "modules/common/TipNullLayerMediator.h"

namespace {

using fightNS::PersonalEuipUIMediator;

// Adds nothing to PanelTest; the distinct name groups these tests, while the server, the screens
// and the request helpers come from the fixture.
class PersonalPanel : public PanelTest {};

TEST_F(PersonalPanel, EachShowAsksForTheBagsInOrder) {
    // Marked before the panel opens, so that bagRequestsFrom leaves out whatever the fixture had
    // already sent under id 26.
    const size_t before = sentCount(26);
    PersonalEuipUIMediator* p = openPanel();
    ASSERT_NE(p, nullptr);
    // The bag page joins while the panel is still hidden, so only the panel's five go out.
    EXPECT_EQ(bagRequestsFrom(before), (std::vector<uint32_t>{3, 1, 4, 10, 11}));
    // A second mark: hiding and showing again has to ask for the same five in the same order,
    // which also proves that the first answers are not taken as good enough for a later show.
    const size_t shown = sentCount(26);
    p->setVisible(false);
    p->setVisible(true);
    flushed();
    EXPECT_EQ(bagRequestsFrom(shown), (std::vector<uint32_t>{3, 1, 4, 10, 11}));
}

// One row for a worn cell. An empty level and a boundIndex of -1 go together with a visible
// placeholder: the cell holds no piece.
struct WornCase {
    // Counted from 0, while the layout's node names count from 1, so position 0 is checked on
    // "qianghua_lv1" and "Equip1".
    int position;
    const char* level;   // "qianghua_lv%d"
    bool placeholder;    // "Equip%d" shown
    int boundIndex;
};

TEST_F(PersonalPanel, WornCellsShowTheirPiecesLevelsAndPlaceholders) {
    PersonalEuipUIMediator* p = openPanel();
    ASSERT_NE(p, nullptr);
    const WornCase cases[] = {{0, "+5", false, 0}, {1, "+1", false, 1}, {2, "", true, -1},
                              {3, "", true, -1},   {4, "", true, -1},   {5, "", true, -1}};
    for (const WornCase& c : cases) {
        SCOPED_TRACE(c.position);
        const std::string n = std::to_string(c.position + 1);
        EXPECT_EQ(labelText(p->node("qianghua_lv" + n)), c.level);
        EXPECT_EQ(shown(p->node("Equip" + n)), c.placeholder);
        EXPECT_EQ(p->cell(c.position)->m_mediator->m_index, c.boundIndex);
        // The outline belongs to cocos2d::Label, not to the node base class, hence the cast; a
        // node of another type fails the assertion below instead of being read as a label.
        auto* level = dynamic_cast<cocos2d::Label*>(p->node("qianghua_lv" + n));
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getOutlineSize(), 1);
    }
    // Opening puts the panel in equipment mode, where the equipment caption is up and the wing
    // caption hidden.
    EXPECT_TRUE(shown(p->node("EquipTextNode")));
    EXPECT_FALSE(shown(p->node("WingTextNode")));
}

// The worn equipment answer arrives in both modes, so its handler has to look at the current one.
// The test blanks a jewel cell by hand, asks for bag 4 and waits for the jewel to return.
TEST_F(PersonalPanel, AWornEquipmentAnswerInJewelModeRedrawsTheJewels) {
    PersonalEuipUIMediator* p = openPanel();
    ASSERT_NE(p, nullptr);
    p->showWearJewerly();
    EXPECT_EQ(p->cell(0)->m_mediator->m_index, 0);
    EXPECT_FALSE(shown(p->node("Shipin1")));
    EXPECT_EQ(labelText(p->node("qianghua_lv1")), "") << "jewels show no levels";
    // Wiped by hand: only a redraw brings the jewel back.
    p->cell(0)->m_mediator->ClearItemIconIgnoreIndex();
    // Index -1 with a visible placeholder is the look of an empty cell. It also keeps the wait
    // below from passing at once, as that waits for index 0.
    p->cell(0)->m_mediator->m_index = -1;
    p->node("Shipin1")->setVisible(true);
    // The answer comes back from the local server some frames later, so the redraw is waited for
    // with pump and not read directly after the call.
    fightNS::GameServerData::getInstance()->getBagItems()->RequestBagData(4);
    ASSERT_TRUE(pump([&] { return p->cell(0)->m_mediator->m_index == 0; })) << "not redrawn";
    EXPECT_FALSE(shown(p->node("Shipin1")));
    // If the handler drew equipment here, the label would read "+5", the level that cell 0 has in
    // equipment mode.
    EXPECT_EQ(labelText(p->node("qianghua_lv1")), "");
    EXPECT_EQ(p->m_jewelView, 1);
}

// Both directions are checked on one panel: opened without a title the name stands at 560 + 20 =
// 580, and once a title is set it drops back to 560 to make room for the title node.
TEST_F(PersonalPanel, WithoutATitleTheNameSitsTwentyPointsHigher) {
    auto& t = *fightNS::GameConfigData::getInstance();
    tagPlayerTitleSet title = tableRow<tagPlayerTitleSet>(59001);
    std::strncpy(title.icon, "title_hero.png", sizeof(title.icon) - 1);
    setRows(t.m_PlayerTitleSet, {title});
    // Id 0 stands for no title. It is set before opening, so the first drawing of the panel
    // already takes the raised position.
    setAttr(fightNS::ATTR_TITLE_ID, 0);
    PersonalEuipUIMediator* p = openPanel();
    ASSERT_NE(p, nullptr);
    // The layout places the name at (230, 560).
    EXPECT_FLOAT_EQ(p->node("m_name")->getPositionY(), 580);
    EXPECT_FALSE(shown(p->node("name_1")));
    setAttr(fightNS::ATTR_TITLE_ID, 59001);
    // Called directly, so the check covers the redraw itself and does not depend on how the panel
    // hears of a changed attribute.
    p->upDateTitile();
    EXPECT_FLOAT_EQ(p->node("m_name")->getPositionY(), 560);
    EXPECT_TRUE(shown(p->node("name_1")));
}

TEST_F(PersonalPanel, ATouchThatMovedMoreThanTenPointsOpensNoTip) {
    PersonalEuipUIMediator* p = openPanel();
    ASSERT_NE(p, nullptr);
    const cocos2d::Vec2 weapon = worldOf(p->node("m_WeaponSprite"));
    const struct {
        float dx;
        bool opens;
    } cases[] = {{11, false}, {10, true}};
    // The limit is inclusive: 10 points is still a tap, 11 is a drag. The refusing case has to
    // come first, because the other one leaves a tip on layer 74 that the lookup would find again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        // Starting 5 points left of the sprite's position keeps both ends close to it: the
        // 11-point drag stops 6 points to the right. The touch is thus refused for its distance
        // and not for having left the weapon cell.
        began(weapon.x - 5, weapon.y);
        moved(weapon.x - 5 + c.dx, weapon.y);
        ended(weapon.x - 5 + c.dx, weapon.y);
        frame();
        auto* layer = dynamic_cast<fightNS::TipNullLayerMediator*>(townScreens()->getMediator(74, false));
        EXPECT_EQ(layer != nullptr && layer->getTips() != nullptr, c.opens);
        if (c.opens) {
            // m_selected holds the cell's position and m_selectedEquipId the id of the piece worn
            // there, so a tap has to set the two together.
            EXPECT_EQ(p->m_selected, 0);
            EXPECT_EQ(p->m_selectedEquipId, 10002);
        }
    }
}

// "close" moved to (700, 400), 48 x 48: its area runs from (676, 376) to (874, 574), over the
// bag's list, which lets the panel hear its touches.
TEST_F(PersonalPanel, ATouchEndingUpTo150PointsRightOfOrAboveCloseCloses) {
    // The button's own half size is 24, so the right edge is 700 + 24 + 150 = 874 and the top 400
    // + 24 + 150 = 574; left and bottom get no extra reach and stay at 676 and 376. The four
    // misses lie 4 points beyond one edge each, and the hit lies 4 points inside the right one.
    const struct {
        const char* name;
        float x, y;
        bool closes;
    } cases[] = {{"insideTheReach", 870, 520, true},
                 {"pastTheRight", 878, 450, false},
                 {"pastTheTop", 790, 578, false},  // between two of the bag's tab buttons
                 {"leftOfClose", 672, 400, false},
                 {"belowClose", 700, 372, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new panel for each case: the first case closes its panel, and the button is moved on
        // the one at hand.
        PersonalEuipUIMediator* p = openPanel();
        ASSERT_NE(p, nullptr);
        cocos2d::Node* close = p->node("close");
        // setPosition expects coordinates of the parent node, whereas the touches are given in
        // world points, so the target is converted first.
        close->setPosition(close->getParent()->convertToNodeSpace(cocos2d::Vec2(700, 400)));
        KitSounds sounds(build_);
        tap(c.x, c.y);
        frame();
        // Closing hides the panel without releasing it, which is why p can still be asked here;
        // releaseAll below is what ends it.
        EXPECT_EQ(p->isVisiable(), !c.closes);
        EXPECT_EQ(sounds.started("fx/close"), c.closes ? 1 : 0);
        townScreens()->releaseAll();
    }
}

// Follows the jewel switch from locked to open. Row 48 demands level 20 and quest 3001; while the
// quest is not reached, a tap gives the notice and leaves m_jewelView at 0, and afterwards each
// tap flips it between 1 and 0.
TEST_F(PersonalPanel, ALockedJewelSwitchShowsItsNoticeAndKeepsTheEquipment) {
    auto& t = *fightNS::GameConfigData::getInstance();
    tagUISet jewels = tableRow<tagUISet>(48);
    jewels.openLevel = 20;
    jewels.openQuest = 3001;
    tagQuestSet quest = tableRow<tagQuestSet>(3001);
    std::strncpy(quest.name, "Rescue", sizeof(quest.name) - 1);
    setRows(t.m_UISet, {jewels});
    setRows(t.m_QuestSet, {quest});
    // Two texts are on offer, with and without a quest. As the row names a quest, 386 is expected,
    // filled with the level and then the quest's name: "level 20 and quest Rescue".
    setRows(t.m_Chinese, {textRow(386, "level %d and quest %s"), textRow(387, "from level %d")});
    fightNS::PlayerMyself* me = fightNS::GameServerData::getInstance()->getPlayerMyself();
    // The player object is a singleton that outlives this test, so its quest values are kept here
    // and put back at the end.
    const int32_t questBefore = me->m_mainQuestId, stateBefore = me->m_mainQuestState;
    me->m_mainQuestId = 2999;  // an earlier quest: 3001 is not reached
    me->m_mainQuestState = 1;
    PersonalEuipUIMediator* p = openPanel(false);
    ASSERT_NE(p, nullptr);
    const cocos2d::Vec2 at = worldOf(p->node("m_Shipin"));
    tap(at.x, at.y);
    EXPECT_EQ(noticeText(), "level 20 and quest Rescue");
    EXPECT_EQ(p->m_jewelView, 0);
    // Just the quest id changes between the first tap and the second, so reaching the quest is
    // what opens the switch.
    me->m_mainQuestId = 3001;
    tap(at.x, at.y);
    EXPECT_EQ(p->m_jewelView, 1);
    tap(at.x, at.y);
    EXPECT_EQ(p->m_jewelView, 0);
    me->m_mainQuestId = questBefore;
    me->m_mainQuestState = stateBefore;
}

// The node names run against their function: "m_Dress" leads to the wing screen (164), and
// "m_Wing" leads to the notice with text 89. Swapping the handlers to match the names would break
// both halves of this test.
TEST_F(PersonalPanel, TheDressCellOpensTheWingScreenAndTheWingCellTheFashionNotice) {
    auto& t = *fightNS::GameConfigData::getInstance();
    tagUISet wings = tableRow<tagUISet>(47);
    setRows(t.m_UISet, {wings});
    setRows(t.m_Chinese, {textRow(89, "Coming soon")});
    PersonalEuipUIMediator* p = openPanel();
    ASSERT_NE(p, nullptr);
    cocos2d::Vec2 at = worldOf(p->node("m_Dress"));
    tap(at.x, at.y);
    CMediator* wingScreen = townScreens()->getMediator(164, false);
    ASSERT_NE(wingScreen, nullptr);
    // The wing screen hangs on the node that hosts the town's screens, not on a node inside the
    // panel.
    EXPECT_EQ(wingScreen->getTarget(), parent_);
    // With no dialog up at this point, the one found after the second tap must come from the wing
    // cell.
    EXPECT_EQ(townScreens()->getMediator(42, false), nullptr);
    // The wing list covers the panel and takes its touches until it goes.
    townScreens()->releaseMediator(164);
    at = worldOf(p->node("m_Wing"));
    tap(at.x, at.y);
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(townScreens()->getMediator(42, false));
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getView(), nullptr);
    EXPECT_EQ(labelText(dialog->getView()->getRegisterNodeByName("desc")), "Coming soon");
}

// The answer to a take-off (35): with the bag page up the bag's equipment is asked for again,
// else the attribute page's attributes (47); the worn equipment follows in both.
TEST_F(PersonalPanel, ATakeOffAnswerAsksTheBagWhenItShowsElseTheAttributes) {
    // Both page states run through the same take-off, and the request is sent by the test's tool,
    // so what is under test is the reaction to the answer and not the touch that normally starts
    // it.
    for (bool withBag : {true, false}) {
        SCOPED_TRACE(withBag);
        PersonalEuipUIMediator* p = openPanel(withBag);
        ASSERT_NE(p, nullptr);
        const size_t bagsBefore = sentCount(26), attrsBefore = sentCount(47);
        InstallEquipRequest off;
        off.set_pos(1);
        off.set_inherit(0);
        tool_->send(34, off);
        // The wait accepts more requests than expected, so a surplus one does not hang it; the
        // exact lists are compared afterwards, once everything is flushed.
        ASSERT_TRUE(pump([&] { return sentCount(26) >= bagsBefore + (withBag ? 2 : 1); }));
        flushed();
        // With the bag page up its equipment (3) is asked for before the worn equipment (4);
        // without it 4 goes out alone, and the single extra request is the one for the attributes
        // checked next.
        EXPECT_EQ(bagRequestsFrom(bagsBefore), withBag ? (std::vector<uint32_t>{3, 4}) : (std::vector<uint32_t>{4}));
        EXPECT_EQ(sentCount(47), attrsBefore + (withBag ? 0 : 1));
        townScreens()->releaseAll();
    }
}

// posId is the key for findGuidePosition, and node names the button whose rectangle the mask must
// frame.
struct HookCase {
    int posId;
    const char* node;
    bool centred;  // the close button's rectangle sits on its centre
};

// Each guide row of the panel frames its node (moved by the step's offset) once; the press that
// finishes the step (closing here) removes the mask and posts 918 once; 369 only forgets it.
TEST_F(PersonalPanel, ItsGuideRowsFrameTheirButtonsOnce) {
    const HookCase cases[] = {{104, "m_wingSp", false}, {77, "goldBtn", false}, {51, "nobleBtn", false},
                              {16, "TitleBtn", false},  {15, "close", true}};
    // The recorder lives across all the cases, so posts of 918 pile up and are compared with a
    // count taken just before the press.
    LocalPosts posts({918});
    for (const HookCase& c : cases) {
        SCOPED_TRACE(c.posId);
        PersonalEuipUIMediator* p = openPanel();
        ASSERT_NE(p, nullptr);
        fightNS::GuidePosition* row = fightNS::findGuidePosition(c.posId);
        ASSERT_TRUE(row != nullptr && row->call != nullptr);
        fightNS::GuiPareStruct guide;
        // A circular guide is kept in guides().layer; with circle false the mask is found in
        // guides().rectLayer instead.
        guide.circle = true;
        // Unequal values with opposite signs, so an offset that is dropped, swapped or subtracted
        // shows up in the origin.
        guide.offset = cocos2d::Vec2(3, -4);
        EXPECT_TRUE(row->call(p, guide, c.posId));
        ASSERT_NE(p->guides().layer, nullptr);
        cocos2d::Node* n = p->node(c.node);
        const cocos2d::Size size = n->getContentSize();
        cocos2d::Vec2 corner = worldOf(n);
        // worldOf gives the node's position, which for this button is its centre. Half the size
        // leads to the lower left corner: 24 points less on both axes for a 48 x 48 button.
        if (c.centred) corner -= cocos2d::Vec2(size.width / 2, size.height / 2);
        EXPECT_FLOAT_EQ(p->guides().layer->getObRect().origin.x, corner.x + 3);
        EXPECT_FLOAT_EQ(p->guides().layer->getObRect().origin.y, corner.y - 4);
        EXPECT_FALSE(row->call(p, guide, c.posId)) << "one mask at a time";
        const size_t before = posts.of(918).size();
        // The first closing press finds a mask, removes it and posts; the second one below finds
        // none and must stay silent.
        p->onReturn();
        EXPECT_EQ(p->guides().layer, nullptr);
        EXPECT_EQ(posts.of(918).size(), before + 1);
        p->onReturn();
        EXPECT_EQ(posts.of(918).size(), before + 1) << "918 only for a mask that was up";
        townScreens()->releaseAll();
    }
}

TEST_F(PersonalPanel, AStoppedTutorialStepLeavesItsMaskToTheTutorial) {
    PersonalEuipUIMediator* p = openPanel();
    ASSERT_NE(p, nullptr);
    fightNS::GuiPareStruct guide;
    guide.circle = true;
    ASSERT_TRUE(fightNS::findGuidePosition(16)->call(p, guide, 16));
    fightNS::GuideLayer* mask = p->guides().layer;
    ASSERT_NE(mask, nullptr);
    // Our own reference keeps the mask alive after the panel has dropped its pointer, so that
    // asking it for its parent below is valid whatever 369 did.
    mask->retain();
    TMessage::getInstance()->sendMsg(369);
    EXPECT_EQ(p->guides().layer, nullptr);
    EXPECT_NE(mask->getParent(), nullptr) << "forgotten, not removed";
    // The panel has forgotten the mask and no tutorial runs here to remove it, so the test takes
    // it down and then gives back its reference.
    mask->removeFromParent();
    mask->release();
}

TEST_F(PersonalPanel, TheBagsItemTabRowFramesTheTabButton) {
    PersonalEuipUIMediator* p = openPanel();
    ASSERT_NE(p, nullptr);
    fightNS::GuidePosition* row = fightNS::findGuidePosition(12);
    ASSERT_TRUE(row != nullptr && row->call != nullptr);
    fightNS::GuiPareStruct guide;
    guide.circle = false;
    // The row is called on the bag page, but the mask is recorded with the panel that hosts the
    // page, which is where the next check looks for it.
    EXPECT_TRUE(row->call(bag(), guide, 12));
    ASSERT_NE(p->guides().rectLayer, nullptr);
    cocos2d::Node* tab = bag()->node("m_ItemBtn");
    // No offset was set on the guide, so the frame starts exactly at the tab's own position.
    EXPECT_FLOAT_EQ(p->guides().rectLayer->getObRect().origin.x, worldOf(tab).x);
    EXPECT_FLOAT_EQ(p->guides().rectLayer->getObRect().origin.y, worldOf(tab).y);
}

// The pages keep plain pointers to their views, which the panel hosts: releasing the screens in
// either order frees each view once, and a page outliving the panel gets its view back.
TEST_F(PersonalPanel, ThePanelAndItsPagesGoInEitherOrder) {
    for (bool panelFirst : {true, false}) {
        SCOPED_TRACE(panelFirst);
        PersonalEuipUIMediator* p = openPanel(false);
        ASSERT_NE(p, nullptr);
        // Opened without the bag so that both pages are added explicitly: their views then hang in
        // the panel when the releases begin.
        p->addBag();
        p->addInfo();
        auto* info = dynamic_cast<fightNS::PersonalInfoUIMediator*>(townScreens()->getMediator(3, false));
        ASSERT_NE(info, nullptr);
        ASSERT_NE(info->getPage(), nullptr);
        ASSERT_EQ(info->getPage()->getParent(), p->node("m_RightNode"));
        if (panelFirst) {
            townScreens()->releaseMediator(2);
            ASSERT_NE(info->getPage(), nullptr);
            // Were the view still a child of the released panel, it would go down with it and
            // leave the page holding a dead pointer.
            EXPECT_EQ(info->getPage()->getParent(), parent_) << "back on its own node";
            EXPECT_FALSE(info->getPage()->isVisible());
            townScreens()->releaseMediator(3);
            townScreens()->releaseMediator(4);
        } else {
            townScreens()->releaseMediator(3);
            townScreens()->releaseMediator(4);
            townScreens()->releaseMediator(2);
        }
        frame();
        // No child may be left on the host in either order: a remaining one would be a view that
        // neither the panel nor its page had freed.
        EXPECT_EQ(parent_->getChildrenCount(), 0u);
    }
}

}  // namespace
