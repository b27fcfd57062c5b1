#pragma once
#include <string>
#include <vector>

#include "shell/UIButton.h"
#include "shell/UIView.h"

// The first button under `top` (itself included) whose normal title is `title`; null if none.
inline UIButton* buttonTitled(UIView* top, const std::string& title) {
    std::vector<UIView*> todo{top};
    while (!todo.empty()) {
        UIView* v = todo.back();
        todo.pop_back();
        if (auto* b = dynamic_cast<UIButton*>(v); b && b->title(UIControlState::Normal) == title) return b;
        for (UIView* c : v->subviews()) todo.push_back(c);
    }
    return nullptr;
}
