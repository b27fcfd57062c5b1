/*
 * Builds small trees of nodes under the fixture's scene and compares the kinds of fault that
 * showntext::faults reports with those each case expects. The tree cases are a table: build turns
 * each Piece into a node, and the test hangs it under an earlier piece, the interface or the scene
 * before asking for the faults once. The contrast cases also render first, since they judge
 * colours and not positions. The last two tests use real pictures and windows: a clear icon laid
 * over a label, and the announcement pager checked at every frame of its slide. Coordinates are in
 * a 960 by 640 screen throughout.
 */
#include "ShownTextFaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ClippingNode.h"
#include "engine/FadeActions.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "support/AnnouncementWindow.h"
#include "support/ScreenFixture.h"

namespace {

using cocos2d::Node;
using cocos2d::Rect;
using cocos2d::Vec2;

// A node of the fixture's tree: a label of fixed size, a plain sprite, a coloured panel, a
// rectangular clip, a vertical scroll view, a pager (a scroll view turned sideways), a plain group or a
// layout view, placed by its lower-left corner
// in its parent; `parent` is the index of an earlier node, -1 for the interface (a layout view),
// -2 for the scene (a layer of its own under no view, as the world is, drawn over the interface).
enum class Kind { Label, Sprite, Panel, Clip, Scroll, Pager, Group, View };
// An aggregate filled by position, so the order of the fields is part of every table below. A late
// field can only be set by writing out those before it: {K::Label, 0, 20, 0, 80, 30, "text", true,
// 255, -1} spells out text, visible and opacity to reach z. A new field belongs at the end, with a
// default.
struct Piece {
    Kind kind;
    // Counts from 0 within the case's own list, so inserting a piece shifts every later reference
    // to the ones behind it, and the case's `own` too.
    int parent;
    // Measured from the parent and not from the screen: a label at x 20 in a panel at x 100 starts
    // at 120. Groups and views take no size from w and h, which is why the tables give them 0, 0.
    float x, y, w, h;
    // What a label shows, or the node name of a clip; the other kinds ignore it. For a clip the
    // name matters: "noticeStrip" marks the strip whose texts may be cut at its left and right.
    const char* text = "text";
    bool visible = true;
    unsigned char opacity = 255;
    // Order among the children of one parent. A negative value draws the piece before the parent
    // itself, which is how a label ends up beneath the panel that holds it.
    int z = 0;
    // Set on a group, it makes the pieces below it count as played too: the banner cases animate
    // only the group, and expect its sprite or panel to be reported over still texts.
    bool animated = false;  // an action fades it, as a stamp or a glow
    // In degrees, about the piece's lower-left corner, and it carries the children along. On the
    // wheel turned by 45 a caption 80 wide and a picture starting at 84 stay 4 apart along the
    // turned axis; with the picture at 60 they overlap by 20.
    float rotation = 0;
};

struct TextCase {
    // Also becomes the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    std::vector<Piece> pieces;
    // Compared whole: a missing, an extra or a reordered fault fails the case. Two labels under
    // one banner therefore list "is covered by" twice, and an empty list demands a picture without
    // faults.
    std::vector<std::string> faults;  // each fault's kind, in order
    // An index into pieces; -1 hands the check no figure at all. The same tree,
    // kNameUnderTheCounter, runs both ways: with 1 the covered name is a fault, with -1 it is the
    // name of someone walking by and is let pass.
    int own = -1;                      // the piece that is the player's own figure, if any
};

// ScreenTest already brings the GoogleTest base class, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base and make the fixture ambiguous.
class ShownTextFaults : public ScreenTest, public ::testing::WithParamInterface<TextCase> {
protected:
    // Returns a node that has no parent yet and is only autoreleased, so the caller has to add it
    // to the tree at once to keep it alive. Every kind gets its size in the switch; the placing
    // and look common to all are applied after it.
    Node* build(const Piece& p) {
        Node* n = nullptr;
        switch (p.kind) {
            case Kind::Label: {
                auto* label = cocos2d::Label::createWithTTF(p.text, "DroidSansFallback.ttf", 20);
                // Fixed dimensions give the label the box written in the table, whatever the font
                // measures. The overlaps are worked out from these boxes: 80 wide at x 100 ends at
                // 180, exactly where the neighbour in labelsTouchingEdges begins.
                label->setDimensions(p.w, p.h);
                n = label;
                break;
            }
            case Kind::Sprite: {
                auto* sprite = cocos2d::Sprite::create();
                // The sprite has no picture; the rectangle alone gives it a size to cover texts
                // with.
                sprite->setTextureRect(Rect(0, 0, p.w, p.h));
                n = sprite;
                break;
            }
            case Kind::Panel:
                n = cocos2d::LayerColor::create(cocos2d::Color4B(40, 40, 40, 255), p.w, p.h);
                break;
            case Kind::Clip: {
                // The stencil carries the size of the clip, as the clipping node is given none
                // itself. Both start at the same corner, so a label at x 150, 80 wide, reaches 230
                // and is cut by a clip 200 wide.
                auto* stencil = cocos2d::LayerColor::create(cocos2d::Color4B(255, 255, 255, 255), p.w, p.h);
                n = cocos2d::ClippingNode::create(stencil);
                // Names the clip for the check. labelCutByItsClip and
                // noticeCutWhereItRunsAcrossItsStrip both run to 230 in a width of 200, and the
                // one named "noticeStrip" expects no fault; cut at its top, as in
                // noticeCutAcrossItsStrip, it still does.
                n->setName(p.text);
                break;
            }
            case Kind::Scroll:
            case Kind::Pager: {
                auto* view = cocos2d::extension::ScrollView::create(cocos2d::Size(p.w, p.h));
                // The direction decides which cuts are ordinary scrolling. In a vertical list of
                // 200 by 100, a label at y 85, 30 high, passes the top at 115 without a fault,
                // while one at x 150, 80 wide, passes the side at 230 and is reported.
                view->setDirection(p.kind == Kind::Scroll ? cocos2d::extension::ScrollView::Direction::VERTICAL
                                                          : cocos2d::extension::ScrollView::Direction::HORIZONTAL);
                n = view;
                break;
            }
            case Kind::Group:
                n = Node::create();
                break;
            case Kind::View: {
                // Made with new, so it is autoreleased below to leave the switch owned like the
                // nodes from the create calls.
                auto* view = new GUILayer();
                view->init();
                view->autorelease();
                n = view;
                break;
            }
        }
        // Labels and sprites are placed by their middle by default in cocos2d. Without this a
        // label of 80 by 30 at 100, 100 would start at 60, 85 and every overlap worked out in the
        // tables would be wrong. It also sets the point a rotated piece turns about.
        n->setAnchorPoint(Vec2(0, 0));
        n->setPosition(Vec2(p.x, p.y));
        n->setVisible(p.visible);
        n->setOpacity(p.opacity);
        // Started while the node is still outside the tree; cocos2d keeps the action paused until
        // the node enters the running scene. The test steps no frame before it looks, so the
        // action is pending and the two seconds cannot run out.
        if (p.animated) n->runAction(cocos2d::FadeOut::create(2));
        n->setRotation(p.rotation);
        return n;
    }
};

// Builds the case's tree piece by piece, asks once for the faults and compares their kinds. The
// nodes vector grows in step with the pieces, which is what lets a piece name its parent by index.
TEST_P(ShownTextFaults, FindsWhatThePictureShowsWrong) {
    const TextCase& c = GetParam();
    // A view of its own, because the cases tell texts and covers of one view from those of
    // different views. It is added to the scene even when every piece of the case hangs from -2.
    auto* screen = new GUILayer();  // the interface
    screen->init();
    screen->autorelease();
    scene_->addChild(screen);
    std::vector<Node*> nodes;
    for (const Piece& p : c.pieces) {
        Node* n = build(p);
        // The test for -2 has to come first, since any other negative index means the interface.
        // An index from 0 up must be smaller than the piece's own: the vector holds only the nodes
        // built so far, and a later index would read past its end.
        Node* parent = p.parent == -2 ? scene_ : p.parent < 0 ? screen : nodes[static_cast<size_t>(p.parent)];
        // The content of a scroll view belongs in its container, the node that moves when the list
        // scrolls. Children with the same z are drawn in the order they are added, so the order of
        // the table is the drawing order unless z says otherwise.
        if (auto* view = dynamic_cast<cocos2d::extension::ScrollView*>(parent))
            view->getContainer()->addChild(n, p.z);
        else
            parent->addChild(n, p.z);
        // Pushed for every piece, even an invisible one, so that a node's place equals its piece's
        // place in the table.
        nodes.push_back(n);
    }
    // Null where the case names no figure of the player's own, the same as leaving the argument
    // out, as the other tests do.
    const Node* own = c.own >= 0 ? nodes[static_cast<size_t>(c.own)] : nullptr;
    const std::vector<showntext::Fault> found = showntext::faults(scene_, Rect(0, 0, 960, 640), own);
    std::vector<std::string> kinds;
    for (const showntext::Fault& f : found) kinds.push_back(f.what);
    // Serves the failure message only: the kinds alone would not tell which nodes of the tree are
    // meant.
    std::string lines;
    for (const showntext::Fault& f : found) lines += showntext::describe(f) + "\n";
    EXPECT_EQ(kinds, c.faults) << lines;
}

using K = Kind;
// A figure of the world (piece 1) with its name, and the interface's combo counter over it.
const std::vector<Piece> kNameUnderTheCounter = {{K::Group, -2, 0, 0, 0, 0},
                                                 {K::Group, 0, 880, 370, 0, 0},
                                                 {K::Label, 1, 0, 0, 76, 35, "name"},
                                                 {K::View, 0, 0, 0, 0, 0},
                                                 {K::Sprite, 3, 860, 365, 60, 30}};

// Many cases come as neighbours that differ in one thing, so a changed rule shows which side of it
// broke. Labels at x 100 and 150, both 80 wide, share 150 to 180 and cross; moved to 180 they only
// touch. A label at x 900 ends at 980, past the 960 of the screen: a fault in the interface, none
// for a name in the world. At y 620 a world name ends at 650, past 640, and is a fault. When
// adding a case, keep its untouched twin beside it.
INSTANTIATE_TEST_SUITE_P(
    Trees, ShownTextFaults,
    ::testing::Values(
        TextCase{"labelsApart", {{K::Label, -1, 100, 100, 80, 30}, {K::Label, -1, 200, 100, 80, 30}}, {}},
        TextCase{
            "labelsTouchingEdges", {{K::Label, -1, 100, 100, 80, 30}, {K::Label, -1, 180, 100, 80, 30}}, {}},
        TextCase{"overlappingLabels",
                 {{K::Label, -1, 100, 100, 80, 30}, {K::Label, -1, 150, 110, 80, 30}},
                 {"crosses"}},
        TextCase{"labelUnderALaterSprite",
                 {{K::Label, -1, 100, 100, 80, 30}, {K::Sprite, -1, 160, 90, 40, 40}},
                 {"is covered by"}},
        TextCase{"labelOverAnEarlierBackground",
                 {{K::Sprite, -1, 50, 50, 300, 200}, {K::Label, -1, 100, 100, 80, 30}},
                 {}},
        TextCase{"labelOfNegativeZUnderItsParentsPanel",
                 {{K::Panel, -1, 100, 100, 40, 40}, {K::Label, 0, 20, 0, 80, 30, "text", true, 255, -1}},
                 {"is covered by"}},
        TextCase{"labelWhollyUnderALaterWindow",
                 {{K::Label, -1, 100, 100, 80, 30},
                  {K::Label, -1, 150, 110, 80, 30},
                  {K::Panel, -1, 0, 0, 960, 640}},
                 {}},
        TextCase{"labelCutByItsClip",
                 {{K::Clip, -1, 100, 100, 200, 100}, {K::Label, 0, 150, 20, 80, 30}},
                 {"leaves its clip"}},
        TextCase{
            "labelInsideItsClip", {{K::Clip, -1, 100, 100, 200, 100}, {K::Label, 0, 10, 20, 80, 30}}, {}},
        TextCase{"labelWhollyOutsideItsClipIsNotShown",
                 {{K::Clip, -1, 100, 100, 200, 100}, {K::Label, 0, 300, 20, 80, 30}},
                 {}},
        TextCase{"noticeCutWhereItRunsAcrossItsStrip",
                 {{K::Clip, -1, 100, 100, 200, 40, "noticeStrip"}, {K::Label, 0, 150, 5, 80, 30}},
                 {}},
        TextCase{"noticeCutAcrossItsStrip",
                 {{K::Clip, -1, 100, 100, 200, 40, "noticeStrip"}, {K::Label, 0, 10, 20, 80, 30}},
                 {"leaves its clip"}},
        TextCase{"rowCutWhereTheListScrolls",
                 {{K::Scroll, -1, 100, 100, 200, 100}, {K::Label, 0, 10, 85, 80, 30}},
                 {}},
        TextCase{"rowCutAcrossTheList",
                 {{K::Scroll, -1, 100, 100, 200, 100}, {K::Label, 0, 150, 20, 80, 30}},
                 {"leaves its clip"}},
        // A page, its own list scrolling up and down, slides through the side of the pager it is
        // turned in (past the screen's side too), but holds its texts inside its list's sides.
        TextCase{"pageCutWhereItIsTurnedInItsPager",
                 {{K::Pager, -1, -70, 140, 1100, 370},
                  {K::Scroll, 0, -277, 0, 920, 370},
                  {K::Label, 1, 0, 268, 364, 34}},
                 {}},
        TextCase{"pageCutWhereItIsTurnedInItsPagerOnTheRight",
                 {{K::Pager, -1, 100, 100, 400, 200}, {K::Scroll, 0, 300, 0, 300, 150}, {K::Label, 1, 60, 20, 80, 30}},
                 {}},
        TextCase{"pageTextCutAcrossItsListInsideAPager",
                 {{K::Pager, -1, 100, 100, 400, 200}, {K::Scroll, 0, 20, 20, 200, 150}, {K::Label, 1, 160, 20, 80, 30}},
                 {"leaves its clip"}},
        TextCase{"rowCutWhereItsListScrollsInsideAPager",
                 {{K::Pager, -1, 100, 100, 400, 200}, {K::Scroll, 0, 20, 20, 200, 150}, {K::Label, 1, 10, 130, 80, 30}},
                 {}},
        TextCase{"labelLeavingTheScreen", {{K::Label, -1, 900, 100, 80, 30}}, {"leaves the screen"}},
        TextCase{"labelOffTheScreenIsNotShown", {{K::Label, -1, 1000, 100, 80, 30}}, {}},
        TextCase{"invisibleParentIgnored",
                 {{K::Label, -1, 100, 100, 80, 30},
                  {K::Group, -1, 0, 0, 0, 0, "", false},
                  {K::Label, 1, 150, 110, 80, 30},
                  {K::Sprite, 1, 90, 90, 40, 40}},
                 {}},
        TextCase{"clearPanelIgnored",
                 {{K::Label, -1, 100, 100, 80, 30}, {K::Panel, -1, 150, 110, 80, 30, "", true, 0}},
                 {}},
        TextCase{
            "windowOverAnotherLayer",
            {{K::Label, -1, 100, 100, 80, 30}, {K::Group, -2, 0, 0, 0, 0}, {K::Panel, 1, 160, 90, 300, 300}},
            {}},
        TextCase{
            "textOfAWindowOverAText",
            {{K::Label, -1, 100, 100, 80, 30}, {K::Group, -2, 0, 0, 0, 0}, {K::Label, 1, 150, 110, 80, 30}},
            {"crosses"}},
        TextCase{"textOfAWindowOnItsPanelOverAText",
                 {{K::Label, -1, 100, 100, 80, 30},
                  {K::Group, -2, 0, 0, 0, 0},
                  {K::Panel, 1, 140, 100, 200, 40},
                  {K::Label, 1, 150, 110, 80, 30}},
                 {}},
        // The city's layer holds its interface and the windows opened over it side by side.
        TextCase{"windowViewOverTheInterfaceView",
                 {{K::Group, -2, 0, 0, 0, 0},
                  {K::View, 0, 0, 0, 0, 0},
                  {K::Label, 1, 100, 100, 80, 30},
                  {K::View, 0, 0, 0, 0, 0},
                  {K::Panel, 3, 160, 90, 300, 300}},
                 {}},
        TextCase{"panelOfTheSameViewOverItsText",
                 {{K::Group, -2, 0, 0, 0, 0},
                  {K::View, 0, 0, 0, 0, 0},
                  {K::Label, 1, 100, 100, 80, 30},
                  {K::Group, 1, 0, 0, 0, 0},
                  {K::Panel, 3, 160, 90, 300, 300}},
                 {"is covered by"}},
        TextCase{"oldPriceStruckThrough",
                 {{K::Label, -1, 100, 100, 80, 30}, {K::Sprite, -1, 90, 114, 100, 2}},
                 {}},
        TextCase{"oneCaptionLitAndDimmed",
                 {{K::Label, -1, 100, 100, 80, 30}, {K::Label, -1, 100, 100, 80, 30}},
                 {}},
        TextCase{"worldNamePastTheSide", {{K::Label, -2, 900, 100, 80, 30}}, {}},
        TextCase{"worldNamePastTheTop", {{K::Label, -2, 100, 620, 80, 30}}, {"leaves the screen"}},
        // A popup of the screen: its panel drawn first, opaque, holding its own texts.
        TextCase{"labelPartlyUnderALaterPopup",
                 {{K::Label, -1, 100, 100, 80, 30},
                  {K::Group, -1, 0, 0, 0, 0},
                  {K::Panel, 1, 140, 90, 200, 100},
                  {K::Label, 1, 200, 150, 80, 30}},
                 {}},
        TextCase{"labelPartlyUnderAPopupWithACloseOnItsCorner",
                 {{K::Label, -1, 100, 100, 80, 30},
                  {K::Group, -1, 0, 0, 0, 0},
                  {K::Panel, 1, 140, 90, 200, 100},
                  {K::Label, 1, 200, 150, 80, 30},
                  {K::Sprite, 1, 320, 170, 30, 30}},
                 {}},
        TextCase{"labelPartlyUnderASeeThroughPopup",
                 {{K::Label, -1, 100, 100, 80, 30},
                  {K::Group, -1, 0, 0, 0, 0},
                  {K::Panel, 1, 140, 90, 200, 100, "", true, 128},
                  {K::Label, 1, 200, 150, 80, 30}},
                 {"is covered by"}},
        TextCase{"labelPartlyUnderAPanelItsTextsLeave",
                 {{K::Label, -1, 100, 100, 80, 30},
                  {K::Group, -1, 0, 0, 0, 0},
                  {K::Panel, 1, 140, 90, 200, 100},
                  {K::Label, 1, 300, 150, 80, 30}},
                 {"is covered by"}},
        TextCase{"labelPartlyUnderAPanelWithoutTexts",
                 {{K::Label, -1, 100, 100, 80, 30}, {K::Group, -1, 0, 0, 0, 0}, {K::Panel, 1, 140, 90, 200, 100}},
                 {"is covered by"}},
        // A stamp or banner played in place over a still text hides it while it shows.
        TextCase{"labelUnderAFadingStamp",
                 {{K::Label, -1, 100, 100, 80, 30}, {K::Sprite, -1, 160, 90, 40, 40, "", true, 255, 0, true}},
                 {"is covered by"}},
        TextCase{"labelsWhollyUnderAPlayedBanner",
                 {{K::Label, -1, 100, 100, 80, 30},
                  {K::Label, -1, 200, 100, 80, 30},
                  {K::Group, -1, 0, 0, 0, 0, "", true, 255, 0, true},
                  {K::Sprite, 2, 90, 90, 300, 50}},
                 {"is covered by", "is covered by"}},
        // The city's layer holds the quest screen and the stamp the city plays over it.
        TextCase{"stampOfAnotherScreenOverAText",
                 {{K::Group, -2, 0, 0, 0, 0},
                  {K::View, 0, 0, 0, 0, 0},
                  {K::Label, 1, 100, 100, 80, 30},
                  {K::View, 0, 0, 0, 0, 0},
                  {K::Sprite, 3, 160, 90, 40, 40, "", true, 255, 0, true}},
                 {"is covered by"}},
        TextCase{"bannerOfTheScreenOverItsTexts",
                 {{K::Label, -1, 100, 100, 80, 30},
                  {K::Group, -1, 0, 0, 0, 0, "", true, 255, 0, true},
                  {K::Panel, 1, 140, 90, 200, 50},
                  {K::Label, 1, 200, 100, 60, 30, "done"}},
                 {"is covered by"}},
        TextCase{"textPlayedOverAStillText",
                 {{K::Label, -1, 100, 100, 80, 30},
                  {K::Group, -1, 0, 0, 0, 0, "", true, 255, 0, true},
                  {K::Label, 1, 150, 110, 80, 30}},
                 {"crosses"}},
        // A floating notice rises over every screen from a layer of its own, and is gone in a
        // second: while it shows it covers what it passes over.
        TextCase{"noticeOnItsPanelRisingOverAStillText",
                 {{K::Label, -1, 100, 100, 80, 30},
                  {K::Group, -2, 0, 0, 0, 0, "", true, 255, 0, true},
                  {K::Panel, 1, 140, 110, 200, 40},
                  {K::Label, 1, 150, 115, 80, 30}},
                 {"is covered by"}},
        TextCase{"fadingNoticeOverAStillText",
                 {{K::Label, -1, 100, 100, 80, 30},
                  {K::Group, -2, 0, 0, 0, 0, "", true, 255, 0, true},
                  {K::Panel, 1, 140, 110, 200, 40, "", true, 128}},
                 {"is covered by"}},
        // "领取成功" over a list's row title, as a claim in the achievements shows it.
        TextCase{"noticeOverATitle",
                 {{K::Sprite, -1, 320, 240, 300, 20},
                  {K::Label, -1, 420, 240, 100, 24, "title"},
                  {K::Group, -2, 480, 280, 0, 0},
                  {K::Group, 2, -200, -20, 0, 0, "", true, 255, 0, true},
                  {K::Panel, 3, 0, 0, 400, 40},
                  {K::Label, 3, 150, 8, 100, 24, "done"}},
                 {"is covered by"}},
        TextCase{"textsWhollyUnderAPlayedVeil",
                 {{K::Label, -1, 100, 100, 80, 30},
                  {K::Group, -1, 0, 0, 0, 0, "", true, 255, 0, true},
                  {K::Panel, 1, 0, 0, 960, 640, "", true, 200}},
                 {}},
        TextCase{"movingTextPastAStillPicture",
                 {{K::Group, -1, 0, 0, 0, 0, "", true, 255, 0, true},
                  {K::Label, 0, 100, 100, 80, 30},
                  {K::Sprite, -1, 160, 90, 40, 40}},
                 {}},
        // A window of another screen opening over the screen's texts grows to where it lies.
        TextCase{"windowOfAnotherScreenOpening",
                 {{K::Group, -2, 0, 0, 0, 0},
                  {K::View, 0, 0, 0, 0, 0},
                  {K::Label, 1, 100, 100, 80, 30},
                  {K::View, 0, 0, 0, 0, 0, "", true, 255, 0, true},
                  {K::Panel, 3, 140, 90, 200, 60},
                  {K::Label, 3, 200, 100, 80, 30}},
                 {}},
        TextCase{"worldNameUnderAPlayingInterface",
                 {{K::Group, -2, 0, 0, 0, 0},
                  {K::Label, 0, 100, 100, 80, 30},
                  {K::View, -2, 0, 0, 0, 0, "", true, 255, 0, true},
                  {K::Sprite, 2, 160, 90, 40, 40}},
                 {}},
        TextCase{"stillWindowOfAnotherLayerOverAText",
                 {{K::Label, -1, 100, 100, 80, 30},
                  {K::View, -2, 0, 0, 0, 0},
                  {K::Panel, 1, 140, 90, 200, 60},
                  {K::Label, 1, 200, 100, 80, 30}},
                 {}},
        TextCase{"namesOfTwoWalkersPassing",
                 {{K::Group, -1, 0, 0, 0, 0, "", true, 255, 0, true},
                  {K::Label, 0, 100, 100, 80, 30},
                  {K::Group, -1, 0, 0, 0, 0, "", true, 255, 0, true},
                  {K::Label, 2, 150, 110, 80, 30}},
                 {}},
        TextCase{"namesMovingTogether",
                 {{K::Group, -1, 0, 0, 0, 0, "", true, 255, 0, true},
                  {K::Label, 0, 100, 100, 80, 30},
                  {K::Label, 0, 150, 110, 80, 30}},
                 {"crosses"}},
        TextCase{"walkersNamePastTheSide",
                 {{K::Group, -1, 0, 0, 0, 0, "", true, 255, 0, true}, {K::Label, 0, 900, 100, 80, 30}},
                 {}},
        TextCase{"worldNameUnderAPassingPicture",
                 {{K::Group, -2, 0, 0, 0, 0},
                  {K::Label, 0, 100, 100, 80, 30},
                  {K::Sprite, 0, 160, 90, 40, 40, "", true, 255, 0, true}},
                 {}},
        // A battle's layer holds the world and its interface: the combo counter stands where
        // the hero has stopped, over the name the hero wears; other figures pass under it.
        TextCase{"ownFiguresNameUnderTheInterface", kNameUnderTheCounter, {"is covered by"}, 1},
        TextCase{"walkersNameUnderTheInterface", kNameUnderTheCounter, {}},
        // A floating notice rises from the middle of the screen, where the camera keeps the hero.
        TextCase{"noticeOverTheOwnFiguresName",
                 {{K::Group, -2, 0, 0, 0, 0},
                  {K::Group, 0, 440, 330, 0, 0},
                  {K::Label, 1, 0, 0, 80, 30, "name"},
                  {K::View, -2, 280, 310, 0, 0},
                  {K::Group, 3, 0, 0, 0, 0, "", true, 255, 0, true},
                  {K::Panel, 4, 0, 0, 400, 40},
                  {K::Label, 4, 150, 8, 100, 24, "done"}},
                 {"is covered by"},
                 1},
        TextCase{"worldNameUnderAStillPicture",
                 {{K::Group, -2, 0, 0, 0, 0}, {K::Label, 0, 100, 100, 80, 30}, {K::Sprite, 0, 160, 90, 40, 40}},
                 {"is covered by"}},
        TextCase{"worldNameBehindAnotherFiguresPicture",
                 {{K::Group, -2, 0, 0, 0, 0},
                  {K::Group, 0, 0, 0, 0, 0},
                  {K::Label, 1, 100, 100, 80, 30},
                  {K::Group, 0, 0, 0, 0, 0},
                  {K::Sprite, 3, 160, 90, 75, 75}},
                 {}},
        TextCase{"namesOfTwoWorldFiguresMeeting",
                 {{K::Group, -2, 0, 0, 0, 0},
                  {K::Group, 0, 0, 0, 0, 0},
                  {K::Label, 1, 100, 100, 80, 30},
                  {K::Group, 0, 0, 0, 0, 0},
                  {K::Label, 3, 150, 110, 80, 30}},
                 {}},
        TextCase{"textsOfOneWorldFigureCrossing",
                 {{K::Group, -2, 0, 0, 0, 0}, {K::Label, 0, 100, 100, 80, 30}, {K::Label, 0, 150, 110, 80, 30}},
                 {"crosses"}},
        TextCase{"noticeEnteringAtTheScreensSide",
                 {{K::Clip, -1, 100, 100, 860, 40, "noticeStrip"}, {K::Label, 0, 800, 5, 200, 30}},
                 {}},
        // A wheel turned by 45 degrees: its sector's caption and picture lie apart on it.
        TextCase{"captionBesideItsPictureOnATurnedWheel",
                 {{K::Group, -1, 300, 300, 0, 0, "", true, 255, 0, false, 45},
                  {K::Label, 0, 0, 0, 80, 30},
                  {K::Sprite, 0, 84, 0, 40, 30}},
                 {}},
        TextCase{"captionUnderItsPictureOnATurnedWheel",
                 {{K::Group, -1, 300, 300, 0, 0, "", true, 255, 0, false, 45},
                  {K::Label, 0, 0, 0, 80, 30},
                  {K::Sprite, 0, 60, 0, 40, 30}},
                 {"is covered by"}},
        // A star turned by 45 degrees: its box reaches the caption, its corners do not.
        TextCase{"captionBesideASpinningStar",
                 {{K::Label, -1, 100, 100, 80, 30},
                  {K::Group, -1, 220, 170, 0, 0, "", true, 255, 0, true, 45},
                  {K::Sprite, 1, -50, -50, 100, 100}},
                 {}},
        TextCase{"captionUnderASpinningStar",
                 {{K::Label, -1, 150, 100, 80, 30},
                  {K::Group, -1, 220, 170, 0, 0, "", true, 255, 0, true, 45},
                  {K::Sprite, 1, -50, -50, 100, 100}},
                 {"is covered by"}},
        TextCase{"emptyTextIgnored",
                 {{K::Label, -1, 100, 100, 80, 30}, {K::Label, -1, 150, 110, 80, 30, ""}},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Letters read from the frame against what most of their box shows.
struct ContrastCase {
    const char* name;
    // Fills a panel drawn beneath the letters, so it is the colour that most of the label's box
    // shows.
    cocos2d::Color4B ground;
    cocos2d::Color4B letters;
    // True expects exactly one fault, "is hard to read on"; false expects none of any kind.
    bool hard;
};

class ShownTextContrast : public ScreenTest, public ::testing::WithParamInterface<ContrastCase> {};

// Lays one line of text on a plain panel, renders it and reads the faults. Nothing covers or cuts
// the label, so a fault of another kind fails the case as well.
TEST_P(ShownTextContrast, ReportsLettersHardlyToldFromTheirGround) {
    const ContrastCase& c = GetParam();
    auto* screen = new GUILayer();
    screen->init();
    screen->autorelease();
    scene_->addChild(screen);
    // Added before the label so that it is drawn under it. The label starts 40 in and 80 up, which
    // keeps the panel's edges away from where its letters begin.
    screen->addChild(cocos2d::LayerColor::create(c.ground, 400, 200));
    auto* label = cocos2d::Label::createWithTTF("Drive the raiders back!", "DroidSansFallback.ttf", 20);
    label->setTextColor(c.letters);
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(Vec2(40, 80));
    screen->addChild(label);
    // The colours are read from the drawn frame, so it has to be rendered after the label is in
    // place and before the faults are asked for. If rendering fails the test stops here, as an
    // empty list would then prove nothing.
    ASSERT_TRUE(render());
    std::vector<std::string> kinds;
    for (const showntext::Fault& f : showntext::faults(scene_, Rect(0, 0, 960, 640))) kinds.push_back(f.what);
    EXPECT_EQ(kinds, c.hard ? std::vector<std::string>{"is hard to read on"} : std::vector<std::string>{});
}

// The pairs fix both sides of the limit. White on cream differs by 5, 10 and 30 in red, green and
// blue and is hard to read. Pale yellow on white differs by 0, 15 and 95 and still is, so a gap in
// blue alone does not suffice. White on sky blue differs by 235, 15 and 5 and passes, so a check
// that asked for a wide gap in every channel would break this case.
INSTANTIATE_TEST_SUITE_P(
    Grounds, ShownTextContrast,
    ::testing::Values(ContrastCase{"whiteOnCream", {250, 245, 225, 255}, {255, 255, 255, 255}, true},
                      ContrastCase{"paleYellowOnWhite", {255, 255, 255, 255}, {255, 240, 160, 255}, true},
                      ContrastCase{"whiteOnDarkGrey", {40, 40, 40, 255}, {255, 255, 255, 255}, false},
                      ContrastCase{"whiteOnSkyBlue", {20, 240, 250, 255}, {255, 255, 255, 255}, false},
                      ContrastCase{"blackOnCream", {250, 245, 225, 255}, {0, 0, 0, 255}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The picture the start-up registers for items without an icon is clear: a label under it shows.
using ShownTextIcons = ScreenTest;

// Puts the clear icon over the label in drawing order and in place, where a picture that shows
// something would be reported as covering it. The check must therefore look at what the picture
// draws and not only at its box.
TEST_F(ShownTextIcons, AClearIconDrawsNothingOverALabel) {
    auto* label = cocos2d::Label::createWithTTF("x4", "DroidSansFallback.ttf", 20);
    label->setDimensions(80, 30);
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(Vec2(100, 100));
    auto* screen = Node::create();
    scene_->addChild(screen);
    screen->addChild(label);
    auto* icon = cocos2d::Sprite::createWithSpriteFrameName(kBlank);
    // Stops the test where the frame is not registered; the calls below would otherwise go through
    // a null pointer.
    ASSERT_NE(icon, nullptr);
    // Enlarged and centred at 120, 110, inside the label's box of 100 to 180 by 100 to 130, so
    // that the two boxes are sure to overlap.
    icon->setScale(20);
    icon->setPosition(Vec2(120, 110));
    screen->addChild(icon);
    EXPECT_TRUE(showntext::faults(scene_, Rect(0, 0, 960, 640)).empty());
}

// The login's announcement window turned from its first page to its second: at every frame of
// the slide the pages pass the pager's sides, and no text of theirs is taken for one out of place.
class ShownTextAnnouncements : public announcementwindow::Announcements {
protected:
    // One line for each fault, and an empty string when there is none. Comparing that string with
    // "" lets a failure print the faults themselves.
    std::string faultLines() {
        std::string lines;
        for (const showntext::Fault& f : showntext::faults(scene_, Rect(0, 0, 960, 640)))
            lines += showntext::describe(f) + "\n";
        return lines;
    }
};

// Checks the window at rest, taps to the next page and then checks after every frame until the
// slide has ended. The faults are asked for in each frame because a text is cut by the pager's
// sides only while the pages are under way.
TEST_F(ShownTextAnnouncements, PagesSlidingThroughThePagerShowNoFault) {
    configure({{"xml", "page0.xml"}, {"ccbi", "page1.ccbi"}, {"img", "page2.png"}});
    for (const char* f : {"page0.xml", "page1.ccbi", "page2.png"}) present(f);
    frames(6);
    // Without all three pages the tap below would have nothing to turn to or would slide over
    // another content, so the test stops here.
    ASSERT_EQ(controllor()->pageCount, 3);
    EXPECT_EQ(faultLines(), "") << "the first page at rest";
    const cocos2d::Vec2 next = centreOfNode("next");
    tap(next.x, next.y);
    // The page number has already changed while the slide is still to run, so it proves that the
    // tap reached the button but not that the pages have arrived. The offset at the end shows
    // that.
    ASSERT_EQ(controllor()->currentPage, 1);
    // The slide moves the container and not the single pages, so its running actions tell when the
    // slide is over.
    const Node* pages = window_->getPageWindow()->getContainer();
    int slid = 0;
    // The limit of 60 frames keeps a slide that never ends from hanging the test; the count
    // checked after the loop then fails. Each round steps first and looks after, so the last look
    // is at the second page come to rest.
    for (; pages->getNumberOfRunningActions() > 0 && slid < 60; ++slid) {
        frame();
        EXPECT_EQ(faultLines(), "") << "frame " << slid << " of the slide, the pages at x "
                                    << pages->getPositionX();
    }
    // The slide of 0.3 s, 18 frames at 60 a second, ends on the second page.
    EXPECT_EQ(slid, 18);
    // One page turned moves the container left by 1100, hence the negative x. This holds the slide
    // to its goal: it could last the right number of frames and still stop in the wrong place.
    EXPECT_FLOAT_EQ(window_->getPageWindow()->getContentOffset().x, -1100);
}

}  // namespace
