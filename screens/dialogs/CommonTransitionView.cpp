/*
 * Runs a change of screen behind a full-screen panel. Every Transition ends up in the routine form
 * of DoTransition, which fades in, waits for the predicate, awaits the change, fades out and
 * destroys the panel. A file-wide flag tells callers such as the leaderboard button that a
 * transition is under way.
 */
#include "screens/dialogs/CommonTransitionView.h"

#include <utility>

#include "platform/animation/Tween.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Group.h"
#include "screens/dialogs/WindowUtils.h"

namespace tarsel {
namespace {

constexpr float kFadeInSeconds = 11.f / 30;
constexpr float kFadeOutSeconds = 0.3f;

bool isInTrans = false;

}  // namespace

TARSEL_COMPONENT(CommonTransitionView);

void CommonTransitionView::Cover(const Component& owner, Action action) {
  WindowUtils::ShowTransitionWindow().Transition(
      [] { return true; },
      [owner = Ref<const Component>(&owner), action = std::move(action)] {
        if (owner) action();
      });
}

bool CommonTransitionView::IsInTrans() { return isInTrans; }

void CommonTransitionView::Bind(Fields& fields) { fields.Bind("canvasGroup", canvasGroup); }

void CommonTransitionView::OnCreate() { Scenes::KeepAcrossLoads(Object()); }

void CommonTransitionView::Transition(Predicate predicate, Action onTransition) {
  StartRoutine(DoTransition(std::move(predicate), std::move(onTransition)));
}

void CommonTransitionView::Transition(Predicate predicate, Routine onTransition) {
  StartRoutine(DoTransition(std::move(predicate), std::move(onTransition)));
}

Routine CommonTransitionView::DoTransition(Predicate predicate, Action onTransition) {
  return DoTransition(std::move(predicate), AsRoutine(std::move(onTransition)));
}

Routine CommonTransitionView::DoTransition(Predicate predicate, Routine onTransition) {
  isInTrans = true;
  canvasGroup->SetAlpha(0);
  co_await FadeTo(1, kFadeInSeconds);
  co_await Until(std::move(predicate));

  // The panel takes every touch, so it has to go even when the change behind it fails.
  std::exception_ptr failure;
  try {
    co_await onTransition;
  } catch (...) {
    // A handler cannot contain co_await, so the exception is kept here and rethrown after the
    // fade-out and clean-up.
    failure = std::current_exception();
  }

  co_await FadeTo(0, kFadeOutSeconds);
  isInTrans = false;
  Destroy(Object());
  if (failure) std::rethrow_exception(failure);
}

Routine CommonTransitionView::AsRoutine(Action action) {
  // An empty action is allowed and simply changes nothing.
  if (action) action();
  co_return;
}

Routine CommonTransitionView::FadeTo(float alpha, float seconds) {
  Tween::Fade(canvasGroup.Get(), alpha, seconds);
  // The tween runs on its own; this wait of equal length makes the caller resume when it should be
  // done.
  co_await Seconds(seconds);
}

}  // namespace tarsel
