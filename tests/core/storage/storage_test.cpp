/*
 * Checks how the three progress records travel between memory and their JSON files, and what is
 * lost when a file is missing, broken or cannot be written. Tests change the records through
 * references held by the fixture, save them, and then read the files' text or load them into a
 * second storage. A load has to come before the first save, which is otherwise refused. Failures
 * are looked for in the journal of Headless, compared as a complete list, so an extra message
 * fails too.
 */
#include <gmock/gmock.h>

#include <climits>
#include <fstream>

#include "core/storage/add_player_card_system.h"
#include "core/storage/data_storage_system.h"
#include "core/storage/save_format.h"
#include "engine/platform/files.h"
#include "support/headless.h"

namespace Core::Storage {
namespace {

using GameLoop::RewardData;
using GameLoop::RewardType;
using Players::PlayerType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Members are built from top to bottom: Headless stands before the storage, and the storage before
// the references into it. The references are bound once and are expected to stay good through
// every load and clear.
struct Saves : testing::Test {
  static std::filesystem::path PathOf(const std::string& record) {
    return Engine::Files::DataFolder() / ("Core.DataStorage.Data." + record + ".json");
  }

  // Drops spaces and line breaks, so that the comparisons depend on members and values but not on
  // the layout: "PlayerLevel": 9 becomes "PlayerLevel":9. Spaces inside a string value would
  // vanish as well.
  static std::string TextOf(const std::string& record) {
    std::string text = Engine::Files::ReadText(PathOf(record));
    std::erase_if(text, [](char letter) { return letter == ' ' || letter == '\n'; });
    return text;
  }

  Testing::Headless Headless;
  DataStorageSystem Storage;
  MetaStorageData& Progress = Storage.GetStorageData<MetaStorageData>();
  GameLoopStorageData& RunData = Storage.GetStorageData<GameLoopStorageData>();
  AllPlayerStorageData& Heroes = Storage.GetStorageData<AllPlayerStorageData>();
};

TEST_F(Saves, AFirstLaunchWarnsOfEachFileAndWritesNothing) {
  Storage.LoadAsync();

  const std::string warning = "Загружаемый файл не найден Core.DataStorage.Data.";
  EXPECT_THAT(
      Headless.Reported(Engine::JournalKind::Warning),
      ElementsAre(warning + "AllPlayerStorageData", warning + "GameLoopStorageData", warning + "MetaStorageData"));
  // Loading must not write default records in place of the missing files.
  EXPECT_TRUE(std::filesystem::is_empty(Engine::Files::DataFolder()));
}

TEST_F(Saves, FilesHoldExactlyTheirMembersInOrderAndReadBack) {
  Storage.LoadAsync();
  // The same values go into the live record and into a local copy, which no later save can touch.
  const MetaStorageData progress =
      Progress = {PlayerType::Hero_2, 10, 3, 4, 5, 6, true, false, true, {{{7, 1}, false, true}}};
  const AllPlayerStorageData heroes = Heroes = {{{PlayerType::Hero_9, 2, 5, true}}};
  // The copy is taken before the reward is added, so its list is still empty and is filled by hand
  // further down.
  GameLoopStorageData run = RunData = {1, 2, {{Buffs::BuffType::IceArrow, 2}}, 30, 100, 90, 20, 4, {}};
  RunData.AddCardReward({PlayerType::Hero_4, 8});

  Storage.Save<MetaStorageData>();
  Storage.Save<GameLoopStorageData>();
  Storage.Save<AllPlayerStorageData>();

  // Enums are stored as numbers, so Hero_2 appears as 2; renumbering them would change the meaning
  // of existing files. The exact text also catches a member that is renamed or moved.
  EXPECT_EQ(TextOf("MetaStorageData"),
            R"({"CurrentPlayerType":2,"SoftCurrencyAmount":10,"PlayerLevel":3,"PlayerExp":4,)"
            R"("PlayerUpgradeBoughtCount":5,"LastOpenedLocationId":6,"MuteSound":true,"MuteMusic":false,)"
            R"("IsTutorialComplete":true,"TutorialStoragesData":)"
            R"([{"StepData":{"Sequence":7,"Step":1},"IsComplete":false,"IsStarted":true}]})");
  // RunNumber, Result and WonCards do not appear, as they still hold their defaults.
  EXPECT_EQ(TextOf("GameLoopStorageData"),
            R"({"LocationId":1,"LevelId":2,"BoughtBuffs":[{"BuffType":3,"BuffNumberInType":2}],)"
            R"("CoreGameCurrencyAmount":30,"PlayerMaxHealth":100,"PlayerHealth":90,"PlayerDamage":20,)"
            R"("PlayerDefense":4,"RewardsData":[{"RewardType":3,"Value":8}]})");
  EXPECT_EQ(TextOf("AllPlayerStorageData"),
            R"({"PlayerStoragesData":[{"PlayerType":9,"Level":2,"CardCount":5,"IsOpened":true}]})");

  // A second storage has nothing in memory, so what it returns can only have come from the files.
  DataStorageSystem reloaded;
  reloaded.LoadAsync();
  run.RewardsData = {{RewardType::Cards, 8}};  // whose cards they were is not saved
  EXPECT_EQ(reloaded.GetStorageData<MetaStorageData>(), progress);
  EXPECT_EQ(reloaded.GetStorageData<GameLoopStorageData>(), run);
  EXPECT_EQ(reloaded.GetStorageData<AllPlayerStorageData>(), heroes);
}

TEST_F(Saves, ABrokenFileCostsOnlyItsOwnRecord) {
  // Brackets nested 100,000 deep could exhaust the stack of a parser that calls itself for each
  // level; here they have to end as an ordinary load error.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // Many of these give a level of 5 before or beside the broken part. If a record were filled
  // halfway, that 5 would remain and differ from the default record expected below.
  const std::string brokenFiles[] = {
      R"({"PlayerLevel": 5, "PlayerE)",
      "\xff\xfe not JSON",
      "null",
      R"({"PlayerLevel": 5, "PlayerExp": "7"})",
      R"({"PlayerLevel": 5.5})",
      R"({"PlayerLevel": 5, "MuteSound": 1})",
      R"({"PlayerLevel": 5, "TutorialStoragesData": [3]})",
      deep,
      std::string(100'000, '['),
      R"({"TutorialStoragesData": )" + deep + R"(, "PlayerLevel": 5, "PlayerExp": 1})",
  };
  // The healthy neighbour, whose level of 3 must be read on each round.
  std::ofstream(PathOf("GameLoopStorageData")) << R"({"LevelId": 3})";

  for (const std::string& text : brokenFiles) {
    SCOPED_TRACE(text.substr(0, 60));
    std::ofstream(PathOf("MetaStorageData")) << text;
    // Emptied on each round, so that exactly one error, that of the present text, is expected.
    Headless.Journal.clear();

    Storage.LoadAsync();

    EXPECT_THAT(Headless.Errors(), ElementsAre(StartsWith("При загрузке Core.DataStorage.Data.MetaStorageData, ")));
    EXPECT_EQ(Progress, MetaStorageData{});
    EXPECT_EQ(RunData.LevelId, 3);
  }
}

TEST(SaveFormat, ForgivesMissingAndUnknownMembersAndHugeNumbers) {
  // An empty text is no error and gives the default record. Below, a member that is not known is
  // skipped, and a number too large for an int is cut to INT_MAX instead of costing the record.
  EXPECT_EQ(ParseRecord<GameLoopStorageData>(""), GameLoopStorageData{});
  EXPECT_EQ(ParseRecord<MetaStorageData>(R"({"Extra": [{}], "SoftCurrencyAmount": 99999999999999999999999})"),
            MetaStorageData{.SoftCurrencyAmount = INT_MAX});
}

TEST_F(Saves, ASaveBeforeTheLoadOrOneThatFailsIsReportedAndChangesNothing) {
  std::ofstream(PathOf("MetaStorageData")) << R"({"PlayerLevel": 9})";
  // Nothing has been loaded yet, so the record in memory holds only defaults. Writing it would
  // wipe out the level of 9 in the file.
  Storage.Save<MetaStorageData>();
  EXPECT_EQ(TextOf("MetaStorageData"), R"({"PlayerLevel":9})");

  Storage.LoadAsync();
  // A folder under the file's name makes the write fail. The change in memory must outlive that
  // failure.
  std::filesystem::create_directory(PathOf("GameLoopStorageData"));
  RunData.LevelId = 2;
  Storage.Save<GameLoopStorageData>();

  EXPECT_THAT(Headless.Errors(), ElementsAre(HasSubstr("При сохранении Core.DataStorage.Data.MetaStorageData"),
                                             HasSubstr("При сохранении Core.DataStorage.Data.GameLoopStorageData")));
  EXPECT_EQ(RunData.LevelId, 2);
}

TEST_F(Saves, SavesTakenTogetherWriteEachRecordOnceAtTheEndAndTellOfAFailure) {
  Storage.LoadAsync();
  // A folder in the place of the temporary file makes the write of this one record fail and leaves
  // the others alone.
  std::filesystem::create_directory(PathOf("AllPlayerStorageData").string() + ".tmp");

  const bool isWritten = Storage.SaveTogether([&] {
    Progress.SoftCurrencyAmount = 10;
    // Inside the group a save succeeds at once but is only noted. The write at the end takes the
    // record as it is by then, with both the 10 coins and the experience of 4.
    EXPECT_TRUE(Storage.Save<MetaStorageData>());
    EXPECT_FALSE(std::filesystem::exists(PathOf("MetaStorageData")));  // or a crash here could leave half a change
    Progress.PlayerExp = 4;
    Storage.Save<MetaStorageData>();
    Storage.Save<AllPlayerStorageData>();
  });

  // One failed record makes the whole answer false, although the other was written.
  EXPECT_FALSE(isWritten);
  EXPECT_THAT(TextOf("MetaStorageData"), HasSubstr(R"("SoftCurrencyAmount":10,"PlayerLevel":1,"PlayerExp":4,)"));
  EXPECT_THAT(Headless.Errors(), ElementsAre(HasSubstr("При сохранении Core.DataStorage.Data.AllPlayerStorageData")));
  // The obstacle is still there, so a true here shows that the failed record is not carried over
  // into the next group.
  EXPECT_TRUE(Storage.SaveTogether([&] { Storage.Save<GameLoopStorageData>(); }));
}

TEST(SaveFormat, AFinishedRunKeepsWhoseCardsItWonAndAFileWithoutThatIsARunInProgress) {
  GameLoopStorageData finished{
      .LocationId = 1, .LevelId = 4, .RunNumber = 3, .Result = RunResult::Won, .WonCards = {{PlayerType::Hero_4, 6}}};
  finished.AddCardReward({PlayerType::Hero_4, 6});
  const std::string text = FormatRecord(finished);
  EXPECT_THAT(text, HasSubstr(R"("WonCards": [)"));

  // A loaded reward no longer knows its hero, which is why the expected row has none. WonCards
  // keeps that link through the file.
  finished.RewardsData = {{RewardType::Cards, 6}};
  EXPECT_EQ(ParseRecord<GameLoopStorageData>(text), finished);
  EXPECT_EQ(ParseRecord<MetaStorageData>(FormatRecord(MetaStorageData{.LastBankedRunNumber = 3})).LastBankedRunNumber,
            3);

  // A file without the run's number and result has to load as run 0, not finished.
  const GameLoopStorageData old = ParseRecord<GameLoopStorageData>(R"({"LocationId": 1, "LevelId": 2})");
  EXPECT_EQ(old.RunNumber, 0);
  EXPECT_FALSE(old.IsFinished());
}

TEST_F(Saves, ClearAllResetsTheRecordsThatServicesHoldAndTheirFiles) {
  Storage.LoadAsync();
  Progress.PlayerLevel = 7;
  RunData.LevelId = 2;
  // Asking for a hero without a row makes one, which gives the clearing something to remove.
  Heroes.GetPlayerStorageData(PlayerType::Hero_3);

  Storage.ClearAll();

  // Read through the fixture's references, so the records must be reset in place and not replaced
  // by new ones. The files are written anew with defaults, such as level -1, not deleted.
  EXPECT_EQ(Progress, MetaStorageData{});
  EXPECT_EQ(RunData, GameLoopStorageData{});
  EXPECT_EQ(TextOf("AllPlayerStorageData"), R"({"PlayerStoragesData":[]})");
  EXPECT_THAT(TextOf("MetaStorageData"), HasSubstr(R"("PlayerLevel":1,)"));
  EXPECT_THAT(TextOf("GameLoopStorageData"), HasSubstr(R"("LevelId":-1,)"));
}

TEST_F(Saves, CardsOpenTheirHeroWhoseRowIsMadeOnce) {
  AddPlayerCardSystem cards(Storage);
  int announced = 0;
  cards.OnAdd.Add(&cards, [&] { ++announced; });

  cards.AddCards(PlayerType::Hero_5, 6);
  cards.AddCards(PlayerType::Hero_5, -2);

  // 6 - 2 = 4 cards in a single row, opened at level 1. The one warning comes from the call that
  // had to make the row, while both calls are announced, the negative one too.
  EXPECT_THAT(Heroes.PlayerStoragesData, ElementsAre(PlayerStorageData{PlayerType::Hero_5, 1, 4, true}));
  EXPECT_EQ(announced, 2);
  EXPECT_THAT(Headless.Reported(Engine::JournalKind::Warning), ElementsAre(HasSubstr("Hero_5")));
}

TEST(RunRecord, CardsAddUpByHeroAndClearingKeepsTheRows) {
  // Starts with a row of 9 cards that belong to no hero. It must stay apart from the rows of
  // Hero_1, where 2 + 3 make 5, and of Hero_2.
  GameLoopStorageData run{.LocationId = 1, .PlayerHealth = 5, .RewardsData = {{RewardType::Cards, 9}}};
  run.AddCardReward({PlayerType::Hero_1, 2});
  run.AddCardReward({PlayerType::Hero_2, 1});
  run.AddCardReward({PlayerType::Hero_1, 3});
  run.AddReward(RewardType::Soft, INT_MAX);
  // The sum stops at INT_MAX instead of overflowing.
  run.AddReward(RewardType::Soft, 1);

  GameLoopStorageData expected{.RewardsData = {{RewardType::Cards, 9},
                                               {RewardType::Cards, 5, PlayerType::Hero_1},
                                               {RewardType::Cards, 1, PlayerType::Hero_2},
                                               {RewardType::Soft, INT_MAX}}};
  EXPECT_EQ(run.RewardsData, expected.RewardsData);

  run.Clear();
  // Clearing returns the other members to their defaults but leaves the four rows in their order,
  // with each value at 0.
  for (RewardData& row : expected.RewardsData) row.Value = 0;
  EXPECT_EQ(run, expected);
}

}  // namespace
}  // namespace Core::Storage
