#pragma once
#include <string>

#include "engine/json/Fields.h"

namespace HongbaoStarter {

// The red-packet balance kept on the device and whether the new-user packet was claimed.
class HongbaoData {
public:
    static constexpr const char* SAVE_KEY = "HongbaoStarter.HongbaoData";
    static constexpr float NEW_USER_HONGBAO = 8.88f;
    static constexpr float TIXIAN_CASH = 30.0f;

    float hongbaoAmount = 0.0f;
    bool gotNewUserHongbao = false;
    FIELDS(hongbaoAmount, gotNewUserHongbao)

    // the shared record, loaded on first use
    static HongbaoData& inst();
    // Reads the stored record; absent, empty or unreadable text gives first-run values.
    static HongbaoData Load();
    // Writes the record and flushes the stored settings at once.
    void Save() const;
    // Forgets the shared record so the next use loads it again (a new run).
    static void ResetShared();
};

}  // namespace HongbaoStarter
