/*
 * Holds the town screen registry to the list in TOWN_SCREEN_LIST, number by number. A counting
 * subclass stands in for the registry, so a test sees both which screen getMediator returns and
 * how often one was really constructed. Passing true builds and caches a missing screen; the
 * checks passing false rely on an earlier call having built it. Each test has a registry of its
 * own, emptied in TearDown.
 */
#include <gtest/gtest.h>

#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

#include "modules/tower/TownScreenList.h"
#include "modules/tower/TowerMediatorManager.h"

namespace {

using fightNS::TowerMediatorManager;

// A factory of its own, counting how often the registry asks it.
class CountingFactory : public TowerMediatorManager {
public:
    CMediator* createMediator(unsigned int id) override {
        ++asked;
        return TowerMediatorManager::createMediator(id);
    }
    int asked = 0;
};

struct Listed {
    unsigned id;
    const std::type_info* type;
};

// Expands the list macro into pairs of number and typeid, so a screen added to the list is covered
// without touching the loop below.
std::vector<Listed> listed() {
    std::vector<Listed> out;
#define LISTED(number, Class) out.push_back({number, &typeid(fightNS::Class)});
    TOWN_SCREEN_LIST(LISTED)
#undef LISTED
    return out;
}

// The numbers without a screen, written out by hand.
const std::set<unsigned> kNoScreen = {9, 32, 33, 34, 35, 36, 65, 66, 142, 169, 215, 216, 1000};

class TownFactory : public ::testing::Test {
protected:
    void TearDown() override { factory.releaseAll(); }
    CountingFactory factory;
};

TEST_F(TownFactory, EveryNumberFromZeroTo214WithAScreenGivesItsClass) {
    std::set<unsigned> covered;
    for (const Listed& entry : listed()) {
        CMediator* screen = factory.getMediator(entry.id, true);
        ASSERT_NE(screen, nullptr) << entry.id;
        EXPECT_EQ(typeid(*screen), *entry.type) << entry.id;
        covered.insert(entry.id);
    }
    // Listed and screenless numbers together are exactly 0 to 214, nothing above.
    for (unsigned id = 0; id <= 214; ++id) EXPECT_NE(covered.count(id), kNoScreen.count(id)) << id;
    // 0 to 214 is 215 numbers; ten entries of kNoScreen lie in that range, which leaves 205.
    EXPECT_EQ(covered.size(), 205u);
    EXPECT_EQ(*covered.rbegin(), 214u);
    // typeid on a dereferenced null pointer throws std::bad_typeid, so a screen missing from the
    // cache fails here too.
    EXPECT_EQ(typeid(*factory.getMediator(0, false)), typeid(fightNS::MainCityUIMediator));
    EXPECT_EQ(typeid(*factory.getMediator(17, false)), typeid(fightNS::DialogMediator));
    EXPECT_EQ(typeid(*factory.getMediator(12, false)), typeid(fightNS::RaidMediator));
}

TEST_F(TownFactory, NumbersWithoutAScreenGiveNullAndCacheNothing) {
    for (unsigned id : kNoScreen) {
        EXPECT_EQ(factory.getMediator(id, true), nullptr) << id;
        EXPECT_FALSE(factory.isMediatorShow(id)) << id;
    }
    EXPECT_EQ(factory.count(), 0u);
}

// The cache goes by number, not by class: one class under two numbers gives two objects.
TEST_F(TownFactory, FortyTwoAndOneSixtyAreTwoDialogs) {
    CMediator* first = factory.getMediator(42, true);
    CMediator* second = factory.getMediator(160, true);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(typeid(*first), typeid(fightNS::CommonTipsWindowMediator));
    EXPECT_EQ(typeid(*second), typeid(fightNS::CommonTipsWindowMediator));
}

TEST_F(TownFactory, AnIdAskedTwiceIsConstructedOnce) {
    CMediator* first = factory.getMediator(38, true);
    EXPECT_EQ(factory.getMediator(38, true), first);
    EXPECT_EQ(factory.asked, 1);
    factory.releaseMediator(38);
    // The rebuilt screen may land at the old address, so the count, not the pointer, proves the
    // second construction.
    EXPECT_NE(factory.getMediator(38, true), nullptr);
    EXPECT_EQ(factory.asked, 2);
}

}  // namespace
