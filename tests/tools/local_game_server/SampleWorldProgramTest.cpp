// The local game server as ./run starts it tells timed activities that close in a few days, as
// a live one would: the god of wealth's countdown, which runs to the last second of its end
// day, reads two days and some hours.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "CaishenjiadaoSetAnswer.pb.h"
#include "FrameClient.h"
#include "ServerProgram.h"

namespace {

// Seconds from `now` to the end day's last second, as the worship screen counts them.
long long secondsLeft(const CaishenjiadaoSetAnswer& a, std::time_t now) {
    std::tm end{};
    end.tm_year = static_cast<int>(a.endyear()) - 1900;
    end.tm_mon = static_cast<int>(a.endmonth()) - 1;
    end.tm_mday = static_cast<int>(a.endday());
    end.tm_hour = 23, end.tm_min = 59, end.tm_sec = 59;
    end.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&end)) - static_cast<long long>(now);
}

TEST(SampleWorldProgram, TheGodOfWealthsCountdownReadsTwoDaysAndSomeHours) {
    ServerProgram server({"--port", "0"});
    ASSERT_TRUE(server.waitFor("listening on port")) << server.output();
    ASSERT_TRUE(server.waitFor("\n", server.output().find("listening on port"))) << server.output();
    FrameClient client(server.port());
    ASSERT_TRUE(client.connected());
    const std::vector<Frame> frames = client.ask(433, "");
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{434}));
    CaishenjiadaoSetAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    const long long left = secondsLeft(a, std::time(nullptr));
    EXPECT_GE(left / 86400, 2) << left << " s";
    EXPECT_LE(left / 86400, 3) << left << " s";  // a day turned between the server's start and now
    std::tm start{};
    start.tm_year = static_cast<int>(a.startyear()) - 1900, start.tm_mon = static_cast<int>(a.startmonth()) - 1;
    start.tm_mday = static_cast<int>(a.startday()), start.tm_isdst = -1;
    EXPECT_LT(std::mktime(&start), std::time(nullptr)) << "it runs already";
}

}  // namespace
