#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/animation/Ease.h"
#include "platform/scene/Component.h"

namespace tarsel {

/// Plays keyframed states written in the template (see docs/templates.md), one at a time.
/// Fields: play (the state entered whenever it is enabled without one), unscaled.
class Animator final : public Component {
 public:
  /// From its start. Throws for an unknown state.
  void Play(const std::string& state);
  /// Empty when none was played.
  std::string CurrentState() const;
  void SetSpeed(float speed) { speed_ = speed; }

  /// A change to true plays the state `name`; to false, "<name>_off" if there is one.
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name) { Play(name); }

 private:
  enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Active, Width, Height };
  struct Track {
    Ref<SceneObject> target;
    Property property = Property::X;
    Ease ease = Ease::InOutSine;
    std::vector<Vec2> keys;  // time and value

    float ValueAt(float time) const;
    void Apply(float time) const;
  };
  struct State {
    std::string id;
    std::string next;
    bool loop = false;
    float length = 0;
    std::vector<Track> tracks;
  };

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  Track ReadTrack(Fields& fields) const;
  const State* FindState(const std::string& id) const;

  std::vector<State> states_;
  std::map<std::string, bool> flags_;
  std::string initial_;
  const State* current_ = nullptr;
  float time_ = 0;
  float speed_ = 1;
  bool finished_ = false;
  bool unscaled_ = false;
};

}  // namespace tarsel
