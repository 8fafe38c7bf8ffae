// The yardstick of the start-up benchmark: a program that links only SDL2 and SDL2_ttf, starts both and
// quits. The game's own start-up is compared with it in the same run.
#include <SDL.h>
#include <SDL_ttf.h>

int main(int /*argc*/, char* /*argv*/[]) {
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        return 1;
    }
    TTF_Quit();
    SDL_Quit();
    return 0;
}
