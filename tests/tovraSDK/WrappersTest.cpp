/*
 * Calls the tracking, push and WeChat wrappers and reads back what the client behind each one
 * recorded. Those records are static and outlive a test, so a test either resets them or counts
 * from the number it found. The WeChat tests share a fixture that sets the app's settings before
 * the manager is asked for, supplies files and a local HTTP service, and can act as the manager's
 * delegate to collect responses.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "AccountServiceFixture.h"
#include "ZVGetui.h"
#include "ZVTrack.h"
#include "ZVWXApi.h"
#include "shell/PhoneServices.h"
#include "shell/TrackingClient.h"
#include "shell/UIAlertView.h"

namespace {

// The second argument of the first call comes back as the value of "start". The key is not among
// the recorded values; hadKey() only tells that one arrived.
TEST(TrackWrapper, EachCallReachesTheTrackingClientUnchanged) {
    TrackingClient::reset();
    ZVTrack::initWithAppKey("0123456789abcdef0123456789abcdef", "_");
    ZVTrack::setRegisterWithAccountID("hero");
    ZVTrack::setLoginWithAccountID("hero");
    ZVTrack::setEvent("tutorial_done");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"start", "_"}, {"register", "hero"}, {"login", "hero"}, {"event", "tutorial_done"}};
    // A fatal check, because the loop below indexes calls() by the expected size.
    ASSERT_EQ(TrackingClient::calls().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(TrackingClient::calls()[i].operation, expected[i].first) << i;
        EXPECT_EQ(TrackingClient::calls()[i].value, expected[i].second) << i;
    }
    EXPECT_TRUE(TrackingClient::hadKey());
    TrackingClient::reset();
}

TEST(PushWrapper, EachCallReachesThePushClientWithTheWrapperAsDelegate) {
    PushClient::reset();
    ZVGetui::startSdkWith("push-app", "push-key", "push-secret");
    EXPECT_TRUE(PushClient::isStarted());
    EXPECT_TRUE(PushClient::hadCredentials());
    EXPECT_EQ(PushClient::delegate(), ZVGetui::delegate());
    EXPECT_TRUE(PushClient::backgroundRunning());
    EXPECT_TRUE(PushClient::locationReporting());
    EXPECT_TRUE(PushClient::locationAsksUser());
    ZVGetui::setDeviceToken("ab01ff00");
    EXPECT_EQ(PushClient::deviceToken(), "ab01ff00");
    // Two calls in a row must count as two: the wrapper does not fold repeats together.
    ZVGetui::enterBackground();
    ZVGetui::enterBackground();
    EXPECT_EQ(PushClient::backgroundCount(), 2);
    ZVGetui::resumeSDK();
    EXPECT_EQ(PushClient::resumeCount(), 1);
    // The delegate's callbacks only log.
    PushClientDelegate* d = PushClient::delegate();
    // Called straight through the delegate interface, as the client would do; the one effect
    // checked is that no alert appears.
    d->pushClientRegistered("client-1");
    d->pushPayloadReceived({1, 2, 3}, "task", "message");
    d->pushMessageSent("message", 0);
    d->pushClientError("offline");
    d->pushClientStateChanged(1);
    d->pushModeSet(false, "");
    EXPECT_TRUE(UIAlertView::shown().empty());
    PushClient::reset();
}

// The WeChat manager over the library's stand-in; the files and the thumbnail come from a
// folder of the test and the local service.
class WeChatManager : public AccountServiceFixture, public WXApiManagerDelegate {
protected:
    void SetUp() override {
        AccountServiceFixture::SetUp();
        // Must precede the first sharedManager() call, since the manager registers once in the
        // process and its id and title come from these settings.
        ZVWXApi::setSettings({"wx0123456789abcdef", "示例"});
        UIAlertView::clearShown();
        // The library's answer is static too, and a test that switches it off would otherwise
        // affect the next one.
        WXApi::setAccepts(true);
    }
    void TearDown() override {
        // The manager outlives the fixture, so without this it would keep a pointer to a destroyed
        // delegate.
        ZVWXApi::sharedManager()->setDelegate(nullptr);
        UIAlertView::clearShown();
        AccountServiceFixture::TearDown();
    }
    // Binary mode keeps the bytes as given, and the temporary stream closes at the end of its
    // statement, so the file is complete when its path is returned. folder_ has to end with a
    // separator.
    std::string file(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ + name, std::ios::binary) << bytes;
        return folder_ + name;
    }
    static std::vector<unsigned char> bytes(const std::string& s) { return {s.begin(), s.end()}; }

    // The overrides only note what arrived, so a test can tell both which callback ran and with
    // which code.
    void managerDidRecvAuthResponse(const BaseResp& r) override { auth_.push_back(r.errCode); }
    void managerDidRecvAddCardResponse(const BaseResp& r) override { cards_.push_back(r.errCode); }
    void managerDidRecvLaunchFromWXReq(const BaseReq&) override { ++launches_; }

    std::vector<int> auth_, cards_;
    int launches_ = 0;
};

// Both threads spin on one flag so that their calls fall as close together as possible. Each
// writes its own slot, and the slots are read only after the joins. The registration count covers
// the whole process, so it must still be 1 if another test created the manager earlier.
TEST_F(WeChatManager, TwoThreadsAskingFirstGetOneManagerRegisteredOnce) {
    std::atomic<bool> go{false};
    ZVWXApi* seen[2] = {nullptr, nullptr};
    std::thread a([&] {
        while (!go) std::this_thread::yield();
        seen[0] = ZVWXApi::sharedManager();
    });
    std::thread b([&] {
        while (!go) std::this_thread::yield();
        seen[1] = ZVWXApi::sharedManager();
    });
    go = true;
    a.join();
    b.join();
    ASSERT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(ZVWXApi::sharedManager(), seen[0]);
    EXPECT_EQ(WXApi::registrations(), 1);
    EXPECT_TRUE(WXApi::appIdWellFormed());
    EXPECT_EQ(WXApi::displayTitle(), "示例");
}

TEST_F(WeChatManager, TheThreeSharesReachTheLibraryAsBuilt) {
    ZVWXApi* m = ZVWXApi::sharedManager();
    // Requests pile up across tests, so this test's own start at this index.
    const size_t before = WXApi::requests().size();
    EXPECT_TRUE(m->sendMsg(R"({"type":1,"msg":"你好"})"));
    const std::string image = file("shot.png", "IMAGE-BYTES");
    const std::string thumb = file("thumb.png", "THUMB");
    const std::string img = R"({"type":0,"title":"T","description":"D","filePath":")" + image +
                            R"(","thumFilePath":")" + thumb + R"("})";
    // A refused request is still recorded: the wrapper returns the library's false, and the image
    // is one of the three requests counted below.
    WXApi::setAccepts(false);
    EXPECT_FALSE(m->sendImg(img.c_str())) << "the library's answer";
    WXApi::setAccepts(true);
    LocalHttpServer::Reply png;
    png.body = "PNG-THUMB";
    // Set before sendLink(), which fetches its thumbnail from fileURL while building the request.
    service_.http().answer("/thumb/a.png", png);
    // Cutting the last four characters off the root leaves the base to which the path answered
    // above is added.
    const std::string thumbUrl = service_.root().substr(0, service_.root().size() - 4) + "/thumb/a.png";
    const std::string link = R"({"type":2,"title":"L","description":"LD","fileURL":")" + thumbUrl +
                             R"(","webpageUrl":"http://w.test/p"})";
    EXPECT_TRUE(m->sendLink(link.c_str()));
    ASSERT_EQ(WXApi::requests().size(), before + 3);
    // These references point into the list of requests, so no further share may be sent while they
    // are in use.
    const SendMessageToWXReq& text = WXApi::requests()[before];
    EXPECT_TRUE(text.bText);
    EXPECT_EQ(text.scene, 1);
    EXPECT_EQ(text.text, "你好");
    EXPECT_FALSE(text.hasMessage);
    const SendMessageToWXReq& i = WXApi::requests()[before + 1];
    EXPECT_FALSE(i.bText);
    EXPECT_EQ(i.scene, 0);
    EXPECT_EQ(i.text, "");
    EXPECT_EQ(i.message.object, WXMediaMessage::Object::Image);
    EXPECT_EQ(i.message.imageData, bytes("IMAGE-BYTES"));
    // An image's thumbnail travels as thumbData, a link's as thumbImage.
    EXPECT_EQ(i.message.thumbData, bytes("THUMB"));
    EXPECT_EQ(i.message.title, "T");
    EXPECT_EQ(i.message.description, "D");
    // These three are fixed texts; the command has no keys for them.
    EXPECT_EQ(i.message.mediaTagName, "mediaTagName");
    EXPECT_EQ(i.message.messageExt, "messageExt");
    EXPECT_EQ(i.message.messageAction, "messageAction");
    const SendMessageToWXReq& l = WXApi::requests()[before + 2];
    EXPECT_FALSE(l.bText);
    EXPECT_EQ(l.scene, 2);
    EXPECT_EQ(l.message.object, WXMediaMessage::Object::Webpage);
    EXPECT_EQ(l.message.webpageUrl, "http://w.test/p");
    EXPECT_EQ(l.message.title, "L");
    EXPECT_EQ(l.message.thumbImage, bytes("PNG-THUMB"));
}

// Bad input does not stop a share: text that is not JSON, a missing file, a thumbnail that cannot
// be fetched and a null command each still send one request and return the library's true. What
// could not be read is left empty.
TEST_F(WeChatManager, BadCommandsAndUnreadableFilesSendEmptyValues) {
    ZVWXApi* m = ZVWXApi::sharedManager();
    const size_t before = WXApi::requests().size();
    EXPECT_TRUE(m->sendMsg("not json"));
    EXPECT_TRUE(m->sendImg(R"({"filePath":"/no/such/file.png"})"));
    EXPECT_TRUE(m->sendLink(R"({"fileURL":"http://127.0.0.1:1/none.png"})"));
    EXPECT_TRUE(m->sendMsg(nullptr));
    ASSERT_EQ(WXApi::requests().size(), before + 4);
    EXPECT_EQ(WXApi::requests()[before].text, "");
    EXPECT_TRUE(WXApi::requests()[before + 1].message.imageData.empty());
    EXPECT_TRUE(WXApi::requests()[before + 2].message.thumbImage.empty());
    EXPECT_TRUE(anyLogHolds("ZVWXApi sendMsg: the command is no JSON object"));
}

TEST_F(WeChatManager, ResponsesShowTheSendResultOrReachTheDelegate) {
    ZVWXApi* m = ZVWXApi::sharedManager();
    const struct {
        int errCode;
        const char* message;
    } sends[] = {{0, "成功"}, {-2, "失败"}};
    // A send result goes to an alert, with one message for code 0 and another for -2, and needs no
    // delegate.
    for (const auto& s : sends) {
        UIAlertView::clearShown();
        m->onResp({BaseResp::Kind::SendMessage, s.errCode, ""});
        ASSERT_EQ(UIAlertView::shown().size(), 1u);
        EXPECT_EQ(UIAlertView::shown()[0].title, "发送媒体消息结果");
        EXPECT_EQ(UIAlertView::shown()[0].message, s.message);
        EXPECT_EQ(UIAlertView::shown()[0].buttons, (std::vector<std::string>{"OK"}));
    }
    UIAlertView::clearShown();
    m->onResp({BaseResp::Kind::Auth, 7, ""});  // no delegate yet: nothing
    m->setDelegate(this);
    m->onResp({BaseResp::Kind::Auth, 3, ""});
    m->onResp({BaseResp::Kind::AddCard, 4, ""});
    m->onResp({BaseResp::Kind::Other, 5, ""});
    m->onReq({BaseReq::Kind::LaunchFromWX});
    m->onReq({BaseReq::Kind::GetMessage});  // the delegate ignores it by default
    // Only 3 is here: the 7 that came before a delegate was set is dropped and not delivered
    // later. The response of kind Other reaches neither list.
    EXPECT_EQ(auth_, std::vector<int>{3});
    EXPECT_EQ(cards_, std::vector<int>{4});
    EXPECT_EQ(launches_, 1);
    EXPECT_TRUE(UIAlertView::shown().empty());
}

}  // namespace
