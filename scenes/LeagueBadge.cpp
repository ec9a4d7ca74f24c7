/*
 * Builds a small plate with a medal, a row for stars and a line of text, and wires them into the
 * LeagueScreenConteroller it returns. The row and the text start empty: the controller receives
 * BuildBadgeStar as a function and can make stars under the row with it.
 */
#include "scenes/LeagueBadge.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "platform/SortingOrders.h"
#include "progression/LeagueScreenConteroller.h"
#include "progression/LeagueStarPrefab.h"

namespace {
namespace w = engine::ui::UIBuilder;
namespace ui = engine::ui;

// Matches the call that starPrefab expects: it takes the parent and returns the new object, whose
// LeagueStarPrefab already points at its image.
engine::GameObject* BuildBadgeStar(engine::Transform* parent) {
    ui::RectTransform* rect = w::Rect("Star", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {40.0f, 40.0f});
    ui::Image* star = w::PassThrough(w::Panel(rect, engine::Color::white));
    star->sprite = ui::Sprites::Star();
    star->type = ui::Image::Type::Simple;
    rect->gameObject()->AddComponent<LeagueStarPrefab>()->star = star;
    return rect->gameObject();
}
}  // namespace

LeagueScreenConteroller* BuildLeagueBadge() {
    engine::GameObject* canvas = w::ScreenCanvas("LeagueBadgeCanvas", platform::SortingOrders::LevelScreens);
    ui::RectTransform* plate = w::Rect("LeagueBadge", canvas->transform(), {0.85f, 0.84f}, {0.85f, 0.84f}, {260.0f, 210.0f});
    auto* badge = plate->gameObject()->AddComponent<LeagueScreenConteroller>();
    // The group sits on the plate itself, so it covers the medal, stars and text together.
    badge->content = plate->gameObject()->AddComponent<ui::CanvasGroup>();
    w::PassThrough(w::Panel(plate, engine::Color(0.1f, 0.14f, 0.28f, 0.55f)));
    ui::Image* medal = w::PassThrough(w::Panel(w::Placed("Medal", plate, {0.5f, 0.62f}, {110.0f, 110.0f}, {0.0f, 0.0f}), engine::Color::white));
    medal->sprite = ui::Sprites::Medal();
    medal->type = ui::Image::Type::Simple;
    badge->leagueMedal = medal;
    ui::RectTransform* stars = w::Placed("Stars", plate, {0.5f, 0.3f}, {200.0f, 44.0f}, {0.0f, 0.0f});
    auto* row = stars->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    row->childAlignment = ui::TextAnchor::MiddleCenter;
    // With control and expansion both off, the layout places the stars but leaves their 40 by 40
    // size alone.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    badge->starsParrent = stars;
    badge->starPrefab = BuildBadgeStar;
    // Anchored to the bottom 22% of the plate, about 46 of its 210 units, below the star row.
    badge->powerText = w::PassThrough(w::Label(w::Rect("Points", plate, {0.0f, 0.0f}, {1.0f, 0.22f}), "", w::TextSize::Small));
    badge->powerText->alignment = ui::TextAnchor::MiddleCenter;
    return badge;
}
