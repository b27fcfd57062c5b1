#include <gtest/gtest.h>

#include "KitFixture.h"

namespace {

class Kit : public KitFixture {};

TEST_F(Kit, ASecondShowLoginViewKeepsTheOneLoginScreen) {
    EXPECT_TRUE(ZVAppKit::getInst()->showLoginView());
    ZVLoginView* first = ZVAppKit::getInst()->getLoginView();
    EXPECT_FALSE(ZVAppKit::getInst()->showLoginView());
    EXPECT_EQ(ZVAppKit::getInst()->getLoginView(), first);
    EXPECT_EQ(loginViewsOnRoot(), 1u);
    // Once closed, a fresh one comes.
    first->screenView()->removeFromSuperview();
    EXPECT_TRUE(ZVAppKit::getInst()->showLoginView());
    EXPECT_NE(ZVAppKit::getInst()->getLoginView(), first);
    EXPECT_EQ(loginViewsOnRoot(), 1u);
}

TEST_F(Kit, TheOverlayBoxIsTheTextWidthPlusFortyAndStaysCentred) {
    ZVLoginView* login = openLogin();
    ZVLoading* overlay = login->loading();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isHidden());
    const struct {
        const char* text;
        float width;  // half the font size per Latin character, the whole size per other one
    } cases[] = {
        {"正在加载..", 4 * 17 + 2 * 8.5f},
        {"网络异常,请稍后重试..", 9 * 17 + 3 * 8.5f},
        {"", 0},
    };
    for (const auto& c : cases) {
        overlay->setLoadingText(c.text);
        const cocos2d::Rect box = overlay->rectView()->frame();
        EXPECT_FLOAT_EQ(box.size.width, c.width + 40) << c.text;
        EXPECT_FLOAT_EQ(box.size.height, 60) << c.text;
        EXPECT_FLOAT_EQ(box.origin.x + box.size.width / 2, 480) << c.text;
        EXPECT_FLOAT_EQ(box.origin.y + box.size.height / 2, 320) << c.text;
        EXPECT_FLOAT_EQ(overlay->pLoadingMsg()->frame().origin.x, 35) << c.text;
        EXPECT_FLOAT_EQ(overlay->pLoadingMsg()->frame().size.width, c.width) << c.text;
    }
    EXPECT_EQ(overlay->spinner()->center().x, 20);
    EXPECT_EQ(overlay->spinner()->center().y, 30);
    EXPECT_TRUE(overlay->spinner()->isAnimating());
}

TEST_F(Kit, TheLoginScreenEntersFromDoubleWidthAndAPushSlidesBothWays) {
    ASSERT_TRUE(ZVAppKit::getInst()->showLoginView());
    UIView* login = ZVAppKit::getInst()->getLoginView()->screenView();
    EXPECT_EQ(login->presentationFrame().size.width, 1920);
    UIClock::advance(0.25);
    EXPECT_FLOAT_EQ(login->presentationFrame().size.width, 1440);
    UIClock::advance(0.25);
    EXPECT_EQ(login->presentationFrame().size.width, 960);

    ZVAppKit::getInst()->getLoginView()->clickRegister(nullptr);
    ZVScreen* next = top();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->className(), "ZVRegister");
    EXPECT_EQ(next->screenView()->presentationFrame().origin.x, 960);
    UIClock::advance(0.15);
    EXPECT_FLOAT_EQ(next->screenView()->presentationFrame().origin.x, 480);
    EXPECT_FLOAT_EQ(login->presentationFrame().origin.x, -480);
    EXPECT_FALSE(login->isHidden());
    UIClock::advance(0.15);
    EXPECT_EQ(next->screenView()->presentationFrame().origin.x, 0);
    EXPECT_TRUE(login->isHidden());
    EXPECT_EQ(login->superview(), root_.get());

    // Back: the login screen takes the place, the other leaves to the right and goes.
    button(next, "返回")->sendAction();
    EXPECT_FALSE(login->isHidden());
    UIClock::advance(0.15);
    EXPECT_FLOAT_EQ(login->presentationFrame().origin.x, -480);
    UIClock::advance(0.15);
    EXPECT_EQ(login->frame().origin.x, 0);
    EXPECT_EQ(root_->subviews().size(), 1u);
    EXPECT_TRUE(ZVAppKit::getInst()->keptScreens().empty());
}

TEST_F(Kit, EditingLiftsTheScreenAndLongOrLineBreakChangesAreRefused) {
    ZVLoginView* login = openLogin();
    login->acInput()->type("abcdefghijklmnopq");
    EXPECT_EQ(login->screenView()->frame().origin.y, -80);
    EXPECT_EQ(login->acInput()->text(), "abcdefghijklmnop");  // the change at 16 refused
    login->acInput()->type("\n");
    EXPECT_FALSE(login->acInput()->isEditing());
    EXPECT_TRUE(login->pwInput()->isEditing());
    EXPECT_EQ(login->acInput()->text().size(), 16u);
    login->pwInput()->type("\n");
    EXPECT_FALSE(login->pwInput()->isEditing());
    EXPECT_EQ(login->screenView()->frame().origin.y, 0);
    login->acInput()->becomeFirstResponder();
    // A tap anywhere on the screen ends editing.
    EXPECT_TRUE(root_->touchBegan(cocos2d::Vec2(5, 5)));
    EXPECT_FALSE(login->acInput()->isEditing());
}

TEST_F(Kit, APadDoublesTheFormPanel) {
    const struct {
        UIDevice::Idiom idiom;
        float scale;
    } cases[] = {{UIDevice::Phone, 1}, {UIDevice::Pad, 2}};
    for (const auto& c : cases) {
        UIDevice::setUserInterfaceIdiom(c.idiom);
        ZVAppKit::reset();
        root_->subviews().empty() ? void() : root_->subviews().back()->removeFromSuperview();
        ZVLoginView* login = openLogin();
        ASSERT_NE(login->frameView(), nullptr);
        EXPECT_EQ(login->frameView()->scaleX(), c.scale);
        EXPECT_EQ(login->frameView()->scaleY(), c.scale);
    }
}

TEST_F(Kit, TheShownOverlayKeepsTouchesFromWhatIsBeneath) {
    ZVLoginView* login = openLogin();
    int presses = 0;
    UIButton* guest = button(login, "快速游戏");
    ASSERT_NE(guest, nullptr);
    guest->setAction([&](UIButton*) { ++presses; });
    // Guest button at (60, 316) in the panel at (230, 120).
    const cocos2d::Vec2 onGuest(230 + 60 + 10, 120 + 316 + 10);
    EXPECT_TRUE(root_->touchBegan(onGuest));
    EXPECT_EQ(presses, 1);
    login->loading()->setHidden(false);
    EXPECT_TRUE(root_->touchBegan(onGuest));
    EXPECT_EQ(presses, 1);
    // Under the login screen's backdrop the game gets nothing either.
    ZVBackView back(nullptr, cocos2d::Rect(0, 0, 10, 10));
    EXPECT_TRUE(back.touchBegan(cocos2d::Vec2(5, 5)));
}

TEST_F(Kit, AMissingLayoutIsALogLineAndAnEmptyScreen) {
    auto screen = std::make_shared<ZVScreen>("ZVNoSuchScreen");
    screen->loadView();
    EXPECT_TRUE(anyLogHolds("layout ZVUIKitResource.bundle/ZVNoSuchScreen.json missing or unreadable"));
    EXPECT_TRUE(anyLogHolds("layout ZVNoSuchScreen: no outlet frameView"));
    EXPECT_EQ(screen->frameView(), nullptr);
    EXPECT_EQ(screen->screenView()->frame().size.width, 960);
}

}  // namespace
