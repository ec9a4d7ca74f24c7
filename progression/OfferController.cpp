/*
 * Routes show and hide requests to the offer registered for a type. Awake builds the lookup from
 * the offers list, so entries added to that list later are not found.
 */
#include "progression/OfferController.h"

#include "services/NativeAdManger.h"

void OfferController::Awake() {
    MonoSingleton::Awake();
    offersDictionary.clear();
    // If a type is listed twice, the later entry wins.
    for (const TypeOffer& entry : offers) offersDictionary[entry.type] = entry.offer;
}

// When nothing can be shown, onHided runs at once and onShowed not at all, so a caller should
// continue from onHided.
void OfferController::Show(OfferType type, const std::string& adpos, OfferBase::Action onShowed, OfferBase::Action onHided) {
    NativeAdManger* ads = NativeAdManger::Instance();
    const auto it = offersDictionary.find(type);
    // the readiness of the position the offer will open, so a ready offer can always be paid
    if (!ads || it == offersDictionary.end() || !it->second || !ads->IsAdReady(adpos, true)) {
        if (onHided) onHided();
        return;
    }
    it->second->Show(adpos, std::move(onShowed), std::move(onHided));
}

void OfferController::Hide(OfferType type, OfferBase::Action onHided) {
    const auto it = offersDictionary.find(type);
    if (it != offersDictionary.end() && it->second)
        it->second->Hide(std::move(onHided));
    else if (onHided)
        onHided();
}
