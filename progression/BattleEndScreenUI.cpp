/*
 * Runs the end-of-battle screen as a chain: Show starts InfoStage, the next button leads through
 * OnNextPart to LeagueStage, and ShowRewardPart follows directly or after the new-league pop-up.
 * GetNextReward then presents one group per call, and Leave closes with the ads, a possible item
 * offer and the merge level. SetData has to come before Show, because the info stage reads the
 * armies and portraits. League points are stored as that stage begins, so later stages compare the
 * saved value with leagueBefore. Delayed callbacks hold the screen by engine::Ref and test it
 * first, since it may be gone by then.
 */
#include "progression/BattleEndScreenUI.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "battle/Taptic.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITweens.h"
#include "foundation/ButtonAnimation.h"
#include "foundation/CoroutineTemplate.h"
#include "foundation/CountUpText.h"
#include "foundation/GameC.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SoundController.h"
#include "progression/LeagueController.h"
#include "progression/LeagueUIController.h"
#include "progression/LocationController.h"
#include "progression/NewLocationUIController.h"
#include "progression/OfferController.h"
#include "progression/RewardGenerator.h"
#include "progression/WinUICharacterUIPrefab.h"
#include "progression/WinUIRewardItemPrefab.h"
#include "services/GlobalDate.h"
#include "services/NativeAdManger.h"
#include "services/RemoteConfigData.h"

namespace Harlix::UI {

namespace {
using Sound = SoundController::SoundKey;
// Limits the cards in each army's row. The league points are worked out before the armies are cut
// to this size, so fighters beyond the third still count towards them.
constexpr std::size_t kShownFighters = 3;

// Adds up the power of a whole army, dead fighters included. A destroyed unit or one without
// battle data adds nothing, so an empty army gives 0.
int ArmyPower(const BattleEndScreenUI::Army& army) {
    int power = 0;
    for (const auto& unit : army)
        if (unit && unit->battleData) power += unit->battleData->power;
    return power;
}
}  // namespace

// Searches the groups found so far for each item's identifier, which is quadratic but keeps the
// order of first appearance. Items A, B, A give A with count 2, then B with count 1. Null entries
// are skipped, so each group's item can be dereferenced.
std::vector<BattleEndScreenUI::RewardItemsCount> BattleEndScreenUI::Group(const std::vector<const InventoryItemData*>& items) {
    std::vector<RewardItemsCount> groups;
    for (const InventoryItemData* item : items) {
        if (!item) continue;
        auto it = std::find_if(groups.begin(), groups.end(), [item](const RewardItemsCount& g) {
            return g.item->uniqueItemIdentificator == item->uniqueItemIdentificator;
        });
        if (it != groups.end())
            ++it->count;
        else
            groups.push_back({item, 1});
    }
    return groups;
}

// The two tests before the remainder keep a zero interval from dividing and keep battle count 0,
// which is a multiple of everything, from being due. With an interval of 10, counts 10 and 20 are
// due and 15 is not.
bool BattleEndScreenUI::OfferDue(int allBattleCount, int showEveryBattle) {
    return allBattleCount > 0 && showEveryBattle > 0 && allBattleCount % showEveryBattle == 0;
}

// Clears the earlier listeners before adding the new one, so a button wired again on a later
// showing runs its action once per tap. This also drops listeners added elsewhere. A null button
// is ignored.
void BattleEndScreenUI::Replace(engine::ui::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Add(std::move(action));
}

void BattleEndScreenUI::SetData(const Army& player, const Cards& cards, const Army& enemy, const Portraits& enemyPortraits) {
    playerArmy = player;
    enemyArmy = enemy;
    enemyArmyTexture = enemyPortraits;
    // Portraits are matched to fighters by index in InfoStage, so the cards must be in the same
    // order as the player's army. A missing card stores a null texture instead of being skipped,
    // which would shift the portraits after it.
    playerArmyTexture.clear();
    for (const auto& card : cards) playerArmyTexture.push_back(card ? card->texture : nullptr);
}

void BattleEndScreenUI::Start() { BaseEndScreenUI::Start(); }

void BattleEndScreenUI::Init() {
    BaseEndScreenUI::Init();
    engine::Ref<BattleEndScreenUI> self(this);
    Replace(continueButton.Get(), [self] {
        if (self) self->OnContinueButtonClicked();
    });
    Replace(claimButton.Get(), [self] {
        if (self) self->OnClaimButtonClicked();
    });
    // The reward stage is created once here and reused for each group. If it can't be created,
    // curRewardPrefab stays unset and GetNextReward shows the buttons without a model.
    if (engine::GameObject* stage = engine::Instantiate(winUIRewardItemPrefab, rewardStagePosition, glm::quat(1, 0, 0, 0), transform()))
        curRewardPrefab = stage->GetComponent<WinUIRewardItemPrefab>();
}

void BattleEndScreenUI::Show() {
    BaseEndScreenUI::Show();
    leaving_ = false;
    if (!isWin) {
        // Counted when the lose screen opens, before Leave tests whether the number is even, so
        // the second and fourth defeats lead to the offer and the first and third do not.
        ++GlobalDate::defeatedNum;
        for (const auto& part : {firstPart, secondPart})
            if (part) part->gameObject()->SetActive(false);
    }
    StartRoutine(InfoStage());
    Taptic::Play(isWin ? Taptic::Kind::Success : Taptic::Kind::Failure);
    if (isWin)
        if (SoundController* sound = SoundController::Instance()) {
            sound->StopAllAmbiantSound();
            sound->PlayAmbiantSound(Sound::WinUIAmbiant);
        }
}

void BattleEndScreenUI::Hide() {
    BaseEndScreenUI::Hide();
    // Turning the buttons off makes the tap handlers, which test interactable first, ignore late
    // taps. ShowRewardPart and the button animations enable them again on the next run.
    for (const auto& button : {continueButton, claimButton, nextPartButton})
        if (button) button->interactable = false;
    if (!isWin)
        for (const auto& part : {firstPart, secondPart})
            if (part) part->gameObject()->SetActive(false);
}

void BattleEndScreenUI::StoreLeaguePoints() {
    // The old league must be read before the new value is set. LeagueStage compares against it to
    // detect a promotion, and ShowRewardPart generates the items from it.
    leagueBefore = LocationController::CurrentLeague();
    const int points = SLS::Data().LeagueData.leagueValue.Value() + leaguePointReward;
    if (LeagueController* leagues = LeagueController::Instance()) {
        leagues->SetCurLeagueValue(points);
    } else {
        // Without a league controller the value is written into the save data directly and saved
        // here, so the points are kept either way.
        SLS::Data().LeagueData.leagueValue.SetValue(points);
        SLS::Data().LeagueData.Save();
    }
}

int BattleEndScreenUI::ResultPoints() {
    int points = 0;
    // The generator's result is cut to a whole number, so 12.9 becomes 12. Without a generator the
    // result is 0 points, and that is still stored. Each call adds its points to the saved total,
    // so it must run once per battle.
    if (RewardGenerator* rewards = RewardGenerator::Instance())
        points = static_cast<int>(rewards->GenerateLeagueReward(static_cast<float>(ArmyPower(playerArmy)),
                                                                static_cast<float>(ArmyPower(enemyArmy)), isWin));
    leaguePointReward = points;
    // the first result's flag was just saved; its points are saved with it, not a stage later
    StoreLeaguePoints();
    return points;
}

void BattleEndScreenUI::OnNextPart() { StartRoutine(LeagueStage()); }

engine::Routine BattleEndScreenUI::InfoStage() {
    // ResultPoints can be overridden, so its return value is assigned here as well; the count-up
    // then matches it even when an override leaves the field alone. It has to run before the
    // armies are shortened below.
    leaguePointReward = ResultPoints();
    StartRoutine(CountUpText(leaguePointsText, 0, leaguePointReward, leaguePointsFormat, 1.0f, true));
    if (secondPart) {
        secondPart->alpha = 0.0f;
        secondPart->gameObject()->SetActive(false);
    }
    // The sprite stays at zero size until both rows are filled, then drops in from ten times its
    // size.
    if (vsSprite) vsSprite->SetLocalScale(glm::vec3(0.0f));
    if (firstPart) {
        engine::Transform* part = firstPart->transform();
        part->SetLocalScale(glm::vec3(10.0f));
        firstPart->gameObject()->SetActive(true);
        if (isWin) {
            firstPart->alpha = 1.0f;
            firstPart->interactable = true;
        } else {
            engine::ui::DOFade(firstPart.Get(), 1.0f, 0.5f);
        }
        engine::DOScale(part, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    }
    engine::Ref<BattleEndScreenUI> self(this);
    Replace(nextPartButton.Get(), [self] {
        // the first tap goes on; a second one would store the points again and scroll twice
        if (!self || !self->nextPartButton || !self->nextPartButton->interactable) return;
        self->nextPartButton->interactable = false;
        self->OnNextPart();
    });
    if (nextPartButton) {
        nextPartButton->interactable = false;
        nextPartButton->gameObject()->SetActive(false);
    }
    // Removes the cards of an earlier showing and keeps child 0. Counting down keeps the remaining
    // indices valid whether a destroyed child leaves its parent at once or later.
    for (const auto& row : {playerArmyParrent, enemyArmyParrent})
        if (row)
            for (int i = row->childCount() - 1; i >= 1; --i) engine::Destroy(row->GetChild(i)->gameObject());
    co_await engine::WaitForSeconds(0.5);
    if (playerArmy.size() > kShownFighters) playerArmy.resize(kShownFighters);
    if (enemyArmy.size() > kShownFighters) enemyArmy.resize(kShownFighters);
    // The tuples hold pointers to the armies and portraits, so one loop fills both rows from the
    // members without copying the vectors.
    for (const auto& [army, textures, row] : {std::tuple{&playerArmy, &playerArmyTexture, playerArmyParrent},
                                              std::tuple{&enemyArmy, &enemyArmyTexture, enemyArmyParrent}}) {
        for (std::size_t i = 0; i < army->size(); ++i) {
            engine::GameObject* go = engine::Instantiate(charaterUiPrefab, row.Get());
            if (auto* card = go ? go->GetComponent<WinUICharacterUIPrefab>() : nullptr) {
                BattleCharacterController* unit = (*army)[i].Get();
                // A fighter that no longer exists is shown as dead, and a fighter beyond the end
                // of the portrait list gets no texture.
                card->Setup(unit, i < textures->size() ? (*textures)[i] : nullptr, !unit || unit->isDeath);
            }
            // One card per frame spreads the cost of creating them, so six cards take six frames.
            co_await engine::NextFrame();
        }
    }
    if (vsSprite) {
        vsSprite->SetLocalScale(glm::vec3(10.0f));
        engine::DOScale(vsSprite.Get(), 1.0f, 0.5f).SetEase(engine::Ease::OutElastic);
    }
    // Shown last, so the player can't go on while the rows are still being filled.
    ButtonAnimation::Show(nextPartButton.Get());
}

engine::Routine BattleEndScreenUI::LeagueStage() {
    LeagueUIController* board = leagueUIController.Get();
    ButtonAnimation::Hide(continueButtonInfoPart.Get());
    if (board) {
        ButtonAnimation::Hide(board->contonueButton.Get());
        board->Show();
    }
    co_await engine::WaitForSeconds(1.0);
    // The flag is shared with the scroll callback, so it stays valid for whichever of the two ends
    // last. It starts true when there is no board, and the wait below then ends without a scroll.
    auto scrolled = std::make_shared<bool>(board == nullptr);
    if (board) board->Scroll(SLS::Data().LeagueData.leagueValue.Value(), [scrolled] { *scrolled = true; });
    // a named wait: a capturing lambda made inside the co_await expression is destroyed twice by this compiler
    auto untilScrolled = engine::WaitUntil([scrolled] { return *scrolled; });
    co_await untilScrolled;
    // InfoStage has already stored the points, so CurrentLeague gives the new league here. A
    // change after a defeat opens no pop-up and takes the ordinary path to the rewards.
    if (isWin && LocationController::CurrentLeague() != leagueBefore) {
        NewLeagueBranch();
        co_return;
    }
    engine::Ref<BattleEndScreenUI> self(this);
    if (board && board->contonueButton) {
        ButtonAnimation::Show(board->contonueButton.Get());
        engine::Ref<LeagueUIController> boardRef(board);
        Replace(board->contonueButton.Get(), [self, boardRef] {
            if (!self || !boardRef || !boardRef->contonueButton->interactable) return;
            ButtonAnimation::Hide(boardRef->contonueButton.Get());  // refuses a second tap at once
            boardRef->Hide();
            self->ShowRewardPart();
        });
    } else {
        ShowRewardPart();
    }
}

// Waits a second so the moved row can be seen, then swaps the league board for the pop-up. Its
// continue button leads to the rewards; without a pop-up they follow at once, so the chain can't
// stop here.
void BattleEndScreenUI::NewLeagueBranch() {
    engine::Ref<BattleEndScreenUI> self(this);
    CoroutineTemplate::WaitAndDoCoroutine(this, 1.0f, [self] {
        if (!self) return;
        NewLocationUIController* popUp = self->newLocationUIController.Get();
        if (self->leagueUIController) self->leagueUIController->Hide();
        if (!popUp) {
            self->ShowRewardPart();
            return;
        }
        ButtonAnimation::Show(popUp->continueButton.Get());
        popUp->Setup(LocationController::CurrentLeague());
        popUp->Show();
        engine::Ref<NewLocationUIController> popUpRef(popUp);
        Replace(popUp->continueButton.Get(), [self, popUpRef] {
            if (!self || !popUpRef || !popUpRef->continueButton->interactable) return;
            ButtonAnimation::Hide(popUpRef->continueButton.Get());
            popUpRef->Hide();
            self->ShowRewardPart();
        });
    });
}

// Fades the info part out and the reward part in over the same second. The reward part takes input
// once its fade ends, and the info part is deactivated at the end of its own so it doesn't lie
// over the rewards.
void BattleEndScreenUI::ShowRewardPart() {
    if (isWin) {
        for (const auto& part : {firstPart, secondPart})
            if (part) part->interactable = false;
    }
    if (secondPart) {
        secondPart->alpha = 0.0f;
        secondPart->gameObject()->SetActive(true);
    }
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenNativeAd(0.0f);
    if (firstPart) {
        engine::Ref<engine::ui::CanvasGroup> part = firstPart;
        engine::ui::DOFade(firstPart.Get(), 0.0f, 1.0f).OnComplete([part] {
            if (part) part->gameObject()->SetActive(false);
        });
    }
    if (secondPart) {
        engine::Ref<engine::ui::CanvasGroup> part = secondPart;
        engine::ui::DOFade(secondPart.Get(), 1.0f, 1.0f).OnComplete([part] {
            if (part) part->interactable = true;
        });
    }
    if (continueButton) continueButton->interactable = true;
    if (claimButton && isWin) claimButton->interactable = true;
    std::vector<const InventoryItemData*> items;
    // A win asks for BattleRewardCount items and a defeat for one. The league from before the
    // battle is used, so a promotion does not change what this battle pays. Without a generator
    // the list is empty and GetNextReward goes straight to the continue button.
    if (RewardGenerator* rewards = RewardGenerator::Instance())
        items = rewards->GenerateItemsReward(isWin ? RewardGenerator::BattleRewardCount : 1, leagueBefore);
    rewardItems = Group(items);
    GetNextReward();
}

// Clears the stage first and fills it from the callback, so the old model is gone before the next
// one is set up. Each call takes the front group off rewardItems.
void BattleEndScreenUI::GetNextReward() {
    Taptic::Play(Taptic::Kind::Success);
    engine::Ref<BattleEndScreenUI> self(this);
    const auto next = [self] {
        if (!self) return;
        // a reward without items still leads to the continue button
        if (self->rewardItems.empty()) {
            ButtonAnimation::Show(self->continueButton.Get());
            return;
        }
        const RewardItemsCount group = self->rewardItems.front();
        self->rewardItems.erase(self->rewardItems.begin());
        self->curRewardData = group.item;
        if (self->rewardItemsCountText) {
            engine::DOKill(self->rewardItemsCountText->transform());
            self->rewardItemsCountText->text = engine::Format(self->rewardItemsCountTextFormat, group.count);
            engine::DOShakeRotation(self->rewardItemsCountText->transform(), 1.0f, glm::vec3(0, 0, 20.0f), 10, 90.0f, true);
        }
        // Tested after the group has been removed, so an empty list means this is the last one. A
        // win with three groups shows claim, claim, continue; a defeat goes to continue whatever
        // is left.
        engine::ui::Button* after = self->isWin && !self->rewardItems.empty() ? self->claimButton.Get() : self->continueButton.Get();
        engine::Ref<engine::ui::Button> afterRef(after);
        if (self->curRewardPrefab && self->rewardImage)
            self->rewardImage->texture = self->curRewardPrefab->Setup(*group.item, [afterRef] {
                if (afterRef) ButtonAnimation::Show(afterRef.Get());
            });
        else
            ButtonAnimation::Show(after);
        if (self->newItemText) self->newItemText->gameObject()->SetActive(false);
        // A defeat stops here: its item is neither recorded as opened nor marked as new. On a win,
        // the mark appears the first time an identifier is met.
        if (!self->isWin) return;
        std::vector<int>& opened = SLS::Data().InventoryData.openedItems;
        const int id = group.item->uniqueItemIdentificator;
        if (std::find(opened.begin(), opened.end(), id) != opened.end()) return;
        opened.push_back(id);
        // stored now: after a restart the league item must not come again
        SLS::Data().InventoryData.Save();
        if (engine::ui::Text* mark = self->newItemText.Get()) {
            mark->transform()->SetLocalScale(glm::vec3(10.0f));
            engine::DOKill(mark->transform());
            mark->gameObject()->SetActive(true);
            engine::DOScale(mark->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBounce);
            engine::DOShakeRotation(mark->transform(), 1.0f, glm::vec3(0, 0, 40.0f), 20, 90.0f, true).SetEase(engine::Ease::OutBounce);
        }
    };
    if (curRewardPrefab)
        curRewardPrefab->Clear(next);
    else
        next();
}

void BattleEndScreenUI::OnClaimButtonClicked() {
    if (!claimButton || !claimButton->interactable) return;
    if (SoundController* sound = SoundController::Instance()) sound->PlaySingleSound(Sound::OnItemRewardClaimJingle);
    if (newItemText) {
        engine::Ref<engine::ui::Text> mark = newItemText;
        engine::DOKill(mark->transform());
        engine::DOScale(mark->transform(), 0.0f, 0.3f).SetEase(engine::Ease::InBack).OnComplete([mark] {
            if (mark) mark->gameObject()->SetActive(false);
        });
    }
    ButtonAnimation::Hide(claimButton.Get());
    engine::Ref<BattleEndScreenUI> self(this);
    // The next group waits for the hiding animation of the claim button, because GetNextReward may
    // show the same button again.
    CoroutineTemplate::WaitAndDoCoroutine(this, ButtonAnimation::kTime, [self] {
        if (!self) return;
        self->GetNextReward();
        if (self->rewardItemsCountText) self->rewardItemsCountText->text.clear();
    });
}

void BattleEndScreenUI::OnContinueButtonClicked() {
    // the first tap leaves; a second one during the fade would load the level or the offer twice
    if (leaving_ || !continueButton || !continueButton->interactable) return;
    leaving_ = true;
    continueButton->interactable = false;
    Leave();
}

void BattleEndScreenUI::Leave() {
    NativeAdManger* ads = NativeAdManger::Instance();
    if (isWin) {
        if (SoundController* sound = SoundController::Instance()) sound->PlayAmbiantSound(Sound::OnItemRewardClaimJingle);
        ButtonAnimation::Hide(continueButton.Get());
        ButtonAnimation::Hide(claimButton.Get());
        Taptic::Play(Taptic::Kind::Light);
        if (curRewardPrefab) curRewardPrefab->Clear(nullptr);
    }
    if (ads) {
        ads->CloseNativeAd();
        ads->OpenPlaqueAd("game_win", nullptr, true);
    }
    engine::Log::Info(isWin ? "WinLevel" : "FailLevel");
    const RemoteConfigData* remote = RemoteConfigData::Instance();
    // A win follows the battle count and the remote interval, or 10 without remote data: battle 20
    // is due, battle 21 is not. A defeat brings the offer every second time.
    const bool offer = isWin ? OfferDue(SLS::Data().ValuesData.allBattleCount.Value(), remote ? remote->showItemsOfferEveryBattle : 10)
                             : GlobalDate::defeatedNum % 2 == 0;
    engine::Ref<BattleEndScreenUI> self(this);
    const auto onward = [self] {
        if (self) self->LoadMergeLevel();
    };
    // With an offer, loading the level is handed over as its callback; without one, or without a
    // controller, the level loads at once.
    if (offer && OfferController::Instance())
        OfferController::Instance()->Show(OfferController::OfferType::ItemsOffer, offerPosition, nullptr, onward);
    else
        onward();
}

void BattleEndScreenUI::LoadMergeLevel() {
    Hide();
    if (GameC* game = GameC::Instance()) game->LoadLevel(LevelsController::LevelKeyData::MergeLevel);
}

}  // namespace Harlix::UI
