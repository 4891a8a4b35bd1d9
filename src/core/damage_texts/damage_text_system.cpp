#include "core/damage_texts/damage_text_system.h"

#include <algorithm>
#include <memory>

#include "core/damage_texts/damage_text_panel.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace Core::DamageTexts {
namespace {

/// A higher pile than this would leave the screen.
constexpr std::size_t MostStackedTexts = 12;

// In pixels of the letters, on top of the margins that each text keeps around them: the texts of one list sit close,
// one under the other, and well apart from any other text.
constexpr float InListOverlap = 12;
constexpr float BetweenGroupsGap = 56;

}  // namespace

void DamageTextSystem::ShowText(const DamageTextData& textData) { Show(textData, nullptr); }

Engine::Ref<DamageTextPanel> DamageTextSystem::Show(const DamageTextData& textData, DamageTextPanel* above) {
  const DamageTextConfig& config = _damageTextConfig;
  const DamageTextTypedConfigData* style = config.GetDamageTextConfigData(textData.DamageTextType);
  if (!style) return {};

  const Engine::Vec2 scatter = Engine::Random::Cosmetic().Value() * config.DeltaStartPosition;
  const auto panel =
      config.DamageTextPanel.Instantiate(nullptr, textData.Position + config.ExtraDeltaStartPosition + scatter);
  panel->SetText(textData.Text);
  panel->SetColor(style->TextColor);
  panel->SetScale(style->TextScale);
  MakeRoomFor(*panel, above);

  Engine::Object& object = panel->Owner();
  const float fullScale = object.LocalScale().x;
  object.SetLocalScale(0);

  const Engine::Sequence animation(*panel);
  animation.Append(Engine::TweenScale(object, fullScale, config.ScaleInDuration).SetEase(Engine::Ease::OutBack))
      .Insert(0, Engine::TweenLocalPosition(object, object.LocalPosition() + config.DeltaMove, config.MoveDuration));
  const Engine::Tween fade =
      Engine::TweenField(*panel->CanvasGroup, panel->CanvasGroup->Alpha, 0.0f, config.FadeOutDuration);
  animation.Insert(std::max(0.0f, animation.Duration() - config.FadeOutDuration), fade.SetEase(Engine::Ease::Linear));

  const auto destroy = [panel] {
    if (panel) panel->Owner().Destroy();
  };
  _animations.Own(animation.OnComplete(destroy).OnKill(destroy));
  return panel;
}

/// All texts drift alike, so an earlier one whose start is raised clear of this one's stays clear of it to the end.
/// A text that follows another of its list (a headshot's number after "Headshot!") joins its group, under it.
void DamageTextSystem::MakeRoomFor(DamageTextPanel& panel, DamageTextPanel* above) {
  panel.MarkPlace();
  for (Group& group : _latestGroups) std::erase_if(group, [](const auto& shown) { return !shown; });
  std::erase_if(_latestGroups, [](const Group& group) { return group.empty(); });

  Group group;
  const auto joined = std::ranges::find_if(_latestGroups, [&](const Group& shown) { return shown.front() == above; });
  if (above && joined != _latestGroups.end()) {
    group = std::move(*joined);
    _latestGroups.erase(joined);
  } else if (_latestGroups.size() == MostStackedTexts) {
    _latestGroups.pop_back();
  }
  group.emplace(group.begin(), &panel);
  _latestGroups.emplace(_latestGroups.begin(), std::move(group));

  _stack.Clear();
  for (const Group& shown : _latestGroups) {
    // Each text of a group sits just over the one after it, then the group takes the lowest free place as one.
    DamageTextPanel& lowest = *shown.front();
    Engine::Rect place = lowest.Place();
    for (std::size_t index = 1; index < shown.size(); ++index) {
      DamageTextPanel& upper = *shown[index];
      upper.SitOn(*shown[index - 1], InListOverlap * upper.Pixel());
      const Engine::Vec2 drift(0, upper.Drift() - lowest.Drift());
      place.Max = glm::max(place.Max, upper.Place().Max + drift);
      place.Min.x = std::min(place.Min.x, upper.Place().Min.x);
    }
    const float gap = BetweenGroupsGap / 2 * shown.front()->Pixel();
    const float height = _stack.Add({place.Min - Engine::Vec2(0, gap), place.Max + Engine::Vec2(0, gap)});
    for (DamageTextPanel* member : shown) member->Raise(height);
  }
}

void DamageTextSystem::ShowTexts(std::vector<DamageTextData>& textsData, float delay) {
  const Engine::Sequence series(*this);
  auto previous = std::make_shared<Engine::Ref<DamageTextPanel>>();
  for (const DamageTextData& text : textsData) {
    series.AppendCallback([this, &text, previous] { *previous = Show(text, previous->Get()); }).AppendInterval(delay);
  }

  const auto takeBack = [this, &textsData] {
    textsData.clear();
    _damageTextsDataPool.Free(textsData);
  };
  _animations.Own(series.OnComplete(takeBack).OnKill(takeBack));
}

}  // namespace Core::DamageTexts
