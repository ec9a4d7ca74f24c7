/*
 * Builds one button per unit and routes its click to that unit's ultimate, then locks the whole
 * row for a while. SetUIPrefabs has to come before Setup, which looks up the portraits among those
 * cards. The parts stay in allParts after Hide.
 */
#include "battle/UltimateUI.h"

#include <string>

#include "battle/CharacterUIPrefab.h"
#include "engine/ui/UITweens.h"
#include "foundation/CoroutineTemplate.h"

void UltimateUI::Setup(const std::vector<engine::Ref<BattleCharacterController>>& characters) {
    if (content) {
        content->gameObject()->SetActive(true);
        content->alpha = 0.0f;
        engine::ui::DOFade(content.Get(), 1.0f, 0.5f);
    }
    engine::Ref<UltimateUI> self(this);
    for (const auto& unit : characters) {
        if (!unit) continue;
        engine::GameObject* go = engine::Instantiate(partUIPrefab, ultaUIPartParrent.Get());
        auto* part = go ? go->GetComponent<CharactersUltaUIPrefab>() : nullptr;
        if (!part) continue;
        // Numbered by the count before this part is added, so the first is "ultimate:0".
        go->SetName("ultimate:" + std::to_string(allParts.size()));
        std::shared_ptr<engine::RenderTexture> portrait;
        // The card that holds the same battle data lends its texture; without a match the part
        // gets a null portrait.
        for (const auto& card : selectedCharactersUI)
            if (card && card->data == unit->battleData) {
                portrait = card->texture;
                break;
            }
        part->Setup(unit.Get(), portrait);
        allParts.emplace_back(part);
        // The handler holds a Ref, so a click that comes after the bar is destroyed does nothing.
        part->OnClickEvent.Add([self](BattleCharacterController* character) {
            if (self) self->OnClick(character);
        });
    }
    if (content) content->interactable = true;
}

void UltimateUI::OnClick(BattleCharacterController* character) {
    if (!character) return;
    character->UseUltimate();
    if (!isBlockOnClick) return;
    for (const auto& part : allParts)
        if (part) part->Block();
    engine::Ref<UltimateUI> self(this);
    CoroutineTemplate::WaitAndDoCoroutine(this, 3.0f, [self] {
        if (!self) return;
        for (const auto& part : self->allParts)
            if (part) part->UnBlock();
    });
}

void UltimateUI::Hide() {
    if (!content) return;
    // Input goes off at once, but the object is deactivated only when the fade ends, or the fade
    // would not be seen.
    content->interactable = false;
    engine::Ref<engine::ui::CanvasGroup> group = content;
    engine::ui::DOFade(content.Get(), 0.0f, 0.5f).OnComplete([group] {
        if (group) group->gameObject()->SetActive(false);
    });
}
