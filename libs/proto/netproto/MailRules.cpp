/*
 * Fills in template mail texts and answers the mail screens' questions about order, unread mails
 * and attachments. mailsNewestFirst returns pointers into the answer, which must outlive the list
 * unchanged.
 */
#include "MailRules.h"

#include <algorithm>

#include "MailListAnswer.pb.h"
#include "ParallelColumns.h"

std::string fillMailTemplate(const std::string& format,
                             const google::protobuf::RepeatedPtrField<std::string>& argv) {
    if (argv.empty()) return format;
    const int usable = std::min(argv.size(), kMailTemplateMaxArguments);
    std::string out;
    out.reserve(format.size());
    int next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '%' && i + 1 < format.size()) {
            char mark = format[i + 1];
            // Inserted arguments are not scanned again, so a mark inside one stays as text. With
            // the single argument "Ann", "%s met %s" becomes "Ann met %s".
            if (mark == 's' && next < usable) {
                out += argv.Get(next++);
                ++i;
                continue;
            }
            // Skipping both characters keeps the second percent sign from starting a new mark:
            // "%%s" gives "%s" and uses no argument.
            if (mark == '%') {
                out += '%';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::vector<const MailEntry*> mailsNewestFirst(const MailListAnswer& answer) {
    std::vector<const MailEntry*> mails;
    for (const MailEntry& m : answer.mailentry()) mails.push_back(&m);
    std::stable_sort(mails.begin(), mails.end(),
                     [](const MailEntry* a, const MailEntry* b) { return a->sendtime() > b->sendtime(); });
    return mails;
}

bool hasUnreadMail(const MailListAnswer& answer) {
    for (const MailEntry& m : answer.mailentry())
        if (m.readed() == 0) return true;
    return false;
}

bool mailHoldsAttachments(const MailEntry& mail) { return mail.attachreceived() == 2; }

std::vector<std::pair<uint32_t, uint32_t>> mailAttachments(const MailData& mail) {
    return idsWithCounts(mail.attachitemid(), mail.attachitemnum());
}
