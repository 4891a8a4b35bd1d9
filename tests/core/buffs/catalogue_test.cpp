/*
 * Checks the shipped buff cards against their own data: the tests walk the loaded config card by
 * card and compare lookups, printed numbers and a fixed phrase with what each card holds. The
 * fixture starts a headless engine first and loads the config second, because members are built in
 * the order they are declared. One test parses the card's JSON again to reach its raw fields, and
 * the last reads the engine's log after two failed lookups.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "core/buffs/configs.h"
#include "engine/assets/config.h"
#include "support/headless.h"

namespace Core::Buffs {
namespace {

class BuffCatalogue : public testing::Test {
 protected:
  Testing::Headless engine;
  const BuffsConfig& catalogue = Engine::LoadConfig<BuffsConfig>("configs/buffs_config");
};

/// The whole numbers in a card's text, below its title.
std::vector<long> NumbersIn(const std::string& description) {
  // The text must contain a line break, or substr throws std::out_of_range. Signs and points turn
  // into spaces as well, so "+90%" gives 90 and "1.5" gives 1 and 5.
  std::string text = description.substr(description.find('\n'));
  std::ranges::replace_if(
      text, [](char letter) { return letter < '0' || letter > '9'; }, ' ');
  std::istringstream words(text);
  return {std::istream_iterator<long>(words), {}};
}

TEST_F(BuffCatalogue, HoldsEveryKindAndFindsEachCardByItsKey) {
  std::set<BuffType> kinds;
  for (const BuffConfig* buff : catalogue.BuffConfigs) {
    kinds.insert(buff->BuffTypeData.BuffType);
    // Comparing pointers also catches two cards with the same key, since the lookup can return
    // just one of them.
    EXPECT_EQ(catalogue.GetBuffConfig(buff->BuffTypeData), buff) << buff->AssetPath();
    EXPECT_TRUE(catalogue.GetBuffRarityConfigData(buff->BuffRarityType));
  }
  // Several cards of one kind collapse in the set, and one name of the enum is expected to have no
  // card.
  EXPECT_EQ(kinds.size(), Engine::EnumNames<BuffType>.size() - 1);
  EXPECT_THAT(catalogue.TutorialBuffs, testing::IsSubsetOf(catalogue.BuffConfigs));
}

TEST_F(BuffCatalogue, EveryNumberOnACardIsOneOfItsOwn) {
  for (const BuffConfig* buff : catalogue.BuffConfigs) {
    auto card = nlohmann::json::parse(std::ifstream(engine.Options().Assets / buff->AssetPath()));
    // Without this, a number in the text could pass by matching the price.
    card.erase("_cost");
    std::vector<long> ownNumbers;
    for (const auto& value : card) {
      if (!value.is_number()) continue;
      if (value.is_number_integer()) ownNumbers.push_back(value.get<long>());
      // A share is printed as a percentage, so 0.9 allows 90, and a whole 2 allows both 2 and 200.
      // Rounding matters because 0.29 * 100 falls just below 29 in a double.
      ownNumbers.push_back(std::lround(value.get<double>() * 100));
    }
    // IsSubsetOf pairs elements one to one, so a number printed twice needs two entries among the
    // card's own.
    EXPECT_THAT(NumbersIn(buff->Description), testing::IsSubsetOf(ownNumbers)) << buff->Description;
  }
}

// A hero at 17 of 470 who buys +90% stands at 32 of 893, which no card may let him read as 440.
TEST_F(BuffCatalogue, ACardThatRaisesMaxHealthSaysTheBarKeepsItsShare) {
  for (const BuffConfig* buff : catalogue.BuffConfigs) {
    if (buff->BuffTypeData.BuffType != BuffType::MaxHealth) continue;
    std::string text = buff->Description;
    // The phrase may be broken over lines anywhere, so line breaks are levelled before the search.
    std::ranges::replace(text, '\n', ' ');
    EXPECT_THAT(text, testing::HasSubstr("Max health")) << buff->AssetPath();
    EXPECT_THAT(text, testing::HasSubstr("the bar stays as full as it was")) << buff->AssetPath();
  }
}

TEST_F(BuffCatalogue, AMissIsLoggedWithItsKey) {
  EXPECT_FALSE(catalogue.GetBuffConfig({BuffType::Heal, 77}));
  EXPECT_FALSE(catalogue.GetBuffRarityConfigData(BuffRarityType::None));
  EXPECT_THAT(engine.Errors(),
              testing::ElementsAre("Не удалось получить конфиг бафа по типу Heal и номером бафа в типе 77",
                                   "Не удалось получить данные конфига редкости бафа по типу None"));
}

}  // namespace
}  // namespace Core::Buffs
