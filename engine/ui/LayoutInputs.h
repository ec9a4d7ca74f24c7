#pragma once
#include <vector>

namespace engine::ui {

// What an object's layout was last worked out from: the opinions of its layout elements that
// someone reads, the settings of its layout controllers, and, for a group, its own size and its
// children with their activity. The canvas lays out again where this differs from the last time.
struct LayoutInputs {
    std::vector<float> numbers;
    std::vector<const void*> identities;  // the layout components that count, and a group's children, in order

    void Clear() {
        numbers.clear();
        identities.clear();
    }
    bool operator==(const LayoutInputs&) const = default;
};

}  // namespace engine::ui
