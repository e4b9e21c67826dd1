/*
 * Plays clips and vibrations through their singleton managers, lets frames or seconds pass, then
 * counts the audio sources under the manager's object and reads what the host recorded. The later
 * tests pass typed names to LanguageStrUtil::Filter, first against a small word list set by an
 * override, then against the list the game loads.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>

#include "core/audio/SoundManager.h"
#include "core/audio/VibrationManager.h"
#include "core/text/LanguageStrUtil.h"
#include "core/utils/Split.h"
#include "platform/resources/Resources.h"
#include "support/GameTest.h"

namespace tarsel {
namespace {

using testing::ElementsAre;

class SoundTest : public GameTest {
 protected:
  SoundManager& StartSound() {
    OpenStore();
    SoundManager& sound = SoundManager::Instance();
    Frames();
    return sound;
  }
  static std::vector<AudioSource*> Sources() {
    return SoundManager::Instance().Object()->GetComponentsInChildren<AudioSource>();
  }
  static auto PlayingCount() { return std::ranges::count_if(Sources(), &AudioSource::IsPlaying); }
};

// Two clips start together and a third two frames later, so a round needs three sources at once.
// The three-second wait lets them end, and the later rounds must reuse them: the pool stays at 3
// instead of growing to 9.
TEST_F(SoundTest, ThePoolGrowsOnlyWithClipsThatOverlap) {
  SoundManager& sound = StartSound();
  for (int round = 0; round < 3; ++round) {
    sound.PlayTinyBoxOpen(0);
    sound.PlayTinyBoxOpen(2);
    Frames(2);
    // The arguments 0, 2 and 99 pick clips 1, 2 and 3, so a value far past the last clip still
    // plays the last one.
    sound.PlayTinyBoxOpen(99);
    EXPECT_EQ(PlayingCount(), 3);
    Wait(3s);
  }
  EXPECT_EQ(Sources().size(), 3u);
  host.sounds.resize(3);
  EXPECT_THAT(host.sounds, ElementsAre("Sounds/tinybox_open_1", "Sounds/tinybox_open_2",
                                       "Sounds/tinybox_open_3"));
}

TEST_F(SoundTest, TheCountDownLoopsUntilStoppedAndStopsNothingElse) {
  SoundManager& sound = StartSound();
  sound.PlayCountDown();
  // Switching the sound off leaves the running countdown alone, and StopCountDown must work while
  // it is off.
  sound.ToggleSound();
  Wait(3s);
  EXPECT_EQ(PlayingCount(), 1);
  sound.StopCountDown();
  EXPECT_EQ(PlayingCount(), 0);

  sound.ToggleSound();
  Frames();
  sound.PlayGameFail();
  sound.StopCountDown();
  EXPECT_EQ(PlayingCount(), 1);
}

TEST_F(SoundTest, BothSwitchesStayOffAfterARelaunch) {
  // The host's counts start again after this run, hence 0 vibrations below, but the two switches
  // are saved and must still be off.
  EarlierRun([&] {
    StartSound().ToggleSound();
    VibrationManager::Instance().VibratePeek();
    EXPECT_EQ(host.vibrations, 1);
    VibrationManager::Instance().ToggleVibration();
    Quit();
  });
  StartSound().PlayButtonClick();
  SoundManager::Instance().PlayCountDown();
  VibrationManager::Instance().VibratePeek();
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_TRUE(Sources().empty());
  EXPECT_EQ(host.vibrations, 0);
}

TEST_F(SoundTest, EveryClipIsDistinctAudibleAndFreeOfClicksAndClipping) {
  constexpr size_t kHeaderSize = 44;
  std::set<std::string> clips;
  for (const auto& file : std::filesystem::directory_iterator(Resources::Folder() / "Sounds")) {
    if (file.path().extension() != ".wav") continue;
    SCOPED_TRACE(file.path());
    const std::string bytes = Resources::ReadFile(file.path()).substr(kHeaderSize);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    const auto [low, high] = std::ranges::minmax(samples);
    // The samples are widened to int before the sign changes, so a low of -32768 gives 32768 and
    // fails the upper limit instead of overflowing.
    EXPECT_THAT(std::max<int>(-low, high), testing::AllOf(testing::Gt(5000), testing::Lt(32000)));
    // A clip that began or ended far from zero would jump against silence and be heard as a click.
    EXPECT_NEAR(samples.front(), 0, 8);
    EXPECT_NEAR(samples.back(), 0, 8);
    clips.insert(bytes);
  }
  EXPECT_EQ(clips.size(), 25u);
}

TEST(NameFilterTest, MasksWordsAndIdeographsByCharacter) {
  Resources::Override("MinGanCi", "ab||*|x*z|坏人|дом");
  const struct {
    std::string typed, shown;
    bool found;
  } cases[] = {
      {"xaby", "x**y", true},   {"a-b", "a-b", false},     {"AB", "**", true},
      {"ab ab", "** **", true}, {"a xab", "a xab", false}, {"xz", "**", true},
      {"你好é", "**é", false},  {"坏-人!", "***!", true},  {"坏--人", "*--*", false},
      {"ДОМ", "***", true},     {"a", "a", false},         {"", "", false},
  };
  // The result and the return value are separate: 你好 is masked although no listed word holds it,
  // yet nothing counts as found. One character between 坏 and 人 still makes a match, and is masked
  // too; two do not.
  for (const auto& [typed, shown, found] : cases) {
    std::string result;
    EXPECT_EQ(LanguageStrUtil::Filter(typed, result, 1, "*", U'*'), found) << typed;
    EXPECT_EQ(result, shown);
  }
  std::string result;
  EXPECT_THROW(LanguageStrUtil::Filter("ab", result, 1, "", U'*'), std::invalid_argument);
}

TEST(NameFilterTest, TheShippedListMasksEachOfItsWordsAndNoOrdinaryName) {
  std::string result;
  for (const std::string& word : Split(Resources::LoadText("MinGanCi"), '|')) {
    EXPECT_TRUE(std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; })) << word;
    EXPECT_TRUE(LanguageStrUtil::Filter(word, result, 1, "*", U'*')) << word;
  }
  std::vector<std::string> names = Split(Resources::LoadText("CSV/UserNameInfo"), '\r');
  names.insert(names.end(), {"Cassandra", "Hancock", "Yamashita", "Dickens", "Nazir", "Essex"});
  for (const std::string& name : names) {
    EXPECT_FALSE(LanguageStrUtil::Filter(name, result, 1, "*", U'*')) << name;
  }
}

}  // namespace
}  // namespace tarsel
