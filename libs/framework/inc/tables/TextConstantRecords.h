#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// Records of the text, constant and interface tables. Packed and copied raw from their files;
// a text that fills its field carries no terminator, so readers stop at the field's end.

#pragma pack(push, 1)

// Chinese: every caption and message, fetched by number; many rows are format strings.
struct tagChinese {
    int32_t id;
    char text[150];
};

// ErrorCode: held; nothing reads the rows.
struct tagErrorCodeSet {
    int32_t id;
    char reserved4[100];
};

// NoticeTextSet: scrolling-notice templates; parameter i is drawn in colour colorIds[i]
// while i < colorCount.
struct tagNoticeText {
    int32_t id;
    char text[150];
    int32_t colorCount;  // 0 to 8
    int32_t colorIds[8];
};

// ColorSet: named colours; only the low byte of each component counts.
struct tagColorSet {
    int32_t id;
    int32_t red;
    int32_t green;
    int32_t blue;
};

// DirtyWords: forbidden words, tried in file order.
struct tagDirtyWords {
    int32_t id;
    char word[50];
};

// FormulaConstant: up to fourteen tuning numbers per group. Some groups store float32 bit
// patterns, so each value reads either way.
struct tagFormulaConstantSet {
    int32_t id;
    int32_t value1;
    int32_t value2;
    int32_t value3;
    int32_t value4;
    int32_t value5;
    int32_t value6;
    int32_t value7;
    int32_t value8;
    int32_t value9;
    int32_t value10;
    int32_t value11;
    int32_t value12;
    int32_t value13;
    int32_t value14;

    // The k-th value (1 to 14); 0 outside.
    int32_t value(int k) const {
        if (k < 1 || k > 14) return 0;
        int32_t v;
        std::memcpy(&v, reinterpret_cast<const unsigned char*>(this) + 4 * k, sizeof(v));
        return v;
    }
    float floatValue(int k) const {
        const int32_t bits = value(k);
        float f;
        std::memcpy(&f, &bits, sizeof(f));
        return f;
    }
};

// DNSSet: web-service host names with preset addresses; loaded at start-up.
// Row 1 is the server-list service, row 2 the game's CGI service.
struct tagDNSSet {
    int32_t id;
    char host[100];
    char ip[100];
};

// ServerSet: held; nothing reads the rows.
struct tagServerSet {
    int32_t id;
    char reserved4[312];
};

// UISet: the game's functions and the rules that open them for a player.
struct tagUISet {
    int32_t id;
    char name[30];
    int32_t kind;          // 3 = announced by the arena-opening check
    int32_t announce;
    int32_t order;         // place among the main city's buttons
    int32_t openLevel;     // compared unsigned
    int32_t openQuest;     // 0 = none
    int32_t previewOrder;
    int32_t openDays;      // calendar days since the role was created
    int32_t openVip;       // compared unsigned
};

// HelpDescSet: help pages.
struct tagHelpDescSet {
    int32_t id;
    char title[50];
    char content[1500];
};

// LoadingTipsSet: numbered 1 to the table's count without gaps.
struct tagLoadingTipsSet {
    int32_t id;
    char reserved4[4];
    char text[150];
};

// MusicResSet: sound events; effects are numbered 0 to 39.
struct tagMusicResSet {
    int32_t id;
    char event[128];
    int32_t isMusic;  // non-zero = background music
};

// TipAttribute: captions of the attribute types.
struct tagTipAttribute {
    int32_t id;
    char name[100];
    char prefix[100];
    char suffix[100];  // non-empty: the value is shown divided by 100 and followed by it
};

// RenameSet: rename price by level range; the last row holding the level wins.
struct tagRenameSet {
    int32_t minLevel;  // also the key
    int32_t maxLevel;
    int32_t diamonds;
};

// SendMailSet: system-mail templates by the mail's number.
struct tagSendMailSet {
    int32_t id;
    char title[70];
    char content[200];
};

#pragma pack(pop)

static_assert(sizeof(tagChinese) == 154, "tagChinese");
static_assert(offsetof(tagChinese, text) == 4, "tagChinese.text");
static_assert(sizeof(tagErrorCodeSet) == 104, "tagErrorCodeSet");
static_assert(sizeof(tagNoticeText) == 190, "tagNoticeText");
static_assert(offsetof(tagNoticeText, colorCount) == 154, "tagNoticeText.colorCount");
static_assert(offsetof(tagNoticeText, colorIds) == 158, "tagNoticeText.colorIds");
static_assert(sizeof(tagColorSet) == 16, "tagColorSet");
static_assert(offsetof(tagColorSet, blue) == 12, "tagColorSet.blue");
static_assert(sizeof(tagDirtyWords) == 54, "tagDirtyWords");
static_assert(sizeof(tagFormulaConstantSet) == 60, "tagFormulaConstantSet");
static_assert(offsetof(tagFormulaConstantSet, value1) == 4, "tagFormulaConstantSet.value1");
static_assert(offsetof(tagFormulaConstantSet, value14) == 56, "tagFormulaConstantSet.value14");
static_assert(sizeof(tagDNSSet) == 204, "tagDNSSet");
static_assert(offsetof(tagDNSSet, ip) == 104, "tagDNSSet.ip");
static_assert(sizeof(tagServerSet) == 316, "tagServerSet");
static_assert(sizeof(tagUISet) == 66, "tagUISet");
static_assert(offsetof(tagUISet, kind) == 34, "tagUISet.kind");
static_assert(offsetof(tagUISet, announce) == 38, "tagUISet.announce");
static_assert(offsetof(tagUISet, order) == 42, "tagUISet.order");
static_assert(offsetof(tagUISet, openLevel) == 46, "tagUISet.openLevel");
static_assert(offsetof(tagUISet, openQuest) == 50, "tagUISet.openQuest");
static_assert(offsetof(tagUISet, previewOrder) == 54, "tagUISet.previewOrder");
static_assert(offsetof(tagUISet, openDays) == 58, "tagUISet.openDays");
static_assert(offsetof(tagUISet, openVip) == 62, "tagUISet.openVip");
static_assert(sizeof(tagHelpDescSet) == 1554, "tagHelpDescSet");
static_assert(offsetof(tagHelpDescSet, content) == 54, "tagHelpDescSet.content");
static_assert(sizeof(tagLoadingTipsSet) == 158, "tagLoadingTipsSet");
static_assert(offsetof(tagLoadingTipsSet, text) == 8, "tagLoadingTipsSet.text");
static_assert(sizeof(tagMusicResSet) == 136, "tagMusicResSet");
static_assert(offsetof(tagMusicResSet, isMusic) == 132, "tagMusicResSet.isMusic");
static_assert(sizeof(tagTipAttribute) == 304, "tagTipAttribute");
static_assert(offsetof(tagTipAttribute, prefix) == 104, "tagTipAttribute.prefix");
static_assert(offsetof(tagTipAttribute, suffix) == 204, "tagTipAttribute.suffix");
static_assert(sizeof(tagRenameSet) == 12, "tagRenameSet");
static_assert(sizeof(tagSendMailSet) == 274, "tagSendMailSet");
static_assert(offsetof(tagSendMailSet, content) == 74, "tagSendMailSet.content");

template <class T> class ResMapTempete;

namespace fightNS {

// The rename price at `level`: the last row in file order whose range holds the level (a later
// row wins over an earlier one); null when none does.
const tagRenameSet* renameRowFor(const ResMapTempete<tagRenameSet>& table, int level);

// An attribute value as its caption row shows it: with a suffix, value / 100 then the suffix
// ("%d%s"); without one, the value itself ("%d").
std::string tipAttributeValueText(const tagTipAttribute& row, int value);
// A percentage value: prefix, value / 100 with two decimals, suffix ("%s%.2f%s").
std::string tipAttributePercentText(const tagTipAttribute& row, double value);

// One label of a notice: a piece of template text, or a parameter. `colorId` is the ColorSet
// row a parameter is drawn in; 0 keeps the label's colour (template text always does).
struct NoticePiece {
    std::string text;
    bool parameter = false;
    int colorId = 0;
};
// The labels of a notice in order: the template cut at each "%s", the i-th cut taking
// parameter i (skipped when empty or missing), coloured by colorIds[i] while i < colorCount.
// Empty pieces of template text make no label.
std::vector<NoticePiece> noticePieces(const tagNoticeText& row, const std::vector<std::string>& parameters);

// What decides whether a function is open for the player.
struct UiOpenFacts {
    int roleLevel = 0;
    int vipLevel = 0;
    // Calendar days since the day the role was created (0 on that day).
    int daysSinceCreated = 0;
    bool friendsServiceOn = false;
    std::function<bool(int)> mainQuestAccepted;
};
// A function (UISet row) is open when its row exists, the level reaches openLevel, openQuest
// (0 = none) is accepted, and the VIP level reaches openVip or openDays days have passed (level
// and VIP compared unsigned). Function 12 (friends) also needs the friends service on.
bool isUiOpen(const tagUISet* row, const UiOpenFacts& facts);

// The function number of friends, which also needs its service.
constexpr int kFriendsUiId = 12;

}  // namespace fightNS
