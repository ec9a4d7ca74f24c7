#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "progression/LeagueUIPart.h"
#include "progression/LeagueUIPartLocation.h"
#include "progression/LeagueValuesData.h"
#include "progression/NextLeagueUI.h"

// The league board of the end screens: generated rivals around the player, a header per league,
// once per run; after a battle only the player's row moves (Scroll).
class LeagueUIController : public engine::Component {
public:
    // one entry of the board, a row or a header
    struct LeagueUILocalData {
        bool isPlayer = false;
        engine::Ref<LeagueUIPart> part;
        engine::Ref<LeagueUIPartLocation> partLocation;
        std::string nickName;
        int place = 0;
        int leaguePoint = 0;
        LeagueValuesData::LeagueEnum league = LeagueValuesData::LeagueEnum::Bronze1;
        engine::Transform* Row() const;
    };

    engine::Ref<engine::ui::CanvasGroup> content;
    engine::Ref<engine::ui::Button> contonueButton;  // the end screens set its action
    engine::Ref<NextLeagueUI> nextLeagueUI;
    engine::Prefab leagueUIPartPrefab;          // a LeagueUIPart
    engine::Prefab leagueUIPartLocationPrefab;  // a LeagueUIPartLocation
    engine::Ref<engine::ui::RectTransform> partParrent;  // the scroll content, rows top to bottom
    engine::Ref<engine::ui::ScrollRect> workScroll;
    engine::Ref<engine::GameObject> light;  // shown for the first second of generation
    float calculateNextLeagueOffset = 0.0f;
    float animateDuration = 1.2f;

    std::vector<LeagueUILocalData> leagueData;  // board order: points descending
    std::vector<std::pair<LeagueValuesData::LeagueEnum, float>> leagueImagesLocalPosition;  // headers, top first
    bool generated = false;

    void Show();
    void Hide();
    // Moves the player's row to the new points; the callback runs once, when the move has ended.
    void Scroll(int newPlayerPoint, std::function<void()> callback);
    void MoveToPLayer(float time);
    void MoveToPLayer() { MoveToPLayer(animateDuration); }
    // the content's position that brings the row to the middle of the view
    glm::vec2 GetContentPosInTarget(engine::Transform* target);
    // the same, read off the rows as last laid out
    glm::vec2 ContentPosOfLaidOut(engine::Transform* target) const;
    void CalculatePlace();
    int GetPlayerPlace() const;
    LeagueUILocalData* Player();

    // Descending points; among equal points a lower place goes first (the board's exchange sort).
    static void SortFromPoint(std::vector<LeagueUILocalData>& entries);
    // Where the player lands for new points: the rival with the most points not above them, or the
    // entry with the fewest points of all.
    static int FindMoveTarget(const std::vector<LeagueUILocalData>& entries, int points);
    // The entry above which the player's row lands: the move target, or the league headers right
    // above it that the new points reach, so the board stays in sorted order.
    static int LandingIndex(const std::vector<LeagueUILocalData>& entries, int targetIndex, int points);
    // whether the player's row passes another entry (the scroll) or only counts its points
    static bool PassesAnEntry(const std::vector<LeagueUILocalData>& entries, int newPoints);

protected:
    void Start() override;

private:
    engine::Routine Generate();
    engine::Routine ScrollRoutine(int newPlayerPoint, std::function<void()> callback);
    engine::Routine AnimateOnlyPlayerRoutine(int newPlayerPoint, std::function<void()> callback);
    void CalculateNextLeague();
    void RowHeight(engine::Transform* row, float height, float time);
    LeagueUIPart* AddRow(const std::string& nickName, int points, LeagueValuesData::LeagueEnum league);
};
