#pragma once
#include <cstdint>

#include "engine/Types.h"
#include "inc/tables/ItemEquipRecords.h"

namespace cocos2d {
class Sprite;
class SpriteFrame;
}  // namespace cocos2d

namespace fightNS {

// Icons, names, text colours and quality frames of every id of the game's one id space, split
// into kinds by range (ItemIdRange); the sheets under "ui/allplist/" hold the frames. Every
// lookup first adds the sheets it needs (adding a loaded sheet costs nothing), so icons come
// back after the engine purged its frames. Frames belong to the engine's frame cache. Made on
// first use, never destroyed; main thread only.
class IconManager {
public:
    static IconManager* getInstance();
    // Adds the start sheets.
    IconManager();

    // The kind of an id, tested on all 64 bits: 2^32 + 70000 is of no kind.
    static ItemIdRange kindOf(uint64_t id);

    // Never null: a missing record gives "/cc_2x2_Opacity_image" silently, a frame no sheet
    // holds gives it with the line "not loaded image iconId:%d" under "RES" in red.
    cocos2d::SpriteFrame* getSpriteFrameById(uint64_t id);
    // White for a missing record and for kinds without a colour.
    cocos2d::Color3B getItemColorById(uint64_t id);
    // The table's text; "" for titles, ornaments, ids of no kind and missing records.
    const char* getItemNameById(uint64_t id);
    bool isJobReward(unsigned int id);

    // The frame of that name once the common sheets are loaded; null when none holds it.
    cocos2d::SpriteFrame* getSpriteFrameByName(const char* name);
    // Quality frames by colour index; null (with a line under "RES") when the frame is missing.
    cocos2d::SpriteFrame* getEquipColorByType(int colour);
    cocos2d::SpriteFrame* getFrameColorByType(int colour);
    cocos2d::SpriteFrame* getEquipCircleColorByType(int colour);
    cocos2d::SpriteFrame* getPaperFrameByColor(int colour);
    cocos2d::SpriteFrame* getPieceFrameByColor(int colour);

    // Dresses an item cell: the quality frame on frameSprite (a fragment's, a recipe's paper
    // with its inner frame, a pet item's piece on the icon) and the fragment marker
    // "Xianshi1.png" (tag 65535 at (40, 40)), which a second call replaces. `colour` is used by
    // fashion dresses only. A missing record leaves both sprites as they are.
    void setItemFrame(unsigned int id, cocos2d::Sprite* frameSprite, cocos2d::Sprite* iconSprite, int colour);
    void setCircleItemFrame(unsigned int id, cocos2d::Sprite* frameSprite, cocos2d::Sprite* iconSprite);

    // Job badge (null for a job outside 1 to 4), role picture and head icon (the transparent
    // frame outside 1 to 4), rank badge (1 to 3, "RankOne.png" for any other).
    cocos2d::SpriteFrame* getJobSf(int job);
    cocos2d::SpriteFrame* getSpriteFrameByJob(int job);
    cocos2d::SpriteFrame* getHeadIconSpriteFrameByJob(int job);
    cocos2d::SpriteFrame* getRankNum(int rank);

    // Loads every sheet again, for screens that show all kinds of icons at once.
    void addPlist();
    // The sheets the constructor loads.
    void addStartSheets();

private:
    void applyItemFrame(unsigned int id, cocos2d::Sprite* frameSprite, cocos2d::Sprite* iconSprite, int colour);
};

// Text colour of an item by quality (-2 grey, -1 white, 0 green ... 4 red, others green).
cocos2d::Color3B GetEquipColorByType(int colour);
// Text colour of a fate stone by quality.
cocos2d::Color3B g_GetMingGeColorByType(int colour);
// Text colour of a gem or gem material by quality.
cocos2d::Color3B g_GetItemGeColorByType(int colour);

}  // namespace fightNS
