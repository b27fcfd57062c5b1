#pragma once
#include <string>
#include <vector>

// An alert shown to the player. There is no screen: every shown alert is recorded, in order.
struct UIAlertView {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;

    void show() const;

    static const std::vector<UIAlertView>& shown();
    static void clearShown();
};
