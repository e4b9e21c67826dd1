#pragma once

#include "core/Singleton.h"

namespace tarsel {

enum class HomePanel { Main = 0, RankPanel = 1, DailyChallenge = 2, Profile = 3, Tiny = 4 };

// Remembers which home panel the player sees.
class HomeManager : public Singleton<HomeManager> {
 public:
  HomePanel CurPanel() const { return curPanel; }
  void SetHomePanel(HomePanel homePanel) { curPanel = homePanel; }

 private:
  HomePanel curPanel = HomePanel::Main;
};

}  // namespace tarsel
