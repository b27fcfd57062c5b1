// The prepare and the selection layouts are each shared by the two generations of their screen.
// Opened as its opener opens it, each screen draws its own nodes and none of the other's, and its
// shown buttons are the ones it binds, none lying over another.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Classes/modules/tower/gangUI/MachaiCollection/MCScreenFixture.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "game/MercenaryManager.h"
#include "inc/GUILayer.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCPrepareMVC_V2.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCSetMercenaryMVC_V2.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCPrepareMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCSetMercenaryMVC.h"
#include "support/WorldBox.h"

namespace {

// Runs four town screens through one parameterized test, where a row names the screen, the flags
// that steer its opening, the nodes expected drawn or hidden and the count of visible buttons. The
// fixture lists one henchman in the shared MercenaryManager, open() repeats the calls and messages
// of the chosen screen, and the test lets thirty frames pass before it reads visibility and button
// boxes. The manager, the message bus and the town screens outlive a row, so TearDown must release
// the screens and empty the lists before the next one.
enum class Screen { Prepare, OlderPrepare, Selection, OlderSelection };

struct SharedCase {
    const char* name;
    Screen screen;
    // Only the selection screens use these. plunder sends target -1 instead of 1 and sets a player
    // id; chosen sends the henchman's id once the screen is open.
    bool plunder, chosen;
    std::vector<std::string> drawn, notDrawn;
    size_t buttons;  // the ones its selectors need: one per action, one plus per empty slot
};

// Found by gtest through the argument's namespace, so a failing row is reported by its name
// instead of a dump of its bytes.
void PrintTo(const SharedCase& c, std::ostream* os) { *os << c.name; }

constexpr int kHenchman = 101001;

// A node's own flag is not enough, since a hidden ancestor hides it too, so this climbs to the
// root and stops at the first hidden node. Null counts as not drawn. Opacity, size and position
// play no part.
bool drawn(const cocos2d::Node* node) {
    if (node == nullptr) return false;
    for (; node != nullptr; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Walks depth first and drops the whole subtree of a hidden node. Ancestors of the starting node
// are not checked, so start from a view that is itself shown.
void shownButtons(cocos2d::Node* node, std::vector<cocos2d::Node*>& out) {
    if (!node->isVisible()) return;
    if (dynamic_cast<cocos2d::extension::ControlButton*>(node) != nullptr) out.push_back(node);
    for (cocos2d::Node* child : node->getChildren()) shownButtons(child, out);
}

class MCSharedLayouts : public MCScreen, public ::testing::WithParamInterface<SharedCase> {
protected:
    void SetUp() override {
        MCScreen::SetUp();
        fightNS::MercenaryManager* m = fightNS::MercenaryManager::getInstance();
        // The lists belong to a singleton and may still hold entries from an earlier test.
        m->m_owned.clear();
        m->m_all.clear();
        henchman_.configId = kHenchman;
        henchman_.name = "Ah Fu";
        henchman_.level = 12;
        henchman_.star = 4;
        henchman_.quality = 2;
        henchman_.headIcon = "merc_head.png";
        // Both lists receive the address of the fixture's own member, so the entries are valid
        // only as long as the fixture lives.
        m->m_owned.push_back(&henchman_);
        m->m_all.push_back(&henchman_);
    }
    void TearDown() override {
        // Screens go first, while the henchman they may show is still listed. The lists must then
        // be emptied before henchman_ dies with the fixture, or the singleton would keep a
        // dangling address.
        townScreens()->releaseAll();
        fightNS::MercenaryManager::getInstance()->m_owned.clear();
        fightNS::MercenaryManager::getInstance()->m_all.clear();
        MCScreen::TearDown();
    }

    // As the main screen, the prepare screens and the plunder panels open them.
    GUILayer* open(const SharedCase& c) {
        // The messages carry the addresses of these locals, so a receiver has to read them before
        // open() returns.
        int level = 1, target = c.plunder ? -1 : 1;
        switch (c.screen) {
            case Screen::Prepare: {
                auto* p = dynamic_cast<fightNS::MCprepareMVC_V2Mediator*>(townScreens()->getMediator(118, true));
                p->registerTarget(parent_);
                // The prayer state and the free count are in place before the screen becomes
                // visible and before 1541 arrives.
                p->setPrayed(false);
                p->setRemainFreeTime(1);
                p->setVisible(true);
                TMessage::getInstance()->sendMsg(1541, &level);
                return p->getView();
            }
            case Screen::OlderPrepare: {
                auto* p = dynamic_cast<fightNS::MCPrepareMediator*>(townScreens()->getMediator(117, true));
                p->registerTarget(parent_);
                p->setVisible(true);
                TMessage::getInstance()->sendMsg(1541, &level);
                return p->getView();
            }
            case Screen::Selection: {
                auto* s = dynamic_cast<fightNS::MCSetMercenaru_V2Mediator*>(townScreens()->getMediator(120, true));
                s->registerTarget(parent_);
                // Where the player comes from is set before the screen is shown; the older
                // selection takes the same flag through setIsHijack.
                s->setEnterFrom(c.plunder);
                if (c.plunder) s->setPlayerID(5001);
                s->setVisible(true);
                TMessage::getInstance()->sendMsg(1542, &target);
                if (c.chosen) choose();
                return s->getView();
            }
            case Screen::OlderSelection: {
                auto* s = dynamic_cast<fightNS::MCSetMercenaryMediator*>(townScreens()->getMediator(119, true));
                s->registerTarget(parent_);
                s->setIsHijack(c.plunder);
                if (c.plunder) s->setPlayerID(5001);
                s->setVisible(true);
                TMessage::getInstance()->sendMsg(1542, &target);
                // The older selection has three slots, so the first is made current before the
                // choice is sent. That is why its chosen row expects node1 drawn and node_plus1
                // hidden.
                s->setCurrentSlot(s->slot(0));
                if (c.chosen) choose();
                return s->getView();
            }
        }
        return nullptr;
    }
    // The chooser's word that it took the henchman.
    static void choose() {
        int id = kHenchman;
        TMessage::getInstance()->sendMsg(1543, &id);
    }

    fightNS::_MercenaryInfo henchman_;
};

TEST_P(MCSharedLayouts, DrawOnlyTheScreensOwnNodesAndButtonsApart) {
    const SharedCase& c = GetParam();
    GUILayer* view = open(c);
    ASSERT_NE(view, nullptr);
    // Visibility and boxes are read only after these frames, not straight after the opening
    // messages.
    frames(30);
    for (const std::string& name : c.drawn) {
        ASSERT_NE(view->getRegisterNodeByName(name), nullptr) << name;
        EXPECT_TRUE(drawn(view->getRegisterNodeByName(name))) << name;
    }
    for (const std::string& name : c.notDrawn) {
        // The lookup must succeed here too: drawn() returns false for null, so a misspelt name
        // would otherwise pass as hidden.
        ASSERT_NE(view->getRegisterNodeByName(name), nullptr) << name;
        EXPECT_FALSE(drawn(view->getRegisterNodeByName(name))) << name;
    }
    std::vector<cocos2d::Node*> buttons;
    shownButtons(view, buttons);
    // An exact count also catches a stray button of the other generation that no name list
    // mentions.
    EXPECT_EQ(buttons.size(), c.buttons);
    // Starting j at i + 1 compares each pair once: 3 buttons give 3 checks, 5 give 10.
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const cocos2d::Rect a = worldBox(buttons[i]), b = worldBox(buttons[j]);
            EXPECT_FALSE(boxesOverlap(a, b)) << "buttons from (" << a.getMinX() << ", " << a.getMinY() << ") and ("
                                        << b.getMinX() << ", " << b.getMinY() << ")";
        }
    if (render()) savePicture(std::string("debt_shared_") + c.name);
}

// The two prepare rows use these lists with the roles swapped, so what one generation must draw
// the other must hide.
const std::vector<std::string> kOlderClients = {"display_name", "Mazai1", "Mazai3", "Mazai5", "headFrame1", "headFrame5"};
const std::vector<std::string> kClientBox = {"box", "BoxFrame", "boxName"};

// The final lambda makes the row name part of the test name, so names must be unique and hold only
// letters, digits or underscores. A choice takes the newer selection from 3 buttons to 2, while
// the older one stays at 5.
INSTANTIATE_TEST_SUITE_P(
    Screens, MCSharedLayouts,
    ::testing::Values(
        // Pray, refresh and go.
        SharedCase{"prepare", Screen::Prepare, false, false, kClientBox, kOlderClients, 3},
        SharedCase{"olderPrepare", Screen::OlderPrepare, false, false, kOlderClients, kClientBox, 3},
        // Go, leave and the slot's plus.
        SharedCase{"selectionPlunder", Screen::Selection, true, false, {"mFrame", "node_plus1", "check_node"},
                   {"button_node", "node1", "node_plus2", "node_plus3"}, 3},
        SharedCase{"selectionCollection", Screen::Selection, false, false, {"mFrame", "node_plus1"},
                   {"button_node", "check_node", "node_plus2", "node_plus3"}, 3},
        // The henchman's card stands in the slot, its frame "iconFrame2" without the older
        // slot's frame and empty button.
        SharedCase{"selectionChosen", Screen::Selection, true, true, {"node1", "icon1", "iconFrame2", "name1"},
                   {"node_plus1", "iconFrame1", "button_node"}, 2},
        // Back, go and three pluses.
        SharedCase{"olderSelectionPlunder", Screen::OlderSelection, true, false,
                   {"button_node", "node_plus1", "node_plus2", "node_plus3", "check_node"}, {"mFrame", "node1"}, 5},
        SharedCase{"olderSelectionCollection", Screen::OlderSelection, false, false,
                   {"button_node", "node_plus1", "node_plus2", "node_plus3"}, {"mFrame", "check_node"}, 5},
        // The filled first slot's empty button in place of its plus.
        SharedCase{"olderSelectionChosen", Screen::OlderSelection, true, true,
                   {"node1", "iconFrame1", "node_plus2", "node_plus3"}, {"node_plus1", "mFrame"}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
