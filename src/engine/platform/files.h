#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Files {

/// Where the player's saves live.
const std::filesystem::path& DataFolder();

/// Throws `std::system_error`.
std::string ReadText(const std::filesystem::path& path);

/// Writes a temporary file, syncs it and renames it, so that whatever happens the file is the old text or the new one,
/// whole. Throws `std::system_error`.
void WriteText(const std::filesystem::path& path, std::string_view text);

}  // namespace Engine::Files
