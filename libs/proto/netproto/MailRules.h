#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/repeated_field.h>

class MailData;
class MailEntry;
class MailListAnswer;

// A template mail's text from its template row and the mail's arguments. Each "%s" takes the
// next argument, at most five of them; a "%s" with no argument left stays as written, "%%" is
// one percent sign, and any other mark is kept. Without arguments the row's text is shown
// unchanged, marks included. Nothing is ever read beyond the arguments given.
std::string fillMailTemplate(const std::string& format,
                             const google::protobuf::RepeatedPtrField<std::string>& argv);

constexpr int kMailTemplateMaxArguments = 5;

// The mails of a list answer, newest first by send time (ties keep their order).
std::vector<const MailEntry*> mailsNewestFirst(const MailListAnswer& answer);

// The main city's mail red point: some mail of the answer is unread.
bool hasUnreadMail(const MailListAnswer& answer);

// A mail still holds attachments to take (and so cannot be deleted).
bool mailHoldsAttachments(const MailEntry& mail);

// A mail's attachments: item id with its count, one per id.
std::vector<std::pair<uint32_t, uint32_t>> mailAttachments(const MailData& mail);
