/*
 * Opens SDL's video driver, a window and a renderer, and draws the scene through them to the
 * window or into a PNG. Build gathers the scene into a draw list and Submit plays that list to the
 * renderer, so Present shows whatever the last Build gathered, while SavePng does both for itself.
 * SDL failures while opening or saving become exceptions that carry SDL's own error text.
 */
#include "engine/platform/display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/platform/host.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool hasWorked, std::string_view action) {
  if (!hasWorked) throw std::runtime_error(fmt::format("Could not {}: {}", action, SDL_GetError()));
}

template <class T>
Owned<T> Own(T* made, void (*destroy)(T*), std::string_view action) {
  Check(made != nullptr, action);
  return {made, destroy};
}

struct Video {
  explicit Video(bool isOffScreen) {
    // SDL picks its driver when the subsystem starts, so the hint comes first. The override
    // priority lets it win over the environment variable too.
    if (isOffScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Interrupt and terminate signals then keep their usual effect instead of becoming quit
    // events.
    if (isOffScreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Check(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "start the video driver");
  }
  // A copy would quit the subsystem twice for a single start.
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Owned<SDL_Window> OpenWindow(bool isOffScreen, const std::string& title, glm::ivec2 size) {
  constexpr float ShareOfDesktop = 0.92f;  // leaves room for the title bar
  // Off screen, or if the desktop's bounds cannot be read, the size stays as it was asked for.
  if (SDL_Rect desktop; !isOffScreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    const Vec2 room = Vec2(desktop.w, desktop.h) * ShareOfDesktop / Vec2(size);
    const Vec2 shape = Vec2(size) / static_cast<float>(size.y);
    // The tighter side sets the scale, and the height is cut to a whole number before the width is
    // taken from it. 1080 by 1920 on a desktop of 1920 by 1040 gives a scale of about 0.498, so a
    // height of 956 and a width of 538.
    size = glm::round(shape * std::floor(static_cast<float>(size.y) * std::min(room.x, room.y)));
  }
  const Uint32 flags = isOffScreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  return Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
             SDL_DestroyWindow, "open a window");
}

Owned<SDL_Renderer> OpenRenderer(bool isOffScreen, SDL_Window& window) {
  // A display that reports no refresh rate has none to wait for.
  SDL_DisplayMode mode{};
  const bool hasRefresh = !isOffScreen && SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0;
  return Own(SDL_CreateRenderer(&window, -1, hasRefresh ? SDL_RENDERER_PRESENTVSYNC : 0), SDL_DestroyRenderer,
             "start a renderer");
}

}  // namespace

struct Display::Parts {
  Parts(Mode mode, const std::string& title, glm::ivec2 size)
      : IsOffScreen(mode != Mode::Window),
        Driver(IsOffScreen),
        Window(OpenWindow(IsOffScreen, title, size)),
        Renderer(OpenRenderer(IsOffScreen, *Window)),
        Page(*Renderer),
        Textures(Page, mode == Mode::Still) {}

  // Comes first because the driver, the window and the renderer are opened with it. Members are
  // destroyed in reverse, so the renderer goes before its window and the driver quits last.
  bool IsOffScreen;
  Video Driver;
  Owned<SDL_Window> Window;
  Owned<SDL_Renderer> Renderer;
  Atlas Page;
  TextureCache Textures;
  DrawList List{Page, Textures};
};

Display::Display(Mode mode, const std::string& title, glm::ivec2 size)
    : _parts(std::make_unique<Parts>(mode, title, size)) {}

// Parts is a complete type only from here on, and the unique_ptr needs that to delete it.
Display::~Display() = default;

int Display::Build() {
  _parts->List.Build(Host::Viewport(Size()));
  return _parts->List.BatchCount();
}

void Display::Present() {
  _parts->List.Submit(*_parts->Renderer);
  if (_parts->IsOffScreen) {
    // Nothing looks at it, so the driver would put the drawing off and stall a later frame. Reading makes it draw now.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(_parts->Renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
  }
  SDL_RenderPresent(_parts->Renderer.get());
}

void Display::SavePng(const std::filesystem::path& file) {
  Build();
  _parts->List.Submit(*_parts->Renderer);
  const auto picture = Own(SDL_CreateRGBSurfaceWithFormat(0, Size().x, Size().y, 24, SDL_PIXELFORMAT_RGB24),
                           SDL_FreeSurface, "make a picture");
  // Read before any present, after which the back buffer's contents are no longer defined. The
  // surface may pad its rows, hence the pitch.
  Check(SDL_RenderReadPixels(_parts->Renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) ==
            0,
        "read the picture");
  Check(IMG_SavePNG(picture.get(), file.string().c_str()) == 0, "write the picture");
}

glm::ivec2 Display::Size() const {
  glm::ivec2 size(1);
  SDL_GetRendererOutputSize(_parts->Renderer.get(), &size.x, &size.y);
  return size;
}

Vec2 Display::ToScreen(Vec2 share) const {
  const Rect viewport = Host::Viewport(Size());
  // In a window of 1000 by 1000 the viewport is 750 wide and starts at 125, so a share of (0.5,
  // 0.25) becomes (0.5, 0.25) in view and, with y turned upwards, (1170, 2340) on a screen of 2340
  // by 3120. A point on the bars falls outside the screen and is not clamped.
  const Vec2 inView = (share * Vec2(Size()) - viewport.Min) / viewport.Size();
  return Vec2(inView.x, 1 - inView.y) * Screen::Size();
}

SDL_Window& Display::Window() const { return *_parts->Window; }

void Display::SetIcon(Sprite icon) {
  constexpr float Side = 128;
  Bitmap bitmap = Rasterize(*icon, Side / icon->Size.x);
  // The surface only borrows the bitmap's pixels, so it is declared after the bitmap and goes
  // before it.
  const Owned<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Pixels.data(), bitmap.Size.x, bitmap.Size.y, 32, bitmap.Size.x * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetWindowIcon(_parts->Window.get(), surface.get());
}

void Display::ForgetTextures() { _parts->Textures.Clear(); }

}  // namespace Engine
