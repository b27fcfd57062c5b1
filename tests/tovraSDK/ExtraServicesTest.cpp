/*
 * Tests the bridge's `integrate` call: the status it answers, the channel it reports, sharing
 * through WeChat and the web page with its commands. Shares end up in `ShareClient`, whose
 * recorded list the tests read and whose result they trigger by hand with `finish`. The web page
 * is a web view and a backdrop held by `WebviewObj`; a test ends its loading with `finishLoad` and
 * plays the user's clicks with `navigate`. Page and share tests call `startSplash` first, because
 * the splash object gives the page its host. All of this state is global, so the fixture resets it
 * on both sides of each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AccountServiceFixture.h"
#include "WebviewObj.h"
#include "ZVSDK_delegate.h"
#include "ZVSDK_delegate_oc.h"
#include "shell/ShareClient.h"
#include "shell/UIActivityIndicatorView.h"
#include "shell/UIAlertView.h"
#include "shell/UIClock.h"
#include "shell/UIViewController.h"
#include "shell/UIWindow.h"

namespace {

constexpr const char* kPage = "http://pages.test/sib/baobao";

// The bridge's extra services over a 960 x 640 key window, the splash object made by "init"
// (here its logo start) and the sibling game code "sib".
class ExtraServices : public AccountServiceFixture {
protected:
    void SetUp() override {
        AccountServiceFixture::SetUp();
        UIClock::reset();
        UIClock::setManual(true);
        UIAlertView::clearShown();
        ShareClient::reset();
        window_ = std::make_unique<UIWindow>(cocos2d::Rect(0, 0, 960, 640));
        root_ = std::make_unique<UIView>(nullptr, cocos2d::Rect(0, 0, 960, 640));
        controller_.setView(root_.get());
        window_->setRootViewController(&controller_);
        window_->makeKeyAndVisible();
        ZVSDK_delegate_oc::Codes codes = ZVSDK_delegate_oc::codes();
        // Keeps the codes as they were before the sibling game is changed, so `TearDown` can
        // restore them for other tests.
        savedCodes_ = codes;
        codes.siblingGame = "sib";
        ZVSDK_delegate_oc::setCodes(codes);
        // Leaves no splash object behind, so a test that skips `startSplash` really sees the state
        // before "init".
        ZVSDK_delegate_oc::reset();
    }
    void TearDown() override {
        // Drops the splash object and restores the codes before the window is destroyed and the
        // clock runs by itself again.
        ZVSDK_delegate_oc::reset();
        ZVSDK_delegate_oc::setCodes(savedCodes_);
        ShareClient::reset();
        UIAlertView::clearShown();
        window_.reset();
        UIClock::reset();
        UIClock::setManual(false);
        AccountServiceFixture::TearDown();
    }
    static std::string integrate(NSDictionary d) { return ZVSDK_delegate::getInst()->integrate(&d); }
    // Covers the calls that need nothing but the "api" name.
    static std::string integrate(const std::string& api) { return integrate(NSDictionary().setString("api", api)); }
    // The null argument means that no start callback is passed along with the logo.
    void startSplash() { ZVSDK_delegate_oc::showLogo(nullptr); }
    void openPage(const std::string& url = kPage) {
        startSplash();
        // "openWebPage" answers "unknown" even when the page opens, so the answer says nothing
        // about success. Tests look at `WebviewObj` for that.
        EXPECT_EQ(integrate(NSDictionary().setString("api", "openWebPage").setString("pageurl", url)), "unknown");
    }
    // Looks only at the direct children of the root view. A view nested inside the backdrop, such
    // as the spinner, doesn't count.
    bool onRoot(const UIView* v) const {
        const auto& views = root_->subviews();
        return std::find(views.begin(), views.end(), v) != views.end();
    }

    std::unique_ptr<UIWindow> window_;
    std::unique_ptr<UIView> root_;
    UIViewController controller_;
    ZVSDK_delegate_oc::Codes savedCodes_;
};

TEST_F(ExtraServices, EachApiAnswersItsStatus) {
    // The answers are fixed by the api name: "wechat" gives "ok" while "share" gives "unknown",
    // and an empty name or a null dictionary is answered with "unknown" as well.
    const struct {
        const char* api;
        const char* answer;
    } cases[] = {{"getui", "ok"},          {"QuarlShareInit", "ok"}, {"QuarlShareGoShare", "ok"},
                 {"QuarlShareOpenURL", "ok"}, {"initYv", "unknown"}, {"YvApi", "unknown"},
                 {"wechat", "ok"},          {"initShare", "ok"},     {"share", "unknown"},
                 {"", "unknown"}};
    for (const auto& c : cases) EXPECT_EQ(integrate(c.api), c.answer) << c.api;
    EXPECT_EQ(ZVSDK_delegate::getInst()->integrate(nullptr), "unknown");
}

TEST_F(ExtraServices, PlatformPrefersTheVersionChannel) {
    writeConfig(R"({"channel":"appstore","version_channel":"appstore_v2"})");
    EXPECT_EQ(integrate("platform"), "appstore_v2");
    // Rewriting the file between two calls shows that the configuration is read again for each
    // "platform" request. Without "version_channel" the answer falls back to "channel".
    writeConfig(R"({"channel":"appstore"})");
    EXPECT_EQ(integrate("platform"), "appstore");
}

TEST_F(ExtraServices, InitShareConnectsTheWeChatTargetAndLogsNoSecret) {
    NSDictionary d;
    d.setString("api", "initShare")
        .setString("shareSDKappKey", "share-key-0042")
        .setString("wechatAppId", "wx0123456789abcdef")
        .setString("wechatAppSecret", "wechat-secret-77");
    EXPECT_EQ(integrate(d), "ok");
    EXPECT_TRUE(ShareClient::registered());
    EXPECT_TRUE(ShareClient::hadAppKey());
    EXPECT_TRUE(ShareClient::weChatConnected());
    EXPECT_TRUE(ShareClient::weChatHadCredentials());
    EXPECT_EQ(ShareClient::weChatLibrary(), "WXApi");
    // Searches every line logged since `SetUp` for each of the three values passed in, as part of
    // a line and not just as a whole one.
    for (const char* secret : {"share-key-0042", "wx0123456789abcdef", "wechat-secret-77"})
        EXPECT_FALSE(anyLogHolds(secret)) << secret;
}

TEST_F(ExtraServices, WeChatSharesALinkOrAnImageByUserDefined) {
    // One dictionary serves all three calls and carries the fields of both kinds of share, so the
    // checks can show which fields each kind takes and which it leaves out.
    NSDictionary d;
    d.setString("api", "wechat")
        .setString("imageUrl", "/sdcard/icon.png")
        .setString("imagePath", "/sdcard/shot.png")
        .setString("title", "来玩")
        .setString("webpageUrl", "http://game.test/invite")
        .setString("description", "一起冒险");
    startSplash();
    // Remembers the splash object, because a "wechat" call is expected to put a new one in its
    // place.
    ZVSDK_delegate_oc* before = ZVSDK_delegate_oc::inst();
    d.setString("userDefined", "1");
    EXPECT_EQ(integrate(d), "ok");
    EXPECT_NE(ZVSDK_delegate_oc::inst(), before) << "a new splash object";
    d.setString("userDefined", "2");
    EXPECT_EQ(integrate(d), "ok");
    // The value "3" is still answered with "ok" but shares nothing, which is why three calls leave
    // two shares.
    d.setString("userDefined", "3");
    EXPECT_EQ(integrate(d), "ok");
    ASSERT_EQ(ShareClient::shares().size(), 2u);
    const ShareClient::Share& link = ShareClient::shares()[0];
    EXPECT_EQ(link.shareType, 23);
    EXPECT_TRUE(link.statusBarTips);
    EXPECT_EQ(link.arrowDirections, 1);
    // The share is anchored at the middle of the window's bottom edge: half of 960 is 480, and 640
    // is the full height.
    EXPECT_EQ(link.anchorFrame.origin.x, 480);
    EXPECT_EQ(link.anchorFrame.origin.y, 640);
    EXPECT_EQ(link.anchorFrame.size.width, 1);
    // Here 2 is a link and 1 an image, the same numbers that page shares of type "link" and
    // "image" carry.
    EXPECT_EQ(link.content.mediaType, 2);
    EXPECT_EQ(link.content.content, "分享内容");
    EXPECT_EQ(link.content.defaultContent, "");
    EXPECT_EQ(link.content.imagePath, "/sdcard/icon.png");
    EXPECT_EQ(link.content.title, "来玩");
    EXPECT_EQ(link.content.url, "http://game.test/invite");
    EXPECT_EQ(link.content.description, "一起冒险");
    const ShareClient::Share& image = ShareClient::shares()[1];
    EXPECT_EQ(image.content.mediaType, 1);
    EXPECT_EQ(image.content.imagePath, "/sdcard/shot.png");
    // An image share uses the fixed text "title" and leaves the address and description empty,
    // although the dictionary holds values for all of them. Only the image path comes from the
    // caller.
    EXPECT_EQ(image.content.title, "title");
    EXPECT_EQ(image.content.url, "");
    EXPECT_EQ(image.content.description, "");
}

TEST_F(ExtraServices, AShareResultShowsSuccessOrTheClientsError) {
    startSplash();
    // State 1 shows the success text, state 2 shows the client's own error text under the error
    // title, and state 3 shows no alert. A null `title` marks the row that expects none.
    const struct {
        int state;
        const char* error;
        const char* title;
        const char* message;
    } cases[] = {{1, "", "分享提示", "分享成功"}, {2, "未安装微信", "错误提示", "未安装微信"}, {3, "", nullptr, nullptr}};
    for (const auto& c : cases) {
        // Cleared in each round, so that the count of one alert belongs to this result alone.
        UIAlertView::clearShown();
        integrate(NSDictionary().setString("api", "wechat").setString("userDefined", "2"));
        // Needs a share still waiting for its result, so every round sends a new one just before.
        ASSERT_TRUE(ShareClient::finish(c.state, c.error));
        if (c.title == nullptr) {
            EXPECT_TRUE(UIAlertView::shown().empty()) << c.state;
            continue;
        }
        ASSERT_EQ(UIAlertView::shown().size(), 1u) << c.state;
        EXPECT_EQ(UIAlertView::shown()[0].title, c.title);
        EXPECT_EQ(UIAlertView::shown()[0].message, c.message);
        EXPECT_EQ(UIAlertView::shown()[0].buttons, (std::vector<std::string>{"确定"}));
    }
}

TEST_F(ExtraServices, TheWebPageShowsOnAWhiteBackdropAndJoinsItWhenLoaded) {
    // The name holds two Chinese characters, which must be loaded as percent-encoded UTF-8: three
    // bytes each, so 小 becomes %E5%B0%8F. The rest of the address stays as it was.
    openPage("http://pages.test/sib/baobao?name=小明");
    UIWebView* web = WebviewObj::webView();
    UIView* backdrop = WebviewObj::backdrop();
    ASSERT_NE(web, nullptr);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(web->loads(), (std::vector<std::string>{"http://pages.test/sib/baobao?name=%E5%B0%8F%E6%98%8E"}));
    EXPECT_TRUE(web->scalesPageToFit());
    EXPECT_FALSE(web->bounces());
    EXPECT_EQ(web->frame().size.width, 960);
    EXPECT_EQ(web->frame().size.height, 640);
    // The backdrop is on the root at once and holds the spinner. The web view joins it there only
    // after `finishLoad`, which also stops the spinner.
    EXPECT_TRUE(onRoot(backdrop));
    EXPECT_FALSE(onRoot(web)) << "not before it has loaded";
    ASSERT_EQ(backdrop->subviews().size(), 1u);
    auto* spinner = dynamic_cast<UIActivityIndicatorView*>(backdrop->subviews()[0]);
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_EQ(spinner->center().x, 480);
    web->finishLoad();
    EXPECT_TRUE(onRoot(web));
    EXPECT_FALSE(spinner->isAnimating());
}

TEST_F(ExtraServices, BeforeInitTheWebPageHasNoHostAndNothingShows) {
    // Sends the command without `startSplash`, so the views are made but have no parent. Finishing
    // the load afterwards must not attach the web view either.
    EXPECT_EQ(integrate(NSDictionary().setString("api", "openWebPage").setString("pageurl", kPage)), "unknown");
    ASSERT_NE(WebviewObj::backdrop(), nullptr);
    EXPECT_EQ(WebviewObj::backdrop()->superview(), nullptr);
    WebviewObj::webView()->finishLoad();
    EXPECT_EQ(WebviewObj::webView()->superview(), nullptr);
}

// What a navigation of the open page does: load, close, share, or nothing.
TEST_F(ExtraServices, PageNavigationsLoadOnlyThePagePathsAndCarryCommandsBehindThem) {
    // A complete share command, reused by the rows that expect a share.
    const std::string share = R"({"type":"link","title":"T","description":"D","fileURL":"http://img.test/a.png","webpageUrl":"http://w.test"})";
    // A command is the JSON text behind a known page path. The bare path loads, while a path
    // followed by anything else never does. "escaped" shows that the text is decoded before it is
    // parsed: %7B and %7D stand for the braces. In "longerPrefixFirst" the path ending in
    // "/index/" must be tried before the shorter one, or "index/" would be left in front of the
    // JSON. A command from another host or under another game code is ignored.
    const struct {
        const char* name;
        std::string url;
        bool loads;
        size_t shares;
        bool closes;
    } cases[] = {
        {"page", "http://pages.test/sib/baobao", true, 0, false},
        {"secondPage", "http://pages.test/sib/Starinteraction", true, 0, false},
        {"otherPath", "http://pages.test/sib/other", false, 0, false},
        {"otherGame", "http://pages.test/xyz/baobao/{\"type\":\"close\"}", false, 0, false},
        {"notJson", "http://pages.test/sib/baobao/close", false, 0, false},
        {"unknownType", "http://pages.test/sib/baobao/{\"type\":\"dance\"}", false, 0, false},
        {"share", "http://pages.test/sib/baobao/" + share, false, 1, false},
        {"longerPrefixFirst", "http://pages.test/sib/Starinteraction/index/" + share, false, 1, false},
        {"otherHost", "http://elsewhere.test/sib/baobao/{\"type\":\"close\"}", false, 0, false},
        {"escaped", "http://pages.test/sib/baobao/%7B%22type%22%3A%22close%22%7D", false, 0, true},
        {"close", "http://pages.test/sib/starinteraction/{\"type\":\"close\"}", false, 0, true},
    };
    for (const auto& c : cases) {
        // Share counts are compared as totals, so each row starts from zero.
        ShareClient::reset();
        openPage();
        UIWebView* web = WebviewObj::webView();
        // The web view is on the root only after loading. Without this, "not closed" could not be
        // told from "never shown".
        web->finishLoad();
        // Opening the page has already recorded a load, so the effect of the navigation is
        // measured as a difference: one more for a page, none for a command.
        const size_t loads = web->loads().size();
        EXPECT_EQ(web->navigate(c.url), c.loads) << c.name;
        EXPECT_EQ(web->loads().size(), loads + (c.loads ? 1 : 0)) << c.name;
        EXPECT_EQ(ShareClient::shares().size(), c.shares) << c.name;
        EXPECT_EQ(onRoot(web), !c.closes) << c.name;
        EXPECT_EQ(onRoot(WebviewObj::backdrop()), !c.closes) << c.name;
        // Rows that don't close the page leave both views on the root, so they are taken off
        // before the next page is opened.
        web->removeFromSuperview();
        WebviewObj::backdrop()->removeFromSuperview();
    }
    // Comes from the "notJson" row, where "close" stands behind the page path without being a JSON
    // object.
    EXPECT_TRUE(anyLogHolds("web page: a command that is no JSON object, ignored"));
}

TEST_F(ExtraServices, PageSharesCarryTheirMediaAndFields) {
    // All three commands carry the same fields, and the type decides what is kept: only an image
    // takes the default text, and only a link or a video takes the page address.
    const struct {
        const char* type;
        int media;
        const char* defaultContent;
        const char* url;
    } cases[] = {{"image", 1, "默认", ""}, {"link", 2, "", "http://w.test"}, {"video", 4, "", "http://w.test"}};
    openPage();
    for (const auto& c : cases) {
        ShareClient::reset();
        const std::string json = std::string(R"({"type":")") + c.type +
                                 R"(","title":"T","description":"D","defaultcontent":"默认","fileURL":"http://img.test/a.png","webpageUrl":"http://w.test"})";
        // A share command is carried out but not loaded, so `navigate` returns false and the page
        // stays open for the next type.
        EXPECT_FALSE(WebviewObj::webView()->navigate("http://pages.test/sib/baobao/" + json)) << c.type;
        ASSERT_EQ(ShareClient::shares().size(), 1u) << c.type;
        const ShareClient::Content& s = ShareClient::shares()[0].content;
        EXPECT_EQ(s.mediaType, c.media) << c.type;
        EXPECT_EQ(s.content, "D") << c.type;
        EXPECT_EQ(s.defaultContent, c.defaultContent) << c.type;
        EXPECT_EQ(s.imageUrl, "http://img.test/a.png") << c.type;
        EXPECT_EQ(s.title, "T") << c.type;
        EXPECT_EQ(s.url, c.url) << c.type;
        EXPECT_EQ(s.description, "D") << c.type;
        EXPECT_EQ(ShareClient::shares()[0].shareType, 23);
    }
    ShareClient::reset();
    // A command with just a type is still shared. The missing title is logged and doesn't stop it.
    EXPECT_FALSE(WebviewObj::webView()->navigate(R"(http://pages.test/sib/baobao/{"type":"image"})"));
    EXPECT_EQ(ShareClient::shares().size(), 1u);
    EXPECT_TRUE(anyLogHolds("web page: share command without \"title\""));
}

}  // namespace
