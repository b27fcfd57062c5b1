/*
 * Unpacks small zip packs named res.jpg into the update folder of a scratch directory, once
 * directly and once through the unpacking screen. The direct tests collect the progress values:
 * percentages while it works, a closing 100, or -2 on failure. The screen tests let a thread do
 * the work and run frames, in which the screen polls DecompressManager::precent and then either
 * sends message 16 or shows an error box. Files, search paths, saved flags and the director are
 * process-wide, so the fixture swaps them in SetUp and puts them back in TearDown.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Classes/modules/ModuleTestFiles.h"
#include "TableFileWriter.h"
#include "ZipWriter.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FrameCapture.h"
#include "engine/GLContext.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/PoolManager.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/login/DecompressManager.h"
#include "modules/login/DecompressMediator.h"
#include "modules/login/LoginMediatorManager.h"
#include "platform/engine/TempDir.h"
#include "support/FileSizeLimit.h"
#include "shell/UIAlertView.h"

using fightNS::DecompressManager;
using fightNS::DecompressMediator;
using zip_writer::Entry;

namespace {

// A scratch folder standing for the bundle and the writable path, with the sample data set
// behind it for the layout.
class Unpacking : public ::testing::Test {
protected:
    void SetUp() override {
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
        cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
        savedPaths_ = files->getSearchPaths();
        savedWritable_ = files->getWritablePath();
        files->setWritablePath(dir_.path());
        // The order decides which file wins: an unpacked one under update comes before the scratch
        // folder, and the sample data is used only for what neither of them has.
        files->setSearchPaths({dir_.path() + "/update/", dir_.path() + "/",
                               std::string(std::getenv("GAME_BINARY_DIR")) + "/sample_data/"});
        // Dropped after the writable path has changed, so the next getInstance starts afresh and
        // not with flags of an earlier test.
        cocos2d::UserDefault::destroyInstance();
        UIAlertView::clearShown();
        TMessage::getInstance()->listenMsg(16, done_);
    }
    void TearDown() override {
        // The screen goes first, while the director and the pool it was built with still exist. It
        // is null in tests that never open the screen.
        if (mediator_ != nullptr) mediator_->dispose();
        TMessage::getInstance()->removeMsg(16, done_);
        // Dropped once more, so that isResUnZip as set by a test is not seen by the next user of
        // the settings.
        cocos2d::UserDefault::destroyInstance();
        cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
        files->setSearchPaths(savedPaths_);
        files->setWritablePath(savedWritable_);
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
    }

    // Ends in a slash, so file names can be appended directly; createDirectory gets it with the
    // slash cut off.
    std::string target() const { return dir_.path() + "/update/"; }
    void writePack(const std::vector<Entry>& entries) {
        std::string error;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(zip_writer::writeZip(dir_.path() + "/res.jpg", entries, error)) << error;
    }
    std::vector<int> unpack() {
        std::vector<int> seen;
        // Runs on the calling thread and is finished when it returns, so the callback may hold
        // seen by reference.
        DecompressManager::decompressNow(cocos2d::FileUtils::getInstance()->fullPathForFilename("res.jpg"), target(),
                                         [&](int p) { seen.push_back(p); });
        return seen;
    }

    void openScreen() {
        scene_ = cocos2d::Scene::create();
        cocos2d::Director::getInstance()->runWithScene(scene_);
        // One loop step makes the scene the running one before the screen is attached to it.
        cocos2d::Director::getInstance()->mainLoop(0);
        mediator_ = dynamic_cast<DecompressMediator*>(fightNS::LoginMediatorManager::getInstance()->createMediator(14));
        ASSERT_NE(mediator_, nullptr);
        mediator_->registerTarget(scene_);
        ASSERT_NE(mediator_->getLayer(), nullptr);
    }
    // The screen over a missing pack, once the thread has failed and the polling has seen it
    // and stopped, so that only the test moves the bar.
    void openQuietScreen() {
        openScreen();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The wait is limited to ten seconds, so a thread that never reports -2 leads to a failed
        // check and not to a hanging run.
        while (DecompressManager::precent != -2 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame();
    }
    // Frames until the unpacking thread has ended and one more frame has looked at it.
    void runUntilSettled() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            // Read before the frame: when it is already 100 or -2, the frame that follows has
            // polled the final value. Read after the frame, the loop could end on a value the
            // screen has not seen.
            const int p = DecompressManager::precent;
            frame();
            if (p == 100 || p == -2) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        frame();
    }
    void frame(float dt = 1.0f / 60.0f) {
        // The two updates are separate, and mainLoop alone would not serve the listeners of the
        // EnterFrameManager.
        EnterFrameManager::getInstance()->update(dt);
        cocos2d::Director::getInstance()->mainLoop(dt);
    }

    struct Done {
        int count = 0;
        void on(TEvent*) { ++count; }
    };

    TempDir dir_;
    std::vector<std::string> savedPaths_;
    std::string savedWritable_;
    cocos2d::Scene* scene_ = nullptr;
    DecompressMediator* mediator_ = nullptr;
    Done doneCount_;
    TEventHandle<Done> done_{&doneCount_, &Done::on};
};

}  // namespace

TEST_F(Unpacking, FourFilesReportAQuarterEachAndLandUnderUpdate) {
    writePack({{"a.txt", "A"}, {"b.txt", "B"}, {"c.txt", "C"}, {"d.txt", std::string(5000, 'd')}});
    // Each of the four entries adds 100 / 4 = 25, and the end of the pack reports 100 once more.
    EXPECT_EQ(unpack(), (std::vector<int>{25, 50, 75, 100, 100}));
    EXPECT_EQ(readAll(target() + "a.txt"), "A");
    EXPECT_EQ(readAll(target() + "d.txt"), std::string(5000, 'd'));
    // Entries are written under a .part name first, and none may be left after success.
    EXPECT_FALSE(exists(target() + "d.txt.part"));
}

TEST_F(Unpacking, AFolderEntryThenAFileInsideExtractsBoth) {
    writePack({{"ui/", ""}, {"ui/b.txt", "B"}});
    // The folder counts as an entry but reports nothing. The file is the second of two, giving
    // 100, and the closing 100 follows.
    EXPECT_EQ(unpack(), (std::vector<int>{100, 100}));
    EXPECT_EQ(readAll(target() + "ui/b.txt"), "B");
}

TEST_F(Unpacking, FailuresReportMinusTwoWithTheirLogLine) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;  // empty with `raw`: the pack holds `raw`
        std::string raw;
        std::vector<int> seen;
        const char* logged;
    };
    const Case cases[] = {
        {"fileWithoutItsFolderEntry", {{"sub/a.txt", "A"}}, "", {-2}, "can not create decompress destination file"},
        {"notAZip", {}, "PK\x03\x04 garbage", {-2}, "can not open downloaded zip file"},
        {"parentSegment", {{"ok.txt", "O"}, {"../evil.txt", "E"}}, "", {50, -2}, "entry refused"},
        {"absolute", {{"/tmp/evil_abs.txt", "E"}}, "", {-2}, "entry refused"},
        {"backslash", {{"a\\..\\evil.txt", "E"}}, "", {-2}, "entry refused"},
    };
    for (const Case& c : cases) {
        // An empty entry list means that the raw bytes are the pack.
        if (c.entries.empty()) {
            std::ofstream(dir_.path() + "/res.jpg", std::ios::binary) << c.raw;
        } else {
            writePack(c.entries);
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(unpack(), c.seen) << c.name;
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.logged), std::string::npos) << c.name;
    }
    EXPECT_EQ(readAll(target() + "ok.txt"), "O");  // written before the refusal, kept
    // This is where "../evil.txt" would land when joined to the update folder.
    EXPECT_FALSE(exists(dir_.path() + "/evil.txt"));
    EXPECT_FALSE(exists("/tmp/evil_abs.txt"));
}

TEST_F(Unpacking, AMissingPackFailsAndAnEmptyOneIsDoneAtOnce) {
    // No res.jpg has been written yet, so the only report is the failure.
    EXPECT_EQ(unpack(), (std::vector<int>{-2}));
    writePack({});
    // Without entries there are no steps, which leaves just the closing 100.
    EXPECT_EQ(unpack(), (std::vector<int>{100}));
}

TEST_F(Unpacking, ADamagedEntryKeepsTheGoodFileItWouldHaveReplaced) {
    ASSERT_TRUE(cocos2d::FileUtils::getInstance()->createDirectory(target().substr(0, target().size() - 1)));
    std::ofstream(target() + "a.txt") << "good";
    const std::string data(4000, 'x');
    std::string bytes = zip_writer::zipBytes({{"a.txt", data}});
    // A local zip header has 30 bytes and the name a.txt 5, so index 39 is the fifth byte of the
    // compressed data. The XOR with a nonzero value is certain to change it.
    bytes[30 + 5 + 4] = static_cast<char>(bytes[30 + 5 + 4] ^ 0x5A);  // inside the compressed data
    std::ofstream(dir_.path() + "/res.jpg", std::ios::binary) << bytes;
    testing::internal::CaptureStderr();
    EXPECT_EQ(unpack(), (std::vector<int>{-2}));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("can not read zip file a.txt"), std::string::npos);
    // The old file survives because the new content goes to a .part file, which takes the real
    // name only when it is complete.
    EXPECT_EQ(readAll(target() + "a.txt"), "good");
    EXPECT_FALSE(exists(target() + "a.txt.part"));
}

TEST_F(Unpacking, AnEntryTheDiskCannotHoldFailsAndKeepsTheGoodFile) {
    ASSERT_TRUE(cocos2d::FileUtils::getInstance()->createDirectory(target().substr(0, target().size() - 1)));
    std::ofstream(target() + "a.txt") << "good";
    // Written before the limit starts, so only the unpacking runs into it.
    writePack({{"a.txt", std::string(4000, 'x')}});
    std::vector<int> seen;
    {
        // The limit of 100 bytes is far below the 4000 of the entry. The block ends it before the
        // checks run.
        FileSizeLimit disk(100);
        ASSERT_TRUE(disk.ok());
        seen = unpack();
    }
    EXPECT_EQ(seen, (std::vector<int>{-2}));
    EXPECT_EQ(readAll(target() + "a.txt"), "good");
    EXPECT_FALSE(exists(target() + "a.txt.part"));
}

// Unlike the usual basename this gives the folder part. A backslash counts as a slash, and a path
// without either comes back whole.
TEST(UnpackingPaths, BasenameIsThePathUpToItsLastSlash) {
    EXPECT_EQ(DecompressManager::basename("update/ui/a.png"), "update/ui");
    EXPECT_EQ(DecompressManager::basename("a\\b\\c"), "a\\b");
    EXPECT_EQ(DecompressManager::basename("plain"), "plain");
}

TEST_F(Unpacking, TheScreenEndsWithSixteenAndTheFlagSet) {
    writePack({{"a.txt", "A"}, {"b.txt", "B"}, {"c.txt", "C"}, {"d.txt", "D"}});
    openScreen();
    GUILayer* layer = mediator_->getLayer();
    EXPECT_FALSE(layer->getRegisterNodeByName("ver_num")->isVisible());
    EXPECT_FALSE(layer->getRegisterNodeByName("ver_num1")->isVisible());
    EXPECT_FALSE(layer->getRegisterNodeByName("loading")->isVisible());
    ASSERT_NE(mediator_->getBar(), nullptr);
    // The bar is put beside the hidden "loading" node, under the same parent.
    EXPECT_EQ(mediator_->getBar()->getParent(), layer->getRegisterNodeByName("loading")->getParent());
    EXPECT_TRUE(mediator_->isVisiable());
    runUntilSettled();
    EXPECT_EQ(doneCount_.count, 1);
    EXPECT_TRUE(cocos2d::UserDefault::getInstance()->getBoolForKey("isResUnZip", false));
    EXPECT_FALSE(mediator_->isVisiable());
    EXPECT_EQ(readAll(target() + "d.txt"), "D");
    frame();
    EXPECT_EQ(doneCount_.count, 1);  // polling has stopped
}

TEST_F(Unpacking, AFailedUnpackShowsTheErrorBoxAndKeepsTheScreen) {
    // The record has the id at offset 0 and a text field of 150 bytes at offset 4.
    table_writer::RecordBytes row(sizeof(tagChinese));
    row.i32(0, 395).text(4, 150, "资源解压失败");
    const std::string table = dir_.path() + "/Chinese.bin";
    ASSERT_TRUE(table_writer::writeTableFile(table, table_writer::simpleTable(sizeof(tagChinese), {row})));
    ASSERT_EQ(fightNS::GameConfigData::getInstance()->m_Chinese.loadData(table.c_str()), 0);
    // Set beforehand to show that a failure clears it. The later read uses true as its default, so
    // it passes only if false was really stored.
    cocos2d::UserDefault::getInstance()->setBoolForKey("isResUnZip", true);
    // Fails because the pack has no entry for the folder "sub/".
    writePack({{"sub/a.txt", "A"}});
    openScreen();
    runUntilSettled();
    // If the polling went on after the failure, this extra frame would bring up a second box.
    frame();
    ASSERT_EQ(UIAlertView::shown().size(), 1u);  // once: polling paused
    EXPECT_EQ(UIAlertView::shown()[0].title, "Error");
    EXPECT_EQ(UIAlertView::shown()[0].message, "资源解压失败");
    EXPECT_FALSE(cocos2d::UserDefault::getInstance()->getBoolForKey("isResUnZip", true));
    EXPECT_TRUE(mediator_->isVisiable());
    EXPECT_EQ(doneCount_.count, 0);
}

TEST_F(Unpacking, ANewValueWaitsForThePreviousMoveToEnd) {
    openQuietScreen();
    mediator_->setProgress(30);
    frame(0.1f);
    // The move to 30 is still under way after 0.1 s. The label takes the 80 at once, but the bar
    // does not.
    mediator_->setProgress(80);
    EXPECT_EQ(mediator_->getPercentage()->getString(), "80%");
    for (int i = 0; i < 4; ++i) frame(0.1f);
    // After 0.5 s in all the bar has reached 30 and stays there: the 80 was not kept for later and
    // has to be set again.
    EXPECT_FLOAT_EQ(mediator_->getBar()->getPercentage(), 30);
    mediator_->setProgress(80);
    for (int i = 0; i < 4; ++i) frame(0.1f);
    EXPECT_FLOAT_EQ(mediator_->getBar()->getPercentage(), 80);
}

TEST_F(Unpacking, TheBarIsDrawnHalfFullAtFiftyPercent) {
    // Drawing may be skipped only when the environment says so; otherwise a missing GL context is
    // a failure.
    if (!cocos2d::GLContext::getInstance()->isAvailable()) {
        if (std::getenv("GAME_NO_DRAWING")) GTEST_SKIP() << "drawing switched off";
        FAIL() << "no offscreen GL context";
    }
    cocos2d::GLView* view = cocos2d::GLView::createWithRect("unpack", cocos2d::Rect(0, 0, 960, 640));
    // The view is in place before the screen opens, so the frames below have something to draw
    // into.
    cocos2d::Director::getInstance()->setOpenGLView(view);
    cocos2d::Director::getInstance()->setClearColor(cocos2d::Color4F(0, 0, 0, 1));
    openQuietScreen();
    mediator_->setProgress(50);
    // 30 frames at 1/60 s make half a second, enough for the bar to finish its move to 50.
    for (int i = 0; i < 30; ++i) frame();
    cocos2d::Image* picture = cocos2d::FrameCapture::captureFrame();
    ASSERT_NE(picture, nullptr);
    picture->saveToFile(std::string(std::getenv("GAME_BINARY_DIR")) + "/unpack_screen_50.png");
    // The bar spans x 280 to 680 and y 100 to 120 (from the bottom); half of it is orange.
    auto at = [&](int x, int y) { return picture->pixelAt(x, picture->getHeight() - 1 - y); };
    const unsigned char* filled = at(380, 110);
    const unsigned char* empty = at(580, 110);
    ASSERT_NE(filled, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_NEAR(filled[0], 255, 2);
    EXPECT_NEAR(filled[1], 128, 2);
    EXPECT_NEAR(filled[2], 0, 2);
    EXPECT_NEAR(empty[0], 0, 2);
    EXPECT_NEAR(empty[1], 0, 2);
    // The middle of the bar is 280 + 400 / 2 = 480; the two last samples lie 10 pixels to either
    // side of it.
    EXPECT_NEAR(at(470, 110)[0], 255, 2);
    EXPECT_NEAR(at(490, 110)[0], 0, 2);  // the picture is the pool's: the director's end frees it
}
