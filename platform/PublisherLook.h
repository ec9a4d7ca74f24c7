#pragma once
#include "engine/math/Color.h"

// The colours of what the publisher stand-ins draw over the game, so their overlays, cards and
// pages read as one service.
namespace platform::PublisherLook {
inline const engine::Color Shade{0.05f, 0.07f, 0.12f, 0.92f};  // behind a full-screen overlay
inline const engine::Color Title{1.0f, 0.85f, 0.3f, 1.0f};
inline const engine::Color CloseButton{0.85f, 0.3f, 0.3f, 1.0f};
inline const engine::Color Card = engine::Color::FromHex("#FFFFFF");
inline const engine::Color CardText = engine::Color::FromHex("#26324A");
inline const engine::Color CardNote = engine::Color::FromHex("#6B778C");
inline const engine::Color AdTag{0.0f, 0.0f, 0.0f, 0.45f};
inline const engine::Color CallToAction = engine::Color::FromHex("#FF7A2F");
inline const engine::Color Thumbnail = engine::Color::FromHex("#4FB6FF");
}  // namespace platform::PublisherLook
