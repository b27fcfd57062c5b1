/*
 * Raises one henchman's level in two ways: by swallowing other henchmen picked into slots, or by
 * drinking potions. Each way sends a request, locks itself until the answer arrives, and changes
 * the manager's records only when the result is 0; setMercenary then redraws the screen. The pick
 * comes from the bag or from the automatic choice, and both end in showPick, which works out the
 * experience and price that the swallow uses later. Records are held as references that may
 * resolve to null, so the handlers look them up again each time. The level cap, kept in m_atCap,
 * closes the slots and the potions alike.
 */
#include "modules/tower/ui/MercenaryEx/MercenaryLevelUpEx.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "CommonAnswer.pb.h"
#include "MaChaiUpgradeRequest.pb.h"
#include "MachaiMergeRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/MercenaryManagerEx.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/Created.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/PopupEffects.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/MercenaryEx/HenchmanBar.h"
#include "modules/tower/ui/MercenaryEx/HenchmanFigures.h"
#include "modules/tower/ui/MercenaryEx/MercenaryAutoSwallowLayer.h"
#include "modules/tower/ui/MercenaryEx/MercenaryOverviewLayer.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/MercenaryEx/HenchmanView.h"

namespace fightNS {

namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryInterface1.ccbi";
// The first two come in: 2003 carries the cards picked in the bag, 2004 the option chosen for
// automatic picking. The last two go out, and MercenaryDetailEx redraws on both.
constexpr int kPickDone = 2003, kAutoPicked = 2004, kLevelled = 2005, kSwallowed = 2006;
// Requests go out as 641 and 157; their answers come back as 642 and 158.
constexpr int kMerge = 641, kMergeAnswer = 642, kDrink = 157, kDrinkAnswer = 158;
constexpr int kGoldShortText = 18, kAtCapText = 152, kNothingPickedText = 597, kSwallowedText = 602,
              kCannotLevelText = 615;
constexpr int kHelpTopic = 4;
constexpr unsigned kCityScreen = 0;
constexpr int kAttrRows = 5;
constexpr float kPressedScale = 1.1f;
// A held potion is first used after 1 second and then every quarter second: at 1.0, 1.25, 1.5 and
// so on.
constexpr float kHoldDelay = 1.0f, kHoldInterval = 0.25f;
constexpr const char* kHoldKey = "potionHold";

MercenaryManagerEx* hub() { return MercenaryManagerEx::getInstance(); }
const GameConfigData& store() { return *GameConfigData::getInstance(); }
std::string numbered(const char* format, int n) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), format, n);
    return buf;
}
std::string ratio(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }
void logMissing(const char* what, int id) { GameDebugger::sendLog("cocos2d-x debug info", 0, "MercenaryLevelUpEx: no %s for %d", what, id); }
// A record without a table row counts as quality 0, so automatic picking treats it like the lowest
// option.
int qualityOf(const MercenaryInfoEx* r) {
    const tagMachaiExSet* row = store().m_MachaiExSet.getDataById(r->id);
    return row != nullptr ? row->quality : 0;
}
// The attribute ids a henchman row lists that fit the record, in row order.
std::vector<int> listedAttrs(const tagMachaiExSet* row) {
    std::vector<int> out;
    if (row == nullptr) return out;
    // The clamp keeps a bad count in the table from reading outside the array; a negative one
    // gives an empty list.
    const int listed = std::clamp(row->attrCount, 0, static_cast<int>(std::size(row->attrs)));
    for (int i = 0; i < listed; ++i) {
        const int k = henchmanAttrId(row->attrs[i].type, PLAYER_ATTR_MAX);
        if (k >= 0) out.push_back(k);
    }
    return out;
}

}  // namespace

// ---- slots

void MercenaryLevelUpEx::MercenarySlot::setEmpty(bool empty) {
    // The plus sign and the pair of sprites exclude each other, so a slot shows one or the other.
    setShown(plus, empty);
    setShown(quality, !empty);
    setShown(icon, !empty);
}

void MercenaryLevelUpEx::MercenarySlot::setMercenary(int id) {
    setEmpty(false);
    const tagMachaiExSet* row = store().m_MachaiExSet.getDataById(id);
    const tagAvatarResSet* avatar = row != nullptr ? store().m_AvatarResSet.getDataById(row->avatarId) : nullptr;
    cocos2d::SpriteFrame* sf =
        avatar != nullptr ? IconManager::getInstance()->getSpriteFrameByName(fieldText(avatar->icon, sizeof(avatar->icon)).c_str())
                          : nullptr;
    // Without a frame the slot still counts as filled and keeps whatever picture the sprite last
    // had; the id is logged.
    if (sf != nullptr && icon != nullptr)
        icon->setSpriteFrame(sf);
    else
        logMissing("slot icon", id);
    if (quality != nullptr) IconManager::getInstance()->setItemFrame(static_cast<unsigned>(id), quality, icon, -1);
}

// ---- building

MercenaryLevelUpEx* MercenaryLevelUpEx::create() { return createInited<MercenaryLevelUpEx>(); }

// The four handles point at this node, so they have to be taken off TMessage and ServerTool before
// it is destroyed; an answer arriving later would otherwise reach a dead object.
MercenaryLevelUpEx::~MercenaryLevelUpEx() {
    releaseListeners();
    m_figure.free();
    purgeHenchmanView(m_view);
}

bool MercenaryLevelUpEx::init() {
    // Nodes come before listeners: if a slot is missing, init fails with nothing registered.
    if (!cocos2d::Node::init() || !initNodes()) return false;
    setListenres();
    return true;
}

bool MercenaryLevelUpEx::initNodes() {
    m_view = loadHenchmanView(this, kLayout, "PersonalEquip");
    // Centred on the screen's position, as the detail it opens beside is.
    const cocos2d::Size& size = m_view->getContentSize();
    m_view->setPosition(cocos2d::Vec2(-size.width / 2, -size.height / 2));
    for (int i = 0; i < 3; ++i) {
        MixNode& m = m_mixtures[static_cast<size_t>(i)];
        m.mixture = node(numbered("mixture%d", i + 1));
        m.black = node(numbered("black%d", i + 1));
        m.count = dynamic_cast<cocos2d::Label*>(node(numbered("count%d", i + 1)));
        m.increment = dynamic_cast<cocos2d::Label*>(node(numbered("increment%d", i + 1)));
        // The potion's item id travels as the node's tag; onTouchMixture reads it back to find the
        // table row, the count and the id to send.
        if (m.mixture != nullptr) m.mixture->setTag(kPotions[i]);
        if (m.count != nullptr) m.count->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    }
    for (int i = 0; i < kSlotCount; ++i) {
        MercenarySlot& s = m_slots[static_cast<size_t>(i)];
        s.frame = node(numbered("icon_frame%d", i + 1));
        s.plus = node(numbered("Plus%d", i + 1));
        // A slot without its frame or plus sign stops the whole screen. The touch handlers rely on
        // this and use s.plus without testing it.
        if (s.frame == nullptr || s.plus == nullptr || s.plus->getParent() == nullptr) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no slot %d, the level-up is not opened", kLayout, i + 1);
            return false;
        }
        s.quality = cocos2d::Sprite::create();
        s.icon = cocos2d::Sprite::create();
        // The new sprites take their place from the plus sign but their scale and order from the
        // frame: with the frame at order 2, the quality sprite is at 3 and the icon at 4.
        for (cocos2d::Sprite* sprite : {s.quality, s.icon}) {
            sprite->setPosition(s.plus->getPosition());
            sprite->setScale(s.frame->getScale());
        }
        s.plus->getParent()->addChild(s.quality, s.frame->getLocalZOrder() + 1);
        s.plus->getParent()->addChild(s.icon, s.frame->getLocalZOrder() + 2);
        s.setEmpty(true);
    }
    return true;
}

void MercenaryLevelUpEx::onEnter() {
    cocos2d::Node::onEnter();
    runAction(OpenEffect::create());
    // The henchman tab is shown first on each entry, and a potion request still waiting from
    // before no longer blocks the next one.
    onMercenaryMenuClicked();
    m_drink.release();
}

cocos2d::Node* MercenaryLevelUpEx::node(const std::string& name) const { return henchmanNode(m_view, name); }

void MercenaryLevelUpEx::setListenres() {
    using L = MercenaryLevelUpEx;
    m_events.bindModal(m_view, this, &L::onTouchBegin, &L::onTouchEnd,
                       {{"onMazaiCLick", &L::onMercenaryMenuClicked},
                        {"onMixCLick", &L::onMixtureMenuClicked},
                        {"onReturnClick", &L::onCloseClicked},
                        {"onShengjiClick", &L::onLevelUpClicked},
                        {"onAddClick", &L::onAutoAddClicked},
                        {"onQuesClick", &L::onHelpClicked}});
    // Picks arrive through TMessage, server answers through ServerTool; releaseListeners must undo
    // each on the same one.
    TMessage::getInstance()->listenMsg(kPickDone, m_swallows);
    TMessage::getInstance()->listenMsg(kAutoPicked, m_autoBack);
    ServerTool::getInstance()->listenMsg(kMergeAnswer, m_mergeAnswer);
    ServerTool::getInstance()->listenMsg(kDrinkAnswer, m_mixAnswer);
}

void MercenaryLevelUpEx::releaseListeners() {
    TMessage::getInstance()->removeMsg(kPickDone, m_swallows);
    TMessage::getInstance()->removeMsg(kAutoPicked, m_autoBack);
    ServerTool::getInstance()->removeMsg(kMergeAnswer, m_mergeAnswer);
    ServerTool::getInstance()->removeMsg(kDrinkAnswer, m_mixAnswer);
}

// ---- tabs

void MercenaryLevelUpEx::onMercenaryMenuClicked(TEvent*) { showTab(true); }

void MercenaryLevelUpEx::showTab(bool henchmen) {
    // onPotionTab tells the current tab by whether YaoshuiNode is visible, so a change to that
    // name has to be made in both places.
    showHenchmanTab(m_view, henchmen, {"mazaiNode", "YellowMazai", "GreyYaoshui"}, {"YaoshuiNode", "GreyMazai", "YellowYaoshui"});
}

// Serves as the tab button's handler and also as the refresh after a potion is used, which is why
// the counts are read anew from the manager.
void MercenaryLevelUpEx::onMixtureMenuClicked(TEvent*) {
    showTab(false);
    for (int i = 0; i < 3; ++i) {
        const MixNode& m = m_mixtures[static_cast<size_t>(i)];
        const unsigned count = hub()->getItemNum(kPotions[i]);
        const tagItemAttrSet* item = store().m_ItemAttrSet.getDataById(kPotions[i]);
        if (item == nullptr) {
            logMissing("potion row", kPotions[i]);
        } else {
            auto* sprite = dynamic_cast<cocos2d::Sprite*>(m.mixture);
            cocos2d::SpriteFrame* sf = IconManager::getInstance()->getSpriteFrameByName(fieldText(item->icon, sizeof(item->icon)).c_str());
            if (sf != nullptr && sprite != nullptr) {
                sprite->setSpriteFrame(sf);
                setText(m.increment, "+" + std::to_string(item->value));
            }
        }
        setText(m.count, std::to_string(count));
        // The cover does more than darken an empty potion: onTouchBegin skips a potion while its
        // cover is visible.
        setShown(m.black, count == 0);
    }
}

bool MercenaryLevelUpEx::onPotionTab() const {
    cocos2d::Node* panel = node("YaoshuiNode");
    return panel != nullptr && panel->isVisible();
}

// ---- drawing

std::vector<MercenaryInfoEx*> MercenaryLevelUpEx::pick() const {
    // Picks whose record the manager has forgotten are left out, so the result may be shorter than
    // m_pick; the order is kept.
    std::vector<MercenaryInfoEx*> held;
    for (const MercenaryRef& p : m_pick)
        if (MercenaryInfoEx* r = p.get()) held.push_back(r);
    return held;
}

void MercenaryLevelUpEx::setMercenary(MercenaryInfoEx* r, bool rebuildFigure) {
    // Null is stored as well, unlike in the detail: the screen keeps its last picture, and the
    // handlers that need a record then return at once.
    m_mercenary = MercenaryRef(r);
    if (r == nullptr) return;
    MercenaryManagerEx* m = hub();
    const tagMachaiExSet* row = store().m_MachaiExSet.getDataById(r->id);
    if (row == nullptr) logMissing("henchman row", r->id);
    // Both answers pass false: gained experience changes neither the figure nor the stars, so the
    // running figure is left alone.
    if (rebuildFigure) {
        m_figure.free();
        if (cocos2d::Node* effect = node("effect")) {
            effect->removeAllChildren();
            if (row != nullptr && store().m_AvatarResSet.getDataById(row->avatarId) != nullptr)
                m_figure.show(effect, row->avatarId, 0);
        }
        for (int i = 0; i < EX_MERCENARY_MAX_STAR; ++i) setShown(node(numbered("star%d", i + 1)), i < r->star_lv);
    }
    if (auto* name = dynamic_cast<cocos2d::Label*>(node("name1"))) {
        name->setString(row != nullptr ? fieldText(row->name, sizeof(row->name)) : std::string());
        name->setColor(IconManager::getInstance()->getItemColorById(static_cast<uint64_t>(r->id)));
    }
    setText(node("lv1"), "Lv." + std::to_string(r->lv));
    const int cap = m->getMaxLevel(r);
    m_atCap = !m->canLevelUp(r);
    if (!m_atCap) {
        // The value is raised to at least 0 before it becomes unsigned; a -5 would otherwise turn
        // into a huge requirement.
        m_requiredExp = static_cast<unsigned>(std::max(m->getRequiredExpForMaxLevel(r), 0));
        setText(node("ree"), std::to_string(m_requiredExp));
        setText(node("exp2"), ratio(r->curExp, r->needExp));
        showHenchmanBar(node("exp_green1"), node("light1"), std::min(henchmanBarShare(r->curExp, r->needExp), 1.0f));
        // At level 10 with a cap of 30 this reads 11/30, beside 10/30 in Lvnum1.
        setText(node("Lvnum2"), ratio(r->lv + 1, cap));
    } else {
        m_requiredExp = 0;
        setText(node("ree"), "0");
        showHenchmanBar(node("exp_green1"), node("light1"), 1.0f);
    }
    setText(node("Lvnum1"), ratio(r->lv, cap));
    setShown(node("CCNode1"), !m_atCap);
    setShown(node("CCNode2"), m_atCap);
    setShown(node("man"), m_atCap);
    setShown(node("exp2"), !m_atCap);
    for (const char* n : {"lvr", "Lvnum2", "to"}) setShown(node(n), !m_atCap);
    // Attributes now and, below the cap, at the next level.
    for (int i = 1; i <= kAttrRows; ++i)
        for (const char* f : {"attrTitle%d", "attr%d", "attrTitle%d_1", "attr%d_1"}) setShown(node(numbered(f, i)), false);
    // Receives the attributes for level + 1 with the stars unchanged. At the cap it stays zero and
    // is not shown.
    float scratch[PLAYER_ATTR_MAX] = {};
    if (!m_atCap) m->getHelper()->getAttrEx(r->id, r->lv + 1, r->star_lv, scratch);
    const std::vector<int> attrs = listedAttrs(row);
    // Types that do not fit were already dropped by listedAttrs, so the rows fill from 1 without
    // gaps and the limit of five counts usable attributes.
    for (size_t i = 0; i < attrs.size() && i < static_cast<size_t>(kAttrRows); ++i) {
        const int k = attrs[i];
        const int rowNo = static_cast<int>(i) + 1;
        const tagTipAttribute* title = store().m_TipAttribute.getDataById(k);
        const std::string name = title != nullptr ? fieldText(title->name, sizeof(title->name)) : std::string();
        setText(node(numbered("attrTitle%d", rowNo)), name);
        setText(node(numbered("attr%d", rowNo)), henchmanFigure(r->attrs[k]));
        setShown(node(numbered("attrTitle%d", rowNo)), true);
        setShown(node(numbered("attr%d", rowNo)), true);
        // There is no next level at the cap, so the right-hand column stays hidden.
        if (m_atCap) continue;
        setText(node(numbered("attrTitle%d_1", rowNo)), name);
        setText(node(numbered("attr%d_1", rowNo)), henchmanFigure(scratch[k]));
        setShown(node(numbered("attrTitle%d_1", rowNo)), true);
        setShown(node(numbered("attr%d_1", rowNo)), true);
    }
    char gold[32] = {};
    convert(gold, static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getGold()));
    setText(node("CoinNum1"), gold);
    setText(node("CoinNum2"), "0");
    m_pickedExp = 0;
    setText(node("gee"), "0");
    for (MercenarySlot& s : m_slots) s.setEmpty(true);
    setShown(node("red"), !m_atCap && m->checkHaveMix());
}

// ---- picking

void MercenaryLevelUpEx::onTouchSlot() {
    MercenaryInfoEx* self = m_mercenary.get();
    if (self == nullptr) return;
    // m_atCap was set by the last setMercenary, so that has to run after each change of level.
    if (m_atCap) {
        CommonTipsManage::getInstance()->playAnimTipsText(kAtCapText);
        return;
    }
    // Only the drawing is cleared. The pick itself stays in m_pick and is handed to the bag below;
    // onSelectSwallows fills the slots again from the cards that come back.
    for (MercenarySlot& s : m_slots) s.setEmpty(true);
    MercenaryOverviewLayer* bag = MercenaryOverviewLayer::create(MercenaryOverviewLayer::kSwallow);
    if (bag == nullptr) return;
    bag->setDan(self->dan);
    bag->setSelf(self);
    // The experience still missing up to the highest level goes along with the pick.
    bag->setRequiredExpToFull(m_requiredExp);
    bag->setSwallowSelecteds(pick());
    addChild(bag);
}

void MercenaryLevelUpEx::showPick() {
    // The totals are rebuilt from zero each time: picks worth 100 and 250 experience at prices 10
    // and 20 give 350 and 30. onLevelUpClicked compares this price with the player's gold, and
    // onSwallowsAns grants this experience.
    m_pickedExp = 0;
    m_pickedPrice = 0;
    const std::vector<MercenaryInfoEx*> picked = pick();
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (i < picked.size()) {
            m_slots[i].setMercenary(picked[i]->id);
            m_pickedExp += static_cast<unsigned>(std::max(picked[i]->mergeExp, 0));
            m_pickedPrice += picked[i]->mergeCost;
        } else {
            m_slots[i].setEmpty(true);
        }
    }
    setText(node("gee"), std::to_string(m_pickedExp));
    setText(node("CoinNum2"), std::to_string(m_pickedPrice));
}

void MercenaryLevelUpEx::onSelectSwallows(TEvent* event) {
    const auto* cards = event != nullptr ? static_cast<const std::vector<MercenaryOverviewLayer::MercenaryCard*>*>(event->data) : nullptr;
    // The new cards replace the old pick, so an event without data empties it. No more cards are
    // taken than there are slots.
    m_pick.clear();
    if (cards != nullptr)
        for (const MercenaryOverviewLayer::MercenaryCard* card : *cards) {
            if (m_pick.size() >= m_slots.size()) break;
            if (card != nullptr && card->getData() != nullptr) m_pick.emplace_back(card->getData());
        }
    showPick();
}

void MercenaryLevelUpEx::onAutoAddClicked(TEvent*) {
    const MercenaryInfoEx* self = m_mercenary.get();
    if (self == nullptr) return;
    if (!hub()->canLevelUp(self)) {
        CommonTipsManage::getInstance()->playAnimTipsText(kCannotLevelText);
        return;
    }
    MercenaryAutoSwallowLayer* options = MercenaryAutoSwallowLayer::create(self->dan);
    // The layer only asks for an option; the choice comes back as message 2004 and is handled in
    // onAutoAddLayerBack.
    if (options == nullptr) return;
    options->setPurpose(MercenaryAutoSwallowLayer::kSwallowPick);
    addChild(options);
}

void MercenaryLevelUpEx::onAutoAddLayerBack(TEvent* event) {
    const MercenaryInfoEx* self = m_mercenary.get();
    if (self == nullptr) return;
    const int* option = event != nullptr ? static_cast<const int*>(event->data) : nullptr;
    // The option is the highest quality allowed, 0 to 2. Anything else becomes -1, which refuses
    // every record of quality 0 or more.
    const int q = option != nullptr && *option >= 0 && *option <= 2 ? *option : -1;
    std::vector<MercenaryInfoEx*> sorted = hub()->getMercenaryInfoList(self->dan);
    // Cheapest experience first, so low-value henchmen are used up before better ones; the stable
    // sort keeps the manager's order among equals. Only the local list is reordered.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const MercenaryInfoEx* a, const MercenaryInfoEx* b) { return a->mergeExp < b->mergeExp; });
    m_pick.clear();
    unsigned picked = 0;
    for (MercenaryInfoEx* r : sorted) {
        // The sum may pass the requirement with the last pick: with 100 needed and values of 30,
        // 40, 50 and 60, the first three give 120 and the fourth is left.
        if (picked > m_requiredExp || m_pick.size() >= m_slots.size()) break;
        // Henchmen whose state is not 0 are passed over, and so are the one being levelled and
        // those above the chosen quality.
        if (r->state != 0 || r == self || qualityOf(r) > q) continue;
        m_pick.emplace_back(r);
        picked += static_cast<unsigned>(std::max(r->mergeExp, 0));
    }
    showPick();
}

// ---- swallowing

void MercenaryLevelUpEx::onLevelUpClicked(TEvent*) {
    const MercenaryInfoEx* self = m_mercenary.get();
    // While a merge is unanswered further taps do nothing, so the same henchmen are not sent
    // twice.
    if (self == nullptr || m_merge.locked()) return;
    const std::vector<MercenaryInfoEx*> picked = pick();
    if (picked.empty()) {
        CommonTipsManage::getInstance()->playAnimTipsText(kNothingPickedText);
        return;
    }
    const int64_t gold = GameServerData::getInstance()->getPlayerMyself()->getGold();
    // The price is the one showPick summed. When gold is short, the recharge prompt opens on the
    // running scene and no request is sent.
    if (gold < m_pickedPrice) {
        cocos2d::Node* scene = cocos2d::Director::getInstance()->getRunningScene();
        GoldRechargeMediator::showShortage(tableText(kGoldShortText).c_str(), scene, scene);
        return;
    }
    MachaiMergeRequest request;
    request.set_id1(static_cast<uint32_t>(self->id));
    request.set_pos1(static_cast<uint32_t>(self->pos));
    // id2 and pos2 are filled in step, so the entries at the same index belong to the same
    // henchman.
    for (const MercenaryInfoEx* r : picked) {
        request.add_id2(static_cast<uint32_t>(r->id));
        request.add_pos2(static_cast<uint32_t>(r->pos));
    }
    m_merge.send(kMerge, request);
}

void MercenaryLevelUpEx::onSwallowsAns(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    // An answer that this screen is not waiting for is ignored.
    if (answer == nullptr || !m_merge.locked()) return;
    // The lock opens before the result is looked at, so after a refusal the player can try again
    // with the pick still in place.
    m_merge.release();
    if (answer->result() != 0) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d: return %d", "onSwallowsAns", __LINE__, answer->result());
        return;
    }
    // The player's data may have been cleared meanwhile: then there is nothing left to update.
    MercenaryInfoEx* self = m_mercenary.get();
    if (self == nullptr) return;
    // Taken before the redraw at the end, which sets m_pickedExp back to 0.
    const unsigned gain = m_pickedExp;
    for (MercenaryInfoEx* r : pick()) hub()->deleteMercenary(r);
    m_pick.clear();
    hub()->addExp(self, static_cast<int>(gain));
    // Sent after the experience is added, so that an open detail redraws with the new level.
    TMessage::getInstance()->sendMsg(kSwallowed);
    CommonTipsManage::getInstance()->playAnimTipsText(kSwallowedText);
    setMercenary(self, false);
}

// ---- potions

void MercenaryLevelUpEx::onTouchMixture(cocos2d::Node* potion) {
    const MercenaryInfoEx* self = m_mercenary.get();
    if (self == nullptr || potion == nullptr) return;
    if (m_atCap) {
        CommonTipsManage::getInstance()->playAnimTipsText(kAtCapText);
        return;
    }
    // One potion is in flight at a time, so ticks of a long press that fall before the answer are
    // dropped, not queued.
    if (m_drink.locked()) return;
    const tagItemAttrSet* item = store().m_ItemAttrSet.getDataById(potion->getTag());
    if (item == nullptr) {
        logMissing("potion row", potion->getTag());
        return;
    }
    // The count is checked on each try, so a long press stops sending once the potions run out.
    if (hub()->getItemNum(potion->getTag()) < 1) return;
    // The answer is read only for its result, so the item and its experience are noted here for
    // onUseMixAns.
    m_potionItem = static_cast<unsigned>(potion->getTag());
    m_potionExp = static_cast<unsigned>(std::max(item->value, 0));
    MaChaiUpgradeRequest request;
    request.set_id(static_cast<uint32_t>(self->id));
    request.set_propid(m_potionItem);
    request.set_pos(static_cast<uint32_t>(self->pos));
    m_drink.send(kDrink, request);
}

// Once the touch has ended m_pressedPotion is null, and onTouchMixture ignores that.
void MercenaryLevelUpEx::onTouchMixtureLong(float) { onTouchMixture(m_pressedPotion); }

// Any answer ends the wait: a refused potion would otherwise block every later one.
void MercenaryLevelUpEx::onUseMixAns(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (answer == nullptr || !m_drink.locked()) return;
    m_drink.release();
    if (answer->result() != 0) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d: return %d", "onUseMixAns", __LINE__, answer->result());
        return;
    }
    MercenaryInfoEx* self = m_mercenary.get();
    if (self == nullptr) return;
    // The potion is taken off and the experience added only now, after the server agreed, using
    // the values noted at sending.
    hub()->useItem(static_cast<int>(m_potionItem), 1);
    hub()->addExp(self, static_cast<int>(m_potionExp));
    setMercenary(self, false);
    // setMercenary does not redraw the potions, so their counts and covers are refreshed here
    // while that tab is open.
    if (onPotionTab()) onMixtureMenuClicked();
}

// ---- touches

void MercenaryLevelUpEx::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Both marks are reset first, so at most one of a potion and a slot is pressed when the touch
    // ends.
    m_pressedPotion = nullptr;
    m_pressedSlot = -1;
    if (onPotionTab()) {
        for (const MixNode& m : m_mixtures) {
            if (m.mixture == nullptr || (m.black != nullptr && m.black->isVisible()) || !touchInBox(m.mixture, touch)) continue;
            m_pressedPotion = m.mixture;
            m.mixture->setScale(kPressedScale);
            // Captures this, and onTouchEnd stops it by the same key. CC_REPEAT_FOREVER means it
            // would otherwise go on after the finger is lifted.
            schedule([this](float dt) { onTouchMixtureLong(dt); }, kHoldInterval, CC_REPEAT_FOREVER, kHoldDelay, kHoldKey);
            return;
        }
        return;
    }
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const MercenarySlot& s = m_slots[i];
        if (s.frame == nullptr || !s.frame->isVisible() || !touchInBox(s.frame, touch)) continue;
        m_pressedSlot = static_cast<int>(i);
        // The layout's own scale is saved so that the release restores it exactly: 0.8 grows to
        // 0.88 and returns to 0.8.
        m_plusScale = s.plus->getScale();
        s.plus->setScale(m_plusScale * kPressedScale);
        return;
    }
}

void MercenaryLevelUpEx::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (cocos2d::Node* potion = m_pressedPotion) {
        m_pressedPotion = nullptr;
        potion->setScale(1.0f);
        // The repeat is stopped before the release is handled. A release inside the potion counts
        // as one more use, which onTouchMixture drops while an answer is pending; outside it
        // nothing is used.
        unschedule(kHoldKey);
        if (touchInBox(potion, touch)) onTouchMixture(potion);
        return;
    }
    if (m_pressedSlot >= 0) {
        const MercenarySlot& s = m_slots[static_cast<size_t>(m_pressedSlot)];
        m_pressedSlot = -1;
        s.plus->setScale(m_plusScale);
        // The bag opens only if the finger is lifted over the frame it pressed, so sliding off
        // cancels the tap.
        if (touchInBox(s.frame, touch)) onTouchSlot();
    }
}

// ---- closing and help

void MercenaryLevelUpEx::onCloseClicked(TEvent*) {
    // Repeated taps must not start a second effect or send 2005 again. The message goes out before
    // the effect starts, so the detail beside it can already be redrawn while this screen closes.
    if (m_closing) return;
    m_closing = true;
    TMessage::getInstance()->sendMsg(kLevelled);
    runAction(CloseEffect::create([this] { removeFromParent(); }));
}

void MercenaryLevelUpEx::onHelpClicked(TEvent*) {
    // The help page needs the city screen's node as its parent; if that is absent the tap has no
    // effect.
    CMediator* city = TowerMediatorManager::getInstance()->getMediator(kCityScreen, false);
    auto* parent = city != nullptr ? static_cast<cocos2d::Node*>(city->getTarget()) : nullptr;
    if (parent != nullptr) CommonHelpMediator::openHelp(kHelpTopic, parent);
}

}  // namespace fightNS
