#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/store/CommonDataManager.h"
#include "core/user/UserData.h"
#include "puzzle/blocks/Block.h"
#include "puzzle/board/Board.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/ScoreManager.h"
#include "screens/dialogs/CommonTransitionView.h"
#include "screens/play/GameView.h"
#include "screens/play/UiDisplayManager.h"
#include "screens/props/HolderSlot.h"
#include "support/GameTest.h"
#include "support/PuzzleMoves.h"
#include "support/ScriptedServices.h"

namespace tarsel {

// Opens the play screen on a prepared saved game.
class PlayScreenFixture : public GameTest {
 protected:
  using Names = std::vector<std::string>;
  using Hand = std::vector<int>;

  static constexpr int kSingle = 101;
  static constexpr int kFlatThree = 301;
  static constexpr int kBigSquare = 901;
  static constexpr int kUnbeatable = 100'000;

  // Takes small blocks in its top left corner, has no room for the big square, and no line of it is
  // one drop from full.
  static constexpr std::string_view kCrowded =
      "..#.#.#.#. ...#.#.#.# #.#.#.#.#. .#.#.#.#.# #.#.#.#.#. "
      ".#.#.#.#.# #.#.#.#.#. .#.#.#.#.# #.#.#.#.#. .#.#.#.#.#";

  static UserData& User() { return GameManager::Instance().UserData(); }
  static GameData& Game() { return GameplayManager::Instance().GameData(); }
  static GameplayState State() { return GameplayManager::Instance().GameplayState(); }
  static GameView& View() { return UiDisplayManager::Instance().GameView(); }
  static CommonDataManager& Settings() { return CommonDataManager::Instance(); }

  // Starts the program and saves a game, which may be changed further before `Continue`.
  GameData& Prepare(std::string_view picture, const Hand& hand) {
    LaunchToHome();
    return *User().GameData = ArrangeGame(picture, hand);
  }

  void Continue() {
    GameManager::Instance().PlayGame();
    WaitForPlayScreen();
  }

  void WaitForPlayScreen() {
    WaitFor("gameView");
    WaitUntil([] { return !CommonTransitionView::IsInTrans(); });
    Frames(2);
    services.events.Clear();
    services.umeng.Clear();
    host.sounds.clear();
  }

  void Drop(int slotId, int row, int column) { Drag(*this, slotId, row, column); }
  void Park(int slotId) { DragToHolder(*this, slotId); }

  // Checks the saved board and the pieces on the screen.
  static void ExpectBoard(std::string_view picture) {
    const PlainBoard expected = PlainBoard::FromPicture(picture);
    EXPECT_EQ(RecordedBoard().Picture(), expected.Picture());
    std::vector<bool> shownEmpty;
    for (const Ref<Tile>& tile : View().Board().Tiles())
      shownEmpty.push_back(!tile->BlockPieceChild());
    EXPECT_EQ(PlainBoard(shownEmpty).Picture(), expected.Picture());
  }

  static Hand SavedHand() {
    Hand hand;
    for (const auto& slot : *Game().Slots)
      hand.push_back(slot->IsEmpty ? 0 : static_cast<int>(slot->Block));
    return hand;
  }

  static bool IsHandFull() { return std::ranges::count(SavedHand(), 0) == 0; }

  ScriptedServices services;
};

}  // namespace tarsel
