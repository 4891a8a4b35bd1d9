#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/sprite.h"

struct SDL_Window;

namespace Engine {

/// The window and the renderer that the application's pictures go to. It must die before the application does.
class Display {
 public:
  enum class Mode {
    Window,
    /// Off screen, and otherwise as a window: for measuring.
    Hidden,
    /// Off screen, waiting for all art to be sharp: for pictures.
    Still,
  };

  /// A window is made as large as fits on the desktop, in the shape of `size`. Throws `std::runtime_error`.
  Display(Mode mode, const std::string& title, glm::ivec2 size);
  ~Display();

  /// Walks the scene and makes the draw list. Returns its number of draw calls.
  int Build();
  /// Draws the last list, and shows it.
  void Present();
  /// Draws the scene into a file. Throws `std::runtime_error`.
  void SavePng(const std::filesystem::path& file);

  /// In the display's own pixels.
  glm::ivec2 Size() const;
  /// From a share of the window's width and height, measured from the top left, to logical pixels.
  Vec2 ToScreen(Vec2 share) const;
  SDL_Window& Window() const;
  void SetIcon(Sprite icon);
  /// For when the graphics card has lost them.
  void ForgetTextures();

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace Engine
