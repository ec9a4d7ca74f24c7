#include "characters/SavedRecords.h"

#include "foundation/SaveLoadSystem.h"

namespace {

// The root's record; a record of our own stands in while the root does not carry it yet.
template <class Record, class Access>
Record& FromRoot(Access access) {
    if constexpr (requires(SaveLoadData& root) { access(root); }) {
        return access(SLS::Data());
    } else {
        static Record standIn;
        return standIn;
    }
}

}  // namespace

namespace SavedRecords {

CharactersData& Characters() {
    return FromRoot<CharactersData>([](auto& root) -> decltype((root.CharactersData)) { return root.CharactersData; });
}
InventoryData& Inventory() {
    return FromRoot<InventoryData>([](auto& root) -> decltype((root.InventoryData)) { return root.InventoryData; });
}
LeagueData& League() {
    return FromRoot<LeagueData>([](auto& root) -> decltype((root.LeagueData)) { return root.LeagueData; });
}
FTUEData& Tutorial() {
    return FromRoot<FTUEData>([](auto& root) -> decltype((root.FTUEData)) { return root.FTUEData; });
}

}  // namespace SavedRecords
