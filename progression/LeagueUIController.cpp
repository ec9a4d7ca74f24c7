/*
 * Builds a leaderboard of generated rivals around the player's stored points and animates the
 * player's row when those points change. Generate fills one list with both player rows and league
 * headers, sorts it and puts the row objects into the same order. Scroll then chooses between
 * moving the row through the board and animating it in place. List order and child order under the
 * content must stay in step, because the move finds its target in the list and its slot among the
 * children. The header positions recorded by Generate let the scroll listener work out which
 * league to announce.
 */
#include "progression/LeagueUIController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/tween/DOTo.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITweens.h"
#include "characters/NameAndFlagGenerator.h"
#include "foundation/CoroutineTemplate.h"
#include "foundation/DataHolder.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SoundController.h"
#include "services/RemoteConfigData.h"

namespace {

using League = LeagueValuesData::LeagueEnum;
using Sound = SoundController::SoundKey;
// The height to which ScrollRoutine opens the placeholder that makes room for the moving row.
constexpr float kRowHeight = 110.0f;

std::string Nickname() {
    const NameAndFlagGenerator* names = NameAndFlagGenerator::Instance();
    return names ? names->GenerateNickName() : "";
}

}  // namespace

// An entry carries either a player row or a league header; code that orders or scrolls the board
// uses this to treat both alike.
engine::Transform* LeagueUIController::LeagueUILocalData::Row() const {
    if (part) return part->transform();
    if (partLocation) return partLocation->transform();
    return nullptr;
}

void LeagueUIController::Start() { StartRoutine(Generate()); }

// Adds an entry only when the instantiated object has a LeagueUIPart, so a failed row leaves
// leagueData unchanged. The push_back may reallocate the list, which makes pointers from Player()
// stale.
LeagueUIPart* LeagueUIController::AddRow(const std::string& nickName, int points, League league) {
    engine::GameObject* go = engine::Instantiate(leagueUIPartPrefab, partParrent.Get());
    auto* part = go ? go->GetComponent<LeagueUIPart>() : nullptr;
    if (!part) return nullptr;
    LeagueUILocalData entry;
    entry.part = part;
    entry.nickName = nickName;
    entry.leaguePoint = points;
    entry.league = league;
    leagueData.push_back(entry);
    return part;
}

// Exchange sort into descending points, with equal points ordered by ascending place. The inner
// loop deliberately covers the whole list: 5, 9, 7 becomes 9, 5, 7 in the second outer pass and 9,
// 7, 5 in the third.
void LeagueUIController::SortFromPoint(std::vector<LeagueUILocalData>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (std::size_t j = 0; j < entries.size(); ++j)
            if (entries[j].leaguePoint < entries[i].leaguePoint ||
                (entries[j].leaguePoint == entries[i].leaguePoint && entries[i].place < entries[j].place))
                std::swap(entries[i], entries[j]);
}

engine::Routine LeagueUIController::Generate() {
    co_await engine::WaitForSeconds(0.3);
    const DataHolder* holder = DataHolder::Instance();
    // When the table holder or the save isn't ready, generated stays false and a later call can
    // still build the board; once it is set, further calls leave here.
    if (!holder || !SLS::Ready() || generated) co_return;
    generated = true;
    if (light) {
        light->SetActive(true);
        engine::Ref<engine::GameObject> shine = light;
        CoroutineTemplate::WaitAndDoCoroutine(this, 1.0f, [shine] {
            if (shine) shine->SetActive(false);
        });
    }
    const auto& table = holder->leagueValuesData.leagueSettings;
    const RemoteConfigData* remote = RemoteConfigData::Instance();
    const int minRivals = remote ? remote->minMaxPlayerInLeague.minCount : 20;
    const int maxRivals = remote ? remote->minMaxPlayerInLeague.maxCount : 40;
    int previous = 0, highest = 0;
    for (const auto& row : table) {
        // A league that opens at zero has no range of points beneath it, so it gets neither rivals
        // nor a header.
        if (row.needValuesToOpen == 0) continue;
        const int rivals = engine::Random::Range(minRivals, maxRivals);
        // Rivals fall strictly between two neighbouring thresholds: after 100, a row at 200 draws
        // from 101 to 199. This relies on the table ascending, since previous is simply the
        // threshold handled last.
        for (int i = 0; i < rivals; ++i) AddRow(Nickname(), engine::Random::Range(previous + 1, row.needValuesToOpen - 1), row.league);
        previous = row.needValuesToOpen;
        highest = std::max(highest, row.needValuesToOpen);
        // The header scores exactly the threshold, so the descending sort puts it above the rivals
        // just drawn for the same league.
        engine::GameObject* go = engine::Instantiate(leagueUIPartLocationPrefab, partParrent.Get());
        if (auto* header = go ? go->GetComponent<LeagueUIPartLocation>() : nullptr) {
            LeagueUILocalData entry;
            entry.partLocation = header;
            entry.leaguePoint = row.needValuesToOpen;
            entry.league = row.league;
            leagueData.push_back(entry);
            header->Setup(row.league);
        }
    }
    const auto withRow = [](const LeagueUILocalData& e) { return static_cast<bool>(e.part); };
    const auto first = std::find_if(leagueData.begin(), leagueData.end(), withRow);
    if (first == leagueData.end()) co_return;
    // The first generated rival is turned into the player; its random name and points are
    // overwritten here, before sorting.
    first->isPlayer = true;
    first->leaguePoint = SLS::Data().LeagueData.leagueValue.Value();
    first->nickName = "你";
    const auto leader = std::find_if(leagueData.begin(), leagueData.end(), [](const auto& e) { return e.part && !e.isPlayer; });
    // Another rival is lifted above the highest threshold, so the board has a row over its top
    // header.
    if (leader != leagueData.end()) leader->leaguePoint = highest + engine::Random::Range(100, 500);
    // A copy, because AddRow grows leagueData and could invalidate a pointer or reference into it.
    const LeagueUILocalData player = *Player();
    // Puts a rival one point ahead: a player with 25 points gets a neighbour with 26, so a rise to
    // 27 is enough to overtake somebody.
    AddRow(Nickname(), player.leaguePoint + 1, player.league);

    SortFromPoint(leagueData);
    for (std::size_t i = 0; i < leagueData.size(); ++i)
        if (engine::Transform* row = leagueData[i].Row()) row->SetSiblingIndex(static_cast<int>(i));
    // Places count rows only, while sibling indices count headers too: in the order row, header,
    // row the last one has index 2 but place 2 of the rows, counted from 1.
    int place = 0;
    for (LeagueUILocalData& entry : leagueData) {
        if (!entry.part) continue;
        entry.place = ++place;
        entry.part->Setup(entry.isPlayer, entry.nickName, entry.place, entry.leaguePoint);
        // the league of the rows: the first whose threshold the points do not pass
        entry.league = table.empty() ? League::Bronze1 : table.back().league;
        // Rows past the last threshold keep the last league assigned above. With thresholds 100
        // and 200, 150 points stop at 200, so a row belongs to the league it is climbing towards.
        for (const auto& row : table)
            if (row.needValuesToOpen >= entry.leaguePoint) {
                entry.league = row.league;
                break;
            }
        entry.part->SetPlaceBGType(entry.isPlayer ? LeagueUIPart::PlaceBGType::Green : LeagueUIPart::PlaceBGType::Red);
    }
    MoveToPLayer(animateDuration);
    co_await engine::NextFrame();
    leagueImagesLocalPosition.clear();
    // one layout for every header: the board has hundreds of rows
    if (partParrent) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*partParrent);
    // A header that is the bottom child has no rows beneath it and is left out. The others are
    // recorded in board order, highest threshold first, which CalculateNextLeague relies on when
    // it steps back one index.
    for (const LeagueUILocalData& entry : leagueData)
        if (entry.partLocation && entry.Row() != partParrent->GetChild(partParrent->childCount() - 1))
            leagueImagesLocalPosition.emplace_back(entry.league, ContentPosOfLaidOut(entry.Row()).y);
    if (workScroll) {
        // The listener stays registered with the scroll view, so it tests a Ref instead of using a
        // bare this.
        engine::Ref<LeagueUIController> self(this);
        workScroll->onValueChanged.Add([self](glm::vec2) {
            if (self) self->CalculateNextLeague();
        });
    }
}

// The pointer leads into leagueData and holds only until the list is next sorted, grown or erased
// from; fetch it again after such a step.
LeagueUIController::LeagueUILocalData* LeagueUIController::Player() {
    for (LeagueUILocalData& entry : leagueData)
        if (entry.isPlayer) return &entry;
    return nullptr;
}

// Real places start at 1, so 0 means that the board has no player entry yet.
int LeagueUIController::GetPlayerPlace() const {
    for (const LeagueUILocalData& entry : leagueData)
        if (entry.isPlayer) return entry.place;
    return 0;
}

// Renumbers the visible labels from the child order, skipping headers. It leaves the place fields
// in leagueData alone, and any LeagueUIPart under the content counts, so temporary rows must be
// gone before it runs.
void LeagueUIController::CalculatePlace() {
    if (!partParrent) return;
    int place = 0;
    for (engine::Transform* child : partParrent->children())
        if (auto* part = child->gameObject()->GetComponent<LeagueUIPart>()) part->SetPlaceText(++place);
}

// Rebuilds the layout first, because after rows are added, moved or resized their local positions
// may still be the old ones.
glm::vec2 LeagueUIController::GetContentPosInTarget(engine::Transform* target) {
    if (!target || !partParrent) return glm::vec2(0.0f);
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*partParrent);
    return ContentPosOfLaidOut(target);
}

// Needs a layout that is already up to date. For a row at local y -600 in a view 400 high the
// result is 600 - 200 = 400; it isn't clamped, so a row near the top can give a negative offset.
glm::vec2 LeagueUIController::ContentPosOfLaidOut(engine::Transform* target) const {
    if (!target || !partParrent) return glm::vec2(0.0f);
    const auto* view = workScroll && workScroll->viewport ? workScroll->viewport.Get() : nullptr;
    const float viewHeight = view ? view->rect().height : 0.0f;
    // the content hangs from the view's top: this lifts the row to the view's middle
    return {partParrent->anchoredPosition().x, -target->localPosition().y - viewHeight * 0.5f};
}

void LeagueUIController::MoveToPLayer(float time) {
    LeagueUILocalData* player = Player();
    if (!player || !partParrent) return;
    engine::ui::DOAnchorPos(partParrent.Get(), GetContentPosInTarget(player->Row()), time);
}

void LeagueUIController::CalculateNextLeague() {
    if (!nextLeagueUI || leagueImagesLocalPosition.empty() || !partParrent) return;
    // Looks for the first recorded header at or below this position, then announces the one before
    // it. With headers at 500, 1500 and 2500 and a position of 1200, index 1 is found and the
    // league of index 0 is shown.
    const float at = partParrent->anchoredPosition().y + calculateNextLeagueOffset;
    std::size_t taken = leagueImagesLocalPosition.size();
    for (std::size_t i = 0; i < leagueImagesLocalPosition.size(); ++i)
        if (leagueImagesLocalPosition[i].second >= at) {
            taken = i;
            break;
        }
    // Past the last recorded header nothing matches, so the lowest league's header stands in and
    // the one above it is announced.
    if (taken == leagueImagesLocalPosition.size()) {
        taken = 0;
        for (std::size_t i = 1; i < leagueImagesLocalPosition.size(); ++i)
            if (static_cast<int>(leagueImagesLocalPosition[i].first) < static_cast<int>(leagueImagesLocalPosition[taken].first)) taken = i;
    }
    if (taken > 0) {
        nextLeagueUI->Setup(static_cast<int>(leagueImagesLocalPosition[taken - 1].first));
        return;
    }
    // The first header has none above it: its own league is passed on, or -1 if it is already the
    // highest recorded.
    int highest = -1;
    for (const auto& [league, y] : leagueImagesLocalPosition) highest = std::max(highest, static_cast<int>(league));
    const int own = static_cast<int>(leagueImagesLocalPosition.front().first);
    nextLeagueUI->Setup(own == highest ? -1 : own);
}

void LeagueUIController::Show() {
    if (content) {
        content->gameObject()->SetActive(true);
        engine::Ref<engine::ui::CanvasGroup> group = content;
        // Input is enabled only when the fade has finished, whereas Hide turns it off before its
        // fade begins.
        engine::ui::DOFade(content.Get(), 1.0f, 0.2f).OnComplete([group] {
            if (!group) return;
            group->interactable = true;
            group->blocksRaycasts = true;
        });
    }
    MoveToPLayer(0.1f);
    CalculateNextLeague();
}

void LeagueUIController::Hide() {
    if (!content) return;
    content->interactable = false;
    content->blocksRaycasts = false;
    engine::ui::DOFade(content.Get(), 0.0f, 0.2f);
}

// Decides whether a gain carries the player beyond the closest entry above, headers included. With
// the player at 25 and the next entry at 26, 27 points pass it but 26 do not, since the comparison
// is strict.
bool LeagueUIController::PassesAnEntry(const std::vector<LeagueUILocalData>& entries, int newPoints) {
    const LeagueUILocalData* player = nullptr;
    for (const auto& entry : entries)
        if (entry.isPlayer) player = &entry;
    if (!player) return false;
    std::vector<const LeagueUILocalData*> others;
    for (const auto& entry : entries)
        if (!entry.isPlayer) others.push_back(&entry);
    std::stable_sort(others.begin(), others.end(), [](const auto* a, const auto* b) { return a->leaguePoint < b->leaguePoint; });
    const LeagueUILocalData* neighbour = nullptr;
    for (const auto* entry : others)
        if (newPoints >= player->leaguePoint ? entry->leaguePoint > player->leaguePoint : entry->leaguePoint < player->leaguePoint) {
            neighbour = entry;
            break;
        }
    return neighbour && neighbour->leaguePoint < newPoints;
}

// Picks the row with the most points not exceeding the new total, as the player will land above
// it: among 60, 40 and 26, 45 points choose 40. Headers and the player are skipped, and the first
// of equal rows wins. If no row qualifies, the lowest entry of any kind is taken; only an empty
// list gives -1.
int LeagueUIController::FindMoveTarget(const std::vector<LeagueUILocalData>& entries, int points) {
    int best = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        if (e.isPlayer || !e.part || e.leaguePoint > points) continue;
        if (best < 0 || e.leaguePoint > entries[static_cast<std::size_t>(best)].leaguePoint) best = static_cast<int>(i);
    }
    if (best >= 0) return best;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (best < 0 || entries[i].leaguePoint < entries[static_cast<std::size_t>(best)].leaguePoint) best = static_cast<int>(i);
    return best;
}

// Moves the landing spot above headers whose threshold has been reached. In the order row 120,
// header 100, row 98, a player with 105 points targets 98 but lands at the header's index; with 99
// points the header ends the walk and the target's index stands.
int LeagueUIController::LandingIndex(const std::vector<LeagueUILocalData>& entries, int targetIndex, int points) {
    int at = targetIndex;
    // the player's own row leaves the list, so the walk looks past it
    for (int i = targetIndex - 1; i >= 0; --i) {
        const LeagueUILocalData& above = entries[static_cast<std::size_t>(i)];
        if (above.isPlayer) continue;
        if (!above.partLocation || above.leaguePoint > points) break;
        at = i;
    }
    return at;
}

void LeagueUIController::Scroll(int newPlayerPoint, std::function<void()> callback) {
    if (contonueButton) contonueButton->interactable = false;
    LeagueUILocalData* player = Player();
    if (!player) {
        // With no player on the board there is nothing to animate, so the callback fires at once
        // and the caller's flow continues.
        if (callback) callback();
        return;
    }
    player->nickName = SLS::Data().ValuesData.playerNickName.Value();
    if (player->part) player->part->SetNickname(player->nickName);
    // The entry still holds the old points here, which the comparison needs; both routines store
    // the new total only near their end.
    if (PassesAnEntry(leagueData, newPlayerPoint))
        StartRoutine(ScrollRoutine(newPlayerPoint, std::move(callback)));
    else
        StartRoutine(AnimateOnlyPlayerRoutine(newPlayerPoint, std::move(callback)));
}

// Changes the height alone, taking the current width at each step so that a width set meanwhile is
// kept. A transform that isn't a RectTransform is ignored.
void LeagueUIController::RowHeight(engine::Transform* row, float height, float time) {
    auto* rect = row ? dynamic_cast<engine::ui::RectTransform*>(row) : nullptr;
    if (!rect) return;
    engine::Ref<engine::ui::RectTransform> target(rect);
    engine::DOTo<float>([target] { return target ? target->sizeDelta().y : 0.0f; },
                        [target](const float& h) {
                            if (target) target->SetSizeDelta({target->sizeDelta().x, h});
                        },
                        height, time)
        .SetTarget(static_cast<const engine::Object*>(rect));
}

// Moves the player's row to a new slot: a placeholder opens at the destination, a gap closes at
// the origin, and the row floats over the board until it takes the placeholder's index. Input on
// the content is blocked until the end.
engine::Routine LeagueUIController::ScrollRoutine(int newPoints, std::function<void()> callback) {
    if (content) content->interactable = content->blocksRaycasts = false;
    // Has to start while the row is still a child of the content, because the scroll target is
    // computed from its local position there.
    MoveToPLayer(0.1f);
    LeagueUILocalData* player = Player();
    engine::Ref<LeagueUIPart> row = player->part;
    const int targetIndex = FindMoveTarget(leagueData, newPoints);
    const LeagueUILocalData target = leagueData[static_cast<std::size_t>(targetIndex)];
    engine::Transform* landing = leagueData[static_cast<std::size_t>(LandingIndex(leagueData, targetIndex, newPoints))].Row();
    // the placeholder opens above the target
    engine::GameObject* holderObject = engine::Instantiate(leagueUIPartPrefab, partParrent.Get());
    engine::Ref<LeagueUIPart> placeholder = holderObject->GetComponent<LeagueUIPart>();
    holderObject->GetOrAddComponent<engine::ui::CanvasGroup>()->alpha = 0.0f;
    // Taking the landing row's index pushes that row down by one, so the placeholder sits directly
    // above it.
    holderObject->transform()->SetSiblingIndex(landing->GetSiblingIndex());
    placeholder->SetPlaceText(target.place);
    // Closed without animation, so that inserting the placeholder doesn't shift the visible rows.
    RowHeight(holderObject->transform(), 0.0f, 0.0f);

    // the lift: a gap closes where the row was, the row floats above the list
    engine::GameObject* gapObject = engine::Instantiate(leagueUIPartPrefab, partParrent.Get());
    gapObject->GetOrAddComponent<engine::ui::CanvasGroup>()->alpha = 0.0f;
    gapObject->transform()->SetSiblingIndex(row->transform()->GetSiblingIndex());
    engine::Ref<engine::GameObject> gap(gapObject);
    // Keeping the world position leaves the row where it was on screen, and outside the content it
    // no longer scrolls with the board.
    row->transform()->SetParent(partParrent->parent(), true);
    engine::DOScale(row->transform(), 1.2f, 0.4f);
    co_await engine::WaitForSeconds(0.2);
    RowHeight(gapObject->transform(), 0.0f, 0.4f);
    // The delay equals the closing time, so the gap is destroyed when it has shrunk to nothing.
    CoroutineTemplate::WaitAndDoCoroutine(this, 0.4f, [gap] {
        if (gap) engine::Destroy(gap.Get());
    });
    co_await engine::WaitForSeconds(0.1);

    // the board moves while the points and the place count
    const int fromPlace = player->place;
    row->ChangeLeaguePointAnimate(player->leaguePoint, newPoints, animateDuration);
    row->SetPlaceAnimate(fromPlace, placeholder->place, animateDuration);
    player->place = placeholder->place;
    SoundController* sound = SoundController::Instance();
    if (sound) sound->PlayAmbiantSound(Sound::LeagueUIScrollAmbiant);
    engine::ui::DOAnchorPos(partParrent.Get(), GetContentPosInTarget(placeholder->transform()), animateDuration);
    // Opens over the same duration as the scroll, so the slot is at full height when the board
    // comes to rest.
    RowHeight(placeholder->transform(), kRowHeight, animateDuration);
    co_await engine::WaitForSeconds(animateDuration + 0.1f);
    if (sound) sound->StopAllAmbiantSound();
    co_await engine::NextFrame();
    if (placeholder && row) {
        const glm::vec3 slot = placeholder->transform()->position();
        // Only a visible offset of two units or more, measured in x and y, is corrected before the
        // drop, and the correction is vertical.
        if (glm::distance(glm::vec2(slot), glm::vec2(row->transform()->position())) >= 2.0f) {
            engine::DOMoveY(row->transform(), slot.y, 0.5f);
            co_await engine::WaitForSeconds(0.4);
        }
    }

    // the drop into the slot
    if (sound) sound->PlaySingleSound(Sound::LeagueUIScrollStop);
    co_await engine::WaitForSeconds(0.1);
    if (row) {
        engine::DOScale(row->transform(), 1.0f, 0.4f).SetEase(engine::Ease::InOutBack);
        engine::DOShakeRotation(row->transform(), 1.0f, glm::vec3(0.0f, 0.0f, 15.0f), 10, 90.0f, true);
    }
    co_await engine::WaitForSeconds(0.4);
    if (placeholder && row) {
        // The index must be read while the placeholder is still in the list; once that is
        // detached, the row can take exactly the same slot.
        const int slot = placeholder->transform()->GetSiblingIndex();
        engine::Destroy(placeholder->gameObject());
        placeholder->transform()->SetParent(nullptr, true);  // out of the list at once
        row->transform()->SetParent(partParrent.Get(), true);
        row->transform()->SetSiblingIndex(slot);
    }
    if (contonueButton) contonueButton->interactable = true;

    // the player's entry follows its row to the same place in the list
    LeagueUILocalData moved = *Player();
    // The entry was copied beforehand because erasing destroys it. Reinserting at the row's
    // sibling index restores the match between list and children, and the clamp keeps the position
    // valid, with size() meaning the end.
    std::erase_if(leagueData, [](const LeagueUILocalData& e) { return e.isPlayer; });
    const int childIndex = row ? row->transform()->GetSiblingIndex() : 0;
    leagueData.insert(leagueData.begin() + std::clamp(childIndex, 0, static_cast<int>(leagueData.size())), moved);
    co_await engine::NextFrame();
    // Every row that was overtaken has shifted by one, so the labels are renumbered from the new
    // order.
    CalculatePlace();
    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(1.0);
    if (content) content->interactable = content->blocksRaycasts = true;
    // Looked up afresh, since the erase and insert above invalidated the earlier pointer.
    if (LeagueUILocalData* p = Player()) p->leaguePoint = newPoints;
    if (callback) callback();
}

// Used when nobody is passed: the row swells, counts up and settles back, while its place, its
// sibling index and the list order stay as they were.
engine::Routine LeagueUIController::AnimateOnlyPlayerRoutine(int newPoints, std::function<void()> callback) {
    if (content) content->interactable = content->blocksRaycasts = false;
    LeagueUILocalData* player = Player();
    engine::Ref<LeagueUIPart> row = player->part;
    if (row) engine::DOScale(row->transform(), 1.2f, 0.4f);
    co_await engine::WaitForSeconds(0.4);
    if (row) {
        row->ChangeLeaguePointAnimate(player->leaguePoint, newPoints, 0.4f);
        engine::DOScale(row->transform(), 1.0f, 0.4f).SetEase(engine::Ease::InOutBack);
        engine::DOShakeRotation(row->transform(), 1.0f, glm::vec3(0.0f, 0.0f, 15.0f), 10, 90.0f, true);
    }
    co_await engine::WaitForSeconds(0.4);
    if (content) content->interactable = content->blocksRaycasts = true;
    // Stored after the count-up, which starts from the old total; the next Scroll compares against
    // this value.
    if (LeagueUILocalData* p = Player()) p->leaguePoint = newPoints;
    if (callback) callback();
}
