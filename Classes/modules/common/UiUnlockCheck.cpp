/*
 * Looks a function up in the interface table, decides by the chosen rule whether the player may
 * use it, and floats a notice when not. The notice reads the same row again and picks its text by
 * whether the row names a quest, not by the rule that failed. The check shows it by itself, so a
 * caller has nothing to add after false.
 */
#include "modules/common/UiUnlockCheck.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "comm/GameDebugger.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr int kNeedsQuest = 386, kNeedsLevel = 387;
constexpr size_t kNoticeLimit = 254;

void logMissing(const char* what) { GameDebugger::sendLog(kTag, 0, "Assert failed: %s", what); }

}  // namespace

void showClosedNotice(int uiId) {
    const tagUISet* ui = GameConfigData::getInstance()->m_UISet.getDataById(uiId);
    if (ui == nullptr) {
        logMissing("ui is Null");
        return;
    }
    std::string text;
    if (ui->openQuest != 0) {
        const tagQuestSet* quest = GameConfigData::getInstance()->m_QuestSet.getDataById(ui->openQuest);
        if (quest == nullptr) {
            logMissing("task is null");
            return;
        }
        const std::string name = fieldText(quest->name);
        text = formatTableText(tableText(kNeedsQuest).c_str(), {std::to_string(ui->openLevel), name});
    } else {
        text = formatTableText(tableText(kNeedsLevel).c_str(), std::to_string(ui->openLevel));
    }
    // The limit counts bytes, not characters: a text of 300 bytes keeps its first 254.
    if (text.size() > kNoticeLimit) text.resize(kNoticeLimit);
    CommonTipsManage::getInstance()->playAnimTipsTextByString(text);
}

bool checkTheUiIsOpenById(int uiId, UnlockRule rule) {
    const tagUISet* ui = GameConfigData::getInstance()->m_UISet.getDataById(uiId);
    if (ui == nullptr) {
        logMissing("ui is Null");
        return false;
    }
    // Reaching the level exactly is enough: with openLevel 20, level 20 passes and 19 does not.
    const bool levelOk = me()->getLevel() >= static_cast<uint32_t>(ui->openLevel);
    // Stays false for a rule value that matches none of the cases.
    bool open = false;
    switch (rule) {
        case UnlockRule::ShouldOpen: open = me()->isUiShouldOpen(uiId); break;
        case UnlockRule::LevelOrQuest: open = ui->openQuest != 0 ? me()->isUiShouldOpen(uiId) : levelOk; break;
        case UnlockRule::LevelAndQuest: open = levelOk && me()->isMainQuestAcceped(ui->openQuest); break;
    }
    if (!open) showClosedNotice(uiId);
    return open;
}

}  // namespace fightNS
