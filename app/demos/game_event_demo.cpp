#include "devtools/demos/RunDemo.h"

int main() { return tarsel::RunDemo("Tarsel game event demo", "GameEventDemoScene"); }
