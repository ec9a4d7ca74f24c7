/*
 * Holds the live passive track and reward ladder and makes the changes to their stored cells. At
 * start the lists are read from the saved record or copied from the template, and then the screens
 * draw them; later calls from cards unlock, claim or close cells, and the track screen asks for
 * more couples when it runs short. Cells are addressed by couple index and inner index, so list
 * order must stay as it is. Claims save at once, while unlocks and extensions change memory and
 * rely on a later save. Claimed boosts reach the characters through a source object that reads the
 * live data.
 */
#include "arena/PassiveController.h"

#include "arena/ArenaRewardUI.h"
#include "arena/PassiveUI.h"
#include "engine/log/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "engine/ui/Sprites.h"
#include "foundation/DataHolder.h"
#include "foundation/MenuUI.h"
#include "foundation/SaveLoadSystem.h"

namespace Passive {

namespace {

using RarityEnum = RarityData::RarityEnum;

constexpr int kLeft = 0;
constexpr int kRight = 1;

// A draw from the kind's range, to one decimal place.
float GeneratedAmount(const PassiveAddDataGeneration& generation, PassiveType type) {
    // A kind without a range entry gives (0, 0) and so an amount of 0. Otherwise 12.34 becomes
    // 123.4, rounds to 123 and returns as 12.3; an exact half goes to the even digit, so 0.25
    // gives 0.2.
    const glm::vec2 range = generation.RangeOf(type);
    const float drawn = engine::Random::Range(range.x, range.y);
    return static_cast<float>(engine::RoundHalfToEven(static_cast<double>(drawn) * 10.0) / 10.0);
}

// The cell of a list, or none when the indices are off the list.
template <class List>
auto CellAt(List& list, int coupleIndex, int innerIndex) -> decltype(&list[0].passiveBoostCouple[0]) {
    // The returned pointer is const when the list is const. It points into the vector, so it must
    // not be kept across an extension or a rebuild.
    if (coupleIndex < 0 || coupleIndex >= static_cast<int>(list.size())) return nullptr;
    auto& cells = list[static_cast<size_t>(coupleIndex)].passiveBoostCouple;
    if (innerIndex < 0 || innerIndex >= static_cast<int>(cells.size())) return nullptr;
    return &cells[static_cast<size_t>(innerIndex)];
}

}  // namespace

PassiveData PassiveController::LoadTemplate(const std::string& path, std::string& error) {
    const std::string text = engine::ReadTextFile(path, error);
    if (!error.empty()) return {};
    auto parsed = engine::FromJson<PassiveData>(text);
    if (!parsed.ok()) {
        error = path + ": " + parsed.error;
        return {};
    }
    // An empty live track counts as not loaded in LoadOrBuildTracks, so a template without couples
    // would be rebuilt on each start and still give nothing to draw.
    if (parsed.value.PassiveDataUnitCouple.empty() || parsed.value.RewardDataUnitCouple.empty()) {
        error = path + ": PassiveDataUnitCouple and RewardDataUnitCouple need at least one couple each";
        return {};
    }
    if (const std::string couples = parsed.value.CheckCouples(); !couples.empty()) {
        error = path + ": " + couples;
        return {};
    }
    // GetSpriteFromType hands these names to the cards as they are, so a wrong one is reported
    // here with its entry instead of surfacing when a card is drawn.
    for (std::size_t i = 0; i < parsed.value.Info.size(); ++i) {
        const std::string& sprite = parsed.value.Info[i].passiveBuffImages;
        if (!engine::ui::Sprites::HasIcon(sprite)) {
            error = path + ": Info[" + std::to_string(i) + "].passiveBuffImages: no icon named '" + sprite + "'";
            return {};
        }
    }
    return std::move(parsed.value);
}

void PassiveController::Awake() {
    MonoSingleton::Awake();
    // A second controller stops here and registers nothing. Its boostSource_ stays null, which
    // tells OnDestroy to leave the first one's registration alone.
    if (Instance() != this) return;
    boostSource_ = std::make_unique<PassiveBoostSource>(currentData);
    SetPassiveBoostSource(boostSource_.get());
}

void PassiveController::OnDestroy() {
    // The source refers to this object's currentData, so it is unregistered before the members are
    // destroyed.
    if (boostSource_) SetPassiveBoostSource(nullptr);
}

// The tracks must exist before the screens are initialised, because PassiveUI::Init builds its
// cards straight from currentData.
void PassiveController::Start() {
    LoadOrBuildTracks();
    if (PassiveUI* screen = TrackScreen()) screen->Init();
    if (MenuUI* menu = MenuUI::Instance(); menu && menu->_arenaRewardUI) menu->_arenaRewardUI->Init();
}

void PassiveController::LoadOrBuildTracks() {
    PassiveBufsData& record = SLS::Data().PassiveData;
    // a stored track without couples came from a broken template: it is built again
    const bool loaded = record.IsPassiveGenerated.Value() && currentData.Load() && !currentData.PassiveUnitCouple.empty();
    // A text that failed to read has been put aside by Load at this point. That order matters,
    // because building from the template saves and so overwrites the text in the record.
    if (!loaded) BuildFromTemplate();
}

PassiveUI* PassiveController::TrackScreen() {
    MenuUI* menu = MenuUI::Instance();
    return menu ? menu->passiveUI.Get() : nullptr;
}

// Starts the live lists afresh, dropping claimed boosts as well as cells. The flag is set before
// the save at the end, so the next start looks for the stored track.
void PassiveController::BuildFromTemplate() {
    SLS::Data().PassiveData.IsPassiveGenerated.SetValue(true);
    currentData.PassiveUnitCouple.clear();
    currentData.SelectedBuf.clear();
    currentData.RewardUnitCouple.clear();
    const auto copy = [this](const std::vector<PassiveDataUnitsCouple>& from, std::vector<PassiveUnitsCouple>& to) {
        for (const PassiveDataUnitsCouple& source : from) {
            PassiveUnitsCouple couple;
            couple.ratingRequired = source.ratingRequired;
            // The position the couple is about to take in the target list. Cells carry it from
            // then on, and claims find their stored cell by it.
            const int index = static_cast<int>(to.size());
            for (size_t inner = 0; inner < source.passiveBoostCouple.size(); ++inner) {
                const PassiveDataUnit& cell = source.passiveBoostCouple[inner];
                couple.passiveBoostCouple.push_back(
                    MakeCell(cell.type, cell.boostCount, cell.boostRarity, index, static_cast<int>(inner)));
            }
            to.push_back(std::move(couple));
        }
    };
    copy(generationData.PassiveDataUnitCouple, currentData.PassiveUnitCouple);
    copy(generationData.RewardDataUnitCouple, currentData.RewardUnitCouple);
    currentData.CurrentRating = generationData.CurrentRating;
    currentData.Save();
}

// A new cell is locked, unclaimed and unavailable whatever the current rating is; opening it is a
// separate step. Name and description come from the template's Info, and a kind without an entry
// keeps the default name.
PassiveUnit PassiveController::MakeCell(PassiveType type, float boostCount, RarityEnum rarity, int index,
                                        int innerIndex) const {
    PassiveUnit cell;
    cell.isClaimed = false;
    cell.isLocked = true;
    cell.isAviable = false;
    cell.boostCount = boostCount;
    if (const PassiveInfoData* info = generationData.FindInfo(type)) cell.boostName = info->passiveBuffDescriptions;
    cell.boostRarity = rarity;
    cell.type = type;
    cell.index = index;
    cell.innerIndex = innerIndex;
    return cell;
}

PassiveUnit* PassiveController::FindCell(std::vector<PassiveUnitsCouple>& list, const PassiveUnit& unit) {
    PassiveUnit* cell = CellAt(list, unit.index, unit.innerIndex);
    if (!cell)
        engine::Log::Warning("passive cell " + std::to_string(unit.index) + "/" + std::to_string(unit.innerIndex) +
                             " is not on the track");
    return cell;
}

bool PassiveController::AddPassiveBuff(const PassiveUnit& unit) {
    // a reward card stands for a cell of the other list: its position on the track means nothing
    if (IsRewardKind(unit.type)) return false;
    PassiveUnit* cell = FindCell(currentData.PassiveUnitCouple, unit);
    // isAviable is not tested here, so the partner of a claimed cell can still be claimed by
    // advertisement. The free path tests it before calling.
    if (!cell || cell->isLocked || cell->isClaimed) return false;
    cell->isClaimed = true;
    for (PassiveUnit& partner : currentData.PassiveUnitCouple[static_cast<size_t>(unit.index)].passiveBoostCouple) {
        // The partner is closed but stays unlocked. After Damage is claimed in a couple of Damage
        // and HP, a free claim of HP is refused in PassiveCell::Claim, while a watched
        // advertisement still gets through.
        if (&partner != cell) partner.isAviable = false;
    }
    if (PassiveUI* screen = TrackScreen()) screen->CellSelectedUpdate(unit.index, unit.innerIndex);
    // Kind and amount are taken from the stored cell, not from the card's copy. The save follows,
    // so the claimed flag and the boost land in the same text.
    currentData.SelectedBuf.push_back({cell->type, cell->boostCount});
    currentData.Save();
    return true;
}

bool PassiveController::SaveDate(const PassiveUnit& unit) {
    PassiveUnit* cell = FindCell(currentData.RewardUnitCouple, unit);
    if (!cell || cell->isLocked || cell->isClaimed) return false;
    // The other cell of the couple is not touched, unlike on the passive track: both rewards of a
    // ladder couple can be claimed.
    cell->isClaimed = true;
    MenuUI* menu = MenuUI::Instance();
    if (menu && menu->_arenaRewardUI) menu->_arenaRewardUI->CellSelectedUpdate(unit.index, unit.innerIndex);
    currentData.Save();
    return true;
}

void PassiveController::CellUnavailable(int coupleIndex, int innerIndex) {
    if (PassiveUI* screen = TrackScreen()) screen->ShowPartnerForAdvertisement(coupleIndex, innerIndex);
    if (PassiveUnit* cell = CellAt(currentData.PassiveUnitCouple, coupleIndex, innerIndex)) cell->isAviable = false;
}

void PassiveController::Unlock(PassiveUnitsCouple& couple) {
    for (PassiveUnit& cell : couple.passiveBoostCouple) {
        cell.isLocked = false;
        cell.isAviable = true;
    }
}

// An index off the track is ignored. Nothing is saved here; the track screen's show routine saves
// once the line has stopped.
void PassiveController::UnlockCells(int coupleIndex) {
    if (coupleIndex >= 0 && coupleIndex < static_cast<int>(currentData.PassiveUnitCouple.size()))
        Unlock(currentData.PassiveUnitCouple[static_cast<size_t>(coupleIndex)]);
}

void PassiveController::UnlockRewardCells(int coupleIndex) {
    if (coupleIndex >= 0 && coupleIndex < static_cast<int>(currentData.RewardUnitCouple.size()))
        Unlock(currentData.RewardUnitCouple[static_cast<size_t>(coupleIndex)]);
}

void PassiveController::AdditionalGenerateRandomCells() {
    auto& track = currentData.PassiveUnitCouple;
    const PassiveAddDataGeneration& ranges =
        addDataGeneration ? *addDataGeneration : DataHolder::Instance()->passiveAddDataGeneration;
    // With numOfAddGeneration at 0 nothing is added, and the track screen takes an unchanged count
    // as its sign to stop asking.
    for (int n = 0; n < numOfAddGeneration; ++n) {
        const auto rarity = static_cast<RarityEnum>(engine::Random::Range(0, 4));
        const auto left = static_cast<PassiveType>(engine::Random::Range(0, BoostKindCount));
        // Starting equal to left makes the loop draw at least once, and it repeats until the kinds
        // differ, so a couple always offers a real choice.
        PassiveType right = left;
        while (right == left) right = static_cast<PassiveType>(engine::Random::Range(0, BoostKindCount));
        const int index = static_cast<int>(track.size());
        PassiveUnitsCouple couple;
        couple.passiveBoostCouple = {MakeCell(left, GeneratedAmount(ranges, left), rarity, index, kLeft),
                                     MakeCell(right, GeneratedAmount(ranges, right), rarity, index, kRight)};
        // Each requirement builds on the couple before it. With a last requirement of 300, an
        // offset of 50 and three couples to add, the new ones need 350, 400 and 450.
        couple.ratingRequired =
            (track.empty() ? 0 : track.back().ratingRequired) + generationData.generationRatingOffset;
        track.push_back(std::move(couple));
    }
}

void PassiveController::AddtionalRewardRandomCells() {
    auto& ladder = currentData.RewardUnitCouple;
    for (int n = 0; n < numOfAddGeneration; ++n) {
        const int index = static_cast<int>(ladder.size());
        PassiveUnitsCouple couple;
        // Ladder couples are not random: three items by advertisement on the left, one free item
        // on the right. The amounts 3 and 1 are item counts, not percentages.
        couple.passiveBoostCouple = {MakeCell(PassiveType::MoreReward, 3.0f, RarityEnum::Epic, index, kLeft),
                                     MakeCell(PassiveType::Reward, 1.0f, RarityEnum::Rare, index, kRight)};
        couple.ratingRequired = (ladder.empty() ? 0 : ladder.back().ratingRequired) + generationData.rewardRatingOffset;
        ladder.push_back(std::move(couple));
    }
}

// The kind picks the list, since the same pair of indices exists on both the track and the ladder.
const PassiveUnit* PassiveController::StoredCell(const PassiveUnit& unit) const {
    const auto& list = IsRewardKind(unit.type) ? currentData.RewardUnitCouple : currentData.PassiveUnitCouple;
    return CellAt(list, unit.index, unit.innerIndex);
}

std::string PassiveController::GetSpriteFromType(PassiveType type) const {
    const PassiveInfoData* info = generationData.FindInfo(type);
    return info ? info->passiveBuffImages : std::string();
}

}  // namespace Passive
