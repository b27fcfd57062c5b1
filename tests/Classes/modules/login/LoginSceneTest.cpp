/*
 * Runs the login scene on test frames and checks what entering it, its screen factory and its
 * destruction leave behind. The global isInited picks the path: when false, entering opens the
 * announcements at once and, 120 ms later, loads the tables and refills the daily entry counts;
 * when true, only the layer is built. Screens are reached by number through the
 * LoginMediatorManager registry, which outlives a test, as the player's entry map does. The
 * fixture therefore empties both and puts the battle and map slots back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "TableFileWriter.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "inc/CMediator.h"
#include "inc/GameConfigData.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/login/DecompressMediator.h"
#include "modules/login/LoginMediatorManager.h"
#include "modules/login/LoginScene.h"
#include "modules/login/announcementUI/AnnouncementMediator.h"
#include "modules/login/announcementUI/ImageNotifyMediator.h"
#include "modules/login/announcementUI/TextAnnouncementMediator.h"
#include "modules/login/loginUI/SDKLoginMediator.h"
#include "platform/engine/TempDir.h"
#include "support/ScreenFixture.h"

using fightNS::LoginMediatorManager;
using fightNS::LoginScene;
using table_writer::RecordBytes;

namespace {

// Counts deliveries and ignores the payload, since the tests ask only whether the announcements
// message was sent and how often.
struct MessageCount {
    void onMessage(TEvent*) { ++count; }
    int count = 0;
};

// The battle and map service slots. The first scene of a process creates the services and points
// the slots at them for good; the services stay the process's, the slots are put back, or a later
// test would find, say, an entity manager where it set none.
struct ServiceSlots {
    using B = fightNS::IBattleInterface;
    using M = fightNS::IMapInterFace;
    // Runs while the fixture object is constructed, before SetUp, so it saves the slots as they
    // were before this test entered a scene.
    ServiceSlots()
        : entities(B::entityManager), viewport(B::viewport), brains(B::brainGroup), pools(B::battleSyncStruct),
          record(B::fightCompressData), clock(M::gameFrameManager), cache(M::loadDataCache),
          secondCache(M::loadZhuizhaiDataCache), map(M::mapManager), holder(M::entityHolder),
          secondHolder(M::zhuizhaiEntityHolder) {}
    // Runs after TearDown, when the fixture object is destroyed. Only the pointers are put back;
    // nothing they point at is deleted.
    ~ServiceSlots() {
        B::entityManager = entities;
        B::viewport = viewport;
        B::brainGroup = brains;
        B::battleSyncStruct = pools;
        B::fightCompressData = record;
        M::gameFrameManager = clock;
        M::loadDataCache = cache;
        M::loadZhuizhaiDataCache = secondCache;
        M::mapManager = map;
        M::entityHolder = holder;
        M::zhuizhaiEntityHolder = secondHolder;
    }
    fightNS::EntityManager* entities;
    fightNS::ViewPortManager* viewport;
    fightNS::BrainGroup* brains;
    fightNS::BattleServerData* pools;
    fightNS::FightCompressData* record;
    fightNS::GameFrameManager* clock;
    fightNS::LoadDataCache* cache;
    fightNS::LoadDataCache* secondCache;
    fightNS::MapManager* map;
    cocos2d::Node* holder;
    cocos2d::Node* secondHolder;
};

// A map table of three rows (ids 101 and 103 daily stages of type 2) put before the sample
// data, so the login's table load reads it.
class LoginSceneTest : public ScreenTest {
protected:
    // A fatal assertion in the base SetUp returns from that function alone, so its failure has to
    // be asked for before going on.
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        const size_t unit = sizeof(tagMapSet);
        std::vector<RecordBytes> rows;
        // Offset 0 holds the id, 4 the type and 272 the daily count: this row should give
        // entries()[101] == 3, while row 102, of type 1, must not bring its 9 into the map.
        rows.push_back(RecordBytes(unit).i32(0, 101).i32(4, 2).i32(272, 3));
        rows.push_back(RecordBytes(unit).i32(0, 102).i32(4, 1).i32(272, 9));
        rows.push_back(RecordBytes(unit).i32(0, 103).i32(4, 2).i32(272, 5));
        ASSERT_TRUE(table_writer::writeTableFile(dir_.path() + "/excelData/MapSet.bin",
                                                 table_writer::simpleTable(static_cast<int32_t>(unit), rows, "MapSet")));
        // The true puts this folder in front of the sample data, so its excelData/MapSet.bin is
        // the one found.
        cocos2d::FileUtils::getInstance()->addSearchPath(dir_.path() + "/", true);
        entries().clear();
        TMessage::getInstance()->listenMsg(LoginScene::kMsgAnnouncementsShown, shown_);
    }
    // The listener goes first, so that nothing sent while the screens are released reaches the
    // counter. The base tears down last, after the screens are gone.
    void TearDown() override {
        TMessage::getInstance()->removeMsg(LoginScene::kMsgAnnouncementsShown, shown_);
        LoginMediatorManager::getInstance()->releaseAll();
        entries().clear();
        ScreenTest::TearDown();
    }
    // This is the player's live map, so entries()[id] inserts a missing id. The tests therefore
    // use count() to check that an id is absent.
    static std::map<int32_t, int32_t>& entries() {
        return fightNS::GameServerData::getInstance()->getPlayerMyself()->m_raidEntriesLeft;
    }
    // Makes the login scene the running one.
    cocos2d::Node* enterLoginScene() {
        cocos2d::Scene* scene = LoginScene::scene();
        director()->replaceScene(scene);
        scene_ = scene;  // the fixture's own scene goes with the switch
        // The director switches scenes on its next frame, not inside replaceScene. The frame has
        // zero length so that the scene's 120 ms delay does not start to run down.
        frame(0);
        return scene->getChildByTag(LoginScene::kScreenLayerTag);
    }

    ServiceSlots slots_;
    TempDir dir_;
    MessageCount shownCount_;
    TEventHandle<MessageCount> shown_{&shownCount_, &MessageCount::onMessage};
};

TEST_F(LoginSceneTest, FirstSceneShowsTheAnnouncementsAndSetsUpTheRest120MsLater) {
    fightNS::isInited = false;
    entries()[103] = 1;  // overwritten by its daily count
    entries()[102] = 7;  // type 1: left alone
    cocos2d::Node* layer = enterLoginScene();
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(dynamic_cast<LoginScene*>(layer), nullptr);
    EXPECT_EQ(fightNS::_layer, layer);
    EXPECT_TRUE(fightNS::isInited);
    // With false the registry only looks the screen up, so a non-null result proves that the scene
    // itself opened it.
    auto* notices = dynamic_cast<fightNS::AnnouncementMediator*>(LoginMediatorManager::getInstance()->getMediator(9, false));
    ASSERT_NE(notices, nullptr);
    EXPECT_EQ(notices->getTarget(), layer);
    EXPECT_TRUE(notices->isVisiable());
    EXPECT_EQ(shownCount_.count, 1);

    frame(0.119f);
    EXPECT_EQ(entries().count(101), 0u) << "nothing before 120 ms";
    EXPECT_EQ(entries()[103], 1);
    // 0.119 + 0.002 = 0.121 s, just past the delay, so the setup has to happen in this very frame.
    frame(0.002f);
    EXPECT_EQ(fightNS::GameConfigData::getInstance()->m_MapSet.getCount(), 3);
    EXPECT_EQ(entries()[101], 3);
    EXPECT_EQ(entries()[103], 5);
    EXPECT_EQ(entries()[102], 7);
    // Exactly 101, 102 and 103: the load adds the missing daily stage and no other id.
    EXPECT_EQ(entries().size(), 3u);
}

TEST_F(LoginSceneTest, LaterSceneBuildsOnlyTheLayer) {
    fightNS::isInited = true;
    entries()[103] = 1;
    cocos2d::Node* layer = enterLoginScene();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTag(), 0xFFFF);
    EXPECT_EQ(fightNS::_layer, layer);
    EXPECT_EQ(LoginMediatorManager::getInstance()->getMediator(9, false), nullptr);
    EXPECT_EQ(shownCount_.count, 0);
    // 200 ms is well past the 120 ms delay, so a setup wrongly scheduled here would have shown
    // itself.
    frame(0.2f);
    EXPECT_EQ(entries().count(101), 0u);
    EXPECT_EQ(entries()[103], 1);
}

struct FactoryCase {
    unsigned id;
    // Compared with the object's dynamic type, so a class derived from the expected one would not
    // pass.
    const std::type_info* type;  // null: no screen
};

TEST_F(LoginSceneTest, FactoryMakesTheTableAndNothingElse) {
    const FactoryCase cases[] = {
        {0, &typeid(fightNS::SDKLoginMediator)},
        {6, &typeid(fightNS::CommonTipsWindowMediator)},
        {7, nullptr},
        {9, &typeid(fightNS::AnnouncementMediator)},
        {10, &typeid(fightNS::TextAnnouncementMediator)},
        {11, &typeid(fightNS::ImageNotifyMediator)},
        {12, nullptr},
        {14, &typeid(fightNS::DecompressMediator)},
        {15, &typeid(fightNS::CommonTipsWindowMediator)},
        {16, nullptr},
        {40, nullptr},
    };
    // A factory of the test's own, apart from the shared registry: what createMediator returns
    // belongs to the caller, which deletes it.
    LoginMediatorManager factory;
    for (const FactoryCase& c : cases) {
        SCOPED_TRACE(c.id);
        CMediator* made = factory.createMediator(c.id);
        if (c.type == nullptr) {
            EXPECT_EQ(made, nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(typeid(*made), *c.type);
        delete made;
    }
    LoginMediatorManager* registry = LoginMediatorManager::getInstance();
    // Asking the registry to create a number that has no screen must give null and also leave no
    // empty entry behind, hence the count of 0 below.
    for (unsigned id : {7u, 12u, 16u}) EXPECT_EQ(registry->getMediator(id, true), nullptr);
    EXPECT_EQ(registry->count(), 0u);
    // Numbers 15 and 6 make the same class, yet the registry must keep one object for each number,
    // so that both dialogs can exist side by side.
    CMediator* warning = registry->getMediator(15, true);
    CMediator* prompt = registry->getMediator(6, true);
    EXPECT_NE(warning, nullptr);
    EXPECT_NE(prompt, nullptr);
    EXPECT_NE(warning, prompt);
}

TEST_F(LoginSceneTest, DestroyingTheLayerDisposesEveryScreenAndHidesTheNotices) {
    // With the flag set, entering the scene opens no screen, so the registry holds exactly the two
    // opened below.
    fightNS::isInited = true;
    cocos2d::Node* layer = enterLoginScene();
    ASSERT_NE(layer, nullptr);
    LoginMediatorManager* registry = LoginMediatorManager::getInstance();
    registry->getMediator(9, true)->registerTarget(layer);
    registry->getMediator(0, true)->registerTarget(layer);
    fightNS::CommonTipsManage::getInstance()->playAnimTipsTextByString("shown");
    ASSERT_TRUE(fightNS::CommonTipsManage::getInstance()->getRootNode()->isVisible());
    ASSERT_EQ(registry->count(), 2u);

    // Replacing the scene is what destroys the layer. The frames that follow let the switch happen
    // and the old scene be freed before the checks.
    scene_ = cocos2d::Scene::create();
    director()->replaceScene(scene_);
    frames(3);
    EXPECT_EQ(registry->count(), 0u);
    EXPECT_FALSE(fightNS::CommonTipsManage::getInstance()->getRootNode()->isVisible());
    EXPECT_EQ(fightNS::_layer, nullptr);
}

}  // namespace
