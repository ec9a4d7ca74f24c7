#include "engine/render/OverlayPainters.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

OverlayPainters& OverlayPainters::Get() {
    Engine& engine = Engine::Current();
    if (auto* painters = engine.GetSystem<OverlayPainters>()) return *painters;
    return engine.AddSystem<OverlayPainters>();
}

OverlayPainters::Token OverlayPainters::Add(int order, Painter painter) {
    const Token token = nextToken_++;
    // after every painter of the same order, so equal orders paint in the order they came
    const auto at = std::upper_bound(painters_.begin(), painters_.end(), order,
                                     [](int o, const Entry& e) { return o < e.order; });
    painters_.insert(at, Entry{order, token, std::move(painter)});
    return token;
}

void OverlayPainters::Remove(Token token) {
    std::erase_if(painters_, [token](const Entry& e) { return e.token == token; });
}

const Overlay2D& OverlayPainters::Painted() {
    if (!paintedThisFrame_) Paint();
    return overlay_;
}

void OverlayPainters::Paint() {
    paintedThisFrame_ = true;
    overlay_.Clear();
    // a painter may add or remove painters; work on this frame's list
    const std::vector<Entry> painters = painters_;
    for (const Entry& entry : painters)
        if (entry.painter) entry.painter(overlay_);
}

}  // namespace engine
