#pragma once
#include <cstdint>

namespace fightNS {

class ComboData;

struct st_CommandButton {
    bool down = false;
    uint64_t downTime = 0;
    uint64_t upTime = 0;
    void reset() {
        down = false;
        downTime = 0;
        upTime = 0;
    }
};

// The controls as the joystick and the battle buttons leave them between two frames: the
// current direction and the five buttons (attack, skills 1 to 4).
class CommandStatus {
public:
    static constexpr int kButtons = 5;

    // Types 0 to 4; others are ignored.
    void setButtonStatus(int type, bool down);
    void setButtonDown(int type);
    void setButtonUp(int type);
    void setDirStatus(int dir) { m_dir = dir; }
    int getDirStatues() const { return m_dir; }
    // Adds this frame's direction entry, then one key entry per button pressed since the last
    // sample (a press already released gives none); each press is used once.
    void getInputCommand(ComboData& history);
    void checkButtonCommand(ComboData& history, st_CommandButton& button, int index, uint64_t now);

private:
    int m_dir = 8;
    st_CommandButton m_buttons[kButtons];
};

}  // namespace fightNS
