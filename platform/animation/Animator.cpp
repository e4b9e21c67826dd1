/*
 * Moves properties of scene objects along keyframes, one state at a time. Bind reads the states
 * and their tracks from the template; Play picks a state and applies its tracks at time 0. Update
 * then advances the clock and applies the tracks until the state ends, repeats or hands over to
 * its next one. current_ points into states_, which only Bind fills, so adding states later could
 * leave it dangling.
 */
#include "platform/animation/Animator.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Group.h"

namespace tarsel {

TARSEL_COMPONENT(Animator);

void Animator::Bind(Fields& fields) {
  fields.Bind("play", initial_);
  fields.Bind("unscaled", unscaled_);
  for (Fields& element : fields.Elements("state")) {
    State& state = states_.emplace_back();
    element.Bind("id", state.id);
    element.Bind("next", state.next);
    element.Bind("loop", state.loop);
    element.CheckAllRead();
    for (Fields& track : element.Elements("track")) {
      state.tracks.push_back(ReadTrack(track));
      // The longest track sets the state's length: last keys at 1.5 and 2 give 2. This counts on
      // keys in time order, as does the search in ValueAt.
      state.length = std::max(state.length, state.tracks.back().keys.back().x);
    }
  }
  const auto check = [&](const std::string& id) {
    if (!id.empty() && !FindState(id)) fields.Fail("no animator state \"" + id + "\"");
  };
  // Checked only after the loop, since a state's next may name one that comes later in the list.
  check(initial_);
  for (const State& state : states_) check(state.next);
}

Animator::Track Animator::ReadTrack(Fields& fields) const {
  Track track{.target = Object()};
  if (fields.Has("target")) fields.Bind("target", track.target);
  fields.BindChoice(
      "property", track.property,
      {"x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "active", "width", "height"});
  fields.BindChoice(
      "ease", track.ease,
      {"Linear", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "InSine",
       "OutSine", "InOutSine", "InBack", "OutBack", "OutBounce"});
  fields.Bind("keys", track.keys);
  fields.CheckAllRead();
  if (track.keys.empty()) fields.Fail("a track needs keys");
  // Without a Group, Apply uses the Graphic with no null check, so the target must have one of the
  // two.
  if (track.property == Property::Alpha && !track.target->GetComponent<Group>() &&
      !track.target->GetComponent<Graphic>()) {
    fields.Fail("\"" + track.target->Name() + "\" has nothing to fade");
  }
  return track;
}

const Animator::State* Animator::FindState(const std::string& id) const {
  const auto found = std::ranges::find(states_, id, &State::id);
  return found == states_.end() ? nullptr : &*found;
}

void Animator::Play(const std::string& state) {
  const State* found = FindState(state);
  if (!found) throw std::logic_error(Object()->Name() + " has no animator state " + state);
  current_ = found;
  time_ = 0;
  finished_ = false;
  for (const Track& track : found->tracks) track.Apply(0);
}

std::string Animator::CurrentState() const { return current_ ? current_->id : ""; }

void Animator::SetBool(const std::string& name, bool value) {
  // A new flag starts as false, so a first call with false plays nothing, and repeating a value
  // does not restart its state.
  if (std::exchange(flags_[name], value) == value) return;
  if (value) {
    Play(name);
  } else if (FindState(name + "_off")) {
    Play(name + "_off");
  }
}

bool Animator::GetBool(const std::string& name) const {
  return flags_.contains(name) && flags_.at(name);
}

void Animator::OnEnable() {
  if (!current_ && !initial_.empty()) Play(initial_);
}

void Animator::OnDisable() {
  // With an initial state the next OnEnable starts over from it; without one the current state is
  // kept and goes on where it stopped.
  if (!initial_.empty()) current_ = nullptr;
}

void Animator::Update() {
  if (!current_ || finished_) return;
  const State& state = *current_;
  time_ += speed_ * (unscaled_ ? Time::UnscaledDeltaTime() : Time::DeltaTime());
  // The remainder stays below the length, so a looping state does not finish: 2.3 in a state of
  // length 2 becomes 0.3. A length of 0 is kept out of fmod, and such a state finishes at once.
  if (state.loop && state.length > 0) time_ = std::fmod(time_, state.length);
  finished_ = time_ >= state.length;
  for (const Track& track : state.tracks) track.Apply(time_);
  // Comes after the tracks have shown their last values, because Play resets the clock and applies
  // the next state's first ones.
  if (finished_ && !state.next.empty()) Play(state.next);
}

float Animator::Track::ValueAt(float time) const {
  // Finds the first key later than `time`, so of several keys at one time the last counts, and the
  // division below is never by 0. Active does not blend; it holds the earlier key's value until
  // the next key.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Vec2::x);
  if (after == keys.begin()) return keys.front().y;
  const Vec2 before = *(after - 1);
  if (after == keys.end() || property == Property::Active) return before.y;
  return Lerp(before.y, after->y, Eased(ease, (time - before.x) / (after->x - before.x)));
}

void Animator::Track::Apply(float time) const {
  SceneObject* object = target;
  if (!object) return;
  const float value = ValueAt(time);
  switch (property) {
    case Property::X:
      return object->SetAnchoredPosition({value, object->AnchoredPosition().y});
    case Property::Y:
      return object->SetAnchoredPosition({object->AnchoredPosition().x, value});
    case Property::Scale:
      return object->SetScale(value);
    case Property::ScaleX:
      return object->SetScale({value, object->Scale().y});
    case Property::ScaleY:
      return object->SetScale({object->Scale().x, value});
    case Property::Rotation:
      return object->SetRotation(value);
    case Property::Active:
      return object->SetActive(value != 0);
    case Property::Width:
      return object->SetSizeDelta({value, object->SizeDelta().y});
    case Property::Height:
      return object->SetSizeDelta({object->SizeDelta().x, value});
    case Property::Alpha:
      if (auto* group = object->GetComponent<Group>()) return group->SetAlpha(value);
      return object->GetComponent<Graphic>()->SetAlpha(value);
  }
}

}  // namespace tarsel
