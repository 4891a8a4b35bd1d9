/*
 * Checks that a chain counts the first so many links of its config, and of those only the ones
 * with the asked type and kind of value.
 */
#include <gmock/gmock.h>

#include "meta/upgrades/configs.h"
#include "support/headless.h"

namespace Meta::Upgrades {
namespace {

TEST(UpgradeChain, SumsTheBoughtLinksOfOneKindAndOneClass) {
  Testing::Headless engine({.Patches = {{"configs/upgrades_config", R"({"_upgradeConfigs": [
    {"type": "UpgradeIntConfig", "_upgradeType": "Attack", "_value": 5},
    {"type": "UpgradeFloatConfig", "_upgradeType": "Attack", "_value": 0.5},
    {"type": "UpgradeIntConfig", "_upgradeType": "Health", "_value": 100},
    {"type": "UpgradeIntConfig", "_upgradeType": "Attack", "_value": 7}]})"}}});
  const auto& chain = Engine::LoadConfig<UpgradesConfig>("configs/upgrades_config");

  // With 3 bought only the first 5 counts, as the float and Health links are passed over; the
  // fourth adds 7 and makes 12. A negative count buys nothing.
  for (const auto& [bought, sum] : {std::pair{-3, 0}, {0, 0}, {1, 5}, {3, 5}, {4, 12}}) {
    EXPECT_EQ(chain.GetBoughtTypedUpgradeIntValue(bought, UpgradeType::Attack), sum) << bought;
  }
  EXPECT_EQ(chain.GetBoughtTypedUpgradeFloatValue(4, UpgradeType::Attack), 0.5f);
  EXPECT_TRUE(engine.Errors().empty());

  // One more than there are: the sum stays 12, and the missing index 4 is reported.
  EXPECT_EQ(chain.GetBoughtTypedUpgradeIntValue(5, UpgradeType::Attack), 12);
  EXPECT_THAT(engine.Errors(),
              testing::ElementsAre("Не возможно получить апгрейд с id 4, общее количество 4, а купленных апгрейдов 5"));
}

}  // namespace
}  // namespace Meta::Upgrades
