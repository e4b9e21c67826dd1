#include "devtools/demos/RunDemo.h"

int main() { return tarsel::RunDemo("Tarsel mediation demo", "MediationDemoScene"); }
