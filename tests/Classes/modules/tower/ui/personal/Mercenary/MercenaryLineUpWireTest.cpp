// The battle line-up over the local game server, played by touches: a slot filled from the
// chooser and saved sends the five support ids, zeros included, and the server's yes releases
// the screen; a refusal keeps it open with the edits; the close button sends as the save does.
#include <gtest/gtest.h>

#include <vector>

#include "MaChaiPlayRequest.pb.h"
#include "OldHenchmenFixture.h"
#include "comm/Network.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryChoseSupportMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryFightingMediator.h"
#include "support/OverLocalServer.h"

namespace {

using fightNS::MercenaryFightingMediator;
using namespace oldhenchmen;

// Drives the line-up (town 82) and its chooser (town 83) by touches at fixed world points, then
// reads what the local server recorded under message 161. The manager's m_support array is the
// shared state: a test seeds it before open(), and the ids expected in the request are its five
// entries in slot order. The server's answer comes later than the tap, so checks that depend on it
// wait in pump().
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// World points of the sample layouts (see the line-up's tests).
cocos2d::Vec2 slotAt(int index) { return cocos2d::Vec2(176 + 152 * index, 260); }
const cocos2d::Vec2 kFirstCard(220, 400), kSave(480, 140), kClose(850, 510);

class LineUpWireTest : public OverLocalServer<OldHenchmenTest> {
protected:
    // The screens are released while the base fixture is still up, so its TearDown comes last.
    void TearDown() override {
        town()->releaseMediator(83);
        town()->releaseMediator(82);
        OverLocalServer<OldHenchmenTest>::TearDown();
    }
    // The false argument only looks the screen up, so null here means it was released.
    MercenaryFightingMediator* lineUp() { return dynamic_cast<MercenaryFightingMediator*>(town()->getMediator(82, false)); }
    MercenaryFightingMediator* open() {
        auto* s = dynamic_cast<MercenaryFightingMediator*>(town()->getMediator(82, true));
        if (s == nullptr) return nullptr;
        s->registerTarget(scene_);
        s->setVisible(true);
        TMessage::getInstance()->sendMsg(1204, nullptr);
        frames(12);
        return s;
    }
    void tapAt(cocos2d::Vec2 at) {
        began(at.x, at.y);
        ended(at.x, at.y);
        frames(12);
    }
    // The world is read as a copy, changed and set back whole, so settings the change doesn't
    // touch keep their values.
    void setSocial(const std::function<void(SocialWorld&)>& change) {
        SocialWorld w = server_.social().world();
        change(w);
        server_.social().setWorld(w);
    }
    // A missing or unreadable request gives an empty list, which never equals the five ids a test
    // expects, so the failure shows in the caller's comparison.
    std::vector<uint32_t> lastIds() {
        const auto frames = server_.receivedWithId(161);
        MaChaiPlayRequest r;
        if (frames.empty() || !r.ParseFromString(frames.back().body)) return {};
        EXPECT_EQ(r.slot_size(), 0);
        return std::vector<uint32_t>(r.id().begin(), r.id().end());
    }
};

TEST_F(LineUpWireTest, AFilledSlotSavedSendsTheFiveIdsAndTheYesReleasesTheScreen) {
    owned(101103, "Aka")->fightingCapacity = 50;
    owned(101104, "Pale")->fightingCapacity = 10;
    manager()->m_support[2] = 101104;
    ASSERT_NE(open(), nullptr);
    tapAt(slotAt(1));
    ASSERT_NE(town()->getMediator(83, false), nullptr);
    tapAt(kFirstCard);  // the strongest: Aka
    ASSERT_EQ(town()->getMediator(83, false), nullptr);
    EXPECT_EQ(lineUp()->fightNode(1).state, MercenaryFightingMediator::kOccupied);
    BusLog saved({1225});
    tapAt(kSave);
    ASSERT_TRUE(pump([&] { return sent(161) == 1 && lineUp() == nullptr; }, 30000));
    EXPECT_EQ(lastIds(), (std::vector<uint32_t>{0, 101103, 101104, 0, 0}));
    EXPECT_EQ(saved.count(1225), 1);
}

TEST_F(LineUpWireTest, ARefusalKeepsTheScreenOpenWithTheEdits) {
    setSocial([](SocialWorld& w) { w.protectResult = 2; });
    owned(101103, "Aka");
    manager()->m_support[0] = 101103;
    ASSERT_NE(open(), nullptr);
    // Slot 1 is at (176, 260), so the touch lands at (231, 470).
    tapAt(slotAt(0) + cocos2d::Vec2(55, 210));  // slot 1's close button: emptied
    EXPECT_EQ(manager()->m_support[0], 0);
    tapAt(kSave);
    ASSERT_TRUE(pump([&] { return sent(161) == 1; }, 30000));
    // The pump ends as soon as the request is counted, perhaps before the refusal is handled.
    // Without the flush and the frames, the checks below could pass on a screen that was about to
    // close.
    flushed();
    frames(5);
    EXPECT_EQ(lastIds(), (std::vector<uint32_t>{0, 0, 0, 0, 0}));
    ASSERT_NE(lineUp(), nullptr);
    EXPECT_EQ(lineUp()->fightNode(0).state, MercenaryFightingMediator::kOpen);
}

TEST_F(LineUpWireTest, TheCloseButtonSendsAndReleasesAtOnce) {
    owned(101103, "Aka");
    manager()->m_support[4] = 101103;
    ASSERT_NE(open(), nullptr);
    tapAt(kClose);
    // Checked before the pump, because this way out does not wait for the server's answer.
    EXPECT_EQ(lineUp(), nullptr);
    ASSERT_TRUE(pump([&] { return sent(161) == 1; }, 30000));
    EXPECT_EQ(lastIds(), (std::vector<uint32_t>{0, 0, 0, 0, 101103}));
}

}  // namespace
