#pragma once
// The wing screens over the local game server: three wings of the test's own (Beta the one
// the server activates), the captions, formula rows 1, 31 and 33, the texts, the player's purse
// and the wing list opened as the character panel opens it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../../common/PopupServerFixture.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "game/WingDataManage.h"
#include "inc/GUILayer.h"
#include "modules/tower/ui/personal/wing/WingShowUiMVC.h"

namespace wingtest {

using fightNS::WingShowUiMediator;
using Wing = HoldingsWorld::Wing;

// Beta is the activation wing the local server grants.
constexpr int kAlpha = 57000, kBeta = 57001, kGamma = 57002;

inline tagWingSet wingRow(int id, int star, int step, const char* name, std::vector<tagAttrEntry> attrs) {
    tagWingSet r = tableRow<tagWingSet>(id);
    r.star = star;
    r.step = step;
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    r.attrCount = static_cast<int32_t>(attrs.size());
    for (size_t i = 0; i < attrs.size(); ++i) r.attrs[i] = attrs[i];
    return r;
}

inline tagWingSet priced(tagWingSet r, int gold) {
    r.gold = gold;
    return r;
}

// Alpha's evolution point: star 10, step 5, two of kFeather, 500 gold, 5 energy, level 20.
constexpr int kFeather = 70103;
inline tagWingSet evolutionPoint() {
    tagWingSet r = wingRow(57000, 10, 5, "a105", {{1, 300}, {2, 20}});
    r.evolveMark = 1;
    r.evolveItem = kFeather;
    r.itemCount = 2;
    r.gold = 500;
    r.power = 5;
    r.level = 20;
    return r;
}

inline tagTipAttribute caption(int id, const char* name) {
    tagTipAttribute r = tableRow<tagTipAttribute>(id);
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    return r;
}

// Row 1 weighs life 1.5 and attack 2; row 31 names Beta the activation wing at 1000 gold; row 33
// caps the energy at 50.
inline std::vector<tagFormulaConstantSet> wingFormulas() {
    tagFormulaConstantSet weights = tableRow<tagFormulaConstantSet>(1);
    weights.value1 = 2;
    const float w[2] = {1.5f, 2.0f};
    std::memcpy(&weights.value2, w, sizeof w);
    tagFormulaConstantSet activation = tableRow<tagFormulaConstantSet>(31);
    const float a[2] = {static_cast<float>(kBeta), 1000.0f};
    std::memcpy(&activation.value2, a, sizeof a);
    tagFormulaConstantSet cap = tableRow<tagFormulaConstantSet>(33);
    const float c = 50.0f;
    std::memcpy(&cap.value3, &c, sizeof c);
    return {weights, activation, cap};
}

// Local 341 as it comes: the wing id it carried (0: none) and the role's wing then, which the
// battle receiver draws.
struct WingNews {
    WingNews() { TMessage::getInstance()->listenMsg(341, handle); }
    ~WingNews() { TMessage::getInstance()->removeMsg(341, handle); }
    void onNews(TEvent* e) {
        ids.push_back(e->data ? *static_cast<int*>(e->data) : 0);
        roleWings.push_back(static_cast<int>(fightNS::GameServerData::getInstance()->getPlayerMyself()->getWingId()));
    }
    std::vector<int> ids, roleWings;
    TEventHandle<WingNews> handle{this, &WingNews::onNews};
};

class WingListTest : public PopupServer {
protected:
    void SetUp() override {
        PopupServer::SetUp();
        if (HasFatalFailure()) return;
        auto& t = *fightNS::GameConfigData::getInstance();
        // Alpha: star 0 and 1 of step 0 and its named row; Beta: its first row holds an
        // attribute past the 66 types; Gamma: no named row.
        wingRows_ = std::make_shared<TableRows<tagWingSet, ResMultiMapTempete>>(
            t.m_WingSet, std::vector<tagWingSet>{
                             wingRow(kAlpha, 0, 0, "a00", {{1, 100}, {2, 10}}),
                             priced(wingRow(kAlpha, 1, 0, "a10", {{1, 120}}), 600),
                             wingRow(kAlpha, 1, 1, "Alpha", {{1, 300}}),
                             evolutionPoint(),
                             wingRow(kBeta, 0, 0, "b00", {{70, 5}, {2, 30}}),
                             wingRow(kBeta, 1, 1, "Beta", {}),
                             wingRow(kGamma, 0, 0, "c00", {{1, 40}}),
                         });
        rows_.push_back(wingRows_);
        setRows(t.m_TipAttribute, {caption(1, "HP"), caption(2, "ATK")});
        setRows(t.m_FormulaConstant, wingFormulas());
        setRows(t.m_Chinese, {textRow(18, "short of gold"), textRow(19, "short of diamonds"),
                              textRow(356, "no purchase left"), textRow(382, "energy full"),
                              textRow(519, "no wing yet"), textRow(582, "wing activated")});
        setAttr(fightNS::ATTR_GOLD, 5000);
        setAttr(fightNS::ATTR_DIAMOND, 100);
        setAttr(fightNS::ATTR_WING_ID, 0);
        setAttr(fightNS::ATTR_AVATAR_ID, 0);
        wings()->clear();
        serveWings({});
        heard_.listen(146);
    }
    void TearDown() override {
        wings()->clear();
        PopupServer::TearDown();
    }
    static fightNS::WingDataManage* wings() { return fightNS::GameServerData::getInstance()->getWingDataManage(); }
    void serveWings(const std::vector<Wing>& list, uint32_t result = 0) {
        HoldingsWorld w = server_.holdings().world();
        w.wings = list;
        w.wingResult = result;
        server_.holdings().setWorld(w);
    }
    // The list as the character panel opens it; the first list answer is waited for.
    WingShowUiMediator* open() {
        const size_t answers = heardLists();
        auto* s = dynamic_cast<WingShowUiMediator*>(townScreens()->getMediator(WingShowUiMediator::kTownScreen, true));
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        s->registerTarget(parent_);
        opened_ = s;
        shownBeforeAnswer_ = labelText(s->node("txtWingName"));
        waitLists(answers + 1);
        frame();
        return s;
    }
    size_t heardLists() const { return heard_.withId(146).size(); }
    void waitLists(size_t n) { ASSERT_TRUE(pump([&] { return heardLists() >= n; })) << "no wing list"; }
    std::string text(const char* name) { return labelText(opened_->node(name)); }
    bool shown(const char* name) {
        cocos2d::Node* n = opened_->node(name);
        return n != nullptr && n->isVisible();
    }
    void press(const char* selector) { PopupServer::press(opened_->getView(), selector); }
    std::string attrs() {
        std::string out;
        for (int i = 1; i <= 6; ++i) {
            const std::string name = "attrDec" + std::to_string(i), value = "attrNum" + std::to_string(i);
            const std::string n = text(name.c_str()), v = text(value.c_str());
            if (!n.empty() || !v.empty()) out += n + "=" + v + ";";
        }
        return out + "fc " + text("fight_num");
    }

    std::shared_ptr<TableRows<tagWingSet, ResMultiMapTempete>> wingRows_;
    WingShowUiMediator* opened_ = nullptr;
    std::string shownBeforeAnswer_;
};

}  // namespace wingtest
