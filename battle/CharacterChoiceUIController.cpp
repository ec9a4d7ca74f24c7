/*
 * Runs the army choice from the opening of the level to the fight press. Setup fixes
 * charactersCount, dresses the stage and starts two routines side by side: one deals the player's
 * cards with their portraits, the other waits out the enemy search, weakens the enemy and shows
 * it. A card tap goes through UiPrefab_OnClick to fill or empty a slot, and CheckToEnableButton
 * then decides whether the fight may start; the random draw works through the same taps. The
 * records are shared pointers, so the battle receives the very objects chosen and weakened here.
 */
#include "battle/CharacterChoiceUIController.h"

#include <algorithm>

#include "arena/PassiveController.h"
#include "battle/BattleCameraController.h"
#include "battle/BattleLevelController.h"
#include "battle/BattleSceneUIController.h"
#include "battle/ModelPortrait.h"
#include "characters/Animations.h"
#include "characters/EnemyBattleArmyGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UITweens.h"
#include "foundation/CoroutineTemplate.h"
#include "foundation/CountUpText.h"
#include "foundation/DataHolder.h"
#include "foundation/GameC.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SoundController.h"
#include "services/AnalyticsHelper.h"
#include "services/GlobalDate.h"
#include "services/NativeAdManger.h"
#include "services/RemoteConfigData.h"

namespace {

using Sound = SoundController::SoundKey;

// the screen's height in canvas units, which the panel slides by
constexpr float kScreenHeight = 1920.0f;

}  // namespace

std::string CharacterChoiceUIController::Title(int fighters) {
    return engine::Format("{0} {1} {2}!", "选择", fighters, "个怪兽出战");
}

// Empty when the item data or the save is not ready, and saved characters that give no record are
// skipped. The boosts are put in before Calculate so that the calculation can take them in.
CharacterChoiceUIController::Records CharacterChoiceUIController::PlayerRecords() {
    Records records;
    const DataHolder* holder = DataHolder::Instance();
    if (!holder || !SLS::Ready()) return records;
    AddStatsData boosts;
    if (Passive::PassiveController* passive = Passive::PassiveController::Instance())
        boosts = passive->Data().GetCurStatsCharacters();
    const SaveLoadData& save = SLS::Data();
    for (const auto* list : {&save.CharactersData.characters, &save.InventoryData.selectedCharacters})
        for (const CharacterSaveData& saved : *list) {
            std::optional<MergeCharacterData> character = saved.ToRecord(holder->itemsData, holder->rarityData);
            if (!character) continue;
            character->characterName.clear();
            auto record = std::make_shared<BattleCharacterData>();
            record->Init(*character);
            record->bonusStatsData = boosts;
            record->Calculate();
            records.push_back(std::move(record));
        }
    return records;
}

// Calculates first because the cuts are fractions of the current figures. With statsCoef 0.9 and
// ultaCoef 5, a damage of 100 takes 10 from addStatsData.damage and a cooldown of 8 adds 40 to
// addStatsData.ultimateCooldown. The changes accumulate there, so a second call on the same record
// weakens it further.
void CharacterChoiceUIController::WeakenEnemy(BattleCharacterData& enemy, float statsCoef, float ultaCoef) {
    enemy.Calculate();
    enemy.addStatsData.damage -= enemy.damage * (1.0f - statsCoef);
    enemy.addStatsData.hp -= enemy.hp * (1.0f - statsCoef);
    enemy.addStatsData.ultimateCooldown += enemy.ultimateCooldown * ultaCoef;
    enemy.FullCalculatePower();
    // a coefficient at or past zero would give an enemy no life, or blows that heal
    for (int step = 0; step < 4 && (enemy.hp < 1.0f || enemy.damage < 1.0f); ++step) {
        if (enemy.hp < 1.0f) enemy.addStatsData.hp += (1.0f - enemy.hp) * 3.0f;
        if (enemy.damage < 1.0f) enemy.addStatsData.damage += (1.0f - enemy.damage) * 3.0f;
        enemy.FullCalculatePower();
    }
}

int CharacterChoiceUIController::FightersCount() const {
    if (!SLS::Ready()) return 0;
    const SaveLoadData& save = SLS::Data();
    const int owned = static_cast<int>(save.CharactersData.characters.size() + save.InventoryData.selectedCharacters.size());
    // Owning 2 gives 2 fighters, owning 8 gives 3. A result of zero keeps the fight button off, as
    // CheckToEnableButton asks for a positive count.
    return std::min(3, owned);
}

CharacterChoiceUIController::Records CharacterChoiceUIController::MakeEnemyArmy(int count) {
    Records army;
    if (EnemyBattleArmyGenerator* generator = EnemyBattleArmyGenerator::Instance())
        for (BattleCharacterData& record : generator->Generate(count))
            army.push_back(std::make_shared<BattleCharacterData>(std::move(record)));
    return army;
}

void CharacterChoiceUIController::Start() {
    playerDisplayArmy.assign(playerArmyHolders.size(), {});
    if (vsSprite) {
        // The size is kept before it is zeroed, because OnAllArmySelectEffect compares against it
        // to tell the first entrance from a repeat. The sprite is moved 10 back here and 10
        // forward again there.
        startVsSpriteSize = vsSprite->localScale();
        vsSprite->SetLocalScale(glm::vec3(0.0f));
        vsSprite->SetLocalPosition(vsSprite->localPosition() - vsSprite->forward() * 10.0f);
    }
    // Can run while hud is still empty, which is why PrepareStage falls back on the singleton.
    Setup();
    if (!hud) hud = BattleSceneUIController::Instance();
    if (hud) {
        engine::Ref<CharacterChoiceUIController> self(this);
        fightToken_ = hud->OnFightButtonClickEvent.Add([self] {
            if (self) self->Instance_OnFightButtonClick();
        });
        backToken_ = hud->OnBackButtonClickEvent.Add([self] {
            if (self) self->Instance_OnBackButtonClickEvent();
        });
    }
}

void CharacterChoiceUIController::OnDisable() {
    if (!hud) return;
    hud->OnFightButtonClickEvent.Remove(fightToken_);
    hud->OnBackButtonClickEvent.Remove(backToken_);
}

void CharacterChoiceUIController::OnDestroy() {
    for (const auto& card : playerChoiceCharacters)
        if (card) card->OnClick.Clear();
}

void CharacterChoiceUIController::Setup() {
    if (SoundController* sound = SoundController::Instance()) {
        sound->StopAllAmbiantSound();
        sound->PlayAmbiantSound(Sound::CharacterChoiceAmbiant);
    }
    // Puts the panel 1920 units down first, so that Show has a distance to slide it up to 0.
    HideImmediatly();
    Show();
    // Has to be set before the stage and the enemy army are made, as the title, the silhouettes
    // and the army's size all read it.
    charactersCount = FightersCount();
    PrepareStage();
    StartRoutine(SetupEnemyArmy(MakeEnemyArmy(charactersCount)));
    StartRoutine(SetupPlayerChoiceArmy(PlayerRecords()));
}

void CharacterChoiceUIController::PrepareStage() {
    engine::Log::Info("CharacrterSelectStart");
    if (BattleCameraController* camera = BattleCameraController::Instance()) camera->CameraMoveTo(cameraTarget.Get(), 0.1f);
    if (selectFighterText) selectFighterText->text = Title(charactersCount);
    if (BattleSceneUIController* search = hud ? hud.Get() : BattleSceneUIController::Instance()) search->ShowFindPlayer();
    // Bounded by the stands as well as by the fighters. Each silhouette is the child that
    // PutOnSlot later shrinks away when a fighter takes the slot.
    for (int i = 0; i < charactersCount && i < static_cast<int>(playerArmyHolders.size()); ++i) {
        if (!playerArmyHolders[i] || !blackBodyData) continue;
        MergeCharacter* silhouette = MakeModel(playerArmyHolders[i].Get(), *blackBodyData, true);
        if (!silhouette) continue;
        silhouette->transform()->SetLocalScale(glm::vec3(0.1f));
        engine::DOScale(silhouette->transform(), 1.0f, characterScaleTime).SetEase(engine::Ease::OutBack);
    }
}

void CharacterChoiceUIController::HideImmediatly() {
    if (!content) return;
    content->SetAnchoredPosition({content->anchoredPosition().x, -kScreenHeight});
    content->gameObject()->SetActive(false);
}

void CharacterChoiceUIController::Show() {
    if (!content) return;
    content->gameObject()->SetActive(true);
    engine::ui::DOAnchorPosY(content.Get(), 0.0f, showHideTime).SetEase(engine::Ease::InOutQuart);
}

void CharacterChoiceUIController::Hide() {
    if (!content) return;
    engine::Ref<engine::ui::RectTransform> panel = content;
    engine::ui::DOAnchorPosY(content.Get(), -kScreenHeight, showHideTime).SetEase(engine::Ease::InOutQuart).OnComplete([panel] {
        if (panel) panel->gameObject()->SetActive(false);
    });
}

// Null when the prefab cannot be made or carries no MergeCharacter, so callers check the result.
// The model is given its own copy of the record, not the army's object. The silhouette's tint
// follows Setup so that it covers the renderers present after it, and the texture is removed to
// leave the flat dark colour.
MergeCharacter* CharacterChoiceUIController::MakeModel(engine::Transform* stand, const MergeCharacterData& record, bool silhouette) {
    engine::GameObject* go = engine::Instantiate(characterBasePrefab, stand);
    auto* model = go ? go->GetComponent<MergeCharacter>() : nullptr;
    if (!model) return nullptr;
    go->transform()->SetLocalPosition(glm::vec3(0.0f));
    go->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    model->Setup(std::make_shared<MergeCharacterData>(record));
    if (silhouette)
        for (engine::MeshRenderer* renderer : go->GetComponentsInChildren<engine::MeshRenderer>(true))
            for (const auto& material : renderer->materials()) {
                material->SetColor(engine::Color(0.08f, 0.08f, 0.12f, 1.0f));
                material->SetTexture(nullptr);
            }
    return model;
}

void CharacterChoiceUIController::Outline(MergeCharacter* model, const engine::Color& color) {
    if (!model) return;
    for (engine::MeshRenderer* renderer : model->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        for (const auto& material : renderer->materials()) {
            material->SetFloat(engine::Material::kOutline, 0.035f);
            material->SetColor(engine::Material::kOutlineColor, color);
        }
}

// Deals the strongest first, equal powers in saved order. For each card a model is posed before
// the portrait camera, a frame passes for the camera to draw it, and only then does the card get
// its texture and record. UiPrefab_OnClick ignores a tap on a card that has no data yet.
engine::Routine CharacterChoiceUIController::SetupPlayerChoiceArmy(Records list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->power > b->power; });
    // The enemy's portraits are taken at 4995, well away from these, because both routines can be
    // running at once.
    engine::Camera* camera = ModelPortrait::MakeCamera(transform(), glm::vec3(2997.0f));
    co_await engine::NextFrame();
    engine::ui::RectTransform* grid = playerChoiceArmyParrent.Get();
    engine::Ref<CharacterChoiceUIController> self(this);
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::GameObject* cardObject = engine::Instantiate(characterPrefab, grid);
        auto* card = cardObject ? cardObject->GetComponent<CharacterUIPrefab>() : nullptr;
        if (!card) continue;
        cardObject->SetName("card:" + std::to_string(i));
        card->OnClick.Add([self](CharacterUIPrefab* tapped) {
            if (self) self->UiPrefab_OnClick(tapped);
        });
        playerChoiceCharacters.emplace_back(card);
        engine::Ref<engine::GameObject> model = ModelPortrait::PlaceModel(camera, characterBasePrefab, cameraSpawnOffset);
        if (auto* character = model ? model->GetComponent<MergeCharacter>() : nullptr) {
            character->Setup(std::make_shared<MergeCharacterData>(*list[i]));
            character->SetAnimations(Animations::Photo, 0.0f);
        }
        std::shared_ptr<engine::RenderTexture> texture = ModelPortrait::Aim(camera);
        engine::Ref<CharacterUIPrefab> cardRef(card);
        co_await engine::NextFrame();
        if (cardRef) {
            cardRef->Setup(texture, list[i]);
            OnCardDealt(*cardRef.Get());
        }
        ModelPortrait::Release(camera);
        if (model) engine::Destroy(model.Get());
    }
    // blank cards fill the last row of three
    for (std::size_t i = list.size(); i % 3 != 0; ++i) {
        engine::GameObject* blank = engine::Instantiate(characterPrefab, grid);
        if (!blank) break;
        blank->SetName("blank:" + std::to_string(i));
        if (auto* card = blank->GetComponent<CharacterUIPrefab>()) card->SetupBlackScreen();
    }
    co_await engine::NextFrame();
    engine::Destroy(camera->gameObject());
    // the cards keep their places from now on
    if (grid) {
        if (auto* layout = grid->gameObject()->GetComponent<engine::ui::GridLayoutGroup>()) layout->SetEnabled(false);
        if (auto* fitter = grid->gameObject()->GetComponent<engine::ui::ContentSizeFitter>()) fitter->SetEnabled(false);
    }
}

void CharacterChoiceUIController::PrepareEnemy(BattleCharacterData& enemy) {
    const RemoteConfigData* remote = RemoteConfigData::Instance();
    WeakenEnemy(enemy, remote ? remote->battleCoefValues.battleEnemyStatsCoef : 0.9f,
                remote ? remote->battleCoefValues.battleEnemyUltaCDCoef : 5.0f);
}

engine::Routine CharacterChoiceUIController::SetupEnemyArmy(Records enemyArmy) {
    // The army is stored before the wait, but isFindEnemy stays false until the wait is over,
    // which holds the fight button back. Each record is weakened before its power is added, so the
    // sum shown is that of the enemy actually fought.
    selectedEnemyArmy = enemyArmy;
    if (enemySearchTime > 0.0f) co_await engine::WaitForSeconds(enemySearchTime);
    isFindEnemy = true;
    int power = 0;
    for (const auto& record : selectedEnemyArmy) {
        PrepareEnemy(*record);
        power += record->power;
    }
    StartRoutine(CountUpText(enemyPowerText, 0, power, "{0}", 0.5f));
    if (enemyPowerText) {
        engine::Transform* label = enemyPowerText->transform();
        engine::DOScale(label, 1.1f, 0.3f).SetDelay(0.45f).OnComplete([label] { engine::DOScale(label, 1.0f, 0.3f); });
    }
    // The player may have filled the army during the search, and then no further tap would come to
    // open the fight button.
    CheckToEnableButton();

    engine::Camera* camera = ModelPortrait::MakeCamera(transform(), glm::vec3(4995.0f));
    co_await engine::NextFrame();
    for (std::size_t i = 0; i < selectedEnemyArmy.size(); ++i) {
        const auto record = selectedEnemyArmy[i];
        engine::Ref<engine::GameObject> model = ModelPortrait::PlaceModel(camera, characterBasePrefab, cameraSpawnOffset);
        if (auto* character = model ? model->GetComponent<MergeCharacter>() : nullptr) {
            character->Setup(std::make_shared<MergeCharacterData>(*record));
            character->SetAnimations(Animations::Photo, 0.0f);
        }
        selectedEnemyArmyTextures.push_back(ModelPortrait::Aim(camera));
        co_await engine::NextFrame();
        ShowEnemyPortrait(static_cast<int>(i), *record, selectedEnemyArmyTextures.back());
        ModelPortrait::Release(camera);
        if (model) engine::Destroy(model.Get());
    }
    engine::Destroy(camera->gameObject());
    // Stops at the shortest of fighters, stands and records, so that no index runs past a list.
    // Making one model a frame spreads the cost.
    for (int i = 0; i < charactersCount && i < static_cast<int>(enemyArmyHolders.size()) &&
                    i < static_cast<int>(selectedEnemyArmy.size());
         ++i) {
        MergeCharacter* model = enemyArmyHolders[i] ? MakeModel(enemyArmyHolders[i].Get(), *selectedEnemyArmy[i], false) : nullptr;
        if (!model) continue;
        model->transform()->SetLocalScale(glm::vec3(0.1f));
        engine::DOScale(model->transform(), 1.0f, characterScaleTime).SetEase(engine::Ease::OutBack);
        model->SetAnimations(Animations::Pose);
        Outline(model, CharacterUIPrefab::RarityColor(*selectedEnemyArmy[i]));
        co_await engine::NextFrame();
    }
}

// A tap toggles: isBlock marks a card that is already in the army. The check runs after refused
// taps too, so tapping a further card with a full army plays the select effect again.
void CharacterChoiceUIController::UiPrefab_OnClick(CharacterUIPrefab* card) {
    if (!card || !card->data) return;
    if (card->isBlock)
        DeselectedCharacter(card);
    else
        SelectedCharacter(card);
    CheckToEnableButton();
}

// Gives the lowest free slot, or -1 when there is none. A slot whose model is still shrinking
// counts as taken, because TakeOffSlot clears the entry only when the tween ends.
int CharacterChoiceUIController::FreeSlot() const {
    for (int i = 0; i < charactersCount && i < static_cast<int>(playerDisplayArmy.size()); ++i)
        if (!playerDisplayArmy[i] && playerArmyHolders[i]) return i;
    return -1;
}

void CharacterChoiceUIController::SelectedCharacter(CharacterUIPrefab* card) {
    const int index = FreeSlot();
    if (index < 0) return;
    isRandomSelect = false;
    // Card, slot and army change together: the card remembers its slot for the way back, and the
    // two selected lists grow in the same order.
    card->Block(true);
    card->baseDataIndex = index;
    PutOnSlot(index, *card);
    selectedPlayerArmy.push_back(card->data);
    selectedPlayerArmyPrefabs.emplace_back(card);
}

void CharacterChoiceUIController::PutOnSlot(int index, CharacterUIPrefab& card) {
    engine::Transform* stand = playerArmyHolders[index].Get();
    // The silhouette is looked up before the new model joins the same stand, so that child 0 is
    // still the old occupant.
    if (stand->childCount() > 0) {
        engine::Ref<engine::GameObject> silhouette = stand->GetChild(0)->gameObject();
        engine::DOScale(silhouette->transform(), 0.0f, characterScaleTime).SetEase(engine::Ease::OutBack).OnComplete([silhouette] {
            if (silhouette) engine::Destroy(silhouette.Get());
        });
    }
    MergeCharacter* model = MakeModel(stand, *card.data, false);
    if (model) {
        model->transform()->SetLocalScale(glm::vec3(0.1f));
        engine::DOScale(model->transform(), 1.0f, characterScaleTime);
        model->SetAnimations(Animations::Pose);
        Outline(model, CharacterUIPrefab::RarityColor(*card.data));
    }
    playerDisplayArmy[index] = model;
}

void CharacterChoiceUIController::DeselectedCharacter(CharacterUIPrefab* card) {
    // baseDataIndex turns -1 at once while the card stays blocked until its model has shrunk, so a
    // second tap in that time ends here and does not empty the slot twice.
    if (card->baseDataIndex == -1 || !card->isBlock) return;
    isRandomSelect = false;
    std::erase(selectedPlayerArmy, card->data);
    std::erase_if(selectedPlayerArmyPrefabs, [card](const auto& chosen) { return !chosen || chosen.Get() == card; });
    const int index = card->baseDataIndex;
    card->baseDataIndex = -1;
    TakeOffSlot(index, *card);
}

// The silhouette grows while the model shrinks, and release finishes the job when the tween ends:
// the card can be tapped, the slot is free and the model is destroyed. Without a model there is no
// tween to wait for, so release runs at once; otherwise the card would stay blocked.
void CharacterChoiceUIController::TakeOffSlot(int index, CharacterUIPrefab& card) {
    engine::Ref<MergeCharacter> model = index < static_cast<int>(playerDisplayArmy.size()) ? playerDisplayArmy[index] : nullptr;
    engine::Transform* stand = playerArmyHolders[index].Get();
    if (blackBodyData && stand)
        if (MergeCharacter* silhouette = MakeModel(stand, *blackBodyData, true)) {
            silhouette->transform()->SetLocalScale(glm::vec3(0.0f));
            engine::DOScale(silhouette->transform(), 1.0f, characterScaleTime).SetEase(engine::Ease::OutBack);
        }
    engine::Ref<CharacterChoiceUIController> self(this);
    engine::Ref<CharacterUIPrefab> cardRef(&card);
    const auto release = [self, cardRef, model, index] {
        if (cardRef) cardRef->Block(false);
        if (self && index < static_cast<int>(self->playerDisplayArmy.size())) self->playerDisplayArmy[index].reset();
        if (model) engine::Destroy(model->gameObject());
    };
    if (!model) {
        release();
        return;
    }
    engine::DOScale(model->transform(), 0.0f, characterScaleTime).SetEase(engine::Ease::InBack).OnComplete(release);
}

void CharacterChoiceUIController::CheckToEnableButton() {
    int power = 0;
    for (const auto& record : selectedPlayerArmy) power += record->power;
    if (playerPowerText) playerPowerText->text = std::to_string(power);
    BattleSceneUIController* buttons = hud ? hud.Get() : BattleSceneUIController::Instance();
    // a fight before the enemy is known would meet it unweakened
    if (static_cast<int>(selectedPlayerArmy.size()) >= charactersCount && charactersCount > 0 && isFindEnemy) {
        // isFightButtonActive makes the button animate only when the state changes, though this
        // check follows each tap. With three fighters needed, two leave the button off and the
        // third opens it if the enemy is found.
        if (!isFightButtonActive && buttons) buttons->EnableStartBattleButton();
        isFightButtonActive = true;
        OnAllArmySelectEffect();
    } else {
        if (isFightButtonActive && buttons) buttons->DisableStartBattleButton();
        isFightButtonActive = false;
    }
}

void CharacterChoiceUIController::OnAllArmySelectEffect() {
    if (vsSprite) {
        engine::Transform* vs = vsSprite.Get();
        // Running tweens are finished first so that the scale compared below is a settled one. The
        // first full army finds a zero scale and plays the entrance; later ones find the full size
        // and only shake. Read halfway through a tween, the scale would start the entrance again
        // and move the sprite another 10 forward.
        engine::DOComplete(vs);
        if (glm::distance(vs->localScale(), startVsSpriteSize) > 1e-4f) {
            SoundController::PlayOnce(Sound::OnPrebattleVSShowed);
            vs->SetLocalScale(glm::vec3(10.0f));
            engine::DOMove(vs, vs->position() + vs->forward() * 10.0f, 0.5f).SetEase(engine::Ease::OutBack);
            engine::DOScale(vs, startVsSpriteSize, 0.5f).SetEase(engine::Ease::OutElastic);
        } else {
            engine::DOShakeScale(vs, onAllArmySelectShake.duration, glm::vec3(0.5f), 10, 90.0f, true);
        }
    }
    if (CameraShaker* shaker = CameraShaker::Instance()) shaker->Shake(onAllArmySelectShake);
}

void CharacterChoiceUIController::GenerateRandomArmy() {
    // cards that can never be chosen are never drawn; with too few others there is no army to draw
    const auto choosable = [](const engine::Ref<CharacterUIPrefab>& card) { return card && !card->isPermanentBlock; };
    // a second press while the first one's picks are still to come would undo them
    if (randomRunning_ || std::count_if(playerChoiceCharacters.begin(), playerChoiceCharacters.end(), choosable) < charactersCount)
        return;
    randomRunning_ = true;
    // A copy, since each click can remove a card from selectedPlayerArmyPrefabs while the loop
    // runs.
    const Cards chosen = selectedPlayerArmyPrefabs;
    for (auto it = chosen.rbegin(); it != chosen.rend(); ++it)
        if (*it) (*it)->OnButtonClick();
    Cards picks;
    // Draws again whenever the card is already picked or cannot be chosen. The loop can end
    // because the count above made sure of enough cards: three fighters need at least three that
    // can be chosen.
    while (static_cast<int>(picks.size()) < charactersCount) {
        const auto& card = playerChoiceCharacters[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(playerChoiceCharacters.size())))];
        const bool taken = !choosable(card) || std::find(picks.begin(), picks.end(), card) != picks.end() ||
                           std::find(selectedPlayerArmyPrefabs.begin(), selectedPlayerArmyPrefabs.end(), card) !=
                               selectedPlayerArmyPrefabs.end();
        if (!taken) picks.push_back(card);
    }
    StartRoutine(RandomPicks(std::move(picks)));
}

engine::Routine CharacterChoiceUIController::RandomPicks(Cards picks) {
    // Cards just deselected stay blocked until their models have shrunk, and a click on a blocked
    // card is taken as a deselection, so the picks have to come later.
    co_await engine::WaitForSeconds(kRandomDelay);
    for (const auto& card : picks)
        if (card) card->OnButtonClick();
    // Set after the clicks, because SelectedCharacter clears it with each pick.
    isRandomSelect = true;
    randomRunning_ = false;
}

void CharacterChoiceUIController::ReportFight() {
    // The start is reported before the level number rises, while the ad service gets the raised
    // number: with Level() at 4 it is sent 5.
    AnalyticsHelper::Level_Started(AnalyticsHelper::ArmyOf(selectedPlayerArmy), AnalyticsHelper::ArmyOf(selectedEnemyArmy), isRandomSelect);
    GlobalDate::SetLevel(GlobalDate::Level() + 1);
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->LevelEnterStat(GlobalDate::Level());
}

void CharacterChoiceUIController::ClearStage() {
    // Removes silhouettes and fighters alike, going over a copy of each child list because
    // destroying may change the original.
    for (const auto* holders : {&playerArmyHolders, &enemyArmyHolders})
        for (const auto& stand : *holders)
            if (stand)
                for (engine::Transform* model : std::vector<engine::Transform*>(stand->children())) engine::Destroy(model->gameObject());
    if (vsSprite) vsSprite->gameObject()->SetActive(false);
}

// Runs inside the HUD's fight event, before StartBattle, so the armies have to be handed over here
// without delay; only the leaving may wait. blockUIPanel stays up until leave has run.
void CharacterChoiceUIController::Instance_OnFightButtonClick() {
    ReportFight();
    BattleSceneUIController* buttons = hud ? hud.Get() : BattleSceneUIController::Instance();
    if (buttons && buttons->ultimateUI) buttons->ultimateUI->SetUIPrefabs(selectedPlayerArmyPrefabs);
    if (BattleLevelController* battle = BattleLevelController::Instance()) battle->SetupBattle(selectedPlayerArmy, selectedEnemyArmy);
    if (blockUIPanel) blockUIPanel->SetActive(true);
    engine::Ref<CharacterChoiceUIController> self(this);
    const auto leave = [self] {
        if (!self) return;
        self->Hide();
        if (BattleCameraController* camera = BattleCameraController::Instance()) camera->MoveBack(0.1f);
        self->ClearStage();
        if (self->blockUIPanel) self->blockUIPanel->SetActive(false);
    };
    // The flag is tested before it is set below; an unfinished search puts the leaving off by 1 s.
    if (isFindEnemy)
        leave();
    else
        CoroutineTemplate::WaitAndDoCoroutine(this, 1.0f, leave);
    isFindEnemy = true;
}

void CharacterChoiceUIController::Instance_OnBackButtonClickEvent() {
    if (GameC* game = GameC::Instance()) game->LoadLevel(LevelsController::LevelKeyData::MergeLevel);
}
