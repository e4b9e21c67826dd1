#pragma once

#include <algorithm>
#include <optional>
#include <string>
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
#include "support/ScriptedServices.h"

namespace tarsel {

// Opens the play screen on a prepared saved game.
class PlayScreenFixture : public GameTest {
 protected:
  using Rows = std::vector<std::string>;
  using Hand = std::vector<std::optional<BlockType>>;

  static constexpr BlockType kSingle = BlockType::Single_101;
  static constexpr BlockType kFlatThree = BlockType::TripleLine1x3_ZeroDegree_301;
  static constexpr BlockType kBigSquare = BlockType::Square3x3_901;
  static constexpr int kUnbeatable = 100'000;

  // Takes small blocks in its top left corner, has no room for the big square, and no line of it is
  // one drop from full.
  const Rows kCrowded{"..#.#.#.#.", "...#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.",
                      ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#"};

  static UserData& User() { return GameManager::Instance().UserData(); }
  static GameData& Game() { return GameplayManager::Instance().GameData(); }
  static GameplayState State() { return GameplayManager::Instance().GameplayState(); }
  static GameView& View() { return UiDisplayManager::Instance().GameView(); }
  static CommonDataManager& Settings() { return CommonDataManager::Instance(); }

  // Starts the program and saves a game, which may be changed further before `Continue`. Rows are
  // given from the top, '#' for a filled cell; those left out are empty.
  GameData& Prepare(const Rows& rows, const Hand& hand) {
    LaunchToHome();
    GameData& game = *User().GameData;
    Arrange(game, rows, hand);
    return game;
  }

  static void Arrange(GameData& game, const Rows& rows, const Hand& hand) {
    game.GameplayState = GameplayState::GameStart;
    game.Tiles.emplace(kBoardCellCount, true);
    for (std::size_t row = 0; row < rows.size(); ++row) {
      for (std::size_t column = 0; column < rows[row].size(); ++column) {
        (*game.Tiles)[row * kBoardSide + column] = rows[row][column] != '#';
      }
    }
    game.Slots.emplace();
    for (const auto& block : hand) {
      const int id = static_cast<int>(game.Slots->size()) + 1;
      game.Slots->push_back(block ? Slot_Save::Holding(id, *block) : Slot_Save::Empty(id));
    }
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

  // Lifts the slot's block and holds it with its first piece over a screen point.
  void Carry(const std::string& slotName, Vec2 target) {
    SceneObject* slot = WaitFor(slotName);
    const Vec2 grip = slot->WorldRect().Center();
    Press(grip);
    Wait(0.4s);
    const Block* block = slot->GetComponent<Slot>()->BlockInSlot();
    MoveTo(grip + target - block->BlockPieces().front()->Object()->Position());
    Frames();
  }

  void Drop(const std::string& slotName, int row, int column) {
    Carry(slotName, View().Board().FindTile(row, column)->Object()->Position());
    Release();
    Wait(0.1s);
  }

  void Park(const std::string& slotName) {
    Carry(slotName, View().HolderSlot().Object()->Position());
    Release();
    Frames(2);
  }

  // The saved board down to its last row that is not empty. The cells on the screen must agree.
  static Rows SavedRows() {
    Rows rows(kBoardSide, std::string(kBoardSide, '.'));
    for (int i = 0; i < kBoardCellCount; ++i) {
      const bool isEmpty = (*Game().Tiles)[i];
      if (!isEmpty) rows[i / kBoardSide][i % kBoardSide] = '#';
      EXPECT_EQ(View().Board().Tiles()[i]->BlockPieceChild() == nullptr, isEmpty) << "cell " << i;
    }
    while (!rows.empty() && rows.back().find('#') == std::string::npos) rows.pop_back();
    return rows;
  }

  static Hand SavedHand() {
    Hand hand;
    for (const auto& slot : *Game().Slots) {
      hand.push_back(slot->IsEmpty ? std::nullopt : std::optional(slot->Block));
    }
    return hand;
  }

  static bool IsHandFull() {
    return std::ranges::count(SavedHand(), std::optional<BlockType>()) == 0;
  }

  ScriptedServices services;
};

}  // namespace tarsel
