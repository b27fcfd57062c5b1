// Saving a finished guide over a real link: the save (192) reaches the game server once per
// guide id, carrying that id; an id already recorded sends nothing.
#include <gtest/gtest.h>

#include "GuideSaveProcessRequest.pb.h"
#include "../common/PopupServerFixture.h"
#include "modules/newbie/NewBieManager.h"

namespace {

using GuideSaveTest = PopupServer;

TEST_F(GuideSaveTest, EachGuideIsSavedOnTheServerOnce) {
    fightNS::NewBieManager* guide = fightNS::NewBieManager::getInstance();
    fightNS::GameServerData::getInstance()->getPlayerMyself()->addGuideInfo(7391);  // from the enter-game answer
    for (int id : {7301, 7301, 7391, 7302, 7301}) guide->setNewGuideID(id);
    flushed();
    ASSERT_EQ(sentCount(192), 2u);
    EXPECT_EQ(sentAt<GuideSaveProcessRequest>(192, 0).guide(), 7301u);
    EXPECT_EQ(sentAt<GuideSaveProcessRequest>(192, 1).guide(), 7302u);
    EXPECT_EQ(guide->isGuideFinished(7302), 1);
}

}  // namespace
