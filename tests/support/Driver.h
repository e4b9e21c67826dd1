#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/HeadlessHost.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

namespace tarsel {

/// Plays the game on the headless host as a player does, by touches. What cannot be done throws.
/// An object is named by its name, or by "ancestor/name" with any depth in between; of several
/// active ones, the last in the tree is meant.
class Driver {
 public:
  using Duration = std::chrono::duration<double>;

  /// Makes a temporary data folder.
  Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  virtual ~Driver();

  /// Clock, zone, seed and screen are set here before the launch; sounds are read here.
  HeadlessHost host;

  /// Opens the store, so that it can be prepared or used without a launch.
  void OpenStore();
  /// Starts the game and waits for its first screen: the tutorial on a first launch.
  void Launch();
  /// Starts the game with the tutorial marked as seen, on the home screen.
  void LaunchToHome();
  /// Opens the store and loads a scene.
  void LoadScene(const std::string& name);
  void Background();
  void Foreground();
  /// Ends the run as closing the window does, and closes the store.
  void Quit();

  void Frames(int count = 1);
  void Wait(Duration time);
  /// Like `Wait` in the longest frames there are; for minutes and hours.
  void FastForward(Duration time);
  void WaitUntil(const std::function<bool()>& condition, Duration limit = Duration(15));
  /// Waits until the object is active.
  SceneObject* WaitFor(const std::string& name, Duration limit = Duration(15));

  /// Waits a few seconds at most until the object is on screen, at rest and not covered, then taps
  /// its centre.
  void Tap(const std::string& name);
  void Tap(SceneObject* object);
  void TapAt(Vec2 point);
  void Press(Vec2 point);
  /// Moves the pressed finger there over a few frames.
  void MoveTo(Vec2 point, int frames = 4);
  void Release();
  void Swipe(Vec2 from, Vec2 to);
  /// Taps a text field, replaces its text and presses Enter.
  void Type(const std::string& name, const std::string& text);

  /// The active object, or null.
  SceneObject* Find(const std::string& name) const;
  bool IsShown(const std::string& name) const { return Find(name) != nullptr; }
  /// Whether a touch at the object's centre would reach it.
  bool CanTap(const SceneObject* object) const;
  /// The first text on or below the object, without its tags.
  std::string TextOf(const std::string& name) const;
  /// Whether any active text contains `text`.
  bool ShowsText(const std::string& text) const;
  /// Whether a sound whose path contains `name` was played.
  bool Heard(const std::string& name) const;
  /// Draws the screen at half size into a PNG file.
  void Screenshot(const std::string& file) const;

 protected:
  /// Runs one frame; a driver with a window draws it too.
  virtual void StepFrame() { host.Step(); }

 private:
  bool storeOpen_ = false;
  Vec2 finger_;
};

}  // namespace tarsel
