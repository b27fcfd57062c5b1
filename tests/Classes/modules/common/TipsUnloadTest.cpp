/*
 * Presses the unload button of a tips panel over a real link to a local server and reads back what
 * arrived. The test has to log in before it presses. It then calls the button's delegate directly,
 * first with nothing selected and then with position 4, and expects a single request with id 34.
 */
#include <gtest/gtest.h>

#include "InstallEquipRequest.pb.h"
#include "LoginRequest.pb.h"
#include "engine/Node.h"
#include "framework/game/LinkFixture.h"
#include "modules/common/TipsNode.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalEquip/PersonalEuipUIMediator.h"

namespace {

// The worn piece's unload button against the local game server.
class TipsUnload : public LinkFixture {
protected:
    void TearDown() override {
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        LinkFixture::TearDown();
    }
};

TEST_F(TipsUnload, SendsTheSelectedWornPositionUnder34AndNothingWithoutOne) {
    BusRecorder bus;
    DispatchRecorder answers;
    answers.listen(2);
    connect(bus);
    LoginRequest login;  // requests go out once the link has logged in
    login.set_channel(1);
    login.set_openid("open");
    login.set_key("k");
    login.set_source("");
    login.set_raw_openid("raw");
    login.set_raw_sid("sid");
    ASSERT_GT(tool_->send(1, login), 0);
    ASSERT_TRUE(pump([&] { return !answers.withId(2).empty(); })) << "no login answer";
    auto* panel = fightNS::TowerMediatorManager::screen<fightNS::PersonalEuipUIMediator>(2);
    cocos2d::Node* parent = cocos2d::Node::create();
    // Held by the test, so the node outlives the panel, which is destroyed at the end of the inner
    // block.
    parent->retain();
    {
        fightNS::TipsNode tips(parent, false);
        tips.createBtn(1, false);
        fightNS::TipBtnDelegate* unload = tips.buttons.at(fightNS::TipBtnUnload)->getDelegate();
        ASSERT_NE(unload, nullptr);
        // The delegate reads the selection from this screen at the moment of the press; -1 means
        // none and sends nothing.
        panel->m_selected = -1;
        unload->onDown();
        panel->m_selected = 4;
        unload->onDown();
    }
    parent->release();
    ASSERT_TRUE(pump([this] { return !server_.receivedWithId(34).empty(); }));
    // Gives a second request time to arrive, so that the count of 1 also proves the press without
    // a selection sent nothing.
    for (int i = 0; i < 5; ++i) step();
    const auto sent = server_.receivedWithId(34);
    ASSERT_EQ(sent.size(), 1u);
    InstallEquipRequest request;
    ASSERT_TRUE(request.ParseFromString(sent[0].body));
    EXPECT_EQ(request.pos(), 4u);
    EXPECT_EQ(request.inherit(), 0u);
}

}  // namespace
