/*
 * Runs a game in a real window: SDL's events become pointer, scroll, text and focus calls on the
 * application, and the clock drives its steps. RunInWindow sets things up, then MainLoop repeats
 * one order: take the events, resize, step, carry out what the game asked for, draw if the window
 * can be seen, and sleep until the deadline. It ends when the window is closed or the application
 * has failed.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <thread>

#include "engine/application.h"
#include "engine/core/journal.h"
#include "engine/platform/display.h"
#include "engine/platform/host.h"
#include "engine/render/font.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_input.h"

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Used for a hidden window too. The game still steps then, but nothing is drawn.
constexpr int MinimisedFrameRate = 15;

std::filesystem::path TakePath(char* fromSdl, std::string_view what) {
  if (!fromSdl) throw std::runtime_error(fmt::format("Could not find the {}: {}", what, SDL_GetError()));
  // SDL's paths are UTF-8, and the char8_t type tells the path so. Plain chars would be read in
  // the local code page on Windows.
  std::filesystem::path path(reinterpret_cast<const char8_t*>(fromSdl));
  SDL_free(fromSdl);
  return path;
}

/// Feeds an application from a real window and the real clock.
class MainLoop {
 public:
  MainLoop(Application& application, Display& display) : _application(application), _display(display) {}

  void Run() {
    auto lastFrame = SteadyClock::now();
    auto deadline = lastFrame;
    while (_isOpen && !_application.HasFailed()) {
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

      const auto now = SteadyClock::now();
      // Comes before the step, so that a changed window size already counts in it.
      _application.Resize(_display.Size());
      _application.Step(std::chrono::duration<float>(now - lastFrame).count());
      lastFrame = now;
      FollowWishes();

      const bool isSeen = !(SDL_GetWindowFlags(&_display.Window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
      if (isSeen) {
        _display.Build();
        _display.Present();
      }

      // A late frame is not made up for.
      const int rate = isSeen ? Host::Get().FrameRateTarget : MinimisedFrameRate;
      // At a rate of 60 the deadline moves on by 16,666,666 ns. If it was at 0 ms and the work
      // ends at 10 ms, the loop sleeps until 16.7 ms; if the work ends at 40 ms, it does not
      // sleep, and the next deadline counts from 40.
      deadline = std::max(deadline + std::chrono::nanoseconds(std::nano::den / rate), SteadyClock::now());
      std::this_thread::sleep_until(deadline);
    }
  }

 private:
  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: _isOpen = false; break;
      case SDL_RENDER_DEVICE_RESET: _display.ForgetTextures(); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _application.SetFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _application.SetFocus(false);
        break;
      case SDL_MOUSEMOTION:
        if (!_finger) _application.PointerMove(MouseAt(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: HandleFinger(event.tfinger); break;
      case SDL_MOUSEWHEEL: _application.Scroll(event.wheel.preciseY); break;
      case SDL_TEXTINPUT: _application.TypeText(event.text.text); break;
      case SDL_KEYDOWN:
        // Text input events do not report this key, so it is passed on as a character.
        if (event.key.keysym.sym == SDLK_BACKSPACE) _application.TypeText("\b");
        break;
      default: break;
    }
  }

  void HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT || _finger) return;
    const Vec2 position = MouseAt(event.x, event.y);
    if (event.state == SDL_PRESSED) return _application.PointerDown(position);
    // PointerUp takes no position, so the pointer is first moved to where the button was let go.
    _application.PointerMove(position);
    _application.PointerUp();
  }

  /// The first finger on a touch screen is the pointer until it is lifted.
  void HandleFinger(const SDL_TouchFingerEvent& event) {
    // A trackpad reports its fingers too, though it already moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = _display.ToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN && !_finger) {
      _finger = event.fingerId;
      return _application.PointerDown(position);
    }
    // An empty optional differs from every id, so this drops further fingers and also movements
    // while no finger is held.
    if (_finger != event.fingerId) return;
    _application.PointerMove(position);
    if (event.type != SDL_FINGERUP) return;
    _application.PointerUp();
    _finger.reset();
  }

  Vec2 MouseAt(int x, int y) const {
    glm::ivec2 size(1);
    SDL_GetWindowSize(&_display.Window(), &size.x, &size.y);
    // Mouse events count in window units, which are not pixels on a high-density display, so they
    // are divided by the window's size. The half aims at the middle of a unit: x = 0 in a width of
    // 800 gives 0.000625.
    return _display.ToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
  }

  static void FollowWishes() {
    Host::Get().KeepsAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    const bool wantsKeyboard = UiInput::Get().FocusedField() != nullptr;
    // Compared with SDL's own state, so that it is started or stopped only on a change.
    if (wantsKeyboard != (SDL_IsTextInputActive() == SDL_TRUE))
      wantsKeyboard ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  Application& _application;
  Display& _display;
  // The finger that is the pointer now. While it is set, mouse movements and buttons are ignored.
  std::optional<SDL_FingerID> _finger;
  bool _isOpen = true;
};

}  // namespace

std::filesystem::path ProgramFolder() { return TakePath(SDL_GetBasePath(), "program's folder"); }

int RunInWindow(const GameDescription& game) {
  // With both hints off, SDL makes no mouse events from touches and no touches from the mouse, so
  // one tap does not arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  // Runs at program exit, after the display and the application below have been destroyed.
  std::atexit(SDL_Quit);

  try {
    const ApplicationOptions options{.AssetsFolder = ProgramFolder() / "assets",
                                     .DataFolder = TakePath(SDL_GetPrefPath("", game.Title.c_str()), "data folder"),
                                     .Seed = std::random_device()(),
                                     .UsesDevices = true,
                                     .Journal = WriteToConsole};
    Application application(options);
    Font::Get().PrepareInBackground();
    const Sprite icon = LoadSprite(game.Icon);
    // Declared after the application, so that it is destroyed before it.
    Display display(Display::Mode::Window, game.Title, options.WindowSize);
    display.SetIcon(icon);
    Scenes::LoadAsync(game.FirstScene);
    MainLoop(application, display).Run();
    return application.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const std::runtime_error& error) {
    // File errors arrive here too, since std::system_error is a runtime_error.
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace Engine
