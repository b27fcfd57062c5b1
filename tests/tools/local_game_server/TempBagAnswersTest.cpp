// The local game server's temporary bag (13): a carnival draw's items join it, a move into the
// bags (763, answered under 764) empties it, a refused move or draw leaves it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CarnivalDrawRequest.pb.h"
#include "CommonAnswer.pb.h"
#include "FrameClient.h"
#include "ListBagAnswer.pb.h"
#include "ListBagRequest.pb.h"
#include "LocalGameServer.h"

namespace {

using Items = std::vector<std::pair<uint32_t, uint32_t>>;

// Draws and moves go through the server as a client would send them, and the bag is then read back
// by a bag request, so the tests compare what a client would see. draw and move first write the
// wanted result into the activity world and then send their request, so each call decides its own
// outcome. The bag's contents last from one call to the next within a test.
class TempBagAnswersTest : public LinkedServerTest {
protected:
    // What bag 13 holds now, as (id, count) in its places' order.
    Items tempBag() {
        ListBagRequest r;
        r.set_bagtype(13);
        const std::vector<Frame> frames = client_->ask(26, r.SerializeAsString());
        Items held;
        // Comparing the whole id list also guards frames[0] below against an empty reply.
        if (idsOf(frames) != std::vector<uint16_t>{27}) {
            ADD_FAILURE() << "no bag answer";
            return held;
        }
        ListBagAnswer a;
        EXPECT_TRUE(a.ParseFromString(frames[0].body));
        EXPECT_EQ(a.bagtype(), 13u);
        for (const BagItemProp& p : a.item()) held.push_back({p.id(), p.num()});
        return held;
    }
    // The answer 772 is expected for a refused draw too, so only the bag shows whether the items
    // were given.
    void draw(uint32_t result, Items won) {
        ActivityWorld w = server_.activities().world();
        w.carnivalDrawResult = result;
        w.carnivalDrawItems = std::move(won);
        server_.activities().setWorld(w);
        CarnivalDrawRequest r;
        r.set_type(1);
        EXPECT_EQ(idsOf(client_->ask(771, r.SerializeAsString())), (std::vector<uint16_t>{772}));
    }
    uint32_t move(uint32_t result) {
        ActivityWorld w = server_.activities().world();
        w.tempBagMoveResult = result;
        server_.activities().setWorld(w);
        const std::vector<Frame> frames = client_->ask(763, "");
        if (idsOf(frames) != std::vector<uint16_t>{764}) {
            ADD_FAILURE() << "no move answer";
            // A value that matches neither result the tests expect (0 and 58), so a missing answer
            // cannot pass for a move.
            return 0xffffffffu;
        }
        CommonAnswer a;
        EXPECT_TRUE(a.ParseFromString(frames[0].body));
        return a.result();
    }
};

TEST_F(TempBagAnswersTest, DrawsFillItAndAMoveEmptiesIt) {
    EXPECT_TRUE(tempBag().empty());
    draw(0, {{70011, 2}, {70010, 5}});
    draw(0, {{70030, 1}});
    // The second draw's item comes after the first draw's two: draws add to the bag and do not
    // replace it.
    EXPECT_EQ(tempBag(), (Items{{70011, 2}, {70010, 5}, {70030, 1}}));
    EXPECT_EQ(move(0), 0u);
    EXPECT_TRUE(tempBag().empty());
}

TEST_F(TempBagAnswersTest, RefusalsLeaveIt) {
    draw(0, {{70011, 2}});
    // The refused draw has an item set as well, so the bag would show it if the result were
    // ignored.
    draw(7, {{70010, 5}});
    EXPECT_EQ(tempBag(), (Items{{70011, 2}}));
    EXPECT_EQ(move(58), 58u);
    EXPECT_EQ(tempBag(), (Items{{70011, 2}}));
}

}  // namespace
