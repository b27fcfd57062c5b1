#include "modules/tower/ui/ChallengeBoss/BossInfo.h"

#include "BossRaidInfoAnswer.pb.h"

namespace fightNS {
namespace {

template <class List>
uint64_t cell(const List& list, int i) {
    return i < list.size() ? static_cast<uint64_t>(list.Get(i)) : 0;
}

}  // namespace

std::vector<boss_info> bossInfosOf(const BossRaidInfoAnswer& a) {
    std::vector<boss_info> list;
    list.reserve(static_cast<size_t>(a.id_size()));
    for (int i = 0; i < a.id_size(); ++i) {
        boss_info b;
        b.id = static_cast<int32_t>(a.id(i));
        b.state = static_cast<int32_t>(cell(a.state(), i));
        b.timestamp = static_cast<int32_t>(cell(a.timestamp(), i));
        b.bosscallallnum = static_cast<int32_t>(cell(a.bosscallallnum(), i));
        b.playercallnum = static_cast<int32_t>(cell(a.playercallnum(), i));
        b.playerjoinnum = static_cast<int32_t>(cell(a.playerjoinnum(), i));
        b.itemid1 = static_cast<int32_t>(cell(a.itemid1(), i));
        b.itemnum1 = static_cast<int32_t>(cell(a.itemnum1(), i));
        b.itemid2 = static_cast<int32_t>(cell(a.itemid2(), i));
        b.itemnum2 = static_cast<int32_t>(cell(a.itemnum2(), i));
        b.summonplayerid = cell(a.summonplayerid(), i);
        list.push_back(b);
    }
    return list;
}

}  // namespace fightNS
