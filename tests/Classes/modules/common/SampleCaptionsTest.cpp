// The captions the sample layouts show of themselves (labels no screen writes into) are texts
// of the game's language, not node names or placeholders in letters: the attribute page, the
// player view with its tabs, the guild's tabs, the henchman detail and the purchase dialog;
// and the numbers screens write carry their captions beside them, titles and buttons theirs,
// each button the words of what it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "support/TestPaths.h"

namespace {

struct CaptionCase {
    const char* name;
    const char* layout;               // under tools/sample_data/art/layouts
    std::vector<std::string> filled;    // the labels the screen writes its values into
    std::vector<std::string> required;  // captions the screen looks up by name
};

// Letters with no character of the game's language: a node name or a placeholder. Numbers and
// signs alone are values a screen writes over.
bool placeholder(const std::string& text) {
    bool letters = false;
    for (unsigned char c : text) {
        if (c >= 0x80) return false;
        letters = letters || std::isalpha(c) != 0;
    }
    return letters;
}

void captionsOf(const rapidjson::Value& node, const std::vector<std::string>& filled, std::vector<std::string>& bad,
                std::vector<std::string>& labels) {
    const bool label = node.HasMember("class") && std::string(node["class"].GetString()) == "CCLabelTTF";
    const std::string member = node.HasMember("member") ? node["member"].GetString() : "";
    if (label) labels.push_back(member);
    if (label && std::find(filled.begin(), filled.end(), member) == filled.end() && node.HasMember("properties"))
        for (const auto& p : node["properties"].GetArray())
            if (std::string(p["name"].GetString()) == "string" && p["value"].IsString() && placeholder(p["value"].GetString()))
                bad.push_back(member + "=" + p["value"].GetString());
    if (node.HasMember("children"))
        for (const auto& child : node["children"].GetArray()) captionsOf(child, filled, bad, labels);
}

// A description under tools/sample_data/art; false when it is missing or is no JSON object.
bool readArt(const std::string& path, rapidjson::Document& d) {
    std::ifstream in(std::string(gameTestSourceDir()) + "/tools/sample_data/art/" + path);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    d.Parse(text.str().c_str());
    return !d.HasParseError() && d.IsObject();
}

// The layout description under tools/sample_data/art/layouts; false when it is missing, is no
// JSON or has no root node.
bool readLayout(const char* layout, rapidjson::Document& d) {
    return readArt(std::string("layouts/") + layout, d) && d.HasMember("root");
}

// The sheet description under tools/sample_data/art/sheets/ui/allplist; false when it is
// missing or lists no frames.
bool readSheet(const std::string& sheet, rapidjson::Document& d) {
    return readArt("sheets/ui/allplist/" + sheet, d) && d.HasMember("frames") && d["frames"].IsArray();
}

// The frame of that name in a sheet description, or null.
const rapidjson::Value* frameNamed(const rapidjson::Document& sheet, const std::string& name) {
    const rapidjson::Value* frame = nullptr;
    for (const auto& f : sheet["frames"].GetArray())
        if (f.HasMember("name") && f["name"].IsString() && f["name"].GetString() == name) frame = &f;
    return frame;
}

// The words written across a frame: its caption when it is text of the game's language, else "".
std::string wordsOf(const rapidjson::Value& frame) {
    if (!frame.HasMember("caption") || !frame["caption"].IsString() || placeholder(frame["caption"].GetString())) return "";
    return frame["caption"].GetString();
}

class SampleCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(SampleCaptions, AreTextsOfTheGamesLanguage) {
    const CaptionCase& c = GetParam();
    rapidjson::Document d;
    ASSERT_TRUE(readLayout(c.layout, d)) << c.layout;
    std::vector<std::string> bad, labels;
    captionsOf(d["root"], c.filled, bad, labels);
    EXPECT_EQ(bad, std::vector<std::string>{});
    for (const std::string& name : c.required)
        EXPECT_NE(std::find(labels.begin(), labels.end(), name), labels.end()) << "no label " << name;
}

INSTANTIATE_TEST_SUITE_P(Layouts, SampleCaptions, ::testing::Values(
    CaptionCase{"attributePage", "ui/BackpackInterface/PersonalAttributesUI.json", {}, {}},
    CaptionCase{"playerView", "ui/CommonRes/ViewFriends.json", {"m_LV", "name"}, {}},
    CaptionCase{"guildTabs", "ui/Guild/GuildInterface.json", {}, {}},
    CaptionCase{"henchmanDetail", "ui/Mercenary/MercenaryInterface.json", {"name", "lv"}, {}},
    CaptionCase{"purchaseDialog", "ui/PromptInterface/GUILayer4.json", {}, {"sure", "cancel"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A number a screen writes carries its caption beside it, on its line where the layout places
// both (positions summed up their parents); a caption with no number (`value` empty) is anywhere
// in the layout.
struct BesideCase {
    const char* name;
    const char* layout;
    const char* value;    // the label the screen writes its number into
    const char* caption;  // the text the layout shows for it
};

struct Placed {
    std::string kind, member, text;
    double x = 0, y = 0;
};

// Every node of a layout, at its position summed up its parents.
void placedNodes(const rapidjson::Value& node, double parentX, double parentY, std::vector<Placed>& out) {
    Placed l;
    l.kind = node.HasMember("class") ? node["class"].GetString() : "";
    l.member = node.HasMember("member") ? node["member"].GetString() : "";
    l.x = parentX;
    l.y = parentY;
    if (node.HasMember("properties"))
        for (const auto& p : node["properties"].GetArray()) {
            const std::string name = p["name"].GetString();
            if (name == "string" && p["value"].IsString()) l.text = p["value"].GetString();
            if (name == "position" && p["value"].IsArray() && p["value"].Size() >= 2) {
                l.x += p["value"][0].GetDouble();
                l.y += p["value"][1].GetDouble();
            }
        }
    out.push_back(l);
    if (node.HasMember("children"))
        for (const auto& child : node["children"].GetArray()) placedNodes(child, l.x, l.y, out);
}

class SampleCaptionBeside : public ::testing::TestWithParam<BesideCase> {};

TEST_P(SampleCaptionBeside, IsShownBesideItsNumber) {
    const BesideCase& c = GetParam();
    rapidjson::Document d;
    ASSERT_TRUE(readLayout(c.layout, d)) << c.layout;
    std::vector<Placed> labels;
    placedNodes(d["root"], 0, 0, labels);
    labels.erase(std::remove_if(labels.begin(), labels.end(), [](const Placed& l) { return l.kind != "CCLabelTTF"; }),
                 labels.end());
    const auto captioned = [&c](const Placed& l) { return l.text == c.caption; };
    if (std::string(c.value).empty()) {
        EXPECT_NE(std::find_if(labels.begin(), labels.end(), captioned), labels.end()) << "no caption " << c.caption;
        return;
    }
    const auto value = std::find_if(labels.begin(), labels.end(), [&c](const Placed& l) { return l.member == c.value; });
    ASSERT_NE(value, labels.end()) << "no label " << c.value;
    const bool beside = std::any_of(labels.begin(), labels.end(), [&](const Placed& l) {
        return captioned(l) && std::abs(l.y - value->y) <= 4 && std::abs(l.x - value->x) <= 100;
    });
    EXPECT_TRUE(beside) << c.caption << " beside " << c.value;
}

INSTANTIATE_TEST_SUITE_P(Layouts, SampleCaptionBeside, ::testing::Values(
    BesideCase{"stageCost", "ui/CopySweep/CopySweep1.json", "strength", "消耗体力"},
    BesideCase{"stageAdvised", "ui/CopySweep/CopySweep1.json", "fight_num1", "推荐战力"},
    BesideCase{"stageOwn", "ui/CopySweep/CopySweep1.json", "fight_num2", "我的战力"},
    BesideCase{"sweepExperience", "ui/CopySweep/SweepNode.json", "experience1", "经验"},
    BesideCase{"sweepGold", "ui/CopySweep/SweepNode.json", "gold1", "金币"},
    BesideCase{"sweepDragonSoul", "ui/CopySweep/SweepNode.json", "dragon1", "龙魂"},
    BesideCase{"sweepHuntGold", "ui/CopySweep/SweepNode.json", "hunt1", "猎金"},
    BesideCase{"bountyExperience", "ui/CopyActivites/ChongwuTips2.json", "label3", "经验"},
    BesideCase{"bountyGuildCoin", "ui/CopyActivites/ChongwuTips2.json", "label5", "公会币"},
    BesideCase{"bountyRenown", "ui/CopyActivites/ChongwuTips2.json", "label7", "声望"},
    BesideCase{"bountyKillsLeft", "ui/CopyActivites/ChongwuTips2.json", "times", "剩余悬赏次数"},
    BesideCase{"bountyTitle", "ui/CopyActivites/ChongwuTips2.json", "", "悬赏奖励"},
    BesideCase{"bountyButton", "ui/CopyActivites/ChongwuTips2.json", "", "确定"},
    BesideCase{"guildLevel", "ui/Guild/GuildInterface1.json", "lv_num", "等级"},
    BesideCase{"guildNumber", "ui/Guild/GuildInterface1.json", "id_num", "编号"},
    BesideCase{"guildMembers", "ui/Guild/GuildInterface1.json", "member_num", "成员"},
    BesideCase{"guildCapacity", "ui/Guild/GuildInterface1.json", "fight_num", "战力"},
    BesideCase{"guildOwnShare", "ui/Guild/GuildInterface1.json", "personal", "个人贡献"},
    BesideCase{"guildTotalShare", "ui/Guild/GuildInterface1.json", "current", "总贡献"},
    BesideCase{"lifeGridCapacity", "ui/HuntingInterface/Hunting01.json", "fight", "战力"},
    BesideCase{"helperCapacity", "ui/ChallengeBoss/FriendHelpNode.json", "fight", "战力"},
    BesideCase{"carnivalStartYear", "ui/login_system/ZhuanZhuan.json", "year", "年"},
    BesideCase{"carnivalStartMonth", "ui/login_system/ZhuanZhuan.json", "mon", "月"},
    BesideCase{"carnivalStartDay", "ui/login_system/ZhuanZhuan.json", "day", "日"},
    BesideCase{"carnivalEndYear", "ui/login_system/ZhuanZhuan.json", "year1", "年"},
    BesideCase{"carnivalEndMonth", "ui/login_system/ZhuanZhuan.json", "mon1", "月"},
    BesideCase{"carnivalEndDay", "ui/login_system/ZhuanZhuan.json", "day1", "日"},
    BesideCase{"towerUnranked", "ui/Mercenary/Storvaharnvelt.json", "", "未上榜"},
    BesideCase{"rewardTitle", "ui/PromptInterface/HeroTips3.json", "", "获得奖励"},
    BesideCase{"worldMapFirstCity", "ui/TheMapOfTheworld/TheMapOfTheWorld.json", "", "主城"},
    BesideCase{"worldMapSecondCity", "ui/TheMapOfTheworld/TheMapOfTheWorld.json", "", "西城"},
    BesideCase{"worldMapBossGate", "ui/TheMapOfTheworld/TheMapOfTheWorld.json", "", "王城门"},
    BesideCase{"tutorialEndButton", "ui/MainInterface/Guide4.json", "", "返回主城"},
    BesideCase{"playerViewVip", "ui/CommonRes/ViewFriends.json", "", "贵宾"},
    BesideCase{"playerViewChat", "ui/CommonRes/ViewFriends.json", "", "私聊"},
    BesideCase{"stageStart", "ui/CopySweep/CopySweep1.json", "", "开始战斗"},
    BesideCase{"towerStart", "ui/Mercenary/Storvaharnvelt.json", "", "开始挑战"},
    BesideCase{"levelUpButton", "ui/PromptInterface/GUILayer22.json", "", "确定"},
    BesideCase{"wheelDaysLeft", "ui/login_system/Caishen1.json", "day", "天"},
    BesideCase{"wheelHoursLeft", "ui/login_system/Caishen1.json", "hours", "时"},
    BesideCase{"wheelMinutesLeft", "ui/login_system/Caishen1.json", "minute", "分"},
    BesideCase{"wheelTriesLeft", "ui/login_system/Caishen1.json", "chance", "剩余次数"},
    BesideCase{"guildMemberLevel", "ui/Guild/Guild1Scroll.json", "lv_num", "等级"},
    BesideCase{"guildMemberShare", "ui/Guild/Guild1Scroll.json", "donate", "贡献"},
    BesideCase{"petBossExperience", "ui/CopyActivites/Chongwu.json", "exp", "经验"},
    BesideCase{"petBossGuildCoin", "ui/CopyActivites/Chongwu.json", "gangbi", "公会币"},
    BesideCase{"petBossRenown", "ui/CopyActivites/Chongwu.json", "mingwang", "声望"}),
    [](const auto& info) { return std::string(info.param.name); });

// A button says what it does: its title, or a label it holds, is the caption its screen's
// words give it. Buttons are found by the selector they send, as some have no member name.
struct ButtonCase {
    const char* name;
    const char* layout;
    const char* selector;
    const char* caption;
};

std::string selectorOf(const rapidjson::Value& node) {
    if (node.HasMember("properties"))
        for (const auto& p : node["properties"].GetArray()) {
            const std::string name = p["name"].GetString();
            if ((name == "block" || name == "ccControl") && p["value"].IsArray() && !p["value"].Empty() && p["value"][0].IsString())
                return p["value"][0].GetString();
        }
    return "";
}

std::string stringProperty(const rapidjson::Value& node, const char* property) {
    if (node.HasMember("properties"))
        for (const auto& p : node["properties"].GetArray())
            if (std::string(p["name"].GetString()) == property && p["value"].IsString()) return p["value"].GetString();
    return "";
}

// The captions of every button that sends `selector`: its title and its labels' texts.
void buttonCaptions(const rapidjson::Value& node, const std::string& selector, std::vector<std::vector<std::string>>& out) {
    if (selectorOf(node) == selector) {
        std::vector<std::string> captions;
        const std::string title = stringProperty(node, "title|1");
        if (!title.empty()) captions.push_back(title);
        if (node.HasMember("children"))
            for (const auto& child : node["children"].GetArray())
                if (child.HasMember("class") && std::string(child["class"].GetString()) == "CCLabelTTF")
                    captions.push_back(stringProperty(child, "string"));
        out.push_back(captions);
    }
    if (node.HasMember("children"))
        for (const auto& child : node["children"].GetArray()) buttonCaptions(child, selector, out);
}

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class SampleButtonCaption : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(SampleButtonCaption, SaysWhatTheButtonDoes) {
    const ButtonCase& c = GetParam();
    rapidjson::Document d;
    ASSERT_TRUE(readLayout(c.layout, d)) << c.layout;
    std::vector<std::vector<std::string>> buttons;
    buttonCaptions(d["root"], c.selector, buttons);
    ASSERT_EQ(buttons.size(), 1u) << "buttons sending " << c.selector;
    EXPECT_EQ(buttons.front(), std::vector<std::string>{c.caption});
}

INSTANTIATE_TEST_SUITE_P(Layouts, SampleButtonCaption, ::testing::Values(
    ButtonCase{"skillUpgrade", "ui/Skill/SkillNew.json", "onUpgrateClick", "升级"},
    ButtonCase{"skillConfig", "ui/Skill/SkillNew.json", "onPeizhiClick", "配置"},
    ButtonCase{"skillConfigSave", "ui/Skill/Skill1.json", "onCertainClick", "确定"},
    ButtonCase{"chatSend", "ui/Email/Email.json", "onSend", "发送"},
    ButtonCase{"guildList", "ui/Guild/GuildInterface1.json", "onGangListClick", "公会列表"},
    ButtonCase{"guildDonate", "ui/Guild/GuildInterface1.json", "onDonateClick", "捐献"},
    ButtonCase{"petBossTabPets", "ui/CopyActivites/Chongwu.json", "onList1", "宠物"},
    ButtonCase{"petBossTabBoss", "ui/CopyActivites/Chongwu.json", "onList2", "宠物商人"},
    ButtonCase{"petBossTabRenownRewards", "ui/CopyActivites/Chongwu.json", "onList3", "声望奖励"},
    ButtonCase{"petBossTabRenownRanking", "ui/CopyActivites/Chongwu.json", "onList4", "声望排行"},
    ButtonCase{"petBossTabFollow", "ui/CopyActivites/Chongwu.json", "onList5", "跟随设置"},
    ButtonCase{"petsTabBoss", "ui/CopyActivites/Chongwu1.json", "onList2", "宠物商人"},
    ButtonCase{"petRewardsTabFollow", "ui/CopyActivites/Chongwu2.json", "onList5", "跟随设置"},
    ButtonCase{"petRankingTabPets", "ui/CopyActivites/Chongwu3.json", "onList1", "宠物"},
    ButtonCase{"petFollowTabRanking", "ui/CopyActivites/Chongwu4.json", "onList4", "声望排行"},
    ButtonCase{"carnivalDrawOnce", "ui/login_system/ZhuanZhuan.json", "onOneClick", "抽一次"},
    ButtonCase{"carnivalDrawTen", "ui/login_system/ZhuanZhuan.json", "onTenClick", "抽十次"},
    ButtonCase{"carnivalPreview", "ui/login_system/ZhuanZhuan.json", "onDajiangClick", "奖励预览"},
    ButtonCase{"carnivalRanking", "ui/login_system/ZhuanZhuan.json", "onBangClick", "幸运榜"},
    ButtonCase{"carnivalBag", "ui/login_system/ZhuanZhuan.json", "onBagClick", "临时背包"},
    ButtonCase{"vipPrivilegesTab", "ui/VIP/VIPInterface.json", "onVipClick", "特权"},
    ButtonCase{"vipRechargeTab", "ui/VIP/VIPGUINode.json", "onRechargeClick", "充值"}),
    [](const auto& info) { return std::string(info.param.name); });

// A badge the chat draws in its lines (the sender's VIP mark) is a picture that says what it is,
// in every sheet that holds it.
TEST(SampleBadges, TheChatsVipMarkIsWorded) {
    for (const char* sheet : {"Boss.json", "Guild.json", "EmailWord.json"}) {
        rapidjson::Document d;
        ASSERT_TRUE(readSheet(sheet, d)) << sheet;
        const rapidjson::Value* mark = frameNamed(d, "ChatVip.png");
        ASSERT_NE(mark, nullptr) << sheet;
        EXPECT_EQ(wordsOf(*mark), "贵宾") << sheet;
    }
}

// A picture that stands for a word or a name (an activity's tab, a speaker's portrait, the
// sold-out mark, the guide's name plate, the VIP page's badge, the boss result's title) carries
// that word written across it: without it the screen shows a bare block of colour.
struct PictureCase {
    const char* name;
    const char* description;  // under tools/sample_data/art
    const char* frame;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class SamplePictureWords : public ::testing::TestWithParam<PictureCase> {};

TEST_P(SamplePictureWords, CarryTheirWords) {
    const PictureCase& c = GetParam();
    rapidjson::Document d;
    ASSERT_TRUE(readArt(c.description, d) && d.HasMember("frames") && d["frames"].IsArray()) << c.description;
    const rapidjson::Value* frame = frameNamed(d, c.frame);
    ASSERT_NE(frame, nullptr) << "no frame " << c.frame;
    EXPECT_NE(wordsOf(*frame), "") << c.frame << " has no words";
}

INSTANTIATE_TEST_SUITE_P(Pictures, SamplePictureWords, ::testing::Values(
    PictureCase{"newsTab", "images/activity/tab_news.json", "tab_news.png"},
    PictureCase{"monthlyCardTab", "images/activity/tab_card.json", "tab_card.png"},
    PictureCase{"eventTab", "images/activity/tab_event.json", "tab_event.png"},
    PictureCase{"goldPurchaseTab", "images/activity/tab_gold.json", "tab_gold.png"},
    PictureCase{"godOfWealthTab", "images/activity/tab_mammon.json", "tab_mammon.png"},
    PictureCase{"smithPortrait", "images/ui/BanShen/npc_smith.json", "npc_smith.png"},
    PictureCase{"healerPortrait", "images/ui/BanShen/npc_healer.json", "npc_healer.png"},
    PictureCase{"porterPortrait", "images/ui/BanShen/npc_elder.json", "npc_elder.png"},
    PictureCase{"guideNamePlate", "sheets/ui/allplist/CommonRes.json", "guide_speaker.png"},
    PictureCase{"soldOutMark", "sheets/ui/allplist/TheStore.json", "store_sold_out.png"},
    PictureCase{"questCompleteStamp", "images/ui/TaskInterface/taskFinish.json", "taskFinish.png"},
    PictureCase{"vipPageBadge", "sheets/ui/allplist/Vip.json", "vip_badge.png"},
    PictureCase{"bossResultKilled", "sheets/ui/allplist/Settlement.json", "boss_killed.png"},
    PictureCase{"bossResultAlive", "sheets/ui/allplist/Settlement.json", "boss_alive.png"},
    PictureCase{"vipClaimWords", "sheets/ui/allplist/Vip.json", "vip_receive.png"},
    PictureCase{"vipBuyWords", "sheets/ui/allplist/Vip.json", "vip_buy.png"},
    PictureCase{"vipClaimedMark", "sheets/ui/allplist/Vip.json", "vip_claimed.png"},
    PictureCase{"vipBoughtMark", "sheets/ui/allplist/Vip.json", "vip_bought.png"},
    PictureCase{"vipRecommendedMark", "sheets/ui/allplist/Vip.json", "vip_recommend.png"},
    PictureCase{"vipDoubledMark", "sheets/ui/allplist/Vip.json", "vip_double.png"},
    PictureCase{"vipClose", "sheets/ui/allplist/Vip.json", "vip_close.png"}),
    [](const auto& info) { return std::string(info.param.name); });

// The pictures of the functions the main city's interface places in its slots, by its own table.
const char* const kFunctionIcons[] = {
    "bag.png", "Activities.png", "SetUp.png", "Task.png", "Mercenary.png", "StrengthenIcon.png", "Skill.png",
    "Guild.png", "Dragon.png", "HuntingIcon.png", "Friends.png", "Jingji.png", "Ranking.png", "VIPButton.png",
    "Mall.png", "Package.png", "SginIn.png", "ShilianchouIcon.png", "OnLineIcon.png", "ChengjiuIcon.png",
    "Notice.png", "Notice1.png", "FirstRechargeIcon.png", "YuekaIcon.png", "Liangongfang.png", "ZhuiZhaiIcon.png",
    "Arena.png", "BossIcon.png", "WujintiaozhanIcon.png", "jiaoyisuo.png", "PetIcon.png", "Quanminkuanghuan.png"};
// The pictures of the layout's own fixed buttons.
const char* const kFixedButtons[] = {"boss_btn.png",    "rank_btn.png",   "tower_btn.png",
                                     "trade_btn.png",   "carnival_btn.png", "package_btn.png",
                                     "strong_btn.png",  "mail_btn.png",   "level_gift_btn.png"};

// Those buttons have no label on them: each picture says which function it opens.
TEST(SampleFunctionButtons, EachSaysItsFunction) {
    rapidjson::Document d;
    ASSERT_TRUE(readSheet("MainInterface.json", d));
    std::vector<std::string> bare;
    std::vector<const char*> pictures(std::begin(kFunctionIcons), std::end(kFunctionIcons));
    pictures.insert(pictures.end(), std::begin(kFixedButtons), std::end(kFixedButtons));
    for (const char* picture : pictures) {
        const rapidjson::Value* frame = frameNamed(d, picture);
        if (frame == nullptr || wordsOf(*frame).empty()) bare.emplace_back(picture);
    }
    EXPECT_EQ(bare, std::vector<std::string>{});
}

// A function's picture fills the size the interface's table gives its button, larger than the
// slots' spacing; its drawn part, inside a clear border, leaves a gap to the next slot's.
TEST(SampleFunctionButtons, DrawClearOfTheNextSlot) {
    double spacing = 1e9;
    for (const char* layout : {"ui/MainInterface/MainInterface.json", "ui/MainInterface/MainBtnCCB.json"}) {
        rapidjson::Document d;
        ASSERT_TRUE(readLayout(layout, d)) << layout;
        std::vector<Placed> nodes, slots;
        placedNodes(d["root"], 0, 0, nodes);
        // The slots are "button" and three digits.
        std::copy_if(nodes.begin(), nodes.end(), std::back_inserter(slots), [](const Placed& n) {
            return n.member.size() == 9 && n.member.rfind("button", 0) == 0 && std::isdigit(static_cast<unsigned char>(n.member[6]));
        });
        ASSERT_GE(slots.size(), 6u) << layout;
        for (size_t i = 0; i < slots.size(); ++i)
            for (size_t k = i + 1; k < slots.size(); ++k)
                spacing = std::min(spacing, std::max(std::abs(slots[i].x - slots[k].x), std::abs(slots[i].y - slots[k].y)));
    }
    ASSERT_EQ(spacing, 70);
    rapidjson::Document sheet;
    ASSERT_TRUE(readSheet("MainInterface.json", sheet));
    for (const char* icon : kFunctionIcons) {
        const rapidjson::Value* f = frameNamed(sheet, icon);
        ASSERT_NE(f, nullptr) << icon;
        const int border = f->HasMember("border") ? (*f)["border"].GetArray()[0].GetInt() : 0;
        const int width = (*f)["size"].GetArray()[0].GetInt() - 2 * border;
        const int height = (*f)["size"].GetArray()[1].GetInt() - 2 * border;
        EXPECT_LE(std::max(width, height), spacing - 8) << icon << " drawn " << width << " x " << height;
    }
}

// The privileges view's claim and buy buttons are plain pictures; their words are pictures of
// their own at the same place, and the marks that replace them once done, which the view would
// hide under the buttons were they drawn before the menu.
TEST(SampleVipGifts, TheButtonsWordsAreDrawnAboveTheButtons) {
    rapidjson::Document d;
    ASSERT_TRUE(readLayout("ui/VIP/VIPGUINode.json", d));
    const auto& children = d["root"]["children"];
    ASSERT_TRUE(children.IsArray());
    int menu = -1;
    std::vector<std::pair<std::string, int>> words;
    for (rapidjson::SizeType i = 0; i < children.Size(); ++i) {
        const std::string member = children[i].HasMember("member") ? children[i]["member"].GetString() : "";
        if (std::string(children[i]["class"].GetString()) == "CCMenu") menu = static_cast<int>(i);
        if (member == "receivePic" || member == "BuyPic" || member == "icon1" || member == "icon2")
            words.emplace_back(member, static_cast<int>(i));
    }
    ASSERT_NE(menu, -1);
    ASSERT_EQ(words.size(), 4u);
    for (const auto& [member, at] : words) EXPECT_GT(at, menu) << member << " is drawn under the buttons";
}

}  // namespace
