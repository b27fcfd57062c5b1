/*
 * Draws the stone-hunting screen and sends its hunt, pick-up, sale and level requests. An accepted
 * hunt, pick-up or sale does not touch the slots itself: its answer method asks for the field bag
 * again, and onBagAnswer redraws from the stored stones. The three field requests go out through
 * their own locks, which the matching answer methods release. Level state arrives as a bit mask,
 * and updateLevel turns it into lit buttons, heads and the current level's light. inited fills the
 * slot list, nodes and frames that the other methods read, so it has to run before them.
 */
#include "modules/tower/ui/personal/lifeGrid/GetLifeGridUIMediator.h"

#include <cstdio>
#include <string>

#include "CommonRequest.pb.h"
#include "GrowthRules.h"
#include "LieMingRequest.pb.h"
#include "MinggePickupRequest.pb.h"
#include "MinggeSellRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TextFormat.h"
#include "engine/Animation.h"
#include "engine/ControlButton.h"
#include "engine/FadeActions.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/MoveActions.h"
#include "engine/Repeat.h"
#include "engine/ScaleActions.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/common/SpriteImageEffects.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/lifeGrid/GetLifeGridUIController.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridRules.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridUIMediator.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/HuntingInterface/Hunting02.ccbi";
constexpr int kStoneBag = 5, kBodySlots = 6, kField = 7;
constexpr int kLevelRequest = 127, kHuntRequest = 113, kPickUpRequest = 115, kSellRequest = 125;
// A field position's name label carries the position plus this offset as its tag: the base of
// position 3 has tag 3 and its label tag 23.
constexpr int kFieldNameTag = 20;
constexpr int kBagFullText = 23, kGoldText = 289;
constexpr unsigned int kLifeGridScreen = 24;
// kFlight is in seconds and is shared by the stone's flight and the gold amount's rise, so both
// effects last equally long; kRise is how far the amount climbs.
constexpr float kFlight = 1.0f, kRise = 60.0f;

BagItems* bag() { return GameServerData::getInstance()->getBagItems(); }

std::string number(int value) {
    // Sixteen bytes hold any 32-bit int: the longest, -2147483648, takes 11 characters and the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

std::string grouped(uint32_t value) {
    char text[32];
    return convert(text, static_cast<int>(value));
}

// Null when the table has no row for this id and level, so callers test the result before reading
// a name, quality or icon from it.
const tagMinggeSet* stoneRow(int id, int level) {
    return GameConfigData::getInstance()->m_MinggeSet.getDataByIdAndLevel(id, level);
}

const tagLiemingSet* levelRow(int level) { return GameConfigData::getInstance()->m_LiemingSet.getDataById(level); }

}  // namespace

GetLifeGridUIMediator::GetLifeGridUIMediator() : LayoutMediator(kTag, "~GetLifeGridUIMediator") {}

// The slots were made with new in inited, so this list's reference to them is given back here;
// clearing the list leaves no pointer to a released slot.
GetLifeGridUIMediator::~GetLifeGridUIMediator() {
    for (Slot* s : fieldSlots) s->release();
    fieldSlots.clear();
    m_guides.forget();
}

void GetLifeGridUIMediator::initContorler() { m_controller = new GetLifeGridUIController(); }

// Returns -1 for a level without a row, which keeps a missing row distinct from a price of 0.
int GetLifeGridUIMediator::huntPrice(int level) {
    const tagLiemingSet* row = levelRow(level);
    return row ? static_cast<int>(row->goldCost) : -1;
}

// Same convention as huntPrice: -1 means no row, not a free unlock.
int GetLifeGridUIMediator::unlockPrice(int level) {
    const tagLiemingSet* row = levelRow(level);
    return row ? static_cast<int>(row->unlockDiamond) : -1;
}

// The layout is loaded before any node() lookup because those names are found in it. Looked-up
// nodes may be null, which is why later methods test them before use.
void GetLifeGridUIMediator::inited() {
    cocos2d::SpriteFrameCache* frames = cocos2d::SpriteFrameCache::getInstance();
    loadStoneSheets();
    loadLayout(kLayout, "GetLifeGridUI");
    mingGeButton = node("mingGeBtn");
    slotPanel = node("m_slotNode");
    closeNode = node("close");
    redSpot = node("red_spot");
    bagTarget = node("equipMg");
    midNode = node("midNode");
    if (slotPanel) slotPanel->setPositionY(slotPanel->getPositionY() - 5);
    for (int p = 0; p < kFieldSlots; ++p) {
        auto* base = slotPanel ? dynamic_cast<cocos2d::Sprite*>(slotPanel->getChildByTag(p)) : nullptr;
        auto* label = slotPanel ? dynamic_cast<cocos2d::Label*>(slotPanel->getChildByTag(kFieldNameTag + p)) : nullptr;
        // A position without its base sprite is logged and gets no entry in either list, so
        // fieldSlots can end up shorter than kFieldSlots; later code checks against
        // fieldSlots.size().
        if (base == nullptr) {
            GameDebugger::sendLog(kTag, 0, "%s: field slot %d missing", kLayout, p);
            continue;
        }
        Slot* slot = new Slot(base);
        slot->m_mediator->SetSlotType(16);
        fieldSlots.push_back(slot);
        // Pushed even when null, to keep the labels parallel to fieldSlots: one index serves both
        // lists, and users test the label before writing to it.
        fieldNameLabels.push_back(label);
    }
    litFrame.hold(frames->getSpriteFrameByName("CircularIcon01.png"));
    unlitFrame.hold(frames->getSpriteFrameByName("NotOpen.png"));
    char name[48];
    for (int n = 0; n < kLevels; ++n) {
        // Buttons, lights and price labels are numbered from 1 in the layout, but heads from 0.
        // For n = 2 the names are m_level3, light3, money3 and head2, all belonging to level 3.
        std::snprintf(name, sizeof name, "m_level%d", n + 1);
        levelButtons[n] = node(name);
        std::snprintf(name, sizeof name, "light%d", n + 1);
        levelLights[n] = node(name);
        if (levelLights[n]) levelLights[n]->setVisible(false);
        std::snprintf(name, sizeof name, "money%d", n + 1);
        priceLabels[n] = dynamic_cast<cocos2d::Label*>(node(name));
        std::snprintf(name, sizeof name, "%s%d", "head", n);
        levelHeads[n] = dynamic_cast<cocos2d::Sprite*>(node(name));
        if (levelHeads[n]) {
            // Taken while the head still shows its layout picture; updateLevel later swaps the
            // sprite's frame, and this is the one it puts back when the level is lit.
            headFrames[n].hold(levelHeads[n]->getSpriteFrame());
            // If no grey copy can be made, the grey frame stays empty and updateLevel leaves the
            // head as it is.
            if (cocos2d::Sprite* grey = MakeSpiteGray(levelHeads[n])) greyHeadFrames[n].hold(grey->getSpriteFrame());
        }
        levelLit[n] = false;
    }
    // All lights are off and all levels count as unlit until the answer brings the mask to
    // updateLevel.
    requestLevel();
    writePrices();
    m_view->setTouchEnabled(true);
    bag()->RequestBagData(kStoneBag);
    bag()->RequestBagData(kField);
}

// A level without its row keeps the layout's label.
void GetLifeGridUIMediator::writePrices() {
    for (int n = 0; n < kLevels; ++n) {
        const int price = huntPrice(n + 1);
        if (price < 0) {
            GameDebugger::sendLog(kTag, 0, "hunting: no row for level %d", n + 1);
            continue;
        }
        if (priceLabels[n]) priceLabels[n]->setString(number(price));
    }
}

// Touch follows visibility, so a hidden screen takes no taps. Showing asks for the bags again,
// because onBagAnswer ignores answers that come in while the view is hidden.
void GetLifeGridUIMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setTouchEnabled(visible);
    m_view->setVisible(visible);
    resetMyselInfo();
    if (!visible) return;
    bag()->RequestBagData(kBodySlots);
    bag()->RequestBagData(kField);
    m_view->playAnimation("initAnim");
    upDateTheRed();
}

// Reads the amounts already stored for the player and sends nothing, so it can be called after any
// answer that may have changed them.
void GetLifeGridUIMediator::resetMyselInfo() {
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    setText(node("goldNum"), grouped(me->getGold()));
    setText(node("diamondNum"), grouped(me->getDiamond()));
}

// Goes out without a lock, unlike the field requests. Repeated answers do no harm, since each mask
// replaces the lit state of all levels.
void GetLifeGridUIMediator::requestLevel() {
    CommonRequest request;
    ServerTool::getInstance()->send(kLevelRequest, request);
}

// Returns what the lock's send reports; onHuntAnswer releases the lock.
bool GetLifeGridUIMediator::lieMingRequst(int isMore, int lockType, int level) {
    LieMingRequest request;
    request.set_is_more(static_cast<uint32_t>(isMore));
    request.set_lock_type(static_cast<uint32_t>(lockType));
    request.set_level(static_cast<uint32_t>(level));
    return m_huntOut.send(kHuntRequest, request);
}

bool GetLifeGridUIMediator::requestPickUp(int pos) {
    MinggePickupRequest request;
    request.set_pos(static_cast<uint32_t>(pos));
    return m_pickUpOut.send(kPickUpRequest, request);
}

bool GetLifeGridUIMediator::requestSale(int pos) {
    MinggeSellRequest request;
    request.set_pos(static_cast<uint32_t>(pos));
    return m_sellOut.send(kSellRequest, request);
}

// Bit n of the mask stands for level n + 1: a mask of 5 (binary 101) lights levels 1 and 3 and
// leaves level 2 unlit.
void GetLifeGridUIMediator::updateLevel(int mask) {
    for (int n = 0; n < kLevels; ++n) levelLit[n] = (mask & (1 << n)) != 0;
    // The previous currentLevel is an input to the choice, so it must not be reset beforehand. The
    // result counts from 1, hence the n + 1 comparison for the lights below.
    currentLevel = static_cast<int>(currentHuntLevel(static_cast<uint32_t>(mask), static_cast<uint32_t>(currentLevel)));
    for (int n = 0; n < kLevels; ++n) {
        if (levelLights[n]) levelLights[n]->setVisible(n + 1 == currentLevel);
        if (auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(levelButtons[n])) {
            cocos2d::SpriteFrame* bg = levelLit[n] ? litFrame.get() : unlitFrame.get();
            if (bg) {
                // Both states get the same frame, so pressing the button does not bring back a
                // picture that contradicts the lit state.
                button->setBackgroundSpriteFrameForState(bg, cocos2d::extension::Control::State::NORMAL);
                button->setBackgroundSpriteFrameForState(bg, cocos2d::extension::Control::State::HIGH_LIGHTED);
            }
        }
        cocos2d::SpriteFrame* head = levelLit[n] ? headFrames[n].get() : greyHeadFrames[n].get();
        // Skips the swap when the head already shows the wanted frame, as happens when a new mask
        // leaves this level unchanged.
        if (levelHeads[n] && head && levelHeads[n]->getSpriteFrame() != head) levelHeads[n]->setSpriteFrame(head);
    }
}

// Every slot is emptied first because the stored field lists just the occupied positions; without
// this a sold or picked-up stone would stay on screen.
void GetLifeGridUIMediator::updateTheSlotListUI() {
    for (size_t p = 0; p < fieldSlots.size(); ++p) {
        fieldSlots[p]->m_mediator->ClearItemIcon();
        if (fieldNameLabels[p]) fieldNameLabels[p]->setString("");
    }
    for (const auto& [pos, stone] : bag()->getHuntedMingges()) {
        // One check guards both lists, as they have equal length. pos is unsigned, so no test for
        // negative values is needed.
        if (pos >= fieldSlots.size()) {
            GameDebugger::sendLog(kTag, 0, "hunting: field position %u out of place", pos);
            continue;
        }
        const tagMinggeSet* row = stoneRow(static_cast<int>(stone.id), stone.level);
        // A stone unknown to the table leaves its slot blank and the rest are still drawn.
        if (row == nullptr) continue;
        fieldSlots[pos]->m_mediator->creatMingGeIcomAnim(static_cast<int>(pos), static_cast<int>(stone.id), stone.level);
        if (cocos2d::Label* label = fieldNameLabels[pos]) {
            label->setString(row->name);
            label->setColor(g_GetMingGeColorByType(row->quality));
        }
    }
    upDateTheRed();
}

// The comparison belongs to the life grid screen. If that screen has no view yet, it is registered
// on this screen's target and kept hidden, so asking does not make it appear. Returns 0 when the
// mediator is not available.
int GetLifeGridUIMediator::isBetterThenHaveEquip(int id, int level) {
    auto* grid = dynamic_cast<LifeGridUIMediator*>(TowerMediatorManager::getInstance()->getMediator(kLifeGridScreen, true));
    if (grid == nullptr) return 0;
    if (grid->getView() == nullptr && getTarget() != nullptr) {
        grid->registerTarget(getTarget());
        grid->setVisiable(false);
    }
    return grid->isBetterThenHaveEquip(id, level);
}

// Hidden first, then shown at the first bag stone for which the comparison returns exactly 1; an
// empty bag therefore leaves the spot off. It looks at the stones in the bag, not those on the
// field.
void GetLifeGridUIMediator::upDateTheRed() {
    if (redSpot == nullptr) return;
    redSpot->setVisible(false);
    for (const auto& [pos, stone] : bag()->getMingges()) {
        if (isBetterThenHaveEquip(static_cast<int>(stone.id), stone.level) == 1) {
            redSpot->setVisible(true);
            return;
        }
    }
}

// The guide is cleared before anything else, so even a tap on an empty position ends it. An
// occupied position leads to a sale for the junk stone and a pick-up for others.
void GetLifeGridUIMediator::onGridClickByIndex(int pos) {
    clearGuideLayerrAndSendMsg();
    const auto& field = bag()->getHuntedMingges();
    const auto stone = field.find(static_cast<uint32_t>(pos));
    if (pos < 0 || stone == field.end()) return;
    // Decided ahead of the bag check because a sale needs no bag slot: junk can still be sold when
    // the bag is full.
    if (stone->second.id == kJunkStone) {
        requestSale(pos);
        return;
    }
    if (static_cast<int>(bag()->getMingges().size()) >= BagItems::kFateStoneSlots) {
        CommonTipsManage::getInstance()->playAnimTipsText(kBagFullText);
        return;
    }
    requestPickUp(pos);
}

// Requires a pos inside fieldSlots and a base node that has a parent; both callers check this
// first. It steps back from the anchor to the lower-left corner, then adds half the size. With an
// unscaled 80 by 80 base at (100, 100) and anchor (0, 0), the corner stays (100, 100) and the
// centre is (140, 140), whatever the anchor would otherwise shift.
cocos2d::Vec2 GetLifeGridUIMediator::slotCentreInLayer(int pos) const {
    Slot* slot = fieldSlots[static_cast<size_t>(pos)];
    cocos2d::Node* base = slot->m_mediator->m_baseNode;
    const cocos2d::Size& s = slot->m_mediator->m_rect.size;
    cocos2d::Node* holder = base->getParent();
    const cocos2d::Vec2 world = holder->convertToWorldSpace(base->getPosition() - cocos2d::Vec2(
        base->getAnchorPoint().x * s.width, base->getAnchorPoint().y * s.height));
    return m_view->convertToNodeSpace(world + cocos2d::Vec2(s.width / 2, s.height / 2));
}

void GetLifeGridUIMediator::creatAnimMgMove(int id, int level, int pos) {
    const tagMinggeSet* row = id == 0 ? nullptr : stoneRow(id, level);
    if (row == nullptr || !m_view) return;
    auto* flying = cocos2d::Sprite::create();
    // Runs as an action of its own, since an endless repeat has no duration and cannot be part of
    // the timed Spawn below.
    flying->runAction(cocos2d::RepeatForever::create(cocos2d::Animate::create(stoneIconAnimation(*row))));
    if (pos >= 0 && pos < static_cast<int>(fieldSlots.size()) && fieldSlots[pos]->m_mediator->m_baseNode->getParent()) {
        flying->setPosition(slotCentreInLayer(pos));
        // Starts as the stone's own position, so without a bag target the stone shrinks and fades
        // where it is.
        cocos2d::Vec2 to = flying->getPosition();
        if (bagTarget && bagTarget->getParent())
            to = m_view->convertToNodeSpace(worldPositionOf(bagTarget));
        // Scale, fade and move all take kFlight, so the sprite is removed just as it becomes
        // invisible; removal follows the move within its own sequence.
        flying->runAction(cocos2d::Spawn::create(
            {cocos2d::ScaleTo::create(kFlight, 0.3f), cocos2d::FadeOut::create(kFlight),
             cocos2d::Sequence::createWithTwoActions(cocos2d::MoveTo::create(kFlight, to), cocos2d::RemoveSelf::create())}));
    }
    m_view->addChild(flying);
}

// Each amount leaves once it has faded.
void GetLifeGridUIMediator::creatAnimMgMoney(int gold, int pos) {
    if (!m_view || pos < 0 || pos >= static_cast<int>(fieldSlots.size())) return;
    if (fieldSlots[pos]->m_mediator->m_baseNode->getParent() == nullptr) return;
    const std::string text = "+" + number(gold) + tableText(kGoldText);
    cocos2d::Label* amount = cocos2d::Label::createWithSystemFont(text, "DroidSansFallback.ttf", 26);
    amount->setColor(cocos2d::Color3B(255, 174, 0));
    amount->setTextColor(cocos2d::Color4B(255, 174, 0, 255));
    // Anchored at the middle of its lower edge, so the text starts with its bottom on the slot's
    // centre and rises from there.
    amount->setAnchorPoint(cocos2d::Vec2(0.5f, 0));
    amount->setPosition(slotCentreInLayer(pos));
    amount->runAction(cocos2d::Sequence::createWithTwoActions(
        cocos2d::Spawn::createWithTwoActions(cocos2d::MoveBy::create(kFlight, cocos2d::Vec2(0, kRise)),
                                             cocos2d::FadeTo::create(kFlight, 0)),
        cocos2d::RemoveSelf::create()));
    m_view->addChild(amount);
}

void GetLifeGridUIMediator::onHuntAnswer(int result, int mask) {
    // Released before the result is examined, so a refused hunt also frees the lock; otherwise one
    // refusal would block later hunts.
    m_huntOut.release();
    if (result != 0) {
        GameDebugger::sendLog(kTag, 0, "hunt refused: %d", result);
        return;
    }
    bag()->RequestBagData(kField);
    // The answer already carries the new mask, so no separate level request is needed.
    updateLevel(mask);
    resetMyselInfo();
}

void GetLifeGridUIMediator::onPickUpAnswer(int result, const std::vector<std::array<int, 3>>& stones) {
    m_pickUpOut.release();
    // The server's own report of a full bag shows the same notice as the local check in
    // onGridClickByIndex; other refusals are just logged.
    if (result == 11) {
        CommonTipsManage::getInstance()->playAnimTipsText(kBagFullText);
        return;
    }
    if (result != 0) {
        GameDebugger::sendLog(kTag, 0, "pick-up refused: %d", result);
        return;
    }
    bag()->RequestBagData(kField);
    // Each triple holds position, id and level in that order, while creatAnimMgMove takes id,
    // level and position.
    for (const auto& s : stones) creatAnimMgMove(s[1], s[2], s[0]);
}

void GetLifeGridUIMediator::onSellAnswer(int result, int gold, const std::vector<int>& positions) {
    m_sellOut.release();
    if (result != 0) {
        GameDebugger::sendLog(kTag, 0, "sale refused: %d", result);
        return;
    }
    bag()->RequestBagData(kField);
    for (int pos : positions) creatAnimMgMoney(gold, pos);
    resetMyselInfo();
}

// A refusal leaves the lit levels and the current level as they were.
void GetLifeGridUIMediator::onLevelAnswer(int result, int mask) {
    if (result != 0) {
        GameDebugger::sendLog(kTag, 0, "hunting levels refused: %d", result);
        return;
    }
    updateLevel(mask);
}

// This answer brings no mask, so success asks for the levels again and the newly opened one lights
// up when onLevelAnswer runs.
void GetLifeGridUIMediator::onUnlockAnswer(int result) {
    if (result != 0) {
        GameDebugger::sendLog(kTag, 0, "unlock refused: %d", result);
        return;
    }
    requestLevel();
}

void GetLifeGridUIMediator::onBagAnswer() {
    if (m_view && m_view->isVisible()) updateTheSlotListUI();
}

// Returns 1 only when a frame was put up by this call and the guide has a text; 0 covers a missing
// target or guide, an opening still running and a frame of the same shape already up.
int GetLifeGridUIMediator::openShielDingLaryer(GuiPareStruct* guide, cocos2d::Node* target, bool needsOpening) {
    if (target == nullptr || (needsOpening && !openingDone)) return 0;
    if (guide == nullptr) return 0;
    const bool up = guide->circle ? m_guides.layer != nullptr : m_guides.rectLayer != nullptr;
    if (up) return 0;
    const cocos2d::Size& s = target->getContentSize();
    const cocos2d::Vec2 centre = worldPositionOf(target);
    // The target's world position is taken as its centre, so half the size is subtracted: a 100 by
    // 40 target at (300, 200) gives a rectangle starting at (250, 180).
    m_guides.frame(guide, cocos2d::Rect(centre.x - s.width / 2, centre.y - s.height / 2, s.width, s.height));
    return guide->textId != 0 ? 1 : 0;
}

// Waits for the opening to finish, unlike the two guides below, which can frame their targets at
// once.
int GetLifeGridUIMediator::guideTurVikBtn(GuiPareStruct* guide) {
    return openShielDingLaryer(guide, levelButtons[0], true);
}

int GetLifeGridUIMediator::guideMingGeBtn(GuiPareStruct* guide) { return openShielDingLaryer(guide, mingGeButton, false); }

// With no slots the target is null, and openShielDingLaryer answers 0.
int GetLifeGridUIMediator::guideFirstLieMingSlot(GuiPareStruct* guide) {
    return openShielDingLaryer(guide, fieldSlots.empty() ? nullptr : fieldSlots[0]->m_mediator->m_baseNode, false);
}

void GetLifeGridUIMediator::clearGuideLayerrAndSendMsg() { m_guides.clearAndSendMsg(); }

}  // namespace fightNS
