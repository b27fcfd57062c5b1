#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
namespace extension {
class ControlButton;
}
}  // namespace cocos2d

namespace fightNS {

struct GangMemberInfo;

// Town screen 104, another member of the player's guild over the main screen's "middle": who it
// is, and what the player's office lets them do to them (whisper, befriend, change the office,
// expel) plus the player view. Its four buttons have two states, kept as the tag of "up": the
// normal one (1) and the president's office choices (16).
class GangMemberInfoMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 104;
    static constexpr int kNormalState = 1, kOfficeState = 16;

    GangMemberInfoMediator();
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    // Touches and the open or close effect.
    void setVisible(bool visible);
    // Green stays green; any other colour reads as the layout's.
    void setOnlineTimeDesc(const std::string& text, cocos2d::Color3B colour);
    int getState() const;
    void changeState();
    // Fills the popup from the member and the player's own office (1505).
    void fill(const GangMemberInfo& member);

    cocos2d::extension::ControlButton* button(int i) const { return i >= 0 && i < 4 ? m_buttons[i] : nullptr; }
    cocos2d::Node* getFrame() const { return m_frame; }
    cocos2d::Node* getMagnifier() const { return m_magnifier; }

private:
    cocos2d::Label* m_name = nullptr;
    cocos2d::Label* m_level = nullptr;
    cocos2d::Label* m_identity = nullptr;
    cocos2d::Label* m_online = nullptr;
    cocos2d::Node* m_head = nullptr;
    cocos2d::Node* m_frame = nullptr;
    cocos2d::Node* m_magnifier = nullptr;
    cocos2d::extension::ControlButton* m_buttons[4] = {};  // chat, addfriend, up, ban
    cocos2d::Label* m_captions[4] = {};
    std::string m_normalCaptions[4];
    std::string m_officeCaptions[4];
    cocos2d::Color3B m_onlineColor;
};

// The popup's input: the buttons by state, the magnifier and an outside tap.
class GangMemberInfoControllor : public GangPopupControllor<GangMemberInfoControllor, GangMemberInfoMediator> {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onWhisperClick(TEvent* event);
    void onAddClick(TEvent* event);
    void onPromoteClick(TEvent* event);
    void onQuitClick(TEvent* event);

private:
    void onBanCertain(TEvent* event);

    TEventHandle<GangMemberInfoControllor> m_banCertain{this, &GangMemberInfoControllor::onBanCertain};
};

// The shown member (copied, the hub's record goes with the next answer) and the offices of the
// office-choice buttons; the hub's answers: 1517 expelled, 1523 office changed, 1524 refused.
class GangMemberInfoModel : public CModle {
public:
    GangMemberInfoModel();
    ~GangMemberInfoModel() override;

    uint64_t playerId = 0;
    std::string playerName;
    std::array<uint32_t, 3> offices{};

private:
    GangMemberInfoMediator* screen() const { return static_cast<GangMemberInfoMediator*>(m_mediator); }
    void onFill(TEvent* event);
    void onExpelled(TEvent* event);
    void onOfficeChanged(TEvent* event);
    void onOfficeRefused(TEvent* event);

    TEventHandle<GangMemberInfoModel> m_fill{this, &GangMemberInfoModel::onFill};
    TEventHandle<GangMemberInfoModel> m_expelled{this, &GangMemberInfoModel::onExpelled};
    TEventHandle<GangMemberInfoModel> m_changed{this, &GangMemberInfoModel::onOfficeChanged};
    TEventHandle<GangMemberInfoModel> m_refused{this, &GangMemberInfoModel::onOfficeRefused};
};

// What the player's own office lets them do to a member of `memberOffice`.
struct GangMemberRights {
    bool promote = false;
    bool expel = false;
};
GangMemberRights memberRights(uint32_t myOffice, uint32_t memberOffice);

}  // namespace fightNS
