// The town's hero and the wardrobe over the local game server: a fashion worn from the wardrobe
// is drawn on the hero by the battle receiver (local 342 after the server's own record of skin
// and figure), and taking it off gives the hero the plain figure back.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "AnimationGroup.h"
#include "BattleReceiver.h"
#include "EnterGameRequest.pb.h"
#include "Entity.h"
#include "LocalGameServer.h"
#include "comm/TEventDispathcher.h"
#include "inc/GUILayer.h"
#include "modules/tower/ui/personal/fashionDress/FashionDressUIMVC.h"
#include "support/OverLocalServer.h"
#include "support/TableRows.h"
#include "../CityFixture.h"

namespace {

// The sample data's robed hero is avatar 3 of role 3; the plain hero avatar 1 of role 1.
constexpr int kRobe = 58001, kRobeRole = 3, kHeroRole = 1;

// Runs the real round trip between wardrobe, local server and town hero. SetUp adds a robe that
// points to avatar 3, gives it to the server's world and enters the game; the test then clicks in
// the wardrobe and waits until the hero's role changes. The receiver must exist before the first
// click, since it puts the figure on the hero. The player's skin and avatar attributes are saved
// and put back around each test.
class FashionHero : public OverLocalServer<CityTest> {
protected:
    void SetUp() override {
        OverLocalServer<CityTest>::SetUp();
        if (HasFatalFailure()) return;
        tagFashionDressSet robe = tableRow<tagFashionDressSet>(kRobe);
        // Links the fashion to the avatar row added below; the server's world gets the same
        // pairing through fashionAvatars.
        robe.avatarId = kRobeRole;
        dresses_ = std::make_unique<TableRows<tagFashionDressSet>>(fightNS::GameConfigData::getInstance()->m_FashionDressSet,
                                                                   std::vector<tagFashionDressSet>{robe});
        // The town's avatars and the robed hero.
        const ResMapTempete<tagAvatarResSet>& town = fightNS::GameConfigData::getInstance()->m_AvatarResSet;
        // The town's rows are copied before the guard takes the table over, so that the new list
        // holds them together with the robed hero.
        std::vector<tagAvatarResSet> avatars(town.getData(), town.getData() + town.getCount());
        tagAvatarResSet robed = tableRow<tagAvatarResSet>(kRobeRole);
        std::strncpy(robed.model, "hero1_robe", sizeof robed.model - 1);
        avatars.push_back(robed);
        avatars_ = std::make_unique<TableRows<tagAvatarResSet>>(fightNS::GameConfigData::getInstance()->m_AvatarResSet, avatars);
        savedSkin_ = player()->getAttr(fightNS::ATTR_SKIN);
        savedAvatar_ = player()->getAttr(fightNS::ATTR_AVATAR_ID);
        // The hero has to start without a fashion, or the first click would not be a change from
        // plain to robed.
        player()->setAttr(fightNS::ATTR_SKIN, 0);
        HoldingsWorld w = server_.holdings().world();
        w.fashions = {{kRobe, 1, {}, 0, 0}};
        // The figure the server records for the robe; plainAvatar is the one it goes back to on
        // taking off.
        w.fashionAvatars = {{kRobe, 3}};
        w.plainAvatar = 1;
        server_.holdings().setWorld(w);
        EnterGameRequest enter;
        enter.set_playerid(player()->getId());
        tool_->send(9, enter);
        // The test body starts only once the enter request has been counted.
        ASSERT_TRUE(pump([this] { return sent(9) == 1; }));
    }
    void TearDown() override {
        // Screens and receiver go first, while the player's attributes and the table rows they
        // work with are still in place; the tables are given back before the base fixture ends.
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        receiver_.reset();
        player()->setAttr(fightNS::ATTR_SKIN, savedSkin_);
        player()->setAttr(fightNS::ATTR_AVATAR_ID, savedAvatar_);
        dresses_.reset();
        avatars_.reset();
        OverLocalServer<CityTest>::TearDown();
    }
    // Gives -1 while the hero, its animation group or its role data is absent, so pump can poll it
    // during a change of figure without a null access.
    int heroRole() const {
        fightNS::AnimationGroup* group = hero_ != nullptr ? hero_->getAnimationGroup() : nullptr;
        return group != nullptr && group->m_roleData != nullptr ? static_cast<int>(group->m_roleData->roleid()) : -1;
    }

    std::unique_ptr<fightNS::BattleReceiver> receiver_;
    std::unique_ptr<TableRows<tagFashionDressSet>> dresses_;
    std::unique_ptr<TableRows<tagAvatarResSet>> avatars_;
    double savedSkin_ = 0, savedAvatar_ = 0;
};

TEST_F(FashionHero, TheHeroWearsTheFashionFromTheWardrobeAndLosesItOnTakeOff) {
    enterTown();
    receiver_ = std::make_unique<fightNS::BattleReceiver>(brains_);
    // Without this starting point, the later wait for the plain role would not prove that anything
    // was taken off.
    ASSERT_EQ(heroRole(), kHeroRole);
    auto* wardrobe = dynamic_cast<fightNS::FashionDressUIMediator*>(
        fightNS::TowerMediatorManager::getInstance()->getMediator(fightNS::FashionDressUIMediator::kTownScreen, true));
    ASSERT_NE(wardrobe, nullptr);
    wardrobe->registerTarget(layer_);
    // The request below makes one more list and the wardrobe's own refresh after wearing makes a
    // second, hence lists + 2 further down.
    const size_t lists = sent(804);
    fightNS::FashionDressUIModle::getFashionDressList();
    ASSERT_TRUE(pump([&] { return wardrobe->cell(0) != nullptr && wardrobe->slots()[0].fashionId == kRobe &&
                                  wardrobe->slots()[0].state == 0; }))
        << "no wardrobe list; cell " << (wardrobe->cell(0) != nullptr) << ", first " << wardrobe->slots()[0].fashionId
        << " in state " << wardrobe->slots()[0].state;
    GUILayer* view = wardrobe->getView();
    ASSERT_NE(view, nullptr);
    // One event serves both directions: with the slot in state 0 it wears the fashion, in state 1
    // it takes it off.
    view->getDispatcher()->dispatchEventWith("onJihuoClick");
    ASSERT_TRUE(pump([&] { return heroRole() == kRobeRole; }))
        << "the hero did not take the robe; skin " << player()->getSkin() << ", avatar " << player()->getAvatarId();
    // The second click must wait for state 1, because the hero can change before the wardrobe has
    // its new list.
    ASSERT_TRUE(pump([&] { return sent(804) == lists + 2 && wardrobe->slots()[0].state == 1; })) << "not listed again";
    view->getDispatcher()->dispatchEventWith("onJihuoClick");
    ASSERT_TRUE(pump([&] { return heroRole() == kHeroRole; })) << "the hero kept the robe";
    // The figure alone is not enough; the skin attribute must be back to 0 too.
    EXPECT_EQ(player()->getSkin(), 0u);
}

}  // namespace
