#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "AizhuanzhuanConfig.pb.h"
#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// The reply of the prize-pool service, shared by every tab: zeroed before each request and
// read as text afterwards, so it holds at most kReplyLimit bytes. `len` counts what came.
constexpr size_t kReplyLimit = 1023;
extern char buff[kReplyLimit + 1];
extern size_t len;
// The node pressed last on a wheel tab (null when none) and its scale before the press.
extern cocos2d::Node* s_touchedNode;
extern float s_originScale;

// libcurl's write function for the prize-pool requests: appends the chunk to `buff` at `len`.
// A chunk that would take the reply past kReplyLimit bytes is refused with a log line and
// ends the transfer (0 taken).
size_t fileWriteFunc(void* src, size_t size, size_t count, void* user);

// The prize-pool wheel tab of the activity window: the dates, pool percentages and prizes of
// the configuration the operator's web service sends (Base64 inside JSON), the player's happy
// value and the prize pool. Both requests block the main thread once, in init; nothing
// refreshes the tab later. Its draw buttons open the carnival's draw prompt, one draw out at a
// time, its record button the records panel; its prizes open their item tips. Main thread.
class ZhuanzhuanLayer : public cocos2d::Node {
public:
    static constexpr int kIcons = 3, kBoxes = 5, kRewardIcons = 5;
    static constexpr long kConnectSeconds = 5, kTransferSeconds = 10;
    static constexpr int kCountTag = 100;

    static ZhuanzhuanLayer* create(bool isDtd);
    ~ZhuanzhuanLayer() override;
    bool init(bool isDtd);
    void update(float dt) override;

    // One blocking GET of `url` into `buff`: 0 when it went through, -1 when libcurl gave no
    // handle, else libcurl's code (a refused oversize reply included).
    static int send_cgi_req(const char* url);

    // The readers of the two replies, kept apart from the transfer. A configuration reply
    // that is no JSON logs the parser's error; one of another shape is passed over silently;
    // both leave `out` as it was and give false. A "config_str" that is no valid Base64
    // decodes to nothing and gives an empty configuration.
    static bool readConfigReply(const char* reply, AizhuanzhuanConfig& out);
    // Base64 text to the configuration; what parses is kept. A decoded text over kReplyLimit
    // bytes is refused with a log line (false, `out` untouched).
    static bool decodeConfig(const std::string& base64, AizhuanzhuanConfig& out);
    static bool readPoolReply(const char* reply, uint64_t& pool);

    void onOneClick(TEvent* event);
    void onTenClick(TEvent* event);
    void onDajiangClick(TEvent* event);
    void onQuesClick(TEvent* event);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    // The draw's answer only gives the draw buttons back: the tab shows nothing of it.
    void onDrawAnswer(TEvent* event);

    cocos2d::Node* node(const std::string& name) const;
    bool isDTD() const { return m_isDtd; }
    uint64_t prizePool() const { return m_prizePool; }
    const AizhuanzhuanConfig& wheelConfig() const { return m_wheelConfig; }
    const std::vector<cocos2d::Sprite*>& rewardIcons() const { return m_rewardIcons; }

private:
    ZhuanzhuanLayer() = default;
    void fetchConfig();
    void fetchPrizePool();
    void showConfig();
    void showRewardIcons();
    // The pressable node under the touch: diamond icons first, then prizes, then boxes.
    cocos2d::Node* pressedAt(cocos2d::Touch* touch) const;
    bool isRewardIcon(const cocos2d::Node* n) const;
    void openDrawPrompt(int type);
    void showTips(cocos2d::Node* icon);

    HeldRef<GUILayer> m_view;
    std::vector<cocos2d::Sprite*> m_diamondIcons;
    std::vector<cocos2d::Node*> m_percentLabels;
    std::vector<cocos2d::Node*> m_boxes;
    std::vector<cocos2d::Sprite*> m_rewardIcons;
    bool m_isDtd = false;
    uint64_t m_prizePool = 0;
    AizhuanzhuanConfig m_wheelConfig;
    RequestLock m_drawOut;
    TEventHandle<ZhuanzhuanLayer> m_drawHandle{this, &ZhuanzhuanLayer::onDrawAnswer};
    TEventHandle<ZhuanzhuanLayer> m_oneHandle{this, &ZhuanzhuanLayer::onOneClick};
    TEventHandle<ZhuanzhuanLayer> m_tenHandle{this, &ZhuanzhuanLayer::onTenClick};
    TEventHandle<ZhuanzhuanLayer> m_recordHandle{this, &ZhuanzhuanLayer::onDajiangClick};
    TEventHandle<ZhuanzhuanLayer> m_quesHandle{this, &ZhuanzhuanLayer::onQuesClick};
    TEventHandle<ZhuanzhuanLayer> m_touchBeginHandle{this, &ZhuanzhuanLayer::onTouchBegin};
    TEventHandle<ZhuanzhuanLayer> m_touchEndHandle{this, &ZhuanzhuanLayer::onTouchEnd};
};

}  // namespace fightNS
