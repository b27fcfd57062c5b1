/*
 * Turns an item's way row into list rows and opens the raid behind a touched one. Nothing is
 * cached here: count and raid are read from the tables at each call, by item id and index.
 * drawRow() places the texts of its upper line from left to right, each starting from the right
 * edge of the one before. The player's raid record decides both the mark in the row and whether
 * openRaid() goes on to the detail screen.
 */
#include "modules/tower/ui/personal/personalEquip/MaterialSourceRows.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Scale9Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/CMediator.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace material_sources {
namespace {

constexpr const char* kFont = "DroidSansFallback.ttf";
constexpr float kFontSize = 22;
constexpr float kRowHeight = 83;
constexpr int kPlaces = 16;
// Text ids for chapters 1 to 10, indexed by chapter - 1. They jump from 100 to 525 after the
// eighth, so they cannot be computed from the chapter.
constexpr int kChapterTexts[10] = {93, 94, 95, 96, 97, 98, 99, 100, 525, 526};
constexpr int kEliteText = 177, kNormalText = 178, kNoRecordText = 199, kNotOpenText = 468;
constexpr int kElite = 2, kNormal = 1;
constexpr unsigned kCity = 0, kRaidDetail = 13;
constexpr int kShowRaidDetail = 310;
const cocos2d::Color3B kGreen(0, 255, 42), kRed(255, 0, 0);

GameConfigData* tables() { return GameConfigData::getInstance(); }

cocos2d::Label* addText(cocos2d::Node* cell, const std::string& text, float x, float y, cocos2d::Color3B colour) {
    cocos2d::Label* label = cocos2d::Label::createWithTTF(text, kFont, kFontSize);
    label->setAnchorPoint(cocos2d::Vec2(0, 0));
    label->setPosition(x, y);
    label->setColor(colour);
    cell->addChild(label);
    return label;
}
// Holds only for labels anchored at their left edge, as addText() makes them.
float rightOf(const cocos2d::Label* label) { return label->getPositionX() + label->getContentSize().width; }

}  // namespace

int rowCount(int itemId) {
    const tagGetEquipWay* way = itemId != 0 ? tables()->m_GetEquipWay.getDataById(itemId) : nullptr;
    // The count from the table is clamped to the places of the stages array: 20 gives 16 and -1
    // gives 0, so indexes below the result stay inside it.
    return way != nullptr ? std::clamp(way->stageCount, 0, kPlaces) : 0;
}

int raidAt(int itemId, int index) {
    // This also covers an item without a way row: rowCount() is then 0 and every index is refused,
    // so the lookup below is never dereferenced as null.
    if (index < 0 || index >= rowCount(itemId)) return 0;
    return tables()->m_GetEquipWay.getDataById(itemId)->stages[index];
}

void drawRow(cocos2d::Node* cell, int raidId, float width) {
    if (cell == nullptr) return;
    cell->removeAllChildren();
    auto* back = cocos2d::ui::Scale9Sprite::createWithSpriteFrameName("NewSelect.png");
    if (back != nullptr) {
        back->setContentSize(cocos2d::Size(width, kRowHeight));
        back->setAnchorPoint(cocos2d::Vec2(0, 0));
        back->setPosition(0, 0);
        cell->addChild(back);
    }
    const tagMapSet* raid = tables()->m_MapSet.getDataById(raidId);
    if (raid == nullptr) return;
    // Chapter 9 takes entry 8, text 525. A chapter outside 1 to 10 falls back to the text of
    // chapter 1 instead of reading past the array.
    const int chapter = raid->chapter >= 1 && raid->chapter <= 10 ? kChapterTexts[raid->chapter - 1] : kChapterTexts[0];
    cocos2d::Label* chapterLabel = addText(cell, tableText(chapter), 45, 48, kGreen);
    cocos2d::Label* kindLabel = nullptr;
    if (raid->type == kElite || raid->type == kNormal)
        kindLabel = addText(cell, "(" + tableText(raid->type == kElite ? kEliteText : kNormalText) + ")",
                            rightOf(chapterLabel), 48, cocos2d::Color3B::WHITE);
    if (raid->type == kElite && kindLabel != nullptr) {
        // find() is used so that drawing adds no entry to the player's map; a raid missing from it
        // counts as 0 entries left.
        auto left = me()->m_raidEntriesLeft.find(raidId);
        const int remaining = left != me()->m_raidEntriesLeft.end() ? left->second : 0;
        addText(cell, std::to_string(remaining) + "/" + std::to_string(raid->dailyLimit), rightOf(kindLabel) + 30, 48,
                remaining == raid->dailyLimit ? kRed : cocos2d::Color3B::WHITE);
    }
    cocos2d::Label* name = addText(cell, fieldText(raid->name), 45, 11,
                                   cocos2d::Color3B::WHITE);
    if (!checkRaidRecord(raidId)) addText(cell, "(" + tableText(kNoRecordText) + ")", rightOf(name) + 5, 11, kRed);
}

bool checkRaidRecord(int raidId) { return me()->m_raidRecords.count(raidId) != 0; }

void openRaid(int raidId) {
    if (!checkRaidRecord(raidId)) {
        CommonTipsManage::getInstance()->playAnimTipsText(kNotOpenText);
        return;
    }
    TowerMediatorManager* town = TowerMediatorManager::getInstance();
    CMediator* city = town->getMediator(kCity, false);
    CMediator* detail = town->getMediator(kRaidDetail, true);
    // The detail screen gets the city's target before the message that tells it which raid to
    // show.
    if (detail != nullptr && city != nullptr) detail->registerTarget(city->getTarget());
    // The message carries the address of this local, which is valid only until openRaid() returns.
    int id = raidId;
    TMessage::getInstance()->sendMsg(kShowRaidDetail, &id);
}

}  // namespace material_sources
}  // namespace fightNS
