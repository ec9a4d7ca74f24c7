/*
 * Drives the remote configuration service by hand, with no network answer needed. Fetch only
 * queues a result, Poll hands it to the listeners, and ApplyFetched feeds JSON text straight to
 * the typed getters.
 */
#include <gtest/gtest.h>

#include "platform/HttpRemoteConfigService.h"

namespace {

TEST(HttpRemoteConfigService, WithoutAnAddressTheFetchFailsOnALaterPollAndFallbacksStand) {
    platform::HttpRemoteConfigService service("production", "");
    std::vector<bool> fetched;
    service.OnFetchCompleted.Add([&](bool ok) { fetched.push_back(ok); });
    service.Fetch();
    service.Fetch();
    EXPECT_TRUE(fetched.empty());
    service.Poll();
    // Two fetches queued before a single poll report separately, so the listener hears false
    // twice, and the second poll has nothing left to deliver.
    EXPECT_EQ(fetched, (std::vector<bool>{false, false})) << "each fetch ends once";
    service.Poll();
    EXPECT_EQ(fetched.size(), 2u);
    EXPECT_EQ(service.GetInt("ConfigFetchCooldown", 60), 60);
    EXPECT_EQ(service.EnvironmentId(), "production");
    service.SetEnvironmentId("staging");
    EXPECT_EQ(service.EnvironmentId(), "staging");
}

TEST(HttpRemoteConfigService, TypedGettersReadFetchedValuesOrFallBack) {
    platform::HttpRemoteConfigService service("production", "");
    ASSERT_TRUE(service.ApplyFetched(
        R"({"ConfigFetchCooldown": 120, "EnableSnappingInInventory": false, "Coef": 0.5, "RarityData": {"a": 1}, "Name": "x"})"));
    // A refused array must leave the values applied before it in place, because the getters below
    // still read them.
    EXPECT_FALSE(service.ApplyFetched("[1, 2]"));
    EXPECT_EQ(service.GetInt("ConfigFetchCooldown", 60), 120);
    EXPECT_FALSE(service.GetBool("EnableSnappingInInventory", true));
    EXPECT_FLOAT_EQ(service.GetFloat("Coef", 1.0f), 0.5f);
    // A nested object comes back as compact JSON text, so the blank after its colon is gone.
    EXPECT_EQ(service.GetString("RarityData", ""), R"({"a":1})");
    EXPECT_EQ(service.GetString("Name", ""), "x");
    EXPECT_EQ(service.GetInt("Name", 7), 7);
    EXPECT_TRUE(service.HasKey("Coef"));
    EXPECT_FALSE(service.HasKey("Missing"));
}

}  // namespace
