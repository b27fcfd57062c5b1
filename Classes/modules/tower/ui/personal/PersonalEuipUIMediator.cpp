/*
 * Records the panel's calls and owns at most one tips panel, which a new tip replaces.
 */
#include "modules/tower/ui/personal/PersonalEuipUIMediator.h"

#include "inc/GUILayer.h"
#include "modules/common/TipsNode.h"

namespace fightNS {

PersonalEuipUIMediator::~PersonalEuipUIMediator() { delete m_tips; }

void PersonalEuipUIMediator::closeTip() {
    record("closeTip");
    delete m_tips;
    m_tips = nullptr;
}

void PersonalEuipUIMediator::creatTip(int id, int isItem, bool a, bool b, TipNodeEnum kind) {
    record("creatTip", id, isItem, a, b, kind);
    delete m_tips;
    // Nulled at once because the next line may return; a stale pointer would be deleted again by
    // closeTip or the destructor.
    m_tips = nullptr;
    if (!getView()) return;
    m_tips = new TipsNode(getView(), false);
    if (isItem != 0) {
        m_tips->creatTheItemCommentById(id, b);
    } else {
        m_tips->creatTheEquipCommentById(id, a, b, kind);
    }
}

}  // namespace fightNS
