/*
 * Writes a whole set of sample game data under one root folder: record tables, config texts, sound
 * banks, screen layouts and flat-colour pictures. writeSampleData is the entry, a long && chain in
 * which the first failing step ends the run and the files already written stay. writeTables has to
 * come first, because it begins by writing every catalogue table empty, which would wipe tables
 * filled earlier. Many rows come from the sibling sample sources; a table fed by several of them
 * is gathered into one list here, since a table is one file written in one go. copyFiles comes
 * last and overwrites what has the same path.
 */
#include "SampleData.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "CcbiWriter.h"
#include "SampleBattleData.h"
#include "SampleBossData.h"
#include "SampleCapacityWeights.h"
#include "SampleCityData.h"
#include "SampleDebtData.h"
#include "SampleGuildData.h"
#include "SampleRankData.h"
#include "SampleHenchmanData.h"
#include "SampleOldHenchmanData.h"
#include "SampleDragonData.h"
#include "SampleFriendGifts.h"
#include "SampleLifeGridData.h"
#include "SamplePetData.h"
#include "SampleSocialData.h"
#include "SampleGemData.h"
#include "SampleKitData.h"
#include "SamplePromptData.h"
#include "SampleSettlementData.h"
#include "SampleSkillData.h"
#include "SampleRaidData.h"
#include "SampleRoleLevels.h"
#include "SampleTowerData.h"
#include "SampleStageData.h"
#include "SampleBehaviorData.h"
#include "SampleQuestData.h"
#include "SampleQuestRewards.h"
#include "SampleWidgetsData.h"
#include "SampleWingData.h"
#include "SampleActivityData.h"
#include "SampleShopData.h"
#include "SampleTeamCopyData.h"
#include "TableFileWriter.h"
#include "engine/Image.h"
#include "engine/PngCodec.h"
#include "inc/GameConfigData.h"
#include "sound/BankManifest.h"

namespace sample_data {
namespace {

namespace fs = std::filesystem;
using table_writer::RecordBytes;

// Target of the font link that copyFiles makes; on a machine without this file the link is left
// out and the run goes on.
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

// Replaces the file's content with `text`, byte for byte. The result of making the folders is not
// looked at: if the folder is missing, the open fails, the stream stays in its failed state and
// the check after the write reports it.
bool writeText(const fs::path& path, const std::string& text, std::string& error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// `name` serves twice, as the file's name and as the name handed to simpleTable. `unit` is the
// size of one record. `rows` may be empty, which is how writeTables creates tables without
// records.
bool writeTable(const fs::path& root, const std::string& name, size_t unit, const std::vector<RecordBytes>& rows,
                std::string& error) {
    const fs::path path = root / "excelData" / (name + ".bin");
    if (!table_writer::writeTableFile(path.string(), table_writer::simpleTable(static_cast<int32_t>(unit), rows, name))) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// Builds a record with an id in its first four bytes and one text in a field of `width` bytes at
// `offset`. Chinese rows keep their text at offset 4 and loading tips at offset 8; the bytes this
// helper does not set stay as RecordBytes made them.
RecordBytes text(size_t unit, int id, size_t offset, size_t width, const std::string& value) {
    RecordBytes r(unit);
    r.i32(0, id).text(offset, width, value);
    return r;
}

// The fields lie end to end: the id at 0, the event path in bytes 4 to 131 and the flag at 132.
// The flag is 1 for the city and battle tunes and 0 for the short effects.
RecordBytes music(int id, const std::string& event, int isMusic) {
    RecordBytes r(sizeof(tagMusicResSet));
    r.i32(0, id).text(4, 128, event).i32(132, isMusic);
    return r;
}

// Takes the rows by value, appends to them and hands them back, so a call can wrap a literal list
// or the result of another such call. Ids are not compared with those already present; keeping
// them distinct is up to the text lists.
std::vector<RecordBytes> withSettlementTexts(size_t unit, std::vector<RecordBytes> rows) {
    for (const sample_data::TextRow& t : sample_data::kSettlementTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kArenaTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kTowerTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::BossText& t : sample_data::kBossTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    return rows;
}

// Works like withSettlementTexts for the remaining text lists, then adds three single texts whose
// ids are given on the spot. In writeTables it wraps the other helper's result, so its rows end up
// last in the table.
std::vector<RecordBytes> withGuildTexts(size_t unit, std::vector<RecordBytes> rows) {
    for (const sample_data::TextRow& t : sample_data::kGuildTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kGuildBossTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kSocialTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kHenchmanTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kSkillTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kGemTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kRankTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kPetTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kPetBossTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kDragonTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kWingTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kTeamCopyTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kFashionTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kDebtTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kActivityTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kShopTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    for (const sample_data::TextRow& t : sample_data::kStoreTexts) rows.push_back(text(unit, t.id, 4, 150, t.text));
    rows.push_back(text(unit, 388, 4, 150, "%d年%d月%d日"));  // the activity window's date
    rows.push_back(text(unit, 643, 4, 150, "已被膜拜%d次"));  // the worship screen's count
    rows.push_back(text(unit, 51, 4, 150, "膜拜冷却中"));
    return rows;
}

// Handing in the healer's quest gives five strengthening stones and two of item 70010.
constexpr int kHealerQuestReward = 10020;

RecordBytes healerQuestRewardRow() {
    const size_t entry = offsetof(tagCommonRewardSet, entries);
    RecordBytes r(sizeof(tagCommonRewardSet));
    // The stored count and the loop below both come from kHealerQuestBundle, so they cannot
    // disagree. The bundle must not hold more items than the record's `entries` field has room
    // for, because the loop does not check.
    r.i32(0, kHealerQuestReward).i32(offsetof(tagCommonRewardSet, count), static_cast<int>(std::size(sample_data::kHealerQuestBundle)));
    size_t at = entry;
    // Entries lie back to back: the first item goes to the start of `entries`, the second one
    // entry size further on, and so on. Only the item id and the amount of each entry are set.
    for (const sample_data::QuestRewardItem& item : sample_data::kHealerQuestBundle) {
        r.i32(at + offsetof(tagCommonRewardEntry, itemId), item.itemId).i32(at + offsetof(tagCommonRewardEntry, amount), item.count);
        at += sizeof(tagCommonRewardEntry);
    }
    return r;
}

// The tower ranking's bundles, the healer's quest's and the competition's.
std::vector<RecordBytes> commonRewardRows() {
    // All bundles of CommonRewardSet meet in this one list. Writing a table replaces its whole
    // file, so a source that wrote its bundles separately would remove the others'.
    std::vector<RecordBytes> rows = sample_data::towerRankRewardRows();
    rows.push_back(healerQuestRewardRow());
    for (const RecordBytes& r : sample_data::competitionBundleRows()) rows.push_back(r);
    rows.push_back(sample_data::summonRewardRow());
    rows.push_back(sample_data::petBossRewardRow());
    for (const RecordBytes& r : sample_data::activityBundleRows()) rows.push_back(r);
    for (const RecordBytes& r : sample_data::vipGiftBundleRows()) rows.push_back(r);
    return rows;
}

bool writeTables(const fs::path& root, std::string& error) {
    // Every catalogue table exists, so the login's loading logs no missing file.
    const fightNS::GameTableEntry* entries = fightNS::GameConfigData::catalogue();
    // This loop has to stay ahead of every filled table, since run later it would replace their
    // rows with nothing. Name and record size come from the catalogue, so a table added there gets
    // its empty file without a change here.
    for (size_t i = 0; i < fightNS::GameConfigData::catalogueSize(); ++i)
        if (!writeTable(root, entries[i].name, entries[i].recordSize, {}, error)) return false;

    // Rows 1 and 2 both point at the local machine, each in two texts of 100 bytes that start at 4
    // and 104.
    RecordBytes dns1(sizeof(tagDNSSet)), dns2(sizeof(tagDNSSet));
    dns1.i32(0, 1).text(4, 100, "127.0.0.1").text(104, 100, "127.0.0.1");
    dns2.i32(0, 2).text(4, 100, "127.0.0.1").text(104, 100, "127.0.0.1");
    if (!writeTable(root, "DNSSet", sizeof(tagDNSSet), {dns1, dns2}, error)) return false;

    const size_t chinese = sizeof(tagChinese);
    // The calls nest, so the rows come out as the literal list first, then the settlement group,
    // then the guild group. Some texts are printf-style formats ("%d", "%s", "%.2f"): an edit has
    // to keep the number, order and type of their placeholders, or they no longer fit the
    // arguments they are formatted with.
    if (!writeTable(root, "Chinese", chinese,
                    withGuildTexts(chinese, withSettlementTexts(chinese, {text(chinese, 1, 4, 150, "战斗力："), text(chinese, 65, 4, 150, "网络连接已断开，请重新连接"), text(chinese, 85, 4, 150, "钻石"),
                     text(chinese, 196, 4, 150, "中"), text(chinese, 201, 4, 150, "第%d次扫荡"), text(chinese, 162, 4, 150, "发现更好的装备"), text(chinese, 217, 4, 150, "购买更多次数"),
                     text(chinese, 218, 4, 150, "请先充值"), text(chinese, 290, 4, 150, "立即领取"),
                     text(chinese, 67, 4, 150, "强化成功"), text(chinese, 80, 4, 150, "免费"),
                     text(chinese, 348, 4, 150, "是否退出新手引导？"), text(chinese, 654, 4, 150, "是否打开%s？"),
                     text(chinese, 14, 4, 150, "流畅"), text(chinese, 15, 4, 150, "新服"),
                     text(chinese, 17, 4, 150, "火爆"), text(chinese, 83, 4, 150, "维护"),
                     text(chinese, 38, 4, 150, "该账号登录人数已满"), text(chinese, 282, 4, 150, "发现新版本，大小%.2fMB，是否更新？"),
                     text(chinese, 283, 4, 150, "发现新版本，大小%.2fMB，建议在WiFi下更新，是否更新？"),
                     text(chinese, 362, 4, 150, "服务器维护中，请稍后再试"), text(chinese, 444, 4, 150, "请选择服务器"),
                     text(chinese, 469, 4, 150, "服务器人数已满"), text(chinese, 500, 4, 150, "登录已失效，请重新登录"),
                     text(chinese, 505, 4, 150, "该账号已被封停"),
                     text(chinese, 30, 4, 150, "角色名已存在"), text(chinese, 48, 4, 150, "请输入角色名"),
                     text(chinese, 408, 4, 150, "角色名含有非法字符"), text(chinese, 411, 4, 150, "角色名长度为2到6个汉字"),
                     text(chinese, 446, 4, 150, "操作太快了，请稍后再试"), text(chinese, 450, 4, 150, "服"),
                     text(chinese, 143, 4, 150, "是否退出当前战斗？"), text(chinese, 381, 4, 150, "您的账号在别处登录"),
                     text(chinese, 606, 4, 150, "%d级开启自动战斗"), text(chinese, 619, 4, 150, "退出竞技场将判定为失败，是否退出？"),
                     text(chinese, 514, 4, 150, "距离开启还有%s"), text(chinese, 544, 4, 150, "首领已开启"),
                     text(chinese, 115, 4, 150, "随机奖励%d"), text(chinese, 116, 4, 150, "是否重置英雄挑战？")})), error))
        return false;

    // The sample tutorial's talks: one line always, two alternatives by weight.
    RecordBytes talk1(sizeof(tagTalkList)), talk2(sizeof(tagTalkList));
    // A talk with a single line gives it the full weight of 10000. The second talk splits the same
    // total into 5000 and 5000, so its two lines are equally likely.
    talk1.i32(0, 1001).text(offsetof(tagTalkList, text1), 120, "跟我来，打倒前面的怪物！").i32(offsetof(tagTalkList, weight1), 10000);
    talk2.i32(0, 1002).text(offsetof(tagTalkList, text1), 120, "点击屏幕继续").i32(offsetof(tagTalkList, weight1), 5000)
        .text(offsetof(tagTalkList, text2), 120, "轻触屏幕继续").i32(offsetof(tagTalkList, weight2), 5000);
    // The city guide's line beside the bag button.
    RecordBytes talk3(sizeof(tagTalkList));
    talk3.i32(0, 1003).text(offsetof(tagTalkList, text1), 120, "打开背包看看").i32(offsetof(tagTalkList, weight1), 10000);
    if (!writeTable(root, "TalkList", sizeof(tagTalkList), {talk1, talk2, soloStageTalkRow(), talk3}, error)) return false;
    // The city guide (script "guide2": the bag button under the round mask, then the guide
    // saved) comes after the tutorial (guide 1) while main quest 1002 waits to be accepted (as
    // in the run, which plays it first in the city); 1001 or 1003 accepted never start it.
    RecordBytes cityGuide(sizeof(tagNewBieSet));
    cityGuide.i32(0, 2).i32(offsetof(tagNewBieSet, minLevel), 1).i32(offsetof(tagNewBieSet, preGuide), 1)
        .i32(offsetof(tagNewBieSet, trigger), 5).i32(offsetof(tagNewBieSet, triggerValue), 1002)
        .text(offsetof(tagNewBieSet, script), 32, "guide2");
    if (!writeTable(root, "NewBieSet", sizeof(tagNewBieSet), {cityGuide}, error)) return false;
    if (!writeTable(root, "ColorSet", sizeof(tagColorSet), {soloStageColourRow()}, error)) return false;

    const size_t tips = sizeof(tagLoadingTipsSet);
    // The tip's text starts at offset 8, not at 4 as in the Chinese table, so the two kinds of row
    // cannot share an offset constant.
    if (!writeTable(root, "LoadingTipsSet", tips,
                    {text(tips, 1, 8, 150, "技能可以连续释放，组成连招"), text(tips, 2, 8, 150, "强化装备可以提升战斗力"),
                     text(tips, 3, 8, 150, "每天登录可以领取奖励")},
                    error))
        return false;

    // The main city's map rows (its music is found by the player's scene), the world map's second
    // city's, the waiting city's.
    // The three cities head the story chapters 1 to 3 of the stage map (the third holds the
    // solo stage).
    RecordBytes city = cityMapRow(), secondCity = secondCityMapRow(), bossGate = bossGateMapRow();
    // townRow leaves `chapter` alone, so it is set on these three rows here. That has to happen
    // before `maps` is built, because the list holds copies and a later change to `city` would not
    // reach it.
    city.i32(offsetof(tagMapSet, chapter), 1);
    secondCity.i32(offsetof(tagMapSet, chapter), 2);
    bossGate.i32(offsetof(tagMapSet, chapter), 3);
    // Scenes of towns, stages, towers, raids, arenas and activities all share MapSet. The list
    // grows until the single write below, so a new kind of scene must be appended before that call
    // to get into the file.
    std::vector<RecordBytes> maps = {city,              secondCity,        bossGate,         waitingCityMapRow(),
                                     teamStageMapRow(), soloStageMapRow(), soloEliteStageMapRow(kSoloEliteStage),
                                     soloEliteStageMapRow(kSoloEliteNextStage), bossRaidMapRow()};
    for (const RecordBytes& row : sample_data::towerMapRows()) maps.push_back(row);
    for (const RecordBytes& row : sample_data::raidStageMapRows()) maps.push_back(row);
    for (const RecordBytes& row : sample_data::heroStageMapRows()) maps.push_back(row);
    for (const RecordBytes& row : sample_data::guildBossMapRows()) maps.push_back(row);
    for (const RecordBytes& row : sample_data::teamCopyStageMapRows()) maps.push_back(row);
    for (const RecordBytes& row : sample_data::arenaMapRows()) maps.push_back(row);
    maps.push_back(sample_data::petBossMapRow());
    maps.push_back(sample_data::debtFightMapRow());
    for (const RecordBytes& row : sample_data::bossChallengeMapRows()) maps.push_back(row);
    maps.push_back(sample_data::tutorialRaidMapRow());
    for (const RecordBytes& row : sample_data::goldActivityMapRows()) maps.push_back(row);
    if (!sample_data::writeRaidStarRewards(root.string(), error)) return false;
    if (!sample_data::writeHeroChallenge(root.string(), error)) return false;
    if (!writeTable(root, "MapSet", sizeof(tagMapSet), maps, error)) return false;
    if (!writeTable(root, "SummonBossSet", sizeof(tagSummonBossSet), sample_data::summonBossRows(), error) ||
        !writeTable(root, "SummonBossTimeSet", sizeof(tagSummonBossTimeSet), sample_data::summonBossTimeRows(), error))
        return false;
    if (!writeTable(root, "ThousandTowerRankSet", sizeof(tagThousandTowerRankSet), sample_data::towerRankRows(), error) ||
        !writeTable(root, "CommonRewardSet", sizeof(tagCommonRewardSet), commonRewardRows(), error))
        return false;

    // Entering the game: the VIP function opens at level 20 (the default world's role is 12),
    // stamina comes back one point each 360 s up to the level's cap, cards add 8 and 16, the
    // friend limit is 30; the VIP levels come with the prompts' rows.
    RecordBytes vipFunction(sizeof(tagUISet));
    vipFunction.i32(0, 29).i32(offsetof(tagUISet, openLevel), 20);
    // The bag, open from the start, first in the menu's upper row (the city guide points at it).
    RecordBytes bagFunction(sizeof(tagUISet));
    bagFunction.i32(0, 1).i32(offsetof(tagUISet, kind), 1).i32(offsetof(tagUISet, announce), 1)
        .i32(offsetof(tagUISet, order), 1).i32(offsetof(tagUISet, openLevel), 1);
    // The calls run from the inside out: the literal rows go through withSocialFunctions,
    // withPromptFunctions and withPackageFunctions, then withCityButtons, each receiving the list
    // built so far. A plain new function row belongs in the innermost list.
    if (!writeTable(root, "UISet", sizeof(tagUISet), withCityButtons(sample_data::withPackageFunctions(withPromptFunctions(sample_data::withSocialFunctions({vipFunction, bagFunction, sample_data::guildFunctionRow(), sample_data::henchmanFunctionRow(), sample_data::towerFunctionRow(), sample_data::skillFunctionRow(), sample_data::gemFunctionRow(), sample_data::dragonFunctionRow(), sample_data::wingFunctionRow(), sample_data::arenaFunctionRow(), sample_data::arenaEntryRow(), sample_data::escortFunctionRow(), sample_data::carnivalFunctionRow(), sample_data::starUpFunctionRow()})))), error))
        return false;
    // A formula row holds an id at 0, a count at 4 and floats from offset 8 on, four bytes apart.
    // The count is fixed at 3 here, so `offset` is 8, 12 or 16: formula(38, 8, 30.0f) sets the
    // first value of row 38, and the calls for rows 29 and 30 set the third. Further values are
    // added to the returned row with f32.
    auto formula = [](int id, size_t offset, float value) {
        RecordBytes r(sizeof(tagFormulaConstantSet));
        r.i32(0, id).i32(4, 3).f32(offset, value);
        return r;
    };
    // Equipment: attack alone weighs in the fighting capacity; strengthening and stars are
    // counted in single stones (key 1); inheriting costs 10 x the rules' first values x 2^quality.
    RecordBytes weights(sizeof(tagFormulaConstantSet));
    // The stored count and the loop use the same constant, so the row holds exactly as many
    // weights as it announces. With a count of 2, the weight 0.0 goes to offset 8 and 1.0 to
    // offset 12; the other eleven places of the weight array are not written.
    weights.i32(0, 1).i32(4, sample_data::kCapacityWeightCount);
    for (int i = 0; i < sample_data::kCapacityWeightCount; ++i) weights.f32(8 + 4 * static_cast<size_t>(i), sample_data::kCapacityWeights[i]);
    auto stoneKeys = [](int id) {
        // Two values, the stone's item id and the key. The id travels as a float, which holds
        // whole numbers exactly up to 16,777,216, so 70010 comes through unchanged.
        RecordBytes r(sizeof(tagFormulaConstantSet));
        r.i32(0, id).i32(4, 2).f32(8, 70010.0f).f32(12, 1.0f);
        return r;
    };
    RecordBytes inheritPrice(sizeof(tagFormulaConstantSet));
    inheritPrice.i32(0, 22).i32(4, 10).i32(8, 2);
    // Friends' stamina gifts: 5 a gift, 30 given and 30 taken a day, cards times 2 and 1.5.
    RecordBytes friendGifts(sizeof(tagFormulaConstantSet));
    // The count of 5 at offset 4 matches the five floats at offsets 8, 12, 16, 20 and 24. A sixth
    // value would need the count raised and offset 28.
    friendGifts.i32(0, 15).i32(4, 5).f32(8, sample_data::kStaminaPerGift).f32(12, sample_data::kGiftsGivenADay)
        .f32(16, sample_data::kGiftsTakenADay).f32(20, sample_data::kMonthCardGiftTimes).f32(24, sample_data::kLifetimeCardGiftTimes);
    // Rows 4 and 5 carry the same stone pair under two ids. Everything for FormulaConstant is
    // collected in this list and written once, after the last group has been appended further
    // down.
    std::vector<RecordBytes> formulas = {weights, stoneKeys(4), stoneKeys(5), formula(13, 8, static_cast<float>(sample_data::kStaminaInterval)), friendGifts, inheritPrice,
                                         sample_data::withCardDiamonds(formula(29, 16, static_cast<float>(sample_data::kTimedCardStamina)), 100.0f, 30.0f),
                                         sample_data::withCardDiamonds(formula(30, 16, static_cast<float>(sample_data::kLifetimeCardStamina)), 50.0f, 0.0f),
                                         formula(41, 8, 10.0f), formula(37, 8, 50.0f),
                                         formula(9, 8, 120.0f), formula(34, 8, 50.0f)};  // stamina and dragon soul a purchase gives
    // A lost boss fight: 30 s to the free relive, 20 diamonds to relive at once.
    RecordBytes bossRelive = formula(38, 8, 30.0f);
    // Offset 12 is the row's second value, beside the 30 seconds at offset 8. It has to be set
    // before push_back, which stores a copy of the row.
    bossRelive.f32(12, 20.0f);
    formulas.push_back(bossRelive);
    // The first top-up offer opens by itself from level 60, above the run's player, one time in two.
    RecordBytes topUpOffer = formula(46, 8, 60.0f);
    topUpOffer.f32(12, 50.0f);
    formulas.push_back(topUpOffer);
    for (RecordBytes& r : sample_data::guildFormulaRows()) formulas.push_back(r);
    for (RecordBytes& r : sample_data::socialFormulaRows()) formulas.push_back(r);
    formulas.push_back(sample_data::henchmanTradeRow());
    formulas.push_back(sample_data::oldHenchmanLevelWeightsRow());
    formulas.push_back(sample_data::arenaResetCostRow());
    formulas.push_back(sample_data::skillConfigLevelRow());
    for (RecordBytes& r : sample_data::wingFormulaRows()) formulas.push_back(r);
    formulas.push_back(sample_data::debtFormulaRow());
    formulas.push_back(sample_data::treasureHuntIntervalRow());
    formulas.push_back(sample_data::tempBagLimitRow());
    for (RecordBytes& r : sample_data::petBossFormulaRows()) formulas.push_back(r);
    for (RecordBytes& r : sample_data::combatFactorRows()) formulas.push_back(r);
    if (!writeTable(root, "FormulaConstant", sizeof(tagFormulaConstantSet), formulas, error)) return false;
    if (!writeTable(root, "SkillSet", sizeof(tagSkillSet), sample_data::skillRows(), error)) return false;
    std::vector<RecordBytes> levels;
    // Makes one ExpSet row for each level from 1 up to and including kTopSampleLevel: the level at
    // 0, the experience it starts at in 4 and its stamina cap in 8. Both figures are narrowed to
    // int, so a higher top level must keep them within that range.
    for (int level = 1; level <= static_cast<int>(sample_data::kTopSampleLevel); ++level) {
        RecordBytes r(sizeof(tagExpSet));
        r.i32(0, level).i32(4, static_cast<int>(sample_data::levelStartExp(level))).i32(8, static_cast<int>(sample_data::levelStaminaCap(level)));
        levels.push_back(r);
    }
    if (!writeTable(root, "ExpSet", sizeof(tagExpSet), levels, error)) return false;
    // This quest sets no character, description or reward. Its id 1001 is what the healer's quest
    // below names as its preQuest, which puts the two in order.
    RecordBytes firstQuest(sizeof(tagQuestSet));
    firstQuest.i32(0, 1001).text(4, 20, "初入江湖").i32(offsetof(tagQuestSet, questType), 1);
    // The next main quest is taken from the healer (102) standing in the city. The quest dialog
    // has no label of its own for who speaks, so the character's line begins with its name.
    constexpr int kHealer = 102;
    // For id 102 the lookup gives 药师, so the line opens with 药师：. Looking the name up keeps the
    // talk in step with the character's NPCSet row if it is renamed; an id the town does not hold
    // would give an empty name and a line that starts with the colon.
    const std::string healerLine = sample_data::characterName(kHealer) + "：来得正好，这些东西你先拿去用吧。";
    RecordBytes healerQuest(sizeof(tagQuestSet));
    // The same character gives and ends the quest. `coins` is used as neighbouring ints, gold
    // first and diamonds four bytes further on. The items are not in this row: rewardId leads to
    // CommonRewardSet row 10020, built by healerQuestRewardRow from the same constant. Text widths
    // count bytes, so the four characters of the title take 12 of its 20 in UTF-8.
    healerQuest.i32(0, sample_data::kHealerQuest)
        .text(4, 20, "拜见药师")
        .i32(offsetof(tagQuestSet, questType), 1)
        .i32(offsetof(tagQuestSet, acceptNpc), kHealer)
        .i32(offsetof(tagQuestSet, finishNpc), kHealer)
        .i32(offsetof(tagQuestSet, preQuest), 1001)
        .text(offsetof(tagQuestSet, desc), 600, "城中的药师有要事相托，前去拜见他。")
        .text(offsetof(tagQuestSet, finishText1), 300, "药师，我来了。")
        .text(offsetof(tagQuestSet, finishText2), 300, healerLine.c_str())
        .i32(offsetof(tagQuestSet, param1860), sample_data::kHealerQuestExp)
        .i32(offsetof(tagQuestSet, coins), sample_data::kHealerQuestGold)
        .i32(offsetof(tagQuestSet, coins) + 4, sample_data::kHealerQuestDiamonds)
        .i32(offsetof(tagQuestSet, rewardId), kHealerQuestReward);
    if (!writeTable(root, "QuestSet", sizeof(tagQuestSet), {firstQuest, healerQuest}, error)) return false;
    if (!writeSamplePromptTables(root.string(), error)) return false;

    // Each path here is also an event of a bank that writeSampleData writes: the "fx/" ones in
    // gameMusic, the "city/" ones in zhuchengMusic and "common/battle" in tongyongMusic. A renamed
    // event has to change in both places. Other tables refer to these rows by id, as the town's
    // map rows do with bgmId 31 for "city/main", so an id cannot be moved on its own.
    return writeTable(root, "MusicResSet", sizeof(tagMusicResSet),
                      {music(0, "fx/click", 0), music(1, "fx/open", 0), music(25, "fx/tap", 0), music(7, "fx/close", 0), music(9, "fx/talk", 0), music(17, "fx/step", 0), music(18, "fx/run", 0),
                       music(36, "fx/taskdone", 0), music(38, "fx/tick", 0), music(16, "fx/switch", 0), music(27, "fx/kill", 0), music(37, "fx/warn", 0), music(30, "city/login", 1), music(31, "city/main", 1),
                       music(32, "common/battle", 1)},
                      error);
}

// A bank is a pair of files side by side in sound/: the .fev project, which lists the events and
// names its sample file, and the .fsb with the samples. Both writers get the sample file's name
// from one variable, so the project and the file it refers to cannot drift apart.
bool writeBank(const fs::path& root, const std::string& name, const std::vector<sound::ManifestEvent>& events,
               std::string& error) {
    const std::string fsb = name + ".fsb";
    return writeText(root / "sound" / (name + ".fev"), sound::writeProject({name, fsb, events}), error) &&
           writeText(root / "sound" / fsb, sound::writeSampleBank(fsb), error);
}

ccbi::Node child(const std::string& cls, const std::string& member, float x, float y, float w, float h, float ax, float ay) {
    ccbi::Node n;
    n.className = cls;
    n.assignType = 1;
    n.memberName = member;
    n.properties = {ccbi::position(x, y), ccbi::contentSize(w, h), ccbi::anchorPoint(ax, ay)};
    return n;
}

bool writeLoadingLayout(const fs::path& root, std::string& error) {
    ccbi::Document doc;
    doc.root.className = "LoadingUI";
    doc.root.properties = {ccbi::contentSize(960, 640)};
    // On a canvas 960 wide, the 1136 wide picture centred at 480 reaches 88 past each side.
    // "loadingBG" is 600 wide around 480, so it begins at x 180. "loading" has its left edge at
    // the same 180 and a width of 1, so it lines up with the background's start and can be widened
    // to the right.
    doc.root.children = {
        child("CCSprite", "Bj", 480, 320, 1136, 640, 0.5f, 0.5f),
        child("CCScale9Sprite", "loadingBG", 480, 90, 600, 14, 0.5f, 0.5f),
        child("CCScale9Sprite", "loading", 180, 90, 1, 14, 0.0f, 0.5f),
        child("CCLabelTTF", "explain", 480, 50, 800, 30, 0.5f, 0.5f),
    };
    const fs::path path = root / "ui" / "CommonRes" / "Loading.ccbi";
    std::error_code ec;
    // `ec` is not read: if the folder cannot be made, writing the layout into it fails and is
    // reported below.
    fs::create_directories(path.parent_path(), ec);
    if (!ccbi::writeCcbiFile(doc, path.string())) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// The resource pack's unpacking screen: a 400 x 20 bar picture of its own colour (pure
// orange, so a picture test tells the bar from the rest), the percentage and the version
// labels the screen hides. The layout keeps the name the screen opens, picture ending and all.
bool writeUnpackingLayout(const fs::path& root, std::string& error) {
    // The same size as the "loading" node further down, so the picture is shown unscaled. At four
    // bytes a pixel the buffer takes 32,000 bytes.
    const int w = 400, h = 20;
    std::vector<unsigned char> pixels(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 255;
        pixels[i + 1] = 128;
        pixels[i + 2] = 0;
        pixels[i + 3] = 255;
    }
    std::error_code ec;
    // Made once for both files of this function, the bar picture and the layout.
    fs::create_directories(root / "Loading", ec);
    cocos2d::Image bar;
    const fs::path barPath = root / "Loading" / "unpack_bar.png";
    // The 8 is the bits of each colour channel. Passing false to saveToFile keeps the alpha
    // channel instead of reducing the picture to RGB. The || makes sure that saving is tried only
    // on an image that was set up from the pixels.
    if (!bar.initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), w, h, 8) ||
        !bar.saveToFile(barPath.string(), false)) {
        error = "cannot write " + barPath.string();
        return false;
    }
    ccbi::Document doc;
    doc.root.className = "IndexUI";
    doc.root.properties = {ccbi::contentSize(960, 640)};
    // With its anchor at the lower left corner, the bar covers x 280 to 680 and so sits centred on
    // the 960 wide canvas.
    ccbi::Node loading = child("CCSprite", "loading", 280, 100, 400, 20, 0.0f, 0.0f);
    // This path is relative to the data root and names the file just saved at barPath; the two
    // have to change together.
    loading.properties.push_back(ccbi::prop(ccbi::Type::SpriteFrame, "displayFrame", {}, {"", "Loading/unpack_bar.png"}));
    ccbi::Node percentage = child("CCLabelTTF", "percentage", 480, 150, 200, 30, 0.5f, 0.5f);
    percentage.properties.push_back(ccbi::prop(ccbi::Type::Text, "string", {}, {"0%"}));
    doc.root.children = {loading, percentage, child("CCLabelTTF", "ver_num", 880, 20, 120, 20, 0.5f, 0.5f),
                         child("CCLabelTTF", "ver_num1", 880, 40, 120, 20, 0.5f, 0.5f)};
    const fs::path path = root / "Loading" / "ToPlayTheGame.png";
    if (!ccbi::writeCcbiFile(doc, path.string())) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// A picture of one colour, PNG whatever its name ends in: the engine reads by content.
bool writeFlatPicture(const fs::path& path, int w, int h, unsigned char r, unsigned char g, unsigned char b,
                      std::string& error) {
    // Four bytes a pixel in the order red, green, blue, alpha, with alpha fixed at 255. The
    // product is computed in int before it is widened, which suits the sizes used here: the
    // largest, 1136 x 640, needs 2,908,160 bytes.
    std::vector<unsigned char> pixels(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = 255;
    }
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (!cocos2d::encodePngFile(path.string(), pixels.data(), w, h, false)) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// The splash: the channel file with the logo run on, the 30 logo frames (a blue that grows
// lighter frame by frame) and two company pictures (green, then purple), so a picture of the
// run tells each phase from the others.
bool writeSplash(const fs::path& root, std::string& error) {
    // The content is JSON text in spite of the .png ending, so it goes through writeText and not
    // through the picture helpers.
    if (!writeText(root / "tovra" / "adChannel.png",
                   "{\"game\": \"sample\", \"gid\": 1, \"channel\": \"sample\", \"adChannel\": \"sample\", \"tovra_splash\": 1}\n", error))
        return false;
    // Frames are numbered from 00 to 29. The shade 40 + 6 * i climbs from 40 to 214 and so fits
    // one byte; with more frames it would wrap to 0 at i = 36.
    for (int i = 0; i < 30; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "tovra_%02d.png", i);
        const auto shade = static_cast<unsigned char>(40 + 6 * i);
        if (!writeFlatPicture(root / "tovra" / name, 64, 48, shade, shade, 255, error)) return false;
    }
    return writeFlatPicture(root / "tovra" / "splash_screen.jpg", 96, 64, 40, 160, 60, error) &&
           writeFlatPicture(root / "tovra" / "splash_screen_2.jpg", 96, 64, 120, 40, 160, error);
}

bool copyFiles(const fs::path& root, std::string& error) {
    std::error_code ec;
    const fs::path from(SAMPLE_FILES_DIR);
    // Takes the whole tree, and overwrite_existing lets a file kept there replace a generated one
    // at the same path. That is why this step stands at the end of the chain: a generator running
    // after it could overwrite a copied file again.
    fs::copy(from, root, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        error = "cannot copy " + from.string() + ": " + ec.message();
        return false;
    }
    const fs::path font = root / "DroidSansFallback.ttf";
    // The link is made only when the system has the font and the root has none yet, so a font that
    // came with the copied files is kept and a second run leaves the first link alone. `ec` is not
    // read afterwards: a link that cannot be made does not fail the run.
    if (fs::exists(kSystemFont) && !fs::exists(font)) fs::create_symlink(kSystemFont, font, ec);
    return true;
}

// The three sources hand over lists in which each entry carries its table's name, record size and
// rows, so a table added to one of them is written without a change here. It must run after
// writeTables, whose pass of empty tables would otherwise clear the rows.
bool writeGuildAndRankTables(const fs::path& root, std::string& error) {
    for (const SampleTable& t : sampleGuildTables())
        if (!writeTable(root, t.name, t.unit, t.rows, error)) return false;
    for (const SampleTable& t : sampleRankTables())
        if (!writeTable(root, t.name, t.unit, t.rows, error)) return false;
    for (const SampleTable& t : sample_data::sampleMallTables())
        if (!writeTable(root, t.name, t.unit, t.rows, error)) return false;
    return true;
}

}  // namespace

// The && operands run from left to right, so their order in the expression is the order of
// writing. True means that every step succeeded. After a failure the root holds a partial set, and
// a new call starts again from the first table. The helpers of this source take the root as a
// path, while the sibling writers get it back as a string.
bool writeSampleData(const std::string& rootText, std::string& error) {
    const fs::path root(rootText);
    return writeTables(root, error) && sample_data::writeSettlementTables(root.string(), error) &&
           // "sample" is no channel the client names: it keeps channel 2, the one of the sample's cards.
           writeText(root / "gameConfig.json", "{\n  \"plamform\": \"appstore\",\n  \"recharge\": \"sample\"\n}\n", error) &&
           // The version service is the local side server (its port comes from the client's
           // settings); its reply announces no update.
           writeText(root / "version_url", "http://127.0.0.1/version/check.json?v=", error) &&
           writeText(root / "version" / "check.json", "{\"result\":0}\n", error) &&
           // The installed version: the login screens show it and the server list and the
           // version check are asked with it.
           writeText(root / "version.manifest", "1.0.0", error) &&
           writeText(root / "config" / "GameConfig.cfg",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                     "  <key>MC_Delay</key>\n  <real>2.5</real>\n</dict>\n</plist>\n",
                     error) &&
           writeText(root / "notify" / "notify.config",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<plist version=\"1.0\">\n<dict>\n"
                     "  <key>announcement</key>\n  <string>http://127.0.0.1/notice/</string>\n"
                     "  <key>activity</key>\n  <string>http://127.0.0.1/activity/%d/config.json</string>\n"
                     "</dict>\n</plist>\n",
                     error) &&
           writeSplash(root, error) &&
           writeBank(root, "zhuchengMusic", {{"city/login", 0}, {"city/main", 0}}, error) &&
           writeBank(root, "tongyongMusic", {{"common/battle", 0}}, error) &&
           writeBank(root, "zhandouMusic", {{"battle/stage", 0}}, error) &&
           writeBank(root, "gameMusic",
                     {{"fx/click", 300}, {"fx/open", 400}, {"fx/tap", 100}, {"fx/close", 300}, {"fx/talk", 300}, {"fx/step", 200}, {"fx/run", 200}, {"fx/taskdone", 800}, {"fx/tick", 50}, {"fx/switch", 100}, {"fx/kill", 300}, {"fx/warn", 1000}}, error) &&
           writeLoadingLayout(root, error) && writeUnpackingLayout(root, error) &&
           // The loading screen's two backgrounds, a night blue and a forest green.
           writeFlatPicture(root / "ui" / "CommonRes" / "loading1.jpg", 1136, 640, 30, 40, 90, error) &&
           writeFlatPicture(root / "ui" / "CommonRes" / "loading2.jpg", 1136, 640, 40, 80, 50, error) &&
           // The edit boxes' background picture, which the screens name "0".
           writeFlatPicture(root / "0", 8, 8, 40, 40, 48, error) &&
           writeSampleBattleData(root.string(), error) && writeSampleKitRows(root.string(), error) && writeSampleWidgetsData(root.string(), error) &&
           writeSampleQuestData(root.string(), error) && writeSampleBehaviorTrees(root.string(), error) &&
           writeSampleCityData(root.string(), error) && writeGuildAndRankTables(root, error) &&
           sample_data::writeSampleSocialTables(root.string(), error) && sample_data::writeSampleLifeGridTables(root.string(), error) &&
           sample_data::writeSampleDragonTables(root.string(), error) &&
           writeSampleHenchmanTables(root.string(), error) && sample_data::writeSampleOldHenchmanTables(root.string(), error) &&
           sample_data::writeSampleDebtTables(root.string(), error) && sample_data::writeSamplePetTables(root.string(), error) &&
           sample_data::writeSampleWingTables(root.string(), error) && sample_data::writeSampleTeamCopyTables(root.string(), error) &&
           sample_data::writeSampleShopTables(root.string(), error) &&
           sample_data::writeSampleActivityTables(root.string(), error) &&
           copyFiles(root, error);
}

}  // namespace sample_data
