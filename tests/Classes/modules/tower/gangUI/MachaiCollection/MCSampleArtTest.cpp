// The debt-collection art of the sample data: the main screen's layout with every node, selector
// and timeline the screen binds, the flag sheet and the collection map.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "MapSetD.pb.h"
#include "ProtoBufDataCache.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "support/ScreenFixture.h"
#include "engine/SpriteFrameCache.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "inc/GUILayer.h"

namespace {

// Loads the sample layouts, sprite sheet and map from disk and asserts that the names and values
// the screens depend on are in them. One fixture loads the main layout into the test scene before
// its tests run, and these look nodes up by registered name, play timelines or read shared caches.
// The second fixture is parameterized: a table of LayoutCase rows names a layout, the owner passed
// to the loader and the expected nodes, and one test body loads and checks a row. Small helpers
// build the long lists of numbered names for that table.
class MCSampleArt : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        layer_ = new GUILayer();
        layer_->loadCCBI("ui/ZhuiZhai/Interface.ccbi", "MCLayer", scene_, cocos2d::Size(960, 640));
        // Drops the reference that new gave. The layer stays usable afterwards because the load
        // attached it to scene_, so this must come after loadCCBI.
        layer_->release();
    }
    cocos2d::Node* node(const std::string& name) { return layer_->getRegisterNodeByName(name); }
    GUILayer* layer_ = nullptr;
};

TEST_F(MCSampleArt, TheMainLayoutHoldsEveryNodeTheScreenLooksUp) {
    const char* names[] = {"close", "name", "nameSuf", "lvPre", "lv", "incSuf", "inc", "hijackPre", "hijackTime",
                           "node1", "cishu", "mcSuf", "node2", "time", "zhuizhaiTip", "node3", "box", "endTip",
                           "rewardTip", "play_node", "switch", "listFrame", "num", "light", "List", "arrow", "prev",
                           "next", "_prevLb", "_nextLb", "sceneRoot", "diamondNum", "red1", "red2", "quickSp",
                           "quickBtn"};
    // EXPECT instead of ASSERT lets one run report every missing node, and the streamed name says
    // which.
    for (const char* name : names) EXPECT_NE(node(name), nullptr) << name;
    // Row n names its suffix label with n + 1.
    for (int n = 0; n < 5; ++n) {
        // Row 0 asks for listNode0 and guild_name0 but label1_1, and row 4 for listNode4 and
        // label5_1, so the label numbers run one ahead of the rest.
        for (const std::string& name :
             {"listNode" + std::to_string(n), "lnFrame" + std::to_string(n), "shuzi" + std::to_string(n),
              "guild_name" + std::to_string(n), "label" + std::to_string(n + 1) + "_1", "guild_lv" + std::to_string(n)})
            EXPECT_NE(node(name), nullptr) << name;
    }
    // The paging and captions the screen sets must be controls and labels.
    EXPECT_NE(dynamic_cast<cocos2d::extension::ControlButton*>(node("prev")), nullptr);
    // The cast gives null for a missing node as well as for one of another class, so either
    // mistake in the layout fails here.
    EXPECT_NE(dynamic_cast<cocos2d::extension::ControlButton*>(node("next")), nullptr);
    EXPECT_NE(dynamic_cast<cocos2d::Label*>(node("_prevLb")), nullptr);
    EXPECT_NE(dynamic_cast<cocos2d::Label*>(node("name")), nullptr);
}

TEST_F(MCSampleArt, TheListTimelinesCloseToWhereTheOpenersPutTheListAndOpenBack) {
    cocosbuilder::CCBAnimationManager* timelines = layer_->getAnimationManager();
    ASSERT_NE(timelines, nullptr);
    cocos2d::Node* list = node("play_node");
    ASSERT_NE(list, nullptr);
    // The closing timeline runs first, so that the later 0 is reached from 260. Playing only the
    // opening one could pass on a list that never moved.
    layer_->playAnimation("Right Timeline");
    // Enough frames for the timeline to end. The position is compared with its final value, so a
    // read in mid-movement would fail.
    frames(40);
    EXPECT_FLOAT_EQ(list->getPositionX(), 260.0f);  // the closed place
    layer_->playAnimation("Left Timeline");
    frames(40);
    EXPECT_FLOAT_EQ(list->getPositionX(), 0.0f);
}

TEST_F(MCSampleArt, TheFlagSheetHoldsTheFiveLevelColoursAndTheBox) {
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    // The frame cache is a process-wide singleton, so the sheet is added here instead of relying
    // on a screen or an earlier test having loaded it.
    cache->addSpriteFramesWithFile("ui/allplist/zhuizhai.plist");
    for (const char* frame : {"ZhuiZhaiGreen.png", "ZhuiZhaiBlue.png", "ZhuiZhaiPurple.png", "ZhuiZhaiOrange.png",
                              "ZhuiZhaiRed.png", "ZhuiZhaiBox.png"})
        EXPECT_NE(cache->getSpriteFrameByName(frame), nullptr) << frame;
}

TEST_F(MCSampleArt, TheCollectionMapIsWiderThanTheScreenSoItCanBeDragged) {
    // The loader is a shared static. It is made only when nobody has made one yet, and it is left
    // in place for later users.
    if (fightNS::IMapInterFace::loadDataCache == nullptr) fightNS::IMapInterFace::loadDataCache = new fightNS::LoadDataCache();
    // Empties the cache first, so that the map is read for this test and not handed over from an
    // earlier one.
    fightNS::IMapInterFace::loadDataCache->getProtoBufDataCache()->clear();
    toolData::mapData::MapSetD* map =
        fightNS::IMapInterFace::loadDataCache->getProtoBufDataCache()->getMapSetProtoBufData("map/ZhuiZhai/mobileData.md");
    ASSERT_NE(map, nullptr);
    // Against the 960 wide size the layouts are loaded with, a width of 2000 leaves 1040 to drag
    // through.
    EXPECT_EQ(map->mapwidth(), 2000);
    // Comes after the last use of map, which was obtained from this cache and must not be read
    // past this point.
    fightNS::IMapInterFace::loadDataCache->getProtoBufDataCache()->clear();
}

// The target panel's, the records', the prepare screen's, the selection's and the reward panels'
// layouts with the nodes their screens look up.
struct LayoutCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters googletest accepts there: letters, digits and underscores.
    const char* name;
    const char* file;
    const char* owner;
    // Need not be the whole layout. Long runs may be checked by their ends, as with stars1_1 and
    // stars1_10.
    std::vector<std::string> nodes;
};

class MCSampleLayouts : public ScreenTest, public ::testing::WithParamInterface<LayoutCase> {};

// Numbers start at 1 and go row by row: {"it", "icon"} with two rows gives it1, icon1, it2, icon2.
// The number is simply appended, so "stars1_" gives stars1_1 to stars1_10.
std::vector<std::string> rowNodes(std::initializer_list<const char*> patterns, int rows = 10) {
    std::vector<std::string> names;
    for (int n = 1; n <= rows; ++n)
        for (const char* p : patterns) names.push_back(p + std::to_string(n));
    return names;
}

// Takes the first list by value and extends that copy, so a shared constant such as kRewardCard
// can be passed without being changed.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> kRewardCard = {"close", "rootFrame", "head1", "mFrame1", "name1", "lv1", "exp1",
                                              "light1", "expBar1", "shengji1"};
// Four cells with three nodes and two number labels each, num1_1 and num1_2 up to num4_2, make 20
// names.
std::vector<std::string> rewardCells() {
    std::vector<std::string> names = rowNodes({"it", "icon", "iconFrame"}, 4);
    for (int n = 1; n <= 4; ++n)
        for (const char* tail : {"_1", "_2"}) names.push_back("num" + std::to_string(n) + tail);
    return names;
}
// The row labels run from _2 to _7, so row 1 has label1_2 to label1_7. With rec and vip_num for
// three rows and the single noRec that is 6 + 18 + 1 = 25 names.
std::vector<std::string> plundererRows() {
    std::vector<std::string> names = rowNodes({"rec", "vip_num"}, 3);
    for (int n = 1; n <= 3; ++n)
        for (int i = 2; i <= 7; ++i) names.push_back("label" + std::to_string(n) + "_" + std::to_string(i));
    names.push_back("noRec");
    return names;
}

TEST_P(MCSampleLayouts, HoldEveryNodeTheScreenLooksUp) {
    const LayoutCase& c = GetParam();
    auto* layer = new GUILayer();
    layer->loadCCBI(c.file, c.owner, scene_, cocos2d::Size(960, 640));
    // As in the main fixture, the scene keeps the layer alive for the lookups below.
    layer->release();
    for (const std::string& n : c.nodes) EXPECT_NE(layer->getRegisterNodeByName(n), nullptr) << n;
}

// A layout file may stand in more than one row with different node lists, as ZhuiZhai1.ccbi does
// under olderPrepare and prepare. A change to such a file has to satisfy each of its rows.
INSTANTIATE_TEST_SUITE_P(
    Screens, MCSampleLayouts,
    ::testing::Values(
        LayoutCase{"targetPanel", "ui/ZhuiZhai/Jielue.ccbi", "jielue",
                   {"close", "head", "rootFrame", "vip_num1", "playerName1", "playerName3", "gangName2", "gnSu", "Box",
                    "BoxFrame1", "icon1", "iconFrame1", "name1", "node4", "node5"}},
        LayoutCase{"records", "ui/ZhuiZhai/ZhuiZhai2.ccbi", "rcd",
                   {"close", "gold", "high_myrecord", "grey_myrecord", "node1", "diamond", "high_tangkou",
                    "grey_tangkou", "node2", "vipBtn", "high_jielue", "grey_jielue", "node3", "sv", "red1"}},
        LayoutCase{"personal", "ui/ZhuiZhai/GUILayer1.ccbi", "GUILayer",
                   rowNodes({"node", "frame", "light", "voc", "name", "tangkou", "coin_num", "time", "btn"})},
        LayoutCase{"guild", "ui/ZhuiZhai/GUILayer2.ccbi", "GUILayer",
                   rowNodes({"node", "frame", "rank", "tangkou", "times", "light", "btn"})},
        LayoutCase{"plunder", "ui/ZhuiZhai/GUILayer3.ccbi", "GUILayer",
                   rowNodes({"node", "frame", "rank", "voc", "munber", "donation", "light"})},
        LayoutCase{"clientTips", "ui/ZhuiZhai/ZhuiZhaiTips.ccbi", "zt",
                   {"rootFrame", "close", "name", "coinNum", "MazaiExp", "icon1", "iconFrame1", "icon2", "iconFrame2"}},
        LayoutCase{"olderPrepare", "ui/ZhuiZhai/ZhuiZhai1.ccbi", "ChatMVC",
                   {"close", "display_name", "Mazai1", "Mazai5", "Yellow1", "Yellow5", "headFrame1", "headFrame5", "coinNum",
                    "MazaiExp", "factor", "icon1", "icon2", "iconFrame1", "iconFrame2", "num1", "num2", "prayNode", "godNode",
                    "dia_num1", "dia_num2", "effectNode"}},
        LayoutCase{"olderSelection", "ui/ZhuiZhai/MaZaiPeizhi.ccbi", "Set",
                   {"rootFrame", "button_node", "check_node", "checkFrame", "check", "frame1", "node1", "node_plus1",
                    "iconFrame1", "icon1", "lv_num1", "name1", "stars1_1", "stars1_10", "frame3", "node3", "node_plus3",
                    "stars3_10"}},
        LayoutCase{"prepare", "ui/ZhuiZhai/ZhuiZhai1.ccbi", "ChatMVC",
                   {"rootFrame", "close", "boxName", "BoxFrame", "box", "coinNum", "MazaiExp", "factor", "dia_num1",
                    "dia_num2", "node1", "node2", "effectNode", "icon1", "icon2", "iconFrame1", "iconFrame2", "num1", "num2"}},
        LayoutCase{"selection", "ui/ZhuiZhai/MaZaiPeizhi.ccbi", "Set",
                   joined({"rootFrame", "mFrame", "node1", "icon1", "iconFrame2", "lv_num1", "name1", "node_plus1",
                           "check_node", "checkFrame", "check"},
                          rowNodes({"stars1_"}))},
        LayoutCase{"collectionFinished", "ui/ZhuiZhai/DebtCollectionSuccess.ccbi", "ChatMVC",
                   joined(joined(kRewardCard, rewardCells()), plundererRows())},
        LayoutCase{"plunderWon", "ui/ZhuiZhai/Jieluechengong.ccbi", "ChatMVC", joined(kRewardCard, rewardCells())}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
