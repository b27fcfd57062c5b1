// The captions the sample layouts show of themselves (labels no screen writes into) are texts
// of the game's language, not node names or placeholders in letters: the attribute page, the
// player view with its tabs, the guild's tabs, the henchman detail and the purchase dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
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

class SampleCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(SampleCaptions, AreTextsOfTheGamesLanguage) {
    const CaptionCase& c = GetParam();
    std::ifstream in(std::string(gameTestSourceDir()) + "/tools/sample_data/art/layouts/" + c.layout);
    ASSERT_TRUE(in) << c.layout;
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document d;
    d.Parse(text.str().c_str());
    ASSERT_FALSE(d.HasParseError()) << c.layout;
    ASSERT_TRUE(d.HasMember("root"));
    std::vector<std::string> bad, labels;
    captionsOf(d["root"], c.filled, bad, labels);
    EXPECT_EQ(bad, std::vector<std::string>{});
    for (const std::string& name : c.required)
        EXPECT_NE(std::find(labels.begin(), labels.end(), name), labels.end()) << "no label " << name;
}

INSTANTIATE_TEST_SUITE_P(Layouts, SampleCaptions, ::testing::Values(
    CaptionCase{"attributePage", "ui/BackpackInterface/PersonalAttributesUI.json", {}},
    CaptionCase{"playerView", "ui/CommonRes/ViewFriends.json", {"m_LV", "name"}},
    CaptionCase{"guildTabs", "ui/Guild/GuildInterface.json", {}},
    CaptionCase{"henchmanDetail", "ui/Mercenary/MercenaryInterface.json", {"name", "lv"}},
    CaptionCase{"purchaseDialog", "ui/PromptInterface/GUILayer4.json", {}, {"sure", "cancel"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
