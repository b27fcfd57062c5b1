/*
 * Takes the announcement window from its configuration through the arriving page files to the
 * arrows and the confirm button, checking pages, dots, indicator and, where drawing is possible,
 * pixels. A test hands over entries with configure, lets their files arrive with present and then
 * runs frames, because the window takes both up only as frames pass. Pages are listed in the order
 * they were made, while a page's x tells its entry: 1100 * index + 550. The page count stays 0
 * until the pages are in, so tests wait for it before using dots or arrows. In
 * LoginMediatorManager the window is mediator 9 and the account login mediator 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "comm/TMessage.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "inc/GUILayer.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/WaitUtil.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/announcementUI/AnnouncementControllor.h"
#include "modules/login/announcementUI/AnnouncementMediator.h"
#include "modules/login/announcementUI/ImageNotifyMediator.h"
#include "modules/login/announcementUI/TextAnnouncementMediator.h"
#include "modules/login/loginUI/SDKLoginMediator.h"
#include "platform/engine/TempDir.h"
#include "support/AnnouncementWindow.h"
#include "support/ScreenFixture.h"

using fightNS::ActivityHelper;
using fightNS::AnnouncementMediator;
using fightNS::LoginMediatorManager;

namespace {

using announcementwindow::Announcements;
using announcementwindow::Page;

TEST_F(Announcements, PagesArrivingOutOfOrderTakeTheirEntrysPlace) {
    configure({{"xml", "page0.xml"}, {"ccbi", "page1.ccbi"}, {"img", "page2.png"}});
    frame();  // the configuration wait sees the parse
    EXPECT_TRUE(window_->getNode("pre")->isVisible());
    EXPECT_TRUE(window_->getNode("next")->isVisible());
    present("page2.png");
    frames(2);
    ASSERT_EQ(window_->getPages().size(), 1u);
    // The third entry's file came first, so its page is number 0 in the list but stands at 1100 *
    // 2 + 550 = 2750. An index into getPages therefore says nothing about the place on screen.
    EXPECT_FLOAT_EQ(pageX(0), 2750);
    EXPECT_TRUE(waiting());
    present("page0.xml");
    frame();
    ASSERT_EQ(window_->getPages().size(), 2u);
    EXPECT_FLOAT_EQ(pageX(1), 550);
    EXPECT_FALSE(waiting()) << "the indicator stops with page 0";
    frame();
    EXPECT_EQ(controllor()->pageCount, 0) << "dots wait for every page";
    present("page1.ccbi");
    frame();
    ASSERT_EQ(window_->getPages().size(), 3u);
    EXPECT_FLOAT_EQ(pageX(2), 1650);
    frame();
    EXPECT_EQ(controllor()->pageCount, 3);
    // notice1 at x 480, dots 26 apart from x 100: three dots centred on 480.
    const float xs[] = {454, 480, 506};
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(window_->getDot(k)->getPositionX(), xs[k]) << k;
        EXPECT_FLOAT_EQ(window_->getDotBack(k)->getPositionX(), xs[k]) << k;
        EXPECT_TRUE(window_->getDotBack(k)->isVisible()) << k;
        // Each page has a visible back dot, and the front dot is shown for the current page alone.
        EXPECT_EQ(window_->getDot(k)->isVisible(), k == 0) << k;
    }
    EXPECT_FALSE(window_->getDotBack(3)->isVisible());
    // A dot without a page keeps its place from the layout; only the used ones are moved to the
    // centre.
    EXPECT_FLOAT_EQ(window_->getDot(3)->getPositionX(), 100 + 3 * 26);

    // Without drawing a failed render is accepted and the checks on positions above still count.
    ASSERT_TRUE(render() || !drawing());
    if (drawing()) {
        savePicture("announcement_page0");
        // White text near the top of the first page's scroll area.
        int bright = 0;
        // Bright pixels are counted over an area because no single pixel is sure to lie on a
        // letter.
        for (int y = 440; y < 510; ++y)
            for (int x = 20; x < 500; ++x) {
                const cocos2d::Color4B p = pixel(x, y);
                if (p.r > 200 && p.g > 200 && p.b > 200) ++bright;
            }
        EXPECT_GT(bright, 20);
    }
}

TEST_F(Announcements, ThePicturePageFillsTheWindow) {
    configure({{"img", "page2.png"}});
    present("page2.png");
    frames(3);
    ASSERT_EQ(window_->getPages().size(), 1u);
    auto* page = dynamic_cast<fightNS::ImageNotifyMediator*>(window_->getPages()[0]);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getSprite(), nullptr);
    // The sprite is scaled to the window's 1100 by 465, whatever the size of the picture file.
    EXPECT_FLOAT_EQ(page->getSprite()->getBoundingBox().size.width, 1100);
    EXPECT_FLOAT_EQ(page->getSprite()->getBoundingBox().size.height, 465);
    EXPECT_FALSE(window_->getNode("pre")->isVisible());
    EXPECT_FALSE(window_->getNode("next")->isVisible());
    EXPECT_FLOAT_EQ(window_->getDot(0)->getPositionX(), 480) << "one centred dot";
    EXPECT_TRUE(window_->getDot(0)->isVisible());
    if (!drawing()) return;
    ASSERT_TRUE(render());
    savePicture("announcement_picture");
    // The picture's colour from 1 to 959 across and over the window's height (330 +- 232).
    for (const auto& at : {cocos2d::Vec2(20, 330), cocos2d::Vec2(940, 330), cocos2d::Vec2(300, 130), cocos2d::Vec2(300, 530)})
        EXPECT_TRUE(near(pixel(static_cast<int>(at.x), static_cast<int>(at.y)), 30, 140, 120)) << at.x << "," << at.y;
    // The window reaches down to about 330 - 232 = 98, so y 40 must show something else.
    EXPECT_FALSE(near(pixel(300, 40), 30, 140, 120)) << "below the window";
}

TEST_F(Announcements, TwoPictureEntriesEachShowTheirOwnPicture) {
    // A second picture of another size and colour under another name.
    std::error_code ec;
    // With an error code the copy reports failure through ec and does not throw; overwriting lets
    // a file left in storage be replaced.
    std::filesystem::copy_file(build_ + "/sample_data/ui/CommonRes/QuanshenBelkor.png", storage() + "other.png",
                               std::filesystem::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec);
    configure({{"img", "page2.png"}, {"img", "other.png"}});
    present("page2.png");
    present("other.png");
    frames(3);
    ASSERT_EQ(window_->getPages().size(), 2u);
    cocos2d::Texture2D* textures[2] = {};
    for (size_t i = 0; i < 2; ++i) {
        auto* page = dynamic_cast<fightNS::ImageNotifyMediator*>(window_->getPages()[i]);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->getSprite(), nullptr);
        textures[i] = page->getSprite()->getTexture();
        ASSERT_NE(textures[i], nullptr);
    }
    EXPECT_NE(textures[0], textures[1]);
    // The page at x 550 (the first entry) holds the notice picture, the one at 1650 the other.
    const size_t first = pageX(0) < pageX(1) ? 0 : 1;
    // The widths of 220 and 150 tell the two pictures apart, which different texture pointers
    // alone would not do.
    EXPECT_EQ(textures[first]->getContentSize().width, 220) << "page2.png";
    EXPECT_EQ(textures[1 - first]->getContentSize().width, 150) << "other.png";
    if (!drawing()) return;
    ASSERT_TRUE(render());
    EXPECT_TRUE(near(pixel(300, 330), 30, 140, 120)) << "the first entry's picture is the one in view";
}

// Pages stop at eight, so the ninth entry gets neither page nor dot. All nine entries name the
// same file, and its single arrival serves every page.
TEST_F(Announcements, NineEntriesMakeEightPages) {
    std::vector<Page> pages(9, Page{"xml", "page0.xml"});
    configure(pages);
    present("page0.xml");
    frames(12);
    ASSERT_EQ(window_->getPages().size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(pageX(i), 1100.0f * i + 550) << i;
    EXPECT_EQ(controllor()->pageCount, 8);
    // Eight dots: the fourth and fifth straddle 480.
    for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(window_->getDot(k)->getPositionX(), 389 + 26 * k) << k;
}

// The current page and its dot change at the tap, while the window still scrolls towards the new
// offset of -1100 * page. Further taps count only once that scroll has ended, so each step runs
// enough frames before the next tap.
TEST_F(Announcements, ARightArrowDuringTheScrollIsIgnored) {
    configure({{"xml", "page0.xml"}, {"ccbi", "page1.ccbi"}, {"img", "page2.png"}});
    for (const char* f : {"page0.xml", "page1.ccbi", "page2.png"}) present(f);
    frames(6);
    ASSERT_EQ(controllor()->pageCount, 3);
    const cocos2d::Vec2 next = centreOfNode("next");
    const cocos2d::Vec2 prev = centreOfNode("pre");
    // The left arrow is visible on the first page too, and tapping it has to leave page 0 in
    // place.
    tap(prev.x, prev.y);
    EXPECT_EQ(controllor()->currentPage, 0) << "no page before the first";
    tap(next.x, next.y);
    EXPECT_EQ(controllor()->currentPage, 1);
    frame(0.1f);
    tap(next.x, next.y);
    EXPECT_EQ(controllor()->currentPage, 1) << "ignored while scrolling";
    EXPECT_TRUE(window_->getDot(1)->isVisible());
    EXPECT_FALSE(window_->getDot(0)->isVisible());
    // Together with the frame before the ignored tap this makes 0.4 seconds, enough for the scroll
    // to end exactly at -1100.
    frames(3, 0.1f);
    EXPECT_FLOAT_EQ(window_->getPageWindow()->getContentOffset().x, -1100);
    tap(next.x, next.y);
    frames(4, 0.1f);
    EXPECT_EQ(controllor()->currentPage, 2);
    EXPECT_FLOAT_EQ(window_->getPageWindow()->getContentOffset().x, -2200);
    tap(next.x, next.y);
    EXPECT_EQ(controllor()->currentPage, 2) << "no page after the last";
}

// Confirm is tapped before any page file has arrived. The files that come afterwards must not fill
// the hidden window, which stays registered with the manager.
TEST_F(Announcements, ConfirmOpensTheAccountLoginAndHidesTheWindow) {
    configure({{"xml", "page0.xml"}, {"img", "page2.png"}});
    frame();
    const cocos2d::Vec2 confirm = centreOfNode("skipover");
    tap(confirm.x, confirm.y);
    // Asked with false, the manager gives only what it already holds, so a result shows that the
    // tap made the login.
    CMediator* login = LoginMediatorManager::getInstance()->getMediator(0, false);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getTarget(), layer_);
    EXPECT_FALSE(window_->isVisiable());
    EXPECT_FALSE(waiting());
    present("page0.xml");
    present("page2.png");
    frames(4);
    EXPECT_TRUE(window_->getPages().empty()) << "a hidden window makes no pages";
    EXPECT_EQ(LoginMediatorManager::getInstance()->getMediator(9, false), window_) << "only hidden";
}

// An empty list parses but never brings a page 0, the page that stops the indicator. With no page
// count the dots are not centred either, so dot 0 stays at its layout x of 100.
TEST_F(Announcements, NoEntriesLeaveOneDotAndTheIndicatorTurning) {
    configure({});
    frames(4);
    EXPECT_FALSE(window_->getNode("pre")->isVisible());
    EXPECT_FALSE(window_->getNode("next")->isVisible());
    EXPECT_TRUE(window_->getDot(0)->isVisible());
    EXPECT_TRUE(window_->getDotBack(0)->isVisible());
    EXPECT_FLOAT_EQ(window_->getDot(0)->getPositionX(), 100);
    EXPECT_EQ(controllor()->pageCount, 0);
    EXPECT_TRUE(waiting());
}

TEST_F(Announcements, ABadConfigurationKeepsTheIndicatorAndConfirmStillLeadsOn) {
    // One text that is no JSON, then documents lacking res_root, resources and config in turn;
    // each counts as if no configuration had come. The same window takes all four, so a refused
    // one must leave it waiting for the next.
    for (const char* document : {"not json", "{\"resources\":[],\"config\":[]}", "{\"res_root\":\"r\",\"config\":[]}",
                                 "{\"res_root\":\"r\",\"resources\":[]}"}) {
        arrive(document);
        frames(2);
        EXPECT_TRUE(waiting()) << document;
        EXPECT_TRUE(window_->getPages().empty()) << document;
    }
    const cocos2d::Vec2 confirm = centreOfNode("skipover");
    tap(confirm.x, confirm.y);
    EXPECT_NE(LoginMediatorManager::getInstance()->getMediator(0, false), nullptr);
}

// A configuration that cannot be had (a service down or answering garbage) does not keep the
// indicator turning over the window: after a second it goes, and a configuration that comes
// later still makes its pages.
TEST_F(Announcements, WithoutAConfigurationTheIndicatorGoesAfterASecondAndALateOneStillShows) {
    arrive("not json");
    // 30 frames stay short of the second and the 35 that follow carry the wait past it.
    frames(30);
    EXPECT_TRUE(waiting());
    frames(35);
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(window_->getNode("skipover")->isVisible());
    EXPECT_TRUE(window_->getPages().empty());
    configure({{"xml", "page0.xml"}, {"img", "page2.png"}});
    present("page0.xml");
    present("page2.png");
    frames(6);
    EXPECT_EQ(window_->getPages().size(), 2u);
    EXPECT_EQ(controllor()->pageCount, 2);
}

TEST_F(Announcements, MissingEmptyOrDamagedFilesLeaveEmptyPages) {
    // Creates a file of no bytes; the temporary stream closes at the end of the statement, before
    // the window can read the file.
    std::ofstream(storage() + "empty.xml").flush();
    std::ofstream(storage() + "broken.ccbi") << "this is no layout";
    configure({{"xml", "missing.xml"}, {"xml", "empty.xml"}, {"zzz", "page0.xml"}, {"ccbi", "broken.ccbi"}});
    for (const char* f : {"missing.xml", "empty.xml", "page0.xml", "broken.ccbi"}) present(f);
    frames(8);
    ASSERT_EQ(window_->getPages().size(), 3u) << "the unknown kind makes no page";
    for (CMediator* page : window_->getPages()) {
        auto* text = dynamic_cast<fightNS::TextAnnouncementMediator*>(page);
        ASSERT_NE(text, nullptr);
        // The page is built with its scroll view even when its file gives nothing; only the
        // container stays empty.
        ASSERT_NE(text->getContentScroll(), nullptr);
        EXPECT_TRUE(text->getContentScroll()->getContainer()->getChildren().empty());
    }
    // The unknown kind was entry 2 and its place stays free, so broken.ccbi, entry 3, stands at
    // 3850 although it is the third page.
    EXPECT_FLOAT_EQ(pageX(2), 1100 * 3 + 550);
    // Counts the pages made, not the four entries.
    EXPECT_EQ(controllor()->pageCount, 3);
}

TEST_F(Announcements, LeavingTheTownAfterARoleSwitchShowsNoIndicator) {
    // Releases the fixture's window, so window_ must not be used until it is fetched again below;
    // the indicator that window started is stopped separately.
    LoginMediatorManager::getInstance()->releaseAll();
    fightNS::WaitUtil::stopWaiting();
    // A static flag shared by all windows, set before the new one is registered so that its whole
    // start runs with it false.
    AnnouncementMediator::isEnterGame = false;
    window_ = static_cast<AnnouncementMediator*>(LoginMediatorManager::getInstance()->getMediator(9, true));
    window_->registerTarget(layer_);
    window_->setVisible(true);
    TMessage::getInstance()->sendMsg(12);
    EXPECT_FALSE(waiting());
    EXPECT_FALSE(window_->getNode("pre")->isVisible());
    // Set back for the tests that follow; the checks above are EXPECTs, so a failed one still
    // reaches this line.
    AnnouncementMediator::isEnterGame = true;
}

}  // namespace
