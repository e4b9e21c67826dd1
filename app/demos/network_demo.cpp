#include "devtools/demos/RunDemo.h"

int main() { return tarsel::RunDemo("Tarsel network demo", "NetworkDemoScene"); }
