// Preloaded into an SDL program, prints the time of day, in milliseconds, each time that it has shown a picture.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>

extern "C" void SDL_RenderPresent(void* renderer) {
  static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  const std::chrono::duration<double, std::milli> now = std::chrono::system_clock::now().time_since_epoch();
  std::printf("%.0f\n", now.count());
}
