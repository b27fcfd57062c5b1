// The sample data set holds what the local game server's default world and the run's screens
// read: the quests' texts and rewards, text rows of their own for the capacity caption and the
// red packet, the level gifts of every hour, the installed version, the henchmen's head icons
// and rows and sheets for the stones the default player holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "BattleWorld.h"
#include "CityWorld.h"
#include "HoldingsWorld.h"
#include "ResultWorld.h"
#include "SettlementWorld.h"
#include "SocialWorld.h"
#include "engine/FileUtils.h"
#include "inc/GameConfigData.h"
#include "inc/ResMultiMapTempete.h"
#include "inc/tables/HenchmanExRecords.h"
#include "inc/tables/HenchmanRecords.h"
#include "support/TableRows.h"
#include "support/TestPaths.h"

namespace {

std::string field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

class SampleWorldRows : public ::testing::Test {
protected:
    void SetUp() override {
        auto* files = cocos2d::FileUtils::getInstance();
        saved_ = files->getSearchPaths();
        files->setSearchPaths({std::string(gameTestBinaryDir()) + "/sample_data/"});
    }
    void TearDown() override { cocos2d::FileUtils::getInstance()->setSearchPaths(saved_); }

    static const tagChinese* text(const std::vector<tagChinese>& rows, int id) {
        for (const tagChinese& r : rows)
            if (r.id == id) return &r;
        return nullptr;
    }

    std::vector<std::string> saved_;
};

// A quest taken from a character is talked about and pays: a description, experience, gold and
// a reward row whose items the item table knows.
TEST_F(SampleWorldRows, EveryQuestTakenFromACharacterSaysWhatItAsksAndWhatItGives) {
    const std::vector<tagQuestSet> quests = sampleRows<tagQuestSet>("QuestSet");
    const std::vector<tagCommonRewardSet> rewards = sampleRows<tagCommonRewardSet>("CommonRewardSet");
    const std::vector<tagItemAttrSet> items = sampleRows<tagItemAttrSet>("ItemAttrSet");
    int taken = 0;
    for (const tagQuestSet& q : quests) {
        if (q.acceptNpc == 0) continue;
        ++taken;
        SCOPED_TRACE(q.id);
        EXPECT_FALSE(field(q.desc, sizeof(q.desc)).empty());
        EXPECT_GT(q.param1860, 0) << "experience";
        EXPECT_GT(q.coins[0], 0) << "gold";
        const tagCommonRewardSet* reward = nullptr;
        for (const tagCommonRewardSet& r : rewards)
            if (r.id == q.rewardId) reward = &r;
        ASSERT_NE(reward, nullptr) << "reward row " << q.rewardId;
        ASSERT_GE(reward->count, 1);
        for (int i = 0; i < reward->count && i < 40; ++i) {
            bool known = false;
            for (const tagItemAttrSet& it : items) known = known || it.id == reward->entries[i].itemId;
            EXPECT_TRUE(known) << "item " << reward->entries[i].itemId;
            EXPECT_GT(reward->entries[i].amount, 0);
        }
    }
    EXPECT_GE(taken, 1) << "the healer's quest";
}

// The equipment tips' capacity caption (text 1) is no message, and the red packet the local
// server sends names a row of its own that speaks of a red packet.
TEST_F(SampleWorldRows, TheCapacityCaptionAndTheRedPacketHaveTextRowsOfTheirOwn) {
    const std::vector<tagChinese> texts = sampleRows<tagChinese>("Chinese");
    const tagChinese* caption = text(texts, 1);
    ASSERT_NE(caption, nullptr);
    const std::string shown = field(caption->text, sizeof(caption->text));
    EXPECT_EQ(shown.find('%'), std::string::npos) << shown;
    EXPECT_EQ(shown.find("红包"), std::string::npos) << shown;
    const uint32_t packet = SocialWorld().redGift.msgId;
    EXPECT_NE(packet, 1u);
    const tagChinese* message = text(texts, static_cast<int>(packet));
    ASSERT_NE(message, nullptr) << packet;
    EXPECT_NE(field(message->text, sizeof(message->text)).find("红包"), std::string::npos);
}

// Text 515 words a multiplier for the god of wealth's wheel ("1.5") and the pet boss's modes
// ("x5") alike, and text 724 gives a storage row's time left in hours and minutes, without the
// raw total of seconds its third value carries.
TEST_F(SampleWorldRows, TheMultiplierAndTheTimeLeftAreWordedForEveryScreenThatShowsThem) {
    const std::vector<tagChinese> texts = sampleRows<tagChinese>("Chinese");
    const tagChinese* multiplier = text(texts, 515);
    ASSERT_NE(multiplier, nullptr);
    EXPECT_EQ(field(multiplier->text, sizeof(multiplier->text)), "倍率%s");
    const tagChinese* left = text(texts, 724);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(field(left->text, sizeof(left->text)), "剩余%d小时%d分");
}

// The workshop's success banner words its strengthening (text 67) and the treasure hunt's again
// price its free draw at a full lucky value (text 80): without the rows both show bare.
TEST_F(SampleWorldRows, TheStrengthenBannerAndTheFreeDrawAreWorded) {
    const std::vector<tagChinese> texts = sampleRows<tagChinese>("Chinese");
    const tagChinese* banner = text(texts, 67);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(field(banner->text, sizeof(banner->text)), "强化成功");
    const tagChinese* free = text(texts, 80);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(field(free->text, sizeof(free->text)), "免费");
}

// The quest dialog shows who speaks by the character's half-length picture: every character
// names one the sample holds.
TEST_F(SampleWorldRows, EveryCharacterHasAPortraitThatExists) {
    const std::vector<tagNPCSet> characters = sampleRows<tagNPCSet>("NPCSet");
    ASSERT_FALSE(characters.empty());
    for (const tagNPCSet& c : characters) {
        SCOPED_TRACE(c.id);
        const std::string portrait = field(c.portrait, sizeof(c.portrait));
        ASSERT_FALSE(portrait.empty());
        EXPECT_TRUE(cocos2d::FileUtils::getInstance()->isFileExist("ui/BanShen/" + portrait)) << portrait;
    }
}

// The quest dialog has no label for who speaks: a character's line (its offer and its hand-in
// line) begins with the character's name, as its NPCSet row holds it.
TEST_F(SampleWorldRows, EveryCharactersLineInAQuestDialogNamesItsSpeaker) {
    const std::vector<tagNPCSet> characters = sampleRows<tagNPCSet>("NPCSet");
    auto nameOf = [&characters](int id) {
        for (const tagNPCSet& c : characters)
            if (c.id == id) return field(c.name, sizeof(c.name));
        return std::string();
    };
    int lines = 0;
    for (const tagQuestSet& q : sampleRows<tagQuestSet>("QuestSet")) {
        const std::pair<int, std::string> said[] = {{q.acceptNpc, field(q.acceptText1, sizeof(q.acceptText1))},
                                                    {q.finishNpc, field(q.finishText2, sizeof(q.finishText2))}};
        for (const auto& [who, line] : said) {
            if (line.empty()) continue;
            ++lines;
            SCOPED_TRACE(std::to_string(q.id) + ": " + line);
            const std::string name = nameOf(who);
            ASSERT_FALSE(name.empty()) << "character " << who;
            EXPECT_EQ(line.rfind(name + "：", 0), 0u);
        }
    }
    EXPECT_GT(lines, 0);
}

// The older henchman screens read the older tables, the newer screens the newer ones: for every
// sample henchman both give one life and attack at each level and star, one level cap per star
// and one experience from a level's start to the next.
TEST_F(SampleWorldRows, BothGenerationsOfHenchmanTablesGiveOneHenchmanTheSameFigures) {
    auto loaded = [](auto& holder, const char* table) {
        EXPECT_EQ(holder.loadData((std::string("excelData/") + table + ".bin").c_str()), 0) << table;
    };
    ResMapTempete<tagMaChaiSet> henchmen;
    ResMapTempete<tagMaChaiLevelUpProperSet> levelUp;
    ResMapTempete<tagMaChaiStarUpProperSet> starUp;
    ResMultiMapTempete<tagMaChaiStarUpRequireSet> starCaps;
    ResMapTempete<tagMaChaiExpSet> exp;
    ResMapTempete<tagMachaiStarUpExSet> newStars;
    ResMapTempete<tagMachaiExpExSet> newExp;
    ResMapTempete<tagFormulaConstantSet> formulas;
    loaded(henchmen, "MaChaiSet");
    loaded(levelUp, "MaChaiLevelUpProperSet");
    loaded(starUp, "MaChaiStarUpProperSet");
    loaded(starCaps, "MaChaiStarUpRequireSet");
    loaded(exp, "MaChaiExpSet");
    loaded(newStars, "MachaiStarUpExSet");
    loaded(newExp, "MachaiExpExSet");
    loaded(formulas, "FormulaConstant");
    const ResMapTempete<tagMaChaiTrainUpProperSet> noTraining;
    const ResMultiMapTempete<tagMaChaiTrainRequireSet> noTrainingRows;
    const ResMapTempete<tagMaChaiEquipSet> noEquipment;
    const ResMapTempete<tagMaChaiSkillSet> noSkills;
    const ResMapTempete<tagMaChaiBuffSet> noBuffs;
    const fightNS::MaChaiTables older{henchmen, levelUp, starUp, noTraining, noTrainingRows, noEquipment, noSkills, noBuffs};
    const tagFormulaConstantSet* weights = formulas.getDataById(6);
    ASSERT_NE(weights, nullptr) << "the older level weights";
    const std::array<float, 3> levelWeights = {weights->floatValue(2), weights->floatValue(3), weights->floatValue(4)};
    const std::vector<tagMachaiExSet> newer = sampleRows<tagMachaiExSet>("MachaiExSet");
    ASSERT_FALSE(newer.empty());
    for (const tagMachaiExSet& h : newer) {
        SCOPED_TRACE(h.id);
        ASSERT_NE(henchmen.getDataById(h.id), nullptr) << "no older row";
        for (const auto& [level, star] : {std::pair{1, 0}, {5, 1}, {6, 1}, {20, 1}, {12, 3}}) {
            SCOPED_TRACE(std::to_string(level) + " at star " + std::to_string(star));
            const tagMachaiStarUpExSet* factors = newStars.getDataById(star);
            ASSERT_NE(factors, nullptr);
            fightNS::MaChaiState state;
            state.id = h.id, state.level = level, state.star = star;
            const std::array<double, 3> old = fightNS::machaiMainAttrs(older, state, levelWeights);
            for (int k = 0; k < h.attrCount && k < 6; ++k) {
                const tagMachaiExAttr& a = h.attrs[k];
                const double value = a.base * factors->baseFactor + level * a.growth * factors->growthFactor;
                const int attr = static_cast<int>(a.type);
                ASSERT_TRUE(attr >= 1 && attr <= 3);
                EXPECT_DOUBLE_EQ(old[static_cast<size_t>(attr - 1)], value) << "attribute " << attr;
            }
            EXPECT_EQ(fightNS::machaiMaxLevelAtStar(starCaps, h.id, star), factors->maxLevel);
        }
        // The older table has columns for qualities 0 to 3 alone.
        for (int level = 1; level < 30 && h.quality <= 3; ++level) {
            const tagMachaiExpExSet* at = newExp.getDataById(level);
            const tagMachaiExpExSet* next = newExp.getDataById(level + 1);
            ASSERT_TRUE(at != nullptr && next != nullptr);
            EXPECT_EQ(fightNS::machaiExpToNext(exp, level, h.quality), next->totalExp[h.expClass] - at->totalExp[h.expClass])
                << "level " << level;
        }
    }
}

TEST_F(SampleWorldRows, EveryHourOfTheDayHasALevelGiftRow) {
    const std::vector<tagLevelGiftConfigSet> hours = sampleRows<tagLevelGiftConfigSet>("LevelGiftConfigSet");
    for (int hour = 1; hour <= 24; ++hour) {
        SCOPED_TRACE(hour);
        const tagLevelGiftConfigSet* row = nullptr;
        for (const tagLevelGiftConfigSet& r : hours)
            if (r.id == hour) row = &r;
        ASSERT_NE(row, nullptr);
        EXPECT_LE(row->countMin, row->countMax);
    }
}

TEST_F(SampleWorldRows, TheInstalledVersionIsNamed) {
    EXPECT_FALSE(cocos2d::FileUtils::getInstance()->getStringFromFile("version.manifest").empty());
}

// The henchman cards draw the head icon of the henchman's avatar from the monster sheet.
TEST_F(SampleWorldRows, EveryHenchmanHasAHeadIconInTheMonsterSheet) {
    const std::string sheet = cocos2d::FileUtils::getInstance()->getStringFromFile("ui/allplist/Monster.plist");
    ASSERT_FALSE(sheet.empty());
    const std::vector<tagAvatarResSet> avatars = sampleRows<tagAvatarResSet>("AvatarResSet");
    const std::vector<tagMachaiExSet> henchmen = sampleRows<tagMachaiExSet>("MachaiExSet");
    ASSERT_FALSE(henchmen.empty());
    for (const tagMachaiExSet& h : henchmen) {
        SCOPED_TRACE(h.id);
        const tagAvatarResSet* avatar = nullptr;
        for (const tagAvatarResSet& a : avatars)
            if (a.id == h.avatarId) avatar = &a;
        ASSERT_NE(avatar, nullptr);
        const std::string icon = field(avatar->icon, sizeof(avatar->icon));
        ASSERT_FALSE(icon.empty());
        EXPECT_NE(sheet.find("<key>" + icon + "</key>"), std::string::npos) << icon;
    }
}

// The default player's bag and worn stones have their rows at their levels and their sheets.
TEST_F(SampleWorldRows, TheDefaultPlayersStonesHaveRowsAndSheets) {
    const std::vector<tagMinggeSet> rows = sampleRows<tagMinggeSet>("MinggeSet");
    const HoldingsWorld world;
    constexpr uint32_t kJunk = 8001;
    for (uint32_t bag : {5u, 6u}) {
        ASSERT_TRUE(world.bags.count(bag)) << bag;
        for (const HoldingsWorld::Stone& s : world.bags.at(bag).stones) {
            if (s.id == kJunk) continue;
            SCOPED_TRACE(std::to_string(s.id) + "@" + std::to_string(s.level));
            bool found = false;
            for (const tagMinggeSet& r : rows) found = found || (r.id == static_cast<int32_t>(s.id) && r.level == static_cast<int32_t>(s.level));
            EXPECT_TRUE(found);
            EXPECT_TRUE(cocos2d::FileUtils::getInstance()->isFileExist("ui/allplist/" + std::to_string(s.id) + ".plist"));
        }
    }
}

// The stages the run enters (the solo stage and its two elite twins) recommend a capacity, so the
// stage detail's "推荐战力" reads a figure beside the player's own.
TEST_F(SampleWorldRows, TheRunsStagesRecommendACapacity) {
    const std::vector<tagMapSet> maps = sampleRows<tagMapSet>("MapSet");
    for (int id : {3002, 3202, 3203}) {
        const tagMapSet* row = nullptr;
        for (const tagMapSet& m : maps)
            if (m.id == id) row = &m;
        ASSERT_NE(row, nullptr) << id;
        EXPECT_GT(row->recommendPower, 0) << id;
    }
}

// The stage detail's "消耗体力" reads the stage row's cost, and the server's battle takes the
// same: every stage the run enters costs stamina, as much as the server takes for it.
TEST_F(SampleWorldRows, TheRunsStagesCostTheStaminaTheirBattleTakes) {
    const std::vector<tagMapSet> maps = sampleRows<tagMapSet>("MapSet");
    const BattleWorld battles;
    for (int id : {3002, 3202, 3203}) {
        SCOPED_TRACE(id);
        const tagMapSet* row = nullptr;
        for (const tagMapSet& m : maps)
            if (m.id == id) row = &m;
        ASSERT_NE(row, nullptr);
        EXPECT_GT(row->stamina, 0);
        ASSERT_TRUE(battles.stageStamina.count(static_cast<uint32_t>(id)));
        EXPECT_EQ(static_cast<uint32_t>(row->stamina), battles.stageStamina.at(static_cast<uint32_t>(id)));
    }
}

// The stamina labels show the role's stamina over its level's cap: the default role's stamina
// with one purchase on top stays under the cap of its level, and each level's cap rises by at
// least what the server's level-up adds to the stamina, so neither pushes it over.
TEST_F(SampleWorldRows, TheDefaultRolesStaminaStaysUnderItsLevelsCap) {
    const std::vector<tagExpSet> levels = sampleRows<tagExpSet>("ExpSet");
    auto capAt = [&levels](uint32_t level) {
        for (const tagExpSet& r : levels)
            if (r.id == static_cast<int32_t>(level)) return r.maxStamina;
        return -1;
    };
    int purchase = -1;
    for (const tagFormulaConstantSet& f : sampleRows<tagFormulaConstantSet>("FormulaConstant"))
        if (f.id == 9) purchase = static_cast<int>(f.floatValue(2));
    ASSERT_GT(purchase, 0) << "the stamina a purchase gives";
    const PlayerWorld role;
    const uint32_t level = role.attrs.at(41), stamina = role.attrs.at(39);
    EXPECT_LE(static_cast<int>(stamina) + purchase, capAt(level)) << "level " << level;
    const uint32_t gain = CityWorld().levelGain.power;
    for (uint32_t l = 1; l < 30; ++l) {
        SCOPED_TRACE(l);
        ASSERT_GE(capAt(l), 0);
        ASSERT_GE(capAt(l + 1), 0);
        EXPECT_GE(capAt(l + 1) - capAt(l), static_cast<int>(gain));
    }
}

// A fight's reward (a stage's, the pet dealer's, a sweep round's) raises the role one level at
// most from the default role's level on: each level there takes more experience than any of them
// gives, so the level follows the experience one window at a time.
TEST_F(SampleWorldRows, NoFightsRewardRaisesTheRoleTwoLevels) {
    const std::vector<tagExpSet> levels = sampleRows<tagExpSet>("ExpSet");
    auto startOf = [&levels](uint32_t level) {
        for (const tagExpSet& r : levels)
            if (r.id == static_cast<int32_t>(level)) return static_cast<int64_t>(r.exp);
        return int64_t{-1};
    };
    const uint32_t largest = std::max({ResultWorld().exp, SettlementWorld().petExp, BattleWorld().sweepExp});
    for (uint32_t l = PlayerWorld().attrs.at(41); l < 30; ++l) {
        SCOPED_TRACE(l);
        ASSERT_GE(startOf(l), 0);
        ASSERT_GE(startOf(l + 1), 0);
        EXPECT_GT(startOf(l + 1) - startOf(l), static_cast<int64_t>(largest));
    }
}

}  // namespace
