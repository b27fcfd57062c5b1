#include "SampleWidgetsData.h"

#include <filesystem>
#include <vector>

#include "TableFileWriter.h"
#include "inc/GameConfigData.h"

namespace sample_data {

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
    return true;
}

}  // namespace sample_data
