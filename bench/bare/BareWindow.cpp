/*
 * Measures what a window costs without the game, as the yardstick for its launch, frame time and
 * memory. Given the window's size, it draws 300 frames of a background and 200 blended tiles, and
 * prints its figures in the same form as the game's scenarios.
 */
#include <SDL.h>
#include <cstdlib>
#include "bench/Measure.h"

namespace tarsel {
namespace {

constexpr int kTiles = 200;
constexpr int kTilesInRow = 10;
constexpr int kFrames = 300;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, Uint32 rgba) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  const std::vector<Uint32> pixels(static_cast<size_t>(width) * height, rgba);
  // The last argument is the length of a row in bytes, four for each pixel.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

/// The yardstick: a window of the game's size that draws a background and 200 tiles.
int RunBareWindow(int width, int height) {
  SDL_Window* window = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) == 0)
    window = SDL_CreateWindow("Bare window", 0, 0, width, height, SDL_WINDOW_OPENGL);
  // A second try without the OpenGL flag, for systems where video start-up or an OpenGL window
  // fails.
  if (!window) window = SDL_CreateWindow("Bare window", 0, 0, width, height, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "no bare window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  // As large as a piece on the board.
  const int side = width / 12;
  SDL_Texture* background = MakeTexture(renderer, width, height, 0x173A46FF);
  SDL_Texture* tile = MakeTexture(renderer, side, side, 0xF5A62EF0);
  SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_BLEND);

  std::vector<double> frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    frames.push_back(MillisOf([&] {
      for (SDL_Event event; SDL_PollEvent(&event);) continue;
      SDL_RenderClear(renderer);
      SDL_RenderCopy(renderer, background, nullptr, nullptr);
      for (int i = 0; i < kTiles; ++i) {
        // Ten tiles to a row: tile 57 stands in column 7 of row 5. The remainder of frame by side
        // shifts the tiles right by a pixel each frame and starts over after side frames.
        const SDL_Rect place{i % kTilesInRow * side + frame % side, i / kTilesInRow * side, side,
                             side};
        SDL_RenderCopy(renderer, tile, nullptr, &place);
      }
      SDL_RenderPresent(renderer);
    }));
    // Taken after the first frame was presented, and before the others can add to it.
    if (frame == 0) Report("ready at", NowMillis());
  }
  Report("bare frame", Median(frames));
  Report("bare memory", MemoryMegabytes("VmHWM:"));
  SDL_Quit();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tarsel

/// Takes the window's width and height.
int main(int argc, char** argv) {
  if (argc != 3) return EXIT_FAILURE;
  return tarsel::RunBareWindow(std::atoi(argv[1]), std::atoi(argv[2]));
}
