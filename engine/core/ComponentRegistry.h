#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The enabled components of one kind, in creation order (the order find-by-type gives), so a
// system walks what is there instead of scanning every object. A component joins from its
// OnEnable and leaves from its OnDisable. A walk may make components join or leave: those that
// leave are skipped at once, those that join are walked from the next walk on.
template <class T>
class ComponentRegistry {
public:
    void Add(T* component) {
        const CreationOrder key = component->creationOrder();
        if (walking_ > 0) {
            if (Find(key) == nullptr && std::none_of(joining_.begin(), joining_.end(), [&](const Slot& s) { return s.component == component; }))
                joining_.push_back({key, component});
            return;
        }
        auto it = LowerBound(key);
        if (it != slots_.end() && it->key == key) {
            if (it->component) return;
            it->component = component;
            --holes_;
            return;
        }
        slots_.insert(it, {key, component});
    }

    void Remove(T* component) {
        const CreationOrder key = component->creationOrder();
        if (std::erase_if(joining_, [&](const Slot& s) { return s.component == component; }) > 0) return;
        auto it = LowerBound(key);
        if (it == slots_.end() || it->key != key || !it->component) return;
        it->component = nullptr;
        ++holes_;
        if (walking_ == 0 && holes_ * 2 > slots_.size()) Settle();
    }

    // Calls f(T*) on each member in creation order.
    template <class F>
    void ForEach(F&& f) {
        ++walking_;
        struct EndWalk {
            ComponentRegistry& registry;
            ~EndWalk() {
                if (--registry.walking_ == 0) registry.Settle();
            }
        } end{*this};
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (T* component = slots_[i].component) f(component);
    }

    // the members in creation order, for callers that sort them or keep them through changes
    std::vector<T*> Members() const {
        std::vector<Slot> all;
        all.reserve(size());
        for (const Slot& s : slots_)
            if (s.component) all.push_back(s);
        const auto settled = static_cast<std::ptrdiff_t>(all.size());
        all.insert(all.end(), joining_.begin(), joining_.end());
        std::sort(all.begin() + settled, all.end(), ByKey);
        std::inplace_merge(all.begin(), all.begin() + settled, all.end(), ByKey);
        std::vector<T*> out;
        out.reserve(all.size());
        for (const Slot& s : all) out.push_back(s.component);
        return out;
    }

    std::size_t size() const { return slots_.size() - holes_ + joining_.size(); }
    bool empty() const { return size() == 0; }

private:
    struct Slot {
        CreationOrder key;
        T* component;  // null once it left, until the slots are settled
    };
    static bool ByKey(const Slot& a, const Slot& b) { return a.key < b.key; }

    typename std::vector<Slot>::iterator LowerBound(const CreationOrder& key) {
        return std::lower_bound(slots_.begin(), slots_.end(), key, [](const Slot& s, const CreationOrder& k) { return s.key < k; });
    }
    T* Find(const CreationOrder& key) {
        auto it = LowerBound(key);
        return (it != slots_.end() && it->key == key) ? it->component : nullptr;
    }
    // drops the holes and takes in the components that joined during a walk
    void Settle() {
        if (holes_ > 0) {
            std::erase_if(slots_, [](const Slot& s) { return s.component == nullptr; });
            holes_ = 0;
        }
        if (joining_.empty()) return;
        std::sort(joining_.begin(), joining_.end(), ByKey);
        const auto middle = static_cast<std::ptrdiff_t>(slots_.size());
        slots_.insert(slots_.end(), joining_.begin(), joining_.end());
        joining_.clear();
        std::inplace_merge(slots_.begin(), slots_.begin() + middle, slots_.end(), ByKey);
    }

    std::vector<Slot> slots_;    // sorted by key
    std::vector<Slot> joining_;  // added during a walk
    std::size_t holes_ = 0;
    int walking_ = 0;
};

}  // namespace engine
