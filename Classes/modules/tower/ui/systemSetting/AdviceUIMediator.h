#pragma once
#include <cstdint>
#include <string>

#include "engine/EditBoxDelegate.h"
#include "inc/LayoutMediator.h"

class GUILayer;
namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d

namespace fightNS {

// Town screen 162, the feedback form: one line typed for the operator, sent to its feedback
// service over HTTP, five a local calendar day. The day's count and the time of its last use
// live in the user defaults; the count restarts on another calendar date. The request runs
// beside the frames for at most its time limit (kTimeoutSeconds); presses meanwhile do nothing.
class AdviceUIMediator : public LayoutMediator, public cocos2d::ui::EditBoxDelegate {
public:
    static constexpr unsigned int kTownScreen = 162;
    static constexpr int kDailySends = 5;
    static constexpr size_t kMaxCharacters = 150;
    static constexpr int kEditMaxLength = 900;
    static constexpr long kTimeoutSeconds = 10;
    static constexpr size_t kReplyBuffer = 1024;
    // Past this the reply is refused outright; below it, cut to the buffer.
    static constexpr size_t kReplyLimit = 64 * 1024;
    static constexpr const char* kTimeKey = "LAST_ADVICE_TIME";
    static constexpr const char* kCountKey = "LAST_ADVICE_COUTS";

    AdviceUIMediator();
    ~AdviceUIMediator() override;
    void inited() override;
    void initContorler() override;
    // Hiding plays sound 7.
    void setvisible(bool visible);

    void ReadXml();
    void writeXml(uint64_t time, int count);
    // The checks and the request (the send button); its reply is handled in a later frame.
    void sendAdvice();
    // The request's time limit (tests shorten it); kTimeoutSeconds until set.
    static void setTransferTimeout(long seconds) { s_timeoutSeconds = seconds; }

    void editBoxEditingDidBegin(cocos2d::ui::EditBox* editBox) override;
    void editBoxEditingDidEnd(cocos2d::ui::EditBox* editBox) override;
    void editBoxReturn(cocos2d::ui::EditBox* editBox) override;

    cocos2d::ui::EditBox* getEditBox() const { return m_editBox; }
    int getAdviceCount() const { return adviceCount; }
    uint64_t getLastAdviceTime() const { return lastAdviceTime; }
    const std::string& getAdviceText() const { return adviceText; }

private:
    void showSendsLeft();
    // The reply's "code" 0: one more sent today and the text is gone.
    void onReply(const char* reply);

    cocos2d::Node* m_edite = nullptr;
    cocos2d::ui::EditBox* m_editBox = nullptr;
    cocos2d::Label* m_dec = nullptr;
    cocos2d::Label* m_label4 = nullptr;
    uint64_t lastAdviceTime = 0;
    int adviceCount = 0;
    std::string adviceText;
    unsigned m_sending = 0;  // the request under way
    static inline long s_timeoutSeconds = kTimeoutSeconds;
};

// The feedback reply as it is collected: a text that starts with one space, the body from its
// second byte, at most kReplyBuffer - 2 bytes of it, always followed by a zero.
struct AdviceReply {
    char text[AdviceUIMediator::kReplyBuffer] = {' ', '\0'};
    size_t length = 1;
};

// The reply writer of the feedback request (`userData` is an AdviceReply): what does not fit is
// dropped, every byte is reported taken.
unsigned long getAdviceCallBack(void* data, unsigned long size, unsigned long count, void* userData);

}  // namespace fightNS
