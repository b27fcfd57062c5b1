#include "SampleSocialData.h"

#include <cstddef>

#include "inc/tables/TextConstantRecords.h"

namespace sample_data {

const TextRow kSocialTexts[15] = {
    {53, "[世界]"},         {54, "[私聊]"},           {55, "[公会]"},         {59, "[系统]"},
    {630, "[队伍]"},        {56, "你对"},             {57, "说"},             {58, "对你说"},
    {449, "发言太快了"},    {501, "请不要重复发言"},  {293, "不能和自己私聊"}, {249, "不能添加自己为好友"},
    {402, "已经是好友了"},  {203, "好友申请已发送"},  {405, "确定删除该好友吗？"}};

std::vector<table_writer::RecordBytes> withSocialFunctions(std::vector<table_writer::RecordBytes> rows) {
    table_writer::RecordBytes r(sizeof(tagUISet));
    r.i32(0, 12).text(offsetof(tagUISet, name), 30, "查看玩家").i32(offsetof(tagUISet, openLevel), 1);
    rows.push_back(r);
    return rows;
}

}  // namespace sample_data
