#pragma once
#include <functional>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "modules/tower/ui/gangUI/GangPopupLayer.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

struct tagGuildDonateSet;
namespace cocos2d {
class Label;
}  // namespace cocos2d

namespace fightNS {

// One donation kind's row of the donation layer, its nodes looked up as "t%d" .. "tuijian%d".
class DonateNode {
public:
    DonateNode(GUILayer* view, int index);
    void setData(const tagGuildDonateSet* row);
    // "remaining/limit"; nothing before a kind is bound.
    void setTimes(int remaining);
    const tagGuildDonateSet* getBinData() const { return m_row; }
    int getTimes() const { return m_times; }

private:
    cocos2d::Label* m_times_ = nullptr;
    cocos2d::Label* m_guild = nullptr;
    cocos2d::Label* m_personal = nullptr;
    cocos2d::Label* m_cost = nullptr;
    cocos2d::Node* m_icon = nullptr;
    cocos2d::Node* m_button = nullptr;
    cocos2d::Node* m_recommended = nullptr;
    int m_times = 0;
    const tagGuildDonateSet* m_row = nullptr;
};

// The donation panel the guild main screen opens: up to three kinds with their costs, gains and
// chances left, the contribution against its cap, and the purse.
class GangDonateLayer : public GangPopupLayer {
public:
    static GangDonateLayer* create() { return createGangPopup<GangDonateLayer>(); }
    ~GangDonateLayer() override;
    bool init() override;
    void onEnter() override;

    void donate(int id);
    bool checkRequiredCond(int id) const;
    bool checkDonationFull() const;
    void showFullWarning();
    void onDonationFullOK() { donate(m_selected); }
    void setPersonalDonate(int value);
    const std::vector<DonateNode>& getRows() const { return m_rows; }
    int getSelected() const { return m_selected; }

private:
    void initDonateNodes();
    void showPurse();
    static cocos2d::Node* mainTarget();
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onDonateHandler(TEvent* event);
    void onGoldClicked(TEvent*);
    void onDiamondClicked(TEvent*);
    void onDonateChanceAnswer(TEvent*);
    void onMyselfAttr(TEvent*) { showPurse(); }

    std::vector<DonateNode> m_rows;
    GangCloseArea m_closeArea;
    int m_selected = 0;
    ViewEvents<GangDonateLayer> m_events;
    TEventHandle<GangDonateLayer> m_chances{this, &GangDonateLayer::onDonateChanceAnswer};
    TEventHandle<GangDonateLayer> m_attrs{this, &GangDonateLayer::onMyselfAttr};
};

// Asks to confirm a donation's cost, on the running scene; its tick stops further asking
// ("showDonateDialog", kept on the device).
class GangDonateConfirmLayer : public GangPopupLayer {
public:
    static constexpr const char* kAskKey = "showDonateDialog";
    static GangDonateConfirmLayer* create() { return createGangPopup<GangDonateConfirmLayer>(); }
    bool init() override;
    // No open effect of its own.
    void onEnter() override { cocos2d::Node::onEnter(); }
    void setContent(const std::string& text);
    void setType(int type, int value);
    static bool getConfig(int type);
    void saveConfig(int type) const;
    void onCertainClicked(TEvent* = nullptr);
    void onCancelClicked(TEvent* = nullptr) { onCloseClicked(); }
    void onCloseClicked();
    bool getStoredValue() const { return m_ask; }

private:
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);

    bool m_ask = true;
    bool m_onClose = false, m_onCheck = false;
    int m_type = 0, m_value = 0;
    ViewEvents<GangDonateConfirmLayer> m_events;
};

// Warns that the contribution is at its cap before a donation; its tick switches the warning
// off until the game restarts.
class GangDonateFullDialog : public GangPopupLayer {
public:
    static GangDonateFullDialog* create() { return createGangPopup<GangDonateFullDialog>(); }
    bool init() override;
    void onEnter() override;
    void setCertainCallback(std::function<void()> callback) {
        if (callback) m_certain = std::move(callback);
    }
    void onCertainClicked(TEvent* = nullptr);
    void onCancelClicked(TEvent* = nullptr) { closeLayer(); }
    void onHookClicked();

private:
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);

    std::function<void()> m_certain;
    bool m_onClose = false, m_outside = false, m_onCheck = false;
    ViewEvents<GangDonateFullDialog> m_events;
};

}  // namespace fightNS
