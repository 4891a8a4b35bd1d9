// The least that any SDL game must do: open a window of the game's shape, and clear it frame after frame.

#include <SDL.h>

int main(int, char**) {
  SDL_Rect desktop;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return 1;
  const int height = desktop.h * 92 / 100;
  SDL_Window* window = SDL_CreateWindow("", 0, 0, height * 6 / 13, height, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  while (!SDL_QuitRequested()) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(8);
  }
  SDL_Quit();
  return 0;
}
