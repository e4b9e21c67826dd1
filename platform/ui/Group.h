#pragma once

#include "platform/scene/Component.h"

namespace tarsel {

/// Fades, mutes or clips its object and everything below it.
/// Fields: alpha, blocksRaycasts, interactable, clip.
class Group final : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

  /// Off, the pointer passes through as if nothing were there.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  /// Off, controls still stop the pointer but do not answer it.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  /// Nothing is drawn or hit outside the object's rectangle.
  bool Clips() const { return clips_; }

 private:
  void Bind(Fields& fields) override;
  bool NeedsFrames() const override { return false; }

  float alpha_ = 1;
  bool blocksRaycasts_ = true;
  bool interactable_ = true;
  bool clips_ = false;
};

}  // namespace tarsel
