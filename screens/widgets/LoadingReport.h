#pragma once

namespace tarsel {

// Reports how long the start took, if no screen has done so yet.
void ReportLoadingTime();

}  // namespace tarsel
