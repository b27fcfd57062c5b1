// Between any two tests of this program: the touch blocker and the city's animation queue are
// process-wide, and a test that ends while an effect that raised the blocker still plays (a
// henchman reveal, a level-up in the queue) leaves both behind. The next test would then find
// its touches blocked by a layer of a scene long gone, and its own blocker never attached.
#include <gtest/gtest.h>

#include "modules/common/EnableTouch.h"
#include "modules/tower/MainCityAniManager.h"

namespace {

class InterfaceKitReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        fightNS::MainCityAniManager::getInstance()->clearAllMainCityAni();
        fightNS::EnableTouch::getInstance()->Enable();
    }
};

const bool g_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new InterfaceKitReset);
    return true;
}();

}  // namespace
