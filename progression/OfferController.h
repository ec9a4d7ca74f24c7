#pragma once
#include <map>
#include <string>
#include <vector>

#include "foundation/MonoSingleton.h"
#include "progression/OfferBase.h"

// Keeps the offer pop-ups by type and shows one only when a rewarded advertisement is ready; the
// caller's continuation runs once, when the offer closes or at once when none can be shown.
class OfferController : public MonoSingleton<OfferController> {
public:
    enum class OfferType { ItemsOffer = 0 };
    struct TypeOffer {
        OfferType type = OfferType::ItemsOffer;
        engine::Ref<OfferBase> offer;
    };


    std::vector<TypeOffer> offers;
    std::map<OfferType, engine::Ref<OfferBase>> offersDictionary;

    // Shows the offer when a rewarded advertisement is ready where the offer will open it.
    void Show(OfferType type, const std::string& adpos, OfferBase::Action onShowed, OfferBase::Action onHided);
    void Hide(OfferType type, OfferBase::Action onHided);

protected:
    void Awake() override;
};
