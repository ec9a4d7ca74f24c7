/*
 * Checks the saved form of the red-packet record both ways: the exact JSON that Save writes, and
 * the values Load makes of stored, missing and damaged text. The record is never handed a store,
 * so a MemoryPrefs has to exist before anything is saved or loaded.
 */
#include <gtest/gtest.h>

#include "edition/HongbaoData.h"
#include "support/MemoryPrefs.h"

namespace {

using HongbaoStarter::HongbaoData;

// Spelled out instead of taken from HongbaoData::SAVE_KEY, so that a change of that constant,
// which would cut players off from their stored records, fails here.
constexpr const char* kKey = "HongbaoStarter.HongbaoData";

// counts the flushes the record asks for
class CountingPrefs : public testsupport::MemoryPrefs {
public:
    int saves = 0;
    void Save() override { ++saves; }
};

TEST(HongbaoData, SavesItsTextByteExactAndFlushesAtOnce) {
    CountingPrefs prefs;
    HongbaoData data;
    data.hongbaoAmount = HongbaoData::NEW_USER_HONGBAO;
    data.gotNewUserHongbao = true;
    data.Save();
    EXPECT_EQ(prefs.GetString(kKey), R"({"hongbaoAmount":8.88,"gotNewUserHongbao":true})");
    EXPECT_EQ(prefs.saves, 1);
    EXPECT_EQ(HongbaoData().hongbaoAmount, 0.0f);
    // Saving a fresh record replaces the claimed one, and its zero is written as 0.0, with the
    // decimal point.
    HongbaoData().Save();
    EXPECT_EQ(prefs.GetString(kKey), R"({"hongbaoAmount":0.0,"gotNewUserHongbao":false})");
}

TEST(HongbaoData, LoadsWhatIsStoredAndFirstRunValuesOtherwise) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        float amount;
        bool claimed;
        bool keptAsCorrupt;
    } cases[] = {
        {"absent", std::nullopt, 0.0f, false, false},
        {"empty", "", 0.0f, false, false},
        {"claimed", R"({"hongbaoAmount":8.88,"gotNewUserHongbao":true})", 8.88f, true, false},
        {"unreadable", R"({"hongbaoAmount":8.8)", 0.0f, false, true},
        {"wrong type", R"({"hongbaoAmount":"lots","gotNewUserHongbao":true})", 0.0f, false, true},
        {"null balance", R"({"hongbaoAmount":null,"gotNewUserHongbao":true})", 0.0f, false, true},
    };
    // One bad field discards the whole record: with a null balance the claim flag also loads as
    // false, although the text says true. Absent and empty text count as a first run, not as
    // damage.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::MemoryPrefs prefs;
        if (c.stored) prefs.SetString(kKey, *c.stored);
        const HongbaoData data = HongbaoData::Load();
        EXPECT_FLOAT_EQ(data.hongbaoAmount, c.amount);
        EXPECT_EQ(data.gotNewUserHongbao, c.claimed);
        // an unreadable balance is kept beside the record, never lost
        EXPECT_EQ(prefs.HasKey(std::string(kKey) + ".corrupt"), c.keptAsCorrupt);
        if (c.keptAsCorrupt) {
            EXPECT_EQ(prefs.GetString(std::string(kKey) + ".corrupt"), *c.stored);
        }
    }
}

}  // namespace
