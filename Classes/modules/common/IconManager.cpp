/*
 * Turns item ids, quality numbers, jobs and ranks into sprite frames, text colours and names, and
 * dresses item cells with them. An id is first sorted into a range by kindOf, and the range
 * decides which config table is read and often which sheets are loaded. Sheets go through
 * addSheets, which loads those not yet in the frame cache and keeps a reference to their textures.
 * Missing rows or pictures lead to a fallback such as the blank frame, white or an empty name, or
 * leave the sprite as it was. The constructor loads the start sheets, and several getters rely on
 * them without loading their own.
 */
#include "modules/common/IconManager.h"

#include <cstdio>
#include <map>
#include <string>

#include "comm/GameDebugger.h"
#include "comm/SingletonHolder.h"
#include "comm/TextFormat.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/Value.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "inc/GameConfigData.h"

namespace fightNS {
namespace {

constexpr const char* kBlank = "/cc_2x2_Opacity_image";
constexpr int kRed = 0xff0000;
// Tags the marker that applyItemFrame puts on a cell, so that setItemFrame can find and remove it
// on the next refresh.
constexpr int kMarkerTag = 65535;

cocos2d::SpriteFrameCache* cache() { return cocos2d::SpriteFrameCache::getInstance(); }

// The texture a sheet names: its "textureFileName" beside it, or its own name as a ".png".
std::string sheetTextureName(const std::string& plist) {
    const cocos2d::ValueMap sheet = cocos2d::FileUtils::getInstance()->getValueMapFromFile(plist);
    const auto metadata = sheet.find("metadata");
    // The type is checked before asValueMap, so a sheet whose metadata is not a map falls through
    // to the name made from the plist.
    if (metadata != sheet.end() && metadata->second.getType() == cocos2d::Value::Type::MAP) {
        const cocos2d::ValueMap& fields = metadata->second.asValueMap();
        const auto name = fields.find("textureFileName");
        if (name != fields.end() && !name->second.asString().empty()) {
            const size_t slash = plist.rfind('/');
            // The name is relative to the sheet's folder: "ui/allplist/Monster.plist" naming
            // "a.png" gives "ui/allplist/a.png". The result has to equal the texture cache's key,
            // or holdTexture finds nothing.
            return (slash == std::string::npos ? std::string() : plist.substr(0, slash + 1)) + name->second.asString();
        }
    }
    const size_t dot = plist.rfind('.');
    return (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
}

// The icon sheets' textures, one reference each: every scene loader purges the textures nobody
// holds, and the next scene's first icon would decode them all again in one frame. Frames come
// back from the plist alone.
struct HeldSheet {
    std::string textureName;
    cocos2d::Texture2D* texture = nullptr;
};
// Never destroyed, as the service is not: destroyed at exit, the textures it holds would read
// as leaked.
std::map<std::string, HeldSheet>& heldSheets() {
    static auto* held = new std::map<std::string, HeldSheet>();
    return *held;
}

void holdTexture(const std::string& plist) {
    HeldSheet& held = heldSheets()[plist];
    // The plist is parsed for its texture name once; later calls use the stored name.
    if (held.textureName.empty()) held.textureName = sheetTextureName(plist);
    cocos2d::Texture2D* texture = cocos2d::Director::getInstance()->getTextureCache()->getTextureForKey(held.textureName);
    // A texture already held is not retained again, which keeps the count at one reference per
    // sheet. With no texture in the cache, the entry stays as it was.
    if (!texture || texture == held.texture) return;
    // A cache emptied whole made its texture anew: the old one is nobody's now.
    texture->retain();
    if (held.texture) held.texture->release();
    held.texture = texture;
}

void addSheets(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const std::string plist = std::string("ui/allplist/") + name;
        // This makes addSheets cheap enough to call from the getters: a loaded sheet costs one
        // lookup. It also means that a sheet loaded elsewhere is skipped here and its texture is
        // not held.
        if (cache()->isSpriteFramesWithFileLoaded(plist)) continue;
        cache()->addSpriteFramesWithFile(plist);
        // Asked again because loading can fail; a failed sheet holds nothing and is tried anew at
        // the next call.
        if (cache()->isSpriteFramesWithFileLoaded(plist)) holdTexture(plist);
    }
}

void addNumberedSheets() {
    char name[48];
    for (int a = 1; a <= 4; ++a)
        for (int b = 1; b <= 5; ++b) {
            // The two digits run from 1 to 4 and from 1 to 5, which makes twenty sheets from
            // "8110.plist" to "8450.plist".
            std::snprintf(name, sizeof(name), "8%d%d0.plist", a, b);
            addSheets({name});
        }
}

GameConfigData& tables() { return *GameConfigData::getInstance(); }

int playerJob() { return static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getJob()); }

// One row of the quality-frame table: the frame name per colour index -1 to 4, then "other".
struct FrameRow {
    const char* byColour[6];
    const char* other;
    const char* missingLine;
};

constexpr FrameRow kEquipFrames{{"GreyFrame1.png", "FrameGreen.png", "FrameBlue.png", "FramePurple.png", "FrameOrange.png",
                                 "FrameYellow.png"},
                                "GreyFrame1.png",
                                "not getEquipColorByType"};
constexpr FrameRow kInnerFrames{{"FrameWhite1.png", "FrameGreen1.png", "FrameBlue1.png", "FramePurple1.png",
                                 "FrameOrange1.png", "FrameYellow1.png"},
                                "FrameGreen1.png",
                                "not getFrameColorByType"};
constexpr FrameRow kCircleFrames{{kBlank, "CircleFrameGreen.png", "CircleFrameBlue.png", "CircleFramePurple.png",
                                  "CircleFrameOrange.png", "CircleFrameYellow.png"},
                                 kBlank,
                                 "not getEquipColorByType"};
constexpr FrameRow kPaperFrames{{"PaperGreen.png", "PaperGreen.png", "PaperBlue.png", "PaperPurle.png", "PaperOrange.png",
                                 "PaperYellow.png"},
                                "PaperGreen.png",
                                "not getPaperFrameByColor"};
constexpr FrameRow kPieceFrames{{"PieceWhite.png", "PieceGreen.png", "PieceBlue.png", "PiecePurple.png", "PieceOrange.png",
                                 "PieceRed.png"},
                                "PieceGreen.png",
                                "not getPieceFrameByColor"};

cocos2d::SpriteFrame* qualityFrame(const FrameRow& row, int colour) {
    // Colour -1 is stored at index 0, so the index is colour + 1: colour 2 reads byColour[3],
    // "FramePurple.png" in kEquipFrames. Anything outside -1 to 4 takes the row's other name
    // instead of reading past the array.
    const char* name = colour >= -1 && colour <= 4 ? row.byColour[colour + 1] : row.other;
    cocos2d::SpriteFrame* frame = cache()->getSpriteFrameByName(name);
    // The frame may be null after this line; show and childSprite take care of that for the cell
    // code, while outside callers must check.
    if (!frame) GameDebugger::sendLog("RES", kRed, "%s", row.missingLine);
    return frame;
}

// A frame that may be missing is not put on a sprite.
void show(cocos2d::Sprite* sprite, cocos2d::SpriteFrame* frame) {
    if (sprite && frame) sprite->setSpriteFrame(frame);
}

cocos2d::Sprite* childSprite(cocos2d::SpriteFrame* frame) {
    // An empty sprite stands in for a missing frame, so the callers can set anchor and position
    // and add it without a test.
    return frame ? cocos2d::Sprite::createWithSpriteFrame(frame) : cocos2d::Sprite::create();
}

// A monster's or henchman's head icon: the avatar row's frame name.
const char* avatarIcon(int avatarId) {
    // Monster and henchman rows carry no icon of their own, only an avatar id, so the icon needs
    // this second lookup. Null means the avatar row is missing.
    const tagAvatarResSet* avatar = tables().m_AvatarResSet.getDataById(avatarId);
    return avatar ? avatar->icon : nullptr;
}

struct Rgb {
    unsigned char r, g, b;
};

// Rows -2 to 5 of the two text colour tables, then "other".
constexpr Rgb kEquipText[9] = {{106, 104, 102}, {255, 255, 255}, {0, 255, 42}, {0, 246, 255}, {246, 0, 255},
                               {255, 144, 0},   {255, 0, 0},     {0, 255, 42}, {0, 255, 42}};
constexpr Rgb kStoneText[9] = {{186, 186, 186}, {255, 255, 255}, {25, 255, 0}, {0, 246, 255}, {220, 58, 255},
                               {255, 145, 0},   {255, 35, 35},   {25, 255, 0}, {25, 255, 0}};
// Gem and gem-material names: the stone table's colours but for a redder orange.
constexpr Rgb kGemText[9] = {{186, 186, 186}, {255, 255, 255}, {25, 255, 0}, {0, 246, 255}, {220, 58, 255},
                             {255, 120, 0},   {255, 35, 35},   {25, 255, 0}, {25, 255, 0}};

cocos2d::Color3B textColour(const Rgb (&table)[9], int colour) {
    // Colour -2 is stored at index 0, so colour 1 reads row 3, {0, 246, 255} in kEquipText. A
    // colour below -2 or above 5 reads the last row, index 8.
    const Rgb& c = colour >= -2 && colour <= 5 ? table[colour + 2] : table[8];
    return cocos2d::Color3B(c.r, c.g, c.b);
}

}  // namespace

cocos2d::Color3B GetEquipColorByType(int colour) { return textColour(kEquipText, colour); }
cocos2d::Color3B g_GetMingGeColorByType(int colour) { return textColour(kStoneText, colour); }
cocos2d::Color3B g_GetItemGeColorByType(int colour) { return textColour(kGemText, colour); }

IconManager* IconManager::getInstance() { return SingletonHolder<IconManager>::Instance(); }

// Making the manager loads all start sheets at once, so the first use is the costly one.
IconManager::IconManager() { addStartSheets(); }

void IconManager::addStartSheets() {
    addSheets({"ItemAttr.plist", "ItemAttr1.plist", "EquipAttr.plist", "Monster.plist", "ChallengBossWord.plist",
               "CityPic.plist", "MingGicon.plist", "CommonRes.plist", "Jineng.plist", "DesignationPic.plist",
               "FashionPic.plist", "Skill.plist", "MercenarySkill.plist", "8001.plist"});
    // The sheets load in the order they are listed. If two sheets hold a frame of the same name,
    // that order can decide which picture is found, so keep it when adding to the list.
    addNumberedSheets();
    addSheets({"Mercenary.plist", "MercenaryEquip.plist", "Chongwu.plist", "Chongwu1.plist"});
}

void IconManager::addPlist() {
    addSheets({"ItemAttr.plist", "ItemAttr1.plist", "EquipAttr.plist", "Monster.plist", "CityPic.plist", "MingGicon.plist",
               "CommonRes.plist", "Jineng.plist", "DesignationPic.plist", "Shipin.plist", "WingInterface.plist",
               "8001.plist"});
    addNumberedSheets();
    // Some names repeat the first list. A sheet that loaded there is skipped here, while one that
    // failed is tried again.
    addSheets({"Mercenary.plist", "MercenaryEquip.plist", "Chongwu.plist", "Chongwu1.plist", "ItemAttr.plist",
               "ItemAttr1.plist", "EquipAttr.plist", "Monster.plist", "ChallengBossWord.plist"});
}

ItemIdRange IconManager::kindOf(uint64_t id) {
    // The range check works on a signed int. A larger id would be cut by the cast and could land
    // in another item's range, so it becomes None first.
    return id > 0x7fffffffu ? ItemIdRange::None : itemIdRangeOf(static_cast<int>(id));
}

cocos2d::SpriteFrame* IconManager::getSpriteFrameById(uint64_t id) {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d: %llu", "getSpriteFrameById", 17,
                          static_cast<unsigned long long>(id));
    // The blank name stays when the range has no icon or the row is missing, so such ids get the
    // blank frame without the error line below. The text is copied, so it does not depend on the
    // buffer that concatChar returns.
    std::string name = kBlank;
    // The cast may cut a large id, but kindOf has already sent those to None, where key is not
    // used for a lookup.
    const int key = static_cast<int>(id);
    auto take = [&name](const char* text) {
        if (text) name = text;
    };
    switch (kindOf(id)) {
        case ItemIdRange::BagItem:
            addSheets({"ItemAttr.plist", "ItemAttr1.plist", "Monster.plist"});
            if (auto* r = tables().m_ItemAttrSet.getDataById(key)) take(r->icon);
            break;
        case ItemIdRange::Equipment:
            addSheets({"EquipAttr.plist"});
            if (auto* r = tables().m_EquipAttrSet.getDataById(key)) take(r->icon);
            break;
        case ItemIdRange::Monster:
            addSheets({"Monster.plist"});
            if (auto* r = tables().m_MonsterSet.getDataById(key)) take(avatarIcon(r->avatarId));
            break;
        case ItemIdRange::Henchman:
            addSheets({"Monster.plist"});
            if (auto* r = tables().m_MachaiExSet.getDataById(key)) take(avatarIcon(r->avatarId));
            break;
        case ItemIdRange::Title:
            addSheets({"DesignationPic.plist"});
            if (auto* r = tables().m_PlayerTitleSet.getDataById(key)) take(r->icon);
            break;
        case ItemIdRange::LifeGridStone:
            // The picture is taken from the level 1 row, with number 0 in the name: an icon "a"
            // gives "a_00.png". No sheet is loaded in this case, so it needs the start sheets.
            if (auto* r = tables().m_MinggeSet.getDataByIdAndLevel(key, 1)) take(concatChar("%s_%02d.png", r->icon, 0));
            break;
        case ItemIdRange::HenchmanEquip:
            addSheets({"MercenaryEquip.plist"});
            if (auto* r = tables().m_MaChaiEquipSet.getDataById(key)) take(r->icon);
            break;
        case ItemIdRange::Fashion:
            addSheets({"FashionPic.plist"});
            if (auto* r = tables().m_FashionDressSet.getDataById(key)) take(r->icon);
            break;
        case ItemIdRange::Gem:
            addSheets({"Shipin.plist"});
            if (auto* r = tables().m_JewelrySet.getDataById(key)) take(r->icon);
            break;
        case ItemIdRange::PetItem:
            addSheets({"Chongwu1.plist", "ItemAttr.plist", "ItemAttr1.plist"});
            if (auto* r = tables().m_PetItemSet.getDataById(key)) take(r->icon);
            break;
        case ItemIdRange::FashionItem:
            addSheets({"ItemAttr.plist", "ItemAttr1.plist"});
            if (auto* r = tables().m_FashionItemSet.getDataById(key)) take(r->icon);
            break;
        // Wings have no icon here and end with the blank frame; applyItemFrame still gives them a
        // frame of their own.
        case ItemIdRange::Wing:
        case ItemIdRange::None: break;
    }
    if (cocos2d::SpriteFrame* frame = cache()->getSpriteFrameByName(name)) return frame;
    // Reached when a row names a picture that the loaded sheets do not hold. The blank frame is
    // returned in its place, and even that can be null if it is not in the cache.
    GameDebugger::sendLog("RES", kRed, "not loaded image iconId:%d", key);
    return cache()->getSpriteFrameByName(kBlank);
}

cocos2d::Color3B IconManager::getItemColorById(uint64_t id) {
    const int key = static_cast<int>(id);
    switch (kindOf(id)) {
        case ItemIdRange::Henchman:
            // Henchmen and their equipment take their colours from MercenaryManager, not from the
            // equipment text table, so the same quality number may look different here.
            if (auto* r = tables().m_MachaiExSet.getDataById(key)) return MercenaryManager::getColorByQuality(r->quality);
            break;
        case ItemIdRange::HenchmanEquip:
            if (auto* r = tables().m_MaChaiEquipSet.getDataById(key)) return MercenaryManager::getColorByQuality(r->quality);
            break;
        case ItemIdRange::Equipment:
            if (auto* r = tables().m_EquipAttrSet.getDataById(key)) return GetEquipColorByType(r->quality);
            break;
        case ItemIdRange::BagItem:
            if (auto* r = tables().m_ItemAttrSet.getDataById(key)) return GetEquipColorByType(r->quality);
            break;
        case ItemIdRange::PetItem:
            addSheets({"Chongwu1.plist"});
            if (auto* r = tables().m_PetItemSet.getDataById(key)) return GetEquipColorByType(r->quality);
            break;
        case ItemIdRange::FashionItem:
            addSheets({"ItemAttr.plist", "ItemAttr1.plist"});
            if (auto* r = tables().m_FashionItemSet.getDataById(key)) return GetEquipColorByType(r->quality);
            break;
        // Ranges without a case, such as gems, wings and titles, are white, the same as an id
        // whose row is missing.
        default: break;
    }
    return cocos2d::Color3B(255, 255, 255);
}

const char* IconManager::getItemNameById(uint64_t id) {
    const int key = static_cast<int>(id);
    // A found name points into the table row, so callers must not free it. Gems and titles have no
    // case here and give the empty name.
    const char* name = nullptr;
    switch (kindOf(id)) {
        case ItemIdRange::BagItem:
            if (auto* r = tables().m_ItemAttrSet.getDataById(key)) name = r->name;
            break;
        case ItemIdRange::Equipment:
            if (auto* r = tables().m_EquipAttrSet.getDataById(key)) name = r->name;
            break;
        case ItemIdRange::Monster:
            if (auto* r = tables().m_MonsterSet.getDataById(key)) name = r->name;
            break;
        case ItemIdRange::LifeGridStone:
            // Stones are kept per level; the name comes from level 1 whatever level the item has.
            if (auto* r = tables().m_MinggeSet.getDataByIdAndLevel(key, 1)) name = r->name;
            break;
        case ItemIdRange::HenchmanEquip:
            if (auto* r = tables().m_MaChaiEquipSet.getDataById(key)) name = r->name;
            break;
        case ItemIdRange::Wing:
            // Wings are kept by star and evolution as well, and the name is read from the row with
            // both at 0.
            if (auto* r = tables().m_WingSet.getDataByIdAndStarAndEvol(key, 0, 0)) name = r->name;
            break;
        case ItemIdRange::Fashion:
            if (auto* r = tables().m_FashionDressSet.getDataById(key)) name = r->name;
            break;
        case ItemIdRange::Henchman:
            if (auto* r = tables().m_MachaiExSet.getDataById(key)) name = r->name;
            break;
        case ItemIdRange::PetItem:
            addSheets({"Chongwu1.plist"});
            if (auto* r = tables().m_PetItemSet.getDataById(key)) name = r->name;
            break;
        case ItemIdRange::FashionItem:
            addSheets({"Chongwu1.plist"});
            if (auto* r = tables().m_FashionItemSet.getDataById(key)) name = r->name;
            break;
        default: break;
    }
    // The result is never null, so callers can print it without a test.
    return name ? name : "";
}

bool IconManager::isJobReward(unsigned int id) {
    const int key = static_cast<int>(id);
    switch (kindOf(id)) {
        case ItemIdRange::Equipment: {
            const tagEquipAttrSet* r = tables().m_EquipAttrSet.getDataById(key);
            // Job 5 in the row fits every player. For a player of job 2, rows with job 2 or 5 give
            // true and a row with job 3 gives false; a missing row also gives false.
            return r && (r->job == playerJob() || r->job == 5);
        }
        case ItemIdRange::BagItem: {
            // Ids from 90000 up within the bag range are refused before their row is read.
            if (id > 89999) return false;
            const tagItemAttrSet* r = tables().m_ItemAttrSet.getDataById(key);
            // Only a row with useRule 3 is tied to a job, held in param. With param 1 and a player
            // of job 2 the result is false; other rules, and a missing row, give true.
            return !(r && r->useRule == 3 && r->param != playerJob());
        }
        case ItemIdRange::HenchmanEquip:
        case ItemIdRange::Fashion:
        case ItemIdRange::LifeGridStone:
        // These ranges count for every job without a lookup, even when the id has no row.
        case ItemIdRange::Wing: return true;
        default: return false;
    }
}

cocos2d::SpriteFrame* IconManager::getSpriteFrameByName(const char* name) {
    // The caller gives just a frame name, so the sheet it lies in is unknown and all of these are
    // made ready first. This happens for a null name too.
    addSheets({"ItemAttr.plist", "ItemAttr1.plist", "MingGicon.plist", "Jineng.plist", "DesignationPic.plist",
               "CityPic.plist", "Skill.plist", "MercenaryEquip.plist", "Mercenary.plist", "CityPic.plist", "Hero.plist",
               "Monster.plist", "MercenarySkill.plist", "HuntingInterface.plist", "CommonRes.plist", "zhuizhai.plist",
               "Get.plist", "Guild.plist", "GuildWord.plist", "Chongwu1.plist", "Chongwu.plist"});
    // Unlike getSpriteFrameById there is no blank fallback or log line: an unknown name gives
    // null, which the caller must handle.
    return name ? cache()->getSpriteFrameByName(name) : nullptr;
}

cocos2d::SpriteFrame* IconManager::getEquipColorByType(int colour) {
    // This is the one quality getter that loads a sheet; the others find their frames only in
    // sheets that are loaded already.
    addSheets({"CityPic.plist"});
    // Despite the name, the result is a frame picture and not a colour; GetEquipColorByType gives
    // the text colour.
    return qualityFrame(kEquipFrames, colour);
}
cocos2d::SpriteFrame* IconManager::getFrameColorByType(int colour) { return qualityFrame(kInnerFrames, colour); }
cocos2d::SpriteFrame* IconManager::getEquipCircleColorByType(int colour) { return qualityFrame(kCircleFrames, colour); }
cocos2d::SpriteFrame* IconManager::getPaperFrameByColor(int colour) { return qualityFrame(kPaperFrames, colour); }
cocos2d::SpriteFrame* IconManager::getPieceFrameByColor(int colour) { return qualityFrame(kPieceFrames, colour); }

void IconManager::setItemFrame(unsigned int id, cocos2d::Sprite* frameSprite, cocos2d::Sprite* iconSprite, int colour) {
    if (!frameSprite) return;
    // The marker sits on the frame sprite; clearing only the parent's, as the cells once did,
    // stacked a second marker on every refresh.
    if (cocos2d::Node* parent = frameSprite->getParent())
        if (parent->getChildByTag(kMarkerTag)) parent->removeChildByTag(kMarkerTag, true);
    // Markers must go before applyItemFrame runs, because it adds one only for some items. A cell
    // reused for another item would otherwise keep the old one.
    if (frameSprite->getChildByTag(kMarkerTag)) frameSprite->removeChildByTag(kMarkerTag, true);
    applyItemFrame(id, frameSprite, iconSprite, colour);
}

void IconManager::applyItemFrame(unsigned int id, cocos2d::Sprite* frameSprite, cocos2d::Sprite* iconSprite, int colour) {
    const int key = static_cast<int>(id);
    // The frame's order is set relative to the icon's, which works when both sprites share a
    // parent. Without an icon, 0 is taken as its order.
    const int iconZ = iconSprite ? iconSprite->getLocalZOrder() : 0;
    switch (kindOf(id)) {
        case ItemIdRange::Henchman:
            if (auto* r = tables().m_MachaiExSet.getDataById(key)) show(frameSprite, getEquipColorByType(r->quality));
            break;
        case ItemIdRange::Gem:
            if (auto* r = tables().m_JewelrySet.getDataById(key)) show(frameSprite, getEquipColorByType(r->quality));
            break;
        case ItemIdRange::Equipment:
            if (auto* r = tables().m_EquipAttrSet.getDataById(key)) show(frameSprite, getEquipColorByType(r->quality));
            break;
        case ItemIdRange::HenchmanEquip:
            if (auto* r = tables().m_MaChaiEquipSet.getDataById(key)) {
                if (r->kind == 2) {
                    show(frameSprite, getPieceFrameByColor(r->quality));
                    // A piece frame is drawn over the icon and an ordinary frame under it: with
                    // the icon at 5, the frame goes to 6 here and to 4 in the other branch.
                    frameSprite->setLocalZOrder(iconZ + 1);
                } else {
                    show(frameSprite, getEquipColorByType(r->quality));
                    frameSprite->setLocalZOrder(iconZ - 1);
                }
            }
            break;
        case ItemIdRange::BagItem: {
            const tagItemAttrSet* r = tables().m_ItemAttrSet.getDataById(key);
            // A missing row leaves the frame sprite with the picture it had.
            if (!r) break;
            // The equipment frame is the default for bag items; kinds 8, 31 and 11 replace it just
            // below.
            show(frameSprite, getEquipColorByType(r->quality));
            if (r->kind == 8 || r->kind == 31) {
                show(frameSprite, getPieceFrameByColor(r->quality));
                frameSprite->setLocalZOrder(iconZ + 1);
            } else if (r->kind == 11) {
                show(frameSprite, getPaperFrameByColor(r->quality));
                // Kind 11 is drawn in two layers: the paper frame on the sprite itself and the
                // inner frame as its child. The child's anchor at (0, 0) lines up their lower left
                // corners.
                cocos2d::Sprite* inner = childSprite(getFrameColorByType(r->quality));
                inner->setAnchorPoint(cocos2d::Vec2(0, 0));
                frameSprite->addChild(inner);
            }
            if (r->useRule == 5 && r->kind == 8) {
                show(frameSprite, getPieceFrameByColor(r->quality));
                // Added for items with useRule 5 and kind 8 only. If its picture is missing, an
                // empty sprite is tagged and added all the same.
                cocos2d::Sprite* marker = childSprite(getSpriteFrameByName("Xianshi1.png"));
                marker->setPosition(40, 40);
                // The tag is what lets setItemFrame remove this child at the next refresh, so a
                // marker added without it would pile up.
                frameSprite->addChild(marker, 0, kMarkerTag);
            }
            break;
        }
        // Wings have one fixed frame, whatever their quality and without looking up a row.
        case ItemIdRange::Wing: show(frameSprite, getSpriteFrameByName("IconFrameNew2.png")); break;
        case ItemIdRange::Fashion:
            // This is the one range that uses the colour parameter; the row is read only to see
            // that the item exists.
            if (tables().m_FashionDressSet.getDataById(key)) show(frameSprite, getEquipColorByType(colour));
            break;
        case ItemIdRange::LifeGridStone:
            // Stones take the inner frame table, not the equipment one used by most ranges here.
            if (auto* r = tables().m_MinggeSet.getDataByIdAndLevel(key, 1)) show(frameSprite, getFrameColorByType(r->quality));
            break;
        case ItemIdRange::PetItem:
            if (auto* r = tables().m_PetItemSet.getDataById(key)) {
                if (!iconSprite) break;
                // The piece frame is a child of the icon here, so it is cleared first or each
                // refresh would add another. This removes all other children of the icon as well.
                iconSprite->removeAllChildren();
                cocos2d::Sprite* piece = childSprite(getPieceFrameByColor(r->quality));
                piece->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
                const cocos2d::Size& size = frameSprite->getContentSize();
                // The place comes from the frame sprite's size, though the piece hangs on the
                // icon: a frame of 80 by 80 puts it at (40, 40) in the icon's space.
                piece->setPosition(size.width / 2, size.height / 2);
                iconSprite->addChild(piece);
            }
            break;
        case ItemIdRange::FashionItem:
            if (auto* r = tables().m_FashionItemSet.getDataById(key)) show(frameSprite, getEquipColorByType(r->quality));
            break;
        // These ranges have no quality frame, and the sprite keeps what it showed before.
        case ItemIdRange::Monster:
        case ItemIdRange::Title:
        case ItemIdRange::None: break;
    }
}

void IconManager::setCircleItemFrame(unsigned int id, cocos2d::Sprite* frameSprite, cocos2d::Sprite* iconSprite) {
    // The icon may be null, but the frame sprite is needed. Unlike setItemFrame, this does not
    // look for or remove markers.
    if (!frameSprite) return;
    const int key = static_cast<int>(id);
    const int iconZ = iconSprite ? iconSprite->getLocalZOrder() : 0;
    switch (kindOf(id)) {
        case ItemIdRange::Henchman:
            if (auto* r = tables().m_MachaiExSet.getDataById(key)) show(frameSprite, getEquipCircleColorByType(r->quality));
            break;
        case ItemIdRange::Equipment:
            if (auto* r = tables().m_EquipAttrSet.getDataById(key))
                show(frameSprite, getEquipCircleColorByType(r->quality));
            break;
        case ItemIdRange::HenchmanEquip:
            if (auto* r = tables().m_MaChaiEquipSet.getDataById(key)) {
                show(frameSprite, getEquipCircleColorByType(r->quality));
                // Same rule as for the square frames: kind 2 lies over the icon, other kinds under
                // it.
                frameSprite->setLocalZOrder(r->kind == 2 ? iconZ + 1 : iconZ - 1);
            }
            break;
        case ItemIdRange::BagItem:
            if (auto* r = tables().m_ItemAttrSet.getDataById(key)) {
                show(frameSprite, getEquipCircleColorByType(r->quality));
                if (r->kind == 11) {
                    show(frameSprite, getEquipCircleColorByType(r->quality));
                    // For kind 11 the same circle is put on once more as a child, with its lower
                    // left corner on the frame's.
                    cocos2d::Sprite* inner = childSprite(getEquipCircleColorByType(r->quality));
                    inner->setAnchorPoint(cocos2d::Vec2(0, 0));
                    frameSprite->addChild(inner);
                }
            }
            break;
        case ItemIdRange::Wing: show(frameSprite, getSpriteFrameByName("IconFrameNew2.png")); break;
        // Gems, fashion, stones and pet items have no circle frame here, so their sprite is left
        // unchanged.
        default: break;
    }
}

cocos2d::SpriteFrame* IconManager::getJobSf(int job) {
    static const char* const kBadges[] = {"BelkorVoca.png", "TurvikVoca.png", "LuNefaVoca.png", "shuangjianVoca.png"};
    // Jobs count from 1 and the array from 0, so job 1 reads the first badge. Any other job gives
    // null, unlike the two pictures below, which fall back to the blank frame. No sheet is loaded
    // here, so the badges must be in the cache already.
    return job >= 1 && job <= 4 ? cache()->getSpriteFrameByName(kBadges[job - 1]) : nullptr;
}

cocos2d::SpriteFrame* IconManager::getSpriteFrameByJob(int job) {
    addSheets({"Monster.plist"});
    static const char* const kPictures[] = {"19001.png", "19002.png", "19003.png", "19004.png"};
    // The range test comes before the index, so job 0 or 5 takes the blank name and does not read
    // outside the array.
    return cache()->getSpriteFrameByName(job >= 1 && job <= 4 ? kPictures[job - 1] : kBlank);
}

// A job outside 1 to 4 gets the transparent frame, like the role picture.
cocos2d::SpriteFrame* IconManager::getHeadIconSpriteFrameByJob(int job) {
    addSheets({"Monster.plist"});
    static const char* const kHeads[] = {"9001.png", "9002.png", "9003.png", "9004.png"};
    return cache()->getSpriteFrameByName(job >= 1 && job <= 4 ? kHeads[job - 1] : kBlank);
}

cocos2d::SpriteFrame* IconManager::getRankNum(int rank) {
    addSheets({"RankingList.plist"});
    static const char* const kRanks[] = {"RankOne.png", "RankiTwo.png", "RankThree.png"};
    // Rank 2 reads index 1. A rank outside 1 to 3 gets the first rank's picture, so a caller with
    // lower places must decide itself whether to show one.
    return cache()->getSpriteFrameByName(rank >= 1 && rank <= 3 ? kRanks[rank - 1] : "RankOne.png");
}

}  // namespace fightNS
