// The exit calls off the side transfers before libcurl's global end; nothing of libcurl may be
// left for the static state's destructor, which runs after it.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>

#include <curl/curl.h>

#include "engine/Director.h"
#include "modules/login/SideTransfers.h"

namespace {
std::atomic<int> g_multiEnds{0};
}  // namespace

extern "C" CURLMcode curl_multi_cleanup(CURLM* multi) {
    using End = CURLMcode (*)(CURLM*);
    static const End real = reinterpret_cast<End>(dlsym(RTLD_NEXT, "curl_multi_cleanup"));
    g_multiEnds.fetch_add(1);
    return real(multi);
}

namespace {

using fightNS::SideTransfers;

TEST(SideTransfersAtExit, CallingEverythingOffFreesTheMultiHandleAndALaterTransferMakesANewOne) {
    int heard = 0;
    auto count = [&heard](const SideTransfers::Result&) { ++heard; };
    SideTransfers::start(nullptr, "http://127.0.0.1:1/", 16, "first", count);
    const int before = g_multiEnds.load();
    SideTransfers::cancelAll();
    EXPECT_EQ(g_multiEnds.load(), before + 1) << "freed by the call-off, not left for after libcurl's end";
    EXPECT_EQ(SideTransfers::pending(), 0u);
    SideTransfers::cancelAll();
    EXPECT_EQ(g_multiEnds.load(), before + 1) << "freed once";

    SideTransfers::start(nullptr, "http://127.0.0.1:1/", 16, "second", count);
    SideTransfers::poll();
    EXPECT_EQ(heard, 1) << "only the later transfer's callback";
    SideTransfers::cancelAll();
    EXPECT_EQ(g_multiEnds.load(), before + 2);
    cocos2d::Director::destroyInstance();
}

}  // namespace
