/*
 * Plays the game by queueing touches and keys on the headless host and then stepping frames, since
 * queued input takes effect only as frames run. Waits and gestures go through `Frames` to the
 * virtual `StepFrame`, while `FastForward` steps the host itself. Objects are searched for by name
 * from the scene root on each call, so nothing found is kept between frames. `finger_` carries the
 * last touch point from `Press` through `MoveTo` to `Release`, which therefore belong in that
 * order.
 */
#include "support/Driver.h"

#include <cstdlib>
#include <stdexcept>

#include "core/store/CommonDataManager.h"
#include "platform/scene/Runtime.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace tarsel {
namespace {

// In seconds of game time. `Tap` by name can spend it twice: once until the object is shown, once
// until it rests uncovered.
constexpr Driver::Duration kTapPatience(6);

/// Whether the names of `path` occur in that order on the way down to the object, ending with it.
bool Matches(const SceneObject* object, std::string_view path) {
  // Without a slash, `rfind` gives `npos`, and `npos + 1` wraps to 0, so the whole path is
  // compared as one name.
  const size_t slash = path.rfind('/');
  if (object->Name() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  // Trying each ancestor, not just the nearest of the right name, matters for longer paths: for
  // "a/b/c" the nearest "b" may have no "a" above it while a farther one has.
  for (const SceneObject* above = object->Parent(); above; above = above->Parent()) {
    if (Matches(above, path.substr(0, slash))) return true;
  }
  return false;
}

// Goes through the children from last to first, and through all of them before the object itself,
// so a descendant wins over an ancestor that also matches. An inactive object hides its whole
// subtree.
SceneObject* FindLast(SceneObject* object, std::string_view path) {
  if (!object->ActiveSelf()) return nullptr;
  for (int i = object->ChildCount() - 1; i >= 0; --i) {
    if (SceneObject* found = FindLast(object->Child(i), path)) return found;
  }
  return Matches(object, path) ? object : nullptr;
}

Vec2 CenterOf(const SceneObject* object) { return object->WorldRect().Center(); }

}  // namespace

Driver::Driver() {
  // `mkdtemp` writes the unique name over the X's in place, so the path has to be a string that
  // can be changed.
  std::string folder = std::filesystem::temp_directory_path() / "tarsel-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a data folder");
  host.dataFolder = folder;
}

Driver::~Driver() {
  // The store is closed before its folder goes. The `error_code` overload keeps a failed removal
  // from throwing out of the destructor.
  PreferenceStore::Close();
  std::error_code ignored;
  std::filesystem::remove_all(host.dataFolder, ignored);
}

void Driver::OpenStore() {
  if (!std::exchange(storeOpen_, true)) PreferenceStore::Open(host.dataFolder);
}

void Driver::LoadScene(const std::string& name) {
  OpenStore();
  Scenes::Load(name);
  Frames(2);
}

void Driver::Launch() {
  LoadScene("StartScene");
  // No touch is sent here: the start scene has to move on by itself within the default limit, or
  // this throws.
  WaitUntil([] { return Scenes::ActiveName() != "StartScene"; });
  Frames(2);
}

void Driver::LaunchToHome() {
  // The store has to be open before the flag is set. The second `OpenStore` inside `Launch` then
  // does nothing.
  OpenStore();
  CommonDataManager::Instance().SetShouldShowHelp(false);
  Launch();
}

void Driver::Background() { Runtime::SetPaused(true); }

void Driver::Foreground() { Runtime::SetPaused(false); }

void Driver::Quit() {
  Runtime::Quit();
  PreferenceStore::Close();
  // Lets a later `OpenStore` or launch open the same folder again, as a restart of the program
  // would.
  storeOpen_ = false;
}

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) StepFrame();
}

void Driver::Wait(Duration time) {
  // Rounds to the nearest frame, because the division may land just below a whole number and
  // truncation would then lose a frame.
  Frames(static_cast<int>(std::lround(time.count() / HeadlessHost::kFrameSeconds)));
}

void Driver::FastForward(Duration time) {
  // Four of these make a second exactly.
  constexpr float kLongFrame = 0.25f;
  // Time is rounded to quarters of a second: 60 s makes 240 frames, and 1.1 s makes 4.4, so 4.
  // These frames bypass `StepFrame`, so an override of it doesn't see them.
  for (auto frames = std::lround(time.count() / kLongFrame); frames > 0; --frames) {
    host.Step(kLongFrame);
  }
}

void Driver::WaitUntil(const std::function<bool()>& condition, Duration limit) {
  // The condition is tested before the first frame, so one that already holds costs no time. The
  // limit counts game time, not real time.
  for (double waited = 0; !condition(); waited += HeadlessHost::kFrameSeconds) {
    if (waited > limit.count()) throw std::runtime_error("waited in vain");
    Frames();
  }
}

SceneObject* Driver::WaitFor(const std::string& name, Duration limit) {
  try {
    WaitUntil([&] { return IsShown(name); }, limit);
  } catch (const std::runtime_error&) {
    throw std::runtime_error("\"" + name + "\" is not shown");
  }
  return Find(name);
}

bool Driver::CanTap(const SceneObject* object) const {
  // Accepts null, so the result of `Find` can be passed on directly.
  if (!object || !object->ActiveInHierarchy()) return false;
  // Only the front hit counts: something unrelated lying over the centre makes the object
  // untappable even if it is further down the list.
  const auto hits = Input::RaycastAll(CenterOf(object));
  if (hits.empty()) return false;
  // A label counts as reached when its button is.
  const bool isOwnControl = object->IsInside(hits.front()) &&
                            !object->GetComponent<PointerHandler>() &&
                            hits.front()->GetComponent<PointerHandler>();
  return hits.front()->IsInside(object) || isOwnControl;
}

void Driver::Tap(const std::string& name) { Tap(WaitFor(name, kTapPatience)); }

void Driver::Tap(SceneObject* object) {
  // A frame may destroy the object. The `Ref` then tests false, and the name is copied beforehand
  // for the error message.
  const Ref<SceneObject> target = object;
  const std::string name = target->Name();
  constexpr float kRestingDrift = 2;
  for (double waited = 0; waited < kTapPatience.count(); waited += HeadlessHost::kFrameSeconds) {
    const Vec2 before = CenterOf(target);
    Frames();
    if (!target) throw std::runtime_error("\"" + name + "\" went away before it could be tapped");
    // Rest and reach must hold after the same frame. Moving 3 units in a frame means waiting on,
    // while 1.5 passes as rest.
    if (Distance(CenterOf(target), before) < kRestingDrift && CanTap(target)) {
      return TapAt(CenterOf(target));
    }
  }
  const auto hits = Input::RaycastAll(CenterOf(target));
  throw std::runtime_error("\"" + name + "\" cannot be tapped; a touch there reaches " +
                           (hits.empty() ? "nothing" : "\"" + hits.front()->Name() + "\""));
}

void Driver::TapAt(Vec2 point) {
  Press(point);
  Release();
}

void Driver::Press(Vec2 point) {
  finger_ = point;
  Input::QueuePress(point);
  Frames();
}

void Driver::MoveTo(Vec2 point, int frames) {
  // `finger_` takes the end point at once, so `Release` lifts there even when `frames` is 0 and no
  // move is queued.
  const Vec2 from = std::exchange(finger_, point);
  for (int i = 1; i <= frames; ++i) {
    // Counting from 1 makes the last step land exactly on `point`: with 4 frames the finger is at
    // 1/4, 1/2, 3/4 and then the whole way.
    Input::QueueMove(Lerp(from, point, static_cast<float>(i) / static_cast<float>(frames)));
    Frames();
  }
}

void Driver::Release() {
  Input::QueueRelease(finger_);
  Frames();
}

void Driver::Swipe(Vec2 from, Vec2 to) {
  Press(from);
  MoveTo(to, 8);
  Release();
}

void Driver::Type(const std::string& name, const std::string& text) {
  Tap(name);
  // The field may be a child of the named object. It must have gained focus from the tap, or the
  // keys would go elsewhere.
  const auto* field = Find(name)->GetComponentInChildren<InputField>();
  if (!field || !field->IsFocused()) throw std::runtime_error("\"" + name + "\" takes no text");
  // From the end of the text, backspaces reach all of it. Everything is queued ahead of the single
  // frame below, so the content's length holds still while the loop counts it.
  Input::QueueKey(Key::End);
  for (size_t i = 0; i < field->Content().size(); ++i) Input::QueueKey(Key::Backspace);
  Input::QueueText(text);
  Input::QueueKey(Key::Enter);
  Frames();
}

SceneObject* Driver::Find(const std::string& name) const {
  // The pointer is good only until a frame destroys the object, so hold a `Ref` across frames as
  // `Tap` does.
  return FindLast(&SceneObject::Root(), name);
}

std::string Driver::TextOf(const std::string& name) const {
  const SceneObject* object = Find(name);
  const Text* text = object ? object->GetComponentInChildren<Text>() : nullptr;
  if (!text) throw std::runtime_error("\"" + name + "\" shows no text");
  return text->PlainText();
}

bool Driver::ShowsText(const std::string& text) const {
  return std::ranges::any_of(Scenes::FindComponents<Text>(), [&](const Text* shown) {
    return shown->PlainText().find(text) != std::string::npos;
  });
}

bool Driver::Heard(const std::string& name) const {
  return std::ranges::any_of(host.sounds,
                             [&](const auto& path) { return path.find(name) != path.npos; });
}

void Driver::Screenshot(const std::string& file) const { host.SaveScreenshot(file, 0.5f); }

}  // namespace tarsel
