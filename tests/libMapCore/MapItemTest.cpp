/*
 * Checks the items MapItem makes from a map's image, movie and particle records. An image shows at
 * once if its frame is in the sheet; otherwise the item waits until the cache's ImageMapInfo
 * announces one through onLoaded. A movie record only leaves an empty marker and posts a message,
 * and a particle record loads an effect file and plays it. MapTest supplies the cache, the data
 * folder and the scene, and files have to be written before the item that reads them is made. The
 * last test follows a failed element through a whole map build.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GFrame.h"
#include "MapHolder.h"
#include "ImageMapInfo.h"
#include "MapFixture.h"
#include "MapItem.h"
#include "MapLayer.h"
#include "comm/ObjectPool.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/SpriteFrame.h"
#include "game/EmissionGroupEx.h"
#include "game/ParticleSystemEx.h"

namespace {

namespace tw = tooldata_writer;
using fightNS::MapItem;
using toolData::mapData::LayerSetD;
using toolData::mapData::mapElements::MapImageSetD;
using toolData::mapData::mapElements::MapMovieSetD;
using toolData::mapData::mapElements::MapParticleSetD;

MapImageSetD image(int id, const std::string& surl) {
    LayerSetD layer;
    // Copies the record out of the local layer, which is gone when the function returns. The
    // values set below differ from one another, so a mixed-up field shows in the checks.
    MapImageSetD out = tw::addMapImage(layer, id, surl, 30, 40);
    out.set_fscalex(2);
    out.set_fscaley(0.5f);
    out.set_falpha(0.5f);
    out.set_blendmode("add");
    out.set_orderindex(7);
    return out;
}

TEST_F(MapTest, ImageWithItsFrameShowsAtOnceFromTheItemsOwnPool) {
    writeSheet("i", {{"a.png", 0xff0000ff}}, 24, 10);
    // The pool is shared by all map items of the process, so the test compares with the count
    // before and not with zero.
    const int used = MapItem::framePool().getUsedCount();
    // Not retained: the layer lives on the autorelease pool's reference alone, so it is used only
    // until the next frames() call.
    cocos2d::Node* layer = cocos2d::Node::create();
    MapItem* item = MapItem::createMapItemByImage(image(5, "i/a.png"), cache_);
    ASSERT_NE(item, nullptr);
    layer->addChild(item);
    EXPECT_EQ(item->getKind(), MapItem::kImage);
    EXPECT_TRUE(item->isLoaded());
    EXPECT_EQ(item->getId(), 5);
    EXPECT_EQ(item->getWidth(), 48);  // 24 x 2
    EXPECT_FLOAT_EQ(item->getImageScaleX(), 2);
    EXPECT_EQ(item->getPosition(), cocos2d::Vec2(30, 40));
    EXPECT_EQ(item->getLocalZOrder(), 7);
    fightNS::GFrame* sprite = item->getSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), item);
    EXPECT_EQ(sprite->getAnchorPoint(), cocos2d::Vec2(0, 0));
    EXPECT_EQ(sprite->getOpacity(), 127);  // 0.5 x 255 truncated
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 2);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 0.5f);
    EXPECT_EQ(sprite->getBlendFunc(), (cocos2d::BlendFunc{770, 1}));
    EXPECT_EQ(MapItem::framePool().getUsedCount(), used + 1);

    layer->removeChild(item);
    frames(1);  // the item goes with the frame's pool, its sprite back to the map items' pool
    EXPECT_EQ(MapItem::framePool().getUsedCount(), used);
}

TEST_F(MapTest, ImageWithoutItsFrameShowsWhenTheRecordAnnouncesIt) {
    cocos2d::Node* layer = cocos2d::Node::create();
    MapItem* item = MapItem::createMapItemByImage(image(6, "i/none.png"), cache_);  // no such sheet
    ASSERT_NE(item, nullptr);
    layer->addChild(item);
    // Moved while still waiting, so the late frame has to add the record's position instead of
    // overwriting this one.
    item->setPositionX(1000);  // a looping layer's second copy
    EXPECT_EQ(item->getKind(), MapItem::kNone);
    EXPECT_FALSE(item->isLoaded());
    EXPECT_EQ(item->getSprite(), nullptr);

    // A second record with equal contents leads to the same info the item is waiting on.
    fightNS::ImageMapInfo* info = cache_->getImageMapInfo(image(6, "i/none.png"));
    info->onLoaded(cocos2d::SpriteFrame::createWithTexture(blankTexture_, cocos2d::Rect(0, 0, 2, 2)));
    EXPECT_EQ(item->getKind(), MapItem::kImage);
    EXPECT_TRUE(item->isLoaded());
    // The frame is 2 wide and the record's scale is 2.
    EXPECT_EQ(item->getWidth(), 4);
    // 1000 set above plus the record's 30, and 0 plus 40.
    EXPECT_EQ(item->getPosition(), cocos2d::Vec2(1030, 40));
    fightNS::GFrame* sprite = item->getSprite();
    info->onLoaded(info->m_spriteFrame);  // a second announcement changes nothing
    EXPECT_EQ(item->getSprite(), sprite);
}

TEST_F(MapTest, ItemGoneBeforeItsFrameIsNotCalled) {
    cocos2d::Node* layer = cocos2d::Node::create();
    layer->addChild(MapItem::createMapItemByImage(image(8, "i/none.png"), cache_));
    // Drops the layer's reference. The item is still held by the autorelease pool, which the frame
    // below drains, so it is destroyed before the announcement.
    layer->removeAllChildren();
    frames(1);  // the item is gone
    fightNS::ImageMapInfo* info = cache_->getImageMapInfo(image(8, "i/none.png"));
    info->onLoaded(cocos2d::SpriteFrame::createWithTexture(blankTexture_, cocos2d::Rect(0, 0, 2, 2)));
    // There is no value to compare: the test passes if onLoaded returns without calling the
    // destroyed item.
    SUCCEED();
}

// Records what the entity side would hear.
struct MovieListener {
    // Copies the message, so it can be read after the event is over. The cast holds because this
    // handler is registered for kMovieMessage alone.
    void onMovie(TEvent* event) { heard.push_back(*static_cast<MapItem::MovieMessage*>(event->data)); }
    std::vector<MapItem::MovieMessage> heard;
};

TEST_F(MapTest, MovieMarkerPostsItsRecordAndStaysEmpty) {
    MovieListener listener;
    TEventHandle<MovieListener> handle(&listener, &MovieListener::onMovie);
    TMessage::getInstance()->listenMsg(MapItem::kMovieMessage, handle);
    MapMovieSetD movie;
    movie.set_id(12);
    movie.set_posx(100);
    movie.set_posy(50);
    movie.set_orderindex(3);
    MapItem* item = MapItem::createMapItemByMovie(movie);
    // Removed before the first ASSERT, which could leave the function while the message system
    // still pointed at the local listener.
    TMessage::getInstance()->removeMsg(MapItem::kMovieMessage, handle);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(listener.heard.size(), 1u);
    // The message carries the address of the caller's record, so it is good only as long as that
    // record lives.
    EXPECT_EQ(listener.heard[0].record, &movie);
    EXPECT_EQ(listener.heard[0].item, item);
    EXPECT_EQ(item->getKind(), MapItem::kMovie);
    EXPECT_EQ(item->getId(), 12);
    EXPECT_EQ(item->getPosition(), cocos2d::Vec2(100, 50));
    EXPECT_EQ(item->getLocalZOrder(), 3);
    EXPECT_TRUE(item->getChildren().empty());
}

TEST_F(MapTest, ParticleItemPlaysItsEffectFileAtItsPlace) {
    std::string error;
    ASSERT_TRUE(tw::writeToolData(dir() + "/" + tw::particleFilePath("i/fire.p"),
                                  tw::particleGroup("map/i/spark.png", 20, 30, 1.5f), error))
        << error;
    ASSERT_TRUE(tw::writePng(dir() + "/map/i/spark.png", tw::disc(8, 8, 0xffa020ff), error)) << error;
    MapParticleSetD particle;
    particle.set_id(9);
    particle.set_resurl("i/fire.p");  // the file map/i/fire.pd
    particle.set_posx(12);
    particle.set_posy(34);
    particle.set_orderindex(5);
    cocos2d::Node* layer = cocos2d::Node::create();
    // The layer has to hang in the scene, or the frames run below would not reach the effect.
    scene_->addChild(layer);
    MapItem* item = MapItem::createMapItemByParticle(particle);
    ASSERT_NE(item, nullptr);
    layer->addChild(item);
    EXPECT_EQ(item->getKind(), MapItem::kParticle);
    EXPECT_EQ(item->getId(), 9);
    EXPECT_EQ(item->getLocalZOrder(), 5);
    // Unlike an image, the item itself stays at the origin, and the effect group inside it takes
    // the record's place.
    EXPECT_EQ(item->getPosition(), cocos2d::Vec2(0, 0));
    ASSERT_EQ(item->getChildrenCount(), 1u);
    auto* group = dynamic_cast<EmissionGroupEx*>(item->getChildren()[0]);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getPosition(), cocos2d::Vec2(12, 34));
    frames(20);  // started: the effect emits without being told again
    int particles = 0;
    for (cocos2d::Node* child : group->getChildren()) {
        if (auto* system = dynamic_cast<ParticleSystemEx*>(child)) particles += system->m_particleCount;
    }
    EXPECT_GT(particles, 0);
    layer->removeFromParent();
}

// A map's effect file and an effect's texture named outside the data folders are refused with
// a line, though the files exist: the element emits nothing.
TEST_F(MapTest, ParticleNamesOutsideTheDataFoldersAreRefused) {
    std::string error;
    ASSERT_TRUE(tw::writePng(dir() + "/map/i/spark.png", tw::disc(8, 8, 0xffa020ff), error)) << error;
    // The folder q has to exist, or q/../i would not resolve on disk. The file would then merely
    // be missing, and the refusal would not be what the test sees.
    std::filesystem::create_directories(dir() + "/map/q");
    // refused is the name the log line has to quote, and file is the text that tells which kind of
    // data named it.
    struct Case { const char* name; std::string resurl, texture, refused, file; };
    // Each case breaks one name and keeps the other good, so the refusal can come only from the
    // name under test.
    const Case cases[] = {{"effectFile", "q/../i/fire.p", "map/i/spark.png", "q/../i/fire.p", "map data"},
                          {"texture", "i/fire2.p", "map/q/../i/spark.png", "map/q/../i/spark.png", "particle set "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tw::writeToolData(dir() + "/" + tw::particleFilePath(c.resurl),
                                      tw::particleGroup(c.texture, 20, 30, 1.5f), error))
            << error;
        MapParticleSetD particle;
        particle.set_id(9);
        particle.set_resurl(c.resurl);
        cocos2d::Node* layer = cocos2d::Node::create();
        scene_->addChild(layer);
        ::testing::internal::CaptureStderr();
        // A null item is accepted here: it leaves the layer empty, and the particle count below is
        // then zero as well.
        if (MapItem* item = MapItem::createMapItemByParticle(particle)) layer->addChild(item);
        frames(20);
        const std::string logged = ::testing::internal::GetCapturedStderr();
        int particles = 0;
        for (cocos2d::Node* item : layer->getChildren())
            for (cocos2d::Node* group : item->getChildren())
                for (cocos2d::Node* child : group->getChildren())
                    if (auto* system = dynamic_cast<ParticleSystemEx*>(child)) particles += system->m_particleCount;
        EXPECT_EQ(particles, 0);
        EXPECT_NE(logged.find(c.file), std::string::npos) << logged;
        EXPECT_NE(logged.find(": file \"" + c.refused + "\" lies outside the data folders"), std::string::npos) << logged;
        layer->removeFromParent();
    }
}

TEST_F(MapTest, ParticleElementWhoseFileCannotLoadIsLeftOut) {
    MapParticleSetD particle;
    particle.set_id(4);
    particle.set_resurl("i/missing.p");
    EXPECT_EQ(MapItem::createMapItemByParticle(particle), nullptr);

    toolData::mapData::MapSetD map = tw::map("i", 400, 200);
    LayerSetD& layer = tw::addLayer(map, 1, "main", true);
    tw::addMapParticle(layer, 4, "i/missing.p", 10, 10);
    // Placed after the broken particle, so finding it shows that the build goes on past an element
    // that gave no item.
    tw::addMapImage(layer, 5, "i/a.png", 0, 0);
    writeMap("i", map);
    writeSheet("i", {{"a.png", 0xff0000ff}});
    build("i");
    cocos2d::Node* built = map_->getBattleHolder()->getChildren().at(0);
    ASSERT_EQ(built->getChildrenCount(), 2u);  // the image and the entities
    EXPECT_EQ(dynamic_cast<MapItem*>(built->getChildren()[0])->getKind(), MapItem::kImage);
}

}  // namespace
