// The city's answer to a pet change (381): the following pet's entity goes and the pet the
// player has now follows, made from its pet row's model.
#include <gtest/gtest.h>

#include <memory>

#include "AttrIdDefine.h"
#include "Classes/modules/tower/CityFixture.h"
#include "EntityManager.h"
#include "comm/TMessage.h"
#include "modules/tower/ui/mainCityUI/MainCityNotices.h"
#include "support/TableRows.h"

namespace {

// Enters the town with a pet entity already following the player, and a pet table whose single row
// is id 5.
class CityPetChange : public CityTest {
protected:
    static constexpr uint64_t kOldPet = 777;

    void SetUp() override {
        CityTest::SetUp();
        if (HasFatalFailure()) return;
        enterTown();
        // Made after enterTown(), so the listener under test meets a finished town when 381
        // arrives.
        notices_ = std::make_unique<fightNS::MainCityNotices>(nullptr, layer_, nullptr);
        fightNS::Entity* pet = manager_->CreateMonster(0, "role/npc1.mobile", 1, kOldPet, true, nullptr);
        ASSERT_NE(pet, nullptr);
        fightNS::IMapInterFace::entityHolder->addChild(pet->getHolder());
        // The player knows the following pet by entity id alone; this makes the hand-made entity
        // count as that pet.
        player()->m_petEntityId = kOldPet;
        tagPetSet row = tableRow<tagPetSet>(5);
        // Leads from pet 5 to avatar 2, the npc1 model the base fixture wrote.
        row.monsterId = kNpcAvatar;
        pets_ = std::make_unique<TableRows<tagPetSet>>(fightNS::GameConfigData::getInstance()->m_PetSet,
                                                       std::vector<tagPetSet>{row});
    }
    void TearDown() override {
        // The listener goes before the rows it may look up, and both before the base takes the
        // town down.
        notices_.reset();
        pets_.reset();
        player()->setAttr(fightNS::ATTR_PET, 0);
        player()->m_petEntityId = 0;
        CityTest::TearDown();
    }
    std::unique_ptr<fightNS::MainCityNotices> notices_;
    std::unique_ptr<TableRows<tagPetSet>> pets_;
};

struct PetCase {
    const char* name;
    int pet;        // the player's pet now
    bool follows;   // a new pet entity stands
};

class CityPetChanges : public CityPetChange, public ::testing::WithParamInterface<PetCase> {};

// The old pet has to vanish in each case, even when no new one can be made.
TEST_P(CityPetChanges, TheOldPetGoesAndTheCurrentOneFollows) {
    const PetCase& c = GetParam();
    player()->setAttr(fightNS::ATTR_PET, c.pet);
    TMessage::getInstance()->sendMsg(381);
    EXPECT_EQ(manager_->getEntityById(kOldPet), nullptr);
    // Zero stands for no pet following. Pet 5 finds its row and gets a fresh id, while 0 and 6
    // find none and leave the id at zero.
    const uint64_t now = player()->m_petEntityId;
    EXPECT_EQ(now != 0, c.follows);
    if (c.follows) {
        // A new id shows that the entity was replaced and not merely kept.
        EXPECT_NE(now, kOldPet);
        EXPECT_NE(manager_->getEntityById(now), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Pets, CityPetChanges,
                         ::testing::Values(PetCase{"petWithItsRow", 5, true}, PetCase{"noPet", 0, false},
                                           PetCase{"petWithoutARow", 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
