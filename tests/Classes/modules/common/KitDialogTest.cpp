// The common dialog: every box template opened from its layout, its labels, its buttons and
// the touches it swallows; binds replacing boxes; closing from its own handlers; the guide hooks.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "JewelryHoleListAnswer.pb.h"
#include "TableFileWriter.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/ServerTool.h"
#include "inc/ResJewelryMapTempete.h"
#include "modules/common/PressRule.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "inc/GUILayer.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/common/IconManager.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/newbie/GuideLayer.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"

namespace {

using fightNS::CommonTipsWindowMediator;

// One row of the text table. At most one character less than the field holds is copied, so the
// last byte stays as tableRow made it.
tagChinese text(int id, const char* value) {
    tagChinese r = tableRow<tagChinese>(id);
    std::strncpy(r.text, value, sizeof(r.text) - 1);
    return r;
}

// The caller's handlers: each notes its name.
struct Caller {
    std::vector<std::string> heard;
    // Runs after the name is stored, so a test can release the dialog from inside a handler and
    // still find in heard which one ran.
    std::function<void()> onHear;
    void note(const char* what) {
        heard.push_back(what);
        if (onHear) onHear();
    }
    void onCertain(TEvent*) { note("certain"); }
    void onCancel(TEvent*) { note("cancel"); }
    void onGo(TEvent*) { note("go"); }
    void onDiamond(TEvent*) { note("diamond"); }
    void onMaterial(TEvent*) { note("material"); }
    void onBuy(TEvent*) { note("buy"); }
    void onNext(TEvent*) { note("next"); }
};

// Fixture for dialog 42 of the town, placed on a scene that already holds a button filling the
// window. Tests bind a box, tap its nodes with real touches and read caller_ for the handlers that
// ran. As long as the dialog swallows touches, below_ stays 0.
class DialogTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Comes before any box is bound, as some boxes show an icon by its frame name.
        fightNS::IconManager::getInstance()->addStartSheets();
        // A button under the dialogs, in the middle of the window.
        auto* item = cocos2d::MenuItem::create([this](cocos2d::Ref*) { ++below_; });
        // A menu item is placed by its centre, so 960 by 640 at (480, 320) spans the window from
        // corner to corner and hears a touch the dialog lets through anywhere.
        item->setContentSize(cocos2d::Size(960, 640));
        item->setPosition(480, 320);
        auto* menu = cocos2d::Menu::create(item, nullptr);
        menu->setPosition(0, 0);
        scene_->addChild(menu);
        dialog_ = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(42, true));
        // A fatal failure in SetUp skips the test body, so the tests can use dialog_ without
        // checking it.
        ASSERT_NE(dialog_, nullptr);
        // The scene is the parent the boxes are added to, which is why tests look for them among
        // its children.
        dialog_->registerTarget(scene_);
    }
    // The managers are singletons and outlive a test, so what they hold is released here, before
    // the base takes its own part down. Battle and login are included because one test opens
    // dialogs in them too.
    void TearDown() override {
        town()->releaseAll();
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        fightNS::LoginMediatorManager::getInstance()->releaseAll();
        ScreenTest::TearDown();
    }
    static fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
    std::string label(const char* name) const {
        auto* l = dynamic_cast<cocos2d::Label*>(dialog_->getView()->getRegisterNodeByName(name));
        return l ? l->getString() : "<none>";
    }
    cocos2d::Node* named(const char* name) const { return dialog_->getView()->getRegisterNodeByName(name); }
    // Taps the node's centre as a touch on the screen instead of calling its handler, so touch
    // order and swallowing are tested as well. The node is looked up at each call because a new
    // bind replaces the box.
    void tapNode(const char* name) {
        cocos2d::Node* n = named(name);
        ASSERT_NE(n, nullptr) << name;
        const cocos2d::Vec2 c = centreOf(n);
        tap(c.x, c.y);
    }

    // Has to stand before texts_ and items_: members are initialised in the order they are
    // declared, and both of those use t.
    fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
    // Some of these are parts of a longer label: text 85 follows the diamond count, as in "40D",
    // and 654 takes an item's name, as in "open Chest?".
    TableRows<tagChinese> texts_{t.m_Chinese, {text(85, "D"), text(217, "buy more"), text(218, "recharge first"),
                                               text(290, "get it now"), text(348, "leave the guide?"),
                                               text(654, "open %s?"), text(100, "Fine")}};
    // The row is built by a lambda called on the spot, since filling its arrays takes statements
    // that an initialiser cannot hold.
    TableRows<tagItemAttrSet> items_{t.m_ItemAttrSet, {[] {
                                         tagItemAttrSet r = tableRow<tagItemAttrSet>(70030);
                                         std::strcpy(r.name, "Chest");
                                         std::strcpy(r.icon, "item_box.png");
                                         return r;
                                     }()}};
    CommonTipsWindowMediator* dialog_ = nullptr;
    // Handlers are bound to this object's address. It outlives the boxes because TearDown releases
    // the dialogs while the fixture still exists.
    Caller caller_;
    int below_ = 0;
};

using H = TEventHandle<Caller>;

// One box template: how to bind it, the text each named label must then show, and which handler
// each button must reach. A new template needs just another entry in kTemplates.
struct TemplateCase {
    const char* name;
    const char* layout;
    // The handles made inside are locals and are gone when it returns, before any button is
    // tapped. A box therefore cannot depend on the pointers it was passed once the bind call is
    // over.
    std::function<void(CommonTipsWindowMediator*, Caller*)> bind;
    std::map<std::string, std::string> labels;
    std::vector<std::pair<const char*, const char*>> buttons;  // node, handler heard
};

// Joins the fixture to the parameter, so each template runs as a test of its own with a fresh
// dialog and a fresh Caller.
class DialogTemplates : public DialogTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(DialogTemplates, FillTheLayoutAndForwardEachButton) {
    const TemplateCase& c = GetParam();
    c.bind(dialog_, &caller_);
    ASSERT_NE(dialog_->getView(), nullptr);
    EXPECT_EQ(dialog_->getView()->getParent(), scene_);
    EXPECT_TRUE(dialog_->isVisiable());
    for (const auto& [name, value] : c.labels) EXPECT_EQ(label(name.c_str()), value) << name;
    frames(10);  // the open effect
    // The colours are checked only where a picture can be drawn; the touches below are tested
    // either way.
    if (render()) {
        savePicture(std::string("kit_dialog_") + c.name);
        EXPECT_TRUE(near(pixel(300, 320), 40, 40, 60));  // the box's panel
        EXPECT_TRUE(near(pixel(20, 20), 0, 0, 0));       // the window around it
    }
    tap(20, 20);  // outside the box, on the button below
    // The tap lies outside the box but on the large button, so 0 means the dialog swallowed it.
    EXPECT_EQ(below_, 0);
    for (const auto& [node, heard] : c.buttons) {
        // Emptied for each button, so one that runs two handlers, or runs none, fails the size
        // check before heard[0] is read.
        caller_.heard.clear();
        tapNode(node);
        ASSERT_EQ(caller_.heard.size(), 1u) << node;
        EXPECT_EQ(caller_.heard[0], heard);
    }
    // Checked again because the taps on the dialog's own buttons must not reach the one below
    // either.
    EXPECT_EQ(below_, 0);
}

const std::vector<TemplateCase> kTemplates = {
    {"general", "GUILayer1",
     [](CommonTipsWindowMediator* d, Caller* c) {
         H certain(c, &Caller::onCertain), cancel(c, &Caller::onCancel);
         // The first label has a text but a null node name, so it has nowhere to go; desc must be
         // filled all the same. The handlers are matched by their names and here cancel comes
         // first, so the order of the pairs does not decide which button is which.
         d->bindData("ui/PromptInterface/GUILayer1.ccbi", nullptr, "skipped", "desc", "Sure?", "onCancelClick", &cancel,
                     "onCertainClick", &certain);
     },
     {{"desc", "Sure?"}},
     {{"sureBtn", "certain"}, {"cancelBtn", "cancel"}}},
    {"two", "GUILayer2",
     [](CommonTipsWindowMediator* d, Caller* c) {
         H certain(c, &Caller::onCertain);
         d->bindData2("Done.", &certain);
     },
     {{"desc", "Done."}},
     {{"sureBtn", "certain"}}},
    {"four", "GUILayer4",
     [](CommonTipsWindowMediator* d, Caller* c) {
         H certain(c, &Caller::onCertain), cancel(c, &Caller::onCancel);
         d->bindData4("a", "b", &certain, &cancel);
     },
     {{"text1", "a"}, {"text2", "b"}},
     {{"sureBtn", "certain"}, {"cancelBtn", "cancel"}}},
    {"nine", "GUILayer9",
     [](CommonTipsWindowMediator* d, Caller* c) {
         H certain(c, &Caller::onCertain), cancel(c, &Caller::onCancel);
         // The three texts fill label1 to label3 in the order given.
         d->bindData9("a", "b", "c", &certain, &cancel);
     },
     {{"label1", "a"}, {"label2", "b"}, {"label3", "c"}},
     {{"sureBtn", "certain"}, {"cancelBtn", "cancel"}}},
    {"thirteen", "GUILayer13",
     [](CommonTipsWindowMediator* d, Caller* c) {
         H certain(c, &Caller::onCertain), cancel(c, &Caller::onCancel);
         d->bindData13("s1", cocos2d::Color3B(1, 2, 3), "s2", cocos2d::Color3B(4, 5, 6), "+30", &certain, &cancel);
     },
     {{"MingGe1", "s1"}, {"MingGe2", "s2"}, {"exp", "+30"}},
     {{"sureBtn", "certain"}, {"cancelBtn", "cancel"}}},
    {"nineteen", "GUILayer19",
     [](CommonTipsWindowMediator* d, Caller* c) {
         H certain(c, &Caller::onCertain), cancel(c, &Caller::onCancel);
         d->bindData19("s1", cocos2d::Color3B(1, 2, 3), "+5", &certain, &cancel);
     },
     {{"MingGe1", "s1"}, {"exp", "+5"}},
     {{"sureBtn", "certain"}, {"cancelBtn", "cancel"}}},
    {"eighteen", "GUILayer18",
     [](CommonTipsWindowMediator* d, Caller* c) {
         H certain(c, &Caller::onCertain), cancel(c, &Caller::onCancel);
         // The first number is written with commas between the thousands, 1234567 as "x1,234,567".
         d->bindData18(1234567, 50, &certain, &cancel);
     },
     {{"dia_num", "x1,234,567"}, {"coin_num", "x50"}},
     {{"sureBtn", "certain"}, {"cancelBtn", "cancel"}}},
    {"twentyOne", "GUILayer21",
     [](CommonTipsWindowMediator* d, Caller* c) {
         H certain(c, &Caller::onCertain), cancel(c, &Caller::onCancel);
         // Unlike the box above, this one writes its number without commas: 1234 is "x1234".
         d->bindData21(1234, 7, &certain, &cancel);
     },
     {{"dia_num", "x1234"}, {"hunt_num", "x7"}},
     {{"sureBtn", "certain"}, {"cancelBtn", "cancel"}}},
    {"treasure", "GUILayer37",
     [](CommonTipsWindowMediator* d, Caller* c) {
         H certain(c, &Caller::onCertain);
         // The id is what gives the name: row 70030 is "Chest", which goes into text 654.
         d->bindDataBaoXiang(70030, "item_box.png", &certain);
     },
     {{"label1", "open Chest?"}},
     {{"sureBtn", "certain"}}},
    {"wing", "GUILayer33",
     [](CommonTipsWindowMediator* d, Caller* c) {
         H diamond(c, &Caller::onDiamond), material(c, &Caller::onMaterial);
         // The 2 appears twice, as the number of times for diamonds and for material, while 40
         // gets text 85 behind it.
         d->bindWingMoreUpStar("3/10", 40, 2, &diamond, &material);
     },
     {{"materialNum", "3/10"}, {"diamondNum", "40D"}, {"diamondTims", "2"}, {"materialTimes", "2"}},
     {{"diamondBtn", "diamond"}, {"materialBtn", "material"}}},
    {"jindou", "GUILayer30",
     [](CommonTipsWindowMediator* d, Caller* c) {
         H go(c, &Caller::onGo), cancel(c, &Caller::onCancel);
         d->bindJindouTip(&go, &cancel);
     },
     {},
     {{"goBtn", "go"}, {"cancelBtn", "cancel"}}},
    {"vip", "VIPLayer",
     [](CommonTipsWindowMediator* d, Caller* c) {
         H buy(c, &Caller::onBuy), next(c, &Caller::onNext);
         // State 1 is the one with a buy button; the other two states have a test of their own.
         d->bindVipDataTip(&buy, &next, 1);
     },
     {{"label", "buy more"}},
     {{"buyBtn", "buy"}, {"nextBtn", "next"}}},
    {"petBoss", "ChongwuTips2",
     [](CommonTipsWindowMediator* d, Caller* c) {
         H certain(c, &Caller::onCertain);
         // The first number goes to times and the other three to label3, label5 and label7, each
         // with a plus sign.
         d->bindPetBossWanted(3, 10, 20, 30, &certain);
     },
     {{"label3", "+10"}, {"label5", "+20"}, {"label7", "+30"}, {"times", "3"}},
     {{"sureBtn", "certain"}}},
    {"occupy", "CopyInterface1",
     [](CommonTipsWindowMediator* d, Caller* c) {
         H certain(c, &Caller::onCertain);
         d->bindOccupyData(&certain);
     },
     {},
     {{"sureBtn", "certain"}}},
    {"copyGeneral", "CopyInterface2",
     [](CommonTipsWindowMediator* d, Caller* c) {
         H certain(c, &Caller::onCertain);
         // The first event has a handler but a null name, so a single button is bound.
         d->bindData("ui/CopyInterface/GUILayer2.ccbi", "label1", "Leave?", nullptr, nullptr, nullptr, &certain,
                     "onCertainClick", &certain);
     },
     {{"label1", "Leave?"}},
     {{"sureBtn", "certain"}}},
};

// The name becomes the end of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Boxes, DialogTemplates, ::testing::ValuesIn(kTemplates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, TheOneMessageBoxClosesItself) {
    dialog_->bindDataOneMessege("Saved.");
    EXPECT_EQ(label("desc"), "Saved.");
    frames(10);
    tapNode("sureBtn");
    // The box's own button released the dialog, so dialog_ must not be used after the tap; the
    // manager is asked instead.
    EXPECT_EQ(town()->getMediator(42, false), nullptr);
    EXPECT_EQ(below_, 0);
}

TEST_F(DialogTest, ASecondBindRemovesTheFirstBoxAtOnceWithItsHandlers) {
    H certain(&caller_, &Caller::onCertain), cancel(&caller_, &Caller::onCancel);
    dialog_->bindData4("a", "b", &certain, &cancel);
    GUILayer* first = dialog_->getView();
    // Keeps the first box alive after the dialog drops it, so that its parent can still be read.
    // The release below pairs with this.
    first->retain();
    dialog_->bindData2("only", &certain);
    EXPECT_EQ(first->getParent(), nullptr);  // gone without the close effect
    first->release();
    size_t boxes = 0;
    // Adds 1 for each child that is a box; the scene also holds the menu with the button
    // underneath.
    for (cocos2d::Node* c : scene_->getChildren()) boxes += dynamic_cast<GUILayer*>(c) != nullptr;
    EXPECT_EQ(boxes, 1u);
    frames(10);
    tap(centreOf(named("sureBtn")).x - 200, centreOf(named("sureBtn")).y);  // where box 4's cancel was
    EXPECT_TRUE(caller_.heard.empty());
    tapNode("sureBtn");
    EXPECT_EQ(caller_.heard, std::vector<std::string>{"certain"});
}

TEST_F(DialogTest, ANullFirstEventGivesOneButton) {
    H close(&caller_, &Caller::onCertain);
    // The same handler is passed twice, once without a name. The tap must be heard once, so the
    // nameless one is not attached to the button as well.
    dialog_->bindData("ui/PromptInterface/GUILayer2.ccbi", nullptr, nullptr, "desc", "One", nullptr, &close,
                      "onCertainClick", &close);
    frames(10);
    tapNode("sureBtn");
    EXPECT_EQ(caller_.heard, std::vector<std::string>{"certain"});
}

TEST_F(DialogTest, TheSaleBoxPlacesItsPartsOneAfterAnother) {
    H certain(&caller_, &Caller::onCertain), cancel(&caller_, &Caller::onCancel);
    dialog_->bindData17(70030, "Sword", cocos2d::Color3B(0, 246, 255), 5, 3, "item_box.png", &certain, &cancel, false,
                        "sell it?");
    auto* name = dynamic_cast<cocos2d::Label*>(named("name"));
    auto* plus = dynamic_cast<cocos2d::Label*>(named("text1"));
    auto* stars = dynamic_cast<cocos2d::Label*>(named("text2"));
    cocos2d::Node* star = named("xing");
    ASSERT_TRUE(name && plus && stars && star);
    EXPECT_EQ(plus->getString(), "+5");
    EXPECT_EQ(stars->getString(), "3");
    EXPECT_EQ(label("text3"), "sell it?");
    EXPECT_EQ(plus->getColor().g, 246);
    // With an empty name the next check would hold even if its width were left out.
    EXPECT_GT(name->getContentSize().width, 0.0f);
    // The parts are laid from left to right by their widths, with a gap of 20 before the stars.
    // For example, a name at 100 that is 60 wide puts "+5" at 160; if that is 24 wide, the star
    // count starts at 204 and the star follows right behind it.
    EXPECT_FLOAT_EQ(plus->getPositionX(), name->getPositionX() + name->getContentSize().width);
    EXPECT_FLOAT_EQ(stars->getPositionX(), plus->getPositionX() + plus->getContentSize().width + 20);
    EXPECT_FLOAT_EQ(star->getPositionX(), stars->getPositionX() + stars->getContentSize().width);
    EXPECT_TRUE(star->isVisible() && stars->isVisible() && plus->isVisible());
    auto* icon = dynamic_cast<cocos2d::Sprite*>(named("icon"));
    EXPECT_TRUE(icon->isFrameDisplayed(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("item_box.png")));

    // With 0 for both numbers there is nothing to show, so the plus, the star count and the star
    // are hidden. The nodes are looked up by name again, since the pointers above belong to the
    // box this bind replaces.
    dialog_->bindData17(70030, "Sword", cocos2d::Color3B(0, 246, 255), 0, 0, "item_box.png", &certain, &cancel, false,
                        "sell it?");
    EXPECT_FALSE(named("xing")->isVisible());
    EXPECT_FALSE(named("text2")->isVisible());
    EXPECT_FALSE(named("text1")->isVisible());
}

TEST_F(DialogTest, TheVipBoxShowsOneOfItsThreeStates) {
    H buy(&caller_, &Caller::onBuy), next(&caller_, &Caller::onNext);
    const struct {
        int state;
        const char* text;
        const char* shown;
    } cases[] = {{1, "buy more", "buy"}, {0, "recharge first", "recharge"}, {2, "get it now", "getNow"}};
    for (const auto& c : cases) {
        dialog_->bindVipDataTip(&buy, &next, c.state);
        EXPECT_EQ(label("label"), c.text);
        for (const char* n : {"buy", "recharge", "getNow"})
            EXPECT_EQ(named(n)->isVisible(), std::string(n) == c.shown) << c.state << " " << n;
    }
}

TEST_F(DialogTest, ATouchInTheCloseAreaClosesTheBoxOneElsewhereDoesNot) {
    for (int variant = 0; variant < 2; ++variant) {
        // The first round closes the dialog, so the second has to have it made again; dialog_
        // would point to the released one.
        auto* d = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(42, true));
        d->registerTarget(scene_);
        H a(&caller_, &Caller::onDiamond), b(&caller_, &Caller::onMaterial);
        if (variant == 0)
            d->bindWingMoreUpStar("1/2", 10, 1, &a, &b);
        else
            d->bindDataBaoXiang(70030, "item_box.png", &a);
        frames(10);
        ASSERT_NE(d->getCloseArea(), nullptr);
        // The dialog must survive this touch: the area that closes it does not include the inside
        // of the box.
        tap(480, 320);  // inside the box, off its buttons
        EXPECT_EQ(town()->getMediator(42, false), d) << variant;
        // The centre is read before the tap, because the tap takes the dialog away.
        const cocos2d::Vec2 close = centreOf(d->getCloseArea());
        tap(close.x, close.y);
        EXPECT_EQ(town()->getMediator(42, false), nullptr) << variant;
    }
}

TEST_F(DialogTest, CaptionsChangeForTheReconnectPrompt) {
    H certain(&caller_, &Caller::onCertain), cancel(&caller_, &Caller::onCancel);
    dialog_->bindData("ui/PromptInterface/GUILayer1.ccbi", "desc", "Lost", nullptr, nullptr, "onCertainClick", &certain,
                      "onCancelClick", &cancel);
    // Both buttons change caption by swapping nodes: sure gives way to connect, and cancel to
    // back.
    dialog_->setReconnectBtnLabel();
    EXPECT_FALSE(named("sure")->isVisible());
    EXPECT_TRUE(named("connect")->isVisible());
    EXPECT_FALSE(named("cancel")->isVisible());
    EXPECT_TRUE(named("back")->isVisible());
    // Shows the node named and hides the one shown in its place, so sure comes back and connect
    // goes.
    dialog_->changeBtnLabel("node", "sure");
    EXPECT_TRUE(named("sure")->isVisible());
    EXPECT_FALSE(named("connect")->isVisible());
    dialog_->setSureBtnText(100);
    EXPECT_EQ(label("sure"), "Fine");
    dialog_->bindData4("a", "b", &certain, &cancel);
    dialog_->setSureBtnText(100);  // no "sure" in this layout: nothing happens
}

TEST_F(DialogTest, ReleasingTheDialogFromItsOwnHandlerClosesWithTouchesGone) {
    H certain(&caller_, &Caller::onCertain), cancel(&caller_, &Caller::onCancel);
    dialog_->bindData4("a", "b", &certain, &cancel);
    frames(10);
    GUILayer* view = dialog_->getView();
    // The mediator is released inside the tap, while the box is still to play its closing effect.
    // This reference lets the test follow the box to the end.
    view->retain();
    // Releases the dialog in the middle of its own button's handler, the moment when code that
    // touched the dialog afterwards would fail.
    caller_.onHear = [] { fightNS::TowerMediatorManager::getInstance()->releaseMediator(42); };
    tapNode("sureBtn");
    ASSERT_EQ(caller_.heard.size(), 1u);
    EXPECT_EQ(town()->getMediator(42, false), nullptr);
    caller_.onHear = nullptr;
    // The box shrinks away; its buttons no longer answer meanwhile.
    EXPECT_EQ(view->getParent(), scene_);
    // Part of the way through the closing effect: at 0.06 seconds the box is at scale 1.05 and
    // still in the scene. The three frames of 0.03 further down bring it to 0.15 seconds, by which
    // time it must be gone.
    frame(0.06f);
    EXPECT_NEAR(view->getChildren()[0]->getScale(), 1.05f, 1e-3);
    const cocos2d::Vec2 c = centreOf(view->getRegisterNodeByName("cancelBtn"));
    tap(c.x, c.y);
    // Still 1, so the cancel button no longer answers although its box is in view.
    EXPECT_EQ(caller_.heard.size(), 1u);
    frames(3, 0.03f);
    EXPECT_EQ(view->getParent(), nullptr);
    view->release();
}

TEST_F(DialogTest, SetVisibleFalseReleasesTheOrdinaryNumbersOnly) {
    auto* battle = fightNS::BattleMediatorManager::getInstance();
    auto* login = fightNS::LoginMediatorManager::getInstance();
    // A dialog under another number of the same manager, used to show what hiding it does to the
    // others and to itself.
    auto* prompt = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(160, true));
    prompt->registerTarget(scene_);
    battle->getMediator(10, true)->registerTarget(scene_);
    login->getMediator(6, true)->registerTarget(scene_);
    prompt->setVisible(false);  // no box: nothing
    EXPECT_NE(town()->getMediator(42, false), nullptr);
    H certain(&caller_, &Caller::onCertain);
    prompt->bindData2("x", &certain);
    // Now that it has a box, hiding releases town 42, battle 10 and login 6, while number 160, on
    // which it was called, stays.
    prompt->setVisible(false);
    EXPECT_EQ(town()->getMediator(42, false), nullptr);
    EXPECT_EQ(battle->getMediator(10, false), nullptr);
    EXPECT_EQ(login->getMediator(6, false), nullptr);
    EXPECT_EQ(town()->getMediator(160, false), prompt);
}

TEST_F(DialogTest, TheGemBoxNamesTheRecordOfItsSlotKindAndQuality) {
    fightNS::GameServerData::getInstance();  // the bag listens from now on
    JewelryHoleListAnswer holes;
    holes.set_result(0);
    JewelryHoleData* d = holes.add_data();
    d->set_position(2);
    // Slots are counted from 0 and the lists run in parallel: slot 0 has kind 0 and quality 1,
    // slot 1 has kind 3 and quality 4.
    for (uint32_t v : {0u, 3u}) d->add_pos(v);   // slot kinds
    for (uint32_t v : {1u, 4u}) d->add_lv(v);    // qualities
    for (uint32_t v : {1u, 1u}) d->add_state(v);
    // Posted locally as if the server had sent it, which is why the listener had to exist first.
    ServerTool::getInstance()->sendMsg(620, &holes);
    // The gem table keeps its own indexes: it is loaded from a file of this one row.
    const std::string file = build_ + "/kit_gem_slots.bin";
    // Position 2 + 1, level 45, slot kind 3 + 1, quality 4, 6 of item 70030 and 2,500 coins.
    table_writer::RecordBytes row(sizeof(tagJewelrySlotSet));
    // The first number in each call is a byte offset into tagJewelrySlotSet, so these must follow
    // any change to that struct.
    row.i32(0, 3).i32(4, 45).i32(8, 4).text(16, 100, "Ruby hole").i32(116, 70030).i32(120, 6).i32(124, 2500).i32(128, 4);
    ASSERT_TRUE(table_writer::writeTableFile(
        file, table_writer::simpleTable(static_cast<int32_t>(sizeof(tagJewelrySlotSet)), {row}, "JewelrySlotSet")));
    // The table belongs to a singleton that outlives the test, so a copy is kept and put back at
    // the end.
    const ResJewelryMapTempete<tagJewelrySlotSet> saved = t.m_JewelrySlotSet;
    ASSERT_EQ(t.m_JewelrySlotSet.loadData(file.c_str()), 0);
    H certain(&caller_, &Caller::onCertain), cancel(&caller_, &Caller::onCancel);
    // Position 2, slot 1: the answer gives kind 3 and quality 4 there, which leads to the row
    // written above. Its item 70030 supplies the name "Chest".
    dialog_->bindDataGem(2, 1, &certain, &cancel);
    EXPECT_EQ(label("name"), "Ruby hole");
    EXPECT_EQ(label("levelNum"), "45");
    EXPECT_EQ(label("coin_num"), "x2500");
    EXPECT_EQ(label("label3"), "Chest");
    EXPECT_EQ(label("itemNum"), "x6");
    frames(10);
    tapNode("cancelBtn");
    EXPECT_EQ(caller_.heard, std::vector<std::string>{"cancel"});
    dialog_->bindDataGem(2, 0, &certain, &cancel);  // kind 0, quality 1: no such record
    EXPECT_EQ(label("name"), "");
    t.m_JewelrySlotSet = saved;
}

TEST_F(DialogTest, ThePressRuleActsOnlyWhenTheTouchEndsOnTheNodeItBeganOn) {
    cocos2d::Node* a = cocos2d::Node::create();
    cocos2d::Node* b = cocos2d::Node::create();
    for (cocos2d::Node* n : {a, b}) {
        // Centred squares of 40: a covers x from 80 to 120 and b from 180 to 220, both with y from
        // 80 to 120. So (105, 95) is on a, and (150, 100) is between the two.
        n->setContentSize(cocos2d::Size(40, 40));
        n->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        scene_->addChild(n);
    }
    a->setPosition(100, 100);
    b->setPosition(200, 100);
    fightNS::PressRule rule;
    EXPECT_EQ(rule.began({a, b}, cocos2d::Vec2(105, 95)), a);
    // The node grows while it is held and must return to 1.0 however the touch ends, on it or
    // elsewhere.
    EXPECT_FLOAT_EQ(a->getScale(), 1.1f);
    EXPECT_EQ(rule.ended(cocos2d::Vec2(110, 110)), a);
    EXPECT_FLOAT_EQ(a->getScale(), 1.0f);
    EXPECT_EQ(rule.began({a, b}, cocos2d::Vec2(105, 95)), a);
    EXPECT_EQ(rule.ended(cocos2d::Vec2(200, 100)), nullptr);  // ended on the other one
    EXPECT_FLOAT_EQ(a->getScale(), 1.0f);
    EXPECT_EQ(rule.began({a, b}, cocos2d::Vec2(150, 100)), nullptr);
    // The touch began on neither node, so ending on b presses nothing.
    EXPECT_EQ(rule.ended(cocos2d::Vec2(200, 100)), nullptr);
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
}

// Counts the local 918 posts.
struct GuideEnds {
    int count = 0;
    void onEnd(TEvent*) { ++count; }
};

TEST_F(DialogTest, GuideHooksFrameTheConfirmButtonOnce) {
    GuideEnds ends;
    TEventHandle<GuideEnds> h(&ends, &GuideEnds::onEnd);
    // The handle points to a local object, so it has to be removed before the test returns; the
    // last line does that.
    TMessage::getInstance()->listenMsg(918, h);
    H certain(&caller_, &Caller::onCertain);
    dialog_->bindData2("x", &certain);
    frames(10);
    dialog_->clearGuideLayerrAndSendMsg();  // no overlay: nothing posted
    EXPECT_EQ(ends.count, 0);
    // With no step there is nothing to frame. It still returns true, and the single overlay
    // counted below shows that it added none.
    EXPECT_TRUE(dialog_->guideSureBtn(nullptr));

    fightNS::GuiPareStruct step;
    step.offset = cocos2d::Vec2(5, -5);
    EXPECT_TRUE(dialog_->guideSureBtn(&step));
    // A frame is already up, so this request is turned down and the count stays at one.
    EXPECT_FALSE(dialog_->guideCancelBtn(&step));
    int overlays = 0;
    for (cocos2d::Node* c : scene_->getChildren())
        if (dynamic_cast<fightNS::GuideRectLayer*>(c)) {
            ++overlays;
            EXPECT_EQ(c->getLocalZOrder(), 20);
        }
    EXPECT_EQ(overlays, 1);
    const cocos2d::Rect sure = dialog_->getSureBtnPos();
    EXPECT_FLOAT_EQ(sure.size.width, 120);
    // The frame is the button's rectangle moved by the step's offset: 5 to the right and 5 down.
    const cocos2d::Rect framed = dialog_->getGuideRectLayer()->getObRect();
    EXPECT_FLOAT_EQ(framed.origin.x, sure.origin.x + 5);
    EXPECT_FLOAT_EQ(framed.origin.y, sure.origin.y - 5);

    step.circle = true;
    // The circle is an overlay of its own kind, so the rectangle already up does not block it; a
    // second circle is refused.
    EXPECT_TRUE(dialog_->guideSureBtn(&step));
    EXPECT_FALSE(dialog_->guideSureBtn(&step));
    ASSERT_NE(dialog_->getGuideLayer(), nullptr);
    // Both overlays go at once but a single 918 is posted. The repeat below finds none and posts
    // nothing.
    dialog_->clearGuideLayerrAndSendMsg();
    EXPECT_EQ(ends.count, 1);
    for (cocos2d::Node* c : scene_->getChildren()) EXPECT_EQ(dynamic_cast<fightNS::GuideRectLayer*>(c), nullptr);
    dialog_->clearGuideLayerrAndSendMsg();
    EXPECT_EQ(ends.count, 1);

    // After 369 the overlays are forgotten: clearing posts nothing and leaves them up.
    step.circle = false;
    // Accepted again because the clearing above removed the earlier frame.
    EXPECT_TRUE(dialog_->guideSureBtn(&step));
    TMessage::getInstance()->sendMsg(369, nullptr);
    dialog_->clearGuideLayerrAndSendMsg();
    EXPECT_EQ(ends.count, 1);
    overlays = 0;
    for (cocos2d::Node* c : scene_->getChildren()) overlays += dynamic_cast<fightNS::GuideRectLayer*>(c) != nullptr;
    EXPECT_EQ(overlays, 1);
    TMessage::getInstance()->removeMsg(918, h);
}

}  // namespace
