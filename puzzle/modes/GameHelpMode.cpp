/*
 * Keeps one scratch Quest record and empties it at each request, even under references handed out
 * before.
 */
#include "puzzle/modes/GameHelpMode.h"

#include "tiny/TinyGameData.h"

namespace tarsel {

GameHelpMode::GameHelpMode() : scratchTinyData(std::make_unique<TinyGameData>()) {}

GameHelpMode::~GameHelpMode() = default;

TinyGameData& GameHelpMode::GetTinyGameData() { return *scratchTinyData = {}; }

}  // namespace tarsel
