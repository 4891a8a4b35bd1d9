#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_reader.h"

namespace Engine {

/// The base of every asset that is loaded once and shared. The application owns it; others hold a `const T*`, which
/// an asset sets with either the path of a file (`"configs/enemies/goblin"`) or the config itself, written in place.
/// Where the field's class has subclasses, the key `"type"` picks one of those registered with `ENGINE_CONFIG`.
class Config {
 public:
  virtual ~Config() = default;
  virtual void Read(AssetReader&) {}

  /// Where it was read from, for log messages.
  const std::string& AssetPath() const { return _assetPath; }

 private:
  friend class AssetStore;
  std::string _assetPath;
};

namespace Detail {

using ConfigFactory = std::unique_ptr<Config> (*)();

template <class T>
std::unique_ptr<Config> MakeConfig() {
  if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
    return nullptr;
  } else {
    return std::make_unique<T>();
  }
}

bool RegisterConfig(std::string_view type, ConfigFactory factory);
const Config& LoadConfig(std::string_view path, ConfigFactory byDefault);
const Config& ReadConfig(AssetReader& in, ConfigFactory byDefault);

}  // namespace Detail

/// `path` is relative to the assets folder, without ".json"; its first letter may be a capital. Throws `AssetError`.
template <std::derived_from<Config> T>
const T& LoadConfig(std::string_view path) {
  const auto* config = dynamic_cast<const T*>(&Detail::LoadConfig(path, &Detail::MakeConfig<T>));
  if (!config) throw AssetError(std::string(path) + ".json: type: this is another kind of config");
  return *config;
}

template <std::derived_from<Config> T>
void ReadValue(AssetReader& in, const T*& config) {
  config = dynamic_cast<const T*>(&Detail::ReadConfig(in, &Detail::MakeConfig<T>));
  if (!config) in.Fail("this is another kind of config");
}

/// The full path of a file that `in` refers to, such as "sounds/shoot.ogg". Fails when there is no such file.
std::string FindAssetFile(const AssetReader& in, const std::string& relativePath);

}  // namespace Engine

/// Lets an asset choose this subclass with `"type": "<its name>"`. Goes in the class's source file.
#define ENGINE_CONFIG(Class)                                 \
  [[maybe_unused]] static const bool Is##Class##Registered = \
      ::Engine::Detail::RegisterConfig(#Class, &::Engine::Detail::MakeConfig<Class>)
