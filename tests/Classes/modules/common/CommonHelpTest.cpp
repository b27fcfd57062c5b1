// The help popup over the common rules layout: topics from the help table, the label's place
// and wrap, the scroll position, and closing by touches through TouchInjector.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "game/GameServerData.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/AbstracInstructionModel.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::CommonHelpMediator;

// Text longer than its field is cut. The last byte of each field is left as tableRow gave it, so
// the ending zero of a cut text depends on that row starting out zeroed.
tagHelpDescSet helpRow(int id, const std::string& title, const std::string& text) {
    tagHelpDescSet r = tableRow<tagHelpDescSet>(id);
    std::strncpy(r.title, title.c_str(), sizeof(r.title) - 1);
    std::strncpy(r.content, text.c_str(), sizeof(r.content) - 1);
    return r;
}

// Short enough to need less height than the view, the case where nothing scrolls.
const std::string kShort = "Short rules.";
// One run of 600 characters without a space: it only wraps when breaks need no spaces.
const std::string kLong(600, 'W');

// The popup runs over two help rows of the tests' own, and on a parent node of its own, so the
// children of that node show whether a popup's view is still there.
class HelpPopup : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The place decides which manager holds the popup: in town it is screen 134 there, in
        // battle screen 39. Town is the starting state, and a test for battle changes it before
        // opening.
        fightNS::GameServerData::getInstance()->inTown = true;
        rows_ = std::make_unique<TableRows<tagHelpDescSet>>(
            fightNS::GameConfigData::getInstance()->m_HelpDescSet,
            std::vector<tagHelpDescSet>{helpRow(1, "Dragon", kShort), helpRow(2, "Heroes", kLong)});
        parent_ = cocos2d::Node::create();
        scene_->addChild(parent_);
    }
    // Both managers are emptied because a test may have opened the popup in either. The town flag
    // is put back as it sits in a shared instance, and the rows go last, so they outlast the
    // popups that read them.
    void TearDown() override {
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        fightNS::GameServerData::getInstance()->inTown = true;
        ScreenTest::TearDown();
        rows_.reset();
    }
    CommonHelpMediator* open(int topic) {
        CommonHelpMediator* help = CommonHelpMediator::openHelp(topic, parent_);
        frames(20);  // the open effect settles
        return help;
    }
    static bool townHolds() { return fightNS::TowerMediatorManager::getInstance()->isMediatorShow(134); }
    // Walks down from the scroll container through the content layer and its node to the label,
    // taking the first child at each step. A change in that nesting breaks this helper before it
    // breaks the popup.
    static cocos2d::Label* textLabel(CommonHelpMediator* help) {
        cocos2d::Node* container = help->getScrollView()->getContainer();
        cocos2d::Node* content = container->getChildren().at(0);
        cocos2d::Node* node = content->getChildren().at(0);
        return dynamic_cast<cocos2d::Label*>(node->getChildren().at(0));
    }
    // No frames run after the release, so a test sees the state right at the end of the touch,
    // with the closing effect still ahead.
    void touch(const cocos2d::Vec2& from, const cocos2d::Vec2& to) {
        began(from.x, from.y);
        ended(to.x, to.y);
    }

    std::unique_ptr<TableRows<tagHelpDescSet>> rows_;
    cocos2d::Node* parent_ = nullptr;
    const cocos2d::Vec2 close_{760, 520};    // the close button's centre
    // The scroll view spans 210 to 750 by 120 to 480, so this point is just left of it and below
    // it.
    const cocos2d::Vec2 inFrame_{195, 110};  // inside the frame, beside the scroll view
    const cocos2d::Vec2 outside_{100, 50};
};

TEST_F(HelpPopup, ShowsTheTopicsTitleAndTextAtTheTopOfTheView) {
    CommonHelpMediator* help = open(1);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(townHolds());
    EXPECT_EQ(help->getLayer()->getParent(), parent_);
    EXPECT_EQ(help->getTitleLabel()->getString(), "Dragon");
    cocos2d::Label* label = textLabel(help);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), kShort);
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 22);
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "DroidSansFallback.ttf");
    EXPECT_EQ(label->getTextColor(), cocos2d::Color4B(223, 191, 141, 255));
    // The view's width less a margin of 20 on either side.
    EXPECT_FLOAT_EQ(label->getMaxLineWidth(), 540 - 40);
    EXPECT_TRUE(label->isLineBreakWithoutSpace());
    // With the anchor at the label's top left, the text hangs down from 20 points below its node
    // and grows downwards as lines are added.
    EXPECT_EQ(label->getPosition(), cocos2d::Vec2(20, -20));
    EXPECT_EQ(label->getAnchorPoint(), cocos2d::Vec2(0, 1));
    // The content's height counts the margin above the text and none below it.
    const float h = label->getContentSize().height + 20;
    EXPECT_FLOAT_EQ(help->getContentLayerHeigth(), h);
    // Lower than the 360-point view: placed at its top, the view exactly as high as the content.
    cocos2d::Node* content = help->getScrollView()->getContainer()->getChildren().at(0);
    // A scroll view's y runs upwards, so low content has to be lifted to meet the view's top: with
    // a label 26 high, h is 46 and the content sits at 314.
    EXPECT_FLOAT_EQ(content->getPositionY(), 360 - h);
    EXPECT_EQ(help->getScrollView()->getContentSize(), cocos2d::Size(540, 360));
    EXPECT_EQ(help->getScrollView()->getContentOffset(), cocos2d::Vec2(0, 0));
    EXPECT_TRUE(help->getScrollView()->isClippingToBounds());
    EXPECT_TRUE(help->isVisiable());

    ASSERT_TRUE(render());
    EXPECT_TRUE(near(pixel(200, 500), 70, 40, 20));  // the frame
    // The text's first line sits 20 points below the view's top (y 480) and 20 right of its left (210).
    bool text = false;
    // Which pixels a glyph covers depends on the font, so the strip is searched for one pixel of
    // the text's colour, with a wide tolerance for blended edges.
    for (int y = 440; y < 460 && !text; ++y)
        for (int x = 230; x < 300 && !text; ++x) text = near(pixel(x, y), 223, 191, 141, 40);
    EXPECT_TRUE(text);
    savePicture("help_popup_short");
}

TEST_F(HelpPopup, ALongTextWrapsAndOpensAtItsFirstLine) {
    CommonHelpMediator* help = open(2);
    cocos2d::Label* label = textLabel(help);
    EXPECT_GT(label->getLineCount(), 1);
    EXPECT_LE(label->getContentSize().width, 500);
    const float h = label->getContentSize().height + 20;
    // The checks below hold only for content higher than the view, so the test stops here if the
    // text turns out to fit.
    ASSERT_GT(h, 360);
    EXPECT_EQ(help->getScrollView()->getContentSize(), cocos2d::Size(540, h));
    // Offset zero would show the bottom of the content. The negative offset brings its top to the
    // view's top: a height of 600 would give -240.
    EXPECT_EQ(help->getScrollView()->getContentOffset(), cocos2d::Vec2(0, 360 - h));
    ASSERT_TRUE(render());
    savePicture("help_popup_long");
}

TEST_F(HelpPopup, TheShownTopicRebuildsNothingANewOneRebuildsInPlace) {
    CommonHelpMediator* help = open(1);
    // Used only as an identity to compare with, never dereferenced after the rebuild, when the old
    // container may be gone.
    cocos2d::Node* container = help->getScrollView()->getContainer();
    // Setting the topic already on show must keep the container, and with it the place the reader
    // has scrolled to.
    help->setHelpDataId(1);
    EXPECT_EQ(help->getScrollView()->getContainer(), container);
    help->setHelpDataId(2);
    EXPECT_NE(help->getScrollView()->getContainer(), container);
    EXPECT_EQ(help->getTitleLabel()->getString(), "Heroes");
    EXPECT_EQ(textLabel(help)->getString(), kLong);
}

TEST_F(HelpPopup, NoTopicReadsDefault) {
    // The screen is taken straight from the manager, not through openHelp, so it is registered
    // with no topic set and both the title and the text fall back.
    auto* help = static_cast<CommonHelpMediator*>(fightNS::TowerMediatorManager::getInstance()->getMediator(134, true));
    help->registerTarget(parent_);
    EXPECT_EQ(help->getTitleLabel()->getString(), "default");
    EXPECT_EQ(textLabel(help)->getString(), "default");
}

TEST_F(HelpPopup, ATouchFromCloseEndingElsewhereDoesNotClose) {
    CommonHelpMediator* help = open(1);
    began(close_.x, close_.y);
    EXPECT_FLOAT_EQ(help->getCloseButton()->getScale(), 1.1f);
    // The release is inside the frame, so neither the button nor the rule for touches outside can
    // close the popup; the button only gets its scale back.
    ended(inFrame_.x, inFrame_.y);
    EXPECT_FLOAT_EQ(help->getCloseButton()->getScale(), 1.0f);
    EXPECT_TRUE(townHolds());
}

// The outside rule looks at both ends of the touch, so a drag that slips off the frame leaves the
// popup open.
TEST_F(HelpPopup, ATouchFromInsideTheFrameEndingOutsideDoesNotClose) {
    open(1);
    touch(inFrame_, outside_);
    EXPECT_TRUE(townHolds());
}

TEST_F(HelpPopup, CloseOrOutsideBothWaysClosesWithThePurgeEffect) {
    open(1);
    // The two ends lie at opposite corners of the screen: they only have to be outside, not near
    // each other.
    touch(outside_, cocos2d::Vec2(900, 600));
    // The manager lets go of the screen at once while its view stays on the parent for the effect.
    // A popup that is no longer held can therefore still be a child for some frames.
    EXPECT_FALSE(townHolds());
    EXPECT_EQ(parent_->getChildrenCount(), 1u);  // shrinking
    frames(20);
    EXPECT_EQ(parent_->getChildrenCount(), 0u);

    open(1);
    touch(close_, close_);
    EXPECT_FALSE(townHolds());
}

TEST_F(HelpPopup, AHiddenCloseButtonIsAnOrdinaryTouch) {
    CommonHelpMediator* help = open(1);
    // The touch at the hidden button's place is treated as one inside the frame: it neither closes
    // the popup nor scales the button.
    help->getCloseButton()->setVisible(false);
    touch(close_, close_);  // inside the frame
    EXPECT_TRUE(townHolds());
    EXPECT_FLOAT_EQ(help->getCloseButton()->getScale(), 1.0f);
}

TEST_F(HelpPopup, InBattleItIsBattleScreen39) {
    // Set before opening, since the manager is chosen then.
    fightNS::GameServerData::getInstance()->inTown = false;
    // No row has this topic; the test looks only at which manager holds the popup, not at its
    // text.
    open(10);
    EXPECT_FALSE(townHolds());
    EXPECT_TRUE(fightNS::BattleMediatorManager::getInstance()->isMediatorShow(39));
    touch(outside_, outside_);
    EXPECT_FALSE(fightNS::BattleMediatorManager::getInstance()->isMediatorShow(39));
}

// A rules popup that names an update message rebuilds its content on it, not its title.
class CountingRules : public fightNS::AbstracInstructionMediator {
public:
    // Counts its calls, so a title asked for again during a content update would show.
    std::string getTitle() override { return "rules " + std::to_string(++titles); }
    int msgTypeForUpdateContent() override { return 9901; }
    cocos2d::Layer* genContentLayer() override {
        ++builds;
        return cocos2d::Layer::create();
    }
    // Higher than the 360-point view, so the content has to open scrolled to its top.
    float getContentLayerHeigth() override { return 500; }
    bool isBounceable() override { return false; }
    int titles = 0;
    int builds = 0;
};

TEST_F(HelpPopup, ASubclassNamingAnUpdateMessageRebuildsOnIt) {
    // No manager holds this popup, so the test has to end it itself with dispose().
    auto* rules = new CountingRules();
    rules->registerTarget(parent_);
    // Registering builds the content once; the message below adds the second build.
    EXPECT_EQ(rules->builds, 1);
    EXPECT_FALSE(rules->getScrollView()->isBounceable());
    // The id the subclass names is the one its model listens to, which links the message to the
    // rebuild.
    EXPECT_EQ(static_cast<fightNS::AbstracInstructionModel*>(rules->getModle())->listenedId(), 9901);
    cocos2d::Node* container = rules->getScrollView()->getContainer();
    TMessage::getInstance()->sendMsg(9901);
    EXPECT_EQ(rules->builds, 2);
    EXPECT_EQ(rules->titles, 1);
    EXPECT_NE(rules->getScrollView()->getContainer(), container);
    // After the rebuild the view is at the top of the new content again, at an offset of -140.
    EXPECT_EQ(rules->getScrollView()->getContentOffset(), cocos2d::Vec2(0, 360 - 500));
    rules->dispose();
    // Sent after dispose() to show that the listener went with the popup; rules must not be used
    // from there on, so nothing is read from it.
    TMessage::getInstance()->sendMsg(9901);  // nobody listens any more
}

}  // namespace
