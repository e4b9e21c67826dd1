/*
 * Runs the game in an SDL window. Run repeats Step, which feeds SDL's events to Input and advances
 * Runtime, and Draw, which records the screen and presents it only if it changed. Positions pass
 * from window points through pixels to the logical screen, whose size is fixed when the window
 * opens. While inBackground_ is set, no frames run and the loop just waits for events.
 */
#include "platform/host/SdlHost.h"

#include <utility>

#include <SDL.h>
#include <malloc.h>

#include <ctime>
#include <random>
#include <thread>

#include "platform/render/Bitmaps.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Input.h"

namespace tarsel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kScreenWidth = 1080;
constexpr float kShortestScreen = 1920;
constexpr float kTallestScreen = 2400;
constexpr auto kFrameTime = std::chrono::microseconds(16'667);
constexpr int kBackgroundWaitMillis = 250;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

/// 9:16 on a wide desktop; on an upright one, its own shape as far as the game's range allows.
SDL_Point InitialWindowSize() {
  // Stands in when SDL cannot tell the desktop's bounds.
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Vec2 room = ToVec2(desktop.w, desktop.h);
  // A 1920 by 1080 desktop gives 607.5, raised to 1920; an upright one of 1080 by 2340 keeps 2340.
  const float height = std::clamp(kScreenWidth * room.y / room.x, kShortestScreen, kTallestScreen);
  // A wide desktop has a title bar to leave room for.
  const float usable = room.x > room.y ? 0.9f : 1.f;
  const float scale = std::min(room.x / kScreenWidth, room.y * usable / height);
  // Widths in steps of 9 keep 9:16 exact.
  const int width = std::max(static_cast<int>(kScreenWidth * scale) / 9 * 9, 9);
  // On the 1920 by 1080 desktop the scale is 972 / 1920 = 0.50625, so the width of 546 is cut to
  // 540 and the height becomes 960.
  return {width, static_cast<int>(std::lround(static_cast<float>(width) * height / kScreenWidth))};
}

void SetIcon(SDL_Window* window) {
  const auto file = Resources::FindFile("Sprites/Icons/app", ".png");
  if (!file) return;
  Bitmap icon = DecodeImage(*file);
  // The surface borrows the pixels of icon, which must therefore outlive it; SDL keeps its own
  // copy for the window.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

/// SDL falls back on drivers that show nothing; only someone who asked for one wants that.
bool HasNoDisplay() {
  // Has an answer only once SDL's video has started, so this is called after SDL_Init.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

SdlHost::SdlHost(ApplicationOptions options) : options_(std::move(options)) {
#ifdef __GLIBC__
  // Pictures come and go; in the heap, each would leave a hole that is never given back.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
  // SDL turns the first touch into mouse events, and SIGINT and SIGTERM into its quit event.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Hints are set ahead of SDL_Init and the renderer, which read them as they start.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");
  if (HasNoDisplay()) throw std::runtime_error("no display to open a window on");
  OpenWindow();
  mixer_.emplace();
  // SDL begins with typing switched on where there is no on-screen keyboard; it stays off until
  // SetTextInput asks for it.
  SDL_StopTextInput();
}

// Takes things down in reverse: the mixer and renderer_ still need SDL and target_, and SDL_Quit
// must come last.
SdlHost::~SdlHost() {
  mixer_.reset();
  renderer_.reset();
  if (haptic_.value_or(nullptr)) SDL_HapticClose(*haptic_);
  SDL_DestroyRenderer(target_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlHost::OpenWindow() {
  SDL_Point size = InitialWindowSize();
  // Asking for OpenGL at once spares the renderer from making the window a second time.
  for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    // The plain window is tried only if the one with OpenGL failed.
    if (window_) break;
    window_ =
        SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.x, size.y, drawing | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  }
  if (!window_) Fail("cannot open a window");
  SDL_SetWindowMinimumSize(window_, 180, 320);
  SetIcon(window_);
  target_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!target_) Fail("cannot draw in the window");
  renderer_.emplace(target_);

  // The window manager may have granted another size, so the real one decides the logical height:
  // 540 by 1170 gives 2340. Later resizing changes only the viewport.
  SDL_GetWindowSize(window_, &size.x, &size.y);
  const Vec2 shape = ToVec2(size.x, size.y);
  screenSize_ = {kScreenWidth, std::clamp(std::round(kScreenWidth * shape.y / shape.x),
                                          kShortestScreen, kTallestScreen)};
}

// The first step gets 0 seconds. After that, a frame that was drawn sleeps until about 15 ms from
// its start, leaving the rest to vsync, and one that was not until 16.667 ms.
void SdlHost::Run() {
  auto frameStart = Clock::now();
  for (float seconds = 0; Step(seconds);) {
    if (inBackground_) {
      // With a null event SDL leaves what arrived in the queue, for the next Step to handle.
      SDL_WaitEventTimeout(nullptr, kBackgroundWaitMillis);
      // Restarting the clock keeps the time spent in the background out of the next frame.
      frameStart = Clock::now();
      seconds = 0;
      continue;
    }
    // Vsync paces a drawn frame where it works; the cap stands in everywhere else.
    std::this_thread::sleep_until(frameStart + (Draw() ? kFrameTime * 9 / 10 : kFrameTime));
    const auto now = Clock::now();
    // Measures from one frame start to the next, so work and sleep both count.
    seconds = std::chrono::duration<float>(now - std::exchange(frameStart, now)).count();
  }
}

bool SdlHost::Step(float seconds) {
  // Events go first, so that this frame already answers them, and a quit or a pause among them
  // stops it from running.
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  if (!quit_ && !inBackground_) Runtime::Step(seconds);
  return !quit_;
}

bool SdlHost::Draw() {
  const Viewport viewport = CurrentViewport();
  next_.Record(viewport.pixelsPerUnit);
  // The flag is read and cleared first; when it was set, the lists are not compared and the frame
  // is drawn even if they match.
  if (!std::exchange(needsRedraw_, false) && next_ == shown_) return false;
  // Swapping keeps the drawn list for the next comparison and hands the older one back to be
  // recorded over.
  std::swap(next_, shown_);
  renderer_->Draw(shown_, viewport);
  SDL_RenderPresent(target_);
  return true;
}

Vec2 SdlHost::WindowSize() const {
  SDL_Point pixels{};
  SDL_GetRendererOutputSize(target_, &pixels.x, &pixels.y);
  // At least 1 each way, so that fitting the viewport never has a size of zero to divide by.
  return ToVec2(std::max(pixels.x, 1), std::max(pixels.y, 1));
}

Viewport SdlHost::CurrentViewport() const { return Viewport::Fit(screenSize_, WindowSize()); }

Vec2 SdlHost::ToScreen(int windowX, int windowY) const {
  SDL_Point points{};
  SDL_Point pixels{};
  SDL_GetWindowSize(window_, &points.x, &points.y);
  SDL_GetRendererOutputSize(target_, &pixels.x, &pixels.y);
  // Mouse events count in points, the viewport in pixels. A window 540 points and 1080 pixels wide
  // has a density of 2, so x = 100 becomes pixel 200.
  const float density = static_cast<float>(pixels.x) / static_cast<float>(std::max(points.x, 1));
  return CurrentViewport().ToScreen(ToVec2(windowX, windowY) * density);
}

void SdlHost::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      SetBackground(event.type == SDL_APP_WILLENTERBACKGROUND);
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event);
      break;
    case SDL_RENDER_DEVICE_RESET:
      // The textures died with the device. The redraw must be forced, because an unchanged list
      // would otherwise leave the window as it is.
      renderer_->ForgetTextures();
      needsRedraw_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 point = ToScreen(event.button.x, event.button.y);
        event.type == SDL_MOUSEBUTTONDOWN ? Input::QueuePress(point) : Input::QueueRelease(point);
      }
      break;
    case SDL_MOUSEMOTION:
      Input::QueueMove(ToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      Input::QueueWheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      break;
    case SDL_TEXTINPUT:
      Input::QueueText(event.text.text);
      break;
    case SDL_KEYDOWN:
      HandleKey(event);
      break;
    default:
      break;
  }
}

void SdlHost::HandleWindow(const SDL_Event& event) {
  // A resized or uncovered window needs painting even when the recorded list is the same as
  // before.
  needsRedraw_ = true;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return SetBackground(false);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release of a held press may go to another window, so the press is cancelled here.
      return Input::QueueCancel();
    default:
      return;
  }
}

void SdlHost::HandleKey(const SDL_Event& event) {
  // Repeats are not filtered out, so a held Backspace goes on deleting.
  static const std::map<SDL_Keycode, Key> kKeys{
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
      {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}};
  const SDL_Keysym& pressed = event.key.keysym;
  if (const auto key = kKeys.find(pressed.sym); key != kKeys.end()) Input::QueueKey(key->second);
  if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) Input::QueueText(Clipboard());
}

// Regaining focus calls this with false even when the game was already in front, so the same value
// can come twice in a row.
void SdlHost::SetBackground(bool inBackground) {
  inBackground_ = inBackground;
  Runtime::SetPaused(inBackground);
}

std::int64_t SdlHost::UtcNowMillis() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double SdlHost::UtcNowExactMillis() const {
  using namespace std::chrono;
  // Whole and part apart, so that a half stays exactly a half.
  const std::int64_t nanos =
      duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  // Nanoseconds since 1970 are too many for a double to hold exactly. Split up, a remainder of
  // 500000 adds precisely 0.5.
  return static_cast<double>(nanos / 1'000'000) + static_cast<double>(nanos % 1'000'000) / 1e6;
}

int SdlHost::UtcOffsetSeconds(std::int64_t utcMillis) const {
  const std::time_t time = utcMillis / 1000;
  std::tm local{};
  // The offset is the one in force at that moment, daylight saving included, and positive east of
  // Greenwich: two hours ahead gives 7200.
  return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::uint32_t SdlHost::NextRandomSeed() { return std::random_device()(); }

std::filesystem::path SdlHost::DataFolder() const {
  const char* dataHome = SDL_getenv("XDG_DATA_HOME");
  // A relative path is ignored and HOME used instead. With /data and the folder name tarsel, the
  // result is /data/tarsel.
  if (dataHome && dataHome[0] == '/')
    return std::filesystem::path(dataHome) / options_.dataFolderName;
  const char* home = SDL_getenv("HOME");
  if (!home) throw std::runtime_error("neither XDG_DATA_HOME nor HOME says where to save");
  return std::filesystem::path(home) / ".local/share" / options_.dataFolderName;
}

int SdlHost::PlaySound(const std::string& path, float volume, bool loop) {
  return mixer_->Play(path, volume, loop);
}

void SdlHost::Vibrate() {
  constexpr float kStrength = 0.6f;
  constexpr Uint32 kMillis = 100;
  // Unset means not yet tried, null means no usable device; the null is kept, so the search
  // happens only once.
  if (!haptic_) {
    const bool hasDevice = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0;
    haptic_ = hasDevice ? SDL_HapticOpen(0) : nullptr;
    if (*haptic_) SDL_HapticRumbleInit(*haptic_);
  }
  if (*haptic_) SDL_HapticRumblePlay(*haptic_, kStrength, kMillis);
}

std::string SdlHost::Clipboard() const {
  // SDL hands over a copy that the caller must release with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SdlHost::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void SdlHost::SetTextInput(bool enabled) { enabled ? SDL_StartTextInput() : SDL_StopTextInput(); }

bool SdlHost::OpenWebLink(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace tarsel
