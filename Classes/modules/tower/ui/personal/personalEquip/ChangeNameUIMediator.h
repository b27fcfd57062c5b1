#pragma once
#include <string>

#include "engine/EditBoxDelegate.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"

class GUILayer;
namespace cocos2d {
class Node;
namespace ui {
class EditBox;
}
}  // namespace cocos2d

namespace fightNS {

// Town screen 158, renaming the role for diamonds by its level. It opens over the character
// panel with a random name from the name service, which the dice fetches again; the name is
// checked here (units, forbidden signs, dirty words, price) before 442 goes out. It releases
// its own number when cancelled or renamed, so each opening builds it anew.
class ChangeNameUIMediator : public LayoutMediator, public cocos2d::ui::EditBoxDelegate {
public:
    static constexpr unsigned int kTownScreen = 158;

    ChangeNameUIMediator();
    ~ChangeNameUIMediator() override;
    void inited() override;
    void initContorler() override;
    void editBoxReturn(cocos2d::ui::EditBox*) override {}

    // The last price row holding the role's level; 0 when none does. Shown in "dia_num".
    void updateCurNeedDiamond();
    // The service's proposal replaces the box's text; a failed or unusable reply leaves the
    // box as it is.
    void GetRandName();
    // The confirm button: a floating notice, the recharge prompt, or 442 with the name.
    void onCertainClick();
    // 443 by result: 0 renames the role with the name 442 sent and closes; 5 opens the recharge
    // prompt; 41 shows notice 30; anything else only logs.
    void onAnswerChangeName(int result, const std::string& sentName);
    // Releases town 158; `this` is gone afterwards.
    static void close();

    cocos2d::ui::EditBox* getBox() const { return m_box.get(); }
    int getPrice() const { return m_price; }
    cocos2d::Node* node(const std::string& name) const;
    // Takes the name service's reply (what follows the leading space); false when it proposes
    // nothing. Outside input: anything that is not an object with "code" 0 and a string
    // "reason" is refused with one log line.
    bool takeRandName(const std::string& reply);

private:
    void buildBox();
    void showRecharge();

    HeldRef<cocos2d::ui::EditBox> m_box;
    int m_price = 0;
    unsigned m_nameTransfer = 0;
};

}  // namespace fightNS
