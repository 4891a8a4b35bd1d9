/*
 * Turns JSON text into a tree of nodes that know where they were written. ParseAsset parses the
 * text under a depth limit, then Convert copies the result recursively and builds each child's
 * place from its parent's. Errors from the JSON library leave as AssetError with the file's name
 * in front.
 */
#include "engine/assets/asset_node.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_reader.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// Bounds the recursion in Convert, which goes one call deeper for each level of nesting.
constexpr int MaxDepth = 64;

AssetNode::Pointer Convert(const Json& json, std::string place) {
  auto node = std::make_shared<AssetNode>();
  node->Place = std::move(place);
  // A JSON null matches none of the branches and keeps the default Kind::Null.
  if (json.is_boolean()) {
    node->Type = AssetNode::Kind::Bool;
    node->Number = json.get<bool>();
  } else if (json.is_number()) {
    node->Type = AssetNode::Kind::Number;
    node->Number = json.get<double>();
  } else if (json.is_string()) {
    node->Type = AssetNode::Kind::String;
    node->Text = json.get<std::string>();
  } else if (json.is_array()) {
    node->Type = AssetNode::Kind::Array;
    for (const Json& item : json) {
      // The child count before the push is the item's index, so the first item becomes [0].
      node->Children.push_back(Convert(item, fmt::format("{}[{}]", node->Place, node->Children.size())));
    }
  } else if (json.is_object()) {
    node->Type = AssetNode::Kind::Object;
    for (const auto& [key, member] : json.items()) {
      // Dropping this key here lets an asset carry notes without RejectUnknownKeys objecting to
      // them.
      if (key == "//") continue;
      // Keys and Children grow together, so an index from IndexOf fits both.
      node->Keys.push_back(key);
      node->Children.push_back(Convert(member, node->PlaceOf(key)));
    }
  }
  return node;
}

}  // namespace

int AssetNode::IndexOf(std::string_view key) const {
  const auto found = std::ranges::find(Keys, key);
  return found == Keys.end() ? -1 : static_cast<int>(found - Keys.begin());
}

std::string AssetNode::PlaceOf(std::string_view key) const {
  // The first key after the file name gets a colon and later ones a dot: x.json, then x.json:
  // _rows, then x.json: _rows._cost.
  const bool isWholeFile = Place.find(": ") == std::string::npos;
  return fmt::format("{}{}{}", Place, isWholeFile ? ": " : ".", key);
}

AssetNode::Pointer ParseAsset(std::string_view json, const std::string& file) {
  const auto limitDepth = [&file](int depth, Json::parse_event_t, Json&) {
    // AssetError is not a Json::exception, so it passes the catch below unchanged.
    if (depth > MaxDepth) throw AssetError(file + ": nested too deep");
    return true;
  };
  try {
    return Convert(Json::parse(json, limitDepth), file);
  } catch (const Json::exception& error) {
    throw AssetError(fmt::format("{}: {}", file, error.what()));
  }
}

}  // namespace Engine
