/*
 * Checks how a sheet description becomes sprite frames and how finished loads are handed out frame
 * by frame. The frame tests build the description in memory, run it through a LoaderControler
 * against one 64 x 64 texture and look the result up in the BattleTexManager. The queue tests put
 * pooled nodes into that manager's LoaderNodeManager, drive it with EnterFrameManager updates and
 * listen for message 905. Both groups rely on relaseTexs to empty the manager between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleTexManager.h"
#include "LoaderControler.h"
#include "LoaderNode.h"
#include "LoaderNodeManager.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Image.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "support/BattleDrawingFixture.h"

namespace {

using cocos2d::Value;
using cocos2d::ValueMap;
using fightNS::BattleTexManager;
using fightNS::LoaderControler;

class SheetLoading : public BattleDrawingTest {
protected:
    void SetUp() override {
        BattleDrawingTest::SetUp();
        // A skip or fatal failure in the base SetUp returns just from that call, so it has to be
        // tested here before the director is used.
        if (IsSkipped() || HasFatalFailure()) return;
        auto* image = new cocos2d::Image();
        std::vector<unsigned char> pixels(64 * 64 * 4, 255);
        image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 64, 64, 8);
        // CompletionQueue uses this key as a node path to find the same texture again.
        texture_ = director()->getTextureCache()->addImage(image, "sheet_test_texture");
        image->release();
        ASSERT_NE(texture_, nullptr);
    }
    // Loads a list of one frame "f.png" and returns it as stored under "role/s/f.png".
    cocos2d::SpriteFrame* loadOne(int format, const ValueMap& entry) {
        ValueMap list;
        ValueMap frames;
        // Value copies the map it is given, so the inner maps are filled before they are wrapped.
        frames["f.png"] = Value(entry);
        list["frames"] = Value(frames);
        // A negative format leaves the metadata out altogether.
        if (format >= 0) {
            ValueMap metadata;
            metadata["format"] = Value(format);
            list["metadata"] = Value(metadata);
        }
        auto* controler = new LoaderControler(&tex_, "role/s/s", "role/s");
        controler->loadSpriteFrames(list, texture_);
        delete controler;
        // The controler is already deleted here, so a frame that is found belongs to the manager
        // and not to its loader.
        return tex_.findFrame("role/s/f.png");
    }

    // Repeated loads in a test use the same frame name, so a successful one is cleared with
    // relaseTexs before the next; otherwise the lookup could return the earlier frame.
    BattleTexManager tex_;
    cocos2d::Texture2D* texture_ = nullptr;
};

// Geometry written as text under the keys that the tests for formats 1 and 2 use.
ValueMap textEntry(bool rotated) {
    ValueMap e;
    e["frame"] = Value("{{2,3},{10,20}}");
    e["rotated"] = Value(rotated);
    e["offset"] = Value("{1,-1}");
    e["sourceSize"] = Value("{12,22}");
    return e;
}

TEST_F(SheetLoading, FormatTwoRotatesAndFormatOneDoesNot) {
    cocos2d::SpriteFrame* two = loadOne(2, textEntry(true));
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(two->isRotated());
    // The rect keeps the unrotated size, 10 x 20, even though the frame is rotated.
    EXPECT_EQ(two->getRect(), cocos2d::Rect(2, 3, 10, 20));
    EXPECT_EQ(two->getOffset(), cocos2d::Vec2(1, -1));
    EXPECT_EQ(two->getOriginalSize(), cocos2d::Size(12, 22));
    // Takes the first frame out of the manager, so two must not be read after this.
    tex_.relaseTexs();
    cocos2d::SpriteFrame* one = loadOne(1, textEntry(true));
    ASSERT_NE(one, nullptr);
    EXPECT_FALSE(one->isRotated());
}

TEST_F(SheetLoading, FormatZeroTakesAbsoluteUntrimmedSizes) {
    ValueMap e;
    e["x"] = Value(4);
    e["y"] = Value(5);
    e["width"] = Value(6);
    e["height"] = Value(7);
    e["offsetX"] = Value(1.5f);
    e["offsetY"] = Value(-2);
    // A negative original size comes back as its absolute value, 8, while the negative offset
    // keeps its sign.
    e["originalWidth"] = Value(-8);
    e["originalHeight"] = Value(9);
    for (int format : {0, -1}) {  // stated, or no metadata at all
        cocos2d::SpriteFrame* f = loadOne(format, e);
        ASSERT_NE(f, nullptr) << format;
        EXPECT_EQ(f->getRect(), cocos2d::Rect(4, 5, 6, 7));
        EXPECT_EQ(f->getOffset(), cocos2d::Vec2(1.5f, -2));
        EXPECT_EQ(f->getOriginalSize(), cocos2d::Size(8, 9));
        tex_.relaseTexs();
    }
}

TEST_F(SheetLoading, FormatThreeReadsTheTextureRectOriginAndTheSpriteSize) {
    ValueMap e;
    // The 99 x 99 size must be ignored: just the origin (3, 4) is taken, and the size comes from
    // spriteSize. A 99 wide region would not fit the 64 wide texture.
    e["textureRect"] = Value("{{3,4},{99,99}}");
    e["spriteSize"] = Value("{10,12}");
    e["textureRotated"] = Value(true);
    e["spriteOffset"] = Value("{2,3}");
    e["spriteSourceSize"] = Value("{14,16}");
    cocos2d::SpriteFrame* f = loadOne(3, e);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getRect(), cocos2d::Rect(3, 4, 10, 12));
    EXPECT_TRUE(f->isRotated());
    EXPECT_EQ(f->getOffset(), cocos2d::Vec2(2, 3));
    EXPECT_EQ(f->getOriginalSize(), cocos2d::Size(14, 16));
}

TEST_F(SheetLoading, OtherFormatsAndFramesOutsideTheTextureAreLeftOut) {
    EXPECT_EQ(loadOne(4, textEntry(false)), nullptr);
    ValueMap wide = textEntry(false);
    // 60 + 10 = 70 runs past the 64 pixel edge.
    wide["frame"] = Value("{{60,0},{10,10}}");
    EXPECT_EQ(loadOne(2, wide), nullptr);
    // Rotated, the region is as wide as the frame is high: 50 + 20 leaves a 64 wide texture.
    ValueMap turned = textEntry(true);
    // Unrotated this would fit, 50 + 10 = 60, so the refusal shows that the swapped sides are the
    // ones measured.
    turned["frame"] = Value("{{50,0},{10,20}}");
    EXPECT_EQ(loadOne(2, turned), nullptr);
    // No release happens between the three loads, so a frame stored by one of them under another
    // name would be counted here.
    EXPECT_EQ(tex_.frameCount(), 0u);
}

// 905: one handed-in load completed per frame, with the count still outstanding.
class CompletionQueue : public SheetLoading {
public:
    // Copies the values out during the call, because the node goes back to the pool once its load
    // is completed. The cast relies on message 905 carrying an st_LoaderNodeDone.
    void onDone(TEvent* event) {
        auto* done = static_cast<fightNS::st_LoaderNodeDone*>(event->data);
        outstanding.push_back(done->outstanding);
        textures.push_back(done->node->m_texture);
    }

protected:
    std::vector<int> outstanding;
    std::vector<cocos2d::Texture2D*> textures;
};

// Two nodes are queued: the first update posts 1 left, the second posts 0, and the third finds
// nothing and must post nothing.
TEST_F(CompletionQueue, DrainsOneNodePerFrameAndPostsWhatIsLeft) {
    TEventHandle<CompletionQueue> h(this, &CompletionQueue::onDone);
    TMessage::getInstance()->listenMsg(905, h);
    fightNS::LoaderNodeManager* queue = tex_.getLoaderNodeManager();
    int completed = 0;
    for (const char* key : {"sheet_test_texture", "sheet_test_texture"}) {
        fightNS::LoaderNode* node = fightNS::loaderNodePool()->getObject();
        node->m_path = key;
        // The callback holds a reference to a local, so both nodes have to complete before the
        // test returns.
        node->m_onLoaded = [&completed](fightNS::LoaderNode*) { ++completed; };
        queue->addDoneNode(node);
    }
    EXPECT_EQ(queue->getOutstanding(), 2);
    for (int i = 0; i < 3; ++i) EnterFrameManager::getInstance()->update(1.0f / 60);
    // The handler points at this fixture, so it is removed before the fixture goes away.
    TMessage::getInstance()->removeMsg(905, h);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(outstanding, (std::vector<int>{1, 0}));
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures[0], texture_);  // the cached texture of its path
    EXPECT_TRUE(queue->isQuitSignalled());
    EXPECT_EQ(fightNS::loaderNodePool()->getUsedCount(), 0);
}

TEST_F(CompletionQueue, ResetGivesBackQueuedNodes) {
    fightNS::LoaderNodeManager* queue = tex_.getLoaderNodeManager();
    // The node has no path and no callback; it is there to be given back by relaseTexs without
    // being completed.
    queue->addDoneNode(fightNS::loaderNodePool()->getObject());
    tex_.relaseTexs();
    EXPECT_EQ(queue->getOutstanding(), 0);
    EXPECT_EQ(fightNS::loaderNodePool()->getUsedCount(), 0);
    TEventHandle<CompletionQueue> h(this, &CompletionQueue::onDone);
    // Listening starts after the reset, so a message caught here could come only from a node that
    // survived it.
    TMessage::getInstance()->listenMsg(905, h);
    EnterFrameManager::getInstance()->update(1.0f / 60);
    TMessage::getInstance()->removeMsg(905, h);
    EXPECT_TRUE(outstanding.empty());
}

}  // namespace
