/*
 * Draws the detail panel of one fashion piece from the upgrade table and the skin bag, and redraws
 * it as server answers arrive. setData does the full draw: it finds the row for a piece and level,
 * remembers both, fills the labels and icons and rebuilds the attribute lines. A successful
 * upgrade answer goes back through setData one level higher, while a compose answer requests the
 * bag again and the bag list then refreshes the counts through refreshCompseData. The mediator's
 * inited has to run before setData for attribute text to appear, since it obtains the container
 * the lines go into.
 */
#include "modules/tower/ui/personal/fashionDress/FashionEquipComposeMVC.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CommonAnswer.pb.h"
#include "ListBagAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/ConfirmDialogMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/personal/fashionDress/FashionText.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/BackpackInterface/Bianshenhecheng.ccbi";
constexpr int kCompose = 815, kUpgrade = 811, kBagList = 27, kSkinBag = 14, kTextComposed = 124;
constexpr float kLineX = 20.0f, kGap = 20.0f;
const cocos2d::Color3B kShort(255, 0, 0), kEnough(0, 255, 42), kName(255, 255, 255), kNow(255, 255, 0),
    kNext(0, 255, 42);

GameConfigData* tables() { return GameConfigData::getInstance(); }
BagItems* bag() { return GameServerData::getInstance()->getBagItems(); }

// Callers test the result for null, which is how a level past the end of the table shows itself.
const tagFashionEquipUpgradeSet* pieceRow(int id, int level) {
    return tables()->m_FashionEquipUpgradeSet.getDataByIdAndLevel(id, level);
}

// A missing node and one that is not a label both fail the cast and are skipped. Holding 3 of 5
// gives a red "3/5"; holding exactly 5 gives a green "5/5".
void showCount(cocos2d::Node* node, int held, int needed) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    if (label == nullptr) return;
    label->setString(std::to_string(held) + "/" + std::to_string(needed));
    label->setColor(held < needed ? kShort : kEnough);
}

}  // namespace

// Writes the text alone and leaves the label's colour as it is, unlike showCount.
void ComposeNode::refreshData() {
    const tagEquipComposeSet* row = tables()->m_EquipComposeSet.getDataById(composeId);
    if (row == nullptr || countLabel == nullptr) return;
    countLabel->setString(std::to_string(bag()->getNumByTypeAndID(row->material1Id, kSkinBag)) + "/" +
                          std::to_string(row->material1Count));
}

void FashionEquipComposeMediator::initContorler() { m_controller = new FashionEquipComposeController(); }

void FashionEquipComposeMediator::inited() {
    loadLayout(kLayout, "MaZaiTip");
    m_attrScroll = attachFashionText(m_view, node("scroll"), m_tipsHolder, m_attrContainerRef);
    // A plain pointer borrowed from the holder, so it has to be read after attachFashionText has
    // been handed that holder; m_attrContainerRef keeps the node.
    m_attrContainer = m_attrContainerRef.get();
    if (m_attrScroll == nullptr) GameDebugger::sendLog(kTag, 0, "%s: no scroll", kLayout);
}

// The cursor runs downwards from 0 into negative y. A label 24 high moves it by 34, from 0 to -34;
// a null label still moves it by the gap of 10.
void FashionEquipComposeMediator::updateTheCurY(cocos2d::Label* label) {
    m_textCursorY -= static_cast<int32_t>((label ? label->getContentSize().height : 0.0f) + 10.0f);
}

void FashionEquipComposeMediator::setData(EquipData piece) {
    const tagFashionEquipUpgradeSet* row = pieceRow(piece.pieceId, piece.pieceLevel);
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0, "fashion piece: no row %d %d", piece.pieceId, piece.pieceLevel);
        return;
    }
    // Stored once the row is known to exist, so shownPiece and refreshCompseData keep matching
    // what is drawn when a lookup fails.
    m_pieceId = piece.pieceId;
    m_pieceLevel = piece.pieceLevel;
    // Null at the last level in the table; the column of next values is then left out.
    const tagFashionEquipUpgradeSet* next = pieceRow(piece.pieceId, piece.pieceLevel + 1);
    if (auto* name = dynamic_cast<cocos2d::Label*>(node("name"))) {
        // Level 0 shows the bare name, level 3 the name followed by "+3".
        const std::string base = recordText(row->name);
        name->setString(m_pieceLevel == 0 ? base : base + "+" + std::to_string(m_pieceLevel));
        name->setColor(GetEquipColorByType(row->quality));
    }
    if (auto* level = dynamic_cast<cocos2d::Label*>(node("lv"))) level->setString(std::to_string(row->level));
    if (auto* frame = dynamic_cast<cocos2d::Sprite*>(node("iconFrame")))
        if (cocos2d::SpriteFrame* f = IconManager::getInstance()->getEquipColorByType(row->quality)) frame->setSpriteFrame(f);
    if (auto* icon = dynamic_cast<cocos2d::Sprite*>(node("icon")))
        if (cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(recordText(row->icon)))
            icon->setSpriteFrame(f);
    // Kept so that refreshCompseData can recount the same material later.
    m_materialId = row->materialId;
    IconManager::getInstance()->setItemFrame(static_cast<unsigned int>(m_materialId),
                                             dynamic_cast<cocos2d::Sprite*>(node("iconFrame1")),
                                             dynamic_cast<cocos2d::Sprite*>(node("icon1")), -1);
    showCount(node("num1"), bag()->getNumByTypeAndID(m_materialId, kSkinBag), row->materialCount);
    if (auto* gold = dynamic_cast<cocos2d::Label*>(node("goldNum"))) gold->setString(std::to_string(row->gold));

    // Name, icons and costs are already drawn by now, so a layout without the scroll loses just
    // its attribute text.
    if (m_attrContainer == nullptr) return;
    // Old lines go and the cursor returns to 0 together; otherwise a second call would start its
    // lines below the space of the first.
    m_attrContainer->removeAllChildren();
    m_textCursorY = 0;
    const int pairs = usedCount(row->attrCount, 5);
    for (int i = 0; i < pairs; ++i) {
        const tagAttrEntry& a = row->attrs[i];
        const tagTipAttribute* caption = tables()->m_TipAttribute.getDataById(a.type);
        // Read before the cursor moves, so name, current value and next value share one line. Each
        // column starts 20 past the right edge of the one before: a name ending at x 100 puts the
        // current value at 120.
        const float y = static_cast<float>(m_textCursorY);
        cocos2d::Label* name = addFashionLine(m_attrContainer, caption ? recordText(caption->name) : "", kLineX, y, kName);
        cocos2d::Label* now = addFashionLine(m_attrContainer, setAttrs(a.type, a.value), rightOfLabel(name) + kGap, y, kNow);
        // The next value is matched by position and formatted with the current row's type, so both
        // levels' rows must list their attributes in the same order.
        if (next != nullptr && i < usedCount(next->attrCount, 5))
            addFashionLine(m_attrContainer, setAttrs(a.type, next->attrs[i].value), rightOfLabel(now) + kGap, y, kNext);
        updateTheCurY(name);
    }
    // Takes the cursor after the last line: two lines of height 24 leave it at -68.
    layOutFashionText(m_attrScroll, m_attrContainer, m_textCursorY);
}

// Recounts the materials without touching the name, icons or attribute lines, which do not depend
// on the bag.
void FashionEquipComposeMediator::refreshCompseData() {
    if (const tagFashionEquipUpgradeSet* row = pieceRow(m_pieceId, m_pieceLevel))
        showCount(node("num1"), bag()->getNumByTypeAndID(m_materialId, kSkinBag), row->materialCount);
    for (ComposeNode* cell : m_composeCells) cell->refreshData();
}

// The controller.

void FashionEquipComposeController::initModle() { m_modle = new FashionEquipComposeModel(); }

void FashionEquipComposeController::inited() {
    using C = FashionEquipComposeController;
    // The layout's selector names differ from the handlers: onButton1Click reaches the compose
    // button's handler, onButtonClick the upgrade button's.
    m_events.bindTouches(screen()->getView(), this, &C::onTouchDown, &C::onTouchEnd,
                         {{"onButton1Click", &C::onComposeClick}, {"onButtonClick", &C::onstrengthenClick}});
}

void FashionEquipComposeController::onComposeClick(TEvent*) {
    if (GUILayer* view = screen()->getView()) view->playAnimation("Open Timeline");
}

// The upgrade button sends nothing, as the panel was made.
void FashionEquipComposeController::onstrengthenClick(TEvent*) {}

bool FashionEquipComposeController::touchButton(cocos2d::Vec2 point, cocos2d::Node* node, float width, float height) {
    return fashionTouchInBox(point, node, width, height);
}

// The box constants are half sizes and touchButton takes full ones, hence the doubling.
bool FashionEquipComposeController::checkTouchDown(cocos2d::Vec2 point) const {
    return touchButton(point, screen()->node("close"), 2 * kFashionCloseBox.halfWidth, 2 * kFashionCloseBox.halfHeight);
}

void FashionEquipComposeController::onTouchDown(TEvent* event) {
    kFashionCloseBox.press(screen()->node("close"), touchOfEvent(event));
}

// A release on the close button only ends the touch there: the panel stays.
void FashionEquipComposeController::onTouchEnd(TEvent*) {}

// The model.

FashionEquipComposeModel::~FashionEquipComposeModel() {
    // The flag is set at the end of inited, so a model that never got there has nothing to remove.
    // The handles are members and end with the model, so they come off ServerTool first.
    if (!m_listening) return;
    ServerTool* tool = ServerTool::getInstance();
    tool->removeMsg(kCompose, m_compose);
    tool->removeMsg(kUpgrade, m_strengthen);
    tool->removeMsg(kBagList, m_bag);
}

// Each id has to stay paired with its handle: the callbacks cast event->data statically, to
// CommonAnswer for the first two and ListBagAnswer for the third, and a mix-up would not be
// caught.
void FashionEquipComposeModel::inited() {
    ServerTool* tool = ServerTool::getInstance();
    tool->listenMsg(kCompose, m_compose);
    tool->listenMsg(kUpgrade, m_strengthen);
    tool->listenMsg(kBagList, m_bag);
    m_listening = true;
}

void FashionEquipComposeModel::composeBack(TEvent* event) {
    const auto* a = event ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    // The counts are not changed here; they follow in onListBag when the list for this bag
    // arrives.
    bag()->RequestBagData(kSkinBag);
    CommonTipsManage::getInstance()->playAnimTipsText(kTextComposed);
}

void FashionEquipComposeModel::strengthenBack(TEvent* event) {
    const auto* a = event ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    // The answer is read for its result alone, so the new level is worked out from the panel: a
    // piece shown at 4 is redrawn at 5.
    const EquipData shown = getMediator()->shownPiece();
    getMediator()->setData({shown.pieceId, shown.pieceLevel + 1});
}

void FashionEquipComposeModel::onListBag(TEvent* event) {
    const auto* a = event ? static_cast<const ListBagAnswer*>(event->data) : nullptr;
    // Lists of other bag types are ignored, as the counts shown come from the skin bag.
    if (a != nullptr && a->bagtype() == kSkinBag) getMediator()->refreshCompseData();
}

}  // namespace fightNS
