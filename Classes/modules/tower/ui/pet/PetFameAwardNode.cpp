/*
 * Builds one reward row from its layout and keeps its button, caption and claimed mark in step
 * with the player's renown. The calls have an order: bindData resets the row to claimable and
 * fills it, setActualFame may then grey the button, and setAlreadyReceive may replace it with the
 * mark. The last two never switch anything back, so a row returns to claimable only through
 * another bindData. A tap on the button is checked against the stored renown and passed to the
 * screen, which sends the request.
 */
#include "modules/tower/ui/pet/PetFameAwardNode.h"

#include <cstdio>

#include "comm/TEventDispathcher.h"
#include "engine/ControlButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/Created.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/pet/PetFameAwardUIMediator.h"
#include "modules/tower/ui/pet/PetRewardSlots.h"

namespace fightNS {
namespace {

constexpr int kClaimSound = 22, kBelowText = 692;
const cocos2d::Color3B kGreyCaption(106, 104, 102);

}  // namespace

PetFameAwardNode* PetFameAwardNode::create() { return createInited<PetFameAwardNode>(); }

// m_claim is a member of this node, so it has to leave the view's dispatcher before it is
// destroyed. m_view is still empty if init stopped early.
PetFameAwardNode::~PetFameAwardNode() {
    if (m_view && m_view->getDispatcher() != nullptr) m_view->getDispatcher()->removeEventListener("onRecClick", m_claim);
}

bool PetFameAwardNode::init() {
    if (!cocos2d::Node::init()) return false;
    m_view.adopt(new GUINode());
    m_view->loadCCBI("ui/CopyActivites/ChongwuScroll2.ccbi", "GUINode");
    addChild(m_view);
    if (m_view->getDispatcher() != nullptr) m_view->getDispatcher()->addEventListener("onRecClick", m_claim);
    return true;
}

cocos2d::Node* PetFameAwardNode::node(const char* name) const { return m_view ? m_view->getRegisterNodeByName(name) : nullptr; }

void PetFameAwardNode::bindData(int rowId, bool striped) {
    const tagPetFameSet* row = GameConfigData::getInstance()->m_PetFameSet.getDataById(rowId);
    // All slots are cleared, since the loop below fills only as many as the new row has. Going
    // from four rewards to two would otherwise leave slots 3 and 4 with the old items.
    for (int k = 1; k <= kSlots; ++k) clearPetRewardSlot(m_view, k);
    m_claimed = false;
    if (cocos2d::Node* mark = node("haveRec")) mark->setVisible(false);
    if (cocos2d::Node* caption = node("rec_label")) {
        caption->setVisible(true);
        caption->setColor(cocos2d::Color3B::WHITE);
    }
    // Undoes what setActualFame and setAlreadyReceive did to the button under an earlier binding.
    if (auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node("recBtn"))) {
        button->setVisible(true);
        button->setEnabled(true);
    }
    if (row == nullptr) return;
    m_rowId = rowId;
    char text[32];
    std::snprintf(text, sizeof text, "%d", row->fame);
    if (auto* threshold = dynamic_cast<cocos2d::Label*>(node("Guildname2"))) threshold->setString(text);
    if (cocos2d::Node* stripe = node("Di")) stripe->setVisible(striped);
    // The layout names its slots from 1 and the table counts from 0: i = 1 pairs frame1, Icon1 and
    // number1 with rewards[0]. The cap keeps i within the named slots.
    const int rewards = std::min(petFameRewardCount(*row), kSlots);
    for (int i = 1; i <= rewards; ++i) {
        std::snprintf(text, sizeof text, "frame%d", i);
        auto* frame = dynamic_cast<cocos2d::Sprite*>(node(text));
        std::snprintf(text, sizeof text, "Icon%d", i);
        auto* icon = dynamic_cast<cocos2d::Sprite*>(node(text));
        // The fill also gets fameRewardVec, the list the screen searches when an icon is touched.
        // If it reports failure, the slot's count label is left as the clearing above set it.
        if (!fillPetRewardSlot(frame, icon, row->rewards[i - 1].itemId, fameRewardVec)) continue;
        std::snprintf(text, sizeof text, "number%d", i);
        if (auto* count = dynamic_cast<cocos2d::Label*>(node(text))) {
            char amount[16];
            std::snprintf(amount, sizeof amount, "x%d", row->rewards[i - 1].count);
            count->setString(amount);
            count->setVisible(true);
        }
    }
}

// The renown is stored before the early return, because onRecClick compares against it later.
// Meeting the threshold exactly is enough: with a threshold of 500, a renown of 500 leaves the
// button on and 499 greys it.
void PetFameAwardNode::setActualFame(int renown) {
    m_renown = renown;
    const tagPetFameSet* row = GameConfigData::getInstance()->m_PetFameSet.getDataById(m_rowId);
    if (row == nullptr || renown >= row->fame) return;
    if (cocos2d::Node* caption = node("rec_label")) caption->setColor(kGreyCaption);
    if (auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node("recBtn"))) button->setEnabled(false);
}

void PetFameAwardNode::setAlreadyReceive() {
    // The screen reads this flag through isAlreadyReceive to place claimed rows below the others.
    m_claimed = true;
    if (cocos2d::Node* caption = node("rec_label")) caption->setVisible(false);
    if (auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node("recBtn"))) {
        button->setEnabled(false);
        button->setVisible(false);
    }
    if (cocos2d::Node* mark = node("haveRec")) mark->setVisible(true);
}

void PetFameAwardNode::onRecClick(TEvent*) {
    GameMusicTool::playEventByEnum(kClaimSound);
    const tagPetFameSet* row = GameConfigData::getInstance()->m_PetFameSet.getDataById(m_rowId);
    if (row == nullptr) return;
    if (m_renown < row->fame) {
        CommonTipsManage::getInstance()->playAnimTipsText(kBelowText);
        return;
    }
    // The screen hears the answer and holds the one claim out.
    if (auto* screen = dynamic_cast<PetFameAwardUIMediator*>(
            TowerMediatorManager::getInstance()->getMediator(PetFameAwardUIMediator::kScreen, false)))
        screen->claim(m_rowId);
}

}  // namespace fightNS
