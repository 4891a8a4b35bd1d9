/*
 * Opens the window on the loading scene and returns the engine's result as the exit code.
 */
#include "engine/platform/window.h"

int main() { return Engine::RunInWindow({.Title = "Quiverhold", .Icon = "ui/window_icon", .FirstScene = "loading"}); }
