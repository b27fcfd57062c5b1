// The local game server keeps the guides the client saves (192, no answer) and hands them back
// in the next enter-game answer, so a re-login does not play a finished guide again; a body it
// cannot read changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EnterGameAnswer.pb.h"
#include "EnterGameRequest.pb.h"
#include "FrameClient.h"
#include "GuideSaveProcessRequest.pb.h"
#include "LocalGameServer.h"

namespace {

std::string save(uint32_t guide) {
    GuideSaveProcessRequest r;
    r.set_guide(guide);
    return r.SerializePartialAsString();
}

class GuideSaveTest : public LinkedServerTest {
protected:
    void SetUp() override {
        PlayerWorld w = server_.playerWorld().world();
        w.guideSteps = {1};
        server_.playerWorld().setWorld(w);
        LinkedServerTest::SetUp();
    }
    // The guides of the enter-game answer.
    std::vector<uint32_t> enteredGuides() {
        EnterGameRequest r;
        r.set_playerid(7);
        const std::vector<Frame> frames = client_->ask(9, r.SerializePartialAsString());
        EnterGameAnswer a;
        if (frames.size() != 1 || frames[0].id != 10 || !a.ParseFromString(frames[0].body)) return {0xFFFFFFFF};
        return {a.guideinfo().begin(), a.guideinfo().end()};
    }
};

TEST_F(GuideSaveTest, SavedGuidesComeBackInTheNextEnterGameAnswerOnce) {
    EXPECT_TRUE(client_->ask(192, save(2)).empty());
    EXPECT_TRUE(client_->ask(192, save(2)).empty());
    EXPECT_EQ(enteredGuides(), (std::vector<uint32_t>{1, 2}));
}

TEST_F(GuideSaveTest, UnreadableOrEmptySavesChangeNothing) {
    const std::string cases[] = {std::string("\xff\xff\xff", 3), save(0)};
    for (const std::string& body : cases) EXPECT_TRUE(client_->ask(192, body).empty());
    EXPECT_EQ(enteredGuides(), (std::vector<uint32_t>{1}));
}

}  // namespace
