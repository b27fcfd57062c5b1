// The local game server's transfer answers (13 -> 14): the scene asked for, the one a test
// names instead, and the world boss's gate city that leads into its waiting city.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameClient.h"
#include "LocalGameServer.h"
#include "TransferSceneAnswer.pb.h"
#include "TransferSceneRequest.pb.h"

namespace {

struct TransferCase {
    uint32_t transferScene, gate, waiting;  // the world's
    uint32_t asked, answered;
};

class TownTransferAnswers : public LinkedServerTest, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(TownTransferAnswers, TheAnswerNamesTheSceneTheWorldLeadsTo) {
    const TransferCase& c = GetParam();
    TownWorld w;
    w.answersTransfer = true;
    w.transferScene = c.transferScene;
    w.bossGateScene = c.gate;
    w.bossWaitingScene = c.waiting;
    server_.town().setWorld(w);
    TransferSceneRequest request;
    request.set_sceneid(c.asked);
    const std::vector<Frame> frames = client_->ask(13, request.SerializePartialAsString());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{14}));
    TransferSceneAnswer answer;
    ASSERT_TRUE(answer.ParseFromString(frames[0].body));
    EXPECT_EQ(answer.result(), 0u);
    EXPECT_EQ(answer.sceneid(), c.answered);
}

INSTANTIATE_TEST_SUITE_P(Scenes, TownTransferAnswers,
                         ::testing::Values(TransferCase{0, 3, 60, 3, 60},   // the gate: into the waiting city
                                           TransferCase{0, 3, 60, 2, 2},    // another city: as asked
                                           TransferCase{0, 0, 0, 3, 3},     // no gate: as asked
                                           TransferCase{7, 3, 60, 3, 60},   // the gate before the named scene
                                           TransferCase{7, 3, 60, 2, 7}));  // elsewhere the named scene

}  // namespace
