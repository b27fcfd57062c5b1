// The local game server's red-packet grab (364 -> 365): the points won on 0, none on 33 or
// another result; the world's notice (363) pushed on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameClient.h"
#include "LocalGameServer.h"
#include "RedGiftGetAnswer.pb.h"
#include "RedGiftGetRequest.pb.h"

namespace {

class RedGiftAnswersTest : public LinkedServerTest {
protected:
    // Changes only the two grab fields on a copy of the social world and sets the copy back, so
    // the rest of that world keeps its values.
    void answerWith(uint32_t result, uint32_t score) {
        SocialWorld w = server_.social().world();
        w.grabResult = result;
        w.grabScore = score;
        server_.social().setWorld(w);
    }
    std::vector<Frame> grab() {
        RedGiftGetRequest r;
        // The id lies above 2147483647, the largest signed 32-bit value.
        r.set_id(4000000001ull);
        r.set_type(2);
        return client_->ask(364, r.SerializeAsString());
    }
};

TEST_F(RedGiftAnswersTest, AGrabIsAnsweredWithItsResultAndThePointsOnlyOnSuccess) {
    const struct {
        // The score set is 88 in each row, so only the result decides what is told: 0 gives 88,
        // while 33 and 5 give 0.
        uint32_t result, score, expected;
    } cases[] = {{0, 88, 88}, {33, 88, 0}, {5, 88, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        answerWith(c.result, c.score);
        const std::vector<Frame> frames = grab();
        // Stops the test before frames[0] is read from an empty list, and also fails if another
        // notice comes with the 365.
        ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{365}));
        RedGiftGetAnswer a;
        ASSERT_TRUE(a.ParseFromString(frames[0].body));
        EXPECT_EQ(a.result(), c.result);
        EXPECT_EQ(a.score(), c.expected);
    }
}

}  // namespace
