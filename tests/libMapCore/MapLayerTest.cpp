#include <gtest/gtest.h>

#include <vector>

#include "CameraMover.h"
#include "GFrame.h"
#include "MapFixture.h"
#include "MapHolder.h"
#include "MapItem.h"
#include "MapLayer.h"

namespace {

namespace tw = tooldata_writer;
using fightNS::MapItem;
using fightNS::MapLayer;
using toolData::mapData::LayerSetD;
using toolData::mapData::MapSetD;

class MapLayers : public MapTest {
protected:
    // One map "l" of the given width whose only layer `layer` is filled by the caller; its
    // images come from the sheet "map/l/l" (16 x 16 frames "a.png" and "b.png").
    MapLayer* buildLayer(int width, const LayerSetD& layer) {
        MapSetD map = tw::map("l", width, 400);
        *map.add_layers() = layer;
        writeMap("l", map);
        writeSheet("l", {{"a.png", 0xff0000ff}, {"b.png", 0x00ff00ff}});
        build("l");
        return dynamic_cast<MapLayer*>(map_->getBattleHolder()->getChildren().at(0));
    }
    static std::vector<float> xs(const MapLayer* layer) {
        std::vector<float> out;
        for (cocos2d::Node* child : layer->getChildren()) out.push_back(child->getPositionX());
        return out;
    }
};

TEST_F(MapLayers, LoopingLayerLaysOutOneCopyPerLoopWidthAndOneMore) {
    LayerSetD layer;
    layer.set_isloopx(1);
    layer.set_loopwidth(1000);
    tw::addMapImage(layer, 1, "l/a.png", 5, 7);
    tw::addMapImage(layer, 2, "l/b.png", 20, 0);
    MapLayer* built = buildLayer(3000, layer);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->getCopies(), 4);
    // every copy of the first image, then every copy of the second
    EXPECT_EQ(xs(built), (std::vector<float>{5, 1005, 2005, 3005, 20, 1020, 2020, 3020}));
    EXPECT_FLOAT_EQ(built->getChildren()[1]->getPositionY(), 7);
    EXPECT_FALSE(built->isAutoScroll());
}

TEST_F(MapLayers, LoopWidthZeroLaysOutOnceAndDoesNotWrapAcross) {
    LayerSetD layer;
    layer.set_isloopx(1);
    layer.set_loopwidth(0);
    layer.set_autospeedx(-5);
    tw::addMapImage(layer, 1, "l/a.png", 5, 0);
    MapLayer* built = buildLayer(3000, layer);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->getCopies(), 1);
    map_->onEnterFrame(1 / 60.0f);
    EXPECT_EQ(xs(built), (std::vector<float>{5}));
}

struct ParallaxCase {
    const char* name;
    int speedredux, speedreduy;
    float viewX, viewY;
    float layerX, layerY;  // worked out by hand
};

class MapParallax : public MapLayers, public ::testing::WithParamInterface<ParallaxCase> {};

TEST_P(MapParallax, LayerShareOfTheView) {
    const ParallaxCase& c = GetParam();
    LayerSetD layer;
    layer.set_speedredux(c.speedredux);
    layer.set_speedreduy(c.speedreduy);
    MapLayer* built = buildLayer(3000, layer);
    ASSERT_NE(built, nullptr);
    map_->getCamera()->setMapPos(c.viewX, 0, 1);
    map_->mapViewAtPos(c.viewX, c.viewY, 0);
    EXPECT_FLOAT_EQ(built->getPositionX(), c.layerX);
    EXPECT_FLOAT_EQ(built->getPositionY(), c.layerY);
    // on the screen the layer sits at holder + layer
    EXPECT_FLOAT_EQ(map_->getBattleHolder()->getPositionX() + built->getPositionX(),
                    c.viewX * (100 - c.speedredux) / 100.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Shares, MapParallax,
    ::testing::Values(ParallaxCase{"withTheGround", 0, 100, -400, 60, 0, 0},
                      ParallaxCase{"halfSpeed", 50, 50, -400, 60, 200, -30},
                      ParallaxCase{"fixedOnScreen", 100, 0, -400, 60, 400, -60},
                      ParallaxCase{"quarter", 25, 75, -800, -40, 200, 10}),
    [](const auto& info) { return std::string(info.param.name); });

struct DriftCase {
    const char* name;
    int loopX, loopY;
    float speedX, speedY;
    int loopWidth, loopHeight;
    float startX, startY;
    float layerX;
    std::vector<std::pair<float, float>> after;  // item position after each frame, by hand
};

class MapDrift : public MapLayers, public ::testing::WithParamInterface<DriftCase> {};

// A 200-pixel map; loop width 100 gives 3 copies, so the wrap span is 300. The image's
// width is 16 (frame 16 x 16 at scale 1). Only the first copy is followed.
TEST_P(MapDrift, WrapsByTheLoopSize) {
    const DriftCase& c = GetParam();
    LayerSetD layer;
    layer.set_isloopx(c.loopX);
    layer.set_isloopy(c.loopY);
    layer.set_autospeedx(c.speedX);
    layer.set_autospeedy(c.speedY);
    layer.set_loopwidth(c.loopWidth);
    layer.set_loopheight(c.loopHeight);
    tw::addMapImage(layer, 1, "l/a.png", c.startX, c.startY);
    MapLayer* built = buildLayer(200, layer);
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->isAutoScroll());
    built->setPositionX(c.layerX);
    cocos2d::Node* item = built->getChildren().at(0);
    for (size_t i = 0; i < c.after.size(); ++i) {
        map_->onEnterFrame(1 / 60.0f);
        EXPECT_FLOAT_EQ(item->getPositionX(), c.after[i].first) << "frame " << i;
        EXPECT_FLOAT_EQ(item->getPositionY(), c.after[i].second) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drifts, MapDrift,
    ::testing::Values(
        // right edge -17 + 16 = -1 < 0 on the second frame: + 300, then the step
        DriftCase{"leftWrapsPastItsRightEdge", 1, 0, -2, 0, 100, 0, -15, 5, 0, {{-17, 5}, {281, 5}, {279, 5}}},
        // x + layer X = 301 > 300 on the second frame: back to 0, then the step of 3
        DriftCase{"rightWrapsPastTheSpan", 1, 0, 3, 0, 100, 0, 295, 0, 3, {{298, 0}, {3, 0}, {6, 0}}},
        DriftCase{"downWrapsBelowMinusLoopHeight", 0, 1, 0, -1, 0, 50, 0, -49, 0, {{0, -50}, {0, -51}, {0, 49}}},
        DriftCase{"upWrapsAboveLoopHeight", 0, 1, 0, 2, 0, 50, 0, 48, 0, {{0, 50}, {0, 52}, {0, 4}}},
        // speeds without loop flags move nothing
        DriftCase{"noLoopFlagsStays", 0, 0, 5, 5, 100, 50, 10, 10, 0, {{10, 10}, {10, 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapLayers, ImageOfScaleZeroHasNoWidthAndNeverWraps) {
    LayerSetD layer;
    layer.set_isloopx(1);
    layer.set_loopwidth(100);
    layer.set_autospeedx(-10);
    tw::addMapImage(layer, 1, "l/a.png", 5, 0).set_fscalex(0);
    MapLayer* built = buildLayer(200, layer);
    ASSERT_NE(built, nullptr);
    auto* item = dynamic_cast<MapItem*>(built->getChildren().at(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getWidth(), 0);
    EXPECT_FLOAT_EQ(item->getSprite()->getScaleX(), 0);
    for (int i = 0; i < 5; ++i) map_->onEnterFrame(1 / 60.0f);
    EXPECT_FLOAT_EQ(item->getPositionX(), -45);
}

}  // namespace
