#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/random/Random.h"
#include "support/Driver.h"
#include "support/ScriptedServices.h"

namespace tarsel {

/// A restless player, who mixes good moves with every kind of nonsense. It throws when the game
/// contradicts itself or offers no way on. The same seed plays the same game.
class SoakPlayer {
 public:
  SoakPlayer(Driver& driver, ScriptedServices& services, std::uint32_t seed);

  /// Plays the launched game for that long, clock jumps not counted.
  void Play(Driver::Duration time);
  /// What it did last, oldest first.
  std::string RecentActions() const;
  /// The seconds spent in each state of the game, and the moves made.
  std::string Summary() const;

 private:
  void Act();
  bool MakeGoodMove();
  bool MakePuzzleMove();
  bool MakeQuestMove();
  void TapControl();
  void DragAtRandom();
  void LeaveAndReturn();
  void AnswerAds();
  void CheckBoard();
  void CheckWayOn();

  std::vector<SceneObject*> ReachableControls() const;
  Vec2 RandomPoint();
  bool Chance(double probability) { return random_.NextDouble() < probability; }
  void Note(const std::string& action);

  Driver& driver_;
  ScriptedServices& services_;
  RandomGenerator random_;
  /// Plays well and is seldom distracted, and so reaches the high scores.
  bool isCalm_;
  std::vector<std::string> actions_;
  std::map<std::string, double> secondsByState_;
  int goodMoves_ = 0;
  int ignoredMoves_ = 0;
};

}  // namespace tarsel
