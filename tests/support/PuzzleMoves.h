#pragma once

#include <optional>
#include <string_view>
#include <vector>
#include "puzzle/record/GameData.h"
#include "support/Driver.h"
#include "support/GreedyBot.h"

namespace tarsel {

class Slot;

// Moves on the play screen, made by touches. Slots are named by their ids (1 to 3, 0 for the
// holder, -1 for the bonus slot), and a block is placed by the top left of its grid, from (1, 1).

/// A running game with that board (see `PlainBoard::FromPicture`) and those block types in its
/// slots, 0 for none.
GameData ArrangeGame(std::string_view picture, const std::vector<int>& hand, int inHolder = 0);
/// Launches to the home screen with bests and milestones out of reach, so that no dialog interrupts
/// a long game.
void LaunchWithoutRewards(Driver& driver);
/// Opens the play scene on `game`, or else on the saved normal game, and waits until it takes
/// touches. Launches the program first if need be.
void StartNormalGame(Driver& driver, const std::optional<GameData>& game = std::nullopt);
/// Waits until a block in hand can be touched, as after a switch of scenes.
void WaitForHand(Driver& driver);

Slot& SlotWithId(int slotId);
/// The board of the running game's record.
PlainBoard RecordedBoard();
/// Makes the rules see that board, without changing what is drawn.
void OccupyBoard(const PlainBoard& board);

/// Presses the slot until its block is lifted.
void LiftBlock(Driver& driver, int slotId);
/// Moves the finger so that the lifted block's centre is at that screen point. Throws when the
/// finger would leave the screen.
void CarryBlockTo(Driver& driver, int slotId, Vec2 point);
/// The same, to a place on the board.
void CarryBlockTo(Driver& driver, int slotId, int row, int column);
/// Lifts, carries and releases a block, and waits until the drop is over.
void Drag(Driver& driver, int slotId, int row, int column);
void DragToHolder(Driver& driver, int slotId);

struct BotMove {
  int slotId = 0;
  BlockType type{};
  int row = 0;
  int column = 0;
};

/// The bot's choice among the blocks in hand and in the holder; none when nothing fits.
std::optional<BotMove> ChooseMove(GreedyBot::Style style = GreedyBot::Style::Careful);
/// Makes that move; false when there is none.
bool PlayMove(Driver& driver, GreedyBot::Style style = GreedyBot::Style::Careful);
/// Plays badly until the game's state is `GameOver`, taking the holder when it is offered and
/// letting the second chance run out.
void PlayUntilLost(Driver& driver);

}  // namespace tarsel
