#pragma once
#include <map>
#include <string>
#include <vector>

#include "characters/InventoryItemData.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/routine/Routine.h"
#include "progression/OfferBase.h"

// A pack of items for a rewarded advertisement: one card per item with its photographed model and
// name; watching to the end grants them all, closing grants nothing.
class ItemsOffer : public OfferBase {
public:
    engine::Ref<engine::ui::CanvasGroup> content;
    engine::Ref<engine::ui::CanvasGroup> bgImage;
    glm::vec3 cameraSpawnOffset{0.0f, -0.45f, 2.2f};
    engine::Ref<engine::ui::Text> getNowText, boosterPackText, recieveText;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> getButton;
    std::vector<engine::Ref<engine::Transform>> rays;
    std::vector<engine::Ref<engine::ui::RawImage>> itemsImages;  // one per card: their number is the number offered
    std::vector<engine::Ref<engine::ui::Text>> itemsNames;
    std::vector<engine::Ref<engine::Transform>> itemsCard;

    std::vector<const InventoryItemData*> reward;
    std::vector<glm::vec3> startCardPositions;  // anchored in the panel
    Action OnHidenEvent;
    std::string adpos;

    void Show(const std::string& adpos, Action onShowed, Action onHided) override;
    void Hide(Action onHided) override;
    void OnGetButtonClick();
    // the titles of the two positions; others keep theirs
    static std::pair<std::string, std::string> Titles(const std::string& adpos);
    // Grants the items into the saved inventory and stores it at once.
    static void Grant(const std::vector<const InventoryItemData*>& items);

protected:
    void Start() override;

private:
    void Clear();
    engine::Routine Entrance();
    engine::Routine CardFall();
    engine::Routine Collect();
    engine::RoutineHandle pulse_;
    bool showing_ = false;
};
