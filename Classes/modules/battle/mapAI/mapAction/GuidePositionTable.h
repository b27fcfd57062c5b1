#pragma once
#include <cstddef>

class CMediator;

namespace fightNS {

struct GuiPareStruct;

// Where each guide position id points: the screen that draws the highlight and its guide
// hook. Town screens are looked up in the main city's factory, battle screens in the battle's,
// never created. A hook is a slot: the screen's own feature fills it when it is built; until
// then its row acts as "screen absent" and the highlight step waits.
enum class GuideScreenKind { Town, Battle, NewestHenchmanList, NewestHenchmanChoice };

// Which of the two position-table actions knows a row.
enum GuideActionMask { kGuideRect = 1, kGuideCircle = 2, kGuideBoth = 3 };

using GuideHook = bool (*)(CMediator* screen, const GuiPareStruct& guide, int posId);

struct GuidePosition {
    int posId;
    GuideScreenKind kind;
    unsigned int screen;
    const char* hook;     // the screen's hook, as its feature names it
    int actions;          // GuideActionMask
    bool shownAtOnce;     // shown once called, whatever the hook answers
    GuideHook call;       // null until the screen's feature fills it
};

// The row of `posId`, or null.
GuidePosition* findGuidePosition(int posId);
// Fills (or, with null, empties) a row's hook; false for an id without a row.
bool setGuideHook(int posId, GuideHook call);
// The screen of a row as it stands now, or null (not open, or no way to reach it yet).
CMediator* guideScreenOf(const GuidePosition& row);
// False for the rows of the newer henchman layers, which are no screens: their hooks are called
// with a null screen and find the newest layer of their kind themselves.
bool guideRowHasScreen(const GuidePosition& row);
size_t guidePositionCount();

}  // namespace fightNS
