/*
 * Passes one shared record to the base setup, then keeps it.
 */
#include "characters/MythicCharacterController.h"

void MythicCharacterController::Setup(std::shared_ptr<MythicCharacterData> record) {
    MergeCharacter::Setup(record);
    mythicData = std::move(record);
}
