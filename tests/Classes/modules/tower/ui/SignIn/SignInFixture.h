#pragma once
// The sign-in screens' fixture: the item popups' one with the sample texts, items and help
// rows, answers 211 and 213 counted as they come, and the calendar (town screen 50) opened as
// the pop-out menu opens it.
#include <string>
#include <vector>

#include "Classes/modules/tower/ui/ChallengeBoss/BossScreenFixture.h"
#include "DailyRewardWorld.h"
#include "comm/TMessage.h"
#include "engine/Scale9Sprite.h"
#include "modules/tower/ui/SignIn/SignInMVC.h"
#include "modules/tower/ui/SignIn/SignInRewardMVC.h"

class SignInTest : public PopupServer {
protected:
    static constexpr int kShow = 336;

    void SetUp() override {
        PopupServer::SetUp();
        if (HasFatalFailure()) return;
        heard_.listen(211);
        heard_.listen(213);
        setAttr(fightNS::ATTR_VIP_LEVEL, 0);
        setAttr(fightNS::ATTR_TMP_VIP_LEVEL, 0);
    }

    // A month of `days` rewards: item 70010 with count d on day d, no VIP level.
    static DailyRewardWorld month(uint32_t days, uint32_t signedDays, bool open) {
        DailyRewardWorld w;
        w.sign = signedDays;
        w.signreceive = open ? 1 : 0;
        w.itemid.assign(days, 70010);
        w.itemnum.clear();
        for (uint32_t d = 1; d <= days; ++d) w.itemnum.push_back(d);
        w.viplist.assign(days, 0);
        return w;
    }

    static fightNS::SignInMediator* calendar(bool create = false) {
        return dynamic_cast<fightNS::SignInMediator*>(townScreens()->getMediator(fightNS::SignInMediator::kScreen, create));
    }
    static fightNS::SignInRewardMediator* window() {
        return dynamic_cast<fightNS::SignInRewardMediator*>(
            townScreens()->getMediator(fightNS::SignInRewardMediator::kScreen, false));
    }
    fightNS::SignInController* controller() const { return calendar()->controller(); }

    // Serves `w`, opens the calendar with message 336 and waits for its filled answer.
    fightNS::SignInMediator* open(const DailyRewardWorld& w) {
        server_.dailyRewards().setWorld(w);
        fightNS::SignInMediator* s = calendar(true);
        if (s == nullptr) return nullptr;
        s->registerTarget(parent_);
        const size_t before = heard_.withId(211).size();
        TMessage::getInstance()->sendMsg(kShow);
        waitHeard(211, before + 1);
        return s;
    }
    // Serves `w` and asks for the state again, as the login-day screen's 210 does.
    void refresh(const DailyRewardWorld& w) {
        server_.dailyRewards().setWorld(w);
        const size_t before = heard_.withId(211).size();
        CommonRequest ask;
        tool_->send(210, ask);
        waitHeard(211, before + 1);
    }

    cocos2d::Node* day(const char* format, int d) const { return calendar()->dayNode(format, d); }
    cocos2d::ui::Scale9Sprite* frameOf(int d) const {
        return dynamic_cast<cocos2d::ui::Scale9Sprite*>(day("frame%02d", d));
    }
    static cocos2d::Vec2 worldOf(cocos2d::Node* n) {
        return n->getParent() != nullptr ? n->getParent()->convertToWorldSpace(n->getPosition()) : n->getPosition();
    }
    void tapAt(cocos2d::Vec2 p) { tap(p.x, p.y); }
    // A tap on day d's slot.
    void tapDay(int d) { tapAt(worldOf(frameOf(d))); }
    static bool shown(cocos2d::Node* n) { return n != nullptr && n->isVisible(); }
    static std::string frameName(cocos2d::ui::Scale9Sprite* frame) {
        cocos2d::SpriteFrame* mine = frame != nullptr ? frame->getSpriteFrame() : nullptr;
        for (const char* name : {"YellowFrame10.png", "WhiteFrame2.png"})
            if (mine != nullptr && mine == cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return name;
        return "<other>";
    }

    TzGuard zone_{"UTC"};
    fightNS::GameConfigData* store_ = fightNS::GameConfigData::getInstance();
    SampleTable<tagChinese> texts_{store_->m_Chinese, "Chinese"};
    SampleTable<tagItemAttrSet> items_{store_->m_ItemAttrSet, "ItemAttrSet"};
    SampleTable<tagHelpDescSet> help_{store_->m_HelpDescSet, "HelpDescSet"};
};
