/*
 * Turns a score into a grade row, a grade picture and a bar length, and holds the touch test and
 * henchman opening that several screens use. The functions keep no state of their own: rows come
 * from the loaded configuration, and sizes come from the caller.
 */
#include "modules/tower/ui/upFightNum/FightNumGrades.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Sprite.h"
#include "inc/GameConfigData.h"
#include "game/MercenaryManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryMediator.h"
#include "modules/tower/ui/task/TaskTables.h"

namespace fightNS {

const tagFightNumLevel* getCurlevelByNum(int score) {
    const ResMapTempete<tagFightNumLevel>& grades = GameConfigData::getInstance()->m_FightNumLevel;
    const int count = grades.getCount();
    if (count <= 0) return nullptr;
    for (int i = 0; i < count; ++i) {
        const tagFightNumLevel& g = grades.getData()[i];
        // Both ends are inclusive, so with rows 0-50 and 50-80 a score of 50 gets the first.
        if (g.minValue <= score && g.maxValue >= score) return &g;
    }
    // This also catches a score below the first range or in a gap between two. The pointer leads
    // into the table itself, not to a copy.
    return &grades.getData()[count - 1];
}

void setLongExp(cocos2d::Node* bar, cocos2d::Node* tip, float fullWidth, float fullHeight, int score) {
    if (bar == nullptr) return;
    // With a full width of 200, a score of 50 gives 100 and a score of 150 stays at 200.
    const float width = fullWidth * std::min(1.0f, static_cast<float>(score) / 100.0f);
    bar->setContentSize(cocos2d::Size(width, fullHeight));
    if (tip) tip->setPositionX(bar->getPositionX() + width);
}

void showGrade(cocos2d::Sprite* icon, int score) {
    if (const tagFightNumLevel* grade = getCurlevelByNum(score))
        setFrameOf(icon, tableText(grade->image, sizeof(grade->image)) + ".png");
}

bool hitsNode(cocos2d::Node* node, float x, float y, float width, float height) {
    if (node == nullptr) return false;
    const cocos2d::Vec2 world = worldPositionOf(node);
    // At world x 100.7, anchor 0.5 and width 40, the node spans 80 to 120, edges included.
    const float left = std::floor(world.x) - node->getAnchorPoint().x * width;
    const float bottom = std::floor(world.y) - node->getAnchorPoint().y * height;
    return x >= left && x <= left + width && y >= bottom && y <= bottom + height;
}

void openHenchmanEntry(cocos2d::Node* parent) {
    CMediator* entry = TowerMediatorManager::getInstance()->getMediator(78, true);
    if (entry == nullptr) return;
    entry->registerTarget(parent);
    if (auto* henchmen = dynamic_cast<MercenaryEntryMediator*>(entry)) henchmen->setIsEnterByMainCity(true);
    MercenaryManager::getInstance()->setForMercenaryUI(true);
    MercenaryManager::getInstance()->initDatas();
}

}  // namespace fightNS
