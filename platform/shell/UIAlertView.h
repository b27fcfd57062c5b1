#pragma once
#include <functional>
#include <string>
#include <vector>

// An alert shown to the player. There is no screen: every shown alert is recorded, in order,
// and a test presses its buttons; the delegate hears which.
struct UIAlertView {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(int buttonIndex)> delegate;

    void show() const;

    static const std::vector<UIAlertView>& shown();
    static void clearShown();
    // Presses button `buttonIndex` of the alert shown `shownIndex`-th; false when there is none.
    static bool press(size_t shownIndex, int buttonIndex);
};
