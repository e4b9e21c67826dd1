#pragma once

#include <functional>

#include "platform/animation/Tween.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Button;
class Group;
class Particles;

// Celebrates, in the middle of a game, the moment its score passes a record.
class ReachNewRecordDialog : public Component {
 public:
  enum class Record { TodayBest = 0, NewBest = 1 };

  Record RecordType() const { return recordType; }
  // Must be set before the dialog's first frame.
  void SetRecordType(Record record) { recordType = record; }
  void Hide();

  void Bind(Fields& fields) override;
  void Start() override;

  std::function<void()> OnClose;

 private:
  Routine Open();
  void PopMessage();
  void ReportShown() const;
  Routine Continue();

  Ref<Particles> effect;
  Ref<SceneObject> todayBestContent;
  Ref<SceneObject> newBestContent;
  Ref<SceneObject> haloImg;
  Ref<Button> continueBtn;
  Ref<Group> contentContainer;
  Record recordType = Record::TodayBest;
  bool canClose = false;
  RoutineHandle continueCoroutine;
  Tween looperRotate;
};

}  // namespace tarsel
