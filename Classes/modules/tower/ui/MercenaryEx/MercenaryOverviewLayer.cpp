/*
 * Draws a grid of one dan's henchmen and lets the player look them over, mark some for sale, or
 * mark up to five to be handed over as experience. The usage decides which records are listed,
 * which nodes show and what a tap does. A load clears the marks, lists the records and lays out
 * the pooled cards; the per-frame update then creates the missing cards and finally binds records
 * to cards by index. Marks are kept as card pointers, while the records behind them are held
 * through MercenaryRef and looked up again on use. Sales and slot purchases go to the server after
 * a confirmation dialog, and the manager is changed when a good answer comes back.
 */
#include "modules/tower/ui/MercenaryEx/MercenaryOverviewLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "CommonAnswer.pb.h"
#include "MachaiSellRequest.pb.h"
#include "MachaiSlotBuyRequest.pb.h"
#include "comm/GameAssert.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/MercenaryManagerEx.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/Created.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/PopupEffects.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/MercenaryEx/MercenaryAutoSwallowLayer.h"
#include "modules/tower/ui/MercenaryEx/MercenaryDetailEx.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/MercenaryEx/HenchmanView.h"

namespace fightNS {

const char* const MercenaryOverviewLayer::SupportImages[5] = {"Help.png", "Help.png", "Help.png", "Help.png", "Help.png"};

namespace {

constexpr const char* kLayout = "ui/Mercenary/MercenaryGUILayer12.ccbi";
constexpr const char* kCardLayout = "ui/Mercenary/ScrollNode12.ccbi";
constexpr const char* kDialogLayout = "ui/PromptInterface/GUILayer1.ccbi";
constexpr int kPickDone = 2003, kDataRebuilt = 2000;
constexpr int kSellRequest = 643, kSellAnswer = 644, kBuySlots = 645, kBuySlotsAnswer = 646;
constexpr int kGoldShortText = 18, kDiamondShortText = 19, kEnoughExpText = 152, kBuyDiamondText = 588,
              kNothingPickedText = 591, kFiveAtMostText = 595, kSoldText = 603, kNoMorePurchasesText = 604,
              kBuyGoldText = 613, kSellAskText = 617, kSlotsBoughtText = 644;
constexpr unsigned kDialogScreen = 42, kCityScreen = 0;
constexpr float kTapSlack = 18.0f;
constexpr int kMaxSwallow = 5;

MercenaryManagerEx* hub() { return MercenaryManagerEx::getInstance(); }
const GameConfigData& store() { return *GameConfigData::getInstance(); }
std::string ratio(size_t a, unsigned b) { return std::to_string(a) + "/" + std::to_string(b); }
cocos2d::Node* runningScene() { return cocos2d::Director::getInstance()->getRunningScene(); }

// Higher capacity first, then the higher id.
bool byCapacityThenId(const MercenaryInfoEx* a, const MercenaryInfoEx* b) {
    if (a->fc != b->fc) return a->fc > b->fc;
    return a->id > b->id;
}
// Henchmen with state 0, strongest first. Records in another state are left out here, so the sell
// list has to append the supported ones itself.
std::vector<MercenaryInfoEx*> freeOnesOf(int dan) {
    std::vector<MercenaryInfoEx*> out;
    for (MercenaryInfoEx* r : hub()->getMercenaryInfoList(dan))
        if (r->state == 0) out.push_back(r);
    std::stable_sort(out.begin(), out.end(), byCapacityThenId);
    return out;
}

// The named records the manager still holds, in order.
std::vector<MercenaryInfoEx*> held(const std::vector<MercenaryRef>& refs) {
    std::vector<MercenaryInfoEx*> out;
    for (const MercenaryRef& ref : refs)
        if (MercenaryInfoEx* r = ref.get()) out.push_back(r);
    return out;
}
std::vector<MercenaryRef> refsTo(const std::vector<MercenaryInfoEx*>& records) {
    return std::vector<MercenaryRef>(records.begin(), records.end());
}

// Fetches the shared prompt mediator and hangs it on the running scene when it has no target yet.
// The result is null when the mediator isn't a CommonTipsWindowMediator, so callers test it before
// binding.
CommonTipsWindowMediator* dialog() {
    auto* d = dynamic_cast<CommonTipsWindowMediator*>(TowerMediatorManager::getInstance()->getMediator(kDialogScreen, true));
    if (d != nullptr && d->getTarget() == nullptr && runningScene() != nullptr) d->registerTarget(runningScene());
    return d;
}
void releaseDialog() { TowerMediatorManager::getInstance()->releaseMediator(kDialogScreen); }

// Treats a missing event or missing data as a refusal; result 0 means success. The cast is
// unchecked, so this may be used just for messages whose payload is a CommonAnswer.
bool saleAnswerOk(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    return answer != nullptr && answer->result() == 0;
}

}  // namespace

// ---- one card

MercenaryOverviewLayer::MercenaryCard* MercenaryOverviewLayer::MercenaryCard::create(int usage) {
    auto* card = new MercenaryCard();
    if (!card->init(usage)) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

// Also runs when init fails and create deletes the card, possibly before a view exists, hence the
// null test.
MercenaryOverviewLayer::MercenaryCard::~MercenaryCard() {
    if (m_view != nullptr) m_view->purge();
}

// Fails when the layout lacks iconFrame, its parent or frame2, because the quality sprite is
// placed by the first and the card's size is read from the last. Other nodes may be missing and
// are skipped.
bool MercenaryOverviewLayer::MercenaryCard::init(int usage) {
    if (!cocos2d::Node::init()) return false;
    m_view = new GUINode();
    m_view->loadCCBI(kCardLayout, "GUINode");
    addChild(m_view);
    // The new view starts with one reference and addChild takes a second; dropping the first
    // leaves the parent as the holder.
    m_view->release();  // this card holds it
    cocos2d::Node* iconFrame = node("iconFrame");
    if (iconFrame == nullptr || iconFrame->getParent() == nullptr || node("frame2") == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no iconFrame or frame2", kCardLayout);
        return false;
    }
    // Drawing order is built upwards from the frame's own z. With z = 3 the quality sprite gets 4,
    // the icon 5, the support badge 6, the dark covers 7 and the check mark 8, so a mark stays
    // visible above its cover.
    const int z = iconFrame->getLocalZOrder();
    m_quality = cocos2d::Sprite::create();
    m_quality->setPosition(iconFrame->getPosition());
    iconFrame->getParent()->addChild(m_quality, z + 1);
    if (cocos2d::Node* icon = node("icon")) icon->setLocalZOrder(z + 2);
    m_badge = cocos2d::Sprite::create();
    if (cocos2d::Node* sup = node("supNode")) {
        sup->addChild(m_badge);
        sup->setLocalZOrder(z + 3);
    }
    for (const char* cover : {"black", "black2"})
        if (cocos2d::Node* n = node(cover)) n->setLocalZOrder(z + 4);
    if (cocos2d::Node* check = node("check")) check->setLocalZOrder(z + 5);
    setShown(node("node1"), false);
    setShown(node("frame1"), false);
    setShown(node("black"), false);
    setUsage(usage);
    return true;
}

cocos2d::Node* MercenaryOverviewLayer::MercenaryCard::node(const std::string& name) const {
    return m_view != nullptr ? m_view->getRegisterNodeByName(name) : nullptr;
}

// Reports the size of frame2 instead of the node's own size; the grid derives its columns and row
// height from this.
const cocos2d::Size& MercenaryOverviewLayer::MercenaryCard::getContentSize() const {
    cocos2d::Node* frame = node("frame2");
    return frame != nullptr ? frame->getContentSize() : cocos2d::Node::getContentSize();
}

// Switches the bottom line between capacity, price and experience. An unchanged usage returns at
// once, so reused cards cost nothing here. It also sets m_cover, which setSupported, setChoosen
// and checkTouched rely on.
void MercenaryOverviewLayer::MercenaryCard::setUsage(int usage) {
    if (usage == m_usage) return;
    m_usage = usage;
    m_frame = node("frame2");
    m_cover = node("black2");
    setShown(node("node2"), true);
    setShown(m_frame, true);
    setShown(node("fightcap_node"), usage == kBrowse);
    setShown(node("coin_node"), usage == kSell);
    setShown(node("exp_node"), usage == kSwallow);
}

// Loads the icon, quality frame, name and name colour for a table id. The id is remembered before
// the lookups, so asking for the same id again does no work, even if its row or icon was not found
// the first time.
void MercenaryOverviewLayer::MercenaryCard::setID(unsigned id) {
    if (id == m_shownId) return;
    m_shownId = id;
    const tagMachaiExSet* row = store().m_MachaiExSet.getDataById(static_cast<int>(id));
    const tagAvatarResSet* avatar = row != nullptr ? store().m_AvatarResSet.getDataById(row->avatarId) : nullptr;
    cocos2d::SpriteFrame* sf =
        avatar != nullptr ? IconManager::getInstance()->getSpriteFrameByName(fieldText(avatar->icon, sizeof(avatar->icon)).c_str())
                          : nullptr;
    if (row == nullptr || avatar == nullptr || sf == nullptr) {
        // Outside data: the card shows what it can.
        GameDebugger::sendLog("cocos2d-x debug info", 0, "henchman card %u: no row, avatar or icon frame", id);
    }
    auto* icon = dynamic_cast<cocos2d::Sprite*>(node("icon"));
    if (icon != nullptr && sf != nullptr) icon->setSpriteFrame(sf);
    if (icon != nullptr) IconManager::getInstance()->setItemFrame(id, m_quality, icon, -1);
    if (row == nullptr) return;
    setName(fieldText(row->name, sizeof(row->name)));
    if (auto* name = dynamic_cast<cocos2d::Label*>(node("name"))) name->setColor(MercenaryManagerEx::getColorByQuality(row->quality));
}

void MercenaryOverviewLayer::MercenaryCard::setName(const std::string& name) { setText(node("name"), name); }

void MercenaryOverviewLayer::MercenaryCard::setLevel(unsigned level) { setText(node("lv_num"), std::to_string(level)); }

void MercenaryOverviewLayer::MercenaryCard::setStar(unsigned star) {
    // The range is the caller's duty: setMercenary clamps the record's star level before passing
    // it on.
    GAME_ASSERT(star <= static_cast<unsigned>(EX_MERCENARY_MAX_STAR));
    for (unsigned i = 0; i < static_cast<unsigned>(EX_MERCENARY_MAX_STAR); ++i)
        setShown(node("stars" + std::to_string(i + 1)), i < star);
}

// State 0 hides the badge, 1 shows a support image, 2 shows the other badge, and further values
// leave the card as it is. When selling, a badged card is also darkened, matching onTouchCard,
// which refuses to mark it.
void MercenaryOverviewLayer::MercenaryCard::setSupported(int state, unsigned statepos) {
    cocos2d::Node* sup = node("supNode");
    if (state == 0) {
        setShown(sup, false);
        return;
    }
    if (state != 1 && state != 2) return;
    // Maps positions 1 to 5 onto indices 0 to 4 without going below zero: position 1 gives (1 + 4)
    // % 5 = 0, position 5 gives 9 % 5 = 4. Position 0 wraps to the last image.
    const char* frame = state == 1 ? SupportImages[(statepos + 4) % 5] : "Weixiu.png";
    if (cocos2d::SpriteFrame* sf = IconManager::getInstance()->getSpriteFrameByName(frame)) m_badge->setSpriteFrame(sf);
    setShown(sup, true);
    if (m_usage == kSell) setShown(m_cover, true);
}

// Null just clears the reference and leaves the old texts in place, so the caller has to hide the
// card as well; bindCards does so.
void MercenaryOverviewLayer::MercenaryCard::setMercenary(MercenaryInfoEx* r) {
    m_mercenary = MercenaryRef(r);
    if (r == nullptr) return;
    setID(static_cast<unsigned>(r->id));
    setLevel(static_cast<unsigned>(r->lv));
    if (const tagMachaiExSet* row = store().m_MachaiExSet.getDataById(r->id)) setName(fieldText(row->name, sizeof(row->name)));
    setStar(static_cast<unsigned>(std::clamp(r->star_lv, 0, EX_MERCENARY_MAX_STAR)));
    setSupported(r->state, static_cast<unsigned>(r->statepos));
    setText(node("coin_num"), "x" + std::to_string(r->sellPrice));
    setText(node("exp_num"), std::to_string(r->mergeExp));
    setText(node("fightCap"), std::to_string(r->fc));
    MercenaryManagerEx* m = hub();
    // The red dot appears when browsing, if the henchman can gain a star and has enough chips, or
    // can level up and checkHaveMix agrees.
    setShown(node("red"), m_usage == kBrowse && ((m->canStarup(r) && r->chipCount >= r->needChip) ||
                                             (m->canLevelUp(r) && m->checkHaveMix())));
}

// Hides both covers before showing the one in use. Clearing a mark therefore also removes the
// darkening that setSupported applied, so a card must be unmarked before its record is set, not
// after.
void MercenaryOverviewLayer::MercenaryCard::setChoosen(bool on) {
    setShown(node("black"), false);
    setShown(node("black2"), false);
    setShown(node("check"), on);
    if (on) setShown(m_cover, true);
}

bool MercenaryOverviewLayer::MercenaryCard::isChoosen() const {
    cocos2d::Node* check = node("check");
    return isVisible() && check != nullptr && check->isVisible();
}

// The cover doubles as the tap area. Testing visibility first keeps hidden pool cards from
// catching touches.
bool MercenaryOverviewLayer::MercenaryCard::checkTouched(cocos2d::Touch* touch) const {
    return isVisible() && touchInBox(m_cover, touch);
}

// ---- the bag

MercenaryOverviewLayer* MercenaryOverviewLayer::create(int usage) { return createInited<MercenaryOverviewLayer>(usage); }

// Listeners go first so that no message reaches a bag being torn down. The pool holds its own
// reference to its cards, which is given back here before the view is purged.
MercenaryOverviewLayer::~MercenaryOverviewLayer() {
    releaseListeners();
    for (MercenaryCard* card : m_pool) {
        card->removeFromParent();
        card->release();
    }
    m_pool.clear();
    purgeHenchmanView(m_view);
}

bool MercenaryOverviewLayer::init(int usage) {
    if (!cocos2d::Node::init()) return false;
    GAME_ASSERT(usage >= kBrowse && usage <= kSwallow);
    m_usage = usage;
    m_view = loadHenchmanView(this, kLayout, "SupportLayer");
    const cocos2d::Size window = cocos2d::Director::getInstance()->getVisibleSize();
    // Moves the view back by half the visible size, so that it is centred on this node's origin. A
    // window of 1136 x 640 gives (-568, -320).
    m_view->setPosition(cocos2d::Vec2(-window.width / 2, -window.height / 2));
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("sv"));
    if (m_scroll == nullptr) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "%s: no sv, the bag is not opened", kLayout);
        return false;
    }
    // Touches that begin on the grid reach the bag's own card test through it.
    m_scroll->setSwallowsTouches(false);
    m_scroll->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
    m_container = cocos2d::Node::create();
    m_scroll->addChild(m_container);
    m_close = node("close");
    m_plus = node("plus");
    // Measures the grid once up front; addCards measures it again on each load, since that also
    // resets the cursor.
    initLayout();
    setListeners();
    return true;
}

cocos2d::Node* MercenaryOverviewLayer::node(const std::string& name) const { return henchmanNode(m_view, name); }

void MercenaryOverviewLayer::setListeners() {
    using O = MercenaryOverviewLayer;
    m_events.bindModal(m_view, this, &O::onTouchBegin, &O::onTouchEnd,
                       {{"onSaleClick", &O::onSaleClicked},
                        {"onCertainClick", &O::onSwallowClicked},
                        {"onASaleClick", &O::onAutoSellClicked}});
    // Both lists are filled completely before anything is registered, so no handle moves in memory
    // once the dispatcher has been given it. A new entry belongs above its loop, and
    // releaseListeners then covers it too.
    m_locals.reserve(4);
    m_locals.emplace_back(2006, TEventHandle<MercenaryOverviewLayer>(this, &MercenaryOverviewLayer::onSwallowMercenarys));
    m_locals.emplace_back(2005, TEventHandle<MercenaryOverviewLayer>(this, &MercenaryOverviewLayer::onStarOrLvUp));
    m_locals.emplace_back(2007, TEventHandle<MercenaryOverviewLayer>(this, &MercenaryOverviewLayer::onChangeSupport));
    m_locals.emplace_back(2008, TEventHandle<MercenaryOverviewLayer>(this, &MercenaryOverviewLayer::onAutoSellEvent));
    for (auto& l : m_locals) TMessage::getInstance()->listenMsg(l.first, l.second);
    m_answers.reserve(2);
    m_answers.emplace_back(kSellAnswer, TEventHandle<MercenaryOverviewLayer>(this, &MercenaryOverviewLayer::onSellMercenary));
    m_answers.emplace_back(kBuySlotsAnswer, TEventHandle<MercenaryOverviewLayer>(this, &MercenaryOverviewLayer::onBuyBagAns));
    for (auto& a : m_answers) ServerTool::getInstance()->listenMsg(a.first, a.second);
}

// Hands back the same pairs that were registered. Clearing the lists afterwards makes a second
// call do nothing.
void MercenaryOverviewLayer::releaseListeners() {
    for (auto& l : m_locals) TMessage::getInstance()->removeMsg(l.first, l.second);
    for (auto& a : m_answers) ServerTool::getInstance()->removeMsg(a.first, a.second);
    m_locals.clear();
    m_answers.clear();
}

void MercenaryOverviewLayer::onEnter() {
    cocos2d::Node::onEnter();
    runAction(OpenEffect::create());
    showByUsage();
}

// Before the bag has a parent this merely stores the slots, as onEnter will load them; later it
// reloads at once. setSelf and setSwallowSelecteds follow the same pattern, so they can be called
// in any order before the bag is added.
void MercenaryOverviewLayer::setSupportedMercnearys(std::vector<MercenaryInfoEx*> slots) {
    m_supported = refsTo(slots);
    if (getParent() != nullptr) loadMercenarys();
}

void MercenaryOverviewLayer::setSelf(MercenaryInfoEx* self) {
    m_self = MercenaryRef(self);
    if (getParent() != nullptr) loadMercenarys();
}

// Sets the limit that onTouchCard compares with the picked experience. The list doesn't depend on
// it, so nothing is reloaded.
void MercenaryOverviewLayer::setRequiredExpToFull(unsigned exp) {
    m_requiredExp = exp;
    setText(node("exp_num1"), std::to_string(exp));
}

void MercenaryOverviewLayer::setSwallowSelecteds(std::vector<MercenaryInfoEx*> picks) {
    m_preset = refsTo(picks);
    if (getParent() != nullptr) loadMercenarys();
}

void MercenaryOverviewLayer::showByUsage() {
    const bool sell = m_usage == kSell;
    setShown(node("node1"), m_usage != kSwallow);
    setShown(node("node2"), m_usage == kSwallow);
    if (m_usage != kSwallow) {
        for (const char* n : {"totalCoin", "autoBtn", "autolb", "t1-1"}) setShown(node(n), sell);
        setShown(node("t1-2"), !sell);
    }
    loadMercenarys();
}

// Rebuilds the list for the current usage and starts the grid. It drops the player's marks and any
// automatic pick, so whatever still needs them must run earlier. The preset survives and is marked
// again once the cards are bound.
void MercenaryOverviewLayer::loadMercenarys() {
    m_picked.clear();
    m_autoPick.clear();
    std::vector<MercenaryInfoEx*> shown;
    if (m_usage == kBrowse) {
        shown = hub()->getMercenaryInfoList(m_dan);
        // Higher states come first: 2, then 1, then 0. Within state 1 only capacity counts, and
        // equal ones keep the manager's order thanks to the stable sort; in the other states the
        // higher id breaks a tie.
        std::stable_sort(shown.begin(), shown.end(), [](const MercenaryInfoEx* a, const MercenaryInfoEx* b) {
            if (a->state != b->state) return a->state > b->state;
            if (a->state == 1) return a->fc > b->fc;
            return byCapacityThenId(a, b);
        });
    } else {
        shown = freeOnesOf(m_dan);
        // Supported henchmen are appended after the free ones in slot order, so they are seen in
        // the sale list although they can't be marked.
        if (m_usage == kSell)
            for (MercenaryInfoEx* r : held(m_supported)) shown.push_back(r);
    }
    // The henchman the bag was opened for is taken out, so it can't be offered as material for
    // itself.
    if (MercenaryInfoEx* self = m_self.get()) {
        auto it = std::find(shown.begin(), shown.end(), self);
        if (it != shown.end()) shown.erase(it);
    }
    m_shown = refsTo(shown);
    addCards(static_cast<int>(shown.size()));
    const std::vector<MercenaryInfoEx*> preset = held(m_preset);
    m_pickedExp = 0;
    // Negative experience counts as zero; converted to unsigned it would become a huge sum.
    for (const MercenaryInfoEx* r : preset) m_pickedExp += static_cast<unsigned>(std::max(r->mergeExp, 0));
    if (m_usage == kBrowse || m_usage == kSell) setText(node("rongliang"), ratio(shown.size(), hub()->getBagCap(static_cast<unsigned>(m_dan))));
    if (m_usage == kSell) {
        setText(node("mazai"), "0");
        setText(node("coin_num"), "0");
    } else if (m_usage == kSwallow) {
        setText(node("mazai"), std::to_string(preset.size()));
        setText(node("exp_num"), std::to_string(m_pickedExp));
    }
}

// ---- the grid

void MercenaryOverviewLayer::initLayout() {
    // The probe is created only to be measured. It is autoreleased and never joins the pool or the
    // scene.
    MercenaryCard* probe = MercenaryCard::create(m_usage);
    const cocos2d::Size card = probe != nullptr ? probe->getContentSize() : cocos2d::Size(1, 1);
    const float width = m_scroll->getViewSize().width;
    m_margin = 10.0f;
    m_rowGap = 10.0f;
    m_cursorX = 0.0f;
    m_cursorY = 0.0f;
    m_rows = 0;
    // Fits as many whole cards as the width allows, at least one, then shares the leftover width
    // among the cells. A view 500 wide with cards of 110 leaves 480 inside the margins: 4 columns,
    // each 120 wide. The lower bound of 1 on the card's width avoids dividing by zero.
    m_columns = std::max(1u, static_cast<unsigned>((width - 2 * m_margin) / std::max(card.width, 1.0f)));
    m_cellWidth = (width - 2 * m_margin) / static_cast<float>(m_columns);
    m_cardHeight = card.height;
}

// Puts a card at the cursor, opening a new row when m_placed is a multiple of the column count;
// the caller must raise m_placed after each call. Rows run downwards from y = 0: with a gap of 10
// and a height of 140 the cursor goes to -150, then -300, and the first row's cards sit at y =
// -80.
void MercenaryOverviewLayer::placeNext(MercenaryCard* card) {
    if (m_placed % m_columns == 0) {
        m_cursorX = m_margin;
        m_cursorY -= m_rowGap + m_cardHeight;
        ++m_rows;
    }
    card->setPosition(cocos2d::Vec2(m_cursorX + m_cellWidth / 2, m_cursorY + m_cardHeight / 2));
    m_cursorX += m_cellWidth;
    if (card->getParent() == nullptr) m_container->addChild(card);
}

// Lays out the pooled cards that are needed, hides the surplus and leaves the rest to update. The
// cursor stops after the last visible card, so hidden ones add nothing to the scroll depth.
void MercenaryOverviewLayer::addCards(int count) {
    m_needed = count;
    initLayout();
    m_placed = 0;
    for (size_t i = 0; i < m_pool.size(); ++i) {
        MercenaryCard* card = m_pool[i];
        if (static_cast<int>(i) < count) {
            card->setVisible(true);
            card->setUsage(m_usage);
            // Clears the mark and cover left from the previous list before a new record is bound.
            card->setChoosen(false);
            placeNext(card);
            ++m_placed;
        } else {
            card->setVisible(false);
        }
    }
    // From here m_placed stands for the cards that exist. With 12 pooled and 20 needed, update
    // creates 8 more; with 20 pooled and 12 needed, the next update goes straight to binding.
    m_placed = static_cast<unsigned>(m_pool.size());
    m_building = true;
    scheduleUpdate();
}

MercenaryOverviewLayer::MercenaryCard* MercenaryOverviewLayer::getFreeCard() {
    MercenaryCard* card = MercenaryCard::create(m_usage);
    if (card == nullptr) return nullptr;
    card->setChoosen(false);
    card->setVisible(false);
    // The pool's own reference, released in the destructor. Without it the autoreleased card would
    // depend on its parent alone. It stays hidden until bindCards gives it a record.
    card->retain();
    m_pool.push_back(card);
    return card;
}

void MercenaryOverviewLayer::update(float dt) { addCardEveryFrame(dt); }

// Creates one card per frame, which spreads the loading of card layouts, and binds in the frame
// after the last one. Three cards into an empty pool take three frames, and the fourth fills them
// in.
void MercenaryOverviewLayer::addCardEveryFrame(float) {
    if (m_placed < static_cast<unsigned>(m_needed)) {
        MercenaryCard* card = getFreeCard();
        if (card == nullptr) return;
        placeNext(card);
        ++m_placed;
        return;
    }
    bindCards();
}

// Card i gets record i, so m_shown and the pool must keep their order between addCards and this
// step. A record that has gone in the meantime leaves its card hidden and its cell empty.
void MercenaryOverviewLayer::bindCards() {
    for (size_t i = 0; i < m_shown.size() && i < m_pool.size(); ++i) {
        MercenaryCard* card = m_pool[i];
        MercenaryInfoEx* r = m_shown[i].get();
        card->setMercenary(r);
        card->setVisible(r != nullptr);
        // Presets are marked here rather than in loadMercenarys because m_picked holds cards,
        // which may not have existed then.
        if (r != nullptr && std::find(m_preset.begin(), m_preset.end(), m_shown[i]) != m_preset.end()) {
            card->setChoosen(true);
            m_picked.push_back(card);
        }
    }
    const cocos2d::Size view = m_scroll->getViewSize();
    // The cursor ends on the lower edge of the last row, so its distance from zero is the height
    // of the whole grid.
    const float depth = std::fabs(m_cursorY);
    cocos2d::Size content = view;
    if (depth > view.height) {
        // Cards hang below the container's origin, so the origin is raised to the top of the
        // content: to the grid's depth, or to the view's height when everything fits.
        m_container->setPositionY(depth);
        content = cocos2d::Size(view.width, depth);
    } else {
        m_container->setPositionY(view.height);
    }
    m_scroll->setContentSize(content);
    // Scrolls to the first row without animation. A view 400 high with content of 750 needs an
    // offset of -350; an offset of 0 would show the bottom.
    m_scroll->setContentOffset(cocos2d::Vec2(view.width - content.width, view.height - content.height), false);
    m_building = false;
    unscheduleUpdate();
}

// ---- touches

void MercenaryOverviewLayer::onTouchBegin(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    m_closePressed = m_plusPressed = false;
    m_touchedCard = nullptr;
    if (touch == nullptr) return;
    m_touchStart = touch->getLocation();
    if (m_close != nullptr && m_close->isVisible() && touchInBox(m_close, touch)) {
        m_closePressed = true;
        m_close->setScale(1.1f);
    } else if (m_plus != nullptr && m_plus->isVisible() && touchInBox(m_plus, touch)) {
        m_plusPressed = true;
        m_plus->setScale(1.1f);
    } else if (m_scroll->isVisible() && m_scroll->getViewRect().containsPoint(touch->getLocation())) {
        for (MercenaryCard* card : m_pool) {
            if (card->checkTouched(touch)) {
                m_touchedCard = card;
                card->setScale(0.9f);
                break;
            }
        }
    }
}

void MercenaryOverviewLayer::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    for (cocos2d::Node* n : {m_plus, m_close, static_cast<cocos2d::Node*>(m_touchedCard)})
        if (n != nullptr) n->setScale(1.0f);
    // The pressed state is copied and cleared before any handler runs, since a handler may reload
    // or close the bag. Scales are restored above even when the event carries no touch.
    const bool close = m_closePressed, plus = m_plusPressed;
    MercenaryCard* card = m_touchedCard;
    m_closePressed = m_plusPressed = false;
    m_touchedCard = nullptr;
    if (touch == nullptr) return;
    if (close) {
        if (touchInBox(m_close, touch)) onCloseClicked();
        return;
    }
    if (plus) {
        if (touchInBox(m_plus, touch)) onBuyBagClicked();
        return;
    }
    if (card == nullptr || !m_scroll->getViewRect().containsPoint(touch->getLocation())) return;
    // A longer vertical move is a scroll, not a tap: from y = 300, lifting at 282 still counts
    // (18), lifting at 281 doesn't.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) > kTapSlack) return;
    if (card->checkTouched(touch)) onTouchCard(card);
}

void MercenaryOverviewLayer::onTouchCard(MercenaryCard* card) {
    MercenaryInfoEx* r = card != nullptr ? card->getData() : nullptr;
    if (r == nullptr) return;
    if (m_usage == kBrowse) {
        MercenaryDetailEx* detail = MercenaryDetailEx::create();
        if (detail == nullptr || getParent() == nullptr) return;
        detail->setMercenary(r);
        // The detail becomes a sibling of the bag, so its life isn't tied to the bag's.
        getParent()->addChild(detail);
        return;
    }
    auto at = std::find(m_picked.begin(), m_picked.end(), card);
    if (m_usage == kSell) {
        if (r->state != 0) return;
        if (at != m_picked.end()) {
            card->setChoosen(false);
            m_picked.erase(at);
        } else {
            card->setChoosen(true);
            m_picked.push_back(card);
        }
        showSaleTotal();
        return;
    }
    // Unmarking is tested before the limits, so a full selection can still be changed. The
    // subtraction is capped to keep the unsigned sum from wrapping below zero.
    if (at != m_picked.end()) {
        card->setChoosen(false);
        m_picked.erase(at);
        m_pickedExp -= std::min(m_pickedExp, static_cast<unsigned>(std::max(r->mergeExp, 0)));
    } else if (m_picked.size() >= static_cast<size_t>(kMaxSwallow)) {
        CommonTipsManage::getInstance()->playAnimTipsText(kFiveAtMostText);
        return;
    } else if (m_pickedExp > m_requiredExp) {
        CommonTipsManage::getInstance()->playAnimTipsText(kEnoughExpText);
        return;
    } else {
        m_picked.push_back(card);
        card->setChoosen(true);
        m_pickedExp += static_cast<unsigned>(std::max(r->mergeExp, 0));
    }
    setText(node("mazai"), std::to_string(m_picked.size()));
    setText(node("exp_num"), std::to_string(m_pickedExp));
}

std::vector<MercenaryInfoEx*> MercenaryOverviewLayer::shown() const { return held(m_shown); }

void MercenaryOverviewLayer::showSaleTotal() {
    int total = 0;
    for (const MercenaryCard* c : m_picked) total += c->getData() != nullptr ? c->getData()->sellPrice : 0;
    char text[32] = {};
    convert(text, total);
    setText(node("coin_num"), text);
}

// ---- selling

void MercenaryOverviewLayer::onSaleClicked(TEvent*) {
    if (m_usage == kBrowse) {
        m_usage = kSell;
        showByUsage();
        return;
    }
    if (m_usage == kSell) askToSell();
}

// An automatic pick takes precedence over the marked cards. The question, the request and the
// handling of the answer each call this anew, so neither list may be cleared until the answer has
// been dealt with.
std::vector<MercenaryInfoEx*> MercenaryOverviewLayer::salePick() const {
    if (!m_autoPick.empty()) return held(m_autoPick);
    std::vector<MercenaryInfoEx*> pick;
    for (const MercenaryCard* c : m_picked)
        if (MercenaryInfoEx* r = c->getData()) pick.push_back(r);
    return pick;
}

void MercenaryOverviewLayer::askToSell() {
    const std::vector<MercenaryInfoEx*> pick = salePick();
    if (pick.empty()) {
        CommonTipsManage::getInstance()->playAnimTipsText(kNothingPickedText);
        return;
    }
    int total = 0;
    for (const MercenaryInfoEx* r : pick) total += r->sellPrice;
    CommonTipsWindowMediator* d = dialog();
    if (d == nullptr) return;
    const std::string text = formatTableText(tableText(kSellAskText).c_str(), {std::to_string(pick.size()), std::to_string(total)});
    d->bindData(kDialogLayout, "desc", text.c_str(), nullptr, nullptr, "onCancelClick", &m_sellCancel, "onCertainClick",
                &m_sellCertain);
}

// Sends id and pos as parallel lists, one pair per henchman. The dialog stays open until a
// successful answer arrives.
void MercenaryOverviewLayer::sellMercenary(TEvent*) {
    MachaiSellRequest request;
    for (const MercenaryInfoEx* r : salePick()) {
        request.add_id(static_cast<uint32_t>(r->id));
        request.add_pos(static_cast<uint32_t>(r->pos));
    }
    m_sale.send(kSellRequest, request);
}

void MercenaryOverviewLayer::onSellCancel(TEvent*) {
    // The marks and the total go with the pick.
    for (MercenaryCard* c : m_picked) c->setChoosen(false);
    m_picked.clear();
    m_autoPick.clear();
    showSaleTotal();
    releaseDialog();
}

void MercenaryOverviewLayer::onSellMercenary(TEvent* event) {
    // Comes before the result is checked, so a refusal ends the pending request too; the pick then
    // stays as it was.
    m_sale.release();
    if (!saleAnswerOk(event)) return;
    // salePick returns its own vector, so deleting records doesn't disturb the loop. The support
    // list is cleaned before the manager drops the record, and loadMercenarys must follow the loop
    // because it clears the pick.
    for (MercenaryInfoEx* r : salePick()) {
        m_supported.erase(std::remove(m_supported.begin(), m_supported.end(), MercenaryRef(r)), m_supported.end());
        hub()->deleteMercenary(r);
    }
    loadMercenarys();
    // The bag doesn't listen to this message itself, which is why it reloads directly above.
    TMessage::getInstance()->sendMsg(kDataRebuilt);
    CommonTipsManage::getInstance()->playAnimTipsText(kSoldText);
    releaseDialog();
}

void MercenaryOverviewLayer::onAutoSellClicked(TEvent*) {
    // Drops the marks made by hand before the options open, so the two ways of picking don't mix.
    loadMercenarys();
    MercenaryAutoSwallowLayer* options = MercenaryAutoSwallowLayer::create(m_dan);
    if (options == nullptr) return;
    options->setPurpose(MercenaryAutoSwallowLayer::kSalePick);
    addChild(options);
}

// The event's data points to an int, the highest quality to sell: option 2 takes qualities 1 and 2
// but leaves 3. Supported henchmen and those without a table row are passed over, and the cards
// are not marked.
void MercenaryOverviewLayer::onAutoSellEvent(TEvent* event) {
    if (event == nullptr || event->data == nullptr || m_usage != kSell) return;
    const int option = *static_cast<const int*>(event->data);
    m_autoPick.clear();
    for (MercenaryInfoEx* r : held(m_shown)) {
        const tagMachaiExSet* row = store().m_MachaiExSet.getDataById(r->id);
        if (r->state == 0 && row != nullptr && row->quality <= option) m_autoPick.emplace_back(r);
    }
    askToSell();
}

// ---- closing and handing back

void MercenaryOverviewLayer::onSwallowClicked(TEvent*) {
    // Receivers get a pointer to the bag's own list of cards, not to records. They have to copy
    // what they want to keep, as the bag starts closing right afterwards.
    TMessage::getInstance()->sendMsg(kPickDone, &m_picked);
    closeBag();
}

// Leaving the sale returns to browsing, even if the bag was opened for selling. In the other
// usages closing also sends the pick message, so closing a swallow bag confirms its current marks.
void MercenaryOverviewLayer::onCloseClicked() {
    if (m_usage == kSell) {
        m_usage = kBrowse;
        showByUsage();
        return;
    }
    onSwallowClicked();
}

// The node is removed when the closing effect calls back; the flag keeps a second tap in that time
// from starting another effect.
void MercenaryOverviewLayer::closeBag() {
    if (m_closing) return;
    m_closing = true;
    runAction(CloseEffect::create([this] { removeFromParent(); }));
}

// ---- bag slots

void MercenaryOverviewLayer::onBuyBagClicked() {
    MercenaryManagerEx* m = hub();
    const unsigned made = m->getBagBuyCount(static_cast<unsigned>(m_dan));
    // Purchase n reads the row with id n, so one row fewer than the table holds can be bought.
    // With 6 rows, 0 to 4 purchases made lead to ids 1 to 5, and after the fifth the tip appears
    // instead.
    if (static_cast<int>(made) >= store().m_MachaiBagExSet.getCount() - 1) {
        CommonTipsManage::getInstance()->playAnimTipsText(kNoMorePurchasesText);
        return;
    }
    const tagMachaiBagExSet* row = store().m_MachaiBagExSet.getDataById(static_cast<int>(made + 1));
    const PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    std::string text;
    // A price in diamonds goes before one in gold. Too little of the currency leads to its
    // recharge prompt and ends here, without the purchase question.
    if (row != nullptr && row->diamond != 0) {
        if (me->getDiamond() < static_cast<uint32_t>(row->diamond)) {
            CMediator* city = TowerMediatorManager::getInstance()->getMediator(kCityScreen, false);
            auto* cityNode = city != nullptr ? static_cast<cocos2d::Node*>(city->getTarget()) : nullptr;
            if (cityNode == nullptr) cityNode = runningScene();  // outside the city's screens
            DiamondRechargeMediator::showShortage(tableText(kDiamondShortText).c_str(), cityNode, cityNode);
            return;
        }
        text = formatTableText(tableText(kBuyDiamondText).c_str(),
                               {std::to_string(row->slots), m->getDanName(m_dan), std::to_string(row->diamond)});
    } else if (row != nullptr && row->gold != 0) {
        if (me->getGold() < static_cast<uint32_t>(row->gold)) {
            GoldRechargeMediator::showShortage(tableText(kGoldShortText).c_str(), runningScene(), runningScene());
            return;
        }
        text = formatTableText(tableText(kBuyGoldText).c_str(),
                               {std::to_string(row->slots), m->getDanName(m_dan), std::to_string(row->gold)});
    }
    CommonTipsWindowMediator* d = dialog();
    if (d == nullptr) return;
    d->bindData(kDialogLayout, "desc", text.c_str(), nullptr, nullptr, "onCancelClick", &m_buyCancel, "onCertainClick",
                &m_buyCertain);
}

void MercenaryOverviewLayer::onBuyBagCancel(TEvent*) { releaseDialog(); }

void MercenaryOverviewLayer::onBuyBagCertain(TEvent*) {
    MachaiSlotBuyRequest request;
    request.set_section(static_cast<uint32_t>(m_dan));
    m_slotPurchase.send(kBuySlots, request);
    releaseDialog();
}

// The manager books the purchase before the reload, so the capacity text is read afterwards.
void MercenaryOverviewLayer::onBuyBagAns(TEvent* event) {
    m_slotPurchase.release();
    if (!saleAnswerOk(event)) return;
    hub()->buyBag(m_dan);
    loadMercenarys();
    CommonTipsManage::getInstance()->playAnimTipsText(kSlotsBoughtText);
}

// ---- refreshes

void MercenaryOverviewLayer::onSwallowMercenarys(TEvent*) { loadMercenarys(); }
void MercenaryOverviewLayer::onStarOrLvUp(TEvent*) { showByUsage(); }
// Reloads just while browsing; in the other usages it would throw away the player's marks.
void MercenaryOverviewLayer::onChangeSupport(TEvent*) {
    if (m_usage == kBrowse) showByUsage();
}

}  // namespace fightNS
