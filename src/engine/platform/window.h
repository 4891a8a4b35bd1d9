#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// The folder of the running program, where the build puts the assets and the font.
std::filesystem::path ProgramFolder();

struct GameDescription {
  std::string Title;
  std::string Icon;  // a sprite
  std::string FirstScene;
};

/// Runs a game in a resizable portrait window until it is closed, with its saves in the platform's data folder.
/// Returns the program's exit status.
int RunInWindow(const GameDescription& game);

}  // namespace Engine
