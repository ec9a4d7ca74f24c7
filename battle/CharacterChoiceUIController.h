#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/CharacterUIPrefab.h"
#include "characters/BattleCharacterData.h"
#include "characters/MergeCharacter.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CameraShaker.h"

class BattleSceneUIController;

// The army choice that opens the battle level: every owned character as a card, strongest first,
// and as many stands as fighters (the smaller of 3 and the characters owned). A tap puts a character
// on the first free stand or takes it off; after a 3 s opponent search the weakened enemy army is
// shown; a full army shows the VS sign and the fight button, which hands both armies to the battle.
// The arena's choice screen overrides the marked steps: its slots are portraits, not stands.
class CharacterChoiceUIController : public engine::Component {
public:
    using Records = std::vector<std::shared_ptr<BattleCharacterData>>;
    using Cards = std::vector<engine::Ref<CharacterUIPrefab>>;

    // the screen
    engine::Ref<engine::ui::RectTransform> content;
    float showHideTime = 0.4f;
    engine::Ref<engine::ui::Text> selectFighterText;
    engine::Ref<engine::GameObject> blockUIPanel;
    engine::Prefab characterBasePrefab;  // a MergeCharacter: stands and portraits
    engine::Prefab characterPrefab;      // a CharacterUIPrefab
    std::shared_ptr<MergeCharacterData> blackBodyData;  // the silhouette of an empty stand
    engine::Ref<engine::ui::RectTransform> playerChoiceArmyParrent;  // the card grid
    glm::vec3 cameraSpawnOffset{0.0f, -0.75f, 2.7f};
    std::vector<engine::Ref<engine::Transform>> enemyArmyHolders, playerArmyHolders;
    engine::Ref<engine::Transform> cameraTarget;
    engine::Ref<engine::ui::Text> playerPowerText, enemyPowerText;
    float characterScaleTime = 0.3f;
    engine::Ref<engine::Transform> vsSprite;
    CameraShaker::CameraShakePreset onAllArmySelectShake{0.3f, 0.3f, 15, 90.0f, true};
    engine::Ref<BattleSceneUIController> hud;

    // state
    Cards playerChoiceCharacters;  // real cards, strongest first
    Records selectedPlayerArmy;    // in order of choice
    Cards selectedPlayerArmyPrefabs;
    Records selectedEnemyArmy;
    std::vector<std::shared_ptr<engine::RenderTexture>> selectedEnemyArmyTextures;
    std::vector<engine::Ref<MergeCharacter>> playerDisplayArmy;  // the model on each stand; empty: free
    int charactersCount = 0;
    glm::vec3 startVsSpriteSize{1.0f};
    bool isFindEnemy = false;
    bool isRandomSelect = false;
    bool isFightButtonActive = false;
    float enemySearchTime = kSearchTime;  // the opponent search before the enemy shows

    void Setup();
    void Show();
    void HideImmediatly();
    void Hide();
    // The HUD's random button: a fresh random army (a press while one is being placed is ignored).
    void GenerateRandomArmy();
    void Instance_OnFightButtonClick();
    void Instance_OnBackButtonClickEvent();
    void UiPrefab_OnClick(CharacterUIPrefab* card);
    void SelectedCharacter(CharacterUIPrefab* card);
    void DeselectedCharacter(CharacterUIPrefab* card);
    // The fight button shows while the army is complete and the enemy is known.
    void CheckToEnableButton();
    virtual void OnAllArmySelectEffect();

    // The battle records of the player's saved and barrel characters, with the passive boosts.
    static Records PlayerRecords();
    // The enemy's weakening through its added stats: damage and hit points by (1 - statsCoef) of
    // the computed values, the ultimate's cooldown by ultaCoef times its computed value; hit
    // points and damage never below 1.
    static void WeakenEnemy(BattleCharacterData& enemy, float statsCoef, float ultaCoef);
    static std::string Title(int fighters);

    static constexpr float kSearchTime = 3.0f;
    static constexpr float kRandomDelay = 0.6f;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    // arena differences
    virtual int FightersCount() const;
    virtual Records MakeEnemyArmy(int count);
    // before the armies come: camera pose, title, opponent search and silhouettes on the stands
    virtual void PrepareStage();
    // the enemy as it is shown: weakened by the remote coefficients
    virtual void PrepareEnemy(BattleCharacterData& enemy);
    // one enemy's portrait is drawn (the frame after its camera shot)
    virtual void ShowEnemyPortrait(int, const BattleCharacterData&, const std::shared_ptr<engine::RenderTexture>&) {}
    // a card of the grid has its character
    virtual void OnCardDealt(CharacterUIPrefab&) {}
    // the first slot free for a chosen character, -1 when none is
    virtual int FreeSlot() const;
    virtual void PutOnSlot(int slot, CharacterUIPrefab& card);
    // takes the character off its slot; the card is unblocked when the slot is free again
    virtual void TakeOffSlot(int slot, CharacterUIPrefab& card);
    // the fight's start as the level counts and reports it
    virtual void ReportFight();
    // the stage after the fight button: stands emptied, VS sign gone
    virtual void ClearStage();

private:
    engine::Routine SetupEnemyArmy(Records enemyArmy);
    engine::Routine SetupPlayerChoiceArmy(Records playerChoiceArmy);
    engine::Routine RandomPicks(Cards picks);
    MergeCharacter* MakeModel(engine::Transform* stand, const MergeCharacterData& record, bool silhouette);
    static void Outline(MergeCharacter* model, const engine::Color& color);

    int fightToken_ = 0, backToken_ = 0;
    bool randomRunning_ = false;
};
