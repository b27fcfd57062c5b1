#pragma once
#include "inc/CMediator.h"

namespace cocos2d {
class Layer;
}

namespace fightNS {

// The account login screen. Its view and the account service's login come with the login
// screens; here it holds an empty layer on its target so that the scene shows where it is.
class SDKLoginMediator : public CMediator {
public:
    ~SDKLoginMediator() override;
    void inited() override;
    bool isVisiable() override;

private:
    cocos2d::Layer* m_layer = nullptr;
};

}  // namespace fightNS
