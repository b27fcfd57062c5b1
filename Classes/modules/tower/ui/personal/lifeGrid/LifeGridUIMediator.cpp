/*
 * Draws the worn fate stones and a two-page bag of them, and turns touches, tip buttons and
 * dialogs into server requests. Sending changes no stone locally: a successful answer asks for the
 * bags again, and the bag list's answer redraws from BagItems. Bag positions count through both
 * pages while slots count within one, and (bagPage - 1) * kPageSlots converts between them. inited
 * builds the slot and label vectors on which all drawing relies. The visibility of the lock signs
 * is state too, because the better-stone rule counts open slots from it.
 */
#include "modules/tower/ui/personal/lifeGrid/LifeGridUIMediator.h"

#include <cstdio>
#include <string>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "ListBagAnswer.pb.h"
#include "MinggeInstallAnswer.pb.h"
#include "MinggeInstallRequest.pb.h"
#include "MinggeLockerRequest.pb.h"
#include "MinggeMergeAnswer.pb.h"
#include "MinggeMergeRequest.pb.h"
#include "MinggeMoveRequest.pb.h"
#include "MinggeUninstallAnswer.pb.h"
#include "MinggeUninstallRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Animation.h"
#include "engine/FadeActions.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/CalculateFightNum.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridAttributeUiMediator.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridRules.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridUIController.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/HuntingInterface/Hunting01.ccbi";
constexpr int kBagList = 27, kInstallAnswer = 118, kMergeAnswer = 122, kLockAnswer = 124, kMoveAnswer = 130,
              kUninstallAnswer = 120;
// Each answer's id is its request's id plus one, for example install 117 and 118, or move 129 and
// 130.
constexpr int kInstall = 117, kUninstall = 119, kMerge = 121, kLock = 123, kMove = 129;
constexpr int kMsgPlayerChanged = 900, kMsgStopGuide = 369;
constexpr int kSoundInstall = 4, kSoundPage = 6, kSoundClose = 7;
constexpr int kBagFullText = 23, kSameKindText = 24, kLevelText = 27, kNothingToMergeText = 119,
              kMergeRefused17 = 186, kMergeRefused18 = 187, kNoEmptySlotText = 476, kExpStoneWornText = 537,
              kExpStoneTargetText = 538, kExpBeforeText = 33, kExpAfterText = 32, kDevourText = 133;
// kAll goes out as the source position of the merges that name no single source stone.
constexpr int kExperienceKind = 99, kAll = 255;
// Child tags in the left panel, each plus the slot's number, the slot itself having the bare
// number: body slot 3 uses tags 3, 13, 23 and 33. The ranges stay apart up to ten slots.
constexpr int kBodyLevelTag = 10, kBodySignTag = 20, kBodyNameTag = 30;
// The same scheme for the bag panel: slot 3 of a page uses tags 13, 33, 53 and 73. The ranges
// would overlap with more than 20 slots on a page.
constexpr int kBagSlotTag = 10, kBagLevelTag = 30, kBagNameTag = 50, kBagSignTag = 70;
constexpr int kTipsScreen = 74, kDialogScreen = 42;
constexpr float kFlash = 1.0f;
// Size of the value array given to the fighting capacity formula; attribute ids outside 0 to 65
// are left out of it.
constexpr int kAttributes = 66;

BagItems* bag() { return GameServerData::getInstance()->getBagItems(); }
void notice(int text) { CommonTipsManage::getInstance()->playAnimTipsText(text); }

// Id 0 marks an empty position. Null therefore means either no stone or a stone the table does not
// know, and callers must check for it.
const tagMinggeSet* stoneRow(uint32_t id, int level) {
    return id == 0 ? nullptr : GameConfigData::getInstance()->m_MinggeSet.getDataByIdAndLevel(static_cast<int>(id), level);
}

std::string formatted(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A stone's name in its quality colour, outlined in black.
void writeName(cocos2d::Label* label, const tagMinggeSet& row) {
    // Labels missing from the layout are kept as null in the vectors, so null is an ordinary
    // argument here.
    if (label == nullptr) return;
    label->setString(row.name);
    label->setColor(g_GetMingGeColorByType(row.quality));
    label->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
}

// The cast is unchecked: `Answer` must be the message type that belongs to the id the handler
// listens to.
template <class Answer>
const Answer* answerOf(TEvent* event) {
    return event ? static_cast<const Answer*>(event->data) : nullptr;
}

void sendBagRequest(int type) { bag()->RequestBagData(type); }

// Fetches the shared dialog and attaches it to `parent` only when it has no target yet. Null when
// there is no such dialog, in which case callers ask the player nothing.
CommonTipsWindowMediator* dialogOn(void* parent) {
    auto* d = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialogScreen, true));
    if (d != nullptr && d->getTarget() == nullptr && parent != nullptr) d->registerTarget(parent);
    return d;
}

void hideDialog() {
    if (auto* d = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialogScreen, false))) d->setVisible(false);
}

// "[name" + separator + level + "]", the merge dialogs' way of naming a stone.
std::string bracketed(const tagMinggeSet& row, int level, const char* separator) {
    // A stone named X at level 3 gives "[X.Lv3]" with the separator ".Lv".
    return std::string("[") + row.name + separator + std::to_string(level) + "]";
}

}  // namespace

// Ids 1 to 25 start at 0. Any other id enters the map when a worn stone brings it.
void LifeGridUIModle::inited() {
    for (int id = 1; id <= 25; ++id) attrTotals[id] = 0;
}

// Zeroes the values but keeps the keys, so an id added by an earlier stone stays in the map at 0.
void LifeGridUIModle::cleardataMap() {
    for (auto& entry : attrTotals) entry.second = 0;
}

LifeGridUIMediator::LifeGridUIMediator() : LayoutMediator(kTag, "~LifeGridUIMediator") {}

// Stops the answers and messages before letting go of the slots, because their handlers draw into
// those slots.
LifeGridUIMediator::~LifeGridUIMediator() {
    listen(false);
    // The timeline listener sits on the view's own dispatcher and is not covered by listen(), so
    // it is taken off separately. Without a view there is nothing to take off.
    if (m_view) m_view->getDispatcher()->removeEventListener(kGUIAnimationCompleted, m_timeline);
    m_figure.free();
    // Gives back the reference each slot has had since its creation in inited.
    for (Slot* s : bodySlots) s->release();
    for (Slot* s : bagSlots) s->release();
    bodySlots.clear();
    bagSlots.clear();
    m_guides.forget();
    dragSprite = nullptr;
}

void LifeGridUIMediator::initContorler() { m_controller = new LifeGridUIController(); }

LifeGridUIModle* LifeGridUIMediator::model() const { return dynamic_cast<LifeGridUIModle*>(getModle()); }

// The m_listening flag makes a repeated call with the same value do nothing, so handlers are never
// registered twice.
void LifeGridUIMediator::listen(bool on) {
    if (on == m_listening) return;
    m_listening = on;
    ServerTool* tool = ServerTool::getInstance();
    // One table serves both directions, so an answer added here is also removed again.
    const std::pair<int, Handle*> answers[] = {
        {kBagList, &m_bagList}, {kMergeAnswer, &m_merge}, {kMoveAnswer, &m_move}, {kInstallAnswer, &m_install},
        {kLockAnswer, &m_lock}, {kUninstallAnswer, &m_uninstall}};
    for (const auto& [id, handle] : answers) {
        if (on)
            tool->listenMsg(id, *handle);
        else
            tool->removeMsg(id, *handle);
    }
    TMessage* bus = TMessage::getInstance();
    if (on) {
        bus->listenMsg(kMsgPlayerChanged, m_player);
        bus->listenMsg(kMsgStopGuide, m_stopGuide);
    } else {
        bus->removeMsg(kMsgPlayerChanged, m_player);
        bus->removeMsg(kMsgStopGuide, m_stopGuide);
    }
}

void LifeGridUIMediator::inited() {
    // The sheets go in first, since later drawing takes pictures such as HuntingLight.png from the
    // frame cache by name.
    loadStoneSheets();
    loadLayout(kLayout, "LifeGridUI");
    pageLabel = dynamic_cast<cocos2d::Label*>(node("curPage"));
    fightLabel = dynamic_cast<cocos2d::Label*>(node("fight"));
    attrHotspot = node("MingGe");
    leftNode = node("mLeftNode");
    midNode = node("midNode");
    roleNode = node("roleNode");
    leftBtn = node("leftBtn");
    rightBtn = node("rightBtn");
    closeNode = node("close");
    bagPanel = node("m_rightSlot");
    tipHolder = node("m_tipNode");
    redAll = node("red1");
    // Wraps the sprite with this tag in a Slot of the given type. A missing sprite gives null,
    // which the loops below do not store; the slot vector then ends up short, and the size check
    // after them reports it.
    auto slotOver = [](cocos2d::Node* parent, int tag, int type) -> Slot* {
        auto* base = parent ? dynamic_cast<cocos2d::Sprite*>(parent->getChildByTag(tag)) : nullptr;
        if (base == nullptr) {
            GameDebugger::sendLog(kTag, 0, "%s: slot %d missing", kLayout, tag);
            return nullptr;
        }
        Slot* slot = new Slot(base);
        slot->m_mediator->SetSlotType(type);
        return slot;
    };
    auto labelOf = [](cocos2d::Node* parent, int tag) {
        return parent ? dynamic_cast<cocos2d::Label*>(parent->getChildByTag(tag)) : nullptr;
    };
    char name[24];
    for (int b = 0; b < kBodySlots; ++b) {
        // Unlike slots, labels and signs are pushed even when null. Their vectors therefore keep
        // full length, and the index remains the slot's number.
        if (Slot* s = slotOver(leftNode, b, 18)) bodySlots.push_back(s);
        bodyLevelLabels.push_back(labelOf(leftNode, kBodyLevelTag + b));
        bodyLevelSigns.push_back(labelOf(leftNode, kBodySignTag + b));
        bodyNameLabels.push_back(labelOf(leftNode, kBodyNameTag + b));
        // Node names count from 1 while slots count from 0: slot 0 has "not_open1", "lv1" and
        // "open1".
        std::snprintf(name, sizeof name, "%s%d", "not_open", b + 1);
        lockSigns.push_back(node(name));
        std::snprintf(name, sizeof name, "%s%d", "lv", b + 1);
        lockLevelLabels.push_back(node(name));
        std::snprintf(name, sizeof name, "%s%d", "open", b + 1);
        openSigns.push_back(node(name));
    }
    for (int s = 0; s < kPageSlots; ++s) {
        if (Slot* slot = slotOver(bagPanel, kBagSlotTag + s, 17)) bagSlots.push_back(slot);
        bagLevelLabels.push_back(labelOf(bagPanel, kBagLevelTag + s));
        bagNameLabels.push_back(labelOf(bagPanel, kBagNameTag + s));
        bagLevelSigns.push_back(labelOf(bagPanel, kBagSignTag + s));
        // Red points are named by the slot's tag, not its index, so the first one is "red10".
        std::snprintf(name, sizeof name, "%s%d", "red", kBagSlotTag + s);
        bagRedPoints.push_back(node(name));
    }
    // A layout short of a slot would draw stones in the wrong places: without all of them the
    // screen shows nothing of the bags.
    if (bodySlots.size() != kBodySlots || bagSlots.size() != kPageSlots)
        GameDebugger::sendLog(kTag, 0, "%s: %zu body and %zu bag slots", kLayout, bodySlots.size(), bagSlots.size());
    sendBagRequest(kStoneBag);
    listen(true);
    // The end of a view animation leads to onTimelineEnded, which measures where the first bag
    // slot stands.
    m_view->getDispatcher()->addEventListener(kGUIAnimationCompleted, m_timeline);
    dragIndex = dropIndex = dragArea = dropArea = -1;
    bagPage = 1;
    // The zero position means not measured yet; guideFirstLifeGrid keeps waiting while it is
    // there.
    firstBagSlotWorldPos = cocos2d::Vec2(0, 0);
    // One sprite carries every drag: it stays hidden until a touch moves, and touchDown swaps the
    // picture inside it.
    dragSprite.hold(cocos2d::Sprite::create());
    dragSprite->setVisible(false);
    m_view->addChild(dragSprite.get());
    setShown(leftBtn, false);
    setShown(rightBtn, true);
    // The hunting screen asks the better-stone rule before this screen was ever shown.
    checkCurLevel();
}

// Hiding only switches the view off and keeps slots, page and listeners. Showing brings everything
// up to date: locks, figure, both bags and money. The stones themselves are redrawn when the bag
// answers arrive.
void LifeGridUIMediator::setVisiable(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    // Touches follow visibility, so the hidden screen does not react to them.
    m_view->setTouchEnabled(visible);
    if (!visible) return;
    checkCurLevel();
    // The holder is emptied first, so that a new figure does not stand on top of the previous one.
    if (roleNode) roleNode->removeAllChildrenWithCleanup(true);
    const int avatar = static_cast<int>(me()->getAvatarId());
    // Without the avatar's row only the figure is left out.
    if (GameConfigData::getInstance()->m_AvatarResSet.getDataById(avatar) == nullptr) {
        m_figure.free();
        GameDebugger::sendLog(kTag, 0, "life grid: no avatar row %d", avatar);
    } else if (roleNode) {
        m_figure.show(roleNode, avatar, 0);
    }
    sendBagRequest(kStoneBag);
    sendBagRequest(kWorn);
    resetMyselInfo();
    m_view->playAnimation("initAnim");
}

// Shows the lock, the level text and the open sign on each slot the player's level has not
// reached. This has to run before isBetterThenHaveEquip is asked, because that method reads the
// number of open slots off the lock signs.
void LifeGridUIMediator::checkCurLevel() {
    const unsigned int level = me()->getLevel();
    size_t b = 0;
    for (const tagMinggeEquipPosSet* row : gridPositions(GameConfigData::getInstance()->m_MinggeEquipPosSet)) {
        // The table may hold more rows than the screen has slots; the surplus is ignored.
        if (b >= lockSigns.size()) break;
        setText(lockLevelLabels[b], "lv" + std::to_string(row->openLevel));
        // Reaching the level is enough: with openLevel 30, a level 29 player sees the lock and a
        // level 30 player does not.
        const bool locked = level < static_cast<unsigned int>(row->openLevel);
        setShown(lockSigns[b], locked);
        setShown(lockLevelLabels[b], locked);
        setShown(openSigns[b], locked);
        ++b;
    }
}

void LifeGridUIMediator::resetMyselInfo() {
    char text[32];
    setText(node("goldNum"), convert(text, static_cast<int>(me()->getGold())));
    setText(node("diamondNum"), convert(text, static_cast<int>(me()->getDiamond())));
}

// Gives a copy of the stone, or a default MinggeBase for an empty or impossible position. Callers
// need no range check of their own, since the stoneRow lookup or an id test that follows catches
// the empty case.
MinggeBase LifeGridUIMediator::stoneAt(int bagType, int pos) const {
    if (bagType == kWorn) {
        const auto& worn = bag()->getUsedMingges();
        return pos >= 0 && pos < kBodySlots ? worn[static_cast<size_t>(pos)] : MinggeBase{};
    }
    const auto& stones = bag()->getMingges();
    // Negative positions are sorted out before the cast, which would turn -1 into 4294967295.
    auto it = pos < 0 ? stones.end() : stones.find(static_cast<uint32_t>(pos));
    return it == stones.end() ? MinggeBase{} : it->second;
}

// Redraws the body slots and rebuilds the attribute totals that the attribute tip shows. Both
// start from a cleared state, so a stone taken off leaves neither its picture nor its attributes
// behind.
void LifeGridUIMediator::updateEquipMGlist() {
    LifeGridUIModle* totals = model();
    for (Slot* s : bodySlots) s->m_mediator->ClearItemIcon();
    for (size_t b = 0; b < bodyLevelLabels.size(); ++b) {
        setText(bodyLevelLabels[b], "");
        setText(bodyNameLabels[b], "");
        setShown(bodyLevelSigns[b], false);
    }
    if (totals) totals->cleardataMap();
    const auto& worn = bag()->getUsedMingges();
    // The index in the worn list is the body slot's number, so empty places are skipped without
    // moving the later stones up.
    for (size_t p = 0; p < worn.size() && p < bodySlots.size(); ++p) {
        const MinggeBase& stone = worn[p];
        if (stone.id == 0) continue;
        bodySlots[p]->m_mediator->creatMingGeIcomAnim(static_cast<int>(p), static_cast<int>(stone.id), stone.level);
        const tagMinggeSet* row = stoneRow(stone.id, stone.level);
        // A worn stone without its row is left out; the ones after it still count.
        if (row == nullptr) {
            GameDebugger::sendLog(kTag, 0, "life grid: no row for worn stone %u level %d", stone.id, stone.level);
            continue;
        }
        writeName(bodyNameLabels[p], *row);
        setShown(bodyLevelSigns[p], true);
        setText(bodyLevelLabels[p], formatted("%d", row->level));
        // Adds at most three attributes per stone. Two stones with 100 and 50 of the same type
        // make 150.
        if (totals)
            for (int a = 0; a < row->attrCount && a < 3; ++a) totals->attrTotals[row->attrs[a].type] += row->attrs[a].value;
    }
    // Each total loses its fraction before the formula sees it, so 12.9 counts as 12.
    float values[kAttributes] = {};
    if (totals)
        for (const auto& [id, total] : totals->attrTotals)
            if (id >= 0 && id < kAttributes) values[id] += static_cast<float>(static_cast<int>(total));
    if (fightLabel) fightLabel->setString(formatted("%d", g_calculate_fighting_capacity(values)));
    // What is worn decides which bag stones are better, so the bag's red points are worked out
    // again here too.
    upDateTheRed();
}

// Redraws the current page from the bag data already held, without asking the server. It serves
// both a fresh bag answer and a page turn.
void LifeGridUIMediator::updateMGBag() {
    if (pageLabel) pageLabel->setString(std::to_string(bagPage) + "/2");
    for (Slot* s : bagSlots) s->m_mediator->ClearItemIcon();
    for (size_t s = 0; s < bagLevelLabels.size(); ++s) {
        setText(bagLevelLabels[s], "");
        setText(bagNameLabels[s], "");
        setShown(bagLevelSigns[s], false);
    }
    // Bag position of the page's first slot: 0 on page 1 and kPageSlots on page 2. Position
    // kPageSlots + 3 thus lands in slot 3 of page 2, and on page 1 its index is too large and it
    // is skipped.
    const int first = (bagPage - 1) * kPageSlots;
    for (const auto& [pos, stone] : bag()->getMingges()) {
        // Tested while still unsigned, so a huge position cannot become a negative index through
        // the cast below.
        if (pos >= static_cast<uint32_t>(BagItems::kFateStoneSlots)) {
            GameDebugger::sendLog(kTag, 0, "life grid: bag position %u out of place", pos);
            continue;
        }
        const int index = static_cast<int>(pos) - first;
        if (index < 0 || index >= kPageSlots || static_cast<size_t>(index) >= bagSlots.size()) continue;
        SlotUIMediator* slot = bagSlots[static_cast<size_t>(index)]->m_mediator;
        slot->creatMingGeIcomAnim(index, static_cast<int>(stone.id), stone.level);
        if (stone.locked) slot->addLockIcon();
        const tagMinggeSet* row = stoneRow(stone.id, stone.level);
        // A stone without a row keeps its icon and lock but gets no level or name.
        if (row == nullptr) continue;
        setText(bagLevelLabels[static_cast<size_t>(index)], formatted("%d", stone.level));
        setShown(bagLevelSigns[static_cast<size_t>(index)], true);
        writeName(bagNameLabels[static_cast<size_t>(index)], *row);
    }
    upDateTheRed();
}

// Steps past page 1 or 2 are ignored, without sound or redraw.
void LifeGridUIMediator::turnPage(int step) {
    const int page = bagPage + step;
    if (page < 1 || page > 2) return;
    bagPage = page;
    updateMGBag();
    GameMusicTool::playEventByEnum(kSoundPage);
    // Set after the page has changed, so that just the arrow leading to the other page remains.
    setShown(leftBtn, bagPage == 2);
    setShown(rightBtn, bagPage == 1);
}

// Returns 1 when the stone would improve what is worn, otherwise 0. The hunting screen asks this
// as well, possibly while this view is hidden; isVisible reads the sign's own flag, so the count
// still works then.
int LifeGridUIMediator::isBetterThenHaveEquip(int id, int level) {
    int open = 0;
    // A sign missing from the layout counts as an open slot.
    for (cocos2d::Node* sign : lockSigns)
        if (sign == nullptr || !sign->isVisible()) ++open;
    return betterThanWorn(stoneRow(static_cast<uint32_t>(id), level), wornStones(open), me()->getLevel());
}

// Clears all the points, then lights those of better stones. Stones outside the current page are
// skipped, so redAll follows the page in view as well.
void LifeGridUIMediator::upDateTheRed() {
    for (cocos2d::Node* red : bagRedPoints) setShown(red, false);
    setShown(redAll, false);
    const int first = (bagPage - 1) * kPageSlots;
    for (const auto& [pos, stone] : bag()->getMingges()) {
        const int index = static_cast<int>(pos) - first;
        if (index < 0 || index >= kPageSlots || static_cast<size_t>(index) >= bagRedPoints.size()) continue;
        if (isBetterThenHaveEquip(static_cast<int>(stone.id), stone.level) != 1) continue;
        setShown(bagRedPoints[static_cast<size_t>(index)], true);
        setShown(redAll, true);
    }
}

// Closing is also the close button's tutorial step.
void LifeGridUIMediator::onCloseButtonClick() {
    GameMusicTool::playEventByEnum(kSoundClose);
    // The screen is only hidden, so its page and slots are still there at the next opening.
    setVisiable(false);
    clearGuideLayerrAndSendMsg();
}

// Touches.

void LifeGridUIMediator::touchDown(cocos2d::Vec2 at) {
    // A dragIndex other than -1 means a drag is running; further touches are ignored until
    // touchEnd resets it.
    if (dragIndex != -1 || !m_view) return;
    if (attrHotspot && worldBox(attrHotspot).containsPoint(at)) {
        auto* tip = dynamic_cast<LifeGridAttributeUiMediator*>(town()->getMediator(LifeGridAttributeUiMediator::kTownScreen, true));
        if (tip && midNode) {
            if (tip->getTarget() == nullptr) tip->registerTarget(midNode);
            if (LifeGridUIModle* m = model()) {
                // setDate takes a non-const reference, so it is given a copy and the model's
                // totals stay out of its reach.
                std::map<int, double> totals = m->attrTotals;
                tip->setDate(totals);
            }
        }
        return;
    }
    // The first slot hit wins, with the body slots tested before the bag.
    int hitArea = -1, hitSlot = -1;
    for (size_t b = 0; b < bodySlots.size() && hitArea == -1; ++b)
        if (bodySlots[b]->m_mediator->isinTheSlot(at, false, false)) hitArea = kWorn, hitSlot = static_cast<int>(b);
    for (size_t s = 0; s < bagSlots.size() && hitArea == -1; ++s)
        if (bagSlots[s]->m_mediator->isinTheSlot(at, false, false)) hitArea = kStoneBag, hitSlot = static_cast<int>(s);
    if (hitArea == -1) return;
    dragArea = hitArea;
    Slot* slot = (hitArea == kWorn ? bodySlots : bagSlots)[static_cast<size_t>(hitSlot)];
    // An m_index of -1 marks a slot without a stone. No drag begins, and touchMove then does
    // nothing.
    if (slot->m_mediator->m_index == -1) {
        dragIndex = -1;
        return;
    }
    // Stored as a position in the bag, not on the page: slot 3 of page 2 becomes kPageSlots + 3.
    dragIndex = hitArea == kWorn ? hitSlot : (bagPage - 1) * kPageSlots + hitSlot;
    // Takes out the picture of the previous drag, which would otherwise travel along with the new
    // one.
    dragSprite->removeAllChildrenWithCleanup(true);
    const MinggeBase stone = stoneAt(dragArea, dragIndex);
    if (const tagMinggeSet* row = stoneRow(stone.id, stone.level)) {
        cocos2d::Sprite* picture = cocos2d::Sprite::create();
        picture->runAction(cocos2d::RepeatForever::create(cocos2d::Animate::create(stoneIconAnimation(*row))));
        dragSprite->addChild(picture);
    }
}

void LifeGridUIMediator::touchMove(cocos2d::Vec2 at) {
    if (dragIndex == -1 || !dragSprite) return;
    cocos2d::Node* parent = dragSprite->getParent();
    // The touch comes in world coordinates, while a node's position is relative to its parent.
    dragSprite->setPosition(parent ? parent->convertToNodeSpace(at) : at);
    dragSprite->setVisible(true);
}

void LifeGridUIMediator::touchEnd(cocos2d::Vec2 at) {
    if (closeNode && worldBox(closeNode).containsPoint(at)) onCloseButtonClick();
    if (dragIndex != -1 && dragArea != -1) {
        bool dropped = false;
        for (size_t b = 0; b < bodySlots.size() && !dropped; ++b) {
            dropArea = kWorn;
            dropIndex = static_cast<int>(b);
            dropped = bodySlots[b]->m_mediator->isinTheSlot(at, false, true);
        }
        for (size_t s = 0; s < bagSlots.size() && !dropped; ++s) {
            dropArea = kStoneBag;
            dropIndex = (bagPage - 1) * kPageSlots + static_cast<int>(s);
            dropped = bagSlots[s]->m_mediator->isinTheSlot(at, false, true);
        }
    }
    if (dragSprite) dragSprite->setVisible(false);
    // dragIndex must return to -1, or the next touchDown would be ignored. dropIndex is left
    // alone, because the equip, take-off, lock and devour handlers read it after the touch is
    // over.
    dragIndex = dragArea = dropArea = -1;
}

// Stone operations.

void LifeGridUIMediator::requestInstallMingGe(int bagPos, int bodyPos) {
    if (checkIsHaveSameMingGe(bagPos) == 1) {
        notice(kSameKindText);
        return;
    }
    const MinggeBase stone = stoneAt(kStoneBag, bagPos);
    const tagMinggeSet* row = stoneRow(stone.id, stone.level);
    // An empty position or an unknown stone ends here without a notice.
    if (row == nullptr) return;
    if (row->type == kExperienceKind) {
        notice(kExpStoneWornText);
        return;
    }
    if (me()->getLevel() < static_cast<unsigned int>(row->equipLevel)) {
        notice(kLevelText);
        return;
    }
    MinggeInstallRequest request;
    request.set_src_pos(static_cast<uint32_t>(bagPos));
    request.set_dst_pos(static_cast<uint32_t>(bodyPos));
    ServerTool::getInstance()->send(kInstall, request);
}

// `bagPos` has to be a free bag position chosen by the caller. The answer arrives in onUninstall
// and is treated like that of a move.
void LifeGridUIMediator::requesUnInstall(int bodyPos, int bagPos) {
    MinggeUninstallRequest request;
    request.set_src_pos(static_cast<uint32_t>(bodyPos));
    request.set_dst_pos(static_cast<uint32_t>(bagPos));
    ServerTool::getInstance()->send(kUninstall, request);
}

// One bag type covers both positions, so this moves a stone within a bag, not between the two.
void LifeGridUIMediator::requesMingeMove(int bagType, int src, int dst) {
    MinggeMoveRequest request;
    request.set_bagtype(static_cast<uint32_t>(bagType));
    request.set_src_pos(static_cast<uint32_t>(src));
    request.set_dst_pos(static_cast<uint32_t>(dst));
    ServerTool::getInstance()->send(kMove, request);
}

// Only asks the player; the request goes out from onSureMerge. The four values are stored for that
// moment, since the dialog's callback brings none of them along.
void LifeGridUIMediator::requesMingGeMerge(int srcPos, int dstPos, int srcBagType, int dstBagType) {
    mergeSrcPos = srcPos;
    mergeDstPos = dstPos;
    mergeSrcBagType = srcBagType;
    mergeDstBagType = dstBagType;
    const MinggeBase source = stoneAt(srcBagType, srcPos);
    const MinggeBase target = stoneAt(dstBagType, dstPos);
    const tagMinggeSet* sourceRow = stoneRow(source.id, source.level);
    const tagMinggeSet* targetRow = stoneRow(target.id, target.level);
    if (sourceRow == nullptr || targetRow == nullptr) return;
    // An experience stone can be consumed but cannot be the one that grows.
    if (targetRow->type == kExperienceKind) {
        notice(kExpStoneTargetText);
        return;
    }
    CommonTipsWindowMediator* d = dialogOn(getTarget());
    if (d == nullptr) return;
    // The promised experience is the source's table value plus what it has gathered: 100 and 30
    // show as 130.
    const std::string exp = tableText(kExpBeforeText) + std::to_string(sourceRow->devourExp + source.exp) +
                            tableText(kExpAfterText);
    // The target comes first and the source second, each in its quality colour.
    d->bindData13(bracketed(*targetRow, target.level, ".Lv").c_str(), g_GetMingGeColorByType(targetRow->quality),
                  bracketed(*sourceRow, source.level, ".Lv").c_str(), g_GetMingGeColorByType(sourceRow->quality),
                  exp.c_str(), &m_sureMerge, &m_cancel);
    d->changeBtnLabel("node", "sure");
    d->setVisible(true);
}

// Uses the positions stored when the dialog opened and does not look at the bags again.
void LifeGridUIMediator::onSureMerge(TEvent*) {
    MinggeMergeRequest request;
    request.set_dst_pos(static_cast<uint32_t>(mergeDstPos));
    request.set_src_pos(static_cast<uint32_t>(mergeSrcPos));
    request.set_dst_bagtype(static_cast<uint32_t>(mergeDstBagType));
    request.set_src_bagtype(static_cast<uint32_t>(mergeSrcBagType));
    // All three merge senders go through m_mergeOut, and onMerge releases it once an answer is
    // there. A new way of merging must use it too.
    m_mergeOut.send(kMerge, request);
    hideDialog();
}

void LifeGridUIMediator::onCancelClick(TEvent*) { hideDialog(); }

// Offers to merge the bag's stones into the one getOneDevourPos picks. At least two unlocked
// stones are needed, one to grow and one to be consumed; otherwise a notice appears instead of the
// dialog.
void LifeGridUIMediator::RequestOneTimeCreate() {
    const MinggeBase target = bag()->getOneDevourPos();
    if (bag()->getNoLockMingGeNum() <= 1 || target.id == 0) {
        notice(kNothingToMergeText);
        return;
    }
    const tagMinggeSet* row = stoneRow(target.id, target.level);
    if (row == nullptr) return;
    CommonTipsWindowMediator* d = dialogOn(getTarget());
    if (d == nullptr) return;
    const std::string exp = tableText(kExpBeforeText) + std::to_string(bag()->getOneDevourExp(static_cast<int>(target.pos))) +
                            tableText(kExpAfterText);
    d->bindData19(bracketed(*row, target.level, ":Lv").c_str(), g_GetMingGeColorByType(row->quality), exp.c_str(),
                  &m_sureOneKey, &m_cancel);
    d->setVisible(true);
}

void LifeGridUIMediator::onSureOneTimeCreate(TEvent*) {
    // Picked anew rather than remembered, as the bag may have changed while the dialog was open.
    // If no target is left, the dialog closes and nothing is sent.
    const MinggeBase target = bag()->getOneDevourPos();
    hideDialog();
    if (target.id == 0) return;
    MinggeMergeRequest request;
    request.set_dst_pos(target.pos);
    request.set_src_pos(kAll);
    request.set_dst_bagtype(kStoneBag);
    request.set_src_bagtype(kStoneBag);
    m_mergeOut.send(kMerge, request);
}

TipsNode* LifeGridUIMediator::currentTip() const {
    auto* tips = dynamic_cast<TipNullLayerMediator*>(town()->getMediator(kTipsScreen, false));
    return tips ? tips->getTips() : nullptr;
}

// Describes the stone under dragArea and dragIndex, so it has to run before touchEnd sets both
// back to -1.
void LifeGridUIMediator::creatTip() {
    clearGuideLayerrAndSendMsg();
    const MinggeBase stone = stoneAt(dragArea, dragIndex);
    if (stone.id == 0 || tipHolder == nullptr) return;
    openTips(tipHolder, [&](TipsNode& tips) {
        tips.creatMingGeTipById(static_cast<int>(stone.id), stone.level, stone.exp, stone.locked, dragArea == kWorn ? 5 : 4, true);
    });
}

void LifeGridUIMediator::closeTip() {
    auto* tips = dynamic_cast<TipNullLayerMediator*>(town()->getMediator(kTipsScreen, false));
    if (tips == nullptr) return;
    // The tip's guide is cleared while its mediator still exists; after the release `tips` must
    // not be used.
    tips->clearGuideLayerrAndSendMsg();
    town()->releaseMediator(kTipsScreen);
}

// Puts the bag stone at dropIndex into the first body slot that holds none.
void LifeGridUIMediator::onEquipMingGeBtn() {
    clearGuideLayerrAndSendMsg();
    // Asked here although requestInstallMingGe asks again: with all slots full, a stone of a worn
    // kind then gets the same-kind notice rather than the one about missing slots.
    if (checkIsHaveSameMingGe(dropIndex) == 1) {
        notice(kSameKindText);
        return;
    }
    for (size_t b = 0; b < bodySlots.size(); ++b) {
        if (bodySlots[b]->m_mediator->m_index != -1) continue;
        requestInstallMingGe(dropIndex, static_cast<int>(b));
        return;
    }
    notice(kNoEmptySlotText);
}

void LifeGridUIMediator::onUnLoadMingGeBtn() {
    const int place = bag()->getMGbagNullPos();
    // A result outside the bag's positions means there is no free place, so nothing is sent.
    if (place < 0 || place >= BagItems::kFateStoneSlots) {
        notice(kBagFullText);
        return;
    }
    requesUnInstall(dropIndex, place);
}

// The request carries the position alone and no wanted state. The lock icon changes when the bag
// is read again after the answer.
void LifeGridUIMediator::onLockBtn() {
    MinggeLockerRequest request;
    request.set_pos(static_cast<uint32_t>(dropIndex));
    ServerTool::getInstance()->send(kLock, request);
    closeTip();
}

// Asks before the worn stone consumes the bag. The tip closes at once, and onSurnTunShiBtn later
// takes the position from dropIndex.
void LifeGridUIMediator::onTunShiBtn() {
    if (CommonTipsWindowMediator* d = dialogOn(getTarget())) {
        d->bindData("ui/PromptInterface/GUILayer1.ccbi", "desc", tableText(kDevourText).c_str(), nullptr, nullptr,
                    "onCancelClick", &m_cancel, "onCertainClick", &m_sureDevour);
        d->changeBtnLabel("node", "sure");
    }
    closeTip();
}

// The worn stone at dropIndex is the target, and the whole stone bag is the source.
void LifeGridUIMediator::onSurnTunShiBtn(TEvent*) {
    MinggeMergeRequest request;
    request.set_dst_pos(static_cast<uint32_t>(dropIndex));
    request.set_src_pos(kAll);
    request.set_dst_bagtype(kWorn);
    request.set_src_bagtype(kStoneBag);
    m_mergeOut.send(kMerge, request);
    hideDialog();
}

// Returns 1 when a worn stone has the kind of this bag stone, and also flashes that body slot, so
// it is more than a query. An empty bag position gives 0.
int LifeGridUIMediator::checkIsHaveSameMingGe(int bagPos) {
    const MinggeBase stone = stoneAt(kStoneBag, bagPos);
    const tagMinggeSet* row = stoneRow(stone.id, stone.level);
    if (row == nullptr) return 0;
    const auto& worn = bag()->getUsedMingges();
    for (size_t p = 0; p < worn.size(); ++p) {
        if (worn[p].id == 0) continue;
        const tagMinggeSet* wornRow = stoneRow(worn[p].id, worn[p].level);
        if (wornRow == nullptr) return 0;
        if (wornRow->type != row->type) continue;
        playAnimForSameType(static_cast<int>(p));
        return 1;
    }
    return 0;
}

void LifeGridUIMediator::playAnimForSameType(int bodyPos) {
    if (bodyPos < 0 || static_cast<size_t>(bodyPos) >= bodySlots.size()) return;
    SlotUIMediator* slot = bodySlots[static_cast<size_t>(bodyPos)]->m_mediator;
    cocos2d::SpriteFrame* frame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("HuntingLight.png");
    // A missing picture costs only the flash; the caller still reports the matching kind.
    if (frame == nullptr || slot->m_baseNode == nullptr) {
        GameDebugger::sendLog(kTag, 0, "%s", "life grid: no HuntingLight.png");
        return;
    }
    cocos2d::Sprite* light = cocos2d::Sprite::createWithSpriteFrame(frame);
    // The light is a child of the slot's base node, so half the slot's size puts it in the middle.
    light->setPosition(cocos2d::Vec2(slot->m_rect.size.width / 2, slot->m_rect.size.height / 2));
    // Five fades of one second each, beginning and ending with a fade-out. RemoveSelf then takes
    // the light off its parent, so no pointer to it has to be kept.
    light->runAction(cocos2d::Sequence::create(std::vector<cocos2d::FiniteTimeAction*>{
        cocos2d::FadeOut::create(kFlash), cocos2d::FadeIn::create(kFlash), cocos2d::FadeOut::create(kFlash),
        cocos2d::FadeIn::create(kFlash), cocos2d::FadeOut::create(kFlash), cocos2d::RemoveSelf::create()}));
    slot->m_baseNode->addChild(light);
}

// Tutorial hooks.

int LifeGridUIMediator::openGuide(GuiPareStruct* guide, cocos2d::Rect target) {
    if (guide == nullptr) return 1;
    const bool up = guide->circle ? m_guides.layer != nullptr : m_guides.rectLayer != nullptr;
    if (up) return 0;
    m_guides.frame(guide, target);
    return 1;
}

int LifeGridUIMediator::guideCloseBtn(GuiPareStruct* guide) {
    if (guide == nullptr) return 1;
    if (closeNode == nullptr) return 0;
    const cocos2d::Size& s = closeNode->getContentSize();
    const cocos2d::Vec2 at = worldPositionOf(closeNode);
    // The node's position is taken as its centre: 100 by 60 at (200, 300) gives a rectangle
    // starting at (150, 270).
    return openGuide(guide, cocos2d::Rect(at.x - s.width / 2, at.y - s.height / 2, s.width, s.height));
}

int LifeGridUIMediator::guideFirstLifeGrid(GuiPareStruct* guide) {
    if (guide == nullptr) return 1;
    // Waits until onTimelineEnded has measured the slot.
    if (firstBagSlotWorldPos == cocos2d::Vec2(0, 0)) return 0;
    return openGuide(guide, cocos2d::Rect(firstBagSlotWorldPos.x, firstBagSlotWorldPos.y, 80, 80));
}

void LifeGridUIMediator::clearGuideLayerrAndSendMsg() { m_guides.clearAndSendMsg(); }

// Measured when an animation has finished, because the opening animation can still be moving the
// panel before that.
void LifeGridUIMediator::onTimelineEnded() {
    if (bagSlots.empty()) return;
    cocos2d::Node* base = bagSlots[0]->m_mediator->m_baseNode;
    cocos2d::Node* parent = base ? base->getParent() : nullptr;
    // getPosition is relative to the parent, so it is the parent that converts it to world
    // coordinates.
    if (parent) firstBagSlotWorldPos = parent->convertToWorldSpace(base->getPosition());
}

// Answers.

void LifeGridUIMediator::onBagAnswer(int bagType, int result) {
    if (result != 0) {
        GameDebugger::sendLog(kTag, 0, "life grid: bag %d refused: %d", bagType, result);
        return;
    }
    if (bagType == kStoneBag) updateMGBag();
    if (bagType == kWorn) updateEquipMGlist();
}

void LifeGridUIMediator::onInstallAnswer(int result) {
    if (result != 0) {
        GameDebugger::sendLog(kTag, 0, "life grid: install refused: %d", result);
        return;
    }
    GameMusicTool::playEventByEnum(kSoundInstall);
    // Both bags are read again, since the stone has left one and entered the other.
    sendBagRequest(kStoneBag);
    sendBagRequest(kWorn);
    clearGuideLayerrAndSendMsg();
}

// Results 17 and 18 have a text for the player; other refusals only reach the log.
void LifeGridUIMediator::onMergeAnswer(int result) {
    if (result == 0) {
        sendBagRequest(kStoneBag);
        sendBagRequest(kWorn);
    } else if (result == 17) {
        notice(kMergeRefused17);
    } else if (result == 18) {
        notice(kMergeRefused18);
    } else {
        GameDebugger::sendLog(kTag, 0, "life grid: merge refused: %d", result);
    }
}

void LifeGridUIMediator::onLockAnswer(int result) {
    if (result != 0) {
        GameDebugger::sendLog(kTag, 0, "life grid: lock refused: %d", result);
        return;
    }
    // The stone bag is enough, because lock icons are drawn there and not on the body slots.
    sendBagRequest(kStoneBag);
}

// Serves moves and take-offs alike. A take-off changes both bags, so both are asked for.
void LifeGridUIMediator::onMoveAnswer(int result) {
    if (result != 0) {
        GameDebugger::sendLog(kTag, 0, "life grid: move refused: %d", result);
        return;
    }
    sendBagRequest(kStoneBag);
    sendBagRequest(kWorn);
}

void LifeGridUIMediator::onBagList(TEvent* event) {
    if (const auto* a = answerOf<ListBagAnswer>(event)) onBagAnswer(static_cast<int>(a->bagtype()), static_cast<int>(a->result()));
}
void LifeGridUIMediator::onInstall(TEvent* event) {
    if (const auto* a = answerOf<MinggeInstallAnswer>(event)) onInstallAnswer(static_cast<int>(a->result()));
}
void LifeGridUIMediator::onMerge(TEvent* event) {
    const auto* a = answerOf<MinggeMergeAnswer>(event);
    if (a == nullptr) return;
    // Released before the result is read, so a refused merge also makes way for the next one.
    m_mergeOut.release();
    onMergeAnswer(static_cast<int>(a->result()));
}
void LifeGridUIMediator::onMove(TEvent* event) {
    if (const auto* a = answerOf<CommonAnswer>(event)) onMoveAnswer(static_cast<int>(a->result()));
}
void LifeGridUIMediator::onUninstall(TEvent* event) {
    if (const auto* a = answerOf<MinggeUninstallAnswer>(event)) onMoveAnswer(static_cast<int>(a->result()));
}
void LifeGridUIMediator::onLock(TEvent* event) {
    if (const auto* a = answerOf<CommonAnswer>(event)) onLockAnswer(static_cast<int>(a->result()));
}
void LifeGridUIMediator::onPlayerChanged(TEvent*) { resetMyselInfo(); }
void LifeGridUIMediator::onStopGuide(TEvent*) { m_guides.forget(); }
void LifeGridUIMediator::onTimeline(TEvent*) { onTimelineEnded(); }

}  // namespace fightNS
