/*
 * Shows the henchman that MercenaryManager holds as current, and turns touches into requests or
 * other screens. onEnter() redraws everything through bindData(), and the redraw leaves behind the
 * state that later touches act on: slot and icon tags, m_canCultivate and the manager's
 * m_detailMode. A raise first copies the henchman into m_snapshot; after success, effects play on
 * the figure with touches off, and a result screen then compares the copy with the live record.
 * The star result waits for the effect's end, the quality result for six flying icons and a short
 * delay.
 */
#include "modules/tower/ui/personal/Mercenary/MercenaryDetailMediator.h"

#include <cstdio>
#include <cstring>

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TextFormat.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/MercenaryInfoEx.h"
#include "game/MercenaryManagerEx.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/SpriteImageEffects.h"
#include "modules/common/TownAccess.h"
#include "modules/common/UiUnlockCheck.h"
#include "Entity.h"
#include "EntityEffect.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RootInner.h"
#include "engine/FadeActions.h"
#include "engine/InstantActions.h"
#include "engine/MoveActions.h"
#include "engine/ScaleActions.h"
#include "engine/Sequence.h"
#include "modules/common/EnableTouch.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryCultivateMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryRaiseStarMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/MercenaryEx/MercenaryChipSource.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryListNode.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEntryMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryEquipmentMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryExpMixtureMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryObtainEffectMVC.h"
#include "modules/tower/ui/personal/Mercenary/MercenarySkillTipMediator.h"
#include "modules/tower/ui/personal/Mercenary/MercenaryStarUpPreviewMediator.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryInterface.ccbi";
constexpr const char* kRecruitLayout = "ui/PromptInterface/GUILayer1.ccbi";
constexpr const char* kLoop = "loopAni Timeline";
constexpr unsigned kListScreen = 78, kPotionScreen = 85, kSlotScreen = 86, kSkillTipScreen = 88,
                   kObtainScreen = 89, kPreviewScreen = 92, kLotteryScreen = 70, kCityScreen = 0,
                   kVipScreen = 43, kDialogScreen = 42;
constexpr int kShowDetail = 1201, kDataChanged = 1222, kLevelled = 1232, kGuideStopped = 369, kClosed = 1200,
              kShowSlot = 1208, kShowSkill = 1229, kShowPreview = 1231, kShowLottery = 343,
              kStarRaised = 1223, kQualityRaised = 1224, kNotice = 1227, kIconsLanded = 1228, kStarResult = 1202,
              kQualityResult = 1203;
constexpr unsigned kStarResultScreen = 80, kQualityResultScreen = 81;
// Both are compared with summed frame times: the first spaces the icons of a quality raise, the
// second runs after the last of them.
constexpr float kIconGap = 0.1f, kResultDelay = 0.5f;
// An offset from the figure's root, 50 to the right and 170 up, where the flying icons meet.
const cocos2d::Vec2 kIconTarget(50, 170);

// The quality result's delay, one for every detail controller, kept for the process; apart from
// the reveal's accumulator of the same name.
namespace raise {
float s_totalTime = 0;
}
constexpr int kBagText = 144, kMakeableText = 145, kMissingText = 175, kCannotCultivate = 147, kFullStar = 179,
              kRecruitText = 151;
constexpr int kLotteryUi = 19, kHelpTopic = 4, kMaxQuality = 10, kFrameTag = 100;
constexpr float kSlotBox = 85.0f;
const cocos2d::Color3B kGreen(0, 158, 0), kSand(242, 191, 137);
// The order matters: index k here also numbers the icons, marks and captions of a slot and the
// manager's m_touchedSlot.
const char* const kSlotNames[MercenaryDetailMediator::kSlots] = {"m_WeaponSprite", "m_NeckSprite", "m_ClothesSprite",
                                                                 "m_BeltSprite",   "pantsFrame",   "m_ShoesSprite"};
// Indexed by quality 0 to 4; frameSlot() turns other values away before it reads this.
const char* const kQualityFrames[] = {"FrameGreen.png", "FrameBlue.png", "FramePurple.png", "FrameOrange.png",
                                      "FrameYellow.png"};

MercenaryManager* manager() { return MercenaryManager::getInstance(); }
const GameConfigData& tables() { return *GameConfigData::getInstance(); }
bool shownNode(const cocos2d::Node* n) { return n != nullptr && n->isVisible(); }
void tint(cocos2d::Label* l, cocos2d::Color3B c) {
    if (l != nullptr) l->setTextColor(cocos2d::Color4B(c.r, c.g, c.b, 255));
}
std::string numbered(const char* format, int n) {
    char buf[48];
    std::snprintf(buf, sizeof(buf), format, n);
    return buf;
}
std::string pair(int a, int b) {
    char buf[48];
    std::snprintf(buf, sizeof(buf), "%d/%d", a, b);
    return buf;
}
int bagCount(int itemId) { return MercenaryManager::GetWithDefault(manager()->getBagEquips(), itemId, 0); }

// Gets a screen and registers it on `target` unless it has a target already.
CMediator* openOn(unsigned id, void* target) {
    // A null screen is passed on as null. Callers put the result through dynamic_cast, so a
    // missing screen and one of another type end the same way.
    CMediator* m = town()->getMediator(id, true);
    if (m != nullptr && m->getTarget() == nullptr) m->registerTarget(target);
    return m;
}

// A bar grown from its left end to `fraction` with its glow at the end; no glow at 0.
void fillBar(cocos2d::Node* bar, cocos2d::Node* glow, float fraction, GUILayer* view) {
    if (bar == nullptr) return;
    bar->setScaleX(fraction);
    // A full bar shows no glow either, so the loop timeline plays only for a partly filled one.
    const bool glowing = fraction > 0 && fraction < 1;
    setShown(glow, glowing);
    if (!glowing) return;
    // The unscaled width is used, so the scale set above doesn't count twice: a bar at x 40, 200
    // wide and filled to 0.25, puts the glow at 90.
    if (glow != nullptr) glow->setPositionX(bar->getPositionX() + fraction * bar->getContentSize().width);
    if (view != nullptr) view->playAnimation(kLoop);
}

// The quality frame of an equipment slot, as the manager frames a head.
void frameSlot(cocos2d::Node* slot, int quality) {
    // The old frame goes first, so repeated redraws don't pile up frames, and a quality outside 0
    // to 4 leaves the slot without one.
    slot->removeChildByTag(kFrameTag, true);
    if (quality < 0 || quality > 4) return;
    cocos2d::SpriteFrame* sf = IconManager::getInstance()->getSpriteFrameByName(kQualityFrames[quality]);
    if (sf == nullptr) return;
    cocos2d::Sprite* frame = cocos2d::Sprite::createWithSpriteFrame(sf);
    frame->setAnchorPoint(cocos2d::Vec2(0, 0));
    slot->addChild(frame, 10, kFrameTag);
}

// An item without a picture leaves the icon as it was. For grey, a throwaway sprite is turned grey
// and its frame borrowed; if that yields no frame, the coloured one set just before stays.
void showItemIcon(cocos2d::Sprite* icon, int itemId, bool grey) {
    if (icon == nullptr) return;
    cocos2d::SpriteFrame* sf = IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(itemId));
    if (sf == nullptr) return;
    icon->setSpriteFrame(sf);
    if (!grey) return;
    cocos2d::Sprite* copy = MakeSpiteGray(cocos2d::Sprite::createWithSpriteFrame(sf));
    if (copy != nullptr && copy->getSpriteFrame() != nullptr) icon->setSpriteFrame(copy->getSpriteFrame());
}

// The head frame name of an avatar; empty without its row.
std::string headOf(int avatarId) {
    const tagAvatarResSet* row = tables().m_AvatarResSet.getDataById(avatarId);
    return row != nullptr ? fieldText(row->icon, sizeof(row->icon)) : std::string();
}

// The skill and passive lines of a quality result; a missing row reads as empty.
std::string skillLines(const _MercenaryInfo& h) {
    const tagMaChaiSkillSet* skill = tables().m_MaChaiSkillSet.getDataById(h.skillId);
    const tagMaChaiBuffSet* passive = tables().m_MaChaiBuffSet.getDataById(h.passiveId);
    const std::string skillName = skill != nullptr ? fieldText(skill->name, sizeof(skill->name)) : std::string();
    const std::string skillDesc = skill != nullptr ? fieldText(skill->desc, sizeof(skill->desc)) : std::string();
    char buf[1024];
    // With the passive locked only the skill is printed, at trainLevel + 1: trainLevel 2 reads
    // "Lv.3". Once unlocked, the skill shows trainLevel itself and the passive trainLevel - 2, so
    // trainLevel 3 gives Lv.3 and Lv.1. Text beyond the buffer is cut off.
    if (h.passiveLocked) {
        std::snprintf(buf, sizeof(buf), "%s Lv.%d\n%s", skillName.c_str(), h.trainLevel + 1, skillDesc.c_str());
    } else {
        const std::string name = passive != nullptr ? fieldText(passive->name, sizeof(passive->name)) : std::string();
        const std::string desc = passive != nullptr ? fieldText(passive->desc, sizeof(passive->desc)) : std::string();
        std::snprintf(buf, sizeof(buf), "%s Lv.%d\n%s\n%s Lv.%d\n%s", skillName.c_str(), h.trainLevel, skillDesc.c_str(),
                      name.c_str(), h.trainLevel - 2, desc.c_str());
    }
    return buf;
}

// The newer generation's record of the same henchman, null when it is not owned there.
MercenaryInfoEx* newerRecord(int id) {
    // The table row names the class whose list is searched, so a henchman without a row is not
    // looked for at all.
    const tagMachaiExSet* row = tables().m_MachaiExSet.getDataById(id);
    if (row == nullptr) return nullptr;
    for (MercenaryInfoEx* r : MercenaryManagerEx::getInstance()->getMercenaryInfoList(row->expClass))
        if (r != nullptr && r->id == id) return r;
    return nullptr;
}

}  // namespace

// ---- model

void MercenaryDetailModel::inited() { m_manager = MercenaryManager::getInstance(); }

// Returns the support position from 0, or -1 when the henchman is in none. bindData() uses the
// result as a key into m_supportMarks, which has an entry for -1 as well.
int MercenaryDetailModel::getOrderInFights(int id) const {
    for (int i = 0; i < MercenaryManager::kSupportSlots; ++i)
        if (manager()->m_support[i] == id) return i;
    return -1;
}

// Leaves the decision to the list screen's entry node, so both screens judge an item makeable by
// the same rule.
bool MercenaryDetailModel::checkCanBeCompose(int itemId, int count) {
    return MercenaryEntryListNode::checkCanBeCompose(itemId, count);
}

// ---- controller

MercenaryDetailController::~MercenaryDetailController() {
    // Mirrors inited(): each handle registered there is taken off the bus before this object,
    // which holds them, goes away.
    TMessage* bus = TMessage::getInstance();
    for (int id : {kShowDetail, kDataChanged, kLevelled}) bus->removeMsg(id, m_redraw);
    bus->removeMsg(kGuideStopped, m_stop);
    bus->removeMsg(kStarRaised, m_starDone);
    bus->removeMsg(kQualityRaised, m_qualityDone);
    bus->removeMsg(kIconsLanded, m_flown);
    bus->removeMsg(kNotice, m_notice);
    // The effect belongs to the entity manager and may outlive this controller, so its listener
    // has to be removed as well.
    forgetStarEffect();
    // Their callbacks capture this, so the calls must not outlive the controller.
    for (EnterFrameCallSystem* call : {m_increaseAnimation, m_cultivateDelay})
        if (call != nullptr) EnterFrameManager::releaseCall(call);
}

void MercenaryDetailController::initModle() { m_modle = new MercenaryDetailModel(); }

MercenaryDetailMediator* MercenaryDetailController::screen() const {
    return static_cast<MercenaryDetailMediator*>(getMediator());
}

// Looked up anew on each use, because the current henchman changes with the arrows. The result can
// be null, and each caller checks for that.
_MercenaryInfo* MercenaryDetailController::shown() const { return manager()->getMercenaryInfoInAll(manager()->currentId()); }

void MercenaryDetailController::inited() {
    TMessage* bus = TMessage::getInstance();
    // Three messages share one handle, so each of them leads to the same full redraw.
    for (int id : {kShowDetail, kDataChanged, kLevelled}) bus->listenMsg(id, m_redraw);
    bus->listenMsg(kGuideStopped, m_stop);
    bus->listenMsg(kStarRaised, m_starDone);
    bus->listenMsg(kQualityRaised, m_qualityDone);
    bus->listenMsg(kIconsLanded, m_flown);
    bus->listenMsg(kNotice, m_notice);
    createIncreaseAnimation();
    using C = MercenaryDetailController;
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegin, &C::onTouchEnd,
                       {{"onCultureClick", &C::onCultivateHandler},
                        {"onUpClick", &C::onRaiseStarHandler},
                        {"onPlusClick", &C::onRaidListHandler},
                        {"onLeftArrowClick", &C::onPreviousMercenaryHandler},
                        {"onRightArrowClick", &C::onNextMercenaryHandler},
                        {"onPlus02Click", &C::onRechargeGold},
                        {"onPlus01Click", &C::onRechargeDiamond},
                        {"onQuesClick", &C::onHelpHandler}});
    // -1 stands for no henchman shown yet, so the first onEnter() clears the place for the figure.
    m_lastShownId = -1;
    m_closePressed = false;
}

void MercenaryDetailController::onEnter(TEvent*) {
    MercenaryDetailMediator* s = screen();
    if (s == nullptr || !s->getView()) return;
    const int id = manager()->currentId();
    // Only a change of henchman discards the figure. A redraw of the same one, after new data for
    // example, keeps the figure standing.
    if (m_lastShownId != id && s->m_modelRoot != nullptr) {
        // The helper frees its figure only while it hangs where it was put: free it before the tag goes.
        s->m_model.free();
        s->m_modelRoot->removeChildByTag(MercenaryDetailMediator::kModelTag, true);
    }
    m_lastShownId = id;
    m_equipPressed = false;
    m_increaseElapsed = 0;
    m_increaseIndex = 0;
    _MercenaryInfo* h = shown();
    if (h == nullptr) return;
    // Must be set before bindData(): the slots, the buttons and later the raise button all choose
    // by this mode.
    manager()->m_detailMode = h->ownership;
    bindData(*h);
}

// The order of the parts counts. showBars() replaces the chip text at the top star, and
// showModes() comes last because it overrides buttons and the skill lock set earlier. The record
// isn't const because showBars() may write to it.
void MercenaryDetailController::bindData(_MercenaryInfo& h) {
    MercenaryDetailMediator* s = screen();
    setText(s->m_name, h.name + " " + MercenaryManager::getSurfixByQualityLevel(h.trainLevel));
    tint(s->m_name, MercenaryManager::getColorByQuality(h.quality));
    setText(s->m_level, std::to_string(h.level));
    setText(s->m_life, std::to_string(h.attrs[0]));
    setText(s->m_attack, std::to_string(h.attrs[1]));
    setText(s->m_defence, std::to_string(h.attrs[2]));
    setText(s->m_chipLabel, pair(h.chips, h.chipsToStar));
    setText(s->m_expLabel, pair(h.exp, h.expToNext));
    showBars(h);

    IconManager* icons = IconManager::getInstance();
    const std::pair<cocos2d::Sprite*, std::pair<const std::string*, int>> skills[] = {
        {s->m_skillIcon, {&h.skillIcon, h.skillId}}, {s->m_passiveIcon, {&h.passiveIcon, h.passiveId}}};
    for (const auto& [icon, what] : skills) {
        if (icon == nullptr) continue;
        if (cocos2d::SpriteFrame* sf = icons->getSpriteFrameByName(what.first->c_str())) icon->setSpriteFrame(sf);
        // The tag carries the skill's id to openSkillTip(). It is set even if no picture was
        // found, in which case the icon keeps its previous one.
        icon->setTag(what.second);
    }
    setShown(s->m_passiveLock, h.passiveLocked);
    // Hidden for now; showModes() shows it again in any mode but 0.
    setShown(s->m_skillLock, false);

    if (s->m_headPicture != nullptr) {
        if (cocos2d::SpriteFrame* sf = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(h.headIcon))
            s->m_headPicture->setSpriteFrame(sf);
    }
    if (s->m_headFrame != nullptr) {
        s->m_headFrame->removeChildByTag(kFrameTag, true);
        MercenaryManager::addEquipmentColorFrame(s->m_headFrame, h.quality);
    }
    // The tag tells whether a figure already stands here. It is put on the new figure's holder, so
    // the next redraw finds it and builds no second one.
    if (s->m_modelRoot != nullptr && s->m_modelRoot->getChildByTag(MercenaryDetailMediator::kModelTag) == nullptr) {
        Entity* figure = s->m_model.showRole(s->m_modelRoot, h.modelFile, 0, InterfaceFigure::Look{});
        if (figure != nullptr && figure->getHolder() != nullptr)
            figure->getHolder()->setTag(MercenaryDetailMediator::kModelTag);
    }
    showEquipIcons(h);

    for (auto& [order, mark] : s->m_supportMarks) setShown(mark, false);
    // For a henchman outside the support positions the search hits the -1 entry, whose node is
    // null, and no mark is shown.
    auto mark = s->m_supportMarks.find(model()->getOrderInFights(h.configId));
    if (mark != s->m_supportMarks.end() && mark->second != nullptr) {
        mark->second->setVisible(true);
        mark->second->setLocalZOrder(100);
    }
    showModes(h);
}

void MercenaryDetailController::showBars(_MercenaryInfo& h) {
    MercenaryDetailMediator* s = screen();
    setShown(s->m_expBar, true);
    // A need of 0 gives an empty bar instead of a division by zero, and the share is capped at 1:
    // 150 of 600 fills a quarter, 700 of 600 the whole bar.
    const float e = h.expToNext > 0 ? static_cast<float>(h.exp) / static_cast<float>(h.expToNext) : 0.0f;
    fillBar(s->m_expBar, s->m_expGlow, e >= 1 ? 1.0f : e, s->m_view);

    const bool fullStar = h.star >= MercenaryDetailMediator::kStars;
    setShown(s->m_raiseStarButton, !fullStar);
    setShown(s->m_starText, !fullStar);
    if (fullStar) {
        setText(s->m_chipLabel, tableText(kFullStar));
        // Changes the manager's own record, not a copy: at the top star the need reads as 1 chip
        // from here on, in the glow test below too.
        h.chipsToStar = 1;
    }
    // No chips needed below the top star reads as a full bar rather than a division by zero.
    const float c = h.chipsToStar > 0 ? static_cast<float>(h.chips) / static_cast<float>(h.chipsToStar) : 1.0f;
    if (fullStar || c >= 1) {
        fillBar(s->m_chipBar, s->m_chipGlow, 1.0f, nullptr);
    } else {
        fillBar(s->m_chipBar, s->m_chipGlow, c, s->m_view);
    }
    // Glows when the chips suffice and the star is at most 9: 30 of 30 at star 9 glows, the same
    // at star 10 doesn't.
    setShown(s->m_cultivateGlow, h.chips >= h.chipsToStar && h.star <= 9);
}

// Sorts the slots into states and stores each as the slot's tag, which openSlot() reads back: 1 in
// the bag, 2 makeable, 3 worn, 4 missing without materials, 5 missing with materials. Everything
// is hidden first, since each branch only switches on what it needs.
void MercenaryDetailController::showEquipIcons(const _MercenaryInfo& h) {
    MercenaryDetailMediator* s = screen();
    for (int k = 0; k < MercenaryDetailMediator::kSlots; ++k) {
        setShown(s->m_slotStates[k], false);
        setShown(s->m_slotPlus[k], false);
        setShown(s->m_slotLittlePlus[k], false);
        setShown(s->m_slotPlusFrames[k], false);
        setShown(s->m_slotShades[k], false);
    }
    // Starts as true and is only ever lowered below: one item not worn is enough to forbid the
    // quality raise.
    m_canCultivate = true;
    const int mode = manager()->m_detailMode;
    int k = 0;
    auto range = manager()->m_equipments2.equal_range(h.configId);  // the items the slots call for
    // Slots and entries advance together, so entry k belongs to slot k. The limit on k keeps the
    // arrays in bounds when a henchman has more entries than slots; the surplus is only logged.
    for (auto it = range.first; it != range.second && k < MercenaryDetailMediator::kSlots; ++it, ++k) {
        const int item = it->second.second;
        cocos2d::Node* slot = s->m_slotSprites[k];
        if (slot == nullptr) continue;
        // Resets the slot before the table lookup, so an item without a row can't keep the tag or
        // frame of the henchman shown before.
        slot->setTag(0);
        slot->removeChildByTag(kFrameTag, true);
        const tagMaChaiEquipSet* row = tables().m_MaChaiEquipSet.getDataById(item);
        if (row == nullptr) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "MercenaryDetail: no MaChaiEquipSet row for %d", item);
            continue;
        }
        if (manager()->isInOwnerEquipments(h.configId, it->second.first, item)) {
            showItemIcon(s->m_slotIcons[k], item, false);
            frameSlot(slot, row->quality);
            slot->setTag(3);
        } else {
            setShown(s->m_slotShades[k], true);
            m_canCultivate = false;
            const bool wearable = h.level >= row->level;
            // Shows one of two plus signs in the same place: for an item of level 20, a henchman
            // at 20 gets the normal plus and one at 18 the little one. Used only when the item is
            // at hand or can be made.
            auto marks = [&]() {
                setShown(s->m_slotPlus[k], wearable);
                setShown(s->m_slotLittlePlus[k], !wearable);
                setShown(s->m_slotPlusFrames[k], true);
            };
            cocos2d::Label* caption = s->m_slotStates[k];
            setShown(caption, true);
            // The bag is asked first, so an item that is both owned and makeable gets tag 1. Only
            // when both tests fail does it count as missing.
            if (bagCount(item) >= 1) {
                setText(caption, tableText(kBagText));
                tint(caption, kGreen);
                marks();
                slot->setTag(1);
            } else if (MercenaryDetailModel::checkCanBeCompose(item, 1)) {
                setText(caption, tableText(kMakeableText));
                tint(caption, kGreen);
                marks();
                slot->setTag(2);
            } else {
                setText(caption, tableText(kMissingText));
                tint(caption, kSand);
                // A single material with a non-zero id is enough for tag 5; a row whose material
                // ids are all zero gives tag 4.
                bool hasMaterials = false;
                for (const auto& m : row->materials) hasMaterials = hasMaterials || m.itemId != 0;
                slot->setTag(hasMaterials ? 5 : 4);
            }
            showItemIcon(s->m_slotIcons[k], item, true);
        }
        if (h.trainLevel >= kMaxQuality) m_canCultivate = false;
        // In these modes the slots are for viewing only: captions, shades and plus signs go away
        // again and the tag becomes 3, as for a worn item. The icon drawn above stays, grey if the
        // item isn't worn.
        if (mode == 1 || mode == 2) {
            setShown(s->m_slotStates[k], false);
            setShown(s->m_slotShades[k], false);
            setShown(s->m_slotPlusFrames[k], false);
            setShown(s->m_slotPlus[k], false);
            setShown(s->m_slotLittlePlus[k], false);
            m_canCultivate = false;
            slot->setTag(3);
        }
        // The icon's tag holds the item id, which onTouchBegin() takes as the pressed item. The
        // slot's own tag holds the state.
        if (s->m_slotIcons[k] != nullptr) s->m_slotIcons[k]->setTag(item);
    }
    if (std::distance(range.first, range.second) > MercenaryDetailMediator::kSlots)
        GameDebugger::sendLog("cocos2d-x debug info", 0, "MercenaryDetail: %d has more than six slot entries", h.configId);
    // Repeated outside the loop so that it also holds for a henchman without any slot entries.
    if (mode != 0) m_canCultivate = false;
    setShown(s->m_qualityGlow, m_canCultivate);
}

// Runs last in a redraw and has the final say over the buttons. In mode 0 the raise buttons depend
// on the star and training limits; otherwise they give way to the recruit or obtain texts.
void MercenaryDetailController::showModes(const _MercenaryInfo& h) {
    MercenaryDetailMediator* s = screen();
    const int mode = manager()->m_detailMode;
    // Capped at the number of star nodes: with 3 stars the nodes 0, 1 and 2 show and the rest are
    // hidden.
    const int stars = h.star < MercenaryDetailMediator::kStars ? h.star : MercenaryDetailMediator::kStars;
    for (int i = 0; i < MercenaryDetailMediator::kStars; ++i) setShown(s->m_stars[i], i < stars);
    if (mode == 0) {
        setShown(s->m_expButton, true);
        setShown(s->m_expPlus, true);
        for (cocos2d::Node* n : {s->m_recruitLabel, s->m_obtainLabel, s->m_recruitStatus, s->m_noRecruit}) setShown(n, false);
        setShown(s->m_qualityButton, h.trainLevel < kMaxQuality);
        setShown(s->m_qualityText, h.trainLevel < kMaxQuality);
        setShown(s->m_raiseStarButton, h.star < MercenaryDetailMediator::kStars);
        setShown(s->m_starText, h.star < MercenaryDetailMediator::kStars);
    } else {
        for (cocos2d::Node* n : {s->m_qualityButton, s->m_qualityText, s->m_expButton, s->m_expPlus, s->m_starText})
            setShown(n, false);
        setShown(s->m_skillLock, true);
        // The same button serves to recruit or obtain in these modes, so it is shown again even
        // where showBars() hid it for the top star. onRaiseStarHandler() picks the action by mode.
        setShown(s->m_raiseStarButton, true);
        const bool recruitable = mode == 2;
        setShown(s->m_recruitLabel, recruitable);
        setShown(s->m_recruitStatus, recruitable);
        setShown(s->m_obtainLabel, !recruitable);
        setShown(s->m_noRecruit, !recruitable);
    }
    char buf[24];
    std::snprintf(buf, sizeof(buf), "%u", static_cast<unsigned>(h.fightingCapacity));
    setText(s->m_capacity, buf);
}

cocos2d::Node* MercenaryDetailController::slotUnder(cocos2d::Touch* touch, int* index) const {
    MercenaryDetailMediator* s = screen();
    cocos2d::Node* found = nullptr;
    for (int k = 0; k < MercenaryDetailMediator::kSlots; ++k) {
        cocos2d::Node* slot = s->m_slotSprites[k];
        if (!shownNode(slot) || slot->getParent() == nullptr || touch == nullptr) continue;
        const cocos2d::Vec2 p = slot->getParent()->convertToNodeSpace(touch->getLocation());
        const cocos2d::Rect box(slot->getPositionX() - kSlotBox / 2, slot->getPositionY() - kSlotBox / 2, kSlotBox, kSlotBox);
        if (!box.containsPoint(p)) continue;
        found = slot;
        if (index != nullptr) *index = k;
    }
    return found;
}

cocos2d::Node* MercenaryDetailController::skillUnder(cocos2d::Touch* touch) const {
    MercenaryDetailMediator* s = screen();
    for (cocos2d::Node* icon : {static_cast<cocos2d::Node*>(s->m_skillIcon), static_cast<cocos2d::Node*>(s->m_passiveIcon)})
        if (touchInBox(icon, touch)) return icon;
    return nullptr;
}

// The areas are tried in a fixed order: close, potion button, chip area, slots, skills. The first
// hit takes the touch. Little happens here beyond growing a button and noting what was pressed,
// since the actions belong to onTouchEnd().
void MercenaryDetailController::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    MercenaryDetailMediator* s = screen();
    m_closePressed = false;
    if (touch == nullptr) return;
    if (touchInBox(s->m_close, touch)) {
        s->m_close->setScale(1.1f);
        m_closePressed = true;
    } else if (shownNode(s->m_expButton) && touchInBox(s->m_expButton, touch)) {
        s->m_expButton->setScale(1.1f);
    } else if ((m_chipPressed = touchInBox(s->m_chipArea, touch))) {
        // m_chipPressed is assigned inside the condition, so a touch that gets as far as this test
        // and misses the chip area also clears it.
        if (s->m_chipButton != nullptr) s->m_chipButton->setScale(1.1f);
    } else {
        int k = -1;
        cocos2d::Node* slot = slotUnder(touch, &k);
        m_equipPressed = slot != nullptr;
        if (m_equipPressed) {
            // Item id and slot index are noted at the press and read by openSlot() at the release.
            // An id of 0 means the slot has no icon node.
            m_pressedEquipmentId = s->m_slotIcons[k] != nullptr ? s->m_slotIcons[k]->getTag() : 0;
            manager()->m_touchedSlot = k;
        } else {
            m_skillPressed = skillUnder(touch) != nullptr;
        }
    }
}

void MercenaryDetailController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    MercenaryDetailMediator* s = screen();
    // Done before any test, so a finger lifted elsewhere doesn't leave the button enlarged.
    if (s->m_close != nullptr) s->m_close->setScale(1.0f);
    if (touch == nullptr) return;
    if (m_closePressed && touchInBox(s->m_close, touch)) {
        m_closePressed = false;
        s->setVisible(false);
        close();
        return;
    }
    if (s->m_expButton != nullptr) s->m_expButton->setScale(1.0f);
    if (shownNode(s->m_expButton) && touchInBox(s->m_expButton, touch)) {
        openPotions();
        return;
    }
    // The chip button shrinks back wherever the finger lifts, but the sources open only if that is
    // still inside the chip area.
    if (m_chipPressed) {
        if (s->m_chipButton != nullptr) s->m_chipButton->setScale(1.0f);
        if (touchInBox(s->m_chipArea, touch)) {
            m_chipPressed = false;
            openChipSources();
            return;
        }
    }
    // The item opened is the one pressed, even when the finger lifts over another slot.
    if (slotUnder(touch, nullptr) != nullptr && m_equipPressed) {
        m_equipPressed = false;
        openSlot();
    } else if (cocos2d::Node* icon = skillUnder(touch); icon != nullptr && m_skillPressed) {
        m_skillPressed = false;
        openSkillTip(icon);
    }
}

void MercenaryDetailController::dropGuide() { screen()->m_guides.closeOneAndSendMsg(); }

// Frees the figure before clearing its parent, for the same reason as in onEnter(), and forgets
// the shown id so that the next opening builds the figure anew. The list screen is made visible
// before the closing message goes out.
void MercenaryDetailController::close() {
    MercenaryDetailMediator* s = screen();
    dropGuide();
    s->m_model.free();
    if (s->m_modelRoot != nullptr) s->m_modelRoot->removeAllChildrenWithCleanup(true);
    m_lastShownId = -1;
    if (auto* list = dynamic_cast<MercenaryEntryMediator*>(town()->getMediator(kListScreen, true))) {
        list->registerTarget(s->getTarget());
        list->setVisible(true);
    }
    TMessage::getInstance()->sendMsg(kClosed, nullptr);
}

void MercenaryDetailController::openPotions() {
    dropGuide();
    if (auto* potions = dynamic_cast<MercenaryExpMixtureMediator*>(openOn(kPotionScreen, screen()->getTarget())))
        potions->setVisible(true);
    // This controller listens to the same message, so sending it redraws this screen too.
    TMessage::getInstance()->sendMsg(kDataChanged, nullptr);
}

void MercenaryDetailController::onRaidListHandler(TEvent*) { openChipSources(); }

void MercenaryDetailController::openChipSources() {
    const _MercenaryInfo* h = shown();
    if (h == nullptr) return;
    showItemSources(h->chipItemId, static_cast<cocos2d::Node*>(screen()->getTarget()));
}

void MercenaryDetailController::openSlot() {
    dropGuide();
    auto* slot = dynamic_cast<MercenaryEquipmentMediator*>(openOn(kSlotScreen, screen()->getTarget()));
    // Kept hidden until the request is complete; if the item's row, the henchman or the slot is
    // missing, it stays hidden and no message is sent.
    if (slot != nullptr) slot->setVisible(false);
    const tagMaChaiEquipSet* row = tables().m_MaChaiEquipSet.getDataById(m_pressedEquipmentId);
    const _MercenaryInfo* h = shown();
    cocos2d::Node* sprite = manager()->m_touchedSlot >= 0 && manager()->m_touchedSlot < MercenaryDetailMediator::kSlots
                                ? screen()->m_slotSprites[manager()->m_touchedSlot]
                                : nullptr;
    if (row == nullptr || h == nullptr || sprite == nullptr) return;
    // A local whose address is sent below, so a listener has to take what it needs before
    // sendMsg() returns.
    _MercenaryEquipInfo info;
    info.id = m_pressedEquipmentId;
    info.icon = fieldText(row->icon, sizeof(row->icon));
    info.name = fieldText(row->name, sizeof(row->name));
    info.value1 = row->attr[0];
    info.value2 = row->attr[1];
    info.value3 = row->attr[2];
    // Translates the state from showEquipIcons() into what the item screen offers. With 3 of the
    // item in the bag the tag is 1, giving count 3, ready and action 1; a makeable one has tag 2,
    // giving count 0, ready and action 0. Tag 5, like the reset value 0, falls to the default: not
    // ready, action 0.
    switch (sprite->getTag()) {
        case 1: info.count = bagCount(info.id), info.ready = true, info.action = 1; break;
        case 2: info.count = 0, info.ready = true, info.action = 0; break;
        case 3: info.count = bagCount(info.id), info.ready = true, info.action = 2; break;
        case 4: info.count = 0, info.ready = false, info.action = 1; break;
        default: info.count = 0, info.ready = false, info.action = 0; break;
    }
    if (slot != nullptr) slot->setVisible(true);
    TMessage::getInstance()->sendMsg(kShowSlot, &info);
}

void MercenaryDetailController::openSkillTip(cocos2d::Node* icon) {
    const _MercenaryInfo* h = shown();
    auto* tip = dynamic_cast<MercenarySkillTipMediator*>(openOn(kSkillTipScreen, screen()->getTarget()));
    if (tip != nullptr) tip->setVisible(true);
    MercenarySkillTipRequest request;
    request.id = icon->getTag();
    // True only for the passive's icon while the passive is locked; without a henchman record it
    // is false.
    request.passiveLocked = h != nullptr && icon->getTag() == h->passiveId && h->passiveLocked;
    TMessage::getInstance()->sendMsg(kShowSkill, &request);
}

void MercenaryDetailController::onCultivateHandler(TEvent*) {
    _MercenaryInfo* h = shown();
    if (h == nullptr) return;
    // Copied before the request, because the live record already holds the new values when the
    // result is shown. The copy is what the result screens print as "before".
    m_snapshot = *h;
    if (!m_canCultivate) {
        CommonTipsManage::getInstance()->playAnimTipsText(kCannotCultivate);
        return;
    }
    manager()->sendUpgradeQualityReq(h->configId);
}

// One button with three meanings, chosen by the mode of the last redraw: 0 opens the star preview,
// 1 leads to the lottery, and any other value asks whether to recruit.
void MercenaryDetailController::onRaiseStarHandler(TEvent*) {
    _MercenaryInfo* h = shown();
    if (h == nullptr) return;
    void* target = screen()->getTarget();
    switch (manager()->m_detailMode) {
        case 0: {
            dropGuide();
            // Taken before the preview opens, as no request is sent from here and the star result
            // needs the old values later.
            m_snapshot = *h;
            if (auto* preview = dynamic_cast<MercenaryStarUpPreviewMediator*>(openOn(kPreviewScreen, target)))
                preview->setVisible(true);
            // The preview reads the newer record of the same henchman, null when it is not owned there.
            MercenaryInfoEx* ex = newerRecord(h->configId);
            TMessage::getInstance()->sendMsg(kShowPreview, ex);
            break;
        }
        case 1: {
            // The lottery opens only if its table row exists and the unlock check passes;
            // otherwise the press does nothing further here.
            if (tables().m_UISet.getDataById(kLotteryUi) == nullptr) break;
            if (!checkTheUiIsOpenById(kLotteryUi, UnlockRule::ShouldOpen)) break;
            CMediator* city = town()->getMediator(kCityScreen, false);
            CMediator* lottery = town()->getMediator(kLotteryScreen, true);
            // Hung on the city screen's target, not on this screen's, and only if it has none yet.
            if (lottery != nullptr && city != nullptr && lottery->getTarget() == nullptr) lottery->registerTarget(city->getTarget());
            TMessage::getInstance()->sendMsg(kShowLottery, nullptr);
            break;
        }
        default: {
            auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialogScreen, true));
            if (dialog == nullptr) break;
            if (dialog->getTarget() == nullptr) dialog->registerTarget(target);
            const std::string desc = tableText(kRecruitText) + "\n" + "[" + h->name + "]";
            dialog->bindData(kRecruitLayout, "desc", desc.c_str(), nullptr, nullptr, "onCancelClick", &m_cancel,
                             "onCertainClick", &m_confirm);
            // The henchman's id travels as the tag of the dialog's view. The confirm handler reads
            // it from there, so the answer applies to the henchman that was asked about.
            if (dialog->getView() != nullptr) dialog->getView()->setTag(h->configId);
            m_recruitOpen = true;
            break;
        }
    }
}

// Null unless the recruit question is open, so the shared dialog screen isn't mistaken for it
// while it shows something else.
CommonTipsWindowMediator* MercenaryDetailController::recruitDialog() const {
    return m_recruitOpen ? dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialogScreen, false)) : nullptr;
}

void MercenaryDetailController::onRecruitCancel(TEvent*) {
    // Fetched before the flag is cleared, since recruitDialog() returns null once the flag is
    // false.
    CommonTipsWindowMediator* dialog = recruitDialog();
    m_recruitOpen = false;
    if (dialog != nullptr) dialog->setVisible(false);
}

void MercenaryDetailController::onRecruitConfirm(TEvent*) {
    CommonTipsWindowMediator* dialog = recruitDialog();
    if (dialog == nullptr) return;
    // Read before the dialog is hidden, because the dialog must not be used after that.
    const int id = dialog->getView() != nullptr ? dialog->getView()->getTag() : 0;
    manager()->m_composeTarget = id;
    manager()->sendComposeReq(id);
    m_recruitOpen = false;
    dialog->setVisible(false);  // the factory lets go of it
    dropGuide();
    // Only prepared and kept hidden, since at this point the recruit has merely been requested.
    if (auto* effect = dynamic_cast<MercenaryObtainEffectMediator*>(openOn(kObtainScreen, screen()->getTarget())))
        effect->setVisible(false);
}

void MercenaryDetailController::step(int by) {
    const std::vector<_MercenaryInfo*>& all = manager()->m_all;
    if (all.empty()) return;
    const int id = manager()->currentId();
    // The list's size serves as "not found"; in that case the step goes to the first henchman.
    size_t at = all.size();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->configId == id) at = i;
    const size_t n = all.size();
    // Adding n before the conversion keeps the sum from going negative, and the remainder wraps at
    // both ends. With 5 henchmen, a step of -1 from 0 gives (0 + 5 + 4) % 5 = 4, and a step of 1
    // from 4 gives (4 + 5 + 6) % 5 = 0.
    const size_t next = at == n ? 0 : (at + n + static_cast<size_t>(by + static_cast<int>(n))) % n;
    // The manager's position, selection and mode move together, because onEnter() takes the
    // henchman from the manager and not from an argument.
    manager()->updateIterator(all[next]->configId);
    manager()->m_selected = all[next]->configId;
    manager()->m_detailMode = all[next]->ownership;
    onEnter();
}

void MercenaryDetailController::onPreviousMercenaryHandler(TEvent*) { step(-1); }
void MercenaryDetailController::onNextMercenaryHandler(TEvent*) { step(1); }

void MercenaryDetailController::onRechargeGold(TEvent*) { openGoldExchange(static_cast<cocos2d::Node*>(screen()->getTarget())); }

void MercenaryDetailController::onRechargeDiamond(TEvent*) {
    VIPUIMediator::openRecharge(town()->getMediator(kVipScreen, true), screen()->getTarget());
}

void MercenaryDetailController::onHelpHandler(TEvent*) {
    auto* help = dynamic_cast<CommonHelpMediator*>(town()->getMediator(CommonHelpMediator::kTownScreen, true));
    if (help == nullptr) return;
    help->setHelpDataId(static_cast<HelpTypeEnum>(kHelpTopic));
    help->registerTarget(screen()->getTarget());
    help->setVisible(true);
}

void MercenaryDetailController::onStopCurNewbie(TEvent*) { screen()->m_guides.forget(); }

// ---- raise effects

void MercenaryDetailController::createIncreaseAnimation() {
    // Creates two frame calls once, one for the flying icons and one for the wait before the
    // quality result. Later raises only start and pause them.
    m_increaseAnimation = EnterFrameManager::createCall();
    m_increaseAnimation->callBack = [this](float dt) { flyNextIcon(dt); };
    m_cultivateDelay = EnterFrameManager::createCall();
    m_cultivateDelay->callBack = [this](float dt) { openCultivateResult(dt); };
}

// Returns true only when the front effect plays and touches have been switched off. After true,
// someone must switch them on again: showRaiseStarDialog() does so for a star and
// openCultivateResult() for a quality raise.
bool MercenaryDetailController::playModelEffects(bool listenEnd) {
    Entity* model = screen()->m_model.entity();
    EntityManager* entities = IBattleInterface::entityManager;
    RootInner* root = model != nullptr && model->getHolder() != nullptr ? model->getHolder()->m_root : nullptr;
    if (root == nullptr || entities == nullptr) return false;
    EntityEffect* behind = entities->CreateEffectForOthers(concatChar("%s/levelUpRoot.anm", "role"), model->m_camp);
    EntityEffect* front = entities->CreateEffectForOthers(concatChar("%s/fuhuo.anm", "role"), model->m_camp);
    // One effect goes behind at order 11 and one in front at 10000, both under the figure's root.
    // Each is first taken from its parent, since a cocos2d node can have only one. A missing rear
    // effect is tolerated, a missing front one is not.
    for (auto [effect, z] : {std::pair<EntityEffect*, int>{behind, 11}, {front, 10000}}) {
        if (effect == nullptr || effect->getHolder() == nullptr) continue;
        cocos2d::Node* display = effect->getHolder();
        if (display->getParent() != nullptr) display->removeFromParent();
        root->addChild(display, z);
    }
    if (front == nullptr || front->getHolder() == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "MercenaryDetail: the raise effect could not be made");
        return false;
    }
    if (listenEnd && front->getEventDispathcher() != nullptr) {
        // Drops the listener of an earlier effect first, so only one effect at a time can open the
        // star result.
        forgetStarEffect();
        front->getEventDispathcher()->addEventListener(EntityEffect::kEventEffectReset, m_effectEnd);
        // Keeps the id and not the pointer, as the effect may be gone by the time the listener is
        // to be removed.
        m_starEffectId = front->getEntityId();
    }
    EnableTouch::getInstance()->Disable();
    return true;
}

// An id of 0 means nothing is being listened to, which makes repeated calls harmless. An effect
// that no longer exists just has its id forgotten.
void MercenaryDetailController::forgetStarEffect() {
    if (m_starEffectId == 0) return;
    EntityManager* entities = IBattleInterface::entityManager;
    Entity* effect = entities != nullptr ? entities->getEntityById(m_starEffectId) : nullptr;
    if (effect != nullptr && effect->getEventDispathcher() != nullptr)
        effect->getEventDispathcher()->removeEventListener(EntityEffect::kEventEffectReset, m_effectEnd);
    m_starEffectId = 0;
}

void MercenaryDetailController::showStarUpEffect() {
    // Without the effect's end nothing would open the result: a missing second effect opens it now.
    Entity* model = screen()->m_model.entity();
    if (model == nullptr) return;
    if (!playModelEffects(true)) showRaiseStarDialog();
}

// Doesn't listen for the effect's end: the quality result is timed by the flying icons and the
// delay after them.
void MercenaryDetailController::showIncreateEffect() { playModelEffects(false); }

void MercenaryDetailController::onUpgradeStarSuccess(TEvent*) { showStarUpEffect(); }

// Starts a chain: flyNextIcon() sends off one slot icon per gap, the last one sends message 1228,
// the delay runs, and openCultivateResult() shows the screen. The counters are reset so that each
// raise begins with slot 0.
void MercenaryDetailController::onUpgradeQualitySuccess(TEvent*) {
    showIncreateEffect();
    m_increaseElapsed = 0;
    m_increaseIndex = 0;
    if (m_increaseAnimation != nullptr) m_increaseAnimation->start();
}

void MercenaryDetailController::onShowMsgTips(TEvent* event) {
    // The message data points to the id of a table text; a message without data is ignored.
    const auto* text = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    if (text != nullptr) CommonTipsManage::getInstance()->playAnimTipsText(*text);
}

void MercenaryDetailController::showRaiseStarDialog(TEvent*) {
    forgetStarEffect();
    // Touches come back before the early returns below, so missing data can't leave the game
    // without input. The result screen is also created first, so that it exists when its message
    // is sent.
    EnableTouch::getInstance()->Enable();
    MercenaryDetailMediator* s = screen();
    if (auto* result = dynamic_cast<MercenaryRaiseStarMediator*>(town()->getMediator(kStarResultScreen, true))) {
        result->registerTarget(s->getTarget());
        result->setVisible(true);
    }
    const _MercenaryInfo* h = shown();
    if (h == nullptr) return;
    const tagMaChaiStarUpProperSet* g = tables().m_MaChaiStarUpProperSet.getDataById(h->configId);
    const tagMaChaiLevelUpProperSet* b = tables().m_MaChaiLevelUpProperSet.getDataById(h->configId);
    if (g == nullptr || b == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "MercenaryDetail: no star or level property row for %d", h->configId);
        return;
    }
    _UpgradeInfo info;
    info.starBefore = m_snapshot.star;
    info.starAfter = h->star;
    const float before = static_cast<float>(info.starBefore), after = static_cast<float>(info.starAfter);
    // Before and after are the base growth plus a share per star, not the attributes themselves: a
    // base of 10 with 2 per star gives 16 at star 3 and 18 at star 4. The gains further down are
    // real attribute differences, so they need not match these numbers.
    info.lifeBefore = b->growth[0] + before * g->growthPerStar[0];
    info.attackBefore = b->growth[1] + before * g->growthPerStar[1];
    info.defenceBefore = b->growth[2] + before * g->growthPerStar[2];
    info.lifeAfter = b->growth[0] + after * g->growthPerStar[0];
    info.attackAfter = b->growth[1] + after * g->growthPerStar[1];
    info.defenceAfter = b->growth[2] + after * g->growthPerStar[2];
    info.lifeGain = h->attrs[0] - m_snapshot.attrs[0];
    info.attackGain = h->attrs[1] - m_snapshot.attrs[1];
    info.defenceGain = h->attrs[2] - m_snapshot.attrs[2];
    info.qualityBefore = m_snapshot.quality;
    info.qualityAfter = h->quality;
    info.headBefore = headOf(m_snapshot.avatarId);
    info.headAfter = headOf(h->avatarId);
    TMessage::getInstance()->sendMsg(kStarResult, &info);
}

void MercenaryDetailController::flyNextIcon(float dt) {
    // At most one icon leaves per call. The sum restarts from 0 instead of keeping the remainder,
    // so one frame of 0.25 still sends a single icon.
    m_increaseElapsed += dt;
    if (m_increaseElapsed < kIconGap) return;
    MercenaryDetailMediator* s = screen();
    cocos2d::Sprite* icon = m_increaseIndex < MercenaryDetailMediator::kSlots ? s->m_slotIcons[m_increaseIndex] : nullptr;
    if (icon != nullptr && icon->getParent() != nullptr && s->m_modelRoot != nullptr && s->m_modelRoot->getParent() != nullptr) {
        cocos2d::Node* parent = icon->getParent();
        cocos2d::Sprite* flying = cocos2d::Sprite::createWithSpriteFrame(icon->getSpriteFrame());
        if (flying == nullptr) flying = cocos2d::Sprite::create();
        const cocos2d::Size size = icon->getContentSize();
        // The slot icon ignores its anchor, so its position is the lower left corner, while the
        // copy is placed by its centre. Half the size makes up for that: an 80 by 80 icon at (0,
        // 0) gives (40, 40).
        flying->setPosition(icon->getPosition() + cocos2d::Vec2(size.width / 2, size.height / 2));
        parent->addChild(flying);
        // The figure and the slot icon have different parents, so the goal goes through world
        // coordinates into the space where the copy moves.
        const cocos2d::Vec2 world = s->m_modelRoot->getParent()->convertToWorldSpace(s->m_modelRoot->getPosition() + kIconTarget);
        const cocos2d::Vec2 target = parent->convertToNodeSpace(world);
        flying->runAction(cocos2d::ScaleTo::create(1.0f, 0.3f, 0.3f));
        flying->runAction(cocos2d::FadeOut::create(1.0f));
        // The move ends after 0.3 seconds and removes the copy, which cuts the one-second shrink
        // and fade short: it vanishes at about 0.79 of its size and 70 percent opacity.
        flying->runAction(cocos2d::Sequence::create(cocos2d::MoveTo::create(0.3f, target), cocos2d::RemoveSelf::create(), nullptr));
    }
    m_increaseElapsed = 0;
    // The index advances even when a slot had no icon to send, so the chain reaches its end in any
    // case. After the last slot the call pauses itself and reports that the icons have landed.
    if (++m_increaseIndex < MercenaryDetailMediator::kSlots) return;
    m_increaseAnimation->pause();
    m_increaseIndex = 0;
    TMessage::getInstance()->sendMsg(kIconsLanded, nullptr);
}

void MercenaryDetailController::onUpgradeQualityEffectDone(TEvent*) {
    if (m_cultivateDelay != nullptr) m_cultivateDelay->start();
}

void MercenaryDetailController::openCultivateResult(float dt) {
    // The sum is shared by all detail controllers. It is set back to 0 when it fires, so the next
    // raise waits the full time, and the pause makes it fire once per start.
    raise::s_totalTime += dt;
    if (raise::s_totalTime < kResultDelay) return;
    raise::s_totalTime = 0;
    m_cultivateDelay->pause();
    MercenaryDetailMediator* s = screen();
    if (auto* result = dynamic_cast<MercenaryCultivateMediator*>(town()->getMediator(kQualityResultScreen, true))) {
        result->registerTarget(s->getTarget());
        result->setVisible(true);
    }
    // Switched on before the henchman is looked up, so a missing record can't leave touches off.
    EnableTouch::getInstance()->Enable();
    const _MercenaryInfo* h = shown();
    if (h == nullptr) return;
    const _MercenaryInfo& was = m_snapshot;
    _UpgradeInfo info;
    info.id = h->configId;
    info.nameBefore = was.name, info.nameAfter = h->name;
    info.levelBefore = was.level, info.levelAfter = h->level;
    info.qualityBefore = was.quality, info.qualityAfter = h->quality;
    info.qualityLevelBefore = was.trainLevel, info.qualityLevelAfter = h->trainLevel;
    info.starBefore = was.star, info.starAfter = h->star;
    info.lifeBefore = static_cast<float>(was.attrs[0]), info.lifeAfter = static_cast<float>(h->attrs[0]);
    info.attackBefore = static_cast<float>(was.attrs[1]), info.attackAfter = static_cast<float>(h->attrs[1]);
    info.defenceBefore = static_cast<float>(was.attrs[2]), info.defenceAfter = static_cast<float>(h->attrs[2]);
    // Here the gain is simply after minus before, unlike in the star result: life going from 1200
    // to 1350 gives 150.
    info.lifeGain = static_cast<int32_t>(info.lifeAfter - info.lifeBefore);
    info.attackGain = static_cast<int32_t>(info.attackAfter - info.attackBefore);
    info.defenceGain = static_cast<int32_t>(info.defenceAfter - info.defenceBefore);
    info.headBefore = headOf(was.avatarId);
    info.headAfter = headOf(h->avatarId);
    info.skillsBefore = skillLines(was);
    info.skillsAfter = skillLines(*h);
    TMessage::getInstance()->sendMsg(kQualityResult, &info);
}

// ---- mediator

MercenaryDetailMediator::MercenaryDetailMediator()
    : LayoutMediator("cocos2d-x debug info", "~MercenaryDetailMediator", Leave::Purge) {}

// Also covers a screen destroyed without close() having run, so the figure is given up in either
// case.
MercenaryDetailMediator::~MercenaryDetailMediator() {
    m_guides.clearAndSendMsg();
    m_model.free();
}

void MercenaryDetailMediator::dispose() { CMediator::dispose(); }

void MercenaryDetailMediator::initContorler() { m_controller = new MercenaryDetailController(); }

bool MercenaryDetailMediator::isVisiable() { return m_view && m_view->isVisible(); }

// Null before the layout is loaded as well as for an unknown name, so the members filled from it
// are checked wherever they are used.
cocos2d::Node* MercenaryDetailMediator::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void MercenaryDetailMediator::inited() {
    loadLayout(kLayout, "PersonalEquip");
    auto label = [this](const char* n) { return dynamic_cast<cocos2d::Label*>(node(n)); };
    m_close = node("close");
    m_headFrame = dynamic_cast<cocos2d::Sprite*>(node("icon_frame1"));
    setShown(node("logo"), false);
    m_modelRoot = node("logoNode");
    m_skillLock = node("lock1");
    m_passiveLock = node("lock2");
    m_skillIcon = dynamic_cast<cocos2d::Sprite*>(node("skill01"));
    m_passiveIcon = dynamic_cast<cocos2d::Sprite*>(node("skill02"));
    for (int k = 0; k < kSlots; ++k) m_slotSprites[k] = node(kSlotNames[k]);
    m_chipGlow = node("light1");
    for (int n = 1; n <= kStars; ++n) m_stars[n - 1] = node(numbered("star%d", n));
    m_life = label("life");
    m_attack = label("fight");
    m_defence = label("defense");
    m_level = label("lv");
    m_name = label("name");
    m_expLabel = label("exp1");
    m_chipLabel = label("exp2");
    m_starText = node("textStar");
    m_qualityText = node("py_label");
    m_expButton = node("ExpBtn");
    m_expBar = node("exp_green2");
    m_chipBar = node("exp_green1");
    m_expGlow = node("light2");
    m_chipButton = node("chipBt");
    m_raiseStarButton = node("RaiseStarButton");
    m_qualityButton = node("qualityBt");
    m_recruitLabel = node("RecruitLabel");
    m_expPlus = node("expPlus");
    cocos2d::Node* war = node("war");
    // First looks for the label as a child of the "war" node, and falls back to the registered
    // name if it isn't there.
    m_capacity = war != nullptr ? dynamic_cast<cocos2d::Label*>(war->getChildByName("fightCap")) : nullptr;
    if (m_capacity == nullptr) m_capacity = label("fightCap");
    m_recruitStatus = node("statuLabel");
    m_noRecruit = node("no_recruitment");
    m_chipArea = node("chipRect");
    m_obtainLabel = node("HuodeLabel");
    m_cultivateGlow = node("texiao2");
    m_qualityGlow = node("texiao1");
    if (m_headFrame != nullptr && m_headFrame->getParent() != nullptr) {
        // The portrait is a sprite of its own beside the frame and at the same position; it stays
        // empty until bindData() gives it a picture. Without the frame node there is no portrait.
        m_headPicture = cocos2d::Sprite::create();
        m_headPicture->setPosition(m_headFrame->getPosition());
        m_headFrame->getParent()->addChild(m_headPicture);
    } else {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no icon_frame1", kLayout);
    }
    // Must follow the lookup of the slot nodes above, as the item icons are added to them as
    // children.
    initArrays();
    // The keys are the results of getOrderInFights(), so -1 has an entry without a node.
    m_supportMarks = {{-1, nullptr}, {0, node("help1")}, {1, node("help2")}, {2, node("help3")}};
}

void MercenaryDetailMediator::initArrays() {
    cocos2d::SpriteFrame* littlePlus = IconManager::getInstance()->getSpriteFrameByName("LittlePlus1.png");
    for (int n = 1; n <= kSlots; ++n) {
        const int k = n - 1;
        m_slotPlus[k] = node(numbered("plus%d", n));
        if (m_slotPlus[k] != nullptr) {
            m_slotPlus[k]->setLocalZOrder(10);
            if (littlePlus != nullptr && m_slotPlus[k]->getParent() != nullptr) {
                // The little plus is a hidden twin at the exact place of the normal one;
                // showEquipIcons() shows one or the other, depending on the henchman's level.
                cocos2d::Sprite* little = cocos2d::Sprite::createWithSpriteFrame(littlePlus);
                little->setAnchorPoint(m_slotPlus[k]->getAnchorPoint());
                little->setPosition(m_slotPlus[k]->getPosition());
                little->setVisible(false);
                m_slotPlus[k]->getParent()->addChild(little, m_slotPlus[k]->getLocalZOrder());
                m_slotLittlePlus[k] = little;
            }
        }
        m_slotPlusFrames[k] = node(numbered("plusFrame%d", n));
        m_slotStates[k] = dynamic_cast<cocos2d::Label*>(node(numbered("state%d", n)));
        if (m_slotStates[k] != nullptr) m_slotStates[k]->setLocalZOrder(10);
        m_slotShades[k] = node(numbered("black%d", n));
        // One below the plus signs and the caption, which are at 10, so that the shade doesn't
        // cover them.
        if (m_slotShades[k] != nullptr) m_slotShades[k]->setLocalZOrder(9);
        if (m_slotSprites[k] != nullptr) {
            m_slotIcons[k] = cocos2d::Sprite::create();
            m_slotIcons[k]->setPosition(cocos2d::Vec2(0, 0));
            // Puts the icon's lower left corner on the slot's origin, where frameSlot() also
            // anchors its frame. At order 50 the icon is drawn over that frame, which has 10.
            m_slotIcons[k]->ignoreAnchorPointForPosition(true);
            m_slotSprites[k]->addChild(m_slotIcons[k], 50);
        }
    }
}

void MercenaryDetailMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    // Touch follows visibility, so the hidden view doesn't go on taking touches.
    m_view->setTouchEnabled(visible);
}

// Frames a node for the tutorial and returns false if there is nothing to frame. The guide is
// copied because its offset may be cleared. A width of 0 means the node's own size is used; any
// other width is taken together with the guide's height.
bool MercenaryDetailMediator::guideOn(cocos2d::Node* target, const GuiPareStruct& guide, bool withOffset) {
    if (target == nullptr || target->getParent() == nullptr) return false;
    GuiPareStruct step = guide;
    if (!withOffset) step.offset = cocos2d::Vec2::ZERO;
    const cocos2d::Vec2 at = worldPositionOf(target);
    const cocos2d::Size size = guide.width == 0 ? target->getContentSize() : cocos2d::Size(guide.width, guide.height);
    m_guides.frame(&step, cocos2d::Rect(at.x, at.y, size.width, size.height));
    return true;
}

bool MercenaryDetailMediator::ClickExpButtonGuide(const GuiPareStruct& guide) { return guideOn(m_expButton, guide); }
bool MercenaryDetailMediator::ClickFirstEquipGuide(const GuiPareStruct& guide) { return guideOn(m_slotSprites[0], guide); }
bool MercenaryDetailMediator::ClickCloseGuide(const GuiPareStruct& guide) {
    GuiPareStruct step = guide;
    // A circle is turned into a square frame with the radius as both sides: radius 60 gives 60 by
    // 60 in place of the node's own size.
    if (step.circle && step.radius != 0) step.width = step.height = step.radius;
    return guideOn(m_close, step, true);
}
bool MercenaryDetailMediator::ClickRecruitGuide(const GuiPareStruct& guide) { return guideOn(m_raiseStarButton, guide); }
// The button belongs to the dialog's view, so this succeeds only while the recruit question is
// open; otherwise a null node makes guideOn() return false.
bool MercenaryDetailMediator::ClickRecruitSureGuide(const GuiPareStruct& guide) {
    MercenaryDetailController* c = controller();
    CommonTipsWindowMediator* dialog = c != nullptr ? c->recruitDialog() : nullptr;
    GUILayer* view = dialog != nullptr ? dialog->getView() : nullptr;
    return guideOn(view != nullptr ? view->getRegisterNodeByName("sureBtn") : nullptr, guide);
}

}  // namespace fightNS
