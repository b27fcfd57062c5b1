/*
 * Adds rows about plunderers to the shared reward panel. The base panel's inited calls initMore,
 * which builds the row objects, and setRecs later fills or hides them. Each row lays its labels
 * end to end, because names and numbers vary in width. Touch handling is inherited unchanged.
 */
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCFinishMVC.h"

#include <string>

#include "engine/Label.h"
#include "inc/GUILayer.h"
#include "modules/common/KitScene.h"

namespace fightNS {

namespace {
constexpr int kRows = 3;
constexpr int kTextPrayed = 493;

// For a node anchored on its left: x 100 and width 40 give 140.
float rightEdge(const cocos2d::Node* n) { return n->getPositionX() + n->getContentSize().width; }
}  // namespace

MCFinishMediator::Record::Record(GUILayer* view, int n) {
    const std::string k = std::to_string(n);
    m_root = view->getRegisterNodeByName(("rec" + k).c_str());
    m_vip = dynamic_cast<cocos2d::Label*>(view->getRegisterNodeByName(("vip_num" + k).c_str()));
    // The index is the number in the layout's name, so m_labels[4] of row 1 is "label1_4"; slots 0
    // and 1 stay null.
    for (int i = 2; i <= 7; ++i)
        m_labels[i] = dynamic_cast<cocos2d::Label*>(view->getRegisterNodeByName(("label" + k + "_" + std::to_string(i)).c_str()));
}

// Texts are set before positions, because a label's width follows from its text. A prayed run
// hides labels 4 to 7 and puts text 493 straight after the name.
void MCFinishMediator::Record::setContent(int vip, const std::string& name, int lostItems, int lostGold, bool prayed) {
    setLabelText(m_vip, std::to_string(vip));
    setLabelText(m_labels[2], name);
    setLabelText(m_labels[4], std::to_string(lostItems));
    setLabelText(m_labels[6], std::to_string(lostGold));
    for (int i = 4; i <= 7; ++i)
        if (m_labels[i] != nullptr) m_labels[i]->setVisible(!prayed);
    if (m_labels[2] != nullptr && m_labels[3] != nullptr) m_labels[3]->setPositionX(rightEdge(m_labels[2]));
    if (prayed) {
        setLabelText(m_labels[3], tableText(kTextPrayed));
        return;
    }
    // Goes from left to right, as each label reads the place its neighbour has just been given:
    // label 3 at 110 and 30 wide puts label 4 at 140.
    for (int i = 4; i <= 7; ++i)
        if (m_labels[i] != nullptr && m_labels[i - 1] != nullptr) m_labels[i]->setPositionX(rightEdge(m_labels[i - 1]));
}

MCFinishMediator::~MCFinishMediator() {
    // Frees the row objects only; the base destructor then handles the cells and the animation.
    for (Record* r : m_records) delete r;
    m_records.clear();
}

void MCFinishMediator::initContorler() { m_controller = new MCFinishControllor(); }

void MCFinishMediator::initMore() {
    if (getView() == nullptr) return;
    for (int n = 1; n <= kRows; ++n) m_records.push_back(new Record(getView(), n));
}

// Two records fill "rec1" and "rec2" and hide "rec3"; records after the third are ignored.
// `prayed` holds for the whole list, not for one row.
void MCFinishMediator::setRecs(const std::vector<RecordData>& records, bool prayed) {
    for (size_t i = 0; i < m_records.size(); ++i) {
        Record* row = m_records[i];
        const bool filled = i < records.size();
        if (row->root() != nullptr) row->root()->setVisible(filled);
        if (filled) row->setContent(records[i].vip, records[i].name, records[i].lostItems, records[i].lostGold, prayed);
    }
    if (cocos2d::Node* none = node("noRec")) none->setVisible(records.empty());
}

void MCFinishControllor::initModle() { m_modle = new MCFinishModel(); }

}  // namespace fightNS
