#pragma once

#include <vector>

#include "meta/menu_loop/base_menu_screen.h"
#include "meta/menu_loop/heroes/hero_element.h"

namespace Meta::MenuLoop {

/// The grid of all heroes.
class HeroesScreen : public BaseMenuScreen {
 public:
  static constexpr std::string_view TypeName = "Meta.MenuLoop.UI.HeroesScreen";

  /// In the order of the hero catalogue.
  std::vector<Engine::Ref<HeroElement>> HeroElements;

  void Read(Engine::AssetReader& in) override;

  /// The row that the next card belongs in. Once all rows are full, the last one takes the rest.
  Engine::Object& GetPossibleHeroElementContainer() const;

 private:
  std::vector<Engine::Ref<Engine::Object>> _heroElementContainers;
  int _heroElementInRow = 3;
};

}  // namespace Meta::MenuLoop
