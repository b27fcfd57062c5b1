#include <gtest/gtest.h>

#include <string>

#include "core/GameInterFaceHelper.h"
#include "core/JumpTpAppStore.h"
#include "shell/PhoneServices.h"
#include "shell/UIApplication.h"

namespace {

struct ReachCase {
    const char* name;
    Reachability::Status status;
    // True for notReachable as well: no network counts as WiFi.
    bool wifi;
};
class WiFi : public ::testing::TestWithParam<ReachCase> {};

TEST_P(WiFi, OnlyTheMobileNetworkIsNotWiFi) {
    Reachability::setStatus(GetParam().status);
    EXPECT_EQ(GameInterFaceHelper::isWiFi(), GetParam().wifi);
    EXPECT_EQ(__IsWifi(), GetParam().wifi);
    // The status outlives the test, so it is put back; the EXPECTs above don't return early and
    // skip this.
    Reachability::setStatus(Reachability::ReachableViaWiFi);
}

INSTANTIATE_TEST_SUITE_P(Statuses, WiFi, ::testing::Values(
    ReachCase{"notReachable", Reachability::NotReachable, true},
    ReachCase{"wifi", Reachability::ReachableViaWiFi, true},
    ReachCase{"mobile", Reachability::ReachableViaWWAN, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JumpToStore, OpensTheUrlWithTheSystem) {
    const size_t before = UIApplication::sharedApplication()->openedURLs().size();
    JumpTpAppStore::jumpToUrl("https://store.example/app/1");
    JumpTpAppStore::jumpToUrl(nullptr);
    // Two calls, one new entry: null opens nothing. ASSERT stops before back() could read an empty
    // list.
    ASSERT_EQ(UIApplication::sharedApplication()->openedURLs().size(), before + 1);
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().back(), "https://store.example/app/1");
}

}  // namespace
