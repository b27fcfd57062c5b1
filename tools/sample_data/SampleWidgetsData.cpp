#include "SampleWidgetsData.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "TableFileWriter.h"
#include "engine/Image.h"
#include "inc/GameConfigData.h"

namespace sample_data {
namespace {

// A bitmap font of 16 x 24 cells on one page, every character its own colour: character i of
// `chars` is (20 + 20 i, 240 - 20 i, blue), the blue telling the fonts apart.
bool writeBitmapFont(const std::filesystem::path& dir, const std::string& name, const std::string& chars, int blue,
                     std::string& error) {
    const int cellW = 16, cellH = 24, w = cellW * static_cast<int>(chars.size()), h = cellH;
    std::vector<unsigned char> px(static_cast<size_t>(w * h * 4));
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const int i = x / cellW;
            unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<unsigned char>(20 + 20 * i);
            p[1] = static_cast<unsigned char>(240 - 20 * i);
            p[2] = static_cast<unsigned char>(blue);
            p[3] = 255;
        }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    cocos2d::Image page;
    if (!page.initWithRawData(px.data(), static_cast<ssize_t>(px.size()), w, h, 8) ||
        !page.saveToFile((dir / (name + ".png")).string(), false)) {
        error = "cannot write the page of " + name + ".fnt";
        return false;
    }
    std::ofstream fnt(dir / (name + ".fnt"), std::ios::trunc);
    fnt << "info face=\"" << name << "\" size=24\ncommon lineHeight=" << cellH << " base=20 scaleW=" << w
        << " scaleH=" << h << " pages=1\npage id=0 file=\"" << name << ".png\"\nchars count=" << chars.size() << "\n";
    for (size_t i = 0; i < chars.size(); ++i)
        fnt << "char id=" << static_cast<int>(chars[i]) << " x=" << i * cellW << " y=0 width=" << cellW
            << " height=" << cellH << " xoffset=0 yoffset=0 xadvance=" << cellW << " page=0\n";
    if (!fnt) {
        error = "cannot write " + name + ".fnt";
        return false;
    }
    return true;
}

// The count-down's font "ui/CombatInterface/text04.fnt" (digits and the point), the VIP levels
// font "text06.fnt" of the guild's lists (digits), and the reward
// amounts' fonts of "ui/TheBattleOfSettlement" (digits, "+", "x" and "/"): dragon (gold and
// diamonds), hunting (dragon souls and hunting coins) and Exp.
bool writeBitmapFonts(const std::filesystem::path& root, std::string& error) {
    const std::filesystem::path amounts = root / "ui" / "TheBattleOfSettlement";
    const std::string amountChars = "0123456789+x/";
    return writeBitmapFont(root / "ui" / "CombatInterface", "text04", "0123456789.", 128, error) &&
           writeBitmapFont(root / "ui" / "CombatInterface", "text06", "0123456789", 90, error) &&
           writeBitmapFont(amounts, "dragon", amountChars, 40, error) &&
           writeBitmapFont(amounts, "hunting", amountChars, 170, error) &&
           writeBitmapFont(amounts, "Exp", amountChars, 250, error);
}

}  // namespace

bool writeSampleWidgetsData(const std::string& root, std::string& error) {
    std::vector<table_writer::RecordBytes> rows;
    for (int topic = 1; topic <= 18; ++topic) {
        std::string text = "帮助说明第" + std::to_string(topic) + "条：点击按钮查看玩法规则。";
        if (topic == 2)
            for (int i = 0; i < 15; ++i) text += "挑战英雄可以获得丰厚奖励，每天次数有限，请合理安排。";
        table_writer::RecordBytes r(sizeof(tagHelpDescSet));
        r.i32(0, topic).text(4, 50, "规则" + std::to_string(topic)).text(54, 1500, text);
        rows.push_back(r);
    }
    const std::string path = (std::filesystem::path(root) / "excelData" / "HelpDescSet.bin").string();
    if (!table_writer::writeTableFile(path, table_writer::simpleTable(sizeof(tagHelpDescSet), rows, "HelpDescSet"))) {
        error = "cannot write " + path;
        return false;
    }
    return writeBitmapFonts(root, error);
}

}  // namespace sample_data
