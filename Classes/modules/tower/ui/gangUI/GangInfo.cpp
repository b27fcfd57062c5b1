/*
 * Converts the two guild messages, a list entry and the player's current guild, into GangInfo
 * records, and looks up the texts and icons that go with them. Each conversion returns a new
 * record owned by the caller, with the icon id already resolved to a frame name and the join rule
 * to an enum value. Fields that a conversion does not set keep the defaults of the struct.
 */
#include "modules/tower/ui/gangUI/GangInfo.h"

#include <algorithm>
#include <cstring>

#include "GuildCommonInfo.pb.h"
#include "GuildExtra.pb.h"
#include "GuildRules.h"
#include "inc/GameConfigData.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"

namespace fightNS {

std::string getDescByJoinCond(JoinGangCondEnum cond) {
    switch (cond) {
        case kJoinByApply: return tableText(211);
        case kJoinClosed: return tableText(212);
        default: return tableText(210);
    }
}

std::string guildIconName(uint32_t iconId) {
    // The table is keyed by int, so an id above INT32_MAX would not survive the cast; it is
    // answered like a missing row, with an empty name.
    if (iconId > INT32_MAX) return {};
    const tagGuildIconSet* row = GameConfigData::getInstance()->m_GuildIconSet.getDataById(static_cast<int>(iconId));
    return row ? fieldText(row->icon) : std::string();
}

const tagGuildIconSet* guildIconAtNumber(int number) {
    const auto& icons = GameConfigData::getInstance()->m_GuildIconSet;
    // Numbers start at 1 and mean positions, not row ids. With 20 icons, 1 gives index 0 and 20
    // gives index 19, while 0 and 21 give null. The row returned stays the table's own.
    if (number < 1 || number > icons.getCount()) return nullptr;
    return &icons.getData()[number - 1];
}

std::unique_ptr<GangInfo> GangInfo::fromList(const GuildCommonInfo& info) {
    auto g = std::make_unique<GangInfo>();
    g->GangId = info.id();
    g->GangName = info.name();
    g->PresidentName = info.president();
    g->IconId = info.iconid();
    g->IconName = guildIconName(info.iconid());
    g->GangLevel = info.level();
    g->CurNum = info.curnum();
    g->JoinCond = static_cast<JoinGangCondEnum>(guildJoinCondition(info.needapply()));
    g->LevelLimit = info.levellimit();
    g->Summary = info.desc();
    g->MaxNum = info.maxnum();
    g->FightCapacity = info.fightcapacity();
    g->ZhuizhaiNum = info.zhuizhai_num();
    g->PresidentVip = info.presidentvip();
    g->PresidentPlayerId = info.presidentplayerid();
    g->PresidentJob = info.presidentjob();
    g->PresidentAvatarId = info.presidentavataid();
    g->PresidentWing = info.presidentwing();
    // Derived from the president's player id, which only this conversion fills in; a record made
    // by fromCurrent keeps false here.
    g->IsSystemGang = isSystemGuild(info.presidentplayerid());
    return g;
}

std::unique_ptr<GangInfo> GangInfo::fromCurrent(const GuildExtra& extra, uint32_t minLevelLimit) {
    auto g = std::make_unique<GangInfo>();
    g->GangId = extra.id();
    g->GangName = extra.name();
    g->PresidentName = extra.president();
    g->IconId = extra.iconid();
    g->IconName = guildIconName(extra.iconid());
    g->GangLevel = extra.level();
    g->CurNum = extra.curnum();
    g->JoinCond = static_cast<JoinGangCondEnum>(guildJoinCondition(extra.needapply()));
    // Raises a limit below the minimum: 5 with a minimum of 10 becomes 10, while 30 stays 30.
    g->LevelLimit = std::max(extra.levellimit(), minLevelLimit);
    g->Summary = extra.desc();
    g->MaxNum = extra.maxnum();
    g->FightCapacity = extra.fightcapacity();
    g->TotalContribute = extra.guilddonate();
    g->SkillShopLevel = extra.skillshoplevel();
    g->PersonalContribute = extra.donate();
    g->SchoolLevel = extra.boxinglv();
    g->StoreLevel = extra.shoplv();
    g->TerritoryLevel = 1;  // the answer's own figure is not read
    return g;
}

}  // namespace fightNS
