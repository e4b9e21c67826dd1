#pragma once

namespace tarsel {

// Each runs in a process of its own, and hands its figures over with `Report`.

// In the real window.
void MeasureLaunch();
void MeasureFrames();
void MeasureOpenings();
void MeasureRest();

// Without drawing.
void MeasureLogic();
void MeasureDeals();
void MeasureSaves();
void MeasureMemoryGrowth();
void MeasurePools();

}  // namespace tarsel
