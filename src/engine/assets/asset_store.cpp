/*
 * Turns paths into configs, templates and sprites, and answers later requests for the same path
 * from maps. On a miss, a config or template opens a Visit, then GetDocument parses the JSON,
 * follows "extends" and lays any patch on top, and the result is built from that merged tree.
 * Sprites bypass the documents and are cut from SVG files. Callers receive references and pointers
 * into the store, so its containers must keep elements at fixed addresses. The free functions at
 * the end forward to the shared store.
 */
#include "engine/assets/asset_store.h"

#include <cctype>

#include "engine/assets/svg_file.h"
#include "engine/assets/template_builder.h"
#include "engine/platform/files.h"

namespace Engine {
namespace {

// Created on first call, so ENGINE_CONFIG can register from static initialisers in other source
// files, whichever of them runs first.
auto& ConfigFactories() {
  static std::map<std::string, Detail::ConfigFactory, std::less<>> factories;
  return factories;
}

// With a referrer the error is raised through it, so that it can name the value that asked;
// without one, as from LoadSprite, it names just the file.
[[noreturn]] void Fail(const std::string& file, const AssetReader* referrer, std::string_view problem) {
  const std::string message = fmt::format("{}: {}", file, problem);
  if (referrer) referrer->Fail(message);
  throw AssetError(message);
}

SvgFile ParseSvg(std::string text, const std::string& file, const AssetReader* referrer) {
  try {
    return SvgFile(std::move(text));
  } catch (const AssetError& error) {
    // SvgFile's messages do not say which file they concern, so the name is added here.
    Fail(file, referrer, error.what());
  }
}

}  // namespace

/// Marks a step of loading an asset as under way, to catch an asset that needs itself.
class AssetStore::Visit {
 public:
  Visit(AssetStore& store, std::string_view step, const std::string& path, const AssetReader* referrer)
      : _store(store), _key(fmt::format("{} {}", step, path)) {
    // The step is part of the key because GetConfig and GetTemplate hold "read" on a path while
    // GetDocument takes "merge" on the same one. If this throws, the destructor does not run, so
    // the mark of the outer visit stays until that visit ends.
    if (!_store._inProgress.insert(_key).second) Fail(path + ".json", referrer, "this file leads back to itself");
  }
  // A copy would erase the key while the first visit is still under way.
  Visit(const Visit&) = delete;
  Visit& operator=(const Visit&) = delete;
  ~Visit() { _store._inProgress.erase(_key); }

 private:
  AssetStore& _store;
  std::string _key;
};

AssetStore::AssetStore(std::filesystem::path folder, std::map<std::string, std::string> patches)
    : _folder(std::move(folder)), _patches(std::move(patches)) {}

std::filesystem::path AssetStore::Locate(const std::string& file, const AssetReader* referrer) {
  std::error_code error;
  // A file found once is not looked up on disk again. The error code keeps a failed check from
  // throwing, so it counts as a missing file.
  if (!_usedFiles.contains(file) && !std::filesystem::is_regular_file(_folder / file, error)) {
    Fail(file, referrer, "no such file");
  }
  _usedFiles.insert(file);
  return _folder / file;
}

std::string AssetStore::ReadFile(const std::string& file, const AssetReader* referrer) {
  try {
    return Files::ReadText(Locate(file, referrer));
  } catch (const std::system_error& error) {
    Fail(file, referrer, error.what());
  }
}

// The returned tree is shared with the cache and with documents that extend it, so nobody may
// change its nodes.
AssetNode::Pointer AssetStore::GetDocument(const std::string& path, const AssetReader* referrer) {
  if (const auto found = _documents.find(path); found != _documents.end()) return found->second;
  const Visit visit(*this, "merge", path, referrer);

  const std::string file = path + ".json";
  // The folder that "extends" starts from: "extends": "base" in scenes/level means templates/base,
  // while a config has to write the path from the assets folder.
  const std::string baseFolder = path.starts_with("templates/") || path.starts_with("scenes/") ? "templates/" : "";
  const auto patch = _patches.find(path);
  std::error_code error;
  AssetNode::Pointer document;
  // A patch may supply a document that has no file. Without a patch the file is read regardless,
  // so that a missing one is reported.
  if (patch == _patches.end() || std::filesystem::exists(_folder / file, error)) {
    document = Merge(nullptr, ParseAsset(ReadFile(file, referrer), file), baseFolder);
  }
  if (patch != _patches.end()) document = Merge(document, ParseAsset(patch->second, file), baseFolder);
  // Stored only on success, so a load that threw is tried afresh next time.
  return _documents[path] = document;
}

// Lays overlay over base: objects merge key by key, anything else replaces what was there, and
// null removes a key. For example, {"a": 1, "b": [1, 2]} under {"b": [3], "a": null} gives {"b":
// [3]}.
AssetNode::Pointer AssetStore::Merge(AssetNode::Pointer base, const AssetNode::Pointer& overlay,
                                     const std::string& baseFolder) {
  using Kind = AssetNode::Kind;
  if (overlay->Type == Kind::Array) {
    auto list = std::make_shared<AssetNode>(*overlay);
    // Items have no base to merge with, but objects among them may have an "extends" of their own.
    for (auto& item : list->Children) item = Merge(nullptr, item, baseFolder);
    return list;
  }
  if (overlay->Type != Kind::Object) return overlay;

  if (const int index = overlay->IndexOf("extends"); index >= 0) {
    const AssetReader extends(*overlay->Children[index]);
    // This replaces the base that was passed in. The reader on the "extends" value becomes the
    // referrer, so an error points there.
    base = GetDocument(baseFolder + extends.AsString(), &extends);
  }
  // The copy is shallow and its children still belong to the base too, so the loop swaps pointers
  // and leaves the child nodes untouched.
  auto merged = base && base->Type == Kind::Object ? std::make_shared<AssetNode>(*base) : std::make_shared<AssetNode>();
  merged->Type = Kind::Object;
  merged->Place = overlay->Place;
  for (std::size_t index = 0; index < overlay->Keys.size(); ++index) {
    const std::string& key = overlay->Keys[index];
    const AssetNode::Pointer& value = overlay->Children[index];
    if (key == "extends") continue;
    const int inherited = merged->IndexOf(key);
    if (value->Type == Kind::Null) {
      if (inherited < 0) continue;
      merged->Keys.erase(merged->Keys.begin() + inherited);
      merged->Children.erase(merged->Children.begin() + inherited);
    } else if (inherited >= 0) {
      // An overridden key keeps its inherited position and new keys go to the end. Templates build
      // components and children in this order.
      merged->Children[inherited] = Merge(merged->Children[inherited], value, baseFolder);
    } else {
      merged->Keys.push_back(key);
      merged->Children.push_back(Merge(nullptr, value, baseFolder));
    }
  }
  return merged;
}

const Config& AssetStore::GetConfig(const std::string& path, Detail::ConfigFactory byDefault,
                                    const AssetReader* referrer) {
  if (const auto found = _configsByPath.find(path); found != _configsByPath.end()) return *found->second;
  const Visit visit(*this, "read", path, referrer);
  // The reader refers to the node after the temporary pointer is gone; the entry in _documents
  // keeps it alive.
  AssetReader in(*GetDocument(path, referrer));
  return *(_configsByPath[path] = &AddConfig(in, byDefault));
}

const Config& AssetStore::AddConfig(AssetReader& in, Detail::ConfigFactory byDefault) {
  Detail::ConfigFactory factory = byDefault;
  if (in.Has("type")) {
    const auto found = ConfigFactories().find(in.Member("type").AsString());
    if (found == ConfigFactories().end()) in.Fail("type", "no such kind of config");
    factory = found->second;
  }
  std::unique_ptr<Config> config = factory();
  // MakeConfig returns null for a class that is abstract or has no default constructor, so there
  // the asset must name a "type".
  if (!config) in.Fail("type", "this key is missing");
  config->_assetPath = in.Place();
  ReadValue(in, *config);
  // The vector may move its pointers as it grows, but the configs stay put, which _configsByPath
  // and callers rely on.
  return *_configs.emplace_back(std::move(config));
}

const TemplateAsset& AssetStore::GetTemplate(const std::string& path, const AssetReader* referrer) {
  if (const auto found = _templates.find(path); found != _templates.end()) return found->second;
  const Visit visit(*this, "read", path, referrer);
  // The name is what follows the last slash: "templates/enemies/goblin" gives "goblin". Without a
  // slash, npos + 1 wraps to 0 and the whole path is used.
  TemplateAsset asset{path.substr(path.rfind('/') + 1), GetDocument(path, referrer), nullptr, {}};
  TemplateBuilder::Prepare(asset);
  return _templates[path] = std::move(asset);
}

AssetNode::Pointer AssetStore::ParseTemplate(std::string_view json, const std::string& name) {
  return Merge(nullptr, ParseAsset(json, name), "templates/");
}

Sprite AssetStore::AddSprite(SpriteAsset sprite) {
  // The id equals the index in _sprites, which holds as long as sprites are only appended. A deque
  // does not move its elements on appending, so the pointers inside Sprite stay valid.
  sprite.Id = static_cast<int>(_sprites.size());
  const SpriteAsset& stored = _sprites.emplace_back(std::move(sprite));
  return _spritesByName[stored.Name] = Sprite(stored);
}

Sprite AssetStore::GetSprite(const std::string& name, const AssetReader* referrer) {
  if (const auto found = _spritesByName.find(name); found != _spritesByName.end()) return found->second;

  // "characters/wren#head" gives the sheet "characters/wren" and the file
  // "art/characters/wren.svg". Without a '#' the sheet equals the name, which means the whole
  // picture.
  const std::string sheet = name.substr(0, name.find('#'));
  const std::string file = "art/" + sheet + ".svg";
  if (sheet == name) return AddSprite(ParseSvg(ReadFile(file, referrer), file, referrer).Whole(name));

  // Called for its side effect: it enters each part in _spritesByName under "sheet#id".
  GetSpriteParts(sheet, referrer);
  if (!_spritesByName.contains(name)) Fail(file, referrer, "no top-level group has that id");
  return _spritesByName[name];
}

NamedList<Sprite> AssetStore::GetSpriteParts(const std::string& name, const AssetReader* referrer) {
  if (const auto found = _partsByFile.find(name); found != _partsByFile.end()) return found->second;
  const std::string file = "art/" + name + ".svg";
  NamedList<Sprite> parts;
  for (auto& [id, part] : ParseSvg(ReadFile(file, referrer), file, referrer).Parts(name)) {
    parts.emplace_back(id, AddSprite(std::move(part)));
  }
  // An empty list is kept as well, so a file without groups is not parsed again for its parts.
  return _partsByFile[name] = parts;
}

// Returns true only so that a static initialiser has a value to hold.
bool Detail::RegisterConfig(std::string_view type, ConfigFactory factory) {
  if (!ConfigFactories().emplace(type, factory).second) Panic(fmt::format("two configs are named {}", type));
  return true;
}

const Config& Detail::LoadConfig(std::string_view path, ConfigFactory byDefault) {
  std::string file(path);
  // "Configs/goblin" and "configs/goblin" thus share one cache entry. The cast matters because
  // tolower is undefined for negative char values.
  if (!file.empty()) file[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(file[0])));
  return AssetStore::Get().GetConfig(file, byDefault, nullptr);
}

const Config& Detail::ReadConfig(AssetReader& in, ConfigFactory byDefault) {
  AssetStore& store = AssetStore::Get();
  // A string is a path to a shared config; anything else is read in place and makes a new config
  // at each call.
  return in.IsString() ? store.GetConfig(in.AsString(), byDefault, &in) : store.AddConfig(in, byDefault);
}

std::string FindAssetFile(const AssetReader& in, const std::string& relativePath) {
  return AssetStore::Get().Locate(relativePath, &in).string();
}

void ReadValue(AssetReader& in, Sprite& sprite) { sprite = AssetStore::Get().GetSprite(in.AsString(), &in); }

NamedList<Sprite> ReadSpriteParts(const AssetReader& in) {
  return AssetStore::Get().GetSpriteParts(in.AsString(), &in);
}

Sprite LoadSprite(const std::string& name) { return AssetStore::Get().GetSprite(name, nullptr); }

const TemplateAsset& Detail::LoadTemplate(const std::string& name, const AssetReader* referrer) {
  // GetDocument recognises this prefix when it chooses the folder for "extends".
  return AssetStore::Get().GetTemplate("templates/" + name, referrer);
}

Object& Detail::PrototypeOf(const TemplateAsset& asset) { return *asset.Prototype; }

}  // namespace Engine
