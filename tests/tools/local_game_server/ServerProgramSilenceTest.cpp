// The local game server as a program falls silent at the request --silent-at names, and
// SIGUSR2 makes it answer again, that request's id included.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "FrameClient.h"
#include "ServerProgram.h"

namespace {

constexpr uint16_t kDailyList = 239, kDailyListAnswer = 240;

}  // namespace

TEST(ServerProgramSilence, SigUsr2EndsTheSilenceTheNamedRequestBegan) {
    ServerProgram server({"--port", "0", "--silent-at", std::to_string(kDailyList)});
    ASSERT_TRUE(server.waitFor("listening on port")) << server.output();
    ASSERT_TRUE(server.waitFor("\n", server.output().find("listening on port"))) << server.output();
    FrameClient client(server.port());
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.send(kDailyList, ""));
    ASSERT_TRUE(server.waitFor("local_game_server: silent")) << server.output();
    const size_t silentAt = server.output().size();
    server.signal(SIGUSR2);
    ASSERT_TRUE(server.waitFor("local_game_server: answering again", silentAt)) << server.output();
    // The silent request went unanswered; the same request now is answered.
    EXPECT_EQ(idsOf(client.ask(kDailyList, "")), (std::vector<uint16_t>{kDailyListAnswer}));
}
