#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

// A dialog of the workshop, shown over its centre node with its layout's own contents: hidden,
// not released, by its close area.
class GangWorkshopDialogMediator : public LayoutMediator {
public:
    GangWorkshopDialogMediator();
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    // Touches and the open or close effect, only when the view's visibility changes.
    void setVisible(bool visible);

    cocos2d::Node* getCloseButton() const { return m_close; }

protected:
    void load(const char* file);

    cocos2d::Node* m_close = nullptr;
};

// Binds the close area and the layout's "onUpgradeClick".
class GangWorkshopDialogControllor : public CControler {
public:
    void inited() override;
    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    virtual void onUpdateClicked(TEvent* event) = 0;

protected:
    GangWorkshopDialogMediator* screen() const { return static_cast<GangWorkshopDialogMediator*>(m_mediator); }

private:
    GangCloseArea m_closeArea;
    ViewEvents<GangWorkshopDialogControllor> m_events;
};

// A model hearing only its screen's enter message.
class GangWorkshopDialogModel : public CModle {
public:
    explicit GangWorkshopDialogModel(int enterMessage);
    ~GangWorkshopDialogModel() override;

private:
    void onEnter(TEvent*) {}
    int m_enter;
    TEventHandle<GangWorkshopDialogModel> m_handle{this, &GangWorkshopDialogModel::onEnter};
};

// Town screen 112, the workshop's upgrade: its button only asks (text 242) with a confirmation
// whose two buttons close it again; nothing is sent.
class GangWorkshopUpgradeMediator : public GangWorkshopDialogMediator {
public:
    static constexpr unsigned kScreen = 112;
    void inited() override { load("ui/Guild/BuildingUpgrade.ccbi"); }
    void initContorler() override;
};

class GangWorkshopUpgradeControllor : public GangWorkshopDialogControllor {
public:
    void initModle() override;
    void onUpdateClicked(TEvent*) override { showConsDialog(); }
    void showConsDialog();

private:
    void onConsRecruitSure(TEvent*) { m_confirm.close(); }
    void onConsRecruitCancel(TEvent*) { m_confirm.close(); }
    GangConfirm m_confirm;
    TEventHandle<GangWorkshopUpgradeControllor> m_sure{this, &GangWorkshopUpgradeControllor::onConsRecruitSure};
    TEventHandle<GangWorkshopUpgradeControllor> m_cancel{this, &GangWorkshopUpgradeControllor::onConsRecruitCancel};
};

// Town screen 114, a guild skill's upgrade with its layout's contents; its button sends nothing.
class GangSkillUpgradeMediator : public GangWorkshopDialogMediator {
public:
    static constexpr unsigned kScreen = 114;
    void inited() override { load("ui/Guild/GuildSkillUpgrade.ccbi"); }
    void initContorler() override;
};

class GangSkillUpgradeControllor : public GangWorkshopDialogControllor {
public:
    void initModle() override;
    void onUpdateClicked(TEvent*) override {}
};

}  // namespace fightNS
