/*
 * Runs frames on a clock that moves only when told to, and notes sounds and links instead of
 * passing them on. Screenshots go through the same DrawList and Renderer as the window, but into
 * memory.
 */
#include "platform/host/HeadlessHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/Renderer.h"
#include "platform/scene/Runtime.h"

namespace tarsel {

void HeadlessHost::Step(float seconds) {
  // The clock moves first, so the frame already sees its new time.
  utcMillis += seconds * 1000.0;
  Runtime::Step(seconds);
}

void HeadlessHost::SaveScreenshot(const std::filesystem::path& file, float scale) const {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const auto makeSurface = [this](float pixelsPerUnit) {
    const Vec2 size = screenSize * pixelsPerUnit;
    return Surface(
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                       SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);
  };
  // SDL's own rasteriser does not smooth, so the picture is drawn twice as large and then reduced.
  const Surface large = makeSurface(2 * scale);
  const Surface picture = makeSurface(scale);
  const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target(
      large && picture ? SDL_CreateSoftwareRenderer(large.get()) : nullptr, SDL_DestroyRenderer);
  // One check covers both surfaces and the renderer, since target stays null if any of them
  // failed.
  if (!target) throw std::runtime_error(SDL_GetError());

  DrawList list;
  // Recorded at the density it is drawn at: a scale of 1 means 2 pixels to the unit here.
  list.Record(2 * scale);
  Renderer renderer(target.get());
  renderer.Draw(list, Viewport::Fit(screenSize, screenSize * 2 * scale));
  // SDL may still hold queued drawing, which must reach the surface before it is read.
  SDL_RenderFlush(target.get());
  SDL_SoftStretchLinear(large.get(), nullptr, picture.get(), nullptr);
  if (IMG_SavePNG(picture.get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

int HeadlessHost::PlaySound(const std::string& path, float, bool) {
  sounds.push_back(path);
  return static_cast<int>(sounds.size());
}

bool HeadlessHost::OpenWebLink(const std::string& url) {
  openedUrls.push_back(url);
  return true;
}

}  // namespace tarsel
