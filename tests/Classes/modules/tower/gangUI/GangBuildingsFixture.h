#pragma once
// The guild buildings' fixture: the main screen's fixture with the buildings' texts (formats
// carry their conversions), five guild levels and five boxing hall levels of the test's own,
// four training halls in a prerequisite chain and their skills, and helpers that open the
// layers from their real buttons.
#include <string>
#include <vector>

#include "GangMainFixture.h"
#include "engine/ControlButton.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "modules/tower/ui/gangUI/GangSchoolDetailLayer.h"
#include "modules/tower/ui/gangUI/GangSchoolLayer.h"
#include "modules/tower/ui/gangUI/GangUpdateDetailLayer.h"
#include "modules/tower/ui/gangUI/GangUpdateLayer.h"
#include "support/TableRows.h"

namespace gangtest {

inline tagGangSkillSet skillRowOf(int id, int hall, int level, int cost, std::vector<std::pair<const char*, float>> attrs,
                                  const char* icon = "skill_icon_1.png") {
    tagGangSkillSet r = tableRow<tagGangSkillSet>(id);
    r.grade = hall;
    r.level = level;
    std::snprintf(r.name, sizeof r.name, "s%d", id);
    std::snprintf(r.icon, sizeof r.icon, "%s", icon);
    r.attrCount = static_cast<int32_t>(attrs.size());
    for (size_t k = 0; k < attrs.size() && k < 2; ++k) {
        std::snprintf(r.attrs[k].name, sizeof r.attrs[k].name, "%s", attrs[k].first);
        r.attrs[k].value = attrs[k].second;
    }
    r.upgradeCost = cost;
    return r;
}

class GangBuildings : public GangMainScreens {
protected:
    static constexpr int kHalls[4] = {11, 12, 13, 14};

    void SetUp() override {
        GangMainScreens::SetUp();
        const int plain[] = {19, 78, 89, 223, 225, 239, 240, 245, 246, 252, 258, 281, 665, 673, 725};
        std::vector<tagChinese> rows;
        for (int id : plain) rows.push_back(textRow(id, ("t" + std::to_string(id)).c_str()));
        rows.push_back(textRow(663, "t663 %s %d"));
        rows.push_back(textRow(664, "t664 %d"));
        rows.push_back(textRow(674, "t674 %s %d"));
        rows.push_back(textRow(675, "t675 %d"));
        rows.push_back(textRow(409, "t409 %d"));
        setRows(tables().m_Chinese, rows);
        std::vector<tagGangLevelSet> levels;
        for (int l = 1; l <= 5; ++l) {
            tagGangLevelSet r = tableRow<tagGangLevelSet>(l);
            r.upgradeNeed = 1000 * l;
            r.expTotal = 10 * l;
            std::snprintf(r.desc, sizeof r.desc, "<FONT SIZE=\"18\">guild %d</FONT>", l);
            levels.push_back(r);
        }
        setRows(tables().m_GangLevelSet, levels);
        std::vector<tagGangSchoolLevelSet> hallLevels;
        for (int l = 1; l <= 5; ++l) {
            tagGangSchoolLevelSet r = tableRow<tagGangSchoolLevelSet>(l);
            r.upgradeNeed = 100 * l;
            r.guildLevelNeed = l + 1;
            std::snprintf(r.desc, sizeof r.desc, "<FONT SIZE=\"18\">hall %d</FONT>", l);
            hallLevels.push_back(r);
        }
        setRows(tables().m_GangSchoolLevelSet, hallLevels);
        setHalls({hall(11, 0, 0, 5, 30), hall(12, 11, 5, 2, 30), hall(13, 12, 5, 3, 30), hall(14, 13, 5, 4, 30)});
        setSkills({});
        hub()->reloadConfig();
        for (int id : {323, 700, 702, 704, 706}) heard_.listen(id);
    }
    size_t heardOf(int id) const { return heard_.withId(id).size(); }
    // Until the client has acted on one more answer of the id than `before`.
    void answered(int id, size_t before) {
        ASSERT_TRUE(pump([&] { return heard_.withId(id).size() > before; })) << "answer " << id << " not in";
        frames(2);
    }
    static tagGangSchoolSet hall(int id, int pre, int preLevel, int building, int limit) {
        tagGangSchoolSet r = tableRow<tagGangSchoolSet>(id);
        std::snprintf(r.name, sizeof r.name, "h%d", id);
        r.preSchool = pre;
        r.preLevel = preLevel;
        r.hallLevel = building;
        std::snprintf(r.icon, sizeof r.icon, "hall_icon_1.png");
        r.expLimit = limit;
        return r;
    }
    void setHalls(std::vector<tagGangSchoolSet> rows) { setRows(tables().m_GangSchoolSet, std::move(rows)); }
    void setSkills(std::vector<tagGangSkillSet> rows) {
        rows_.push_back(std::make_shared<TableRows<tagGangSkillSet, ResMultiMapTempete>>(tables().m_GangSkillSet, rows));
        hub()->reloadConfig();
    }
    // Guild 40 of `level` with the player as office `office`, its buildings' levels, funds and
    // the player's contribution, the main screen open.
    void openGuild(uint32_t level, uint32_t hallLevel, uint32_t funds, uint32_t contribution, uint32_t office = 1) {
        inGuild({member(kOwnId, office)}, level);
        world_.boxingLevel = hallLevel;
        world_.shopLevel = 2;
        world_.guildDonate = funds;
        world_.contribution = contribution;
        serve();
        openMain();
    }
    // The overview as the control panel's upgrade button opens it.
    fightNS::GangUpdateLayer* openOverview() {
        openPanel();
        press(panel()->getView(), "onUpClick");
        frames(20);
        return childOfKind<fightNS::GangUpdateLayer>(main()->getMiddle());
    }
    // The boxing hall as its building on the main screen opens it, once its halls are in.
    fightNS::GangSchoolLayer* openHall() {
        const size_t before = heardOf(700);
        tapNode(main()->building(fightNS::kGangBoxingHall));
        fightNS::GangSchoolLayer* layer = childOfKind<fightNS::GangSchoolLayer>(parent_);
        EXPECT_NE(layer, nullptr) << "no boxing hall";
        if (layer == nullptr) return nullptr;
        answered(700, before);
        frames(20);  // the open effect ends
        return layer;
    }
    static std::string textOf(fightNS::GangPopupLayer* layer, const char* name) {
        return layer ? labelText(layer->named(name)) : "<no layer>";
    }
    static cocos2d::extension::ControlButton* buttonOf(fightNS::GangPopupLayer* layer, const char* name) {
        return layer ? dynamic_cast<cocos2d::extension::ControlButton*>(layer->named(name)) : nullptr;
    }
    static cocos2d::SpriteFrame* frameNamed(const char* name) {
        return cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }
};

}  // namespace gangtest
