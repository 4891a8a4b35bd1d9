/*
 * Runs the upgrades screen: it makes one row per configured link, fills the rows from the saved
 * progress, and handles the choice and purchase of a link. Rows, links and the bought count share
 * one numbering, so the count is also the index of the next link to buy. Choosing a row fills the
 * info panel and remembers its link. Buying checks that link again, takes the price, raises the
 * count, saves and shows the screen afresh.
 */
#include "meta/menu_loop/upgrades/upgrades_system.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/utils/saturate.h"
#include "common/utils/string_formatter.h"
#include "engine/platform/analytics.h"
#include "engine/platform/haptics.h"
#include "meta/menu_loop/upgrades/next_upgrade.h"
#include "meta/menu_loop/upgrades/upgrades_screen.h"

namespace Meta::MenuLoop {

using Core::Storage::MetaStorageData;
using Upgrades::UpgradeConfig;

namespace {

constexpr float AutoScrollDuration = 0.5f;

// A flat link shows its number and a fractional one a percentage, so a share of 0.25 reads "+25%".
// A link of neither kind gets an empty text.
std::string ValueTextOf(const UpgradeConfig& link) {
  if (const auto* flat = dynamic_cast<const Upgrades::UpgradeIntConfig*>(&link)) {
    return "+" + Common::StringFormatter::FormatNumber(flat->Value);
  }
  if (const auto* share = dynamic_cast<const Upgrades::UpgradeFloatConfig*>(&link)) {
    return fmt::format("+{0}%", Common::ScaleInt(100, share->Value));
  }
  return "";
}

}  // namespace

void UpgradesSystem::Initialize() {
  _screen = _screenManager.GetScreen<UpgradesScreen>();
  // Without the screen nothing is subscribed, so none of these handlers can run with a null
  // _screen.
  if (!_screen) return;
  _screen->UpgradeParticleSystem.Create(_effectsConfig, *_screen->UpgradeEffectContainer);
  _screen->OnClosePopupButtonClick.Add(this, &UpgradesSystem::ClosePopups);
  _screen->UpgradeInfoPanel->OnBuyButtonClick.Add(this, &UpgradesSystem::UpgradeInfoPanelBuyButtonClick);
  _screen->ElementsScrollRect->OnValueChanged.Add(this, &UpgradesSystem::UpdateClouds);
  _screen->ElementsScrollRect->OnGrab.Add(this, &UpgradesSystem::StopAutoScroll);
}

void UpgradesSystem::ShowUpgradesScreen() {
  if (!_screenManager.ShowScreen<UpgradesScreen>()) return;
  _screen->UpgradeParticleSystem.StopReplaying();
  while (std::ssize(_screen->UpgradeElements) < LinkCount()) AddRow();
  // Rows are kept between shows, so all are refilled to follow a changed bought count.
  for (int index = 0; index < LinkCount(); ++index) FillRow(index);
  _screen->SetPlayerLevelProgressSlider(LevelProgress());
  // Has to come after AddRow, which moves its rows to the front too: among siblings, the last one
  // moved stays first.
  _screen->PlayerLevelProgressSlider->Owner().SetAsFirstSibling();
  ClosePopups();
  AutoScrollToNextUpgrade();
}

// Gives the stored record itself, so a change made through it is what the next Save writes.
MetaStorageData& UpgradesSystem::Progress() const { return _dataStorageSystem.GetStorageData<MetaStorageData>(); }

// Measured on the template, so it does not depend on a row having been made. The scroll and the
// level bar both take every row to be this high.
float UpgradesSystem::RowHeight() const {
  return _upgradesConfig.UpgradeElementTemplate.Prototype()->Owner().GetFrame().Size.y;
}

void UpgradesSystem::AddRow() {
  const Engine::Ref<UpgradeElement> row =
      _upgradesConfig.UpgradeElementTemplate.Instantiate(&_screen->ElementsScrollRect->Content());
  row->OnSelectButtonClick.Add(this, &UpgradesSystem::ShowUpgradeInfoPanel);
  row->Owner().SetAsFirstSibling();  // later links stand higher
  _screen->UpgradeElements.push_back(row);
}

void UpgradesSystem::FillRow(int index) {
  const UpgradeConfig& link = *_upgradesConfig.UpgradeConfigs[index];
  UpgradeElement& row = *_screen->UpgradeElements[index];
  // With 3 bought, rows 0 to 2 look opened, and row 3 looks locked even while it is on sale.
  row.SetBackImage(index < Progress().PlayerUpgradeBoughtCount ? _upgradesConfig.OpenedUpgradeElementBackSprite
                                                               : _upgradesConfig.LockedUpgradeElementBackSprite);
  if (const auto* look = _upgradesConfig.GetUpgradeConfigData(link.UpgradeType)) row.SetIconImage(look->IconSprite);
  row.SetValueText(ValueTextOf(link));
  row.SetLevelPanel(false, link.PlayerLevel);
}

// The share of the ladder's height, paddings included, that the player's level has reached. With
// rows 100 high, paddings of 20 and 3 of 10 links reached, it is (300 + 20) / (1000 + 40), about
// 0.31. The end padding counts as passed because it lies below the first link.
float UpgradesSystem::LevelProgress() const {
  const auto& links = _upgradesConfig.UpgradeConfigs;
  const auto isReached = [level = Progress().PlayerLevel](const UpgradeConfig* link) {
    return level >= link->PlayerLevel;
  };
  // The empty check must come first, since back() needs at least one link.
  if (links.empty() || isReached(links.back())) return 1;

  const Engine::LayoutGroup& layout = *_screen->ContentVerticalLayoutGroup;
  const float reachedHeight = RowHeight() * static_cast<float>(std::ranges::count_if(links, isReached));
  const float chainHeight = RowHeight() * static_cast<float>(links.size());
  return (reachedHeight + layout.PaddingEnd) / (chainHeight + layout.PaddingStart + layout.PaddingEnd);
}

// Leaves the last bought row in view below the next one. With 10 links and 5 bought, min(5, 8) - 1
// = 4, so rows 0 to 3 are scrolled past. With all 10 bought the cap holds it at 7 rows.
void UpgradesSystem::AutoScrollToNextUpgrade() {
  StopAutoScroll();
  const int bought = Progress().PlayerUpgradeBoughtCount;
  if (bought < 2) return;
  const int rowsBelow = std::min(bought, LinkCount() - 2) - 1;
  _autoScroll = Engine::TweenAnchoredPositionY(_screen->ElementsScrollRect->Content(),
                                               -static_cast<float>(rowsBelow) * RowHeight(), AutoScrollDuration);
}

void UpgradesSystem::UpdateClouds() {
  // They live in the content, so they stand still by moving against it.
  const Engine::Vec2 position{0, -_screen->ElementsScrollRect->Content().AnchoredPosition().y};
  _screen->EnabledCloudsRoot->SetAnchoredPosition(position);
  _screen->DisabledCloudsRoot->SetAnchoredPosition(position);
}

void UpgradesSystem::ShowUpgradeInfoPanel(UpgradeElement& row) {
  StopAutoScroll();  // or the row would slide away from its panel
  SetPopupsActive(true);
  const auto& rows = _screen->UpgradeElements;
  // AddRow appends the rows in chain order and is what subscribes them, so the search finds the
  // row and its place is the link's index.
  FillInfoPanel(static_cast<int>(std::find(rows.begin(), rows.end(), &row) - rows.begin()));
  PlaceInfoPanel(row);
}

void UpgradesSystem::FillInfoPanel(int index) {
  // The buy handler sells this link or nothing, so it has to be the one described below.
  _openedConfig = _upgradesConfig.UpgradeConfigs[index];
  const UpgradeConfig& link = *_openedConfig;
  const auto* look = _upgradesConfig.GetUpgradeConfigData(link.UpgradeType);
  const std::string name = look ? look->Name : "";
  const bool isReached = Progress().PlayerLevel >= link.PlayerLevel;
  const int bought = Progress().PlayerUpgradeBoughtCount;

  UpgradeInfoPanel& panel = *_screen->UpgradeInfoPanel;
  panel.SetTitleText(name);
  panel.SetInfoText(name + " " + ValueTextOf(link));
  panel.SetLockInfoText(isReached ? "Unlock previous upgrade first"
                                  : fmt::format("Reach level {0} to unlock", link.PlayerLevel));
  panel.SetCostText(link.Cost);
  panel.SetIsEnoughCurrency(_softCurrencySystem.GetAmount() >= link.Cost);
  // With 3 bought, index 2 shows as bought and index 3 can be bought once its level is reached.
  // Index 4 stays locked at any level, until index 3 is bought.
  if (index < bought) {
    panel.SetOpened();
  } else if (index == bought && isReached) {
    panel.SetCanOpen();
  } else {
    panel.SetLocked();
  }
}

// The second shift adds to the first instead of replacing it. With deltas of -100 and 250, the
// panel ends 100 below the row, or 150 above it if the first place was too low.
void UpgradesSystem::PlaceInfoPanel(const UpgradeElement& row) {
  Engine::Object& panel = *_screen->UpgradeInfoPanel->PanelRectTransform;
  const auto lift = [&panel](float y) { panel.SetAnchoredPosition(panel.AnchoredPosition() + Engine::Vec2(0, y)); };
  panel.SetPosition(row.Owner().Position());
  lift(_upgradesConfig.InfoPanelDownDeltaPositionY);
  if (panel.Position().y <= _screen->MinYPanelPoint->Position().y) lift(_upgradesConfig.InfoPanelUpDeltaPositionY);
}

void UpgradesSystem::SetPopupsActive(bool value) {
  _screen->UpgradeInfoPanel->SetActive(value);
  _screen->ClosePopupButton->Owner().SetActive(value);
}

void UpgradesSystem::UpgradeInfoPanelBuyButtonClick() {
  _soundsSystem.PlaySound(Sounds::SoundKey::ButtonTap);
  const UpgradeConfig* link = NextUpgradeOnSale(_upgradesConfig, Progress());
  // Both pointers come from UpgradeConfigs, so comparing them tells whether the link on sale is
  // still the one shown.
  if (!link || link != _openedConfig || _softCurrencySystem.GetAmount() < link->Cost) {
    ShowUpgradesScreen();  // the panel was out of date
    return;
  }

  Engine::Haptics::Play(Engine::Haptics::Kind::Success);
  // Taken before the count goes up. Afterwards the count would point at the next row, or past the
  // end once the last link is bought.
  const UpgradeElement& row = *_screen->UpgradeElements[Progress().PlayerUpgradeBoughtCount];
  _screen->UpgradeEffectContainer->SetPosition(row.Owner().Position());
  _screen->UpgradeParticleSystem.Play();
  _softCurrencySystem.AddCurrency(-link->Cost);
  const int bought = ++Progress().PlayerUpgradeBoughtCount;
  _dataStorageSystem.Save<MetaStorageData>();
  _bottomPanelAttentionSystem.Refresh();
  Engine::Analytics::UpgradeEvent("PlayerUpgrade", "", bought);
  // Redraws the rows with the new count and closes the panel. StopReplaying, which it calls, only
  // lowers a flag and does not stop the effect started above.
  ShowUpgradesScreen();
  _soundsSystem.PlaySound(Sounds::SoundKey::Upgrade);
}

}  // namespace Meta::MenuLoop
