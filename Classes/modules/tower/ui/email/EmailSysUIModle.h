#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "inc/CModle.h"
#include "modules/tower/ui/social/EmailData.h"

class MailListAnswer;

namespace fightNS {

// A mail comes first when it was sent later (the newest on top).
bool MailDataCompare(const EmailData& a, const EmailData& b);

// A template mail's text is kept to this many bytes, cut before a character, never inside one.
constexpr size_t kMailTextLimit = 4095;

// The mail box's list: the reward mails of the web service and the game server's mails of the
// last list answer (106), newest first. Each answer rebuilds it whole; a failed one leaves it.
// A template mail (kind 1) is worded from its send-mail row and its arguments, never as a
// printf format; without its row it is left out.
class EmailSysUIModle : public CModle {
public:
    // False (logged, list untouched) for a non-zero result.
    bool onUpdateEmailList(const MailListAnswer& answer);

    std::vector<EmailData>& getMailList() { return m_mails; }
    const std::vector<EmailData>& getMailList() const { return m_mails; }

private:
    std::vector<EmailData> m_mails;
};

// `text` cut to at most `limit` bytes at a character's start.
std::string cutAtCharacter(const std::string& text, size_t limit);

}  // namespace fightNS
