/*
 * Steps through a list of pages with one button. Start shows the first page, each tap moves the
 * index on by one, and the tap on the last page runs the finish callback and destroys the dialog.
 */
#include "meta/tournament/dialogs/TournamentsGuidePanel.h"

#include "platform/ui/Button.h"
#include "screens/widgets/ButtonClick.h"

namespace tarsel {
namespace {

constexpr double kFirstPageDelay = 0.1;

}  // namespace

TARSEL_COMPONENT(TournamentsGuidePanel);

void TournamentsGuidePanel::Bind(Fields& fields) {
  BaseDialogAnimation::Bind(fields);
  fields.Bind("nextBtn", nextBtn);
  fields.Bind("guides", guides);
}

void TournamentsGuidePanel::Start() {
  OnTap(*nextBtn, this, [this] { OnClickNext(); });
  idx = 0;
  StartRoutine(ShowNext());
}

Routine TournamentsGuidePanel::ShowNext() {
  // Just the first page waits, with the content hidden for 0.1 seconds; later pages slide in at
  // once.
  if (idx == 0) {
    content->SetActive(false);
    co_await Seconds(kFirstPageDelay);
    content->SetActive(true);
  }
  PlayAppearAnimation();
  for (size_t page = 0; page < guides.size(); ++page) guides[page]->SetActive(page == idx);
}

void TournamentsGuidePanel::PlayAppearAnimation() {
  Tween::KillAll(content);
  SlideContentIn();
}

void TournamentsGuidePanel::OnClickNext() {
  // With three pages, the third tap raises idx to 3 and ends the guide.
  if (++idx < guides.size()) {
    StartRoutine(ShowNext());
    return;
  }
  if (_finishCall) _finishCall();
  Object()->SetActive(false);
  Destroy(Object());
}

}  // namespace tarsel
