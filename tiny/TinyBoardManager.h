#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Prefab.h"
#include "platform/scene/Routine.h"
#include "platform/time/DateTime.h"
#include "tiny/levels/TinyGameMapData.h"
#include "tiny/thumbnails/TinyImageRender.h"

namespace tarsel {

class IGameStrategy;
class TinyBoard;
struct TinyGameData;

/// The Quest mode as the rest of the game sees it: its board, unlocking, ads and thumbnails.
class TinyBoardManager : public Singleton<TinyBoardManager> {
 public:
  TinyBoardManager();

  /// The saved progress inside the user record.
  static TinyGameData& Progress();

  // The board.
  /// Null outside the play scene.
  TinyBoard* CurrentBoard() const;
  /// Builds and shows the level in play.
  void InitializeBoard(IGameStrategy& gameStrategy);
  void ClearBoard();
  /// Sends every block back to the tray.
  void RefreshCurrentBoard();
  /// The win test: every block lies on the picture, and the picture is covered.
  bool IsAllGameAreaTileNotEmpty() const;
  /// Stores the layout of the level just won and paints it into the level's thumbnail.
  void SaveWonLayout();
  /// Makes the outline around the filled cells under `container`.
  std::vector<Ref<SceneObject>> InitTinyBoardSideBlock(const Grid<TinyTileItemData>& tiles,
                                                       SceneObject* container);

  // Unlocking.
  /// The number of lost normal games that unlocks the mode.
  int UnlockTimes() const;
  void CheckUnlock();

  // The interstitial between two levels.
  /// Asked once the level id has moved past the level just won.
  bool NeedPalyIntersAds();
  void SetLastPlayInterAds();

  // Thumbnails.
  /// Draws those of all levels, ten in a frame.
  Routine SetAllCompleteIcon();
  /// `atlas` is the folder of the border sprites.
  void InitMaterials(int levelId, const std::string& atlas);
  /// Paints the level's saved layout; false when it has none.
  bool SetColor(int levelId);
  /// Null for a level without a thumbnail.
  const MiniMapMaterial* GetMaterial(int levelId) const;
  /// The thumbnail's border; empty when there is none.
  Sprite GetSprite(int levelId) const;

 private:
  DateTime lastPlayInterAds;
  std::map<std::string, Prefab> tilesPrefab;
  std::map<int, TinyImageRender> _tinyImageRenders;
  MiniMapMaterial _sourceMat;
};

}  // namespace tarsel
