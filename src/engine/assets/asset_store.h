#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "engine/assets/asset_node.h"
#include "engine/assets/config.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/assets/template_builder.h"
#include "engine/core/module.h"

namespace Engine {

struct TemplateAsset {
  std::string Name;  // of the root, unless the template says otherwise
  AssetNode::Pointer Root;
  std::unique_ptr<Object> Prototype;
  /// One for each component of the prototype, in the order of a walk down its tree.
  std::vector<ComponentRecipe> Recipes;
};

/// Reads each asset once and keeps it for the life of the application. Every path is relative to the assets folder.
/// A `referrer` is the value that asked for the asset, which an error names; every error is an `AssetError`.
class AssetStore : public Module<AssetStore> {
 public:
  AssetStore(std::filesystem::path folder, std::map<std::string, std::string> patches);

  const Config& GetConfig(const std::string& path, Detail::ConfigFactory byDefault, const AssetReader* referrer);
  /// Reads a config that is written in place.
  const Config& AddConfig(AssetReader& in, Detail::ConfigFactory byDefault);
  const TemplateAsset& GetTemplate(const std::string& path, const AssetReader* referrer);
  /// A template that is not in a file, with what it extends merged in.
  AssetNode::Pointer ParseTemplate(std::string_view json, const std::string& name);
  Sprite GetSprite(const std::string& name, const AssetReader* referrer);
  NamedList<Sprite> GetSpriteParts(const std::string& name, const AssetReader* referrer);
  std::filesystem::path Locate(const std::string& file, const AssetReader* referrer);

  const std::deque<SpriteAsset>& Sprites() const { return _sprites; }
  const std::map<std::string, TemplateAsset>& Templates() const { return _templates; }
  const std::set<std::string>& UsedFiles() const { return _usedFiles; }

 private:
  class Visit;

  std::string ReadFile(const std::string& file, const AssetReader* referrer);
  AssetNode::Pointer GetDocument(const std::string& path, const AssetReader* referrer);
  AssetNode::Pointer Merge(AssetNode::Pointer base, const AssetNode::Pointer& overlay, const std::string& baseFolder);
  Sprite AddSprite(SpriteAsset sprite);

  std::filesystem::path _folder;
  std::map<std::string, std::string> _patches;
  std::set<std::string> _usedFiles;
  std::set<std::string> _inProgress;

  std::map<std::string, AssetNode::Pointer> _documents;
  std::deque<SpriteAsset> _sprites;
  std::map<std::string, Sprite> _spritesByName;
  std::map<std::string, NamedList<Sprite>> _partsByFile;
  std::vector<std::unique_ptr<Config>> _configs;
  std::map<std::string, const Config*> _configsByPath;
  std::map<std::string, TemplateAsset> _templates;
};

}  // namespace Engine
