// Files of the sample data damaged on the device (a copy cut short, in a folder searched ahead
// of the sample data): each kind is refused with a line naming the file, its feature fails
// safe, and a sound file of the same kind still reads afterwards; asked for again, a damaged
// file is neither read nor named again, and it is counted once among the refused data files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AnimationGroup.h"
#include "EntityDataCache.h"
#include "ProtoBufDataCache.h"
#include "engine/BMFontConfiguration.h"
#include "engine/DataFiles.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/PoolManager.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "inc/FModManager.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "support/ProcessTempDir.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

const std::string& sampleDir() {
    static const std::string dir = std::string(gameTestBinaryDir()) + "/sample_data/";
    return dir;
}

// What a kind's reader gives for `file`: whether the feature stood on it.
using Reader = std::function<bool(const std::string& file)>;

struct DamageCase {
    const char* kind;
    std::string damaged;  // the sample file cut short
    std::string sound;    // another file of the kind, left whole
    Reader read;
};

bool layoutReads(const std::string& file) {
    auto* layer = new GUILayer();
    layer->loadCCBI(file.c_str(), "GUILayer", nullptr, cocos2d::Size(960, 640));
    const bool read = layer->isVisible() && layer->getChildrenCount() > 0;
    layer->release();
    return read;
}

bool roleReads(const std::string& file) {
    fightNS::EntityDataCache cache;
    return cache.GetRoleAnimation(file, false, true) != nullptr;
}

bool treesRead(const std::string& file) {
    fightNS::ProtoBufDataCache cache;
    return (file.rfind("MONSTER_AI/", 0) == 0 ? cache.getMonsterAIData() : cache.getMapAIData()) != nullptr;
}

bool sheetReads(const std::string& file) {
    cocos2d::SpriteFrameCache::destroyInstance();
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file);
    return cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameCount() > 0;
}

// A store of its own, so the program's store keeps what the other tests gave it.
bool tablesRead(const std::string& file) {
    auto store = std::make_unique<fightNS::GameConfigData>();
    store->loadData();
    return file == "excelData/UISet.bin" ? store->m_UISet.getCount() > 0 : store->m_MapSet.getCount() > 0;
}

bool actionSetReads(const std::string& file) {
    fightNS::EntityDataCache cache;
    return cache.GetEffectAnimation(file) != nullptr;
}

bool mapReads(const std::string& file) {
    fightNS::ProtoBufDataCache cache;
    return cache.getMapSetProtoBufData(file.c_str()) != nullptr;
}

// "sound/<name>.fev" with its sample bank "sound/<name>.fsb".
bool soundBankReads(const std::string& file) {
    const std::string fev = file.substr(std::string(FModManager::kSoundFolder).size());
    FModManager::getInstance()->loadEventData(fev, fev.substr(0, fev.size() - 4) + ".fsb");
    return FModManager::getInstance()->checkEventData(fev);
}

bool bitmapFontReads(const std::string& file) { return cocos2d::BMFontConfiguration::get(file) != nullptr; }

// A folder per test: a file refused once stays refused for the program's run.
int nextOverlay() {
    static int made = 0;
    return ++made;
}

template <class Case>
class SampleOverlay : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        overlay_ = processTempDir() + "damaged-" + this->GetParam().kind + "-" + std::to_string(nextOverlay()) + "/";
        fs::create_directories(overlay_);
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
        cocos2d::Director::getInstance()->runWithScene(cocos2d::Scene::create());
        auto* files = cocos2d::FileUtils::getInstance();
        saved_ = files->getSearchPaths();
        files->setSearchPaths({overlay_, sampleDir()});
    }
    void TearDown() override {
        fs::remove_all(overlay_);
        cocos2d::FileUtils::getInstance()->setSearchPaths(saved_);
        cocos2d::SpriteFrameCache::destroyInstance();
        cocos2d::Director::destroyInstance();
        cocos2d::PoolManager::destroyInstance();
    }
    // The sample file cut to its first `keep` bytes (half its length when 0), ahead of the
    // whole one.
    void damage(const std::string& relative, size_t keep = 0) {
        const std::string bytes = sampleBytes(relative);
        ASSERT_GT(bytes.size(), 8u) << relative;
        fs::create_directories(fs::path(overlay_ + relative).parent_path());
        std::ofstream(overlay_ + relative, std::ios::binary) << bytes.substr(0, keep == 0 ? bytes.size() / 2 : keep);
    }
    // The damaged copy made whole again.
    void mend(const std::string& relative) {
        std::ofstream(overlay_ + relative, std::ios::binary | std::ios::trunc) << sampleBytes(relative);
    }
    static std::string sampleBytes(const std::string& relative) {
        std::ifstream in(sampleDir() + relative, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::string overlay_;
    std::vector<std::string> saved_;
};

class DamagedSampleData : public SampleOverlay<DamageCase> {};

TEST_P(DamagedSampleData, IsRefusedWithALineNamingItAndTheRestReads) {
    const DamageCase& c = GetParam();
    ASSERT_TRUE(c.read(c.damaged)) << "the whole sample file must read first";
    damage(c.damaged);
    ::testing::internal::CaptureStderr();
    const bool read = c.read(c.damaged);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(read);
    EXPECT_NE(log.find(c.damaged), std::string::npos) << log;
    EXPECT_TRUE(c.read(c.sound));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedSampleData,
    ::testing::Values(DamageCase{"layout", "ui/PromptInterface/GUILayer6.ccbi", "ui/PromptInterface/GUILayer8.ccbi",
                                 layoutReads},
                      DamageCase{"roleFile", "role/monster1.mobile", "role/npc1.mobile", roleReads},
                      DamageCase{"behaviourTree", "MONSTER_AI/MONSTER_AI.airBehaviorD", "MAP_AI/MAP_AI.airBehaviorD", treesRead},
                      DamageCase{"spriteSheet", "ui/allplist/Guide.plist", "ui/allplist/8001.plist", sheetReads},
                      DamageCase{"tableRows", "excelData/UISet.bin", "excelData/MapSet.bin", tablesRead}),
    [](const auto& info) { return std::string(info.param.kind); });

struct RepeatCase {
    const char* kind;
    std::string damaged;
    size_t keep;  // bytes left of the sample file; 0 for half
    Reader read;
};

class DamagedSampleDataAskedAgain : public SampleOverlay<RepeatCase> {};

int linesNaming(const std::string& log, const std::string& name) {
    std::istringstream in(log);
    int count = 0;
    for (std::string line; std::getline(in, line);) count += line.find(name) != std::string::npos ? 1 : 0;
    return count;
}

// Scenes ask for their files each time they load (a fresh cache each time): a damaged file is
// read and named at the first and counted once; mended meanwhile, it still does not read.
TEST_P(DamagedSampleDataAskedAgain, IsReadNamedAndCountedOnce) {
    const RepeatCase& c = GetParam();
    damage(c.damaged, c.keep);
    const int faultsBefore = cocos2d::dataFaultCount();
    ::testing::internal::CaptureStderr();
    for (int scene = 0; scene < 5; ++scene) EXPECT_FALSE(c.read(c.damaged)) << "scene " << scene;
    mend(c.damaged);
    EXPECT_FALSE(c.read(c.damaged)) << "read again once mended";
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesNaming(log, c.damaged), 1) << log;
    EXPECT_EQ(cocos2d::dataFaultCount(), faultsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedSampleDataAskedAgain,
    ::testing::Values(RepeatCase{"roleFile", "role/monster1.mobile", 0, roleReads},
                      RepeatCase{"actionSet", "role/levelup.anm", 0, actionSetReads},
                      RepeatCase{"map", "map/stage1/mobileData.md", 0, mapReads},
                      RepeatCase{"behaviourTree", "MONSTER_AI/MONSTER_AI.airBehaviorD", 0, treesRead},
                      RepeatCase{"soundBank", "sound/zhandouMusic.fev", 0, soundBankReads},
                      // Its first line only: half the file still holds the line height and the page.
                      RepeatCase{"bitmapFont", "ui/TheBattleOfSettlement/dragon.fnt", 20, bitmapFontReads}),
    [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
